// A party's passive lists from its units' extra-skill groups: 6 units, each
// with 10 groups of 3 activation conditions (a held sphere, a party unit, a
// party unit's series, chained by and and or) and 2 passives, built 1000
// times through the battle's builder over the master tables, against a plain
// reference timed in the same iterations: the same conditions answered from
// plain structs and the same entries appended to a plain vector. The two
// sides alternate which goes first; the ratio is the median of the
// iterations'.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "battle/BattlePartyPassive.h"
#include "battle/view/BattleUtils.h"
#include "master/ItemMst.h"
#include "master/PassiveSkillMst.h"
#include "master/UnitMst.h"

namespace {

using benchtiming::median;

// Writes the same 60 groups twice, as master records for the battle's builder and as plain structs
// for the reference. Both sides then build one list per unit, 1000 times over, and return the
// number of entries gathered. One untimed run of each must agree on that number before timing
// starts, so a change to the rules on one side has to be made on the other too.
constexpr int kUnits = 6;
constexpr int kGroups = 10;
constexpr int kConds = 3;
constexpr int kBuilds = 1000;
constexpr int kFirstUnit = 5000;
constexpr int kFirstGroup = 700;
constexpr int kFirstCond = 100;
constexpr int kSphere = 3001;
// Each join stands before its condition and links it to the result so far, read from left to
// right. The first one has nothing to link to, and the plain side ignores it.
const char* const kJoins[kConds] = {"1", "1", "2"};  // (a and b) or c

struct PlainCond {
    int kind;
    int value;
};
// ops[n] belongs to conds[n], so both vectors have the same length. passives holds indices into
// World::plainPassives, not passive ids.
struct PlainGroup {
    std::vector<int> ops;
    std::vector<PlainCond> conds;
    std::vector<int> passives;
};
struct PlainPassive {
    int process;
    std::string param;
};
struct PlainEntry {
    int process;
    std::string param;
    int type;
    std::string userUnitID;
};

// A condition of kind 1, 3 or 4 that holds for about two groups in three.
PlainCond condOf(int group, int n) {
    const int kind = n == 0 ? 1 : n == 1 ? 3 : 4;
    // The three remainders cover three paths. Group 3 fails a and c, so it fails; group 4 holds a
    // and b, so c is not needed; group 5 holds a, fails b and is rescued by c. Two groups in three
    // therefore pass, 40 of the 60.
    const bool holds = n == 2 ? group % 3 != 0 : (group + n) % 3 != 0;
    // The value 1 is the failing case: it is no held sphere, no party unit and not the units'
    // series 9.
    const int value = kind == 1 ? (holds ? kSphere : 1) : kind == 3 ? (holds ? kFirstUnit + group % kUnits : 1) : (holds ? 9 : 1);
    return {kind, value};
}

// Starts from a reset world and resets it again at the end, since the master lists are shared with
// whatever runs next in the process.
struct World {
    World() {
        tv2test::GameWorld::reset();
        auto* sphere = new SphereItemMst();
        sphere->setItemID(kSphere);
        sphere->setName("0");
        SphereItemMstList::shared()->storeRecord(sphere);
        for (int u = 0; u < kUnits; ++u) {
            auto* unit = new UnitMst();
            unit->setUnitID(kFirstUnit + u);
            // All units share series 9, and plainHolds relies on that instead of looking a series
            // up.
            unit->setSeriesID(9);
            UnitMstList::shared()->storeRecord(unit);
        }
        for (int g = 0; g < kUnits * kGroups; ++g) {
            std::string conds;
            PlainGroup plain;
            for (int n = 0; n < kConds; ++n) {
                // Three ids per group without overlap: group 5 gets 115, 116 and 117.
                const int id = kFirstCond + g * kConds + n;
                const PlainCond c = condOf(g, n);
                auto* cond = new ActivateCondMst();
                cond->setActivateCondID(id);
                cond->setCondType(c.kind);
                cond->setCondValue(std::to_string(c.value));
                ActivateCondMstList::shared()->storeRecord(cond);
                // Group 0 becomes "1:100,1:101,2:102", a join and a condition id in each part.
                conds += std::string(n ? "," : "") + kJoins[n] + ":" + std::to_string(id);
                plain.ops.push_back(std::stoi(kJoins[n]));
                plain.conds.push_back(c);
            }
            auto* group = new PassiveSkillGroupMst();
            group->setPassiveSkillGroupID(kFirstGroup + g);
            group->setTargetKind(1);
            group->setActivateCondList(conds);
            for (int p = 0; p < 2; ++p) {
                const int id = 90000 + g * 2 + p;
                auto* passive = new PassiveSkillMst();
                passive->setPassiveSkillID(id);
                // The first passive gets a process from 1 to 20 and the second gets 61, which the
                // plain side leaves out. A passing group thus adds one entry, not two.
                passive->setProcessID(p ? 61 : 1 + g % 20);
                passive->setProcessParamText("10,0,0,0");
                PassiveSkillMstList::shared()->storeRecord(passive);
                group->addPassiveSkill(id);
                // Read back from the record, so the plain side carries the values the record
                // really holds.
                plainPassives.push_back({passive->getProcessID(), passive->getProcessParamText()});
                plain.passives.push_back(static_cast<int>(plainPassives.size()) - 1);
            }
            PassiveSkillGroupMstList::shared()->storeRecord(group);
            plainGroups.push_back(plain);
        }
        for (int u = 0; u < kUnits; ++u) unitIds.push_back(kFirstUnit + u);
        engine::AutoreleasePool::getInstance()->clear();
    }
    ~World() { tv2test::GameWorld::reset(); }

    std::vector<int> unitIds;
    std::vector<int> sphereIds{kSphere};
    // Indexed by unit * kGroups + group, the order in which the constructor makes them.
    std::vector<PlainGroup> plainGroups;
    std::vector<PlainPassive> plainPassives;
};

// Unit 2 owns groups 720 to 729. The argument is the unit's index in the party, not its unit id.
std::vector<int> groupsOf(int unit) {
    std::vector<int> ids;
    for (int g = 0; g < kGroups; ++g) ids.push_back(kFirstGroup + unit * kGroups + g);
    return ids;
}

size_t buildLists(const World& world) {
    size_t entries = 0;
    for (int b = 0; b < kBuilds; ++b) {
        for (int u = 0; u < kUnits; ++u) {
            // A fresh list for each unit, adopted so that the RefPtr holds the only reference from
            // new and frees the list at the end of the pass.
            engine::RefPtr<BattlePartyPassiveList> list = engine::adoptRef(new BattlePartyPassiveList());
            BattleUtils::addBattlPassiveListGroup(*list, groupsOf(u), world.unitIds, world.sphereIds, 3, 1, false,
                                                  std::to_string(u));
            entries += static_cast<size_t>(list->getCount());
        }
    }
    return entries;
}

bool plainHolds(const PlainCond& c, const World& world) {
    auto has = [&](const std::vector<int>& ids) { return std::find(ids.begin(), ids.end(), c.value) != ids.end(); };
    if (c.kind == 1) return has(world.sphereIds);
    if (c.kind == 3) return has(world.unitIds);
    // Reached for kind 4: with one series for all units, any non-empty party satisfies the value
    // 9.
    return c.value == 9 && !world.unitIds.empty();
}

size_t plainReference(const World& world) {
    size_t entries = 0;
    for (int b = 0; b < kBuilds; ++b) {
        for (int u = 0; u < kUnits; ++u) {
            std::vector<PlainEntry> list;
            for (int g = 0; g < kGroups; ++g) {
                const PlainGroup& group = world.plainGroups[static_cast<size_t>(u * kGroups + g)];
                bool result = true;
                for (size_t n = 0; n < group.conds.size(); ++n) {
                    // An "or" after a true result settles the chain, so it stops. An "and" after a
                    // false one skips only its own condition, because a later "or" may still turn
                    // the result true. The first condition is evaluated in any case, as both tests
                    // need n > 0.
                    if (n > 0 && group.ops[n] == 2 && result) break;
                    if (n > 0 && group.ops[n] == 1 && !result) continue;
                    result = plainHolds(group.conds[n], world);
                }
                if (!result) continue;
                for (int p : group.passives) {
                    const PlainPassive& passive = world.plainPassives[static_cast<size_t>(p)];
                    if (passive.process != 61) list.push_back({passive.process, passive.param, 3, std::to_string(u)});
                }
            }
            entries += list.size();
        }
    }
    return entries;
}

void BM_PartyPassiveListsAgainstPlainBuild(benchmark::State& state) {
    World world;
    const size_t entries = buildLists(world);
    // Compares totals, not the entries themselves. Zero is refused as well, since two empty
    // results would agree without measuring anything.
    if (entries == 0 || entries != plainReference(world)) {
        state.SkipWithError("the builder and the plain reference gathered different entries");
        return;
    }
    benchtiming::TurnTimes times;
    benchtiming::timeInTurns(
        state,
        [&] {
            benchmark::DoNotOptimize(buildLists(world));
            return true;
        },
        [&] { benchmark::DoNotOptimize(plainReference(world)); }, times);
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = median(times.ratios);
    // A party here is one round of six lists: 0.2 s over 10 iterations of 1000 builds gives 20
    // microseconds.
    state.counters["us_per_party"] = times.measured * 1e6 / n / kBuilds;
    state.counters["plain_us_per_party"] = times.plain * 1e6 / n / kBuilds;
    state.counters["entries_per_party"] = static_cast<double>(entries) / kBuilds;
}

}  // namespace

BENCHMARK(BM_PartyPassiveListsAgainstPlainBuild)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
