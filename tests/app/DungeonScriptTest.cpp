// Black-box runs of the real binary through the Dungeons tab: entering a run, leaving the
// game during it, a rewarded entry, and the keys of the next day.
#include <cstdio>
#include <fstream>
#include <string>

#include "HeadlessRunTest.h"
#include "VeteranSave.h"

namespace {

class DungeonScriptTest : public HeadlessRunTest {
protected:
    nlohmann::json Entries() { return Save()["sDungeData"]; }
};

TEST_F(DungeonScriptTest, ARunLeftByQuittingCostsNoKeyAndARewardedEntryStaysAKey) {
    WriteVeteranSave(dir / "save"); // the dungeons open at a later level
    const CommandResult first = Run("2026-12-22T10:00:00", Example("dungeon_entry.txt"));
    ASSERT_EQ(first.exitCode, 0) << Read("err.txt");
    nlohmann::json e = Entries();
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[1]["keys"], 2);
    EXPECT_EQ(e[1]["level"], 0);
    EXPECT_EQ(e[0]["keys"], 2);

    // The same evening: the standard battle runs and both keys are there. With no key left,
    // the rewarded entry turns into a key and starts the run; the game is left during it.
    nlohmann::json save = Save();
    save["sDungeData"][1]["keys"] = 0;
    std::ofstream(dir / "save" / "auto.json") << save.dump();
    std::ofstream(dir / "same.txt") << "1 press DungeonsTab\n"
                                       "1 expect DungeonCap active false\n"
                                       "1 expect LevelInfo active true\n"
                                       "1 expect Dungeon_bossRush/Keys text 2/2\n"
                                       "1.2 press Dungeon_bossRush/Enter\n"
                                       "1.4 press DungeonStartPanel/Start\n"
                                       "1.6 expect DungeonCap active true\n"
                                       "1.6 expect Dungeon_bossRush/Keys text 1/2\n";
    const CommandResult same = Run("2026-12-22T20:00:00", "--script same.txt");
    ASSERT_EQ(same.exitCode, 0) << Read("err.txt");
    EXPECT_EQ(Entries()[1]["keys"], 1);
    EXPECT_EQ(Entries()[1]["adCount"], 1);

    // The next start plays the standard battle and the key opens the run.
    std::ofstream(dir / "again.txt") << "1 press DungeonsTab\n"
                                        "1 expect DungeonCap active false\n"
                                        "1 expect Dungeon_bossRush/Keys text 1/2\n"
                                        "1.2 press Dungeon_bossRush/Enter\n"
                                        "1.4 expect DungeonStartPanel/Keys text 1/2\n"
                                        "1.4 expect DungeonStartPanel/Start/Label text START\n";
    const CommandResult again = Run("2026-12-22T21:00:00", "--script again.txt");
    ASSERT_EQ(again.exitCode, 0) << Read("err.txt");

    // A day later: two keys and two rewarded entries again.
    std::ofstream(dir / "next.txt") << "1 press DungeonsTab\n"
                                       "1 expect Dungeon_bossRush/Keys text 2/2\n";
    const CommandResult next = Run("2026-12-23T10:00:00", "--script next.txt");
    ASSERT_EQ(next.exitCode, 0) << Read("err.txt");
    e = Entries();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(e[static_cast<size_t>(i)]["keys"], 2);
        EXPECT_EQ(e[static_cast<size_t>(i)]["adCount"], 2);
    }
}

TEST_F(DungeonScriptTest, AutoplayEntersTheDungeonsItCanClearAndTheReportCountsThem) {
    // A rich start: the built-in player grows fast enough to clear the first gold rushes.
    const CommandResult r = Run("2026-12-22T10:00:00", "--autoplay --seconds 600 --report --grant coins=1000000000");
    ASSERT_EQ(r.exitCode, 0) << Read("err.txt");
    EXPECT_NE(r.out.find("dungeons (runs, wins, level reached, rewards earned):"), std::string::npos) << r.out;
    const size_t at = r.out.find("  gold rush: ");
    ASSERT_NE(at, std::string::npos) << r.out;
    int runs = 0, wins = 0;
    ASSERT_EQ(std::sscanf(r.out.c_str() + at, "  gold rush: %d runs, %d wins", &runs, &wins), 2);
    EXPECT_GE(wins, 1);
    EXPECT_LE(wins, runs);
    EXPECT_EQ(Entries()[0]["level"], wins); // every win was at the highest unlocked level
    EXPECT_NE(r.out.find("dungeon runs"), std::string::npos);
}

} // namespace
