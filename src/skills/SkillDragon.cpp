#include "skills/SkillDragon.h"

#include "engine/Animation.h"

void SkillDragon::StartUse() {
    ShowLook(true);
    PlayTrack("start", false);
    // The breath starts with the first hit, 0.7 s into the use: a queued track waits for the
    // one before it to end, so the wait is what is left of the 0.7 s after "start".
    const float start = _animation ? _animation->Duration("start") : 0;
    QueueTrack("attack", true, start < kFirstHit ? kFirstHit - start : 0);
    PlayStartEffect();
    _between = kFirstHit;
}

void SkillDragon::LastHitFired() {
    RaiseComplete();
    QueueTrack("end", false, kEndDelay);
}

void SkillDragon::MoveHero(bool isMove) {
    SkillFixTarget::MoveHero(isMove);
    if (_count <= 0) return;
    if (isMove) {
        PlayTrack("idle", true);
    } else if (_count < _data->_hitCount) {
        _between = _data->_betweenHit;
        PlayTrack("attack", true);
    }
}
