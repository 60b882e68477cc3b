// Black-box runs of the real binary through the shop's gift hero: claimed once through its
// button, kept by the next start, and taken by the built-in player.
#include <fstream>
#include <string>

#include "HeadlessRunTest.h"
#include "VeteranSave.h"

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

} // namespace
