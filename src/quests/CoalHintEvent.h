// The tutorial's mascot: a figure with a speech bubble that freezes the game. It ignores
// taps for its first half second of real time, then shows "Tap to continue" and closes on
// the next tap anywhere.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Subscription.h"

namespace engine {
class SkeletonAnimation;
class Object;
namespace ui {
class Text;
}
} // namespace engine
class TextChanger;
class TutorialHandler;

class CoalHintEvent final : public engine::Behaviour {
public:
    static constexpr float kCloseGuard = 0.5f; // real seconds before a tap may close it
    static constexpr float kIdleDelay = 0.83f; // "idle" follows "start" after this long

    engine::Object* _view = nullptr; // the mascot, its bubble and the screen it covers
    engine::SkeletonAnimation* _animation = nullptr;
    TextChanger* _message = nullptr;
    engine::ui::Text* _pressToContinue = nullptr;
    TutorialHandler* _tutorial = nullptr;

    void Start() override;
    void Update() override;

    void SetCoalHint(const std::string& message);
    void Close();

    bool showing() const;
    bool closeReady() const { return _isCloseRady; }

private:
    bool _isCloseRady = false;
    bool _shown = false;
    float _shownFor = 0;
    engine::Subscription _subs;
};
