// Headless simulation speed: the whole game (battle, growth, clock, saves to memory,
// analytics to memory) under the built-in player, at the fixed 60 Hz step.
#include <benchmark/benchmark.h>

#include "BenchHost.h"

#include "core/GameData.h"
#include "engine/Analytics.h"
#include "engine/Prefs.h"
#include "app/common/GameHost.h"

namespace {

// Plays `seconds` of game time and reports simulated seconds per wall second.
void RunSimulation(benchmark::State& state, bool autoplay) {
    const double seconds = static_cast<double>(state.range(0));
    const long frames = static_cast<long>(seconds * 60);
    int level = 0;
    for (auto _ : state) {
        engine::MemoryPrefs prefs;
        engine::MemoryAnalyticsSink sink;
        scene::GameHost host(BenchHostConfig(prefs, sink, autoplay));
        host.Start();
        for (long f = 0; f < frames; ++f) host.Frame(1.0f / 60);
        level = GameData::level.level;
        host.Quit();
    }
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(seconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["level"] = level;
}

void BM_StandardBattle(benchmark::State& state) { RunSimulation(state, false); }
void BM_Autoplay(benchmark::State& state) { RunSimulation(state, true); }

BENCHMARK(BM_StandardBattle)->Arg(3600)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Autoplay)->Arg(3600)->Arg(86400)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
