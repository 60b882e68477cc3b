// The input router: what is drawn on top takes the press, scroll lists clip and scroll,
// controls answer as players expect, and every press reaches Input as a touch.
#include "engine/ui/Pointer.h"

#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/Loop.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

using namespace engine;
using namespace engine::ui;

// Widgets are placed under the scene root and `pointer` is driven by hand with screen points.
// Tests then look at the widget state, the listeners' counters or the touches that Input reports.
class PointerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Loop::ResetEngine();
        SceneManager::Register(7, "Test", [] { return std::vector<SceneManager::Step>{}; });
        SceneManager::LoadScene(7);
        root = SceneManager::activeRoot();
    }
    void TearDown() override { Loop::ResetEngine(); }

    template <class W> W* Put(Object* parent, const char* name, Rect r) {
        Object* o = parent->CreateChild(name);
        // The rectangle is in world coordinates, even for nested widgets. A label put at x 140
        // inside a button at x 100 covers 140 to 190, not 240 to 290.
        o->SetPosition({r.x, r.y});
        W* w = o->AddComponent<W>();
        w->size = {r.w, r.h};
        return w;
    }
    Button* MakeButton(Object* parent, const char* name, Rect r, int* clicks) {
        Button* b = Put<Button>(parent, name, r);
        // The listener keeps the address of the counter, so the caller's integer must outlive any
        // click on the button.
        b->onClick += [clicks] { ++*clicks; };
        return b;
    }

    Object* root = nullptr;
    Pointer pointer;
};

TEST_F(PointerTest, TheLaterSiblingDrawnOnTopTakesThePress) {
    int under = 0, over = 0;
    Button* a = MakeButton(root, "Under", {0, 0, 200, 200}, &under);
    Button* b = MakeButton(root, "Over", {100, 100, 200, 200}, &over);
    struct Row {
        Vec2 p;
        Widget* expect;
    } rows[] = {{{50, 50}, a}, {{150, 150}, b}, {{250, 250}, b}, {{350, 350}, nullptr}};
    for (auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.p.x << "," << r.p.y);
        EXPECT_EQ(pointer.HitTest(r.p), r.expect);
    }
    // Children draw over their parent; inactive objects and non-targets are not hit.
    int child = 0;
    Button* c = MakeButton(a->object(), "Child", {10, 10, 30, 30}, &child);
    EXPECT_EQ(pointer.HitTest({20, 20}), c);
    c->object()->SetActive(false);
    // With the child inactive, the same point falls through to the parent behind it instead of
    // hitting nothing.
    EXPECT_EQ(pointer.HitTest({20, 20}), a);
    Image* label = Put<Image>(b->object(), "Label", {140, 140, 50, 50}); // not a target by default
    EXPECT_EQ(pointer.HitTest({150, 150}), b);
    label->raycastTarget = true;
    EXPECT_EQ(pointer.HitTest({150, 150}), label);
    // A press on the label still clicks the button it belongs to.
    pointer.Press(0, {150, 150});
    pointer.Release(0, {150, 150});
    EXPECT_EQ(over, 1);
}

TEST_F(PointerTest, SortingOrderDrawsAndHitsAboveLaterSiblings) {
    int first = 0, second = 0;
    Button* a = MakeButton(root, "A", {0, 0, 100, 100}, &first);
    MakeButton(root, "B", {0, 0, 100, 100}, &second);
    // Both buttons fill the same rectangle, so B would win by sibling order. The higher sorting
    // order outranks that.
    a->object()->sortingOrder = 5;
    EXPECT_EQ(pointer.HitTest({50, 50}), a);
    std::vector<Object*> order;
    Pointer::ChildrenInDrawOrder(*root, order);
    ASSERT_EQ(order.size(), 2u);
    // The list runs from back to front, so its last entry is the one drawn on top, the same widget
    // that the hit test picks.
    EXPECT_EQ(order.back(), a->object());
}

TEST_F(PointerTest, AModalBackdropBlocksWhatLiesUnderIt) {
    int clicks = 0;
    MakeButton(root, "Play", {0, 0, 100, 100}, &clicks);
    Image* back = Put<Image>(root, "Backdrop", {0, 0, 540, 960});
    back->raycastTarget = true;
    EXPECT_EQ(pointer.Press(0, {50, 50}), back);
    pointer.Release(0, {50, 50});
    EXPECT_EQ(clicks, 0);
    // A press taken by a widget still becomes a touch. Game code has to check `overUi` to ignore
    // it.
    ASSERT_EQ(Input::touches().size(), 1u);
    EXPECT_TRUE(Input::touches()[0].overUi);
}

TEST_F(PointerTest, ScrollListsClipAndShiftTheirContent) {
    ScrollList* list = Put<ScrollList>(root, "List", {0, 100, 300, 200});
    // Six rows of 100 make 600, against a window 200 high that spans y 100 to 300.
    list->contentHeight = 600;
    int clicks[6] = {};
    Button* rows[6];
    for (int i = 0; i < 6; ++i)
        rows[i] = MakeButton(list->object(), "Row", {0, 100.0f + 100 * i, 300, 100}, &clicks[i]);
    Button* outside = nullptr;
    int outsideClicks = 0;
    outside = MakeButton(root, "Below", {0, 320, 300, 100}, &outsideClicks);
    // Row 3 lies below the list's window: clipped away, the press falls through.
    EXPECT_EQ(pointer.HitTest({50, 350}), outside);
    EXPECT_EQ(pointer.HitTest({50, 150}), rows[0]);
    list->SetOffset(250);
    EXPECT_EQ(pointer.HitTest({50, 150}), rows[3]); // 150 + 250 = 400, where row 3 sits
    // The visible rectangle is shifted by the scroll but not cut: 300 - 250 = 50, which lies above
    // the window's top at 100. Cutting is left to ClipRect, so a caller needs both.
    EXPECT_EQ(Pointer::VisibleRect(*rows[2]).y, 50);
    const Rect clip = Pointer::ClipRect(*rows[2]);
    EXPECT_EQ(clip, (Rect{0, 100, 300, 200}));
    // The part of row 2 scrolled above the window cannot be pressed.
    EXPECT_EQ(pointer.HitTest({50, 80}), nullptr);
}

TEST_F(PointerTest, ButtonsClickOnReleaseInsideOnly) {
    int clicks = 0;
    Button* b = MakeButton(root, "B", {0, 0, 100, 50}, &clicks);
    pointer.Press(0, {10, 10});
    EXPECT_TRUE(b->pressed);
    pointer.Release(0, {10, 10});
    EXPECT_FALSE(b->pressed);
    EXPECT_EQ(clicks, 1);
    pointer.Press(0, {10, 10});
    pointer.Move(0, {200, 200});
    // The press began on the button but ends outside it, so the count stays at 1.
    pointer.Release(0, {200, 200});
    EXPECT_EQ(clicks, 1);
    b->interactable = false;
    // A button that is not interactable ignores the press from the start: it never shows as
    // pressed, and the release brings no click.
    pointer.Press(0, {10, 10});
    EXPECT_FALSE(b->pressed);
    pointer.Release(0, {10, 10});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, PointerEventsReachListenersAndCancelReleasesWithoutClick) {
    int clicks = 0, downs = 0, ups = 0, drags = 0;
    Button* b = MakeButton(root, "Hold", {0, 0, 100, 100}, &clicks);
    b->onPointerDown += [&](Vec2) { ++downs; };
    b->onPointerUp += [&](Vec2) { ++ups; };
    b->onDrag += [&](Vec2) { ++drags; };
    pointer.Press(3, {50, 50});
    pointer.Move(3, {55, 50});
    // Cancel still tells the listeners that the press is over, so anything begun on pointer down
    // can be undone, but it does not count as a click.
    pointer.Cancel(3);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(drags, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(pointer.pressed(3));
}

// Listeners of the release see what the click did (a buy button reports the power it
// bought); a release away from the button still ends the press, without a click.
TEST_F(PointerTest, TheReleaseThatEndsAPressComesAfterItsClick) {
    std::string order;
    Button* b = Put<Button>(root, "Buy", {0, 0, 100, 100});
    b->onClick += [&] { order += "click "; };
    b->onPointerUp += [&](Vec2) { order += "up "; };
    pointer.Press(0, {50, 50});
    pointer.Release(0, {50, 50});
    EXPECT_EQ(order, "click up ");
    order.clear();
    pointer.Press(0, {50, 50});
    pointer.Release(0, {300, 300});
    EXPECT_EQ(order, "up ");
}

TEST_F(PointerTest, SlidersFollowTheDragAndTogglesFlipOnRelease) {
    Slider* s = Put<Slider>(root, "Volume", {100, 0, 200, 40});
    s->minValue = -80;
    s->maxValue = 0;
    // Starts at 1, a value outside the slider's range of -80 to 0, so the later check for 0 can
    // pass only if the listener was called.
    float seen = 1;
    s->onValueChanged += [&](float v) { seen = v; };
    pointer.Press(0, {200, 20});
    // The press sets the value straight away: (200 - 100) / 200 = 0.5 of the track, and -80 + 0.5
    // * 80 = -40.
    EXPECT_FLOAT_EQ(s->value(), -40);
    pointer.Move(0, {400, 25}); // past the end: clamped
    EXPECT_FLOAT_EQ(s->value(), 0);
    EXPECT_FLOAT_EQ(seen, 0);
    pointer.Release(0, {400, 25});

    Toggle* t = Put<Toggle>(root, "Mute", {0, 100, 60, 40});
    pointer.Press(1, {10, 110});
    EXPECT_FALSE(t->isOn());
    pointer.Release(1, {10, 110});
    EXPECT_TRUE(t->isOn());
}

TEST_F(PointerTest, DraggingInsideAListScrollsItAndCancelsTheRowsClick) {
    ScrollList* list = Put<ScrollList>(root, "List", {0, 0, 300, 300});
    list->contentHeight = 1000;
    int clicks = 0;
    Button* row = MakeButton(list->object(), "Row", {0, 0, 300, 100}, &clicks);
    pointer.Press(0, {50, 80});
    EXPECT_TRUE(row->pressed);
    pointer.Move(0, {50, 75}); // within the slop: still a press
    EXPECT_TRUE(row->pressed);
    pointer.Move(0, {50, 40});
    EXPECT_FALSE(row->pressed);
    // The offset is measured from where the press began, with the slop included: 80 - 40 = 40, and
    // after the next move 80 - 20 = 60.
    EXPECT_FLOAT_EQ(list->scrollOffset, 40);
    pointer.Move(0, {50, 20});
    EXPECT_FLOAT_EQ(list->scrollOffset, 60);
    pointer.Release(0, {50, 20});
    EXPECT_EQ(clicks, 0);
    // The wheel scrolls the list under the mouse; up goes towards the top.
    EXPECT_TRUE(pointer.Wheel({50, 50}, 1));
    // One wheel step moves the list by 60, so a step up takes 60 to 0 and two steps down give 120.
    EXPECT_FLOAT_EQ(list->scrollOffset, 0);
    EXPECT_TRUE(pointer.Wheel({50, 50}, -2));
    EXPECT_FLOAT_EQ(list->scrollOffset, 120);
    // The point is outside the list, so the wheel is reported as unused.
    EXPECT_FALSE(pointer.Wheel({500, 500}, 1));
}

TEST_F(PointerTest, AWidgetDestroyedWhilePressedIsLeftAlone) {
    int clicks = 0;
    Button* b = MakeButton(root, "Gone", {0, 0, 100, 100}, &clicks);
    pointer.Press(0, {50, 50});
    b->object()->Destroy();
    // The frame carries out the deferred destroy, which leaves `b` dangling. The pointer still has
    // this press open, so its move and release must cope with a widget that no longer exists.
    Loop::Frame(1.0f / 60);
    pointer.Move(0, {60, 60});
    pointer.Release(0, {60, 60});
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, PressesBecomeTouchesThatKeepTheirIdThroughMovesAndEnds) {
    int clicks = 0;
    MakeButton(root, "B", {0, 0, 100, 100}, &clicks);
    pointer.Press(0, {500, 500}); // battlefield
    pointer.Press(1, {50, 50});   // a widget
    ASSERT_EQ(Input::touches().size(), 2u);
    EXPECT_FALSE(Input::touches()[0].overUi);
    EXPECT_TRUE(Input::touches()[1].overUi);
    // The frame ages both touches from began to stationary. Moving finger 0 afterwards changes its
    // phase alone.
    Loop::Frame(1.0f / 60);
    pointer.Move(0, {510, 500});
    ASSERT_EQ(Input::touches().size(), 2u);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::moved);
    EXPECT_EQ(Input::touches()[0].position, (Vec2{510, 500}));
    EXPECT_EQ(Input::touches()[1].phase, TouchPhase::stationary);
    pointer.Release(0, {510, 500});
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::ended);
    Loop::Frame(1.0f / 60);
    ASSERT_EQ(Input::touches().size(), 1u);
    // The ended touch stays listed until the next frame and is then removed, which shifts the
    // other one to index 0. Fingers must be followed by id, not by index.
    EXPECT_EQ(Input::touches()[0].id, 1);
}

TEST_F(PointerTest, ATapWithinOneFrameShowsItsBeganPhaseThenEnds) {
    pointer.Press(0, {500, 500});
    pointer.Release(0, {500, 500});
    ASSERT_EQ(Input::touches().size(), 1u);
    // The release does not overwrite the began phase within the same frame. The end is held back
    // until the next frame, so code that polls once per frame sees both.
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::began);
    Loop::Frame(1.0f / 60);
    ASSERT_EQ(Input::touches().size(), 1u);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::ended);
    Loop::Frame(1.0f / 60);
    EXPECT_TRUE(Input::touches().empty());
    // A second tap of the same finger in one frame is a touch of its own.
    pointer.Press(0, {1, 1});
    pointer.Release(0, {1, 1});
    pointer.Press(0, {2, 2});
    ASSERT_EQ(Input::touches().size(), 2u);
    Loop::Frame(1.0f / 60);
    ASSERT_EQ(Input::touches().size(), 2u);
    // The first tap was already released, so the frame moves it on to ended. The second is still
    // held and becomes stationary, although both came from finger 0.
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::ended);
    EXPECT_EQ(Input::touches()[1].phase, TouchPhase::stationary);
}

} // namespace
