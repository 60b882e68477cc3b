// The event leaderboard on a plain scene: the rivals' gains with time away and the head
// start, the ranking's ties, the end, the tiers and the claim, and what a damaged save holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "GameFixture.h"
#include "analytics/GameAnalitic.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "engine/Analytics.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ghostevent/LeaderBordManager.h"
#include "ghostevent/LeaderItem.h"
#include "ui/NotificationItem.h"

namespace {

using ghostevent::LeaderBordManager;
using ghostevent::PlayerItem;
using CT = EnumData::CurrencyType;

class LeaderBordManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Services::SetAnalytics(&sink);
    }
    // The event's end `days` from now (negative: in the past), as the save keeps it.
    void EndInDays(double days) { GameData::gEData()->eventTime = clock.SecondsStamp() / 86400.0 - 693593.0 + days; }
    // A board with the player and `rates` as rivals (spread 0), intervals of `interval` s.
    LeaderBordManager& Board(const std::vector<int>& rates, int interval = 600, int spread = 0, int startTime = 600) {
        engine::Object* obj = Scene().CreateChild("Board");
        auto* b = obj->AddComponent<LeaderBordManager>();
        b->_secondsToUpdate = interval;
        b->_spread = spread;
        b->_startTime = startTime;
        b->_leaderAssets.push_back({0, "rank_player", "You", 0, 0});
        for (size_t i = 0; i < rates.size(); ++i)
            b->_leaderAssets.push_back(
                {static_cast<int>(i + 1), "rank_rival", "Rival " + std::to_string(i + 1), rates[i], 0});
        b->_rewards = {
            {1, 0, nullptr, {{Gems(), 100}}}, {2, 0, nullptr, {{Gems(), 50}}}, {3, 10, nullptr, {{Gems(), 10}}}};
        claim = Scene().CreateChild("Claim")->AddComponent<engine::ui::Button>();
        b->_claimButton = claim;
        badge = Scene().CreateChild("Badge")->AddComponent<NotificationItem>();
        b->_notification = badge;
        entry = Scene().CreateChild("Entry")->AddComponent<engine::ui::Button>();
        b->_entryButton = entry;
        b->_positionText = Scene().CreateChild("Position")->AddComponent<engine::ui::Text>();
        return *b;
    }
    static RewardItem Gems() {
        RewardItem r;
        r._cType = CT::gems;
        r._icon = "gem";
        return r;
    }
    static float Score(size_t slot) { return GameData::gEData()->leaders[slot].score; }
    static void SetPassPoints(int points) {
        EventManager::AddCurrency(CT::ghostPassPoint, points - GameData::GetCurrency(CT::ghostPassPoint), false);
    }

    engine::MemoryAnalyticsSink sink;
    engine::ui::Button* claim = nullptr;
    engine::ui::Button* entry = nullptr;
    NotificationItem* badge = nullptr;
};

TEST_F(LeaderBordManagerTest, ARivalGainsIntervalByIntervalAlsoForTimeAway) {
    EndInDays(5);
    LeaderBordManager& b = Board({86400});
    b.Init();
    ASSERT_EQ(GameData::gEData()->leaders.size(), 2u);
    // Nothing drawn before the event reaches the board.
    EXPECT_EQ(GameData::gEData()->leaders[1].time, 0);
    EXPECT_EQ(GameData::gEData()->leaders[1].timeToUpdate, 0);
    // The first update gives the head start: the gain due at once, then 600 s of gains.
    b.UpdateTime(1);
    EXPECT_FLOAT_EQ(Score(1), 1200);
    // 600 one-second ticks: one more chunk of 600.
    for (int i = 0; i < 599; ++i) b.UpdateTime(1);
    EXPECT_FLOAT_EQ(Score(1), 1200);
    b.UpdateTime(1);
    EXPECT_FLOAT_EQ(Score(1), 1800);
    // 3000 s away: five chunks, and the interval's phase is where it was.
    const int32_t phase = GameData::gEData()->leaders[1].timeToUpdate;
    b.UpdateTime(3000);
    EXPECT_FLOAT_EQ(Score(1), 4800);
    EXPECT_EQ(GameData::gEData()->leaders[1].timeToUpdate, phase);
    EXPECT_EQ(b.sort().front(), 1);
}

TEST_F(LeaderBordManagerTest, EachReplayedIntervalDrawsItsOwnRateAndLength) {
    EndInDays(5);
    engine::Object* obj = Scene().CreateChild("Board");
    auto* b = obj->AddComponent<LeaderBordManager>();
    b->_secondsToUpdate = 1800;
    b->_spread = 900;
    b->_startTime = 0;
    b->_leaderAssets = {{0, "p", "You", 0, 0}, {1, "r", "Rival", 8640, 4320}};
    b->Init();
    GameData::gEData()->leaders[1].score = 5; // past the head start
    const float before = Score(1);
    std::vector<int32_t> lengths;
    for (int i = 0; i < 86400; ++i) {
        b->UpdateTime(1);
        const int32_t t = GameData::gEData()->leaders[1].time;
        if (lengths.empty() || lengths.back() != t) lengths.push_back(t);
    }
    // A day of gains at 4320 to 12960 a day, intervals of 900 to 2700 s, not all alike.
    const float gained = Score(1) - before;
    EXPECT_GT(gained, 4320);
    EXPECT_LT(gained, 12960);
    EXPECT_GT(lengths.size(), 20u);
    for (int32_t t : lengths) {
        EXPECT_GE(t, 900);
        EXPECT_LE(t, 2700);
    }
    EXPECT_NE(*std::min_element(lengths.begin(), lengths.end()), *std::max_element(lengths.begin(), lengths.end()));
}

TEST_F(LeaderBordManagerTest, RivalsStayAtNothingBeforeTheEventOpensAndGainNothingAfterItsEnd) {
    LeaderBordManager& b = Board({86400, 43200});
    b.Init();
    b.UpdateTime(86400); // never opened
    EXPECT_FLOAT_EQ(Score(1), 0);
    EndInDays(1);
    b.UpdateTime(1);
    const float s1 = Score(1), s2 = Score(2);
    EXPECT_GT(s1, 0);
    EXPECT_FALSE(claim->object()->activeSelf());
    EndInDays(-1.5);
    b.UpdateTime(86400); // a day away, all of it after the end
    EXPECT_FLOAT_EQ(Score(1), s1);
    EXPECT_FLOAT_EQ(Score(2), s2);
    EXPECT_TRUE(claim->object()->activeSelf());
    EXPECT_TRUE(badge->isOn());
}

TEST_F(LeaderBordManagerTest, AnAbsenceOverTheEndCreditsTheRivalsUpToTheEndOnly) {
    EndInDays(1);
    LeaderBordManager& b = Board({86400});
    b.Init();
    b.UpdateTime(1); // the head start
    const float before = Score(1);
    // Two days away, the first of them before the end: a day of gains, not nothing.
    clock.AddSeconds(2 * 86400);
    b.UpdateTime(2 * 86400);
    EXPECT_NEAR(Score(1) - before, 86400, 600);
    EXPECT_TRUE(claim->object()->activeSelf());
    // And nothing for any later absence.
    const float atEnd = Score(1);
    clock.AddSeconds(86400);
    b.UpdateTime(86400);
    EXPECT_FLOAT_EQ(Score(1), atEnd);
}

TEST_F(LeaderBordManagerTest, ALongAbsenceOverTheEndStillCreditsItsStretchBeforeTheEnd) {
    EndInDays(2);
    LeaderBordManager& b = Board({86400});
    b.Init();
    b.UpdateTime(1);
    const float before = Score(1);
    // Twenty days away, the first two of them in the event.
    clock.AddSeconds(20 * 86400);
    b.UpdateTime(20 * 86400);
    EXPECT_NEAR(Score(1) - before, 2 * 86400, 600);
}

TEST_F(LeaderBordManagerTest, EqualWholeScoresKeepTheOrderTheLastRankingLeft) {
    LeaderBordManager& b = Board({10, 10, 10});
    b.Init();
    auto& saved = GameData::gEData()->leaders;
    // 150.9 and 150.2 are both 150: the player stays ahead of the rival after it.
    SetPassPoints(150);
    saved[0].score = 150.9f;
    saved[1].score = 150.2f;
    b.UpdateLeaders();
    EXPECT_EQ(b.sort()[0], 0);
    EXPECT_EQ(b.sort()[1], 1);
    // Orders 0 1 2 3 with 1, 5, 5, 9: the two fives keep 1 before 2 wherever they move.
    saved[0].score = 1;
    saved[1].score = 5;
    saved[2].score = 5;
    saved[3].score = 9;
    b.UpdateLeaders();
    EXPECT_EQ(b.sort(), (std::vector<int>{3, 1, 2, 0}));
    // Rival 2 draws level with the leader and passes nobody it only equals.
    saved[2].score = 9.5f;
    b.UpdateLeaders();
    EXPECT_EQ(b.sort(), (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(b.GetPlayerPosition(), 3);
    EXPECT_EQ(b._positionText->text, "4");
}

TEST_F(LeaderBordManagerTest, TheTierOfAPosition) {
    struct Case {
        std::vector<LeaderBordManager::RewardsData> tiers;
        int position;
        int tier;
    };
    using R = LeaderBordManager::RewardsData;
    const std::vector<R> singles = {
        {1, 0, nullptr, {}}, {2, 0, nullptr, {}}, {3, 0, nullptr, {}}, {4, 10, nullptr, {}}, {11, 50, nullptr, {}}};
    const std::vector<R> ranges = {{1, 3, nullptr, {}}, {4, 10, nullptr, {}}, {11, 50, nullptr, {}}};
    const Case cases[] = {
        {singles, 1, 0},  {singles, 2, 1},  {singles, 3, 2},   {singles, 4, 3},  {singles, 10, 3},
        {singles, 11, 4}, {singles, 50, 4}, {singles, 51, -1}, {ranges, 1, 0},   {ranges, 3, 0},
        {ranges, 7, 1},   {ranges, 11, 2},  {ranges, 50, 2},   {ranges, 51, -1},
    };
    LeaderBordManager b;
    for (const Case& c : cases) {
        SCOPED_TRACE("position " + std::to_string(c.position) + " of " + std::to_string(c.tiers.size()) + " tiers");
        b._rewards = c.tiers;
        EXPECT_EQ(b.TierOf(c.position), c.tier);
    }
}

TEST_F(LeaderBordManagerTest, TheClaimPaysTheFinalPositionsTierOnceAndClosesTheBoard) {
    EndInDays(1);
    LeaderBordManager& b = Board({86400, 1000});
    b.Init();
    b.UpdateTime(1);
    GameData::gEData()->leaders[1].score = 10000;
    SetPassPoints(5000); // between the two rivals: second, a single-position tier
    EXPECT_EQ(b.GetPlayerPosition(), 1);
    b.GetReward(); // not over yet: nothing
    EXPECT_EQ(GameData::currency.gems, 0);
    EndInDays(-1);
    b.UpdateTime(1);
    ASSERT_TRUE(claim->object()->activeSelf());
    EXPECT_TRUE(entry->interactable);
    claim->Click();
    EXPECT_EQ(GameData::currency.gems, 50);
    EXPECT_TRUE(GameData::gEData()->receivedLeaderReward);
    EXPECT_FALSE(claim->object()->activeSelf());
    EXPECT_FALSE(badge->isOn());
    EXPECT_FALSE(entry->interactable);
    const auto reports = sink.Named("GE_leaderboard_reward");
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_FALSE(reports[0]->params.empty());
    EXPECT_EQ(reports[0]->params[0].key, "Reward_ID");
    EXPECT_EQ(reports[0]->params[0].kind, engine::AnalyticsParam::Kind::integer);
    EXPECT_EQ(reports[0]->params[0].integer, 1);
    b.GetReward();
    b.UpdateTime(1);
    EXPECT_EQ(GameData::currency.gems, 50);
    EXPECT_FALSE(claim->object()->activeSelf());
}

TEST_F(LeaderBordManagerTest, ThePlayersScoreFollowsThePassPoints) {
    LeaderBordManager& b = Board({10, 20});
    b.Init();
    EXPECT_EQ(b.GetPlayerPosition(), 0); // all at 0: the starting order
    GameData::gEData()->leaders[1].score = 40;
    GameData::gEData()->leaders[2].score = 30;
    b.UpdateLeaders();
    EXPECT_EQ(b.GetPlayerPosition(), 2);
    EventManager::AddCurrency(CT::ghostPassPoint, 35, false);
    EXPECT_FLOAT_EQ(Score(0), 35);
    EXPECT_EQ(b.GetPlayerPosition(), 1);
}

TEST_F(LeaderBordManagerTest, ASavedBoardIsHeldToTheCastAndToSaneScoresAndTimers) {
    struct Case {
        const char* what;
        std::vector<LeaderData> saved;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"not a number", {{0, 0, 0}, {std::nanf(""), 100, 600}, {5, 100, 600}}},
        {"infinite", {{inf, 0, 0}, {-inf, 100, 600}, {5, 100, 600}}},
        {"negative and huge", {{-5, 0, 0}, {3e38f, 100, 600}, {5, 100, 600}}},
        {"negative timer", {{0, 0, 0}, {5, -2000000000, 600}, {5, 100, -7}}},
        {"huge timer", {{0, 0, 0}, {5, 2000000000, 600}, {5, 100, 2000000000}}},
        {"longer", std::vector<LeaderData>(40, LeaderData{7, 100, 600})},
        {"shorter", {{0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene::ResetGameStatics();
        engine::Services::SetAnalytics(&sink);
        EndInDays(3);
        GameData::gEData()->leaders = c.saved;
        LeaderBordManager& b = Board({86400, 43200}, 600, 100, 0);
        b.Init();
        const auto& saved = GameData::gEData()->leaders;
        ASSERT_EQ(saved.size(), 3u);
        for (size_t j = 0; j < saved.size(); ++j) {
            EXPECT_TRUE(std::isfinite(saved[j].score));
            EXPECT_GE(saved[j].score, 0);
            EXPECT_LE(saved[j].score, LeaderBordManager::kMaxScore);
            if (j == 0) continue;
            if (saved[j].time == 0) {
                EXPECT_EQ(saved[j].timeToUpdate, 0); // a fresh interval, drawn at the first gain
                continue;
            }
            EXPECT_GE(saved[j].time, 500);
            EXPECT_LE(saved[j].time, 700);
            EXPECT_GE(saved[j].timeToUpdate, 0);
            EXPECT_LE(saved[j].timeToUpdate, saved[j].time);
        }
        // And the board runs on: a day of gains, a ranking, the texts.
        b.UpdateTime(86400);
        EXPECT_EQ(b.sort().size(), 3u);
        EXPECT_FALSE(b._positionText->text.empty());
    }
}

} // namespace
