// Counting a run and writing its report.
#include "battle/BattleStats.h"

#include <cstdio>

#include "analytics/GameAnalitic.h"
#include "battle/EnemySpawner.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "core/SafeMath.h"

void BattleStats::Awake() {
    // The counters are static and outlive the scene, so every new battle scene starts them from
    // zero, and a report has to be read before the next one wakes.
    Reset();
    _subs.Add(EventManager::EnemyDeath, [](bool isBoss) {
        ++kills;
        if (isBoss) ++bossKills;
        // Boss kills count in every mode, wins only in the standard one, so bossWins can be lower
        // than bossKills.
        if (isBoss && GameData::gameMode == EnumData::GameMode::standart) ++bossWins;
    });
    _subs.Add(EventManager::PlayerDie, [this] {
        ++deaths;
        // A defeat counts as a boss loss only if the last spawn was a boss; without a spawner set,
        // it adds to deaths alone.
        if (GameData::gameMode == EnumData::GameMode::standart && _spawner && _spawner->lastWasBoss()) ++bossLosses;
    });
    _subs.Add(EventManager::CoinsChange, [](double amount, bool) {
        // Spending arrives as a negative amount and is skipped, so this is the total earned, not
        // the balance.
        if (amount > 0) coinsEarned = SafeMath::Finite(coinsEarned + amount);
    });
}

std::string BattleStats::ReportText() {
    char line[256];
    std::string out;
    std::snprintf(line, sizeof line, "level %d, wave %d\n", GameData::level.level, GameData::level.wave);
    out += line;
    std::snprintf(line, sizeof line, "kills %d (bosses %d), deaths %d, boss wins %d, boss losses %d\n", kills,
                  bossKills, deaths, bossWins, bossLosses);
    out += line;
    std::snprintf(line, sizeof line, "coins earned %s (%.0f)\n", MyString::Suffixation(coinsEarned).c_str(),
                  coinsEarned);
    out += line;
    out += "analytics:";
    // Prints " none" for an empty list, otherwise "name count" pairs separated by commas.
    const auto& counts = GameAnalitic::EventCounts();
    if (counts.empty()) out += " none";
    bool first = true;
    for (const auto& [name, count] : counts) {
        out += first ? " " : ", ";
        first = false;
        out += name + " " + std::to_string(count);
    }
    out += "\n";
    return out;
}

void BattleStats::Reset() {
    kills = bossKills = deaths = bossWins = bossLosses = 0;
    coinsEarned = 0;
}
