// A SkillFixTarget with a beast that shows itself: "start", then "attack" looping while it
// breathes, "idle" while the hero walks, and "end" when the last hit has left.
#pragma once

#include "skills/SkillFixTarget.h"

class SkillDragon final : public SkillFixTarget {
public:
    static constexpr float kFirstHit = 0.7f;
    static constexpr float kEndDelay = 0.3f;

protected:
    bool HidesAfter(const std::string& track) const override { return track == "end"; }
    void StartUse() override;
    void LastHitFired() override;
    void MoveHero(bool isMove) override;
};
