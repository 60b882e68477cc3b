// A clean game for each test: statics reset, a seeded generator, a manual wall clock,
// in-memory preferences, the authored data from the repository, and time advanced by hand.
#pragma once

#include <gtest/gtest.h>

#include "balance/DataCalculation.h"
#include "core/EventManager.h"
#include "core/MyString.h"
#include "core/SpriteBase.h"
#include "core/GameData.h"
#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Loop.h"
#include "engine/Object.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Services.h"
#include "engine/Time.h"
#include "engine/WallClock.h"
#include "scene/GameStatics.h"

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        scene::ResetGameStatics();
        engine::Random::InitState(12345);
        engine::Services::SetClock(&clock);
        engine::Services::SetPrefs(&prefs);
        engine::Services::SetAssets(&assets);
        engine::Services::SetAudio(&audio);
        clock.Set(*engine::clock_util::ParseIso8601("2026-12-22T10:00:00Z"));
    }
    void TearDown() override { scene::ResetGameStatics(); }
    // A scene root of our own, so that behaviours attached below it run.
    engine::Object& Scene() {
        if (!engine::SceneManager::activeRoot()) {
            engine::SceneManager::Register(99, "Test", [] { return std::vector<engine::SceneManager::Step>{}; });
            engine::SceneManager::LoadScene(99);
        }
        return *engine::SceneManager::activeRoot();
    }
    // Runs frames of 1/60 s for `seconds` of real time; the manual clock moves along.
    void Step(double seconds, double frame = 1.0 / 60.0) {
        const long n = static_cast<long>(seconds / frame + 0.5);
        for (long i = 0; i < n; ++i) {
            clock.AddSeconds(frame);
            engine::Loop::Frame(static_cast<float>(frame));
        }
    }

    engine::ManualClock clock;
    engine::MemoryPrefs prefs;
    engine::FileAssets assets{WAVEFORGE_DATA_DIR};
    engine::SilentAudio audio;
};
