// Idle coins, dungeon completion rewards, axes, research time and hero prices.
#include "balance/DataCalculation.h"

#include "balance/BalanceFixture.h"

namespace {

using DungeonType = EnumData::DungeonType;

class DataCalculationRewardsTest : public BalanceFixture {};

TEST_F(DataCalculationRewardsTest, IdleCoinsStopAtTwelveHours) {
    // 46 coins per kill at the fixture's starting level, times 25, times 60 minutes, is 69000.
    EXPECT_DOUBLE_EQ(DataCalculation::OffLineCoinsReward(60), 46.0 * 25 * 60);
    // The argument is in minutes, so the limit is 720: 1000 minutes pay the same 828000 as twelve
    // hours.
    EXPECT_DOUBLE_EQ(DataCalculation::OffLineCoinsReward(1000), DataCalculation::OffLineCoinsReward(720));
    EXPECT_DOUBLE_EQ(DataCalculation::OffLineCoinsReward(720), 46.0 * 25 * 720);
    EXPECT_EQ(DataCalculation::OffLineCoinsReward(-30), 0);
    GameData::boostIdleReward = 0.5f;
    // The bonus is a fraction added to 1, so 0.5 turns 69000 into 103500.
    EXPECT_DOUBLE_EQ(DataCalculation::OffLineCoinsReward(60), 46.0 * 25 * 60 * 1.5);
}

TEST_F(DataCalculationRewardsTest, DungeonRewardsByLevel) {
    struct Case {
        DungeonType type;
        int level;
        double reward;
    };
    // Levels below 0 pay 1, and levels past the last one repeat its reward, as gold rush 199 and
    // 200 do. Boss rush starts at 500 and rises by 10 a level up to 1490 at level 99, then by 5:
    // 1495 at 100 and 1740 at 149, where it stops.
    const Case cases[] = {
        {DungeonType::goldRush, -1, 1},         {DungeonType::goldRush, 0, 2240},
        {DungeonType::goldRush, 1, 2676},       {DungeonType::goldRush, 2, 35300},
        {DungeonType::goldRush, 74, 1.2e45},    {DungeonType::goldRush, 198, 455e123},
        {DungeonType::goldRush, 199, 2.03e126}, {DungeonType::goldRush, 200, 2.03e126},
        {DungeonType::goldRush, -40, 1},        {DungeonType::bossRush, -1, 1},
        {DungeonType::bossRush, 0, 500},        {DungeonType::bossRush, 99, 1490},
        {DungeonType::bossRush, 100, 1495},     {DungeonType::bossRush, 149, 1740},
        {DungeonType::bossRush, 150, 1740},     {DungeonType::lairRaid, 0, 10},
        {DungeonType::lairRaid, 12, 1410},      {DungeonType::lairRaid, 99, 194e15},
        {DungeonType::lairRaid, 100, 194e15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dungeon " << Idx(c.type) << " level " << c.level);
        EXPECT_DOUBLE_EQ(DataCalculation::OverDungeReward(c.type, c.level), c.reward);
    }
    GameData::currentDungeLevel = 3;
    // Without a level argument the reward is taken at the saved currentDungeLevel, here 3.
    EXPECT_DOUBLE_EQ(DataCalculation::OverDungeReward(DungeonType::lairRaid), 34);
}

TEST_F(DataCalculationRewardsTest, MineAxes) {
    EXPECT_EQ(DataCalculation::AxeCount(), 60);
    EXPECT_EQ(DataCalculation::AxeRecoverySeconds(), 900);
    GameData::axeLim = 5.9;
    GameData::axeRecovery = 15.7;
    // The fraction of the bonus is cut off, not rounded: 60 + 5.9 answers 65.
    EXPECT_EQ(DataCalculation::AxeCount(), 65);
    // The bonus is a percentage cut to a whole number first: 15 percent off 900 is 765, while 15.7
    // percent would leave about 758.
    EXPECT_EQ(DataCalculation::AxeRecoverySeconds(), 765);
}

TEST_F(DataCalculationRewardsTest, ResearchBonusRoundsToTheLongerTime) {
    EXPECT_EQ(DataCalculation::ResearchTime(7), 7);
    GameData::researchMult = 15.9;
    // 15.9 percent off 100 leaves 84.1 and off 7 leaves about 5.9; both answers are the next whole
    // number up, so a bonus never shortens research by more than its share.
    EXPECT_EQ(DataCalculation::ResearchTime(100), 85);
    EXPECT_EQ(DataCalculation::ResearchTime(7), 6);
    EXPECT_EQ(DataCalculation::ResearchTime(0), 0);
}

TEST_F(DataCalculationRewardsTest, HeroEnhancePrice) {
    // The price does not rise evenly: it gains 5 a level between 0 and 2, but 15 a level on
    // average between 2 and 10.
    EXPECT_EQ(DataCalculation::EnhanceHeroPrice(0), 15);
    EXPECT_EQ(DataCalculation::EnhanceHeroPrice(2), 25);
    EXPECT_EQ(DataCalculation::EnhanceHeroPrice(10), 145);
}

} // namespace
