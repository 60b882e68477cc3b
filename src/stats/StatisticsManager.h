// Counts the player's story into GameData::statistics from the game's events: play time on
// the clock's tick, kills, bosses and defeats from the battle, coins and gems earned and
// spent from the hub, summons by rarity, dungeon runs won and lost, and the level reached on
// each day of play. It sits on the managers, which stay active; pages only read the record.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Subscription.h"

class DateTimeManager;
class DungeHandler;

class StatisticsManager final : public engine::Behaviour {
public:
    DateTimeManager* _clock = nullptr;
    DungeHandler* _dungeons = nullptr;

    void Start() override;

    // Read where the game keeps them, never counted twice: the relics the search has found,
    // and the best score of the ghost event's saved records (0 before the event).
    static int32_t RelicsFound();
    static int32_t BestEventScore();
    // One line of the run report: the whole save's statistics, not only this run's.
    static std::string ReportText();

private:
    // Today's entry of the chart takes the battle's level if it is higher.
    static void RecordLevel();

    engine::Subscription _subs; // the hub outlives the scene: dropped with the manager
};
