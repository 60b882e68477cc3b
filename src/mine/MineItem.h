// An authored mine item: what a cell of the mine holds, what digging it pays, how often the
// generator deals it, and, for rooms and chests, their layout and their rewards.
#pragma once

#include <string>
#include <vector>

#include "core/EnumData.h"
#include "core/RewardItem.h"
#include "engine/Json.h"

class LootSpawner;
namespace engine {
class Object;
}

// Where the loot of a dug cell comes from and where it flies. Presentation only: any part
// may be missing, and then no loot flies.
struct MineLoot {
    LootSpawner* spawner = nullptr;  // at the cell
    engine::Object* piece = nullptr; // template of one loot piece; it takes the loot's look
    engine::Object* layer = nullptr; // the flying pieces' parent, over the grid
    engine::Object* point = nullptr; // the currency point they fly to
};

// One row of a room's layout: the items, left to right, by index.
struct RoomData {
    std::vector<int32_t> items;
    template <class V> void Visit(V& v) { v("items", items); }
};

// One possible reward of a chest; `chance` is its number of entries in the chest's bag.
struct ChestData {
    RewardItem item;
    int32_t count = 1;
    int32_t chance = 1;
    int32_t spawnCount = 1;
    template <class V> void Visit(V& v) {
        constexpr auto opt = engine::json::optional;
        v("item", item);
        v("count", count);
        v("chance", chance);
        v("spawnCount", spawnCount, opt);
    }
};

class MineItem {
public:
    int32_t _index = 0;
    std::vector<std::string> _icon;
    RewardItem _reward;
    int32_t _count = 0; // 0: the item pays nothing
    int32_t _spawnCount = 0;
    int32_t _dropChance = 0;
    float _lodeChance = 0;
    bool _isStone = false;
    bool _isRoom = false;
    bool _isChest = false;
    std::string _rewardIcon;
    std::vector<RoomData> _room;
    std::vector<ChestData> _chest;

    // Built from _room: element [y][x] is row y, item x.
    std::vector<std::vector<int32_t>> _roomItm;
    // The chest's draw bag: chest entry positions, dealt without replacement.
    std::vector<int32_t> _chestRewards;

    template <class V> void Visit(V& v) {
        constexpr auto opt = engine::json::optional;
        v("_index", _index);
        v("_icon", _icon, opt);
        v("_reward", _reward, opt);
        v("_count", _count, opt);
        v("_spawnCount", _spawnCount, opt);
        v("_dropChance", _dropChance);
        v("_lodeChance", _lodeChance, opt);
        v("_isStone", _isStone, opt);
        v("_isRoom", _isRoom, opt);
        v("_isChest", _isChest, opt);
        v("_rewardIcon", _rewardIcon, opt);
        v("_room", _room, opt);
        v("_chest", _chest, opt);
    }

    bool isReward() const { return _isChest ? !_chest.empty() : _count > 0; }
    EnumData::CurrencyType cType() const {
        return isReward() && _reward._isCurency() ? _reward.cType() : EnumData::CurrencyType::coins;
    }
    int roomWidth() const { return _roomItm.empty() ? 0 : static_cast<int>(_roomItm.front().size()); }
    int roomHeight() const { return static_cast<int>(_roomItm.size()); }

    void InitRoom();
    // Deals the next chest reward into _reward, _count and _spawnCount.
    void SetChestReward();
    // Grants the reward `count` times without the pop-up (firefly gains the research share),
    // sends _spawnCount loot pieces of the reward's look to the currency point, and answers
    // what was granted; 0 for an item without reward.
    int GetReward(const MineLoot& loot, int count) const;
    // The look of its flying loot: the reward's loot kind, or its icon.
    const std::string& lootSprite() const { return _reward.loot().empty() ? _reward.icon() : _reward.loot(); }
};
