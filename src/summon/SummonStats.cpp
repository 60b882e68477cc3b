/*
 * Collects summon counters for a run and turns them into a text report. The counters are static
 * and shared by the whole program, so they add up until Reset clears them. ReportText joins them
 * with levels, owned and equipped items and hero values read at the moment of the call, so one
 * report mixes totals of the run with current state.
 */
#include "summon/SummonStats.h"

#include <cstdio>

#include "balance/DataCalculation.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "summon/SummonBase.h"

namespace {
// Indexed by kind number, so the order must match both the rows of copies and
// GameData::summonData.
constexpr const char* kKinds[] = {"armour", "weapon", "pets", "skills"};
}

void SummonStats::Count(EnumData::SummonType kind, int rare) {
    const int k = Idx(kind);
    // A kind outside 0 to 3 or a rarity outside 0 to 6 is dropped without notice, which keeps the
    // write inside the table.
    if (k >= 0 && k < 4 && rare >= 0 && rare < 7) ++copies[static_cast<size_t>(k)][static_cast<size_t>(rare)];
}

// One call is one batch: 35 copies for 1500 add 1, 35 and 1500.
void SummonStats::CountPaid(int n, int price) {
    ++paid.batches;
    paid.copies += n;
    gemsSpent += price;
}

void SummonStats::CountAd(int n, bool extra) {
    SummonCounts& s = extra ? adExtras : ads;
    ++s.batches;
    s.copies += n;
}

std::string SummonStats::ReportText() {
    using SummonType = EnumData::SummonType;
    std::string out = "summoned copies by rarity (common..exotic):";
    for (int k = 0; k < 4; ++k) {
        out += std::string(k ? ";" : "") + " " + kKinds[k];
        // Seven counts joined by slashes, such as "armour 12/5/1/0/0/0/0".
        for (int r = 0; r < 7; ++r)
            out += (r ? "/" : " ") + std::to_string(copies[static_cast<size_t>(k)][static_cast<size_t>(r)]);
    }
    char line[256];
    std::snprintf(line, sizeof line,
                  "\nsummons: paid %ld (%ld copies, %ld gems), advertisement %ld (%ld copies), extra %ld (%ld copies)",
                  paid.batches, paid.copies, gemsSpent, ads.batches, ads.copies, adExtras.batches, adExtras.copies);
    out += line;
    // Levels are stored from 0 and shown from 1, so a stored 0 prints as Lv.1.
    std::snprintf(line, sizeof line, "\nsummon levels: gear Lv.%d, pets Lv.%d, skills Lv.%d\n",
                  DataCalculation::SummonChancesLevel(SummonType::armour) + 1,
                  DataCalculation::SummonChancesLevel(SummonType::pets) + 1,
                  DataCalculation::SummonChancesLevel(SummonType::skills) + 1);
    out += line;
    out += "owned:";
    for (int k = 0; k < 4; ++k) {
        const auto type = static_cast<SummonType>(k);
        // Without a loaded catalogue the total prints as 0 instead of reading the item lists.
        const size_t total = SummonBase::loaded() ? SummonBase::items(type).size() : 0;
        out += std::string(k ? "," : "") + " " + kKinds[k] + " " +
               std::to_string(DataCalculation::UnlockSummonItemsCount(type)) + "/" + std::to_string(total);
    }
    out += "\nequipped:";
    bool any = false;
    // The size check lets the report run before the saved records have been sized.
    for (int k = 0; k < 4 && static_cast<size_t>(k) < GameData::summonData.size(); ++k) {
        const auto& info = GameData::summonData[static_cast<size_t>(k)].info;
        for (size_t i = 0; i < info.size(); ++i) {
            // The number printed for an equipped item is its index in the kind, not its name.
            if (!info[i].isEqip) continue;
            any = true;
            out +=
                std::string(" ") + kKinds[k] + " " + std::to_string(i) + " LV " + std::to_string(info[i].level) + ";";
        }
    }
    if (!any) out += " none";
    out += "\ncollection levels:";
    constexpr const char* kGroups[] = {"gear", "pets", "skills"};
    // Stops at three because there are three group names, even if more collections are saved.
    for (size_t g = 0; g < GameData::collectionData.size() && g < 3; ++g) {
        out += std::string(g ? ";" : "") + " " + kGroups[g];
        const auto& levels = GameData::collectionData[g].level;
        for (size_t i = 0; i < levels.size(); ++i) out += (i ? "," : " ") + std::to_string(levels[i]);
    }
    // Large values appear twice, shortened for reading and as a plain number for comparing runs.
    std::snprintf(line, sizeof line, "\npets in battle: %ld shots, %s damage (%.6g)", petShots,
                  MyString::Suffixation(petDamage).c_str(), petDamage);
    out += line;
    std::snprintf(line, sizeof line, "\nhero damage %s (%.6g), health %s (%.6g)\n",
                  MyString::Suffixation(DataCalculation::PlayerDamage()).c_str(), DataCalculation::PlayerDamage(),
                  MyString::Suffixation(DataCalculation::PlayerHealth()).c_str(), DataCalculation::PlayerHealth());
    out += line;
    return out;
}
