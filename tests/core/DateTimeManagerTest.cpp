// The game clock: first start, restarts, day changes, clock set back, frozen and doubled
// time, the hitch rule, and time spent in the background.
#include "core/DateTimeManager.h"

#include "GameFixture.h"

namespace {

class DateTimeManagerTest : public GameFixture {
protected:
    // Creates the clock and records what it raises, subscribing before its start runs.
    DateTimeManager* StartClock() {
        auto* c = Scene().CreateChild("Clock")->AddComponent<DateTimeManager>();
        c->setTimeOffline += [this](int32_t s) { offline.push_back(s); };
        c->dayInGameEvent += [this] { ++dayEvents; };
        c->everySecondEvent += [this] { ++seconds; };
        c->minutesInGameEvent += [this](int32_t) { ++minutes; };
        Step(1.0 / 60.0); // the first frame runs the start sequence
        return c;
    }
    // A restart of the game: scene gone, state kept, clock moved on by `away` seconds.
    DateTimeManager* Restart(double away) {
        engine::SceneManager::Reset();
        engine::Object::FlushDestroyed();
        clock.AddSeconds(away);
        offline.clear();
        dayEvents = seconds = minutes = 0;
        return StartClock();
    }
    std::vector<int32_t> offline;
    int dayEvents = 0, seconds = 0, minutes = 0;
};

TEST_F(DateTimeManagerTest, FirstStartOfANewGame) {
    StartClock();
    const DateValue& dv = GameData::dateValue;
    EXPECT_TRUE(offline.empty());
    EXPECT_EQ(dayEvents, 1);
    EXPECT_EQ(dv.dayInGame, 0);
    EXPECT_EQ(dv.lastDayInGame, clock.DayNumber());
    EXPECT_TRUE(dv.itsNewDay);
    EXPECT_EQ(dv.sessionCount, 1);
    EXPECT_NE(dv.lastSecondToGame, 0);
}

TEST_F(DateTimeManagerTest, RestartSameDayReportsTimeAwayWithoutADay) {
    StartClock();
    Step(5);
    Restart(600);
    ASSERT_EQ(offline.size(), 1u);
    EXPECT_NEAR(offline[0], 600, 1);
    EXPECT_EQ(dayEvents, 0);
    EXPECT_EQ(GameData::dateValue.sessionCount, 2);
}

TEST_F(DateTimeManagerTest, ThreeDaysLaterCountsOneDay) {
    StartClock();
    Restart(3 * 86400.0);
    EXPECT_EQ(dayEvents, 1);
    EXPECT_EQ(GameData::dateValue.dayInGame, 1);
}

TEST_F(DateTimeManagerTest, ClockSetBackGivesNegativeAwayAndNoDay) {
    StartClock();
    Restart(-86400.0);
    ASSERT_EQ(offline.size(), 1u);
    EXPECT_LT(offline[0], -86000);
    EXPECT_EQ(dayEvents, 0);
    EXPECT_EQ(GameData::dateValue.dayInGame, 0);
    // Back to the stored day and past it: the next midnight counts.
    Step(2);
    clock.AddSeconds(2 * 86400.0);
    Step(1.1);
    EXPECT_EQ(dayEvents, 1);
    EXPECT_EQ(GameData::dateValue.dayInGame, 1);
}

TEST_F(DateTimeManagerTest, CountersAtTheTopOfTheRangeStayThere) {
    DateValue& dv = GameData::dateValue;
    dv.sessionCount = dv.dayInGame = dv.minutesInGame = dv.minutesPerDay = 2147483647;
    dv.lastDayInGame = 1; // long ago: today is a new day
    StartClock();
    EXPECT_EQ(dayEvents, 1);
    EXPECT_EQ(dv.sessionCount, 2147483647);
    EXPECT_EQ(dv.dayInGame, 2147483647);
    Step(61);
    EXPECT_EQ(minutes, 1);
    EXPECT_EQ(dv.minutesInGame, 2147483647);
    EXPECT_EQ(dv.minutesPerDay, 2147483647);
}

TEST_F(DateTimeManagerTest, SavedDaysAtTheEndsOfTheRange) {
    struct Case {
        int32_t lastDay;
        int events;
    };
    // The lowest day is long past; the highest lies in the future, like a clock set back.
    const Case cases[] = {{-2147483647 - 1, 1}, {-1, 1}, {2147483647, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastDay);
        engine::SceneManager::Reset();
        engine::Object::FlushDestroyed();
        GameData::dateValue = DateValue{};
        GameData::dateValue.lastDayInGame = c.lastDay;
        dayEvents = 0;
        StartClock();
        EXPECT_EQ(dayEvents, c.events);
        EXPECT_EQ(GameData::dateValue.dayInGame, c.events);
        EXPECT_EQ(GameData::dateValue.lastDayInGame, c.events ? clock.DayNumber() : c.lastDay);
    }
}

TEST_F(DateTimeManagerTest, AStampFromADamagedSaveReportsTheEndOfTheRange) {
    GameData::dateValue.lastSecondToGame = -1e308;
    StartClock();
    ASSERT_EQ(offline.size(), 1u);
    EXPECT_EQ(offline[0], 2147483647);
    GameData::dateValue.lastSecondToGame = 1e308;
    Restart(0);
    ASSERT_EQ(offline.size(), 1u);
    EXPECT_EQ(offline[0], -2147483647 - 1);
}

TEST_F(DateTimeManagerTest, MidnightWhilePlayingIsSeenWithinASecond) {
    clock.Set(*engine::clock_util::ParseIso8601("2026-12-22T23:59:58Z"));
    StartClock();
    Step(1.5);
    EXPECT_EQ(dayEvents, 1); // the first start only
    Step(1.0);
    EXPECT_EQ(dayEvents, 2);
    EXPECT_EQ(GameData::dateValue.dayInGame, 1);
}

TEST_F(DateTimeManagerTest, FrozenTimeCountsNoMinutesButTicksGoOn) {
    StartClock();
    engine::Time::timeScale = 0;
    Step(120);
    EXPECT_EQ(minutes, 0);
    EXPECT_NEAR(seconds, 120, 1);
}

// Frames that do not divide a second: each tick keeps what its frame ran over, so five
// minutes hold 300 ticks, not one per 1.02 s. A hitch of many seconds is not paid back.
TEST_F(DateTimeManagerTest, TicksKeepTheirPaceAtAnyFrameLengthAndSkipWhatAHitchLost) {
    StartClock();
    Step(300, 0.03);
    EXPECT_NEAR(seconds, 300, 1);
    seconds = 0;
    Step(10, 10); // one frame of ten seconds
    EXPECT_EQ(seconds, 1);
    Step(5, 0.03);
    EXPECT_NEAR(seconds, 1 + 5, 1);
}

TEST_F(DateTimeManagerTest, DoubledSpeedCountsAMinuteEveryThirtySeconds) {
    StartClock();
    engine::Time::timeScale = 2;
    Step(29.9);
    EXPECT_EQ(minutes, 0);
    Step(0.2);
    EXPECT_EQ(minutes, 1);
    Step(30);
    EXPECT_EQ(minutes, 2);
    EXPECT_EQ(GameData::dateValue.minutesInGame, 2);
    EXPECT_EQ(GameData::dateValue.minutesPerDay, 2);
}

// A minute ends within a frame past its 60 s of game time; restarting the timer at that
// frame would make every minute a fraction of a frame longer, and half an hour of game
// time would count 29 minutes.
TEST_F(DateTimeManagerTest, HalfAnHourOfGameTimeCountsThirtyMinutes) {
    StartClock();
    while (engine::Time::time < 1800.05f) Step(1.0 / 60.0);
    EXPECT_EQ(minutes, 30);
}

TEST_F(DateTimeManagerTest, AHitchCountsOneMinuteAndRestartsTheTimer) {
    StartClock();
    Step(150, 150); // one frame of 150 s
    EXPECT_EQ(minutes, 1);
    Step(59.5);
    EXPECT_EQ(minutes, 1);
    Step(1);
    EXPECT_EQ(minutes, 2);
}

TEST_F(DateTimeManagerTest, BackgroundAcrossMidnightReportsAwayThenTheDay) {
    clock.Set(*engine::clock_util::ParseIso8601("2026-12-22T23:55:00Z"));
    StartClock();
    engine::Behaviour::BroadcastPause(true);
    clock.AddSeconds(600);
    engine::Behaviour::BroadcastPause(false);
    ASSERT_EQ(offline.size(), 1u);
    EXPECT_NEAR(offline[0], 600, 1);
    EXPECT_EQ(dayEvents, 1);
    Step(1.05);
    EXPECT_EQ(dayEvents, 2);
}

} // namespace
