// The cost of a 35-copy summon: the draw, every copy into its storage, and the reveal of all
// 35 cells; and the hero's damage and health with every item owned, which sum the owned
// bonuses of all kinds.
#include <benchmark/benchmark.h>

#include "balance/DataCalculation.h"
#include "core/GameData.h"
#include "engine/Analytics.h"
#include "engine/Assets.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Services.h"
#include "engine/WallClock.h"
#include "scene/GameStatics.h"
#include "summon/SummonBase.h"
#include "summon/SummonManager.h"

namespace {

void BM_Summon35WithReveal(benchmark::State& state) {
    scene::ResetGameStatics();
    engine::SimulatedClock clock{1'766'400'000'000'000};
    engine::FileAssets assets{WAVEFORGE_DATA_DIR};
    engine::MemoryAnalyticsSink sink;
    engine::Services::SetClock(&clock);
    engine::Services::SetAssets(&assets);
    engine::Services::SetAnalytics(&sink);
    engine::Random::InitState(1);
    engine::SceneManager::Register(0, "Bench", [] { return std::vector<engine::SceneManager::Step>{}; });
    engine::SceneManager::LoadScene(0);
    engine::Object* obj = engine::SceneManager::activeRoot()->CreateChild("Summon");
    SummonManager& m = *obj->AddComponent<SummonManager>();
    m.Start();
    Summoner& batch = *m.SummonersOf(0).back();
    int revealed = 0;
    m.reveal().onReveal = [&revealed](const SummonItem&) { ++revealed; };
    for (auto _ : state) {
        GameData::currency.gems = 1'000'000;
        batch.RandomSummon(35);
        m.reveal().Skip();
        m.reveal().Hide();
    }
    benchmark::DoNotOptimize(revealed);
    state.counters["copies"] = static_cast<double>(GameData::summonData[0].count + GameData::summonData[1].count);
    scene::ResetGameStatics();
}

// Every item of every kind owned at level 5; the damage and health read as a battle reads
// them, on each shot and hit.
void BM_OwnedDamageAndHealth(benchmark::State& state) {
    scene::ResetGameStatics();
    engine::FileAssets assets{WAVEFORGE_DATA_DIR};
    engine::Services::SetAssets(&assets);
    SummonBase::Load();
    SummonBase::SizeSummonData();
    for (SummonData& kind : GameData::summonData)
        for (SummonInfo& item : kind.info) item.level = 5;
    for (auto _ : state) {
        double sum = DataCalculation::PlayerDamage() + DataCalculation::PlayerHealth();
        benchmark::DoNotOptimize(sum);
    }
    scene::ResetGameStatics();
}

} // namespace

BENCHMARK(BM_Summon35WithReveal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OwnedDamageAndHealth);
