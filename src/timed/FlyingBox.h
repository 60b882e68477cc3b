// A bonus box flying across the battle along an arc; a tap on it opens its banner.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Subscription.h"
#include "engine/Vec2.h"

namespace engine::ui {
class Sprite;
}
class FlyBoxBanner;

class FlyingBox final : public engine::Behaviour {
public:
    FlyBoxBanner* _banner = nullptr;
    engine::Vec2 _start, _end;             // in battle-view coordinates
    float _speed = 120;                    // units per second along the chord
    float _amplitude = 80;                 // height of the arc above the chord
    engine::ui::Sprite* _sprite = nullptr; // what a tap must hit; this object when null

    // Listens for taps on the battle; once. The box object starts hidden.
    void Init();
    void StartFly();
    void OnClick(engine::Vec2 position);
    // Hides the box; a hidden box is back at its start.
    void Hide();
    bool inFlight() const;
    void Update() override;

private:
    float _t = 0; // 0..1 along the flight
    bool _init = false;
    engine::Subscription _subs;
};
