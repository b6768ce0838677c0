// Start-up cost of the data tables: reading, deciphering, parsing and checking the 23 start-up tables
// (goal: under 20 ms), and one game's stage block table.
#include <benchmark/benchmark.h>

#include "data/DataMgr.h"
#include "data/InBlockData.h"
#include "engine/core/Debug.h"
#include "tests/game/GameHarness.h"

namespace {

void BM_LoadStartTables(benchmark::State& state) {
    GameHarness h;
    DataMgr* mgr = DataMgr::CreateWithReaders();
    if (!mgr->LoadData()) {  // the key is derived once per run; keep that out of the figure
        state.SkipWithError(mgr->LoadError().c_str());
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(mgr->LoadData());
}
BENCHMARK(BM_LoadStartTables)->Unit(benchmark::kMillisecond);

void BM_LoadStageTable(benchmark::State& state) {
    GameHarness h;
    DataMgr* mgr = DataMgr::CreateWithReaders();
    if (!mgr->LoadData()) {
        state.SkipWithError(mgr->LoadError().c_str());
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(mgr->DataInblock->LoadInblockData("Sugar"));
}
BENCHMARK(BM_LoadStageTable)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
