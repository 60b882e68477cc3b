// Black-box runs of the real binary: a relic found, equipped and enhanced through the
// buttons, and the equipped relic's effect in force again on the next start.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <string>

#include "HeadlessRunTest.h"
#include "VeteranSave.h"

namespace {

class RelicRunTest : public HeadlessRunTest {
protected:
    // A headless run of a player who has reached the summons; its output is kept in `out`.
    int Run(const std::string& args) {
        WriteVeteranSave(dir / "save"); // summons open at a later level
        const CommandResult r = HeadlessRunTest::Run("2026-12-22T10:00:00", args);
        out = r.out;
        return r.exitCode;
    }
    std::string out;
};

TEST_F(RelicRunTest, ARelicIsFoundEquippedAndEnhancedThroughTheButtonsAndKeptInTheSave) {
    // Under this seed the first search finds the Crunchy Carrot, as the script expects.
    ASSERT_EQ(Run(std::string("--seed 19 --grant shovel=13 --script '") + WAVEFORGE_SCRIPTS_DIR + "/relic_search.txt'"),
              0)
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

// The built-in player spends granted shovels on searches and enhances, equips one relic of
// each type it has, and the report tells of it.
TEST_F(RelicRunTest, TheBuiltInPlayerSearchesEquipsAndEnhancesAndTheReportSaysSo) {
    ASSERT_EQ(Run("--autoplay --seconds 60 --report --seed 3 --grant shovel=5000"), 0) << Read("err.txt");
    const nlohmann::json s = nlohmann::json::parse(Read("save/auto.json"));
    const auto& col = s["sRelicData"]["collection"];
    int found = 0, equipped = 0, levels = 0;
    for (const auto& r : col) {
        found += r["isOpen"].get<bool>();
        equipped += r["isEqip"].get<bool>();
        levels += r["level"].get<int>();
    }
    // 5000 shovels pay for eleven searches; the rest goes into levels.
    EXPECT_EQ(found, 11);
    EXPECT_EQ(s["sRelicData"]["searchLevel"], 11);
    EXPECT_GT(levels, 0);
    std::set<int> types;
    for (size_t i = 0; i < col.size(); ++i)
        if (col[i]["isOpen"].get<bool>()) types.insert(static_cast<int>(i) / 4);
    EXPECT_EQ(equipped, static_cast<int>(types.size())) << "one per type found";
    EXPECT_LT(s["sCurrency"]["shovel"].get<double>(), 400) << "nothing left worth a search or a level";
    EXPECT_NE(out.find("relics: found 11 common, 0 rare, 0 epic; " + std::to_string(types.size()) +
                       " equipped; game speed x1\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("autoplay relics: 11 searches, "), std::string::npos) << out;
    EXPECT_NE(out.find("relic levels: "), std::string::npos) << out;
}

} // namespace
