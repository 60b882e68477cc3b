// The tutorial's blocks on a small screen: a target button, the input hub and the overlay.
#include "quests/TutorialHandler.h"

#include "GameFixture.h"
#include "battle/Controll.h"
#include "engine/Analytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "quests/CoalHintEvent.h"
#include "quests/Hole.h"
#include "scene/Layout.h"
#include "scene/TutorialPanels.h"

namespace {
using Name = TutorialHandler::IterationName;
using StepData = TutorialHandler::tData;

// Fixture for the tutorial tests. Build puts an input hub, a canvas with one button and a
// two-block tutorial into the scene, so canvas, target and refs are null or empty until it has
// run. Tests then advance time with Step and act through Tap or by raising tutorEvent.
class TutorialTest : public GameFixture {
protected:
    void Build(TutorialHandler::Mode mode = TutorialHandler::Mode::teach) {
        engine::Services::SetAnalytics(&sink);
        engine::Object& root = Scene();
        root.CreateChild("Input")->AddComponent<Controll>();
        canvas = root.CreateChild("Canvas");
        target = scene::Layout::AddButton(*canvas, "Target", {100, 300, 120, 60}, "button_green", "GO");
        target->onClick += [this] { ++presses; };
        refs = scene::BuildTutorial(*canvas, {}, mode);
        StepData say;
        say.mascot = true;
        say.message = "Hello";
        StepData press;
        press.lookObject = target->object();
        press.finger = true;
        // Block 0 shows the mascot and then points a finger at the button; block 1 is the mascot
        // alone. The lambda reads `past` when it is called, while block 1 has no such check. A
        // block's position here is also its index in tutorData.
        refs.handler->_tutorBlock = {{Name::hello, {say, press}, [this] { return past; }},
                                     {Name::summon, {say}, nullptr}};
    }
    // Press and release fall on separate frames, so each tap also moves the clock on by 2/60 s.
    void Tap(engine::Vec2 at) {
        pointer.Press(7, at);
        Step(1.0 / 60);
        pointer.Release(7, at);
        Step(1.0 / 60);
    }
    // Taps the mascot once its guard is over.
    void PassMascot() {
        Step(CoalHintEvent::kCloseGuard + 0.1);
        Tap({270, 100});
    }
    // at() throws when the block has no record, so a missing record can't pass as an incomplete
    // one.
    bool Complete(size_t block) const { return GameData::tutorData.at(block).isComplete; }

    engine::MemoryAnalyticsSink sink;
    engine::ui::Pointer pointer;
    engine::Object* canvas = nullptr;
    engine::ui::Button* target = nullptr;
    scene::TutorialRefs refs;
    // Counted by the onClick listener added in Build.
    int presses = 0;
    bool past = false;
};

TEST_F(TutorialTest, TheFirstBlockFreezesTheGameHoldsSavesBackAndRunsOnce) {
    Build();
    Step(0.1);
    ASSERT_TRUE(refs.handler->running());
    EXPECT_TRUE(refs.mascot->showing());
    // The mascot's guard still runs out below while the scale is 0, so it can't be counting scaled
    // time.
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_TRUE(GameData::withoutSave);
    PassMascot();
    ASSERT_TRUE(refs.hole->showing());
    EXPECT_EQ(engine::Time::timeScale, 0);
    // The hole needs a moment before it takes taps; half a second is enough for it to report
    // ready.
    Step(0.5);
    Tap(target->screenRect().center());
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(refs.handler->running());
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_FALSE(GameData::withoutSave);
    EXPECT_TRUE(Complete(0));

    TutorialHandler::tutorEvent.Raise(Name::hello); // a completed block does nothing
    Step(0.1);
    EXPECT_FALSE(refs.handler->running());
}

TEST_F(TutorialTest, MascotIgnoresTapsForItsFirstHalfSecond) {
    Build();
    Step(0.1);
    // Only about 0.13 s has passed by the end of this tap, which is still inside the guard.
    Tap({270, 100});
    EXPECT_TRUE(refs.mascot->showing());
    EXPECT_FALSE(refs.mascot->closeReady());
    Step(CoalHintEvent::kCloseGuard);
    EXPECT_TRUE(refs.mascot->closeReady());
    Tap({270, 100});
    EXPECT_FALSE(refs.mascot->showing());
}

TEST_F(TutorialTest, TapsOutsideTheHoleDoNothingAndInsidePressOnce) {
    Build();
    Step(0.1);
    PassMascot();
    Step(0.5);
    // Without this, the ignored taps below could be down to a hole that isn't ready yet.
    ASSERT_TRUE(refs.hole->ready());
    Tap({500, 900}); // on the cover
    Tap({20, 20});
    EXPECT_EQ(presses, 0);
    EXPECT_TRUE(refs.hole->showing());
    Tap(refs.hole->rect().center());
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(refs.hole->showing());
    Tap(target->screenRect().center()); // the button itself, now the cover is gone
    EXPECT_EQ(presses, 2);
}

TEST_F(TutorialTest, HiddenDisabledOrCoveredTargetEndsTheBlockCleanly) {
    struct Case {
        const char* what;
        void (*spoil)(engine::ui::Button&, engine::Object&);
    };
    const Case cases[] = {
        {"hidden", [](engine::ui::Button& b, engine::Object&) { b.object()->SetActive(false); }},
        {"disabled", [](engine::ui::Button& b, engine::Object&) { b.interactable = false; }},
        {"covered",
         [](engine::ui::Button&, engine::Object& canvas) {
             auto* back = scene::Layout::AddImage(canvas, "Panel", {0, 200, 540, 300}, "panel_back");
             back->raycastTarget = true;
             back->object()->SetSiblingIndex(1); // over the target, under the tutorial
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework runs SetUp and TearDown once per test, so the loop repeats them to give
        // each case a new scene. The fixture's own members survive that, which is why presses is
        // reset by hand.
        TearDown();
        SetUp();
        presses = 0;
        Build();
        Step(0.1);
        // The target is spoiled while the mascot is up, so the block has started but its finger
        // step has not.
        c.spoil(*target, *canvas);
        PassMascot();
        EXPECT_FALSE(refs.handler->running());
        EXPECT_FALSE(refs.hole->showing());
        EXPECT_EQ(engine::Time::timeScale, 1);
        EXPECT_FALSE(GameData::withoutSave);
        EXPECT_TRUE(Complete(0));
        ASSERT_FALSE(TutorialHandler::finished.empty());
        EXPECT_TRUE(TutorialHandler::finished.back().early);
    }
}

TEST_F(TutorialTest, NamedBlocksStartOnTheirEventAndAnUnknownNameRunsBlockZero) {
    GameData::tutorData = {{true, false}, {false, false}};
    Build();
    Step(0.1);
    EXPECT_FALSE(refs.handler->running()); // block 0 is done and block 1 not started
    TutorialHandler::tutorEvent.Raise(Name::summon);
    Step(1.0 / 60);
    EXPECT_TRUE(refs.handler->running());
    PassMascot();
    EXPECT_TRUE(Complete(1));

    // A completed block would not run again, so block 0 is reopened to give the fallback something
    // to start.
    GameData::tutorData[0].isComplete = false;
    TutorialHandler::tutorEvent.Raise(Name::getReward); // no block carries it
    Step(1.0 / 60);
    ASSERT_TRUE(refs.handler->running());
    EXPECT_EQ(refs.handler->_block, 0);
    const auto events = sink.Named("tutorial");
    ASSERT_FALSE(events.empty());
    // The event keeps the name that was raised, while the index is that of the block that really
    // ran.
    EXPECT_EQ(events.back()->params, (engine::AnalyticsParams{engine::AnalyticsParam::String("source", "getReward"),
                                                              engine::AnalyticsParam::Int("index", 0)}));
}

TEST_F(TutorialTest, OldSaveWithoutRecordsSkipsWhatThePlayerIsPast) {
    past = true; // a returning player from before the tutorial
    Build();
    Step(0.1);
    EXPECT_FALSE(refs.handler->running());
    EXPECT_FALSE(GameData::withoutSave);
    ASSERT_EQ(GameData::tutorData.size(), 2u);
    EXPECT_TRUE(Complete(0));
    EXPECT_FALSE(Complete(1)); // nothing says the player is past it
}

TEST_F(TutorialTest, WithNobodyToTeachRecordsStayAsTheyAre) {
    // One record for two blocks: in idle mode the list must not even grow to match.
    GameData::tutorData = {{false, true}};
    Build(TutorialHandler::Mode::idle);
    Step(0.1);
    TutorialHandler::tutorEvent.Raise(Name::summon);
    Step(0.1);
    EXPECT_FALSE(refs.handler->running());
    ASSERT_EQ(GameData::tutorData.size(), 1u);
    EXPECT_FALSE(Complete(0));
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(TutorialTest, SkipCountsEveryBlockComplete) {
    Build(TutorialHandler::Mode::skip);
    Step(0.1);
    EXPECT_FALSE(refs.handler->running());
    ASSERT_EQ(GameData::tutorData.size(), 2u);
    // Block 1 has no check of its own, so its completion can only come from the skip mode.
    EXPECT_TRUE(Complete(0) && Complete(1));
}

} // namespace
