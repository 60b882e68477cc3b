// Level display and boss timer.
#include "battle/LocProgressInfo.h"

#include <algorithm>
#include <cmath>

#include "balance/DataCalculation.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/SafeMath.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void LocProgressInfo::Start() {
    // Only the standard boss runs against this clock; a mode change clears a running one.
    _subs.Add(EventManager::EnemySpawn, [this](bool isBoss) {
        if (isBoss && GameData::gameMode == EnumData::GameMode::standart) StartBossTimer();
    });
    _subs.Add(EventManager::ChangeGameMode, [this] { SetLevelData(); });
    _subs.Add(EventManager::WaveComplete, [this] { SetLevelData(); });
    _subs.Add(EventManager::PlayerDie, [this] { HideBossBar(); });
    SetLevelData();
}

void LocProgressInfo::SetLevelData() {
    const int level = GameData::level.level;
    if (_wiveBar) _wiveBar->SetFill(static_cast<float>(GameData::level.wave) * 0.25f);
    if (_difficultyImg && !_difficultySpr.empty()) {
        const int last = static_cast<int>(_difficultySpr.size()) - 1;
        _difficultyImg->sprite = _difficultySpr[static_cast<size_t>(std::clamp(level / 100, 0, last))];
    }
    if (_levelText) _levelText->SetText(DataCalculation::LevelToText(level, false));
    HideBossBar();
}

void LocProgressInfo::StartBossTimer() {
    _curBossTime = static_cast<float>(DataCalculation::BossLifeTime());
    _timedOut = false;
    if (_bossTimer) _bossTimer->SetFill(1);
    if (_bossBar) _bossBar->SetActive(true);
    if (_levelUI) _levelUI->SetActive(false);
    SetTicking(true);
}

// The level display takes the boss bar's place again, also after a lost boss fight, when
// no wave completes to refresh it.
void LocProgressInfo::HideBossBar() {
    if (_bossBar) _bossBar->SetActive(false);
    if (_levelUI) _levelUI->SetActive(true);
}

bool LocProgressInfo::bossBarShown() const { return _bossBar && _bossBar->activeSelf(); }

void LocProgressInfo::Update() {
    if (!bossBarShown()) {
        SetTicking(false); // until the next boss
        return;
    }
    const float life = static_cast<float>(DataCalculation::BossLifeTime());
    if (_bossTimer) _bossTimer->SetFill(life > 0 ? _curBossTime / life : 0);
    if (_bossTimeText) _bossTimeText->SetText(std::to_string(SafeMath::ToInt(std::ceil(std::max(0.0f, _curBossTime)))));
    _curBossTime -= engine::Time::deltaTime;
    if (_curBossTime <= 0) {
        _timedOut = true;
        HideBossBar();
        // Out of time is a defeat, without the hero's death.
        EventManager::PlayerDie.Raise();
    }
}
