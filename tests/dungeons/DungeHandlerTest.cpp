// The dungeon hub in the real main scene, pressed the way a player does: entries, keys and
// rewarded entries, runs of each dungeon and their ends, rewards, levels and the refill.
#include "dungeons/DungeHandler.h"

#include <algorithm>
#include <array>
#include <functional>

#include "MainSceneFixture.h"
#include "balance/DataCalculation.h"
#include "battle/Enemy.h"
#include "battle/EnemyBase.h"
#include "battle/GroundMover.h"
#include "battle/ParticleEffect.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "battle/EnemySpawner.h"
#include "core/MyString.h"
#include "engine/ui/Image.h"
#include "dungeons/DungeUIItem.h"
#include "dungeons/DungeonEnemySpawner.h"
#include "dungeons/DungeonGoldRush.h"
#include "dungeons/DungeonWaveMode.h"
#include "dungeons/GoldRushEnemy.h"
#include "dungeons/StartDungeonPanel.h"
#include "engine/Animation.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "placements/RewardAdService.h"
#include "scene/GameStatics.h"

namespace {

using engine::ui::Button;
using engine::ui::Text;
using GameMode = EnumData::GameMode;
using DungeonType = EnumData::DungeonType;

const std::string kHub = "Canvas/Panels/DungeonsPanel/Content/";
// The order matches GameData::dungeData and the hub's _data, so one index picks the row, the saved
// record and the settings of the same dungeon.
const char* kRows[] = {"Dungeon_goldRush", "Dungeon_bossRush", "Dungeon_lairRaid"};

// A save record of today (no new day at the start) holding the dungeon entries: keys,
// rewarded entries and level each.
std::string SaveWith(std::initializer_list<std::array<int, 3>> entries) {
    // The day number must be that of the simulated date. With an earlier one the start would count
    // as a new day, and the refill would overwrite low key counts before the test could see them.
    std::string s = "{\"sDateValue\":{\"lastDayInGame\":739971},\"sDungeData\":[";
    bool first = true;
    for (const auto& e : entries) {
        if (!first) s += ",";
        first = false;
        s += "{\"keys\":" + std::to_string(e[0]) + ",\"adCount\":" + std::to_string(e[1]) +
             ",\"level\":" + std::to_string(e[2]) + "}";
    }
    return s + "]}";
}

// Plays dungeon runs in the full main scene through its buttons. A typical test boots a save, sets
// the hero's strength, enters a dungeon by its index and lets frames run until the game is back in
// its standard mode; it then checks the keys, level, reward, result panel and analytics. Hero
// strength and saved progress live in static game data, so the order of these steps matters.
class DungeHandlerTest : public MainSceneFixture {
protected:
    DungeHandler* hub() { return Get<DungeHandler>("Managers/DungeHandler"); }
    StartDungeonPanel* panel() { return hub()->_startPanel; }
    // Only looks the button up; the overload that also takes a flag is the one that plays the
    // presses.
    Button* Enter(int i) { return Get<Button>(kHub + kRows[i] + "/Enter"); }
    std::string Keys(int i) { return Get<Text>(kHub + kRows[i] + "/Keys")->text; }
    Button* StartButton() { return panel()->_startButton; }
    // Opens the dungeon's start panel and presses its start button, as a player would.
    void Enter(int i, bool start) {
        Find("Canvas/BottomBar/DungeonsTab")->GetComponent<Button>()->Click();
        Step(0.1);
        // Tap gives back what took the press, so comparing it with the button fails the test when
        // something else received it.
        ASSERT_EQ(Tap(*Enter(i)), Enter(i));
        Step(0.1);
        ASSERT_TRUE(panel()->_panel->activeInHierarchy());
        // Without the start the panel stays open, which lets a test choose a level or change the
        // hero before it presses the button itself.
        if (start) {
            ASSERT_EQ(Tap(*StartButton()), StartButton());
            Step(0.05);
        }
    }
    static void StrongHero() { GameData::boostDamage = 1e15; }
    // The hero can neither hurt nor be hurt badly enough to fall.
    static void WeakHero() {
        GameData::boostDamage = -100;
        GameData::boostHealth = 1e15;
    }
    // The limit is in game seconds at 60 frames each, so 120 allows 7200 frames. The condition is
    // tested before each frame and once more after the last, so one that already holds costs no
    // frame.
    bool RunUntil(const std::function<bool()>& done, double limit) {
        for (long i = 0; i < static_cast<long>(limit * 60); ++i) {
            if (done()) return true;
            host->Frame(kFrame);
        }
        return done();
    }
    bool Standard() const { return GameData::gameMode == GameMode::standart; }
    std::vector<const engine::MemoryAnalyticsSink::Record*> Events(const std::string& name) { return sink.Named(name); }
    // Returns a pointer into the record itself, or null when the key is not there.
    static const engine::AnalyticsParam* Param(const engine::MemoryAnalyticsSink::Record& r, const std::string& key) {
        for (auto& p : r.params)
            if (p.key == key) return &p;
        return nullptr;
    }
};

TEST_F(DungeHandlerTest, AFreshGameShowsTwoKeysOfTwoForEveryDungeon) {
    Boot();
    ASSERT_NE(hub(), nullptr);
    // The save holds five records although the hub shows three rows, so loops over the rows stop
    // at 3.
    ASSERT_EQ(GameData::dungeData.size(), 5u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(kRows[i]);
        EXPECT_EQ(Keys(i), "2/2");
        EXPECT_TRUE(Enter(i)->interactable);
        EXPECT_EQ(Get<Text>(kHub + kRows[i] + "/Level")->text, "Level 1");
    }
    // An entry waiting lights the tab's badge.
    EXPECT_TRUE(Find("Canvas/BottomBar/DungeonsTab/Badge/Dot")->activeSelf());
}

TEST_F(DungeHandlerTest, WithNoEntryLeftAnywhereTheTabBadgeIsOff) {
    // The last two records still have entries. They have no row on the hub and must not light the
    // badge.
    Boot(SaveWith({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {2, 2, 0}, {2, 2, 0}}));
    EXPECT_FALSE(Find("Canvas/BottomBar/DungeonsTab/Badge/Dot")->activeSelf());
    hub()->RestoreKeys();
    EXPECT_TRUE(Find("Canvas/BottomBar/DungeonsTab/Badge/Dot")->activeSelf());
}

TEST_F(DungeHandlerTest, ABossRushWonWithAKeyPaysTheTableRewardSpendsOneKeyAndUnlocksTheNextLevel) {
    Boot();
    Enter(1, false);
    // Taken just before the start button is pressed, because the standard battle goes on while the
    // panel is open and its wave could still change.
    const Level before = GameData::level;
    StrongHero();
    ASSERT_EQ(Tap(*StartButton()), StartButton());
    Step(0.05);
    EXPECT_EQ(GameData::gameMode, GameMode::bossRush);
    EXPECT_TRUE(hub()->_cap->activeSelf());
    EXPECT_FALSE(Find("Canvas/LevelInfo")->activeSelf());
    // Levels are counted from 0 inside and from 1 on screen, so level 0 reads as 1 here and a
    // saved level of 1 reads as 2 in the result.
    EXPECT_EQ(hub()->_cap->Find("Title")->GetComponent<Text>()->text, "Boss Rush 1");
    // The description shows on the start panel and again on the cover, as the run's goal.
    EXPECT_EQ(panel()->_descriptionText->text, hub()->_data[1].description);
    EXPECT_EQ(hub()->_cap->Find("Description")->GetComponent<Text>()->text, hub()->_data[1].description);
    // Another dungeon's panel opened during the run leaves the cover's goal alone, and the
    // run still ends, pays and counts for the dungeon played.
    ASSERT_EQ(Tap(*Enter(0)), Enter(0));
    Step(0.05);
    EXPECT_EQ(panel()->_descriptionText->text, hub()->_data[0].description);
    EXPECT_EQ(hub()->_cap->Find("Description")->GetComponent<Text>()->text, hub()->_data[1].description);
    // Closed by hand, so that finding the panel open after the run shows that the end of the run
    // opened it.
    panel()->Close();
    ASSERT_TRUE(RunUntil([&] { return Standard(); }, 120));
    EXPECT_EQ(GameData::currentDungeWave, 10);
    EXPECT_EQ(GameData::currency.gems, static_cast<int>(DataCalculation::OverDungeReward(DungeonType::bossRush, 0)));
    // The line above follows the reward formula wherever it goes; this fixed figure catches a
    // change in the formula itself.
    EXPECT_EQ(GameData::currency.gems, 500);
    // A won run costs one of the two keys, and the level goes from 0 to 1 because the level played
    // was the highest one open.
    EXPECT_EQ(GameData::dungeData[1].keys, 1);
    EXPECT_EQ(GameData::dungeData[1].level, 1);
    EXPECT_EQ(Keys(1), "1/2");
    EXPECT_FALSE(hub()->_cap->activeSelf());
    EXPECT_TRUE(hub()->_rewardPanel->activeInHierarchy());
    EXPECT_TRUE(panel()->_panel->activeInHierarchy());
    // The result names what it paid in and what the win opened.
    EXPECT_EQ(hub()->_resultTitle->text, "VICTORY");
    EXPECT_EQ(hub()->_resultName->text, "Boss Rush 1");
    EXPECT_EQ(hub()->_rewardText->text, "+500 gems");
    EXPECT_EQ(hub()->_rewardIcon->sprite, "gem");
    EXPECT_TRUE(hub()->_rewardIcon->object()->activeSelf());
    EXPECT_EQ(hub()->_resultLevel->text, "Level 2 unlocked");
    EXPECT_EQ(hub()->_resultKeys->text, "Keys left 1/2");
    // The standard battle comes back where it was.
    EXPECT_EQ(GameData::level.level, before.level);
    EXPECT_EQ(GameData::level.wave, before.wave);
    EXPECT_TRUE(Find("Canvas/LevelInfo")->activeSelf());

    const auto states = Events("dungeon_state");
    // One record for the start and one for the end: opening the other dungeon's panel in between
    // must not report anything.
    ASSERT_EQ(states.size(), 2u);
    for (size_t i = 0; i < states.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& r = *states[i];
        std::vector<std::string> keys;
        for (const auto& p : r.params) keys.push_back(p.key);
        // Compares names and order together, so a parameter added, dropped or moved makes this
        // fail.
        EXPECT_EQ(keys, (std::vector<std::string>{"type", "difficulty_index", "level_id", "day_index", "session_index",
                                                  "play_time", "state"}));
        EXPECT_EQ(Param(r, "type")->kind, engine::AnalyticsParam::Kind::string);
        EXPECT_EQ(Param(r, "type")->text, "bossRush");
        EXPECT_EQ(Param(r, "difficulty_index")->kind, engine::AnalyticsParam::Kind::integer);
        EXPECT_EQ(Param(r, "state")->text, i == 0 ? "start" : "win");
    }
}

TEST_F(DungeHandlerTest, AgainOnTheWinPanelReplaysTheLevelJustPlayedWhileAKeyIsLeft) {
    Boot();
    StrongHero();
    Enter(1, true);
    ASSERT_TRUE(RunUntil([&] { return Standard(); }, 120));
    Button* again = hub()->_dungeButton;
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(again->interactable);
    ASSERT_EQ(Tap(*again), again);
    Step(0.05);
    EXPECT_EQ(GameData::gameMode, GameMode::bossRush);
    // The win has just opened level 1, but Again must repeat level 0, the one that was played.
    EXPECT_EQ(GameData::currentDungeLevel, 0);
    EXPECT_FALSE(hub()->_rewardPanel->activeInHierarchy());
    EXPECT_FALSE(panel()->_panel->activeInHierarchy());
    ASSERT_TRUE(RunUntil([&] { return Standard(); }, 120));
    EXPECT_EQ(GameData::dungeData[1].keys, 0);
    // Level 0 pays 500 gems each time, so two wins make 1000 and use up both keys.
    EXPECT_EQ(GameData::currency.gems, 1000);
    // Again needs a key. The rewarded entries of a fresh game are still unused at this point and
    // do not enable it.
    EXPECT_FALSE(again->interactable);
}

TEST_F(DungeHandlerTest, ALostRunLeavesTheKeyAndTheLevelAndTheTimerStopsOutsideItsMode) {
    Boot();
    WeakHero();
    Enter(1, true);
    // Held while the run lasts: the hub shows it and a save written now keeps it.
    EXPECT_EQ(GameData::dungeData[1].keys, 2);
    EXPECT_EQ(Keys(1), "2/2");
    auto* mode = Find("Canvas/BattleView/World/Dungeons/bossRush")->GetComponent<DungeonBossRush>();
    ASSERT_NE(mode, nullptr);
    // The limit is the run's own time plus five seconds, so the run has to end by its timer and
    // not by the test giving up.
    ASSERT_TRUE(RunUntil([&] { return Standard(); }, mode->_timeLife + 5));
    EXPECT_EQ(GameData::dungeData[1].keys, 2);
    EXPECT_EQ(GameData::dungeData[1].level, 0);
    // No gems are paid for a lost run, and level and key are left as they were, so the player can
    // try again at once.
    EXPECT_EQ(GameData::currency.gems, 0);
    // The result says so: out of time, nothing paid, the level and both keys still there.
    EXPECT_TRUE(hub()->_rewardPanel->activeInHierarchy());
    EXPECT_EQ(hub()->_resultTitle->text, "OUT OF TIME");
    EXPECT_EQ(hub()->_rewardText->text, "No reward");
    EXPECT_FALSE(hub()->_rewardIcon->object()->activeSelf());
    EXPECT_EQ(hub()->_resultLevel->text, "Highest level 1");
    EXPECT_EQ(hub()->_resultKeys->text, "Keys left 2/2");
    ASSERT_EQ(Events("dungeon_state").size(), 2u);
    EXPECT_EQ(Param(*Events("dungeon_state")[1], "state")->text, "defeat");
    // Frozen in the standard battle.
    const float left = mode->_curTimeLife;
    // Two seconds of the standard battle would show on the timer if it still ran outside its mode.
    Step(2);
    EXPECT_EQ(mode->_curTimeLife, left);
}

TEST_F(DungeHandlerTest, TheHerosFallInABossRushIsItsDefeatAndNoLossOfTheStandardBattle) {
    Boot();
    Enter(1, false);
    const Level before = GameData::level;
    // Only the damage is lowered. WeakHero would raise the health as well, and the hero would then
    // last until the time ran out instead of falling.
    GameData::boostDamage = -100;
    ASSERT_EQ(Tap(*StartButton()), StartButton());
    int deaths = 0;
    EventManager::PlayerDie += [&] { ++deaths; };
    ASSERT_TRUE(RunUntil([&] { return Standard(); }, 60));
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Param(*Events("dungeon_state").back(), "state")->text, "defeat");
    EXPECT_EQ(GameData::dungeData[1].keys, 2);
    EXPECT_EQ(GameData::level.level, before.level);
    EXPECT_EQ(GameData::level.wave, before.wave);
    // This button belongs to a loss in the standard battle, so it must stay hidden when the hero
    // falls inside a dungeon.
    EXPECT_FALSE(Find("Canvas/BattleView/CallBoss")->activeSelf());
    // A fall and a timeout both report defeat to analytics; the title is where the two are told
    // apart.
    EXPECT_EQ(hub()->_resultTitle->text, "DEFEAT");
}

TEST_F(DungeHandlerTest, TheCallBossButtonHidesDuringARunAndComesBackAfterIt) {
    Boot();
    // A loss in the standard battle: the boss waits to be called.
    Find("Canvas/BattleView")->GetComponent<EnemySpawner>()->_isloose = true;
    // The loss is set up by hand, as the flag on the spawner and the visible button together, so
    // the test need not play a lost battle first.
    Find("Canvas/BattleView/CallBoss")->SetActive(true);
    WeakHero();
    Enter(1, true);
    ASSERT_FALSE(Standard());
    EXPECT_FALSE(Find("Canvas/BattleView/CallBoss")->activeSelf());
    auto* mode = Find("Canvas/BattleView/World/Dungeons/bossRush")->GetComponent<DungeonBossRush>();
    ASSERT_TRUE(RunUntil([&] { return Standard(); }, mode->_timeLife + 5));
    EXPECT_TRUE(Find("Canvas/BattleView/CallBoss")->activeSelf());
}

TEST_F(DungeHandlerTest, GoldRushAndLairRaidAreLostWhenTheirTimeRunsOut) {
    for (int i : {0, 2}) {
        SCOPED_TRACE(kRows[i]);
        Boot();
        WeakHero();
        Enter(i, true);
        ASSERT_FALSE(Standard());
        ASSERT_TRUE(RunUntil([&] { return Standard(); }, 200));
        EXPECT_EQ(Param(*Events("dungeon_state").back(), "state")->text, "defeat");
        EXPECT_EQ(GameData::dungeData[static_cast<size_t>(i)].keys, 2);
        EXPECT_EQ(GameData::dungeData[static_cast<size_t>(i)].level, 0);
        EXPECT_TRUE(hub()->_rewardPanel->activeInHierarchy());
        EXPECT_EQ(hub()->_resultTitle->text, "OUT OF TIME");
        // Ends this game so that the next pass can boot a new one. The test framework calls
        // TearDown again after the last pass, so it has to bear two calls in a row.
        TearDown();
    }
}

TEST_F(DungeHandlerTest, WithoutKeysACompletedPlacementStartsTheRunAndAWinLeavesOneRewardedEntry) {
    // The second dungeon has no keys but two rewarded entries, which is the state in which the
    // start button offers a placement instead of a plain start.
    Boot(SaveWith({{2, 2, 0}, {0, 2, 0}, {2, 2, 0}, {2, 2, 0}, {2, 2, 0}}));
    StrongHero();
    EXPECT_EQ(Keys(1), "2/2"); // the rewarded entries
    Enter(1, false);
    EXPECT_EQ(panel()->action(), StartDungeonPanel::Action::watch);
    ASSERT_EQ(Tap(*StartButton()), StartButton());
    Step(0.05);
    EXPECT_EQ(GameData::gameMode, GameMode::bossRush);
    const auto ads = Events("AD_RW_Finished");
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(Param(*ads[0], "Source")->text, "Boss Rush");
    EXPECT_EQ(Param(*ads[0], "Day_Index")->kind, engine::AnalyticsParam::Kind::string);
    ASSERT_TRUE(RunUntil([&] { return Standard(); }, 120));
    // The placement turns one rewarded entry into a key, taking the count from 2 to 1, and the win
    // then spends that key, so keys end at 0.
    EXPECT_EQ(GameData::dungeData[1].keys, 0);
    EXPECT_EQ(GameData::dungeData[1].adCount, 1);
    EXPECT_EQ(Keys(1), "1/2");
}

TEST_F(DungeHandlerTest, NoEntryLeftDisablesTheButtonsAndOtherPlacementsDoNothing) {
    Boot(SaveWith({{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 2, 0}, {2, 2, 0}}));
    EXPECT_EQ(Keys(0), "0/2");
    EXPECT_FALSE(Enter(0)->interactable);
    Enter(1, false);
    auto* ads = Get<RewardAdService>("Managers/RewardAdService");
    // The boss rush panel is open and waiting for its own placement. Two other dungeons and one
    // placement from elsewhere must neither start that run nor use up its entries.
    for (const char* id : {"Gold Rush", "Lair Raid", "Blessing money"}) {
        SCOPED_TRACE(id);
        ads->ShowReward(id);
        EXPECT_TRUE(Standard());
        EXPECT_EQ(GameData::dungeData[1].keys, 0);
        EXPECT_EQ(GameData::dungeData[1].adCount, 2);
    }
}

// The refill at midnight comes in the middle of the run: the run ends with the day's keys,
// less one for a win, and never with more.
TEST_F(DungeHandlerTest, ARunAcrossMidnightEndsWithTheRefilledKeysLessOneForAWin) {
    // The lost run begins 30 seconds before midnight and ends by its timer; the won one begins 3
    // seconds before, as a strong hero finishes quickly. The key is held during the run and paid
    // at a win, after the refill: 2 stays 2 at midnight, then drops to 1.
    const struct {
        const char* start;
        bool win;
        int keys;
    } cases[] = {{"2026-12-22T23:59:30Z", false, 2}, {"2026-12-22T23:59:57Z", true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        // Has to be set before Boot, which starts the clock from it.
        now = c.start;
        Boot(SaveWith({{2, 2, 0}, {2, 2, 0}, {2, 2, 0}, {2, 2, 0}, {2, 2, 0}}));
        c.win ? StrongHero() : WeakHero();
        Enter(1, true);
        ASSERT_EQ(GameData::gameMode, GameMode::bossRush);
        // Booting and opening the panel use up some of the seconds before midnight, so this makes
        // sure that the run really began on the old day.
        ASSERT_EQ(GameData::dateValue.lastDayInGame, 739971) << "started before midnight";
        ASSERT_TRUE(RunUntil([&] { return Standard(); }, 70));
        EXPECT_EQ(GameData::dateValue.lastDayInGame, 739972) << "ended after midnight";
        EXPECT_EQ(Param(*Events("dungeon_state").back(), "state")->text, c.win ? "win" : "defeat");
        EXPECT_EQ(GameData::dungeData[1].keys, c.keys);
        EXPECT_EQ(GameData::dungeData[1].adCount, 2);
        EXPECT_EQ(Keys(1), std::to_string(c.keys) + "/2");
        TearDown();
    }
}

// A rewarded entry becomes a key before the run: leaving the game during the run keeps it
// for the next start.
TEST_F(DungeHandlerTest, ARewardedEntryLeftByQuittingIsAKeyAfterTheRestart) {
    Boot(SaveWith({{2, 2, 0}, {0, 2, 0}, {2, 2, 0}, {2, 2, 0}, {2, 2, 0}}));
    WeakHero();
    Enter(1, true);
    ASSERT_EQ(GameData::gameMode, GameMode::bossRush);
    EXPECT_EQ(Keys(1), "1/2") << "the key the placement gave, held during the run";
    Step(3);
    host->Quit();
    // Copied while the old game's prefs are at hand, since the next Boot is given it as its save.
    const std::string save = prefs.values["auto"];
    host.reset();
    // Game data is static and would survive the host. Clearing it means that the key found below
    // can only have come from the save.
    scene::ResetGameStatics();
    Boot(save);
    EXPECT_TRUE(Standard());
    EXPECT_EQ(GameData::dungeData[1].keys, 1);
    EXPECT_EQ(GameData::dungeData[1].adCount, 1);
    Enter(1, false);
    // With a key in hand the panel offers a plain start, so the player does not have to watch a
    // second placement for the same entry.
    EXPECT_EQ(panel()->action(), StartDungeonPanel::Action::start);
    EXPECT_TRUE(StartButton()->interactable);
}

TEST_F(DungeHandlerTest, ADamagedRecordLoadsAsAFreshOneAndCountsAreHeldToTheirRange) {
    // A value that is missing or of the wrong type becomes 2, field by field: a good 1 for keys
    // survives next to a null adCount. Negative numbers rise to 0. An adCount of 9 is cut to 2,
    // while 7 keys are kept because keys have no such upper limit.
    const struct {
        const char* record;
        int keys, adCount;
    } cases[] = {
        {"{}", 2, 2},
        {R"({"keys":"2","adCount":2,"level":0})", 2, 2},
        {R"({"keys":1,"adCount":null})", 1, 2},
        {R"({"keys":[],"adCount":{},"level":"x"})", 2, 2},
        {R"({"keys":-5,"adCount":-1})", 0, 0},
        {R"({"keys":7,"adCount":9})", 7, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        Boot(std::string(R"({"sDateValue":{"lastDayInGame":739971},"sDungeData":[)") + c.record + "," + c.record + "," +
             c.record + "]}");
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(GameData::dungeData[static_cast<size_t>(i)].keys, c.keys);
            EXPECT_EQ(GameData::dungeData[static_cast<size_t>(i)].adCount, c.adCount);
            EXPECT_EQ(GameData::dungeData[static_cast<size_t>(i)].level, 0);
        }
        // The save holds three records, so the list must be filled up to its full five.
        EXPECT_EQ(GameData::dungeData.size(), 5u);
        // The label shows the keys while there are some and otherwise the rewarded entries, so 7
        // keys read 7/2 and an empty record reads 0/2.
        EXPECT_EQ(Keys(0), std::to_string(c.keys > 0 ? c.keys : c.adCount) + "/2");
        EXPECT_EQ(Enter(0)->interactable, c.keys > 0 || c.adCount > 0);
        TearDown();
    }
}

TEST_F(DungeHandlerTest, TheRefillRaisesKeysToTwoKeepsMoreAndResetsTheRewardedEntries) {
    // The first two dungeons are below two keys and rise to 2. The third has 5 and keeps them,
    // since the refill never takes keys away; its rewarded entries still go from 0 to 2.
    Boot(SaveWith({{0, 0, 0}, {1, 1, 0}, {5, 0, 0}, {2, 2, 0}, {2, 2, 0}}));
    hub()->RestoreKeys();
    const int keys[] = {2, 2, 5};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(GameData::dungeData[static_cast<size_t>(i)].keys, keys[i]);
        EXPECT_EQ(GameData::dungeData[static_cast<size_t>(i)].adCount, 2);
    }
    EXPECT_EQ(Keys(0), "2/2");
}

TEST_F(DungeHandlerTest, SavedLevelsAreHeldInsideTheDungeonsRange) {
    // One level below the range and two far above it. The last is the largest 32-bit integer, and
    // as the hub shows the level plus one, it has to be cut down before that sum is made.
    Boot(SaveWith({{2, 2, -7}, {2, 2, 100000}, {2, 2, 2147483647}, {2, 2, 0}, {2, 2, 0}}));
    EXPECT_EQ(GameData::dungeData[0].level, 0);
    EXPECT_EQ(GameData::dungeData[1].level, hub()->_data[1].maxLevel);
    EXPECT_EQ(GameData::dungeData[2].level, hub()->_data[2].maxLevel);
    EXPECT_EQ(Get<Text>(kHub + std::string(kRows[1]) + "/Level")->text,
              "Level " + std::to_string(hub()->_data[1].maxLevel + 1) + " MAX");
    // Every level the hub allows stays inside the health and reward tables.
    for (const DungeHandler::DungeData& d : hub()->_data) EXPECT_LE(d.maxLevel, DungeHandler::TableTopLevel(d.type));
}

TEST_F(DungeHandlerTest, ReplayingAClearedLevelPaysItsRewardAndUnlocksNothing) {
    Boot(SaveWith({{2, 2, 0}, {2, 2, 3}, {2, 2, 0}, {2, 2, 0}, {2, 2, 0}}));
    StrongHero();
    Enter(1, false);
    // The panel opens on the highest level unlocked, index 3, so there is nothing further up to
    // choose.
    EXPECT_EQ(panel()->_chooseLevel, 3);
    EXPECT_FALSE(panel()->_levelUp->interactable);
    ASSERT_EQ(Tap(*panel()->_levelDown), panel()->_levelDown);
    Step(0.05);
    ASSERT_EQ(Tap(*panel()->_levelDown), panel()->_levelDown);
    Step(0.05);
    // Two presses go from index 3 to index 1, which reads as 2 on screen.
    EXPECT_EQ(panel()->_levelText->text, "2");
    EXPECT_TRUE(panel()->_levelUp->interactable);
    EXPECT_EQ(panel()->_rewardText->text,
              MyString::Suffixation(DataCalculation::OverDungeReward(DungeonType::bossRush, 1)));
    ASSERT_EQ(Tap(*StartButton()), StartButton());
    ASSERT_TRUE(RunUntil([&] { return Standard(); }, 120));
    // Index 1 pays 510 gems against 500 for index 0, so the reward follows the level chosen and
    // not the highest one open.
    EXPECT_EQ(GameData::currency.gems, 510);
    EXPECT_EQ(GameData::dungeData[1].level, 3);
}

TEST_F(DungeHandlerTest, AWinAtTheTopLevelStaysThere) {
    Boot(SaveWith({{2, 2, 0}, {2, 2, 99}, {2, 2, 0}, {2, 2, 0}, {2, 2, 0}}));
    StrongHero();
    Enter(1, true);
    ASSERT_TRUE(RunUntil([&] { return Standard(); }, 120));
    // A win normally opens the level after the one played. At the top that would lead past
    // maxLevel, so the saved level must stay where it is.
    EXPECT_EQ(GameData::dungeData[1].level, hub()->_data[1].maxLevel);
    EXPECT_FALSE(panel()->_levelUp->interactable);
}

TEST_F(DungeHandlerTest, LairRaidCountsWholeWavesOfThree) {
    Boot();
    StrongHero();
    std::vector<double> spawns;
    // Packs two facts into one number: the time of the spawn, made negative for a boss. Spawns at
    // 10.0 and 10.2 with a boss at 12.2 are stored as 10.0, 10.2 and -12.2.
    EventManager::EnemySpawn += [&](bool boss) { spawns.push_back(boss ? -engine::Time::time : engine::Time::time); };
    int waves = 0;
    EventManager::WaveComplete += [&] { ++waves; };
    Enter(2, true);
    ASSERT_TRUE(RunUntil([&] { return Standard(); }, 120));
    // The raid is won after five waves, and a wave counts once its whole group of three is done.
    EXPECT_EQ(GameData::currentDungeWave, 5);
    EXPECT_GE(waves, 5);
    EXPECT_EQ(GameData::dungeData[2].level, 1);
    EXPECT_EQ(GameData::currency.shovel, DataCalculation::OverDungeReward(DungeonType::lairRaid, 0));
    // A won raid says so, in shovels.
    EXPECT_TRUE(hub()->_rewardPanel->activeInHierarchy());
    EXPECT_EQ(hub()->_resultTitle->text, "VICTORY");
    EXPECT_EQ(hub()->_rewardText->text,
              "+" + MyString::Suffixation(DataCalculation::OverDungeReward(DungeonType::lairRaid, 0)) + " shovels");
    // Each wave: two ordinary enemies 0.2 s apart, then the boss 2 s after the second.
    ASSERT_GE(spawns.size(), 3u);
    EXPECT_GT(spawns[0], 0);
    EXPECT_NEAR(spawns[1] - spawns[0], 0.2, 0.02);
    EXPECT_LT(spawns[2], 0);
    // The boss's time is stored negative, so the sign is turned back before subtracting. The
    // tolerance of 0.02 s is a little over one frame, as a spawn can only fall on a frame.
    EXPECT_NEAR(-spawns[2] - spawns[1], 2.0, 0.02);
}

TEST_F(DungeHandlerTest, ALairGuardPlaysItsHitEffectWhenStruckAndTakesTheDamage) {
    Boot();
    // A strong hero could kill the guard before the test strikes it.
    WeakHero();
    Enter(2, true);
    auto* base = Get<EnemyBase>("Canvas/BattleView/World/Enemies");
    Enemy* guard = nullptr;
    // The guards come a moment after the run starts, so this waits up to ten seconds for one to be
    // shown.
    ASSERT_TRUE(RunUntil(
        [&] {
            for (Enemy* e : base->enemies())
                if (e->shown()) guard = e;
            return guard != nullptr;
        },
        10));
    auto* effect = ParticleEffect::FindOn(*guard->object(), "HitEffect");
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->isPlaying());
    // Read directly before the blow with no frame in between, so the hero's own hits cannot
    // disturb the exact difference of 1.
    const double before = guard->health();
    EXPECT_TRUE(guard->TakeDamage(1));
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_TRUE(effect->object()->activeInHierarchy());
    EXPECT_DOUBLE_EQ(guard->health(), before - 1);
    // A short burst: it is gone before the next blow could come.
    Step(0.5);
    EXPECT_FALSE(effect->object()->activeSelf());
}

TEST_F(DungeHandlerTest, GoldRushIsWonWhenTheDeathHasPlayedOutAndShowsNoMoreThanTheReward) {
    Boot();
    // The hero is left at normal strength here, because the test strikes the boss itself and needs
    // it alive until then.
    Enter(0, true);
    ASSERT_EQ(GameData::gameMode, GameMode::goldRush);
    auto* gold = Find("Canvas/BattleView/World/Dungeons/goldRush")->GetComponent<DungeonGoldRush>();
    ASSERT_NE(gold, nullptr);
    GoldRushEnemy* runner = gold->goldEnemy();
    ASSERT_NE(runner, nullptr);
    // The clock waits while the arena scrolls at the start.
    EXPECT_FALSE(gold->onTime);
    const float full = gold->_curTimeLife;
    Step(0.5);
    // While onTime is false the run's clock must not move at all, so the player loses no time to
    // the opening scroll.
    EXPECT_EQ(gold->_curTimeLife, full);
    ASSERT_TRUE(RunUntil([&] { return gold->onTime; }, 5));
    Enemy* boss = Get<EnemyBase>("Canvas/BattleView/World/Enemies")->boss();
    ASSERT_NE(boss, nullptr);
    const double reward = DataCalculation::OverDungeReward(DungeonType::goldRush);
    EXPECT_TRUE(boss->TakeDamage(boss->health() / 2));
    // The coins shown follow the share of health taken: half the health shows half the reward.
    EXPECT_EQ(gold->_countText->text, MyString::Suffixation(reward / 2));
    // The killing blow is far more than the health left: the shown coins stop at the reward.
    EXPECT_TRUE(boss->TakeDamage(boss->health() * 1000));
    // The blow is 1000 times the remaining half, or 500 times the full health. Without the cap the
    // count would grow to about 500 times the reward.
    EXPECT_DOUBLE_EQ(gold->_moneyCount, reward);
    // A boss that is already dying refuses further damage, so it cannot add coins or be killed
    // twice.
    EXPECT_FALSE(boss->TakeDamage(1));
    EXPECT_EQ(GameData::gameMode, GameMode::goldRush); // the death still plays
    EXPECT_TRUE(boss->shown());
    ASSERT_TRUE(RunUntil([&] { return Standard(); }, 3));
    // Passes when the coins held are at least the reward and otherwise compares -1 with it and
    // fails. Equality would be too strict, because the standard battle pays coins too.
    EXPECT_DOUBLE_EQ(GameData::currency.coins >= reward ? reward : -1, reward);
    EXPECT_EQ(GameData::dungeData[0].level, 1);
}

} // namespace
