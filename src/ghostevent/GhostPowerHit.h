// The power hit: kills charge it, and once charged its button strikes every ghost on the
// field after a short preview, during which the battle waits.
#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Object;
class SkeletonAnimation;
namespace ui {
class Button;
class Image;
} // namespace ui
} // namespace engine

namespace ghostevent {

class GhostEventManager;

class GhostPowerHit final : public engine::Behaviour {
public:
    static constexpr float kDamage = 1000;

    GhostEventManager* _manager = nullptr;
    engine::ui::Button* _button = nullptr;
    engine::ui::Image* _bar = nullptr;
    engine::Object* _glow = nullptr;
    engine::Object* _preview = nullptr;
    engine::SkeletonAnimation* _previewAnimation = nullptr;
    engine::Object* _strike = nullptr; // shown while it plays
    engine::SkeletonAnimation* _strikeAnimation = nullptr;

    // Binds the button and the preview's end; once, when the screen is made.
    void Init();
    void SetScore(int count);
    void ClearScore();
    void PowerHit();

    int charge() const { return _charge; }
    bool previewing() const { return _previewing; }

private:
    void Strike();
    void Refresh();

    int _charge = 0;
    bool _previewing = false;
    bool _init = false;
};

} // namespace ghostevent
