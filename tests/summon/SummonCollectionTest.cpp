// Collections: readiness, raising through every level the items allow, the bonus sums per
// type that the battle formulas read, and damaged saved levels.
#include "summon/SummonCollectionManager.h"

#include <set>

#include "SummonFixture.h"
#include "balance/DataCalculation.h"

namespace {

using SummonType = EnumData::SummonType;
using Boost = EnumData::CollectionBoostType;

// Item levels are written straight into the saved records, past copies and enhancing, so a test
// can open or close a collection at will.
class SummonCollectionTest : public SummonFixture {
protected:
    // Puts every item of the collection at `level`.
    static void SetItems(const SummonCollectionManager::Collection& c, int level) {
        for (const CollectionItemRef& item : c.data._items) Info(item._type, item._index).level = level;
    }
};

TEST_F(SummonCollectionTest, TheAuthoredCollectionsUseEveryBonusType) {
    SummonManager& m = Start();
    std::set<int> types;
    for (const auto& c : m.collections().collections()) types.insert(Idx(c.data._type));
    EXPECT_EQ(types.size(), 8u);
    ASSERT_EQ(GameData::collectionData.size(), 3u);
    EXPECT_EQ(GameData::collectionData[0].level.size(), 10u);
    EXPECT_EQ(GameData::collectionData[2].level.size(), 4u);
    // In a fresh game no collection has been raised, so there is one sum for each of the eight
    // bonus types and all are 0.
    EXPECT_EQ(GameData::collectionEffect, std::vector<double>(8, 0.0));
}

TEST_F(SummonCollectionTest, APressTakesEveryLevelTheItemsAllowUpToTheCap) {
    SummonManager& m = Start();
    SummonCollectionManager& cm = m.collections();
    const auto& c = cm.collections()[0];
    // A press lifts the collection to the level its items share, but not beyond 100: items at 7
    // take it from 0 to 7, items at 250 from 0 to 100. A saved level of 140, already above the
    // cap, is neither raised nor lowered.
    const struct {
        int itemLevel, startLevel;
        bool ready;
        int after;
    } cases[] = {{0, 0, false, 0},    {1, 0, true, 1},        {7, 0, true, 7},       {7, 7, false, 7},
                 {250, 0, true, 100}, {250, 100, false, 100}, {250, 140, false, 140}};
    for (const auto& row : cases) {
        SCOPED_TRACE(std::to_string(row.itemLevel) + " from " + std::to_string(row.startLevel));
        SetItems(c, row.itemLevel);
        GameData::collectionData[0].level[0] = row.startLevel;
        // The level was just written by hand, so the matching sum is set by hand as well;
        // otherwise it would still belong to the previous row.
        GameData::collectionEffect.assign(8, 0.0);
        GameData::collectionEffect[Idx(c.data._type)] = cm.Bonus(c, cm.Level(c));
        EXPECT_EQ(cm.CheckEnhanceRady(c), row.ready);
        EXPECT_EQ(cm.Enhance(0), row.ready);
        EXPECT_EQ(GameData::collectionData[0].level[0], row.after);
        EXPECT_DOUBLE_EQ(GameData::collectionEffect[Idx(c.data._type)], cm.Bonus(c, cm.Level(c)));
    }
    // One item still locked keeps the collection closed.
    SetItems(c, 5);
    Info(c.data._items[0]._type, c.data._items[0]._index).level = 0;
    GameData::collectionData[0].level[0] = 0;
    EXPECT_FALSE(cm.CheckEnhanceRady(c));
}

TEST_F(SummonCollectionTest, BonusesOfOneTypeAddUpAndReachTheHerosDamage) {
    SummonManager& m = Start();
    SummonCollectionManager& cm = m.collections();
    std::vector<size_t> atk;
    for (size_t i = 0; i < cm.collections().size(); ++i)
        if (cm.collections()[i].data._type == Boost::atkMlt) atk.push_back(i);
    // With fewer than two collections of this type, adding bonuses could not be told from
    // overwriting them.
    ASSERT_GE(atk.size(), 2u);
    const double damage = DataCalculation::PlayerDamage();
    double sum = 0;
    for (size_t i : atk) {
        SetItems(cm.collections()[i], 2);
        // One press goes from 0 straight to 2, so the collection contributes its level 2 bonus
        // once, not the bonuses of levels 1 and 2 together.
        ASSERT_TRUE(cm.Enhance(i));
        sum += cm.Bonus(cm.collections()[i], 2);
    }
    EXPECT_DOUBLE_EQ(GameData::collectionEffect[Idx(Boost::atkMlt)], sum);
    EXPECT_GT(DataCalculation::PlayerDamage(), damage);
    EXPECT_EQ(cm.LevelText(cm.collections()[atk[0]]), cm.collections()[atk[0]].data._name + " Lv.2");
}

TEST_F(SummonCollectionTest, DamagedSavedLevelsAreGrownAndClamped) {
    // Written before Start, as a loaded save would be, with one of the three groups and only two
    // levels in it. Start adds the rest and brings -7 up to 0 and 5000 down to 100.
    GameData::collectionData.resize(1);
    GameData::collectionData[0].level = {-7, 5000};
    SummonManager& m = Start();
    SummonCollectionManager& cm = m.collections();
    ASSERT_EQ(GameData::collectionData.size(), 3u);
    EXPECT_EQ(GameData::collectionData[1].level.size(), 10u);
    EXPECT_EQ(cm.Level(cm.collections()[0]), 0);
    EXPECT_EQ(cm.Level(cm.collections()[1]), 100);
    // The other collections are at 0, so this sum is one bonus alone, and it must come from the
    // clamped level, not from the saved 5000.
    EXPECT_DOUBLE_EQ(GameData::collectionEffect[Idx(cm.collections()[1].data._type)],
                     cm.Bonus(cm.collections()[1], 100));
}

} // namespace
