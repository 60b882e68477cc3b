// Applying the feature locks.
#include "timed/SoftLockManager.h"

#include <algorithm>

#include "balance/DataCalculation.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "engine/Object.h"
#include "timed/BonusStats.h"
#include "timed/SoftLockItem.h"
#include "ui/TooltipActivator.h"

namespace {
// Puts the unlock texts on the lock markers and swaps objects between hidden and shown as levels,
// quests and power-ups advance. Init writes the texts, records what is already open and applies
// the three kinds of lock; afterwards finished waves recheck the level locks and power-up events
// recheck the power-up locks. Level and quest locks go through Open and are never closed again
// here, while power-up markers follow the current level both ways.
void Marker(engine::Object* o, const std::string& tooltip, auto&& mark) {
    if (!o) return;
    if (auto* item = o->GetComponent<SoftLockItem>()) mark(*item);
    if (auto* tip = o->GetComponent<TooltipActivator>()) tip->SetToolTypeText(tooltip);
}
} // namespace

void SoftLockManager::Init() {
    if (_init) return;
    _init = true;
    for (LockData& l : _lockData)
        for (engine::Object* o : l.hideObjects)
            Marker(o, "UNLOCK AT " + DataCalculation::LevelToText(l.level, false),
                   [&](SoftLockItem& m) { m.SetOpenData(l.level); });
    for (LockData& l : _unlockAtQuestComplete)
        for (engine::Object* o : l.hideObjects)
            Marker(o, "COMPLETE QUEST " + std::to_string(l.level) + " TO UNLOCK",
                   [&](SoftLockItem& m) { m.SetOpenQuestData(l.level); });
    for (LocPowerUpData& p : _locPwUpData)
        if (p.hideObjects) p.hideObjects->SetOpenData(std::to_string(p.level));
    // What stands open at the start is not news of this run.
    for (LockData& l : _lockData) l.isOpen = l.level <= GameData::level.level;
    for (LockData& l : _unlockAtQuestComplete) l.isOpen = l.level <= GameData::questData.qNumber;
    // Comes after the isOpen flags are set, so locks already open are applied to the scene without
    // being counted as new unlocks.
    UnlockAtLevel();
    UnlocAtPwUp();
    UnlockAtQuestComplete();
    _subs.Add(EventManager::WaveComplete, [this] { UnlockAtLevel(); });
    _subs.Add(EventManager::PowerUp, [this](powerup::ItemType) { UnlocAtPwUp(); });
}

void SoftLockManager::Open(LockData& lock, bool countUnlock) {
    for (engine::Object* o : lock.hideObjects)
        if (o) o->SetActive(false);
    for (engine::Object* o : lock.unhideObjects)
        if (o) o->SetActive(true);
    // Tested before the flag is set, so a lock is counted once. unlockEvent has no such guard: it
    // is raised on each pass over an open lock, and its listeners must bear repeats.
    if (!lock.isOpen && countUnlock) BonusStats::CountUnlock(lock.name, GameData::level.level);
    lock.isOpen = true;
    lock.unlockEvent.Raise();
}

void SoftLockManager::UnlockAtLevel() {
    const int level = GameData::level.level;
    for (LockData& l : _lockData) {
        if (l.level > level) continue;
        Open(l, true);
        // Raised only at wave 0 of the very level that opens the lock, not for locks passed
        // earlier.
        if (l.level == level && GameData::level.wave == 0) l.onTimeUnlockEvent.Raise();
    }
}

void SoftLockManager::UnlockAtQuestComplete() {
    for (LockData& l : _unlockAtQuestComplete)
        if (l.level <= GameData::questData.qNumber) Open(l, true);
}

void SoftLockManager::UnlocAtPwUp() {
    const std::vector<int32_t>& levels = GameData::pwData().pwItemsLvl;
    for (LocPowerUpData& p : _locPwUpData) {
        if (!p.hideObjects) continue;
        const auto at = static_cast<size_t>(std::clamp(static_cast<int>(p.type), 0, powerup::kItemTypeCount - 1));
        // A power-up with no stored level counts as level 0, so its marker stays up for any
        // required level above that.
        const int have = at < levels.size() ? levels[at] : 0;
        p.hideObjects->object()->SetActive(have < p.level);
    }
}

SoftLockManager::LockData* SoftLockManager::Find(const std::string& name) {
    // Level locks are searched first, so one of them wins over a quest lock of the same name.
    for (auto* list : {&_lockData, &_unlockAtQuestComplete})
        for (LockData& l : *list)
            if (l.name == name) return &l;
    return nullptr;
}
