#include "skills/SkillShuriken.h"

#include "battle/IBullet.h"
#include "battle/ShurikenShot.h"
#include "battle/WorldUnit.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "skills/SkillStats.h"

void SkillShuriken::SetBase(EnemyBase* eBase) {
    const bool fresh = _bullets.empty();
    SkillBase::SetBase(eBase);
    if (!fresh) return;
    const int n = static_cast<int>(_bullets.size());
    for (int i = 0; i < n; ++i) {
        auto* s = dynamic_cast<ShurikenShot*>(_bullets[static_cast<size_t>(i)]);
        if (!s) continue;
        s->hitEvent += [this] { HitTarget(); };
        s->SetSortLayer(n - i);
    }
}

void SkillShuriken::Attack() {
    SkillStats::Used(_data->_class);
    for (IBullet* b : _bullets) {
        b->BulletObject()->SetPosition(Muzzle());
        b->BulletObject()->SetActive(true);
    }
    PlayStartEffect();
    _between = kFirstThrow;
    _count = static_cast<int>(_bullets.size());
    _hits = 0;
    _running = _count > 0;
}

void SkillShuriken::Update() {
    TickEffects();
    if (_count <= 0 || _isMoved) return;
    const float dt = engine::Time::deltaTime;
    _between -= dt;
    // Before the first throw they open like a fan: shuriken i drifts right at i units a second.
    if (_count == static_cast<int>(_bullets.size()) && _between > 0.4f && _between <= 0.6f) {
        for (size_t i = 0; i < _bullets.size(); ++i) {
            engine::Object* o = _bullets[i]->BulletObject();
            if (!_bullets[i]->isShot()) o->localPosition.x += WorldUnit::Px(static_cast<float>(i)) * dt;
        }
    }
    if (_between > 0) return;
    --_count;
    IBullet* s = _bullets[static_cast<size_t>(_count)];
    s->ShotForEnemy(HitDamage(), Muzzle(), _enemyBase);
    _between = _data->_betweenHit;
}

void SkillShuriken::HitTarget() {
    if (!_running) return;
    if (++_hits >= static_cast<int>(_bullets.size())) {
        _running = false;
        RaiseComplete();
    }
}
