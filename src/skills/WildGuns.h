// A rack of guns that fire in turn: after _animationDelay seconds, _loops volleys, one shot
// every _betweenHit seconds, each from the next gun (the first shot of a use from the second
// gun); a volley ends when the turn comes back to the first gun. Shots go at the first enemy
// of the line (the boss when it is there); it waits while the hero walks.
#pragma once

#include <vector>

#include "skills/SkillBase.h"

class ParticleEffect;

class WildGuns final : public SkillBase {
public:
    void SetBase(EnemyBase* eBase) override;
    void Attack() override;
    void Update() override;
    int volleysLeft() const { return _loopsLeft; }
    // The gun that fired last.
    int gun() const { return _gun; }

protected:
    bool HidesAfter(const std::string& track) const override { return track == "end"; }
    void MoveHero(bool isMove) override;

private:
    void Shoot();
    // _rows[gun][column]: each gun's own projectiles, one column per volley.
    std::vector<std::vector<IBullet*>> _rows;
    std::vector<ParticleEffect*> _effects;
    float _wait = -1; // until the volleys start
    float _between = 0;
    int _gun = 0;
    int _loopsLeft = 0;
};
