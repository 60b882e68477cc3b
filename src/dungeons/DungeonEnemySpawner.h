// The wave driver of boss rush and lair raid: waits for the arena to stop scrolling, sends a
// wave from the roster, and scrolls on when the wave is dead.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/ITarget.h"
#include "core/EnumData.h"
#include "engine/Behaviour.h"
#include "engine/Scheduler.h"
#include "engine/Subscription.h"

class Enemy;
class EnemyBase;
class GroundMover;
class IDunge;
class IEnemyHandler;

class DungeonEnemySpawner final : public engine::Behaviour {
public:
    static constexpr float kBetween = 0.2f;   // between the ordinary enemies of a wave
    static constexpr float kBossDelay = 2.0f; // from the last ordinary enemy to the boss

    EnemyBase* _enemyBase = nullptr;
    int _countInWave = 1;
    EnumData::GameMode _mode = EnumData::GameMode::bossRush;
    GroundMover* _arena = nullptr;
    std::vector<Enemy*> _enemies;
    int _waveCount = 0;
    LiveRef<Enemy> _currentEnemy;
    int _ccntInwiWave = 0;
    // Gives each roster enemy its strategy for this mode; unset keeps the standard one.
    std::function<std::unique_ptr<IEnemyHandler>(Enemy&)> _handlerFor;

    void Awake() override;

    void SetData(int count, GroundMover* arena, IDunge* dunge);
    void OverDash();
    void Spawn();

private:
    void OnEnemyDeath();
    void Send(Enemy* e);
    void CancelSpawns();
    bool InMode() const;

    engine::Subscription _subs;
    std::vector<engine::Scheduler::Id> _tasks;
};
