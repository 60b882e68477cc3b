// Start-up: the loading screen's progress, the main scene's order, auto-save moments, and
// the periodic scene events.
#include "core/LoadScene.h"

#include "GameFixture.h"
#include "core/DateTimeManager.h"
#include "core/DelayEvent.h"
#include "core/InitializeManager.h"
#include "core/SaveData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Runs start-up components on the fixture's hand-stepped clock and checks what they show, save or
// raise after an exact stretch of time. LoadScene is followed frame by frame until the registered
// scene takes over, InitializeManager is watched for its save moments, and DelayEvent for its
// periods. Where a component acts as it awakes, its object is kept inactive until its references
// and handlers are in place.
class StartupTest : public GameFixture {};

TEST_F(StartupTest, LoadingFractionAndText) {
    EXPECT_EQ(LoadScene::Fraction(0), 0);
    // Progress is measured against 0.9 and capped at 1: 0.45 / 0.9 is 0.5, and 1.0 still gives 1.
    EXPECT_EQ(LoadScene::Fraction(0.45f), 0.5f);
    EXPECT_EQ(LoadScene::Fraction(0.9f), 1);
    EXPECT_EQ(LoadScene::Fraction(1.0f), 1);
    EXPECT_EQ(LoadScene::LoadingText(0.5f), "Loading... 50%");
    EXPECT_EQ(LoadScene::LoadingText(1), "Loading... 100%");
    EXPECT_EQ(LoadScene::LoadingText(LoadScene::Fraction(0.3f)), "Loading... 33%");
}

TEST_F(StartupTest, LoadingSceneShowsProgressThenTheMainSceneReplacesIt) {
    std::vector<std::string> order;
    // The loader is not told here which scene to load; it goes to the one registered under 1.
    engine::SceneManager::Register(1, "Main", [&] {
        std::vector<engine::SceneManager::Step> steps;
        for (int i = 0; i < 4; ++i)
            steps.push_back([&order, i](engine::Object&) { order.push_back("step" + std::to_string(i)); });
        return steps;
    });
    engine::Object& root = Scene();
    auto* text = root.CreateChild("T")->AddComponent<engine::ui::Text>();
    auto* bar = root.CreateChild("B")->AddComponent<engine::ui::Image>();
    auto* loader = root.CreateChild("L")->AddComponent<LoadScene>();
    loader->_loadingText = text;
    loader->_progressBar = bar;
    Step(1.0 / 60); // the load starts
    EXPECT_EQ(text->text, "Loading... 0%");
    Step(1.0 / 60);
    // One of the four steps is done in a frame, so the bar stands at 1/4, and three more frames
    // fill it.
    EXPECT_EQ(text->text, "Loading... 25%");
    EXPECT_EQ(bar->fillAmount, 0.25f);
    Step(3.0 / 60);
    EXPECT_EQ(text->text, "Loading... 100%");
    // The full bar gets a frame of its own before the swap. The text and bar are not read after
    // it, since their scene is replaced.
    Step(1.0 / 60);
    EXPECT_EQ(engine::SceneManager::activeName(), "Main");
    EXPECT_EQ(order.size(), 4u);
}

TEST_F(StartupTest, MainSceneSavesEverySecondAndOnFocusLossAndQuit) {
    engine::Object& root = Scene();
    auto* clock = root.CreateChild("Clock")->AddComponent<DateTimeManager>();
    engine::Object* initObj = root.CreateChild("Init");
    // Initialize is raised during the awake, so the clock and the handler have to be set while the
    // object is still inactive.
    initObj->SetActive(false);
    auto* init = initObj->AddComponent<InitializeManager>();
    init->_clock = clock;
    int initialized = 0;
    init->Initialize += [&] { ++initialized; };
    initObj->SetActive(true);
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(engine::Time::targetFrameRate, 60);

    // Saves are counted from here, which leaves out those made while the scene was set up.
    const long before = SaveData::savesWritten;
    // 3.1 s covers three whole one-second ticks, with a little room for the frame on which the
    // ticking began.
    Step(3.1); // the tick started on the first frame
    EXPECT_EQ(SaveData::savesWritten - before, 3);
    engine::Behaviour::BroadcastFocus(false);
    EXPECT_EQ(SaveData::savesWritten - before, 4);
    engine::Behaviour::BroadcastQuit();
    EXPECT_EQ(SaveData::savesWritten - before, 5);

    GameData::withoutSave = true; // a tutorial block is running
    // The saves above have already filled this key, so there is a value to read.
    const std::string stored = *prefs.Get("auto");
    // The coins change so that a save slipping through would differ from the stored text.
    GameData::currency.coins = 50;
    Step(2.0);
    engine::Behaviour::BroadcastFocus(false);
    engine::Behaviour::BroadcastQuit();
    EXPECT_EQ(*prefs.Get("auto"), stored);
}

TEST_F(StartupTest, AnalyticsFailureIsLoggedAndPlayGoesOn) {
    engine::Object* obj = Scene().CreateChild("Init");
    obj->SetActive(false);
    auto* init = obj->AddComponent<InitializeManager>();
    bool asked = false;
    // The hook reports failure by returning false and puts the reason in status, which has to
    // reach the error output. It is set before activation because the awake calls it.
    init->startAnalytics = [&](std::string& status) {
        asked = true;
        status = "dependencies missing";
        return false;
    };
    testing::internal::CaptureStderr();
    obj->SetActive(true);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(asked);
    EXPECT_NE(err.find("dependencies missing"), std::string::npos);
}

TEST_F(StartupTest, DelayEventRepeatsEachEntryOnItsOwnPeriod) {
    auto* d = Scene().CreateChild("Delay")->AddComponent<DelayEvent>();
    d->_entries.resize(2);
    d->_entries[0].delay = 1;
    d->_entries[1].delay = 0.5f;
    int a = 0, b = 0, stops = 0;
    *d->_entries[0].startEvent += [&] { ++a; };
    *d->_entries[1].startEvent += [&] { ++b; };
    *d->_entries[0].stopEvent += [&] { ++stops; };
    *d->_entries[1].stopEvent += [&] { ++stops; };
    Step(1);
    EXPECT_EQ(a + b, 0); // not started
    d->Play();
    Step(2.1); // frame times summed in floats land a frame either side of each period
    // 2.1 s holds two periods of 1 s and four of 0.5 s.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 4);
    engine::Time::timeScale = 0; // frozen: nothing advances
    Step(3);
    EXPECT_EQ(a, 2);
    // Stop raises each entry's stop event once and clears its elapsed time, even while time is
    // frozen.
    d->Stop();
    EXPECT_EQ(stops, 2);
    EXPECT_EQ(d->_entries[1].elapsed, 0);
}

} // namespace
