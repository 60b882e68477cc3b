#include "skills/SkillKunai.h"

#include "battle/IBullet.h"
#include "battle/KunaiShot.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "skills/SkillStats.h"

void SkillKunai::SetBase(EnemyBase* eBase) {
    const bool fresh = _bullets.empty();
    SkillBase::SetBase(eBase);
    if (!fresh) return;
    for (IBullet* b : _bullets)
        if (auto* k = dynamic_cast<KunaiShot*>(b)) k->hitEvent += [this] { HitTarget(); };
}

void SkillKunai::Attack() {
    SkillStats::Used(_data->_class);
    const engine::Vec2 m = Muzzle();
    for (IBullet* b : _bullets) {
        b->BulletObject()->SetPosition({m.x - kHoldOffset, m.y});
        b->BulletObject()->SetActive(true);
    }
    PlayStartEffect();
    _count = static_cast<int>(_bullets.size());
    _between = _data->_animationDelay;
    _hits = 0;
    _running = _count > 0;
}

void SkillKunai::Update() {
    TickEffects();
    if (_count <= 0 || _isMoved) return;
    _between -= engine::Time::deltaTime;
    if (_between > 0) return;
    --_count;
    IBullet* kunai = _bullets[static_cast<size_t>(_count)];
    kunai->ShotForEnemy(HitDamage(), Muzzle(), _enemyBase);
    _between = _data->_animationDelay;
}

void SkillKunai::HitTarget() {
    if (!_running) return;
    if (++_hits >= static_cast<int>(_bullets.size())) {
        _running = false;
        RaiseComplete();
    }
}
