// The hero on the battlefield: attacks on its own whenever its timer runs out and the ground
// stands still, with chances of a second and third shot and of critical hits; regenerates,
// evades, dies (freezing the game for the defeat sequence) and is restored afterwards.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/ITarget.h"
#include "engine/Subscription.h"
#include "core/Sounds.h"
#include "engine/Behaviour.h"

class Enemy;
class EnemyBase;
class HealthBar;
class IBullet;
class ICompanion;
class LostManager;
class TextGenerator;
namespace engine {
class SkeletonAnimation;
struct SkeletonData;
namespace ui {
class Sprite;
}
} // namespace engine

// What the battle hero takes over from a hero of the roster.
struct HeroLook {
    std::shared_ptr<const engine::SkeletonData> skeleton; // null keeps the current skeleton
    std::string sprite;                                   // empty keeps the current look
    IBullet* shot = nullptr;                              // projectile template; null: the default
    float delayShot = 0.3f;
    std::shared_ptr<const engine::SkeletonData> companion; // null: no companion
};

class Player final : public engine::Behaviour, public ITarget {
public:
    static constexpr int kPoolSize = 10;

    engine::SkeletonAnimation* _animation = nullptr; // "idle", "dash", "attack", "death"
    engine::ui::Sprite* _sprite = nullptr;
    HealthBar* _healthBar = nullptr;
    EnemyBase* _enemyBase = nullptr;
    IBullet* _bullet = nullptr; // the default projectile template
    float _shotDelay = 0.3f;    // attack start to shot, at animation speed 1
    float _range = 100000;      // ordinary enemies further right than this are not aimed at yet
    TextGenerator* _damageText = nullptr;
    ICompanion* _companion = nullptr;
    LostManager* _lostManager = nullptr;

    std::vector<IBullet*> _bullets;
    double _currentHealth = 0;
    static constexpr float kRecoveryStep = 0.2f; // a fifth of the per-second recovery each step
    float _attackDelay = 1;
    float _hpRecDelay = kRecoveryStep;
    IBullet* _currentBullet = nullptr;
    bool _dying = false;
    float _speed = 1;
    bool _isInit = false;

    ~Player() override;

    void Init();
    void Attack();
    void ToDmage();
    double Damage();
    // The hero's critical roll, shared by everything that hits with the hero's damage: the
    // multiplier of one hit, and whether it was critical.
    static float CriticalFactor(bool& crit);
    bool DoubleShot();
    bool TripleShot();
    // Projectiles of the pool in flight.
    int ShotCount() const;
    void Die();
    void AfterDie();
    void Dash();
    void SetIsMove(bool moving);
    bool isMove() const { return _isMove; }
    void ChangeHero(const HeroLook& hero);
    void InitHero();
    void SetNewBullet(IBullet* bullet);
    void SetNormalStatus();

    Enemy* currentEnemy() const;
    // Seconds until each scheduled shot, soonest first.
    const std::vector<float>& scheduledShots() const { return _shots; }

    // ITarget.
    bool isCrit() const override { return _isCrit; }
    void SetIsCrit(bool crit) override { _isCrit = crit; }
    bool TakeDamage(double damage) override;
    engine::Object* GetObject() override { return object(); }
    // Where shots start and where enemies aim: the hero's chest.
    engine::Vec2 GetPosition() override;

    void Start() override { Init(); }
    void Update() override;

private:
    void Trigger(const char* name);
    void MakePool();
    void DropPool();

    bool _isMove = false;
    bool _isCrit = false;
    LiveRef<Enemy> _currentEnemy;
    std::vector<float> _shots; // seconds left of each scheduled shot
    float _initHeroDelay = -1;
    SoundSource _attackSound{"sonAttack"};
    engine::Subscription _subs;
};
