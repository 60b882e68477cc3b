// The ghost event's window: opened once by its lock, nine days on the wall clock, one level
// a day after the one before it was won, and a saved record held to what the event can use.
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "GameFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ghostevent/GhostEventData.h"
#include "ghostevent/GhostEventManager.h"
#include "ghostevent/GhostLevelManager.h"
#include "ghostevent/GhostLevelObject.h"

namespace {

using ghostevent::GhostEventManager;
using ghostevent::GhostLevelManager;
using ghostevent::GhostLevelObject;
using Battle = ghostevent::GhostEventData;

class GhostEventManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        clock.Set(*engine::clock_util::ParseIso8601("2026-12-22T10:00:00Z"));
        engine::Object& root = Scene();
        engine::Object* obj = root.CreateChild("Hub");
        hub = obj->AddComponent<GhostEventManager>();
        levels = obj->AddComponent<GhostLevelManager>();
        hub->_lManager = levels;
        for (int i = 0; i < Battle::kLevels; ++i) {
            engine::Object* b = obj->CreateChild("Level" + std::to_string(i));
            auto* level = b->AddComponent<GhostLevelObject>();
            level->_button = b->AddComponent<engine::ui::Button>();
            levels->_levels.push_back(level);
        }
        timer = obj->AddComponent<engine::ui::Text>();
        hub->_timers = {timer};
        hub->_showPresentation = [this] { ++presented; };
    }
    void Open() {
        hub->LockEventShower();
        hub->UpdateTimers();
    }
    std::vector<bool> OpenButtons() const {
        std::vector<bool> open;
        for (GhostLevelObject* l : levels->_levels) open.push_back(l->isOpen());
        return open;
    }
    void Hours(double h) { clock.AddSeconds(h * 3600); }

    GhostEventManager* hub = nullptr;
    GhostLevelManager* levels = nullptr;
    engine::ui::Text* timer = nullptr;
    int presented = 0;
};

TEST_F(GhostEventManagerTest, NothingRunsUntilTheLockOpensTheEventThenItLastsNineDays) {
    hub->UpdateTimers();
    EXPECT_EQ(GameData::gEData()->eventTime, 0);
    EXPECT_EQ(hub->TimeToOver(), 1);
    EXPECT_FALSE(hub->timeIsOver());
    EXPECT_EQ(presented, 0);

    Open();
    const double end = GameData::gEData()->eventTime;
    // 2026-12-22 is day 46378 of the automation dates; 10:00 is 10/24 of it.
    EXPECT_NEAR(end, 46378 + 10.0 / 24 + 9, 1e-6);
    EXPECT_NEAR(hub->TimeToOver(), 9 * 86400.0, 0.01);
    EXPECT_EQ(timer->text, GhostEventManager::RemainingText(9 * 86400.0));
    EXPECT_EQ(presented, 1);

    // A later refresh and a second opening keep the end and show the presentation no more.
    Hours(30);
    Open();
    EXPECT_EQ(GameData::gEData()->eventTime, end);
    EXPECT_EQ(presented, 1);
    EXPECT_NEAR(Battle::OverTime(), 1.25, 1e-6);

    // Nine days after the opening, at 10:00, it is over, and says so at every refresh.
    Hours(24 * 9 - 30 - 0.01);
    hub->UpdateTimers();
    EXPECT_FALSE(hub->timeIsOver());
    Hours(0.02);
    const std::string over = MyString::SetColorText(GhostEventManager::kOverText);
    for (int i = 0; i < 2; ++i) {
        hub->UpdateTimers();
        EXPECT_TRUE(hub->timeIsOver());
        EXPECT_EQ(timer->text, over);
        Hours(5);
    }
}

TEST_F(GhostEventManagerTest, ALevelOpensOnItsDayOnceTheOneBeforeIsWon) {
    Open();
    Hours(0.01); // a level's day has come once its whole days have passed, not at the opening
    levels->Init();
    EXPECT_EQ(OpenButtons(), std::vector<bool>({true, false, false, false, false, false, false, false, false}));
    GameData::gEData()->level = 1; // level 1 won on the first day
    Hours(23.8);
    hub->UpdateTimers();
    EXPECT_FALSE(OpenButtons()[1]) << "not before 24 hours";
    Hours(0.2);
    hub->UpdateTimers();
    EXPECT_TRUE(OpenButtons()[1]);
    EXPECT_FALSE(OpenButtons()[2]);
}

TEST_F(GhostEventManagerTest, AReturningPlayerFindsTheLevelsTheDaysAllow) {
    // Level 1 won on the first day; back 5.5 days after the opening, each win opens the next
    // level at once up to the sixth (index 5); the seventh waits for the sixth day.
    Open();
    GameData::gEData()->level = 1;
    Hours(24 * 5.5);
    levels->Init();
    EXPECT_EQ(OpenButtons(), std::vector<bool>({true, true, false, false, false, false, false, false, false}));
    EXPECT_EQ(levels->selected(), 1);
    for (int won = 1; won <= 5; ++won) {
        GameData::gEData()->level = won + 1;
        levels->OpenLevel();
    }
    EXPECT_EQ(OpenButtons(), std::vector<bool>({true, true, true, true, true, true, false, false, false}));
    Hours(12.01);
    hub->UpdateTimers();
    EXPECT_TRUE(OpenButtons()[6]);
}

TEST_F(GhostEventManagerTest, AHandEditedRecordIsHeldToWhatTheEventCanUse) {
    constexpr double kNow = 46378.5;
    struct Case {
        const char* what;
        int32_t level, weapon;
        size_t records;
        double eventTime;
        int32_t wantLevel, wantWeapon;
        size_t wantRecords;
        double wantTime;
        bool changed;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"in range", 3, 2, 9, kNow + 2, 3, 2, 9, kNow + 2, false},
        {"never opened", 0, 0, 0, 0, 0, 0, 0, 0, false},
        {"level past the last", 40, 0, 9, kNow, 8, 0, 9, kNow, true},
        {"negative level and weapon", -3, -1, 9, kNow, 0, 0, 9, kNow, true},
        {"weapon past the list", 0, 3, 9, kNow, 0, 0, 9, kNow, true},
        {"records too short", 0, 0, 4, kNow, 0, 0, 9, kNow, true},
        {"records too long", 0, 0, 30, kNow, 0, 0, 9, kNow, true},
        {"end far ahead", 0, 0, 9, kNow + 400, 0, 0, 9, kNow + 9, true},
        {"end infinitely ahead", 0, 0, 9, inf, 0, 0, 9, kNow + 9, true},
        {"end long past", 0, 0, 9, -5, 0, 0, 9, -5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::GhostEventData r;
        r.level = c.level;
        r.weapon = c.weapon;
        r.records.assign(c.records, 7);
        r.eventTime = c.eventTime;
        const std::string held = GhostEventManager::HoldSaved(r, 9, 3, kNow);
        EXPECT_EQ(!held.empty(), c.changed) << held;
        EXPECT_EQ(r.level, c.wantLevel);
        EXPECT_EQ(r.weapon, c.wantWeapon);
        EXPECT_EQ(r.records.size(), c.wantRecords);
        if (c.records > 0) {
            EXPECT_EQ(r.records.front(), 7) << "the records kept";
        }
        EXPECT_EQ(r.eventTime, c.wantTime);
    }
    ::GhostEventData nan;
    nan.eventTime = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(GhostEventManager::HoldSaved(nan, 9, 3, kNow).empty());
    EXPECT_TRUE(std::isfinite(nan.eventTime));
    EXPECT_LT(nan.eventTime, kNow) << "an end that is no date is an event over";
}

} // namespace
