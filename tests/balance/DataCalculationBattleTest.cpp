// Battle scaling: waves, enemies, coins, the hero's stats, power-ups, blessings and VIP.
#include "balance/DataCalculation.h"

#include <cmath>

#include "balance/BalanceFixture.h"

namespace {

using BlessingType = EnumData::BlessingType;
using CollectionBoostType = EnumData::CollectionBoostType;
using GameMode = EnumData::GameMode;
using ItemType = powerup::ItemType;

// Adds nothing to the fixture. Its SetUp resets the tables, so a test writes just the saved values
// it needs, and a value it leaves alone counts as that of a fresh game.
class DataCalculationBattleTest : public BalanceFixture {};

TEST_F(DataCalculationBattleTest, FreshGameAtLevelZero) {
    EXPECT_EQ(DataCalculation::EnemyCount(), 1);
    EXPECT_DOUBLE_EQ(DataCalculation::EnemyHealth(true), 60);
    // An ordinary enemy has a share of the boss's health. The divisor is 11 here but 99 at level
    // 26, so it depends on the level, while the damage divisor is 9 both here and at level 49.
    EXPECT_DOUBLE_EQ(DataCalculation::EnemyHealth(false), 60.0 / 11);
    EXPECT_DOUBLE_EQ(DataCalculation::EnemyDamage(true), 10);
    EXPECT_DOUBLE_EQ(DataCalculation::EnemyDamage(false), 10.0 / 9);
    EXPECT_DOUBLE_EQ(DataCalculation::MoneyPerKill(false), 46);
    EXPECT_DOUBLE_EQ(DataCalculation::MoneyPerKill(true), 46);
    EXPECT_DOUBLE_EQ(DataCalculation::PlayerDamage(), 10);
    EXPECT_DOUBLE_EQ(DataCalculation::PlayerHealth(), 110);
    EXPECT_FLOAT_EQ(DataCalculation::PlayerHealthRecovery(), 7);
    EXPECT_FLOAT_EQ(DataCalculation::PlayerHitPerSeconds(), 1);
    EXPECT_EQ(DataCalculation::BossLifeTime(), 20);
    EXPECT_EQ(DataCalculation::GameLevel(), 1);
    // Total power is the damage plus the average gain from critical hits: chance 0.1 times power
    // 120 %, so 10 + 10 x 0.12 = 11.2.
    EXPECT_NEAR(DataCalculation::TotalPower(), 10 + 10 * (0.1 * 120 / 100), 1e-6);
    EXPECT_FLOAT_EQ(DataCalculation::FakeATKMultiplier(), 1);
}

TEST_F(DataCalculationBattleTest, EnemiesPerWave) {
    // Indexed by the saved level, which starts at 0. The count reaches 9 at level 10 and stays
    // there, as level 500 below confirms.
    const int expected[] = {1, 2, 2, 3, 3, 4, 4, 5, 5, 5, 9, 9};
    for (int l = 0; l < 12; ++l) {
        GameData::level.level = l;
        EXPECT_EQ(DataCalculation::EnemyCount(), expected[l]) << "level " << l;
    }
    GameData::level.level = 500;
    EXPECT_EQ(DataCalculation::EnemyCount(), 9);
    GameData::level.level = -3; // damaged save: the first row
    EXPECT_EQ(DataCalculation::EnemyCount(), 1);
}

TEST_F(DataCalculationBattleTest, LevelTablesHoldTheirListedEntries) {
    struct Case {
        int level;
        double bossHealth, bossDamage, coins;
    };
    // Rows taken from inside and at the ends of the tables. The saved level picks the entry
    // directly, without the + 1 that the curves past the tables use.
    const Case cases[] = {{1, 700, 10, 40},           {2, 2310, 25, 52},        {9, 60000, 160, 31},
                          {19, 2728000, 1000, 140},   {20, 5456000, 1500, 130}, {23, 9427000, 10000, 149},
                          {25, 33936443, 22000, 100}, {30, 0, 120000, 200},     {48, 0, 5000000, 630}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        GameData::level.level = c.level;
        // A boss health of 0 marks a row that is not checked for health: levels 30 and 48 lie past
        // the health table, which ends at level 25, while the damage and coin tables still hold
        // entries there.
        if (c.bossHealth > 0) {
            EXPECT_DOUBLE_EQ(DataCalculation::EnemyHealth(true), c.bossHealth);
        }
        EXPECT_DOUBLE_EQ(DataCalculation::EnemyDamage(true), c.bossDamage);
        EXPECT_DOUBLE_EQ(DataCalculation::MoneyPerKill(false), c.coins);
    }
    const struct {
        int level;
        double price;
    } prices[] = {{11, 103}, {44, 625}, {45, 650}, {77, 3100}, {120, 16510}, {147, 38380}, {148, 44800}, {200, 180000}};
    // The price depends on the level passed in, not on the saved power-up level, so nothing has to
    // be saved before asking.
    for (const auto& p : prices) {
        EXPECT_DOUBLE_EQ(DataCalculation::PowerUpPrice(ItemType::spd, p.level), p.price) << "level " << p.level;
    }
}

TEST_F(DataCalculationBattleTest, BossHealthLeavesTheTableForTheCurveAfterLevel25) {
    GameData::level.level = 24;
    EXPECT_DOUBLE_EQ(DataCalculation::EnemyHealth(true), 16968000);
    GameData::level.level = 25;
    EXPECT_DOUBLE_EQ(DataCalculation::EnemyHealth(true), 33936443);
    // The curve works on n = level + 1, so level 25 gives 5 x 26 x 0.043 + 11.75 = 17.34, and
    // exp(17.34) falls within 50 of the table's last entry. Changing either the entry or the
    // constants opens a jump between levels 25 and 26.
    EXPECT_NEAR(std::exp(5 * 26 * 0.043 + 11.75), 33936443, 50); // the curve meets the table
    GameData::level.level = 26;
    EXPECT_DOUBLE_EQ(DataCalculation::EnemyHealth(true), std::exp(5 * 27 * 0.043 + 11.75));
    EXPECT_DOUBLE_EQ(DataCalculation::EnemyHealth(false), std::exp(5 * 27 * 0.043 + 11.75) / 99);
    // The steeper slope starts at n = 41, not at n = 40. Level 39 still has the exponent 5 x 40 x
    // 0.043 + 11.75 = 20.35, and level 40 goes to 5 x 41 x 0.047 + 11.75 = 21.385.
    GameData::level.level = 39;
    EXPECT_DOUBLE_EQ(DataCalculation::EnemyHealth(true), std::exp(5 * 40 * 0.043 + 11.75));
    GameData::level.level = 40;
    EXPECT_DOUBLE_EQ(DataCalculation::EnemyHealth(true), std::exp(5 * 41 * 0.047 + 11.75));
}

TEST_F(DataCalculationBattleTest, BossDamageLeavesTheTableAfterLevel49) {
    GameData::level.level = 49;
    EXPECT_DOUBLE_EQ(DataCalculation::EnemyDamage(true), 6000000);
    EXPECT_DOUBLE_EQ(DataCalculation::EnemyDamage(false), 6000000.0 / 9);
    GameData::level.level = 50;
    // The base and the exponent both grow with n = level + 1, here 51: the exponent is 51 x
    // 0.0075231236 + 3.2245219, about 3.608.
    const double x = std::pow(51.0, 51 * 0.0075231236 + 3.2245219); // about 1.45 million
    // The 10 is added after the scaling, so boss and ordinary enemy get the same 10 on top of 2x
    // and x / 9. The tolerance is relative to x because the curve is computed in single precision.
    EXPECT_NEAR(DataCalculation::EnemyDamage(true), 2 * x + 10, x * 1e-5);
    EXPECT_NEAR(DataCalculation::EnemyDamage(false), x / 9 + 10, x * 1e-5);
}

TEST_F(DataCalculationBattleTest, DungeonEnemiesReadTheirModeTables) {
    struct Case {
        GameMode mode;
        int dungeLevel;
        double boss, ordinary;
    };
    // In the two rush modes boss and ordinary enemy share one health value. A lair boss has 1.5
    // times its table entry and an ordinary lair enemy a fifth of it: 1.11e9 becomes 1.665e9 and
    // 2.22e8. A negative boss rush level does not read as level 0: it gives 1,000, where level 0
    // gives 208,000.
    const Case cases[] = {
        {GameMode::bossRush, 0, 0.208e6, 0.208e6},
        {GameMode::bossRush, 1, 2.51e6, 2.51e6},
        {GameMode::bossRush, 99, 5.34e54, 5.34e54},
        {GameMode::bossRush, 100, 5.34e54, 5.34e54}, // past the table: its last level
        {GameMode::bossRush, -5, 1e3, 1e3},
        {GameMode::goldRush, 0, 260e3, 260e3},
        {GameMode::goldRush, 6, 1.11e9, 1.11e9},
        {GameMode::goldRush, 139, 1.28e72, 1.28e72},
        {GameMode::goldRush, 140, 1.28e72, 1.28e72},
        {GameMode::lairRaid, 0, 1.11e9 * 1.5, 1.11e9 / 5},
        {GameMode::lairRaid, 1, 3.12e9 * 1.5, 3.12e9 / 5},
        {GameMode::lairRaid, 99, 9.2e57 * 1.5, 9.2e57 / 5},
        {GameMode::lairRaid, 100, 9.2e57 * 1.5, 9.2e57 / 5},
        {GameMode::ghostEvent, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << Idx(c.mode) << " level " << c.dungeLevel);
        // The mode decides which table is read and the dungeon level picks the entry. The campaign
        // level stays at 0 throughout, so it has no part in these numbers.
        GameData::gameMode = c.mode;
        GameData::currentDungeLevel = c.dungeLevel;
        EXPECT_DOUBLE_EQ(DataCalculation::EnemyHealth(true), c.boss);
        EXPECT_DOUBLE_EQ(DataCalculation::EnemyHealth(false), c.ordinary);
    }
}

TEST_F(DataCalculationBattleTest, DungeonEnemyDamage) {
    GameData::currentDungeLevel = 2;
    GameData::gameMode = GameMode::bossRush; // b = 17
    // This is the campaign damage curve with b in place of the level number: 17 to the power of
    // about 3.352, roughly 13,300. The boss gets neither the doubling nor the added 10 of the
    // campaign.
    const double bossRush = std::pow(17.0, 17 * 0.0075231236 + 3.2245219);
    EXPECT_NEAR(DataCalculation::EnemyDamage(true), bossRush, bossRush * 1e-6);
    EXPECT_EQ(DataCalculation::EnemyDamage(true), DataCalculation::EnemyDamage(false));
    GameData::gameMode = GameMode::lairRaid; // b = 11
    const double lair = std::pow(11.0, 11 * 0.0075231236 + 3.2245219);
    EXPECT_NEAR(DataCalculation::EnemyDamage(false), lair, lair * 1e-6);
    GameData::gameMode = GameMode::goldRush;
    // Health and damage are chosen separately by mode: gold rush enemies have health in the test
    // above, yet their boss deals no damage.
    EXPECT_EQ(DataCalculation::EnemyDamage(true), 0);
    GameData::gameMode = GameMode::ghostEvent;
    EXPECT_EQ(DataCalculation::EnemyDamage(true), 0);
}

TEST_F(DataCalculationBattleTest, MoneyBlessingOnlyReachesTheLateCoinCurve) {
    SetBlessing(BlessingType::money, 2, 100); // factor 1.5
    GameData::level.level = 49;
    // Level 49 still reads the coin table, so the running blessing changes nothing and the plain
    // entry of 650 comes back.
    EXPECT_DOUBLE_EQ(DataCalculation::MoneyPerKill(false), 650);
    GameData::level.level = 50;
    const double curve = std::pow(51.0, 51 * 0.0020295237 + 1.46016) + 30;
    // The blessing multiplies the whole curve, the added 30 included: about 497.8 x 1.5 = 746.7
    // coins.
    EXPECT_NEAR(DataCalculation::MoneyPerKill(false), curve * 1.5, curve * 1e-5);
    EXPECT_EQ(DataCalculation::MoneyPerKill(true), DataCalculation::MoneyPerKill(false));
    GameData::boostGoldObtain = 0.5f;
    // The gold bonus is a fraction added to 1, so 0.5 means x 1.5, and it multiplies with the
    // blessing instead of adding to it: 497.8 x 2.25, about 1,120.
    EXPECT_NEAR(DataCalculation::MoneyPerKill(false), curve * 1.5 * 1.5, curve * 1e-5);
}

TEST_F(DataCalculationBattleTest, BlessingFactorsByLevel) {
    struct Case {
        BlessingType type;
        int level;
        float factor;
    };
    // The expected factors rise once per two levels. Money at level 59 has 29 full pairs, 1.4 + 29
    // x 0.1 = 4.3, and level 60 has 30, giving 4.4. Levels above 60 gain nothing more. The VIP
    // blessing has no factor here and reads as 1; its boosts come from VipBoost.
    const Case cases[] = {
        {BlessingType::money, 0, 1.4f},      {BlessingType::money, 1, 1.4f},     {BlessingType::money, 2, 1.5f},
        {BlessingType::money, 59, 4.3f},     {BlessingType::money, 60, 4.4f},    {BlessingType::money, 300, 4.4f},
        {BlessingType::strength, 0, 1.9f},   {BlessingType::strength, 60, 4.9f}, {BlessingType::skillSPD, 2, 1.305f},
        {BlessingType::skillSPD, 60, 1.45f}, {BlessingType::vip, 7, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << Idx(c.type) << " level " << c.level);
        SetBlessing(c.type, c.level, 30);
        // BlessingBoostCalculate answers from the level alone, while BlessingBoost also needs time
        // left. The two agree here because 30 was set as the remaining time.
        EXPECT_FLOAT_EQ(DataCalculation::BlessingBoostCalculate(c.type), c.factor);
        EXPECT_FLOAT_EQ(DataCalculation::BlessingBoost(c.type), c.factor);
        SetBlessing(c.type, c.level, 0); // not running: no effect whatever the level
        EXPECT_FLOAT_EQ(DataCalculation::BlessingBoost(c.type), 1.0f);
    }
}

TEST_F(DataCalculationBattleTest, MissingBlessingsReadAsLevelZeroNotRunning) {
    GameData::blessings.clear();
    EXPECT_FLOAT_EQ(DataCalculation::BlessingBoost(BlessingType::strength), 1.0f);
    // The calculated factor does not look at the time, so even a missing blessing shows its level
    // 0 value of 1.4 while the effect in force stays at 1.
    EXPECT_FLOAT_EQ(DataCalculation::BlessingBoostCalculate(BlessingType::money), 1.4f);
    EXPECT_FLOAT_EQ(DataCalculation::VipBoost(true), 1.0f);
    EXPECT_EQ(DataCalculation::GetVipGradeForLevelUp(), 10);
}

TEST_F(DataCalculationBattleTest, VipTablesAreCappedAtTheirLastLevel) {
    struct Case {
        int vip;
        float atk, hp;
        int grade;
    };
    // Damage and health stop growing at different levels: damage reaches 2.0 by level 9, health
    // reaches 1.2 at level 10. A negative level reads the first entry.
    const Case cases[] = {{0, 1.0f, 1.0f, 10},   {1, 1.1f, 1.0f, 50},   {3, 1.3f, 1.02f, 150}, {9, 2.0f, 1.14f, 500},
                          {10, 2.0f, 1.2f, 500}, {40, 2.0f, 1.2f, 500}, {-2, 1.0f, 1.0f, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vip);
        // The remaining time is 0 on purpose: the VIP boosts apply without a running timer, unlike
        // the other blessings.
        SetBlessing(BlessingType::vip, c.vip, 0);
        EXPECT_FLOAT_EQ(DataCalculation::VipBoost(true), c.atk);
        EXPECT_FLOAT_EQ(DataCalculation::VipBoost(false), c.hp);
        EXPECT_EQ(DataCalculation::GetVipGradeForLevelUp(), c.grade);
    }
}

TEST_F(DataCalculationBattleTest, HeroDamageCombinesEveryBonus) {
    // Each attack level adds 10 to the starting 10, so level 4 gives 10 + 4 x 10 = 50.
    SetPowerUp(ItemType::atk, 4); // a = 50
    GameData::boostDamage = 20;
    GameData::relicOwnedATK = 10;
    // The effects are empty in a fresh game, so the vector must get its size before the entries
    // below are written by index.
    GameData::collectionEffect.assign(8, 0);
    GameData::collectionEffect[Idx(CollectionBoostType::atkMlt)] = 0.5;
    GameData::collectionEffect[Idx(CollectionBoostType::atkAdd)] = 7;
    SetBlessing(BlessingType::strength, 2, 60); // 2
    SetBlessing(BlessingType::vip, 1, 0);       // 1.1
    // (1.2 * 50 * 110 / 100 + (0.5 * 50 + 7)) * (2 * 1.1)
    EXPECT_NEAR(DataCalculation::PlayerDamage(), 98 * 2.2, 1e-4);
    // For attack the UI value is the hero's full damage with every bonus, and the level passed in,
    // 123, is ignored.
    EXPECT_DOUBLE_EQ(DataCalculation::PowerUpValueForUI(ItemType::atk, 123), DataCalculation::PlayerDamage());
}

TEST_F(DataCalculationBattleTest, OwnedItemsRaiseDamageAndHealth) {
    // The item entries must exist first, because SetItemLevel writes into them by index without a
    // check.
    OwnItems(2);
    DataCalculation::SetAuthoredItems(EnumData::SummonType::weapon, {EnumData::Rare::common, EnumData::Rare::rare});
    DataCalculation::SetAuthoredItems(EnumData::SummonType::armour, {EnumData::Rare::common});
    SetItemLevel(EnumData::SummonType::weapon, 0, 1); // 7.49 %
    SetItemLevel(EnumData::SummonType::armour, 0, 1); // 7.49 %
    // The second weapon is authored but has level 0, so it is not owned and adds nothing to the
    // 7.49.
    EXPECT_DOUBLE_EQ(DataCalculation::CalculationATKOwned(), 7.49);
    EXPECT_DOUBLE_EQ(DataCalculation::CalculationHPOwned(), 7.49);
    EXPECT_NEAR(DataCalculation::PlayerDamage(), 10 * 1.0749, 1e-9);
    EXPECT_NEAR(DataCalculation::PlayerHealth(), 110 * 1.0749, 1e-9);
    // Armour raises recovery by the same percentage as health; weapons count towards damage alone.
    EXPECT_NEAR(DataCalculation::PlayerHealthRecovery(), 7 * 1.0749, 1e-5);
}

TEST_F(DataCalculationBattleTest, HealthRecoveryAndAttackRate) {
    SetPowerUp(ItemType::hp, 2); // h = 130
    GameData::boostHealth = 10;
    GameData::relicOwnedHP = 5;
    GameData::collectionEffect.assign(8, 0);
    GameData::collectionEffect[Idx(CollectionBoostType::hpMlt)] = 0.1;
    GameData::collectionEffect[Idx(CollectionBoostType::hpAdd)] = 3;
    SetBlessing(BlessingType::vip, 2, 0); // health 1.02
    // Health follows the shape of damage: 1.1 x 130 x 1.05 = 150.15, plus the collection part 0.1
    // x 130 + 3 = 16, and the VIP factor on the sum, about 169.47.
    EXPECT_NEAR(DataCalculation::PlayerHealth(), (1.1 * 130 * 1.05 + 16) * 1.02, 1e-4);

    SetPowerUp(ItemType::hpr, 10); // r = 14
    GameData::boostRecoveryHealth = 20;
    // Recovery uses the same collection entries as health, but the relic's 5 % and the VIP factor
    // do not enter: 18.2 + 4.4 = 22.6.
    EXPECT_NEAR(DataCalculation::PlayerHealthRecovery(), 1.3 * 14 + (0.1 * 14 + 3), 1e-4);

    SetPowerUp(ItemType::spd, 50);
    GameData::boostTimes = 0.25f;
    GameData::collectionEffect[Idx(CollectionBoostType::spd)] = 30;
    // The attack rate adds its parts instead of multiplying them: 1 + 50 x 0.01 from the power-up,
    // 0.25 from the boost and 30 / 100 from the collection make 2.05.
    EXPECT_NEAR(DataCalculation::PlayerHitPerSeconds(), 2.05f, 1e-6);
}

TEST_F(DataCalculationBattleTest, PowerUpValues) {
    GameData::collectionEffect.assign(8, 0);
    GameData::collectionEffect[Idx(CollectionBoostType::critDmg)] = 10;
    struct Case {
        ItemType type;
        int level;
        double value;
    };
    // Critical power is the one row that contains a collection bonus: 120 + 3 + 10 = 133. The
    // others are a start value plus a step per level, such as 7 + 5 x 0.7 = 10.5 for recovery.
    const Case cases[] = {
        {ItemType::atk, 5, 60},   {ItemType::hp, 5, 160},   {ItemType::hpr, 5, 10.5}, {ItemType::crch, 9, 1.0},
        {ItemType::crpw, 3, 133}, {ItemType::spd, 50, 1.5}, {ItemType::dbs, 7, 0.7},  {ItemType::tps, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Idx(c.type));
        EXPECT_NEAR(DataCalculation::PowerUpValue(c.type, c.level), c.value, 1e-5);
    }
    // Critical chance has no combined hero stat behind it, so the UI value is the plain value at
    // the level passed in.
    EXPECT_DOUBLE_EQ(DataCalculation::PowerUpValueForUI(ItemType::crch, 9),
                     DataCalculation::PowerUpValue(ItemType::crch, 9));
    SetPowerUp(ItemType::crch, 9);
    // Without a level argument the saved level is used, which is why it is set to 9 just before.
    EXPECT_NEAR(DataCalculation::PowerUpValue(ItemType::crch), 1.0, 1e-6);
}

TEST_F(DataCalculationBattleTest, ShortPowerUpLevelsReadAsZero) {
    // A save with a single level: attack gets 3, so 10 + 3 x 10 = 40, and the types without an
    // entry count as level 0 instead of being read past the end.
    GameData::SetPwData(PowerData{{3}});
    EXPECT_DOUBLE_EQ(DataCalculation::PowerUpValue(ItemType::atk), 40);
    EXPECT_DOUBLE_EQ(DataCalculation::PowerUpValue(ItemType::tps), 0);
    EXPECT_DOUBLE_EQ(DataCalculation::PlayerHealth(), 110);
}

TEST_F(DataCalculationBattleTest, PowerUpPrices) {
    struct Case {
        ItemType type;
        int level;
        double price;
        // Allowed absolute difference. A 0 demands the exact price; the rows computed with
        // fractions or powers get a margin that grows with the price.
        double tolerance;
    };
    // Prices are worked out for the level being bought, m = level + 1. Where one piece of a
    // formula ends and the next begins, both sides are listed, since the price can fall there:
    // critical chance drops from 213 to 148.
    const Case cases[] = {
        {ItemType::crch, 0, 15, 0},
        {ItemType::crch, 18, 213, 0},     // m = 19
        {ItemType::crch, 19, 148, 0},     // m = 20: the next piece
        {ItemType::crch, 69, 2460, 0},    // m = 70
        {ItemType::crch, 194, 165000, 0}, // m = 195
        {ItemType::crch, 195, 253600, 0}, // m = 196
        // The base at m = 1 is 29.9: 35 % of it for attack, 23 % for health, 18 % for power.
        {ItemType::atk, 0, 10.465, 1e-5},
        {ItemType::atk, 93, 104.86, 1e-4}, // m = 94: 2.9 x 94 + 27 = 299.6
        {ItemType::atk, 94, 140, 1e-4},    // m = 95: the next piece, 8 x 95 - 360 = 400
        {ItemType::atk, 294, 1050, 1e-3},  // m = 295: 90 x 295 - 23550 = 3000
        {ItemType::atk, 594, 14000, 1e-2}, // m = 595: 1000 x 595 - 555000 = 40000
        {ItemType::hp, 0, 6.877, 1e-5},
        {ItemType::hpr, 0, 6.877, 1e-5},
        {ItemType::crpw, 0, 5.382, 1e-5},
        {ItemType::spd, 0, 22, 0},
        {ItemType::spd, 10, 102, 0},
        {ItemType::spd, 201, 183000, 0},
        {ItemType::spd, 202, 183000, 0}, // past the table: its last price
        {ItemType::spd, -4, 22, 0},
        {ItemType::dbs, 0, 314, 1e-3},
        {ItemType::tps, 0, 986, 1e-3},
        // The exponent drifts with the level: at m = 10 it is 3.1963 for the double shot
        // (10 ^ 3.1963 = 1571.5) and 7.0447 for the triple shot (10 ^ 7.0447 = 11083512).
        {ItemType::dbs, 9, 1884.50, 0.01},
        {ItemType::tps, 9, 11084497, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << Idx(c.type) << " level " << c.level);
        EXPECT_NEAR(DataCalculation::PowerUpPrice(c.type, c.level), c.price, c.tolerance);
    }
    EXPECT_NEAR(DataCalculation::PowerUpPrice(ItemType::atk, 0), 10.465, 1e-5);
}

TEST_F(DataCalculationBattleTest, CollectionEffectIsZeroWhileAbsentOrShort) {
    EXPECT_EQ(DataCalculation::CollectionEffect(CollectionBoostType::petSpd), 0);
    // Two entries cover indexes 0 and 1. Indexes beyond them and negative ones answer 0, so a
    // shorter list simply lacks those bonuses.
    GameData::collectionEffect = {1, 2};
    EXPECT_EQ(DataCalculation::CollectionEffect(1), 2);
    EXPECT_EQ(DataCalculation::CollectionEffect(CollectionBoostType::spd), 0);
    EXPECT_EQ(DataCalculation::CollectionEffect(-1), 0);
}

TEST_F(DataCalculationBattleTest, LocationPeriodAndBossTime) {
    GameData::level.level = 10;
    EXPECT_EQ(DataCalculation::ChangeLocLevel(), 2);
    // The location period changes from 2 to 5 between levels 10 and 11, so both sides of the step
    // are checked.
    GameData::level.level = 11;
    EXPECT_EQ(DataCalculation::ChangeLocLevel(), 5);
    GameData::boostBossTime = 7;
    EXPECT_EQ(DataCalculation::BossLifeTime(), 27);
}

TEST_F(DataCalculationBattleTest, CurveToolkit) {
    // The result fits the shape of the damage curve, n to the power of (1 + 0.5 x n): for n = 2
    // that is 2 squared, 4. The form without n takes it from the saved level plus 1.
    EXPECT_FLOAT_EQ(DataCalculation::ValueByGameLevel(2, 1.0f, 0.5f), 4.0f);
    GameData::level.level = 2; // n = 3
    EXPECT_FLOAT_EQ(DataCalculation::ValueByGameLevel(1.0f, 0.0f), 3.0f);
    // The value moves in whole steps between the points, not along a line: 5 has not completed the
    // first step of 10 and stays at 1, and 25 has completed two, so 1 + 2 x 2 = 5.
    EXPECT_FLOAT_EQ(DataCalculation::ValueByPoints(5, 0, 1, 10, 3), 1);
    EXPECT_FLOAT_EQ(DataCalculation::ValueByPoints(10, 0, 1, 10, 3), 3);
    EXPECT_FLOAT_EQ(DataCalculation::ValueByPoints(25, 0, 1, 10, 3), 5);
    EXPECT_FLOAT_EQ(DataCalculation::ValueByPoints(25, 4, 1, 4, 3), 1); // coinciding points
    EXPECT_DOUBLE_EQ(DataCalculation::ValueByRarity(2, 3, 2.0f, 0.5f, 2.0f), 2 + 9);
    EXPECT_DOUBLE_EQ(DataCalculation::PredictPercentage(3, 2, 1), 7);
}

TEST_F(DataCalculationBattleTest, LinearRegression) {
    RegressionLine line = DataCalculation::PerformLinearRegression({1, 2, 3, 4}, {3, 5, 7, 9});
    EXPECT_DOUBLE_EQ(line.Slope, 2);
    EXPECT_DOUBLE_EQ(line.Intercept, 1);
    // Positions in the array count from 1, so 2, 4, 6 lie on y = 2x and position 5 gives 10.
    // Counting from 0 would give 12.
    EXPECT_DOUBLE_EQ(DataCalculation::ValueByArray({2, 4, 6}, 5), 10);
    EXPECT_NEAR(DataCalculation::ValueByArray({1, 2, 2, 3}, 0), 0.5, 1e-12);
    // Nothing to fit a slope to: a flat line, never a division by zero.
    EXPECT_DOUBLE_EQ(DataCalculation::ValueByArray({5}, 9), 5);
    EXPECT_DOUBLE_EQ(DataCalculation::ValueByArray({}, 9), 0);
    // Both points share x = 2, so no slope can be worked out; the line is flat at the mean of 1
    // and 3.
    line = DataCalculation::PerformLinearRegression({2, 2}, {1, 3});
    EXPECT_DOUBLE_EQ(line.Slope, 0);
    EXPECT_DOUBLE_EQ(line.Intercept, 2);
}

} // namespace
