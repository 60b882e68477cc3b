// The ghost event's rewards driven through the real binary: spun, claimed and bought by a
// script, then read back from the save in a later run.
#include <filesystem>
#include <fstream>
#include <string>

#include "HeadlessRunTest.h"

namespace {

using GhostRewardScriptTest = HeadlessRunTest;

// Two runs share one save directory: the first starts from a hand-written save and plays the
// example script with granted currency, the second starts an hour later with no grants. Whatever
// the second run shows as taken can therefore come only from the save the first one left.
TEST_F(GhostRewardScriptTest, SpinsClaimsAndAPurchaseAreSavedAndStayTaken) {
    std::filesystem::create_directories(dir / "save");
    // Past the event's lock.
    std::ofstream(dir / "save/auto.json") << R"({"sLevel":{"wave":0,"level":30,"difficulty":0}})";
    const CommandResult r =
        Run("2026-12-22T10:00:00", Example("ghost_rewards.txt") + " --grant ghostRoulette=25 --grant ghostPassPoint=250"
                                                                  " --grant ghostCoin=100 --report");
    ASSERT_EQ(r.exitCode, 0) << Read("err.txt");
    const nlohmann::json ge = Save()["sGEData"];
    // Worked through: 25 granted, 21 spent on spins, 2 back from the ladder step and 5 from the
    // shop purchase, so 11 are left.
    EXPECT_EQ(ge["roulette"], 25 - 21 + 2 + 5) << "less the spins, with the second ladder step's and the shop's";
    EXPECT_EQ(ge["spinCount"], 21);
    EXPECT_EQ(ge["sRewardState"][0], true);
    EXPECT_EQ(ge["sRewardState"][1], false);
    EXPECT_EQ(ge["pRewardState"][0], true);
    EXPECT_EQ(ge["pRewardState"][1], true);
    EXPECT_EQ(ge["pRewardState"][2], false);
    // A lower bound fits here because playing may add to the 250 granted points, while claiming a
    // level must not take any away.
    const nlohmann::json bp = ge["bpData"];
    EXPECT_GE(bp["bpCoins"].get<int>(), 250) << "pass points are never spent";
    EXPECT_GE(bp["indexComplete"].get<int>(), 3);
    // Index 1 is claimed on all three tracks and index 0 is left alone, which shows that a level
    // can be taken without the one before it. The arrays count from zero and the buttons from one:
    // the second run finds PassLevel2 disabled and PassLevel1 still enabled.
    for (const char* track : {"isReceivedNormal", "isReceivedPrem", "isReceivedPlus"}) {
        SCOPED_TRACE(track);
        EXPECT_EQ(bp[track][1], true);
        EXPECT_EQ(bp[track][0], false);
    }
    EXPECT_EQ(ge["buyLimits"][0], 1);
    EXPECT_EQ(ge["buyLimits"].size(), 9u);
    EXPECT_EQ(ge["quest"].size(), 27u);
    EXPECT_NE(r.out.find("ghost event rewards: 21 roulette spins (21 this run), super prize not taken, pass level"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("2 ladder steps, 1 shop purchases this run, 0 event quests claimed"), std::string::npos)
        << r.out;

    // The next run reads them back: what was taken stays taken.
    std::ofstream(dir / "again.txt")
        << "1 press GhostEventButton\n1.1 press Presentation/Ok\n1.2 press TabPASS\n"
           "1.3 expect PASS/Ladder/Step1 enabled false\n1.3 expect PASS/Levels/PassLevel2/Plus enabled false\n"
           "1.3 expect PASS/Levels/PassLevel1/Plus enabled true\n1.4 press TabWHEEL\n"
           "1.5 expect WHEEL/Spins text \"21\"\n1.5 expect WHEEL/SpinReward1 enabled false\n"
           "1.6 press TabSHOP\n1.7 expect SHOP/Items/Item0/Limit text \"Limit 1/10\"\n";
    // The checks of this run are the script's own expect lines, so the exit status is what gets
    // asserted here.
    ASSERT_EQ(Run("2026-12-22T11:00:00", "--script again.txt").exitCode, 0) << Read("err.txt");
}

} // namespace
