/*
 * Runs the bursts as one countdown: Attack() loads _between, _count and _loopsLeft, and each
 * elapsed wait in Update() spends one shot until both counters run out, which raises the
 * completion and plays "end". While _isMoved is set the countdown stands still and the counters
 * keep their values.
 */
#include "skills/SkillCompanion.h"

#include "battle/Enemy.h"
#include "battle/IBullet.h"
#include "engine/Animation.h"
#include "engine/Time.h"
#include "skills/SkillStats.h"

void SkillCompanion::Attack() {
    SkillStats::Used(_data->_class);
    ShowLook(true);
    PlayTrack("start", false);
    _between = kFirstShot;
    _count = _data->_hitCount;
    _loopsLeft = _data->_loops;
}

void SkillCompanion::MoveHero(bool isMove) {
    SkillBase::MoveHero(isMove);
    if (isMove && _loopsLeft > 0) PlayTrack("idle", true);
}

void SkillCompanion::Update() {
    TickEffects();
    if (_loopsLeft <= 0 || _isMoved) return;
    if (!CountDown(_between)) return;
    if (Enemy* target = RandomTarget()) {
        PlayTrack("attack", false);
        if (IBullet* b = FreeBullet()) b->Shot(HitDamage(), Muzzle(), target->GetPosition(), target);
    }
    // A shot is spent even when no target was found. With _hitCount 3 and _loops 2 the waits are
    // 0.5 s, two of _betweenHit, one _loopDelay and two more of _betweenHit.
    if (--_count > 0) {
        _between = _data->_betweenHit;
        return;
    }
    if (--_loopsLeft > 0) {
        _count = _data->_hitCount;
        _between = _data->_loopDelay;
        return;
    }
    RaiseComplete();
    PlayTrack("end", false);
}
