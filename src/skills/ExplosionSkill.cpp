#include "skills/ExplosionSkill.h"

#include "battle/Enemy.h"
#include "battle/IBullet.h"

void ExplosionSkill::Hit() {
    Enemy* target = FirstTarget();
    if (!target) return;
    IBullet* bullet = FreeBullet();
    if (!bullet) return;
    const engine::Vec2 at = target->GetPosition();
    const double damage = HitDamage();
    bullet->AOEShot(damage, at, at, AreaList(target, at, true));
}
