// Equipped and owned item effects, collections, enhancement and the summon odds.
#include "balance/DataCalculation.h"

#include <array>
#include <string>

#include "core/GameData.h"
#include "core/SafeMath.h"
#include "engine/Random.h"

namespace {

using SummonType = EnumData::SummonType;

// The row is the level given to GetItemRare, the column the rarity, and the cells are percentages.
// Each row adds up to 100 because the draw runs from 0 to 100 against the running sum: a shortfall
// would go to common, and an excess would put the last rarities out of reach.
constexpr DataCalculation::SummonChanceTable kSummonChances = {{
    {100, 0, 0, 0, 0, 0, 0},
    {75, 25, 0, 0, 0, 0, 0},
    {47, 43, 10, 0, 0, 0, 0},
    {19, 56, 23, 2, 0, 0, 0},
    {20.24f, 45, 28.7f, 6, 0.06f, 0, 0},
    {19.89f, 31, 37, 12, 0.09f, 0.02f, 0},
    {19.8399f, 22, 34, 24, 0.12f, 0.04f, 0.0001f},
    {7.6795f, 18, 29, 45, 0.24f, 0.08f, 0.0005f},
    {7.358f, 10, 22, 60, 0.48f, 0.16f, 0.002f},
    {9.21f, 9.5f, 10, 70, 0.96f, 0.32f, 0.01f},
}};

// Running totals of summons, not amounts per level. They must stay ascending, since GetChanceRare
// stops at the first one above the count.
constexpr std::array<int, DataCalculation::kSummonLevelCount> kSummonCountForLvUp = {35,   105,  210,   420,   840,
                                                                                     2100, 6100, 16100, 36100, 63400};

constexpr std::array<const char*, 4> kDifficultyNames = {"NORMAL  ", "HARD  ", "VERY HARD  ", "DEMONIC  "};

// A type beyond the end of summonData counts as never summoned.
int SummonCount(SummonType type) {
    const int t = Idx(type);
    return t >= 0 && t < static_cast<int>(GameData::summonData.size())
               ? GameData::summonData[static_cast<size_t>(t)].count
               : 0;
}

} // namespace

double DataCalculation::EquipFrom(const std::vector<std::vector<double>>& tables, int index, int position) {
    // Items past the authored tables have no equipped effect.
    if (index >= static_cast<int>(tables.size())) {
        return 0;
    }
    // The size check above has to come first: ClampedAt alone would hand such an item the last
    // row, as EquipSkill does on purpose.
    return ClampedAt(ClampedAt(tables, index), position);
}

// The row is chosen by the item's rarity, not its index, so items of one rarity and level own the
// same effect.
double DataCalculation::OwnedFrom(const std::vector<std::vector<double>>& tables, SummonType type, int index) {
    const int t = Idx(type);
    if (t < 0 || t >= static_cast<int>(_authoredItems.size())) {
        return 0;
    }
    const auto& items = _authoredItems[static_cast<size_t>(t)];
    if (index < 0 || index >= static_cast<int>(items.size())) {
        return 0; // not an authored item: it has no rarity and nothing to own
    }
    const int v = LevelOf(type, index);
    // Levels start at 1 and columns at 0, so level 5 reads column 4. Level 0 also reads column 0
    // and gives the first-level value; SumOwned therefore has to filter out items that are not
    // owned.
    return ClampedAt(ClampedAt(tables, Idx(items[static_cast<size_t>(index)])), v > 0 ? v - 1 : 0);
}

double DataCalculation::EquipEffect(SummonType type, int index) {
    switch (type) {
    case SummonType::armour:
    case SummonType::weapon:
        return EquipGear(type, index);
    case SummonType::pets:
        return EquipPet(type, index);
    case SummonType::skills:
        return EquipSkill(type, index);
    }
    return 0;
}

double DataCalculation::EquipGear(SummonType type, int index) {
    const int v = LevelOf(type, index);
    // Level 1 and level 0 both read column 0, so an item that is not owned shows what it would
    // give at its first level.
    return EquipFrom(GetTables().equipGear, index, v > 0 ? v - 1 : 0);
}

double DataCalculation::EquipPet(SummonType type, int index) {
    const int v = LevelOf(type, index);
    return EquipFrom(GetTables().equipPet, index, v > 0 ? v - 1 : 0);
}

double DataCalculation::EquipSkill(SummonType type, int index) {
    // Skills read one level further than gear and pets; every skill past the own tables
    // shares the last one.
    const int v = LevelOf(type, index);
    // The level itself is the column here, with no minus one: level 1 reads column 1, and level
    // 150 is held at column 99.
    const double value = ClampedAt(ClampedAt(GetTables().equipSkill, index), v < 99 ? v : 99);
    // The boost is a fraction added to one: 0.25 turns a value of 200 into 250.
    return value * (1.0f + GameData::boostSkillAtk);
}

double DataCalculation::OwnedEffect(SummonType type, int index) {
    switch (type) {
    case SummonType::armour:
    case SummonType::weapon:
        return OwnedGear(type, index);
    case SummonType::pets:
        return OwnedPet(type, index);
    case SummonType::skills:
        return OwnedSkill(type, index);
    }
    return 0;
}

double DataCalculation::OwnedGear(SummonType type, int index) { return OwnedFrom(GetTables().ownedGear, type, index); }

double DataCalculation::OwnedPet(SummonType type, int index) { return OwnedFrom(GetTables().ownedPet, type, index); }

double DataCalculation::OwnedSkill(SummonType type, int index) {
    return OwnedFrom(GetTables().ownedSkill, type, index);
}

// The type indexes _authoredItems without a check, so the caller must have checked its range, as
// CalculationOwnedForType does.
double DataCalculation::SumOwned(SummonType type) {
    const int t = Idx(type);
    double sum = 0;
    const int count = static_cast<int>(_authoredItems[static_cast<size_t>(t)].size());
    for (int i = 0; i < count; ++i) {
        if (LevelOf(type, i) > 0) {
            sum += OwnedEffect(type, i);
        }
    }
    return sum;
}

double DataCalculation::CalculationOwnedForType(SummonType type) {
    const int t = Idx(type);
    if (t < 0 || t >= static_cast<int>(_authoredItems.size())) {
        return 0;
    }
    // Damage and health are read on every shot and hit; the walk over every item only when
    // a level, the save or the tables changed.
    OwnedSum& cached = _ownedSums[static_cast<size_t>(t)];
    // The sum is reused until the revision moves, so code that changes levels or tables must call
    // OwnedChanged or this keeps returning the old total. The valid flag covers the first read,
    // when the revisions could match by chance.
    if (!cached.valid || cached.revision != GameData::summonRevision) {
        cached.sum = SumOwned(type);
        cached.revision = GameData::summonRevision;
        cached.valid = true;
    }
    return cached.sum;
}

// Nothing is recomputed here. All types share the one revision, so each of them walks its items
// again at its own next read.
void DataCalculation::OwnedChanged() { ++GameData::summonRevision; }

// Level 0 gives nothing at all, not the first value; level 1 already gives the first value plus
// one step.
double DataCalculation::CollectionCalculate(int typeIndex, int number, int level) {
    if (level == 0) {
        return 0;
    }
    const CollectionPair pair = ClampedAt(ClampedAt(_summonCollections, typeIndex), number);
    // The casts cut fractions toward zero before the multiplication: a first value of 10.7 and a
    // step of 2.9 at level 3 give 10 + 3 * 2 = 16.
    const double first = static_cast<double>(static_cast<long long>(pair.firstValue));
    const double step = static_cast<double>(static_cast<long long>(pair.stepValue));
    return first + level * step;
}

// Unlike CollectionCalculate, this keeps fractions and has no special case for level 0, which
// returns firstValue.
double DataCalculation::CollectionValue(double firstValue, double stepValue, int level) {
    return firstValue + stepValue * level;
}

// The cost grows by one per level and then stays flat: level 0 needs 1, level 13 needs 14, and
// level 14 and above need 15.
int DataCalculation::CountToEnhance(int level) { return level < 14 ? level + 1 : 15; }

// Hundreds pick the difficulty, tens and units the two numbers, both counted from 1. Level 237
// gives d = 2 and r = 37, so "VERY HARD  4-8"; with suffix set, just "4-8".
std::string DataCalculation::LevelToText(int level, bool suffix) {
    if (level < 0) {
        level = 0;
    }
    const int d = level / 100 < 3 ? level / 100 : 3;
    // The difficulty stops at the fourth name, so past level 399 the first number keeps growing:
    // 450 leaves r = 150 and reads "16-1".
    const int r = level - 100 * d;
    std::string label = std::to_string(r / 10 + 1) + "-" + std::to_string(r % 10 + 1);
    return suffix ? label : kDifficultyNames[static_cast<size_t>(d)] + label;
}

DataCalculation::SummonChanceTable DataCalculation::SummonChances() { return kSummonChances; }

// Walks the row, adding shares until the sum reaches the draw. In the row 47, 43, 10 a draw of 60
// passes 47 and stops at 90, which returns rarity 1.
int DataCalculation::GetItemRare(int level) {
    const auto row = ClampedAt(kSummonChances, level);
    const float r = engine::Random::Range(0.0f, 100.0f);
    float sum = 0;
    for (int rare = 0; rare < kRarityCount; ++rare) {
        sum += row[static_cast<size_t>(rare)];
        if (r <= sum) {
            return rare;
        }
    }
    return Idx(Rare::common); // the row fell a rounding short of the draw
}

std::array<int, DataCalculation::kSummonLevelCount> DataCalculation::SummonCountForLvUp() {
    return kSummonCountForLvUp;
}

// The result is a zero-based row: 34 summons give 0, 35 give 1, 105 give 2. From 36100 on it is 9,
// and reaching the last threshold changes nothing because the fallback is 9 too.
int DataCalculation::GetChanceRare(int countSummon) {
    for (int i = 0; i < kSummonLevelCount; ++i) {
        if (countSummon < kSummonCountForLvUp[static_cast<size_t>(i)]) {
            return i;
        }
    }
    return kSummonLevelCount - 1;
}

int DataCalculation::SummonChancesLevel(SummonType type) {
    // Armour and weapons share one summon level.
    if (type == SummonType::armour || type == SummonType::weapon) {
        return GetChanceRare(SafeMath::Add(SummonCount(SummonType::armour), SummonCount(SummonType::weapon)));
    }
    return GetChanceRare(SummonCount(type));
}

// Counts different items with a level above 0, not copies. It walks the info list in summonData,
// while SumOwned walks the authored items.
int DataCalculation::UnlockSummonItemsCount(SummonType type) {
    const int t = Idx(type);
    if (t < 0 || t >= static_cast<int>(GameData::summonData.size())) {
        return 0;
    }
    int owned = 0;
    for (const SummonInfo& item : GameData::summonData[static_cast<size_t>(t)].info) {
        owned += item.level > 0 ? 1 : 0;
    }
    return owned;
}
