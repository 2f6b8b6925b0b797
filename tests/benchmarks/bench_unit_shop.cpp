// The unit shop list at 200 offers: each iteration turns the sort between
// rarity (descending) and the shop's own order, sorts the whole sale list
// through the unit status rules and redraws the page of 20 rows in place,
// against a plain reference timed in the same iterations: the same keys
// sorted as plain structs and 20 row positions written. The ratio is the
// median of the iterations'.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "BenchWorld.h"
#include "master/GachaMst.h"
#include "master/UnitMst.h"
#include "master/UnitShopMst.h"
#include "player/ShopInfo.h"
#include "player/UnitSortInfo.h"
#include "summon/SummonsSelectListScene.h"

namespace {

using benchtiming::median;

constexpr int kUnits = 200;
constexpr int kGroup = 500;
constexpr int kShop = 5;

struct Plain {
    int rare;
    int order;
    int id;
};

void BM_UnitShopSortAndRedrawAgainstPlainSort(benchmark::State& state) {
    benchworld::World world;
    // Two keys hold the offers together: this item ties shop 5 to group 500, and the detail rows
    // below carry group 500 with each unit's place in the shop's order.
    auto* item = new UnitShopItemMst();
    item->setShopItemID(50);
    item->setShopID(kShop);
    item->setUnitGroupID(kGroup);
    item->setPriority(1);
    UnitShopItemMstList::shared()->addObject(50, item);
    std::vector<Plain> plain;
    for (int i = 0; i < kUnits; ++i) {
        const int id = 30000 + i;
        auto* mst = new UnitMst();
        mst->setUnitID(id);
        mst->setRare(1 + (i * 7) % 6);
        mst->setUnitName("Unit " + std::to_string(i));
        UnitMstList::shared()->addObject(mst);
        auto* offer = new ShopUnitInfo();
        offer->setUnitID(id);
        offer->setDiaNum(300 + i);
        // Every third offer, starting with the first, gets a regular amount 100 above its other
        // one: offer 3 has 303 against 403, while offer 4 has 304 for both.
        offer->setRegularDiaNum(i % 3 ? 300 + i : 400 + i);
        ShopUnitInfoList::shared()->addObject(offer);
        auto* row = new UnitShopUnitGroupDetailMst();
        row->setUnitGroupID(kGroup);
        row->setUnitID(id);
        // 37 and 200 share no factor, so all 200 places differ (offer 6 gets 222 - 200 = 22) and
        // the plain sort never needs the id to separate two offers.
        row->setDispOrder((i * 37) % kUnits);
        UnitShopUnitGroupDetailMstList::shared()->addObject(row);
        plain.push_back({mst->getRare(), (i * 37) % kUnits, id});
    }
    engine::RefPtr<SummonPageDetailMst> detail = engine::adoptRef(new SummonPageDetailMst());
    detail->setParam(std::to_string(kShop));
    engine::RefPtr<SummonsSelectListScene> list(SummonsSelectListScene::create());
    list->setParams(detail.get());
    UnitStatusSortInfo* sort = UnitStatusSortInfo::shared();
    sort->setDefaultSortFilter(4220, 13);
    list->sortList(true);
    list->drawSaleList(true);
    // Checked once before timing: all 200 offers must be listed and exactly 20 shown, or the two
    // sides would not be doing comparable work.
    if (list->getSaleListNow().size() != static_cast<size_t>(kUnits) || list->getDispList().size() != 20u) {
        state.SkipWithError("the list does not hold the offers");
        return;
    }
    benchtiming::TurnTimes times;
    bool byRarity = false;
    bool plainByRarity = false;
    std::vector<float> ys(20);
    benchtiming::timeInTurns(
        state,
        [&] {
            // Each side flips a flag of its own and both start false, so within one iteration both
            // sort by the same key whichever runs first. The first iteration sorts by rarity.
            byRarity = !byRarity;
            sort->setSortState(byRarity ? 2 : 13);
            sort->setOrderFlg(byRarity ? 1 : 0);
            list->sortList(true);
            list->drawSaleList(true);
            // Cleared inside the timed turn, so releasing what the redraw left in the pool counts
            // towards its cost and does not pile up over the iterations.
            engine::AutoreleasePool::getInstance()->clear();
            return list->getSaleListNow().size() == static_cast<size_t>(kUnits);
        },
        [&] {
            plainByRarity = !plainByRarity;
            // A fresh copy gives every turn the same unsorted input; sorting the original would
            // hand the next turn the previous order.
            std::vector<Plain> sorted = plain;
            std::sort(sorted.begin(), sorted.end(), [&](const Plain& a, const Plain& b) {
                if (plainByRarity && a.rare != b.rare) return a.rare > b.rare;
                if (a.order != b.order) return a.order < b.order;
                return a.id < b.id;
            });
            // Rows are 118 apart starting at 272, so the last of the 20 lies at 2514. The product
            // with zero leaves the position unchanged but makes the loop read the sorted records.
            for (int i = 0; i < 20; ++i) ys[i] = 272.0f + 118.0f * static_cast<float>(i) + sorted[i].rare * 0.0f;
            benchmark::DoNotOptimize(ys.data());
        },
        times);
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = median(times.ratios);
    state.counters["us_per_call"] = times.measured * 1e6 / n;
    state.counters["plain_us"] = times.plain * 1e6 / n;
    state.counters["units"] = kUnits;
}

}  // namespace

BENCHMARK(BM_UnitShopSortAndRedrawAgainstPlainSort)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(40);
