// Boss rush and lair raid runs.
#include "dungeons/DungeonWaveMode.h"

#include "battle/GameModeManager.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "core/SafeMath.h"
#include "dungeons/DungeonEnemySpawner.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"

bool DungeonWaveMode::InMode() const { return GameData::gameMode == _mode; }

void DungeonWaveMode::Awake() {
    _subs.Add(EventManager::PlayerDie, [this] {
        if (InMode()) Over(false);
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
    if (GameData::currentDungeWave >= _count) {
        Over(true);
        EventManager::QuestEvent.Raise(EnumData::BpQestType::bossRush);
    }
}

void DungeonWaveMode::Over(bool win) {
    SetTicking(false);
    OverDungeonEvent.Raise(win);
}

void DungeonWaveMode::Update() {
    // The countdown runs only in its own mode: the standard battle freezes it.
    if (!InMode() || _curTimeLife <= 0) {
        SetTicking(false);
        return;
    }
    _curTimeLife -= engine::Time::deltaTime;
    if (_timerBar) _timerBar->SetText(MyString::GetMS(_curTimeLife > 0 ? _curTimeLife : 0));
    if (_curTimeLife <= 0) Over(false);
}
