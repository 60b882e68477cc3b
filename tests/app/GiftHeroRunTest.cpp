// Black-box runs of the real binary through the shop's gift hero: claimed once through its
// button, kept by the next start, and taken by the built-in player.
#include <fstream>
#include <string>

#include "HeadlessRunTest.h"
#include "VeteranSave.h"
#include "WindowShot.h"

namespace {

class GiftHeroRunTest : public HeadlessRunTest {};

TEST_F(GiftHeroRunTest, TheGiftHeroIsClaimedOnceAndStaysClaimed) {
    WriteVeteranSave(dir / "save"); // the shop opens at a later level
    ASSERT_EQ(Run("2026-12-22T10:00:00", Example("gift_hero.txt")).exitCode, 0) << Read("err.txt");
    const nlohmann::json s = Save();
    ASSERT_GT(s["sHeroes"].size(), 4u);
    EXPECT_EQ(s["sHeroes"][4]["isOpen"], true);

    // The next start keeps the row gone and the tab's badge off the gift hero's account.
    std::ofstream(dir / "again.txt") << "0 key 6\n0 expect GiftHeroButton active false\n";
    ASSERT_EQ(Run("2026-12-22T11:00:00", "--script again.txt").exitCode, 0) << Read("err.txt");
    EXPECT_EQ(Save()["sHeroes"][4]["isOpen"], true);
}

TEST_F(GiftHeroRunTest, TheBuiltInPlayerTakesTheGiftHeroAndTheReportSaysSo) {
    WriteVeteranSave(dir / "save");
    const CommandResult r = Run("2026-12-22T10:00:00", "--autoplay --seconds 60 --report");
    ASSERT_EQ(r.exitCode, 0) << Read("err.txt");
    EXPECT_NE(r.out.find("gift hero taken"), std::string::npos) << r.out;
    EXPECT_EQ(Save()["sHeroes"][4]["isOpen"], true);
}

#ifdef WAVEFORGE_HAS_CLIENT
// The panel in the window: the hero on its purple epic back, and the green claim button.
TEST_F(GiftHeroRunTest, TheGiftHeroPanelIsDrawnInTheWindow) {
    WriteVeteranSave(dir / "save");
    std::ofstream(dir / "shot.txt") << "1 key 6\n1.5 press GiftHeroButton\n2.5 screenshot gift.png\n";
    ASSERT_EQ(RunWindow("2026-12-22T10:00:00", "--script shot.txt").exitCode, 0) << Read("err.txt");
    const WindowShot shot((dir / "gift.png").string());
    ASSERT_TRUE(shot.ok()) << shot.error();
    EXPECT_TRUE(shot.Any(212, 300, 30, 20, [](const WindowShot::Rgb& c) {
        return c[0] > c[1] + 30 && c[2] > c[1] + 30;
    })) << "purple";
    EXPECT_TRUE(shot.Any(200, 615, 40, 20, [](const WindowShot::Rgb& c) {
        return c[1] > c[0] + 40 && c[1] > c[2] + 40;
    })) << "green";
}
#endif

} // namespace
