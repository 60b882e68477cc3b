// The power-up market: eight stat rows bought one level at a time for coins, and the
// hero's total power shown above them.
#pragma once

#include <string>
#include <vector>

#include "core/EnumData.h"
#include "engine/Behaviour.h"
#include "engine/Subscription.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

class PowerUpItem;

// How many levels a press of a price button buys: the choice over the market, kept in the
// settings (`SettingsData::buyAmount`).
enum class BuyAmount { x1 = 0, x10 = 1, x100 = 2, max = 3 };

class PowerUpMarket final : public engine::Behaviour {
public:
    using ItemType = powerup::ItemType;

    std::vector<PowerUpItem*> _items;
    engine::ui::Text* _atkText = nullptr;
    engine::Object* finger = nullptr;
    // The amount buttons, in `BuyAmount` order; the chosen one shows `_amountOnSprite`.
    std::vector<engine::ui::Button*> _amountButtons;
    std::string _amountSprite = "button_blue";
    std::string _amountOnSprite = "button_gold";

    void Awake() override;
    // Buys one level of `type`: the price of the level just bought is spent.
    void LevelUp(ItemType type);
    // Shows the hero's power now; runs on every buy and every announced change of power
    // (blessings, equipment), with the market's tab open or not.
    void ChangeAtk();

    static BuyAmount amount();
    // Chooses the buy amount: saved in the settings, every row's price follows.
    void SetAmount(BuyAmount a);

private:
    void ShowAmount();

    engine::Subscription _subs; // the hub outlives the scene: dropped with the market
};
