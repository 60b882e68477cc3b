// The screens as a player sees them in the window. Two runs of the real binary take every
// picture: a new game's, played in real time as a player's window plays a script, and a
// veteran's, drawn frame by frame as fast as it goes. Each picture is checked in the regions
// where its screen shows what it must, never on a single pixel.
#ifdef WAVEFORGE_HAS_CLIENT

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessRunTest.h"
#include "VeteranSave.h"
#include "WindowShot.h"

namespace {

using Rgb = WindowShot::Rgb;

enum class Game { fresh, veteran, ghostEvent, lastNight, event, scientific };

// The pictures of one run, read back by file name.
class Pictures {
public:
    explicit Pictures(std::filesystem::path dir) : _dir(std::move(dir)) {}
    const WindowShot& operator()(const std::string& name) const {
        auto& shot = _shots[name];
        if (!shot) shot = std::make_unique<WindowShot>((_dir / name).string());
        return *shot;
    }

private:
    std::filesystem::path _dir;
    mutable std::map<std::string, std::unique_ptr<WindowShot>> _shots;
};

struct Picture {
    Game game;
    const char* what;
    // The script lines that bring the screen up and take its pictures; a run plays the lines
    // of its rows in order, so each row leaves the screen as the next one expects it.
    const char* script;
    std::vector<const char*> files;
    std::function<void(const Pictures&)> check;
};

bool Green(const Rgb& c) { return c[1] > c[0] + 40 && c[1] > c[2] + 40; }
bool Purple(const Rgb& c) { return c[2] > c[1] + 50 && c[0] > c[1] + 20; }
// The face of a disabled button: light and without colour.
bool Grey(const Rgb& c) { return c[0] > 100 && std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]}) < 24; }
// The gold of the lock plates and the wheel's hub.
bool PlateGold(const Rgb& c) { return c[0] > 200 && c[1] > 130 && c[1] < 225 && c[2] < 110; }

// The share of the rectangle `match` accepts, named for the failure message.
::testing::AssertionResult Covers(const WindowShot& shot, float x, float y, float w, float h,
                                  const std::function<bool(const Rgb&)>& match, double atLeast) {
    const double share = shot.Share(x, y, w, h, match);
    if (share >= atLeast) return ::testing::AssertionSuccess();
    const Rgb mean = shot.Mean(x, y, w, h);
    return ::testing::AssertionFailure() << "covers " << share << " of (" << x << ", " << y << ", " << w << ", " << h
                                         << "), wanted " << atLeast << "; mean colour " << mean[0] << "," << mean[1]
                                         << "," << mean[2];
}

const Picture kPictures[] = {
    // --- A new game --------------------------------------------------------------------
    {Game::fresh,
     "a new game's Summon tab stands locked",
     "1 screenshot fresh.png\n",
     {"fresh.png"},
     [](const Pictures& p) {
         EXPECT_TRUE(Covers(p("fresh.png"), 304, 884, 16, 12, PlateGold, 0.4)) << "the lock on the tab's plate";
     }},
    {Game::fresh,
     "the idle panel: the piggy bank, the pool's coin and the collect button",
     "1 press IdleButton\n2 screenshot idle.png\n2 key Escape\n",
     {"idle.png"},
     [](const Pictures& p) {
         const WindowShot& shot = p("idle.png");
         // The entry lies under the backdrop while the panel is open: a darkened pink.
         EXPECT_TRUE(Covers(
             shot, 30, 104, 30, 20, [](const Rgb& c) { return c[0] > c[1] + 30 && c[2] > c[1] + 10; }, 0.3))
             << "pink";
         EXPECT_TRUE(Covers(
             shot, 176, 222, 36, 30, [](const Rgb& c) { return c[0] > 200 && c[1] > 150 && c[2] < 100; }, 0.3))
             << "gold";
         // A new pool has not gathered its two minutes: COLLECT waits, greyed; the gold bonus is ready.
         auto grey = [](const Rgb& c) {
             return c[0] > 70 && std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]}) < 24;
         };
         EXPECT_TRUE(Covers(shot, 60, 764, 40, 20, grey, 0.8)) << "grey";
         EXPECT_TRUE(Covers(shot, 300, 764, 40, 20, WindowShot::Gold, 0.5)) << "gold";
     }},
    {Game::fresh,
     "the window plays the script's keys and takes its pictures",
     "2.1 key s\n2.1 expect SettingsPanel active true\n2.3 screenshot settings.png\n"
     "2.6 key Escape\n2.6 expect SettingsPanel active false\n",
     {"settings.png"},
     [](const Pictures& p) {
         const WindowShot& shot = p("settings.png");
         // The window's own size, whatever it is, in the portrait canvas's shape.
         EXPECT_NEAR(static_cast<double>(shot.height()) / shot.width(), 960.0 / 540, 0.01);
     }},
    {Game::fresh,
     "the settings' save row after an export, and the confirmation of the import it offers",
     "2.7 key s\n2.8 press SaveExport\n3 screenshot save-row.png\n3.1 press SaveImport\n"
     "3.1 expect ImportPanel active true\n3.1 expect ImportLevel/Value text \"NORMAL  1-1\"\n"
     "3.3 screenshot save-import.png\n3.4 press ImportCancel\n3.4 expect ImportPanel active false\n"
     "3.5 key Escape\n3.5 expect SettingsPanel active false\n",
     {"save-row.png", "save-import.png"},
     [](const Pictures& p) {
         auto blue = [](const Rgb& c) { return c[2] > 150 && c[2] > c[0] + 40; };
         auto light = [](const Rgb& c) { return c[0] > 170 && c[1] > 170 && c[2] > 170; };
         const WindowShot& row = p("save-row.png");
         EXPECT_TRUE(Covers(row, 200, 656, 120, 34, blue, 0.4)) << "EXPORT";
         EXPECT_TRUE(Covers(row, 340, 656, 120, 34, blue, 0.4)) << "IMPORT";
         EXPECT_GT(row.Count(70, 717, 400, 40, light), 150) << "where the export went, under the row";
         const WindowShot& confirm = p("save-import.png");
         EXPECT_TRUE(Covers(confirm, 120, 212, 300, 30, WindowShot::Gold, 0.08)) << "the title";
         EXPECT_GT(confirm.Count(64, 312, 412, 190, light), 400) << "the five figures and their labels";
         EXPECT_TRUE(Covers(confirm, 70, 636, 184, 36, blue, 0.4)) << "CANCEL";
         EXPECT_TRUE(Covers(confirm, 286, 636, 184, 36, Green, 0.4)) << "IMPORT";
     }},

    {Game::fresh,
     "the analytics log's rows in the settings: the switch on, the delete's question, the switch off",
     "4 key s\n4.3 screenshot analytics_on.png\n4.4 press DeleteAnalyticsLog\n4.6 screenshot analytics_ask.png\n"
     "4.7 press DeleteAnalyticsKeep\n4.7 press AnalyticsToggle\n4.9 screenshot analytics_off.png\n"
     "5 press AnalyticsToggle\n5 key Escape\n",
     {"analytics_on.png", "analytics_ask.png", "analytics_off.png"},
     [](const Pictures& p) {
         auto red = [](const Rgb& c) { return c[0] > 150 && c[0] > c[1] + 60 && c[0] > c[2] + 60; };
         auto blue = [](const Rgb& c) { return c[2] > 150 && c[2] > c[0] + 60; };
         auto grey = [](const Rgb& c) { return std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]}) < 30; };
         // The switch (its track right of the knob, or left of it when off) and the red delete.
         const WindowShot& on = p("analytics_on.png");
         EXPECT_TRUE(Covers(on, 390, 513, 36, 24, Green, 0.4)) << "the switch is on";
         EXPECT_TRUE(Covers(on, 340, 587, 116, 24, red, 0.4)) << "DELETE LOG";
         // The question covers both rows, DELETE in red beside KEEP in blue.
         const WindowShot& ask = p("analytics_ask.png");
         EXPECT_FALSE(Covers(ask, 390, 513, 36, 24, Green, 0.1)) << "the switch lies under the question";
         EXPECT_TRUE(Covers(ask, 90, 583, 150, 26, red, 0.4)) << "DELETE";
         EXPECT_TRUE(Covers(ask, 295, 583, 150, 26, blue, 0.4)) << "KEEP";
         const WindowShot& off = p("analytics_off.png");
         EXPECT_FALSE(Covers(off, 390, 513, 66, 24, Green, 0.1)) << "the switch is off";
         EXPECT_TRUE(Covers(off, 420, 513, 30, 24, grey, 0.5)) << "its grey track";
     }},

    {Game::fresh,
     "the score event's panel: its blue bonus button that says what it gives, the ladder's dots",
     "5.2 press ScoreEventButton\n5.6 screenshot score.png\n5.7 key Escape\n",
     {"score.png"},
     [](const Pictures& p) {
         const WindowShot& shot = p("score.png");
         auto blue = [](const Rgb& c) { return c[2] > 170 && c[2] > c[0] + 60; };
         EXPECT_TRUE(Covers(shot, 318, 236, 40, 20, blue, 0.5)) << "the bonus button";
         // The first milestone's dot, slate until its five points come.
         auto slate = [](const Rgb& c) { return c[2] > c[1] + 10 && c[0] > 70 && c[0] < 140; };
         EXPECT_TRUE(Covers(shot, 62, 338, 10, 20, slate, 0.3)) << "the first dot";
         EXPECT_TRUE(Covers(shot, 480, 158, 30, 20, WindowShot::Gold, 0.1)) << "the points";
     }},

    // --- A veteran ---------------------------------------------------------------------
    {Game::veteran,
     "the mine: its title, open and locked cells, the axe, then a bomb's blasts",
     "1 press MineButton\n3 press Cell_5/Button\n3.5 screenshot dig.png\n"
     "4 press Tool_Bomb/Button\n4 press Cell_20/Button\n4 press Cell_20/Button\n"
     "4.4 screenshot bomb1.png\n4.55 screenshot bomb2.png\n4.7 screenshot bomb3.png\n4.7 key Escape\n",
     {"dig.png", "bomb1.png", "bomb2.png", "bomb3.png"},
     [](const Pictures& p) {
         const WindowShot& dig = p("dig.png");
         EXPECT_TRUE(Covers(dig, 231, 50, 77, 27, WindowShot::Gold, 0.15)) << "\"Mine\"";
         // Open dirt (warm brown) and locked rock (greyer and darker) in the grid.
         const float gx = 96, gy = 250, gw = 348, gh = 580;
         auto dirt = [](const Rgb& c) { return c[0] > 95 && c[0] < 145 && c[0] - c[2] > 40; };
         auto rock = [](const Rgb& c) { return c[0] > 55 && c[0] < 95 && c[0] - c[2] >= 15 && c[0] - c[2] <= 32; };
         EXPECT_GT(dig.Count(gx, gy, gw, gh, dirt), 500);
         EXPECT_GT(dig.Count(gx, gy, gw, gh, rock), 500);
         // The axe, selected, in its gold frame at the bottom left.
         EXPECT_TRUE(Covers(dig, 20, 832, 150, 6, WindowShot::Gold, 0.5)) << "the axe's frame";
         // Fiery blasts over the cells the bomb reached. Each lasts a third of a second and
         // the blows land one after another, so the most fire in three pictures counts.
         auto fire = [](const Rgb& c) { return c[0] > 200 && c[0] - c[2] > 90 && c[1] > 90; };
         int most = 0;
         for (const char* name : {"bomb1.png", "bomb2.png", "bomb3.png"})
             most = std::max(most, p(name).Count(gx, gy, gw, gh, fire));
         EXPECT_GT(most, dig.Count(gx, gy, gw, gh, fire) + 200); // a few cells' worth
     }},
    {Game::veteran,
     "the research tree's first node and the selected research's name",
     "4.8 press ResearchButton\n4.8 press ResearchNode_0\n5.3 screenshot research.png\n5.3 key Escape\n",
     {"research.png"},
     [](const Pictures& p) {
         const WindowShot& shot = p("research.png");
         // The red tile behind the sword of the first node.
         EXPECT_TRUE(Covers(
             shot, 186, 168, 8, 8, [](const Rgb& c) { return c[0] > 150 && c[1] < 130; }, 0.75))
             << "the node's red tile";
         EXPECT_TRUE(Covers(shot, 126, 626, 60, 12, WindowShot::Gold, 0.15)) << "the name in gold";
     }},
    {Game::veteran,
     "the relic search: the found relic's cell ready and green, six locked and grey",
     "5.4 press SummonTab\n5.4 press RelicsButton\n5.4 press RelicSearch\n5.9 press RelicRevealOk\n"
     "6.4 screenshot relics.png\n6.4 key Escape\n",
     {"relics.png"},
     [](const Pictures& p) {
         const WindowShot& shot = p("relics.png");
         // The cells: four of 111 points from x 30 at y 192, three below at y 372 set in by
         // half a cell. A patch inside each tile's left edge, clear of the lock and the
         // placeholder.
         int green = 0, grey = 0;
         for (int t = 0; t < 7; ++t) {
             const float x = 30 + static_cast<float>(t % 4) * 123 + (t >= 4 ? 61.5f : 0) + 11.5f + 4;
             const float y = (t < 4 ? 192.0f : 372.0f) + 6 + 40;
             const Rgb c = shot.Mean(x, y, 8, 8);
             SCOPED_TRACE(testing::Message() << "cell " << t << ": " << c[0] << "," << c[1] << "," << c[2]);
             auto ready = [](const Rgb& q) { return q[1] > q[0] + 30 && q[1] > q[2] + 20; };
             auto locked = [](const Rgb& q) { return std::abs(q[0] - q[1]) < 20 && q[2] < 110; };
             if (shot.Share(x, y, 8, 8, ready) > 0.9)
                 ++green;
             else if (shot.Share(x, y, 8, 8, locked) > 0.9)
                 ++grey;
             else
                 ADD_FAILURE() << "neither ready nor locked";
         }
         EXPECT_EQ(green, 1);
         EXPECT_EQ(grey, 6);
     }},
    {Game::veteran,
     "the gift hero on its purple epic back, and the green claim button",
     "6.5 key 6\n6.6 press GiftHeroButton\n7.1 screenshot gift.png\n7.1 key Escape\n",
     {"gift.png"},
     [](const Pictures& p) {
         const WindowShot& shot = p("gift.png");
         EXPECT_TRUE(Covers(
             shot, 212, 300, 30, 20, [](const Rgb& c) { return c[0] > c[1] + 30 && c[2] > c[1] + 30; }, 0.8))
             << "purple";
         EXPECT_TRUE(Covers(shot, 200, 615, 40, 20, Green, 0.8)) << "green";
     }},
    {Game::veteran,
     "the chosen hero in its teal tunic, in the tab's preview and in battle",
     "7.2 key 3\n7.2 press Hero_6\n7.2 press HeroEquip\n7.7 screenshot heroes.png\n7.7 key Escape\n",
     {"heroes.png"},
     [](const Pictures& p) {
         const WindowShot& shot = p("heroes.png");
         auto teal = [](const Rgb& c) { return c[0] < 110 && c[1] > 150 && c[2] > 130 && c[1] - c[0] > 80; };
         EXPECT_TRUE(Covers(shot, 35, 725, 20, 15, teal, 0.05)) << "the preview";
         EXPECT_TRUE(Covers(shot, 95, 375, 30, 20, teal, 0.15)) << "the battle hero";
     }},
    {Game::veteran,
     "the wheel's hub",
     "7.8 press RouletteButton\n8.3 screenshot wheel.png\n8.3 key Escape\n",
     {"wheel.png"},
     [](const Pictures& p) {
         EXPECT_TRUE(Covers(p("wheel.png"), 290, 370, 10, 20, PlateGold, 0.6)) << "the hub, right of its star";
     }},
    {Game::veteran,
     "the Dungeons tab's rows, then a lair raid's cover over its own ground and guards",
     "8.4 press DungeonsTab\n8.9 screenshot tab.png\n9 press Dungeon_lairRaid/Enter\n"
     "9.4 press DungeonStartPanel/Start\n11.9 expect DungeonCap active true\n11.9 screenshot run.png\n",
     {"tab.png", "run.png"},
     [](const Pictures& p) {
         const WindowShot &tab = p("tab.png"), &run = p("run.png");
         auto green = [](const Rgb& c) { return c[1] > 150 && c[1] > c[0] + 50 && c[1] > c[2] + 50; };
         // The tab's title in gold, and each row's green ENTER button.
         EXPECT_TRUE(Covers(tab, 200, 596, 150, 22, WindowShot::Gold, 0.15)) << "the title";
         for (float y : {646.0f, 708.0f, 770.0f}) {
             SCOPED_TRACE(y);
             EXPECT_TRUE(Covers(tab, 402, y - 5, 14, 10, green, 0.8)) << "ENTER, left of its word";
         }
         // The standard battle shows no cover: sky where the run's title will be.
         EXPECT_LT(tab.Count(205, 18, 140, 22, WindowShot::Gold), 5);
         EXPECT_TRUE(Covers(run, 205, 18, 140, 22, WindowShot::Gold, 0.1)) << "the run's title";
         // The goal under the timer, in pale letters on the cover.
         auto pale = [](const Rgb& c) { return c[0] > 170 && c[1] > 170 && c[2] > 190; };
         EXPECT_TRUE(Covers(run, 90, 100, 310, 30, pale, 0.03)) << "the goal";
         // The lair's ground is not the standard one.
         const Rgb before = tab.Mean(244, 390, 40, 20), after = run.Mean(244, 390, 40, 20);
         EXPECT_GT(std::abs(before[0] - after[0]) + std::abs(before[1] - after[1]) + std::abs(before[2] - after[2]),
                   40);
         // A guard in red or purple stands on the right (a hit's white flash may cover part of it).
         auto guard = [](const Rgb& c) { return c[0] > 150 && c[1] < 90 && c[2] < 110; };
         EXPECT_GT(run.Count(330, 320, 180, 120, guard), 120) << "a guard";
     }},

    // --- The ghost event, open at level 30 with 25 tickets and 250 pass points ---------
    {Game::ghostEvent,
     "the WHEEL page: the wheel round its hub, SPIN green, SPIN x10 purple, the super prize waiting",
     "1 press GhostEventButton\n1.3 press Presentation/Ok\n1.5 press TabWHEEL\n2 screenshot ghost_wheel.png\n",
     {"ghost_wheel.png"},
     [](const Pictures& p) {
         const WindowShot& shot = p("ghost_wheel.png");
         auto pale = [](const Rgb& c) { return c[0] > 180 && c[1] > 210 && c[2] > 220; };
         EXPECT_TRUE(Covers(shot, 258, 474, 24, 18, pale, 0.5)) << "the hub's ghost";
         EXPECT_TRUE(Covers(shot, 40, 872, 20, 26, Green, 0.6)) << "SPIN";
         EXPECT_TRUE(Covers(shot, 285, 872, 14, 26, Purple, 0.6)) << "SPIN x10";
         EXPECT_TRUE(Covers(shot, 408, 212, 12, 24, Grey, 0.6)) << "the super prize's CLAIM, greyed";
         // Sector 0 at the top under the pointer: its gem's pink.
         auto pink = [](const Rgb& c) { return c[0] > 200 && c[2] > 150 && c[1] < 150; };
         EXPECT_TRUE(Covers(shot, 262, 292, 16, 16, pink, 0.3)) << "the gem at the top";
     }},
    {Game::ghostEvent,
     "ten spins: their prizes listed over the wheel with the OK that closes them",
     "2.1 press WHEEL/SpinTen\n9 screenshot ghost_ten.png\n9.1 press TenSpins/Ok\n",
     {"ghost_ten.png"},
     [](const Pictures& p) {
         const WindowShot& shot = p("ghost_ten.png");
         EXPECT_TRUE(Covers(shot, 200, 405, 140, 26, WindowShot::Gold, 0.1)) << "TEN SPINS";
         EXPECT_TRUE(Covers(shot, 200, 636, 40, 28, Green, 0.6)) << "OK";
         // Ten slots in two rows of five, each a framed prize.
         for (float y : {450.0f, 545.0f})
             for (float x : {60.0f, 148.0f, 236.0f, 324.0f, 412.0f}) {
                 SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
                 EXPECT_LT(shot.Share(x, y, 60, 60, [](const Rgb& c) { return c[0] > 240 && c[1] > 240; }), 0.9);
                 EXPECT_GT(shot.Share(x, y, 60, 60, [](const Rgb& c) { return c[0] > 150 || c[1] > 150; }), 0.05)
                     << "a prize's picture";
             }
     }},
    {Game::ghostEvent,
     "the PASS page: four levels reached in green, their tracks ready, the next level waiting grey",
     "9.2 press TabPASS\n9.7 screenshot ghost_pass.png\n",
     {"ghost_pass.png"},
     [](const Pictures& p) {
         const WindowShot& shot = p("ghost_pass.png");
         // 250 points and the ten spins' 80: levels 0 to 300 reached.
         for (float y : {430.0f, 506.0f, 582.0f, 658.0f}) {
             SCOPED_TRACE(y);
             EXPECT_TRUE(Covers(shot, 40, y, 14, 28, Green, 0.5)) << "a reached level's mark";
             EXPECT_TRUE(Covers(shot, 386, y - 8, 12, 30, WindowShot::Gold, 0.5)) << "its plus track, ready";
         }
         EXPECT_LT(shot.Share(40, 734, 14, 28, Green), 0.1) << "level 400 is not reached";
         EXPECT_TRUE(Covers(shot, 386, 726, 12, 30, Grey, 0.5)) << "its plus track, greyed";
         // The ladder's steps up to 300 are ready (blue), the one at 400 is not.
         auto blue = [](const Rgb& c) { return c[2] > c[0] + 40 && c[2] > 150; };
         EXPECT_TRUE(Covers(shot, 36, 222, 12, 10, blue, 0.5)) << "step 100";
         EXPECT_LT(shot.Share(328, 222, 12, 10, blue), 0.1) << "step 400";
     }},
    // --- The ghost event's last night, opened eight and a half days ago ------------------
    {Game::lastNight,
     "the event's battle: the shrine in its marsh, the ghosts closing in, the countdown",
     "1 press GhostEventButton\n1.3 press Presentation/Ok\n1.5 press GhostStart\n"
     "4.5 screenshot ghost_battle.png\n",
     {"ghost_battle.png"},
     [](const Pictures& p) {
         const WindowShot& shot = p("ghost_battle.png");
         // The shrine's red roof at the field's middle.
         EXPECT_TRUE(Covers(
             shot, 255, 440, 30, 10, [](const Rgb& c) { return c[0] > 120 && c[0] > c[1] + 50 && c[0] > c[2] + 40; },
             0.4))
             << "the roof";
         // The marsh's night blue around it, and ghosts of the night's kinds on it.
         EXPECT_TRUE(Covers(
             shot, 40, 250, 60, 40, [](const Rgb& c) { return c[2] > c[0] + 15 && c[2] < 110; }, 0.6))
             << "the marsh";
         auto ghostly = [](const Rgb& c) { return c[0] > 140 && c[1] > 100 && c[2] > 140; };
         EXPECT_GT(shot.Count(20, 230, 500, 500, ghostly), 800) << "ghosts";
         EXPECT_TRUE(Covers(shot, 380, 156, 130, 20, WindowShot::Gold, 0.1)) << "the countdown";
     }},
    {Game::lastNight,
     "the event's result: the fallen shrine's title, the stars and the totals",
     "20 expect BATTLE/Result active true\n20.2 screenshot ghost_result.png\n",
     {"ghost_result.png"},
     [](const Pictures& p) {
         const WindowShot& shot = p("ghost_result.png");
         EXPECT_TRUE(Covers(shot, 120, 276, 300, 24, WindowShot::Gold, 0.1)) << "the title";
         EXPECT_TRUE(Covers(shot, 440, 390, 60, 100, WindowShot::Gold, 0.03)) << "the totals";
         auto green = [](const Rgb& c) { return c[1] > 150 && c[1] > c[0] + 50 && c[1] > c[2] + 50; };
         EXPECT_TRUE(Covers(shot, 60, 640, 180, 30, green, 0.5)) << "PLAY AGAIN";
     }},
    // --- A player in the ghost event ------------------------------------------------------
    {Game::event,
     "the leaderboard: the player's gold-framed row with its portrait, the rivals' portraits, the tiers",
     "1 press GhostEventButton\n1.3 press Presentation/Ok\n1.5 press TabRANK\n2 screenshot rank.png\n",
     {"rank.png"},
     [](const Pictures& p) {
         const WindowShot& shot = p("rank.png");
         EXPECT_TRUE(Covers(shot, 40, 200, 400, 5, WindowShot::Gold, 0.3)) << "the player's frame";
         auto warm = [](const Rgb& c) { return c[0] > 200 && c[1] > 150 && c[2] < 175; };
         EXPECT_GT(shot.Count(76, 205, 38, 38, warm), 100) << "the player's gold portrait";
         // Each rival's portrait is a pale spirit on a coloured disc: not the row's slate.
         auto pale = [](const Rgb& c) { return c[0] > 200 && c[1] > 200 && c[2] > 200; };
         for (float y : {273.0f, 309.0f, 345.0f}) {
             SCOPED_TRACE(y);
             EXPECT_GT(shot.Count(80, y - 10, 16, 20, pale), 10) << "a spirit";
         }
         EXPECT_TRUE(Covers(shot, 24, 640, 16, 18, WindowShot::Gold, 0.1)) << "the first tier's position";
     }},
    // --- A veteran who writes numbers in scientific notation ------------------------------
    {Game::scientific,
     "the coin counter and the market in scientific notation",
     "1 expect Currencies/Coins/Value text 1.5e15\n1 screenshot scientific.png\n",
     {"scientific.png"},
     [](const Pictures& p) {
         const WindowShot& shot = p("scientific.png");
         // The counter's figure in white letters beside the coin.
         auto white = [](const Rgb& c) { return c[0] > 220 && c[1] > 220 && c[2] > 220; };
         EXPECT_GT(shot.Count(56, 530, 120, 32, white), 40) << "the coin counter's figure";
     }},
    {Game::scientific,
     "the statistics page: its figures, the summons by rarity and the chart's line over the days",
     "1.1 key s\n1.3 press StatisticsButton\n1.4 expect StatisticsPanel active true\n"
     "1.4 expect Figure_12/Value text 4.5e6\n1.4 expect Rarity_1/Value text 9\n1.8 screenshot statistics.png\n"
     "1.9 key Escape\n1.9 expect StatisticsPanel active false\n1.9 expect SettingsPanel active true\n"
     "2 key Escape\n",
     {"statistics.png"},
     [](const Pictures& p) {
         const WindowShot& shot = p("statistics.png");
         EXPECT_TRUE(Covers(shot, 200, 46, 140, 26, WindowShot::Gold, 0.1)) << "the title";
         // The line climbs across the plot: gold in its left, middle and right thirds, and
         // higher on the right (the later days reached higher levels).
         auto yellow = [](const Rgb& c) { return c[0] > 220 && c[1] > 170 && c[2] < 140; };
         for (float x : {100.0f, 230.0f, 360.0f}) {
             SCOPED_TRACE(x);
             EXPECT_GT(shot.Count(x, 650, 120, 215, yellow), 40) << "the line";
         }
         auto lineHeight = [&](float x) {
             float sum = 0;
             int n = 0;
             for (float y = 650; y < 865; y += 1)
                 for (float u = x; u < x + 40; u += 1)
                     if (yellow(shot.At(u, y))) sum += y, ++n;
             return n ? sum / static_cast<float>(n) : 0.0f;
         };
         EXPECT_LT(lineHeight(440), lineHeight(100) - 30) << "the line ends higher than it starts";
         // The axes in their pale colour along the plot's left and bottom edges.
         auto pale = [](const Rgb& c) { return c[0] > 170 && c[1] > 160 && c[2] > 200; };
         EXPECT_TRUE(Covers(shot, 91, 700, 3, 100, pale, 0.6)) << "the level axis";
         EXPECT_TRUE(Covers(shot, 150, 862, 200, 3, pale, 0.6)) << "the day axis";
     }},
};

class WindowPicturesTest : public HeadlessRunTest {
protected:
    // Plays every row of `game` in one run, then checks each row's pictures.
    void PlayAndCheck(Game game, const std::string& args) {
        std::string script;
        for (const Picture& p : kPictures)
            if (p.game == game) script += p.script;
        std::ofstream(dir / "shot.txt") << script;
        const CommandResult r = RunWindow("2026-12-22T10:00:00", "--script shot.txt " + args);
        ASSERT_EQ(r.exitCode, 0) << Read("err.txt");
        const Pictures pictures(dir.path());
        for (const Picture& p : kPictures) {
            if (p.game != game) continue;
            SCOPED_TRACE(p.what);
            bool read = true;
            for (const char* file : p.files) {
                const WindowShot& shot = pictures(file);
                EXPECT_TRUE(shot.ok()) << file << ": " << shot.error();
                read = read && shot.ok();
            }
            if (read) p.check(pictures);
        }
    }
};

// In real time, as the player's window plays a script.
TEST_F(WindowPicturesTest, ANewGamesScreens) { PlayAndCheck(Game::fresh, ""); }

// Frame by frame as fast as it draws: a screenshot run plays its script to the end.
TEST_F(WindowPicturesTest, AVeteransScreens) {
    WriteVeteranSave(dir / "save");
    ASSERT_EQ(Run("2026-12-22T09:00:00", "--seconds 1").exitCode, 0) << Read("err.txt");
    nlohmann::json save = Save();
    // Lyra is recruited by level; a save that has her already stands in for the climb.
    save["sHeroes"][6]["isOpen"] = true;
    // Health enough that no defeat covers the screens before the last picture.
    save["sPwData"]["pwItemsLvl"][1] = 400;
    std::ofstream(dir / "save/auto.json") << save.dump();
    PlayAndCheck(Game::veteran, "--grant shovel=10 --screenshot end.png");
}

// The event's reward pages, on a save past the event's lock with tickets and pass points.
TEST_F(WindowPicturesTest, TheGhostEventsRewardPages) {
    WriteVeteranSave(dir / "save");
    nlohmann::json save = nlohmann::json::parse(Read("save/auto.json"));
    save["sLevel"]["level"] = 30;
    std::ofstream(dir / "save/auto.json") << save.dump();
    PlayAndCheck(Game::ghostEvent, "--grant ghostRoulette=25 --grant ghostPassPoint=250 --screenshot end.png");
}

// The ghost event's last night, left undefended until the shrine falls.
TEST_F(WindowPicturesTest, TheGhostEventsLastNight) {
    WriteVeteranSave(dir / "save");
    ASSERT_EQ(Run("2026-12-22T09:00:00", "--seconds 1").exitCode, 0) << Read("err.txt");
    nlohmann::json save = Save();
    // Opened eight and a half days before the window's morning, every night but the last won.
    save["sGEData"]["eventTime"] = 46378 + 10.0 / 24 + 0.5;
    save["sGEData"]["level"] = 8;
    std::ofstream(dir / "save/auto.json") << save.dump();
    PlayAndCheck(Game::lastNight, "--screenshot end.png");
}

// A player past the ghost event's lock, on the event's first day.
TEST_F(WindowPicturesTest, AnEventPlayersScreens) {
    std::filesystem::create_directories(dir / "save");
    std::ofstream(dir / "save/auto.json")
        << R"({"sLevel":{"wave":0,"level":25,"difficulty":0},"sQuestData":{"qNumber":6,"killCount":0,"daily":[]}})";
    PlayAndCheck(Game::event, "--screenshot end.png --seconds 3");
}

// A veteran of eight days who chose scientific notation: counters, prices and the
// statistics page all write their figures with a power of ten.
TEST_F(WindowPicturesTest, AScientificVeteransScreens) {
    WriteVeteranSave(dir / "save");
    ASSERT_EQ(Run("2026-12-22T09:00:00", "--seconds 1").exitCode, 0) << Read("err.txt");
    nlohmann::json save = Save();
    save["sSettings"]["notation"] = 1;
    save["sCurrency"]["coins"] = 1.5e15;
    save["sPwData"]["pwItemsLvl"][1] = 400;
    save["sDateValue"]["dayInGame"] = 7;
    nlohmann::json days = nlohmann::json::array();
    for (int day = 0; day < 7; ++day) days.push_back({{"day", day}, {"level", 2 + day * 3}});
    save["sStats"]["days"] = days;
    save["sStats"]["summons"] = {40, 9, 2, 1, 0, 0, 0};
    save["sStats"]["coinsEarned"] = 2.5e9;
    save["sGEData"]["records"] = {1200, 4500000};
    std::ofstream(dir / "save/auto.json") << save.dump();
    PlayAndCheck(Game::scientific, "--screenshot end.png");
}

} // namespace

#endif
