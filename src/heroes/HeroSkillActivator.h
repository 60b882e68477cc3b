// The active hero's skill: a skill object made from the hero's `_skill`, fired every
// 1 / `_skillSpd` seconds of scaled time once the hero has reached its skill level. The
// timer neither waits for the skill to finish nor pauses while the hero walks.
#pragma once

#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Subscription.h"
#include "engine/Vec2.h"

namespace engine {
class Object;
}
class EnemyBase;
class HeroItem;
class ISkill;
class SummonItem;

class HeroSkillActivator final : public engine::Behaviour {
public:
    // Makes the skill object `name` under `parent`; null when there is no such skill.
    using SkillFactory = std::function<ISkill*(engine::Object& parent, const std::string& name)>;

    EnemyBase* _enemies = nullptr;
    SkillFactory _createSkill;

    const HeroItem* _hero = nullptr;
    ISkill* _currentSkill = nullptr;
    float _spd = 0;
    float _delay = 0;
    bool _isActive = false;

    // Hero skill uses since process start (the run report).
    static inline long fired = 0;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Drops the previous hero skill and makes `hero`'s at `position`.
    void SetNewSkill(const HeroItem* hero, engine::Vec2 position);
    // On while the hero is the active one and has reached its skill level.
    void SetActive();
    double Damage(SummonItem* item) const;

private:
    void DropSkill();
    engine::Subscription _subs;
};
