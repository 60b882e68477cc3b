// A seeking blade: it appears tilted at the shooter, waits its delay, then darts straight at
// the boss (or the last enemy on the field); with nobody there it looks again every 0.1 s.
// Whoever threw it hears every arrival, so a throw of several knows when the last has struck.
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

class KunaiShot final : public engine::Cloneable<KunaiShot>, public IBullet {
public:
    static constexpr float kRetry = 0.1f;

    float speed = 900;
    float _delay = 0.4f; // seconds from the shot to the dart
    float _shackeAmplitude = 0;
    ProcAnimation* _procAnim = nullptr;
    engine::SkeletonAnimation* _animation = nullptr; // "start", "idle", "attack"
    ParticleEffect* _explosion = nullptr;
    // Raised when the dart ends, whether its target still lived or not.
    engine::Event<> hitEvent;

    KunaiShot() = default;
    KunaiShot(const KunaiShot& o);

    void Bind();
    void Shot(double, engine::Vec2, engine::Vec2, ITarget*) override {}
    void AOEShot(double, engine::Vec2, engine::Vec2, const std::vector<ITarget*>&) override {}
    void ShotForEnemy(double damage, engine::Vec2 shooting, EnemyBase* eBase) override;
    bool isShot() const override { return _isShot; }
    void SetIsShot(bool busy) override { _isShot = busy; }
    IBullet* Clone(engine::Object* parent = nullptr) override;
    void Destroy() override;
    engine::Object* BulletObject() override { return object(); }

    bool darting() const { return _stage == 2; }
    void Update() override;

private:
    void Arrive();
    void AttachParticles();

    EnemyBase* _base = nullptr;
    LiveRef<Enemy> _target;
    double _damage = 0;
    bool _isShot = false;
    int _stage = 0; // 0 idle, 1 waiting to dart, 2 darting
    float _wait = 0;
    const engine::Object* _boundTo = nullptr;
};
