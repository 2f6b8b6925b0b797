// The unit box's sort and filter: 1,000 unit status records (100 unit rows,
// each with a QB and an SQB skill of three effects and a leader skill of two
// passives) sorted by receive date descending and filtered with every effect
// key in the map (every other one on, so the groups walk their categories),
// against a plain reference timed in the same iterations: the same
// records' values sorted as plain structs and a plain pass that copies the
// ones whose element is not 7. The ratio is the median of the iterations'.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "master/PassiveSkillMst.h"
#include "master/SkillMst.h"
#include "master/UnitMst.h"
#include "player/UnitSortInfo.h"
#include "player/UnitStatusInfo.h"
#include "player/UserUnitInfo.h"
#include "rules/UnitUtils.h"

namespace {

using benchtiming::median;

// Each unit row is shared by 1000 / 100 = 10 records, as the stride of 13 used for the unit ids
// shares no factor with 100.
constexpr int kRecords = 1000;
constexpr int kUnitRows = 100;

// Stores a skill with a single level, 1, which is why the records below set both of their skill
// levels to 1.
void addSkill(int id, const std::string& process) {
    auto* skill = new SkillMst();
    skill->setSkillID(id);
    skill->setAtkPartitionText("60,40");
    SkillMstList::shared()->storeRecord(skill);
    auto* level = new SkillLevelMst();
    level->setSkillID(id);
    level->setLv(1);
    level->setProcessParamText(process);
    SkillLevelMstList::shared()->storeRecord(level);
}

// Fills the shared master lists and the shared sort settings, then undoes both when destroyed, so
// only one may be alive at a time.
struct World {
    UnitUtils::UnitStatusList records;

    World() {
        tv2test::GameWorld::reset();
        // The leader skills below name passives 1 to 70, so every number in that range needs a row
        // here.
        for (int kind = 1; kind <= 70; ++kind) {
            auto* p = new PassiveSkillMst();
            p->setPassiveSkillID(kind);
            p->setProcessID(kind);
            p->setProcessParamText("0,10,0,5,0,3");
            PassiveSkillMstList::shared()->storeRecord(p);
        }
        for (int i = 0; i < kUnitRows; ++i) {
            const int id = 1000 + i;
            // Both numbers stay within 1 to 65. For i = 2 they are 3 and 15, so skill 1002 carries
            // effects 1, 3 and 15, and skill 6002 carries the same three in the opposite order.
            const std::string a = std::to_string(1 + i % 65), b = std::to_string(1 + (i * 7) % 65);
            addSkill(id, "1:0:0:" + std::to_string(1 + i % 5) + ":100," + a + ":0:0:1:10@20@30," + b + ":0:0:2:5@5");
            // The offset of 5000 keeps the second skills at 6000 to 6099, clear of the first ones
            // at 1000 to 1099.
            addSkill(id + 5000, b + ":0:0:1:0@40," + a + ":0:0:3:15@0@15,1:0:0:1:200");
            auto* leader = new LeaderSkillMst();
            leader->setLeaderSkillID(id);
            // The two passives differ for nearly all rows; at i = 0, 35 and 70 both come out the
            // same, for example 36 and 36 at i = 35.
            leader->setPassiveSkillIDList(std::to_string(1 + i % 70) + "," + std::to_string(1 + (i * 3) % 70));
            LeaderSkillMstList::shared()->addObject(leader);
            auto* row = new UnitMst();
            row->setUnitID(id);
            row->setKind(i % 4);
            row->setSex(i % 3);
            row->setRole(std::to_string(1 + i % 6));
            row->setSkillInfo(std::to_string(id) + "," + std::to_string(id + 5000));
            row->setLeaderSkillInfo(std::to_string(id));
            UnitMstList::shared()->addObject(row);
        }
        for (int i = 0; i < kRecords; ++i) {
            // No player's unit stands behind the record, so the values the sort and filter work on
            // are set by hand below.
            auto* r = new UnitStatusInfo(static_cast<UserUnitInfo*>(nullptr), 1);
            // 37 shares no factor with 1000, so the ids are unique but out of order: 300000,
            // 300037, 300074 and so on.
            r->setUserUnitID(std::to_string(300000 + (i * 37) % kRecords));
            r->setUnitID(1000 + (i * 13) % kUnitRows);
            // The dates are scattered and all different, with offsets 0, 2919, 838 and so on, so
            // the input is far from sorted.
            r->setReceiveDate(1700000000 + (i * 7919) % 5000);
            r->setElement(i % 8);
            r->setRare(1 + i % 7);
            r->setLv(1 + i % 80);
            r->setMaxLv(80);
            r->setQbSkillLv(1);
            r->setSqbSkillLv(1);
            r->setDispOrder(i % 50);
            records.pushBack(r);
            // The list keeps its own hold on the record, so the one from new is given up here and
            // clearing the list frees it.
            r->release();
        }
        // The three ranges give 14 + 14 + 16 = 44 keys, of which the 22 odd ones are on. The even
        // ones are stored as false, not left out.
        std::map<int, bool> filter;
        // The effect keys only: 65 to 72 judge the SQB's range and would hide all.
        for (auto [first, last] : {std::pair{51, 64}, {73, 86}, {87, 102}})
            for (int key = first; key <= last; ++key) filter[key] = key % 2 == 1;
        UnitStatusSortInfo::shared()->setFilterState(filter);
        UnitStatusSortInfo::shared()->setSortState(3);
        UnitStatusSortInfo::shared()->setOrderFlg(1);
        // Empties the pool now so that objects left over from the setup are not released during a
        // timed turn.
        engine::AutoreleasePool::getInstance()->clear();
    }
    // The sort settings are shared by the whole process, so they are put back to empty and zero
    // for whatever benchmark runs next. The records are let go before the world is reset.
    ~World() {
        records.clear();
        UnitStatusSortInfo::shared()->setFilterState(std::map<int, bool>{});
        UnitStatusSortInfo::shared()->setSortState(0);
        UnitStatusSortInfo::shared()->setOrderFlg(0);
        tv2test::GameWorld::reset();
    }
};

struct Plain {
    long long value;
    int dispOrder;
    std::string userUnitID;
    int element;
};

// Sorts a fresh copy each time, since sorting in place would hand later turns an ordered input.
// The second pass keeps pointers into the source: elements run 0 to 7 evenly, so 875 of 1,000 stay
// and the result is 1875.
size_t plainReference(const std::vector<Plain>& source) {
    std::vector<Plain> sorted = source;
    // The unique id comes last, so no two records tie and the order is fixed even though std::sort
    // is not stable. All ids have six digits, so comparing them as text matches their numeric
    // order.
    std::sort(sorted.begin(), sorted.end(), [](const Plain& a, const Plain& b) {
        if (a.value != b.value) return a.value > b.value;
        if (a.dispOrder != b.dispOrder) return a.dispOrder < b.dispOrder;
        return a.userUnitID < b.userUnitID;
    });
    std::vector<const Plain*> kept;
    for (const Plain& p : source)
        if (p.element != 7) kept.push_back(&p);
    return sorted.size() + kept.size();
}

void BM_UnitListSortAndFilterAgainstPlainSort(benchmark::State& state) {
    World world;
    std::vector<Plain> plain;
    // The sort values are fetched here, outside the timing, so the reference sorts ready numbers.
    // The 3 must match the sort state set in World.
    for (UnitStatusInfo* r : world.records)
        plain.push_back({UnitUtils::getSortUnitStatusValue(3, r), r->getDispOrder(), r->getUserUnitID(), r->getElement()});
    size_t shown = UnitUtils::filterUnitStatusList(world.records).size();
    // A filter that keeps everything or nothing could finish without doing typical work, so such a
    // run is reported as an error instead of a time.
    if (shown == 0 || shown == world.records.size()) {
        state.SkipWithError("the filter hid every record or none");
        return;
    }
    benchtiming::TurnTimes times;
    double sortSeconds = 0;
    benchtiming::timeInTurns(
        state,
        [&world, &sortSeconds, &shown] {
            // The clock is read around the sort alone and the result added to a running sum; the
            // filter then works on the sorted list.
            const auto a = benchtiming::Clock::now();
            const UnitUtils::UnitStatusList sorted = UnitUtils::sortUnitStatusList(world.records);
            const auto b = benchtiming::Clock::now();
            sortSeconds += benchtiming::seconds(a, b);
            shown = UnitUtils::filterUnitStatusList(sorted).size();
            benchmark::DoNotOptimize(shown);
            return sorted.size() == world.records.size();
        },
        [&plain] { benchmark::DoNotOptimize(plainReference(plain)); }, times);
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = median(times.ratios);
    state.counters["us_per_call"] = times.measured * 1e6 / n;
    state.counters["sort_us"] = sortSeconds * 1e6 / n;
    // The filter's share is what remains of the measured time after the sort. With 0.05 s measured
    // and 0.02 s of sorting over 50 iterations, this gives 600 us beside a sort_us of 400.
    state.counters["filter_us"] = (times.measured - sortSeconds) * 1e6 / n;
    state.counters["plain_us"] = times.plain * 1e6 / n;
    state.counters["shown"] = static_cast<double>(shown);
}

}  // namespace

BENCHMARK(BM_UnitListSortAndFilterAgainstPlainSort)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(50);
