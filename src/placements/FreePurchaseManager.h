// The shop's row of free gifts: the saved entries, their daily refill and the one-second
// cooldown step.
#pragma once

#include <vector>

#include "engine/Behaviour.h"

class DateTimeManager;
class FreeItemButton;
class RewardAdService;

class FreePurchaseManager final : public engine::Behaviour {
public:
    DateTimeManager* _clock = nullptr;
    RewardAdService* _adService = nullptr;
    std::vector<FreeItemButton*> _items;

    // Runs before the clock raises its first events.
    void Init();
    void NewDay();
    void SetItemsData();

private:
    bool _ready = false;
};
