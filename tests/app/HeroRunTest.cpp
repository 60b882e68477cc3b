// Black-box runs of the real binary through the Heroes tab: levelling, recruiting and
// choosing a hero, the choice kept by the next start, and the tab drawn in the window.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <fstream>
#include <string>

#include "HeadlessRun.h"
#include "VeteranSave.h"

namespace {

class HeroRunTest : public HeadlessRun {};

TEST_F(HeroRunTest, AHeroIsLevelledRecruitedAndChosenThroughTheTab) {
    WriteVeteranSave(dir / "save"); // the Heroes tab opens at a later level
    ASSERT_EQ(Run("2026-12-22T10:00:00", "--grant powerGem=30 --grant gems=300 " + Example("heroes.txt")), 0)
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
    ASSERT_EQ(Run("2026-12-22T11:00:00", "--script again.txt --dump-tree tree.json"), 0) << Read("err.txt");
    EXPECT_NE(Read("tree.json").find("\"hero_2\""), std::string::npos) << "the battle hero wears hero 2's figure";
}

TEST_F(HeroRunTest, AnAutoplayRunLevelsTheActiveHeroRecruitsByLevelAndReportsIt) {
    ASSERT_EQ(Run("2026-12-22T10:00:00", "--autoplay --seconds 1800 --report --grant powerGem=60"), 0)
        << Read("err.txt");
    const nlohmann::json s = Save();
    EXPECT_EQ(s["sCurrency"]["powerGem"], 0);
    EXPECT_GE(s["sHeroes"][0]["level"], 5) << "60 gems of 5 experience";
    EXPECT_EQ(s["sHeroes"][1]["isOpen"], true) << "the level-5 hero is recruited on the way";
    const std::string out = Read("out.txt");
    EXPECT_NE(out.find("heroes: "), std::string::npos) << out;
    EXPECT_NE(out.find("hero perks: 1 reached, 1 this run"), std::string::npos) << out;
    EXPECT_NE(out.find("autoplay heroes: "), std::string::npos) << out;
}

#ifdef WAVEFORGE_HAS_CLIENT
// The tab in the window: the chosen hero's figure in its preview and on the battlefield,
// both in its teal tunic.
TEST_F(HeroRunTest, TheChosenHeroIsDrawnInTheTabAndInBattle) {
    std::ofstream(dir / "shot.txt") << "1 key 3\n1 press Hero_6\n1 press HeroEquip\n2 screenshot heroes.png\n";
    // Lyra is recruited by level; a save that has her already stands in for the climb.
    WriteVeteranSave(dir / "save");
    ASSERT_EQ(Run("2026-12-22T09:00:00", "--seconds 1"), 0) << Read("err.txt");
    nlohmann::json save = Save();
    save["sHeroes"][6]["isOpen"] = true;
    std::ofstream(dir / "save/auto.json") << save.dump();
    ASSERT_EQ(RunWindow("2026-12-22T10:00:00", "--script shot.txt"), 0) << Read("err.txt");
    const Picture shot = Load("heroes.png");
    ASSERT_TRUE(shot) << IMG_GetError();
    auto at = [&shot](float x, float y) { return shot.At(x, y); };
    // Some pixel of the area is the tunic's teal (the figure sways as it idles).
    auto teal = [&](float x0, float y0, float x1, float y1) {
        for (float x = x0; x < x1; x += 1)
            for (float y = y0; y < y1; y += 1) {
                const auto c = at(x, y);
                if (c[0] < 110 && c[1] > 150 && c[2] > 130 && c[1] - c[0] > 80) return true;
            }
        return false;
    };
    EXPECT_TRUE(teal(30, 730, 70, 760)) << "the preview";
    EXPECT_TRUE(teal(90, 370, 130, 410)) << "the battle hero";
}
#endif

} // namespace
