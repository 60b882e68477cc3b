// The limits every black-box run of the real binary has: a run that hangs is stopped at its
// deadline, with whatever it started, and one that grows past its memory limit ends.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>

#include "Command.h"
#include "TempDir.h"

namespace {

TEST(BlackBoxLimitsTest, ARunPastItsDeadlineIsStoppedWithWhatItStarted) {
    TempDir dir;
    const std::string marker = (dir / "still-running").string();
    CommandLimits limits;
    limits.seconds = 0.5;
    const auto start = std::chrono::steady_clock::now();
    // A child that outlives the shell would keep the output open: it is stopped too.
    const CommandResult r =
        RunCommand("(sleep 1; touch '" + marker + "') & echo started; sleep 30; echo never", limits);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(r.timedOut);
    EXPECT_EQ(r.exitCode, -1);
    EXPECT_EQ(r.out, "started\n");
    EXPECT_LT(took, 1.5);
    ::usleep(1500000);
    EXPECT_FALSE(std::filesystem::exists(marker)) << "the background child ran on";
}

TEST(BlackBoxLimitsTest, ARunOverItsMemoryLimitEnds) {
    TempDir dir;
    CommandLimits limits;
    // Less than the game needs to start. A normal build cannot load the game at all; under
    // the sanitizer the limit is checked as it runs, so it may play a little first.
    limits.megabytes = 8;
    const CommandResult r = RunCommand("exec '" WAVEFORGE_BINARY "' --headless --seconds 36000 --save-dir '" +
                                           dir.path().string() + "' 2>/dev/null",
                                       limits);
    EXPECT_FALSE(r.timedOut);
    EXPECT_NE(r.exitCode, 0);
    // A run that ends on its own says how long it played; this one never got there.
    EXPECT_EQ(r.out.find("minutes played"), std::string::npos) << r.out;
}

TEST(BlackBoxLimitsTest, AnOrdinaryRunEndsWithItsOwnStatusAndOutput) {
    const CommandResult r = RunCommand("echo one; echo two >&2; exit 3");
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.out, "one\n");
    EXPECT_EQ(RunCommand("kill -TERM $$").signal, SIGTERM);
}

} // namespace
