// The power-up market: eight stat rows bought one level at a time for coins, and the
// hero's total power shown above them.
#pragma once

#include <vector>

#include "core/EnumData.h"
#include "engine/Behaviour.h"
#include "engine/Subscription.h"

namespace engine {
class Object;
namespace ui {
class Text;
}
} // namespace engine

class PowerUpItem;

class PowerUpMarket final : public engine::Behaviour {
public:
    using ItemType = powerup::ItemType;

    std::vector<PowerUpItem*> _items;
    engine::ui::Text* _atkText = nullptr;
    engine::Object* finger = nullptr;

    void Awake() override;
    // Buys one level of `type`: the price of the level just bought is spent.
    void LevelUp(ItemType type);
    // Shows the hero's power now; runs on every buy and every announced change of power
    // (blessings, equipment), with the market's tab open or not.
    void ChangeAtk();

private:
    engine::Subscription _subs; // the hub outlives the scene: dropped with the market
};
