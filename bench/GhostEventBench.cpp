// The ghost event battle's cost: one 60 Hz frame of the last night with a full wave of six
// ghosts on the field, walking in and striking the shrine, and the hero's tap strike.
#include <benchmark/benchmark.h>

#include "engine/Analytics.h"
#include "engine/Assets.h"
#include "engine/Loop.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Services.h"
#include "engine/WallClock.h"
#include "ghostevent/GhostEnemy.h"
#include "ghostevent/GhostEnemySpawner.h"
#include "ghostevent/GhostEventData.h"
#include "ghostevent/GhostEventManager.h"
#include "ghostevent/GhostFinishManager.h"
#include "ghostevent/GhostHero.h"
#include "ghostevent/GhostLevelManager.h"
#include "scene/BattleScene.h"
#include "scene/GameStatics.h"
#include "scene/GhostEventPanels.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// The battle page alone, on the repository's data.
struct GhostWorld {
    engine::SimulatedClock clock{1'766'400'000'000'000};
    engine::FileAssets assets{WAVEFORGE_DATA_DIR};
    engine::MemoryAnalyticsSink sink;
    scene::BattleRefs battle;
    scene::GhostBattleRefs refs;
    ghostevent::GhostEventManager* hub = nullptr;

    GhostWorld() {
        scene::ResetGameStatics();
        engine::Services::SetClock(&clock);
        engine::Services::SetAssets(&assets);
        engine::Services::SetAnalytics(&sink);
        engine::Random::InitState(1);
        engine::SceneManager::Register(0, "Bench", [] { return std::vector<engine::SceneManager::Step>{}; });
        engine::SceneManager::LoadScene(0);
        engine::Object* root = engine::SceneManager::activeRoot();
        hub = root->CreateChild("Hub")->AddComponent<ghostevent::GhostEventManager>();
        scene::GhostEventPage page;
        page.name = "BATTLE";
        page.page = root->CreateChild("BATTLE");
        page.contentRect = {20, 150, 500, 776};
        refs = scene::BuildGhostBattle(page, *hub, battle);
        refs.levels->Init();
        // The shrine never falls: the wave stays, striking.
        refs.data->_ghostHealth = 1'000'000'000;
        refs.levels->SelectLevel(8);
    }
    ~GhostWorld() { scene::ResetGameStatics(); }
    void Start() {
        refs.levels->StartLevel();
        for (int i = 0; i < 3 * 60; ++i) engine::Loop::Frame(kFrame); // the banner, the ghosts arriving
    }
};

void BM_GhostBattleFrame(benchmark::State& state) {
    GhostWorld w;
    w.Start();
    const bool taps = state.range(0) != 0;
    double ghosts = 0;
    long frames = 0;
    for (auto _ : state) {
        // A tap every fifth of a second on the ghost first in the list, as a quick finger would.
        if (taps && frames % 12 == 0 && !w.refs.spawner->enemies().empty())
            w.refs.hero->Tap(w.refs.spawner->ToCanvas(w.refs.spawner->enemies().front()->worldPosition()));
        engine::Loop::Frame(kFrame);
        if (++frames % 60 == 0) ghosts += static_cast<double>(w.refs.spawner->enemies().size());
        // The night ends after a minute: a new one, outside the measure.
        if (w.refs.finish->remaining() < 5) {
            state.PauseTiming();
            w.refs.levels->Close();
            w.Start();
            state.ResumeTiming();
        }
    }
    state.counters["ghosts"] = frames >= 60 ? ghosts / static_cast<double>(frames / 60) : 0;
}
// Argument 0: the full wave striking the shrine; 1: with a tap strike five times a second.
BENCHMARK(BM_GhostBattleFrame)->Arg(0)->Arg(1);

} // namespace
