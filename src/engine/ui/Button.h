// A pressable button. Click runs the handlers only while the button is interactable and
// its object active; a press on a disabled button does nothing.
#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

class Button final : public Cloneable<Button, Widget> {
public:
    bool interactable = true;
    bool pressed = false;  // held down by the pointer (drawing only)
    std::string sprite;    // the button's own look; empty draws the default panel button
    Event<> onClick;

    Button() = default;
    Button(const Button& o) : Cloneable(o), interactable(o.interactable), sprite(o.sprite) {}

    // True when the handlers ran.
    bool Click() {
        if (!interactable || !isActiveAndEnabled()) return false;
        onClick.Raise();
        return true;
    }
};

} // namespace engine::ui
