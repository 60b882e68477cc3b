// The reference member: a burst of _hitCount projectiles, the first at once, then one every
// _betweenHit seconds, each at a random target (the boss first), as a single shot, an area
// shot or a seeking shot; suspended while the hero walks; complete when the last one leaves.
#pragma once

#include "skills/SkillBase.h"

class BulletSkill : public SkillBase {
public:
    void Attack() override;
    void Update() override;
    int count() const { return _count; }
    float between() const { return _between; }

protected:
    // What a use shows and plays at its start.
    virtual void StartUse();
    // One hit of the sequence.
    virtual void Hit();
    virtual void LastHitFired() { RaiseComplete(); }
    // Where an area hit is centred and aimed.
    virtual engine::Vec2 AreaCentre(Enemy* target);
    void FireAt(Enemy* target, engine::Vec2 muzzle);

    float _between = 0;
    int _count = 0;
};
