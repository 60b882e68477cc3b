// The battle pass in the real main scene: the ladder's edges, the extra chest, the badge,
// both reward tracks, the quests' counting and their timers, pressed as a finger would.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "battlepass/BPExtraRewardItem.h"
#include "battlepass/BPQuestHandler.h"
#include "battlepass/BPQuestItem.h"
#include "battlepass/BPRewardItem.h"
#include "battlepass/BattlePassHandler.h"
#include "battlepass/BattlePassItem.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "mine/MineQuestManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scene/GameStatics.h"
#include "ui/NotificationItem.h"

namespace {

using CT = EnumData::CurrencyType;
using QT = EnumData::BpQestType;

class BattlePassHandlerTest : public MainSceneFixture {
protected:
    // A save whose pass has `complete` levels, all their normal rewards taken, and `points`.
    static std::string PassSave(int complete, int points, const std::string& more = "") {
        // The optional text is merged by top-level key, and a key already present is replaced
        // whole. Passing another sBpData there would drop the levels and points set here rather
        // than add to them.
        nlohmann::json bp;
        bp["indexComplete"] = complete;
        bp["bpCoins"] = points;
        std::vector<bool> normal(40, false);
        // Taking the normal rewards of all completed levels leaves just the premium ones open, so
        // a test that uses this save knows which rewards can still be claimed. The bound keeps the
        // index inside the 40 levels.
        for (int i = 0; i < complete && i < 40; ++i) normal[static_cast<size_t>(i)] = true;
        bp["isReceivedNormal"] = normal;
        bp["isReceivedPrem"] = std::vector<bool>(40, false);
        nlohmann::json save = {{"sBpData", bp}};
        if (!more.empty()) save.update(nlohmann::json::parse(more));
        return save.dump();
    }
    // The lookup is repeated on each call because every Boot builds a new scene. A reference kept
    // from an earlier boot would be dead once host is reset.
    BattlePassHandler& Pass() const { return *host->root()->GetComponentInChildren<BattlePassHandler>(true); }
    BPQuestHandler& Quests() const { return *host->root()->GetComponentInChildren<BPQuestHandler>(true); }
    // This refers to the live data, so it shows each change at once. A test that compares with an
    // earlier state has to copy that state first.
    const BattlePassData& Data() const { return *GameData::bpData; }
    void Open() {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on with the panel closed and its own taps fail too.
        ASSERT_NE(Tap(*Get<engine::ui::Button>("Canvas/BattlePassButton")), nullptr);
        Step(0.1);
    }
    bool Badge() const { return Pass()._notification->isOn(); }
    // Quests are looked up by their description, so the tests do not depend on their order in the
    // table. An unknown description records a failure and returns 0, which lets the caller go on
    // with an index it can use.
    int Quest(const std::string& description) const {
        for (size_t i = 0; i < Quests()._data.size(); ++i)
            if (Quests()._data[i].description == description) return static_cast<int>(i);
        ADD_FAILURE() << "no quest " << description;
        return 0;
    }
};

TEST_F(BattlePassHandlerTest, TheStartBonusCompletesTheFirstLevelOfANewGame) {
    Boot();
    EXPECT_EQ(Data().indexComplete, 1);
    EXPECT_EQ(Data().bpCoins, 0);
    EXPECT_EQ(Pass()._levelText->text, "1");
    EXPECT_EQ(Pass()._barText->text, "0/20");
    // Tiles count from zero, so item 0 belongs to level 1. With one level complete, its reward can
    // be claimed and that of item 1 cannot.
    EXPECT_TRUE(Pass()._items[0]->_normItem->_button->interactable);
    EXPECT_FALSE(Pass()._items[1]->_normItem->_button->interactable);
    EXPECT_TRUE(Badge());
    Open();
    EXPECT_NE(Tap(*Pass()._items[0]->_normItem->_button), nullptr);
    EXPECT_EQ(GameData::currency.gems, 20);
    EXPECT_TRUE(Data().isReceivedNormal[0]);
    EXPECT_FALSE(Pass()._items[0]->_normItem->_button->interactable);
    EXPECT_TRUE(Badge()); // the level's premium reward is still there
    EXPECT_NE(Tap(*Pass()._items[0]->_premItem->_button), nullptr);
    // The normal reward gave 20 gems and the premium one adds 60. The badge stays on between the
    // two claims, because each track is claimed separately.
    EXPECT_EQ(GameData::currency.gems, 80);
    EXPECT_TRUE(Data().isReceivedPrem[0]);
    EXPECT_FALSE(Badge());
}

TEST_F(BattlePassHandlerTest, AGrantCompletesEveryLevelItPaysForAndKeepsTheRest) {
    struct Case {
        const char* name;
        int complete, points, grant;
        int wantComplete, wantPoints;
        const char* wantBar;
    };
    // A level costs 20 points. From level 1, a grant of 70 pays for three levels and leaves 10.
    // From level 39, a grant of 85 pays for the last level and leaves 65, which stay as points;
    // with no next level to pay for, the bar shows the bare number.
    const Case cases[] = {
        {"three and a half levels", 1, 0, 70, 4, 10, "10/20"},
        {"short of a level", 1, 0, 19, 1, 19, "19/20"},
        {"past the last level", 39, 0, 85, 40, 65, "65"},
        {"after the last level", 40, 65, 10, 40, 75, "75"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot(PassSave(c.complete, c.points));
        EventManager::AddCurrency(CT::bpCoin, c.grant, true);
        EXPECT_EQ(Data().indexComplete, c.wantComplete);
        EXPECT_EQ(Data().bpCoins, c.wantPoints);
        EXPECT_EQ(Pass()._levelText->text, std::to_string(c.wantComplete));
        EXPECT_EQ(Pass()._barText->text, c.wantBar);
        // The levels just completed have their rewards ready, the next one has not.
        if (c.wantComplete > c.complete) {
            // The number of completed levels is also the index of the next tile. Going from 1 to 4
            // completes items 1 to 3, so the first and last of these are checked, and item 4 must
            // still be closed. At 40 there is no such tile, hence the bound further down.
            EXPECT_TRUE(Pass()._items[static_cast<size_t>(c.complete)]->_normItem->ready());
            EXPECT_TRUE(Pass()._items[static_cast<size_t>(c.wantComplete - 1)]->_premItem->ready());
        }
        if (c.wantComplete < 40) {
            EXPECT_FALSE(Pass()._items[static_cast<size_t>(c.wantComplete)]->_normItem->ready());
        }
        EXPECT_EQ(Pass()._extra->object()->activeSelf(), c.wantComplete == 40);
        // The scene goes first and the static state after it, so that the next case starts from
        // its own save and not from the points and levels of this one.
        host.reset();
        scene::ResetGameStatics();
    }
}

TEST_F(BattlePassHandlerTest, OnePressTakesEveryExtraChestThePointsAllow) {
    Boot(PassSave(40, 65));
    BPExtraRewardItem& extra = *Pass()._extra;
    // The 65 points buy three chests at 20 each. One press takes all three, which leaves 65 - 60 =
    // 5 points, too few for another, so the count is emptied and the button locked.
    EXPECT_EQ(extra._countText->text, "x3");
    EXPECT_EQ(extra._remainingText->text, "(30/30)");
    EXPECT_EQ(extra._barText->text, "65/20");
    EXPECT_TRUE(Badge()); // no extra chest taken yet
    Open();
    EXPECT_NE(Tap(*extra._button), nullptr);
    EXPECT_EQ(Data().recevedExtra, 3);
    EXPECT_EQ(Data().bpCoins, 5);
    EXPECT_EQ(extra._countText->text, "");
    EXPECT_FALSE(extra._button->interactable);
    EXPECT_EQ(extra._remainingText->text, "(27/30)");
    EXPECT_FALSE(Badge());
    // The maximum shown is no limit.
    EventManager::AddCurrency(CT::bpCoin, 20 * 30, true);
    EXPECT_NE(Tap(*extra._button), nullptr);
    EXPECT_EQ(Data().recevedExtra, 33);
    EXPECT_EQ(extra._remainingText->text, "(-3/30)");
}

TEST_F(BattlePassHandlerTest, APremiumTileOfACompletedLevelClaimsAtOnce) {
    struct Case {
        const char* name;
        const char* more;
    };
    // A save from before the premium track came free still carries its unlock marker.
    const Case cases[] = {{"a new save", ""}, {"an old unlock's marker", R"({"sFirstPurchase":["PremiumPass"]})"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot(PassSave(3, 0, c.more));
        // The marks are copied before the claim and compared after it, because claiming must
        // neither add a purchase mark nor remove one that the save brought along. The absence of a
        // gem spending event shows that the reward costs nothing.
        const std::vector<std::string> marks = GameData::firstPurchase;
        BPRewardItem& prem = *Pass()._items[0]->_premItem;
        EXPECT_TRUE(prem.ready());
        EXPECT_TRUE(prem._readyMarker->activeSelf());
        EXPECT_TRUE(prem._shine->activeSelf());
        EXPECT_FALSE(Pass()._items[3]->_premItem->ready()); // level 4 is not complete
        EXPECT_FALSE(Pass()._items[3]->_premItem->_button->interactable);
        Open();
        EXPECT_NE(Tap(*prem._button), nullptr);
        EXPECT_TRUE(Data().isReceivedPrem[0]);
        // A press claims its own level only. The second level is complete as well, yet its premium
        // reward has to stay open.
        EXPECT_FALSE(Data().isReceivedPrem[1]);
        EXPECT_EQ(GameData::currency.gems, 60);
        EXPECT_TRUE(prem._receivedMark->activeSelf());
        EXPECT_FALSE(prem._readyMarker->activeSelf());
        EXPECT_FALSE(prem._button->interactable);
        EXPECT_TRUE(sink.Named("spend_gems").empty());
        EXPECT_EQ(GameData::firstPurchase, marks);
        host.reset();
        scene::ResetGameStatics();
    }
}

TEST_F(BattlePassHandlerTest, TheBadgeAndTheScrollCountBothTracksOfTheCompletedLevels) {
    struct Case {
        const char* name;
        int complete, normalTaken, premTaken; // the first levels whose reward is taken
        bool wantBadge;
        int wantPosition;
    };
    // The wanted position is the index of the first completed level with a reward open on either
    // track. In the third case the premium rewards of all three levels are taken but only two
    // normal ones, so level index 2 is the target. With nothing open the position falls back to 0.
    const Case cases[] = {
        {"every premium reward open", 3, 3, 0, true, 0},
        {"the first premium reward taken", 3, 3, 1, true, 1},
        {"a normal reward open after the premium ones", 3, 2, 3, true, 2},
        {"both tracks taken", 3, 3, 3, false, 0},
        {"no level complete", 0, 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<bool> normal(40, false), prem(40, false);
        for (int i = 0; i < c.normalTaken; ++i) normal[static_cast<size_t>(i)] = true;
        for (int i = 0; i < c.premTaken; ++i) prem[static_cast<size_t>(i)] = true;
        // The save is written out here because PassSave always marks the normal rewards of
        // completed levels as taken, and these cases need each track set on its own.
        const nlohmann::json save = {
            {"sBpData",
             {{"indexComplete", c.complete}, {"bpCoins", 0}, {"isReceivedNormal", normal}, {"isReceivedPrem", prem}}}};
        Boot(save.dump());
        EXPECT_EQ(Badge(), c.wantBadge);
        EXPECT_EQ(Pass().GetContentPosition(), c.wantPosition);
        host.reset();
        scene::ResetGameStatics();
    }
    // Claims turn the badge off once both tracks are taken, and move the scroll target on.
    Boot(PassSave(3, 0));
    Open();
    // Each round checks before it taps. With the normal rewards already taken, every premium claim
    // finishes one level, so the target moves through 0, 1 and 2, and the badge goes off only
    // after the third claim.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Badge()) << i;
        EXPECT_EQ(Pass().GetContentPosition(), i);
        EXPECT_NE(Tap(*Pass()._items[static_cast<size_t>(i)]->_premItem->_button), nullptr);
    }
    EXPECT_TRUE(Data().isReceivedPrem[2]);
    EXPECT_FALSE(Badge());
}

TEST_F(BattlePassHandlerTest, EveryKindOfQuestCountsItsOwnActivity) {
    struct Case {
        QT kind;
        std::function<void()> act;
    };
    const Case cases[] = {
        {QT::kill, [] { EventManager::EnemyDeath.Raise(true); }},
        {QT::bossRush, [] { EventManager::QuestEvent.Raise(QT::bossRush); }},
        {QT::goldRush, [] { EventManager::QuestEvent.Raise(QT::goldRush); }},
        {QT::daily, [] { EventManager::QuestEvent.Raise(QT::daily); }},
        {QT::idleReward, [] { EventManager::QuestEvent.Raise(QT::idleReward); }},
        {QT::summon, [] { EventManager::Summon.Raise(); }},
    };
    Boot();
    const auto& table = Quests()._data;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // This is a copy, since Data() would show the counts after the event on both sides of the
        // comparison.
        const std::vector<DailyQuest> before = Data().quests;
        c.act();
        int counted = 0;
        for (size_t i = 0; i < table.size(); ++i) {
            // The quest table and the saved quests share one index. Quests of other kinds are
            // compared too, with nothing added, so an event that counts for the wrong kind fails
            // here.
            const int add = table[i].type == c.kind ? 1 : 0;
            counted += add;
            EXPECT_EQ(Data().quests[i].count, before[i].count + add) << table[i].description;
        }
        EXPECT_EQ(counted, 2); // one daily and one weekly quest of each kind
    }
    // The login quests count the start itself.
    EXPECT_EQ(Data().quests[static_cast<size_t>(Quest("Start the game"))].count, 1);
}

TEST_F(BattlePassHandlerTest, AQuestCountsPastItsTargetAndPaysOnce) {
    Boot();
    const auto k = static_cast<size_t>(Quest("Defeat 300 enemies"));
    // Starting at 299 lets a single defeat reach the target of 300. The tile has to update from
    // that event alone, before the panel has been opened.
    GameData::bpData->quests[k].count = 299;
    BPQuestItem& item = *Quests()._data[k].item;
    EventManager::EnemyDeath.Raise(false);
    EXPECT_EQ(item._barText->text, "300/300");
    EXPECT_TRUE(item._claimButton->object()->activeSelf());
    EXPECT_TRUE(item._badge->isOn());
    Open();
    ASSERT_NE(Tap(*Pass()._questTab), nullptr);
    EXPECT_NE(Tap(*item._claimButton), nullptr);
    EXPECT_EQ(Data().bpCoins, 10);
    EXPECT_TRUE(Data().quests[k].complete);
    EXPECT_FALSE(item._claimButton->object()->activeSelf());
    EXPECT_TRUE(item._doneMark->activeSelf());
    // Fifty more defeats take the count from 300 to 350. The claimed state must outweigh the
    // reached target, or the button would return and the 10 points could be taken again.
    for (int i = 0; i < 50; ++i) EventManager::EnemyDeath.Raise(false);
    EXPECT_EQ(Data().quests[k].count, 350);
    EXPECT_FALSE(item._claimButton->object()->activeSelf());
    EXPECT_EQ(Data().bpCoins, 10);
}

TEST_F(BattlePassHandlerTest, QuestTimersCountToMidnightAndToTheWeeksEnd) {
    // Starting the scene and its first tick take about a second of the simulated clock.
    now = "2026-12-22T23:59:29";
    Boot(R"({"sBpData":{"dayCount":2}})"); // the start's day change makes it 3
    EXPECT_EQ(Data().dayCount, 3);
    const auto& table = Quests()._data;
    // At half a minute before midnight the daily timer has 30 seconds left. The weekly one counts
    // the whole days after today, 7 - 3 = 4, and the part of today still left is too short to show
    // as an hour or a minute.
    EXPECT_EQ(table[static_cast<size_t>(Quest("Defeat 300 enemies"))].item->_timerText->text, "00:00:30");
    EXPECT_EQ(table[static_cast<size_t>(Quest("Defeat 5000 enemies"))].item->_timerText->text, "d4:00:00");
    EXPECT_EQ(Pass()._timeText->text, "4d 0h");
}

TEST_F(BattlePassHandlerTest, TheMinesWeekIsThePassWeekDownToItsLastDay) {
    Boot();
    const engine::ui::Text* mine = host->root()->GetComponentInChildren<MineQuestManager>(true)->_remainingText;
    const engine::ui::Text* weekly = Quests()._data[static_cast<size_t>(Quest("Defeat 5000 enemies"))].item->_timerText;
    // The texts are refreshed by a tick each second, so the step is slightly longer than one. The
    // same wait is needed again after the day is changed below.
    Step(1.1);
    // Only the part up to the day is compared, as the hours behind it depend on the time of the
    // clock. On the first day 7 - 1 = 6 days remain, and on day 7 none.
    EXPECT_EQ(mine->text.substr(0, 18), "Time remaining: d6");
    EXPECT_EQ(weekly->text.substr(0, 2), "d6");
    // The week's last day: hours are left, no further day.
    GameData::bpData->dayCount = 7;
    Step(1.1);
    EXPECT_EQ(mine->text.substr(0, 18), "Time remaining: d0");
    EXPECT_EQ(weekly->text.substr(0, 2), "d0");
}

} // namespace
