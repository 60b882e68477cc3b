// The place selector and the list auto-scroller.
#include "ui/MultiToggle.h"

#include "GameFixture.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/AutoScroller.h"

namespace {

// Covers two list helpers. The selector maps a slider value to an entry index, shows that entry
// alone and writes its name to the labels, while refusing values above the unlocked maximum. The
// scroller remembers which rows are marked and scrolls to the lowest marked index, again whenever
// its object is re-enabled.
class MultiToggleTest : public GameFixture {};

TEST_F(MultiToggleTest, SlidingPastTheUnlockedMaximumSnapsBack) {
    engine::Object* o = Scene().CreateChild("Places");
    auto* slider = o->CreateChild("Slider")->AddComponent<engine::ui::Slider>();
    auto* name = o->CreateChild("Name")->AddComponent<engine::ui::Text>();
    auto* title = o->CreateChild("Title")->AddComponent<engine::ui::Text>();
    auto* toggle = o->AddComponent<MultiToggle>();
    const char* names[] = {"Forest", "Cave", "Castle"};
    // Push order sets the index: slider value 1 selects "Cave".
    for (const char* n : names) toggle->_openedObject.push_back({o->CreateChild(n), n});
    toggle->_slider = slider;
    toggle->_placeName = name;
    toggle->_title = {title};
    // The slider's range is checked after this frame: three entries give values 0 to 2, so
    // maxValue is 2.
    Step(1.0 / 60);
    EXPECT_FLOAT_EQ(slider->maxValue, 2);

    // The unlocked maximum is still 0, so the slider is put back to 0 even though 2 is within its
    // range.
    slider->SetValue(2); // locked
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(toggle->curValue(), 0);

    toggle->SetMaxValue(1);
    toggle->SetMaxValue(0); // never lowers
    EXPECT_EQ(toggle->maxValue(), 1);
    slider->SetValue(1);
    EXPECT_EQ(toggle->curValue(), 1);
    EXPECT_FALSE(toggle->_openedObject[0].openedObject->activeSelf());
    EXPECT_TRUE(toggle->_openedObject[1].openedObject->activeSelf());
    EXPECT_FALSE(toggle->_openedObject[2].openedObject->activeSelf());
    EXPECT_EQ(name->text, "Cave");
    EXPECT_EQ(title->text, "Cave");

    slider->SetValue(2);
    EXPECT_EQ(slider->value(), 1);
    EXPECT_EQ(name->text, "Cave");
}

TEST_F(MultiToggleTest, AutoScrollerGoesToTheFirstMarkedRow) {
    engine::Object* o = Scene().CreateChild("List");
    auto* list = o->AddComponent<engine::ui::ScrollList>();
    list->size = {500, 400};
    list->contentHeight = 1400; // ten rows of 140
    auto* scroller = o->AddComponent<AutoScroller>();
    scroller->_itemCount = 10;
    scroller->SetPosition(4, true);
    // The target is 1 - row / count, so row 4 of 10 gives 0.6.
    EXPECT_NEAR(list->verticalNormalizedPosition(), 0.6f, 1e-5);
    // Row 7 is marked as well, but row 4 comes first and keeps the position.
    scroller->SetPosition(7, true);
    EXPECT_NEAR(list->verticalNormalizedPosition(), 0.6f, 1e-5);
    // Unmarking row 4 leaves row 7 as the first mark: 1 - 7 / 10 = 0.3.
    scroller->SetPosition(4, false);
    EXPECT_NEAR(list->verticalNormalizedPosition(), 0.3f, 1e-5);
    // Shown again after the player scrolled away: back to the marked row.
    list->SetOffset(0);
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_NEAR(list->verticalNormalizedPosition(), 0.3f, 1e-5);
    scroller->SetPosition(7, false);
    list->SetOffset(100);
    scroller->SetPosition(3, false); // nothing marked: stays where it is
    EXPECT_FLOAT_EQ(list->scrollOffset, 100);
}

} // namespace
