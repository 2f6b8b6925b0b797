// The member choice (12112) of a two-party mission: its list of the slot's
// candidates over 2,000 of the player's units (200 unit rows; both parties'
// temporary decks full, party 1 lending an own unit as its helper) taken
// through the six steps (the side's units, the parties' members and the
// lent helper out, the two-party exclusions out, status records, sort,
// filter, records back), against a plain reference timed in the same
// iterations: the same units' ids and values copied into plain structs,
// the same ids dropped through a hash set and the rest sorted.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "BenchTiming.h"
#include "BenchWorld.h"
#include "base/CreateHelpers.h"
#include "master/AreaMst.h"
#include "master/MissionDeckMst.h"
#include "master/MissionMst.h"
#include "master/UnitMst.h"
#include "player/ReinforcementInfo.h"
#include "player/UnitSortInfo.h"
#include "player/UserActualInfo.h"
#include "player/UserInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserState.h"
#include "player/UserUnitInfoList.h"
#include "rules/GameUtils.h"
#include "unit/MissionCheckPartyEditSelectScene.h"

namespace {

using benchtiming::median;

constexpr int kUnits = 2000;
constexpr int kUnitRows = 200;
constexpr int kMission = 9004;
constexpr int kDungeon = 901;

// Ids run from 700000 to 701999, all six digits, so comparing them as text orders them as numbers.
std::string unitId(int i) { return std::to_string(700000 + i); }

struct TwoParties : benchworld::World {
    TwoParties() {
        UserInfo::shared()->setUserID("me");
        UserState::shared()->setFunctionType(1);
        for (auto [id, type, parent] : {std::tuple{1, 1, 0}, std::tuple{kDungeon, 100, 1}}) {
            auto* a = new AreaMst();
            a->setAreaID(id);
            a->setAreaType(type);
            a->setParentAreaID(parent);
            AreaMstList::shared()->addObject(a);
        }
        auto* m = new MissionMst();
        m->setMissionID(kMission);
        m->setAreaID(kDungeon);
        MissionMstList::shared()->addObject(m);
        for (int party : {1, 2}) {
            auto* t = new MissionDeckTermsMst();
            t->setMissionID(kMission);
            t->setDeckNo(party);
            MissionDeckTermsMstList::shared()->addMissionDeckTermsMst(t);
        }
        // Every fourth row is of kind 1, and four neighbours share a series: rows 0 to 3 have
        // series 100, and row 3 is the one of kind 1.
        for (int i = 0; i < kUnitRows; ++i) {
            auto* row = new UnitMst();
            row->setUnitID(1000 + i);
            row->setKind(i % 4 == 3 ? 1 : 0);
            row->setRare(1 + i % 5);
            row->setSeriesID(100 + i / 4);
            row->setMaxLv(80);
            row->setDispOrder(i);
            UnitMstList::shared()->addObject(row);
        }
        // 13 shares no factor with 200, so the 2,000 units fall evenly on the rows, ten to a row;
        // unit 16 gets 208 % 200 = 8, row 1008. Every tenth unit belongs to summoner 2, which
        // leaves 1,800 for summoner 1. 7919 and 5000 share no factor either, so no two units have
        // the same receive date.
        for (int i = 0; i < kUnits; ++i) {
            auto* u = new UserUnitInfo();
            u->setUserUnitID(unitId(i));
            u->setUnitID(1000 + (i * 13) % kUnitRows);
            u->setUnitLv(1 + i % 80);
            u->setSummonerID(i % 10 == 9 ? 2 : 1);
            u->setReceiveDate(1700000000 + (i * 7919) % 5000);
            UserUnitInfoList::shared()->addObject(u);
        }
        // Party 1's temporary decks 0..9 and party 2's 10..19, five members each.
        for (int party : {1, 2}) {
            // Party 1 uses units 0 to 49 and party 2 units 500 to 549, so the parties share none.
            // Slot 4 of party 2's deck n = 3 holds unit 500 + 15 + 4 = 519.
            for (int n = 0; n < 10; ++n) {
                auto* d = new UserPartyDeck();
                d->setFunctionType(101);
                d->setDeckNo(UserPartyDeckList::GetDeckNumOfTemporaryType(n, party));
                for (int slot = 0; slot < 5; ++slot) {
                    auto* member = new UserPartyInfo();
                    member->setUserID("me");
                    member->setUserUnitID(unitId((party - 1) * 500 + n * 5 + slot));
                    member->setDispOrder(slot);
                    member->setMemberType(slot == 0 ? 0 : 1);
                    d->addObject(member);
                }
                UserPartyDeckList::shared()->addObject(d, party);
            }
        }
        // Party 1's helper is the player's own unit 1999, which no deck above uses; party 2's
        // belongs to another user and is not among the 2,000.
        UserMissionInfo* run = UserMissionInfo::shared();
        run->AddPartyIndex(1);
        run->AddPartyIndex(2);
        run->setReinUserID("me", 1);
        run->setReinUserUnitID(unitId(1999), 1);
        run->setReinUserID("p2", 2);
        run->setReinUserUnitID("x1", 2);
    }
    // The sort settings live in a shared object and the benchmark changes them, so they go back to
    // an empty filter and zeros for whatever runs next.
    ~TwoParties() {
        UnitStatusSortInfo* sort = UnitStatusSortInfo::shared();
        sort->setFilterState(std::map<int, bool>{});
        sort->setSortState(0);
        sort->setOrderFlg(0);
    }
};

// One candidate of the plain side. The benchmark puts the level in value and the unit id in
// dispOrder, which sorts the same here because unit row 1000 + i has display order i.
struct Plain {
    long long value;
    int dispOrder;
    std::string userUnitId;
};

// Works on a copy and leaves both arguments as they were, so every run starts from the same input.
size_t plainList(const std::vector<Plain>& all, const std::unordered_set<std::string>& out) {
    std::vector<Plain> kept;
    kept.reserve(all.size());
    for (const Plain& p : all) {
        if (!out.count(p.userUnitId)) kept.push_back(p);
    }
    // Highest value first, then the lower dispOrder, then the id. Ids are unique, so no two
    // entries tie and std::sort gives one fixed order though it is not stable.
    std::sort(kept.begin(), kept.end(), [](const Plain& a, const Plain& b) {
        if (a.value != b.value) return a.value > b.value;
        if (a.dispOrder != b.dispOrder) return a.dispOrder < b.dispOrder;
        return a.userUnitId < b.userUnitId;
    });
    return kept.size();
}

void BM_MemberChoiceListOfTwoPartiesAgainstPlainFilterSort(benchmark::State& state) {
    TwoParties world;
    // The members are those of party 1's deck 0, keyed by display order 0 to 4. The slot being
    // chosen for is order 2, held by unit 700002.
    MissionCheckPartyEditSelectScene::InitParam::Members members;
    UserPartyDeck* deck = UserPartyDeckList::shared()->getObject(101, 0, 1);
    for (UserPartyInfo* m : *deck) members[m->getDispOrder()] = m;
    MissionCheckPartyEditSelectScene::InitParam::Helpers helpers;
    helpers[1] = GameUtils::CreateReinforcementInfo(kMission, "me", unitId(1999), 1);
    helpers[2] = nullptr;
    auto* param = MissionCheckPartyEditSelectScene::CreateInitParam(12000, 1, 0, 101, 1, kDungeon, kMission,
                                                                     {2, deck->getObjectWithOrder(2)}, members, helpers);
    engine::RefPtr<MissionCheckPartyEditSelectScene> choice(MissionCheckPartyEditSelectScene::create(param));
    // Set before the first getUnitList() call, so that the trial and the timed runs build the list
    // under the same sort.
    UnitStatusSortInfo::shared()->setSortState(4);
    UnitStatusSortInfo::shared()->setOrderFlg(1);

    std::vector<Plain> plain;
    std::unordered_set<std::string> out;
    for (int i = 0; i < kUnits; ++i) {
        const UserUnitInfo* u = UserUnitInfoList::shared()->getObjectWithUserUnitID(unitId(i));
        if (u->getSummonerID() != 1) continue;
        plain.push_back({static_cast<long long>(u->getUnitLv()), u->getUnitID(), u->getUserUnitID()});
    }
    // Decks 0 and 10 are the first temporary deck of each party. With the helper that makes eleven
    // ids. Ten of them are in plain, since unit 1999 is summoner 2's and was skipped above, so
    // 1,800 - 10 = 1,790 entries stay.
    for (int party : {1, 2})
        for (const UserPartyInfo* m : *UserPartyDeckList::shared()->getObject(101, party == 1 ? 0 : 10, party))
            out.insert(m->getUserUnitID());
    out.insert(unitId(1999));

    // An untimed trial, since timing an empty list would say nothing about the filter and sort.
    size_t listed = choice->getUnitList().size();
    if (listed == 0) {
        state.SkipWithError("the list came out empty");
        return;
    }
    benchtiming::TurnTimes times;
    benchtiming::timeInTurns(
        state,
        [&] {
            // Clearing the pool within the measured step keeps autoreleased objects from piling up
            // over the iterations. The step's result says whether the list had entries.
            listed = choice->getUnitList().size();
            engine::AutoreleasePool::getInstance()->clear();
            return listed > 0;
        },
        [&] { benchmark::DoNotOptimize(plainList(plain, out)); }, times);
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = median(times.ratios);
    state.counters["us_per_list"] = times.measured * 1e6 / n;
    state.counters["plain_us"] = times.plain * 1e6 / n;
    state.counters["listed"] = static_cast<double>(listed);
    // One more plain run after the timing, just for its count, to set beside listed.
    state.counters["plain_listed"] = static_cast<double>(plainList(plain, out));
}

}  // namespace

BENCHMARK(BM_MemberChoiceListOfTwoPartiesAgainstPlainFilterSort)->Unit(benchmark::kMicrosecond);
