// An enemy on the battlefield: health, animation, attack rhythm and death. How it walks and
// whom it hits is its handler's business.
#pragma once

#include <limits>
#include <memory>

#include "battle/IEnemyHandler.h"
#include "battle/ITarget.h"
#include "engine/Behaviour.h"
#include "engine/Vec2.h"

class HealthBar;
class IBullet;
class LootSpawner;
class ParticleEffect;
class TextGenerator;
namespace engine {
class SkeletonAnimation;
namespace ui {
class Sprite;
}
} // namespace engine

class Enemy final : public engine::Cloneable<Enemy>, public ITarget {
public:
    static constexpr float kNoHit = std::numeric_limits<float>::max();

    std::unique_ptr<IEnemyHandler> handler;
    engine::Vec2 coinPosition; // where its coins fly: the coin counter
    bool isBoss = false;
    bool isFight = false;       // from the start of its approach until its death
    IBullet* _bullet = nullptr; // present for a ranged enemy
    float _animationDelay = 0.3f;
    TextGenerator* _damagetext = nullptr; // shared damage numbers

    // Parts of its own object, found by Bind.
    HealthBar* _healthBar = nullptr;
    engine::SkeletonAnimation* _animation = nullptr;
    engine::ui::Sprite* _sprite = nullptr;
    ParticleEffect* _deathEffect = nullptr;
    engine::Object* _light = nullptr;
    LootSpawner* _lootSpawner = nullptr;
    engine::Object* _shotPosition = nullptr;

    Enemy() = default;
    Enemy(const Enemy& o);

    void Bind();

    void Action();
    void Die();
    void DestroyEnemy();
    void NormalLight();
    // Off the field without dying (a defeat or a location change clears the screen).
    void Hide();

    // ITarget.
    bool isCrit() const override { return _isCrit; }
    void SetIsCrit(bool crit) override { _isCrit = crit; }
    bool TakeDamage(double damage) override;
    engine::Object* GetObject() override { return object(); }
    engine::Vec2 GetPosition() override;

    double health() const { return _health; }
    bool shown() const;
    bool inPosition() const { return _inPosition; }
    bool attacking() const { return _isAttack; }
    bool hitPending() const { return _delay != kNoHit; }
    bool isLongShot() const { return _isLongShot; }

    void Update() override;

private:
    void OnAnimationComplete();

    double _health = 0;
    bool _isLongShot = false;
    bool _isAttack = false;
    bool _inPosition = false;
    engine::Vec2 _shooting;
    float _lightDelay = 0;
    bool _isCrit = false;
    float _delay = kNoHit; // until the pending hit lands
    const engine::Object* _boundTo = nullptr;
};
