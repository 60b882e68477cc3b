// The mine across runs of the real binary: axes credited for the time away, and the daily
// refill when the game starts on a later day.
#include <algorithm>
#include <fstream>
#include <string>

#include "HeadlessRunTest.h"
#include "VeteranSave.h"
#include "WindowShot.h"

namespace {

class MineRunTest : public HeadlessRunTest {
protected:
    void Write(const nlohmann::json& save) { std::ofstream(dir / "save/auto.json") << save.dump(); }
};

TEST_F(MineRunTest, TimeAwayCreditsAxesOnceAndANewDayFillsTheStock) {
    ASSERT_EQ(Run("2026-12-22T10:00:00", "--seconds 1").exitCode, 0);
    nlohmann::json save = Save();
    save["sMineData"]["axe"] = 0;
    save["sMineData"]["axeRemaining"] = 10;
    save["sMineData"]["axeAD"] = 0;
    Write(save);
    // An hour later, the same day: four axes of 900 s, the countdown at what is left.
    ASSERT_EQ(Run("2026-12-22T11:00:01", "--seconds 1").exitCode, 0);
    save = Save();
    EXPECT_EQ(save["sMineData"]["axe"], 4);
    EXPECT_EQ(save["sMineData"]["axeAD"], 0);
    const int remaining = save["sMineData"]["axeRemaining"];
    EXPECT_GT(remaining, 5);
    EXPECT_LE(remaining, 15);
    // Two days later: the new day fills the stock to the cap and renews the placements.
    ASSERT_EQ(Run("2026-12-24T11:00:00", "--seconds 1").exitCode, 0);
    save = Save();
    EXPECT_EQ(save["sMineData"]["axe"], 60);
    EXPECT_EQ(save["sMineData"]["axeAD"], 2);
    EXPECT_EQ(save["sMineData"]["bombAD"], 2);
}

#ifdef WAVEFORGE_HAS_CLIENT
// The mine in the window: its title, the grid of open and locked cells, the selected axe,
// then a bomb's blows bursting over the cells it reaches.
TEST_F(MineRunTest, TheMinePanelIsDrawnInTheWindow) {
    WriteVeteranSave(dir / "save");
    std::ofstream(dir / "shot.txt")
        << "1 press MineButton\n3 press Cell_5/Button\n3.5 screenshot dig.png\n"
           "4 press Tool_Bomb/Button\n4 press Cell_20/Button\n4 press Cell_20/Button\n"
           "4.4 screenshot bomb1.png\n4.55 screenshot bomb2.png\n4.7 screenshot bomb3.png\n";
    ASSERT_EQ(RunWindow("2026-12-22T10:00:00", "--script shot.txt").exitCode, 0);
    const WindowShot dig((dir / "dig.png").string());
    ASSERT_TRUE(dig.ok()) << dig.error();
    EXPECT_TRUE(dig.Any(231, 50, 77, 27, WindowShot::Gold)); // "Mine"
    // Open dirt (warm brown) and locked rock (greyer and darker) in the grid.
    const float gx = 96, gy = 250, gw = 348, gh = 580;
    auto dirt = [](const WindowShot::Rgb& c) { return c[0] > 95 && c[0] < 145 && c[0] - c[2] > 40; };
    auto rock = [](const WindowShot::Rgb& c) {
        return c[0] > 55 && c[0] < 95 && c[0] - c[2] >= 15 && c[0] - c[2] <= 32;
    };
    EXPECT_GT(dig.Count(gx, gy, gw, gh, dirt), 500);
    EXPECT_GT(dig.Count(gx, gy, gw, gh, rock), 500);
    // The axe, selected, in its gold frame at the bottom left.
    EXPECT_TRUE(dig.Any(20, 835, 170, 10, WindowShot::Gold));
    // Fiery blasts over the cells the bomb reached. Each lasts a third of a second and the
    // blows land one after another, so the most fire in three pictures counts.
    auto fire = [](const WindowShot::Rgb& c) { return c[0] > 200 && c[0] - c[2] > 90 && c[1] > 90; };
    int most = 0;
    for (const char* name : {"bomb1.png", "bomb2.png", "bomb3.png"}) {
        const WindowShot bomb((dir / name).string());
        ASSERT_TRUE(bomb.ok()) << bomb.error();
        most = std::max(most, bomb.Count(gx, gy, gw, gh, fire));
    }
    EXPECT_GT(most, dig.Count(gx, gy, gw, gh, fire) + 200); // a few cells' worth
}
#endif

} // namespace
