// Black-box runs of the real binary: a relic found, equipped and enhanced through the
// buttons, and the equipped relic's effect in force again on the next start.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "Command.h"
#include "TempDir.h"

namespace {

class RelicRunTest : public ::testing::Test {
protected:
    int Run(const std::string& args) {
        const std::string cmd = "cd '" + dir.path().string() + "' && TZ=UTC '" + WAVEFORGE_BINARY +
                                "' --headless --save-dir save --now 2026-12-22T10:00:00 " + args +
                                " >out.txt 2>err.txt";
        return RunCommand(cmd).exitCode;
    }
    std::string Read(const std::string& name) const { return dir.Read(name); }
    TempDir dir;
};

TEST_F(RelicRunTest, ARelicIsFoundEquippedAndEnhancedThroughTheButtonsAndKeptInTheSave) {
    ASSERT_EQ(Run(std::string("--grant shovel=13 --script '") + WAVEFORGE_SCRIPTS_DIR + "/relic_search.txt'"), 0)
        << Read("err.txt");
    const nlohmann::json s = nlohmann::json::parse(Read("save/auto.json"));
    EXPECT_EQ(s["sRelicData"]["searchLevel"], 1);
    ASSERT_EQ(s["sRelicData"]["collection"].size(), 28u);
    EXPECT_EQ(s["sRelicData"]["collection"][13], nlohmann::json::parse(R"({"isOpen":true,"level":1,"isEqip":true})"));
    EXPECT_EQ(s["sCurrency"]["shovel"], 0);

    // The next start puts the relic back in its cell, at its level.
    std::ofstream(dir / "again.txt") << "0 press SummonTab\n0 press RelicsButton\n"
                                        "0 expect RelicCell3/Level text LV2\n0 expect RelicOwnedAtk text +45.2%\n";
    ASSERT_EQ(Run("--script again.txt"), 0) << Read("err.txt");
}

} // namespace
