/*
 * Adds _strenght to the shared GameData::boostTimes and subtracts it when _left runs out or the
 * object is destroyed. _applied pairs each addition with one subtraction, so a second TakeOff()
 * changes nothing.
 */
#include "skills/SkillForHero.h"

#include "battle/ParticleEffect.h"
#include "core/GameData.h"
#include "engine/Time.h"
#include "skills/SkillStats.h"

void SkillForHero::Attack() {
    SkillStats::Used(_data->_class);
    PlayStartEffect(0);
    // A second cry during the first restarts its time; the bonus is given once.
    if (!_applied) {
        GameData::boostTimes += _data->_strenght;
        _applied = true;
    }
    _left = _data->_lifeTime;
}

void SkillForHero::TakeOff() {
    if (!_applied) return;
    GameData::boostTimes -= _data->_strenght;
    _applied = false;
}

void SkillForHero::Update() {
    if (!_applied) return;
    if (!CountDown(_left)) return;
    if (_startEffectObj) _startEffectObj->Stop();
    TakeOff();
    RaiseComplete();
}

void SkillForHero::OnDestroy() {
    // GameData::boostTimes outlives this object, so a bonus not taken back here would stay in it.
    TakeOff();
    SkillBase::OnDestroy();
}
