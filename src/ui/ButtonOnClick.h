// Presses a button from elsewhere (a key, a tutorial step, another control).
#pragma once

#include "engine/Behaviour.h"

namespace engine::ui {
class Button;
}

class ButtonOnClick final : public engine::Behaviour {
public:
    engine::ui::Button* _button = nullptr; // null: the button on this object
    // True when the button's click handlers ran.
    bool OnClick();
};
