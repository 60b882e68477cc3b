// Counters of a run for the headless report: copies added by kind and rarity, the paid and
// advertisement summons, and the summon levels, owned and equipped items and the hero's
// resulting damage and health.
#pragma once

#include <array>
#include <string>

#include "core/EnumData.h"

// Summon batches of one way and the copies they drew.
struct SummonCounts {
    long batches = 0;
    long copies = 0;
};

class SummonStats {
public:
    static inline std::array<std::array<long, 7>, 4> copies{};
    static inline SummonCounts paid{}, ads{}, adExtras{};
    static inline long gemsSpent = 0;
    static inline long petShots = 0;
    static inline double petDamage = 0;

    static void Count(EnumData::SummonType kind, int rare);
    static void CountPaid(int copies, int price);
    // An advertisement summon of its day, or the extra ten offered after one.
    static void CountAd(int copies, bool extra);
    static void CountPetShot(double damage) {
        ++petShots;
        petDamage += damage;
    }
    static std::string ReportText();
    static void Reset() {
        copies = {};
        paid = ads = adExtras = {};
        gemsSpent = 0;
        petShots = 0;
        petDamage = 0;
    }
};
