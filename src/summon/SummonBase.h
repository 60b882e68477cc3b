// The summon catalogue: every authored item by kind, and the item indexes of each rarity
// that a draw picks from. Loaded once, checked strictly.
#pragma once

#include <array>
#include <vector>

#include "core/EnumData.h"
#include "summon/SummonItem.h"

class SummonBase {
public:
    using SummonType = EnumData::SummonType;
    static constexpr int kKinds = 4;
    // The equipped-effect tables stop at these counts.
    static constexpr int kMaxGearItems = 32;
    static constexpr int kMaxPetItems = 43;

    // Loads "Summon/Armour", "Summon/Weapon", "Summon/Pets" and "Summon/Skills" if not yet
    // loaded; throws engine::AssetError naming the folder and the field or rarity at fault.
    static void Load();
    static bool loaded() { return _loaded; }
    // The items of a kind ordered by index; loads the catalogue on first use.
    static std::vector<SummonItem>& items(SummonType type);
    static SummonItem* Item(SummonType type, int index);
    // The item indexes of a rarity in catalogue order.
    static const std::vector<int>& indexes(SummonType type, int rare);
    // An item of the rarity; without one, of the nearest lower rarity that has one, then of
    // the nearest higher. -1 only for an empty kind.
    static int RandomIndex(SummonType type, int rare);
    // Gives GameData::summonData one record per kind and every kind one info record per
    // item, and repairs what a damaged save holds: negative levels and counts become 0.
    static void SizeSummonData();
    static void Reset();

private:
    static bool _loaded;
    static std::array<std::vector<SummonItem>, kKinds> _items;
    static std::array<std::array<std::vector<int>, 7>, kKinds> _indexes;
};
