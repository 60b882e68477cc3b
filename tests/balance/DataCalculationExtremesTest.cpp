// Saved values at the ends of their ranges: every formula answers a finite number without
// overflowing (the sanitizer build aborts on any overflow), and the late curves stop at the
// top of their range instead of turning infinite or into no number at all.
#include "balance/DataCalculation.h"

#include <cmath>
#include <limits>

#include "balance/BalanceFixture.h"

namespace {

using BlessingType = EnumData::BlessingType;
using DungeonType = EnumData::DungeonType;
using GameMode = EnumData::GameMode;
using ItemType = powerup::ItemType;
using SummonType = EnumData::SummonType;

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
constexpr double kDoubleMax = std::numeric_limits<double>::max();
// Kept as a double so that the tests can scale it: 2 * kFloatMax is about 6.8e38, which a float
// cannot hold.
constexpr double kFloatMax = std::numeric_limits<float>::max();

// The saved state is global, in GameData, so a test writes its values first and calls the formulas
// afterwards.
class DataCalculationExtremesTest : public BalanceFixture {
protected:
    // Every saved integer the formulas read, at `v`.
    static void SaveEverythingAt(int v) {
        GameData::level = Level{v, v, v};
        for (int t = 0; t < powerup::kItemTypeCount; ++t) SetPowerUp(static_cast<ItemType>(t), v);
        for (int b = 0; b < 4; ++b) SetBlessing(static_cast<BlessingType>(b), v, v);
        // The items have to exist before the loop below can set their levels. Two of them pair
        // with the two rarities authored at the end.
        OwnItems(2);
        for (SummonData& kind : GameData::summonData) {
            // Weapon and armour share one summon total, so with both at kMax it is 4294967294,
            // more than an int holds.
            kind.count = v;
            for (SummonInfo& item : kind.info) item.level = v;
        }
        for (int t = 0; t < 4; ++t)
            DataCalculation::SetAuthoredItems(static_cast<SummonType>(t),
                                              {EnumData::Rare::common, EnumData::Rare::exotic});
        GameData::currentDungeLevel = v;
        GameData::boostBossTime = v;
    }
};

TEST_F(DataCalculationExtremesTest, EveryFormulaIsFiniteAtTheEndsOfTheRange) {
    // kMin cannot be negated in an int, and kMax - 1 is the last value that can still be raised by
    // one. The values -1, 0 and 1 straddle the point below which saved levels read as zero.
    for (int v : {kMin, kMin + 1, -1, 0, 1, kMax - 1, kMax}) {
        SCOPED_TRACE(v);
        SaveEverythingAt(v);
        for (GameMode mode :
             {GameMode::standart, GameMode::bossRush, GameMode::goldRush, GameMode::lairRaid, GameMode::ghostEvent}) {
            SCOPED_TRACE(Idx(mode));
            // The mode is global state, not an argument, so it is set before the calls. After the
            // loop ghostEvent stays in force for the rest of the pass.
            GameData::gameMode = mode;
            for (bool boss : {false, true}) {
                EXPECT_TRUE(std::isfinite(DataCalculation::EnemyHealth(boss)));
                EXPECT_TRUE(std::isfinite(DataCalculation::EnemyDamage(boss)));
                EXPECT_TRUE(std::isfinite(DataCalculation::MoneyPerKill(boss)));
            }
        }
        for (int t = 0; t < powerup::kItemTypeCount; ++t) {
            SCOPED_TRACE(t);
            const auto type = static_cast<ItemType>(t);
            EXPECT_TRUE(std::isfinite(DataCalculation::PowerUpPrice(type, v)));
            // This holds for the negative values too, because they are priced as level 0.
            EXPECT_GT(DataCalculation::PowerUpPrice(type, v), 0);
            EXPECT_TRUE(std::isfinite(DataCalculation::PowerUpValue(type)));
            EXPECT_TRUE(std::isfinite(DataCalculation::PowerUpValueForUI(type, v)));
        }
        // A braced list in a range-for needs one element type, so the float answers are cast to
        // double. The points given to ValueByPoints lie 4294967295 apart, a distance that does not
        // fit an int.
        for (double d :
             {DataCalculation::PlayerDamage(), DataCalculation::PlayerHealth(), DataCalculation::TotalPower(),
              DataCalculation::CalculationATKOwned(), DataCalculation::CalculationHPOwned(),
              DataCalculation::OffLineCoinsReward(v), DataCalculation::CollectionCalculate(0, 0, v),
              DataCalculation::OverDungeReward(DungeonType::goldRush, v),
              DataCalculation::OverDungeReward(DungeonType::bossRush, v),
              DataCalculation::OverDungeReward(DungeonType::lairRaid, v),
              static_cast<double>(DataCalculation::PlayerHealthRecovery()),
              static_cast<double>(DataCalculation::PlayerHitPerSeconds()),
              static_cast<double>(DataCalculation::VipBoost(true)),
              static_cast<double>(DataCalculation::ValueByPoints(v, kMin, 1, kMax, 2))}) {
            EXPECT_TRUE(std::isfinite(d)) << d;
        }
        for (int t = 0; t < 4; ++t)
            for (int i : {0, 1}) {
                EXPECT_TRUE(std::isfinite(DataCalculation::EquipEffect(static_cast<SummonType>(t), i)));
                EXPECT_TRUE(std::isfinite(DataCalculation::OwnedEffect(static_cast<SummonType>(t), i)));
            }
        EXPECT_GE(DataCalculation::PlayerDamage(), 0);
        EXPECT_GT(DataCalculation::PlayerHealth(), 0);
        for (int b = 0; b < 3; ++b) EXPECT_GT(DataCalculation::BlessingBoost(static_cast<BlessingType>(b)), 0);
        // Integer answers: reaching them without overflow is the check.
        EXPECT_GE(DataCalculation::GameLevel(), v < 0 ? v : 1);
        EXPECT_GE(DataCalculation::SummonChancesLevel(SummonType::armour), 0);
        EXPECT_GT(DataCalculation::GetVipGradeForLevelUp(), 0);
        // Below level 14 the count is above the level itself, as 0 needs 1 and 13 needs 14. From
        // 14 on it stays at 15, so for kMax the bound can only be 0.
        EXPECT_GT(DataCalculation::CountToEnhance(v), v < 14 ? v : 0);
        EXPECT_FALSE(DataCalculation::LevelToText(v, false).empty());
        EXPECT_GT(DataCalculation::EnhanceHeroPrice(v), 0);
        // The results are dropped on purpose: these four calls can fail only by overflowing under
        // the sanitizer.
        DataCalculation::BossLifeTime();
        DataCalculation::ResearchTime(v);
        DataCalculation::EnemyCount();
        DataCalculation::ChangeLocLevel();
    }
}

TEST_F(DataCalculationExtremesTest, LateCurvesStopAtTheTopOfTheirRange) {
    // Far past the authored levels: the float curves hold at the largest float, the
    // exponential health at the largest double. With no gold bonus coins per kill used to
    // be infinity plus infinity times 0, which is no number.
    GameData::boostGoldObtain = 0;
    // The second level shows that the curves hold their limit and do not merely pass through it.
    for (int level : {100000, kMax}) {
        SCOPED_TRACE(level);
        GameData::level.level = level;
        EXPECT_EQ(DataCalculation::MoneyPerKill(false), kFloatMax);
        EXPECT_EQ(DataCalculation::EnemyHealth(true), kDoubleMax);
        // An ordinary enemy has a 99th of the boss's health, taken after the limit is applied, so
        // it stays below the largest double.
        EXPECT_EQ(DataCalculation::EnemyHealth(false), kDoubleMax / 99);
        // About 6.8e38, so the answer has to be worked out in double. The 10 is far below a
        // double's precision at this size and does not change the sum.
        EXPECT_EQ(DataCalculation::EnemyDamage(true), 2 * kFloatMax + 10);
        // Idle coins are the coins per ordinary kill times 25 times the minutes, here about
        // 6.1e42, which again needs a double.
        EXPECT_DOUBLE_EQ(DataCalculation::OffLineCoinsReward(720), kFloatMax * 25 * 720);
    }
    SetBlessing(BlessingType::money, 60, 100);
    // The level is still kMax from the loop. The factor has to be 4.4f and not 4.4: they differ by
    // about 1e-7, more than EXPECT_DOUBLE_EQ forgives.
    EXPECT_DOUBLE_EQ(DataCalculation::MoneyPerKill(false), kFloatMax * 4.4f);
}

TEST_F(DataCalculationExtremesTest, TheTopLevelIsItsOwnNext) {
    GameData::level.level = kMax;
    EXPECT_EQ(DataCalculation::GameLevel(), kMax);
    // The next level of the top one is the top one, m = 2147483647: the attack price is
    // (1000 m - 555000) x 35 %, the critical chance's 16600 m - 3000000, both as far as single
    // precision tells them; the attack speed's is the table's last.
    EXPECT_NEAR(DataCalculation::PowerUpPrice(ItemType::atk, kMax), 751619082200.0, 751619082200.0 * 1e-6);
    EXPECT_NEAR(DataCalculation::PowerUpPrice(ItemType::crch, kMax), 35648225540200.0, 35648225540200.0 * 1e-6);
    EXPECT_EQ(DataCalculation::PowerUpPrice(ItemType::spd, kMax), 183000);
    GameData::boostBossTime = kMax;
    EXPECT_EQ(DataCalculation::BossLifeTime(), kMax);
    OwnItems(1);
    GameData::summonData[Idx(SummonType::armour)].count = kMax;
    GameData::summonData[Idx(SummonType::weapon)].count = kMax;
    EXPECT_EQ(DataCalculation::SummonChancesLevel(SummonType::weapon), 9);
}

TEST_F(DataCalculationExtremesTest, NegativeSavedLevelsReadAsZero) {
    // A negative level would price a purchase below nothing, so that buying pays, and turn
    // the hero's stats and the blessing factors negative.
    for (int level : {-1, -300, kMin}) {
        SCOPED_TRACE(level);
        GameData::blessings.clear();
        // Each power-up's first price and its value at level 0, by type: attack, health,
        // recovery, critical chance and power, attack speed, double and triple shot.
        const double firstPrice[] = {10.465, 6.877, 6.877, 15, 5.382, 22, 314, 986};
        const double startValue[] = {10, 110, 7, 0.1, 120, 1, 0, 0};
        for (int t = 0; t < powerup::kItemTypeCount; ++t) {
            const auto type = static_cast<ItemType>(t);
            EXPECT_NEAR(DataCalculation::PowerUpPrice(type, level), firstPrice[t], 1e-3) << t;
            EXPECT_NEAR(DataCalculation::PowerUpValue(type, level), startValue[t], 1e-6) << t;
            SetPowerUp(type, level);
        }
        EXPECT_DOUBLE_EQ(DataCalculation::PlayerDamage(), 10);
        EXPECT_DOUBLE_EQ(DataCalculation::PlayerHealth(), 110);
        EXPECT_FLOAT_EQ(DataCalculation::PlayerHealthRecovery(), 7);
        EXPECT_FLOAT_EQ(DataCalculation::PlayerHitPerSeconds(), 1);
        SetBlessing(BlessingType::money, level, 100);
        SetBlessing(BlessingType::strength, level, 100);
        EXPECT_FLOAT_EQ(DataCalculation::BlessingBoost(BlessingType::money), 1.4f);
        EXPECT_FLOAT_EQ(DataCalculation::BlessingBoost(BlessingType::strength), 1.9f);
    }
}

} // namespace
