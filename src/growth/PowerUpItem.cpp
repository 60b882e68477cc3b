// A market row: affordability, texts and buying.
#include "growth/PowerUpItem.h"

#include <algorithm>
#include <limits>

#include "balance/DataCalculation.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "core/SafeMath.h"
#include "core/Sounds.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "growth/PowerUpMarket.h"

int PowerUpItem::lvl() const { return GameData::pwData().pwItemsLvl[static_cast<size_t>(Idx(_type))]; }

double PowerUpItem::price() const { return DataCalculation::PowerUpPrice(_type, lvl()); }

void PowerUpItem::Refresh() {
    const int l = std::max(lvl(), 0);
    const int left = std::max(_maxLvl - l, 0);
    const auto amount = PowerUpMarket::amount();
    const int a = static_cast<int>(amount);
    const double coins = GameData::currency.coins;
    const bool same = l == _cLvl && _maxLvl == _cMax && a == _cAmount;
    if (amount != BuyAmount::max) {
        if (same) return;
        static constexpr int kLevels[] = {1, 10, 100};
        _cCount = std::min(left, kLevels[a]);
        _cPrice = 0;
        for (int i = 0; i < _cCount; ++i) _cPrice += DataCalculation::PowerUpPrice(_type, SafeMath::Add(l, i));
    } else {
        // As many levels as the coins reach. Coins move with every kill: the answer holds
        // while they stay between what the reached levels cost and that plus the next level,
        // and more coins carry on from where it stopped.
        if (same && coins >= _cReachedPrice && coins < _cReachedPrice + _cNext) return;
        if (!same || coins < _cReachedPrice) {
            _cReached = 0;
            _cReachedPrice = 0;
        }
        _cNext = std::numeric_limits<double>::infinity();
        while (_cReached < left) {
            const double next = DataCalculation::PowerUpPrice(_type, SafeMath::Add(l, _cReached));
            if (!(_cReachedPrice + next <= coins)) {
                _cNext = next;
                break;
            }
            _cReachedPrice += next;
            ++_cReached;
        }
        _cCount = _cReached > 0 ? _cReached : std::min(left, 1);
        _cPrice = _cReached > 0 ? _cReachedPrice : (left > 0 ? _cNext : 0);
    }
    _cLvl = l;
    _cMax = _maxLvl;
    _cAmount = a;
}

int PowerUpItem::count() {
    Refresh();
    return _cCount;
}

double PowerUpItem::amountPrice() {
    Refresh();
    return _cPrice;
}

void PowerUpItem::Initialise(PowerUpMarket* market) {
    _market = market;
    if (_buyBtn) _buyBtn->onClick += [this] { LevelUp(); };
    _subs.Add(EventManager::CoinsChange, [this](double, bool) { SetInteractable(); });
    // Another notation: every figure is written again, changed or not.
    _subs.Add(MyString::notationChanged, [this] {
        _shownPrice = -1;
        _shownValue = std::numeric_limits<double>::quiet_NaN();
        SetUI();
    });
    SetInteractable();
}

void PowerUpItem::SetInteractable() {
    if (_buyBtn) _buyBtn->interactable = !atMax() && GameData::currency.coins >= amountPrice();
    SetUI();
}

void PowerUpItem::SetUI() {
    const int l = lvl();
    const bool max = l >= _maxLvl;
    if (l != _shownLvl || _maxLvl != _shownMax) {
        if (_lvlTxt) _lvlTxt->text = max ? "MAX" : std::to_string(l);
        _shownLvl = l;
        _shownMax = _maxLvl;
        _shownPrice = -1;
    }
    const int n = count();
    const double p = amountPrice();
    if (p != _shownPrice || n != _shownCount) {
        if (_priceTxt) _priceTxt->text = max ? "BOUGHT" : MyString::Suffixation(p);
        if (_countTxt) _countTxt->text = !max && n > 1 ? "+" + std::to_string(n) : "";
        _shownPrice = p;
        _shownCount = n;
    }
    // Attack, health and recovery show the hero's whole stat, which other growth moves too.
    const double value = DataCalculation::PowerUpValueForUI(_type, l);
    if (value != _shownValue) {
        if (_valueTxt) _valueTxt->text = MyString::Suffixation(value) + _valueSuffix;
        _shownValue = value;
    }
}

std::string PowerUpItem::WhyDisabled() {
    if (atMax()) return "bought to the top";
    const double short_ = amountPrice() - GameData::currency.coins;
    return short_ > 0 ? MyString::Suffixation(short_) + " coins needed" : std::string();
}

void PowerUpItem::LevelUp() {
    // The button is disabled when the row cannot be bought; this guards presses that reach
    // the row by other means (hold-to-repeat racing a coin change).
    if (atMax() || GameData::currency.coins < amountPrice()) return;
    // Each level is bought on its own, at its own price, and heard as one purchase.
    const int n = count();
    for (int i = 0; i < n && !atMax() && GameData::currency.coins >= price(); ++i) {
        if (_market) _market->LevelUp(_type);
        EventManager::PowerUp.Raise(_type);
    }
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
