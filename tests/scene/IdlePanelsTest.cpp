// The idle-reward screen and the shop's free gifts in the real main scene, pressed as a
// finger would, and the built-in player using both.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "MainSceneFixture.h"
#include "balance/DataCalculation.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "placements/FreeItemButton.h"
#include "scene/GameStatics.h"
#include "timed/IdleReward.h"
#include "timed/IdleRewardCell.h"
#include "ui/MultiCloser.h"

namespace {

using engine::ui::Button;
using engine::ui::Text;

// Most tests here boot a game, tap its widgets by path and compare balances before and after; time
// passes only through Step or through a save whose clock was set back.
class IdlePanelsTest : public MainSceneFixture {
protected:
    Button* Btn(const std::string& path) { return Get<Button>(path); }
    std::string TextOf(const std::string& path) {
        Text* t = Get<Text>(path);
        return t ? t->text : "<missing " + path + ">";
    }
    // A save of a game left `hours` before the test's start.
    std::string LeftHoursAgo(double hours) {
        // Starts from empty storage, so a save left by an earlier round of the same test cannot
        // leak into this one.
        prefs = engine::MemoryPrefs{};
        Boot();
        // Quitting writes the save that is read on the next line.
        host->Quit();
        auto save = nlohmann::json::parse(prefs.values["auto"]);
        // Moves the moment of leaving back instead of waiting: 3 hours take 10800 seconds off the
        // stored time. The host and statics are then cleared, and the caller must Boot with the
        // returned text.
        save["sDateValue"]["lastSecondToGame"] = save["sDateValue"]["lastSecondToGame"].get<double>() - hours * 3600;
        host.reset();
        scene::ResetGameStatics();
        return save.dump();
    }
    // Counts the tiles on show: inactive children are left out, and so are tiles already destroyed
    // but still listed among the children.
    int Tiles(const std::string& area) {
        int n = 0;
        for (const auto& c : Find(area)->children())
            if (c->activeSelf() && c->GetComponent<IdleRewardCell>() && !c->destroyed()) ++n;
        return n;
    }
    // Valid only while the panel is open, since a closed one hangs under Canvas/Modals. Being a
    // plain C string, it must be made a std::string before a name can be added.
    static constexpr const char* kPanel = "Canvas/Backdrop/IdlePanel/";
};

TEST_F(IdlePanelsTest, ComingBackAfterHoursTheEntryOpensThePoolAndCollectsIt) {
    const std::string save = LeftHoursAgo(3);
    Boot(save);
    EXPECT_GE(GameData::idleRwData.lastTime, 3 * 3600);
    // Two seconds of slack for the time that passes between making the save and this check.
    EXPECT_LE(GameData::idleRwData.lastTime, 3 * 3600 + 2);
    EXPECT_TRUE(Find("Canvas/IdleButton/Badge")->activeSelf()) << "the bonus is ready";
    ASSERT_EQ(Tap(*Btn("Canvas/IdleButton")), Btn("Canvas/IdleButton"));
    ASSERT_TRUE(Find("Canvas/Backdrop/IdlePanel")->activeInHierarchy());
    EXPECT_EQ(TextOf(std::string(kPanel) + "Duration"), "Collect for 180 minutes");
    EXPECT_EQ(TextOf(std::string(kPanel) + "Rate"),
              MyString::Suffixation(DataCalculation::OffLineCoinsReward(1)) + "/min");
    EXPECT_EQ(TextOf(std::string(kPanel) + "IdleCollect/Label"), "COLLECT");
    // Three hours of the first package: gems, power gems, armour, weapons and pets have come.
    EXPECT_EQ(Tiles(std::string(kPanel) + "IdleItems"), 5);
    EXPECT_FALSE(Find(std::string(kPanel) + "NothingYet")->activeSelf());
    // Laid out in a row inside the list, each with its count.
    const engine::Rect list = Get<engine::ui::Widget>(std::string(kPanel) + "IdleItems")->screenRect();
    std::vector<engine::ui::Widget*> parts;
    // Collects nested widgets too, so the counts inside the tiles must fit in the list as well as
    // the tiles.
    Find(std::string(kPanel) + "IdleItems")->GetComponentsInChildren<engine::ui::Widget>(parts);
    for (engine::ui::Widget* w : parts) {
        const engine::Rect r = w->screenRect();
        EXPECT_TRUE(r.x >= list.x && r.y >= list.y && r.x + r.w <= list.x + list.w + 0.5f &&
                    r.y + r.h <= list.y + list.h + 0.5f)
            << w->object()->name() << " at " << r.x << "," << r.y;
    }
    EXPECT_EQ(TextOf(std::string(kPanel) + "IdleItems/IdleCellTemplate/Count"), "x3");
    // Balances are noted first and compared as differences, so the test does not depend on what a
    // new game starts with.
    const double coins = GameData::currency.coins;
    const int gems = GameData::currency.gems;
    const int powerGems = GameData::currency.powerGem;
    ASSERT_EQ(Tap(*Btn(std::string(kPanel) + "IdleCollect")), Btn(std::string(kPanel) + "IdleCollect"));
    // 180 minutes of pool pay 180 times over the time the panel showed, through the same
    // calculation as its rate label.
    EXPECT_DOUBLE_EQ(GameData::currency.coins - coins, DataCalculation::OffLineCoinsReward(180));
    EXPECT_EQ(GameData::currency.gems - gems, 3);
    EXPECT_EQ(GameData::currency.powerGem - powerGems, 3) << "one an hour";
    EXPECT_EQ(GameData::idleRwData.lastTime, 0);
    EXPECT_EQ(TextOf(std::string(kPanel) + "IdleCollect/Label"), "05:00");
    EXPECT_FALSE(Btn(std::string(kPanel) + "IdleCollect")->interactable);
    // The wait runs from 05:00 in whole seconds, so 1.5 seconds later it reads 04:59. The same
    // step gives the tiles time to fly off.
    Step(1.5);
    EXPECT_EQ(Tiles(std::string(kPanel) + "IdleItems"), 0) << "the tiles flew off";
    EXPECT_TRUE(Find(std::string(kPanel) + "NothingYet")->activeSelf());
    EXPECT_EQ(TextOf(std::string(kPanel) + "IdleCollect/Label"), "04:59");
}

TEST_F(IdlePanelsTest, ALongAbsenceOpensThePanelAtStartOnceTheQuestLineIsFarEnough) {
    // The two sides of the limit: quest 11 must leave the panel closed and quest 12 must open it,
    // with the same hour away.
    for (const int quest : {11, 12}) {
        SCOPED_TRACE(quest);
        auto save = nlohmann::json::parse(LeftHoursAgo(1));
        save["sQuestData"]["qNumber"] = quest;
        Boot(save.dump());
        // The panel is found under Backdrop only while it shows, so a null result means it did not
        // open.
        EXPECT_EQ(Find("Canvas/Backdrop/IdlePanel") != nullptr, quest >= 12);
        if (quest >= 12) {
            EXPECT_EQ(TextOf(std::string(kPanel) + "Duration"), "Collect for 60 minutes");
        }
        // Each round must end without a host and with fresh statics, because LeftHoursAgo boots a
        // new game at the start of the next.
        host.reset();
        scene::ResetGameStatics();
    }
}

TEST_F(IdlePanelsTest, TheBonusOpensItsSubPanelPaysAndCoolsDownForAnHour) {
    Boot();
    Tap(*Btn("Canvas/IdleButton"));
    Tap(*Btn(std::string(kPanel) + "IdleBonus"));
    const std::string sub = std::string(kPanel) + "IdleBonusPanel";
    ASSERT_TRUE(Find(sub)->activeInHierarchy());
    EXPECT_EQ(TextOf(sub + "/BonusCoins"), MyString::Suffixation(DataCalculation::OffLineCoinsReward(360)));
    EXPECT_EQ(Tiles(sub + "/BonusItems"), 6);
    const double coins = GameData::currency.coins;
    const int powerGems = GameData::currency.powerGem;
    ASSERT_EQ(Tap(*Btn(sub + "/IdleWatch")), Btn(sub + "/IdleWatch"));
    // The bonus pays six hours of coins (360 minutes) however little is in the pool, which has
    // only just started here.
    EXPECT_DOUBLE_EQ(GameData::currency.coins - coins, DataCalculation::OffLineCoinsReward(360));
    EXPECT_EQ(GameData::currency.powerGem - powerGems, 4) << "half of the first package's eight";
    Step(1);
    EXPECT_FALSE(Find(sub)->activeInHierarchy());
    EXPECT_FALSE(Find("Canvas/IdleButton/Badge")->activeSelf());
    EXPECT_FALSE(Btn(std::string(kPanel) + "IdleBonus")->interactable);
    EXPECT_EQ(TextOf(std::string(kPanel) + "IdleBonus/Label"), "59:59");
}

TEST_F(IdlePanelsTest, ANinthBonusTileStaysInsideTheSubPanelAndScrollsIntoView) {
    // A player past level 80 claims from the largest package: a third row of tiles.
    Boot(
        R"({"sLevel":{"wave":0,"level":90,"difficulty":0},"sIdleRwData":{"lastTime":0,"lastLevel":90,"timeToGet":0,"timeToObtain":0}})");
    Tap(*Btn("Canvas/IdleButton"));
    Tap(*Btn(std::string(kPanel) + "IdleBonus"));
    const std::string sub = std::string(kPanel) + "IdleBonusPanel";
    ASSERT_TRUE(Find(sub)->activeInHierarchy());
    ASSERT_GE(Tiles(sub + "/BonusItems"), 9);
    const engine::Rect frame = Get<engine::ui::Widget>(sub + "/Back")->screenRect();
    const engine::Rect claim = Btn(sub + "/IdleWatch")->screenRect();
    for (const auto& c : Find(sub + "/BonusItems")->children()) {
        // The list may hold children that are not tiles, and those need not have a Count to look
        // up.
        if (!c->GetComponent<IdleRewardCell>()) continue;
        auto* count = c->Find("Count")->GetComponent<Text>();
        using engine::ui::Pointer;
        // Cuts the count down to the part the player can see. An empty result means it is scrolled
        // away, and only visible counts are held to the frame and the button.
        const engine::Rect r = Pointer::Intersect(Pointer::VisibleRect(*count), Pointer::ClipRect(*count));
        if (r.w <= 0 || r.h <= 0) continue; // scrolled out of view
        SCOPED_TRACE(count->text);
        EXPECT_GE(r.y, frame.y);
        EXPECT_LE(r.y + r.h, frame.y + frame.h);
        EXPECT_LE(r.y + r.h, claim.y) << "a count over the claim button";
    }
    auto* list = Get<engine::ui::ScrollList>(sub + "/BonusItems");
    ASSERT_NE(list, nullptr);
    // Content taller than the view is what makes the list scroll; if they were equal, the last row
    // could not be reached.
    EXPECT_GT(list->contentHeight, list->size.y) << "the third row is reached by scrolling";
}

TEST_F(IdlePanelsTest, ThePoolGrowsWithThePanelClosedAndThroughAFocusLoss) {
    Boot();
    const int32_t before = GameData::idleRwData.lastTime;
    Step(10);
    EXPECT_EQ(GameData::idleRwData.lastTime, before + 10);
    EXPECT_FALSE(Find("Canvas/Modals/IdlePanel")->activeSelf());
    // Out of focus the game plays on: each second counts once, none twice.
    host->Focus(false);
    Step(20);
    host->Focus(true);
    Step(5);
    // 10 + 20 + 5 seconds. If regaining focus also paid the 20 seconds as time away, the pool
    // would show 55.
    EXPECT_EQ(GameData::idleRwData.lastTime, before + 35);
}

TEST_F(IdlePanelsTest, TheShopTabHoldsTheFreeGiftsAndTheirBadges) {
    Boot();
    EXPECT_TRUE(Find("Canvas/BottomBar/ShopTab/Badge/Dot")->activeSelf()) << "today's free takes wait";
    Tap(*Btn("Canvas/BottomBar/ShopTab"));
    const std::string gift = "Canvas/Panels/ShopPanel/Content/Gift0/";
    ASSERT_TRUE(Find(gift + "Free")->activeInHierarchy());
    EXPECT_EQ(TextOf(gift + "Watch/Label"), "3/3");
    const int gems = GameData::currency.gems;
    ASSERT_EQ(Tap(*Btn(gift + "Free")), Btn(gift + "Free"));
    EXPECT_EQ(GameData::currency.gems - gems, 10);
    EXPECT_FALSE(Find(gift + "Free")->activeSelf());
    ASSERT_EQ(Tap(*Btn(gift + "Watch")), Btn(gift + "Watch"));
    // Measured from the same starting balance as the free take: 10 gems from that and 10 from this
    // one.
    EXPECT_EQ(GameData::currency.gems - gems, 20);
    EXPECT_EQ(TextOf(gift + "Watch/Label"), "10:00");
    Step(1);
    EXPECT_EQ(TextOf(gift + "Watch/Label"), "09:59");
    EXPECT_TRUE(Find("Canvas/BottomBar/ShopTab/Badge/Dot")->activeSelf()) << "the other gifts still wait";
}

// Runs without the fixture, so it resets the statics itself at both ends. The prefs and the sink
// are declared outside the inner block because the host set up with them must be gone first.
TEST(IdleAutoplayTest, TheBuiltInPlayerCollectsTakesTheBonusAndTheFreeGifts) {
    scene::ResetGameStatics();
    engine::MemoryPrefs prefs;
    engine::MemoryAnalyticsSink sink;
    scene::HostConfig cfg = TestHostConfig(prefs, sink);
    {
        scene::GameHost host(cfg);
        host.Start();
        // 39600 frames of a sixtieth of a second make 660 seconds.
        for (int i = 0; i < 60 * 660; ++i) host.Frame(1.0f / 60);
        // Eleven minutes: a claim every five once two minutes have come, the bonus at once,
        // each gift's free take and its first placement take, and the pouch's second.
        EXPECT_EQ(IdleReward::bonuses, 1);
        // Claims fall at about minutes 2 and 7; the next would come at 12, after the run has
        // ended.
        EXPECT_GE(IdleReward::collects, 2);
        // Two takes for each of three gifts make 6, and the pouch's second placement take makes 7;
        // it fits because a ten-minute wait ends inside the eleven minutes.
        EXPECT_EQ(FreeItemButton::taken, 7);
        // With a claim every 300 seconds the pool never holds much more than that; the 10 is slack
        // for the claim itself.
        EXPECT_LT(GameData::idleRwData.lastTime, 300 + 10);
        host.Quit();
    }
    scene::ResetGameStatics();
}

} // namespace
