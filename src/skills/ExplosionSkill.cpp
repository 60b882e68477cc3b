/*
 * Each hit of the inherited burst becomes an area shot whose muzzle and centre are one point, the
 * target's position, with only shown enemies in its list.
 */
#include "skills/ExplosionSkill.h"

#include "battle/Enemy.h"
#include "battle/IBullet.h"
#include "skills/SkillStats.h"

void ExplosionSkill::Hit() {
    Enemy* target = FirstTarget();
    if (!target) return;
    IBullet* bullet = FreeBullet();
    if (!bullet) return;
    const engine::Vec2 at = target->GetPosition();
    const double damage = HitDamage();
    const std::vector<ITarget*> list = AreaList(target, at, true);
    SkillStats::MoreDamage(_data->_class, damage * static_cast<double>(list.size() - 1));
    bullet->AOEShot(damage, at, at, list);
}
