// Simulated half-turns per second of the six-against-six harness fight, of
// a rotation of the game's kinds of fight (BM_BattleMixedFights), of
// the arena fight (ten rounds to the judgement) and of the grand mission's
// three waves: a whole fight per iteration (no transcript), the half-turns
// counted as a rate; the mission also gives its mean and worst frame time,
// and its time a frame against idle host frames timed in the same
// iteration (ratio_to_idle).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "ArenaHarness.h"
#include "battle/BattleUnitBadStateList.h"
#include "BattleHarness.h"
#include "BenchTiming.h"

namespace {

// fight(seed) plays one fight and answers its half-turns and frames.
template <class Fight>
void countFights(benchmark::State& state, Fight fight) {
    long seed = 1;
    int64_t halfTurns = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        const std::pair<int, int> played = fight(seed++);
        if (played.second == 0) {  // a fixture source did not read: a short fight would flatter the figure
            state.SkipWithError("a fight played no frame");
            return;
        }
        halfTurns += played.first;
        frames += played.second;
    }
    state.counters["half_turns_per_s"] = benchmark::Counter(static_cast<double>(halfTurns), benchmark::Counter::kIsRate);
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}

void BM_BattleSixOnSix(benchmark::State& state) {
    countFights(state, [](long seed) {
        battleharness::FightScript script = battleharness::sixOnSix(seed);
        script.transcript = false;
        const battleharness::FightResult r = battleharness::runFight(script);
        benchmark::DoNotOptimize(r.result);
        return std::make_pair(r.halfTurns, r.frames);
    });
}
BENCHMARK(BM_BattleSixOnSix)->Unit(benchmark::kMillisecond);

// The game's fights rather than one: each iteration one of six kinds in
// turn, a new seed each round: six against six with the passives and a
// poison and a buff laid on, the heal, buff and poison skills, the deck with
// another player's and with an NPC support, the summoner and its pet, and
// the grand mission (its boss with its parts, the spheres and extra skills).
battleharness::FightResult mixedFight(int kind, long seed) {
    using namespace battleharness;
    FightScript script;
    switch (kind) {
    case 0:
        script = sixOnSix(seed);
        script.passives = true;
        script.hooks.push_back(StateHook{1, 2, 0, true, BattleUnitBadStateList::POISON, 3, "10:100"});
        script.hooks.push_back(StateHook{1, 1, 1, false, 3, 2, "20"});
        break;
    case 1: script = effectFight(seed); break;
    case 2: script = deckFight(seed, 1); break;
    case 3: script = deckFight(seed, 2); break;
    case 4: script = summonerFight(seed); break;
    default:
        script = grandMission(seed);
        script.suspendChecks = false;
        script.transcript = false;
        return runMission(script);
    }
    script.transcript = false;
    return runFight(script);
}

void BM_BattleMixedFights(benchmark::State& state) {
    constexpr int kKinds = 6;
    int next = 0;
    countFights(state, [&](long) {
        const int kind = next % kKinds;
        const long seed = 1 + next / kKinds;
        ++next;
        const battleharness::FightResult r = mixedFight(kind, seed);
        benchmark::DoNotOptimize(r.result);
        return std::make_pair(r.halfTurns, r.frames);
    });
}
BENCHMARK(BM_BattleMixedFights)->Unit(benchmark::kMillisecond);

// The same fight with its per-turn suspend record against the fight with
// the record left out (the host answers each request as written), the same
// seed on both sides, timed in turn in every iteration: what the record costs.
void BM_BattleSixOnSixAgainstNoSuspendRecord(benchmark::State& state) {
    long seed = 1;
    int64_t halfTurns = 0;
    int64_t frames = 0;
    int sides = 0;
    benchtiming::TurnTimes times;
    // Both sides of an iteration play the same seed, in either order.
    auto fight = [&](bool record) {
        battleharness::FightScript script = battleharness::sixOnSix(seed);
        script.transcript = false;
        script.suspendRecord = record;
        const battleharness::FightResult r = battleharness::runFight(script);
        if (++sides % 2 == 0) ++seed;
        return r;
    };
    const bool ok = benchtiming::timeInTurns(
        state,
        [&] {
            const battleharness::FightResult r = fight(true);
            halfTurns += r.halfTurns;
            frames += r.frames;
            return r.suspendWrites > 0;
        },
        [&] {
            const battleharness::FightResult r = fight(false);
            benchmark::DoNotOptimize(r.result);
        },
        times);
    if (!ok) state.SkipWithError("the fight wrote no suspend record");
    state.counters["ratio"] = benchtiming::median(times.ratios);
    state.counters["half_turns_per_s"] = static_cast<double>(halfTurns) / times.measured;
    state.counters["plain_half_turns_per_s"] = static_cast<double>(halfTurns) / times.plain;
    state.counters["frame_us"] = times.measured * 1e6 / static_cast<double>(frames);
}
BENCHMARK(BM_BattleSixOnSixAgainstNoSuspendRecord)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BattleArenaSixOnSix(benchmark::State& state) {
    countFights(state, [](long seed) {
        battleharness::ArenaScript script = battleharness::arenaSixOnSix(seed);
        script.transcript = false;
        const battleharness::ArenaResult r = battleharness::runArenaFight(script);
        benchmark::DoNotOptimize(r.playerWins);
        return std::make_pair(r.halfTurns, r.frames);
    });
}
BENCHMARK(BM_BattleArenaSixOnSix)->Unit(benchmark::kMillisecond);

// The plain side of the grand mission: the host's frames without the battle,
// as many over as many stand-in figures (their animations, the timed actions,
// the clock and the pool), so the ratio is what the battle core adds.
void idleFrames(int frames, const std::vector<battleharness::StandInFigure*>& figures) {
    for (int i = 0; i < frames; ++i) battleharness::advanceWorld(figures);
}

void BM_BattleGrandMission(benchmark::State& state) {
    constexpr int kFigures = 18;  // six players, a pet, six monsters, the rest of the field
    std::vector<engine::RefPtr<battleharness::StandInFigure>> held;
    std::vector<battleharness::StandInFigure*> figures;
    for (int i = 0; i < kFigures; ++i) {
        held.emplace_back(battleharness::StandInFigure::create());
        figures.push_back(held.back().get());
    }
    double frameSeconds = 0;
    double worst = 0;
    int64_t timed = 0;
    int64_t halfTurns = 0;
    int64_t frames = 0;
    // When the idle side runs first it cannot know this iteration's count, so
    // it plays the last mission's and each ratio is taken a frame.
    int lastFrames = 3000;
    std::vector<int> missionFrames;
    std::vector<int> idleCounts;
    long seed = 1;
    benchtiming::TurnTimes times;
    const bool ok = benchtiming::timeInTurns(
        state,
        [&] {
            battleharness::FightScript script = battleharness::grandMission(seed++);
            script.transcript = false;
            script.suspendChecks = false;
            script.frameTimer = [&](double seconds) {
                frameSeconds += seconds;
                worst = std::max(worst, seconds);
                ++timed;
            };
            const battleharness::FightResult r = battleharness::runMission(script);
            halfTurns += r.halfTurns;
            frames += r.frames;
            lastFrames = r.frames;
            missionFrames.push_back(r.frames);
            return r.frames > 0;
        },
        [&] {
            idleFrames(lastFrames, figures);
            idleCounts.push_back(lastFrames);
        },
        times);
    if (!ok) state.SkipWithError("the grand mission did not run: its source did not read");
    std::vector<double> perFrame;
    for (size_t i = 0; i < times.ratios.size() && i < missionFrames.size() && i < idleCounts.size(); ++i)
        perFrame.push_back(times.ratios[i] * idleCounts[i] / missionFrames[i]);
    state.counters["half_turns_per_s"] = benchmark::Counter(static_cast<double>(halfTurns), benchmark::Counter::kIsRate);
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["mean_frame_us"] = timed ? frameSeconds / static_cast<double>(timed) * 1e6 : 0;
    state.counters["worst_frame_us"] = worst * 1e6;
    state.counters["ratio_to_idle"] = benchtiming::median(perFrame);
}
BENCHMARK(BM_BattleGrandMission)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
