// The unit fusion material list over 1,500 box units of 100 unit rows with
// the game's fusion rows: a tap that adds the 99th material and the tap that
// takes it out again (each recomputes the preview and the masks of every
// cell), against a plain scan of as many plain records for the same
// decisions; and the maximum choice from none to 99, against a plain running
// sum over as many plain yields. Drawn through the headless EGL context.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchTiming.h"
#include "BenchWorld.h"
#include "master/MixInfoMst.h"
#include "master/UnitGrowthMst.h"
#include "master/UnitMst.h"
#include "player/UserMaterialInfo.h"
#include "player/UserState.h"
#include "player/UserUnitInfoList.h"
#include "unit/UnitMixMaterialSelectScene.h"

namespace {

using benchtiming::median;

constexpr int kUnits = 1500;
constexpr int kUnitRows = 100;
constexpr int kExpPattern = 1;

struct Box : benchworld::GLWorld {
    Box() {
        // Without a context the stores stay unfilled; both benchmarks ask ok() again and skip.
        if (!ok()) return;
        UserState::shared()->setFunctionType(1);
        for (int i = 0; i < kUnitRows; ++i) {
            auto* row = new UnitMst();
            row->setUnitID(1000 + i);
            row->setRare(1 + i % 5);
            row->setMaxLv(80);
            row->setExpPatternID(std::to_string(kExpPattern));
            row->setDispOrder(i);
            UnitMstList::shared()->addObject(row);
        }
        // The rows start at level 2, and their pattern number has to match the text set on the
        // unit rows above. The need is 1000 times the level: 2000 for level 2, 80000 for level 80.
        for (int lv = 2; lv <= 80; ++lv) {
            auto* row = new UnitExpMst();
            row->setExpPatternID(kExpPattern);
            row->setLv(lv);
            row->setNeedExp(1000 * lv);
            UnitExpMstList::shared()->addObject(row);
        }
        // One row for each rarity the unit rows use, 1 to 5, with a base amount of 100 times the
        // rarity, so 500 at rarity 5.
        for (int rarity = 1; rarity <= 5; ++rarity) {
            auto* row = new MixInfoMst();
            row->setMixKind(10);
            row->setMaterialType(10);
            row->setConditionKind(1);
            row->setConditionValue(rarity);
            row->setRewardKind(71);
            row->setBaseAmount(100 * rarity);
            row->setSameElementRate(150);
            row->setZodRate(100);
            row->setRate(100);
            MixInfoMstList::shared()->addObject(row);
        }
        // 13 and 100 share no factor, so each row gets 15 units; unit 8 gets 104 % 100 = 4, row
        // 1004. Levels run from 1 to 30, under the maximum of 80.
        for (int i = 0; i < kUnits; ++i) {
            auto* u = new UserUnitInfo();
            u->setUserUnitID(std::to_string(500000 + i));
            u->setUnitID(1000 + (i * 13) % kUnitRows);
            u->setSummonerID(1);
            u->setUnitLv(1 + i % 30);
            u->setSqbSkillLv(0);
            UserUnitInfoList::shared()->addObject(u);
        }
        // The base is the first unit, at level 1. The selection list is shared state and is
        // emptied so that no earlier choice stays in it.
        UserState::shared()->setSelectUserUnitID("500000");
        UserState::shared()->removeSelectUserUnitIDList();
    }
};

struct PlainUnit {
    std::string id;
    int exp = 0;
    bool favourite = false;
};

// The plain side of a tap: each unit's mask from a scan of the chosen ids.
int plainMasks(const std::vector<PlainUnit>& units, const std::vector<std::string>& chosen) {
    // The inner loop does not stop at a match, so the work stays at units times chosen ids: 1,500
    // * 99 = 148,500 steps. From 99 ids on, every unit is masked, whichever ids they are.
    int masked = 0;
    for (const PlainUnit& u : units) {
        bool isChosen = false;
        for (const std::string& id : chosen) isChosen = isChosen || id == u.id;
        masked += isChosen || u.favourite || u.exp <= 0 || chosen.size() >= 99 ? 1 : 0;
    }
    return masked;
}

std::vector<PlainUnit> plainUnits() {
    std::vector<PlainUnit> out;
    // The level stands for the yield. It is at least 1 and nothing is a favourite, so those two
    // tests in plainMasks run but do not decide.
    for (const UserUnitInfo* u : *UserUnitInfoList::shared()) out.push_back({u->getUserUnitID(), u->getUnitLv(), false});
    return out;
}

void BM_MixTapWithNinetyEightMaterialsAgainstPlainMasks(benchmark::State& state) {
    Box world;
    if (!world.ok()) {
        state.SkipWithError("no EGL context here");
        return;
    }
    engine::RefPtr<UnitMixMaterialSelectScene> scene(UnitMixMaterialSelectScene::create());
    scene->findBaseUnit();
    scene->createUnitList();
    const auto& entries = scene->getUnitListEntries();
    if (entries.size() < 100) {
        state.SkipWithError("the list came out short");
        return;
    }
    for (int i = 0; i < 98; ++i) UserMaterialInfoList::shared()->setObj(entries.at(static_cast<size_t>(i)));
    // The materials went straight into the shared store without a tap, so the scene's figures are
    // updated once here, before the timing.
    scene->updateReachInfo();
    const std::vector<PlainUnit> plain = plainUnits();
    std::vector<std::string> chosen;
    for (const UserMaterialInfo* m : *UserMaterialInfoList::shared()) chosen.push_back(m->getUserID());
    benchtiming::TurnTimes times;
    benchtiming::timeInTurns(
        state,
        [&] {
            // The pair of taps ends where it began, at 98 materials, so every iteration meets the
            // same state; the count returned confirms it.
            scene->touchUnitThum(120);  // adds the 99th
            scene->touchUnitThum(120);  // takes it out
            engine::AutoreleasePool::getInstance()->clear();
            return UserMaterialInfoList::shared()->getCount() == 98;
        },
        [&] {
            // 520000 lies outside the box's ids, 500000 to 501499, so it matches no unit. Two
            // scans, with 99 ids and with 98, face the two taps.
            chosen.push_back("520000");
            benchmark::DoNotOptimize(plainMasks(plain, chosen));
            chosen.pop_back();
            benchmark::DoNotOptimize(plainMasks(plain, chosen));
        },
        times);
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = median(times.ratios);
    // An iteration holds two taps on one side and two scans on the other, hence the division by 2
    // * n.
    state.counters["us_per_tap"] = times.measured * 1e6 / (2 * n);
    state.counters["plain_us"] = times.plain * 1e6 / (2 * n);
    state.counters["units"] = static_cast<double>(entries.size());
    // The material store is shared, so the 98 entries are taken out before another benchmark runs,
    // after this reference to the scene is dropped.
    scene.reset();
    UserMaterialInfoList::shared()->removeAllObjects();
}

void BM_MixMaximumChoiceToNinetyNineAgainstPlainSum(benchmark::State& state) {
    Box world;
    if (!world.ok()) {
        state.SkipWithError("no EGL context here");
        return;
    }
    engine::RefPtr<UnitMixMaterialSelectScene> scene(UnitMixMaterialSelectScene::create());
    scene->findBaseUnit();
    scene->createUnitList();
    const std::vector<PlainUnit> plain = plainUnits();
    int chosen = 0;
    benchtiming::TurnTimes times;
    benchtiming::timeInTurns(
        state,
        [&] {
            // Every run starts from nothing chosen. Emptying the store and updating the figures
            // are part of the measured step, along with the choice itself.
            UserMaterialInfoList::shared()->removeAllObjects();
            scene->updateReachInfo();
            scene->allSelect();
            chosen = UserMaterialInfoList::shared()->getCount();
            engine::AutoreleasePool::getInstance()->clear();
            return chosen == 99;
        },
        [&] {
            // Takes the first 99 units. Each pick also pays for a mask scan with a single id, 99 *
            // 1,500 = 148,500 steps in all, so the reference carries work per pick as well as the
            // sum.
            long long sum = 0;
            int picked = 0;
            for (const PlainUnit& u : plain) {
                if (picked == 99) break;
                sum += u.exp;
                ++picked;
                benchmark::DoNotOptimize(plainMasks(plain, {u.id}));
            }
            benchmark::DoNotOptimize(sum);
        },
        times);
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = median(times.ratios);
    state.counters["ms_per_choice"] = times.measured * 1e3 / n;
    state.counters["plain_ms"] = times.plain * 1e3 / n;
    state.counters["chosen"] = chosen;
    scene.reset();
    UserMaterialInfoList::shared()->removeAllObjects();
}

}  // namespace

// 200 iterations make 400 taps against 400 plain scans.
BENCHMARK(BM_MixTapWithNinetyEightMaterialsAgainstPlainMasks)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_MixMaximumChoiceToNinetyNineAgainstPlainSum)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(150);
