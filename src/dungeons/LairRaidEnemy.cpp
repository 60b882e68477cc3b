// The lair-raid enemy's leap and stand.
#include "dungeons/LairRaidEnemy.h"

#include "battle/ParticleEffect.h"
#include "engine/Animation.h"
#include "engine/Object.h"

// Slides an enemy from its entry point to a guard spot and then one short step on, while the
// ordinary handler it wraps does the rest. Run fixes both ends of the slide, and EnemyUpdate
// changes only x until the time is used up.
void LairRaidEnemy::Run(engine::Object* enemyTransform, engine::ui::Sprite* enemySprite, bool isLongShot, bool isBoss) {
    // The ordinary strategy picks the lane and announces the enemy; it enters at the lane's start.
    _ordinary->Run(enemyTransform, enemySprite, isLongShot, isBoss);
    _transform = enemyTransform;
    _t = 0;
    if (!_transform) return;
    _hitEffect = ParticleEffect::FindOn(*_transform, kHitEffect);
    _fromX = _transform->localPosition.x;
    // Integer division groups sorting orders by ten: order 20 gives 400 + 2 * 30 = 460.
    _toX = kGuardX + static_cast<float>(_transform->sortingOrder / 10) * kStepX;
    if (auto* anim = _transform->GetComponent<engine::SkeletonAnimation>()) {
        anim->Play("start", false);
        anim->Queue("walk", true, 0);
    }
}

bool LairRaidEnemy::EnemyUpdate(float dt) {
    if (!_transform || _t >= kLeap + kStep) return false;
    _t += dt;
    const float leap = _t < kLeap ? _t / kLeap : 1;
    float x = _fromX + (_toX - _fromX) * leap;
    // The step goes from 460 to 430. Both fractions stop at 1, so a long frame cannot overshoot.
    if (_t > kLeap) x -= kStepX * (_t - kLeap < kStep ? (_t - kLeap) / kStep : 1);
    _transform->localPosition.x = x;
    return false;
}

void LairRaidEnemy::TakeDamage() {
    if (_hitEffect) _hitEffect->Play();
    _ordinary->TakeDamage();
}

std::unique_ptr<IEnemyHandler> LairRaidEnemy::Copy() const {
    return std::make_unique<LairRaidEnemy>(_ordinary->Copy());
}
