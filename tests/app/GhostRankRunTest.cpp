// The ghost event's leaderboard, exchange and the score event through the real binary: a
// script's exchange and bonus reach the save, rivals gain for the days the game was closed
// up to the event's end and nothing after it, and the tier is claimed once by its button.
#include <fstream>
#include <string>

#include "HeadlessRunTest.h"

namespace {

// Past the ghost event's lock: the event opens at the start.
constexpr const char* kEventSave =
    R"({"sLevel":{"wave":0,"level":25,"difficulty":0},"sQuestData":{"qNumber":6,"killCount":0,"daily":[]}})";

class GhostRankRunTest : public HeadlessRunTest {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir / "save");
        std::ofstream(dir / "save/auto.json") << kEventSave;
    }
    double Rival(int slot) { return Save()["sGEData"]["leaders"][slot]["score"].get<double>(); }
};

TEST_F(GhostRankRunTest, AScriptExchangesCoinsAndTakesTheEventBonusAndTheSaveKeepsThem) {
    const CommandResult run = Run("2026-12-22T10:00:00", Example("ghost_rank.txt") + " --grant ghostCoin=25 --report");
    ASSERT_EQ(run.exitCode, 0) << Read("err.txt");
    const auto save = Save();
    EXPECT_EQ(save["sGEData"]["ghostPoint"], 10);
    EXPECT_EQ(save["sGEData"]["bpData"]["bpCoins"], 15);
    EXPECT_EQ(save["sGEData"]["leaders"].size(), 20u);
    EXPECT_EQ(save["sGEData"]["leaders"][0]["score"], 15);
    EXPECT_EQ(save["sEventData"]["score"], 2);
    EXPECT_EQ(save["sEventData"]["adCount"], 2);
    EXPECT_GT(save["sEventData"]["remainingTime"].get<int>(), 590);
    EXPECT_NE(run.out.find("ghost coin exchange: 15 coins sent\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("score event: 2 of 300 points, 0 of 11 milestones reached"), std::string::npos) << run.out;
    bool reported = false;
    std::ifstream log(dir / "save/analytics.jsonl");
    for (std::string line; std::getline(log, line);) {
        const auto e = nlohmann::json::parse(line);
        if (e["event_name"] != "GE_bottle") continue;
        reported = true;
        const auto& p = e["event_params"];
        EXPECT_EQ(p[0]["value"]["string_value"], "spend");
        EXPECT_EQ(p[1]["value"]["string_value"], "send_button");
        EXPECT_EQ(p[2]["key"], "count");
        EXPECT_EQ(p[2]["value"]["int_value"], 15);
    }
    EXPECT_TRUE(reported);
}

TEST_F(GhostRankRunTest, RivalsGainForTheDaysAwayUntilTheEndAndTheTierIsClaimedOnce) {
    ASSERT_EQ(Run("2026-12-22T10:00:00", "--seconds 2").exitCode, 0) << Read("err.txt");
    const double opened = Rival(1);
    EXPECT_GT(opened, 0); // the head start
    // A day closed: the leader of the cast (204 a day, give or take 66) gains that day.
    ASSERT_EQ(Run("2026-12-23T10:00:00", "--seconds 2").exitCode, 0) << Read("err.txt");
    const double day = Rival(1);
    EXPECT_GT(day - opened, 120);
    EXPECT_LT(day - opened, 290);
    // Ten days on the event is over: the eight days away before its end count, the two
    // after it do not, and the tier waits for its claim.
    ASSERT_EQ(Run("2027-01-02T10:00:00", "--seconds 2").exitCode, 0) << Read("err.txt");
    const double over = Rival(1);
    EXPECT_GT(over - day, 8 * 120);
    EXPECT_LT(over - day, 8 * 290);
    EXPECT_EQ(Save()["sGEData"]["receivedLeaderReward"], false);
    const int gems = Save()["sCurrency"]["gems"].get<int>();
    std::ofstream(dir / "claim.txt") << "1 press GhostEventButton\n1.2 press TabRANK\n"
                                        "1.4 expect RANK/Claim active true\n1.5 press RANK/Claim\n"
                                        "1.7 expect RANK/Claim active false\n1.7 expect TabRANK enabled false\n";
    const CommandResult claim = Run("2027-01-02T10:05:00", "--script claim.txt --report");
    ASSERT_EQ(claim.exitCode, 0) << Read("err.txt");
    EXPECT_EQ(Save()["sGEData"]["receivedLeaderReward"], true);
    // Last of twenty with no points: the 16-20 tier's 80 gems.
    EXPECT_EQ(Save()["sCurrency"]["gems"].get<int>(), gems + 80);
    EXPECT_NE(claim.out.find("ghost leaderboard: position 20 of 20"), std::string::npos) << claim.out;
    EXPECT_DOUBLE_EQ(Rival(1), over);
}

} // namespace
