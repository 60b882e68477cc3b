/*
 * Connects each pooled kunai's hitEvent to HitTarget() and leaves the pacing of the throws to
 * ThrowSkill.
 */
#include "skills/SkillKunai.h"

#include "battle/KunaiShot.h"

void SkillKunai::SetBase(EnemyBase* eBase) {
    // Read before the base call fills the pool; subscribing again on a later SetBase() would count
    // one hit twice.
    const bool fresh = _bullets.empty();
    SkillBase::SetBase(eBase);
    if (!fresh) return;
    for (IBullet* b : _bullets)
        if (auto* k = dynamic_cast<KunaiShot*>(b)) k->hitEvent += [this] { HitTarget(); };
}

void SkillKunai::Attack() {
    const engine::Vec2 m = Muzzle();
    Begin({m.x - kHoldOffset, m.y}, _data->_animationDelay);
}

void SkillKunai::Update() {
    if (ThrowDue()) ThrowNext(_data->_animationDelay);
}
