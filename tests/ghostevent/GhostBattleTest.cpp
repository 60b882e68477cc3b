// The event battle in the real main scene, pressed through the pointer as a finger or a
// mouse would: a night defended and a night lost, the weapons' bonuses, the power hit, the
// late strike, and what the main battle does meanwhile.
#include <algorithm>
#include <limits>

#include "MainSceneFixture.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ghostevent/GhostBase.h"
#include "ghostevent/GhostEnemy.h"
#include "ghostevent/GhostEnemySpawner.h"
#include "ghostevent/GhostEventData.h"
#include "ghostevent/GhostEventManager.h"
#include "ghostevent/GhostFinishManager.h"
#include "ghostevent/GhostHero.h"
#include "ghostevent/GhostLevelManager.h"
#include "ghostevent/GhostPowerHit.h"
#include "ghostevent/GhostWeaponManager.h"
#include "ghostevent/GhostWeaponObject.h"
#include "battle/EnemySpawner.h"
#include "scene/GhostEventPanels.h"

namespace {

using namespace ghostevent;
using Battle = ghostevent::GhostEventData;

// Runs each test in the booted main scene with the event page already open. Start presses the
// battle into motion, Step moves time on and Defend plays it with taps. Outcomes are read from the
// hub's battle data, the saved record in GameData and the reports that Games picks out of the
// sink.
class GhostBattleTest : public MainSceneFixture {
protected:
    void SetUp() override {
        Boot();
        hub = host->root()->GetComponentInChildren<GhostEventManager>(true);
        ASSERT_NE(hub, nullptr);
        ASSERT_TRUE(hub->isOpenEvent()) << "the open locks open the event";
        Step(1.1); // the first refresh of the countdowns opens the first day's level
        Tap(*Get<engine::ui::Button>("GhostEventButton"));
        // The presentation is optional here: Get gives null for a missing object, while Button
        // would fail the test.
        if (auto* ok = Get<engine::ui::Button>("Presentation/Ok")) Tap(*ok);
        Step(0.1);
    }
    // The object at `path` below any object of the tree: panels move while they are open.
    static engine::Object* Below(engine::Object& o, const std::string& path) {
        if (engine::Object* hit = o.Find(path)) return hit;
        // Depth first, with the object itself tried before its children, so of several matches the
        // first in tree order is returned.
        for (const auto& c : o.children())
            if (engine::Object* hit = Below(*c, path)) return hit;
        return nullptr;
    }
    engine::Object* Find(const std::string& path) const { return Below(*host->root(), path); }
    template <class T> T* Get(const std::string& path) const {
        engine::Object* o = Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    Battle& data() const { return *hub->data(); }
    engine::ui::Button& Button(const std::string& path) const {
        auto* b = Get<engine::ui::Button>(path);
        EXPECT_NE(b, nullptr) << path;
        return *b;
    }
    void Start() {
        // Tap returns what the press reached, so a panel lying over the start button fails here
        // and not later as a battle that never began.
        ASSERT_EQ(Tap(Button("GhostStart")), &Button("GhostStart"));
        Step(1.3); // the banner
        ASSERT_TRUE(data().isStart);
    }
    // Plays on for `seconds`, tapping the ghost nearest the shrine every `every` seconds.
    void Defend(double seconds, double every = 0.3) {
        // Each round taps and then steps, so the play can run past the asked time by less than one
        // interval: 61 seconds at 0.3 take 204 rounds, or 61.2 seconds.
        for (double t = 0; t < seconds; t += every) {
            const auto& live = hub->spawner()->enemies();
            // With no ghosts there is no nearest one to dereference, and while the battle is
            // stopped a tap would land on whatever page is up.
            if (!live.empty() && data().isStart) {
                const GhostEnemy* near = *std::min_element(live.begin(), live.end(), [](auto* a, auto* b) {
                    // Length measures from the world's origin, which is taken as the shrine's
                    // place.
                    return a->worldPosition().Length() < b->worldPosition().Length();
                });
                TapAt(hub->spawner()->ToCanvas(near->worldPosition()));
            }
            Step(every);
        }
    }
    std::vector<const engine::MemoryAnalyticsSink::Record*> Games() const { return sink.Named("GE_game_state"); }
    // A missing key and a key of the wrong kind each give their own text, so an expected empty
    // string, like the start's result, matches only a text that was really sent empty.
    static std::string Str(const engine::MemoryAnalyticsSink::Record& r, const char* key) {
        for (const auto& p : r.params)
            if (p.key == key) return p.kind == engine::AnalyticsParam::Kind::string ? p.text : "(not a text)";
        return "(none)";
    }
    // -99999 stands for both a missing key and a wrong kind; 0 would not do, since level and score
    // are rightly 0 at the start.
    static int Int(const engine::MemoryAnalyticsSink::Record& r, const char* key) {
        for (const auto& p : r.params)
            if (p.key == key) return p.kind == engine::AnalyticsParam::Kind::integer ? p.integer : -99999;
        return -99999;
    }

    GhostEventManager* hub = nullptr;
};

TEST_F(GhostBattleTest, ANightDefendedForSixtySecondsIsWonRecordedAndOpensTheNext) {
    // With a fixed seed, whatever the battle draws from engine::Random is the same at every run.
    engine::Random::InitState(7);
    Start();
    EXPECT_EQ(GameData::gameMode, EnumData::GameMode::ghostEvent) << "the main battle waits";
    Defend(61);
    Step(1.5); // the end banner
    GhostFinishManager& finish = *hub->fManager();
    ASSERT_TRUE(finish.levelOver());
    ASSERT_TRUE(Find("Result")->activeInHierarchy());
    EXPECT_EQ(Get<engine::ui::Text>("Result/Title")->text, "THE SHRINE STILL SHINES!");
    EXPECT_GT(data().finishEnemy, 10);
    // Each point of health left is worth ten: a score of 50 with 800 health makes 8050.
    const int32_t total = data().score + data().baseHealth * 10;
    EXPECT_EQ(finish.lastTotal(), total);
    EXPECT_EQ(Get<engine::ui::Text>("Result/Total")->text, std::to_string(total));
    EXPECT_EQ(GameData::gEData()->records[0], total);
    // The saved level counts the nights won, so it is also the index of the next one to play.
    EXPECT_EQ(GameData::gEData()->level, 1);
    // A star is given for each fifth of the health left, so three mean at least 600 of 1000.
    EXPECT_GE(finish.lastStars(), 3) << "the shrine was defended";
    int kills = 0;
    for (int k = 0; k < Battle::kGhostKinds; ++k) {
        EXPECT_EQ(Get<engine::ui::Text>("Result/Kills" + std::to_string(k))->text,
                  "X" + std::to_string(data().enemiesCount[static_cast<size_t>(k)]));
        kills += data().enemiesCount[static_cast<size_t>(k)];
    }
    // Every kill is counted twice, by kind and in the overall number, and the two must agree.
    EXPECT_EQ(kills, data().finishEnemy);
    EXPECT_EQ(GameData::gameMode, EnumData::GameMode::standart) << "the main battle comes back";

    // The report of the start and the end, with their keys and kinds.
    const auto games = Games();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(Str(*games[0], "state"), "start");
    EXPECT_EQ(Str(*games[0], "result"), "");
    EXPECT_EQ(Int(*games[0], "level"), 0);
    EXPECT_EQ(Int(*games[0], "score"), 0);
    EXPECT_EQ(Int(*games[0], "health"), 1000);
    EXPECT_EQ(Int(*games[0], "weapon"), GameData::gEData()->weapon);
    EXPECT_EQ(Str(*games[1], "state"), "end");
    EXPECT_EQ(Str(*games[1], "result"), "win");
    EXPECT_EQ(Int(*games[1], "score"), total);
    EXPECT_EQ(Int(*games[1], "health"), data().baseHealth);
    // These values depend on the session, so only their presence and integer kind are checked.
    for (const char* key : {"day_index", "session_index", "play_time"}) EXPECT_NE(Int(*games[1], key), -99999) << key;
}

TEST_F(GhostBattleTest, AnUndefendedShrineFallsOnceAndKeepsTheBetterRecord) {
    // The last night, eight and a half days after the opening, with the seven before it won.
    GameData::gEData()->level = 8;
    // eventTime is the end of a nine-day event. An end half a day ahead puts the opening 8.5 days
    // back, past the eight whole days the last night waits for.
    GameData::gEData()->eventTime = Battle::NowOADate() + 0.5;
    GameData::gEData()->records[8] = 123456;
    // The record was changed directly, so a refresh is needed before the level buttons follow it.
    hub->UpdateTimers();
    // Button names count from 1 and levels from 0: GhostLevel9 selects level 8.
    Tap(Button("GhostLevel9"));
    ASSERT_EQ(hub->lManager()->selected(), 8);
    Start();
    EXPECT_EQ(data().SpawnCount(), 6);
    // Strikes of 30 do not divide 1000 evenly: 33 of them leave 10, and the next would give -20 if
    // health were not held at 0.
    EXPECT_EQ(data().EnemyDamage(), 30);
    Step(70); // nobody taps
    GhostFinishManager& finish = *hub->fManager();
    ASSERT_TRUE(finish.levelOver());
    // The last blow takes the shrine to 0, never below: the total is the kill score alone.
    EXPECT_EQ(data().baseHealth, 0);
    EXPECT_EQ(Get<engine::ui::Text>("Result/Health")->text, "0");
    EXPECT_EQ(finish.lastTotal(), data().score);
    EXPECT_EQ(Get<engine::ui::Text>("Result/Title")->text, "THE SHRINE WENT DARK");
    EXPECT_EQ(finish.lastStars(), 0);
    EXPECT_EQ(GameData::gEData()->level, 8);
    EXPECT_EQ(GameData::gEData()->records[8], 123456) << "a loss never lowers a record";
    EXPECT_EQ(GameData::gameMode, EnumData::GameMode::standart);
    // The ghosts still standing finish the strikes they had begun: one result all the same.
    const int health = data().baseHealth;
    Step(5);
    const auto games = Games();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(Str(*games[1], "result"), "lost");
    EXPECT_EQ(data().baseHealth, health) << "a strike after the end lands on nothing";
}

TEST_F(GhostBattleTest, AStrikeUnderWayWhenTheShrineFallsDoesNotEndTheLevelAgain) {
    Start();
    // Two ghosts striking together: the first blow brings the shrine to 0, the second lands
    // in the same moment.
    data().baseHealth = 5;
    std::vector<int> finishes;
    hub->fManager()->finished += [&finishes](bool won) { finishes.push_back(won); };
    // A first-night strike takes 5, exactly the health set above, so one blow ends the level and
    // the others arrive after the end.
    for (GhostEnemy* e : hub->spawner()->enemies()) e->Attack();
    Step(3);
    // The results are stored as ints, so a single 0 means one finish, and a lost one.
    EXPECT_EQ(finishes, std::vector<int>({0}));
    EXPECT_EQ(Games().size(), 2u);
    EXPECT_EQ(data().baseHealth, 0) << "only the first blow counted, and not below 0";
}

TEST_F(GhostBattleTest, ALockedNightAndAnEmptyPowerHitSayWhyWhenPressed) {
    struct Case {
        const char* button;
        const char* why;
    };
    // DAY 1 won on the first day: DAY 2 waits for its day, DAY 3 for DAY 2's win.
    GameData::gEData()->level = 1;
    // DAY 3 is too early as well as locked behind DAY 2, and its message names the missing win:
    // that reason comes before the date.
    const Case cases[] = {{"GhostLevel3", "Win DAY 2 first"}, {"GhostLevel2", "Opens on day 2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        EXPECT_FALSE(Button(c.button).interactable);
        // A button that is not interactable must still receive the press, or the reason could not
        // be shown.
        Tap(Button(c.button));
        EXPECT_TRUE(Find("Canvas/DisabledTooltip")->activeSelf());
        EXPECT_EQ(Get<engine::ui::Text>("Canvas/DisabledTooltip/Text")->text, c.why);
        Step(2.5);
    }
    Start();
    Tap(Button("GhostPowerHit"));
    EXPECT_EQ(Get<engine::ui::Text>("Canvas/DisabledTooltip/Text")->text, "Kills charge the power hit");
}

TEST_F(GhostBattleTest, TheWeaponsChangeRadiusChargeAndScore) {
    auto& weapons = *host->root()->GetComponentInChildren<GhostWeaponManager>(true);
    ASSERT_EQ(weapons._weapons.size(), 3u);
    for (GhostWeaponObject* w : weapons._weapons) {
        SCOPED_TRACE(w->_index);
        Tap(*w->_button);
        EXPECT_EQ(GameData::gEData()->weapon, w->_index);
        EXPECT_EQ(data().wType, w->_type);
        EXPECT_TRUE(w->_equippedMark->activeSelf());
        // Equipping is exclusive: marking one weapon has to clear the mark on the other two.
        for (GhostWeaponObject* other : weapons._weapons)
            if (other != w) {
                EXPECT_FALSE(other->_equippedMark->activeSelf());
            }
    }
    struct Case {
        Battle::WeaponBaf type;
        float value;
        float radius;
        int killOf15, chargeOf100;
    };
    // Without a bonus the radius is 0.6, a kill of 15 scores 15 and a charge of 100 stays 100.
    // Each bonus changes just one of the three, and fractions are dropped: 15 * 1.5 = 22.5 gives
    // 22.
    const Case cases[] = {
        {Battle::WeaponBaf::radius, 1.5f, 0.9f, 15, 100},
        {Battle::WeaponBaf::killPoint, 1.5f, 0.6f, 22, 100},
        {Battle::WeaponBaf::energy, 2.0f, 0.6f, 15, 200},
        {Battle::WeaponBaf::none, 1.0f, 0.6f, 15, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        data().wType = c.type;
        data().wValue = c.value;
        // CollectScore both returns the points and adds them to the score, so the score starts
        // from 0 in each case to show the same number.
        data().score = 0;
        EXPECT_NEAR(data().DamageRadius(), c.radius, 1e-6);
        EXPECT_EQ(data().CollectScore(15), c.killOf15);
        EXPECT_EQ(data().score, c.killOf15);
        EXPECT_EQ(data().PowerHitEnergy(100), c.chargeOf100);
    }
}

TEST_F(GhostBattleTest, ATapStrikesWithinTheRadiusAndMovesTheHeroOnlyWhenItHits) {
    Start();
    GhostEnemySpawner& spawner = *hub->spawner();
    ASSERT_FALSE(spawner.enemies().empty());
    GhostEnemy* ghost = spawner.enemies().front();
    GhostHero& hero = *hub->hero();
    const engine::Vec2 heroAt = hero.worldPosition();
    // A press far from every ghost: nothing hit, the hero stays.
    const engine::Vec2 miss = ghost->worldPosition() * -1.0f;
    // The missed point is the ghost's own, mirrored through the origin. Another ghost may stand
    // there, and the press would then be a hit, so the check is made only when the spot is empty.
    bool anyNear = false;
    for (GhostEnemy* e : spawner.enemies()) anyNear |= engine::Vec2::Distance(e->worldPosition(), miss) <= 0.6f;
    if (!anyNear) {
        TapAt(spawner.ToCanvas(miss));
        EXPECT_EQ(hero.worldPosition(), heroAt);
    }
    // A press just inside the radius takes 5 health; one just outside takes none.
    const float before = ghost->health();
    // The points lie 0.02 to either side of the 0.6 radius, so rounding on the way through the
    // canvas does not decide the outcome.
    const engine::Vec2 inside = ghost->worldPosition() + engine::Vec2{0.58f, 0};
    TapAt(spawner.ToCanvas(inside));
    EXPECT_FLOAT_EQ(ghost->health(), before - 5);
    EXPECT_NE(hero.worldPosition(), heroAt);
    data().isStart = false; // the ghost stands still while we measure
    const float now = ghost->health();
    data().isStart = true;
    const engine::Vec2 outside = ghost->worldPosition() + engine::Vec2{0, 0.62f};
    bool otherNear = false;
    for (GhostEnemy* e : spawner.enemies())
        otherNear |= e != ghost && engine::Vec2::Distance(e->worldPosition(), outside) <= 0.6f;
    if (!otherNear) {
        hub->data()->isStart = true;
        // This goes straight to the hero in world coordinates, without the trip through the
        // canvas.
        hero.Attack(outside);
        EXPECT_FLOAT_EQ(ghost->health(), now);
    }
}

TEST_F(GhostBattleTest, ThePowerHitWaitsForItsPreviewThenClearsTheFieldAndTheWholeCharge) {
    Start();
    GhostPowerHit& power = *hub->powerHit();
    auto& button = Button("GhostPowerHit");
    EXPECT_FALSE(button.interactable);
    // More than the 3000 that fills the charge in the next test, so emptying it can be told apart
    // from subtracting its cost, which would leave 400.
    power.SetScore(3400);
    EXPECT_TRUE(button.interactable);
    // Taken before the press, since the list is empty once the hit lands; the kill count at the
    // end is compared with it.
    const size_t live = hub->spawner()->enemies().size();
    ASSERT_GT(live, 0u);
    const int score = data().score;
    Tap(button);
    EXPECT_FALSE(data().isStart) << "the battle waits for the preview";
    EXPECT_FALSE(button.interactable);
    const float left = hub->fManager()->remaining();
    Step(0.5);
    // Compared exactly, because a waiting countdown must not move at all.
    EXPECT_EQ(hub->fManager()->remaining(), left) << "the countdown waits too";
    // The preview is still running after the first half second and over by the end of the second.
    Step(0.5);
    EXPECT_TRUE(data().isStart);
    EXPECT_TRUE(hub->spawner()->enemies().empty());
    EXPECT_GT(data().score, score) << "its kills score";
    EXPECT_EQ(power.charge(), 0) << "3400 leaves nothing, not 400";
    EXPECT_EQ(data().finishEnemy, static_cast<int>(live));
}

TEST_F(GhostBattleTest, AShrineFallingDuringThePowerHitsPreviewStaysFallen) {
    Start();
    hub->powerHit()->SetScore(3000);
    Tap(Button("GhostPowerHit"));
    ASSERT_TRUE(hub->powerHit()->previewing());
    // A strike begun before the preview lands during it and brings the shrine down.
    data().baseHealth = 1;
    // Calling the base directly places the blow inside the preview. 5 against a health of 1 is
    // enough to end the level.
    hub->gBase()->SetDamage(5);
    ASSERT_TRUE(hub->fManager()->levelOver());
    // Long enough for the preview to run out after the loss, the moment at which it would
    // otherwise set isStart again.
    Step(1.5);
    EXPECT_FALSE(data().isStart) << "the end of the preview does not start the lost battle again";
    EXPECT_EQ(Games().size(), 2u);
    EXPECT_EQ(hub->powerHit()->charge(), 0);
}

TEST_F(GhostBattleTest, LeavingTheBattlePageLeavesTheLevelWithoutAResult) {
    Start();
    Tap(Button("TabSHOP"));
    EXPECT_FALSE(data().isStart);
    EXPECT_TRUE(hub->spawner()->enemies().empty());
    EXPECT_EQ(GameData::gameMode, EnumData::GameMode::standart);
    Tap(Button("TabBATTLE"));
    // Coming back shows the choice of nights, not the battle that was left.
    EXPECT_TRUE(Find("Choice")->activeInHierarchy());
    // Longer than a whole night: a countdown still running after the exit would have finished by
    // now and added an end report.
    Step(65);
    EXPECT_EQ(Games().size(), 1u) << "only the start was reported";
    // The same from the screen's close button.
    Start();
    Tap(Button("GhostEventPanelClose"));
    Step(1);
    EXPECT_FALSE(data().isStart);
    EXPECT_EQ(GameData::gameMode, EnumData::GameMode::standart);
}

} // namespace
