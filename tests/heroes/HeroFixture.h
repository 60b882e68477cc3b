// A hero screen's managers on a scene of their own, over a small catalogue the tests write
// themselves: three slot levels, a few heroes, and a stand-in skill that counts its uses.
#pragma once

#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/Object.h"
#include "heroes/EnhanceHero.h"
#include "heroes/HeroLevelUpPresentation.h"
#include "heroes/HeroManager.h"
#include "heroes/HeroSkillActivator.h"
#include "heroes/HeroesBase.h"
#include "heroes/PerkObject.h"
#include "skills/ISkill.h"

// Stands in for a real skill. It records how often it was used, the last damage it worked out and
// the base it was given, so tests can read these directly.
class CountingSkill final : public engine::Behaviour, public ISkill {
public:
    int attacks = 0;
    double lastDamage = 0;
    EnemyBase* base = nullptr;
    void Attack() override {
        ++attacks;
        // The damage is asked for at the moment of the attack and without a target, so the
        // provider has to accept null. Without a provider the attack still counts and lastDamage
        // keeps its value.
        if (_damage) lastDamage = _damage(nullptr);
    }
    void SetBase(EnemyBase* eBase) override { base = eBase; }
    void SetDamage(SDamage provider) override { _damage = std::move(provider); }
    SummonItem* GetSummonItem() const override { return nullptr; }
    void SetSummonItem(SummonItem*) override {}
    engine::Object* GetObject() override { return object(); }
    engine::Event<>& CompleteActionEvent() override { return _complete; }

private:
    SDamage _damage;
    engine::Event<> _complete;
};

// Call SetCatalogue first and then Start, because Start reads the screen data from the catalogue.
// The pointers below stay null until Start has run.
class HeroFixture : public GameFixture {
protected:
    using PerkType = EnumData::PerkType;

    // The default skill name is the one that Start's factory knows. Any other name gives a hero
    // whose skill cannot be created.
    static HeroItem Hero(int index, std::string name, std::vector<HeroItem::PerksData> perks = {},
                         int openSkillLevel = 3, std::string skill = "Counting") {
        HeroItem h;
        h._index = index;
        h._name = std::move(name);
        h._skeletonAsset = "hero_" + std::to_string(index);
        h._delayShot = 0.25f;
        h._openSkillLevel = openSkillLevel;
        h._skill = std::move(skill);
        h._skillSpd = 0.5f;
        h._skilldmgMult = 2;
        h._perks = std::move(perks);
        return h;
    }
    // One perk item per perk type, in the type's order.
    static std::vector<HeroPerkItem> PerkItems() {
        std::vector<HeroPerkItem> items;
        const char* names[] = {"Attack", "Health", "Skill power", "Coins", "Crit damage"};
        // names is indexed by perk type, so a new type up to critDmg needs a text of its own here,
        // or the loop reads past the array.
        for (int t = 0; t <= static_cast<int>(PerkType::critDmg); ++t) {
            HeroPerkItem p;
            p._index = t;
            p._type = static_cast<PerkType>(t);
            p._enableIcon = "on_" + std::to_string(t);
            p._disableIcon = "off_" + std::to_string(t);
            p._description = names[t];
            items.push_back(p);
        }
        return items;
    }
    static HeroScreenData Screen() {
        HeroScreenData s;
        // One perk slot is made for each of these hero levels, so the length of this list sets the
        // number of slots.
        s._lvsForUp = {2, 4, 6};
        s._startExpPerCrystal = 5;
        return s;
    }
    // Three heroes: 0 with attack / health / crit perks, 1 with gold / skill perks, 2 none.
    static void SetCatalogue() {
        // In each perk pair the first number is the index of a perk item below: hero 0 uses items
        // 0, 1 and 4. Hero 2 has none, which covers the empty list.
        HeroesBase::Set(
            {Hero(0, "Zero", {{0, 10}, {1, 20}, {4, 15}}), Hero(1, "One", {{3, 50}, {2, 30}}), Hero(2, "Two")},
            PerkItems(), Screen());
    }

    // Builds the managers, as the hero screen would, and starts them.
    void Start() {
        engine::Object* obj = Scene().CreateChild("Heroes");
        // Kept inactive until all components exist and point to each other. Activating earlier
        // could start one of them with empty fields.
        obj->SetActive(false);
        enhance = obj->AddComponent<EnhanceHero>();
        enhance->_startExpPerCrystal = HeroesBase::Screen()._startExpPerCrystal;
        for (int lv : HeroesBase::Screen()._lvsForUp) {
            auto* slot = obj->CreateChild("Slot")->AddComponent<PerkObject>();
            slot->_level = lv;
            enhance->_perkSlots.push_back(slot);
        }
        popupPanel = obj->CreateChild("LevelUp");
        // The panel starts hidden, so a test that sees it active knows that a level-up opened it.
        popupPanel->SetActive(false);
        levelUp = obj->AddComponent<HeroLevelUpPresentation>();
        levelUp->_panel = popupPanel;
        enhance->_levelUp = levelUp;
        activator = obj->AddComponent<HeroSkillActivator>();
        // Stands in for the game's skill creation. It keeps the latest skill in the fixture so
        // tests can count its attacks, and returns null for unknown names, which lets a test try a
        // hero without a usable skill.
        activator->_createSkill = [this](engine::Object& parent, const std::string& name) -> ISkill* {
            if (name != "Counting") return nullptr;
            skill = parent.CreateChild(name)->AddComponent<CountingSkill>();
            return skill;
        };
        manager = obj->AddComponent<HeroManager>();
        manager->_enhance = enhance;
        manager->_activator = activator;
        obj->SetActive(true);
        // Init comes last, once the object is active and the manager has both its helpers.
        manager->Init();
    }
    // The index is not checked, so it has to be that of a hero in the saved list.
    static HeroData& Saved(int index) { return GameData::heroes()[static_cast<size_t>(index)]; }
    static void GiveGems(int n) { EventManager::AddCurrency(EnumData::CurrencyType::powerGem, n, false); }
    // Spends `n` power gems on the shown hero.
    void Press(int n) {
        // Each call is one press of the button, so a level-up in the middle of the row happens
        // just as it would for a player.
        for (int i = 0; i < n; ++i) enhance->Enhance();
    }

    EnhanceHero* enhance = nullptr;
    HeroLevelUpPresentation* levelUp = nullptr;
    engine::Object* popupPanel = nullptr;
    HeroSkillActivator* activator = nullptr;
    HeroManager* manager = nullptr;
    CountingSkill* skill = nullptr;
};
