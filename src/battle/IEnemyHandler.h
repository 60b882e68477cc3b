// An enemy's movement-and-attack strategy: how it walks in, when it attacks, whom it hits
// and what its death pays. Each enemy holds a private copy.
#pragma once

#include <memory>

#include "engine/Vec2.h"

class IBullet;
namespace engine {
class Object;
namespace ui {
class Sprite;
}
} // namespace engine

class IEnemyHandler {
public:
    virtual ~IEnemyHandler() = default;
    virtual void TakeDamage() = 0;
    virtual void Death() = 0;
    virtual void Destroy() = 0;
    virtual double Health() = 0;
    virtual void Run(engine::Object* enemyTransform, engine::ui::Sprite* enemySprite, bool isLongShot, bool isBoss) = 0;
    virtual void TimeOver() = 0;
    // One frame of `dt` seconds; true when an attack starts now.
    virtual bool EnemyUpdate(float dt) = 0;
    virtual void Attack(IBullet* bullet, engine::Vec2 shooting) = 0;
    // False when the handler plays the death out itself: the body stays on the field, with
    // no death effect and no loot.
    virtual bool HideOnDeath() const { return true; }
    // The private copy a new enemy gets.
    virtual std::unique_ptr<IEnemyHandler> Copy() const = 0;
};
