// Per-frame cost of the clock and of the formulas a battle frame reads.
#include <benchmark/benchmark.h>

#include "balance/DataCalculation.h"
#include "core/DateTimeManager.h"
#include "core/GameData.h"
#include "engine/Assets.h"
#include "engine/Loop.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/Services.h"
#include "engine/WallClock.h"

namespace {

// The engine and game state this benchmark file runs on. The clock and the assets are members
// because the engine's services are handed their addresses, and the destructor body runs before
// members are destroyed, so the engine is reset while both still exist.
struct World {
    engine::ManualClock clock{1'766'400'000'000'000};
    engine::FileAssets assets{WAVEFORGE_DATA_DIR};
    World() {
        engine::Loop::ResetEngine();
        GameData::Reset();
        engine::Services::SetClock(&clock);
        engine::Services::SetAssets(&assets);
        // The assets are registered before this call, so the tables load from the data directory
        // given above.
        DataCalculation::LoadTables();
    }
    ~World() { engine::Loop::ResetEngine(); }
};

void BM_ClockFrame(benchmark::State& state) {
    World w;
    engine::SceneManager::Register(0, "Bench", [] { return std::vector<engine::SceneManager::Step>{}; });
    engine::SceneManager::LoadScene(0);
    engine::SceneManager::activeRoot()->CreateChild("Clock")->AddComponent<DateTimeManager>();
    for (auto _ : state) {
        // A manual clock moves only when told to. It advances by the frame's own step, so sixty
        // iterations cover about one second of both clock and frame time.
        w.clock.AddSeconds(1.0 / 60);
        engine::Loop::Frame(1.0f / 60);
    }
}
BENCHMARK(BM_ClockFrame);

// What a busy frame asks of the formulas: enemy stats, the hero's stats and the power rows.
void BM_FormulasFrame(benchmark::State& state) {
    World w;
    GameData::level.level = static_cast<int>(state.range(0));
    GameData::blessings.resize(4);
    // The loop below indexes these levels by item type, so the list must hold at least
    // kItemTypeCount entries.
    GameData::pwData().pwItemsLvl = {150, 140, 130, 120, 110, 100, 90, 80};
    for (auto _ : state) {
        double sum = DataCalculation::EnemyHealth(false) + DataCalculation::EnemyHealth(true);
        sum += DataCalculation::EnemyDamage(false) + DataCalculation::MoneyPerKill(false);
        sum += DataCalculation::PlayerDamage() + DataCalculation::PlayerHealth();
        sum += DataCalculation::PlayerHealthRecovery() + DataCalculation::PlayerHitPerSeconds();
        sum += DataCalculation::TotalPower();
        for (int t = 0; t < powerup::kItemTypeCount; ++t) {
            const auto type = static_cast<powerup::ItemType>(t);
            sum += DataCalculation::PowerUpPrice(type, GameData::pwData().pwItemsLvl[static_cast<size_t>(t)]);
            sum += DataCalculation::PowerUpValueForUI(type, GameData::pwData().pwItemsLvl[static_cast<size_t>(t)]);
        }
        // Adding the results together and marking the sum as used keeps the optimiser from
        // dropping the calls.
        benchmark::DoNotOptimize(sum);
    }
}
// Runs twice, with the argument as the level: 5 and 60.
BENCHMARK(BM_FormulasFrame)->Arg(5)->Arg(60);

} // namespace
