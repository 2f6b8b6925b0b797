// A party combo's scripts built from a process table of 10,000 rows (625
// combos of 16 rows: three units, an animation-free effect row last), as a
// combo start builds them (BattleXqbScriptEngine::initEngine over three
// units: the table's linear scan for the combo, a script found by target
// name for each row), against a plain reference timed in the same
// iterations: the same scan over a plain array of the rows, grouped into
// per-target vectors.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BattleHarness.h"
#include "BenchTiming.h"
#include "BenchWorld.h"
#include "XqbCombo.h"
#include "battle/view/BattleXqbScriptEngineList.h"
#include "master/XQBMst.h"

namespace {

constexpr int kRows = 10000;
constexpr int kRowsPerCombo = 16;
constexpr int kCombos = kRows / kRowsPerCombo;
// The combo asked for sits in the middle of the file.
constexpr int kAskedCombo = 1 + kCombos / 2;
const char* const kTargets[] = {"3001", "3002", "3003"};
constexpr int kCommands[] = {1, 3, 15, 16, 4};

std::vector<battleharness::XqbRow> comboRows(int combo) {
    std::vector<battleharness::XqbRow> rows;
    for (int i = 0; i < kRowsPerCombo - 1; ++i) {
        const int cmd = kCommands[(i + combo) % 5];
        const std::string param = cmd == 4 ? std::string(kTargets[(i + 1) % 3]) + ":" + std::to_string(i / 3)
                                            : std::to_string(100 + i * 7) + ":" + std::to_string(200 + combo % 50) + ":8";
        rows.push_back({i / 3 + 1, 1, kTargets[i % 3], cmd, param});
    }
    rows.push_back({1, 5, "burst", 14, "-2:3001"});
    return rows;
}

struct PlainRow {
    int xqb, priority, type, cmd;
    std::string target, param;
};

struct PlainScript {
    std::string target;
    std::vector<const PlainRow*> rows;
};

void BM_XqbParse(benchmark::State& state) {
    benchworld::World world;
    std::vector<PlainRow> plainRows;
    for (int combo = 1; combo <= kCombos; ++combo) {
        const std::vector<battleharness::XqbRow> rows = comboRows(combo);
        battleharness::addXqbRows(combo, rows);
        for (const battleharness::XqbRow& r : rows)
            plainRows.push_back({combo, r.priority, r.targetType, r.cmdID, r.targetID, r.param});
    }
    std::vector<engine::RefPtr<battleharness::FixtureUnit>> held;
    std::vector<BattleUnit*> units;
    for (int i = 0; i < 3; ++i) {
        held.push_back(engine::adoptRef(new battleharness::FixtureUnit(1, battleharness::UnitSetup{})));
        held.back()->setUnitID(3001 + i);
        units.push_back(held.back().get());
    }
    BattleXqbScriptEngine* engine = BattleXqbScriptEngineList::shared()->getEngine(0);
    engine->addXQBUnit(units);
    size_t commands = 0;
    const auto measured = [&] {
        engine->initEngine(units, kAskedCombo);
        commands = 0;
        for (BattleXqbScript* script : engine->getScripts()) commands += script->getCmdList().size();
        return commands == kRowsPerCombo;
    };
    std::vector<PlainScript> plainScripts;
    const auto plain = [&] {
        plainScripts.clear();
        for (const PlainRow& r : plainRows) {
            if (r.xqb != kAskedCombo) continue;
            PlainScript* found = nullptr;
            for (PlainScript& s : plainScripts)
                if (s.target == r.target) found = &s;
            if (!found) {
                plainScripts.push_back({r.target, {}});
                found = &plainScripts.back();
            }
            found->rows.push_back(&r);
        }
        benchmark::DoNotOptimize(plainScripts.data());
    };
    benchtiming::TurnTimes times;
    if (!benchtiming::timeInTurns(state, measured, plain, times)) {
        state.SkipWithError("the combo's scripts do not hold its rows");
        return;
    }
    state.counters["rows"] = kRows;
    state.counters["scripts"] = static_cast<double>(engine->getScripts().size());
    state.counters["commands"] = static_cast<double>(commands);
    state.counters["ratio"] = benchtiming::median(times.ratios);
    const double n = static_cast<double>(times.ratios.size());
    state.counters["parse_us"] = times.measured * 1e6 / n;
    state.counters["plain_us"] = times.plain * 1e6 / n;
    BattleXqbScriptEngineList::shared()->removeAllObjects();
}

}  // namespace

BENCHMARK(BM_XqbParse)->UseManualTime()->Unit(benchmark::kMicrosecond);
