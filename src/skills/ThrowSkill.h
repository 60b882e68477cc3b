// Shared by the members that throw their whole pool one projectile at a time and end when
// every thrown one has reported its hit through HitTarget().
#pragma once

#include "skills/SkillBase.h"

class ThrowSkill : public SkillBase {
public:
    // One thrown projectile has struck (or found its target gone).
    void HitTarget();
    int thrownLeft() const { return _count; }
    int hits() const { return _hits; }
    bool running() const { return _running; }

protected:
    // Shows the whole pool at `at` and starts the throws, the first `firstIn` seconds on.
    void Begin(engine::Vec2 at, float firstIn);
    // Counts down to the next throw; true when one is due (suspended while the hero walks).
    bool ThrowDue();
    // Throws the next projectile, last of the pool first, and waits `next` seconds.
    void ThrowNext(float next);

    float _between = 0;
    int _count = 0;
    int _hits = 0;
    bool _running = false;
};
