// The unit box's list build: 1,000 of the player's units (100 unit rows, a
// third of them in two decks) turned into the grid's list by the list base
// (party split, status records, sort, filter, records back, tab cut) for
// each of the ten sort keys, with no filter and with 20 filter numbers on,
// against a plain reference timed in the same iterations: the same units'
// values sorted as plain structs. And the dialog's save of a 100-number
// filter map against plain text building of the same pairs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "BenchWorld.h"
#include "master/UnitMst.h"
#include "platform/UserDefault.h"
#include "player/UnitSortInfo.h"
#include "player/UnitStatusInfo.h"
#include "player/UserActualInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserState.h"
#include "player/UserUnitInfoList.h"
#include "rules/GameUtils.h"
#include "rules/UnitUtils.h"
#include "unit/UnitListBaseScene.h"

namespace {

using benchtiming::median;

constexpr int kUnits = 1000;
constexpr int kUnitRows = 100;

class BenchList : public UnitListBaseScene {
public:
    BenchList() : UnitListBaseScene(1) { setMySceneID(2100); }
};

struct Units : benchworld::World {
    Units() {
        UserState::shared()->setFunctionType(1);
        for (int i = 0; i < kUnitRows; ++i) {
            auto* row = new UnitMst();
            row->setUnitID(1000 + i);
            row->setKind(i % 4 == 3 ? 1 : 0);
            row->setElement(1 + i % 6);
            row->setRare(1 + i % 5);
            row->setMaxLv(80);
            row->setHpMin(300 + i);
            row->setAtkMin(200 + i);
            row->setDispOrder(i);
            UnitMstList::shared()->addObject(row);
        }
        for (int i = 0; i < kUnits; ++i) {
            auto* u = new UserUnitInfo();
            u->setUserUnitID(std::to_string(500000 + (i * 37) % kUnits));
            u->setUnitID(1000 + (i * 13) % kUnitRows);
            u->setUnitLv(1 + i % 80);
            u->setReceiveDate(1700000000 + (i * 7919) % 5000);
            UserUnitInfoList::shared()->addObject(u);
        }
        for (int deck = 0; deck < 2; ++deck) {
            auto* d = new UserPartyDeck();
            d->setFunctionType(1);
            d->setDeckNo(deck);
            for (int slot = 0; slot < 5; ++slot) {
                auto* member = new UserPartyInfo();
                member->setUserUnitID(std::to_string(500000 + deck * 5 + slot));
                d->addObject(member);
            }
            UserPartyDeckList::shared()->addObject(d, 1);
        }
        auto* actual = new UserActualInfo();
        actual->setDeckKind(1);
        actual->setActiveDeckNum(0);
        UserActualInfoList::shared()->addObject(1, actual);
    }
    ~Units() { resetSort(); }
    static void resetSort() {
        UnitStatusSortInfo* sort = UnitStatusSortInfo::shared();
        sort->setFilterState(std::map<int, bool>{});
        sort->setSortState(0);
        sort->setOrderFlg(0);
    }
};

struct Plain {
    long long value;
    int dispOrder;
    std::string userUnitId;
};

size_t plainSort(std::vector<Plain> values, bool descending) {
    std::sort(values.begin(), values.end(), [descending](const Plain& a, const Plain& b) {
        if (a.value != b.value) return descending ? a.value > b.value : a.value < b.value;
        if (a.dispOrder != b.dispOrder) return a.dispOrder < b.dispOrder;
        return a.userUnitId < b.userUnitId;
    });
    return values.size();
}

void BM_UnitListBuildAgainstPlainSort(benchmark::State& state) {
    const int key = static_cast<int>(state.range(0));
    const bool filtered = state.range(1) != 0;
    Units world;
    engine::RefPtr<BenchList> list(new BenchList());
    UnitStatusSortInfo* sort = UnitStatusSortInfo::shared();
    sort->setSortState(key);
    sort->setOrderFlg(key == 0 || key == 13 ? 0 : 1);
    std::map<int, bool> filter;
    std::vector<Plain> plain;
    {
        engine::RefVector<UserUnitInfo> all;
        for (UserUnitInfo* u : *UserUnitInfoList::shared()) all.pushBack(u);
        const auto status = GameUtils::convertToUnitStatusInfo(all, 1);
        // Twenty numbers on, each taken only while at least a fifth of the
        // units stay shown: the filter walks its groups without emptying the list.
        for (int n = 1; filtered && n <= 104 && filter.size() < 20; ++n) {
            filter[n] = true;
            sort->setFilterState(filter);
            if (UnitUtils::filterUnitStatusList(status).size() < kUnits / 5) filter.erase(n);
        }
        sort->setFilterState(filter);
        for (UnitStatusInfo* s : status)
            plain.push_back({UnitUtils::getSortUnitStatusValue(key, s), s->getDispOrder(), s->getUserUnitID()});
    }
    list->createUnitList();
    size_t shown = list->getUnitListEntries().size();
    if (shown == 0) {
        state.SkipWithError("the list came out empty");
        return;
    }
    benchtiming::TurnTimes times;
    benchtiming::timeInTurns(
        state,
        [&] {
            list->createUnitList();
            shown = list->getUnitListEntries().size();
            engine::AutoreleasePool::getInstance()->clear();
            return shown > 0;
        },
        [&] { benchmark::DoNotOptimize(plainSort(plain, key != 0 && key != 13)); }, times);
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = median(times.ratios);
    state.counters["us_per_build"] = times.measured * 1e6 / n;
    state.counters["plain_us"] = times.plain * 1e6 / n;
    state.counters["shown"] = static_cast<double>(shown);
    state.counters["filters_on"] = static_cast<double>(filter.size());
}

void BM_UnitSortSaveAgainstPlainText(benchmark::State& state) {
    Units world;
    UnitStatusSortInfo* sort = UnitStatusSortInfo::shared();
    std::map<int, bool> filter;
    for (int n = 1; n <= 100; ++n) filter[n] = n % 3 == 0;
    sort->setFilterState(filter);
    sort->setSortState(4);
    sort->setOrderFlg(1);
    size_t bytes = 0;
    benchtiming::TurnTimes times;
    benchtiming::timeInTurns(
        state,
        [&] {
            sort->setFlgWithSceneID(2100);
            return true;
        },
        [&] {
            std::string text = "sort_order:1,sort_state:4,";
            for (const auto& [number, on] : filter) text += std::to_string(number) + (on ? ":1," : ":0,");
            bytes = text.size();
            benchmark::DoNotOptimize(text);
        },
        times);
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = median(times.ratios);
    state.counters["us_per_save"] = times.measured * 1e6 / n;
    state.counters["text_bytes"] = static_cast<double>(bytes);
}

}  // namespace

BENCHMARK(BM_UnitListBuildAgainstPlainSort)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7, 8, 13}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20);
BENCHMARK(BM_UnitSortSaveAgainstPlainText)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);
