// Counters of a run for the headless report: copies added by kind and rarity, and the
// summon levels, owned and equipped items and the hero's resulting damage and health.
#pragma once

#include <array>
#include <string>

#include "core/EnumData.h"

class SummonStats {
public:
    static inline std::array<std::array<long, 7>, 4> copies{};

    static void Count(EnumData::SummonType kind, int rare);
    static std::string ReportText();
    static void Reset() { copies = {}; }
};
