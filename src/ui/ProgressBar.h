// A filled bar with a "current/max" caption.
#pragma once

#include "engine/Behaviour.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

class ProgressBar final : public engine::Behaviour {
public:
    engine::ui::Image* _fill = nullptr;
    engine::ui::Text* _valueText = nullptr;

    void SetValue(double current, double max);
};
