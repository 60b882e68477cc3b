// A pet: the behaviour behind a pet item. The catalogue's copy gives the item's texts and
// switches its relics with the equip; the copy standing at a slot's place in battle shoots
// at the enemies on its own rhythm and runs with the hero after every wave.
#pragma once

#include <vector>

#include "battle/ITarget.h"
#include "engine/Behaviour.h"
#include "engine/Subscription.h"
#include "summon/ISummonObject.h"

class Enemy;
class EnemyBase;
class IBullet;
namespace engine {
class SkeletonAnimation;
}

class Pet final : public engine::Cloneable<Pet>, public ISummonObject {
public:
    static constexpr int kPoolSize = 3;
    // From the start of an attack to its shot, at no pet-speed bonus.
    static constexpr float kShotDelay = 0.5f;

    // Authored: the projectile template, the skeleton ("idle", "attack", "dash") and the
    // muzzle. A copy finds its own skeleton and muzzle again (see Bind).
    IBullet* _bullet = nullptr;
    engine::SkeletonAnimation* _animation = nullptr;
    engine::Object* _shotPosition = nullptr;

    // ISummonObject: the catalogue's copy.
    void Equip() override;
    void Remove() override;
    void SetIndex(int index) override { _index = index; }
    std::string GetEquipInfo() override;
    std::string GetOwnedInfo() override;
    std::string GetDescription() override { return ""; }
    std::string GetSpeed() override;
    void SetSpeed(float speed) { _itemSpeed = speed; }

    // Keeps the targets and fills the projectile pool, hidden at the muzzle.
    void SetData(EnemyBase* eBase);
    // After a completed wave: runs until the "dash" track ends, neither attacking nor firing.
    void Run();
    // The shot of an attack, at a random shown enemy or the boss.
    void Attack();
    // One shot's damage; rolls the hero's critical chance.
    double Damage();
    // The pool back to its template's hands (its particles) and marked for destruction.
    void DropPool();

    int index() const { return _index; }
    bool isDash() const { return _isDash; }
    float attackDelay() const { return _attackDelay; }
    float speed() const { return _speed; }
    const std::vector<IBullet*>& bullets() const { return _bullets; }
    int ShotCount() const;
    // Seconds until each scheduled shot, soonest first.
    const std::vector<float>& scheduledShots() const { return _shots; }
    Enemy* currentEnemy() const;

    void Start() override;
    void Update() override;

private:
    // Finds the skeleton and muzzle on this object and listens for the dash's end.
    void Bind();
    // Plays the attack, schedules its shot and sets the wait for the next one.
    void StartAttack();
    engine::Vec2 Muzzle() const;

    int _index = 0;
    float _itemSpeed = 0;
    std::vector<IBullet*> _bullets;
    EnemyBase* _enemyBase = nullptr;
    LiveRef<Enemy> _currentEnemy;
    float _attackDelay = 0; // a new pet attacks at once
    bool _isDash = false;
    bool _isCrit = false; // of the last damage roll
    float _speed = 0;
    std::vector<float> _shots;
    const engine::Object* _boundTo = nullptr;
    engine::Subscription _subs;
};
