// Black-box runs of the real binary: research and mastery through their buttons, and a
// research that ends while the game is closed.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <fstream>
#include <sstream>
#include <string>

#include "Command.h"
#include "TempDir.h"
#include "WindowShot.h"

namespace {

class ResearchRunTest : public ::testing::Test {
protected:
    // One headless run in the temporary directory at `now`; answers the exit status.
    int Run(const std::string& now, const std::string& args) {
        const std::string cmd = "cd '" + dir.path().string() + "' && TZ=UTC '" + WAVEFORGE_BINARY +
                                "' --headless --save-dir save --now " + now + " " + args + " >out.txt 2>err.txt";
        return RunCommand(cmd).exitCode;
    }
    std::string Read(const std::string& name) {
        std::ifstream in(dir / name);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    nlohmann::json Save() { return nlohmann::json::parse(Read("save/auto.json")); }
    static std::string Example(const std::string& name) {
        return std::string("--script '") + WAVEFORGE_SCRIPTS_DIR + "/" + name + "'";
    }
    TempDir dir;
};

TEST_F(ResearchRunTest, AResearchIsStartedSkippedAndCollectedThroughItsButtons) {
    ASSERT_EQ(Run("2026-12-22T10:00:00", "--grant fireFly=15 " + Example("research_start.txt")), 0) << Read("err.txt");
    const nlohmann::json s = Save();
    EXPECT_EQ(s["sResearchData"]["level"][0], 1);
    EXPECT_EQ(s["sResearchData"]["curentResearch"], -1);
    EXPECT_EQ(s["sResearchData"]["adCount"], 3);
    EXPECT_EQ(s["sMineData"]["firefly"], 5);
}

TEST_F(ResearchRunTest, MasteryLevelsAreBoughtAndResetThroughTheirButtons) {
    ASSERT_EQ(Run("2026-12-22T10:00:00", "--grant skillPoint=3 --grant gems=10 " + Example("mastery_enhance.txt")), 0)
        << Read("err.txt");
    const nlohmann::json s = Save();
    EXPECT_EQ(s["sMastery"]["skillPoint"], 3);
    EXPECT_EQ(s["sMastery"]["level"][0], 0);
    EXPECT_EQ(s["sCurrency"]["gems"], 0);
}

TEST_F(ResearchRunTest, AResearchThatEndsWhileClosedCompletesOnceOnTheNextStart) {
    std::ofstream(dir / "start.txt") << "0 press ResearchButton\n0 press ResearchNode_1\n0 press ResearchStart\n"
                                        "0 expect InResearch active true\n";
    ASSERT_EQ(Run("2026-12-22T10:00:00", "--grant fireFly=10 --script start.txt"), 0) << Read("err.txt");
    EXPECT_EQ(Save()["sResearchData"]["curentResearch"], 1);
    EXPECT_GT(Save()["sResearchData"]["progress"], 100);

    // Two days later: collected before play, and the pop-up tells of it.
    std::ofstream(dir / "later.txt")
        << "0 expect ResearchFinishPanel active true\n0 expect ItemName text \"Leather Wraps\"\n"
           "0 press ResearchCollect\n1 press ResearchButton\n"
           "1 expect ResearchPanel/SelectedName text \"Leather Wraps 1/5\"\n";
    ASSERT_EQ(Run("2026-12-24T10:00:00", "--script later.txt"), 0) << Read("err.txt");
    nlohmann::json s = Save();
    EXPECT_EQ(s["sResearchData"]["level"][1], 1);
    EXPECT_EQ(s["sResearchData"]["curentResearch"], -1);
    EXPECT_EQ(s["sResearchData"]["adCount"], 4);

    // Once only: a later start finds nothing to collect.
    std::ofstream(dir / "again.txt") << "0 expect ResearchFinishPanel active false\n";
    ASSERT_EQ(Run("2026-12-26T10:00:00", "--script again.txt"), 0) << Read("err.txt");
    s = Save();
    EXPECT_EQ(s["sResearchData"]["level"][1], 1);
    EXPECT_EQ(s["sResearchData"]["level"][0], 0);
}

#ifdef WAVEFORGE_HAS_CLIENT
// The panel in the window: the tree's first node shows its attack icon and the detail panel
// the selected research's name.
TEST_F(ResearchRunTest, TheResearchPanelIsDrawnInTheWindow) {
    std::ofstream(dir / "shot.txt") << "1 press ResearchButton\n1 press ResearchNode_0\n2 screenshot research.png\n";
    ASSERT_EQ(
        RunCommand(WindowCommand(dir.path(), "--save-dir save --now 2026-12-22T10:00:00 --seed 1 --script shot.txt"))
            .exitCode,
        0)
        << Read("err.txt");
    const WindowShot shot(dir / "research.png");
    ASSERT_TRUE(shot.ok()) << shot.error;
    auto at = [&shot](float x, float y) { return shot.At(x, y); };
    const auto node = at(190, 172); // the red tile behind the sword of the first node
    EXPECT_GT(node[0], 150);
    EXPECT_LT(node[1], 130);
    // The selected research's name, in gold: some pixel of the word's stretch is gold (a
    // single point may fall between two letters).
    bool gold = false;
    for (float x = 126; x < 186 && !gold; x += 1)
        for (float y = 626; y < 638 && !gold; y += 1) {
            const auto c = at(x, y);
            gold = c[0] > 200 && c[1] > 150 && c[2] < 150;
        }
    EXPECT_TRUE(gold);
}
#endif

} // namespace
