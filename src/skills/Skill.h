// The area strike: _hitCount strikes, the first at once, then one every _betweenHit
// seconds, walking or not; each shows the skeleton and lands _animationDelay seconds later
// on every enemy on the field, with its explosion and a camera shake.
#pragma once

#include <vector>

#include "skills/SkillBase.h"

class Skill final : public SkillBase {
public:
    void Attack() override;
    void Update() override;
    int strikesLeft() const { return _count; }
    size_t landingsPending() const { return _landings.size(); }

protected:
    // A track ends: the figure leaves unless a strike is still on its way.
    bool HidesAfter(const std::string&) const override { return _landings.empty(); }

private:
    void Land();

    std::vector<float> _landings; // seconds until each strike in the air lands
    float _between = 0;
    int _count = 0;
    bool _completed = true;
};
