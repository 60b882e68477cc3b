#include "skills/SkillStats.h"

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
