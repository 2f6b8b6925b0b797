// The item and sphere lists' sort and filter: 500 spheres over 120 sphere
// rows and 500 item stacks over 120 item rows, sorted by rarity descending
// and filtered with two rarities and the favourite flag switched on, against
// a plain reference timed in the same iterations: the same values sorted as
// plain structs and a plain pass that copies the ones whose rarity is kept.
// The ratio is the median of the iterations'.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "master/ItemMst.h"
#include "player/ItemSortInfo.h"
#include "player/SphereSortInfo.h"
#include "player/UserItemInfo.h"
#include "player/UserSphereInfo.h"
#include "rules/ItemUtils.h"

namespace {

using benchtiming::median;

// With 120 rows for 500 entries, a row is shared by four or five entries, so both sorts meet many
// equal keys.
constexpr int kEntries = 500;
constexpr int kRows = 120;

// Holds the entries and sets up the shared lists and settings they depend on. Entries name their
// rows by ID only. Construction and destruction both reset the game world, so two of these must
// not be alive together.
struct World {
    engine::RefVector<UserItemInfo> stacks;
    engine::RefVector<UserSphereInfo> spheres;

    World() {
        tv2test::GameWorld::reset();
        for (int i = 0; i < kRows; ++i) {
            auto* item = new ItemMst();
            item->setItemID(1000 + i);
            item->setRare(1 + i % 7);
            // 37 and 120 have no common factor, so each row gets its own display order from 0 to
            // 119; 53 does the same for the spheres.
            item->setDispOrder((i * 37) % kRows);
            ItemMstList::shared()->addObject(1000 + i, item);
            auto* sphere = new SphereItemMst();
            sphere->setItemID(5000 + i);
            sphere->setRare(1 + i % 7);
            sphere->setSphereType(i % 16);
            sphere->setDispOrder((i * 53) % kRows);
            SphereItemMstList::shared()->addObject(5000 + i, sphere);
        }
        for (int i = 0; i < kEntries; ++i) {
            auto stack = engine::adoptRef(new UserItemInfo());
            stack->setItemKind(20);
            // Steps of 13 reach every row before repeating. For i = 7 the row is 91: ID 1091,
            // rarity 1 + 91 % 7 = 1, display order 91 * 37 % 120 = 7.
            stack->setItemId(1000 + (i * 13) % kRows);
            stacks.pushBack(stack.get());
            auto sphere = engine::adoptRef(new UserSphereInfo());
            sphere->setUserSphereId(std::to_string(700000 + i));
            sphere->setSphereId(5000 + (i * 17) % kRows);
            // Marks 100 of the 500 spheres. With steps of 17 over 120 rows, these are exactly the
            // entries on row indices divisible by 5, so entries sharing a row also share the flag.
            if (i % 5 == 0) sphere->setFavorite(1);
            spheres.pushBack(sphere.get());
        }
        ItemSortInfo::shared()->setFilterState(ItemUtils::itemRare2BitFlg(2), true);
        ItemSortInfo::shared()->setFilterState(ItemUtils::itemRare2BitFlg(5), true);
        SphereSortInfo::shared()->setFilterState(ItemUtils::sphereRare2BitFlg(3), true);
        SphereSortInfo::shared()->setFilterState(ItemUtils::sphereRare2BitFlg(6), true);
        SphereSortInfo::shared()->setFilterState(23, true);
        // The casts give the braced list one element type, which the loop needs to deduce it.
        for (SortInfoBase* info : {static_cast<SortInfoBase*>(ItemSortInfo::shared()),
                                   static_cast<SortInfoBase*>(SphereSortInfo::shared())}) {
            info->setSortState(1);
            info->setOrderFlg(1);
        }
        engine::AutoreleasePool::getInstance()->clear();
    }
    // Members are destroyed after this body ends, so the entries are dropped here by hand to go
    // before the reset.
    ~World() {
        stacks.clear();
        spheres.clear();
        tv2test::GameWorld::reset();
    }
};

// The values the reference compares, held side by side so that it needs no row lookup.
struct Plain {
    int rare;
    int dispOrder;
    bool favourite;
};

size_t plainReference(const std::vector<Plain>& items, const std::vector<Plain>& spheres) {
    size_t kept = 0;
    for (const std::vector<Plain>* list : {&items, &spheres}) {
        // Sorts a copy, so the next iteration starts from the same unsorted input.
        std::vector<Plain> sorted = *list;
        // Higher rarity comes first, then lower display order: rarity 7 precedes 6, and at equal
        // rarity order 3 precedes 8.
        std::sort(sorted.begin(), sorted.end(), [](const Plain& a, const Plain& b) {
            if (a.rare != b.rare) return a.rare > b.rare;
            return a.dispOrder < b.dispOrder;
        });
        // These pointers lead into the sorted copy, which must not change or go away while they
        // are used.
        std::vector<const Plain*> shown;
        for (const Plain& p : sorted)
            if (p.rare != 2 && p.rare != 5 && !p.favourite) shown.push_back(&p);
        kept += shown.size();
    }
    return kept;
}

void BM_ItemAndSphereSortAndFilterAgainstPlainSort(benchmark::State& state) {
    World world;
    std::vector<Plain> plainItems, plainSpheres;
    // Rows are looked up here, before timing, so the plain side pays nothing for it.
    for (const UserItemInfo* s : world.stacks) {
        const ItemBaseMst* r = ItemUtils::getItemMst(20, s->getItemId());
        plainItems.push_back({r->getRare(), r->getDispOrder(), false});
    }
    for (const UserSphereInfo* s : world.spheres) {
        const SphereItemMst* r = SphereItemMstList::shared()->getObject(s->getSphereId());
        plainSpheres.push_back({r->getRare(), r->getDispOrder(), s->getFavorite() != 0});
    }
    // Raw pointers into objects that the world keeps alive.
    const std::vector<UserItemInfo*> stacks(world.stacks.begin(), world.stacks.end());
    const std::vector<UserSphereInfo*> spheres(world.spheres.begin(), world.spheres.end());
    size_t shown = ItemUtils::filterItemList(stacks).size() + ItemUtils::filterSphereList(spheres).size();
    // If the filters kept everything or nothing, the filter pass would not be doing the mixed work
    // meant to be timed.
    if (shown == 0 || shown == stacks.size() + spheres.size()) {
        state.SkipWithError("the filters hid every entry or none");
        return;
    }
    benchtiming::TurnTimes times;
    double sortSeconds = 0;
    benchtiming::timeInTurns(
        state,
        [&] {
            const auto a = benchtiming::Clock::now();
            const std::vector<UserItemInfo*> sortedItems = ItemUtils::sortItemList(stacks);
            const std::vector<UserSphereInfo*> sortedSpheres = ItemUtils::sortSphereList(spheres);
            const auto b = benchtiming::Clock::now();
            sortSeconds += benchtiming::seconds(a, b);
            // Filtering takes the sorted lists, after the second clock reading, so its cost stays
            // out of the sort time.
            shown = ItemUtils::filterItemList(sortedItems).size() + ItemUtils::filterSphereList(sortedSpheres).size();
            benchmark::DoNotOptimize(shown);
            // Sorting must keep every entry; the filtered count is left out of this check because
            // it is expected to be smaller.
            return sortedItems.size() == stacks.size() && sortedSpheres.size() == spheres.size();
        },
        [&] { benchmark::DoNotOptimize(plainReference(plainItems, plainSpheres)); }, times);
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = median(times.ratios);
    state.counters["us_per_call"] = times.measured * 1e6 / n;
    state.counters["sort_us"] = sortSeconds * 1e6 / n;
    // Filtering has no clock of its own: this is the measured total less the sort.
    state.counters["filter_us"] = (times.measured - sortSeconds) * 1e6 / n;
    state.counters["plain_us"] = times.plain * 1e6 / n;
    state.counters["shown"] = static_cast<double>(shown);
}

}  // namespace

// Manual time reports the time set for each iteration instead of the whole loop body, which runs
// both sides. The fixed count replaces the library's own choice of iterations.
BENCHMARK(BM_ItemAndSphereSortAndFilterAgainstPlainSort)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(50);
