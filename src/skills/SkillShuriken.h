// Shuriken fanned out at the muzzle, then thrown one every _betweenHit seconds from one
// second after the start, the last of the pool first; each seeks the boss or the last
// enemy on the field and reports its hit. The use ends after _hitCount reported hits.
#pragma once

#include "skills/SkillBase.h"

class SkillShuriken final : public SkillBase {
public:
    static constexpr float kFirstThrow = 1;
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
