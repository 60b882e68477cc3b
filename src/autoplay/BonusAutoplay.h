// The built-in player's roulette and bonus boxes: it catches every box that flies and takes
// its banner's offer, and spins the roulette whenever a spin is free or its cooldown is over,
// closing the wheel once it has stopped. It opens nothing over another panel.
#pragma once

#include "engine/Behaviour.h"

namespace engine::ui {
class Button;
}
class FlyBoxManager;
class RayLockerBack;
class Roulete;

namespace scene {
struct BonusBoxRefs;
struct RouletteRefs;
} // namespace scene

class BonusAutoplay final : public engine::Behaviour {
public:
    Roulete* _wheel = nullptr;
    engine::ui::Button* _rouletteButton = nullptr;
    engine::ui::Button* _spin = nullptr;
    engine::ui::Button* _watch = nullptr;
    engine::ui::Button* _close = nullptr;
    FlyBoxManager* _boxes = nullptr;
    engine::ui::Button* _claim[2] = {};
    RayLockerBack* _backdrop = nullptr;
    float _thinkEvery = 0.5f; // real seconds between looks

    long presses = 0;
    long boxesTapped = 0;

    void Update() override;

private:
    bool Press(engine::ui::Button* b);
    void Think();
    bool CatchBox();
    float _wait = 0;
    bool _inRoulette = false;
};

namespace autoplay {
// Sets the built-in player up on `managers` with the roulette's and the boxes' widgets.
BonusAutoplay* AddBonusAutoplay(engine::Object& managers, const scene::RouletteRefs& roulette,
                                const scene::BonusBoxRefs& boxes, RayLockerBack* backdrop);
} // namespace autoplay
