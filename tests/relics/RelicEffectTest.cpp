// The relic effects in a seeded battle of the real main scene: timed attackers, attackers
// on use, the multipliers lent to listing pets and skills, and the global boosts.
#include <gtest/gtest.h>

#include "MainSceneFixture.h"
#include "balance/DataCalculation.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "relics/ChoseRelicPanel.h"
#include "relics/RelicBase.h"
#include "relics/RelicDataCalculation.h"
#include "relics/RelicEffect.h"
#include "skills/ISkill.h"
#include "skills/SkillStats.h"
#include "summon/IRelic.h"
#include "summon/SummonBase.h"

namespace {

using RDC = RelicDataCalculation;
using SummonType = EnumData::SummonType;

// Counts its uses and takes one hit's damage from the provider at each.
class CountingSkill final : public ISkill {
public:
    int attacks = 0;
    double lastDamage = 0;
    SummonItem* item = nullptr;
    EnemyBase* base = nullptr;
    SDamage damage;
    engine::Event<> complete;
    void Attack() override {
        ++attacks;
        if (damage) lastDamage = damage(item);
    }
    void SetBase(EnemyBase* eBase) override { base = eBase; }
    void SetDamage(SDamage provider) override { damage = std::move(provider); }
    SummonItem* GetSummonItem() const override { return item; }
    void SetSummonItem(SummonItem* i) override { item = i; }
    engine::Object* GetObject() override { return nullptr; }
    engine::Event<>& CompleteActionEvent() override { return complete; }
};

class RelicEffectTest : public MainSceneFixture {
protected:
    // Every relic found, at `level`; the relics fire counting skills unless `realSkills`.
    void BootFound(int level = 0, bool realSkills = false) {
        std::string col = "[";
        for (int i = 0; i < 28; ++i)
            col += std::string(i ? "," : "") + "{\"isOpen\":true,\"level\":" + std::to_string(level) +
                   ",\"isEqip\":false}";
        Boot("{\"sRelicData\":{\"searchLevel\":28,\"collection\":" + col + "]}}");
        if (realSkills) return;
        RelicAttacker::skillFactory = [this](const std::string& name) {
            skills.push_back(std::make_unique<CountingSkill>());
            names.push_back(name);
            return skills.back().get();
        };
    }
    RelicBase& Base() { return *Find("Managers/RelicBase")->GetComponent<RelicBase>(); }
    IRelic& Effect(int index) { return *Base().relicForIndex(index)->relic(); }
    // Equips the relic through its type's panel, as the equip button does.
    void Equip(int index) {
        ChoseRelicPanel& panel = *Find("Managers/RelicBase")->GetComponent<ChoseRelicPanel>();
        RelicItem* r = Base().relicForIndex(index);
        panel.ShowRelics(r->type());
        panel.GetRelicInfo(r);
        panel.Equip();
        ASSERT_TRUE(Effect(index).IsEquped());
    }
    // A pet put on or taken off as the pet slots do: the saved flag, then the relic call.
    static void SetPet(int index, bool on) {
        GameData::summonData[static_cast<size_t>(Idx(SummonType::pets))].info[static_cast<size_t>(index)].isEqip = on;
        SummonBase::Item(SummonType::pets, index)->ActivateRelic(on);
    }
    CountingSkill* Skill() { return skills.empty() ? nullptr : skills.back().get(); }

    std::vector<std::unique_ptr<CountingSkill>> skills;
    std::vector<std::string> names;
};

// Pets by class in the authored catalogue.
constexpr int kWarriorPet = 10, kNaturePet = 1, kInsectPet = 4, kPlainPet = 2;

TEST_F(RelicEffectTest, TimedRelicsFireOnceAnIntervalAfterEquipAndStopWhenTimeStops) {
    const struct {
        const char* what;
        int relic;
        int pet; // -1: none
        float interval;
        bool fires;
    } cases[] = {
        {"fire skull", 0, -1, 3.0f, true},
        {"fist", 1, -1, 1.99f, true},
        {"bomb with a warrior pet", 8, kWarriorPet, 1.99f, true},
        {"bomb without one", 8, kPlainPet, 1.99f, false},
        {"animal relic with a nature pet", 9, kNaturePet, 2.0f, true},
        {"animal relic with an insect pet", 9, kInsectPet, 2.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        skills.clear();
        BootFound();
        if (c.pet >= 0) SetPet(c.pet, true);
        Equip(c.relic);
        ASSERT_TRUE(Skill());
        EXPECT_EQ(names.back(), Base().relicForIndex(c.relic)->_relic._skill);
        Step(c.interval - 0.1);
        EXPECT_EQ(Skill()->attacks, 0);
        Step(0.2);
        EXPECT_EQ(Skill()->attacks, c.fires ? 1 : 0);
        Step(c.interval);
        EXPECT_EQ(Skill()->attacks, c.fires ? 2 : 0);
        if (!c.fires) continue;
        engine::Time::timeScale = 0;
        Step(3 * c.interval);
        EXPECT_EQ(Skill()->attacks, 2) << "a frozen game fires nothing";
    }
}

TEST_F(RelicEffectTest, TheBombRestartsItsCountdownWhenNoWarriorPetIsLeftAndStopsWhenRemoved) {
    BootFound();
    SetPet(kWarriorPet, true);
    Equip(8);
    Step(1.5);
    SetPet(kWarriorPet, false);
    Step(5);
    EXPECT_EQ(Skill()->attacks, 0) << "no warrior pet, no bomb";
    SetPet(kWarriorPet, true);
    Step(1.9);
    EXPECT_EQ(Skill()->attacks, 0) << "the countdown started over";
    Step(0.2);
    EXPECT_EQ(Skill()->attacks, 1);
    EXPECT_DOUBLE_EQ(Skill()->lastDamage, SummonBase::Item(SummonType::skills, 7)->damage())
        << "its skill item's damage";
    EXPECT_GT(Skill()->lastDamage, 0);
    Equip(9); // another egg replaces it
    EXPECT_FALSE(Effect(8).IsEquped());
    Step(5);
    EXPECT_EQ(skills[0]->attacks, 1);
}

TEST_F(RelicEffectTest, OnUseRelicsFireWhenAListingSkillIsUsed) {
    const struct {
        const char* what;
        int relic;
        int skill; // lists the relic
        int pet;   // equipped first, -1: none
        int fires; // uses counted after one use and its end
        double (*damage)();
    } cases[] = {
        {"fire spirit", 10, 2, -1, 1, [] { return RDC::FireSpiritCalculation(0); }},
        {"lightning", 2, 0, -1, 1,
         [] { return DataCalculation::PlayerDamage() * SummonBase::Item(SummonType::skills, 6)->damage(); }},
        {"elemental blast with a warrior pet", 3, 4, kWarriorPet, 1, [] { return RDC::ElementalSkillCalculation(0); }},
        {"elemental blast without one", 3, 4, -1, 0, [] { return 0.0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        skills.clear();
        BootFound();
        Equip(c.relic);
        if (c.pet >= 0) SetPet(c.pet, true);
        SummonItem& skill = *SummonBase::Item(SummonType::skills, c.skill);
        skill.ActivateRelic(true);
        skill.ActivateRelic(false);
        EXPECT_EQ(Skill()->attacks, c.fires);
        if (c.fires) {
            EXPECT_DOUBLE_EQ(Skill()->lastDamage, c.damage());
        }
        // A skill that does not list the relic wakes nothing.
        SummonBase::Item(SummonType::skills, c.skill + 1)->ActivateRelic(true);
        EXPECT_EQ(Skill()->attacks, c.fires);
    }
}

TEST_F(RelicEffectTest, MultipliersReachOnlyTheListingItemsOfTheirKindWhileEquipped) {
    const struct {
        const char* what;
        int relic;
        int replacement; // of the same type
        SummonType kind;
        int item;
        bool speed;
        float factor;
        bool onUse; // the skill's use switches it on
    } cases[] = {
        {"insect speed on an insect pet", 4, 5, SummonType::pets, kInsectPet, true, 1.62f, false},
        {"pet power on a warrior pet", 6, 5, SummonType::pets, kWarriorPet, false, 1.2f, false},
        {"speed aura on a skill in use", 5, 4, SummonType::skills, 0, true, 1.6f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BootFound();
        SummonItem& item = *SummonBase::Item(c.kind, c.item);
        const double base = c.speed ? item.speed() : item.damage();
        Equip(c.relic);
        if (c.onUse) {
            EXPECT_FLOAT_EQ(item.speed(), base) << "not before the skill is used";
            item.ActivateRelic(true);
        }
        EXPECT_NEAR(c.speed ? item.speed() : item.damage(), base * c.factor, base * 1e-5);
        if (c.onUse) {
            item.ActivateRelic(false);
            EXPECT_FLOAT_EQ(item.speed(), base) << "base speed once its action completes";
            item.ActivateRelic(true);
        }
        // An item of the other kind that lists nothing keeps its value.
        SummonItem& plain = *SummonBase::Item(SummonType::pets, kPlainPet);
        EXPECT_FLOAT_EQ(plain.speed(), SummonBase::Item(SummonType::pets, kPlainPet)->_speed);
        Equip(c.replacement);
        // The aura lasts to the end of the action under way, and no use after it.
        if (c.onUse) {
            item.ActivateRelic(false);
            item.ActivateRelic(true);
        }
        EXPECT_NEAR(c.speed ? item.speed() : item.damage(), base, base * 1e-6) << "removed";
    }
}

TEST_F(RelicEffectTest, TheGameSpeedRelicSetsTheTimeScaleWithAnInsectPet) {
    const struct {
        int level;
        bool insect;
        bool boost;
        float scale;
    } cases[] = {
        {0, true, false, 1.2f},  {199, true, false, 1.797f}, {0, true, true, 2.4f},
        {0, false, false, 1.0f}, {0, false, true, 2.0f},     {5000, true, false, 1.797f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << (c.insect ? " insect" : "") << (c.boost ? " boost" : ""));
        BootFound(c.level);
        if (c.insect) SetPet(kInsectPet, true);
        if (c.boost) GameData::boost.speedBoost = 600;
        Equip(7);
        Step(1.1);
        EXPECT_NEAR(engine::Time::timeScale, c.scale, 1e-5);
        if (c.insect) {
            SetPet(kInsectPet, false);
            Step(1.1);
            EXPECT_NEAR(engine::Time::timeScale, c.boost ? 2.0f : 1.0f, 1e-6) << "the insect pet taken off";
            SetPet(kInsectPet, true);
            Step(1.1);
            EXPECT_NEAR(engine::Time::timeScale, c.scale, 1e-5) << "and put on again";
        }
        Equip(4); // another crystal: back to normal speed
        Step(1.1);
        EXPECT_NEAR(engine::Time::timeScale, c.boost ? 2.0f : 1.0f, 1e-6);
    }
}

// The crystal and the fan both hold a game-speed relic: worn together each adds its share,
// and taking one off leaves the other's.
TEST_F(RelicEffectTest, TwoGameSpeedRelicsEachKeepTheirShare) {
    BootFound(10);
    const float share = RDC::GameSpeedCalculation(10);
    SetPet(kInsectPet, true);
    Equip(7);
    Equip(18);
    Step(1.1);
    EXPECT_NEAR(engine::Time::timeScale, 1 + 2 * share, 1e-5);
    const struct {
        int equip; // another relic of the type of one of the two
        float scale;
    } steps[] = {{16, 1 + share}, {18, 1 + 2 * share}, {4, 1 + share}, {17, 1.0f}, {7, 1 + share}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.equip);
        Equip(s.equip);
        Step(1.1);
        EXPECT_NEAR(engine::Time::timeScale, s.scale, 1e-5);
    }
    SetPet(kInsectPet, false);
    Step(1.1);
    EXPECT_NEAR(engine::Time::timeScale, 1.0f, 1e-6) << "no insect pet, no share";
}

TEST_F(RelicEffectTest, TheRecoveryRelicLeavesNothingBehindAfterEquipAndRemoveAroundAnEnhance) {
    BootFound();
    const double start = GameData::boostRecoveryHealth;
    for (int round = 0; round < 2; ++round) {
        Equip(11);
        EXPECT_NEAR(GameData::boostRecoveryHealth - start, 1 + RDC::HPRecoveryCalculation(Effect(11).Level()), 1e-9);
        // Enhanced while equipped, through the panel.
        EventManager::AddCurrency(EnumData::CurrencyType::shovel, 1e6, false);
        Find("Managers/RelicBase")->GetComponent<ChoseRelicPanel>()->Enhance();
        EXPECT_EQ(Effect(11).Level(), round + 1);
        EXPECT_NEAR(GameData::boostRecoveryHealth - start, 1 + RDC::HPRecoveryCalculation(round + 1), 1e-9);
        Equip(10);
        EXPECT_NEAR(GameData::boostRecoveryHealth, start, 1e-9);
    }
}

// The relics fire the battle's own skill objects: each use and its hits show in the skill
// counts of the run, and the enemies lose health.
TEST_F(RelicEffectTest, RelicsFireRealSkillObjectsOnTheBattleField) {
    const struct {
        int relic;
        const char* skillClass;
        double seconds;
    } cases[] = {{0, "SkillArcher", 5}, {1, "Skill", 2.5}, {15, "Skill", 2.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.relic);
        BootFound(0, true);
        // The hero's shots do next to no harm and the enemies always miss: the wave stays on
        // the field.
        GameData::boostDamage = -99.9;
        GameData::boostEvasion = 100;
        Step(8);
        Equip(c.relic);
        Step(c.seconds);
        const auto& stats = SkillStats::byClass();
        ASSERT_TRUE(stats.count(c.skillClass)) << "the relic's skill was used";
        EXPECT_GE(stats.at(c.skillClass).uses, 1);
        EXPECT_GE(stats.at(c.skillClass).hits, 1);
        EXPECT_GT(stats.at(c.skillClass).damage, 0);
    }
}

} // namespace
