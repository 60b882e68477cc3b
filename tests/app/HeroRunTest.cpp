// Black-box runs of the real binary through the Heroes tab: levelling, recruiting and
// choosing a hero, and the choice kept by the next start.
#include <fstream>
#include <string>

#include "HeadlessRunTest.h"
#include "VeteranSave.h"

namespace {

using HeroRunTest = HeadlessRunTest;

TEST_F(HeroRunTest, AHeroIsLevelledRecruitedAndChosenThroughTheTab) {
    WriteVeteranSave(dir / "save"); // the Heroes tab opens at a later level
    ASSERT_EQ(Run("2026-12-22T10:00:00", "--grant powerGem=30 --grant gems=300 " + Example("heroes.txt")).exitCode, 0)
        << Read("err.txt");
    nlohmann::json s = Save();
    ASSERT_EQ(s["sHeroes"].size(), 7u);
    EXPECT_EQ(s["sHeroes"][0]["level"], 1);
    EXPECT_EQ(s["sHeroes"][0]["isEquip"], false);
    EXPECT_EQ(s["sHeroes"][2]["isOpen"], true);
    EXPECT_EQ(s["sHeroes"][2]["isEquip"], true);
    EXPECT_EQ(s["sCurrency"]["powerGem"], 27);
    EXPECT_EQ(s["sCurrency"]["gems"], 0);
    EXPECT_EQ(s["sMastery"]["skillPoint"], 1);

    // The next start puts the chosen hero back into battle.
    std::ofstream(dir / "again.txt") << "0 key 3\n0 expect HeroName text Wren\n"
                                        "0 expect ActiveHero text \"Active: Wren\"\n";
    ASSERT_EQ(Run("2026-12-22T11:00:00", "--script again.txt --dump-tree tree.json").exitCode, 0) << Read("err.txt");
    EXPECT_NE(Read("tree.json").find("\"hero_2\""), std::string::npos) << "the battle hero wears hero 2's figure";
}

TEST_F(HeroRunTest, AnAutoplayRunLevelsTheActiveHeroRecruitsByLevelAndReportsIt) {
    const CommandResult r = Run("2026-12-22T10:00:00", "--autoplay --seconds 1800 --report --grant powerGem=60");
    ASSERT_EQ(r.exitCode, 0) << Read("err.txt");
    const nlohmann::json s = Save();
    EXPECT_EQ(s["sCurrency"]["powerGem"], 0);
    EXPECT_GE(s["sHeroes"][0]["level"], 5) << "60 gems of 5 experience";
    EXPECT_EQ(s["sHeroes"][1]["isOpen"], true) << "the level-5 hero is recruited on the way";
    const std::string& out = r.out;
    EXPECT_NE(out.find("heroes: "), std::string::npos) << out;
    // At least the first perk; the event's rewards may bring gems enough for more.
    EXPECT_NE(out.find("hero perks: "), std::string::npos) << out;
    EXPECT_EQ(out.find("hero perks: 0 reached"), std::string::npos) << out;
    EXPECT_NE(out.find("autoplay heroes: "), std::string::npos) << out;
}

} // namespace
