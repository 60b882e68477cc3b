// Press-and-hold tooltips.
#include "ui/TooltipActivator.h"

#include "GameFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Raises pointer events on an icon and checks when its tooltip appears, where it sits and when it
// goes. The activator listens to the image on its own object, and the tooltip starts as a hidden
// child of that object. Depending on its flags, the tooltip ends with the release or after a
// delay, and may be moved out to the scene while it shows.
class TooltipActivatorTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Object* list = Scene().CreateChild("List");
        engine::Object* o = list->CreateChild("Icon");
        o->localPosition = {40, 300};
        widget = o->AddComponent<engine::ui::Image>();
        widget->raycastTarget = true;
        tip = o->CreateChild("Tooltip");
        text = tip->AddComponent<engine::ui::Text>();
        tip->SetActive(false);
        act = o->AddComponent<TooltipActivator>();
        act->_tooltipe = tip;
        act->_descriptionText = text;
        Step(1.0 / 60);
    }
    engine::ui::Image* widget = nullptr;
    engine::Object* tip = nullptr;
    engine::ui::Text* text = nullptr;
    TooltipActivator* act = nullptr;
};

TEST_F(TooltipActivatorTest, HeldTooltipShowsWhilePressed) {
    act->SetToolTypeText("Attack +10%");
    widget->onPointerDown.Raise({45, 305});
    EXPECT_TRUE(tip->activeSelf());
    // The tooltip sits at the icon's position, not at the pointer's (45, 305).
    EXPECT_EQ(tip->position(), (engine::Vec2{40, 300}));
    EXPECT_EQ(text->text, "Attack +10%");
    widget->onPointerUp.Raise({45, 305});
    EXPECT_FALSE(tip->activeSelf());
}

TEST_F(TooltipActivatorTest, OnTopTooltipLeavesItsListAndComesBack) {
    act->_onTopEverything = true;
    act->_holdActive = false;
    act->_delay = 1;
    widget->onPointerDown.Raise({45, 305});
    EXPECT_EQ(tip->parent(), &Scene());
    // Moving to the scene root keeps the on-screen position, although the parent changed.
    EXPECT_EQ(tip->position(), (engine::Vec2{40, 300}));
    widget->onPointerUp.Raise({45, 305});
    EXPECT_TRUE(tip->activeSelf()); // not held-only: stays after release
    Step(0.9);
    EXPECT_TRUE(tip->activeSelf());
    // 0.9 + 0.2 = 1.1 s passes the one-second delay, so the tooltip hides and returns to the icon.
    Step(0.2);
    EXPECT_FALSE(tip->activeSelf());
    EXPECT_EQ(tip->parent(), act->object());
}

TEST_F(TooltipActivatorTest, DisablingTheActivatorHidesIt) {
    widget->onPointerDown.Raise({45, 305});
    // Deactivates the list above the icon; the tooltip's own flag must clear too, or it would
    // reappear with the list.
    act->object()->parent()->SetActive(false);
    EXPECT_FALSE(tip->activeSelf());
}

} // namespace
