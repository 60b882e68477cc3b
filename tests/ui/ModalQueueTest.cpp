// The line of pop-ups: one at a time, in turn; the player's own panels hold back only the
// pop-ups that must not cover them; a passing notice gives way.
#include "ui/ModalQueue.h"

#include "GameFixture.h"
#include "ui/BlackBack.h"
#include "ui/RayLockerBack.h"

namespace {

class ModalQueueTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        canvas = Scene().CreateChild("Canvas");
        queue = canvas->AddComponent<ModalQueue>();
        engine::Object* backObj = canvas->CreateChild("Backdrop");
        back = backObj->AddComponent<RayLockerBack>();
        backObj->SetActive(false);
        queue->_backdrop = back;
        for (const char* n : {"Reward", "Defeat", "Notice"}) {
            engine::Object* o = canvas->CreateChild(n);
            o->SetActive(false);
            pops.push_back(o);
        }
        engine::Object* panel = canvas->CreateChild("PlayersPanel");
        panel->SetActive(false);
        players = panel->AddComponent<BlackBack>();
        players->_blackBack = back;
        players->TakeHome();
    }
    // Asks for pop-up i; `over`: it may cover the player's panels.
    void Ask(size_t i, bool over = false, bool notice = false) {
        engine::Object* o = pops[i];
        queue->Request(
            o, [o] { o->SetActive(true); }, over,
            notice ? std::function<void()>([o] { o->SetActive(false); }) : nullptr);
    }
    bool Shown(size_t i) const { return pops[i]->activeSelf(); }

    engine::Object* canvas = nullptr;
    ModalQueue* queue = nullptr;
    RayLockerBack* back = nullptr;
    BlackBack* players = nullptr;
    std::vector<engine::Object*> pops;
};

TEST_F(ModalQueueTest, EachWaitsForTheOneBeforeItToClose) {
    Ask(0);
    Ask(1);
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    Step(0.1);
    EXPECT_FALSE(Shown(1));
    pops[0]->SetActive(false);
    Step(1.0 / 60);
    EXPECT_TRUE(Shown(1));
    EXPECT_EQ(queue->waiting(), 0u);
}

TEST_F(ModalQueueTest, ThePlayersPanelHoldsBackOnlyWhatMustNotCoverIt) {
    players->Open();
    Ask(1);       // the defeat waits for the player's panel
    Ask(0, true); // a reward of a press in it shows over it, but waits its turn behind the defeat
    EXPECT_FALSE(Shown(1));
    EXPECT_FALSE(Shown(0));
    players->Close();
    Step(1.0 / 60);
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(0));

    pops[1]->SetActive(false);
    players->Open();
    Step(1.0 / 60);
    EXPECT_TRUE(Shown(0)) << "over the player's panel";
}

TEST_F(ModalQueueTest, ANoticeGivesWayAndGoesLast) {
    Ask(2, false, true);
    EXPECT_TRUE(Shown(2));
    Ask(0);
    EXPECT_FALSE(Shown(2)) << "the notice is hidden for the reward";
    EXPECT_TRUE(Shown(0));
    Ask(2, false, true);
    Ask(1);
    pops[0]->SetActive(false);
    Step(1.0 / 60);
    EXPECT_TRUE(Shown(1)) << "the defeat goes before the notice that came first";
    EXPECT_FALSE(Shown(2));
    pops[1]->SetActive(false);
    Step(1.0 / 60);
    EXPECT_TRUE(Shown(2));
}

TEST_F(ModalQueueTest, AForgottenPopUpNeverShows) {
    Ask(0);
    Ask(1);
    queue->Forget(pops[1]);
    pops[0]->SetActive(false);
    Step(0.1);
    EXPECT_FALSE(Shown(1));
    EXPECT_EQ(queue->waiting(), 0u);
}

} // namespace
