// Health and trail sliders.
#include "battle/HealthBar.h"

#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Slider.h"

// Drives two sliders: health jumps to its new value, while the damage trail closes the gap over
// the following frames. TakeDamage restarts the trail's progress and turns ticking on, and Update
// turns it off again once the progress reaches 1.
void HealthBar::Bind() {
    if (!object()) return;
    if (engine::Object* h = object()->Find("Health")) _helth = h->GetComponent<engine::ui::Slider>();
    if (engine::Object* d = object()->Find("Damage")) _damage = d->GetComponent<engine::ui::Slider>();
}

void HealthBar::TakeDamage(float value) {
    if (_helth) _helth->SetValueWithoutNotify(value);
    // The value is the health left, not the damage dealt; at zero the trail empties at once
    // instead of catching up.
    if (value <= 0 && _damage) _damage->SetValueWithoutNotify(0);
    _dmgProgress = 0;
    SetTicking(true);
}

void HealthBar::Healing(float value) {
    if (_helth) _helth->SetValueWithoutNotify(value);
}

void HealthBar::Full() {
    if (_helth) _helth->SetValueWithoutNotify(1);
    if (_damage) _damage->SetValueWithoutNotify(1);
    _dmgProgress = 1;
}

void HealthBar::SetLayer(int order) {
    if (object()) object()->sortingOrder = order;
}

float HealthBar::health() const { return _helth ? _helth->value() : 0; }
float HealthBar::trail() const { return _damage ? _damage->value() : 0; }

void HealthBar::Update() {
    if (_dmgProgress >= 1 || !_helth || !_damage) {
        SetTicking(false); // until the next hit
        return;
    }
    const float p = _dmgProgress < 0 ? 0 : (_dmgProgress > 1 ? 1 : _dmgProgress);
    // Each frame closes the share p of the remaining gap, and p itself grows: with health 0.5,
    // trail 1 and p 0.2, the trail moves to 0.9.
    _damage->SetValueWithoutNotify(_damage->value() + (_helth->value() - _damage->value()) * p);
    _dmgProgress += engine::Time::deltaTime * _speed;
}
