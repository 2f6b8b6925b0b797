// The summoner arms list's building: 300 arms (240 of the hero's over 40
// arms rows, 60 of the heroine's over 10), sorted by attack descending with
// one element filtered out and the worn arms moved to the front, built for
// the hero and then again for the heroine (a summoner switch), against a
// plain reference timed in the same iterations: the same values as plain
// structs picked by summoner and element, sorted, and the worn one moved
// first. The ratio is the median of the iterations'.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ArmsRecords.h"
#include "BenchTiming.h"
#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "master/ArmsMst.h"
#include "player/UnitSortInfo.h"
#include "player/UnitStatusInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserState.h"
#include "player/UserSummonerInfo.h"
#include "summon/SummonerArmListRules.h"

namespace {

using benchtiming::median;

// Times SummonerArmListRules building the hero's list and then the heroine's against a
// hand-written filter, sort and move over plain structs. World fills the shared master and user
// lists and copies the same values into a vector of Plain, so both sides start from equal data.
// The benchmark checks that the filter hides some arms but not all, then hands both sides to
// timeInTurns and turns its totals and ratios into counters.
constexpr int kHeroArms = 240;
constexpr int kHeroineArms = 60;
constexpr int kHeroRows = 40;
constexpr int kHeroineRows = 10;
constexpr int kHiddenElement = 3;

struct Plain {
    int summoner;
    int element;
    int attack;
    std::string id;
};

// The records go into shared lists that outlive this struct, so the game world is reset on both
// ends.
struct World {
    std::vector<Plain> plain;

    World() {
        tv2test::GameWorld::reset();
        UserState::shared()->setFunctionType(1);
        for (int r = 0; r < kHeroRows + kHeroineRows; ++r) {
            const int summoner = r < kHeroRows ? 1 : 2;
            const int attack = 40 + (r * 37) % 400;
            ArmsMst* row = tv2test::addArmsRow({1000 + r, summoner, 80, 2, {100, 100}, {attack, attack}, {}, {}});
            // Element 3 falls on rows with r % 6 == 2, seven of the hero's and one of the
            // heroine's, so 42 and 6 arms are hidden and 198 and 54 remain.
            row->setElement(1 + r % 6);
        }
        for (int i = 0; i < kHeroArms + kHeroineArms; ++i) {
            const bool hero = i < kHeroArms;
            // 7 shares no factor with 40, nor 3 with 10, so every row gets six arms. For example,
            // i = 101 gives 707 % 40 = row 27.
            const int row = hero ? (i * 7) % kHeroRows : kHeroRows + (i * 3) % kHeroineRows;
            const std::string id = std::to_string(900000 + i);
            tv2test::addUserArms(id, 1000 + row, 1 + i % 80);
            const ArmsMst* arms = ArmsMstList::shared()->getObject(1000 + row);
            plain.push_back({arms->getSummonerID(), arms->getElement(), arms->getAtkMin(), id});
        }
        tv2test::addSummonerEntry(1, 1, "900101");
        // Both worn ids must match those in the benchmark and pass the filter: row 27 has element
        // 4, and this one, row 41, has element 6.
        tv2test::addSummonerEntry(1, 2, std::to_string(900000 + kHeroArms + 7));
        UnitStatusSortInfo::shared()->setFilterState(kHiddenElement, true);
        UnitStatusSortInfo::shared()->setSortState(5);
        UnitStatusSortInfo::shared()->setOrderFlg(1);
        engine::AutoreleasePool::getInstance()->clear();
    }
    ~World() { tv2test::GameWorld::reset(); }
};

size_t plainReference(const std::vector<Plain>& arms, int summoner, const std::string& worn) {
    std::vector<const Plain*> shown;
    for (const Plain& p : arms)
        if (p.summoner == summoner && p.element != kHiddenElement) shown.push_back(&p);
    // The six arms of a row tie on attack, and the stable sort keeps them in the order they were
    // added.
    std::stable_sort(shown.begin(), shown.end(), [](const Plain* a, const Plain* b) { return a->attack > b->attack; });
    auto at = std::find_if(shown.begin(), shown.end(), [&](const Plain* p) { return p->id == worn; });
    // Unlike a swap, the rotation keeps the order of the arms it shifts down.
    if (at != shown.end()) std::rotate(shown.begin(), at, at + 1);
    return shown.size();
}

void BM_SummonerArmsListBuildAndSwitchAgainstPlainSort(benchmark::State& state) {
    World world;
    const std::string heroWorn = "900101";
    const std::string heroineWorn = std::to_string(900000 + kHeroArms + 7);
    size_t shown = SummonerArmListRules::createArmList(1, 1).size();
    if (shown == 0 || shown == static_cast<size_t>(kHeroArms)) {
        state.SkipWithError("the filter hid every arms or none");
        return;
    }
    benchtiming::TurnTimes times;
    benchtiming::timeInTurns(
        state,
        [&] {
            const engine::RefVector<UserArmsInfo> hero = SummonerArmListRules::createArmList(1, 1);
            const engine::RefVector<UserArmsInfo> heroine = SummonerArmListRules::createArmList(2, 1);
            shown = hero.size() + heroine.size();
            benchmark::DoNotOptimize(shown);
            engine::AutoreleasePool::getInstance()->clear();
            // Attack alone would not put the worn arms first: row 27 has 40 + 999 % 400 = 239, row
            // 10 has 410.
            return !hero.empty() && hero.at(0)->getUserArmsId() == heroWorn;
        },
        [&] {
            benchmark::DoNotOptimize(plainReference(world.plain, 1, heroWorn) +
                                     plainReference(world.plain, 2, heroineWorn));
        },
        times);
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = median(times.ratios);
    state.counters["us_per_call"] = times.measured * 1e6 / n;
    state.counters["plain_us"] = times.plain * 1e6 / n;
    state.counters["shown"] = static_cast<double>(shown);
}

}  // namespace

BENCHMARK(BM_SummonerArmsListBuildAndSwitchAgainstPlainSort)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(50);
