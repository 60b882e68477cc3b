// Mastery prices, top levels, bonuses, descriptions and the reset.
#include <gtest/gtest.h>

#include "ResearchFixture.h"
#include "balance/DataCalculation.h"
#include "engine/Assets.h"
#include "engine/Services.h"

namespace {

using MT = EnumData::MasteryType;

// Tests build small trees with Mastery(index, type, top level, value per level, start value,
// price, stop flag, prerequisites) and start a manager on them. Levels and points live in
// GameData, so a test can write a save before the start and read the outcome afterwards.
class MasteryManagerTest : public ResearchFixture {
protected:
    // Adds to the points already held rather than setting them: two calls with 1 leave 2 to spend.
    static void Points(int n) { EventManager::AddCurrency(EnumData::CurrencyType::skillPoint, n, false); }
};

TEST_F(MasteryManagerTest, StartValueCountsForTheFirstLevelOnly) {
    // With a start value the first level is worth 5 and each later one adds 2, so level 3 is 5 + 2
    // + 2 = 9.
    const MasteryItem it = Mastery(0, MT::atk, 5, 2, 5, 3);
    EXPECT_EQ(it.GetValue(0), 0);
    EXPECT_EQ(it.GetValue(1), 5);
    EXPECT_EQ(it.GetValue(3), 9);
    EXPECT_EQ(it.GetDescription(3, false), "Bonus 9%");
    // The flag asks for the level after the given one: 9 + 2 = 11. At level 5 of 5 there is none,
    // so the text is MAX.
    EXPECT_EQ(it.GetDescription(3, true), "Bonus 11%");
    EXPECT_EQ(it.GetDescription(5, true), "MAX");
    // With a start value of 0 the first level is worth the normal amount too: 3 levels of 4 make
    // 12, not 8.
    EXPECT_EQ(Mastery(0, MT::hp, 5, 4, 0, 1).GetValue(3), 12);
}

TEST_F(MasteryManagerTest, DescriptionsSpeakInTheBonusUnit) {
    struct Case {
        MT type;
        int value;
        const char* expected;
    } cases[] = {{MT::timeLimit, 2, "Bonus 4 seconds"},
                 {MT::goldObtain, 3, "Bonus 6%"},
                 {MT::evasion, 1, "Bonus 2%"},
                 {MT::healPerSkill, 3, "Bonus 6%"},
                 {MT::spd, 1, "Bonus +2"}};
    // Each text is read at level 2 with no start value, so the number shown is twice the case's
    // value. Only spd gets a plus sign and no unit.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(Mastery(0, c.type, 5, c.value, 0, 1).GetDescription(2, false), c.expected);
    }
}

// Evasion and heal on skill are chances in whole percent, Flurry adds whole attacks per
// second: in the authored tree the amount, the text and what the battle reads are one number.
TEST_F(MasteryManagerTest, AuthoredChancesAndAttackSpeedReadAsTheyAct) {
    struct Case {
        MT type;
        const char* unit;
        // Reads the static when called, not when the table is built, so one case can be measured
        // before and after a purchase.
        std::function<double()> effect; // in the text's unit
    } cases[] = {
        {MT::evasion, "%", [] { return GameData::boostEvasion; }},
        {MT::healPerSkill, "%", [] { return GameData::boostHpPerSkill; }},
        {MT::spd, "", [] { return GameData::boostTimes; }},
    };
    const std::vector<MasteryItem> tree = LoadMasteryItems();
    for (const Case& c : cases) {
        SCOPED_TRACE(Idx(c.type));
        int found = 0;
        for (const MasteryItem& it : tree) {
            if (it._type != c.type) continue;
            SCOPED_TRACE(it._mName);
            ++found;
            // A fresh game for each item, its prerequisites maxed with theirs.
            if (mastery) mastery->object()->Destroy();
            // The destroyed manager takes its bonuses back during this step. The statics are reset
            // after it, so that the withdrawal cannot disturb the values of the fresh game.
            Step(0.02);
            scene::ResetGameStatics();
            MasteryManager& m = StartMasteryManager(tree);
            // Buys a mastery to its top level after doing the same for its prerequisites, depth
            // first. It is a std::function because the lambda calls itself, and it returns void
            // because ASSERT_TRUE needs that. A failed assertion leaves just the current call,
            // which also ends its while loop.
            std::function<void(int)> maxOut = [&](int i) {
                const MasteryItem& need = m._base[static_cast<size_t>(i)];
                for (const int n : need._needItems) maxOut(n);
                // A prerequisite shared by two branches is already full on the second visit, so
                // nothing is bought twice.
                while (!m.IsFull(i)) {
                    // Hands out the price of one level right before buying it, so points never
                    // decide the outcome here.
                    Points(need._price);
                    ASSERT_TRUE(m.Enhance(i));
                }
            };
            for (const int need : it._needItems) maxOut(need);
            // Prerequisites may already have raised the same bonus, so the test compares the
            // change made by one level and not the total.
            const double before = c.effect();
            const float speed = DataCalculation::PlayerHitPerSeconds();
            Points(it._price);
            ASSERT_TRUE(m.Enhance(it._index));
            // One level: the authored amount is what the text shows and what the battle gets.
            const std::string sign = c.type == MT::spd ? "+" : "";
            EXPECT_EQ(it.GetDescription(1, false), it._description + " " + sign + std::to_string(it._value) + c.unit);
            // The tolerance absorbs rounding, since the hits per second are a float.
            EXPECT_NEAR(c.effect() - before, it._value, 1e-4);
            if (c.type == MT::spd) {
                EXPECT_NEAR(DataCalculation::PlayerHitPerSeconds() - speed, it._value, 1e-4);
            } else {
                // Checks a single item at its top level; the sum over the whole tree is checked
                // for evasion in the authored tree test.
                EXPECT_LE(it.GetValue(it._lvCount), 100) << "a chance stays a chance";
            }
        }
        EXPECT_GT(found, 0);
    }
}

TEST_F(MasteryManagerTest, BuyingSpendsPointsUpToTheTopLevel) {
    MasteryManager& m = StartMasteryManager({Mastery(0, MT::atk, 3, 2, 5, 2)});
    // Three levels at 2 points cost 6 of the 7, which leaves the 1 checked below. The bonus goes
    // 5, 7, 9 because the start value replaces the first level's amount.
    Points(7);
    EXPECT_TRUE(m.Enhance(0));
    EXPECT_EQ(GameData::boostDamage, 5);
    EXPECT_TRUE(m.Enhance(0));
    EXPECT_TRUE(m.Enhance(0));
    EXPECT_EQ(GameData::boostDamage, 9);
    EXPECT_EQ(GameData::mastery.skillPoint, 1);
    EXPECT_TRUE(m.IsFull(0));
    // With 11 points in hand the refusal can come only from the top level, not from the price.
    Points(10);
    EXPECT_FALSE(m.Enhance(0)) << "top level";
    EXPECT_EQ(GameData::mastery.level[0], 3);
}

TEST_F(MasteryManagerTest, PrerequisitesAndPointsGateTheBuy) {
    MasteryManager& m =
        StartMasteryManager({Mastery(0, MT::atk, 1, 2, 0, 2), Mastery(1, MT::hp, 2, 2, 0, 1, false, {0})});
    Points(1);
    EXPECT_FALSE(m.Enhance(0)) << "price 2, 1 held";
    // The 1 point held would pay for mastery 1, so this refusal shows the prerequisite at work.
    EXPECT_FALSE(m.Enhance(1)) << "mastery 0 is not maxed";
    // Now 2 points are held, exactly the price of mastery 0. Buying it spends both and reaches its
    // top level of 1, which opens mastery 1.
    Points(1);
    EXPECT_TRUE(m.Enhance(0));
    Points(1);
    EXPECT_TRUE(m.Enhance(1));
}

TEST_F(MasteryManagerTest, EveryTypeReachesItsBonusAndARestartRebuildsIt) {
    struct Case {
        MT type;
        std::function<double()> read;
        // Level 1 gives the start value 10 and level 2 adds 5, so the total is 15. Types whose
        // bonus is kept as a share read 0.15, the others keep the whole number.
        double expected; // two levels of 5 after a start of 10
    } cases[] = {
        {MT::atk, [] { return GameData::boostDamage; }, 15},
        {MT::hp, [] { return GameData::boostHealth; }, 15},
        {MT::goldObtain, [] { return GameData::boostGoldObtain; }, 0.15},
        {MT::exp, [] { return GameData::boostHeroExp; }, 0.15},
        {MT::timeLimit, [] { return GameData::boostBossTime; }, 15},
        {MT::spd, [] { return GameData::boostTimes; }, 15},
        {MT::healPerSkill, [] { return GameData::boostHpPerSkill; }, 15},
        {MT::reward, [] { return GameData::boostIdleReward; }, 0.15},
        {MT::skillAtk, [] { return GameData::boostSkillAtk; }, 0.15},
        {MT::evasion, [] { return GameData::boostEvasion; }, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Idx(c.type));
        scene::ResetGameStatics();
        MasteryManager& m = StartMasteryManager({Mastery(0, c.type, 5, 5, 10, 1)});
        Points(2);
        ASSERT_TRUE(m.Enhance(0));
        ASSERT_TRUE(m.Enhance(0));
        EXPECT_NEAR(c.read(), c.expected, 1e-6);
        // A new session on the same save: the bonus is rebuilt from the level alone.
        mastery->object()->Destroy();
        Step(0.02);
        // The bonus must be gone before the restart. If it stayed, the rebuild would add to it and
        // a doubled total would show up below.
        EXPECT_NEAR(c.read(), 0, 1e-6);
        StartMasteryManager({Mastery(0, c.type, 5, 5, 10, 1)});
        EXPECT_NEAR(c.read(), c.expected, 1e-6);
    }
}

TEST_F(MasteryManagerTest, PetMoveAndRangeChangeNoBonus) {
    // The baseline is taken before the manager starts, because starting it turns saved levels into
    // bonuses.
    const double damage = DataCalculation::PlayerDamage();
    const double health = DataCalculation::PlayerHealth();
    const float speed = DataCalculation::PlayerHitPerSeconds();
    GameData::mastery.level = {3, 3, 3};
    StartMasteryManager(
        {Mastery(0, MT::petSPD, 3, 5, 0, 1), Mastery(1, MT::moveSpd, 3, 5, 0, 1), Mastery(2, MT::range, 3, 5, 0, 1)});
    EXPECT_EQ(DataCalculation::PlayerDamage(), damage);
    EXPECT_EQ(DataCalculation::PlayerHealth(), health);
    EXPECT_EQ(DataCalculation::PlayerHitPerSeconds(), speed);
}

TEST_F(MasteryManagerTest, MasteryReachesTheHeroStats) {
    const double damage = DataCalculation::PlayerDamage();
    const int boss = DataCalculation::BossLifeTime();
    // Level 2 of 25 gives 50% more damage, hence the factor 1.5. Level 3 of the time limit starts
    // at 2 and adds 1 twice, hence 4 more seconds.
    GameData::mastery.level = {2, 3};
    StartMasteryManager({Mastery(0, MT::atk, 5, 25, 0, 1), Mastery(1, MT::timeLimit, 3, 1, 2, 1)});
    EXPECT_NEAR(DataCalculation::PlayerDamage(), damage * 1.5, damage * 1e-9);
    EXPECT_EQ(DataCalculation::BossLifeTime(), boss + 4);
}

TEST_F(MasteryManagerTest, ResetRefundsTheUpperTreeDownToTheLevelledStopItem) {
    // Item 1 is the stop item. Item 2 gives 5 + 2 + 2 = 9 damage, items 0 and 1 give 2 + 7 = 9
    // health, and item 3 has no level to refund.
    GameData::mastery.level = {2, 1, 3, 0};
    MasteryManager& m = StartMasteryManager({Mastery(0, MT::hp, 5, 1, 0, 1), Mastery(1, MT::hp, 5, 7, 0, 1, true),
                                             Mastery(2, MT::atk, 5, 2, 5, 4), Mastery(3, MT::atk, 5, 1, 0, 1)});
    EXPECT_EQ(GameData::boostDamage, 9);
    EXPECT_EQ(GameData::boostHealth, 9);
    ASSERT_TRUE(m.CheckResetRady());
    // A reset costs 10 gems, so 2 remain of these 12.
    EventManager::AddGems(12, false);
    m.Reset();
    EXPECT_EQ(GameData::currency.gems, 2);
    EXPECT_EQ(GameData::mastery.skillPoint, 12) << "3 levels at 4 points";
    EXPECT_EQ(GameData::boostDamage, 0) << "exactly its total of 9 is removed";
    EXPECT_EQ(GameData::boostHealth, 9) << "the stop item and those below keep theirs";
    EXPECT_EQ(GameData::mastery.level, (std::vector<int32_t>{2, 1, 0, 0}));
    EXPECT_FALSE(m.CheckResetRady()) << "the top levelled item is now the stop item";
    // Enough gems for a second reset, so the unchanged 12 shows that a reset with nothing to
    // refund returns before paying.
    EventManager::AddGems(10, false);
    m.Reset();
    EXPECT_EQ(GameData::currency.gems, 12) << "nothing to reset costs nothing";
}

// Only a levelled stop item holds the reset: one with no level yet is reset through like any
// other item, down to the first stop item that has one.
TEST_F(MasteryManagerTest, ResetPassesStopItemsWithoutALevel) {
    // Items 0 and 2 are both stop items, but only item 0 has a level. The reset runs down from
    // item 3, passes item 2 and halts at item 0.
    GameData::mastery.level = {2, 3, 0, 4};
    MasteryManager& m = StartMasteryManager({Mastery(0, MT::hp, 5, 1, 0, 1, true), Mastery(1, MT::atk, 5, 2, 0, 3),
                                             Mastery(2, MT::hp, 5, 1, 0, 1, true), Mastery(3, MT::atk, 5, 1, 0, 2)});
    EXPECT_EQ(GameData::boostDamage, 10) << "3 levels of 2 and 4 of 1";
    EXPECT_EQ(GameData::boostHealth, 2);
    ASSERT_TRUE(m.CheckResetRady());
    EventManager::AddGems(10, false);
    m.Reset();
    EXPECT_EQ(GameData::mastery.level, (std::vector<int32_t>{2, 0, 0, 0}));
    // The refund uses each item's own price: 4 * 2 + 3 * 3 = 17.
    EXPECT_EQ(GameData::mastery.skillPoint, 17) << "4 levels at 2 points and 3 at 3";
    EXPECT_EQ(GameData::boostDamage, 0);
    EXPECT_EQ(GameData::boostHealth, 2) << "the levelled stop item keeps its levels";
}

TEST_F(MasteryManagerTest, ResetNeedsTenGemsAndALevel) {
    MasteryManager& m = StartMasteryManager({Mastery(0, MT::atk, 5, 1, 0, 1), Mastery(1, MT::atk, 5, 1, 0, 1)});
    EXPECT_FALSE(m.CheckResetRady()) << "no level anywhere";
    GameData::mastery.level = {0, 2};
    // One gem short of the price: the reset must leave the levels alone. The next gem makes the
    // same call succeed and refunds 2 levels at 1 point.
    EventManager::AddGems(9, false);
    m.Reset();
    EXPECT_EQ(GameData::mastery.level[1], 2);
    EventManager::AddGems(1, false);
    m.Reset();
    EXPECT_EQ(GameData::mastery.level[1], 0);
    EXPECT_EQ(GameData::mastery.skillPoint, 2);
}

TEST_F(MasteryManagerTest, ATreeWithoutRecordsIsAnAuthoringErrorNamingTheFolder) {
    // The folder exists but its record list is empty. The asset source is a global pointer to this
    // local object, so it has to be set back before the test ends.
    engine::MemoryAssets empty;
    empty.Add("Mastery", "mastery.json", "[]");
    engine::Services::SetAssets(&empty);
    try {
        StartMasteryManager();
        // ADD_FAILURE does not return, so the asset source is still restored when no exception
        // comes.
        ADD_FAILURE() << "a tree of nothing started";
    } catch (const engine::AssetError& e) {
        EXPECT_STREQ(e.what(), "Mastery: asset folder holds no records");
    }
    engine::Services::SetAssets(&assets);
    // The manager exists although its start threw, and asking it for the current item must give
    // null instead of reading an empty tree.
    ASSERT_NE(mastery, nullptr);
    EXPECT_EQ(mastery->GetCurItem(), nullptr);
}

TEST_F(MasteryManagerTest, SavedLevelsAreClampedToTheTree) {
    // 50 is cut to the top level 5, worth 5 * 2 = 10 damage, -3 becomes 0, and the missing third
    // entry is added.
    GameData::mastery.level = {50, -3};
    MasteryManager& m = StartMasteryManager(
        {Mastery(0, MT::atk, 5, 2, 0, 1), Mastery(1, MT::hp, 5, 2, 0, 1), Mastery(2, MT::hp, 5, 2, 0, 1)});
    EXPECT_EQ(GameData::boostDamage, 10);
    EXPECT_EQ(GameData::boostHealth, 0);
    EXPECT_EQ(GameData::mastery.level.size(), 3u);
    EXPECT_EQ(m.LevelOf(0), 5);
    // Item 0 is the only one left with a level after the clamping.
    EXPECT_EQ(m.GetCurItem(), &m._base[0]);
}

TEST_F(MasteryManagerTest, TheAuthoredTreeUsesEveryTypeAndEveryNodeCanBeMaxed) {
    MasteryManager& m = StartMasteryManager();
    ASSERT_GE(m._base.size(), 20u);
    // One slot per mastery type: the ten with a bonus and the three that change none. A new type
    // needs a larger array here.
    bool types[13] = {};
    for (const MasteryItem& it : m._base) types[Idx(it._type)] = true;
    for (bool used : types) EXPECT_TRUE(used);
    long points = 0;
    for (const MasteryItem& it : m._base) points += static_cast<long>(it._lvCount) * it._price;
    // Exactly the price of the full tree, so the zero checked at the end proves that each level
    // cost its listed price.
    Points(static_cast<int>(points));
    // Buying in list order works only while the authored data lists prerequisites before the items
    // that need them.
    for (const MasteryItem& it : m._base)
        for (int l = 0; l < it._lvCount; ++l) ASSERT_TRUE(m.Enhance(it._index)) << it._mName;
    EXPECT_EQ(GameData::mastery.skillPoint, 0);
    EXPECT_LT(GameData::boostEvasion, 100) << "the chance stays a chance";
}

} // namespace
