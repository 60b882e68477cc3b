// The roulette and the feature locks driven through the real binary.
#include <filesystem>
#include <fstream>
#include <string>

#include "HeadlessRunTest.h"

namespace {

using BonusScriptTest = HeadlessRunTest;

TEST_F(BonusScriptTest, TheRouletteSpinsAreSavedAndANewDayGivesThemBack) {
    // The level the roulette opens at: the hero still stands its ground there.
    std::filesystem::create_directories(dir / "save");
    std::ofstream(dir / "save/auto.json") << R"({"sLevel":{"wave":0,"level":4,"difficulty":0}})";
    const CommandResult spun = Run("2026-12-22T10:00:00", Example("roulette_spin.txt") + " --report");
    ASSERT_EQ(spun.exitCode, 0) << Read("err.txt");
    auto r = Save()["sRoulette"];
    EXPECT_EQ(r["isUsed"], true);
    EXPECT_EQ(r["adCount"], 3);
    EXPECT_GT(r["reloadTime"].get<int>(), 280);
    EXPECT_LE(r["reloadTime"].get<int>(), 300);
    EXPECT_NE(spun.out.find("roulette: 1 free and 1 paid spins"), std::string::npos) << spun.out;

    // Ten minutes later the same day: the cooldown has run out, the count stands.
    std::ofstream(dir / "later.txt") << "1 press RouletteButton\n1.2 expect RoulettePanel/Watch enabled true\n"
                                        "1.2 expect RoulettePanel/Spin active false\n";
    ASSERT_EQ(Run("2026-12-22T10:10:00", "--script later.txt").exitCode, 0) << Read("err.txt");
    EXPECT_EQ(Save()["sRoulette"]["adCount"], 3);
    EXPECT_LE(Save()["sRoulette"]["reloadTime"].get<int>(), 0);

    // The next day: the free spin and every paid spin again.
    std::ofstream(dir / "next.txt") << "1 press RouletteButton\n"
                                       "1.2 expect RoulettePanel/Count text \"(DAILY REMAINING COUNT 5)\"\n"
                                       "1.2 expect RoulettePanel/Spin active true\n";
    ASSERT_EQ(Run("2026-12-23T09:00:00", "--script next.txt").exitCode, 0) << Read("err.txt");
    r = Save()["sRoulette"];
    EXPECT_EQ(r["isUsed"], false);
    EXPECT_EQ(r["adCount"], 5);
    EXPECT_EQ(Save()["sFlyBox"], nlohmann::json::array({3, 5}));
}

TEST_F(BonusScriptTest, ANewGameShowsTheLocksAndTheReportNamesWhatOpened) {
    std::ofstream(dir / "fresh.txt") << "1 expect SummonTab active false\n"
                                        "1 expect SummonTabLock/Text text \"UNLOCK AT NORMAL  1-3\"\n"
                                        "1 expect RouletteButton active false\n";
    const CommandResult fresh = Run("2026-12-22T10:00:00", "--script fresh.txt");
    ASSERT_EQ(fresh.exitCode, 0) << Read("err.txt");
    const CommandResult played = Run("2026-12-22T11:00:00", "--autoplay --seconds 1800 --report");
    ASSERT_EQ(played.exitCode, 0) << Read("err.txt");
    EXPECT_NE(played.out.find("features unlocked: summon at 1-3, gear at 1-4"), std::string::npos) << played.out;
}

} // namespace
