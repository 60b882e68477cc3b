// A small battle for scripted tests: fixture data held in memory (two grounds, four
// locations with one melee enemy and a boss each, a one-second approach and scroll), the
// battle part built on a test scene, analytics kept in memory, every static reset.
#pragma once

#include <string>
#include <vector>

#include "GameFixture.h"
#include "analytics/GameAnalitic.h"
#include "analytics/SocialSdk.h"
#include "battle/BattlePrefabs.h"
#include "battle/BattleStats.h"
#include "battle/Controll.h"
#include "battle/Enemy.h"
#include "battle/EnemyBase.h"
#include "battle/EnemySpawner.h"
#include "battle/GroundMover.h"
#include "battle/LocProgressInfo.h"
#include "battle/Player.h"
#include "engine/Analytics.h"
#include "engine/Assets.h"
#include "engine/Object.h"
#include "engine/ui/Sprite.h"
#include "scene/BattleScene.h"

// Gives battle tests a scene they can drive frame by frame. Set-up points the engine's asset and
// analytics services at members of the fixture and fills the assets with JSON, so the data is in
// place before a battle is built. A test then calls Build, which stores the battle's parts in
// refs, and advances time with Step or RunUntil. ShownEnemies reads refs and so needs Build first,
// while the analytics helpers read what the sink has recorded.
class BattleFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Both services receive the address of a member, so they must not be used through these
        // pointers once the fixture is gone.
        engine::Services::SetAssets(&data);
        engine::Services::SetAnalytics(&sink);
        AddFixtureData();
    }

    // The names go into the JSON unescaped, so a quote or backslash in one would break the data.
    static std::string Tracks(const char* a, const char* b, const char* c) {
        return std::string("[{\"name\":\"") + a + "\",\"duration\":0.5},{\"name\":\"" + b +
               "\",\"duration\":0.5},{\"name\":\"" + c + "\",\"duration\":0.25}]";
    }
    static std::string EnemyJson(const std::string& sprite, bool boss, const std::string& bullet = "") {
        std::string e = "{\"_isBoss\":" + std::string(boss ? "true" : "false") + ",\"_enemy\":{\"name\":\"" + sprite +
                        "\",\"sprite\":\"" + sprite + "\",\"size\":{\"x\":60,\"y\":70},\"_animationDelay\":0.3," +
                        "\"tracks\":" + Tracks("walk", "attack", "hit") + ",\"loot\":2";
        // With no bullet the key is left out altogether, which is how both enemies of each
        // location are written below.
        if (!bullet.empty()) e += ",\"bullet\":\"" + bullet + "\"";
        return e + "}}";
    }
    void AddFixtureData() {
        data.Add("Battle/Projectiles", "p.json",
                 R"([{"id":"arrow","sprite":"arrow","size":{"x":30,"y":8},"speed":1200,"height":0,"spreadHeight":0},
                     {"id":"bolt","sprite":"bolt","size":{"x":20,"y":8},"speed":600,"height":0,"spreadHeight":0}])");
        // Enemies start at x 600, beyond the hero's range of 470. PlayerTest relies on that gap to
        // see an enemy shown but not yet aimed at.
        data.Add("Battle/Handler", "h.json",
                 R"({"startPosition":[{"x":600,"y":400},{"x":600,"y":420},{"x":600,"y":440},{"x":600,"y":460}],
                     "endPosition":{"x":200,"y":430},"longShotPosition":{"x":400,"y":430},
                     "speed":1,"attackDelay":1,"bosslifeTime":20})");
        // PlayerTest works out shot times from shotDelay: 0.2 at animation speed 2 puts the first
        // shot 0.1 s into the attack.
        data.Add(
            "Battle/Hero", "hero.json",
            std::string(R"({"sprite":"hero","size":{"x":70,"y":90},"position":{"x":100,"y":420},"tracks":[)") +
                R"({"name":"idle","duration":1},{"name":"dash","duration":0.5},{"name":"attack","duration":0.5},)" +
                R"({"name":"death","duration":1}],"bullet":"arrow","shotDelay":0.2,"range":470,"healthBarWidth":60})");
        data.Add("Battle/Grounds", "g.json",
                 R"([{"_index":0,"sky":"sky_0","far":"far_0","ground":"ground_0"},
                     {"_index":1,"sky":"sky_1","far":"far_1","ground":"ground_1"}])");
        data.Add("Battle/Field", "f.json",
                 R"({"_delayBetween":0.5,"_diatance":1.0,"_direction":{"x":300,"y":0},"groundTop":300,
                     "lootSpeed":400,"lootHeight":0.5})");
        for (int i = 0; i < 4; ++i) {
            const std::string k = std::to_string(i);
            data.Add("Enemy/Level_" + k, "e.json",
                     "[" + EnemyJson("m_" + k, false) + "," + EnemyJson("b_" + k, true) + "]");
        }
    }

    // Builds the battle on the test scene; the first frame starts it.
    scene::BattleRefs& Build() {
        engine::Object& root = Scene();
        view = root.CreateChild("BattleView");
        info = root.CreateChild("LevelInfo");
        refs = scene::BuildBattle(*view, *info);
        // Returns the member itself, so a caller that binds a reference shares it with the
        // helpers.
        return refs;
    }

    // Runs until `done` answers true or `limit` seconds of real time have passed; true when
    // it was done.
    template <class F> bool RunUntil(F done, double limit) {
        // Adding 0.5 rounds to the nearest frame: a limit of 5 gives 300 frames even if the
        // product lands just under 300.
        const long frames = static_cast<long>(limit * 60 + 0.5);
        for (long i = 0; i < frames; ++i) {
            // Asked before each step, so a condition that already holds costs no frame.
            if (done()) return true;
            Step(1.0 / 60.0);
        }
        // Catches a condition first met by the last step.
        return done();
    }

    // The hero cannot hurt anything and cannot heal: fights last until someone else decides.
    static void WeakHero() {
        GameData::boostDamage = -100;
        GameData::boostRecoveryHealth = -100;
    }
    // The hero kills anything with one shot.
    static void StrongHero() { GameData::boostDamage = 1e12; }

    std::vector<std::string> Names() const { return sink.Names(); }
    int Count(const std::string& name) const { return static_cast<int>(sink.Named(name).size()); }
    // The pointer leads into the record's own parameters and lasts no longer than they do; null
    // means the key is absent.
    const engine::AnalyticsParam* Param(const engine::MemoryAnalyticsSink::Record& r, const std::string& key) const {
        for (auto& p : r.params)
            if (p.key == key) return &p;
        return nullptr;
    }

    // A snapshot in a fixed order, ordinary enemies before bosses: front() is a boss only when no
    // ordinary enemy is shown.
    std::vector<Enemy*> ShownEnemies() {
        std::vector<Enemy*> out;
        for (Enemy* e : refs.enemyBase->_enemies)
            if (e->shown()) out.push_back(e);
        for (Enemy* e : refs.enemyBase->_bosses)
            if (e->shown()) out.push_back(e);
        return out;
    }

    engine::MemoryAssets data;
    engine::MemoryAnalyticsSink sink;
    engine::Object* view = nullptr;
    engine::Object* info = nullptr;
    scene::BattleRefs refs;
};
