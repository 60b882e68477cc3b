// A volley: every entry flies its own arc from the shot point to the target at once; each
// damaging entry hurts once when it arrives. Free again when the last entry lands.
#pragma once

#include <vector>

#include "battle/IBullet.h"
#include "engine/Behaviour.h"

class ParticleEffect;
class ProcAnimation;

class MultiShot final : public engine::Cloneable<MultiShot>, public IBullet {
public:
    struct Entry {
        float height = 0.2f;
        float speed = 700;
        bool isDamager = true;
        // Parts of child "Entry<i>", found by Bind.
        ProcAnimation* animation = nullptr;
        ParticleEffect* trail = nullptr;
        ParticleEffect* explosion = nullptr;
    };
    std::vector<Entry> _data;
    engine::Object* _shotPosition = nullptr; // child "ShotPosition"; the object itself when absent
    float _shackeAmplitude = 0;

    void Bind();
    void Shot(double damage, engine::Vec2 shooting, engine::Vec2 targetPosition, ITarget* target) override;
    void AOEShot(double, engine::Vec2, engine::Vec2, const std::vector<ITarget*>&) override {}
    void ShotForEnemy(double, engine::Vec2, EnemyBase*) override {}
    bool isShot() const override { return _isShot; }
    void SetIsShot(bool busy) override { _isShot = busy; }
    IBullet* Clone(engine::Object* parent = nullptr) override;
    void Destroy() override;
    engine::Object* BulletObject() override { return object(); }

private:
    void Arrive(size_t i);
    void AttachParticles();

    LiveRef<ITarget> _target;
    double _damage = 0;
    bool _isShot = false;
    size_t _arrived = 0;
    const engine::Object* _boundTo = nullptr;
};
