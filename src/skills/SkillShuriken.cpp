/*
 * Connects the pooled shuriken to HitTarget() when the pool is first filled, and adds the opening
 * fan to the throws that ThrowSkill paces.
 */
#include "skills/SkillShuriken.h"

#include "battle/ShurikenShot.h"
#include "battle/WorldUnit.h"
#include "engine/Object.h"
#include "engine/Time.h"

void SkillShuriken::SetBase(EnemyBase* eBase) {
    const bool fresh = _bullets.empty();
    SkillBase::SetBase(eBase);
    if (!fresh) return;
    const int n = static_cast<int>(_bullets.size());
    for (int i = 0; i < n; ++i) {
        auto* s = dynamic_cast<ShurikenShot*>(_bullets[static_cast<size_t>(i)]);
        if (!s) continue;
        s->hitEvent += [this] { HitTarget(); };
        // The first of five shuriken gets layer 5 and the last gets 1.
        s->SetSortLayer(n - i);
    }
}

void SkillShuriken::Update() {
    const bool due = ThrowDue();
    // Before the first throw they open like a fan: shuriken i drifts right at i units a second.
    if (!_isMoved && _count == static_cast<int>(_bullets.size()) && _between > 0.4f && _between <= 0.6f) {
        // The window from 0.6 down to 0.4 lasts about 0.2 s, so shuriken 3 drifts about 0.6 units
        // while shuriken 0 stays in place.
        const float dt = engine::Time::deltaTime;
        for (size_t i = 0; i < _bullets.size(); ++i)
            _bullets[i]->BulletObject()->localPosition.x += WorldUnit::Px(static_cast<float>(i)) * dt;
    }
    if (due) ThrowNext(_data->_betweenHit);
}
