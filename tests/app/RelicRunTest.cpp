// Black-box runs of the real binary: a relic found, equipped and enhanced through the
// buttons, and the equipped relic's effect in force again on the next start.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "HeadlessRunTest.h"
#include "VeteranSave.h"
#include "WindowShot.h"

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

#ifdef WAVEFORGE_HAS_CLIENT
// The search screen in the window after one search: the found relic's type cell takes its
// green ready look, the six others stay locked and grey.
TEST_F(RelicRunTest, TheSearchScreenIsDrawnInTheWindow) {
    WriteVeteranSave(dir / "save");
    std::ofstream(dir / "shot.txt") << "1 press SummonTab\n1 press RelicsButton\n1 press RelicSearch\n"
                                       "2 press RelicRevealOk\n3 screenshot relics.png\n";
    ASSERT_EQ(RunWindow("2026-12-22T10:00:00", "--grant shovel=10 --script shot.txt").exitCode, 0) << Read("err.txt");
    const WindowShot shot((dir / "relics.png").string());
    ASSERT_TRUE(shot.ok()) << shot.error();
    // The cells: four of 111 points from x 30 at y 192, three below at y 372 set in by half a
    // cell. A point inside each tile's left edge, clear of the lock and the placeholder.
    int green = 0, grey = 0;
    for (int t = 0; t < 7; ++t) {
        const float x = 30 + static_cast<float>(t % 4) * 123 + (t >= 4 ? 61.5f : 0) + 11.5f + 8;
        const float y = (t < 4 ? 192.0f : 372.0f) + 6 + 44;
        const auto c = shot.At(x, y);
        SCOPED_TRACE(testing::Message() << "cell " << t << ": " << c[0] << "," << c[1] << "," << c[2]);
        if (c[1] > c[0] + 30 && c[1] > c[2] + 20)
            ++green;
        else if (std::abs(c[0] - c[1]) < 20 && c[2] < 110)
            ++grey;
        else
            ADD_FAILURE() << "neither ready nor locked";
    }
    EXPECT_EQ(green, 1);
    EXPECT_EQ(grey, 6);
}
#endif

} // namespace
