// The friend screen's and the helper selection's lists: 500 friends, each
// with a summoner helper of one of 50 arms rows, through sortFriendList(list)
// (team level descending, then filtered by element and favourite flags);
// and 300 mission helpers of 60 unit rows, a third of them friends, through
// getReinforcementList() (grouped, sorted by the unit list's level
// descending, filtered, turned back into helpers). Each against a plain
// reference timed in the same iterations: the same values sorted as plain
// structs and a plain pass that copies the ones a flag does not hide. The
// ratio is the median of the iterations'.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "master/ArmsMst.h"
#include "master/UnitMst.h"
#include "player/FriendInfo.h"
#include "player/FriendSortInfo.h"
#include "player/ReinforcementInfo.h"
#include "player/UnitSortInfo.h"
#include "player/UserInfo.h"
#include "rules/FriendUtils.h"

namespace {

using benchtiming::median;

constexpr int kFriends = 500;
constexpr int kArmsRows = 50;
constexpr int kHelpers = 300;
constexpr int kUnitRows = 60;

// Puts one settings object back to an empty filter and zero sort and order states.
void resetSettings(SortInfoBase* s) {
    s->setFilterState(std::map<int, bool>{});
    s->setSortState(0);
    s->setOrderFlg(0);
}

// Fills the shared master and player stores on construction and empties them again on destruction,
// so the fixture's rows stay in place only while a World is alive. Two at once would share the
// same stores.
struct World {
    FriendUtils::FriendList friends;

    World() {
        tv2test::GameWorld::reset();
        UserInfo::shared()->setUserID("900000001");
        for (int i = 0; i < kArmsRows; ++i) {
            auto* a = new ArmsMst();
            a->setArmsID(5000 + i);
            a->setElement(1 + i % 7);
            a->setRare(1 + i % 7);
            a->setKind(i % 4);
            a->setMaxLv(60 + i % 3 * 10);
            a->setSummonerID(1 + i % 3);
            ArmsMstList::shared()->addObject(5000 + i, a);
        }
        for (int i = 0; i < kUnitRows; ++i) {
            auto* u = new UnitMst();
            u->setUnitID(10000 + i);
            u->setElement(1 + i % 6);
            u->setRare(1 + i % 7);
            u->setKind(i % 4);
            u->setSex(i % 3);
            u->setMaxLv(80);
            UnitMstList::shared()->addObject(u);
        }
        for (int i = 0; i < kFriends; ++i) {
            // 7919 shares no factor with 900000, so the 500 ids are distinct, yet they wrap and do
            // not simply rise: friend 1 gets 100007919, friend 114 gets 100002766.
            const std::string userId = std::to_string(100000000 + (i * 7919) % 900000);
            auto* f = new FriendInfo();
            f->setUserID(userId);
            f->setFriendID(std::to_string(400000000 + i * 37));
            f->setFriendType(FriendInfo::kTypeFriend);
            f->setFavorite(i % 9 == 0 ? 1 : 0);
            // The 200 levels repeat after 200 friends, so ties are certain: friends 0, 200 and 400
            // are all level 1 and the order between them needs a further key.
            f->setTeamLv(1 + (i * 13) % 200);
            f->setLastLoginDate((i * 104729) % 86400);
            f->setFollowerNum(i % 40);
            // Months run from 01 to 09 and days from 10 to 19, so the text keeps its fixed width.
            f->setReqTime("2026-0" + std::to_string(1 + i % 9) + "-1" + std::to_string(i % 10) + " 12:34:56");
            // The list's reference and the store's; the store takes over new's.
            friends.pushBack(f);
            FriendInfoList::shared()->addObject(f);
            // The helper carries its friend's user id, which is what links the two records. Its
            // unit id is one of the arms ids added above, so ten friends share each arms row.
            auto* helper = new FriendReinforcementInfo();
            helper->setUserID(userId);
            helper->setUserUnitID(i % 5 == 0 ? "-2" : "-1");
            helper->setUnitID(5000 + i % kArmsRows);
            helper->setUnitLv(1 + i % 70);
            helper->setSummonerSex(1 + i % 2);
            FriendReinforcementInfoList::shared()->addObject(helper);
        }
        for (int i = 0; i < kHelpers; ++i) {
            // The other helpers' ids start at 200000001, above the friends' range of 100000000 to
            // 100899999, so none matches a friend by accident.
            auto* r = new ReinforcementInfo();
            // Every third helper is one of the friends, the first the player's own.
            r->setUserID(i == 0 ? "900000001" : i % 3 == 0 ? friends.at(static_cast<size_t>(i))->getUserID()
                                                           : std::to_string(200000000 + i));
            r->setUserUnitID(std::to_string(700000 + i));
            // 11 shares no factor with 60, so each unit row is used by exactly five helpers.
            r->setUnitID(10000 + (i * 11) % kUnitRows);
            r->setUnitLv(1 + (i * 17) % 80);
            r->setFriendType(i % 3 == 0 ? 1 : 0);
            r->setBaseHp(1000 + i);
            r->setBaseAtk(300 + i);
            r->setBaseDef(200 + i);
            r->setBaseMDef(100 + i);
            ReinforcementInfoList::shared()->addObject(r);
        }
        FriendSortInfo::shared()->setSortState(3);
        FriendSortInfo::shared()->setOrderFlg(1);
        FriendSortInfo::shared()->setFilterState(std::map<int, bool>{{2, true}, {12, true}, {29, true}});
        UnitStatusSortInfo::shared()->setSortState(1);
        UnitStatusSortInfo::shared()->setOrderFlg(1);
        UnitStatusSortInfo::shared()->setFilterState(std::map<int, bool>{{3, true}, {9, true}});
        engine::AutoreleasePool::getInstance()->clear();
    }
    ~World() {
        // The list drops its references first, then the pool is drained, and the stores are reset
        // last.
        friends.clear();
        for (SortInfoBase* s : std::initializer_list<SortInfoBase*>{FriendSortInfo::shared(), UnitStatusSortInfo::shared()})
            resetSettings(s);
        engine::AutoreleasePool::getInstance()->clear();
        tv2test::GameWorld::reset();
    }
};

// One row of the reference: value, then second, both descending, then id ascending; hideKey takes
// no part in the order.
struct Plain {
    int value;
    int second;
    std::string id;
    int hideKey;
};

// Sorts a copy, because the source is reused every iteration and an already sorted input would
// change the work being timed.
size_t plainReference(const std::vector<Plain>& source, int hidden) {
    std::vector<Plain> sorted = source;
    std::sort(sorted.begin(), sorted.end(), [](const Plain& a, const Plain& b) {
        if (a.value != b.value) return a.value > b.value;
        if (a.second != b.second) return a.second > b.second;
        // The ids are unique, so this last key leaves no ties and the result does not depend on
        // how std::sort treats equal rows.
        return a.id < b.id;
    });
    // These pointers refer to the local copy, so only their count may leave the function.
    std::vector<const Plain*> kept;
    for (const Plain& p : sorted)
        if (p.hideKey != hidden) kept.push_back(&p);
    return kept.size();
}

template <class Measured>
void timeAgainstPlain(benchmark::State& state, Measured measured, const std::vector<Plain>& plain, int hidden) {
    benchtiming::TurnTimes times;
    size_t shown = 0;
    benchtiming::timeInTurns(
        state,
        [&] {
            shown = measured();
            // Draining the pool within the measured turn counts the release of the call's
            // autoreleased objects as part of its cost and keeps them from piling up over the
            // iterations.
            engine::AutoreleasePool::getInstance()->clear();
            return shown > 0;
        },
        [&] { benchmark::DoNotOptimize(plainReference(plain, hidden)); }, times);
    const double n = static_cast<double>(state.iterations());
    // The ratio is a median while the two times below are means over the iterations, so dividing
    // one by the other need not give it.
    state.counters["ratio"] = median(times.ratios);
    state.counters["us_per_call"] = times.measured * 1e6 / n;
    state.counters["plain_us"] = times.plain * 1e6 / n;
    state.counters["shown"] = static_cast<double>(shown);
}

void BM_FriendListSortAndFilterAgainstPlainSort(benchmark::State& state) {
    World world;
    std::vector<Plain> plain;
    // Negating the login value makes the descending sort put the smaller one first: at equal
    // levels 100 comes before 200, as -100 is above -200. The level modulo 7 makes the reference
    // drop about a seventh of the rows.
    for (FriendInfo* f : world.friends)
        plain.push_back({f->getTeamLv(), -f->getLastLoginDate(), f->getFriendID(), f->getTeamLv() % 7});
    // An untimed call checks that the filter hides some friends but not all; otherwise the timing
    // would not cover both outcomes.
    const size_t shown = FriendUtils::sortFriendList(world.friends).size();
    if (shown == 0 || shown == world.friends.size()) {
        state.SkipWithError("the filter hid every friend or none");
        return;
    }
    timeAgainstPlain(state, [&world] { return FriendUtils::sortFriendList(world.friends).size(); }, plain, 2);
}

void BM_MissionHelperListAgainstPlainSort(benchmark::State& state) {
    World world;
    std::vector<Plain> plain;
    const ReinforcementInfoList* store = ReinforcementInfoList::shared();
    // Friend type leads, so type 1 rows come before type 0, then higher levels first. The unit id
    // modulo 6 is 3 for every sixth helper (helper 1 has unit 10011), so the reference keeps 250
    // of 300.
    for (int i = 0; i < store->getCount(); ++i) {
        ReinforcementInfo* r = store->getObject(i);
        plain.push_back({r->getFriendType(), r->getUnitLv(), r->getUserUnitID(), r->getUnitID() % 6});
    }
    const size_t shown = FriendUtils::getReinforcementList().size();
    if (shown == 0 || shown >= static_cast<size_t>(kHelpers)) {
        state.SkipWithError("the filter hid every helper or none");
        return;
    }
    timeAgainstPlain(state, [] { return FriendUtils::getReinforcementList().size(); }, plain, 3);
}

}  // namespace

// A fixed iteration count spares the library's trial runs, each of which would build the World
// again.
BENCHMARK(BM_FriendListSortAndFilterAgainstPlainSort)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(50);
BENCHMARK(BM_MissionHelperListAgainstPlainSort)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(50);
