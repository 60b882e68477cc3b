// Boss rush and lair raid runs.
#include "dungeons/DungeonWaveMode.h"

#include "battle/GameModeManager.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "core/SafeMath.h"
#include "dungeons/DungeonEnemySpawner.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"

DungeonWaveMode::~DungeonWaveMode() { engine::Scheduler::Cancel(_pendingOver); }

bool DungeonWaveMode::InMode() const { return GameData::gameMode == _mode; }

void DungeonWaveMode::Awake() {
    _subs.Add(EventManager::PlayerDie, [this] {
        if (InMode()) OverAfterEvent(false);
    });
    SetTicking(false);
}

void DungeonBossRush::Awake() {
    DungeonWaveMode::Awake();
    _subs.Add(EventManager::EnemyDeath, [this](bool) {
        if (InMode()) Progress();
    });
}

void DungeonLairRaid::Awake() {
    DungeonWaveMode::Awake();
    _subs.Add(EventManager::WaveComplete, [this] {
        if (InMode()) Progress();
    });
}

void DungeonWaveMode::StartDungeon() {
    GameData::currentDungeWave = 0;
    if (_modeManager) _modeManager->SetMode(_mode);
    _curTimeLife = static_cast<float>(_timeLife);
    if (_timerBar) _timerBar->SetText(MyString::GetMS(_curTimeLife));
    ShowCount();
    SetTicking(true);
    if (_spawner) _spawner->SetData(_spawnerCount, _arena, this);
}

void DungeonWaveMode::ShowCount() {
    if (_countText) _countText->SetText(std::to_string(GameData::currentDungeWave) + "/" + std::to_string(_count));
}

void DungeonWaveMode::Progress() {
    SafeMath::Increment(GameData::currentDungeWave);
    ShowCount();
    if (GameData::currentDungeWave >= _count) OverAfterEvent(true);
}

void DungeonWaveMode::OverAfterEvent(bool win) {
    // Settled once the announcement that ended the run is over: every listener of the kill,
    // the wave or the defeat must still see the dungeon's mode, or the standard driver would
    // count it as its own.
    if (engine::Scheduler::IsPending(_pendingOver)) return;
    SetTicking(false);
    _pendingOver = engine::Scheduler::After(0, engine::TimeKind::real, [this, win] {
        if (!InMode()) return;
        Over(win);
        if (win) EventManager::QuestEvent.Raise(EnumData::BpQestType::bossRush);
    });
}

void DungeonWaveMode::Over(bool win, bool timeUp) {
    SetTicking(false);
    RaiseOver(win, timeUp);
}

void DungeonWaveMode::Update() {
    // The countdown runs only in its own mode: the standard battle freezes it.
    if (!InMode() || _curTimeLife <= 0) {
        SetTicking(false);
        return;
    }
    _curTimeLife -= engine::Time::deltaTime;
    if (_timerBar) _timerBar->SetText(MyString::GetMS(_curTimeLife > 0 ? _curTimeLife : 0));
    if (_curTimeLife <= 0) Over(false, true);
}
