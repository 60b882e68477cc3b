/*
 * Runs a use from Begin, which arms the whole pool, through timed throws to the hit that raises
 * completion.
 */
#include "skills/ThrowSkill.h"

#include "battle/IBullet.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "skills/SkillStats.h"

void ThrowSkill::Begin(engine::Vec2 at, float firstIn) {
    SkillStats::Used(_data->_class);
    for (IBullet* b : _bullets) {
        b->BulletObject()->SetPosition(at);
        b->BulletObject()->SetActive(true);
    }
    PlayStartEffect();
    _count = static_cast<int>(_bullets.size());
    _between = firstIn;
    _hits = 0;
    _running = _count > 0;
}

bool ThrowSkill::ThrowDue() {
    TickEffects();
    // Returns before the countdown, so the wait freezes while the hero walks and resumes where it
    // stood.
    if (_count <= 0 || _isMoved) return false;
    return CountDown(_between);
}

void ThrowSkill::ThrowNext(float next) {
    // Lowered first so the count doubles as the index: a pool of 5 throws 4, 3, 2, 1, 0.
    --_count;
    _bullets[static_cast<size_t>(_count)]->ShotForEnemy(HitDamage(), Muzzle(), _enemyBase);
    _between = next;
}

void ThrowSkill::HitTarget() {
    if (!_running) return;
    if (++_hits >= static_cast<int>(_bullets.size())) {
        _running = false;
        RaiseComplete();
    }
}
