// The skill framework around the family: the damage of a summon skill's hit, the cooldown
// and its blessing, healing on use, the boss and the walk between waves, a second use
// during a use, targets that die first, the death freeze, and the members' own rules.
#include <gtest/gtest.h>

#include <vector>

#include "battle/IBullet.h"
#include "battle/ICompanion.h"
#include "battle/Player.h"
#include "core/EventManager.h"
#include "engine/Random.h"
#include "skills/SkillFixture.h"
#include "engine/Animation.h"
#include "skills/SkillDragon.h"
#include "skills/SkillForHero.h"
#include "skills/SkillLightning.h"
#include "skills/SkillManager.h"
#include "skills/WildGuns.h"
#include "summon/SummonBase.h"

namespace {

using SummonType = EnumData::SummonType;

constexpr const char* kRaven = R"({"_name":"raven","_class":"SkillRaven","_sprite":"look","_animationDelay":0.4})";
constexpr const char* kBurst =
    R"({"_name":"burst","_class":"BulletSkill","_hitCount":5,"_betweenHit":0.3,"_bullet":"stone"})";
constexpr const char* kBolts =
    R"({"_name":"bolts","_class":"SkillLightning","_sprite":"look","_hitCount":2,"_betweenHit":0.5,"_animationDelay":0.3})";

// The real catalogue, for the damage of a catalogue item.
class SkillDamageTest : public GameFixture {};

// The critical chance is 0.1 % per level of its power-up above 0.1 %, read in whole percent
// (a hit is critical when a roll of 0 to 999 is at most ten times that); a critical hit deals
// 120 % plus the critical power's level more.
TEST_F(SkillDamageTest, AHitIsCriticalByTheHerosRuleAndScalesWithTheItem) {
    struct Row {
        int chanceLevel, powerLevel;
        int critUpTo;     // the highest roll that is critical
        float multiplier; // of a critical hit
    } rows[] = {
        {0, 0, 0, 2.2f},    // 0.1 %: whole percent 0, only a roll of 0
        {5, 0, 0, 2.2f},    // 0.6 %
        {40, 0, 40, 2.2f},  // 4.1 %
        {40, 30, 40, 2.5f}, // 4.1 %, 150 % more
        {94, 10, 90, 2.3f}, // 9.5 %, 130 % more
    };
    GameData::pwData().pwItemsLvl.assign(powerup::kItemTypeCount, 0);
    SummonItem* item = SummonBase::Item(SummonType::skills, 0);
    ASSERT_NE(item, nullptr);
    GameData::summonData[3].info[0].level = 3;
    const double plain = DataCalculation::PlayerDamage() * (item->damage() / 100 + 1);
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "chance level " << row.chanceLevel << ", power level " << row.powerLevel);
        GameData::pwData().pwItemsLvl[Idx(powerup::ItemType::crch)] = row.chanceLevel;
        GameData::pwData().pwItemsLvl[Idx(powerup::ItemType::crpw)] = row.powerLevel;
        int crits = 0;
        for (uint64_t seed = 1; seed <= 400; ++seed) {
            engine::Random::InitState(seed);
            const int r = engine::Random::Range(0, 1000);
            engine::Random::InitState(seed);
            const double d = SkillManager::Damage(item);
            const bool crit = r <= row.critUpTo;
            crits += crit;
            EXPECT_DOUBLE_EQ(d, (crit ? row.multiplier : 1.0f) * plain) << r;
        }
        if (row.critUpTo >= 40) {
            EXPECT_GT(crits, 0) << "some of 400 rolls are critical";
        }
    }
}

class SkillButtonTest : public SkillFixture {
protected:
    // Frames until `done`, at most `limit` seconds; the time it took, or -1.
    template <class F> double Until(F done, double limit) {
        for (double t = 0; t < limit; t += kFrame) {
            if (done()) return t;
            Step(kFrame);
        }
        return done() ? limit : -1;
    }
    // The times at which the provider was asked, from now, over `seconds`.
    std::vector<double> EvaluationTimes(double seconds) {
        std::vector<double> times;
        int seen = evaluations;
        for (double t = 0; t < seconds; t += kFrame) {
            Step(kFrame);
            for (; seen < evaluations; ++seen) times.push_back(t + kFrame);
        }
        return times;
    }
};

TEST_F(SkillButtonTest, TheSkillSpeedBlessingShortensTheCooldownAtEveryUse) {
    GameData::blessings.resize(4);
    GameData::blessings[Idx(EnumData::BlessingType::skillSPD)] = {10, 600};
    const float factor = DataCalculation::BlessingBoost(EnumData::BlessingType::skillSPD);
    ASSERT_GT(factor, 1.3f);
    SkillButton& b = Equip(kRaven, 0.5f);
    EXPECT_NEAR(b._delay, 2 / factor, 1e-5);
    // The blessing ends while it charges: the charge started blessed, the next is plain.
    Step(0.5);
    GameData::blessings[Idx(EnumData::BlessingType::skillSPD)].overTime = 0;
    const double first = Until([&] { return Uses() == 1; }, 5);
    EXPECT_NEAR(first + 0.5, 2 / factor, 2 * kFrame);
    const double done = Until([&] { return Completions() == 1; }, 2);
    ASSERT_GE(done, 0);
    EXPECT_NEAR(Until([&] { return Uses() == 2; }, 5), 2.0, 2 * kFrame);
}

TEST_F(SkillButtonTest, AUseMayHealTheHeroByATwentiethUpToFullHealth) {
    struct Row {
        float chance;
        double before; // share of the maximum
        double after;
    };
    const Row rows[] = {{100, 0.5, 0.55}, {100, 0.98, 1.0}, {100, 1.0, 1.0}, {0, 0.5, 0.5}};
    engine::Object* heroObj = Scene().CreateChild("Hero");
    heroObj->SetActive(false); // a hero that only takes hits
    Player* hero = heroObj->AddComponent<Player>();
    SkillButton& b = Equip(kRaven, 0.5f);
    b._hero = hero;
    b._isAuto = false;
    const double max = DataCalculation::PlayerHealth();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.before);
        GameData::boostHpPerSkill = r.chance;
        hero->_currentHealth = max * r.before;
        b.Attack();
        EXPECT_NEAR(hero->_currentHealth / max, r.after, 1e-9);
        Step(1);
    }
}

TEST_F(SkillButtonTest, TheBossChargesIdleSkillsAtOnceAndBusyOnesAfterTheirUse) {
    SkillButton& idle = Equip(kRaven, 0.05f); // twenty seconds to charge
    SkillButton& busy = Equip(kBurst, 0.5f);  // in use from 2 s to 3.2 s
    ASSERT_GE(Until([&] { return !busy._isComplete; }, 3), 0);
    Step(0.3);
    EventManager::BossArrived.Raise();
    const long burstUses = SkillStats::byClass().at("BulletSkill").uses;
    EXPECT_NEAR(Until([&] { return idle._isComplete == false; }, 1), 0.1, 2 * kFrame);
    // The burst still has 0.9 s to go; it is charged 0.1 s after it ends.
    const double again = Until([&] { return SkillStats::byClass().at("BulletSkill").uses == burstUses + 1; }, 3);
    EXPECT_NEAR(again, 0.9, 3 * kFrame); // measured from the idle skill's use, 0.1 s on
}

TEST_F(SkillButtonTest, TheWalkBetweenWavesHoldsAutomaticUseAndSuspendsTheBurst) {
    SkillButton& b = Equip(kBurst, 0.5f);
    Step(1.5);
    EventManager::Move.Raise(true);
    Step(1.5); // charged at 2 s, but the hero walks
    EXPECT_TRUE(b.ready());
    EXPECT_EQ(Uses(), 0);
    EventManager::Move.Raise(false);
    // Hits at 0, 0.3; a walk of 1 s from 0.5 s; the last three at 1.6, 1.9, 2.2.
    std::vector<double> times;
    int seen = 0;
    for (double t = 0; t < 3; t += kFrame) {
        if (t > 0.5 - kFrame / 2 && t < 0.5 + kFrame / 2) EventManager::Move.Raise(true);
        if (t > 1.5 - kFrame / 2 && t < 1.5 + kFrame / 2) EventManager::Move.Raise(false);
        Step(kFrame);
        for (; seen < evaluations; ++seen) times.push_back(t + kFrame);
        if (Completions() == 1 && times.size() == 5) break;
    }
    EXPECT_EQ(Uses(), 1);
    const double expected[] = {0, 0.3, 1.6, 1.9, 2.2};
    ASSERT_EQ(times.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(times[i] - times[0], expected[i], 2 * kFrame) << i;
    EXPECT_EQ(Completions(), 1);
}

TEST_F(SkillButtonTest, ASecondUseDuringAUseStartsItsHitsAgain) {
    SkillBase& s = Make(kBurst);
    s.SetBase(base);
    s.Attack();
    Step(0.65); // three hits
    EXPECT_EQ(evaluations, 3);
    s.Attack();
    Step(2);
    EXPECT_EQ(evaluations, 8);
    EXPECT_EQ(Completions(), 1);
}

TEST_F(SkillButtonTest, ABoltWhoseTargetDiesBeforeItLandsHitsNobodyAndTheUseStillEnds) {
    for (int i = 1; i < 3; ++i) base->_enemies[static_cast<size_t>(i)]->Hide();
    Step(0.1);
    Enemy* only = base->_enemies[0];
    ASSERT_TRUE(only->shown());
    SkillButton& b = Equip(kBolts, 0.5f);
    ASSERT_GE(Until([&] { return Uses() == 1; }, 3), 0);
    Step(0.1); // the first bolt is on its way to the only enemy
    only->TakeDamage(1e300);
    Step(0.5);
    EXPECT_EQ(evaluations, 0);
    ASSERT_FALSE(only->shown());
    // The second bolt finds nobody and looks again; a newcomer takes it.
    Step(1);
    EXPECT_EQ(Completions(), 0);
    base->_enemies[4]->Action();
    ASSERT_GE(Until([&] { return Completions() == 1; }, 2), 0);
    EXPECT_EQ(evaluations, 1);
    EXPECT_GE(Until([&] { return Uses() == 2; }, 3), 0);
    (void)b;
}

TEST_F(SkillButtonTest, ABurstWhoseTargetsAllDieEndsCleanlyAndRecharges) {
    Equip(kBurst, 0.5f);
    ASSERT_GE(Until([&] { return evaluations == 1; }, 3), 0);
    for (Enemy* e : base->_enemies)
        if (e->shown()) e->TakeDamage(1e300);
    ASSERT_GE(Until([&] { return Completions() == 1; }, 2), 0);
    EXPECT_EQ(evaluations, 5);
    EXPECT_NEAR(Until([&] { return Uses() == 2; }, 3), 2.0, 2 * kFrame);
}

TEST_F(SkillButtonTest, ASkillPressedDuringTheDeathFreezeWaitsForTheGameToGoOn) {
    SkillButton& b = Equip(kBurst, 0.5f);
    b._isAuto = false;
    Step(2.1);
    ASSERT_TRUE(b.ready());
    engine::Time::timeScale = 0;
    ASSERT_TRUE(b._button->Click());
    Step(3);
    EXPECT_EQ(evaluations, 0);
    EXPECT_EQ(Completions(), 0);
    engine::Time::timeScale = 1;
    Step(1.3);
    EXPECT_EQ(evaluations, 5);
    EXPECT_EQ(Completions(), 1);
}

TEST_F(SkillButtonTest, ABattleCryGivesItsExtraAttacksOnceAndTakesThemBack) {
    const float before = GameData::boostTimes;
    auto& cry =
        static_cast<SkillForHero&>(Make(R"({"_name":"cry","_class":"SkillForHero","_strenght":2,"_lifeTime":1})"));
    cry.SetBase(base);
    cry.Attack();
    EXPECT_FLOAT_EQ(GameData::boostTimes, before + 2);
    Step(0.5);
    cry.Attack(); // again during the cry: its time starts over, the bonus stays single
    EXPECT_FLOAT_EQ(GameData::boostTimes, before + 2);
    Step(0.9);
    EXPECT_FLOAT_EQ(GameData::boostTimes, before + 2);
    EXPECT_EQ(Completions(), 0);
    Step(0.2);
    EXPECT_FLOAT_EQ(GameData::boostTimes, before);
    EXPECT_EQ(Completions(), 1);
    // Destroyed during a cry: the bonus goes with it.
    cry.Attack();
    cry.object()->Destroy();
    Step(kFrame);
    EXPECT_FLOAT_EQ(GameData::boostTimes, before);
}

TEST_F(SkillButtonTest, TwoGunsInTwoVolleysFireSecondFirstSecondFirst) {
    auto& guns = static_cast<WildGuns&>(Make(
        R"({"_name":"guns","_class":"WildGuns","_sprite":"look","_animationDelay":0.3,"_betweenHit":0.2,"_loops":2,
            "_shots":[{"bulletTemplate":"stone","shotPosition":{"x":100,"y":360}},
                      {"bulletTemplate":"stone","shotPosition":{"x":100,"y":400}}]})"));
    guns.SetBase(base);
    guns.Attack();
    std::vector<int> order;
    int seen = 0;
    for (int i = 0; i < 120 && order.size() < 4; ++i) {
        Step(kFrame);
        if (evaluations > seen) {
            seen = evaluations;
            order.push_back(guns.gun());
        }
    }
    EXPECT_EQ(order, (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(Completions(), 1);
}

TEST_F(SkillButtonTest, BoltsWithNobodyOnTheFieldKeepLookingAndNeverEnd) {
    for (Enemy* e : base->_enemies) e->Hide();
    Step(0.1);
    auto& bolts = static_cast<SkillLightning&>(Make(kBolts));
    bolts.SetBase(base);
    bolts.Attack();
    Step(3);
    EXPECT_EQ(evaluations, 0);
    EXPECT_EQ(bolts.strikesLeft(), 2);
    EXPECT_TRUE(bolts.running());
    EXPECT_EQ(Completions(), 0);
}

TEST_F(SkillButtonTest, TheDrakeIdlesThroughAWalkAndBreathesAgainAfterIt) {
    SkillBase& drake = Make(
        R"({"_name":"drake","_class":"SkillDragon","_sprite":"look","_hitCount":3,"_betweenHit":0.3,
            "_bullet":"burst","_bulletKind":"explosion","_isAOE":true,"_radius":1.5,
            "_tracks":[{"name":"start","duration":0.5},{"name":"attack","duration":0.4},
                       {"name":"idle","duration":0.8},{"name":"end","duration":0.3}]})");
    drake.SetBase(base);
    drake.Attack();
    EXPECT_TRUE(drake.lookShown());
    const std::vector<double> first = EvaluationTimes(0.8);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NEAR(first[0], 0.7, 2 * kFrame);
    EXPECT_EQ(drake._animation->currentTrack(), "attack"); // the breath begins with the hit
    EventManager::Move.Raise(true);
    EXPECT_EQ(drake._animation->currentTrack(), "idle");
    EXPECT_TRUE(EvaluationTimes(1).empty());
    EventManager::Move.Raise(false);
    EXPECT_EQ(drake._animation->currentTrack(), "attack");
    const std::vector<double> rest = EvaluationTimes(1);
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_NEAR(rest[0], 0.3, 2 * kFrame);
    EXPECT_EQ(Completions(), 1);
    // The end plays after the last breath, and the drake leaves.
    Step(1.5);
    EXPECT_FALSE(drake.lookShown());
}

TEST_F(SkillButtonTest, TheCompanionHerosSkillMakesTheCompanionSwingAndShootsFromTwoMuzzles) {
    struct Companion final : ICompanion {
        int swings = 0;
        void Dash() override {}
        void Attack() override { ++swings; }
        void Death() override {}
        void SetCompanion(std::shared_ptr<const engine::SkeletonData>) override {}
    } companion;
    Player* hero = Scene().CreateChild("Hero")->AddComponent<Player>();
    hero->SetEnabled(false); // it stands there; only its companion matters
    hero->_companion = &companion;
    SkillBase& skill = Make(
        R"({"_name":"spirit","_class":"SimonaSkill","_hitCount":3,"_betweenHit":0.3,"_bullet":"stone",
            "_firstShotPos":{"x":60,"y":340},"_secondShotPos":{"x":60,"y":390}})");
    skill.SetBase(base);
    skill.Attack();
    EXPECT_EQ(companion.swings, 1);
    // The shots leave from the first muzzle, the second, the first.
    std::vector<float> ys;
    for (int i = 0; i < 120 && ys.size() < 3; ++i) {
        Step(kFrame);
        for (IBullet* b : skill.bullets())
            // A shot just fired is still next to its muzzle.
            if (b->isShot() && b->BulletObject()->position().x < 100 && ys.size() < static_cast<size_t>(evaluations))
                ys.push_back(b->BulletObject()->position().y);
    }
    ASSERT_EQ(ys.size(), 3u);
    EXPECT_LT(std::abs(ys[0] - 340), 15);
    EXPECT_LT(std::abs(ys[1] - 390), 15);
    EXPECT_LT(std::abs(ys[2] - 340), 15);
    EXPECT_EQ(Completions(), 1);
}

} // namespace
