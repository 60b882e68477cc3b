// The authored blocks on the real main screen: each target exists where its step comes,
// so that a player tapping as told walks every step.
#include "scene/TutorialPanels.h"

#include "MainSceneFixture.h"
#include "engine/ui/Button.h"
#include "quests/CoalHintEvent.h"
#include "quests/Hole.h"
#include "summon/SummonManager.h"

namespace {

using Name = TutorialHandler::IterationName;

class TutorialPanelsTest : public MainSceneFixture {
protected:
    TutorialHandler* Handler() const { return host->root()->GetComponentInChildren<TutorialHandler>(true); }
    // Taps as told until the block ends; answers the steps shown.
    int WalkBlock() {
        TutorialHandler* h = Handler();
        int steps = 0;
        for (int guard = 0; guard < 200 && h->running(); ++guard) {
            Step(0.6);
            if (h->_mascot->showing() && h->_mascot->closeReady()) {
                TapAt({270, 300});
                ++steps;
            } else if (h->_hole->showing() && h->_hole->ready()) {
                TapAt(h->_hole->rect().center());
                ++steps;
            }
            Step(2.0 / 60);
        }
        return steps;
    }
};

TEST_F(TutorialPanelsTest, ANewGameWalksTheFirstBlockToItsEnd) {
    tutorial = TutorialHandler::Mode::teach;
    openFeatures = false;
    Boot();
    ASSERT_TRUE(Handler()->running());
    EXPECT_EQ(WalkBlock(), 5);
    ASSERT_FALSE(TutorialHandler::finished.empty());
    EXPECT_FALSE(TutorialHandler::finished.back().early);
    EXPECT_TRUE(GameData::tutorData[0].isComplete);
}

TEST_F(TutorialPanelsTest, TheSummonBlockDrawsAndEquipsTheFirstGear) {
    tutorial = TutorialHandler::Mode::teach;
    Boot(R"({"sLevel":{"wave":0,"level":20,"difficulty":0},"sQuestData":{"qNumber":10}})");
    ASSERT_FALSE(Handler()->running());
    TutorialHandler::tutorEvent.Raise(Name::summon);
    Step(kFrame);
    ASSERT_TRUE(Handler()->running());
    const int steps = WalkBlock();
    ASSERT_FALSE(TutorialHandler::finished.empty());
    EXPECT_FALSE(TutorialHandler::finished.back().early) << TutorialHandler::finished.back().why;
    EXPECT_EQ(steps, 11);
    EXPECT_TRUE(GameData::tutorData[4].isComplete);
    // The drawn gear is there and the card's EQUIP put one piece on.
    int equipped = 0;
    for (size_t kind = 0; kind < 2 && kind < GameData::summonData.size(); ++kind)
        for (const SummonInfo& i : GameData::summonData[kind].info) equipped += i.isEqip;
    EXPECT_EQ(equipped, 1);
}

TEST_F(TutorialPanelsTest, TheDefeatBlockOpensThePowerTabAndCallsTheBoss) {
    tutorial = TutorialHandler::Mode::teach;
    Boot(R"({"sTutorial":[{"isComplete":true},{"isComplete":true},{"isComplete":true},{"isComplete":false},)"
         R"({"isComplete":true}]})");
    auto* summonTab = Get<engine::ui::Button>("Canvas/BottomBar/SummonTab");
    ASSERT_NE(summonTab, nullptr);
    Tap(*summonTab); // another tab hides the market
    engine::Object* callBoss = host->root()->Find("Canvas/BattleView/CallBoss");
    ASSERT_NE(callBoss, nullptr);
    callBoss->SetActive(true); // as after a defeat
    TutorialHandler::tutorEvent.Raise(Name::lost);
    Step(kFrame);
    ASSERT_TRUE(Handler()->running());
    EXPECT_EQ(WalkBlock(), 4);
    ASSERT_FALSE(TutorialHandler::finished.empty());
    EXPECT_FALSE(TutorialHandler::finished.back().early) << TutorialHandler::finished.back().why;
    EXPECT_FALSE(callBoss->activeSelf()); // pressed through the hole: the boss is on its way
}

} // namespace

// The quest line raises the summon block as the scene initialises, before the handler's
// first frame: a save that starts on the twelfth quest still gets the block, and walks it.
TEST_F(TutorialPanelsTest, TheTwelfthQuestAtStartUpStartsTheSummonBlock) {
    tutorial = TutorialHandler::Mode::teach;
    Boot(R"({"sLevel":{"wave":0,"level":20,"difficulty":0},"sQuestData":{"qNumber":11}})");
    Step(kFrame);
    Step(kFrame);
    ASSERT_TRUE(Handler()->running());
    EXPECT_EQ(Handler()->_iName, Name::summon);
    EXPECT_EQ(WalkBlock(), 11);
    EXPECT_TRUE(GameData::tutorData[4].isComplete);
}
