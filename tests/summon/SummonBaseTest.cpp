// The summon catalogue: the authored data loads and fills every rarity a draw reaches; a
// broken catalogue fails loading with the kind and the fault; damaged saved records are
// repaired to the catalogue's size.
#include "summon/SummonBase.h"

#include <string>

#include "SummonFixture.h"
#include "engine/Assets.h"

namespace {

using SummonType = EnumData::SummonType;

// These tests call SummonBase::Load themselves and never Start, which lets them put their own
// assets or damaged records in place before loading.
class SummonBaseTest : public SummonFixture {};

TEST_F(SummonBaseTest, TheAuthoredCatalogueFitsTheEffectTablesAndEveryReachableRarity) {
    SummonBase::Load();
    // topRare is inclusive. Skills end at 5, one rarity below the other kinds, and the check after
    // the loop confirms that they have nothing at 6.
    const struct {
        SummonType type;
        size_t items;
        int topRare;
    } kinds[] = {{SummonType::armour, 32, 6},
                 {SummonType::weapon, 32, 6},
                 {SummonType::pets, 43, 6},
                 {SummonType::skills, 16, 5}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(Idx(k.type));
        const auto& items = SummonBase::items(k.type);
        ASSERT_EQ(items.size(), k.items);
        for (size_t i = 0; i < items.size(); ++i) {
            // An item's index must equal its position, because saved records are looked up by the
            // same number; a gap or a swap would tie a level to the wrong item.
            EXPECT_EQ(items[i].index(), static_cast<int>(i));
            ASSERT_NE(items[i].summonObj(), nullptr);
            EXPECT_FALSE(items[i].back().empty());
        }
        for (int r = 0; r <= k.topRare; ++r) EXPECT_FALSE(SummonBase::indexes(k.type, r).empty()) << r;
    }
    EXPECT_TRUE(SummonBase::indexes(SummonType::skills, 6).empty());
    ASSERT_EQ(GameData::summonData.size(), 4u);
    EXPECT_EQ(GameData::summonData[2].info.size(), 43u);
}

// A small catalogue in memory: one item per listed rarity for each kind.
std::string Items(int type, const char* object, std::initializer_list<int> rarities, const char* extra = "") {
    // _index follows the position in the list and _rare the listed value, so for a list counting
    // up from 0 the two are equal. The tests use this to read a rarity straight from an item
    // index.
    std::string text = "[";
    int i = 0;
    for (int r : rarities) {
        if (i) text += ",";
        text += "{\"_index\":" + std::to_string(i) + ",\"_type\":" + std::to_string(type) +
                ",\"_class\":[],\"_icon\":\"x\",\"_object\":\"" + object + "\",\"_rare\":" + std::to_string(r) +
                ",\"_speed\":1,\"_name\":\"n\",\"_description\":\"d\"" + extra + "}";
        ++i;
    }
    return text + "]";
}

TEST_F(SummonBaseTest, ABrokenCatalogueFailsNamingTheKindAndTheFault) {
    const std::initializer_list<int> all = {0, 1, 2, 3, 4, 5, 6};
    // Each case breaks one kind and leaves the others whole, so the message can only come from
    // that fault. Skills must fill rarities 0 to 5 exactly: stopping at 4 leaves 5 empty, and
    // going on to 6 makes item 6 invalid.
    const struct {
        const char* what;
        std::string armour, skills;
        const char* message;
    } cases[] = {
        {"a rarity without items", Items(0, "armour", all), Items(3, "skill", {0, 1, 2, 3, 4}),
         "Summon/Skills: no item of rarity 5"},
        {"a skill of exotic rarity", Items(0, "armour", all), Items(3, "skill", {0, 1, 2, 3, 4, 5, 6}),
         "Summon/Skills: item 6: _rare"},
        {"a wrong kind", Items(1, "armour", all), Items(3, "skill", {0, 1, 2, 3, 4, 5}),
         "Summon/Armour: item 0: _type"},
        {"a wrong behaviour", Items(0, "pet", all), Items(3, "skill", {0, 1, 2, 3, 4, 5}),
         "Summon/Armour: item 0: _object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Forgets the catalogue of the previous case, so that Load reads this one.
        SummonBase::Reset();
        engine::MemoryAssets mem;
        mem.Add("Summon/Armour", "Summon/Armour/a.json", c.armour);
        mem.Add("Summon/Weapon", "Summon/Weapon/a.json", Items(1, "weapon", all));
        mem.Add("Summon/Pets", "Summon/Pets/a.json", Items(2, "pet", all));
        mem.Add("Summon/Skills", "Summon/Skills/a.json", c.skills);
        engine::Services::SetAssets(&mem);
        try {
            SummonBase::Load();
            ADD_FAILURE() << "loaded";
        } catch (const engine::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // A failed load must not count as loaded, even though the other kinds were valid.
        EXPECT_FALSE(SummonBase::loaded());
        // `mem` ends with this pass of the loop, so the services must stop pointing at it first.
        engine::Services::SetAssets(&assets);
    }
}

TEST_F(SummonBaseTest, ARarityWithoutItemsFallsBackToTheNearestLowerThenHigher) {
    engine::MemoryAssets mem;
    mem.Add("Summon/Armour", "Summon/Armour/a.json", Items(0, "armour", {0, 1, 2, 3, 4, 5, 6}));
    mem.Add("Summon/Weapon", "Summon/Weapon/a.json", Items(1, "weapon", {0, 1, 2, 3, 4, 5, 6}));
    mem.Add("Summon/Pets", "Summon/Pets/a.json", Items(2, "pet", {0, 1, 2, 3, 4, 5, 6}));
    mem.Add("Summon/Skills", "Summon/Skills/a.json", Items(3, "skill", {0, 1, 2, 3, 4, 5}));
    engine::Services::SetAssets(&mem);
    SummonBase::Load();
    EXPECT_EQ(SummonBase::RandomIndex(SummonType::skills, 6), 5); // exotic asks, mythic answers
    // A rarity outside the range is answered too: -3 has nothing below it and ends at 0, while 99
    // comes down to 6. With one item per rarity the random draw has a single possible answer.
    EXPECT_EQ(SummonBase::RandomIndex(SummonType::armour, -3), 0);
    EXPECT_EQ(SummonBase::RandomIndex(SummonType::armour, 99), 6);
    engine::Services::SetAssets(&assets);
}

TEST_F(SummonBaseTest, DamagedSavedRecordsAreSizedToTheCatalogueAndRepaired) {
    // This save holds two of the four kinds, the first with 3 of its 32 items and the second with
    // 80. Load has to add the missing kinds and items, cut the surplus, and raise negative levels
    // and counts to 0.
    GameData::summonData.resize(2);
    GameData::summonData[0].info.resize(3);
    GameData::summonData[0].info[1] = {-5, -2, false, 0};
    GameData::summonData[0].count = -9;
    GameData::summonData[1].info.resize(80, SummonInfo{4, 1, false, 0});
    SummonBase::Load();
    ASSERT_EQ(GameData::summonData.size(), 4u);
    EXPECT_EQ(GameData::summonData[0].info.size(), 32u);
    EXPECT_EQ(GameData::summonData[1].info.size(), 32u);
    EXPECT_EQ(GameData::summonData[0].info[1].level, 0);
    EXPECT_EQ(GameData::summonData[0].info[1].count, 0);
    EXPECT_EQ(GameData::summonData[0].count, 0);
    EXPECT_EQ(GameData::summonData[1].info[31].level, 4); // kept where the catalogue has the item
}

} // namespace
