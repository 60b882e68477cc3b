// Black-box runs of the real binary: the saved statistics tell what the run's report counted
// on its own, and a second session adds to the first.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "HeadlessRunTest.h"

namespace {

class StatisticsRunTest : public HeadlessRunTest {
protected:
    // Where `marker` ends in `out` (from `from` on), or null.
    static const char* After(const std::string& out, const std::string& marker, size_t from = 0) {
        const size_t at = out.find(marker, from);
        return at == std::string::npos ? nullptr : out.c_str() + at + marker.size();
    }
};

TEST_F(StatisticsRunTest, TheSavedCountsMatchWhatTheRunReportsAndAddUpOverSessions) {
    const CommandResult first = Run("2026-12-22T10:00:00", "--autoplay --seed 3 --seconds 1500 --report");
    ASSERT_EQ(first.exitCode, 0) << Read("err.txt");
    const nlohmann::json s1 = Save()["sStats"];
    long kills = 0, bosses = 0, deaths = 0;
    const char* battle = After(first.out, "kills ");
    ASSERT_TRUE(battle && std::sscanf(battle, "%ld (bosses %ld), deaths %ld", &kills, &bosses, &deaths) == 3)
        << first.out;
    EXPECT_GT(kills, 100) << "the run fought";
    EXPECT_EQ(s1["kills"].get<long>(), kills);
    EXPECT_EQ(s1["bosses"].get<long>(), bosses);
    EXPECT_EQ(s1["defeats"].get<long>(), deaths);
    // The report counts the copies by kind and rarity; the statistics by rarity alone.
    const size_t line = first.out.find("summoned copies by rarity");
    ASSERT_NE(line, std::string::npos) << first.out;
    long byRarity[7] = {};
    for (const char* kind : {"armour ", "weapon ", "pets ", "skills "}) {
        SCOPED_TRACE(kind);
        const char* at = After(first.out, kind, line);
        long c[7] = {};
        ASSERT_TRUE(
            at && std::sscanf(at, "%ld/%ld/%ld/%ld/%ld/%ld/%ld", &c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6]) == 7);
        for (int rare = 0; rare < 7; ++rare) byRarity[rare] += c[rare];
    }
    long summoned = 0;
    for (int rare = 0; rare < 7; ++rare) {
        SCOPED_TRACE(rare);
        EXPECT_EQ(s1["summons"][static_cast<size_t>(rare)].get<long>(), byRarity[rare]);
        summoned += byRarity[rare];
    }
    EXPECT_GT(summoned, 0) << "the run summoned";
    double coins = 0;
    const char* earned = After(first.out, "coins earned ");
    ASSERT_TRUE(earned && std::sscanf(earned, "%*s (%lf)", &coins) == 1);
    EXPECT_NEAR(s1["coinsEarned"].get<double>(), coins, 1);
    EXPECT_NEAR(s1["playSeconds"].get<double>(), 1500, 2);
    EXPECT_EQ(s1["highestLevel"].get<int>(), Save()["sLevel"]["level"].get<int>());
    // The report's own line of the statistics says the same.
    const char* played = After(first.out, "statistics of the save: played ");
    const char* counts = played ? std::strchr(played, ',') : nullptr;
    long lineKills = 0, lineBosses = 0;
    ASSERT_TRUE(counts && std::sscanf(counts, ", %ld kills (%ld bosses)", &lineKills, &lineBosses) == 2) << first.out;
    EXPECT_EQ(lineKills, kills);
    EXPECT_EQ(lineBosses, bosses);

    // The next session, a day later, adds its own and charts a second day.
    const CommandResult second = Run("2026-12-23T10:00:00", "--autoplay --seed 4 --seconds 300 --report");
    ASSERT_EQ(second.exitCode, 0) << Read("err.txt");
    const nlohmann::json s2 = Save()["sStats"];
    long moreKills = 0, moreBosses = 0;
    const char* more = After(second.out, "kills ");
    ASSERT_TRUE(more && std::sscanf(more, "%ld (bosses %ld)", &moreKills, &moreBosses) == 2);
    EXPECT_EQ(s2["kills"].get<long>(), kills + moreKills);
    EXPECT_EQ(s2["bosses"].get<long>(), bosses + moreBosses);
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
