// Counters of a run for the headless report: kills, deaths, boss fights won and lost, coins
// earned, with the level reached and the analytics reports sent. The behaviour counts while
// the battle scene lives; the numbers stay readable after it is gone.
#pragma once

#include <string>

#include "engine/Subscription.h"
#include "engine/Behaviour.h"

class EnemySpawner;

class BattleStats final : public engine::Behaviour {
public:
    static inline int kills = 0;
    static inline int bossKills = 0;
    static inline int deaths = 0; // defeats, the boss timer's included
    static inline int bossWins = 0;
    static inline int bossLosses = 0;
    static inline double coinsEarned = 0;

    EnemySpawner* _spawner = nullptr;

    void Awake() override;

    static std::string ReportText();
    static void Reset();

private:
    engine::Subscription _subs;
};
