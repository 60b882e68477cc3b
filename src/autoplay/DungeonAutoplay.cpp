// The autoplay policy for the dungeons.
#include "autoplay/DungeonAutoplay.h"

#include "autoplay/GrowthAutoplay.h"
#include "balance/DataCalculation.h"
#include "core/GameData.h"
#include "dungeons/DungeHandler.h"
#include "dungeons/DungeonStats.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "ui/MultiCloser.h"

bool DungeonAutoplay::CanLikelyWin(int index, int level) const {
    if (index < 0 || index >= static_cast<int>(_assets.size())) return false;
    const DungeonAsset& a = _assets[static_cast<size_t>(index)];
    static constexpr EnumData::GameMode kModes[] = {EnumData::GameMode::goldRush, EnumData::GameMode::bossRush,
                                                    EnumData::GameMode::lairRaid};
    // The formulas read the mode and level being played: look at them as the run would.
    const EnumData::GameMode mode = GameData::gameMode;
    const int dungeLevel = GameData::currentDungeLevel;
    GameData::gameMode = kModes[index];
    GameData::currentDungeLevel = level;
    double health = DataCalculation::EnemyHealth(false);
    if (index == 1) health *= a._count;
    if (index == 2) health = a._count * ((a._countInWave - 1) * health + DataCalculation::EnemyHealth(true));
    const double hit = DataCalculation::EnemyDamage(true);
    GameData::gameMode = mode;
    GameData::currentDungeLevel = dungeLevel;
    // Scrolls and walking in take their share of the time; boss rush enemies strike back.
    const bool survives = index != 1 || DataCalculation::PlayerHealth() >= 4 * hit;
    return survives && GrowthAutoplay::Dps() * a._timeLife * 0.5 >= health;
}

void DungeonAutoplay::Think(const Press& press, const Click& click) {
    // The estimates are not free: a look every few seconds is soon enough for a daily key.
    if (!_handler || _handler->running()) return;
    // The result of a run shows after every run, perhaps after another pop-up: read, then OK.
    if (_rewardClose && _rewardClose->object()->activeInHierarchy()) press(_rewardClose);
    if (_wait > 0) return;
    _wait = _thinkEvery;
    if (GameData::gameMode != EnumData::GameMode::standart) return;
    // The run that just ended: two defeats at one level wait for the hero to grow.
    if (_runIndex >= 0) {
        const size_t i = static_cast<size_t>(_runIndex);
        if (DungeonStats::wins[i] > _winsBefore) {
            _defeats[i] = 0;
        } else {
            _defeats[i] = _defeatLevel[i] == _runLevel ? _defeats[i] + 1 : 1;
            _defeatLevel[i] = _runLevel;
            if (_defeats[i] >= 2) _powerAtBlock[i] = DataCalculation::TotalPower();
        }
        _runIndex = -1;
        press(_rewardClose);
        press(_panelClose);
    }
    for (int i = 0; i < static_cast<int>(_enter.size()) && i < 3; ++i) {
        if (i >= static_cast<int>(GameData::dungeData.size())) break;
        const DungeData& e = GameData::dungeData[static_cast<size_t>(i)];
        if (e.keys <= 0 && e.adCount <= 0) continue;
        const size_t s = static_cast<size_t>(i);
        if (_defeats[s] >= 2 && _defeatLevel[s] == e.level && DataCalculation::TotalPower() < _powerAtBlock[s] * 1.2)
            continue;
        if (!CanLikelyWin(i, e.level)) continue;
        if (_tab && !_tab->object()->activeInHierarchy()) return; // not open yet
        if (_tab && !_tab->isOpen()) click(_tab);
        if (!press(_enter[s])) continue;
        _runIndex = i;
        _runLevel = e.level;
        _winsBefore = DungeonStats::wins[s];
        // With no key left the start button shows the placement, which then starts the run.
        if (press(_start) && _handler->running()) {
            ++dungeonRuns;
        } else {
            _runIndex = -1;
            press(_panelClose);
        }
        return;
    }
}
