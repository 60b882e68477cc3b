// Equipped and owned effects from the authored tables, collections, enhancement and the
// summon odds.
#include "balance/DataCalculation.h"

#include <array>
#include <cmath>
#include <string>

#include "balance/BalanceFixture.h"
#include "engine/AssetCatalog.h"
#include "engine/Random.h"

namespace {

using Rare = EnumData::Rare;
using SummonType = EnumData::SummonType;

class DataCalculationSummonTest : public BalanceFixture {
protected:
    // Level `level` of item `index` of `type`, the only item owned.
    void Level(SummonType type, int index, int level) {
        // Entries are created on the first call, 50 for each kind. Later calls keep them, so
        // levels set earlier in the same test remain, and an index must stay below 50.
        if (GameData::summonData.empty()) OwnItems(50);
        SetItemLevel(type, index, level);
    }
};

// What an equipped item gives at its level: gear (weapon and armour share their tables) and
// pets read their item's table one level back, skills their own level with one table for
// every skill from the sixteenth on; a pet past its kind's tables gives nothing.
TEST_F(DataCalculationSummonTest, EquippedItemsReadTheirKindsTable) {
    enum class Kind { gear, pets, skills };
    struct Case {
        Kind kind;
        int index, level;
        double value;
    };
    // Gear and pets give the same at levels 0 and 1, because the table is read one entry back and
    // stops at its start. Skills have a value of their own at level 0: 70, then 70 x 1.1 = 77, up
    // to 70 x 10.9 = 763 at level 99, where the table ends.
    const Case cases[] = {
        {Kind::gear, 0, 0, 36.8},     {Kind::gear, 0, 1, 36.8},         {Kind::gear, 0, 2, 44},
        {Kind::gear, 0, 3, 51.2},     {Kind::gear, 0, 100, 495},        {Kind::gear, 0, 140, 495},
        {Kind::gear, 1, 1, 44.6},     {Kind::gear, 1, 3, 62.2},         {Kind::gear, 1, 100, 602},
        {Kind::gear, 10, 2, 892},     {Kind::gear, 10, 100, 10000},     {Kind::gear, 31, 1, 305000},
        {Kind::gear, 31, 3, 425000},  {Kind::gear, 31, 100, 4110000},   {Kind::pets, 0, 0, 21.3},
        {Kind::pets, 0, 1, 21.3},     {Kind::pets, 0, 2, 25.55},        {Kind::pets, 0, 3, 29.8},
        {Kind::pets, 0, 100, 442.1},  {Kind::pets, 20, 1, 319.99},      {Kind::pets, 20, 2, 383.99},
        {Kind::pets, 20, 3, 447.98},  {Kind::pets, 20, 100, 6655.35},   {Kind::pets, 42, 2, 6606.89},
        {Kind::pets, 42, 3, 7706.84}, {Kind::pets, 42, 100, 114402.14}, {Kind::pets, 43, 1, 0},
        {Kind::skills, 0, 0, 70},     {Kind::skills, 0, 1, 77},         {Kind::skills, 0, 2, 84},
        {Kind::skills, 0, 99, 763},   {Kind::skills, 0, 150, 763},      {Kind::skills, 14, 1, 9350},
        {Kind::skills, 14, 2, 10200}, {Kind::skills, 14, 99, 92650},    {Kind::skills, 15, 0, 420},
        {Kind::skills, 15, 2, 504},   {Kind::skills, 40, 1, 462},       {Kind::skills, 40, 99, 4578},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << " item " << c.index << " level "
                                        << c.level);
        switch (c.kind) {
        case Kind::gear:
            // Both gear kinds get the same level, so the direct call for the weapon and the
            // general call for the armour must answer alike if they share tables.
            Level(SummonType::weapon, c.index, c.level);
            Level(SummonType::armour, c.index, c.level);
            EXPECT_DOUBLE_EQ(DataCalculation::EquipGear(SummonType::weapon, c.index), c.value);
            EXPECT_DOUBLE_EQ(DataCalculation::EquipEffect(SummonType::armour, c.index), c.value);
            break;
        case Kind::pets:
            Level(SummonType::pets, c.index, c.level);
            EXPECT_DOUBLE_EQ(DataCalculation::EquipPet(SummonType::pets, c.index), c.value);
            // There are 43 pet tables, numbered from 0, so item 43 is the first without one and is
            // asked through EquipPet alone.
            if (c.index < 43) {
                EXPECT_DOUBLE_EQ(DataCalculation::EquipEffect(SummonType::pets, c.index), c.value);
            }
            break;
        case Kind::skills:
            Level(SummonType::skills, c.index, c.level);
            EXPECT_NEAR(DataCalculation::EquipEffect(SummonType::skills, c.index), c.value, 1e-9);
            break;
        }
    }
    // Set after the loop because it is shared state, and the skill values above are without this
    // bonus. It is a fraction on top of 1: 77 x 1.5 = 115.5.
    GameData::boostSkillAtk = 0.5f;
    Level(SummonType::skills, 0, 1);
    EXPECT_NEAR(DataCalculation::EquipSkill(SummonType::skills, 0), 77 * 1.5, 1e-9);
}

TEST_F(DataCalculationSummonTest, GearPastTheTablesHasNoEffect) {
    Level(SummonType::weapon, 32, 1);
    // The 32 gear tables have indexes 0 to 31, so 32 is the first without a table. Index 400 is
    // also beyond the 50 owned entries and still has to answer 0.
    EXPECT_EQ(DataCalculation::EquipGear(SummonType::weapon, 32), 0);
    EXPECT_EQ(DataCalculation::EquipGear(SummonType::weapon, 400), 0);
    EXPECT_DOUBLE_EQ(DataCalculation::EquipGear(SummonType::weapon, -1), 36.8); // damaged index: the first table
}

TEST_F(DataCalculationSummonTest, LongGearTablesReachTheirOwnEnd) {
    // Most gear tables have 100 entries, but table 7 has 104 and table 12 has 105. The limit must
    // therefore be each table's own length: a common limit of 100 would freeze item 7 four levels
    // too early.
    Level(SummonType::weapon, 7, 100);
    const double at100 = DataCalculation::EquipGear(SummonType::weapon, 7);
    Level(SummonType::weapon, 7, 104);
    const double at104 = DataCalculation::EquipGear(SummonType::weapon, 7);
    Level(SummonType::weapon, 7, 105);
    EXPECT_GT(at104, at100);
    // Level 104 already reads the last entry of table 7, at index 103, so level 105 changes
    // nothing. Table 12 has one entry more and still grows at that level.
    EXPECT_EQ(DataCalculation::EquipGear(SummonType::weapon, 7), at104);
    Level(SummonType::weapon, 12, 104);
    const double at104of12 = DataCalculation::EquipGear(SummonType::weapon, 12);
    Level(SummonType::weapon, 12, 105);
    EXPECT_GT(DataCalculation::EquipGear(SummonType::weapon, 12), at104of12);
}

TEST_F(DataCalculationSummonTest, OwnedEffectsReadTheRarityTable) {
    // The rarity in this list picks the table and the saved level picks the entry, so an item
    // needs both. The position in the list is the item's index.
    DataCalculation::SetAuthoredItems(SummonType::weapon, {Rare::common, Rare::exotic});
    DataCalculation::SetAuthoredItems(SummonType::pets, {Rare::common, Rare::uncommon});
    DataCalculation::SetAuthoredItems(SummonType::skills, {Rare::exotic});
    Level(SummonType::weapon, 0, 1);
    EXPECT_DOUBLE_EQ(DataCalculation::OwnedEffect(SummonType::weapon, 0), 7.49);
    Level(SummonType::weapon, 0, 99);
    EXPECT_DOUBLE_EQ(DataCalculation::OwnedGear(SummonType::weapon, 0), 99.6);
    Level(SummonType::weapon, 0, 100); // one past the 99 gear levels: the last
    EXPECT_DOUBLE_EQ(DataCalculation::OwnedGear(SummonType::weapon, 0), 99.6);
    EXPECT_DOUBLE_EQ(DataCalculation::OwnedGear(SummonType::weapon, 1), 62400); // level 0 reads the first entry
    Level(SummonType::pets, 1, 100);
    // Pet tables have 100 entries against 99 for gear, so level 100 is a real level here and not a
    // capped one.
    EXPECT_DOUBLE_EQ(DataCalculation::OwnedPet(SummonType::pets, 1), 585);
    Level(SummonType::skills, 0, 100);
    EXPECT_DOUBLE_EQ(DataCalculation::OwnedSkill(SummonType::skills, 0), 1380000);
    // The saved data has an entry for skill 1, but the list above holds a single skill, so there
    // is no rarity to choose a table by.
    EXPECT_EQ(DataCalculation::OwnedEffect(SummonType::skills, 1), 0); // not an authored item
}

TEST_F(DataCalculationSummonTest, OwnedBonusSumsTheOwnedAuthoredItems) {
    DataCalculation::SetAuthoredItems(SummonType::armour, {Rare::common, Rare::uncommon, Rare::rare});
    OwnItems(5);
    // With all levels at 0 the sum is 0, although OwnedEffect would return the first table entry
    // for such an item. Leaving out items that are not owned is the work of the sum.
    EXPECT_EQ(DataCalculation::CalculationOwnedForType(SummonType::armour), 0);
    SetItemLevel(SummonType::armour, 0, 1);
    SetItemLevel(SummonType::armour, 2, 1);
    SetItemLevel(SummonType::armour, 4, 9); // owned, but no such authored item
    // Item 0 is common and item 2 rare, both at level 1: 7.49 + 152 = 159.49. Item 1 has level 0
    // and item 4 has no rarity, so neither counts.
    EXPECT_DOUBLE_EQ(DataCalculation::CalculationOwnedForType(SummonType::armour), 7.49 + 152);
    EXPECT_DOUBLE_EQ(DataCalculation::CalculationHPOwned(), 7.49 + 152);
    EXPECT_EQ(DataCalculation::CalculationATKOwned(), 0);
    GameData::summonData.resize(1);
    // Three rarities are authored but a single saved entry is left, so the sum has to stop at the
    // shorter of the two. The resizes bypass the fixture helpers, which report their own changes,
    // so the test reports this one itself.
    GameData::summonData[0].info.resize(1); // a short save
    DataCalculation::OwnedChanged();        // as applying a save does
    EXPECT_DOUBLE_EQ(DataCalculation::CalculationOwnedForType(SummonType::armour), 7.49);
}

TEST_F(DataCalculationSummonTest, AuthoredTablesHaveTheirShapes) {
    struct Folder {
        const char* name;
        size_t tables;
        size_t length;
    };
    const Folder folders[] = {{"Balance/EquipGear", 32, 100},  {"Balance/EquipPet", 43, 100},
                              {"Balance/EquipSkill", 16, 100}, {"Balance/OwnedGear", 7, 99},
                              {"Balance/OwnedPet", 7, 100},    {"Balance/OwnedSkill", 7, 100}};
    for (const Folder& f : folders) {
        SCOPED_TRACE(f.name);
        // Reads the repository's files through the asset catalog and not through DataCalculation,
        // so a wrong table is named here directly instead of showing up as a wrong stat.
        auto tables = engine::LoadIndexedCatalog<BalanceTable>(engine::Services::assets(), f.name);
        // The counts and lengths are asserted, not just expected: the checks further down index
        // into these tables and must not run if one is missing or short.
        ASSERT_EQ(tables.size(), f.tables);
        for (const BalanceTable& t : tables) {
            SCOPED_TRACE(t._index);
            size_t length = f.length;
            if (std::string(f.name) == "Balance/EquipGear" && t._index == 7) length = 104;
            if (std::string(f.name) == "Balance/EquipGear" && t._index == 12) length = 105;
            ASSERT_EQ(t.values.size(), length);
            // Values must rise strictly, so each further entry is worth more than the last and a
            // mistyped number that breaks the order is found with its position.
            for (size_t i = 1; i < length; ++i) ASSERT_LT(t.values[i - 1], t.values[i]) << "entry " << i;
        }
    }
    auto skills = engine::LoadIndexedCatalog<BalanceTable>(engine::Services::assets(), "Balance/EquipSkill");
    for (const BalanceTable& t : skills) { // a tenth of the first value per level
        for (size_t k = 0; k < t.values.size(); ++k) {
            ASSERT_NEAR(t.values[k], t.values[0] * (1 + 0.1 * static_cast<double>(k)), 1e-6) << t._index;
        }
    }
    struct Owned {
        const char* name;
        std::array<double, 7> first, last;
    };
    const Owned owned[] = {
        {"Balance/OwnedGear",
         {7.49, 33.8, 152, 685, 3080, 13900, 62400},
         {99.6, 702, 3160, 14200, 64000, 288000, 1300000}},
        {"Balance/OwnedPet", {5, 22.5, 101, 456, 2050, 9230, 41500}, {83, 585, 2630, 11800, 53300, 240000, 1080000}},
        {"Balance/OwnedSkill", {10, 45, 203, 911, 4100, 18500, 83000}, {166, 747, 3360, 15100, 68100, 306000, 1380000}},
    };
    for (const Owned& o : owned) {
        SCOPED_TRACE(o.name);
        auto tables = engine::LoadIndexedCatalog<BalanceTable>(engine::Services::assets(), o.name);
        // One table per rarity, lowest first. Checking both ends catches swapped tables, which
        // would still pass the checks of count, length and rising order.
        for (size_t r = 0; r < 7; ++r) {
            EXPECT_EQ(tables[r].values.front(), o.first[r]);
            EXPECT_EQ(tables[r].values.back(), o.last[r]);
        }
    }
}

TEST_F(DataCalculationSummonTest, BrokenTablesFailAtLoad) {
    engine::MemoryAssets broken;
    // The services now point at a local object, so the fixture's assets must be put back before
    // the test ends. The checks in between are therefore EXPECT, which lets the test go on to that
    // last step after a failure.
    engine::Services::SetAssets(&broken);
    EXPECT_THROW(DataCalculation::LoadTables(), engine::AssetError); // no folders at all

    // File names count from 10, so table 0 is t10.json, table 1 is t11.json and table 6 is
    // t16.json; the replacements below rely on that.
    auto fill = [&](const char* folder, int tables, const std::string& values) {
        for (int i = 0; i < tables; ++i) {
            broken.Add(folder, "t" + std::to_string(10 + i) + ".json",
                       "{\"_index\": " + std::to_string(i) + ", \"values\": [" + values + "]}");
        }
    };
    // Two tables are enough for the equipped folders to load, while the owned folders get seven,
    // one for each rarity.
    fill("Balance/EquipGear", 2, "1, 2");
    fill("Balance/EquipPet", 2, "1, 2");
    fill("Balance/EquipSkill", 2, "1, 2");
    fill("Balance/OwnedGear", 7, "1, 2");
    fill("Balance/OwnedPet", 7, "1, 2");
    fill("Balance/OwnedSkill", 7, "1, 2");
    // Proves that the small set is valid, so each failure after it comes from the one file that
    // was changed.
    EXPECT_NO_THROW(DataCalculation::LoadTables());

    // Drops the tables that just loaded, so the next load starts from nothing. Adding a file under
    // a name already in use is meant to replace it.
    DataCalculation::ResetTables();
    broken.Add("Balance/EquipPet", "t11.json", R"({"_index": 1, "values": [3, 2]})");
    EXPECT_THROW(DataCalculation::LoadTables(), engine::AssetError); // falling values

    DataCalculation::ResetTables();
    broken.Add("Balance/EquipPet", "t11.json", R"({"_index": 1, "values": []})");
    EXPECT_THROW(DataCalculation::LoadTables(), engine::AssetError);

    DataCalculation::ResetTables();
    // Puts the valid pet table back first; otherwise the load would still fail because of it and
    // the missing values in the skill table would go untested.
    broken.Add("Balance/EquipPet", "t11.json", R"({"_index": 1, "values": [1, 2]})");
    broken.Add("Balance/OwnedSkill", "t16.json", R"({"_index": 6})"); // no values
    EXPECT_THROW(DataCalculation::LoadTables(), engine::AssetError);
    engine::Services::SetAssets(&assets);
}

TEST_F(DataCalculationSummonTest, CollectionsAtLevelZeroGiveNothingThenValueTimesLevelPlusOne) {
    struct Case {
        int group, number, level;
        double value;
    };
    // At level 3 item 2 of group 0 gives 1000 x (3 + 1) = 4000, and at level 1 item 0 gives 100 x
    // 2 = 200. Level 0 is the exception: it gives 0 and not the base value.
    const Case cases[] = {{0, 0, 0, 0},    {0, 0, 1, 200},  {0, 2, 3, 4000}, {0, 9, 1, 1000}, {1, 1, 1, 4000},
                          {1, 9, 2, 1500}, {2, 0, 1, 1000}, {2, 3, 4, 500},  {2, 9, 1, 200},  {5, 0, 1, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.group << "/" << c.number << " level " << c.level);
        EXPECT_DOUBLE_EQ(DataCalculation::CollectionCalculate(c.group, c.number, c.level), c.value);
    }
    EXPECT_DOUBLE_EQ(DataCalculation::CollectionValue(2, 3, 4), 14);
}

TEST_F(DataCalculationSummonTest, CopiesToEnhance) {
    EXPECT_EQ(DataCalculation::CountToEnhance(0), 1);
    // The number of copies is the level plus one until it reaches 15 at level 14; from there it no
    // longer grows.
    EXPECT_EQ(DataCalculation::CountToEnhance(13), 14);
    EXPECT_EQ(DataCalculation::CountToEnhance(14), 15);
    EXPECT_EQ(DataCalculation::CountToEnhance(80), 15);
}

TEST_F(DataCalculationSummonTest, LevelLabels) {
    struct Case {
        int level;
        bool suffix;
        const char* text;
    };
    // A hundred levels share a difficulty and ten a stage, both parts counted from 1: 250 is the
    // third difficulty with 50 left over, so 6-1. The last name has no successor, so its stages
    // run on: 400 - 300 = 100 gives 11-1. Negative levels read as 0.
    const Case cases[] = {{0, false, "NORMAL  1-1"},      {15, false, "NORMAL  2-6"},
                          {99, false, "NORMAL  10-10"},   {100, false, "HARD  1-1"},
                          {250, false, "VERY HARD  6-1"}, {399, false, "DEMONIC  10-10"},
                          {400, false, "DEMONIC  11-1"},  {15, true, "2-6"},
                          {-5, false, "NORMAL  1-1"},     {-500, false, "NORMAL  1-1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // With the flag set, the difficulty name is left out and just the stage numbers remain.
        EXPECT_EQ(DataCalculation::LevelToText(c.level, c.suffix), c.text);
    }
}

TEST_F(DataCalculationSummonTest, SummonOddsRowsSumToAHundredAndAreFreshCopies) {
    auto table = DataCalculation::SummonChances();
    for (size_t level = 0; level < table.size(); ++level) {
        float sum = 0;
        for (float p : table[level]) sum += p;
        EXPECT_NEAR(sum, 100.0f, 1e-3f) << "summon level " << level;
    }
    EXPECT_FLOAT_EQ(table[6][6], 0.0001f);
    EXPECT_FLOAT_EQ(table[9][3], 70);
    // Changes the local copy. The next call must still return 100, or one caller could alter the
    // odds for the rest of the game.
    table[0][0] = 0;
    EXPECT_EQ(DataCalculation::SummonChances()[0][0], 100);
}

TEST_F(DataCalculationSummonTest, DrawnRaritiesFollowTheOdds) {
    // A fixed seed makes the draws repeatable, so the comparison with the odds below gives the
    // same result on each run.
    engine::Random::InitState(7);
    // Summon level 0 gives the first rarity a chance of 100, so no draw may bring another one, not
    // even at the edges of the random range.
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(DataCalculation::GetItemRare(0), 0);
    std::array<int, 7> counts{};
    const int draws = 40000;
    for (int i = 0; i < draws; ++i) {
        const int rare = DataCalculation::GetItemRare(3);
        // The range is asserted before the result is used as an index. At summon level 3 nothing
        // above rarity 3 may be drawn.
        ASSERT_GE(rare, 0);
        ASSERT_LE(rare, 3);
        ++counts[static_cast<size_t>(rare)];
    }
    const auto row = DataCalculation::SummonChances()[3];
    // With 40,000 draws the standard deviation of a share is at most 0.25 percentage points, so a
    // margin of 1.0 is at least four times the normal scatter.
    for (size_t r = 0; r < 4; ++r) EXPECT_NEAR(100.0 * counts[r] / draws, row[r], 1.0) << "rarity " << r;
    for (int level : {-3, 10, 99}) { // outside the table: the nearest row
        const int rare = DataCalculation::GetItemRare(level);
        EXPECT_GE(rare, 0);
        EXPECT_LE(rare, 6);
    }
}

TEST_F(DataCalculationSummonTest, SummonLevelByCopiesReceived) {
    struct Case {
        int count, level;
    };
    // A threshold counts as soon as it is reached: 34 copies are still level 0, 35 are level 1.
    // Level 9 begins at 36,100 and is the highest, so reaching the last threshold of 63,400 does
    // not raise it further.
    const Case cases[] = {{-1, 0},   {0, 0},     {34, 0},    {35, 1},    {104, 1},   {105, 2},   {2099, 5},
                          {2100, 6}, {16099, 7}, {16100, 8}, {36099, 8}, {36100, 9}, {63400, 9}, {2000000000, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(DataCalculation::GetChanceRare(c.count), c.level);
    }
    const auto thresholds = DataCalculation::SummonCountForLvUp();
    EXPECT_EQ(thresholds.front(), 35);
    EXPECT_EQ(thresholds.back(), 63400);
}

TEST_F(DataCalculationSummonTest, GearSharesOneSummonLevel) {
    EXPECT_EQ(DataCalculation::SummonChancesLevel(SummonType::pets), 0); // no summon data yet
    OwnItems(1);
    GameData::summonData[Idx(SummonType::armour)].count = 35;
    GameData::summonData[Idx(SummonType::pets)].count = 105;
    EXPECT_EQ(DataCalculation::SummonChancesLevel(SummonType::armour), 1);
    // The weapon has no copies of its own yet, but it gets level 1 from the armour's 35.
    EXPECT_EQ(DataCalculation::SummonChancesLevel(SummonType::weapon), 1);
    EXPECT_EQ(DataCalculation::SummonChancesLevel(SummonType::pets), 2);
    EXPECT_EQ(DataCalculation::SummonChancesLevel(SummonType::skills), 0);
    GameData::summonData[Idx(SummonType::weapon)].count = 70;
    // The copies of both gear kinds are added before the level is looked up: 35 + 70 = 105, which
    // is the threshold of level 2. Either count alone would give level 1.
    EXPECT_EQ(DataCalculation::SummonChancesLevel(SummonType::armour), 2);
    // Shortens the saved data so that it no longer holds an entry for skills; a missing kind
    // counts as no copies received.
    GameData::summonData.resize(2);
    EXPECT_EQ(DataCalculation::SummonChancesLevel(SummonType::skills), 0);
}

TEST_F(DataCalculationSummonTest, UnlockedItemsCount) {
    EXPECT_EQ(DataCalculation::UnlockSummonItemsCount(SummonType::pets), 0);
    OwnItems(6);
    SetItemLevel(SummonType::pets, 1, 1);
    SetItemLevel(SummonType::pets, 5, 40);
    // An item is unlocked from level 1 on and counts once however high its level is, so levels 1
    // and 40 make 2.
    EXPECT_EQ(DataCalculation::UnlockSummonItemsCount(SummonType::pets), 2);
    EXPECT_EQ(DataCalculation::UnlockSummonItemsCount(SummonType::skills), 0);
}

} // namespace
