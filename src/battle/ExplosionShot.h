// An area burst: no flight; it appears near the shot point and every listed target takes the
// damage at once. Free again 2 s later, or as soon as the ground scrolls.
#pragma once

#include <vector>

#include "battle/IBullet.h"
#include "engine/Subscription.h"
#include "engine/Behaviour.h"

class ParticleEffect;

class ExplosionShot final : public engine::Cloneable<ExplosionShot>, public IBullet {
public:
    static constexpr float kFreeAfter = 2;

    float _spread = 30; // pixels
    float _shackeAmplitude = 0;
    ParticleEffect* _explosion = nullptr; // child "Explosion"
    ParticleEffect* _effect = nullptr;    // child "Effect", the bullet's own look

    void Bind();
    void Shot(double, engine::Vec2, engine::Vec2, ITarget*) override {}
    void AOEShot(double damage, engine::Vec2 shooting, engine::Vec2 targetPosition,
                 const std::vector<ITarget*>& targets) override;
    void ShotForEnemy(double, engine::Vec2, EnemyBase*) override {}
    bool isShot() const override { return _isShot; }
    void SetIsShot(bool busy) override { _isShot = busy; }
    IBullet* Clone(engine::Object* parent = nullptr) override;
    void Destroy() override;
    engine::Object* BulletObject() override { return object(); }

    void Update() override;

private:
    void Free(bool leaveExplosion);
    void AttachParticles();

    bool _isShot = false;
    float _wait = 0;
    const engine::Object* _boundTo = nullptr;
    engine::Subscription _subs;
};
