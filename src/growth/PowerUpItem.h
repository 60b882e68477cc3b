// One row of the power-up market: its buy button, level, price and value.
#pragma once

#include <limits>
#include <string>

#include "core/EnumData.h"
#include "engine/Behaviour.h"
#include "engine/Subscription.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class PowerUpMarket;

class PowerUpItem final : public engine::Behaviour {
public:
    powerup::ItemType _type = powerup::ItemType::atk;
    engine::ui::Button* _buyBtn = nullptr;
    engine::ui::Text* _priceTxt = nullptr;
    engine::ui::Text* _lvlTxt = nullptr;
    engine::ui::Text* _valueTxt = nullptr;
    engine::ui::Text* _countTxt = nullptr; // "+N" on the price button when it buys more than one
    std::string _valueSuffix;
    int _maxLvl = 1000;
    PowerUpMarket* _market = nullptr;

    int lvl() const;
    // The price of the next level alone.
    double price() const;
    bool atMax() const { return lvl() >= _maxLvl; }
    // What a press buys with the market's buy amount: the levels (at least one below the top,
    // also when MAX reaches none) and their price together.
    int count();
    double amountPrice();
    // Why the price button is disabled ("4.2k coins needed"); empty while it can be pressed.
    std::string WhyDisabled();

    void Initialise(PowerUpMarket* market);
    void LevelUp();
    void SetInteractable();
    void SetUI();
    void SetFinger(bool show);

private:
    // Works out the amount's levels and price when the level, the amount or (for MAX) the
    // coins have moved out of what the last answer holds for.
    void Refresh();

    engine::Subscription _subs; // the hub outlives the scene: dropped with the row
    // The last amount worked out: its levels, price, and for MAX the coins it holds for.
    int _cLvl = -1, _cMax = -1, _cAmount = -1, _cCount = 0, _cReached = 0;
    double _cPrice = 0, _cReachedPrice = 0, _cNext = 0;
    // What the texts show now, so that a coin change (every kill) formats nothing new.
    int _shownLvl = -1;
    int _shownMax = -1;
    int _shownCount = -1;
    double _shownPrice = -1;
    double _shownValue = std::numeric_limits<double>::quiet_NaN(); // equal to nothing: the first is shown
};
