#include "skills/SkillDragon.h"

#include "engine/Animation.h"

void SkillDragon::StartUse() {
    ShowLook(true);
    PlayTrack("start", false);
    QueueTrack("attack", true, kFirstHit);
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
