// Enemies, their pool, their handler's rhythm, death pay, loot and the health bar.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/HealthBar.h"
#include "battle/IBullet.h"
#include "battle/LootItem.h"
#include "battle/LootSpawner.h"
#include "engine/Animation.h"
#include "engine/ui/Slider.h"

namespace {

class EnemyTest : public BattleFixture {
protected:
    // A pool built on its own, without the wave driver: the enemies only walk and fight.
    EnemyBase& Pool() {
        // Built on the first call and returned unchanged afterwards, so a test can call Pool again
        // without a second hero or pool appearing.
        if (!base) {
            engine::Object* o = Scene().CreateChild("Enemies");
            hero = Scene().CreateChild("Hero");
            hero->localPosition = {100, 420};
            target = hero->AddComponent<Dummy>();
            base = o->AddComponent<EnemyBase>();
            // Matches the four Enemy/Level_ folders of the fixture data; the location index is
            // taken modulo this number.
            base->_levelCount = 4;
            base->_sHandler.startPosition = {{600, 400}, {600, 420}, {600, 440}, {600, 460}};
            base->_sHandler.endPosition = {200, 430};
            base->_sHandler.longShotPosition = {400, 430};
            base->_sHandler.speed = 1;
            base->_sHandler.attackDelay = 1;
            // The handler is given just the hero object, so hits reach Dummy because it is a
            // component of that object.
            base->_sHandler.playerPositon = hero;
            base->_coinPositon = {40, 545};
        }
        return *base;
    }
    // A hero that only counts the hits it takes.
    struct Dummy final : engine::Behaviour, ITarget {
        std::vector<double> hits;
        std::vector<double> at;
        bool isCrit() const override { return false; }
        void SetIsCrit(bool) override {}
        // Keeps the damage and the game time at the same index in two lists. It has no health and
        // answers true to every hit, so the fight goes on for as long as the test steps it.
        bool TakeDamage(double d) override {
            hits.push_back(d);
            at.push_back(engine::Time::time);
            return true;
        }
        engine::Object* GetObject() override { return object(); }
        engine::Vec2 GetPosition() override { return object()->position(); }
    };
    EnemyBase* base = nullptr;
    engine::Object* hero = nullptr;
    Dummy* target = nullptr;
};

TEST_F(EnemyTest, PoolCyclesThroughTheKindsAndKeepsBossesApart) {
    // A second asset in the same folder adds to the kinds already there instead of replacing them.
    data.Add("Enemy/Level_1", "more.json", "[" + EnemyJson("x_1", false) + "," + EnemyJson("y_1", false) + "]");
    GameData::level.level = 2; // (2 / 2) mod 4 = location 1: kinds m_1, x_1, y_1 and a boss
    EnemyBase& pool = Pool();
    engine::Random::InitState(3);
    pool.CreateBase();
    // Three ordinary kinds are repeated until there are ten enemies; the boss is not repeated.
    ASSERT_EQ(pool._enemies.size(), 10u);
    ASSERT_EQ(pool._bosses.size(), 1u);
    EXPECT_TRUE(pool.boss()->isBoss);
    EXPECT_EQ(pool.boss()->_sprite->id, "b_1");
    int count[3] = {};
    for (Enemy* e : pool._enemies) {
        EXPECT_FALSE(e->isBoss);
        EXPECT_FALSE(e->shown());
        const std::string& id = e->_sprite->id;
        // Slot 2 takes whatever is neither m_1 nor x_1. Counting by kind makes the check
        // independent of the shuffled order.
        count[id == "m_1" ? 0 : id == "x_1" ? 1 : 2]++;
    }
    // 0 1 2 0 1 2 0 1 2 0.
    EXPECT_EQ(count[0], 4);
    EXPECT_EQ(count[1], 3);
    EXPECT_EQ(count[2], 3);
}

TEST_F(EnemyTest, ShuffleMovesEveryEntry) {
    EnemyBase& pool = Pool();
    pool.CreateBase();
    for (int round = 0; round < 50; ++round) {
        // A copy, since SetRandom reorders the pool in place. Pointers are compared because all
        // ten enemies here share one sprite. A plain shuffle often leaves some entry where it was,
        // and that would fail here.
        const std::vector<Enemy*> before = pool._enemies;
        pool.SetRandom();
        for (size_t i = 0; i < before.size(); ++i) EXPECT_NE(pool._enemies[i], before[i]) << round << ":" << i;
    }
}

TEST_F(EnemyTest, AFolderWithASingleEntryIsNotExpanded) {
    data.Add("Enemy/GoldRush", "g.json", "[" + EnemyJson("gold", false) + "]");
    GameData::gameMode = EnumData::GameMode::goldRush;
    EnemyBase& pool = Pool();
    pool.CreateBase();
    EXPECT_EQ(pool._enemies.size(), 1u);
    // The folder has no boss entry, so boss() gives null; code that runs in other modes must allow
    // for that.
    EXPECT_EQ(pool.boss(), nullptr);
    EXPECT_EQ(pool.FolderName(), "Enemy/GoldRush");
}

TEST_F(EnemyTest, FolderFollowsTheModeAndClampsTheLairRaidLevel) {
    EnemyBase& pool = Pool();
    struct Row {
        EnumData::GameMode mode;
        int level;
        int lair;
        const char* folder;
    };
    // Up to level 10 the index is (level / 2) mod 4, and above it (level / 5) mod 4: 9 gives 4 mod
    // 4 = 0, 10 gives 5 mod 4 = 1, 11 gives 2 and 35 gives 7 mod 4 = 3. Negative levels count as
    // 0. A lair level is divided by 5 and held between 0 and 2, so 99 ends at 2.
    const Row rows[] = {
        {EnumData::GameMode::standart, 0, 0, "Enemy/Level_0"},
        {EnumData::GameMode::standart, 9, 0, "Enemy/Level_0"},
        {EnumData::GameMode::standart, 10, 0, "Enemy/Level_1"},
        {EnumData::GameMode::standart, 11, 0, "Enemy/Level_2"},
        {EnumData::GameMode::standart, 20, 0, "Enemy/Level_0"},
        {EnumData::GameMode::standart, 35, 0, "Enemy/Level_3"},
        {EnumData::GameMode::standart, -4, 0, "Enemy/Level_0"},
        {EnumData::GameMode::bossRush, 7, 0, "Enemy/BossRush"},
        {EnumData::GameMode::lairRaid, 0, 4, "Enemy/LairRaid/Level_0"},
        {EnumData::GameMode::lairRaid, 0, 5, "Enemy/LairRaid/Level_1"},
        {EnumData::GameMode::lairRaid, 0, 99, "Enemy/LairRaid/Level_2"},
        {EnumData::GameMode::lairRaid, 0, -8, "Enemy/LairRaid/Level_0"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.folder);
        GameData::gameMode = r.mode;
        GameData::level.level = r.level;
        // Three entries are needed because the lair raid's level is read from index 2.
        GameData::dungeData.assign(3, DungeData{});
        GameData::dungeData[2].level = r.lair;
        EXPECT_EQ(pool.FolderName(), r.folder);
    }
}

TEST_F(EnemyTest, TheBossAlwaysWalksLaneThree) {
    EnemyBase& pool = Pool();
    pool.CreateBase();
    Enemy* boss = pool.boss();
    // Repeated because a lane picked at random could be 3 once by chance; twenty approaches in a
    // row make that very unlikely.
    for (int i = 0; i < 20; ++i) {
        boss->Action();
        auto* h = static_cast<StandartEnemyHandler*>(boss->handler.get());
        EXPECT_EQ(h->lane, 3);
        EXPECT_EQ(boss->object()->localPosition.y, 460);
        EXPECT_GE(boss->object()->sortingOrder, 30);
        EXPECT_LT(boss->object()->sortingOrder, 40);
        // Ends this approach so that the next Action starts a fresh one from the lane's start
        // position.
        boss->Hide();
    }
}

TEST_F(EnemyTest, FirstAttackOnArrivalThenEveryAttackDelayEachLandingAfterTheAnimationDelay) {
    EnemyBase& pool = Pool();
    pool.CreateBase();
    Enemy* e = pool._enemies.front();
    const float start = engine::Time::time;
    e->Action();
    // The approach lasts 1 / speed = 1 s; the first attack starts on arrival and lands 0.3 s
    // later, the next ones every second after that.
    Step(4.0);
    // Hits are due at about 1.3, 2.3 and 3.3 s, so three fit into the 4 s and the fourth, at 4.3
    // s, does not.
    ASSERT_GE(target->at.size(), 3u);
    // The tolerance of 0.04 s is a little over two frames of 1/60 s, since events can only fall on
    // frame boundaries.
    EXPECT_NEAR(target->at[0] - start, 1.3, 0.04);
    EXPECT_NEAR(target->at[1] - target->at[0], 1.0, 0.04);
    EXPECT_NEAR(target->at[2] - target->at[1], 1.0, 0.04);
    EXPECT_DOUBLE_EQ(target->hits[0], DataCalculation::EnemyDamage(false));
    EXPECT_EQ(e->object()->localPosition.x, 200);
}

TEST_F(EnemyTest, ARangedEnemyStopsFurtherAndHitsThroughItsProjectile) {
    data.Add("Enemy/Level_2", "r.json", "[" + EnemyJson("r_2", false, "bolt") + "]");
    GameData::level.level = 4; // location 2
    EnemyBase& pool = Pool();
    pool.CreateBase();
    Enemy* e = nullptr;
    // The folder also holds the melee m_2 and the pool is shuffled, so the ranged enemy is found
    // by its sprite.
    for (Enemy* c : pool._enemies)
        if (c->_sprite->id == "r_2") e = c;
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->_bullet, nullptr);
    e->Action();
    Step(1.35); // arrived at 1 s, the hit lands 0.3 s later: the bolt leaves
    EXPECT_EQ(e->object()->localPosition.x, 400);
    EXPECT_TRUE(e->_bullet->isShot());
    EXPECT_TRUE(target->hits.empty());
    // 300 px at 600 px per second.
    Step(0.6);
    ASSERT_EQ(target->hits.size(), 1u);
    EXPECT_FALSE(e->_bullet->isShot());
}

TEST_F(EnemyTest, AShotThatArrivesAfterTheDeathDoesNothing) {
    EnemyBase& pool = Pool();
    pool.CreateBase();
    Enemy* e = pool._enemies.front();
    e->Action();
    int deaths = 0;
    EventManager::EnemyDeath += [&](bool) { ++deaths; };
    EXPECT_TRUE(e->TakeDamage(1e9));
    EXPECT_FALSE(e->shown());
    // A projectile already in the air can reach an enemy that is dead; the false answer and the
    // single death show that it is not killed and paid for twice.
    EXPECT_FALSE(e->TakeDamage(5));
    EXPECT_EQ(deaths, 1);
}

TEST_F(EnemyTest, DeathIsAnnouncedBeforeItsCoinsArrive) {
    EnemyBase& pool = Pool();
    pool.CreateBase();
    Enemy* e = pool._enemies.front();
    e->Action();
    std::vector<std::string> order;
    // Records the balance at the moment of the announcement, which must still be 0. This order
    // lets a boss's death advance the level before its coins are worked out.
    EventManager::EnemyDeath += [&](bool) { order.push_back("death " + std::to_string(GameData::currency.coins)); };
    EventManager::CoinsChange += [&](double amount, bool) { order.push_back("coins " + std::to_string(amount)); };
    float shake = 0;
    EventManager::ShakeCamera += [&](float s) { shake = s; };
    e->TakeDamage(1e9);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], "death 0.000000");
    EXPECT_EQ(order[1], "coins 46.000000");
    EXPECT_EQ(shake, 1);
}

TEST_F(EnemyTest, DeathSendsTheLootToTheCoinCounter) {
    EnemyBase& pool = Pool();
    pool.CreateBase();
    Enemy* e = pool._enemies.front();
    e->Action();
    Step(0.5);
    e->TakeDamage(1e9);
    LootSpawner* loot = e->_lootSpawner;
    // The dead enemy is hidden, and loot still attached to it would vanish too.
    EXPECT_NE(loot->object()->parent(), e->object()); // left behind on the field
    // Two items, from the loot value of 2 in EnemyJson. They are at stage 1 on the way to the
    // counter and back at 0, hidden, once they have arrived.
    ASSERT_EQ(loot->_items.size(), 2u);
    for (LootItem* item : loot->_items) EXPECT_EQ(item->stage(), 1);
    ASSERT_TRUE(RunUntil([&] { return loot->_items[0]->stage() == 0 && loot->_items[1]->stage() == 0; }, 5));
    for (LootItem* item : loot->_items) EXPECT_FALSE(item->object()->activeSelf());
    // The next approach takes its loot back.
    e->Action();
    EXPECT_EQ(loot->object()->parent(), e->object());
}

TEST_F(EnemyTest, HealthBarTrailCatchesUpWithTheHealth) {
    EnemyBase& pool = Pool();
    pool.CreateBase();
    Enemy* e = pool.boss();
    e->Action();
    HealthBar* bar = e->_healthBar;
    EXPECT_FLOAT_EQ(bar->health(), 1);
    e->TakeDamage(DataCalculation::EnemyHealth(true) / 2);
    EXPECT_FLOAT_EQ(bar->health(), 0.5f);
    // The bar drops at once while the trail stays at the old value, then closes the gap within the
    // second stepped below.
    EXPECT_FLOAT_EQ(bar->trail(), 1);
    Step(1);
    EXPECT_NEAR(bar->trail(), 0.5f, 1e-3);
    bar->TakeDamage(0);
    EXPECT_FLOAT_EQ(bar->trail(), 0); // at zero the trail jumps too
}

TEST_F(EnemyTest, RebuildingThePoolDestroysTheOldEnemiesAndTheirProjectiles) {
    data.Add("Enemy/Level_0", "r.json", "[" + EnemyJson("r_0", false, "bolt") + "]");
    EnemyBase& pool = Pool();
    pool.CreateBase();
    std::vector<engine::Object*> old;
    for (Enemy* e : pool._enemies) {
        old.push_back(e->object());
        // Only r_0 enemies own a projectile; for the melee m_0 the pointer is null.
        if (e->_bullet) old.push_back(e->_bullet->BulletObject());
    }
    int rebuilt = 0;
    pool.poolChanged += [&] { ++rebuilt; };
    pool.CreateBase();
    EXPECT_EQ(rebuilt, 1);
    // The flag has to be read before the next step: objects marked as destroyed go at the end of
    // the frame, and these pointers must not be followed after that.
    for (engine::Object* o : old) EXPECT_TRUE(o->destroyed());
    Step(1.0 / 60); // the old objects go at the end of the frame
    EXPECT_EQ(pool._enemies.size(), 10u);
}

} // namespace
