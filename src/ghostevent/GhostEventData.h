// The event battle's state of one level and its rules table: ghosts per wave, their strike
// and speed by level, the tap strike, the power hit, the weapon bonus and the stars. Not
// saved: a level starts from scratch. Also the event's days, counted on the wall clock.
#pragma once

#include <array>
#include <cstdint>

#include "engine/Behaviour.h"

namespace ghostevent {

class GhostEventData final : public engine::Behaviour {
public:
    enum class WeaponBaf : int32_t { radius = 0, energy = 1, killPoint = 2, none = 3 };
    static constexpr int kLevels = 9;     // levels 0 to 8, one a day
    static constexpr int kGhostKinds = 4; // entries of enemiesCount
    static constexpr double kEventDays = 9;

    int32_t wave = 0;
    int32_t finishEnemy = 0;
    int32_t score = 0;
    int32_t baseHealth = 0;
    WeaponBaf wType = WeaponBaf::none;
    float wValue = 1;
    int32_t level = 0;
    bool isStart = false;
    std::array<int32_t, kGhostKinds> enemiesCount{};
    int32_t healthScoreMultiplier = 10;
    int32_t _ghostHealth = 1000; // the base's full health (authored)

    int32_t ghostHealth() const { return _ghostHealth; }

    int SpawnCount() const;
    int EnemyDamage() const;
    float EnemySpeed() const;
    float EnemyCoolDown() const { return 2; }
    float HeroDamage() const { return 5; }
    float DamageRadius() const;
    float TimeLength() const { return 60; }
    int ScoreForPowerHit() const { return 3000; }
    // Adds the kill's value, raised by a kill-point weapon, to `score`; returns what it added.
    int CollectScore(int value);
    int PowerHitEnergy(int value) const;
    float GetWeaponValue(WeaponBaf type) const { return type == wType ? wValue : 1; }
    // 0 to 4 from the base's health left.
    int Stars() const;
    // The level's result: the kill score and ten points per health point left.
    int32_t Total() const;

    // Now as an automation date: days since 1899-12-30 00:00 local time, with fraction.
    static double NowOADate();
    // Days elapsed since the event opened; very large while it never has.
    static double OverTime();

private:
    int LevelIndex() const;
};

} // namespace ghostevent
