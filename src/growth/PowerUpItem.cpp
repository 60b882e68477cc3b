// A market row: affordability, texts and buying.
#include "growth/PowerUpItem.h"

#include "balance/DataCalculation.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "core/Sounds.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "growth/PowerUpMarket.h"

int PowerUpItem::lvl() const { return GameData::pwData().pwItemsLvl[static_cast<size_t>(Idx(_type))]; }

double PowerUpItem::price() const { return DataCalculation::PowerUpPrice(_type, lvl()); }

void PowerUpItem::Initialise(PowerUpMarket* market) {
    _market = market;
    if (_buyBtn) _buyBtn->onClick += [this] { LevelUp(); };
    _subs.Add(EventManager::CoinsChange, [this](double, bool) { SetInteractable(); });
    SetInteractable();
}

void PowerUpItem::SetInteractable() {
    if (_buyBtn) _buyBtn->interactable = GameData::currency.coins >= price() && !atMax();
    SetUI();
}

void PowerUpItem::SetUI() {
    const int l = lvl();
    if (l != _shownLvl || _maxLvl != _shownMax) {
        const bool max = l >= _maxLvl;
        if (_lvlTxt) _lvlTxt->text = max ? "MAX" : std::to_string(l);
        if (_priceTxt) _priceTxt->text = max ? "BOUGHT" : MyString::Suffixation(price());
        _shownLvl = l;
        _shownMax = _maxLvl;
    }
    // Attack, health and recovery show the hero's whole stat, which other growth moves too.
    const double value = DataCalculation::PowerUpValueForUI(_type, l);
    if (value != _shownValue) {
        if (_valueTxt) _valueTxt->text = MyString::Suffixation(value) + _valueSuffix;
        _shownValue = value;
    }
}

void PowerUpItem::LevelUp() {
    // The button is disabled when the row cannot be bought; this guards presses that reach
    // the row by other means (hold-to-repeat racing a coin change).
    if (atMax() || GameData::currency.coins < price()) return;
    if (_market) _market->LevelUp(_type);
    EventManager::PowerUp.Raise(_type);
    if (Sounds::chooseSound) Sounds::chooseSound->ButtonClick(2);
    SetUI();
}

void PowerUpItem::SetFinger(bool show) {
    if (!_market || !_market->finger) return;
    engine::Object* f = _market->finger;
    f->SetActive(show);
    if (show && _buyBtn) {
        f->SetParent(object());
        f->SetPosition(_buyBtn->object()->position());
    }
}
