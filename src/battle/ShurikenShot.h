// A seeking star in two stages: a short hop up and forward, then a low arc at the boss (or
// the last enemy on the field); with nobody there it looks again every 0.1 s.
#pragma once

#include "battle/IBullet.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"

class Enemy;
class ParticleEffect;
class ProcAnimation;
namespace engine {
class SkeletonAnimation;
}

class ShurikenShot final : public engine::Cloneable<ShurikenShot>, public IBullet {
public:
    static constexpr float kRetry = 0.1f;

    float speed = 800;
    float _shackeAmplitude = 0;
    engine::Event<> hitEvent;
    ProcAnimation* _procAnim = nullptr;
    engine::SkeletonAnimation* _animation = nullptr; // "start", "idle", "attack", "end"
    ParticleEffect* _explosion = nullptr;
    ParticleEffect* _trail = nullptr;

    ShurikenShot() = default;
    ShurikenShot(const ShurikenShot& o);

    void Bind();
    void Shot(double, engine::Vec2, engine::Vec2, ITarget*) override {}
    void AOEShot(double, engine::Vec2, engine::Vec2, const std::vector<ITarget*>&) override {}
    void ShotForEnemy(double damage, engine::Vec2 shooting, EnemyBase* eBase) override;
    bool isShot() const override { return _isShot; }
    void SetIsShot(bool busy) override { _isShot = busy; }
    IBullet* Clone(engine::Object* parent = nullptr) override;
    void Destroy() override;
    engine::Object* BulletObject() override { return object(); }
    void SetSortLayer(int layer);

    // 0 idle, 1 hopping, 2 looking for a target, 3 flying at it.
    int stage() const { return _stage; }
    void Update() override;

private:
    void Landed();
    void Seek();
    void AttachParticles();

    EnemyBase* _base = nullptr;
    LiveRef<Enemy> _target;
    double _damage = 0;
    bool _isShot = false;
    int _stage = 0;
    float _wait = 0;
    float _idleIn = -1;
    const engine::Object* _boundTo = nullptr;
};
