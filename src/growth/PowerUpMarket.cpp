// Buying power-ups.
#include "growth/PowerUpMarket.h"

#include <algorithm>

#include "balance/DataCalculation.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "core/SafeMath.h"
#include "core/Sounds.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "growth/PowerUpItem.h"

void PowerUpMarket::Awake() {
    for (size_t i = 0; i < _amountButtons.size(); ++i)
        if (_amountButtons[i]) _amountButtons[i]->onClick += [this, i] { SetAmount(static_cast<BuyAmount>(i)); };
    ShowAmount();
    for (PowerUpItem* item : _items) item->Initialise(this);
    _subs.Add(EventManager::ChangePower, [this](double, double) { ChangeAtk(); });
    _subs.Add(MyString::notationChanged, [this] { ChangeAtk(); });
    ChangeAtk();
}

void PowerUpMarket::LevelUp(ItemType type) {
    auto& levels = GameData::pwData().pwItemsLvl;
    // A damaged save's negative level counts as 0 (so does every formula), and the top
    // level stays the top.
    const int l = std::max(levels[static_cast<size_t>(Idx(type))], 0);
    levels[static_cast<size_t>(Idx(type))] = SafeMath::Add(l, 1);
    EventManager::AddCoins(-DataCalculation::PowerUpPrice(type, l), false);
    ChangeAtk();
}

BuyAmount PowerUpMarket::amount() {
    const int a = GameData::settings.buyAmount;
    return a >= 0 && a <= 3 ? static_cast<BuyAmount>(a) : BuyAmount::x1;
}

void PowerUpMarket::SetAmount(BuyAmount a) {
    if (a == amount()) return;
    GameData::settings.buyAmount = static_cast<int>(a);
    if (Sounds::chooseSound) Sounds::chooseSound->ButtonClick(0);
    ShowAmount();
    for (PowerUpItem* item : _items) item->SetInteractable();
}

void PowerUpMarket::ShowAmount() {
    for (size_t i = 0; i < _amountButtons.size(); ++i)
        if (_amountButtons[i])
            _amountButtons[i]->sprite =
                static_cast<int>(i) == static_cast<int>(amount()) ? _amountOnSprite : _amountSprite;
}

void PowerUpMarket::ChangeAtk() {
    if (_atkText) _atkText->text = MyString::Suffixation(DataCalculation::TotalPower());
    // The rows show the hero's whole attack, health and recovery, which a blessing or a
    // piece of gear moves as much as a purchase; they format only figures that changed.
    for (PowerUpItem* item : _items) item->SetUI();
}
