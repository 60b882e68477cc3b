// Flights and the projectile kinds: timing, arcs, arrival, cancellation, seeking and areas.
#include <gtest/gtest.h>

#include <cmath>

#include "BattleFixture.h"
#include "battle/Arrow.h"
#include "battle/ExplosionShot.h"
#include "battle/KunaiShot.h"
#include "battle/LeapShot.h"
#include "battle/MultiShot.h"
#include "battle/ParticleEffect.h"
#include "battle/ProcAnimation.h"
#include "battle/ShurikenShot.h"
#include "battle/SimonaGhostShot.h"
#include "battle/TopDownShot.h"
#include "engine/Animation.h"

namespace {

// A target that remembers its hits.
struct Dummy final : engine::Behaviour, ITarget {
    std::vector<double> hits;
    std::vector<double>* log = nullptr; // also records here, when set: a log that outlives the target
    bool crit = false;
    bool isCrit() const override { return crit; }
    void SetIsCrit(bool c) override { crit = c; }
    bool TakeDamage(double d) override {
        hits.push_back(d);
        if (log) log->push_back(d);
        return true;
    }
    engine::Object* GetObject() override { return object(); }
    engine::Vec2 GetPosition() override { return object()->position(); }
};

// The tests below build what they need in the fixture's scene through these helpers, then move
// time on with Step. An expected moment is therefore distance over speed, checked a little before
// and a little after.
class ProjectileTest : public BattleFixture {
protected:
    ProcAnimation& Flyer() {
        engine::Object* o = Scene().CreateChild("Flyer");
        return *o->AddComponent<ProcAnimation>();
    }
    // The position is set on the new object before the component is added. Tests may place several
    // targets on one spot, so a hit has to be told apart by the target it reached, not by where it
    // fell.
    Dummy& Target(engine::Vec2 at) {
        engine::Object* o = Scene().CreateChild("Target");
        o->localPosition = at;
        return *o->AddComponent<Dummy>();
    }
    // The cast to Arrow is unchecked, so this data must keep producing an Arrow. Height and spread
    // are zero to keep the flights level and repeatable: 300 units at the default speed of 600
    // take 0.5 s, and the timed tests below rely on that.
    Arrow& MakeArrow(float speed = 600) {
        ProjectileData d;
        d.id = "test_arrow";
        d.sprite = "arrow";
        d.speed = speed;
        d.height = 0;
        d.spreadHeight = 0;
        d.trail = "trail";
        IBullet* b = BattlePrefabs::Projectile(d, &Scene());
        return *static_cast<Arrow*>(b);
    }
    // Frames until the flight ends.
    int FramesToArrive(ProcAnimation& p) {
        int frames = 0;
        bool done = false;
        p.EndAnimation += [&] { done = true; };
        // The frame limit turns a flight that never ends into a failed comparison instead of a
        // hanging test. Call this after the shot has been started, since it only listens and
        // steps.
        while (!done && frames < 100000) {
            Step(1.0 / 60);
            ++frames;
        }
        return frames;
    }
};

TEST_F(ProjectileTest, AFlightLastsItsDistanceOverItsSpeed) {
    struct Row {
        float distance, speed;
    };
    // In frames of a sixtieth of a second the rows expect 3, 30, 120 and 480: for the last, 1200 /
    // 150 is 8 s, times 60.
    const Row rows[] = {{30, 600}, {300, 600}, {1200, 600}, {1200, 150}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.distance);
        ProcAnimation& p = Flyer();
        p.ClearShot({0, 0}, {r.distance, 0}, r.speed);
        const double expected = r.distance / r.speed * 60;
        // An arrival is only noticed on a step, so the count may be one frame off. The position
        // below is compared exactly, because a flight has to finish on its end point and not
        // merely near it.
        EXPECT_NEAR(FramesToArrive(p), expected, 1.0);
        EXPECT_EQ(p.object()->position(), (engine::Vec2{r.distance, 0}));
    }
}

TEST_F(ProjectileTest, ASingleArcPeaksAtMidFlightAtDistanceTimesHeight) {
    ProcAnimation& p = Flyer();
    p.BalisticShot({100, 400}, {500, 400}, 0.25f, 400);
    // Screen y grows downwards, so a higher point has a smaller y. The arc rises by distance times
    // height, 400 * 0.25 = 100, which puts the peak at y 300, halfway along at x 300.
    EXPECT_FLOAT_EQ(p.PointAt(0.5f).y, 400 - 400 * 0.25f);
    EXPECT_FLOAT_EQ(p.PointAt(0.5f).x, 300);
    float highest = 400;
    bool done = false;
    p.EndAnimation += [&] { done = true; };
    while (!done) {
        Step(1.0 / 60);
        // The smallest y seen is the highest point reached. Starting from the launch height of
        // 400, it should come down to about 300 over a flight of one second. The tolerance allows
        // for the peak falling between two frames.
        highest = std::min(highest, p.object()->position().y);
    }
    EXPECT_NEAR(highest, 300, 0.5);
    // Facing its motion: rising to the right at first, falling at the end.
    EXPECT_GT(p.object()->localRotation, 0);
}

TEST_F(ProjectileTest, AFlightBetweenIdenticalPointsEndsOnTheNextStep) {
    ProcAnimation& p = Flyer();
    int ends = 0;
    // The handler is attached before the shot so that an end raised inside BalisticShot itself
    // would be counted. The check for zero after the call proves that the end waits for a step.
    p.EndAnimation += [&] { ++ends; };
    p.BalisticShot({50, 50}, {50, 50}, 0.3f, 500);
    EXPECT_EQ(ends, 0);
    engine::Time::timeScale = 0; // even frozen: there is nothing to wait for
    Step(1.0 / 60);
    EXPECT_EQ(ends, 1);
    // With no distance to cover, a progress worked out as a fraction of the path would be zero
    // over zero, and NaN would spread into the position.
    EXPECT_FALSE(std::isnan(p.object()->position().x));
    EXPECT_EQ(p.object()->position(), (engine::Vec2{50, 50}));
    Step(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(ProjectileTest, RandomHeightFlipsTheArcBothWays) {
    ProcAnimation& p = Flyer();
    p._randomHeight = true;
    int up = 0, down = 0;
    for (int i = 0; i < 200; ++i) {
        p.BalisticShot({0, 0}, {100, 0}, 0.2f, 100);
        (p._rHeight > 0 ? up : down)++;
    }
    // An even choice gives about 100 of the 200 shots each way, with a standard deviation of about
    // 7. A limit of 50 therefore catches a one-sided choice without failing by chance.
    EXPECT_GT(up, 50);
    EXPECT_GT(down, 50);
}

TEST_F(ProjectileTest, ArrowHitsOnArrivalAndLeavesItsExplosionOnTheGround) {
    engine::Object* ground = Scene().CreateChild("GroundTile");
    GroundMover::movObject = ground;
    Arrow& a = MakeArrow();
    Dummy& t = Target({400, 300});
    a.Shot(12, {100, 300}, {400, 300}, &t);
    EXPECT_TRUE(a.isShot());
    EXPECT_TRUE(a.object()->activeSelf());
    // The flight takes 300 / 600 = 0.5 s. The first step stops at 0.45 s, before the arrival, and
    // the second reaches 0.55 s, after it.
    Step(0.45);
    EXPECT_TRUE(t.hits.empty());
    Step(0.1);
    ASSERT_EQ(t.hits.size(), 1u);
    EXPECT_EQ(t.hits[0], 12);
    EXPECT_FALSE(a.isShot());
    EXPECT_FALSE(a.object()->activeSelf());
    // The arrow switches itself off on arrival, which would hide anything still attached to it.
    // The explosion therefore moves to the ground object and goes on playing there, and the trail
    // leaves the arrow as well.
    EXPECT_EQ(a._explosion->object()->parent(), ground);
    EXPECT_TRUE(a._explosion->isPlaying());
    EXPECT_NE(a._trail->object()->parent(), a.object());
    // The next shot takes its particles back.
    a.Shot(1, {0, 0}, {10, 0}, &t);
    EXPECT_EQ(a._explosion->object()->parent(), a.object());
}

TEST_F(ProjectileTest, AShotWhoseTargetWasDestroyedInFlightDoesNothing) {
    Arrow& a = MakeArrow();
    Dummy& t = Target({400, 300});
    Dummy& bystander = Target({400, 300}); // where the arrow lands
    std::vector<double> struck;
    t.log = &struck;
    a.Shot(12, {100, 300}, {400, 300}, &t);
    // At 0.2 s the arrow has covered 120 of its 300 units, so the target disappears while the hit
    // is still pending.
    Step(0.2);
    t.object()->Destroy();
    Step(0.5); // the target goes at the end of the frame; the arrow lands after
    EXPECT_FALSE(a.isShot());
    EXPECT_FALSE(a.object()->activeSelf());
    EXPECT_TRUE(struck.empty()) << "a hit reached the destroyed target";
    EXPECT_TRUE(bystander.hits.empty()) << "the arrow struck another in its place";
    // The arrow is free for the next shot, which hits as any does.
    a.Shot(5, {100, 300}, {400, 300}, &bystander);
    Step(0.6);
    EXPECT_EQ(bystander.hits, std::vector<double>{5});
}

TEST_F(ProjectileTest, ADefeatCancelsEveryArrowInTheAir) {
    Arrow& a = MakeArrow();
    Dummy& t = Target({400, 300});
    a.Shot(12, {100, 300}, {400, 300}, &t);
    Step(0.2);
    EventManager::PlayerDie.Raise();
    EXPECT_FALSE(a.isShot());
    EXPECT_FALSE(a.object()->activeSelf());
    // Cancelling also clears the stored damage, so nothing of the old shot is left to deliver. The
    // full second stepped afterwards goes well past the 0.5 s at which the arrow would have
    // landed.
    EXPECT_EQ(a.damage(), 0);
    Step(1);
    EXPECT_TRUE(t.hits.empty());
}

TEST_F(ProjectileTest, AClonedArrowFliesOnItsOwn) {
    Arrow& a = MakeArrow();
    auto* copy = static_cast<Arrow*>(a.Clone());
    ASSERT_NE(copy, &a);
    // A clone must point at the flight component on its own object. If it kept the original's
    // pointer, shooting the copy would move the original, and destroying the copy would be no test
    // of their independence.
    EXPECT_NE(copy->_procAnim, a._procAnim);
    EXPECT_EQ(copy->_procAnim->object(), copy->object());
    Dummy& t = Target({300, 0});
    copy->Shot(3, {0, 0}, {300, 0}, &t);
    EXPECT_FALSE(a.isShot());
    Step(0.6);
    EXPECT_EQ(t.hits.size(), 1u);
    // Destroying the copy leaves the original and its parts alone.
    copy->Destroy();
    // Destruction takes effect at the end of a frame, so one step is needed before the original is
    // tried again.
    Step(1.0 / 60);
    a.Shot(3, {0, 0}, {300, 0}, &t);
    Step(0.6);
    EXPECT_EQ(t.hits.size(), 2u);
}

// A pool with one ordinary enemy of the fixture, for the seeking kinds.
class SeekingTest : public ProjectileTest {
protected:
    // The scene has to exist before the pool is added. CreateBase comes after the handler has its
    // positions, speed and delay, and the tests then index its enemies up to 5, so it must provide
    // at least six.
    void SetUp() override {
        ProjectileTest::SetUp();
        base = Scene().CreateChild("Enemies")->AddComponent<EnemyBase>();
        base->_sHandler.startPosition = {{600, 400}, {600, 420}, {600, 440}, {600, 460}};
        base->_sHandler.endPosition = {200, 430};
        base->_sHandler.speed = 0.01f; // they stay near the right edge
        base->_sHandler.attackDelay = 100;
        base->CreateBase();
    }
    // The object starts switched off, as a projectile at rest, and gets its flight and skeleton
    // here. Each test adds the projectile kind afterwards, when both are already in place.
    engine::Object* Seeker(const char* name) {
        engine::Object* o = Scene().CreateChild(name);
        o->SetActive(false);
        o->AddComponent<ProcAnimation>();
        o->AddComponent<engine::SkeletonAnimation>(
            BattlePrefabs::Skeleton("s", {{"start", 0.2f}, {"idle", 0.5f}, {"attack", 0.2f}, {"end", 0.2f}}));
        return o;
    }
    EnemyBase* base = nullptr;
};

TEST_F(SeekingTest, KunaiWaitsForAnEnemyAndStrikesTheLastOneShown) {
    engine::Object* o = Seeker("Kunai");
    auto* k = o->AddComponent<KunaiShot>();
    k->_delay = 0.3f;
    k->speed = 2000;
    k->ShotForEnemy(7, {100, 300}, base);
    EXPECT_EQ(o->localRotation, 40);
    EXPECT_EQ(k->_animation->currentTrack(), "start");
    Step(1.0); // nobody on the field: it keeps looking
    EXPECT_TRUE(k->isShot());
    EXPECT_FALSE(k->darting());
    Enemy* first = base->_enemies[0];
    Enemy* last = base->_enemies[5];
    // The enemies are shown after the search has begun, so the kunai has to pick its target while
    // waiting. Both are shown at once and only the later one may lose health; the first must keep
    // exactly the full value.
    first->Action();
    last->Action();
    Step(0.15);
    EXPECT_TRUE(k->darting());
    ASSERT_TRUE(RunUntil([&] { return !k->isShot(); }, 2));
    EXPECT_LT(last->health(), DataCalculation::EnemyHealth(false));
    EXPECT_DOUBLE_EQ(first->health(), DataCalculation::EnemyHealth(false));
    EXPECT_FALSE(o->activeSelf());
    EXPECT_FALSE(k->_animation->isPlaying());
}

TEST_F(SeekingTest, ShurikenHopsThenStrikesAndAnnouncesTheHit) {
    engine::Object* o = Seeker("Shuriken");
    auto* s = o->AddComponent<ShurikenShot>();
    s->speed = 1500;
    int hits = 0;
    s->hitEvent += [&] { ++hits; };
    Enemy* e = base->_enemies[2];
    e->Action();
    s->ShotForEnemy(1, {100, 300}, base);
    EXPECT_EQ(s->stage(), 1);
    ASSERT_TRUE(RunUntil([&] { return s->stage() == 3; }, 1));
    ASSERT_TRUE(RunUntil([&] { return !s->isShot(); }, 2));
    EXPECT_EQ(hits, 1);
    EXPECT_LT(e->health(), DataCalculation::EnemyHealth(false));
}

TEST_F(SeekingTest, LeapHitsOnlyOnItsSecondArrival) {
    engine::Object* o = Seeker("Leap");
    auto* l = o->AddComponent<LeapShot>();
    l->speed = 1500;
    l->_spread = 0;
    Enemy* e = base->_enemies[1];
    // The shot is fired with no enemy shown. The first bound thus ends without a target, and any
    // damage found at the end must come from the second flight.
    l->ShotForEnemy(1, {100, 300}, base);
    EXPECT_EQ(o->sortingOrder, 0); // above the separator line
    Step(0.75);
    EXPECT_EQ(l->stage(), 1); // still bounding forward; the search starts at 0.8 s
    EXPECT_TRUE(o->activeSelf());
    Step(0.5); // nobody shown: it keeps looking
    EXPECT_EQ(l->stage(), 1);
    e->Action();
    ASSERT_TRUE(RunUntil([&] { return !l->isShot(); }, 2));
    EXPECT_LT(e->health(), DataCalculation::EnemyHealth(false));
}

TEST_F(ProjectileTest, MultiShotHurtsOncePerDamagingEntry) {
    engine::Object* o = Scene().CreateChild("Volley");
    o->SetActive(false);
    auto* m = o->AddComponent<MultiShot>();
    for (int i = 0; i < 3; ++i) {
        engine::Object* entry = o->CreateChild("Entry" + std::to_string(i));
        entry->AddComponent<ProcAnimation>();
        // The last value is true for entries 0 and 2 and false for entry 1. Three projectiles fly
        // but only two do damage, so the target records 5 twice. Each entry is added together with
        // its own child object, which keeps the two in the same order.
        m->_data.push_back(MultiShot::Entry{0.1f * i, 500.0f + 200 * i, i != 1});
    }
    Dummy& t = Target({400, 0});
    m->Shot(5, {0, 0}, {400, 0}, &t);
    EXPECT_TRUE(m->isShot());
    ASSERT_TRUE(RunUntil([&] { return !m->isShot(); }, 2));
    EXPECT_EQ(t.hits, (std::vector<double>{5, 5}));
}

TEST_F(ProjectileTest, AnAreaBurstHitsTheTargetsListedWhenItWasFired) {
    engine::Object* o = Scene().CreateChild("Burst");
    o->SetActive(false);
    auto* x = o->AddComponent<ExplosionShot>();
    Dummy& a = Target({300, 400});
    Dummy& b = Target({320, 400});
    Dummy& c = Target({340, 400});
    x->AOEShot(9, {300, 400}, {300, 400}, {&a, &b});
    // The third target is moved onto the centre of the burst to show that the passed list decides
    // who is hit, not the position. The listed ones are already hurt without a step.
    c.object()->localPosition = {300, 400};
    EXPECT_EQ(a.hits.size(), 1u);
    EXPECT_EQ(b.hits.size(), 1u);
    EXPECT_TRUE(c.hits.empty());
    EXPECT_TRUE(x->isShot());
    // The burst stays busy for about 2 s after its hits: still in use at 1.9 s, free at 2.1 s.
    Step(1.9);
    EXPECT_TRUE(x->isShot());
    Step(0.2);
    EXPECT_FALSE(x->isShot());
    // The ground starting to scroll frees it at once.
    x->AOEShot(9, {300, 400}, {300, 400}, {&a});
    EventManager::Move.Raise(true);
    EXPECT_FALSE(x->isShot());
    EXPECT_FALSE(o->activeSelf());
}

TEST_F(ProjectileTest, AStrikeFromAboveFallsOnTheTargetPointAndHitsItsList) {
    engine::Object* ground = Scene().CreateChild("GroundTile");
    GroundMover::movObject = ground;
    engine::Object* o = Scene().CreateChild("Ghost");
    o->SetActive(false);
    o->AddComponent<ProcAnimation>();
    o->CreateChild("Shadow");
    auto* g = o->AddComponent<SimonaGhostShot>();
    g->speed = 800;
    g->_height = 0;
    g->_spreadHeight = 0;
    Dummy& a = Target({300, 420});
    g->AOEShot(4, {100, 0}, {300, 420}, {&a});
    EXPECT_EQ(o->parent(), ground);  // it scrolls with the ground
    EXPECT_EQ(o->position().x, 300); // straight down over the target
    ASSERT_NE(g->_shadow, nullptr);
    EXPECT_EQ(g->_shadow->position(), (engine::Vec2{300, 420}));
    Step(0.3);
    EXPECT_LT(g->_shadow->localScale.x, 1);
    // Falling and being in use are separate states. The hit and the hiding of the shadow come with
    // the landing, while the shot stays in use for about 2 s more, so the object must not be fired
    // again as soon as it stops falling.
    ASSERT_TRUE(RunUntil([&] { return !g->falling(); }, 2));
    EXPECT_EQ(a.hits.size(), 1u);
    EXPECT_FALSE(g->_shadow->activeSelf());
    EXPECT_TRUE(g->isShot());
    Step(2.1);
    EXPECT_FALSE(g->isShot());
    // Its copy is of its own kind.
    EXPECT_NE(dynamic_cast<SimonaGhostShot*>(static_cast<IBullet*>(g)->Clone()), nullptr);
}

} // namespace
