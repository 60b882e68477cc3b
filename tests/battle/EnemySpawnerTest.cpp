// Scripted standard battles: waves, boss, level advance, defeats and the call-boss button.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/LostManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

// Plays whole standard battles through the wave driver and checks them by the order of their
// announcements, the state left in GameData and the analytics sent. Listen turns events into
// strings in one log, so a test can compare a sequence, count entries or wait until something
// arrives. Saved progress is written to GameData before Build, because the first frame starts the
// battle from it. Tests clear the log between phases so that its front entry belongs to the phase
// under test.
class EnemySpawnerTest : public BattleFixture {
protected:
    // A log of the battle's announcements: "enemy", "boss", "wave N", "level N", "die".
    void Listen() {
        EventManager::EnemySpawn += [this](bool boss) { log.push_back(boss ? "boss" : "enemy"); };
        // Level and wave are read when the event is raised, after the driver has advanced them:
        // the first wave logs "wave 1", and a boss kill logs "wave 0" with the next level.
        EventManager::WaveComplete += [this] {
            log.push_back("wave " + std::to_string(GameData::level.wave) + " level " +
                          std::to_string(GameData::level.level));
        };
        EventManager::PlayerDie += [this] { log.push_back("die"); };
    }
    bool callBossShown() const { return refs.callBoss->object()->activeSelf(); }
    std::vector<std::string> log;
};

TEST_F(EnemySpawnerTest, LevelZeroIsFourSingleEnemyWavesThenTheBoss) {
    Listen();
    Build();
    ASSERT_TRUE(RunUntil([] { return GameData::level.level == 1; }, 60));
    const std::vector<std::string> expected = {"enemy", "wave 1 level 0", "enemy", "wave 2 level 0",
                                               "enemy", "wave 3 level 0", "enemy", "wave 4 level 0",
                                               "boss",  "wave 0 level 1"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(GameData::level.wave, 0);
    EXPECT_EQ(BattleStats::bossWins, 1);
    // Four ordinary enemies, one per wave, and the boss: 4 + 1 = 5.
    EXPECT_EQ(BattleStats::kills, 5);
    // Four kills at level 0's 46 coins; the boss pays at level 1's 40, since its death
    // advances the level before its coins are granted.
    EXPECT_DOUBLE_EQ(GameData::currency.coins, 4 * 46.0 + 40.0);
    EXPECT_DOUBLE_EQ(BattleStats::coinsEarned, 4 * 46.0 + 40.0);
    EXPECT_EQ(Count("player_state"), 2); // "Boss_Spawn" and "Level_Complete"
}

TEST_F(EnemySpawnerTest, DyingToAnOrdinaryWaveAtLevelZeroFarmsWithoutABoss) {
    Listen();
    Build();
    WeakHero();
    ASSERT_TRUE(RunUntil([&] { return !ShownEnemies().empty(); }, 10));
    refs.player->_currentHealth = 1; // the first hit finishes the hero
    ASSERT_TRUE(RunUntil([&] { return refs.player->_dying; }, 10));
    EXPECT_EQ(engine::Time::timeScale, 0);
    // Frozen for 3.3 s of real time, then the defeat is announced.
    Step(3.2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "die"), 0);
    Step(0.2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "die"), 1);
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_EQ(GameData::level.level, 0);
    // The wave jumps straight to 4, the boss stage, although no boss was met. The boss now waits
    // for the button instead of arriving by itself.
    EXPECT_EQ(GameData::level.wave, 4);
    EXPECT_TRUE(callBossShown());
    EXPECT_FALSE(refs.player->_dying);
    EXPECT_DOUBLE_EQ(refs.player->_currentHealth, DataCalculation::PlayerHealth());
    EXPECT_TRUE(refs.lostPanel->activeSelf());

    // Farming: waves of ordinary enemies, no boss, the wave stays 4.
    GameData::boostDamage = 0;
    log.clear();
    Step(20);
    EXPECT_GE(std::count(log.begin(), log.end(), "enemy"), 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "boss"), 0);
    EXPECT_EQ(GameData::level.wave, 4);
    EXPECT_EQ(GameData::level.level, 0);

    // The button brings the boss, alone.
    log.clear();
    ASSERT_TRUE(refs.callBoss->Click());
    EXPECT_FALSE(callBossShown());
    ASSERT_TRUE(RunUntil([&] { return !log.empty(); }, 5));
    EXPECT_EQ(log.front(), "boss");
    ASSERT_TRUE(RunUntil([] { return GameData::level.level == 1; }, 30));
}

TEST_F(EnemySpawnerTest, DyingToTheBossKeepsTheLevelAndFarmsOrdinaryEnemies) {
    GameData::level.level = 3;
    GameData::level.wave = 4; // a saved boss stage brings the boss at once
    Listen();
    Build();
    WeakHero();
    ASSERT_TRUE(RunUntil([&] { return !log.empty(); }, 5));
    EXPECT_EQ(log.front(), "boss");
    refs.player->_currentHealth = 1;
    ASSERT_TRUE(RunUntil([&] { return std::count(log.begin(), log.end(), "die") == 1; }, 10));
    EXPECT_EQ(GameData::level.level, 3);
    EXPECT_EQ(GameData::level.wave, 4);
    EXPECT_TRUE(callBossShown());
    EXPECT_EQ(BattleStats::bossLosses, 1);

    auto states = sink.Named("Boss_State");
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(Param(*states[0], "State")->text, "Hero_Die");
    // Health is still full at the defeat because the weak hero took nothing off it, so the exact
    // comparison holds.
    EXPECT_EQ(Param(*states[0], "Boss_Health")->real, DataCalculation::EnemyHealth(true));
    auto players = sink.Named("player_state");
    ASSERT_FALSE(players.empty());
    EXPECT_EQ(Param(*players.back(), "State")->text, "Boss_Time_Over");

    log.clear();
    ASSERT_TRUE(RunUntil([&] { return !log.empty(); }, 5));
    EXPECT_EQ(log.front(), "enemy");
}

TEST_F(EnemySpawnerTest, RunningOutOfBossTimeIsADefeatWithTheHeroAlive) {
    GameData::level.wave = 4;
    Listen();
    Build();
    WeakHero();
    GameData::boostEvasion = 100; // every hit misses: the hero cannot die
    ASSERT_TRUE(RunUntil([&] { return !log.empty(); }, 5));
    ASSERT_EQ(log.front(), "boss");
    ASSERT_TRUE(refs.locInfo->bossBarShown());
    // The boss has 20 s in the handler data. After 19.5 s the fight must still be on, and the next
    // check allows one more second for the time to run out.
    Step(19.5);
    EXPECT_EQ(std::count(log.begin(), log.end(), "die"), 0);
    ASSERT_TRUE(RunUntil([&] { return std::count(log.begin(), log.end(), "die") == 1; }, 1));
    EXPECT_GT(refs.player->_currentHealth, 0);
    EXPECT_FALSE(refs.player->_dying);
    EXPECT_EQ(engine::Time::timeScale, 1); // no death freeze
    EXPECT_FALSE(refs.locInfo->bossBarShown());
    EXPECT_EQ(GameData::level.level, 0);
    EXPECT_EQ(GameData::level.wave, 4);
    auto states = sink.Named("Boss_State");
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(Param(*states[0], "State")->text, "Time_Over");
    EXPECT_EQ(Param(*states[0], "Time_To_Over")->text, "0.0");
    EXPECT_EQ(Count("player_state"), 1); // only "Boss_Spawn"
}

TEST_F(EnemySpawnerTest, LocationChangesAtLevelsTenAndFifteen) {
    GameData::level.level = 9;
    GameData::level.wave = 4;
    Build();
    StrongHero();
    // Looks the boss up on every call, because a change of location rebuilds the pool and destroys
    // the old enemies; a stored pointer would be stale.
    auto firstSprite = [&] { return refs.enemyBase->_bosses.front()->_sprite->id; };
    Step(0.1);
    EXPECT_EQ(refs.spawner->_currentGround, 0); // (9 / 2) mod 2
    EXPECT_EQ(firstSprite(), "b_0");            // (9 / 2) mod 4
    ASSERT_TRUE(RunUntil([] { return GameData::level.level == 10; }, 30));
    EXPECT_EQ(refs.spawner->_currentGround, 1); // (10 / 2) mod 2
    EXPECT_EQ(firstSprite(), "b_1");            // (10 / 2) mod 4
    // Kept only to compare addresses: finding the same object after the next level shows that the
    // pool was not rebuilt.
    const Enemy* boss = refs.enemyBase->_bosses.front();

    // Setting the boss stage by hand and calling the boss skips the four waves that would
    // otherwise come first.
    GameData::level.wave = 4;
    refs.spawner->CallBoss();
    ASSERT_TRUE(RunUntil([] { return GameData::level.level == 11; }, 30));
    EXPECT_EQ(refs.enemyBase->_bosses.front(), boss); // 11 mod 5: the same location
    EXPECT_EQ(refs.spawner->_currentGround, 1);

    // One boss kill from here reaches 15, the next multiple of 5 after 10, where the location
    // changes again.
    GameData::level.level = 14;
    refs.spawner->CallBoss();
    ASSERT_TRUE(RunUntil([] { return GameData::level.level == 15; }, 30));
    EXPECT_EQ(firstSprite(), "b_3"); // (15 / 5) mod 4
    EXPECT_EQ(refs.spawner->_currentGround, 1);
}

TEST_F(EnemySpawnerTest, BossKillReportsWaveBossAndPlayerStateInOrderWithTheNewLevel) {
    GameData::level.level = 41;
    GameData::level.wave = 4;
    Build();
    StrongHero();
    ASSERT_TRUE(RunUntil([] { return GameData::level.level == 42; }, 30));
    std::vector<std::string> names;
    // Session records are not part of the boss's sequence, so they are left out before the order
    // is compared. The first player_state left is the boss's arrival, and the other three follow
    // from its death.
    for (auto& r : sink.records)
        if (r.name != "session_resume") names.push_back(r.name);
    const std::vector<std::string> expected = {"player_state", "Wave_Complete", "Boss_State", "player_state"};
    EXPECT_EQ(names, expected);
    const auto& boss = *sink.Named("Boss_State").front();
    EXPECT_EQ(Param(boss, "State")->text, "Complete");
    // The boss was fought at level 41, but the level advances before the report is sent, so the
    // record carries 42.
    EXPECT_EQ(Param(boss, "Level_Id")->integer, 42);
    EXPECT_EQ(Param(boss, "Boss_Health")->real, 0);
    const auto& done = *sink.Named("player_state").back();
    EXPECT_EQ(Param(done, "State")->text, "Level_Complete");
    EXPECT_EQ(Param(done, "Level_Id")->integer, 42);
}

TEST_F(EnemySpawnerTest, SavedWaveAndLevelOutsideTheirRangeAreClamped) {
    GameData::level.level = -7;
    GameData::level.wave = 12;
    Build();
    Step(0.1);
    EXPECT_EQ(GameData::level.level, 0);
    // Wave 4 is the highest, the boss stage, so a saved 12 ends there, while level -7 rises to 0.
    EXPECT_EQ(GameData::level.wave, 4);
    EXPECT_EQ(refs.spawner->_currentGround, 0);
}

TEST_F(EnemySpawnerTest, TheLongestBossTimeShowsItsSeconds) {
    // The largest 32-bit int, so adding even one second would overflow. The nearest float is
    // 2147483648, so text made straight from a float would not match the digits expected below.
    GameData::boostBossTime = 2147483647;
    GameData::level.wave = 4;
    Listen();
    Build();
    ASSERT_TRUE(RunUntil([&] { return !log.empty(); }, 5)); // the boss arrives
    Step(1.0 / 60);
    ASSERT_TRUE(refs.locInfo->bossBarShown());
    EXPECT_EQ(refs.locInfo->_bossTimeText->text, "2147483647");
}

TEST_F(EnemySpawnerTest, ABossKillAtTheTopLevelStaysThere) {
    GameData::level.level = 2147483647;
    GameData::level.wave = 4;
    Build();
    Step(0.1);
    // Raises the boss's death directly instead of fighting; true marks a boss. Level + 1 would not
    // fit in an int here, so the level stays while the wave still returns to 0.
    EventManager::EnemyDeath.Raise(true);
    EXPECT_EQ(GameData::level.level, 2147483647);
    EXPECT_EQ(GameData::level.wave, 0);
}

TEST_F(EnemySpawnerTest, OtherModesLeaveTheStandardDriverIdle) {
    Listen();
    Build();
    Step(0.1);
    // The mode changes after the standard battle has started, so the test covers a running driver
    // that has to fall silent, not one that was never started.
    GameData::gameMode = EnumData::GameMode::goldRush;
    log.clear();
    Step(5);
    EXPECT_TRUE(log.empty());
    // In standard mode this event would set the wave to 4, show the button and open the lost
    // panel. The three checks below show that none of it happens.
    EventManager::PlayerDie.Raise(); // a dungeon defeat
    EXPECT_EQ(GameData::level.wave, 0);
    EXPECT_FALSE(callBossShown());
    EXPECT_FALSE(refs.lostPanel->activeSelf());
}

} // namespace
