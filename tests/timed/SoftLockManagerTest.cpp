/*
 * Checks locks that hide a feature behind a marker until the player's level, quest or power-up has
 * come far enough. Tests add entries to the manager's lists and set GameData before calling Init,
 * which writes the marker texts and opens what is already earned. Later progress is written to
 * GameData first and then announced, through an EventManager event or a direct call to
 * UnlockAtQuestComplete, because the manager reads the new values when told. The last test works
 * on markers alone and follows the chain by which one passes its text to another.
 */
#include "timed/SoftLockManager.h"

#include "GameFixture.h"
#include "core/GameData.h"
#include "engine/ui/Text.h"
#include "timed/BonusStats.h"
#include "timed/SoftLockItem.h"
#include "ui/TooltipActivator.h"

namespace {

class SoftLockManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        manager = Scene().CreateChild("Locks")->AddComponent<SoftLockManager>();
    }
    SoftLockItem* Marker(const std::string& name) {
        engine::Object* o = Scene().CreateChild(name);
        auto* m = o->AddComponent<SoftLockItem>();
        m->_levelText = o->CreateChild("Text")->AddComponent<engine::ui::Text>();
        return m;
    }
    // A lock with one marker and one feature, counting its events.
    SoftLockManager::LockData& Lock(std::deque<SoftLockManager::LockData>& list, const std::string& name, int level) {
        // Adding at the end of a deque leaves references to its earlier elements valid, so the
        // returned lock stays usable after more are added.
        SoftLockManager::LockData& l = list.emplace_back();
        l.name = name;
        l.level = level;
        // The marker's object is named after the lock plus "Lock"; Shown and MarkerText rely on
        // that name to find it.
        l.hideObjects.push_back(Marker(name + "Lock")->object());
        engine::Object* feature = Scene().CreateChild(name);
        feature->SetActive(false);
        l.unhideObjects.push_back(feature);
        // The name is captured by value because the parameter ends with this call, while the
        // handler runs later. A missing map entry starts at 0, so a lock that never fired reads as
        // 0.
        l.unlockEvent += [this, name] { ++unlocks[name]; };
        l.onTimeUnlockEvent += [this, name] { ++onTime[name]; };
        return l;
    }
    bool Shown(const std::string& path) { return Scene().Find(path)->activeSelf(); }
    std::string MarkerText(const std::string& name) {
        return Scene().Find(name + "Lock")->GetComponent<SoftLockItem>()->text();
    }

    SoftLockManager* manager = nullptr;
    std::map<std::string, int> unlocks, onTime;
};

TEST_F(SoftLockManagerTest, LevelLocksOpenAtTheirLevelAndMarkTheMomentOnce) {
    GameData::level = {2, 12, 0};
    Lock(manager->_lockData, "Passed", 10);
    Lock(manager->_lockData, "Next", 13);
    manager->Init();
    EXPECT_FALSE(Shown("PassedLock"));
    EXPECT_TRUE(Shown("Passed"));
    EXPECT_EQ(unlocks["Passed"], 1);
    // A lock already passed when Init runs opens without counting as unlocked at this moment.
    EXPECT_EQ(onTime["Passed"], 0);
    EXPECT_TRUE(Shown("NextLock"));
    EXPECT_FALSE(Shown("Next"));
    EXPECT_EQ(MarkerText("Next"), "UNLOCK AT " + DataCalculation::LevelToText(13, false));
    EXPECT_EQ(unlocks["Next"], 0);

    GameData::level = {0, 13, 0}; // the boss of level 12 fell
    EventManager::WaveComplete.Raise();
    EXPECT_TRUE(Shown("Next"));
    EXPECT_FALSE(Shown("NextLock"));
    EXPECT_EQ(unlocks["Next"], 1);
    EXPECT_EQ(onTime["Next"], 1);
    GameData::level.wave = 1;
    EventManager::WaveComplete.Raise();
    // unlockEvent fires again on each check of an open lock, so its handlers must bear repeats.
    // "Passed" reaches 3 from Init and two waves, while onTimeUnlockEvent for "Next" stays at 1
    // once the wave has moved on.
    EXPECT_EQ(unlocks["Next"], 2);
    EXPECT_EQ(onTime["Next"], 1);
    EXPECT_EQ(unlocks["Passed"], 3);

    // The report names what opened during the run, once, with the level it opened at.
    ASSERT_EQ(BonusStats::unlocked.size(), 1u);
    EXPECT_EQ(BonusStats::unlocked[0].name, "Next");
    EXPECT_EQ(BonusStats::unlocked[0].level, 13);
}

TEST_F(SoftLockManagerTest, AQuestLockOpensRightAfterItsQuest) {
    GameData::questData.qNumber = 11;
    Lock(manager->_unlockAtQuestComplete, "Mastery", 12);
    // Attached before Init, which fills in the tooltip's description along with the marker's own
    // text.
    auto* tip = Scene().Find("MasteryLock")->AddComponent<TooltipActivator>();
    tip->_descriptionText = Scene().CreateChild("TipText")->AddComponent<engine::ui::Text>();
    manager->Init();
    EXPECT_EQ(MarkerText("Mastery"), "UNLOCK AT QUEST 12");
    EXPECT_EQ(tip->_descriptionText->text, "COMPLETE QUEST 12 TO UNLOCK");
    EXPECT_FALSE(Shown("Mastery"));
    EventManager::WaveComplete.Raise(); // levels do not open quest locks
    EXPECT_FALSE(Shown("Mastery"));
    GameData::questData.qNumber = 12;
    // Quest progress has its own entry point: the lock for quest 12 stays shut at qNumber 11 and
    // opens on this call once the number is 12.
    manager->UnlockAtQuestComplete();
    EXPECT_TRUE(Shown("Mastery"));
    EXPECT_FALSE(Shown("MasteryLock"));
    EXPECT_EQ(unlocks["Mastery"], 1);
}

TEST_F(SoftLockManagerTest, APowerUpMarkShowsUntilThePowerUpReachesItsLevel) {
    SoftLockItem* mark = Marker("AtkMark");
    // Unlike the other markers, this one shows the bare level. The limit is inclusive: the mark
    // stays at level 4 and goes at 5.
    manager->_locPwUpData.push_back({powerup::ItemType::atk, 5, mark});
    GameData::pwData().pwItemsLvl[0] = 4;
    manager->Init();
    EXPECT_EQ(mark->text(), "5");
    EXPECT_TRUE(mark->object()->activeSelf());
    GameData::pwData().pwItemsLvl[0] = 5;
    EventManager::PowerUp.Raise(powerup::ItemType::atk);
    EXPECT_FALSE(mark->object()->activeSelf());
}

TEST_F(SoftLockManagerTest, AMarkerWritesOnTheLastTooltipOfItsChain) {
    SoftLockItem* a = Marker("A");
    SoftLockItem* b = Marker("B");
    SoftLockItem* c = Marker("C");
    // The chain runs from A through B to C, so text set on A lands on C and A's own text stays
    // empty.
    a->_toolTipe = b;
    b->_toolTipe = c;
    a->SetOpenQuestData(7);
    EXPECT_EQ(c->text(), "UNLOCK AT QUEST 7");
    EXPECT_EQ(a->text(), "");
    // A chain authored in a loop ends where it would come round again.
    c->_toolTipe = a;
    // From A the walk passes B and C, finds that C leads back to A, and writes on C. Without that
    // stop it would go round forever.
    a->SetOpenData(20);
    EXPECT_EQ(c->text(), "UNLOCK AT " + DataCalculation::LevelToText(20, false));
    // A stand-alone marker writes its own level when it starts.
    SoftLockItem* solo = Marker("Solo");
    // Set before the first step, because the marker reads its level when it starts.
    solo->_unlockLevel = 30;
    Step(1.0 / 60);
    EXPECT_EQ(solo->text(), "UNLOCK AT " + DataCalculation::LevelToText(30, false));
}

} // namespace
