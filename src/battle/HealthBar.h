// The health bar of enemies and the hero: a health slider that jumps, and a trailing damage
// slider that catches up with it.
#pragma once

#include "engine/Behaviour.h"

namespace engine::ui {
class Slider;
}

class HealthBar final : public engine::Cloneable<HealthBar> {
public:
    engine::ui::Slider* _helth = nullptr;
    engine::ui::Slider* _damage = nullptr;
    float _speed = 2; // trail progress per second
    float _dmgProgress = 1;
    float _hlgProgress = 1;

    // Finds the two sliders among the bar's children ("Health", "Damage"); a copy calls it for
    // itself.
    void Bind();

    void TakeDamage(float value);
    void Healing(float value);
    // Both sliders full, the trail at rest.
    void Full();
    void SetLayer(int order);
    float health() const;
    float trail() const;

    void Update() override;
};
