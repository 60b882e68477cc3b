/*
 * Attack starts the companion's swing and arms the timer; Update then fires the shots and raises
 * completion with the last.
 */
#include "skills/SimonaSkill.h"

#include "battle/Enemy.h"
#include "battle/IBullet.h"
#include "battle/ICompanion.h"
#include "battle/Player.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "skills/SkillStats.h"

void SimonaSkill::Attack() {
    SkillStats::Used(_data->_class);
    if (Player* hero = object()->root()->GetComponentInChildren<Player>())
        if (hero->_companion) hero->_companion->Attack();
    PlaySound(_data->_sound);
    _between = kFirstHit;
    _count = _data->_hitCount;
    // Every use opens from the first muzzle, even when the one before was cut short.
    _second = false;
}

void SimonaSkill::Update() {
    if (_count <= 0) return;
    if (!CountDown(_between)) return;
    const engine::Vec2 muzzle = (_second ? _data->_secondShotPos : _data->_firstShotPos).vec();
    // Flipped before the target is known, so the muzzles keep alternating when a shot finds no
    // target or no idle projectile; such a shot still uses up its count below.
    _second = !_second;
    if (Enemy* target = RandomTarget()) {
        if (IBullet* b = FreeBullet()) {
            const double damage = HitDamage();
            if (_data->_isAOE) {
                const std::vector<ITarget*> list = AreaList(target, target->GetPosition(), false);
                SkillStats::MoreDamage(_data->_class, damage * static_cast<double>(list.size() - 1));
                b->AOEShot(damage, muzzle, target->GetPosition(), list);
            } else
                b->Shot(damage, muzzle, target->GetPosition(), target);
        }
    }
    _between = _data->_betweenHit;
    if (--_count == 0) RaiseComplete();
}
