// Simulated half-turns per second of the six-against-six harness fight: a
// whole fight per iteration (no transcript), the half-turns counted as a rate.
#include <benchmark/benchmark.h>

#include "BattleHarness.h"

namespace {

void BM_BattleSixOnSix(benchmark::State& state) {
    long seed = 1;
    int64_t halfTurns = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        battleharness::FightScript script = battleharness::sixOnSix(seed++);
        script.transcript = false;
        const battleharness::FightResult r = battleharness::runFight(script);
        halfTurns += r.halfTurns;
        frames += r.frames;
        benchmark::DoNotOptimize(r.result);
    }
    state.counters["half_turns_per_s"] = benchmark::Counter(static_cast<double>(halfTurns), benchmark::Counter::kIsRate);
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BattleSixOnSix)->Unit(benchmark::kMillisecond);

}  // namespace
