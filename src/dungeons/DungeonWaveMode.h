// What boss rush and lair raid share: the arena, the wave driver, the countdown and the
// progress counter. A run ends on its goal, on the countdown, or on the hero's defeat.
#pragma once

#include "core/EnumData.h"
#include "dungeons/IDunge.h"
#include "engine/Behaviour.h"
#include "engine/Scheduler.h"
#include "engine/Subscription.h"

class DungeonEnemySpawner;
class GameModeManager;
class GroundMover;
namespace engine::ui {
class Text;
}

class DungeonWaveMode : public engine::Behaviour, public IDunge {
public:
    GroundMover* _arena = nullptr;
    int _count = 10;    // kills (boss rush) or waves (lair raid) to win
    int _timeLife = 60; // seconds allowed
    DungeonEnemySpawner* _spawner = nullptr;
    engine::ui::Text* _timerBar = nullptr;
    engine::ui::Text* _countText = nullptr;
    GameModeManager* _modeManager = nullptr;
    float _curTimeLife = 0;

    ~DungeonWaveMode() override;
    void Awake() override;
    void Update() override;
    void StartDungeon() override;

protected:
    DungeonWaveMode(EnumData::GameMode mode, int spawnerCount) : _mode(mode), _spawnerCount(spawnerCount) {}
    // One step of progress; the goal reached wins the run.
    void Progress();
    bool InMode() const;
    engine::Subscription _subs;

private:
    void Over(bool win, bool timeUp = false);
    void OverAfterEvent(bool win);
    void ShowCount();

    EnumData::GameMode _mode;
    int _spawnerCount;
    engine::Scheduler::Id _pendingOver = 0;
};

// Boss rush: `_count` kills against the clock.
class DungeonBossRush final : public DungeonWaveMode {
public:
    DungeonBossRush() : DungeonWaveMode(EnumData::GameMode::bossRush, 10) {}
    void Awake() override;
};

// Lair raid: `_count` cleared waves against the clock.
class DungeonLairRaid final : public DungeonWaveMode {
public:
    DungeonLairRaid() : DungeonWaveMode(EnumData::GameMode::lairRaid, 5) {}
    void Awake() override;
};
