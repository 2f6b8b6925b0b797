// The unit box's status records: one UnitStatusInfo per unit of a box of
// 500 (each rebuilding its battle unit outside battle, its spheres through
// the equipment and sphere stores, its row values and dictionary bit),
// against a plain reference timed in the same iterations: the same units'
// stored fields and row values copied into plain structs. The two sides
// alternate which goes first; the ratio is the median of the iterations'.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchTiming.h"
#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "master/UnitMst.h"
#include "player/UnitStatusInfo.h"
#include "player/UserInfo.h"
#include "player/UserSphereInfo.h"
#include "player/UserSwitchInfo.h"
#include "player/UserUnitEquipInfo.h"
#include "player/UserUnitInfoList.h"

namespace {

using benchtiming::median;

constexpr int kUnits = 500;
constexpr int kUnitRows = 100;

// Fills the shared stores for as long as the benchmark runs. It resets them on entry and again on
// exit, so rows from an earlier benchmark cannot mix with these, nor these with a later one's.
struct World {
    World() {
        tv2test::GameWorld::reset();
        UserInfo::shared()->setUserID("bench");
        for (int id = 1000; id < 1000 + kUnitRows; ++id) {
            auto* row = new UnitMst();
            row->setUnitID(id);
            // Id 1000 gets rarity 3 + 1 = 4 and element 1 + 4 = 5. Over the table rarities run
            // from 3 to 5 and elements from 1 to 6.
            row->setRare(3 + id % 3);
            row->setElement(1 + id % 6);
            row->setMaxLv(80);
            row->setDictionaryBit(id - 1000);
            row->setHpMin(900 + id % 50);
            row->setAtkMin(300 + id % 40);
            UnitMstList::shared()->addObject(row);
        }
        for (int s = 0; s < 50; ++s) {
            auto* sphere = new UserSphereInfo();
            sphere->setUserSphereId("s" + std::to_string(s));
            sphere->setSphereId(300 + s);
            UserSphereInfoList::shared()->addObject(sphere->getUserSphereId(), sphere);
        }
        auto* dictionary = new UserSwitchInfo();
        dictionary->setGroupID(50);
        // 25 characters for the 100 rows, one for every four dictionary bits handed out above, so
        // the text grows with the row count.
        dictionary->setValue(std::string(kUnitRows / 4, 'a'));
        UserSwitchInfoList::shared()->addObject(50, dictionary);
        for (int i = 0; i < kUnits; ++i) {
            auto* u = new UserUnitInfo();
            u->setUserUnitID(std::to_string(200001 + i));
            // 7 and 100 share no factor, so each master row serves exactly five units. The levels
            // set next stay between 1 and 80, the maximum the rows allow.
            u->setUnitID(1000 + (i * 7) % kUnitRows);
            u->setUnitLv(1 + (i * 13) % 80);
            u->setSphereCnt(2);
            u->setAddHpStP(i % 5);
            UserUnitInfoList::shared()->addObject(u);
            auto* equip = new UserUnitEquipInfo();
            equip->setUserUnitID(u->getUserUnitID());
            equip->setFunctionType(1);
            // Both numbers wrap within the 50 spheres made above, so unit 45 gets "s45,s2". The
            // two always differ, and each sphere is named by 20 units.
            equip->setEquipInfo("s" + std::to_string(i % 50) + ",s" + std::to_string((i + 7) % 50));
            UserUnitEquipInfoList::shared()->addObjectInfo(equip);
        }
        engine::AutoreleasePool::getInstance()->clear();
    }
    ~World() { tv2test::GameWorld::reset(); }
};

// Holds all the records until the end, so freeing them on return is part of the timed work as well
// as building them.
size_t buildRecords() {
    std::vector<engine::RefPtr<UnitStatusInfo>> records;
    records.reserve(kUnits);
    for (UserUnitInfo* unit : *UserUnitInfoList::shared()) records.push_back(engine::adoptRef(new UnitStatusInfo(unit, 1)));
    // The pool is emptied while the records are still held. adoptRef took over the reference that
    // came with new, so the vector is what keeps each record alive here.
    engine::AutoreleasePool::getInstance()->clear();
    return records.size();
}

struct Plain {
    std::string userUnitID;
    int unitID, lv, hpStP, rare, element, maxLv;
    std::vector<std::string> spheres;
};

// Neither lookup is tested for null: this relies on World having given every unit a master row for
// its id and an equipment entry of its own.
size_t plainReference() {
    std::vector<Plain> records;
    records.reserve(kUnits);
    for (UserUnitInfo* unit : *UserUnitInfoList::shared()) {
        const UnitMst* row = UnitMstList::shared()->getObject(unit->getUnitID());
        const UserUnitEquipInfo* equip = UserUnitEquipInfoList::shared()->getObjectWithUserUnitID(unit->getUserUnitID());
        records.push_back({unit->getUserUnitID(), unit->getUnitID(), unit->getUnitLv(), unit->getAddHpStP(),
                           row->getRare(), row->getElement(), row->getMaxLv(), equip->getSphereIDList()});
    }
    return records.size();
}

void BM_UnitStatusRecordsOfABoxAgainstPlainCopy(benchmark::State& state) {
    World world;
    // One untimed build comes first. The timed lambda returns true without looking at the count,
    // so this is the only place where the number of records is checked.
    if (buildRecords() != static_cast<size_t>(kUnits)) {
        state.SkipWithError("the box built no records");
        return;
    }
    benchtiming::TurnTimes times;
    benchtiming::timeInTurns(
        state,
        [] {
            benchmark::DoNotOptimize(buildRecords());
            return true;
        },
        [] { benchmark::DoNotOptimize(plainReference()); }, times);
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = median(times.ratios);
    // Total seconds become microseconds, then are divided by iterations and by units: 0.05 seconds
    // over 10 iterations would give 10 microseconds per record.
    state.counters["us_per_record"] = times.measured * 1e6 / n / kUnits;
    state.counters["plain_us_per_record"] = times.plain * 1e6 / n / kUnits;
    state.counters["records"] = kUnits;
}

}  // namespace

BENCHMARK(BM_UnitStatusRecordsOfABoxAgainstPlainCopy)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(50);
