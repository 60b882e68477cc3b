// Click pops on unscaled time, so buttons answer while the game is frozen.
#include "ui/ButtonVisualEffect.h"

#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"

// A click sets one decay value to 1; each frame then lowers it and rescales the entries' objects
// from it until it reaches 0.
void ButtonVisualEffect::Start() {
    if (!_button) _button = object()->GetComponent<engine::ui::Button>();
    if (_button && !_sub) _sub = _button->onClick.Subscribe([this] { OnClick(); });
}

void ButtonVisualEffect::OnDestroy() {
    if (_button && _sub) _button->onClick.Unsubscribe(_sub);
    _sub = 0;
}

void ButtonVisualEffect::OnClick() {
    for (auto& e : _effect)
        if (e.otherEffct) e.otherEffct();
    _duration = 1;
    Apply();
}

void ButtonVisualEffect::Update() {
    if (_duration <= 0) return;
    _duration -= engine::Time::unscaledDeltaTime * _speed;
    // Stopping at exactly 0 lets the last Apply restore scale 1 before Update goes idle.
    if (_duration < 0) _duration = 0;
    Apply();
}

void ButtonVisualEffect::Apply() {
    const float f = _duration < 0 ? 0 : (_duration > 1 ? 1 : _duration);
    for (auto& e : _effect) {
        if (!e.scaleObject) continue;
        // With scale 1.2, f = 1 gives 1.2, f = 0.5 gives 1.1 and f = 0 gives 1.
        const float s = 1 + (e.scale - 1) * f;
        e.scaleObject->localScale = {s, s};
    }
}
