// A leaping projectile: it bounds forward first, and 0.8 s after the shot leaps at the boss
// or at a random enemy on the field (with nobody there it looks again after 0.2 s).
#pragma once

#include "battle/IBullet.h"
#include "engine/Behaviour.h"

class Enemy;
class ParticleEffect;
class ProcAnimation;
namespace engine {
class SkeletonAnimation;
}

class LeapShot final : public engine::Cloneable<LeapShot>, public IBullet {
public:
    static constexpr float kSeekAfter = 0.8f;
    static constexpr float kRetry = 0.2f;

    float speed = 700;
    float _height = 0.3f;
    float _spreadHeight = 0.1f;
    float _spread = 20;           // vertical start spread, pixels
    float _yLayerSeparator = 420; // starts above this line draw behind (order 0), below in front (2)
    float _shackeAmplitude = 0;
    ProcAnimation* _procAnim = nullptr;
    engine::SkeletonAnimation* _animation = nullptr; // "start", "idle", "end"
    ParticleEffect* _explosion = nullptr;

    void Bind();
    void Shot(double, engine::Vec2, engine::Vec2, ITarget*) override {}
    void AOEShot(double, engine::Vec2, engine::Vec2, const std::vector<ITarget*>&) override {}
    void ShotForEnemy(double damage, engine::Vec2 shooting, EnemyBase* eBase) override;
    bool isShot() const override { return _isShot; }
    void SetIsShot(bool busy) override { _isShot = busy; }
    IBullet* Clone(engine::Object* parent = nullptr) override;
    void Destroy() override;
    engine::Object* BulletObject() override { return object(); }

    // 0 idle, 1 bounding forward, 2 leaping at the target.
    int stage() const { return _stage; }
    void Update() override;

private:
    void Arrive();
    void AttachParticles();
    float Height() const;

    EnemyBase* _base = nullptr;
    LiveRef<Enemy> _target;
    double _damage = 0;
    bool _isShot = false;
    int _stage = 0;
    float _wait = 0;
    const engine::Object* _boundTo = nullptr;
};
