/*
 * Drives the prize wheel through its buttons, the ad service and frame steps, and checks the draw,
 * the turn, the payment, the daily count and the cooldown. A spin draws a sector and fixes the
 * angle to turn; the tests then step frames until the wheel rests before they read what it paid.
 * The state is GameData::roulette, in the order used flag, spins left, seconds to wait, and many
 * tests overwrite it to set up a case. The fixture only wires the objects, so a test calls
 * StartDay or Init itself once its own settings are in place.
 */
#include "timed/Roulete.h"

#include <cmath>
#include <limits>

#include "GameFixture.h"
#include "core/DateTimeManager.h"
#include "core/GameData.h"
#include "engine/Analytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "placements/RewardAdService.h"

namespace {

// Sets only the chances and leaves the rewards at their defaults, which is enough to test the draw
// and the turn.
std::vector<Roulete::RewrdData> Chances(std::initializer_list<int> chances) {
    std::vector<Roulete::RewrdData> out;
    for (int c : chances) {
        Roulete::RewrdData d;
        d.chance = c;
        out.push_back(d);
    }
    return out;
}

class RouleteTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The service gets a pointer to the fixture's own sink, so each test reads only its own
        // reports.
        engine::Services::SetAnalytics(&sink);
        engine::Object& root = Scene();
        ads = root.CreateChild("Ads")->AddComponent<RewardAdService>();
        engine::Object* obj = root.CreateChild("Roulette");
        wheel = obj->AddComponent<Roulete>();
        // Loads the authored wheel. Init is left to the tests, since some change the data, the
        // clock or the saved state before it.
        wheel->SetData(Roulete::LoadData());
        wheel->_adService = ads;
        spin = obj->CreateChild("Spin")->AddComponent<engine::ui::Button>();
        watch = obj->CreateChild("Watch")->AddComponent<engine::ui::Button>();
        close = obj->CreateChild("Close")->AddComponent<engine::ui::Button>();
        count = obj->CreateChild("Count")->AddComponent<engine::ui::Text>();
        timer = obj->CreateChild("Timer");
        wheel->_spinButton = spin;
        wheel->_watchButton = watch;
        wheel->_closeButton = close;
        wheel->_countText = count;
        wheel->_timer = timer;
    }
    // Init takes over the saved state and ResetRoulette then begins a new day: the free spin is
    // back, five spins are left and there is no wait.
    void StartDay() {
        wheel->Init();
        wheel->ResetRoulette();
    }
    // Turns the wheel until it stops; false when it is still turning after a minute.
    bool RunSpin() {
        // 3600 frames of 1/60 s are the minute; the bound makes a wheel that does not stop fail
        // the test instead of hanging it.
        for (int i = 0; i < 3600 && wheel->isRoll(); ++i) Step(1.0 / 60);
        return !wheel->isRoll();
    }
    void PaidSpin() {
        // A fatal assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(watch->interactable);
        watch->Click();
        ASSERT_TRUE(RunSpin());
    }

    engine::MemoryAnalyticsSink sink;
    RewardAdService* ads = nullptr;
    Roulete* wheel = nullptr;
    engine::ui::Button *spin = nullptr, *watch = nullptr, *close = nullptr;
    engine::ui::Text* count = nullptr;
    engine::Object* timer = nullptr;
};

TEST(RouleteDraw, TheRollFallsInTheFirstSectorWhoseRunningSumPassesIt) {
    struct Case {
        std::vector<Roulete::RewrdData> rewards;
        int roll, sector;
    };
    // Running sums for 50, 30, 20 are 50, 80, 100: roll 49 is below 50 and stays in sector 0, 50
    // moves on to 1, 80 to 2. A sector with chance 0 adds nothing to the sum and is passed over,
    // so 100 in the last one wins even at roll 0. With 40, 30, 20 the sum ends at 90, and rolls 90
    // to 99 fall back to sector 0.
    const Case cases[] = {
        {Chances({50, 30, 20, 0, 0, 0, 0, 0}), 0, 0},  {Chances({50, 30, 20, 0, 0, 0, 0, 0}), 49, 0},
        {Chances({50, 30, 20, 0, 0, 0, 0, 0}), 50, 1}, {Chances({50, 30, 20, 0, 0, 0, 0, 0}), 79, 1},
        {Chances({50, 30, 20, 0, 0, 0, 0, 0}), 80, 2}, {Chances({50, 30, 20, 0, 0, 0, 0, 0}), 99, 2},
        {Chances({0, 0, 0, 0, 0, 0, 0, 100}), 0, 7},   {Chances({40, 30, 20, 0, 0, 0, 0, 0}), 89, 2},
        {Chances({40, 30, 20, 0, 0, 0, 0, 0}), 90, 0}, {Chances({40, 30, 20, 0, 0, 0, 0, 0}), 99, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        EXPECT_EQ(Roulete::IndexForRoll(c.rewards, c.roll), c.sector);
    }
}

TEST_F(RouleteTest, SeededDrawsFollowTheAuthoredChances) {
    constexpr int n = 40000;
    std::array<int, Roulete::kSectors> hits{};
    for (int i = 0; i < n; ++i) ++hits[static_cast<size_t>(wheel->GetIndexPerChanse())];
    int sum = 0;
    for (size_t i = 0; i < hits.size(); ++i) {
        const double p = wheel->_rewards[i].chance / 100.0;
        sum += wheel->_rewards[i].chance;
        // The standard deviation of a binomial count. For a chance of 25 it is sqrt(40000 * 0.25 *
        // 0.75), about 87, so the hits may differ from 10000 by about 347. The added 1 leaves some
        // room where the deviation is 0.
        const double se = std::sqrt(n * p * (1 - p));
        SCOPED_TRACE(i);
        EXPECT_NEAR(hits[i], n * p, 4 * se + 1);
    }
    EXPECT_EQ(sum, 100); // the authored wheel leaves nothing to the fall-back sector
}

TEST_F(RouleteTest, TheWheelStopsInsideTheDrawnSectorAndPaysIt) {
    StartDay();
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        // Restored on each pass, so neither the daily count nor a cooldown can stop the forty
        // spins.
        GameData::roulette = {false, 5, 0}; // every spin a free one
        const int gems = GameData::currency.gems;
        wheel->Spin();
        ASSERT_TRUE(wheel->isRoll());
        // The drawn place may lie behind the wheel's present angle, which can cost up to one of
        // the authored turns.
        EXPECT_GE(wheel->rotateAngle(), 360.0f * (wheel->_turnCount - 1));
        ASSERT_TRUE(RunSpin());
        const int drawn = wheel->curIndex();
        EXPECT_EQ(Roulete::SectorAt(wheel->curAngle()), drawn);
        // Within 20 degrees of the sector's centre.
        const float off = std::remainder(wheel->curAngle() - Roulete::kSectorAngle * drawn, 360.0f);
        // std::remainder brings the difference into -180 to 180, so resting at 350 degrees for
        // sector 0 counts as 10 off, not 350. The small extra allows for float rounding.
        EXPECT_LE(std::fabs(off), 20.0f + 1e-3f);
        const auto& won = wheel->_rewards[static_cast<size_t>(drawn)];
        // Only a gem prize may change the gems; for any other prize the count must stay as it was.
        const bool paysGems =
            won.reward._rwType == EnumData::RewardType::currency && won.reward._cType == EnumData::CurrencyType::gems;
        EXPECT_EQ(GameData::currency.gems, gems + (paysGems ? won.count : 0));
        EXPECT_TRUE(close->interactable);
    }
}

TEST_F(RouleteTest, ASingleAuthoredTurnStillAlwaysComesToRest) {
    // With one turn the drawn place can lie behind the wheel: it must still turn forwards.
    wheel->_turnCount = 1;
    // All the chance is in sector 0, so from the second spin on the wheel starts in the same
    // sector it has to stop in, where a target slightly behind it is likely.
    wheel->_rewards = Chances({100, 0, 0, 0, 0, 0, 0, 0});
    StartDay();
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        GameData::roulette = {false, 5, 0};
        wheel->Spin();
        // A zero or backward turn would show here, before the wheel is run.
        EXPECT_GT(wheel->rotateAngle(), 0);
        ASSERT_TRUE(RunSpin());
        EXPECT_EQ(Roulete::SectorAt(wheel->curAngle()), 0);
    }
}

TEST_F(RouleteTest, AFreeSpinThenPaidSpinsWithCooldownsUntilTheDayIsSpent) {
    StartDay();
    EXPECT_TRUE(spin->object()->activeSelf());
    EXPECT_EQ(count->text, "(DAILY REMAINING COUNT 5)");
    spin->Click();
    EXPECT_FALSE(spin->object()->activeSelf());
    EXPECT_FALSE(watch->interactable);
    EXPECT_FALSE(close->interactable);
    ASSERT_TRUE(RunSpin());
    // The free spin also counts against the day: 5 becomes 4, which leaves four paid ones for the
    // loop.
    EXPECT_EQ(GameData::roulette.adCount, 4);
    EXPECT_EQ(GameData::roulette.reloadTime, 0); // the free spin has no cooldown
    EXPECT_TRUE(GameData::roulette.isUsed);
    EXPECT_TRUE(watch->interactable);
    for (int left = 3; left >= 0; --left) {
        SCOPED_TRACE(left);
        PaidSpin();
        EXPECT_EQ(GameData::roulette.adCount, left);
        EXPECT_EQ(count->text, "(DAILY REMAINING COUNT " + std::to_string(left) + ")");
        EXPECT_FALSE(watch->interactable);
        // After the last spin there is nothing left to wait for, so the timer is hidden although a
        // cooldown has been started.
        EXPECT_EQ(timer->activeSelf(), left > 0);
        // Runs the whole cooldown down second by second, so the next pass finds the button
        // enabled.
        for (int s = 0; s < wheel->_reloadSeconds; ++s) wheel->ADTimer(1);
    }
    // The wait is over here, so it is the spent count alone that keeps the button off.
    EXPECT_FALSE(watch->interactable);
    EXPECT_FALSE(timer->activeSelf());
    ads->ShowReward("Other_Placement");
    EXPECT_FALSE(wheel->isRoll());
    wheel->ResetRoulette();
    EXPECT_EQ(GameData::roulette.adCount, 5);
    EXPECT_TRUE(spin->object()->activeSelf());
    EXPECT_TRUE(watch->interactable);
    // Every spin is reported, with no state key and the session's counters.
    const auto reports = sink.Named("activate_roulette");
    // One free and four paid spins.
    ASSERT_EQ(reports.size(), 5u);
    std::vector<std::string> keys;
    for (const auto& p : reports.front()->params) keys.push_back(p.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"day_index", "session_index", "play_time"}));
}

// The rewarded spin asks for its placement only when a player could press it: never during
// the five minutes after a paid spin, never with the day's spins spent, never mid-turn.
TEST_F(RouleteTest, ARewardedSpinIsAskedForOnlyWhenItsButtonWouldBeEnabled) {
    struct Case {
        const char* what;
        RouleteData state;
        bool spins;
    } cases[] = {
        {"a second into the wait", {true, 3, 299}, false},
        {"the wait's last second", {true, 3, 1}, false},
        {"the wait over", {true, 3, 0}, true},
        {"long over", {true, 3, -300}, true},
        {"the day's spins spent", {true, 0, 0}, false},
    };
    StartDay();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written past the wheel, so the buttons are not refreshed: WatchAD has to judge the state
        // itself and cannot lean on the button being disabled.
        GameData::roulette = c.state;
        wheel->WatchAD();
        EXPECT_EQ(wheel->isRoll(), c.spins);
        // Where no spin began this returns true at once, so the same line serves both outcomes.
        ASSERT_TRUE(RunSpin());
        // A spin that went ahead took one of the day's count and started a new wait.
        EXPECT_EQ(GameData::roulette.adCount, c.state.adCount - (c.spins ? 1 : 0));
        // A refused ask must leave the wait as it was, be it 299, 1 or 0; an accepted one sets it
        // to 300 even from -300.
        EXPECT_EQ(GameData::roulette.reloadTime, c.spins ? 5 * 60 : c.state.reloadTime);
    }
    // While the wheel turns, a second ask draws nothing new.
    GameData::roulette = {true, 3, 0};
    wheel->WatchAD();
    ASSERT_TRUE(wheel->isRoll());
    const float angle = wheel->rotateAngle();
    wheel->WatchAD();
    // A new draw would set a new angle, so an unchanged one shows that the second ask was dropped.
    EXPECT_EQ(wheel->rotateAngle(), angle);
    ASSERT_TRUE(RunSpin());
    EXPECT_EQ(GameData::roulette.adCount, 2);
}

TEST_F(RouleteTest, TimeAwayRunsTheCooldownDownPastZeroAndANewDayEndsIt) {
    StartDay();
    GameData::roulette = {true, 3, 300};
    // Zero seconds pass; the call only brings the buttons in line with the state just written.
    wheel->ADTimer(0);
    EXPECT_FALSE(watch->interactable);
    wheel->ADTimer(600);
    // 300 - 600 is kept as -300, not cut off at 0; anything at or below zero counts as ready.
    EXPECT_EQ(GameData::roulette.reloadTime, -300);
    EXPECT_TRUE(watch->interactable);

    GameData::roulette = {true, 3, 250};
    wheel->ADTimer(0);
    // The new day ends a wait with 250 s still to run and gives the free spin back.
    wheel->ResetRoulette();
    EXPECT_EQ(GameData::roulette.reloadTime, 0);
    EXPECT_FALSE(GameData::roulette.isUsed);
    EXPECT_TRUE(spin->object()->activeSelf());
    EXPECT_TRUE(watch->interactable);
}

TEST_F(RouleteTest, ADamagedSaveNeitherOverflowsNorGivesExtraSpins) {
    GameData::roulette = {true, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()};
    wheel->Init();
    EXPECT_EQ(GameData::roulette.adCount, wheel->_adCount);
    // Taking the highest int32 from the lowest would overflow, so the wait stays at the lowest
    // value.
    wheel->ADTimer(std::numeric_limits<int32_t>::max());
    EXPECT_EQ(GameData::roulette.reloadTime, std::numeric_limits<int32_t>::min());
    // One less than the lowest int32 would wrap round to a huge number of spins; the count has to
    // end at 0 instead.
    GameData::roulette.adCount = std::numeric_limits<int32_t>::min();
    wheel->Spin();
    ASSERT_TRUE(RunSpin());
    EXPECT_EQ(GameData::roulette.adCount, 0);
}

// A clock set back reports negative time away: the wait must not grow by it.
TEST_F(RouleteTest, AClockSetBackAddsNothingToTheWait) {
    auto* clockObj = Scene().CreateChild("Clock")->AddComponent<DateTimeManager>();
    // Set before Init, so that the clock is known when the wheel starts to listen to it.
    wheel->_clock = clockObj;
    auto* timerText = timer->AddComponent<engine::ui::Text>();
    wheel->_timerText = timerText;
    GameData::roulette = {true, 3, 3};
    wheel->Init();
    // The lowest int32 is included because its negation does not fit the type, so merely flipping
    // the sign would not do.
    for (int32_t back : {-3600, -18'000'000, std::numeric_limits<int32_t>::min()}) {
        SCOPED_TRACE(back);
        // Put back on each pass, so that one value's effect cannot hide another's.
        GameData::roulette.reloadTime = 3;
        clockObj->setTimeOffline.Raise(back);
        EXPECT_EQ(GameData::roulette.reloadTime, 3);
        EXPECT_EQ(timerText->text, "00:03");
    }
}

// A saved wait longer than the cooldown itself is held to the cooldown; shorter ones and
// waits run past zero stay as saved.
TEST_F(RouleteTest, ASavedWaitIsHeldToTheCooldown) {
    struct Case {
        int32_t saved, loaded;
    };
    // Taken from the authored data, so the cases move with the cooldown if it is changed.
    const int32_t cooldown = Roulete::LoadData()._reloadSeconds;
    const Case cases[] = {{std::numeric_limits<int32_t>::max(), cooldown},
                          {cooldown + 1, cooldown},
                          {cooldown, cooldown},
                          {cooldown - 1, cooldown - 1},
                          {-50, -50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        GameData::roulette = {true, 3, c.saved};
        // A new wheel for each case, because the saved wait is checked in Init.
        Roulete* w = Scene().CreateChild("Wheel")->AddComponent<Roulete>();
        w->SetData(Roulete::LoadData());
        w->Init();
        EXPECT_EQ(GameData::roulette.reloadTime, c.loaded);
    }
}

TEST_F(RouleteTest, APressWhileTheWheelTurnsDrawsNothingNew) {
    StartDay();
    spin->Click();
    const float angle = wheel->rotateAngle();
    Step(0.2);
    // Reaches the wheel through the ad service with its own placement, a way that does not pass
    // the disabled button.
    ads->ShowReward(Roulete::ADID);
    EXPECT_EQ(wheel->rotateAngle(), angle);
    ASSERT_TRUE(RunSpin());
    // One spin taken from five; a second one would have left 3.
    EXPECT_EQ(GameData::roulette.adCount, 4);
}

} // namespace
