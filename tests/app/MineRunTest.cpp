// The mine across runs of the real binary: axes credited for the time away, and the daily
// refill when the game starts on a later day.
#include <fstream>
#include <string>

#include "HeadlessRunTest.h"
#include "VeteranSave.h"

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

} // namespace
