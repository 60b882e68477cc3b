/*
 * Attack() starts one wait and Update() strikes once when it is over; -1 marks idle, since 0 is a
 * valid delay.
 */
#include "skills/SkillRaven.h"

#include "engine/Animation.h"
#include "engine/Time.h"
#include "skills/SkillStats.h"

void SkillRaven::Attack() {
    SkillStats::Used(_data->_class);
    PlayTrack("start", false);
    PlayStartEffect();
    ShowLook(true);
    _wait = _data->_animationDelay;
}

void SkillRaven::Update() {
    TickEffects();
    if (_wait < 0) return;
    if (!CountDown(_wait)) return;
    _wait = -1;
    StrikeAll();
    RaiseComplete();
}
