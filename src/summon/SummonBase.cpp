/*
 * Loads the four kinds of summon items, checks them and keeps them in static tables that the draws
 * read. Load does its work once: it fills the item lists and the per-rarity indexes, hands the
 * rarities to DataCalculation and fits the saved records to the catalogue. The lookups for items
 * and indexes call it themselves, so no separate start is needed. Reset empties the tables, and
 * the next lookup loads again.
 */
#include "summon/SummonBase.h"

#include <cmath>
#include <memory>
#include <string>

#include "balance/DataCalculation.h"
#include "core/GameData.h"
#include "engine/AssetCatalog.h"
#include "engine/Assets.h"
#include "engine/Random.h"
#include "engine/Services.h"
#include "summon/GearObject.h"

bool SummonBase::_loaded = false;
std::array<std::vector<SummonItem>, SummonBase::kKinds> SummonBase::_items;
// Seven lists per kind, for rarities 0 to 6. Skills stop at 5, so their last list stays empty.
std::array<std::array<std::vector<int>, 7>, SummonBase::kKinds> SummonBase::_indexes;

namespace {

using SummonType = EnumData::SummonType;

constexpr std::array<const char*, SummonBase::kKinds> kFolders = {"Summon/Armour", "Summon/Weapon", "Summon/Pets",
                                                                  "Summon/Skills"};
constexpr std::array<const char*, SummonBase::kKinds> kObjects = {"armour", "weapon", "pet", ""};
// Skills never come as exotic, so their catalogue stops a rarity earlier.
constexpr std::array<int, SummonBase::kKinds> kTopRare = {6, 6, 6, 5};
// Read by kind number like the tables above. The entry for skills, 1,048,576, is in practice no
// limit.
constexpr std::array<int, SummonBase::kKinds> kMaxItems = {SummonBase::kMaxGearItems, SummonBase::kMaxGearItems,
                                                           SummonBase::kMaxPetItems, 1 << 20};

std::shared_ptr<ISummonObject> MakeObject(const SummonItem& item) {
    switch (item._type) {
    case SummonType::armour:
        return std::make_shared<Armour>();
    case SummonType::weapon:
        return std::make_shared<Weapon>();
    case SummonType::pets: {
        auto pet = std::make_shared<Pet>();
        pet->SetSpeed(item._speed);
        return pet;
    }
    case SummonType::skills: {
        auto skill = std::make_shared<SkillObject>();
        skill->SetSpeed(item._speed);
        return skill;
    }
    }
    // Not reached from Load, where Check has already made sure that the type is one of the four
    // kinds.
    return nullptr;
}

// Runs before the item's rarity is used as a list index and before its object is made, so both can
// rely on a valid type and rarity. Throws at the first fault, naming the folder, item and field.
void Check(const char* folder, const SummonItem& item, SummonType kind) {
    const std::string where = std::string(folder) + ": item " + std::to_string(item._index) + ": ";
    const int k = Idx(kind);
    if (item._type != kind) throw engine::AssetError(where + "_type: expected " + std::to_string(k));
    // A skill item names its skill object; the skill layer checks the name.
    if (kind == SummonType::skills) {
        if (item._object.empty()) throw engine::AssetError(where + "_object: empty");
    } else if (item._object != kObjects[static_cast<size_t>(k)])
        throw engine::AssetError(where + "_object: expected \"" + kObjects[static_cast<size_t>(k)] + "\"");
    if (item._rare < 0 || item._rare > kTopRare[static_cast<size_t>(k)])
        throw engine::AssetError(where + "_rare: outside 0.." + std::to_string(kTopRare[static_cast<size_t>(k)]));
    if (!std::isfinite(item._speed) || item._speed < 0)
        throw engine::AssetError(where + "_speed: not a finite non-negative number");
    if ((kind == SummonType::pets || kind == SummonType::skills) && !(item._speed > 0))
        throw engine::AssetError(where + "_speed: must be above 0");
    for (EnumData::PetClass c : item._class) {
        if (Idx(c) < 0 || Idx(c) > Idx(EnumData::PetClass::fruit))
            throw engine::AssetError(where + "_class: unknown class " + std::to_string(Idx(c)));
    }
    if (item._name.empty()) throw engine::AssetError(where + "_name: empty");
    if (item._icon.empty()) throw engine::AssetError(where + "_icon: empty");
}

} // namespace

void SummonBase::Load() {
    if (_loaded) return;
    // Everything is built in locals and moved over only when all four kinds have passed, so a
    // failed check leaves the shared tables as they were and a later call tries again.
    std::array<std::vector<SummonItem>, kKinds> items;
    std::array<std::array<std::vector<int>, 7>, kKinds> indexes;
    for (int k = 0; k < kKinds; ++k) {
        const auto kind = static_cast<SummonType>(k);
        const char* folder = kFolders[static_cast<size_t>(k)];
        auto& list = items[static_cast<size_t>(k)];
        list = engine::LoadIndexedCatalog<SummonItem>(engine::Services::assets(), folder);
        if (static_cast<int>(list.size()) > kMaxItems[static_cast<size_t>(k)])
            throw engine::AssetError(std::string(folder) + ": " + std::to_string(list.size()) +
                                     " items, the effect tables hold " +
                                     std::to_string(kMaxItems[static_cast<size_t>(k)]));
        for (SummonItem& item : list) {
            Check(folder, item, kind);
            indexes[static_cast<size_t>(k)][static_cast<size_t>(item._rare)].push_back(item._index);
            item.SetSummonObj(MakeObject(item));
            item.summonObj()->SetIndex(item._index);
        }
        // Every rarity a draw can ask for must have items.
        for (int rare = 0; rare <= kTopRare[static_cast<size_t>(k)]; ++rare) {
            if (indexes[static_cast<size_t>(k)][static_cast<size_t>(rare)].empty())
                throw engine::AssetError(std::string(folder) + ": no item of rarity " + std::to_string(rare));
        }
    }
    _items = std::move(items);
    _indexes = std::move(indexes);
    for (int k = 0; k < kKinds; ++k) {
        std::vector<EnumData::Rare> rarities;
        for (const SummonItem& item : _items[static_cast<size_t>(k)]) rarities.push_back(item.rare());
        DataCalculation::SetAuthoredItems(static_cast<SummonType>(k), std::move(rarities));
    }
    // Set before SizeSummonData, which sizes the info records only once the catalogue counts as
    // loaded.
    _loaded = true;
    SizeSummonData();
}

std::vector<SummonItem>& SummonBase::items(SummonType type) {
    Load();
    const int k = Idx(type);
    // An unknown kind falls back to kind 0 instead of reading out of bounds.
    return _items[static_cast<size_t>(k >= 0 && k < kKinds ? k : 0)];
}

SummonItem* SummonBase::Item(SummonType type, int index) {
    auto& list = items(type);
    // The index is taken as the position in the list, so this relies on the items being ordered by
    // index without gaps. The pointer is good until Reset clears the list.
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

const std::vector<int>& SummonBase::indexes(SummonType type, int rare) {
    Load();
    const int k = Idx(type);
    const int r = rare < 0 ? 0 : (rare > 6 ? 6 : rare);
    return _indexes[static_cast<size_t>(k >= 0 && k < kKinds ? k : 0)][static_cast<size_t>(r)];
}

int SummonBase::RandomIndex(SummonType type, int rare) {
    rare = rare < 0 ? 0 : (rare > 6 ? 6 : rare);
    // For rarity 2 the steps 0 to 2 try 2, 1, 0 and the steps 3 to 6 try 3 to 6; step 7 leaves the
    // loop.
    for (int step = 0; step <= 12; ++step) {
        // rare, rare-1, ..., 0, then rare+1, ..., 6
        const int r = step <= rare ? rare - step : step;
        if (r > 6) break;
        const std::vector<int>& list = indexes(type, r);
        if (!list.empty()) return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    }
    return -1;
}

void SummonBase::SizeSummonData() {
    if (GameData::summonData.size() != static_cast<size_t>(kKinds)) GameData::summonData.resize(kKinds);
    for (int k = 0; k < kKinds; ++k) {
        SummonData& data = GameData::summonData[static_cast<size_t>(k)];
        if (data.count < 0) data.count = 0;
        // New items get fresh records and surplus ones at the end are cut. Before the catalogue is
        // loaded only the repairs below run, on the records already there.
        if (_loaded) data.info.resize(_items[static_cast<size_t>(k)].size());
        for (SummonInfo& info : data.info) {
            if (info.level < 0) info.level = 0;
            if (info.count < 0) info.count = 0;
        }
    }
}

// Leaves GameData untouched, but pointers to items taken earlier must not be used afterwards.
void SummonBase::Reset() {
    _loaded = false;
    for (auto& list : _items) list.clear();
    for (auto& kind : _indexes)
        for (auto& list : kind) list.clear();
}
