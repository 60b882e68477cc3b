// The single-target projectile of the hero and of ranged enemies: an arc to where the
// target stood, a hit on arrival if the target still lives, an explosion left on the ground.
#pragma once

#include <string>

#include "battle/IBullet.h"
#include "engine/Subscription.h"
#include "engine/Behaviour.h"

class ParticleEffect;
class ProcAnimation;

class Arrow final : public engine::Cloneable<Arrow>, public IBullet {
public:
    // Authored.
    float speed = 900;     // pixels per second along the line
    float _height = 0.12f; // arc height as a share of the distance
    float _spreadHeight = 0.04f;
    float _shackeAmplitude = 0; // camera shake on arrival, 0 for none
    std::string _shotSound;     // cue names; empty plays nothing
    std::string _explosionSound;
    float _rotationSpeed = 0; // spin in degrees per second
    bool _isClockWise = false;

    // Found among the object's behaviours and children by Bind.
    ProcAnimation* _procAnim = nullptr;
    ParticleEffect* _explosion = nullptr;
    ParticleEffect* _trail = nullptr;

    // Resolves the parts of its own object and starts listening; a copy binds itself.
    void Bind();

    void Shot(double damage, engine::Vec2 shooting, engine::Vec2 targetPosition, ITarget* target) override;
    void AOEShot(double, engine::Vec2, engine::Vec2, const std::vector<ITarget*>&) override {}
    void ShotForEnemy(double, engine::Vec2, EnemyBase*) override {}
    bool isShot() const override { return _isShot; }
    void SetIsShot(bool busy) override { _isShot = busy; }
    IBullet* Clone(engine::Object* parent = nullptr) override;
    void Destroy() override;
    engine::Object* BulletObject() override { return object(); }

    double damage() const { return _damage; }

private:
    void Arrive();
    void Cancel();
    void AttachParticles();

    LiveRef<ITarget> _target;
    double _damage = 0;
    bool _isShot = false;
    const engine::Object* _boundTo = nullptr;
    engine::Subscription _subs;
};
