// Buying power-ups.
#include "growth/PowerUpMarket.h"

#include "balance/DataCalculation.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "engine/ui/Text.h"
#include "growth/PowerUpItem.h"

void PowerUpMarket::Awake() {
    for (PowerUpItem* item : _items) item->Initialise(this);
    _subs.Add(EventManager::ChangePower, [this](double, double) { ChangeAtk(); });
    ChangeAtk();
}

void PowerUpMarket::LevelUp(ItemType type) {
    auto& levels = GameData::pwData().pwItemsLvl;
    const int l = levels[static_cast<size_t>(Idx(type))];
    levels[static_cast<size_t>(Idx(type))] = l + 1;
    EventManager::AddCoins(-DataCalculation::PowerUpPrice(type, l), false);
    ChangeAtk();
}

void PowerUpMarket::ChangeAtk() {
    if (_atkText) _atkText->text = MyString::Suffixation(DataCalculation::TotalPower());
}
