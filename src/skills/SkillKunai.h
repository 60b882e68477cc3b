// A fan of kunai held beside the muzzle and thrown one every _animationDelay seconds, the
// last of the pool first; each seeks the boss or the last enemy on the field. The use ends
// when every thrown kunai has struck: each kunai's arrival calls HitTarget().
#pragma once

#include "skills/ThrowSkill.h"

class SkillKunai final : public ThrowSkill {
public:
    // How far left of the muzzle the held kunai wait, pixels.
    static constexpr float kHoldOffset = 10;
    void SetBase(EnemyBase* eBase) override;
    void Attack() override;
    void Update() override;
};
