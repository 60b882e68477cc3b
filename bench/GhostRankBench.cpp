// The event leaderboard's cost: the every-second update with the authored cast while the
// event runs, and the replay of the longest absence the event allows.
#include <benchmark/benchmark.h>

#include "core/GameData.h"
#include "engine/Assets.h"
#include "engine/Loop.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/Services.h"
#include "engine/WallClock.h"
#include "ghostevent/GhostEventData.h"
#include "ghostevent/LeaderBordManager.h"

namespace {

using ghostevent::LeaderBordManager;

struct World {
    engine::ManualClock clock{1'766'400'000'000'000};
    engine::FileAssets assets{WAVEFORGE_DATA_DIR};
    LeaderBordManager* board = nullptr;
    World() {
        engine::Loop::ResetEngine();
        GameData::Reset();
        engine::Services::SetClock(&clock);
        engine::Services::SetAssets(&assets);
        GameData::gEData()->eventTime = ghostevent::GhostEventData::NowOADate() + 9;
        engine::SceneManager::Register(0, "Bench", [] { return std::vector<engine::SceneManager::Step>{}; });
        engine::SceneManager::LoadScene(0);
        const auto settings = LeaderBordManager::LoadSettings();
        board = engine::SceneManager::activeRoot()->CreateChild("Board")->AddComponent<LeaderBordManager>();
        board->_secondsToUpdate = settings._secondsToUpdate;
        board->_spread = settings._spread;
        board->_startTime = settings._startTime;
        board->_rewards = settings._rewards;
        board->Init();
        board->UpdateTime(1); // past the head start
    }
    ~World() { engine::Loop::ResetEngine(); }
};

void BM_LeaderboardSecond(benchmark::State& state) {
    World w;
    for (auto _ : state) {
        w.clock.AddSeconds(1);
        w.board->UpdateTime(1);
    }
}
BENCHMARK(BM_LeaderboardSecond);

// Nine days away replayed interval by interval for every rival of the cast.
void BM_LeaderboardNineDaysAway(benchmark::State& state) {
    World w;
    const std::vector<LeaderData> start = GameData::gEData()->leaders;
    for (auto _ : state) {
        state.PauseTiming();
        GameData::gEData()->leaders = start;
        state.ResumeTiming();
        w.board->UpdateTime(LeaderBordManager::kMaxReplaySeconds - 60);
    }
}
BENCHMARK(BM_LeaderboardNineDaysAway);

} // namespace
