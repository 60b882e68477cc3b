// One level button of the event battle: "DAY n", locked until its day has come and the day
// before it was won, and marked while it is the chosen one.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Vec2.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

namespace ghostevent {

class GhostLevelManager;

class GhostLevelObject final : public engine::Behaviour {
public:
    static constexpr float kSelectedScale = 1.15f;

    engine::ui::Button* _button = nullptr;
    engine::ui::Text* _levelText = nullptr;
    engine::Object* _lock = nullptr;
    std::string _normalSprite = "button_blue";
    std::string _selectSprite = "button_gold";
    GhostLevelManager* _manager = nullptr;

    int level() const { return _level; }
    // Shows level + 1; binds the click that chooses it.
    void SetLevel(int level);
    void SetOpen(bool isOpen);
    void Select(bool isSelect);
    bool isOpen() const { return _open; }

private:
    int _level = 0;
    bool _open = false;
    bool _wired = false;
    bool _homeTaken = false;
    engine::Vec2 _home;
};

} // namespace ghostevent
