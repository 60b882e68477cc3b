// A ghost of the event battle: it walks from where it appeared towards the shrine, stops
// short of it and strikes it every two seconds; taps and the power hit wear its health
// down. Moves on real time, and only while the battle runs.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Vec2.h"

namespace engine {
class Object;
class SkeletonAnimation;
namespace ui {
class Image;
}
} // namespace engine

namespace ghostevent {

class GhostEventManager;

class GhostEnemy final : public engine::Behaviour {
public:
    // The authored kind.
    int32_t _index = 0; // entry of enemiesCount
    int32_t _health = 10;
    int32_t _score = 10; // score and power charge of its kill

    engine::SkeletonAnimation* _animation = nullptr;
    engine::ui::Image* _healthBar = nullptr;
    engine::ui::Image* _body = nullptr;   // mirrored to face the shrine
    engine::Object* _explosion = nullptr; // left behind where it dies

    void SetData(GhostEventManager* manager);
    // From its place (set before) towards `endPos`, in the field's units.
    void Spawn(engine::Vec2 startPos, engine::Vec2 endPos);
    void TakeDamage(float damage);
    void Die();
    void Attack();
    // Taken off the field without dying: no strike of it lands any more.
    void Vanish() { _dead = true; }
    void Update() override;

    engine::Vec2 worldPosition() const { return _position; }
    float health() const { return _curHealth; }
    bool dead() const { return _dead; }
    float progress() const { return _progress; }

private:
    void Place();

    GhostEventManager* _manager = nullptr;
    float _curHealth = 0;
    engine::Vec2 _start, _target, _position;
    float _progress = 0;
    float _distance = 0;
    float _cooldown = 0;
    bool _dead = false;
    bool _listening = false;
};

} // namespace ghostevent
