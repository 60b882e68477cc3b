// A BulletSkill whose area hits fall on a random point of a fixed stretch of the field
// (_targetBounds) instead of on the target; no sound at the start.
#pragma once

#include "skills/BulletSkill.h"

class SkillFixTarget : public BulletSkill {
protected:
    void StartUse() override { PlayStartEffect(); }
    engine::Vec2 AreaCentre(Enemy* target) override;
};
