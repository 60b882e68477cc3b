// Pop-ups that close on a tap outside, once they have been shown a moment.
#include "ui/CloseToOut.h"

#include "GameFixture.h"
#include "engine/ui/Image.h"

namespace {

class CloseToOutTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Object* o = Scene().CreateChild("Popup");
        o->SetActive(false);
        o->localPosition = {100, 100};
        o->AddComponent<engine::ui::Image>()->size = {200, 100};
        closer = o->AddComponent<CloseToOut>();
        closer->_delayShowAfter = 0.5f;
        closer->closeEvent += [this] { ++closed; };
        closer->_beforeShowEvent += [this] { ++before; };
        closer->_afterDelayEvent += [this] { ++after; };
    }
    CloseToOut* closer = nullptr;
    int closed = 0, before = 0, after = 0;
};

TEST_F(CloseToOutTest, OnlyAnOutsideTapAfterTheDelayCloses) {
    closer->object()->SetActive(true);
    EXPECT_EQ(before, 1);
    closer->OnTap({10, 10});
    EXPECT_EQ(closed, 0);        // the opening tap does not close it
    engine::Time::timeScale = 0; // real time: a frozen game still gets ready
    Step(0.6);
    EXPECT_EQ(after, 1);
    closer->OnTap({150, 150}); // inside
    EXPECT_EQ(closed, 0);
    closer->OnTap({10, 10});
    EXPECT_EQ(closed, 1);
    closer->OnTap({10, 10}); // no longer ready
    EXPECT_EQ(closed, 1);
}

TEST_F(CloseToOutTest, CloseNeedsReadinessCloseButtonDoesNot) {
    closer->object()->SetActive(true);
    closer->Close();
    EXPECT_EQ(closed, 0);
    closer->CloseButton();
    EXPECT_EQ(closed, 1);
    Step(0.6);
    closer->Close();
    EXPECT_EQ(closed, 2);
}

TEST_F(CloseToOutTest, AHiddenPopupIgnoresTapsAndItsTimer) {
    closer->object()->SetActive(true);
    closer->object()->SetActive(false);
    Step(0.6);
    EXPECT_EQ(after, 0);
    closer->OnTap({10, 10});
    EXPECT_EQ(closed, 0);
}

} // namespace
