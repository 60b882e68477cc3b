// An on/off switch.
#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

// Holds one flag with two ways to set it: SetIsOn tells listeners about a real change, and
// SetIsOnWithoutNotify stays silent. A copy takes the state but not the listeners.
class Toggle final : public Cloneable<Toggle, Widget> {
public:
    bool interactable = true;
    Event<bool> onValueChanged;

    Toggle() = default;
    Toggle(const Toggle& o) : Cloneable(o), interactable(o.interactable), _isOn(o._isOn) {}

    bool isOn() const { return _isOn; }
    // Raises onValueChanged when the state changes.
    void SetIsOn(bool on) {
        if (on == _isOn) return;
        _isOn = on;
        onValueChanged.Raise(_isOn);
    }
    void SetIsOnWithoutNotify(bool on) { _isOn = on; }

private:
    bool _isOn = false;
};

} // namespace engine::ui
