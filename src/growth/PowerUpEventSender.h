// Sits on a buy button: remembers the power when pressed and announces the gain on release
// when it is large enough to be worth a pop-up.
#pragma once

#include "engine/Behaviour.h"

namespace engine::ui {
class Widget;
}

class PowerUpEventSender final : public engine::Behaviour {
public:
    int _precentForShow = 5;
    double _curPwr = 0;
    engine::ui::Widget* _button = nullptr;

    void Awake() override;
    void OnPointerDown();
    void OnPointerUp();
};
