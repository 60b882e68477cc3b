// Counting the statistics from the events that tell what happened.
#include "stats/StatisticsManager.h"

#include <algorithm>
#include <cstdio>

#include "core/DateTimeManager.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "core/SafeMath.h"
#include "dungeons/DungeHandler.h"
#include "summon/SummonBase.h"
#include "summon/SummonItem.h"

namespace {
StatisticsData& Stats() { return GameData::statistics; }

void AddTo(double& sum, double amount) { sum = SafeMath::Finite(sum + amount); }
} // namespace

void StatisticsManager::Start() {
    // A new game, or a save from before the statistics, starts with the seven rarities.
    if (Stats().summons.size() < StatisticsData::kRarities) Stats().summons.resize(StatisticsData::kRarities, 0);
    _subs.Add(EventManager::EnemyDeath, [](bool isBoss) {
        SafeMath::Increment(Stats().kills);
        if (isBoss) SafeMath::Increment(Stats().bosses);
    });
    _subs.Add(EventManager::PlayerDie, [] { SafeMath::Increment(Stats().defeats); });
    _subs.Add(EventManager::WaveComplete, [] { RecordLevel(); });
    // A grant that is not a number changes no balance, and counts nowhere.
    _subs.Add(EventManager::CoinsChange, [](double amount, bool) {
        if (amount > 0) AddTo(Stats().coinsEarned, amount);
        if (amount < 0) AddTo(Stats().coinsSpent, -amount);
    });
    _subs.Add(EventManager::GemsChange, [](int amount, bool) {
        if (amount > 0) AddTo(Stats().gemsEarned, amount);
        if (amount < 0) AddTo(Stats().gemsSpent, -static_cast<double>(amount));
    });
    // Every copy that reaches a storage, from the gacha, a chest or a reward.
    _subs.Add(EventManager::SummonCopy, [](EnumData::SummonType type, int index) {
        const SummonItem* item = SummonBase::Item(type, index);
        if (!item) return;
        const auto rare =
            static_cast<size_t>(std::clamp(item->_rare, 0, static_cast<int>(StatisticsData::kRarities) - 1));
        SafeMath::Increment(Stats().summons[rare]);
    });
    if (_dungeons)
        _subs.Add(_dungeons->overEvent, [](EnumData::DungeonType, bool won) {
            SafeMath::Increment(won ? Stats().dungeonWins : Stats().dungeonLosses);
        });
    if (_clock) {
        // The tick runs on real time, whatever the game speed; a headless run that goes
        // faster than real time ticks on its own simulated seconds, and counts those.
        _subs.Add(_clock->everySecondEvent,
                  [] { Stats().playSeconds = Stats().playSeconds < INT64_MAX ? Stats().playSeconds + 1 : INT64_MAX; });
        _subs.Add(_clock->dayInGameEvent, [] { RecordLevel(); });
    }
    RecordLevel();
}

void StatisticsManager::RecordLevel() { Stats().RecordLevel(GameData::dateValue.dayInGame, GameData::level.level); }

int32_t StatisticsManager::RelicsFound() {
    if (!GameData::relicData) return 0;
    const auto& col = GameData::relicData->collection;
    return static_cast<int32_t>(std::count_if(col.begin(), col.end(), [](const RelicInfo& r) { return r.isOpen; }));
}

int32_t StatisticsManager::BestEventScore() {
    const auto& ge = GameData::gEData();
    if (!ge || ge->records.empty()) return 0;
    return std::max(0, *std::max_element(ge->records.begin(), ge->records.end()));
}

std::string StatisticsManager::ReportText() {
    const StatisticsData& s = GameData::statistics;
    std::string summons;
    for (size_t i = 0; i < StatisticsData::kRarities; ++i)
        summons += (i ? "/" : "") + std::to_string(i < s.summons.size() ? s.summons[i] : 0);
    char line[512];
    std::snprintf(line, sizeof line,
                  "statistics of the save: played %s, %d kills (%d bosses), %d defeats, highest level %d, coins %s "
                  "earned and %s spent, gems %.0f earned and %.0f spent, summons by rarity %s, dungeons %d won and "
                  "%d lost, %d relics found, best event score %d, %zu days charted\n",
                  MyString::GetAutoTime(static_cast<double>(s.playSeconds)).c_str(), s.kills, s.bosses, s.defeats,
                  SafeMath::Add(std::max(s.highestLevel, GameData::level.level), 1),
                  MyString::Suffixation(s.coinsEarned).c_str(), MyString::Suffixation(s.coinsSpent).c_str(),
                  s.gemsEarned, s.gemsSpent, summons.c_str(), s.dungeonWins, s.dungeonLosses, RelicsFound(),
                  BestEventScore(), s.days.size());
    return line;
}
