// The gold rush's one enemy: it flees along a path while the hero chases it, is pulled back
// while the ground scrolls, and on its death plays "death" out before the run is won. Its
// hits show the share of the level's reward they are worth.
#pragma once

#include <memory>

#include "battle/IEnemyHandler.h"
#include "engine/Vec2.h"

class DungeonGoldRush;
class Enemy;
class GroundMover;
namespace engine {
class SkeletonAnimation;
}

class GoldRushEnemy final : public IEnemyHandler {
public:
    float _speed = 0.05f;         // path per second while fleeing
    float _comebackSpeed = 0.02f; // path per second while pulled back
    float _movePos = 1;           // 0 at the start point, 1 at the end point
    bool _onMove = false;
    engine::Vec2 _startPosition, _endPosition;
    GroundMover* _arena = nullptr;
    DungeonGoldRush* _dunge = nullptr;
    double _maxHealth = 0;
    double _reward = 0; // kept with the enemy; the hub pays the reward
    bool _isDied = false;

    void StartRush(Enemy& enemy, engine::Vec2 startPos, engine::Vec2 endPos, GroundMover* arena,
                   DungeonGoldRush* dunge);
    void SetMove();
    void OverDunge();

    // IEnemyHandler.
    void TakeDamage() override;
    void Death() override;
    void Destroy() override {}
    double Health() override;
    void Run(engine::Object* enemyTransform, engine::ui::Sprite* enemySprite, bool isLongShot, bool isBoss) override;
    void TimeOver() override {}
    bool EnemyUpdate(float dt) override;
    void Attack(IBullet*, engine::Vec2) override {}
    bool HideOnDeath() const override { return false; }
    std::unique_ptr<IEnemyHandler> Copy() const override;

private:
    void Place();
    void OnAnimationComplete(const std::string& track);

    Enemy* _enemy = nullptr;
    engine::Object* _transform = nullptr;
    engine::SkeletonAnimation* _animation = nullptr;
    bool _listening = false;
};
