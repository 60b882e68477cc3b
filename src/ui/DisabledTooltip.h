// Sits on a button: a press while the button is disabled shows, over it, why it cannot be
// pressed ("4.2k coins needed", "ready in 03:12") for a moment. One tooltip object serves
// every button of a screen; it takes no presses of its own.
#pragma once

#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Vec2.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

class DisabledTooltip final : public engine::Behaviour {
public:
    static constexpr const char* kSharedName = "DisabledTooltip";
    static constexpr const char* kSharedPath = "Canvas/DisabledTooltip";

    engine::ui::Button* _button = nullptr; // null: the button on this object
    // Shown over the button, hidden after `_seconds`; null: the screen's one tooltip at
    // `kSharedPath`, which `DisabledTooltipLook::Build` makes.
    engine::Object* _tooltip = nullptr;
    engine::ui::Text* _text = nullptr;
    float _seconds = 2; // real time, so that a frozen game still answers
    // Why the button is disabled now; empty says nothing.
    std::function<std::string()> reason;

    void Start() override;
    void OnDestroy() override;
    void OnDisable() override;
    void Update() override;

    // What a press on the disabled button does; true when it showed a reason.
    bool OnPointerDown();
    bool showing() const { return _left > 0; }

private:
    engine::ui::Button* button();
    void Hide();

    float _left = 0;
    std::string _shown;
    engine::Event<engine::Vec2>::Id _downSub = 0;
};

// Builds the one tooltip object of a screen under `parent`, drawn over everything, hidden.
namespace DisabledTooltipLook {
engine::Object* Build(engine::Object& parent, engine::ui::Text*& text);
}
