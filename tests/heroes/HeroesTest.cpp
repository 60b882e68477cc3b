// Heroes: the catalogue, experience and levels, perks, the active hero and its skill.
#include <gtest/gtest.h>

#include "HeroFixture.h"
#include "balance/DataCalculation.h"
#include "battle/BattlePrefabs.h"
#include "battle/Player.h"
#include "engine/Animation.h"
#include "heroes/HeroCompanion.h"
#include "core/SafeMath.h"
#include "engine/AssetCatalog.h"
#include "skills/SkillObjects.h"

#include <set>

namespace {

using CurrencyType = EnumData::CurrencyType;
using ItemType = powerup::ItemType;

// Each test builds a small hero catalogue or loads the authored one, writes saved records by hand,
// starts the screen through the fixture and checks what reaches GameData. Order matters: the
// catalogue goes in first, then the saved records, then Start, which repairs the records and
// counts the perks already reached. Gems spent by presses become experience, levels pass perk
// slots at 2, 4 and 6, and perks add to shared static bonuses. Because those bonuses are static,
// table-driven cases that start the game reset them before each row.
class HeroesTest : public HeroFixture {};

TEST_F(HeroesTest, TwoHeroesSharingANameOrAnIndexKeepTheFirstLoaded) {
    // Index 1 and the name Twin both occur twice. Of the four heroes three indices remain (0, 1
    // and 2), so there are three saved records, and both lookups of the first Twin lead to index
    // 1.
    HeroesBase::Set({Hero(0, "Zero"), Hero(1, "Twin"), Hero(2, "Twin"), Hero(1, "Late")}, PerkItems(), Screen());
    ASSERT_NE(HeroesBase::Hero("Twin"), nullptr);
    EXPECT_EQ(HeroesBase::Hero("Twin")->_index, 1);
    EXPECT_EQ(HeroesBase::Hero(1)->_name, "Twin");
    EXPECT_EQ(HeroesBase::Hero(2)->_name, "Twin") << "index 2 is still its own";
    EXPECT_EQ(HeroesBase::Hero("Late")->_index, 1) << "the name map keeps the later hero under its own name";
    EXPECT_EQ(HeroesBase::forIndex().size(), 3u);
    EXPECT_EQ(GameData::heroes().size(), 3u);
}

TEST_F(HeroesTest, BrokenCataloguesAreRefusedWithTheFieldNamed) {
    struct Case {
        const char* what;
        std::vector<HeroItem> heroes;
        std::vector<int32_t> slots;
        const char* field;
    };
    // Perk item 9 is not among the fixture's perk items, so this perk could not be resolved to a
    // type.
    HeroItem badPerk = Hero(1, "BadPerk", {{9, 10}});
    HeroItem badObtain = Hero(1, "BadObtain");
    badObtain._obtain.type = "steal";
    HeroItem noSpeed = Hero(1, "NoSpeed");
    noSpeed._skillSpd = 0;
    // Four perks against the three slot levels 2, 4 and 6: the fourth would have no level at which
    // to be reached.
    HeroItem tooManyPerks = Hero(1, "Many", {{0, 1}, {0, 1}, {0, 1}, {0, 1}});
    const Case cases[] = {
        {"no starting hero", {Hero(1, "One")}, {2, 4, 6}, "no hero 0"},
        {"perk item out of range", {Hero(0, "Zero"), badPerk}, {2, 4, 6}, "_perks"},
        {"unknown obtain action", {Hero(0, "Zero"), badObtain}, {2, 4, 6}, "_obtain.type"},
        {"a skill that never fires", {Hero(0, "Zero"), noSpeed}, {2, 4, 6}, "_skillSpd"},
        {"more perks than slots", {Hero(0, "Zero"), tooManyPerks}, {2, 4, 6}, "_perks"},
        {"slot levels falling", {Hero(0, "Zero")}, {4, 2}, "_lvsForUp"},
        {"no slot", {Hero(0, "Zero")}, {}, "_lvsForUp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeroScreenData screen = Screen();
        // Slot levels belong to the screen data, not to a hero, so each row brings its own. The
        // rows about heroes use 2, 4, 6 so that the hero is the one thing left to refuse.
        screen._lvsForUp = c.slots;
        try {
            HeroesBase::Set(c.heroes, PerkItems(), screen);
            // Reached when Set returns normally. An exception of another type is not caught here
            // and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const engine::AssetError& e) {
            // The message must name the field, so that whoever edits the data can find the wrong
            // entry; the rest of its wording is free.
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
}

TEST_F(HeroesTest, TheAuthoredCatalogueLoadsWithEveryPerkTypeAndAnObtainActionForEachLockedHero) {
    HeroesBase::LoadAll();
    EXPECT_GE(HeroesBase::forIndex().size(), 7u);
    std::set<int> types;
    for (const auto& [index, hero] : HeroesBase::forIndex()) {
        SCOPED_TRACE(hero->_name);
        // A perk of a hero holds a reference to a perk item, and the item has the type. The set
        // drops repeats, so its final size is the number of different types in use.
        for (const auto& p : hero->_perks) types.insert(static_cast<int>(HeroesBase::Perk(p)->_type));
        // Hero 0 is open from the start and needs no way to be obtained; the other heroes must
        // have an action and a text to show for it.
        if (index != 0) {
            EXPECT_NE(hero->_obtain.type, "none");
            EXPECT_FALSE(hero->_obtain.text.empty());
        }
        // Skill and shot are plain names in the data. Looking both up here finds a misspelt one
        // before a battle needs it.
        EXPECT_TRUE(SkillObjects::Knows(hero->_skill)) << hero->_skill;
        EXPECT_NE(BattlePrefabs::FindProjectile(hero->_shot), nullptr) << hero->_shot;
    }
    EXPECT_EQ(types.size(), 5u);
}

TEST_F(HeroesTest, ANewGameStartsOnHeroZeroAndItsFirstLevelCostsFifteen) {
    SetCatalogue();
    Start();
    EXPECT_TRUE(Saved(0).isOpen);
    EXPECT_TRUE(Saved(0).isEquip);
    EXPECT_EQ(Saved(0).level, 0);
    EXPECT_EQ(DataCalculation::EnhanceHeroPrice(0), 15);
    // Each press spends one gem worth 5 experience by default: two presses leave 10 of the 15
    // needed, and the third reaches exactly 15, which gives level 1 with nothing carried over.
    GiveGems(3);
    Press(2);
    EXPECT_EQ(Saved(0).level, 0);
    EXPECT_EQ(Saved(0).progress, 10);
    Press(1);
    EXPECT_EQ(Saved(0).level, 1);
    EXPECT_EQ(Saved(0).progress, 0);
    EXPECT_EQ(GameData::mastery.skillPoint, 1);
    EXPECT_EQ(GameData::currency.powerGem, 0);
    EXPECT_FALSE(enhance->CanEnhance()) << "no gem left";
}

TEST_F(HeroesTest, ExperienceCarriesOverAndOnePressCanClimbPastSeveralPerkSlots) {
    struct Case {
        const char* what;
        // Experience a gem gives before the boost. The boost's share is truncated: 4 * 0.6 = 2.4
        // adds 2, so 10 + 4 + 2 = 16 pays the 15 for level 1 and leaves 1.
        int level, progress, expPerGem;
        float heroExpBoost;
        int wantLevel, wantProgress;
        // Gains from the press alone. Going from level 0 to 4 passes slots 2 and 4, for 10 damage
        // and 20 health; going from 2 to 5 passes slot 4 alone, for 20 health.
        double wantDamage, wantHealth; // perks of slots 2 and 4 of hero 0
    };
    const Case cases[] = {
        {"10 + 10 reaches 15: level 1 with 5 left", 0, 10, 10, 0, 1, 5, 0, 0},
        {"the mastery boost adds its truncated share", 0, 10, 4, 0.6f, 1, 1, 0, 0},
        {"level 1 costs 19", 1, 0, 18, 0, 1, 18, 0, 0},
        {"one press from 0 to 4 reaches two slots", 0, 0, 15 + 19 + 25 + 33, 0, 4, 0, 10, 20},
        {"a slot already passed is not reached again", 2, 0, 25 + 33 + 43, 0, 5, 0, 0, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Bonuses, currencies and skill points are static and add up, so without the reset a row
        // would start with the gains of the row before.
        scene::ResetGameStatics();
        SetCatalogue();
        // The record takes progress before level, the reverse of the table's columns. It must be
        // in place before Start, which counts the slots this level has already passed.
        Saved(0) = HeroData{true, true, c.progress, c.level, 0};
        Start();
        // Read after Start, so that perks counted on loading are left out. In the last row the
        // damage perk of slot 2 is already in this baseline, and the expected gain is therefore 0.
        const double damageAtStart = GameData::boostDamage, healthAtStart = GameData::boostHealth;
        enhance->_startExpPerCrystal = c.expPerGem;
        GameData::boostHeroExp = c.heroExpBoost;
        GiveGems(1);
        Press(1);
        EXPECT_EQ(Saved(0).level, c.wantLevel);
        EXPECT_EQ(Saved(0).progress, c.wantProgress);
        EXPECT_EQ(GameData::mastery.skillPoint, c.wantLevel - c.level) << "one skill point per level";
        EXPECT_EQ(GameData::boostDamage - damageAtStart, c.wantDamage);
        EXPECT_EQ(GameData::boostHealth - healthAtStart, c.wantHealth);
    }
}

TEST_F(HeroesTest, TheLastSlotIsReachedOnceAndLevelsStopAtOneHundred) {
    SetCatalogue();
    Saved(0) = HeroData{true, true, 0, 5, 0};
    Start();
    // At level 5 slots 2 and 4 are behind, and 6 is the next slot level awaited.
    EXPECT_EQ(enhance->_curlvForUp, 6);
    GiveGems(20);
    // One gem is worth exactly the price of level 5, so the press climbs one level, to 6. The perk
    // there is worth 15 points, stored as the fraction 0.15.
    enhance->_startExpPerCrystal = DataCalculation::EnhanceHeroPrice(5);
    Press(1);
    EXPECT_EQ(Saved(0).level, 6);
    EXPECT_FLOAT_EQ(GameData::boostCritDmg, 0.15f);
    EXPECT_EQ(enhance->_curlvForUp, EnhanceHero::kAfterLastSlot);
    EXPECT_TRUE(levelUp->showing()) << "the level-up pop-up shows the perk";
    // With no slot left to wait for, a further press must leave the bonus at 0.15 and not add the
    // last perk again.
    Press(1);
    EXPECT_FLOAT_EQ(GameData::boostCritDmg, 0.15f);

    // Written straight into the record to stand one level under the limit. The limit is checked
    // before a press and not during the climb, so a huge gem overshoots 100 and the next press
    // spends nothing.
    Saved(0).level = 99;
    Saved(0).progress = 0;
    enhance->_startExpPerCrystal = 1'000'000;
    Press(1);
    EXPECT_GT(Saved(0).level, 100) << "one press may carry the level past 100";
    const int gems = GameData::currency.powerGem;
    Press(1);
    EXPECT_EQ(GameData::currency.powerGem, gems) << "no gem is spent at level 100 and above";
}

TEST_F(HeroesTest, PerksCountForEveryUnlockedHeroActiveOrNotAndOnlyOnce) {
    SetCatalogue();
    Saved(0) = HeroData{true, true, 0, 4, 0};  // attack and health reached
    Saved(1) = HeroData{true, false, 0, 2, 0}; // inactive: gold reached
    // Locked with level 9: its levels would pass every slot, yet they count for nothing while the
    // hero is not open.
    Saved(2) = HeroData{false, false, 0, 9, 0};
    Start();
    EXPECT_EQ(GameData::boostDamage, 10);
    EXPECT_EQ(GameData::boostHealth, 20);
    // Hero 1 at level 2 has passed its first slot, worth 50 points of gold or 0.5; its skill
    // attack perk waits at slot 4, hence the 0 below.
    EXPECT_FLOAT_EQ(GameData::boostGoldObtain, 0.5f);
    EXPECT_FLOAT_EQ(GameData::boostSkillAtk, 0);

    // A locked hero with levels on its record brings them when unlocked, once.
    HeroesBase::Set(
        {Hero(0, "Zero", {{0, 10}, {1, 20}, {4, 15}}), Hero(1, "One", {{3, 50}, {2, 30}}), Hero(2, "Two", {{0, 7}})},
        PerkItems(), Screen());
    // Hero 2 now has a single attack perk of 7 and level 9 on its record. Unlocking it gives 10 +
    // 7 = 17; if the second call counted the perk again the result would be 24.
    EventManager::AddHero(2);
    EventManager::AddHero(2);
    EXPECT_EQ(GameData::boostDamage, 17);
    EXPECT_EQ(manager->_curHero->_index, 2) << "the screen shows the hero just unlocked";
}

TEST_F(HeroesTest, EachPerkTypeRaisesItsBonus) {
    struct Case {
        PerkType type;
        int value;
        // A plain function pointer, which lambdas without captures convert to. The float bonuses
        // are widened to double so that one column can read all five.
        double (*read)();
        double want;
    };
    const Case cases[] = {
        {PerkType::atk, 12, [] { return GameData::boostDamage; }, 12},
        {PerkType::hp, 8, [] { return GameData::boostHealth; }, 8},
        {PerkType::skillAtk, 25, [] { return double{GameData::boostSkillAtk}; }, 0.25},
        {PerkType::goldObtain, 40, [] { return double{GameData::boostGoldObtain}; }, 0.4},
        {PerkType::critDmg, 30, [] { return double{GameData::boostCritDmg}; }, 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        scene::ResetGameStatics();
        HeroPerkItem perk;
        perk._type = c.type;
        // Attack and health add the value as it is, the other three add a hundredth of it: 12
        // twice gives 24 damage, 25 twice gives 0.5 skill attack. The tolerance absorbs float
        // rounding.
        perk.GetValue(c.value);
        perk.GetValue(c.value);
        EXPECT_NEAR(c.read(), 2 * c.want, 1e-6) << "two heroes' perks add up";
    }
}

TEST_F(HeroesTest, CritDamagePerksRaiseTheCriticalPowerByTheirValueInPoints) {
    // Both readings are taken before the perk is applied, so the checks measure its effect and do
    // not depend on the base values.
    const double before = DataCalculation::PowerUpValue(ItemType::crpw);
    const double beforeAtLevel3 = DataCalculation::PowerUpValue(ItemType::crpw, 3);
    HeroPerkItem perk;
    perk._type = PerkType::critDmg;
    perk.GetValue(25);
    EXPECT_NEAR(DataCalculation::PowerUpValue(ItemType::crpw) - before, 25, 1e-4);
    EXPECT_NEAR(DataCalculation::PowerUpValue(ItemType::crpw, 3) - beforeAtLevel3, 25, 1e-4)
        << "the market's preview of the next level counts it too";
    // The battle hero's critical hits, at a sure critical chance.
    GameData::pwData().pwItemsLvl[static_cast<size_t>(ItemType::crch)] = 999;
    auto* hero = Scene().CreateChild("Hero")->AddComponent<Player>();
    // The critical power is a percentage on top of normal damage, and the perk adds its points to
    // it. Were it 50 before, the hit would be 150 / 100 + 0.25 = 1.75 times the player's damage.
    EXPECT_NEAR(hero->Damage() / DataCalculation::PlayerDamage(), (before + 100) / 100 + 0.25, 1e-5);
    perk._description = "Critical damage";
    EXPECT_EQ(perk.Describe(25), "Critical damage 25%");
}

TEST_F(HeroesTest, TheHeroSkillFiresOnlyFromItsLevelAndOnlyForTheActiveHero) {
    SetCatalogue();
    Saved(0) = HeroData{true, true, 0, 2, 0};
    // Well above the skill level but not active, so no attack may come from this hero while hero 0
    // is equipped.
    Saved(1) = HeroData{true, false, 0, 9, 0};
    Start();
    ASSERT_NE(skill, nullptr);
    // Five seconds hold two full periods of 2 s, enough for a skill wrongly switched on to show
    // itself.
    Step(5);
    EXPECT_EQ(skill->attacks, 0) << "level 2 is below the skill level 3";

    // The level-up that reaches the skill level switches it on; it fires every 2 s.
    enhance->_startExpPerCrystal = DataCalculation::EnhanceHeroPrice(2);
    GiveGems(1);
    Press(1);
    EXPECT_EQ(Saved(0).level, 3);
    EXPECT_TRUE(activator->_isActive);
    EXPECT_TRUE(levelUp->showing()) << "the pop-up shows the skill";
    // The rhythm starts when the skill is switched on: nothing at 1.9 s, the first attack by 2.1
    // s, and the second by 4.1 s.
    Step(1.9);
    EXPECT_EQ(skill->attacks, 0);
    Step(0.2);
    EXPECT_EQ(skill->attacks, 1);
    EventManager::Move.Raise(true); // the walk between waves does not pause it
    Step(2);
    EXPECT_EQ(skill->attacks, 2);
    EXPECT_DOUBLE_EQ(skill->lastDamage, DataCalculation::PlayerDamage() * 2);
    const double frozen = skill->attacks;
    // The skill runs on scaled time, so at scale 0 the five seconds add nothing to its timer. The
    // scale is static and must be put back for the steps that follow.
    engine::Time::timeScale = 0; // the death freeze holds it
    Step(5);
    EXPECT_EQ(skill->attacks, frozen);
    engine::Time::timeScale = 1;

    // Hero 1 is not active: its skill does nothing until it is chosen.
    manager->SetData(HeroesBase::Hero(1));
    Step(0.1); // the old skill object goes at the frame's end
    // Showing a hero and choosing it are separate: SetData changes the hero on the screen, and the
    // mark moves when Equip is called.
    EXPECT_EQ(Saved(0).isEquip, true);
    manager->Equip();
    EXPECT_FALSE(Saved(0).isEquip);
    EXPECT_TRUE(Saved(1).isEquip);
    ASSERT_NE(skill, nullptr);
    Step(2.05);
    EXPECT_EQ(skill->attacks, 1) << "the new hero's skill, at its own rhythm";
}

TEST_F(HeroesTest, ASaveWithMoreOrFewerHeroRecordsThanTheCatalogue) {
    {
        SCOPED_TRACE("fewer: grown, kept");
        SetCatalogue();
        // One record for three heroes. Start adds the two missing ones as locked and leaves level
        // 4 and progress 3 alone, so the attack perk of slot 2 still counts.
        GameData::SetHeroes({HeroData{true, false, 3, 4, 0}});
        Start();
        ASSERT_EQ(GameData::heroes().size(), 3u);
        EXPECT_EQ(Saved(0).level, 4);
        EXPECT_EQ(Saved(0).progress, 3);
        EXPECT_FALSE(Saved(2).isOpen);
        EXPECT_EQ(GameData::boostDamage, 10);
    }
    // The two halves share static state; without this the second would begin with the first one's
    // bonuses and records.
    scene::ResetGameStatics();
    {
        SCOPED_TRACE("more: the extra records are kept and never read");
        SetCatalogue();
        std::vector<HeroData> saved(6, HeroData{true, false, 0, 50, 0});
        // The only active mark sits on record 5, past the end of the catalogue. Start gives it to
        // hero 0 but keeps all six records, so the surplus survives a smaller catalogue.
        saved[0].isEquip = false;
        saved[5].isEquip = true; // no hero 5 in the catalogue
        GameData::SetHeroes(saved);
        Start();
        EXPECT_EQ(GameData::heroes().size(), 6u);
        EXPECT_TRUE(Saved(0).isEquip) << "the active record names no hero: hero 0 fights";
        EXPECT_EQ(manager->active()->_index, 0);
    }
}

TEST_F(HeroesTest, TheActiveMarkOnNoHeroOrOnSeveralOrOnALockedOne) {
    struct Case {
        const char* what;
        std::vector<HeroData> saved;
        // Index of the hero that must carry the single active mark once Start has repaired the
        // records. With no usable mark this is hero 0, which is opened too if it was locked.
        int want;
    };
    const Case cases[] = {
        {"none", {{true, false, 0, 0, 0}, {true, false, 0, 0, 0}, {}}, 0},
        {"two: the first stays", {{true, false, 0, 0, 0}, {true, true, 0, 0, 0}, {true, true, 0, 0, 0}}, 1},
        {"on a locked hero", {{true, false, 0, 0, 0}, {false, true, 0, 0, 0}, {}}, 0},
        {"hero 0 missing its unlock", {{false, false, 0, 0, 0}, {}, {}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene::ResetGameStatics();
        SetCatalogue();
        GameData::SetHeroes(c.saved);
        Start();
        int equipped = 0;
        // Each mark counts as 0 or 1, so the sum catches both a missing mark and a second one left
        // standing.
        for (const HeroData& d : GameData::heroes()) equipped += d.isEquip;
        EXPECT_EQ(equipped, 1);
        EXPECT_TRUE(Saved(c.want).isEquip);
        EXPECT_TRUE(Saved(c.want).isOpen);
        EXPECT_EQ(manager->active()->_index, c.want);
    }
}

TEST_F(HeroesTest, DamagedLevelsAndProgressReadAsZero) {
    SetCatalogue();
    // Progress is -50 and level -7. Both are read as 0, after which three gems of 5 reach the 15
    // for level 1 as in a new game.
    GameData::SetHeroes({HeroData{true, true, -50, -7, 0}});
    Start();
    EXPECT_EQ(Saved(0).level, 0);
    EXPECT_EQ(Saved(0).progress, 0);
    GiveGems(3);
    Press(3);
    EXPECT_EQ(Saved(0).level, 1);
    // Progress at the largest int: adding one more gem's experience in 32 bits would overflow.
    // SetHero makes the screen take up the changed record before the press.
    Saved(0) = HeroData{true, true, SafeMath::kIntMax, 0, 0};
    enhance->SetHero(HeroesBase::Hero(0));
    GiveGems(1);
    Press(1);
    EXPECT_GT(Saved(0).level, 100);
    EXPECT_GE(Saved(0).progress, 0);
}

TEST_F(HeroesTest, ALockedHeroIsObtainedByItsAuthoredAction) {
    HeroItem byLevel = Hero(1, "ByLevel");
    // The action, the amount it asks for and the text. A level action compares the amount with the
    // level reached, a gems action spends it.
    byLevel._obtain = {"level", 5, "Clear 5 levels"};
    HeroItem byGems = Hero(2, "ByGems");
    byGems._obtain = {"gems", 100, "100 gems"};
    HeroesBase::Set({Hero(0, "Zero"), byLevel, byGems}, PerkItems(), Screen());
    Start();
    manager->SetData(HeroesBase::Hero(1));
    manager->Obtain();
    EXPECT_FALSE(Saved(1).isOpen) << "level 5 not reached";
    GameData::level.level = 5;
    manager->Obtain();
    EXPECT_TRUE(Saved(1).isOpen);
    EXPECT_FALSE(Saved(1).isEquip) << "obtaining does not choose it";

    manager->SetData(HeroesBase::Hero(2));
    // One gem short of the price, so nothing may open or be spent. The next gem makes exactly 100,
    // which must be enough and leave 0.
    EventManager::AddGems(99, false);
    manager->Obtain();
    EXPECT_FALSE(Saved(2).isOpen);
    EventManager::AddGems(1, false);
    manager->Obtain();
    EXPECT_TRUE(Saved(2).isOpen);
    EXPECT_EQ(GameData::currency.gems, 0);
    manager->Obtain();
    EXPECT_EQ(GameData::currency.gems, 0) << "an unlocked hero is not bought again";
}

TEST_F(HeroesTest, TheCompanionSwingsAndFallsAndThenIdlesAgain) {
    engine::Object* obj = Scene().CreateChild("Companion");
    // Kept inactive until the animation is connected; SetCompanion is what shows the object.
    obj->SetActive(false);
    auto* anim = obj->AddComponent<engine::SkeletonAnimation>();
    auto* companion = obj->AddComponent<HeroCompanion>();
    companion->_animation = anim;
    // Clip names with their lengths in seconds. The steps below run just past them: 0.7 for the
    // attack of 0.6, and 1.1 for the death of 1.
    auto skeleton = BattlePrefabs::Skeleton("wisp", {{"idle", 1}, {"dash", 0.5f}, {"attack", 0.6f}, {"death", 1}});
    companion->SetCompanion(skeleton);
    EXPECT_TRUE(obj->activeSelf());
    EXPECT_EQ(anim->currentTrack(), "idle");
    companion->Attack();
    EXPECT_EQ(anim->currentTrack(), "attack");
    Step(0.7);
    EXPECT_EQ(anim->currentTrack(), "idle");
    // The fall plays through the death freeze, then the companion keeps scaled time again.
    companion->Death();
    engine::Time::timeScale = 0;
    // With time stopped, the fall can end only on unscaled time. That flag must be cleared
    // afterwards, or the idle would keep moving through later freezes.
    Step(1.1);
    EXPECT_EQ(anim->currentTrack(), "idle");
    EXPECT_FALSE(anim->unscaledTime);
    engine::Time::timeScale = 1;
    companion->SetCompanion(nullptr);
    EXPECT_FALSE(obj->activeSelf()) << "a hero without a companion hides it";
    companion->Attack(); // a hidden companion ignores its hero skill
    EXPECT_NE(anim->currentTrack(), "attack");
}

} // namespace
