// Black-box runs of the real binary: the main quest and the daily quests claimed through
// their buttons, their progress in the save, and the daily list's new day.
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "HeadlessRunTest.h"
#include "WindowShot.h"

namespace {

class QuestRunTest : public HeadlessRunTest {
protected:
    // A first short run makes the save of today; the edit then puts progress into it.
    void StartWith(const std::function<void(nlohmann::json&)>& edit) {
        ASSERT_EQ(Run("2026-12-22T10:00:00", "--seconds 1").exitCode, 0) << Read("err.txt");
        nlohmann::json s = Save();
        edit(s);
        std::ofstream(dir / "save/auto.json") << s.dump();
    }
    int Analytics(const std::string& name) {
        int n = 0;
        std::istringstream events(Read("save/analytics.jsonl"));
        for (std::string line; std::getline(events, line);) n += nlohmann::json::parse(line)["event_name"] == name;
        return n;
    }
};

TEST_F(QuestRunTest, QuestsAreClaimedThroughTheirButtonsAndTheSaveKeepsIt) {
    StartWith([](nlohmann::json& s) {
        s["sQuestData"]["killCount"] = 5;            // the first quest's kills are in
        s["sQuestData"]["daily"][0]["count"] = 100;  // the daily kill quest is reached
        s["sQuestData"]["daily"][9]["count"] = 5000; // and the bonus one, past its target
        s["sCurrency"]["gems"] = 0;
    });
    std::ofstream(dir / "claim.txt") << R"script(# The banner's claim, then the daily list's two rewards.
0 expect QuestBanner/Name text "QUEST 1"
0 expect QuestBanner/Badge active true
0 expect QuestBanner/Claim/Label text CLAIM
0 press QuestBanner/Claim
0 expect QuestBanner/Name text "QUEST 2"
0 expect QuestBanner/Description text "Raise Attack to Lv. 0/3"
0 expect QuestBanner/Claim/Label text GO
0 press PowerUpsTab
0 expect PowerUpsPanel active false
0 press QuestBanner/Claim
0 expect PowerUpsPanel active true
0 expect QuestBanner/Name text "QUEST 2"
0 expect DailyQuestButton/Badge active true
0 press DailyQuestButton
0 expect DailyQuestPanel active true
0 expect DailyQuest0/Description text "Defeat enemies (100/100)"
0 expect DailyQuest9/Description text "Bonus Quest: Defeat a thousand enemies"
0 expect DailyQuest1/Claim enabled false
0 press DailyQuest0/Claim
0 expect DailyQuest0/Claim/Label text DONE
0 press DailyQuest9/Claim
0 expect DailyQuest9/Claim enabled false
0 expect DailyQuest3/Description text "Take bonuses (1/3)"
0 expect DailyQuest8/Description text "Complete daily quests (2/6)"
1 press DailyQuestPanelClose
1 expect DailyQuestPanel active false
1 expect DailyQuestButton/Badge active false
)script";
    ASSERT_EQ(Run("2026-12-22T10:00:30", "--script claim.txt").exitCode, 0) << Read("err.txt") << Read("out.txt");
    const nlohmann::json q = Save()["sQuestData"];
    EXPECT_EQ(q["qNumber"], 1);
    EXPECT_EQ(q["daily"][0]["complete"], true);
    EXPECT_EQ(q["daily"][9]["complete"], true);
    EXPECT_EQ(q["daily"][3]["count"], 1);
    EXPECT_EQ(Save()["sCurrency"]["gems"], 5 + 20); // the GO press paid nothing
    EXPECT_EQ(Analytics("general_quest_complete"), 1);
    EXPECT_EQ(Analytics("daily_quest_complete"), 2);

    // Later the same day the list is as it was; the next day it starts over.
    ASSERT_EQ(Run("2026-12-22T22:00:00", "--seconds 1").exitCode, 0) << Read("err.txt");
    EXPECT_EQ(Save()["sQuestData"]["daily"][0]["complete"], true);
    ASSERT_EQ(Run("2026-12-23T08:00:00", "--seconds 1").exitCode, 0) << Read("err.txt");
    const nlohmann::json next = Save();
    for (const auto& d : next["sQuestData"]["daily"]) {
        EXPECT_EQ(d["complete"], false);
        EXPECT_LE(d["count"].get<int>(), 2); // the second's kills at most
    }
    EXPECT_EQ(Save()["sQuestData"]["qNumber"], 1); // the main line does not reset
}

TEST_F(QuestRunTest, ADamagedQuestRecordIsHeldToItsRange) {
    StartWith([](nlohmann::json& s) {
        s["sQuestData"]["qNumber"] = 2147483647;
        s["sQuestData"]["killCount"] = -40;
        s["sQuestData"]["daily"][0]["count"] = -7;
    });
    std::ofstream(dir / "look.txt") << "0 expect QuestBanner/Name text \"QUEST 2147483647\"\n"
                                       "0 press DailyQuestButton\n"
                                       "0 expect DailyQuest0/Description text \"Defeat enemies (0/100)\"\n";
    ASSERT_EQ(Run("2026-12-22T10:00:30", "--script look.txt").exitCode, 0) << Read("err.txt") << Read("out.txt");
    EXPECT_GE(Save()["sQuestData"]["killCount"].get<int>(), 0);
    EXPECT_NE(Read("err.txt").find("the saved main quest (2147483647, -40 kills) was out of range"), std::string::npos)
        << Read("err.txt");
}

TEST_F(QuestRunTest, TheBuiltInPlayerClaimsWhatIsReadyBonusQuestsIncluded) {
    StartWith([](nlohmann::json& s) {
        s["sQuestData"]["killCount"] = 5;
        s["sQuestData"]["daily"][2]["count"] = 5;    // summons
        s["sQuestData"]["daily"][9]["count"] = 1000; // the bonus quest
    });
    const CommandResult r = Run("2026-12-22T10:00:30", "--autoplay --report --seconds 3");
    ASSERT_EQ(r.exitCode, 0) << Read("err.txt");
    const nlohmann::json q = Save()["sQuestData"];
    EXPECT_GE(q["qNumber"].get<int>(), 1);
    EXPECT_EQ(q["daily"][2]["complete"], true);
    EXPECT_EQ(q["daily"][9]["complete"], true);
    EXPECT_NE(r.out.find("daily claimed (1 daily through their bonus)"), std::string::npos) << r.out;
}

#ifdef WAVEFORGE_HAS_CLIENT
// The banner over the battle and the daily list in the window: the banner's gold title and
// green claim, the list's rows with the reached one on top in green.
TEST_F(QuestRunTest, TheBannerAndTheDailyListAreDrawnInTheWindow) {
    StartWith([](nlohmann::json& s) {
        s["sQuestData"]["killCount"] = 5;
        s["sQuestData"]["daily"][2]["count"] = 5;
    });
    std::ofstream(dir / "shot.txt") << "1 screenshot banner.png\n1 press DailyQuestButton\n2 screenshot daily.png\n";
    ASSERT_EQ(RunWindow("2026-12-22T10:00:30", "--script shot.txt").exitCode, 0) << Read("err.txt");
    const WindowShot banner((dir / "banner.png").string());
    ASSERT_TRUE(banner.ok()) << banner.error();
    // The claim button at the banner's right: green.
    EXPECT_GE(
        banner.Count(330, 104, 60, 24, [](const WindowShot::Rgb& c) { return c[1] > c[0] + 40 && c[1] > c[2] + 40; }),
        20)
        << "green claim";
    // "QUEST 1" in gold at the banner's top left.
    EXPECT_GE(
        banner.Count(86, 94, 70, 18, [](const WindowShot::Rgb& c) { return c[0] > 200 && c[1] > 150 && c[2] < 120; }),
        20)
        << "gold title";
    const WindowShot daily((dir / "daily.png").string());
    ASSERT_TRUE(daily.ok()) << daily.error();
    // The reached summon quest has climbed to the top row and shows its green back.
    EXPECT_GE(
        daily.Count(60, 200, 200, 50, [](const WindowShot::Rgb& c) { return c[1] > c[0] + 30 && c[1] > c[2] + 30; }),
        20)
        << "green row";
}
#endif

} // namespace
