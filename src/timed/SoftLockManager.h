// Features of the main screen that open step by step: by the player's level, by the main
// quest reached, and marks that stay until a power-up reaches a level. Hides the lock
// markers and shows the features of every open lock, and raises its unlock events.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/EnumData.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Subscription.h"

namespace engine {
class Object;
}
class SoftLockItem;

class SoftLockManager final : public engine::Behaviour {
public:
    struct LockData {
        std::string name;  // what opens, for the run report
        int32_t level = 0; // player level, or main-quest number, from which it is open
        std::vector<engine::Object*> hideObjects;
        std::vector<engine::Object*> unhideObjects;
        engine::Event<> unlockEvent;       // every time the lock is found open
        engine::Event<> onTimeUnlockEvent; // level locks: at the start of their very level
        bool isOpen = false;               // found open at least once this run
    };
    struct LocPowerUpData {
        powerup::ItemType type = powerup::ItemType::atk;
        int32_t level = 0;
        SoftLockItem* hideObjects = nullptr;
    };

    std::deque<LockData> _lockData;              // by player level
    std::deque<LockData> _unlockAtQuestComplete; // by main-quest number
    std::vector<LocPowerUpData> _locPwUpData;

    // Deques: a lock holds events, which stay where they were made.
    // Writes the conditions on the markers, applies every lock and subscribes to the hub;
    // once, after the lists are authored.
    void Init();
    void UnlockAtLevel();
    void UnlocAtPwUp();
    void UnlockAtQuestComplete();

    // A lock of either list by name, or null.
    LockData* Find(const std::string& name);

private:
    static void Open(LockData& lock, bool countUnlock);
    bool _init = false;
    engine::Subscription _subs;
};
