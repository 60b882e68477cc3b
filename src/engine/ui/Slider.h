// A horizontal slider between minValue and maxValue.
#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

// Holds a number within a range and tells listeners when it changes. Both setters store through
// Clamp, so the range and wholeNumbers should be set before the value: changing them later leaves
// the stored value as it was.
class Slider final : public Cloneable<Slider, Widget> {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Event<float> onValueChanged;

    Slider() = default;
    // The event is left out of the list, so a copy keeps the value and range but starts without
    // the source's listeners.
    Slider(const Slider& o)
        : Cloneable(o), minValue(o.minValue), maxValue(o.maxValue), wholeNumbers(o.wholeNumbers), interactable(o.interactable),
          _value(o._value) {}

    float value() const { return _value; }
    // Clamps (and rounds for whole numbers); raises onValueChanged when the value changes.
    void SetValue(float v) {
        v = Clamp(v);
        if (v == _value) return;
        _value = v;
        onValueChanged.Raise(_value);
    }
    void SetValueWithoutNotify(float v) { _value = Clamp(v); }
    // An empty or reversed range gives 0, which avoids dividing by zero.
    float normalizedValue() const { return maxValue > minValue ? (_value - minValue) / (maxValue - minValue) : 0; }
    void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

private:
    float Clamp(float v) const {
        if (v < minValue) v = minValue;
        if (v > maxValue) v = maxValue;
        // The cast truncates toward zero, so the half takes the value's sign: 2.5 becomes 3 and
        // -2.5 becomes -3.
        if (wholeNumbers) v = static_cast<float>(static_cast<long>(v + (v >= 0 ? 0.5f : -0.5f)));
        return v;
    }
    float _value = 0;
};

} // namespace engine::ui
