// The battle screen of the real main scene: the level display after a lost boss fight, the
// defeat panel as a modal panel that a player can always close, and Esc over pop-ups.
#include "scene/Scenes.h"

#include "MainSceneFixture.h"
#include "balance/DataCalculation.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scene/MainScreen.h"
#include "battle/LostManager.h"
#include "battle/LostOfferObject.h"
#include "engine/ui/ScrollList.h"

namespace {

using engine::ui::Button;

// A level whose boss the new hero cannot beat, with the boss up next.
constexpr const char* kBossAhead = R"({"sLevel":{"wave":4,"level":200,"difficulty":0}})";
const std::string kLost = "Canvas/Backdrop/LostPanel";

class ScenesTest : public MainSceneFixture {
protected:
    // Plays until the defeat panel shows; false when it never does.
    bool PlayUntilDefeat() {
        for (int i = 0; i < 240; ++i) {
            if (DefeatShown()) return true;
            Step(0.5);
        }
        return false;
    }
    engine::Object* Panel() const {
        engine::Object* onBackdrop = Find(kLost);
        return onBackdrop ? onBackdrop : Find("Canvas/BattleView/Defeat/LostPanel");
    }
    bool DefeatShown() const { return Panel() && Panel()->activeInHierarchy(); }
    Button* CloseButton() const { return Panel()->Find("Close")->GetComponent<Button>(); }
    scene::MainScreen* Shell() const { return Get<scene::MainScreen>("Canvas"); }
};

TEST_F(ScenesTest, AfterABossLossTheLevelDisplayShowsTheLevelAndWave) {
    Boot(kBossAhead);
    ASSERT_TRUE(PlayUntilDefeat());
    EXPECT_EQ(GameData::level.level, 200);
    EXPECT_EQ(GameData::level.wave, 4);
    EXPECT_FALSE(Find("Canvas/LevelInfo/BossBar")->activeSelf());
    ASSERT_TRUE(Find("Canvas/LevelInfo/LevelUI")->activeInHierarchy());
    EXPECT_EQ(Get<engine::ui::Text>("Canvas/LevelInfo/LevelUI/LevelText")->text,
              DataCalculation::LevelToText(200, false));
}

TEST_F(ScenesTest, TheDefeatPanelCoversTheBattleButtonsAndItsCloseButtonIsReachable) {
    Boot(kBossAhead);
    ASSERT_TRUE(PlayUntilDefeat());
    Button* close = CloseButton();
    const engine::Vec2 x2 = Centre(*Get<Button>("Canvas/Popups/SpeedBoost/Speed"));
    const engine::Vec2 gear = Centre(*Get<Button>("Canvas/SettingsButton"));
    Step(2.1); // the close button shows after two seconds
    ASSERT_TRUE(close->object()->activeInHierarchy());
    EXPECT_EQ(pointer.HitTest(Centre(*close)), close);
    // The battle screen's own buttons lie under the panel's backdrop.
    EXPECT_NE(pointer.HitTest(x2), Get<Button>("Canvas/Popups/SpeedBoost/Free"));
    EXPECT_NE(pointer.HitTest(gear), Get<Button>("Canvas/SettingsButton"));
    EXPECT_EQ(Tap(*close), close);
    EXPECT_FALSE(DefeatShown());
    EXPECT_FALSE(Find("Canvas/Backdrop")->activeSelf());
    // With the panel gone the boost button answers again.
    EXPECT_EQ(pointer.HitTest(x2), Get<Button>("Canvas/Popups/SpeedBoost/Free"));
}

TEST_F(ScenesTest, EscAndATapOutsideCloseTheDefeatPanel) {
    for (const bool esc : {true, false}) {
        SCOPED_TRACE(esc ? "Esc" : "tap outside");
        Boot(kBossAhead);
        ASSERT_TRUE(PlayUntilDefeat());
        if (esc) {
            EXPECT_TRUE(Shell()->CloseTop());
        } else {
            TapAt({270, 480}); // too early: the panel stays while its close button is away
            Step(0.1);
            EXPECT_TRUE(DefeatShown());
            Step(2.1);
            TapAt({270, 480}); // the battlefield below the panel
            Step(0.1);
        }
        EXPECT_FALSE(DefeatShown());
        EXPECT_FALSE(Find("Canvas/Backdrop")->activeSelf());
    }
}

TEST_F(ScenesTest, ATapOutsideClosesOnlyTheTopPanel) {
    Boot(kBossAhead);
    ASSERT_TRUE(PlayUntilDefeat());
    Shell()->OpenSettings(); // over the defeat panel
    engine::Object* settings = Find("Canvas/Backdrop/SettingsPanel");
    ASSERT_NE(settings, nullptr);
    Step(2.5);
    TapAt({270, 900}); // outside both
    Step(0.1);
    EXPECT_FALSE(settings->activeSelf());
    EXPECT_TRUE(DefeatShown());
    TapAt({270, 900});
    Step(0.1);
    EXPECT_FALSE(DefeatShown());
}

// One pop-up at a time: the defeat panel and the power pop-up that come while a reward
// pop-up is up wait until it closes, and a reward that comes during the defeat waits for it.
TEST_F(ScenesTest, PopUpsThatComeOnTheirOwnWaitForTheOneThatIsUp) {
    Boot();
    engine::Object* reward = Find("Canvas/Popups/RewardPopup/Panel");
    engine::Object* power = Find("Canvas/Popups/PowerBox/Panel");
    ASSERT_NE(reward, nullptr);
    ASSERT_NE(power, nullptr);
    Step(4); // the start's own pop-ups are over
    ASSERT_FALSE(power->activeSelf());

    EventManager::ShowReward.Raise("coin", 3);
    ASSERT_TRUE(reward->activeInHierarchy());
    EventManager::PlayerDie.Raise();
    EventManager::ChangePower.Raise(500, 40);
    Step(0.5);
    EXPECT_FALSE(DefeatShown()) << "the defeat waits for the reward";
    EXPECT_FALSE(power->activeSelf()) << "so does the power";
    Step(1);
    ASSERT_TRUE(Shell()->CloseTop()); // the reward's OK
    Step(0.1);
    EXPECT_FALSE(reward->activeSelf());
    EXPECT_TRUE(DefeatShown()) << "first come, first shown";
    EXPECT_FALSE(power->activeSelf());

    // A reward during the defeat waits for it too, and goes before the power notice.
    EventManager::ShowReward.Raise("gem", 5);
    Step(0.1);
    EXPECT_FALSE(reward->activeSelf());
    Step(2.1);
    ASSERT_EQ(Tap(*CloseButton()), CloseButton());
    Step(0.1);
    EXPECT_FALSE(DefeatShown());
    ASSERT_TRUE(reward->activeInHierarchy());
    EXPECT_EQ(reward->Find("Count")->GetComponent<engine::ui::Text>()->text, "x5");
    EXPECT_FALSE(power->activeSelf());
    Step(1.1);
    ASSERT_TRUE(Shell()->CloseTop());
    Step(0.1);
    EXPECT_TRUE(power->activeSelf()) << "the power, last";
    EXPECT_EQ(power->Find("Change")->GetComponent<engine::ui::Text>()->text, "+40");

    // A reward that comes while the power notice passes takes its place at once.
    EventManager::ShowReward.Raise("coin", 7);
    EXPECT_FALSE(power->activeSelf());
    EXPECT_TRUE(reward->activeInHierarchy());
}

// A reward pop-up floats over the open tab: Esc closes it first, once its OK has shown.
TEST_F(ScenesTest, EscClosesAShownRewardBeforeTheOpenTab) {
    Boot();
    EventManager::ShowReward.Raise("coin", 3);
    engine::Object* reward = Find("Canvas/Popups/RewardPopup/Panel");
    ASSERT_TRUE(reward->activeInHierarchy());
    Step(1.1);
    EXPECT_TRUE(Shell()->CloseTop());
    EXPECT_FALSE(reward->activeSelf());
    EXPECT_TRUE(Find("Canvas/Panels/PowerUpsPanel")->activeSelf());
    EXPECT_TRUE(Shell()->CloseTop());
    EXPECT_FALSE(Find("Canvas/Panels/PowerUpsPanel")->activeSelf());
}

} // namespace

// Each hint's GO closes the defeat panel and opens the place it names.
TEST_F(ScenesTest, EachDefeatHintOpensThePlaceItNamesAndClosesThePanel) {
    Boot(R"({"sLevel":{"wave":4,"level":200,"difficulty":0},"sQuestData":{"qNumber":12}})");
    ASSERT_TRUE(PlayUntilDefeat());
    Step(2.1);
    using T = LostOfferObject::LostOfferType;
    auto* lost = Get<LostManager>("Canvas/BattleView/Defeat");
    auto* list = Get<engine::ui::ScrollList>("Canvas/Panels/PowerUpsPanel/Content/List");
    const struct {
        T type;
        const char* row;
        const char* panel;
        bool blessingsInView;
    } rows[] = {{T::summon, "Summon", "SummonPanel", false},
                {T::enhance, "Enhance", "EquipmentPanel", false},
                {T::sonPower, "Power", "PowerUpsPanel", false},
                {T::blessing, "Blessing", "PowerUpsPanel", true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        Tap(*Get<Button>("Canvas/BottomBar/HeroesTab")); // somewhere else first
        list->SetOffset(60);
        lost->SetData({r.type});
        ASSERT_TRUE(DefeatShown());
        Button* go = Panel()->Find(std::string("Hints/") + r.row + "/Go")->GetComponent<Button>();
        ASSERT_TRUE(go->object()->activeInHierarchy());
        EXPECT_EQ(Tap(*go), go);
        EXPECT_FALSE(DefeatShown());
        EXPECT_TRUE(Find(std::string("Canvas/Panels/") + r.panel)->activeSelf());
        if (std::string(r.panel) == "PowerUpsPanel") {
            auto* title = Get<engine::ui::Widget>("Canvas/Panels/PowerUpsPanel/Content/List/BlessingsTitle");
            const bool inView =
                engine::ui::Pointer::ClipRect(*title).Contains(engine::ui::Pointer::VisibleRect(*title).center());
            EXPECT_EQ(inView, r.blessingsInView);
            if (!r.blessingsInView) {
                EXPECT_EQ(list->scrollOffset, 0);
            }
        }
    }
}
