// Place selection by slider.
#include "ui/MultiToggle.h"

#include <cmath>

#include "engine/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// Turns slider movement into the choice of one place. Hook sets the slider's range to the indexes
// of _openedObject and subscribes; each change then passes the limit check and reaches ShowPlace.
// Start and SetMaxValue both call Hook, and once _sub is set further calls do nothing. The range
// is taken at that first call, so the places must be filled in before it.
void MultiToggle::Hook() {
    if (!_slider || _sub) return;
    _slider->minValue = 0;
    _slider->maxValue = _openedObject.empty() ? 0 : static_cast<float>(_openedObject.size() - 1);
    _slider->wholeNumbers = true;
    _sub = _slider->onValueChanged.Subscribe([this](float v) { OnValueChanged(v); });
}

void MultiToggle::Start() { Hook(); }

void MultiToggle::OnDestroy() {
    if (_slider && _sub) _slider->onValueChanged.Unsubscribe(_sub);
    _sub = 0;
}

void MultiToggle::OnValueChanged(float value) {
    const int v = static_cast<int>(std::lround(value));
    // With _maxValue 2 and _curValue 1, a value of 3 puts the slider back on 1, without notifying,
    // so this handler is not entered again.
    if (v > _maxValue) {
        if (_slider) _slider->SetValueWithoutNotify(static_cast<float>(_curValue));
        return;
    }
    _curValue = v;
    ShowPlace(v);
}

void MultiToggle::ShowPlace(int index) {
    if (index < 0 || index >= static_cast<int>(_openedObject.size())) return;
    for (int i = 0; i < static_cast<int>(_openedObject.size()); ++i)
        if (_openedObject[i].openedObject) _openedObject[i].openedObject->SetActive(i == index);
    const std::string& name = _openedObject[index].placeName;
    if (_placeName) _placeName->SetText(name);
    for (engine::ui::Text* t : _title)
        if (t) t->SetText(name);
}

void MultiToggle::SetMaxValue(int m) {
    Hook();
    if (m > _maxValue) _maxValue = m;
}
