// The built-in player's idle habits: it collects the idle pool as soon as the cooldown
// allows, takes the bonus whenever it is ready (once an hour) and takes the shop's free
// gifts and the gift hero, each through the buttons.
#pragma once

#include "engine/Behaviour.h"
#include "scene/IdlePanels.h"
#include "scene/ShopPanels.h"

class MultiCloser;

class IdleAutoplay final : public engine::Behaviour {
public:
    scene::IdleRefs _idle;
    scene::ShopRefs _shop;
    MultiCloser* _shopTab = nullptr;
    // Real seconds between looks: the pool's cooldowns run in minutes.
    float _thinkEvery = 5.0f;

    long presses = 0;

    void Update() override;

private:
    bool Press(engine::ui::Button* b);
    void Think();
    void TakeIdle();
    void TakeGifts();
    float _wait = 0;
};
