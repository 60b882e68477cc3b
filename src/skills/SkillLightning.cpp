/*
 * Separates the start of a bolt from its damage: Strike() shows the bolt and queues a Landing, and
 * Update() deals the damage when that entry's own wait is over. _between paces the bolts, so
 * several landings are pending at once when _betweenHit is shorter than _animationDelay. The
 * completion comes one _betweenHit after the last bolt starts, whether or not its landing is done.
 */
#include "skills/SkillLightning.h"

#include "battle/Enemy.h"
#include "battle/EnemyBase.h"
#include "core/EventManager.h"
#include "engine/Animation.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "skills/SkillStats.h"

void SkillLightning::Attack() {
    SkillStats::Used(_data->_class);
    _count = _data->_hitCount;
    _between = 0;
    _running = true;
}

void SkillLightning::Update() {
    const float dt = engine::Time::deltaTime;
    // The index moves on only when nothing was erased, since erase() shifts the next entry into
    // place i. This loop runs ahead of the _running check so that pending bolts still land after
    // the use has ended.
    for (size_t i = 0; i < _landings.size();) {
        Landing& l = _landings[i];
        if (!CountDown(l.wait, dt)) {
            ++i;
            continue;
        }
        // Copied out because erase() invalidates l.
        LiveRef<Enemy> target = l.target;
        _landings.erase(_landings.begin() + static_cast<long>(i));
        // An enemy that died while the bolt came down is not hit again.
        if (Enemy* e = target.get(); e && e->shown()) e->TakeDamage(HitDamage());
        if (_data->_shackeAmplitude > 0) EventManager::ShakeCamera.Raise(_data->_shackeAmplitude);
    }
    if (!_running) return;
    if (!CountDown(_between, dt)) return;
    if (_count <= 0) {
        _running = false;
        RaiseComplete();
        return;
    }
    Strike();
}

void SkillLightning::Strike() {
    Enemy* target = nullptr;
    if (_enemyBase) {
        if (Enemy* b = _enemyBase->boss(); b && b->shown()) target = b;
        if (!target) target = _enemyBase->RandomShown();
    }
    if (!target) {
        _between = kRetry;
        return;
    }
    if (_animation) {
        // The bolt comes down from above and ends at the enemy's feet.
        const engine::Vec2 feet = target->GetPosition();
        // With a _size.y of 120 the figure is placed 60 pixels above the feet.
        _animation->object()->SetPosition({feet.x, feet.y - _data->_size.y / 2});
        ShowLook(true);
    }
    PlayTrack("attack", false);
    PlaySound(_data->_sound);
    _landings.push_back({_data->_animationDelay, LiveRef<Enemy>(target)});
    _between = _data->_betweenHit;
    --_count;
}
