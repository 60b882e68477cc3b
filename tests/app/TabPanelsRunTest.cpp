// The tab panels and the defeat panel drawn in the window: the Power tab with a buy amount
// chosen and four whole rows, the Gear tab with four rows of items, and the defeat panel.
#include <fstream>
#include <string>

#include "HeadlessRunTest.h"
#include "WindowShot.h"
#include "engine/Vec2.h"

namespace {

using TabPanelsRunTest = HeadlessRunTest;

#ifdef WAVEFORGE_HAS_CLIENT
// The rectangle of the object whose path ends with `tail` in a dump.
engine::Rect RectOf(const nlohmann::json& tree, const std::string& tail) {
    for (const auto& o : tree) {
        const std::string path = o["path"];
        if (path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0) {
            const auto& r = o["rect"];
            return {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
        }
    }
    ADD_FAILURE() << "no " << tail;
    return {};
}

bool Green(const WindowShot::Rgb& c) { return c[1] > 140 && c[1] > c[0] + 40 && c[1] > c[2] + 40; }

TEST_F(TabPanelsRunTest, ThePowerAndGearTabsShowFourRowsAndTheDefeatPanelItsHints) {
    std::filesystem::create_directories(dir / "save");
    std::ofstream(dir / "save/auto.json")
        << R"({"sLevel":{"wave":0,"level":20,"difficulty":0},"sQuestData":{"qNumber":6},"sCurrency":{"coins":5000}})";
    std::ofstream(dir / "shot.txt") << "1 press Amount_x10\n"
                                       "1.5 screenshot power.png\n"
                                       "1.5 dump power.json\n"
                                       "2 key 2\n"
                                       "2.5 screenshot gear.png\n"
                                       "2.5 dump gear.json\n";
    ASSERT_EQ(RunWindow("2026-12-22T10:00:00", "--script shot.txt").exitCode, 0) << Read("err.txt");

    const WindowShot power((dir / "power.png").string());
    ASSERT_TRUE(power.ok()) << power.error();
    const auto powerTree = nlohmann::json::parse(Read("power.json"));
    const engine::Rect list = RectOf(powerTree, "PowerUpsPanel/Content/List");
    for (const char* row : {"Attack", "Health", "Recovery", "Critical Chance"}) {
        SCOPED_TRACE(row);
        const engine::Rect r = RectOf(powerTree, std::string("PowerUp_") + row + "/Buy");
        EXPECT_GE(r.y, list.y);
        EXPECT_LE(r.y + r.h, list.y + list.h);
        // The ten levels are affordable: the price button is drawn green, not greyed.
        EXPECT_GE(power.Count(r.x + 4, r.y + 4, r.w - 8, r.h - 8, Green), 20);
    }
    // The chosen amount stands out from the others.
    const engine::Rect x10 = RectOf(powerTree, "Amount_x10"), x1 = RectOf(powerTree, "Amount_x1");
    EXPECT_GE(power.Count(x10.x + 4, x10.y + 4, x10.w - 8, x10.h - 8, WindowShot::Gold), 20);
    EXPECT_LT(power.Count(x1.x + 4, x1.y + 4, x1.w - 8, x1.h - 8, WindowShot::Gold), 5);

    const WindowShot gear((dir / "gear.png").string());
    ASSERT_TRUE(gear.ok()) << gear.error();
    const auto gearTree = nlohmann::json::parse(Read("gear.json"));
    const engine::Rect grid = RectOf(gearTree, "EquipmentPanel/Content/WeaponsGrid");
    for (int item : {0, 8, 16, 24}) {
        SCOPED_TRACE(item);
        const engine::Rect r = RectOf(gearTree, "WeaponsGrid/Item_" + std::to_string(item));
        EXPECT_GE(r.y, grid.y);
        EXPECT_LE(r.y + r.h, grid.y + grid.h);
    }
}

TEST_F(TabPanelsRunTest, TheDefeatPanelIsDrawnWithItsHints) {
    std::filesystem::create_directories(dir / "save");
    std::ofstream(dir / "save/auto.json")
        << R"({"sLevel":{"wave":4,"level":200,"difficulty":0},"sQuestData":{"qNumber":12}})";
    std::ofstream(dir / "shot.txt") << "30 expect LostPanel active true\n"
                                       "30 screenshot defeat.png\n"
                                       "30 dump defeat.json\n";
    ASSERT_EQ(RunWindow("2026-12-22T10:00:00", "--script shot.txt").exitCode, 0) << Read("err.txt");
    const WindowShot shot((dir / "defeat.png").string());
    ASSERT_TRUE(shot.ok()) << shot.error();
    const auto tree = nlohmann::json::parse(Read("defeat.json"));
    // The red title and the first hint's GO, which leads to the Summon tab.
    const engine::Rect title = RectOf(tree, "LostPanel/Title");
    EXPECT_GE(shot.Count(title.x, title.y, title.w, title.h,
                         [](const WindowShot::Rgb& c) { return c[0] > 200 && c[1] < 140 && c[2] < 120; }),
              20);
    const engine::Rect go = RectOf(tree, "Hints/Summon/Go");
    EXPECT_GT(go.w, 0);
}
#endif

} // namespace
