// A seeded set of three enemies standing at the right of the field, with health to spare,
// and skills from records of the test's own on skill buttons of their own.
#pragma once

#include <string>

#include "battle/BattleFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "skills/ISkill.h"
#include "skills/SkillBase.h"
#include "skills/SkillButton.h"
#include "skills/SkillObjects.h"
#include "skills/SkillStats.h"

constexpr double kFrame = 1.0 / 60;

class SkillFixture : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        data.Add("Battle/Projectiles", "skills.json",
                 R"([{"id":"stone","sprite":"stone","size":{"x":10,"y":10},"speed":1500,"height":0,"spreadHeight":0},
                     {"id":"burst","sprite":"burst","size":{"x":60,"y":60},"speed":600,"height":0,"spreadHeight":0},
                     {"id":"blade","sprite":"blade","size":{"x":20,"y":8},"speed":2000,"height":0,"spreadHeight":0}])");
        // Enemies with health to spare, so that no hit kills.
        GameData::level.level = 30;
        base = Scene().CreateChild("Enemies")->AddComponent<EnemyBase>();
        base->_sHandler.startPosition = {{600, 400}, {600, 420}, {600, 440}, {600, 460}};
        base->_sHandler.endPosition = {200, 430};
        base->_sHandler.speed = 0.001f; // they stay where they come in
        base->_sHandler.attackDelay = 1000;
        base->CreateBase();
        for (int i = 0; i < 3; ++i) base->_enemies[static_cast<size_t>(i)]->Action();
        full = DataCalculation::EnemyHealth(false);
    }
    // The skill of `record` on a button of its own, charging at `speed` uses a second.
    // A skill object of `record` under the scene, counting its provider evaluations.
    SkillBase& Make(const std::string& record) {
        SkillObjects::Reset();
        data.Add("SkillObjects", "s" + std::to_string(++files) + ".json", record);
        const SkillObjectData& d = SkillObjects::All().back();
        ISkill* skill = SkillObjects::Create(Scene(), d._name);
        skill->SetDamage([this](SummonItem*) {
            ++evaluations;
            return 1.0;
        });
        cls = d._class;
        return *dynamic_cast<SkillBase*>(skill);
    }
    // The skill of `record` on a button of its own, charging at `speed` uses a second, in
    // automatic use.
    SkillButton& Equip(const std::string& record, float speed) {
        SkillBase& skill = Make(record);
        engine::Object* b = Scene().CreateChild("Slot");
        auto* button = b->AddComponent<SkillButton>();
        button->_button = b->AddComponent<engine::ui::Button>();
        button->_porgress = b->CreateChild("Fill")->AddComponent<engine::ui::Image>();
        button->_eBase = base;
        button->_isAuto = true;
        button->Init();
        button->SetData(skill.GetObject(), speed, "icon", "back");
        return *button;
    }
    double DamageTaken() const {
        double d = 0;
        for (Enemy* e : base->_enemies)
            if (e->shown()) d += full - e->health();
        return d;
    }
    int TargetsHit() const {
        int n = 0;
        for (Enemy* e : base->_enemies) n += e->shown() && e->health() < full ? 1 : 0;
        return n;
    }
    long Uses() const {
        auto it = SkillStats::byClass().find(cls);
        return it == SkillStats::byClass().end() ? 0 : it->second.uses;
    }
    long Completions() const {
        auto it = SkillStats::byClass().find(cls);
        return it == SkillStats::byClass().end() ? 0 : it->second.completions;
    }

    EnemyBase* base = nullptr;
    double full = 0;
    int evaluations = 0;
    int files = 0;
    std::string cls;
};
