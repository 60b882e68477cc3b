// Dungeon counters and their report lines.
#include "dungeons/DungeonStats.h"

#include <cstdio>

#include "core/GameData.h"
#include "core/MyString.h"
#include "core/SafeMath.h"

namespace {
// Keeps parallel tallies of runs, wins and rewards by dungeon index and formats them for the
// report. An index outside 0 to 2 is ignored, so it never reaches the arrays. The counts last
// until Reset.
bool InRange(int i) { return i >= 0 && i < 3; }
} // namespace

void DungeonStats::CountRun(int index) {
    if (InRange(index)) ++runs[static_cast<size_t>(index)];
}

void DungeonStats::CountEnd(int index, bool win, double reward) {
    if (!InRange(index) || !win) return;
    const size_t i = static_cast<size_t>(index);
    ++wins[i];
    // Lost runs have already returned above, so their reward is not added.
    rewards[i] = SafeMath::Finite(rewards[i] + reward);
}

std::string DungeonStats::ReportText() {
    static const char* kNames[] = {"gold rush", "boss rush", "lair raid"};
    std::string out = "dungeons (runs, wins, level reached, rewards earned):\n";
    for (size_t i = 0; i < 3; ++i) {
        // Saved levels count from 0 and print from 1; without a saved entry the line shows level
        // 1.
        const int level = i < GameData::dungeData.size() ? GameData::dungeData[i].level : 0;
        char line[160];
        std::snprintf(line, sizeof line, "  %s: %d runs, %d wins, level %d, %s\n", kNames[i], runs[i], wins[i],
                      level + 1, MyString::Suffixation(rewards[i]).c_str());
        out += line;
    }
    return out;
}

void DungeonStats::Reset() {
    runs = {};
    wins = {};
    rewards = {};
}
