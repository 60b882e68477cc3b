// Shuriken fanned out at the muzzle, then thrown one every _betweenHit seconds from one
// second after the start, the last of the pool first; each seeks the boss or the last
// enemy on the field and reports its hit. The use ends after _hitCount reported hits.
#pragma once

#include "skills/ThrowSkill.h"

class SkillShuriken final : public ThrowSkill {
public:
    static constexpr float kFirstThrow = 1;
    void SetBase(EnemyBase* eBase) override;
    void Attack() override { Begin(Muzzle(), kFirstThrow); }
    void Update() override;
};
