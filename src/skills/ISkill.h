// The contract of every skill object, whoever drives it: a skill button in battle, the
// active hero's skill timer, or a relic. A use starts with Attack(), unfolds over the
// frames that follow, takes each hit's damage from the damage provider and reports its
// end through CompleteActionEvent().
#pragma once

#include <functional>

#include "engine/Event.h"

namespace engine {
class Object;
}
class EnemyBase;
class SummonItem;

class ISkill {
public:
    // The damage of one hit for the item the skill stands for; evaluated once per hit (per
    // target for skills that strike every enemy), so each evaluation rolls its own crit.
    using SDamage = std::function<double(SummonItem*)>;

    virtual ~ISkill() = default;
    // Starts one use; a second call during a use sets the counters back to their start.
    virtual void Attack() = 0;
    // The battle's enemy set; skills that fire projectiles build their pool here.
    virtual void SetBase(EnemyBase* eBase) = 0;
    // The damage provider; replaces any earlier one.
    virtual void SetDamage(SDamage provider) = 0;
    virtual SummonItem* GetSummonItem() const = 0;
    virtual void SetSummonItem(SummonItem* item) = 0;
    // The skill's own scene object (the one to clone).
    virtual engine::Object* GetObject() = 0;
    // Raised when a use has finished.
    virtual engine::Event<>& CompleteActionEvent() = 0;
};
