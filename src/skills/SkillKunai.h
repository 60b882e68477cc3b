// A fan of kunai held beside the muzzle and thrown one every _animationDelay seconds, the
// last of the pool first; each seeks the boss or the last enemy on the field. The use ends
// when every thrown kunai has struck, which each kunai reports by calling HitTarget().
#pragma once

#include "skills/SkillBase.h"

class SkillKunai final : public SkillBase {
public:
    // How far left of the muzzle the held kunai wait, pixels.
    static constexpr float kHoldOffset = 10;
    void SetBase(EnemyBase* eBase) override;
    void Attack() override;
    void Update() override;
    void HitTarget();
    int thrownLeft() const { return _count; }
    int hits() const { return _hits; }

private:
    float _between = 0;
    int _count = 0;
    int _hits = 0;
    bool _running = false;
};
