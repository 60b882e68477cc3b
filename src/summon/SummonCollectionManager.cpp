/*
 * Ties the levels of item sets to bonuses summed per type in GameData::collectionEffect. Init must
 * run first: it loads the collections, sizes the saved levels and builds the sums from zero. From
 * then on Enhance keeps a sum current by swapping a collection's old bonus for its new one, so a
 * saved level changed elsewhere would leave the sum stale. The levels themselves live in GameData;
 * the text methods only read them.
 */
#include "summon/SummonCollectionManager.h"

#include <algorithm>

#include "balance/DataCalculation.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "engine/AssetCatalog.h"
#include "engine/Assets.h"
#include "engine/Services.h"
#include "summon/SummonBase.h"

using Boost = EnumData::CollectionBoostType;

// Rows are picked by the type's number, not by searching `type`, so their order must follow the
// enum.
const std::array<SummonCollectionManager::DescriptionData, SummonCollectionManager::kTypes>&
SummonCollectionManager::Descriptions() {
    static const std::array<DescriptionData, kTypes> list = {{
        {Boost::atkMlt, "ATK", "%"},
        {Boost::atkAdd, "Base ATK", ""},
        {Boost::hpMlt, "HP", "%"},
        {Boost::hpAdd, "Base HP", ""},
        {Boost::spd, "Attack speed", "%"},
        {Boost::bossDmg, "Boss damage", "%"},
        {Boost::critDmg, "Crit damage", "%"},
        {Boost::petSpd, "Pet speed", "%"},
    }};
    return list;
}

std::vector<SummonCollectionManager::Collection> SummonCollectionManager::Load() {
    SummonBase::Load();
    auto records = engine::LoadIndexedCatalog<SummonCollectionData>(engine::Services::assets(), "Collections");
    std::array<int, kGroups> perGroup{};
    std::vector<Collection> list;
    for (SummonCollectionData& r : records) {
        const std::string where = "Collections: collection " + std::to_string(r._index) + ": ";
        if (r._group < 0 || r._group >= kGroups) throw engine::AssetError(where + "_group: outside 0..2");
        if (Idx(r._type) < 0 || Idx(r._type) >= kTypes) throw engine::AssetError(where + "_type: outside 0..7");
        // Positions count within a group: records of groups 0, 1, 0 get positions 0, 0, 1. The
        // position selects both the balance values and the saved level, so inserting a collection
        // ahead of others in its group shifts those onto other saved levels.
        const int position = perGroup[static_cast<size_t>(r._group)]++;
        if (position >= static_cast<int>(DataCalculation::_summonCollections[static_cast<size_t>(r._group)].size()))
            throw engine::AssetError(where + "more collections in the group than its balance values");
        if (r._items.empty()) throw engine::AssetError(where + "_items: empty");
        for (const CollectionItemRef& item : r._items) {
            const bool gear = item._type == EnumData::SummonType::armour || item._type == EnumData::SummonType::weapon;
            // Armour and weapons share group 0; pets are 1 and the rest 2. An item from another
            // group or unknown to the catalogue stops the load.
            const int group = gear ? 0 : (item._type == EnumData::SummonType::pets ? 1 : 2);
            if (group != r._group || !SummonBase::Item(item._type, item._index))
                throw engine::AssetError(where + "_items: no item " + std::to_string(item._index) + " of kind " +
                                         std::to_string(Idx(item._type)) + " in this group");
        }
        const int group = r._group;
        list.push_back({std::move(r), group, position});
    }
    return list;
}

void SummonCollectionManager::Init() {
    _collections = Load();
    std::array<int, kGroups> perGroup{};
    for (const Collection& c : _collections) ++perGroup[static_cast<size_t>(c.group)];
    // Zeroed first so that a second Init does not count the bonuses twice.
    GameData::collectionEffect.assign(kTypes, 0.0);
    if (GameData::collectionData.size() < static_cast<size_t>(kGroups)) GameData::collectionData.resize(kGroups);
    for (int g = 0; g < kGroups; ++g) {
        auto& levels = GameData::collectionData[static_cast<size_t>(g)].level;
        // Only grows: new collections start at level 0 and saved levels are kept.
        if (levels.size() < static_cast<size_t>(perGroup[static_cast<size_t>(g)]))
            levels.resize(static_cast<size_t>(perGroup[static_cast<size_t>(g)]), 0);
    }
    for (const Collection& c : _collections)
        GameData::collectionEffect[static_cast<size_t>(Idx(c.data._type))] += Bonus(c, Level(c));
}

int& SummonCollectionManager::SavedLevel(const Collection& c) const {
    return GameData::collectionData[static_cast<size_t>(c.group)].level[static_cast<size_t>(c.position)];
}

// A saved -3 reads as 0 and 120 as 100; the stored number itself is left alone.
int SummonCollectionManager::Level(const Collection& c) const { return std::clamp(SavedLevel(c), 0, kMaxLevel); }

double SummonCollectionManager::Bonus(const Collection& c, int level) const {
    return DataCalculation::CollectionCalculate(c.group, c.position, level);
}

// Ready means that all items have at least the collection's next level: at level 2, one item still
// at level 2 is enough to refuse. A missing saved record also refuses.
bool SummonCollectionManager::CheckEnhanceRady(const Collection& c) const {
    const int level = Level(c);
    if (level >= kMaxLevel) return false;
    for (const CollectionItemRef& item : c.data._items) {
        const size_t k = static_cast<size_t>(Idx(item._type));
        if (k >= GameData::summonData.size()) return false;
        const auto& info = GameData::summonData[k].info;
        if (item._index < 0 || item._index >= static_cast<int>(info.size())) return false;
        if (info[static_cast<size_t>(item._index)].level < level + 1) return false;
    }
    return true;
}

bool SummonCollectionManager::Enhance(size_t collection) {
    if (collection >= _collections.size()) return false;
    const Collection& c = _collections[collection];
    if (!CheckEnhanceRady(c)) return false;
    double& effect = GameData::collectionEffect[static_cast<size_t>(Idx(c.data._type))];
    // With the collection at 2 and its lowest item at 5 the loop writes 3, 4, 5 and stops, as the
    // next level needs 6. Each pass takes out the bonus it replaces, so other collections of the
    // same type keep their share of the sum.
    while (CheckEnhanceRady(c)) {
        const int level = Level(c);
        effect -= Bonus(c, level);
        SavedLevel(c) = level + 1;
        effect += Bonus(c, level + 1);
    }
    return true;
}

int SummonCollectionManager::ReadyCount() const {
    int n = 0;
    for (const Collection& c : _collections) n += CheckEnhanceRady(c) ? 1 : 0;
    return n;
}

std::string SummonCollectionManager::LevelText(const Collection& c) const {
    return c.data._name + " Lv." + std::to_string(Level(c));
}

std::string SummonCollectionManager::DescriptionText(const Collection& c) const {
    const DescriptionData& d = Descriptions()[static_cast<size_t>(Idx(c.data._type))];
    return std::string(d.description) + " +" + MyString::Suffixation(Bonus(c, Level(c))) + d.suffix;
}

std::string SummonCollectionManager::NextText(const Collection& c) const {
    const DescriptionData& d = Descriptions()[static_cast<size_t>(Idx(c.data._type))];
    const int level = Level(c);
    // Shows only the gain of the next level, not the total.
    return "+" + MyString::Suffixation(Bonus(c, level + 1) - Bonus(c, level)) + d.suffix;
}
