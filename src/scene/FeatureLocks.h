// Authoring of the feature locks: which tabs and buttons open at which level or main quest,
// the lock markers that stand in their place until then, and the power-up marks.
#pragma once

#include "timed/SoftLockManager.h"

namespace engine {
class Object;
}

namespace scene {

struct BonusBoxRefs;
struct DungeonRefs;
struct GrowthRefs;
struct MainScreenRefs;
struct MineRefs;
struct ResearchRefs;
struct RouletteRefs;

struct LockTargets {
    const MainScreenRefs* screen = nullptr;
    const DungeonRefs* dungeons = nullptr;
    const MineRefs* mine = nullptr;
    const ResearchRefs* research = nullptr;
    const GrowthRefs* growth = nullptr;
    const RouletteRefs* roulette = nullptr;
};

// The manager goes on `managers`; every target that is null is left open.
SoftLockManager* BuildFeatureLocks(engine::Object& managers, const LockTargets& targets);

// The ghost event's lock, with `entry` (when given) hidden behind its plate until it opens.
// The caller subscribes to its unlock event and then has the locks applied again.
SoftLockManager::LockData* LockGhostEvent(SoftLockManager& locks, engine::Object* entry);

} // namespace scene
