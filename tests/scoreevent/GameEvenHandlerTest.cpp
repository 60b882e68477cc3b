// The score event in the real main scene: every placement counts, its own bonus counts twice
// three times a day with its cooldown (also run down by time away), the new day's refill,
// the ladder's milestones claimed once, and its report.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "MainSceneFixture.h"
#include "core/DateTimeManager.h"
#include "core/GameData.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "placements/RewardAdService.h"
#include "scoreevent/EventRewardUIItem.h"
#include "scoreevent/GameEvenHandler.h"
#include "ui/NotificationItem.h"

namespace {

using scoreevent::GameEvenHandler;

// Each accessor looks its component up again from the current host, so it stays right in tests
// that call TearDown and Boot a second time. A reference kept across that pair would point into
// the old scene.
class GameEvenHandlerTest : public MainSceneFixture {
protected:
    // Save reckons its stamps from this value, so it has to be set before a test body builds a
    // save.
    void SetUp() override { now = "2026-12-22T10:00:00Z"; }
    GameEvenHandler& Handler() const { return *host->root()->GetComponentInChildren<GameEvenHandler>(true); }
    RewardAdService& Ads() const { return *host->root()->GetComponentInChildren<RewardAdService>(true); }
    const GameEventData& Data() const { return GameData::gameEventData; }
    engine::ui::Button& Bonus() const { return *Handler()._adButton; }
    const std::string& CountText() const { return Handler()._countText->text; }
    // A failed assertion in here leaves only this helper; the calling test goes on.
    void Open() {
        ASSERT_NE(Tap(*Get<engine::ui::Button>("Canvas/ScoreEventButton")), nullptr);
        Step(0.3);
    }
    // A save of the event, left `awaySeconds` before the test's now.
    std::string Save(const nlohmann::json& event, double awaySeconds = 60) const {
        // The saved day is the one that `now` falls on, so loading the save brings no refill and
        // the test's own adCount stands. Only the second moves: a positive awaySeconds puts the
        // leaving before `now`, a negative one after it.
        engine::ManualClock c(*engine::clock_util::ParseIso8601(now));
        int32_t day = 0;
        double stamp = 0;
        c.DayAndStamp(day, stamp);
        nlohmann::json save = {{"sEventData", event},
                               {"sDateValue", {{"lastDayInGame", day}, {"lastSecondToGame", stamp - awaySeconds}}}};
        return save.dump();
    }
    // The index is not checked; the tests use 0 to 10, one for each entry of isReceived.
    scoreevent::EventRewardUIItem& Reward(size_t i) const { return *Handler()._data[i].item; }
};

TEST_F(GameEvenHandlerTest, EveryPlacementAddsAPointAndTheEventsOwnBonusAddsTwo) {
    Boot();
    EXPECT_EQ(Data().adCount, 3); // the first day's refill
    EXPECT_EQ(CountText(), "(3/3)");
    // Neither of these placements is the event's own, so they bring one point each; the bonus
    // below then lifts the score from 2 to 4.
    Ads().ShowReward("Get_Idle_Bonus");
    Ads().ShowReward("some_other_feature");
    EXPECT_EQ(Data().score, 2);
    Open();
    ASSERT_NE(Tap(Bonus()), nullptr);
    EXPECT_EQ(Data().score, 4);
    EXPECT_EQ(Data().adCount, 2);
    EXPECT_EQ(Data().remainingTime, 600);
    EXPECT_EQ(CountText(), "10:00");
    EXPECT_FALSE(Bonus().interactable);
    EXPECT_EQ(Handler()._totalText->text, "4");
    // The cooldown runs on real time with the panel closed.
    auto* close = Bonus().object()->parent()->Find("ScoreEventPanelClose")->GetComponent<engine::ui::Button>();
    ASSERT_NE(close, nullptr);
    ASSERT_NE(Tap(*close), nullptr);
    Step(300);
    EXPECT_EQ(CountText(), "05:00");
    // Together with the 300 above this makes 601 seconds, one more than the cooldown of 600.
    Step(301);
    EXPECT_EQ(Data().remainingTime, 0);
    EXPECT_EQ(CountText(), "(2/3)");
    EXPECT_TRUE(Bonus().interactable);
}

TEST_F(GameEvenHandlerTest, ThreeBonusesADayThenTheNewDayRefills) {
    Boot(Save({{"score", 0}, {"adCount", 1}, {"remainingTime", 0}}));
    Open();
    ASSERT_NE(Tap(Bonus()), nullptr);
    // The cooldown has to be over here, so that the button is disabled by the empty count alone.
    Step(601);
    EXPECT_EQ(Data().adCount, 0);
    EXPECT_EQ(CountText(), "(0/3)");
    EXPECT_FALSE(Bonus().interactable);
    const int32_t score = Data().score;
    Tap(Bonus()); // disabled: nothing
    EXPECT_EQ(Data().score, score);
    // Raising the event by hand stands for the change of day; the clock itself stays on the same
    // date.
    host->root()->GetComponentInChildren<DateTimeManager>(true)->dayInGameEvent.Raise();
    EXPECT_EQ(Data().adCount, 3);
    EXPECT_EQ(CountText(), "(3/3)");
    EXPECT_TRUE(Bonus().interactable);
}

TEST_F(GameEvenHandlerTest, TheCooldownRunsDownWithTheTimeAway) {
    struct Case {
        int remaining;
        double away;
        int left;
        const char* text;
    };
    // 300 less 600 stops at 0, and 300 less 100 leaves 200, shown as 03:20. In the last case the
    // save is stamped an hour after `now`, and the 600 must neither grow nor shrink.
    const Case cases[] = {{300, 600, 0, "(2/3)"}, {300, 100, 200, "03:20"}, {600, -3600, 600, "10:00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.remaining) + " s of cooldown, " + std::to_string(c.away) + " s away");
        Boot(Save({{"adCount", 2}, {"remainingTime", c.remaining}}, c.away));
        EXPECT_EQ(Data().remainingTime, c.left);
        EXPECT_EQ(CountText(), c.text);
        // Ends this case's game before the next Boot. The test framework calls TearDown once more
        // after the last case, so the fixture has to bear a second call.
        TearDown();
    }
}

TEST_F(GameEvenHandlerTest, AMilestoneIsReadiedByThePointThatReachesItAndClaimedOnce) {
    // Thresholds 5, 12, 20, ...: a loaded 11 has the first; the next point readies the second.
    Boot(Save({{"score", 11}, {"adCount", 3}}));
    // Drops what was reported during the start, so that the reports read below come from the steps
    // of this test.
    sink.Clear();
    // The level counts the thresholds reached: 11 is past 5 but short of 12, and the next
    // placement makes it 12.
    EXPECT_EQ(Handler().level(), 1);
    EXPECT_TRUE(Reward(0)._button->interactable);
    EXPECT_FALSE(Reward(1)._button->interactable);
    Ads().ShowReward("any");
    EXPECT_EQ(Handler().level(), 2);
    EXPECT_TRUE(Reward(1)._button->interactable);
    EXPECT_TRUE(Reward(1)._notification->isOn());
    Open();
    const int32_t gems = GameData::currency.gems;
    ASSERT_NE(Tap(*Reward(0)._button), nullptr);
    EXPECT_EQ(GameData::currency.gems, gems + 30);
    EXPECT_TRUE(Data().isReceived[0]);
    EXPECT_FALSE(Reward(0)._button->interactable);
    // The direct call goes round the disabled button, so the claim itself has to refuse a reward
    // already received.
    Reward(0).ReceiveReward(); // a second claim pays nothing
    EXPECT_EQ(GameData::currency.gems, gems + 30);
    const auto reports = sink.Named("rock_star_event");
    ASSERT_EQ(reports.size(), 1u);
    const char* keys[] = {"level_id", "day_index", "play_time", "reward_index"};
    ASSERT_EQ(reports[0]->params.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(reports[0]->params[i].key, keys[i]);
        EXPECT_EQ(reports[0]->params[i].kind, engine::AnalyticsParam::Kind::integer);
    }
    // The reported index counts from zero, so the first milestone is 0.
    EXPECT_EQ(reports[0]->params[3].integer, 0);
}

TEST_F(GameEvenHandlerTest, TheLadderStopsAtItsLastMilestoneAndItsLastClaimRemovesTheEntry) {
    Boot(Save({{"score", 300},
               {"adCount", 3},
               {"isReceived", {true, true, true, true, true, true, true, true, true, true}}}));
    // The save holds ten flags; loading fills the list up to eleven, with the last one unclaimed.
    EXPECT_EQ(Data().isReceived.size(), 11u);
    Ads().ShowReward("any");
    // 300 is the top of the ladder, so a further placement adds nothing.
    EXPECT_EQ(Data().score, 300);
    Open();
    ASSERT_TRUE(Find("Canvas/ScoreEventButton")->activeSelf());
    // Scrolls the list to its end, to bring the last reward where a tap can reach it.
    Reward(10).object()->parent()->parent()->GetComponent<engine::ui::ScrollList>()->SetVerticalNormalizedPosition(0);
    ASSERT_NE(Tap(*Reward(10)._button), nullptr);
    EXPECT_TRUE(Data().isReceived[10]);
    EXPECT_FALSE(Find("Canvas/ScoreEventButton")->activeSelf());
    // Still gone at the next start.
    Step(1.5);
    // Copied out before TearDown and given to the second start, so the entry can be hidden there
    // only because of what was saved.
    const std::string saved = *prefs.Get("auto");
    TearDown();
    Boot(saved);
    EXPECT_FALSE(Find("Canvas/ScoreEventButton")->activeSelf());
}

TEST_F(GameEvenHandlerTest, ASavedLadderOutOfRangeIsHeldToIt) {
    Boot(Save({{"score", 2000000000}, {"adCount", -4}, {"remainingTime", 99999999}}));
    EXPECT_EQ(Data().score, 300);
    EXPECT_EQ(Data().adCount, 0);
    // An upper bound and not an exact value, because the save also lies 60 seconds back and that
    // time may come off the cooldown.
    EXPECT_LE(Data().remainingTime, 600);
    TearDown();
    Boot(Save({{"score", -5}, {"adCount", 40}, {"remainingTime", -3}}));
    EXPECT_EQ(Data().score, 0);
    EXPECT_EQ(Data().adCount, 3);
    EXPECT_EQ(Data().remainingTime, 0);
}

} // namespace
