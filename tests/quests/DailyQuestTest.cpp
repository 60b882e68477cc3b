/*
 * Checks the daily quest list from counting to payout, for the main list and for the event's list.
 * Make builds a list with its rows and starts it; the tests then raise game events or show ads,
 * which move the saved counters, and click a row's button to claim. Count reads the saved record
 * and Row the visible side, so both can be compared after a step. Bonus quests pay through the ad
 * service shared by the lists, and claims are also checked in the analytics sink. The main list
 * saves into GameData::questData.daily and the event's list into dQuest of the event data.
 */
#include "quests/DailyQuest.h"

#include <functional>

#include "GameFixture.h"
#include "engine/Analytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "placements/RewardAdService.h"
#include "quests/DailyQuestItem.h"
#include "ui/NotificationItem.h"

namespace {

using quests::DailyQuest;
using quests::DailyQuestItem;
using QT = DailyQuest::QuestType;

class DailyQuestTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Services::SetAnalytics(&sink);
        ads = Scene().CreateChild("Ads")->AddComponent<RewardAdService>();
    }
    // A list of the given quests, each with its row, set up as the scene does.
    DailyQuest& Make(const std::vector<DailyQuest::DailyQData>& quests, bool isEvent = false) {
        engine::Object* o = Scene().CreateChild(isEvent ? "EventDaily" : "Daily");
        // The member follows the latest list, so after a second Make both Row and Count refer to
        // the new one. A test with two lists must keep its own references to the first.
        list = o->AddComponent<DailyQuest>();
        list->_adService = ads;
        list->_isEvent = isEvent;
        list->_questData = quests;
        list->_notification = Scene().CreateChild("Badge")->AddComponent<NotificationItem>();
        for (size_t i = 0; i < quests.size(); ++i) {
            engine::Object* r = o->CreateChild("Row" + std::to_string(i));
            auto* row = r->AddComponent<DailyQuestItem>();
            row->_descriptionText = r->CreateChild("Description")->AddComponent<engine::ui::Text>();
            row->_rewardButton = r->CreateChild("Claim")->AddComponent<engine::ui::Button>();
            row->_progressBar = r->CreateChild("Bar")->AddComponent<engine::ui::Image>();
            // The row is hooked into the list's own copy of the quests, since the argument is
            // const.
            list->_questData[i].item = row;
        }
        // Init comes last, when the ad service, badge, quests and rows are all in place.
        list->Init();
        return *list;
    }
    static DailyQuest::DailyQData Quest(QT type, int count, int reward = 5, bool ad = false) {
        DailyQuest::DailyQData q;
        q.type = type;
        q.count = count;
        q.rwCount = reward;
        q.rwItem._cType = EnumData::CurrencyType::gems;
        q.ad = ad;
        q.description = "Goal";
        return q;
    }
    // The index is the quest's place in the data, not the row's place on screen, so it keeps
    // naming the same quest after rows have moved.
    DailyQuestItem& Row(int i) { return *list->_questData[static_cast<size_t>(i)].item; }
    int Count(int i) { return list->saved()[static_cast<size_t>(i)].count; }

    engine::MemoryAnalyticsSink sink;
    RewardAdService* ads = nullptr;
    DailyQuest* list = nullptr;
};

// Each activity adds one to the quests of its own type and to no other.
TEST_F(DailyQuestTest, EachActivityCountsForItsOwnTypeOnly) {
    std::vector<DailyQuest::DailyQData> quests;
    // One quest per type in enum order makes the index of a counter equal to its type. The target
    // of 1000 is far beyond what the test adds, so no quest is reached along the way.
    for (int t = 0; t < DailyQuest::kQuestTypeCount; ++t) quests.push_back(Quest(static_cast<QT>(t), 1000));
    Make(quests);
    struct Case {
        QT type;
        std::function<void()> act;
    };
    const Case cases[] = {
        {QT::levelComplete,
         [] {
             GameData::level.wave = 4; // the last wave before the boss is cleared
             EventManager::WaveComplete.Raise();
         }},
        {QT::watchAd, [this] { ads->ShowReward("X2_Idle_Reward"); }},
        {QT::summon, [] { EventManager::Summon.Raise(); }},
        {QT::kill, [] { EventManager::EnemyDeath.Raise(false); }},
        {QT::bossRush, [] { EventManager::QuestEvent.Raise(EnumData::BpQestType::bossRush); }},
        {QT::goldRush, [] { EventManager::QuestEvent.Raise(EnumData::BpQestType::goldRush); }},
        {QT::blesing,
         [this] {
             // Two blessings are set, yet the expected gain is one. They are cleared afterwards so
             // that later steps do not count them again.
             GameData::blessings = {{1, 0}, {2, 30}};
             Step(1.0);
             GameData::blessings.clear();
         }},
        {QT::roulette, [this] { list->SpinRoulette(); }},
        {QT::finishGame, [this] { list->FinishGame(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(DailyQuest::TypeName(c.type));
        // Counters are compared with their values before the act, so a case does not depend on
        // what earlier cases have added.
        std::vector<int> before;
        for (int i = 0; i < DailyQuest::kQuestTypeCount; ++i) before.push_back(Count(i));
        c.act();
        for (int i = 0; i < DailyQuest::kQuestTypeCount; ++i)
            EXPECT_EQ(Count(i) - before[static_cast<size_t>(i)], i == static_cast<int>(c.type) ? 1 : 0)
                << DailyQuest::TypeName(static_cast<QT>(i));
    }
    // Other waves, the pass's own events and a blessing running out do not count.
    GameData::level.wave = 2;
    // Wave 2 is not the last before the boss, so levelComplete must stay at the 1 it got from the
    // table above.
    EventManager::WaveComplete.Raise();
    EventManager::QuestEvent.Raise(EnumData::BpQestType::idleReward);
    GameData::blessings = {{1, 1}};
    Step(2.0);
    EXPECT_EQ(Count(static_cast<int>(QT::levelComplete)), 1);
    EXPECT_EQ(Count(static_cast<int>(QT::blesing)), 1);
}

// Progress is left out for a goal of 1 and for a count beyond the goal: 150 of 100 gives plain
// "Goal", while exactly 100 of 100 still shows "(100/100)". A negative count is shown as 0, and a
// bonus quest gets its prefix before the description.
TEST_F(DailyQuestTest, TheDescriptionShowsProgressOnlyWhileItMeansSomething) {
    struct Case {
        int count, max;
        bool bonus;
        std::string text;
    } const cases[] = {
        {0, 1, false, "Goal"},          {1, 1, false, "Goal"},
        {150, 100, false, "Goal"},      {100, 100, false, "Goal (100/100)"},
        {-3, 10, false, "Goal (0/10)"}, {4, 10, true, "Bonus Quest: Goal (4/10)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DailyQuestItem::DescriptionText("Goal", c.count, c.max, c.bonus), c.text);
    }
}

TEST_F(DailyQuestTest, AReachedGoalPaysOnceAndCountsForTheQuestCompleteQuests) {
    // The second quest is fed by claiming the first, so one click both pays 7 gems and completes
    // another quest. The summon quest stays unreached and gives the taken row something to sink
    // below.
    Make({Quest(QT::kill, 2, 7), Quest(QT::questComplete, 1, 3), Quest(QT::summon, 1, 4)});
    std::vector<EnumData::BpQestType> raised;
    EventManager::QuestEvent += [&](EnumData::BpQestType t) { raised.push_back(t); };
    EXPECT_FALSE(Row(0)._rewardButton->interactable);
    EventManager::EnemyDeath.Raise(false);
    EXPECT_FALSE(list->_notification->isOn());
    EventManager::EnemyDeath.Raise(false);
    EXPECT_TRUE(Row(0)._rewardButton->interactable);
    EXPECT_TRUE(list->_notification->isOn());
    EXPECT_EQ(Row(0).object()->GetSiblingIndex(), 0);

    EXPECT_TRUE(Row(0)._rewardButton->Click());
    EXPECT_EQ(GameData::currency.gems, 7);
    EXPECT_TRUE(list->saved()[0].complete);
    EXPECT_FALSE(Row(0)._rewardButton->interactable);
    EXPECT_EQ(Count(1), 1); // the questComplete quest heard it
    // The claim raises one event, of the daily type, which is how other quest systems can hear of
    // it.
    EXPECT_EQ(raised, std::vector<EnumData::BpQestType>{EnumData::BpQestType::daily});
    ASSERT_EQ(sink.Named("daily_quest_complete").size(), 1u);
    EXPECT_EQ(sink.Named("daily_quest_complete")[0]->params[0], engine::AnalyticsParam::Int("index", 0));
    // The questComplete quest is now claimable itself; the badge stays on for it.
    EXPECT_TRUE(list->_notification->isOn());

    // Counting goes on after the reward; a second take pays nothing.
    EventManager::EnemyDeath.Raise(false);
    EXPECT_EQ(Count(0), 3);
    // Calls the payout directly, because the button is already disabled and would not get that
    // far.
    Row(0).GetReward(false);
    EXPECT_EQ(GameData::currency.gems, 7);
    // The taken row goes to the bottom once its moment has passed.
    Step(1.0);
    // With three rows, index 2 is the bottom.
    EXPECT_EQ(Row(0).object()->GetSiblingIndex(), 2);
}

// The same bonus quest at the same place in the main list and the event's list: taking one
// does not pay the other.
TEST_F(DailyQuestTest, TheEventListsBonusQuestsHavePlacementsOfTheirOwn) {
    // Both lists hear the same kill, so both quests become claimable at once.
    DailyQuest& main = Make({Quest(QT::kill, 1, 20, true)});
    DailyQuestItem& mainRow = *main._questData[0].item;
    DailyQuest& event = Make({Quest(QT::kill, 1, 20, true)}, true);
    DailyQuestItem& eventRow = *event._questData[0].item;
    EventManager::EnemyDeath.Raise(false);
    // The ad service tells rewards apart by this id. If the two were equal, one watched ad could
    // pay both quests.
    EXPECT_NE(mainRow._adIndex, eventRow._adIndex);
    EXPECT_TRUE(mainRow._rewardButton->Click());
    EXPECT_TRUE(GameData::questData.daily[0].complete);
    EXPECT_FALSE(GameData::gEData()->dQuest[0].complete) << "the event's quest waits for its own";
    EXPECT_EQ(GameData::currency.gems, 20);
    // The second click brings the gems from 20 to 40, so the first claim neither paid nor blocked
    // the event's quest.
    EXPECT_TRUE(eventRow._rewardButton->Click());
    EXPECT_TRUE(GameData::gEData()->dQuest[0].complete);
    EXPECT_EQ(GameData::currency.gems, 40);
}

TEST_F(DailyQuestTest, ABonusQuestPaysOnlyThroughItsOwnPlacement) {
    Make({Quest(QT::kill, 1, 20, true), Quest(QT::watchAd, 5)});
    EventManager::EnemyDeath.Raise(false);
    // The id ends in the quest's type name and its place in the list, here kill and 0.
    EXPECT_EQ(Row(0)._adIndex, "Dayly_Quest_kill0");
    ads->ShowReward("Speed_Up_Boost"); // another feature's placement: a watch, no reward
    EXPECT_EQ(GameData::currency.gems, 0);
    EXPECT_EQ(Count(1), 1);
    EXPECT_TRUE(Row(0)._rewardButton->Click());
    EXPECT_EQ(ads->currentId(), "Dayly_Quest_kill0");
    EXPECT_EQ(GameData::currency.gems, 20);
    // The bonus quest's own ad is a watched ad too, so the watchAd quest goes from 1 to 2.
    EXPECT_EQ(Count(1), 2);
    ads->ShowReward("Dayly_Quest_kill0"); // the same placement again pays nothing more
    EXPECT_EQ(GameData::currency.gems, 20);
}

TEST_F(DailyQuestTest, ASavedCounterIsHeldToItsRange) {
    // The first counter is below zero and the second far beyond its target of 10.
    GameData::questData.daily = {{-5, false}, {999, false}};
    Make({Quest(QT::kill, 10), Quest(QT::kill, 10)});
    EXPECT_EQ(Row(0)._descriptionText->text, "Goal (0/10)");
    EXPECT_TRUE(Row(1)._rewardButton->interactable); // past its target: complete
    EventManager::EnemyDeath.Raise(false);
    // Counting starts from the corrected 0. Had the saved -5 been kept, one kill would give -4.
    EXPECT_EQ(Count(0), 1);
}

TEST_F(DailyQuestTest, ALongerListDropsTheSavedProgressThatNoLongerFits) {
    // One saved entry meets a list of two quests. The record is started over at the new length, so
    // even the first quest loses its 4 and its taken mark.
    GameData::questData.daily = {{4, true}};
    Make({Quest(QT::kill, 10), Quest(QT::summon, 1)});
    EXPECT_EQ(list->saved().size(), 2u);
    EXPECT_EQ(Count(0), 0);
    EXPECT_FALSE(list->saved()[0].complete);
}

TEST_F(DailyQuestTest, TheNewDayStartsEveryQuestOverInListOrder) {
    Make({Quest(QT::kill, 1), Quest(QT::summon, 1)});
    EventManager::Summon.Raise();
    // A reached quest's row climbs to the top, so the second quest now stands first. The reset has
    // to undo this as well as the counters.
    EXPECT_EQ(Row(1).object()->GetSiblingIndex(), 0);
    EXPECT_TRUE(Row(1)._rewardButton->Click());
    list->ClearDailyQuest();
    EXPECT_EQ(Count(1), 0);
    EXPECT_FALSE(list->saved()[1].complete);
    EXPECT_EQ(Row(0).object()->GetSiblingIndex(), 0);
    EXPECT_EQ(Row(1).object()->GetSiblingIndex(), 1);
    EXPECT_FALSE(Row(1)._rewardButton->interactable);
    // And the row climbs again when it is reached again.
    EventManager::Summon.Raise();
    EXPECT_EQ(Row(1).object()->GetSiblingIndex(), 0);
}

TEST_F(DailyQuestTest, TheEventListReportsItsClaimsAndStopsResettingOnceTheEventIsOver) {
    // The event ends one hour from now by the test clock, so the first reset below falls inside
    // it.
    GameData::InitGEData()->eventTime = clock.SecondsStamp() + 3600;
    Make({Quest(QT::kill, 1, 6)}, true);
    EventManager::EnemyDeath.Raise(false);
    EXPECT_TRUE(Row(0)._rewardButton->Click());
    EXPECT_TRUE(GameData::gEData()->dQuest[0].complete);
    EXPECT_TRUE(GameData::questData.daily.empty()); // the main list's record is not touched
    ASSERT_EQ(sink.Named("GE_bottle").size(), 1u);
    // The reported count is the quest's reward of 6, not its progress.
    EXPECT_EQ(sink.Named("GE_bottle")[0]->params[2], engine::AnalyticsParam::Int("count", 6));
    ASSERT_EQ(sink.Named("GE_quest_complete").size(), 1u);
    EXPECT_EQ(sink.Named("GE_quest_complete")[0]->params[1], engine::AnalyticsParam::String("source", "kill"));
    list->ClearDailyQuest(); // the event runs on: a new day
    EXPECT_EQ(GameData::gEData()->dQuest[0].count, 0);
    EventManager::EnemyDeath.Raise(false);
    // Two hours pass on an event with one hour left. The reset then changes nothing, and the kill
    // counted just before stays at 1.
    clock.AddSeconds(7200); // the event is over
    list->ClearDailyQuest();
    EXPECT_EQ(GameData::gEData()->dQuest[0].count, 1);
}

} // namespace
