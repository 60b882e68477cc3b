// A battle cry: for _lifeTime seconds the hero attacks _strenght more times a second.
// Destroying the skill during the cry takes the bonus back as well.
#pragma once

#include "skills/SkillBase.h"

class SkillForHero final : public SkillBase {
public:
    void Attack() override;
    void Update() override;
    void OnDestroy() override;
    bool applied() const { return _applied; }

private:
    void TakeOff();
    float _left = 0;
    bool _applied = false;
};
