// A flock that sweeps the field once: _animationDelay seconds after the start every enemy
// on the field takes one hit; walking does not stop it.
#pragma once

#include "skills/SkillBase.h"

class SkillRaven final : public SkillBase {
public:
    void Attack() override;
    void Update() override;
    bool waiting() const { return _wait >= 0; }

protected:
    bool HidesAfter(const std::string&) const override { return true; }

private:
    float _wait = -1;
};
