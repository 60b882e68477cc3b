// A fighter who steps in beside the hero: _loops bursts of _hitCount shots at random
// targets, _betweenHit seconds apart with _loopDelay seconds between bursts, the first half
// a second after it arrives; it waits ("idle") while the hero walks.
#pragma once

#include "skills/SkillBase.h"

class SkillCompanion final : public SkillBase {
public:
    static constexpr int kPool = 5;
    static constexpr float kFirstShot = 0.5f;
    void Attack() override;
    void Update() override;
    int loopsLeft() const { return _loopsLeft; }

protected:
    bool HidesAfter(const std::string& track) const override { return track == "end"; }
    int PoolSize() const override { return kPool; }
    void MoveHero(bool isMove) override;

private:
    float _between = 0;
    int _count = 0;
    int _loopsLeft = 0;
};
