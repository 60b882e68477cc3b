// Timed tasks: due order, scaled against real time, repeating tasks, cancelling, and tasks
// armed while others run.
#include "engine/Scheduler.h"

#include "engine/Loop.h"
#include "engine/Time.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Loop;
using engine::Scheduler;
using engine::TimeKind;

class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override { Loop::ResetEngine(); }
    void TearDown() override { Loop::ResetEngine(); }
    // Frames of `dt` until `seconds` have passed.
    static void Run(double seconds, float dt = 1.0f / 60.0f) {
        const long n = static_cast<long>(seconds / dt + 0.5);
        for (long i = 0; i < n; ++i) Loop::Frame(dt);
    }
    std::string ran;
};

TEST_F(SchedulerTest, DueTasksRunInDueOrder) {
    Scheduler::After(3, TimeKind::real, [&] { ran += 'c'; });
    Scheduler::After(1, TimeKind::real, [&] { ran += 'a'; });
    Scheduler::After(2, TimeKind::scaled, [&] { ran += 'b'; });
    Scheduler::After(1, TimeKind::scaled, [&] { ran += 'A'; }); // same due time: the older first
    Loop::Frame(0.5f);
    EXPECT_EQ(ran, "");
    Loop::Frame(5.0f);
    EXPECT_EQ(ran, "aAbc");
    EXPECT_EQ(Scheduler::Pending(), 0u);
}

TEST_F(SchedulerTest, OneSixtiethFramesReachTheDueSecondOnTime) {
    int scaledAt = 0, realAt = 0;
    Scheduler::After(1, TimeKind::scaled, [&] { scaledAt = static_cast<int>(engine::Time::frameCount); });
    Scheduler::After(1, TimeKind::real, [&] { realAt = static_cast<int>(engine::Time::frameCount); });
    Run(2);
    EXPECT_EQ(scaledAt, 60);
    EXPECT_EQ(realAt, 60);
}

TEST_F(SchedulerTest, ScaledTasksWaitWhileTheGameIsFrozen) {
    Scheduler::After(1, TimeKind::scaled, [&] { ran += 's'; });
    Scheduler::After(1, TimeKind::real, [&] { ran += 'r'; });
    engine::Time::timeScale = 0;
    Run(10);
    EXPECT_EQ(ran, "r");
    engine::Time::timeScale = 2; // doubled game speed: half the real time
    Run(0.4);
    EXPECT_EQ(ran, "r");
    Run(0.1);
    EXPECT_EQ(ran, "rs");
}

TEST_F(SchedulerTest, RepeatingTaskIsMeasuredFromItsLastRun) {
    int runs = 0;
    const auto id = Scheduler::Every(1, TimeKind::real, [&] { ++runs; });
    Loop::Frame(1.5f); // runs late, at 1.5 s
    EXPECT_EQ(runs, 1);
    Loop::Frame(0.5f); // 2.0 s: the next run is due at 2.5 s
    EXPECT_EQ(runs, 1);
    Loop::Frame(0.5f);
    EXPECT_EQ(runs, 2);
    Loop::Frame(10.0f); // a long hitch runs it once, not ten times
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(Scheduler::IsPending(id));
}

// Each clock's tasks keep their own times when the other clock's soonest task goes or a
// task armed later is due sooner.
TEST_F(SchedulerTest, TheSoonestTaskLeavingOrArrivingKeepsEveryTime) {
    const Scheduler::Id first = Scheduler::After(1, TimeKind::real, [&] { ran += 'x'; });
    Scheduler::After(2, TimeKind::real, [&] { ran += 'b'; });
    Scheduler::After(1.5, TimeKind::scaled, [&] { ran += 's'; });
    Run(0.5);
    Scheduler::Cancel(first);
    Scheduler::After(0.25, TimeKind::real, [&] { ran += 'a'; }); // due at 0.75
    Run(0.3);
    EXPECT_EQ(ran, "a");
    Run(0.8); // 1.6 s
    EXPECT_EQ(ran, "as");
    Run(0.5);
    EXPECT_EQ(ran, "asb");
    EXPECT_EQ(Scheduler::Pending(), 0u);
}

TEST_F(SchedulerTest, CancelledTasksDoNotRun) {
    int once = 0, every = 0;
    const auto a = Scheduler::After(1, TimeKind::real, [&] { ++once; });
    const auto b = Scheduler::Every(1, TimeKind::real, [&] { ++every; });
    Scheduler::Cancel(a);
    EXPECT_FALSE(Scheduler::IsPending(a));
    Run(1);
    EXPECT_EQ(once, 0);
    EXPECT_EQ(every, 1);
    Scheduler::Cancel(b); // after it ran once
    EXPECT_FALSE(Scheduler::IsPending(b));
    Run(5);
    EXPECT_EQ(every, 1);
    EXPECT_EQ(Scheduler::Pending(), 0u);
    Scheduler::Cancel(12345); // unknown ids are ignored
}

TEST_F(SchedulerTest, TasksCancelledByARunningTaskAreSkipped) {
    Scheduler::Id self = 0, later = 0;
    int selfRuns = 0;
    self = Scheduler::Every(1, TimeKind::real, [&] {
        ++selfRuns;
        Scheduler::Cancel(self);
        Scheduler::Cancel(later); // also due in this tick
    });
    later = Scheduler::After(1, TimeKind::real, [&] { ran += 'x'; });
    Run(3);
    EXPECT_EQ(selfRuns, 1);
    EXPECT_EQ(ran, "");
}

TEST_F(SchedulerTest, ATaskArmedDuringATickWaitsForTheNextTick) {
    Scheduler::After(0, TimeKind::real, [&] {
        ran += 'o';
        Scheduler::After(0, TimeKind::real, [&] { ran += 'i'; });
        Scheduler::After(-5, TimeKind::scaled, [&] { ran += 'j'; }); // even if overdue
    });
    Loop::Frame(0.1f);
    EXPECT_EQ(ran, "o");
    Loop::Frame(0.1f);
    EXPECT_EQ(ran, "oij");
}

TEST_F(SchedulerTest, OnceTaskIsNoLongerPendingAfterItRan) {
    const auto id = Scheduler::After(0.5, TimeKind::real, [&] { ran += 'a'; });
    EXPECT_TRUE(Scheduler::IsPending(id));
    EXPECT_EQ(Scheduler::Pending(), 1u);
    Run(1);
    EXPECT_EQ(ran, "a");
    EXPECT_FALSE(Scheduler::IsPending(id));
}

} // namespace
