// Counters of the dungeon runs for the headless report: runs, wins and rewards per dungeon,
// with the levels reached read from the save.
#pragma once

#include <array>
#include <string>

class DungeonStats {
public:
    static inline std::array<int, 3> runs{};
    static inline std::array<int, 3> wins{};
    static inline std::array<double, 3> rewards{};

    static void CountRun(int index);
    static void CountEnd(int index, bool win, double reward);
    static std::string ReportText();
    static void Reset();
};
