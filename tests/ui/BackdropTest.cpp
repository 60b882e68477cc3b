// The modal backdrop's stack: only the top panel lies above the dark layer.
#include "ui/RayLockerBack.h"

#include "GameFixture.h"
#include "ui/BlackBack.h"

namespace {

class BackdropTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        canvas = Scene().CreateChild("Canvas");
        panels = canvas->CreateChild("Panels");
        a = MakePanel("A");
        b = MakePanel("B");
        engine::Object* backObj = canvas->CreateChild("Backdrop");
        back = backObj->AddComponent<RayLockerBack>();
        // The dark layer starts hidden, so a test that sees it active knows that a panel brought
        // it up.
        backObj->SetActive(false);
        a->_blackBack = back;
        b->_blackBack = back;
    }
    BlackBack* MakePanel(const char* name) {
        engine::Object* o = panels->CreateChild(name);
        o->localPosition = {10, 20};
        o->SetActive(false);
        auto* bb = o->AddComponent<BlackBack>();
        // Called while the panel still lies under Panels, so that this is the parent and order it
        // goes back to after leaving the backdrop.
        bb->TakeHome();
        return bb;
    }
    engine::Object* canvas = nullptr;
    engine::Object* panels = nullptr;
    BlackBack* a = nullptr;
    BlackBack* b = nullptr;
    RayLockerBack* back = nullptr;
};

TEST_F(BackdropTest, OpeningBOverAPutsAHomeAndClosingBLiftsAAgain) {
    a->Open();
    EXPECT_TRUE(back->object()->activeSelf());
    EXPECT_EQ(a->object()->parent(), back->object());
    EXPECT_EQ(a->object()->position(), (engine::Vec2{10, 20})); // same place on screen

    b->Open();
    // Opening B sends A back to its home place but leaves it active and on the stack, which is how
    // it can be lifted again later.
    EXPECT_EQ(a->object()->parent(), panels);
    EXPECT_EQ(a->object()->GetSiblingIndex(), 0);
    EXPECT_TRUE(a->object()->activeSelf());
    EXPECT_EQ(b->object()->parent(), back->object());
    ASSERT_EQ(back->stack().size(), 2u);

    b->Close();
    EXPECT_FALSE(b->object()->activeSelf());
    EXPECT_EQ(b->object()->parent(), panels);
    // Closing the top panel moves the one below it into the backdrop, and the dark layer stays up
    // as long as the stack holds a panel.
    EXPECT_EQ(a->object()->parent(), back->object());
    EXPECT_TRUE(back->object()->activeSelf());

    a->Close();
    EXPECT_FALSE(back->object()->activeSelf());
    EXPECT_TRUE(back->stack().empty());
    EXPECT_EQ(a->object()->parent(), panels);
}

TEST_F(BackdropTest, CloseAllEmptiesTheStackAndRestoresHomeOrder) {
    a->Open();
    b->Open();
    // Every panel returns home, but only the one the call is made on is hidden.
    b->CloseAll();
    EXPECT_TRUE(back->stack().empty());
    EXPECT_FALSE(back->object()->activeSelf());
    EXPECT_EQ(panels->child(0), a->object());
    EXPECT_EQ(panels->child(1), b->object());
    EXPECT_TRUE(a->object()->activeSelf()); // only B was hidden
}

TEST_F(BackdropTest, ShowingAPanelDirectlyStacksItAndReshowingDoesNotDuplicate) {
    // Activating the object without Open must stack it too; the Open that follows finds it there
    // and adds no second entry.
    a->object()->SetActive(true);
    EXPECT_EQ(a->object()->parent(), back->object());
    a->Open();
    EXPECT_EQ(back->stack().size(), 1u);
}

TEST_F(BackdropTest, ABackdropWithNothingShownHidesItselfAfterASecond) {
    a->Open();
    // Skips Close, so the stack still lists the panel and the backdrop has to notice by itself
    // that nothing is shown.
    a->object()->SetActive(false); // hidden behind the backdrop's back
    Step(0.5);
    EXPECT_TRUE(back->object()->activeSelf());
    // Brings the total to 1.1 s, just past the one-second wait.
    Step(0.6);
    EXPECT_FALSE(back->object()->activeSelf());
}

// A frozen game (the hero's death, a tutorial hint) must not leave an empty dark layer over
// the screen: the second is counted in real time.
TEST_F(BackdropTest, AnEmptyBackdropGoesAlsoWhileTheGameIsFrozen) {
    a->Open();
    a->object()->SetActive(false);
    engine::Time::timeScale = 0;
    Step(1.1);
    EXPECT_FALSE(back->object()->activeSelf());
}

TEST_F(BackdropTest, APanelClosedUnderAnotherLeavesNothingBehindOnceTheTopCloses) {
    a->Open();
    b->Open();
    a->Close(); // closed below the top one: it stays in the stack for now
    b->Close();
    // The backdrop holds on to a hidden panel at most until its check: then it lets go of it.
    Step(1.1);
    EXPECT_FALSE(back->object()->activeSelf());
    EXPECT_TRUE(back->stack().empty());
    EXPECT_FALSE(back->covering());
    EXPECT_EQ(a->object()->parent(), panels);
}

TEST_F(BackdropTest, ADestroyedPanelLeavesTheStack) {
    a->Open();
    b->Open();
    b->object()->Destroy();
    // The step lets the destruction finish; afterwards the stack must not keep a pointer to the
    // dead panel, and A is on top again.
    Step(1.0 / 60);
    ASSERT_EQ(back->stack().size(), 1u);
    EXPECT_EQ(back->top(), a->object());
}

} // namespace
