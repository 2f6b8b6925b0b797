// The unit sale over a box of 1,000 units of 100 unit rows priced by rarity:
// the sale price and the masks of every cell with 99 units chosen, what each
// redraw of the list asks, against a plain sum and a plain scan of the
// chosen ids over as many plain records. Drawn through the headless EGL
// context.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchTiming.h"
#include "BenchWorld.h"
#include "master/PointExchangeMst.h"
#include "master/UnitMst.h"
#include "player/UserState.h"
#include "player/UserUnitInfoList.h"
#include "unit/UnitSellScene.h"

namespace {

using benchtiming::median;

constexpr int kUnits = 1000;
constexpr int kUnitRows = 100;
constexpr int kChosen = 99;

// A GL world whose constructor fills the shared lists with master rows and units. It returns
// before adding anything if the context did not come up, so a user has to test ok() before relying
// on the box.
struct Box : benchworld::GLWorld {
    Box() {
        if (!ok()) return;
        UserState::shared()->setFunctionType(1);
        for (int i = 0; i < kUnitRows; ++i) {
            auto* row = new UnitMst();
            row->setUnitID(1000 + i);
            row->setRare(1 + i % 5);
            row->setMaxLv(80);
            row->setDispOrder(i);
            UnitMstList::shared()->addObject(row);
        }
        // One exchange row per rarity sets the price at 100 times the rarity, so a unit of rarity
        // 3 sells for 300. The plain records further down repeat this formula and have to change
        // with it.
        for (int rarity = 1; rarity <= 5; ++rarity) {
            auto* row = new PointExchangeMst();
            row->setTargetType(10);
            row->setConditionType(1);
            row->setConditionValue(rarity);
            row->setPointType(30);
            row->setValue(100 * rarity);
            PointExchangeMstList::shared()->addObject(row);
        }
        for (int i = 0; i < kUnits; ++i) {
            auto* u = new UserUnitInfo();
            u->setUserUnitID(std::to_string(500000 + i));
            // 13 and 100 share no factor, so the walk visits all 100 rows before it repeats and
            // each row gets ten units: indices 0, 1 and 8 give 1000, 1013 and 1004.
            u->setUnitID(1000 + (i * 13) % kUnitRows);
            u->setSummonerID(1);
            u->setUnitLv(1 + i % 30);
            UserUnitInfoList::shared()->addObject(u);
        }
    }
};

struct PlainUnit {
    std::string id;
    int price = 0;
    bool favourite = false;
};

void BM_SaleRedrawWithNinetyNineChosenAgainstPlainScan(benchmark::State& state) {
    Box world;
    if (!world.ok()) {
        state.SkipWithError("no EGL context here");
        return;
    }
    engine::RefPtr<UnitSellScene> scene(UnitSellScene::create());
    scene->createUnitList();
    const auto& entries = scene->getUnitListEntries();
    if (entries.size() < static_cast<size_t>(kUnits)) {
        state.SkipWithError("the list came out short");
        return;
    }
    // Takes every second index from 0 to 196. The size check that follows makes sure all 99
    // choices were accepted before any timing starts.
    for (int i = 0; i < kChosen; ++i) scene->swipeUnitThum(2 * i);
    if (scene->getSellList().size() != static_cast<size_t>(kChosen)) {
        state.SkipWithError("the choice came out short");
        return;
    }
    std::vector<PlainUnit> plain;
    for (const UserUnitInfo* u : entries) {
        const UnitMst* row = UnitMstList::shared()->getObject(u->getUnitID());
        plain.push_back({u->getUserUnitID(), row ? 100 * row->getRare() : 0, false});
    }
    std::vector<std::string> chosen;
    for (const UserUnitInfo* u : scene->getSellList()) chosen.push_back(u->getUserUnitID());
    int masked = 0;
    benchtiming::TurnTimes times;
    benchtiming::timeInTurns(
        state,
        [&] {
            benchmark::DoNotOptimize(scene->getPointValue());
            // Reset on every turn, so the count covers a single redraw and the counter reported at
            // the end holds the last one. A good turn gives 1000 - 99 = 901.
            masked = 0;
            for (UserUnitInfo* u : entries) masked += scene->getMaskVisibleFlg(u) ? 1 : 0;
            return masked == kUnits - kChosen;
        },
        [&] {
            long long sum = 0;
            int greyed = 0;
            for (const PlainUnit& u : plain) {
                bool isChosen = false;
                // There is no early exit: the loop passes over all 99 ids for each unit, though
                // the string comparison itself is skipped once a match has been found.
                for (const std::string& id : chosen) isChosen = isChosen || id == u.id;
                if (isChosen) sum += u.price;
                // The conditional binds last, so this reads as (not chosen or favourite) ? 1 : 0.
                // No plain record is a favourite, so only the unchosen ones count.
                greyed += !isChosen || u.favourite ? 1 : 0;
            }
            benchmark::DoNotOptimize(sum);
            benchmark::DoNotOptimize(greyed);
        },
        times);
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = median(times.ratios);
    state.counters["us_per_redraw"] = times.measured * 1e6 / n;
    state.counters["plain_us"] = times.plain * 1e6 / n;
    state.counters["masked"] = masked;
    scene.reset();
}

}  // namespace

BENCHMARK(BM_SaleRedrawWithNinetyNineChosenAgainstPlainScan)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(50);
