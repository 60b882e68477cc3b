// Hold-to-repeat timing.
#include "ui/MultiClickButton.h"

#include "GameFixture.h"
#include "engine/ui/Button.h"

namespace {

// Holds a simulated pointer down on a button and counts the clicks that the repeater raises
// through onClick. SetUp builds one object carrying both components and runs a frame before a test
// presses it. Tests then advance time in small steps, since the repeats depend on how long the
// press has lasted.
class MultiClickButtonTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Object* o = Scene().CreateChild("Plus");
        button = o->AddComponent<engine::ui::Button>();
        button->onClick += [this] { ++clicks; };
        repeat = o->AddComponent<MultiClickButton>();
        repeat->_delay = 0.5f;
        repeat->_maxDelay = 0.25f;
        repeat->_minDelay = 0.1f;
        Step(1.0 / 60);
    }
    engine::ui::Button* button = nullptr;
    MultiClickButton* repeat = nullptr;
    int clicks = 0;
};

// The first repeat comes at 0.5 + 0.25 = 0.75 s, then one every 0.1 s: 0.85, 0.95, 1.05, 1.15 and
// 1.25, so six by 1.26 s.
TEST_F(MultiClickButtonTest, RepeatsAfterDelayPlusMaxDelayThenEveryMinDelay) {
    button->onPointerDown.Raise({0, 0});
    struct Row {
        double at; // seconds held
        int clicks;
    } rows[] = {{0.5, 0}, {0.74, 0}, {0.76, 1}, {0.84, 1}, {0.86, 2}, {1.26, 6}};
    double held = 0;
    for (auto& r : rows) {
        Step(r.at - held, 0.01);
        held = r.at;
        SCOPED_TRACE(r.at);
        EXPECT_EQ(clicks, r.clicks);
    }
    button->onPointerUp.Raise({0, 0});
    Step(1, 0.01);
    EXPECT_EQ(clicks, 6);
}

TEST_F(MultiClickButtonTest, ADisabledButtonDoesNotRepeatAndDisablingStops) {
    button->interactable = false;
    button->onPointerDown.Raise({0, 0});
    Step(1.5, 0.01);
    EXPECT_EQ(clicks, 0);
    // The press is still down, so enabling the button lets repeats begin without a new press.
    button->interactable = true;
    Step(0.2, 0.01);
    EXPECT_GT(clicks, 0);
    const int before = clicks;
    repeat->object()->SetActive(false);
    repeat->object()->SetActive(true);
    Step(1, 0.01);
    EXPECT_EQ(clicks, before);
    EXPECT_FALSE(repeat->held());
}

TEST_F(MultiClickButtonTest, RunsOnRealTimeWhileTheGameIsFrozen) {
    engine::Time::timeScale = 0;
    button->onPointerDown.Raise({0, 0});
    // 0.8 s lies between the repeats due at 0.75 and 0.85 s, hence exactly one click.
    Step(0.8, 0.01);
    EXPECT_EQ(clicks, 1);
}

} // namespace
