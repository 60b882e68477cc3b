// The hero: critical and multi-shot rolls, the attack rhythm, targeting, the projectile pool,
// evasion, death and restoration.
#include <gtest/gtest.h>

#include <cmath>

#include "BattleFixture.h"
#include "battle/IBullet.h"
#include "engine/Animation.h"

namespace {

using ItemType = powerup::ItemType;

class PlayerTest : public BattleFixture {
protected:
    Player& Hero() { return *refs.player; }
    void SetLevel(ItemType t, int level) { GameData::pwData().pwItemsLvl[static_cast<size_t>(t)] = level; }
};

TEST_F(PlayerTest, CriticalChanceGrowsOnlyWithWholePercents) {
    Build();
    struct Row {
        int level;
        int threshold; // a draw r in [0, 999] is critical when r <= threshold
    };
    // Chance 0.1 %, 0.9 %, 1.0 % and 2.0 %: the shown percentage is cut to a whole number.
    // A saved level at the top of the range is always critical.
    const Row rows[] = {{0, 0}, {8, 0}, {9, 10}, {19, 20}, {2147483647, 999}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        SetLevel(ItemType::crch, row.level);
        constexpr int kDraws = 20000;
        engine::Random::InitState(99);
        std::vector<int> draws;
        for (int i = 0; i < kDraws; ++i) draws.push_back(engine::Random::Range(0, 1000));
        engine::Random::InitState(99);
        int crits = 0, expectedCrits = 0;
        for (int i = 0; i < kDraws; ++i) {
            const double d = Hero().Damage();
            const bool crit = d > DataCalculation::PlayerDamage();
            expectedCrits += draws[static_cast<size_t>(i)] <= row.threshold ? 1 : 0;
            crits += crit ? 1 : 0;
            ASSERT_EQ(crit, draws[static_cast<size_t>(i)] <= row.threshold) << "draw " << i;
        }
        EXPECT_EQ(crits, expectedCrits);
        // (T + 1) in 1000, give or take chance.
        EXPECT_NEAR(crits / static_cast<double>(kDraws), (row.threshold + 1) / 1000.0, 0.004);
    }
}

TEST_F(PlayerTest, CriticalHitMultipliesByCritPowerAndBossWaveByTheCollection) {
    Build();
    SetLevel(ItemType::crch, 99999); // always critical
    // Critical power 120 %: the factor (120 + 100) / 100 in float.
    EXPECT_DOUBLE_EQ(Hero().Damage(), 10 * static_cast<double>(2.2f));
    GameData::collectionEffect.assign(8, 0);
    GameData::collectionEffect[static_cast<size_t>(EnumData::CollectionBoostType::bossDmg)] = 0.5;
    GameData::level.wave = 4;
    EXPECT_DOUBLE_EQ(Hero().Damage(), 10 * static_cast<double>(2.2f) * 1.5);
    GameData::level.wave = 3;
    EXPECT_DOUBLE_EQ(Hero().Damage(), 10 * static_cast<double>(2.2f));
}

TEST_F(PlayerTest, TheBossDamageBonusHoldsOnlyForTheStandardBoss) {
    Build();
    SetLevel(ItemType::crch, 99999); // always critical: 10 x 2.2
    GameData::collectionEffect.assign(8, 0);
    GameData::collectionEffect[static_cast<size_t>(EnumData::CollectionBoostType::bossDmg)] = 0.5;
    // A dungeon entered while the standard level stood at its boss keeps wave 4 underneath.
    GameData::level.wave = 4;
    using Mode = EnumData::GameMode;
    const struct {
        Mode mode;
        double factor;
    } rows[] = {{Mode::standart, 1.5}, {Mode::bossRush, 1}, {Mode::goldRush, 1}, {Mode::lairRaid, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.mode));
        GameData::gameMode = row.mode;
        EXPECT_DOUBLE_EQ(Hero().Damage(), 10 * static_cast<double>(2.2f) * row.factor);
    }
}

TEST_F(PlayerTest, DoubleAndTripleShotsFollowTheirRollsAndComeAtTenthsOfASecond) {
    Build();
    Step(0.05);                   // the hero starts
    SetLevel(ItemType::dbs, 300); // trunc(10 * 30.0) = 300: draws of 1..300 succeed
    SetLevel(ItemType::tps, 100); // 1..100
    constexpr int kAttacks = 3000;
    engine::Random::InitState(5);
    std::vector<std::pair<int, int>> draws;
    for (int i = 0; i < kAttacks; ++i) {
        const int d = engine::Random::Range(1, 1000);
        const int t = engine::Random::Range(1, 1000);
        draws.emplace_back(d, t);
    }
    engine::Random::InitState(5);
    // Nothing fires while no time passes: the schedule gathers every attack's shots.
    size_t at[3] = {};
    int seen[4] = {};
    for (int i = 0; i < kAttacks; ++i) {
        Hero().Attack();
        const auto [d, t] = draws[static_cast<size_t>(i)];
        const int count = 1 + ((d <= 300 || t <= 100) ? 1 : 0) + (t <= 100 ? 1 : 0);
        ++seen[count];
        for (int k = 0; k < count; ++k) ++at[k];
        // shotDelay 0.2 at animation speed 2: 0.1 s after the attack starts, then 0.1 s apart.
        size_t found[3] = {};
        for (float s : Hero().scheduledShots()) {
            const int k = static_cast<int>(std::lround(s * 10)) - 1;
            ASSERT_TRUE(k >= 0 && k < 3) << s;
            ASSERT_NEAR(s, 0.1f * (k + 1), 1e-6);
            ++found[k];
        }
        ASSERT_EQ(found[0], at[0]) << "attack " << i;
        ASSERT_EQ(found[1], at[1]) << "attack " << i;
        ASSERT_EQ(found[2], at[2]) << "attack " << i;
    }
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
    EXPECT_GT(seen[3], 0);
}

TEST_F(PlayerTest, AtLevelZeroTheHeroNeverShootsTwice) {
    Build();
    Step(0.05);
    for (int i = 0; i < 2000; ++i) {
        EXPECT_FALSE(Hero().DoubleShot());
        EXPECT_FALSE(Hero().TripleShot());
    }
}

TEST_F(PlayerTest, NoAttackWhileScrollingAndTheFirstComesAtOnceAfterwards) {
    Build();
    for (GroundMover* g : refs.grounds) g->_diatance = 4; // a long opening scroll
    Step(3.5);
    ASSERT_TRUE(Hero().isMove());
    EXPECT_LT(Hero()._attackDelay, -2.0f); // the timer ran on
    EXPECT_TRUE(Hero().scheduledShots().empty());
    EXPECT_EQ(Hero()._animation->currentTrack(), "dash");
    ASSERT_TRUE(RunUntil([&] { return !Hero().isMove(); }, 1));
    // The ground moves before the hero in a frame: the attack starts in the frame the scroll ends.
    EXPECT_EQ(Hero()._animation->currentTrack(), "attack");
    EXPECT_EQ(Hero().scheduledShots().size(), 1u);
}

TEST_F(PlayerTest, WithTenProjectilesInFlightAFurtherShotIsLost) {
    Build();
    WeakHero();
    // An enemy within the hero's range, so that a free projectile has a target.
    ASSERT_TRUE(RunUntil(
        [&] { return !ShownEnemies().empty() && ShownEnemies().front()->GetPosition().x <= Hero()._range; }, 5));
    ASSERT_EQ(Hero()._bullets.size(), 10u);
    for (IBullet* b : Hero()._bullets) {
        b->SetIsShot(true);
        b->BulletObject()->SetActive(false);
    }
    EXPECT_EQ(Hero().ShotCount(), 10);
    Hero().ToDmage();
    for (IBullet* b : Hero()._bullets) EXPECT_FALSE(b->BulletObject()->activeSelf());
    // One free again: it flies.
    Hero()._bullets[3]->SetIsShot(false);
    Hero().ToDmage();
    EXPECT_TRUE(Hero()._bullets[3]->BulletObject()->activeSelf());
    EXPECT_EQ(Hero().ShotCount(), 10);
}

TEST_F(PlayerTest, AnEnemyIsAimedAtOnlyOnceItHasWalkedIntoView) {
    Build();
    WeakHero();
    ASSERT_TRUE(RunUntil([&] { return !ShownEnemies().empty(); }, 5));
    Enemy* first = ShownEnemies().front();
    ASSERT_GT(first->GetPosition().x, Hero()._range); // it comes in from beyond the view's edge
    EXPECT_LT(Hero()._range, 540.0f);
    Hero().ToDmage();
    EXPECT_EQ(Hero().currentEnemy(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return first->GetPosition().x <= Hero()._range; }, 5));
    Hero().ToDmage();
    EXPECT_NE(Hero().currentEnemy(), nullptr);
}

TEST_F(PlayerTest, TheBossIsTheTargetWheneverItIsShown) {
    GameData::level.wave = 4;
    Build();
    WeakHero();
    ASSERT_TRUE(RunUntil([&] { return !ShownEnemies().empty(); }, 5));
    Enemy* boss = refs.enemyBase->boss();
    ASSERT_TRUE(boss->shown());
    refs.enemyBase->_enemies.front()->Action(); // an ordinary enemy on the field as well
    Hero().ToDmage();
    EXPECT_EQ(Hero().currentEnemy(), boss);
}

TEST_F(PlayerTest, EvasionNeverSkipsAHitOfZeroOrLess) {
    Build();
    Step(0.05);
    GameData::boostEvasion = 100; // every draw 0..99 is below it
    const double full = Hero()._currentHealth;
    EXPECT_TRUE(Hero().TakeDamage(30));
    EXPECT_DOUBLE_EQ(Hero()._currentHealth, full);
    Hero()._currentHealth = 50;
    EXPECT_TRUE(Hero().TakeDamage(-11)); // a heal always lands
    EXPECT_DOUBLE_EQ(Hero()._currentHealth, 61);
    GameData::boostEvasion = 0;
    EXPECT_TRUE(Hero().TakeDamage(20));
    EXPECT_DOUBLE_EQ(Hero()._currentHealth, 41);
}

TEST_F(PlayerTest, RegeneratesAFifthOfTheRecoveryEveryFifthOfASecondUpToTheMaximum) {
    Build();
    Step(0.05);
    GameData::boostDamage = -100;
    Hero()._currentHealth = 50;
    // The next step falls between two frames (a step on a frame's edge could land on either
    // side of it): steps at 0.11, 0.31, ..., 0.91 s, five in the second.
    Hero()._hpRecDelay = 0.11f;
    Step(1.0);
    // Recovery 7 per second at level 0, in steps of 1.4.
    EXPECT_NEAR(Hero()._currentHealth, 57, 1e-6);
    Step(30);
    EXPECT_DOUBLE_EQ(Hero()._currentHealth, DataCalculation::PlayerHealth());
}

// Recovery is per second and attack speed is hits per second: a step that restarts from the
// frame it ran in would lose that frame's overshoot every time (a 0.2 s step then takes 13
// frames of 1/60 s, a one-second attack 61).
TEST_F(PlayerTest, RecoveryKeepsItsPerSecondPace) {
    Build();
    for (GroundMover* g : refs.grounds) g->_diatance = 100; // no enemy comes: nothing hurts
    Step(0.05);
    Hero()._currentHealth = 20;
    Hero()._hpRecDelay = 0.11f; // between two frames, as above
    Step(10);
    // Fifty steps of 1.4 (recovery 7 per second at level 0): 70 in ten seconds. Steps that
    // restarted from their frame would come every 13 frames, 46 of them.
    EXPECT_NEAR(Hero()._currentHealth, 20 + 70, 1e-6);
}

TEST_F(PlayerTest, AttacksComeAtTheirRateOverMinutes) {
    WeakHero(); // the wave never ends, so the hero never moves on
    GameData::boostHealth = 1e9;
    Build();
    ASSERT_TRUE(RunUntil([&] { return !ShownEnemies().empty() && !Hero().isMove(); }, 30));
    const float h = DataCalculation::PlayerHitPerSeconds();
    int attacks = 0;
    float last = Hero()._attackDelay;
    for (int frame = 0; frame < 120 * 60; ++frame) {
        Step(1.0 / 60);
        attacks += Hero()._attackDelay > last;
        last = Hero()._attackDelay;
    }
    ASSERT_FALSE(Hero().isMove());
    EXPECT_NEAR(attacks, 120 * h, 1);
}

TEST_F(PlayerTest, DeathFreezesTheGameAndTheDefeatRestoresTheHero) {
    Build();
    Step(0.05);
    GameData::boost.speedBoost = 30; // the speed boost runs: the game resumes at double speed
    Hero().TakeDamage(1000);
    EXPECT_TRUE(Hero()._dying);
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_EQ(Hero()._animation->currentTrack(), "death");
    EXPECT_TRUE(Hero()._animation->unscaledTime);
    auto states = sink.Named("player_state");
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(Param(*states[0], "State")->text, "Hero_Die");
    // A second blow while dying changes nothing.
    Hero().Die();
    EXPECT_EQ(Count("player_state"), 1);
    Step(3.4);
    EXPECT_EQ(engine::Time::timeScale, 2);
    EXPECT_FALSE(Hero()._dying);
    EXPECT_DOUBLE_EQ(Hero()._currentHealth, DataCalculation::PlayerHealth());
    EXPECT_FALSE(Hero()._animation->unscaledTime);
}

TEST_F(PlayerTest, ChangeHeroRebuildsThePoolFromTheNewShot) {
    Build();
    Step(0.05);
    std::vector<IBullet*> before = Hero()._bullets;
    IBullet* shot = Hero()._bullet->Clone();
    HeroLook look;
    look.shot = shot;
    look.delayShot = 0.5f;
    look.sprite = "hero_2";
    Hero().ChangeHero(look);
    EXPECT_EQ(Hero()._currentBullet, shot);
    EXPECT_EQ(Hero()._shotDelay, 0.5f);
    EXPECT_EQ(Hero()._sprite->id, "hero_2");
    ASSERT_EQ(Hero()._bullets.size(), 10u);
    for (IBullet* b : before) EXPECT_TRUE(b->BulletObject()->destroyed());
    // Switching the template back and forth leaves the pool alone.
    Hero().SetNormalStatus();
    EXPECT_EQ(Hero()._currentBullet, Hero()._bullet);
    EXPECT_EQ(Hero()._bullets.size(), 10u);
}

} // namespace
