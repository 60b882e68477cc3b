// The cost of a dungeon frame: the whole main scene with a run of each dungeon under way and
// held there (the hero neither hurts nor is hurt, the clock never runs out), beside the same
// scene's standard battle frame.
#include <benchmark/benchmark.h>

#include "BenchHost.h"

#include "core/GameData.h"
#include "dungeons/DungeHandler.h"
#include "dungeons/DungeonGoldRush.h"
#include "dungeons/DungeonWaveMode.h"
#include "engine/Analytics.h"
#include "engine/Object.h"
#include "engine/Prefs.h"
#include "app/common/GameHost.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// Argument: -1 the standard battle, else the dungeon index (gold rush, boss rush, lair raid).
void BM_DungeonFrame(benchmark::State& state) {
    const int index = static_cast<int>(state.range(0));
    engine::MemoryPrefs prefs;
    engine::MemoryAnalyticsSink sink;
    scene::GameHost host(BenchHostConfig(prefs, sink, false));
    host.Start();
    for (int i = 0; i < 600 && !host.mainSceneReady(); ++i) host.Frame(kFrame);
    host.Frame(kFrame);
    GameData::boostDamage = -100;
    GameData::boostEvasion = 100;
    engine::Object* root = host.root();
    if (index >= 0) {
        auto* hub = root->Find("Managers/DungeHandler")->GetComponent<DungeHandler>();
        hub->_curIndex = index;
        GameData::currentDungeLevel = 0;
        hub->StartDungeon();
        static const char* kDrivers[] = {"goldRush", "bossRush", "lairRaid"};
        engine::Object* driver = root->Find(std::string("Canvas/BattleView/World/Dungeons/") + kDrivers[index]);
        if (auto* g = driver->GetComponent<DungeonGoldRush>()) g->_curTimeLife = 1e9f;
        if (auto* m = driver->GetComponent<DungeonWaveMode>()) m->_curTimeLife = 1e9f;
    }
    // Ten seconds in: the arena has stopped and the wave stands on the field.
    for (int i = 0; i < 600; ++i) host.Frame(kFrame);
    for (auto _ : state) host.Frame(kFrame);
    state.counters["in_mode"] = static_cast<double>(GameData::gameMode != EnumData::GameMode::standart);
    host.Quit();
}
BENCHMARK(BM_DungeonFrame)->Arg(-1)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace
