// Hold-to-repeat timing, on real time so that a frozen game still answers the finger.
#include "ui/MultiClickButton.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"

// Repeats a button's click while it is held. A press arms the timer, Update counts it down and
// clicks each time it runs out, and release or disabling ends the hold.
engine::ui::Button* MultiClickButton::button() {
    if (!_button && object()) _button = object()->GetComponent<engine::ui::Button>();
    return _button;
}

void MultiClickButton::Start() {
    engine::ui::Button* b = button();
    if (b && !_downSub) {
        _downSub = b->onPointerDown.Subscribe([this](engine::Vec2) { OnPointerDown(); });
        _upSub = b->onPointerUp.Subscribe([this](engine::Vec2) { OnPointerUp(); });
    }
}

void MultiClickButton::OnDestroy() {
    if (_button && _downSub) {
        _button->onPointerDown.Unsubscribe(_downSub);
        _button->onPointerUp.Unsubscribe(_upSub);
    }
    _downSub = _upSub = 0;
}

void MultiClickButton::OnDisable() { OnPointerUp(); }

void MultiClickButton::OnPointerDown() {
    _held = true;
    SetTicking(true);
    _repeating = false;
    _repeatedFor = 0;
    _timer = _delay + _maxDelay;
}

void MultiClickButton::OnPointerUp() {
    _held = false;
    _repeating = false;
}

void MultiClickButton::Update() {
    if (!_held) {
        SetTicking(false); // until the next press
        return;
    }
    _timer -= engine::Time::unscaledDeltaTime;
    // Counts only after the first repeat, so the speed-up starts there.
    if (_repeating) _repeatedFor += engine::Time::unscaledDeltaTime;
    // A long frame may owe several repeats; a zero pace would owe infinitely many.
    int guard = 0;
    // Pace is added to the overdue timer, so lateness carries over: at -0.25 with a pace of 0.1,
    // three clicks run. A click that ends the hold stops the loop.
    while (_held && _timer <= 0 && guard++ < 1000) {
        engine::ui::Button* b = button();
        if (b && b->interactable) b->Click();
        _repeating = true;
        _timer += Pace(_repeatedFor);
    }
}

float MultiClickButton::Pace(float repeatedFor) const {
    float pace = _minDelay;
    // Halves the delay every _speedUp seconds: from 0.2 with _speedUp 1, two seconds give 0.05,
    // unless _fastestDelay is longer.
    if (_speedUp > 0)
        pace = std::max(_minDelay * std::exp2(-repeatedFor / _speedUp), std::min(_fastestDelay, _minDelay));
    return pace > 0.001f ? pace : 0.001f;
}
