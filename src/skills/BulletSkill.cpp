/*
 * Attack only arms a counter and a timer; Update spends them, one hit whenever the timer falls
 * due. A hit picks a target, borrows an idle projectile and launches it, and the last one ends the
 * use through LastHitFired.
 */
#include "skills/BulletSkill.h"

#include "battle/Enemy.h"
#include "battle/IBullet.h"
#include "engine/Time.h"
#include "skills/SkillStats.h"

void BulletSkill::Attack() {
    SkillStats::Used(_data->_class);
    _between = 0;
    _count = _data->_hitCount;
    StartUse();
}

void BulletSkill::StartUse() {
    PlaySound(_data->_sound);
    PlayStartEffect();
}

void BulletSkill::Update() {
    // Stands before the return so that the start effect still stops after the burst or during a
    // walk.
    TickEffects();
    if (_count <= 0 || _isMoved) return;
    if (!CountDown(_between)) return;
    Hit();
    _between = _data->_betweenHit;
    if (--_count == 0) LastHitFired();
}

engine::Vec2 BulletSkill::AreaCentre(Enemy* target) { return target->GetPosition(); }

void BulletSkill::Hit() {
    if (Enemy* target = RandomTarget()) FireAt(target, Muzzle());
}

void BulletSkill::FireAt(Enemy* target, engine::Vec2 muzzle) {
    IBullet* bullet = FreeBullet();
    if (!bullet) return; // every projectile is in flight: the hit still counts
    const double damage = HitDamage();
    if (_data->_isAOE) {
        const engine::Vec2 centre = AreaCentre(target);
        const std::vector<ITarget*> list = AreaList(target, centre, false);
        // HitDamage has already reported one hit, so the list adds size - 1 more: four entries at
        // 10 damage add 30.
        SkillStats::MoreDamage(_data->_class, damage * static_cast<double>(list.size() - 1));
        bullet->AOEShot(damage, muzzle, centre, list);
    } else if (_data->_isAll) {
        bullet->ShotForEnemy(damage, muzzle, _enemyBase);
    } else {
        bullet->Shot(damage, muzzle, target->GetPosition(), target);
    }
}
