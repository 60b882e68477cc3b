// The mine's costly moments: a bomb whose blow opens a room and a pocket of empty rock in
// one chain, and a new row generated under a laid room.
#include <benchmark/benchmark.h>

#include "core/GameData.h"
#include "engine/AssetCatalog.h"
#include "engine/Assets.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Services.h"
#include "mine/MineCell.h"
#include "mine/MineManager.h"
#include "mine/MineTool.h"

namespace {

using State = EnumData::MineCellState;

struct Mine {
    engine::Object root{"Bench"};
    MineManager* mine = nullptr;
    Mine() {
        static engine::FileAssets assets{WAVEFORGE_DATA_DIR};
        engine::Services::SetAssets(&assets);
        engine::Random::InitState(1);
        GameData::mineData.reset();
        mine = root.AddComponent<MineManager>();
        for (int p = 0; p < MineManager::kCells; ++p)
            mine->_cells.push_back(root.CreateChild("Cell")->AddComponent<MineCell>());
        mine->Init();
    }
    // Every cell locked empty rock but a room part under the aimed stone: one blow opens all
    // of the upper rows in one chain and queues the lower ones.
    void Worst() {
        int room = 0;
        for (const MineItem& it : mine->_data)
            if (it._isRoom && it._dropChance == 0) room = it._index;
        for (int p = 0; p < MineManager::kCells; ++p) {
            GameData::mineData->items[static_cast<size_t>(p)] = {0, 0};
            mine->_cells[static_cast<size_t>(p)]->SetData(mine->Item(0), State::full);
        }
        mine->_cells[20]->SetData(mine->Item(room), State::full);
        mine->_cells[14]->SetData(mine->Item(2), State::full);
    }
};

void BM_BombOpensARoomChain(benchmark::State& state) {
    Mine m;
    for (auto _ : state) {
        state.PauseTiming();
        m.Worst();
        state.ResumeTiming();
        for (const auto& ring : MineTool::Reach(EnumData::CurrencyType::bomb, 14))
            for (int p : ring) m.mine->_cells[static_cast<size_t>(p)]->Explosion(EnumData::CurrencyType::bomb);
        benchmark::DoNotOptimize(m.mine->queuedCells());
    }
}
BENCHMARK(BM_BombOpensARoomChain);

void BM_NewRow(benchmark::State& state) {
    Mine m;
    for (auto _ : state) m.mine->NewLine();
    state.counters["bag"] = static_cast<double>(m.mine->_itemsList.size());
}
BENCHMARK(BM_NewRow);

} // namespace
