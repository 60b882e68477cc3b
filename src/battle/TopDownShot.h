// An area strike from above: it rides the scrolling ground and falls on the target point
// (straight down, or slanting from the shooter), its shadow shrinking below it; every listed
// target takes the damage on impact. Free again 2 s later, or as soon as the ground scrolls.
#pragma once

#include <vector>

#include "battle/IBullet.h"
#include "engine/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/Scheduler.h"

class ParticleEffect;
class ProcAnimation;

class TopDownShot : public engine::Cloneable<TopDownShot>, public IBullet {
public:
    static constexpr float kFreeAfter = 2;

    float speed = 600;
    float _height = 0.1f;
    float _spreadHeight = 0.05f;
    bool _isDiagonal = false;
    float _shackeAmplitude = 0;
    ProcAnimation* _procAnim = nullptr;
    engine::Object* _shadow = nullptr;    // child "Shadow"
    ParticleEffect* _explosion = nullptr; // child "Explosion"
    ParticleEffect* _effect = nullptr;    // child "Effect"

    void Bind();
    void Shot(double, engine::Vec2, engine::Vec2, ITarget*) override {}
    void AOEShot(double damage, engine::Vec2 shooting, engine::Vec2 targetPosition,
                 const std::vector<ITarget*>& targets) override;
    void ShotForEnemy(double, engine::Vec2, EnemyBase*) override {}
    bool isShot() const override { return _isShot; }
    void SetIsShot(bool busy) override { _isShot = busy; }
    IBullet* Clone(engine::Object* parent = nullptr) override;
    void Destroy() override {}
    engine::Object* BulletObject() override { return object(); }

    TopDownShot() = default;
    TopDownShot(const TopDownShot& o);
    ~TopDownShot() override;

    bool falling() const { return _falling; }
    void Update() override;

protected:
    void Arrive();
    void Free();
    void AttachParts();

    std::vector<LiveRef<ITarget>> _targets;
    double _damage = 0;
    bool _isShot = false;
    bool _falling = false;
    engine::Scheduler::Id _release = 0; // the hidden strike is freed on scaled time
    const engine::Object* _boundTo = nullptr;
    engine::Subscription _subs;
};
