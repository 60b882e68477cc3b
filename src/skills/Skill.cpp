/*
 * Two kinds of timer run side by side: _between spaces the starts of the strikes, and _landings
 * holds a countdown for each strike in the air. Strikes therefore overlap when _animationDelay is
 * longer than _betweenHit.
 */
#include "skills/Skill.h"

#include "battle/GroundMover.h"
#include "battle/ParticleEffect.h"
#include "core/EventManager.h"
#include "engine/Animation.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "skills/SkillStats.h"

void Skill::Attack() {
    SkillStats::Used(_data->_class);
    PlayTrack("start", false);
    // Land may have moved the explosion onto the scrolling ground, so a new use fetches it back
    // first.
    if (_explosionObj) _explosionObj->ReturnTo(object());
    PlaySound(_data->_sound);
    _count = _data->_hitCount;
    _between = 0;
    _completed = false;
}

void Skill::Update() {
    const float dt = engine::Time::deltaTime;
    // Landings first: a strike due this frame lands before the next one starts.
    for (size_t i = 0; i < _landings.size();) {
        if (CountDown(_landings[i], dt)) {
            // The index stays put here, because the next countdown slides into the erased place.
            _landings.erase(_landings.begin() + static_cast<long>(i));
            Land();
        } else {
            ++i;
        }
    }
    if (_count <= 0) return;
    if (!CountDown(_between, dt)) return;
    ShowLook(true);
    PlayTrack("attack", false);
    _landings.push_back(_data->_animationDelay);
    _between = _data->_betweenHit;
    --_count;
}

void Skill::Land() {
    if (_explosionObj) {
        if (GroundMover::movObject) _explosionObj->object()->SetParent(GroundMover::movObject, -1, true);
        _explosionObj->Play();
    }
    StrikeAll();
    if (_data->_shackeAmplitude > 0) EventManager::ShakeCamera.Raise(_data->_shackeAmplitude);
    // Several landings may find _count at 0; _completed lets only one of them report the end.
    if (_count <= 0 && !_completed) {
        _completed = true;
        RaiseComplete();
    }
}
