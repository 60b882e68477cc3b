// The research and mastery screens in the real main scene, pressed as a finger would.
#include <gtest/gtest.h>

#include "MainSceneFixture.h"
#include "VeteranSave.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "research/MasteryManager.h"
#include "research/ResearchManager.h"
#include "scene/GameStatics.h"

namespace {

using engine::ui::Button;
using engine::ui::Text;

class ResearchPanelsTest : public MainSceneFixture {
protected:
    Button* Btn(const std::string& path) { return Get<Button>(path); }
    // A wrong path yields a text that names it, so the comparison fails with the path in its
    // message instead of dereferencing null.
    std::string TextOf(const std::string& path) {
        Text* t = Get<Text>(path);
        return t ? t->text : "<missing " + path + ">";
    }
    static constexpr const char* kEntry = "Canvas/Panels/PowerUpsPanel/Content/";
};

// Follows one research from payment to collection. The steps build on each other: the 12 fireflies
// pay for a single start, the panel is closed while the countdown runs, and the bonus is checked
// on both sides of the collect press.
TEST_F(ResearchPanelsTest, AResearchRunsOnWithThePanelClosedAndIsCollectedFromItsPopUp) {
    Boot();
    EventManager::AddCurrency(EnumData::CurrencyType::fireFly, 12, false);
    EXPECT_TRUE(Find(std::string(kEntry) + "ResearchButton/Badge")->activeSelf());
    EXPECT_TRUE(Find("Canvas/BottomBar/PowerUpsTab/Badge/Dot")->activeSelf()) << "seen with the tab closed too";
    // Tap returns the button that took the press, so equality also proves that nothing lies over
    // the entry button.
    ASSERT_EQ(Tap(*Btn(std::string(kEntry) + "ResearchButton")), Btn(std::string(kEntry) + "ResearchButton"));
    // Looked up only after the tap that opens it; the pointer is kept to check below that the
    // panel has closed.
    engine::Object* panel = host->root()->Find("Canvas/Backdrop/ResearchPanel");
    ASSERT_TRUE(panel && panel->activeInHierarchy());
    Tap(*Get<Button>("Canvas/Backdrop/ResearchPanel/Tree/ResearchNode_1"));
    EXPECT_EQ(TextOf("Canvas/Backdrop/ResearchPanel/SelectedName"), "Leather Wraps 0/5");
    EXPECT_EQ(TextOf("Canvas/Backdrop/ResearchPanel/NextValue"), "Health 2%");
    Tap(*Get<Button>("Canvas/Backdrop/ResearchPanel/ResearchStart"));
    EXPECT_EQ(GameData::researchData.curentResearch, 1);
    // The start costs 10: 12 - 10 = 2.
    EXPECT_EQ(GameData::mineData->firefly, 2);
    EXPECT_FALSE(Find(std::string(kEntry) + "ResearchButton/Badge")->activeSelf()) << "nothing else can start";
    EXPECT_FALSE(Find("Canvas/BottomBar/PowerUpsTab/Badge/Dot")->activeSelf());
    Tap(*Get<Button>("Canvas/Backdrop/ResearchPanel/ResearchPanelClose"));
    EXPECT_FALSE(panel->activeInHierarchy());
    EXPECT_EQ(TextOf(std::string(kEntry) + "ResearchButton/Timer"), "02:00");
    Step(60);
    EXPECT_EQ(TextOf(std::string(kEntry) + "ResearchButton/Timer"), "01:00") << "the timer beside the button runs";
    // 60 + 61 = 121 seconds, one past the two-minute countdown, so rounding in the frame steps
    // cannot leave it unfinished.
    Step(61);

    engine::Object* finish = host->root()->Find("Canvas/Backdrop/ResearchFinishPanel");
    ASSERT_TRUE(finish && finish->activeInHierarchy()) << "the countdown ran with the panel closed";
    EXPECT_TRUE(Find(std::string(kEntry) + "ResearchButton/Done")->activeSelf());
    EXPECT_FALSE(Find(std::string(kEntry) + "ResearchButton/Timer")->activeSelf());
    // A finished research gives nothing until it is collected; the press below raises the bonus
    // from 0 to the 2% that NextValue announced.
    EXPECT_EQ(GameData::boostHealth, 0);
    Tap(*Get<Button>("Canvas/Backdrop/ResearchFinishPanel/ResearchCollect"));
    EXPECT_EQ(GameData::researchData.level[1], 1);
    EXPECT_EQ(GameData::boostHealth, 2);
    EXPECT_FALSE(Find(std::string(kEntry) + "ResearchButton/Done")->activeSelf());
}

// Two points are granted and one is spent, so each display has a value that differs before and
// after the purchase.
TEST_F(ResearchPanelsTest, TheMasteryPanelBuysLevelsAndShowsThemOnItsNodes) {
    Boot();
    EXPECT_FALSE(Find(std::string(kEntry) + "MasteryButton/Badge")->activeSelf());
    EventManager::AddCurrency(EnumData::CurrencyType::skillPoint, 2, false);
    EXPECT_TRUE(Find(std::string(kEntry) + "MasteryButton/Badge")->activeSelf());
    Tap(*Btn(std::string(kEntry) + "MasteryButton"));
    const std::string p = "Canvas/Backdrop/MasteryPanel/";
    ASSERT_TRUE(Find(p + "MasteryEnhance"));
    EXPECT_EQ(TextOf(p + "SkillPoints"), "2");
    Tap(*Get<Button>(p + "Tree/MasteryNode_1"));
    EXPECT_EQ(TextOf(p + "SelectedName"), "Iron Skin");
    Tap(*Get<Button>(p + "MasteryEnhance"));
    EXPECT_EQ(GameData::mastery.level[1], 1);
    EXPECT_EQ(GameData::boostHealth, 10);
    EXPECT_EQ(TextOf(p + "Tree/MasteryNode_1/Level"), "1/10");
    EXPECT_EQ(TextOf(p + "CurrentValue"), "Health 10%");
    EXPECT_EQ(TextOf(p + "SkillPoints"), "1");
    // A locked node shows, but cannot be bought.
    Tap(*Get<Button>(p + "Tree/MasteryNode_6"));
    // One skill point is still left here, so a lack of points cannot be what hides the button.
    EXPECT_FALSE(Find(p + "MasteryEnhance")->activeSelf());
}

} // namespace

namespace {

// Uses no fixture, so it resets the game's statics itself, before the host is built and after it
// is gone.
TEST(ResearchAutoplayTest, TheBuiltInPlayerKeepsResearchingAndSpendsEverySkillPoint) {
    scene::ResetGameStatics();
    engine::MemoryPrefs prefs;
    engine::MemoryAnalyticsSink sink;
    scene::HostConfig cfg = TestHostConfig(prefs, sink);
    cfg.grants = {{EnumData::CurrencyType::fireFly, 400}, {EnumData::CurrencyType::skillPoint, 6}};
    // The config points at prefs, so the save can still be put there now, as long as it is in
    // place before the host starts.
    prefs.values["auto"] = kVeteranSave; // mastery opens with a main quest
    {
        // The inner scope destroys the host before the statics are reset below, while prefs and
        // sink, declared outside, outlive it.
        scene::GameHost host(cfg);
        host.Start();
        // 36,000 frames of 1/60 second make 600 seconds of play.
        for (int i = 0; i < 60 * 600; ++i) host.Frame(1.0f / 60);
        // Ten minutes: the first researches take two to five minutes each.
        EXPECT_GE(ResearchManager::finishedCount, 2);
        // A negative index means no research is running; that is accepted only with fewer than 10
        // fireflies, the price of the first research.
        EXPECT_TRUE(GameData::researchData.curentResearch >= 0 || GameData::mineData->firefly < 10)
            << "one runs whenever one can be paid";
        EXPECT_EQ(GameData::mastery.skillPoint, 0);
        // The six granted points at least; the roulette may have paid more.
        EXPECT_GE(MasteryManager::levelsBought, 6);
        host.Quit();
    }
    scene::ResetGameStatics();
}

} // namespace
