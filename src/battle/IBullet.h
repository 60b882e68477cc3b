// The contract of every projectile, whoever fires it. A kind that does not support one of
// the firing operations does nothing when it is called.
#pragma once

#include <vector>

#include "battle/ITarget.h"
#include "engine/Vec2.h"

class EnemyBase;

class IBullet {
public:
    virtual ~IBullet() = default;
    // One target.
    virtual void Shot(double damage, engine::Vec2 shooting, engine::Vec2 targetPosition, ITarget* target) = 0;
    // Every listed target: the list as it stands when the shot is fired.
    virtual void AOEShot(double damage, engine::Vec2 shooting, engine::Vec2 targetPosition,
                         const std::vector<ITarget*>& targets) = 0;
    // The projectile picks its own target among the enemies of the pool.
    virtual void ShotForEnemy(double damage, engine::Vec2 shooting, EnemyBase* eBase) = 0;
    // Busy: in flight or otherwise not ready to be fired again.
    virtual bool isShot() const = 0;
    virtual void SetIsShot(bool busy) = 0;
    // A copy of the projectile's object, hidden, under `parent` (the original's parent when
    // null), ready to fire.
    virtual IBullet* Clone(engine::Object* parent = nullptr) = 0;
    virtual void Destroy() = 0;
    virtual engine::Object* BulletObject() = 0;
};
