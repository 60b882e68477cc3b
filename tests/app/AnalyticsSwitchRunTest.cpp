// The settings' say over the analytics log, through the real binary: the switch stops the
// log for good (also in later sessions) and resumes it in one numbering; the delete action
// asks, then removes the log and its rotated copy.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "HeadlessRunTest.h"

namespace {

// 2026-12-22T10:00:00 UTC, the runs' --now, in the log's microseconds.
constexpr int64_t kStart = 1'797'933'600'000'000;

class AnalyticsSwitchRunTest : public HeadlessRunTest {
protected:
    std::vector<nlohmann::json> Log(const std::string& name = "save/analytics.jsonl") {
        std::vector<nlohmann::json> lines;
        std::ifstream in(dir / name);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    void Script(const std::string& name, const std::string& lines) { std::ofstream(dir / name) << lines; }
};

TEST_F(AnalyticsSwitchRunTest, OffLeavesNoNewLineInThisRunOrTheNextAndOnResumesTheNumbering) {
    // A minute of play: waves and a boss report after the switch went off at 2 s.
    Script("off.txt", "1 press SettingsButton\n1 expect AnalyticsToggle value 1\n"
                      "2 press AnalyticsToggle\n2 expect AnalyticsToggle value 0\n2.5 key Escape\n");
    ASSERT_EQ(Run("2026-12-22T10:00:00", "--script off.txt --seconds 60").exitCode, 0) << Read("err.txt");
    const auto before = Log();
    ASSERT_FALSE(before.empty());
    for (const auto& line : before) EXPECT_LE(line["event_timestamp"].get<int64_t>(), kStart + 2'100'000) << line;
    EXPECT_EQ(Save()["sSettings"]["analytics"], false);

    // The setting holds in the next session from its first frame.
    const std::string text = Read("save/analytics.jsonl");
    ASSERT_EQ(Run("2026-12-22T11:00:00", "--seconds 30").exitCode, 0) << Read("err.txt");
    EXPECT_EQ(Read("save/analytics.jsonl"), text);

    // On again: the settings panel shows it off, and the lines go on from the last number.
    Script("on.txt", "1 press SettingsButton\n1 expect AnalyticsToggle value 0\n1 press AnalyticsToggle\n"
                     "1.5 key Escape\n");
    ASSERT_EQ(Run("2026-12-22T12:00:00", "--script on.txt --seconds 30").exitCode, 0) << Read("err.txt");
    const auto after = Log();
    ASSERT_GT(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i]["seq"].get<size_t>(), i + 1);
    EXPECT_EQ(Save()["sSettings"]["analytics"], true);
}

TEST_F(AnalyticsSwitchRunTest, DeleteAsksThenRemovesTheLogAndItsOlderCopy) {
    std::filesystem::create_directories(dir / "save");
    std::ofstream(dir / "save/analytics.jsonl.1") << R"({"seq":7,"event_name":"old"})"
                                                  << "\n";
    Script("delete.txt", "1 press SettingsButton\n"
                         "1 press DeleteAnalyticsLog\n1 expect DeleteAnalyticsConfirm active true\n"
                         "1.2 press DeleteAnalyticsKeep\n1.2 expect DeleteAnalyticsConfirm active false\n"
                         "1.4 press DeleteAnalyticsLog\n1.4 press DeleteAnalyticsYes\n"
                         "1.5 expect DeleteAnalyticsConfirm active false\n"
                         "1.5 expect AnalyticsDeleteRow/Status text \"The analytics log is deleted\"\n"
                         "1.6 key Escape\n");
    ASSERT_EQ(Run("2026-12-22T10:00:00", "--script delete.txt --seconds 30").exitCode, 0) << Read("err.txt");
    EXPECT_FALSE(std::filesystem::exists(dir / "save/analytics.jsonl.1"));
    // Recording stayed on: what came after the delete starts a new numbering.
    const auto lines = Log();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front()["seq"], 1);
    EXPECT_GT(lines.front()["event_timestamp"].get<int64_t>(), kStart + 1'400'000);
    EXPECT_EQ(Save()["sSettings"]["analytics"], true);
}

} // namespace
