// Black-box runs of the real binary: research and mastery through their buttons, and a
// research that ends while the game is closed.
#include <fstream>
#include <string>

#include "HeadlessRunTest.h"
#include "VeteranSave.h"

namespace {

class ResearchRunTest : public HeadlessRunTest {
protected:
    // Research opens at a later level, mastery with a quest.
    void SetUp() override { WriteVeteranSave(dir / "save"); }
};

TEST_F(ResearchRunTest, AResearchIsStartedSkippedAndCollectedThroughItsButtons) {
    ASSERT_EQ(Run("2026-12-22T10:00:00", "--grant fireFly=15 " + Example("research_start.txt")).exitCode, 0)
        << Read("err.txt");
    const nlohmann::json s = Save();
    EXPECT_EQ(s["sResearchData"]["level"][0], 1);
    EXPECT_EQ(s["sResearchData"]["curentResearch"], -1);
    EXPECT_EQ(s["sResearchData"]["adCount"], 3);
    EXPECT_EQ(s["sMineData"]["firefly"], 5);
}

TEST_F(ResearchRunTest, MasteryLevelsAreBoughtAndResetThroughTheirButtons) {
    ASSERT_EQ(
        Run("2026-12-22T10:00:00", "--grant skillPoint=3 --grant gems=10 " + Example("mastery_enhance.txt")).exitCode,
        0)
        << Read("err.txt");
    const nlohmann::json s = Save();
    EXPECT_EQ(s["sMastery"]["skillPoint"], 3);
    EXPECT_EQ(s["sMastery"]["level"][0], 0);
    EXPECT_EQ(s["sCurrency"]["gems"], 0);
}

TEST_F(ResearchRunTest, AResearchThatEndsWhileClosedCompletesOnceOnTheNextStart) {
    std::ofstream(dir / "start.txt") << "0 press ResearchButton\n0 press ResearchNode_1\n0 press ResearchStart\n"
                                        "0 expect InResearch active true\n";
    ASSERT_EQ(Run("2026-12-22T10:00:00", "--grant fireFly=10 --script start.txt").exitCode, 0) << Read("err.txt");
    EXPECT_EQ(Save()["sResearchData"]["curentResearch"], 1);
    EXPECT_GT(Save()["sResearchData"]["progress"], 100);

    // Two days later: collected before play, and the pop-up tells of it.
    std::ofstream(dir / "later.txt")
        << "0 expect ResearchFinishPanel active true\n0 expect ItemName text \"Leather Wraps\"\n"
           "0 press ResearchCollect\n1 press ResearchButton\n"
           "1 expect ResearchPanel/SelectedName text \"Leather Wraps 1/5\"\n";
    ASSERT_EQ(Run("2026-12-24T10:00:00", "--script later.txt").exitCode, 0) << Read("err.txt");
    nlohmann::json s = Save();
    EXPECT_EQ(s["sResearchData"]["level"][1], 1);
    EXPECT_EQ(s["sResearchData"]["curentResearch"], -1);
    EXPECT_EQ(s["sResearchData"]["adCount"], 4);

    // Once only: a later start finds nothing to collect.
    std::ofstream(dir / "again.txt") << "0 expect ResearchFinishPanel active false\n";
    ASSERT_EQ(Run("2026-12-26T10:00:00", "--script again.txt").exitCode, 0) << Read("err.txt");
    s = Save();
    EXPECT_EQ(s["sResearchData"]["level"][1], 1);
    EXPECT_EQ(s["sResearchData"]["level"][0], 0);
}

} // namespace
