/*
 * Adds up the counters kept per skill class, over the one map all callers share, and turns them
 * into the report's text.
 */
#include "skills/SkillStats.h"

#include "core/MyString.h"

long SkillStats::TotalUses() {
    long n = 0;
    for (const auto& [cls, s] : _byClass) n += s.uses;
    return n;
}

double SkillStats::TotalDamage() {
    double d = 0;
    for (const auto& [cls, s] : _byClass) d += s.damage;
    return d;
}

// The map is sorted by key, so classes are listed in name order; an empty map gives " none" and
// zero totals.
std::string SkillStats::ReportText() {
    std::string out = "skills fired by class:";
    if (_byClass.empty()) out += " none";
    bool first = true;
    for (const auto& [cls, s] : _byClass) {
        out += std::string(first ? " " : ", ") + cls + " " + std::to_string(s.uses);
        first = false;
    }
    out += "\nskill damage: " + MyString::Suffixation(TotalDamage()) + " in " + std::to_string(TotalHits()) + " hits\n";
    return out;
}

long SkillStats::TotalHits() {
    long n = 0;
    for (const auto& [cls, s] : _byClass) n += s.hits;
    return n;
}
