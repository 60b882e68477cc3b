// The companion hero's own skill: the companion beside the hero swings, and a second later
// _hitCount shots follow, _betweenHit seconds apart, from two muzzles in turn, at random
// targets; walking does not stop it. A hero skill only: it has no catalogue side.
#pragma once

#include "skills/SkillBase.h"

class SimonaSkill final : public SkillBase {
public:
    static constexpr float kFirstHit = 1;
    void Attack() override;
    void Update() override;
    int count() const { return _count; }

private:
    float _between = 0;
    int _count = 0;
    bool _second = false;
};
