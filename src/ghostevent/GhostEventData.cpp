// The event battle's rules table.
#include "ghostevent/GhostEventData.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/SafeMath.h"
#include "engine/Services.h"
#include "engine/WallClock.h"

namespace ghostevent {

namespace {
// Derives the battle's numbers from the level, the weapon and the base's health. The level is
// clamped before it indexes a table or enters the speed formula, so each table needs one entry per
// level. A weapon's value counts only in the formula that matches its type.
constexpr std::array<int, GhostEventData::kLevels> kSpawnCount{3, 4, 4, 4, 5, 5, 5, 6, 6};
constexpr std::array<int, GhostEventData::kLevels> kEnemyDamage{5, 10, 10, 15, 15, 20, 25, 25, 30};
// Whole days from 0001-01-01 to 1899-12-30, the automation dates' day 0.
constexpr double kOADateEpochDays = 693593;
} // namespace

int GhostEventData::LevelIndex() const { return std::clamp(level, 0, kLevels - 1); }

int GhostEventData::SpawnCount() const { return kSpawnCount[static_cast<size_t>(LevelIndex())]; }

int GhostEventData::EnemyDamage() const { return kEnemyDamage[static_cast<size_t>(LevelIndex())]; }

// From 0.7 field units a second at level 0 to 1.1 at level 8.
float GhostEventData::EnemySpeed() const { return 0.7f + 0.05f * static_cast<float>(LevelIndex()); }

float GhostEventData::DamageRadius() const { return wType == WeaponBaf::radius ? 0.6f * wValue : 0.6f; }

int GhostEventData::CollectScore(int value) {
    const int add = wType == WeaponBaf::killPoint ? SafeMath::ToInt(static_cast<double>(value) * wValue) : value;
    score = SafeMath::Add(score, add);
    return add;
}

int GhostEventData::PowerHitEnergy(int value) const {
    return wType == WeaponBaf::energy ? SafeMath::ToInt(static_cast<double>(value) * wValue) : value;
}

int GhostEventData::Stars() const {
    if (_ghostHealth <= 0) return 0;
    // Multiplied before dividing, in 64 bits so that it cannot overflow. Of 1000 health, 400 left
    // gives 2 stars and 199 gives 0; full health gives 5, held to 4.
    const int64_t stars = static_cast<int64_t>(baseHealth) * 5 / _ghostHealth;
    return static_cast<int>(std::clamp<int64_t>(stars, 0, 4));
}

int32_t GhostEventData::Total() const { return SafeMath::Add(score, SafeMath::Mul(baseHealth, healthScoreMultiplier)); }

double GhostEventData::NowOADate() { return engine::Services::clock().SecondsStamp() / 86400.0 - kOADateEpochDays; }

// eventTime is the end, so the opening lies kEventDays before it: with an end at day 109 and now
// at 102.5, 2.5 days have passed.
double GhostEventData::OverTime() { return NowOADate() - (GameData::gEData()->eventTime - kEventDays); }

} // namespace ghostevent
