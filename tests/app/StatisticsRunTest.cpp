// Black-box runs of the real binary: the saved statistics tell what the run's report counted
// on its own, and a second session adds to the first.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <regex>
#include <string>

#include "HeadlessRunTest.h"

namespace {

class StatisticsRunTest : public HeadlessRunTest {
protected:
    // The numbers of the report's line that matches `pattern`, as integers.
    static std::vector<long> Numbers(const std::string& out, const std::string& pattern) {
        std::smatch m;
        std::vector<long> n;
        if (!std::regex_search(out, m, std::regex(pattern))) return n;
        for (size_t i = 1; i < m.size(); ++i) n.push_back(std::stol(m[i].str()));
        return n;
    }
};

TEST_F(StatisticsRunTest, TheSavedCountsMatchWhatTheRunReportsAndAddUpOverSessions) {
    const CommandResult first = Run("2026-12-22T10:00:00", "--autoplay --seed 3 --seconds 1500 --report");
    ASSERT_EQ(first.exitCode, 0) << Read("err.txt");
    const nlohmann::json s1 = Save()["sStats"];
    const auto battle = Numbers(first.out, R"(kills (\d+) \(bosses (\d+)\), deaths (\d+))");
    ASSERT_EQ(battle.size(), 3u) << first.out;
    EXPECT_GT(battle[0], 100) << "the run fought";
    EXPECT_EQ(s1["kills"].get<long>(), battle[0]);
    EXPECT_EQ(s1["bosses"].get<long>(), battle[1]);
    EXPECT_EQ(s1["defeats"].get<long>(), battle[2]);
    // The report counts the copies by kind and rarity; the statistics by rarity alone.
    std::smatch m;
    const std::string copies = "(\\d+)/(\\d+)/(\\d+)/(\\d+)/(\\d+)/(\\d+)/(\\d+)";
    ASSERT_TRUE(std::regex_search(
        first.out, m,
        std::regex("armour " + copies + "; weapon " + copies + "; pets " + copies + "; skills " + copies)))
        << first.out;
    long summoned = 0;
    for (int rare = 0; rare < 7; ++rare) {
        long sum = 0;
        for (int kind = 0; kind < 4; ++kind) sum += std::stol(m[1 + kind * 7 + rare].str());
        SCOPED_TRACE(rare);
        EXPECT_EQ(s1["summons"][static_cast<size_t>(rare)].get<long>(), sum);
        summoned += sum;
    }
    EXPECT_GT(summoned, 0) << "the run summoned";
    const auto coins = Numbers(first.out, R"(coins earned [^ ]+ \((\d+)\))");
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_NEAR(s1["coinsEarned"].get<double>(), static_cast<double>(coins[0]), 1);
    EXPECT_NEAR(s1["playSeconds"].get<double>(), 1500, 2);
    EXPECT_EQ(s1["highestLevel"].get<int>(), Save()["sLevel"]["level"].get<int>());
    // The report's own line of the statistics says the same.
    const auto line = Numbers(first.out, R"(statistics of the save: played [0-9:]+, (\d+) kills \((\d+) bosses\))");
    EXPECT_EQ(line, (std::vector<long>{battle[0], battle[1]})) << first.out;

    // The next session, a day later, adds its own and charts a second day.
    const CommandResult second = Run("2026-12-23T10:00:00", "--autoplay --seed 4 --seconds 300 --report");
    ASSERT_EQ(second.exitCode, 0) << Read("err.txt");
    const nlohmann::json s2 = Save()["sStats"];
    const auto more = Numbers(second.out, R"(kills (\d+) \(bosses (\d+)\))");
    ASSERT_EQ(more.size(), 2u);
    EXPECT_EQ(s2["kills"].get<long>(), battle[0] + more[0]);
    EXPECT_EQ(s2["bosses"].get<long>(), battle[1] + more[1]);
    ASSERT_EQ(s2["days"].size(), 2u);
    EXPECT_EQ(s2["days"][0]["day"], 0);
    EXPECT_EQ(s2["days"][1]["day"], 1);
}

// A hand-edited statistics record is held to its ranges at load, and the game says what it dropped.
TEST_F(StatisticsRunTest, ADamagedRecordLoadsInsideItsRanges) {
    std::filesystem::create_directories(dir / "save");
    std::ofstream(dir / "save/auto.json")
        << R"({"sLevel":{"level":4},"sStats":{"kills":-3,"summons":[1,2,3,4,5,6,7,8],"days":[{"day":2,"level":3},{"day":1,"level":9}]}})";
    const CommandResult r = Run("2026-12-22T10:00:00", "--seconds 2");
    ASSERT_EQ(r.exitCode, 0) << Read("err.txt");
    EXPECT_NE(Read("err.txt").find("statistics were out of range"), std::string::npos) << Read("err.txt");
    const nlohmann::json s = Save()["sStats"];
    EXPECT_GE(s["kills"].get<int>(), 0);
    EXPECT_EQ(s["summons"].size(), 7u);
    ASSERT_GE(s["days"].size(), 1u);
    EXPECT_EQ(s["days"][0]["day"], 2);
}

} // namespace
