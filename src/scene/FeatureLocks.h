// Authoring of the feature locks: which tabs and buttons open at which level or main quest,
// the lock markers that stand in their place until then, and the power-up marks.
#pragma once

namespace engine {
class Object;
}
class SoftLockManager;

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

} // namespace scene
