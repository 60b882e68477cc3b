// The standard enemy strategy: walk in along a lane to the attack position (melee close to
// the hero, ranged further back), then hit the hero every attackDelay seconds; a death pays
// the coins of a kill.
#pragma once

#include <vector>

#include "battle/IEnemyHandler.h"
#include "battle/ITarget.h"

class StandartEnemyHandler final : public IEnemyHandler {
public:
    // Authored (the template's values, copied into every enemy).
    std::vector<engine::Vec2> startPosition; // lane start points; entry 3 is the boss lane
    engine::Vec2 endPosition;                // attack position of melee enemies
    engine::Vec2 longShotPosition;           // attack position of ranged enemies
    engine::Object* playerPositon = nullptr; // the hero
    float speed = 0.4f;                      // approach progress per second
    float attackDelay = 1.5f;
    float bosslifeTime = 20; // carried with the template; the boss timer has its own

    LiveRef<ITarget> target;

    // Run-time.
    float _runProgress = 1;
    engine::Vec2 _endPosition;
    engine::Object* _eTransform = nullptr;
    float _delay = 0;
    bool _isBoss = false;
    int lane = 0;

    static constexpr int kBossLane = 3;

    void TakeDamage() override {}
    void Death() override;
    void Destroy() override {}
    double Health() override;
    void Run(engine::Object* enemyTransform, engine::ui::Sprite* enemySprite, bool isLongShot, bool isBoss) override;
    void TimeOver() override {}
    bool EnemyUpdate(float dt) override;
    void Attack(IBullet* bullet, engine::Vec2 shooting) override;
    std::unique_ptr<IEnemyHandler> Copy() const override;

private:
    bool _ranged = false;
};
