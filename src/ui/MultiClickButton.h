// Hold-to-repeat: a held button keeps clicking, first after a longer wait, then at a
// steady pace (or, with `_speedUp`, one that quickens the longer it is held), until it is
// released or disabled.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Vec2.h"

namespace engine::ui {
class Button;
}

class MultiClickButton final : public engine::Behaviour {
public:
    float _delay = 0.3f;                   // seconds before the repeat arms
    float _maxDelay = 0.2f;                // then this long to the first repeat
    float _minDelay = 0.1f;                // then one repeat every this long
    float _speedUp = 0;                    // seconds of repeating that halve the pace; 0: steady
    float _fastestDelay = 0.02f;           // the quickest pace a long hold reaches
    engine::ui::Button* _button = nullptr; // null: the button on this object

    void Start() override;
    void OnDestroy() override;
    void OnDisable() override;
    void Update() override;

    void OnPointerDown();
    void OnPointerUp();
    bool held() const { return _held; }
    // Seconds to the next repeat after `repeatedFor` seconds of repeating.
    float Pace(float repeatedFor) const;

private:
    engine::ui::Button* button();

    bool _held = false;
    bool _repeating = false;
    float _timer = 0;
    float _repeatedFor = 0; // seconds since the first repeat
    engine::Event<engine::Vec2>::Id _downSub = 0, _upSub = 0;
};
