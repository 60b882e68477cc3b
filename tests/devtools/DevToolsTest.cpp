// The developer tools in the real main scene: grants after loading, and the panel's level
// and clock buttons.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <vector>

#include "balance/DataCalculation.h"
#include "battle/EnemySpawner.h"
#include "battle/LocProgressInfo.h"
#include "core/DateTimeManager.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "engine/Analytics.h"
#include "engine/Object.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "devtools/DevGrants.h"
#include "devtools/DevPanel.h"
#include "app/common/GameHost.h"
#include "scene/Scenes.h"

namespace {

using CurrencyType = EnumData::CurrencyType;

// Runs the whole game in memory: Start builds the host and loads the main scene, Frames moves time
// on, and Press works the panel's buttons. Results are read from GameData, from the recorded
// change events or from the JSON that the game saved into prefs. Start has to come first in each
// test, since the other helpers use the host it creates.
class DevToolsTest : public ::testing::Test {
protected:
    // Starts the game at 10:00 (UTC) and runs until the main scene is up.
    void Start(bool dev, std::vector<devtools::CurrencyGrant> grants = {}, const char* now = "2026-12-22T10:00:00Z") {
        scene::HostConfig cfg;
        cfg.dataDir = WAVEFORGE_DATA_DIR;
        cfg.saveDir = "unused";
        cfg.simulatedClock = true;
        // The parse result is used without a check, so the start time passed in must be a valid
        // ISO 8601 string.
        cfg.nowUnixMicros = *engine::clock_util::ParseIso8601(now);
        cfg.prefs = &prefs;
        cfg.analytics = &sink;
        cfg.dev = dev;
        cfg.grants = std::move(grants);
        host.emplace(cfg);
        host->Start();
        // The hub's listeners are reset by the start; these come before the main scene's.
        EventManager::CoinsChange += [this](double amount, bool) { coinEvents.push_back(amount); };
        EventManager::GemsChange += [this](int amount, bool) { gemEvents.push_back(amount); };
        EventManager::CurrencyChange += [this](CurrencyType t, bool) { currencyEvents.push_back(t); };
        // Loading takes a number of frames, so this polls for at most 600 of them, ten simulated
        // seconds, and stops at the first frame on which the scene is ready.
        for (int i = 0; i < 600 && !host->mainSceneReady(); ++i) Frames(1);
        ASSERT_TRUE(host->mainSceneReady());
        Frames(2);
    }
    void TearDown() override {
        if (host) host->Quit();
    }
    void Frames(int n) {
        // At this frame length 60 frames make one simulated second, the measure behind the frame
        // counts in the tests.
        for (int i = 0; i < n; ++i) host->Frame(1.0f / 60);
    }
    engine::Object& Root() { return *host->root(); }
    devtools::DevPanel* Panel() { return Root().GetComponentInChildren<devtools::DevPanel>(true); }
    // Opens the panel and presses one of its buttons.
    void Press(const char* name) {
        // Toggle would close a panel that is already open, so it is called only while the panel is
        // hidden; this lets a test press several buttons in a row.
        if (!Panel()->shown()) Panel()->Toggle();
        engine::Object* b = Root().Find(std::string("Canvas/DevPanel/") + name);
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->GetComponent<engine::ui::Button>()->Click()) << name;
    }
    // Throws if nothing has been saved under this key yet, so a test first runs long enough for a
    // save to happen.
    nlohmann::json Save() { return nlohmann::json::parse(prefs.values.at("auto")); }

    // The host keeps pointers to prefs and sink. They are declared before it and so are destroyed
    // after it.
    engine::MemoryPrefs prefs;
    engine::MemoryAnalyticsSink sink;
    std::optional<scene::GameHost> host;
    std::vector<double> coinEvents;
    std::vector<int> gemEvents;
    std::vector<CurrencyType> currencyEvents;
};

TEST_F(DevToolsTest, GrantsLandOnceAfterLoadingWithTheirChangeEvents) {
    // The grants are given with dev off, so they must work without the panel. The four cover a
    // fraction, a whole number, a spend larger than the holding, and a currency kept with the mine
    // data.
    Start(false, {{CurrencyType::coins, 12345.5},
                  {CurrencyType::gems, 30},
                  {CurrencyType::goldRushKey, -5},
                  {CurrencyType::fireFly, 7}});
    // Counts the exact amount instead of checking the last event, because play can send coin
    // events of its own.
    EXPECT_EQ(std::count(coinEvents.begin(), coinEvents.end(), 12345.5), 1);
    EXPECT_EQ(std::count(gemEvents.begin(), gemEvents.end(), 30), 1);
    // The dungeon entries start with two keys: spending five takes those two.
    EXPECT_EQ(GameData::dungeData.at(0).keys, 0);
    EXPECT_EQ(std::count(currencyEvents.begin(), currencyEvents.end(), CurrencyType::goldRushKey), 1);
    EXPECT_EQ(std::count(currencyEvents.begin(), currencyEvents.end(), CurrencyType::fireFly), 1);

    Frames(70); // the next tick saves
    nlohmann::json save = Save();
    // At least, not equal: the battle goes on during these frames and may add coins to the grant.
    EXPECT_GE(save["sCurrency"]["coins"].get<double>(), 12345.5);
    EXPECT_EQ(save["sCurrency"]["gems"], 30);
    EXPECT_EQ(save["sDungeData"][0]["keys"], 0);
    EXPECT_EQ(save["sMineData"]["firefly"], 7);

    // A reloaded main scene does not grant again.
    engine::SceneManager::LoadScene(scene::kMainScene);
    Frames(120);
    EXPECT_EQ(GameData::currency.gems, 30);
    // The event list has been filling since the first load, so a count of one covers both loads of
    // the scene.
    EXPECT_EQ(std::count(gemEvents.begin(), gemEvents.end(), 30), 1);
}

TEST_F(DevToolsTest, NoPanelWithoutDev) {
    Start(false);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Root().Find("Canvas/DevPanel"), nullptr);
    EXPECT_EQ(Root().Find("Managers/DevPanel"), nullptr);
}

TEST_F(DevToolsTest, ADayAheadIsTimeAwayAndANewDay) {
    Start(true);
    auto* clock = Root().GetComponentInChildren<DateTimeManager>(true);
    ASSERT_NE(clock, nullptr);
    // The handlers are added after Start, so whatever the start itself reported is not counted and
    // the single entry expected below comes from the button.
    std::vector<int32_t> away;
    int days = 0;
    clock->setTimeOffline += [&](int32_t s) { away.push_back(s); };
    clock->dayInGameEvent += [&] { ++days; };
    const int dayBefore = GameData::dateValue.dayInGame;
    const int writesBefore = prefs.writes;

    Press("SkipDay");
    // Leaving saved the game; the return reported the day away.
    EXPECT_GT(prefs.writes, writesBefore);
    ASSERT_EQ(away.size(), 1u);
    // The time away may be up to one second over the skipped day, which leaves room for the time
    // the game had already run.
    EXPECT_GE(away[0], 86400);
    EXPECT_LE(away[0], 86401);
    // The next one-second tick sees the new date.
    Frames(61);
    EXPECT_EQ(days, 1);
    EXPECT_EQ(GameData::dateValue.dayInGame, dayBefore + 1);
    Frames(60); // saved by the tick after
    EXPECT_EQ(Save()["sDateValue"]["dayInGame"], dayBefore + 1);
}

TEST_F(DevToolsTest, AnHourAheadBeforeMidnightIsTimeAwayOnly) {
    Start(true);
    auto* clock = Root().GetComponentInChildren<DateTimeManager>(true);
    std::vector<int32_t> away;
    int days = 0;
    clock->setTimeOffline += [&](int32_t s) { away.push_back(s); };
    clock->dayInGameEvent += [&] { ++days; };
    // 10:00 becomes 11:00 on the same date, so the hour is reported as time away while the day
    // counter stays at 0.
    Press("SkipHour");
    Frames(61);
    ASSERT_EQ(away.size(), 1u);
    EXPECT_GE(away[0], 3600);
    EXPECT_LE(away[0], 3601);
    EXPECT_EQ(days, 0);
    EXPECT_EQ(GameData::dateValue.dayInGame, 0);
}

TEST_F(DevToolsTest, LevelButtonsRestartTheBattleAtTheNewLevel) {
    Start(true);
    Frames(300); // into the first waves
    Press("LevelUp10");
    Press("LevelUp1");
    // A fresh game is at level 0, so the two presses give 0 + 10 + 1 = 11. The wave must return to
    // 0 although the battle had already been running for five seconds.
    EXPECT_EQ(GameData::level.level, 11);
    EXPECT_EQ(GameData::level.wave, 0);
    auto* spawner = Root().GetComponentInChildren<EnemySpawner>(true);
    ASSERT_NE(spawner, nullptr);
    ASSERT_NE(spawner->_locInfo, nullptr);
    EXPECT_EQ(spawner->_locInfo->_levelText->text, DataCalculation::LevelToText(11, false));
    // The enemies that come are the new level's.
    const double health = DataCalculation::EnemyHealth(false);
    bool seen = false;
    // Looks at each frame for up to 30 simulated seconds. The comparison is exact, so it matches
    // an enemy at full health and would miss one that has already been hit.
    for (int i = 0; i < 60 * 30 && !seen; ++i) {
        Frames(1);
        if (Enemy* e = spawner->currentEnemy(); e && e->shown() && e->health() == health) seen = true;
    }
    EXPECT_TRUE(seen);
}

TEST_F(DevToolsTest, CurrencyButtonsGrantThroughTheHub) {
    Start(true);
    Press("GrantGems");
    EXPECT_EQ(gemEvents.back(), 1000);
    EventManager::AddGems(5, false); // from play: the shown status follows within a second
    Frames(40);
    const std::string status = Root().Find("Canvas/DevPanel/Status")->GetComponent<engine::ui::Text>()->text;
    // 1005 is the 1000 from the button plus the 5 from play, which shows that the status follows
    // changes the panel did not make.
    EXPECT_NE(status.find("1005 gems"), std::string::npos) << status;
    const double coins = GameData::currency.coins;
    Press("GrantCoins");
    // No frame runs between reading the coins and this check, so the battle cannot add to the
    // difference.
    EXPECT_DOUBLE_EQ(GameData::currency.coins - coins, 1000 * DataCalculation::MoneyPerKill(false));
    Press("GrantCurrency"); // goldRushKey first
    EXPECT_EQ(currencyEvents.back(), CurrencyType::goldRushKey);
    // Three steps on from goldRushKey must end at shovel. The label is checked before the grant,
    // so a wrong selection shows up apart from a wrong payment.
    Press("NextCurrency");
    Press("NextCurrency"); // past the roulette key, which the game does not hold
    Press("NextCurrency");
    EXPECT_EQ(Root().Find("Canvas/DevPanel/GrantCurrency/Label")->GetComponent<engine::ui::Text>()->text, "+10 shovel");
    Press("GrantCurrency");
    EXPECT_EQ(currencyEvents.back(), CurrencyType::shovel);
    EXPECT_EQ(GameData::currency.shovel, 10);
}

TEST(DevGrantsTest, ParsesNameAndAmount) {
    struct Row {
        const char* text;
        bool ok;
        CurrencyType type;
        double amount;
    };
    // Coins may have a fraction, while gems and shovels must be whole: 1e3 passes for gems because
    // its value is 1000, and 1.5 does not. 2147483647 is the largest 32-bit signed integer, so one
    // more is refused, and 1e400 is beyond the range of a double. Names must match in case.
    const Row rows[] = {
        {"coins=1000", true, CurrencyType::coins, 1000},
        {"coins=2.5e3", true, CurrencyType::coins, 2500},
        {"coins=+7.25", true, CurrencyType::coins, 7.25},
        {"gems=-40", true, CurrencyType::gems, -40},
        {"ghostQuestPoint=2147483647", true, CurrencyType::ghostQuestPoint, 2147483647},
        {"gems=1e3", true, CurrencyType::gems, 1000},
        {"gems=1.5", false, {}, 0},
        {"shovel=2.9", false, {}, 0},
        {"gems=2147483648", false, {}, 0},
        {"coins=nan", false, {}, 0},
        {"coins=inf", false, {}, 0},
        {"coins=1e400", false, {}, 0},
        {"coins=", false, {}, 0},
        {"coins", false, {}, 0},
        {"coins=12abc", false, {}, 0},
        {"coins=+-5", false, {}, 0},
        {"coins= 5", false, {}, 0},
        {"coins=0x10", false, {}, 0},
        {"Coins=1", false, {}, 0},
        {"=1", false, {}, 0},
        {"gold=1", false, {}, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        // Made anew for each row, so neither a grant nor a message from the row before can satisfy
        // the checks.
        devtools::CurrencyGrant g;
        std::string error;
        ASSERT_EQ(devtools::DevGrants::Parse(r.text, g, error), r.ok) << error;
        if (r.ok) {
            EXPECT_EQ(g.type, r.type);
            EXPECT_EQ(g.amount, r.amount);
        } else {
            // Every refusal names every currency.
            EXPECT_NE(error.find("ghostQuestPoint"), std::string::npos) << error;
            EXPECT_NE(error.find("coins, gems"), std::string::npos) << error;
        }
    }
}

TEST(DevGrantsTest, SpendingStopsAtWhatIsHeld) {
    // Game data and event hub are static and outlast a test. Clearing the hub also drops listeners
    // such as those added by the fixture's Start, which capture a fixture object that may be gone.
    GameData::Reset();
    EventManager::Reset();
    GameData::currency.coins = 100.5;
    GameData::currency.gems = 12;
    // Taking 1000 from 100.5 leaves 0 rather than -899.5, taking 5 gems from 12 leaves 7, and
    // taking axes when there are none leaves 0.
    devtools::DevGrants::Apply({CurrencyType::coins, -1000});
    devtools::DevGrants::Apply({CurrencyType::gems, -5});
    devtools::DevGrants::Apply({CurrencyType::axe, -3});
    EXPECT_EQ(GameData::currency.coins, 0);
    EXPECT_EQ(GameData::currency.gems, 7);
    ASSERT_NE(GameData::mineData, nullptr);
    EXPECT_EQ(GameData::mineData->axe, 0);
    GameData::Reset();
}

} // namespace
