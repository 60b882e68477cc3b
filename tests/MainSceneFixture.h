// The real main scene, built headless the way the game starts: host, loading scene, main
// scene; presses go through the pointer at a widget's drawn rectangle, as a finger would.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Analytics.h"
#include "engine/Object.h"
#include "engine/Prefs.h"
#include "engine/WallClock.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"
#include "core/GameData.h"
#include "app/common/GameHost.h"
#include "scene/GameStatics.h"
#include "scene/TestHost.h"
#include "timed/SoftLockManager.h"

class MainSceneFixture : public ::testing::Test {
protected:
    void TearDown() override {
        host.reset();
        scene::ResetGameStatics();
    }
    // Starts the game on `save` (a save record's text; empty: a new game) and runs until the
    // main scene has had its first frame.
    void Boot(const std::string& save = "") {
        host.reset();
        if (!save.empty()) prefs.values["auto"] = save;
        scene::HostConfig cfg = TestHostConfig(prefs, sink);
        cfg.autoplay = false;
        if (!now.empty()) cfg.nowUnixMicros = *engine::clock_util::ParseIso8601(now);
        cfg.tutorial = tutorial;
        host = std::make_unique<scene::GameHost>(cfg);
        host->Start();
        for (int i = 0; i < 600 && !host->mainSceneReady(); ++i) host->Frame(kFrame);
        ASSERT_TRUE(host->mainSceneReady());
        if (openFeatures) OpenFeatures();
        host->Frame(kFrame);
    }
    // Opens every feature lock, the way a player far enough along finds them, leaving the
    // level and quest where the save has them: tests of other features start at level 1
    // with the whole screen to press.
    void OpenFeatures() {
        auto* locks = host->root()->GetComponentInChildren<SoftLockManager>(true);
        if (!locks) return;
        const Level level = GameData::level;
        const int32_t quest = GameData::questData.qNumber;
        GameData::level.level = 1000000;
        GameData::questData.qNumber = 1000000;
        locks->UnlockAtLevel();
        locks->UnlockAtQuestComplete();
        GameData::level = level;
        GameData::questData.qNumber = quest;
    }
    // Frames of 1/60 s for `seconds` of real time.
    void Step(double seconds) {
        const long n = static_cast<long>(seconds / kFrame + 0.5);
        for (long i = 0; i < n; ++i) host->Frame(kFrame);
    }
    engine::Object* Find(const std::string& path) const { return host->root()->Find(path); }
    template <class T> T* Get(const std::string& path) const {
        engine::Object* o = Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // The middle of where the widget is drawn.
    static engine::Vec2 Centre(const engine::ui::Widget& w) { return engine::ui::Pointer::VisibleRect(w).center(); }
    // Whether the widget is drawn wholly on the portrait canvas (to half a point).
    static ::testing::AssertionResult OnCanvas(const engine::ui::Widget& w) {
        const engine::Rect r = engine::ui::Pointer::VisibleRect(w);
        if (r.x >= 0 && r.y >= 0 && r.x + r.w <= 540.5f && r.y + r.h <= 960.5f) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << w.object()->name() << " at (" << r.x << ", " << r.y << ", " << r.w
                                             << ", " << r.h << ") leaves the canvas";
    }
    // A tap: press and release at once at the widget's middle. Returns what took the press.
    engine::ui::Widget* Tap(const engine::ui::Widget& w) { return TapAt(Centre(w)); }
    engine::ui::Widget* TapAt(engine::Vec2 p) {
        engine::ui::Widget* took = pointer.Press(0, p);
        pointer.Release(0, p);
        return took;
    }

    static constexpr float kFrame = 1.0f / 60;
    bool openFeatures = true; // false: the locks as the save has them
    std::string now;          // where the clock starts (ISO-8601, UTC); empty: the test host's morning
    TutorialHandler::Mode tutorial = TutorialHandler::Mode::idle; // nobody to teach, as headless
    engine::MemoryPrefs prefs;
    engine::MemoryAnalyticsSink sink;
    std::unique_ptr<scene::GameHost> host;
    engine::ui::Pointer pointer;
};
