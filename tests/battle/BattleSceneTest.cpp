// The battle as the game builds it from the repository's data: the data holds up, the loop
// runs for minutes, and a run is reproduced exactly by its seed.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "analytics/GameAnalitic.h"
#include "battle/BattlePrefabs.h"
#include "battle/BattleStats.h"
#include "battle/Controll.h"
#include "battle/EnemyBase.h"
#include "battle/EnemySpawner.h"
#include "battle/GroundMover.h"
#include "battle/Player.h"
#include "engine/Analytics.h"
#include "engine/Input.h"
#include "engine/ui/Sprite.h"
#include "scene/BattleScene.h"

namespace {

class BattleSceneTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Services::SetAnalytics(&sink);
    }
    scene::BattleRefs Build() {
        engine::Object& root = Scene();
        return scene::BuildBattle(*root.CreateChild("BattleView"), *root.CreateChild("LevelInfo"));
    }
    // Minutes of play from a fresh start under a seed: the report and the analytics names.
    std::pair<std::string, std::vector<std::string>> Run(uint64_t seed, double seconds) {
        scene::ResetGameStatics();
        engine::Services::SetClock(&clock);
        engine::Services::SetAssets(&assets);
        engine::Services::SetAnalytics(&sink);
        sink.Clear();
        engine::Random::InitState(seed);
        Build();
        Step(seconds);
        return {BattleStats::ReportText(), sink.Names()};
    }
    engine::MemoryAnalyticsSink sink;
};

TEST_F(BattleSceneTest, TheAuthoredBattleDataHoldsUp) {
    EXPECT_NO_THROW(scene::CheckBattleData());
    EXPECT_EQ(scene::StandardLocationCount(), 4);
    EXPECT_EQ(BattlePrefabs::Grounds().size(), 4u);
}

TEST_F(BattleSceneTest, BrokenEnemyDataStopsTheStartNamingTheFolder) {
    engine::MemoryAssets broken;
    engine::Services::SetAssets(&broken);
    broken.Add("Enemy/Level_0", "e.json",
               R"([{"_isBoss":false,"_enemy":{"name":"x","sprite":"x","size":{"x":10,"y":10},"_animationDelay":0.2,
                    "tracks":[{"name":"walk","duration":1}]}}])");
    try {
        for (const auto& e : EnemyBase::LoadFolder("Enemy/Level_0")) (void)e;
        FAIL() << "no error";
    } catch (const engine::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("Enemy/Level_0"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("attack"), std::string::npos) << e.what();
    }
}

TEST_F(BattleSceneTest, TenMinutesOfBattleWithoutUpgradesBeatTheFirstBossAndThenFarm) {
    auto refs = Build();
    Step(600);
    // Level 1's boss (700 health) outlasts an unupgraded hero's 20 seconds: the hero farms.
    EXPECT_EQ(GameData::level.level, 1);
    EXPECT_EQ(BattleStats::bossWins, 1);
    EXPECT_GE(BattleStats::bossLosses, 1);
    EXPECT_GT(BattleStats::kills, 50);
    EXPECT_GT(GameData::currency.coins, 1000);
    EXPECT_EQ(GameAnalitic::EventCounts().at("Boss_State"), 1 + BattleStats::bossLosses);
    // At most ten of the hero's projectiles exist, in flight or not.
    EXPECT_EQ(refs.player->_bullets.size(), 10u);
    const std::string report = BattleStats::ReportText();
    EXPECT_NE(report.find("level "), std::string::npos);
    EXPECT_NE(report.find("Boss_State"), std::string::npos);
}

TEST_F(BattleSceneTest, TheSameSeedReproducesTheRun) {
    const auto a = Run(7, 240);
    const auto b = Run(7, 240);
    EXPECT_EQ(a.first, b.first);
    EXPECT_EQ(a.second, b.second);
}

TEST_F(BattleSceneTest, TheGroundWrapsWhileItScrolls) {
    auto refs = Build();
    Step(0.1);
    GroundMover* g = refs.spawner->currentGround();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->moving());
    EXPECT_EQ(GroundMover::movObject, g->_groundsSprite.front());
    for (int i = 0; i < 200; ++i) {
        Step(1.0 / 60);
        EXPECT_GE(g->offset(), 0);
        EXPECT_LT(g->offset(), 540);
        // The two tiles of the band stay side by side.
        EXPECT_FLOAT_EQ(g->_groundsSprite[1]->localPosition.x - g->_groundsSprite[0]->localPosition.x, 540);
    }
}

TEST_F(BattleSceneTest, TapsOnTheFieldAreAnnouncedUnlessFrozen) {
    Build();
    int field = 0, any = 0;
    engine::Vec2 where;
    Controll::clickEven += [&] { ++field; };
    Controll::getOutUiPositionEvent += [&](engine::Vec2 p) { where = p; };
    Controll::clickAnyPlaceEvent += [&] { ++any; };
    engine::Input::Push({1, {200, 300}, engine::TouchPhase::began, false});
    Step(1.0 / 60);
    Step(1.0 / 60); // held: not a new tap
    EXPECT_EQ(field, 1);
    EXPECT_EQ(any, 1);
    EXPECT_EQ(where, (engine::Vec2{200, 300}));
    engine::Input::Push({2, {10, 10}, engine::TouchPhase::began, true}); // on a button
    Step(1.0 / 60);
    EXPECT_EQ(field, 1);
    EXPECT_EQ(any, 2);
    engine::Time::timeScale = 0;
    engine::Input::Push({3, {50, 50}, engine::TouchPhase::began, false});
    Step(1.0 / 60);
    EXPECT_EQ(field, 1);
    EXPECT_EQ(any, 3);
}

} // namespace
