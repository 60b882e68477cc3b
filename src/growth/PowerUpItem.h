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
    std::string _valueSuffix;
    int _maxLvl = 1000;
    PowerUpMarket* _market = nullptr;

    int lvl() const;
    double price() const;
    bool atMax() const { return lvl() >= _maxLvl; }

    void Initialise(PowerUpMarket* market);
    void LevelUp();
    void SetInteractable();
    void SetUI();
    void SetFinger(bool show);

private:
    engine::Subscription _subs; // the hub outlives the scene: dropped with the row
    // What the texts show now, so that a coin change (every kill) formats nothing new.
    int _shownLvl = -1;
    int _shownMax = -1;
    double _shownValue = std::numeric_limits<double>::quiet_NaN(); // equal to nothing: the first is shown
};
