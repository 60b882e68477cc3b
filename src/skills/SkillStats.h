// Counts of the run for the report: uses, hits, completions and the damage of skill hits,
// by member class.
#pragma once

#include <map>
#include <string>

struct SkillClassStats {
    long uses = 0;
    long hits = 0;
    long completions = 0;
    double damage = 0; // every hit's damage times the targets it was sent to
};

class SkillStats {
public:
    static void Used(const std::string& cls) { _byClass[cls].uses++; }
    static void Hit(const std::string& cls, double damage) {
        SkillClassStats& s = _byClass[cls];
        s.hits++;
        s.damage += damage;
    }
    // Damage a hit carries to more than one target (an area shot's further listed targets).
    static void MoreDamage(const std::string& cls, double damage) { _byClass[cls].damage += damage; }
    static void Completed(const std::string& cls) { _byClass[cls].completions++; }
    static const std::map<std::string, SkillClassStats>& byClass() { return _byClass; }
    static long TotalUses();
    static long TotalHits();
    static double TotalDamage();
    // The report's lines: uses, hits and damage by class.
    static std::string ReportText();
    static void Reset() { _byClass.clear(); }

private:
    static inline std::map<std::string, SkillClassStats> _byClass;
};
