// Mine item rewards, chest bags and room layouts.
#include "mine/MineItem.h"

#include <algorithm>
#include <cmath>

#include "battle/LootSpawner.h"
#include "core/GameData.h"
#include "core/SafeMath.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/ui/Sprite.h"

// Starts from an empty grid, so a repeated call doesn't append the rows twice. roomWidth() and
// roomHeight() answer 0 until this has run.
void MineItem::InitRoom() {
    _roomItm.clear();
    for (const RoomData& row : _room) _roomItm.push_back(row.items);
}

void MineItem::SetChestReward() {
    if (_chest.empty()) return;
    // Refilling just when the bag is empty keeps the odds exact over one bag: chances 2 and 1 give
    // {0, 0, 1}, so three deals pay entry 0 twice and entry 1 once, in random order.
    if (_chestRewards.empty())
        for (size_t i = 0; i < _chest.size(); ++i)
            for (int32_t n = 0; n < _chest[i].chance; ++n) _chestRewards.push_back(static_cast<int32_t>(i));
    if (_chestRewards.empty()) return; // every chance 0: the loader refuses such chests
    const int pick = engine::Random::Range(0, static_cast<int>(_chestRewards.size()));
    const ChestData& entry = _chest[static_cast<size_t>(_chestRewards[static_cast<size_t>(pick)])];
    _chestRewards.erase(_chestRewards.begin() + pick);
    _reward = entry.item;
    _count = entry.count;
    _spawnCount = std::max(1, entry.spawnCount);
}

int MineItem::GetReward(const MineLoot& loot, int count) const {
    if (!isReward() || count <= 0) return 0;
    // The bonus is rounded down: a multiplier of 0.5 turns 3 into 3 + floor(1.5) = 4.
    if (_reward._isCurency() && _reward.cType() == EnumData::CurrencyType::fireFly)
        count = SafeMath::Add(count, SafeMath::ToInt(std::floor(SafeMath::Finite(GameData::fireflyMult) * count)));
    // Loot pieces are decoration, so the grant below runs whether or not they can fly.
    if (loot.spawner && loot.piece && loot.point && _spawnCount > 0) {
        if (auto* look = loot.piece->GetComponent<engine::ui::Sprite>()) look->id = lootSprite();
        loot.spawner->CreateLoot(*loot.piece, _spawnCount, loot.layer);
        loot.spawner->Spawn(loot.point);
    }
    _reward.GetReward(count, false);
    return count;
}
