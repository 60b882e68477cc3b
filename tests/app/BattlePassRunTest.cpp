// The battle pass through the real binary: a level and a quest claimed by script, the daily
// and weekly resets on later days, the mine's week read from the pass, and the pass drawn.
#include <fstream>
#include <string>
#include <vector>

#include "HeadlessRunTest.h"
#include "WindowShot.h"

namespace {

class BattlePassRunTest : public HeadlessRunTest {
protected:
    void Write(const nlohmann::json& save) { std::ofstream(dir / "save/auto.json") << save.dump(); }
    // The pass quests of the authored table, by description.
    static int Quest(const std::string& description) {
        std::ifstream in(std::string(WAVEFORGE_DATA_DIR) + "/BattlePass/pass.json");
        const auto quests = nlohmann::json::parse(in)["_quests"];
        for (size_t i = 0; i < quests.size(); ++i)
            if (quests[i]["description"] == description) return static_cast<int>(i);
        ADD_FAILURE() << "no quest " << description;
        return 0;
    }
};

TEST_F(BattlePassRunTest, AScriptClaimsALevelAndAQuestAndTheSaveKeepsThem) {
    const CommandResult run = Run("2026-12-22T10:00:00", Example("battle_pass.txt") + " --report");
    ASSERT_EQ(run.exitCode, 0) << Read("err.txt");
    const auto bp = Save()["sBpData"];
    EXPECT_EQ(bp["indexComplete"], 1);
    EXPECT_EQ(bp["bpCoins"], 5);
    EXPECT_EQ(bp["dayCount"], 1);
    ASSERT_EQ(bp["isReceivedNormal"].size(), 40u);
    EXPECT_EQ(bp["isReceivedNormal"][0], true);
    EXPECT_EQ(bp["isReceivedPrem"][0], true);
    const int login = Quest("Start the game");
    EXPECT_EQ(bp["quests"][login]["count"], 1);
    EXPECT_EQ(bp["quests"][login]["complete"], true);
    EXPECT_EQ(Save()["sCurrency"]["gems"], 80); // level 1's free and premium rewards
    EXPECT_NE(run.out.find("battle pass: level 1, 2 level rewards, 1 pass quests claimed, 0 extra chests\n"),
              std::string::npos)
        << run.out;
    // The claim's report: the quest's text and the pass level after its points.
    bool reported = false, opened = false;
    std::ifstream log(dir / "save/analytics.jsonl");
    for (std::string line; std::getline(log, line);) {
        const auto e = nlohmann::json::parse(line);
        std::vector<std::string> keys;
        for (const auto& p : e["event_params"]) keys.push_back(p["key"].get<std::string>());
        // The pass button's report has no quest, so no quest_type.
        if (e["event_name"] == "bp_open") {
            opened = true;
            EXPECT_EQ(keys, (std::vector<std::string>{"level_pass", "day_index", "session_index", "play_time"}));
        }
        if (e["event_name"] != "bp_ quest_complete") continue;
        reported = true;
        // Keys in their order, each with its kind.
        EXPECT_EQ(keys,
                  (std::vector<std::string>{"quest_type", "level_pass", "day_index", "session_index", "play_time"}));
        const auto& p = e["event_params"];
        EXPECT_EQ(p[0]["value"]["string_value"], "Start the game");
        EXPECT_EQ(p[1]["value"]["int_value"], 1);
        for (int i = 2; i < 5; ++i) EXPECT_TRUE(p[i]["value"].contains("int_value"));
    }
    EXPECT_TRUE(reported);
    EXPECT_TRUE(opened);
}

TEST_F(BattlePassRunTest, DailyQuestsResetEachDayAndWeeklyOnesAtTheSeventhDayChange) {
    ASSERT_EQ(Run("2026-12-22T10:00:00", "--seconds 1").exitCode, 0) << Read("err.txt");
    const int kills = Quest("Defeat 300 enemies"), weeklyKills = Quest("Defeat 5000 enemies");
    const int login = Quest("Start the game"), weeklyLogin = Quest("Start the game 5 times");
    nlohmann::json save = Save();
    save["sBpData"]["quests"][kills] = {{"count", 150}, {"complete", false}};
    save["sBpData"]["quests"][weeklyKills] = {{"count", 900}, {"complete", false}};
    Write(save);
    // Later the same day: no reset; the start counts for both login quests.
    ASSERT_EQ(Run("2026-12-22T18:00:00", "--seconds 1").exitCode, 0) << Read("err.txt");
    save = Save();
    EXPECT_EQ(save["sBpData"]["quests"][login]["count"], 2);
    EXPECT_EQ(save["sBpData"]["quests"][weeklyLogin]["count"], 2);
    EXPECT_GE(save["sBpData"]["quests"][kills]["count"].get<int>(), 150);
    EXPECT_EQ(save["sBpData"]["dayCount"], 1);

    // The next day: the daily quests start again (the start that opens the day counts for
    // it), the weekly ones go on.
    ASSERT_EQ(Run("2026-12-23T09:00:00", "--seconds 1").exitCode, 0) << Read("err.txt");
    save = Save();
    const auto quests = save["sBpData"]["quests"];
    EXPECT_LT(quests[kills]["count"].get<int>(), 150);
    EXPECT_GE(quests[weeklyKills]["count"].get<int>(), 900);
    EXPECT_EQ(quests[login]["count"], 1);
    EXPECT_EQ(quests[weeklyLogin]["count"], 3);
    EXPECT_EQ(save["sBpData"]["dayCount"], 2);

    // Day after day to the week's last: the weekly quests keep their counts.
    for (int day = 24; day <= 28; ++day) {
        SCOPED_TRACE(day);
        ASSERT_EQ(Run("2026-12-" + std::to_string(day) + "T09:00:00", "--seconds 1").exitCode, 0) << Read("err.txt");
        save = Save();
        EXPECT_EQ(save["sBpData"]["dayCount"], day - 21);
        EXPECT_GE(save["sBpData"]["quests"][weeklyKills]["count"].get<int>(), 900);
        EXPECT_EQ(save["sBpData"]["quests"][weeklyLogin]["count"], day - 20);
    }
    // The seventh day change: both weekly quests start again, and the countdowns of the pass
    // and of the mine show a new week.
    std::ofstream(dir / "week.txt") << "2 expect BattlePassButton/Time text \"6d 14h\"\n"
                                       "2 expect MinePanel/Quest/Remaining text \"Time remaining: d6:14:59\"\n";
    ASSERT_EQ(Run("2026-12-29T09:00:00", "--script week.txt").exitCode, 0) << Read("err.txt");
    save = Save();
    EXPECT_LT(save["sBpData"]["quests"][weeklyKills]["count"].get<int>(), 900);
    EXPECT_EQ(save["sBpData"]["quests"][weeklyLogin]["count"], 1);
    EXPECT_EQ(save["sBpData"]["dayCount"], 1);
}

TEST_F(BattlePassRunTest, ADamagedPassIsHeldToItsRanges) {
    std::filesystem::create_directories(dir / "save");
    std::ofstream(dir / "save/auto.json")
        << R"({"sBpData":{"indexComplete":5000,"bpCoins":-70,"dayCount":-3,"recevedExtra":-2,)"
           R"("isReceivedNormal":[true],"isReceivedPrem":[],"quests":[{"count":-9,"complete":false}]}})";
    ASSERT_EQ(Run("2026-12-22T10:00:00", "--seconds 1").exitCode, 0) << Read("err.txt");
    const auto bp = Save()["sBpData"];
    EXPECT_EQ(bp["indexComplete"], 40);
    EXPECT_EQ(bp["bpCoins"], 0);
    EXPECT_EQ(bp["recevedExtra"], 0);
    EXPECT_EQ(bp["dayCount"], 1); // held to 0, then the day's change
    EXPECT_EQ(bp["isReceivedNormal"].size(), 40u);
    EXPECT_EQ(bp["isReceivedNormal"][0], true);
    EXPECT_EQ(bp["isReceivedPrem"].size(), 40u);
    EXPECT_GE(bp["quests"][0]["count"].get<int>(), 0);
    EXPECT_NE(Read("err.txt").find("battle pass: saved values out of range"), std::string::npos);
    // Points beyond any player's reach are held to the most a save may hold.
    std::ofstream(dir / "save/auto.json") << R"({"sBpData":{"indexComplete":40,"bpCoins":2000000000}})";
    ASSERT_EQ(Run("2026-12-22T10:00:00", "--seconds 1").exitCode, 0) << Read("err.txt");
    EXPECT_EQ(Save()["sBpData"]["bpCoins"], 100000);
}

TEST_F(BattlePassRunTest, TheBuiltInPlayerTakesWhatThePassHasReady) {
    const CommandResult run = Run("2026-12-22T10:00:00", "--autoplay --seconds 300 --report");
    ASSERT_EQ(run.exitCode, 0) << Read("err.txt");
    const auto bp = Save()["sBpData"];
    // The start's level rewards and the login quest at least, and every ready claim of both
    // tracks taken.
    EXPECT_EQ(bp["isReceivedNormal"][0], true);
    EXPECT_EQ(bp["isReceivedPrem"][0], true);
    EXPECT_EQ(bp["quests"][Quest("Start the game")]["complete"], true);
    for (int i = 0; i < bp["indexComplete"].get<int>(); ++i) {
        EXPECT_EQ(bp["isReceivedNormal"][i], true) << i;
        EXPECT_EQ(bp["isReceivedPrem"][i], true) << i;
    }
    EXPECT_NE(run.out.find("battle pass: level "), std::string::npos) << run.out;
}

#ifdef WAVEFORGE_HAS_CLIENT
// The pass in the window: its gold title, the green mark of the completed first level, its
// premium tile in the purple column with the ready badge of a claim waiting and, on the quest
// tab, the green claim of the login quest.
TEST_F(BattlePassRunTest, ThePassAndItsQuestsAreDrawnInTheWindow) {
    std::ofstream(dir / "shot.txt") << "1 press BattlePassButton\n1.5 screenshot pass.png\n"
                                       "1.6 press QuestTab\n2 screenshot quests.png\n";
    ASSERT_EQ(RunWindow("2026-12-22T10:00:00", "--script shot.txt").exitCode, 0) << Read("err.txt");
    const WindowShot pass((dir / "pass.png").string());
    ASSERT_TRUE(pass.ok()) << pass.error();
    EXPECT_GE(pass.Count(200, 80, 140, 30, WindowShot::Gold), 20); // "BATTLE PASS"
    auto green = [](const WindowShot::Rgb& c) { return c[1] > 140 && c[0] < 130 && c[2] < 130; };
    auto purple = [](const WindowShot::Rgb& c) { return c[0] > 120 && c[2] > 170 && c[1] < 120; };
    auto red = [](const WindowShot::Rgb& c) { return c[0] > 200 && c[1] < 90 && c[2] < 90; };
    EXPECT_GT(pass.Count(245, 288, 40, 40, green), 100);   // level 1's complete mark
    EXPECT_GT(pass.Count(330, 290, 150, 60, purple), 300); // level 1's premium tile
    EXPECT_GT(pass.Count(484, 262, 36, 32, red), 60);      // its ready badge
    const WindowShot quests((dir / "quests.png").string());
    ASSERT_TRUE(quests.ok()) << quests.error();
    EXPECT_GT(quests.Count(390, 300, 100, 40, green), 300); // the login quest's CLAIM
}
#endif

} // namespace
