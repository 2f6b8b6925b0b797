// The parties a two-party mission's preparation screen builds
// (UserPartyInfoList::MakeTemporaryPartyInfosFromMissionID for each party):
// ten decks of five members and a guest copied, units the player no longer
// has dropped, and the frames of the mission's deck rows (a leader of one
// unit id, a series frame, a guest, the summoner, any own unit, a closed
// frame) filled from a box of 1,000 units, against a plain reference timed
// in the same iterations: the decks' fields copied into plain records and
// one scan of the box per row frame for its best unit. The two sides
// alternate which goes first; the ratio is the median of the iterations'.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ArmsRecords.h"
#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "master/AreaMst.h"
#include "master/MissionDeckMst.h"
#include "master/MissionMst.h"
#include "master/UnitMst.h"
#include "player/UserInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserPartyInfoList.h"
#include "player/UserState.h"
#include "player/UserUnitInfoList.h"
#include "BenchTiming.h"

namespace {

using benchtiming::median;

constexpr int kUnits = 1000;
constexpr int kUnitRows = 100;  // ten series of ten
constexpr int kDecks = 10;
constexpr int kMission = 7001;
constexpr int kArea = 700;

struct Row {
    int party, position, condition, unitID, role;
};
// Party 1: a leader of unit 1003, a frame of unit 1015's series, a guest.
// Party 2: summoner 1, any own unit, a closed frame, unit 1042's series.
constexpr Row kRows[] = {
    {1, 0, 4, 1003, 0}, {1, 1, 5, 1015, 1}, {1, 2, 1, 1099, 1},
    {2, 0, 3, 1, 0},    {2, 1, 2, 0, 1},    {2, 3, 9, 0, 1},    {2, 4, 5, 1042, 1},
};

std::string userUnitIDOf(int i) { return std::to_string(100001 + i); }
int unitIDOf(int i) { return 1000 + (i * 7) % kUnitRows; }

struct World {
    World() {
        tv2test::GameWorld::reset();
        UserInfo::shared()->setUserID("bench");
        UserState::shared()->setFunctionType(1);
        for (int id = 1000; id < 1000 + kUnitRows; ++id) {
            auto* row = new UnitMst();
            row->setUnitID(id);
            row->setSeriesID(id / 10);
            row->setRare(3 + id % 3);
            row->setMaxLv(80);
            UnitMstList::shared()->addObject(row);
        }
        for (int i = 0; i < kUnits; ++i) {
            auto* u = new UserUnitInfo();
            u->setUserUnitID(userUnitIDOf(i));
            u->setUnitID(unitIDOf(i));
            u->setUnitLv(1 + (i * 13) % 80);
            UserUnitInfoList::shared()->addObject(u);
        }
        tv2test::addArmsRow({900, 1, 0, 0, {}, {}, {}, {}});
        tv2test::addUserArms("a900", 900, 1);
        tv2test::addSummonerEntry(1, 1, "a900");
        for (int n = 0; n < kDecks; ++n) {
            auto* deck = new UserPartyDeck();
            deck->setFunctionType(1);
            deck->setDeckNo(n);
            deck->setDeckName("\xE3\x83\x91\xE3\x83\xBC\xE3\x83\x86\xE3\x82\xA3" + std::to_string(n));  // パーティ
            for (int order = 0; order < 5; ++order) {
                auto* m = new UserPartyInfo();
                m->setMemberType(order == 0 ? 0 : 1);
                m->setDispOrder(order);
                // The last frame of every deck holds a unit the box no longer has.
                m->setUserUnitID(order == 4 ? "999999" : userUnitIDOf((n * 5 + order) * 17 % kUnits));
                deck->addObject(m);
            }
            auto* guest = new UserPartyInfo();
            guest->setDispOrder(5);
            guest->setGuestID("1099");
            deck->addObject(guest);
            UserPartyDeckList::shared()->addObject(deck, 1);
        }
        auto* area = new AreaMst();
        area->setAreaID(kArea);
        AreaMstList::shared()->addObject(area);
        auto* mission = new MissionMst();
        mission->setMissionID(kMission);
        mission->setAreaID(kArea);
        MissionMstList::shared()->addObject(mission);
        for (int party = 1; party <= 2; ++party) {
            auto* terms = new MissionDeckTermsMst();
            terms->setMissionID(kMission);
            terms->setDeckNo(party);
            terms->setDeckID(80 + party);
            MissionDeckTermsMstList::shared()->addMissionDeckTermsMst(terms);
        }
        for (const Row& r : kRows) {
            auto* row = new MissionDeckMst();
            row->setDeckID(80 + r.party);
            row->setPositionNo(r.position);
            row->setConditionType(r.condition);
            row->setUnitID(r.unitID);
            row->setRole(r.role);
            MissionDeckMstList::shared()->addObject(row);
        }
    }
    ~World() { tv2test::GameWorld::reset(); }
};

// Both parties as the preparation screen asks for them; the member count.
size_t buildParties() {
    size_t members = 0;
    for (int party = 1; party <= 2; ++party) {
        UserPartyInfoList::PartyInfosMap parties;
        UserPartyInfoList::MakeTemporaryPartyInfosFromMissionID(parties, 101, 1, kMission, party);
        for (const auto& deck : parties) members += deck.second.size();
    }
    engine::AutoreleasePool::getInstance()->clear();  // the frame's end
    return members;
}

struct PlainMember {
    int type, order;
    std::string userUnitID, guestID;
};

// The least the same answer costs: every member copied, and for each row
// frame of each deck one scan of the box for its highest-level unit.
size_t plainReference() {
    std::vector<PlainMember> copied;
    size_t picks = 0;
    for (int party = 1; party <= 2; ++party) {
        for (const UserPartyDeck* deck : UserPartyDeckList::shared()->getDeckList(1, 1)) {
            for (const UserPartyInfo* m : *deck)
                copied.push_back({m->getMemberType(), m->getDispOrder(), m->getUserUnitID(), m->getGuestID()});
            for (const Row& r : kRows) {
                if (r.party != party) continue;
                const UserUnitInfo* best = nullptr;
                for (const UserUnitInfo* u : *UserUnitInfoList::shared()) {
                    if (u->getUnitID() == r.unitID && (!best || u->getUnitLv() > best->getUnitLv())) best = u;
                }
                picks += best ? 1 : 0;
            }
        }
    }
    return copied.size() + picks;
}

void BM_TemporaryPartiesOfATwoPartyMissionAgainstPlainCopy(benchmark::State& state) {
    World world;
    const size_t members = buildParties();
    if (members == 0) {
        state.SkipWithError("the mission built no parties");
        return;
    }
    benchtiming::TurnTimes times;
    benchtiming::timeInTurns(
        state,
        [] {
            benchmark::DoNotOptimize(buildParties());
            return true;
        },
        [] { benchmark::DoNotOptimize(plainReference()); }, times);
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = median(times.ratios);
    state.counters["us_per_build"] = times.measured * 1e6 / n;
    state.counters["plain_us"] = times.plain * 1e6 / n;
    state.counters["members"] = static_cast<double>(members);
}

}  // namespace

BENCHMARK(BM_TemporaryPartiesOfATwoPartyMissionAgainstPlainCopy)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200);
