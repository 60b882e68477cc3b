// One hint row of the defeat panel: a button that leads to the screen of that hint, and its
// highlight.
#pragma once

#include "engine/Behaviour.h"

namespace engine::ui {
class Button;
class Image;
} // namespace engine::ui

class LostOfferObject final : public engine::Behaviour {
public:
    enum class LostOfferType { sonPower = 0, summon = 1, enhance = 2, blessing = 3 };

    LostOfferType type = LostOfferType::summon;
    engine::ui::Button* _moveTo = nullptr;
    engine::ui::Image* _activeBack = nullptr;

    void SetButton(bool isEnable);
};
