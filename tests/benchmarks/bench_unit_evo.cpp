// The unit evolution's material check over 2,000 units of the current
// summoner, two decks of five and a step of five materials (three unit
// materials, an element item and a kept item), against a plain scan of as
// many plain records for the same counts; and the material choice for the
// request, against a plain first-fit pick over the same records.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchTiming.h"
#include "BenchWorld.h"
#include "master/UnitGrowthMst.h"
#include "player/UserItemInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserState.h"
#include "player/UserUnitInfoList.h"
#include "unit/UnitEvoDetailScene.h"

namespace {

using benchtiming::median;

// The stride of 13 used to hand out unit ids shares no factor with the 100 rows, so each row gets
// exactly 2000 / 100 = 20 units.
constexpr int kUnits = 2000;
constexpr int kUnitRows = 100;
constexpr int kSubjectUnit = 1000;

// Both the game code and plainUnits() read the shared lists filled here, so a Box has to exist
// before either runs and stay alive while they are timed. The two pointers refer to objects
// already handed to those lists.
struct Box : benchworld::World {
    UnitClassUpMst* step = nullptr;
    UserUnitInfo* subject = nullptr;
    Box() {
        UserState::shared()->setFunctionType(1);
        for (int i = 0; i < kUnits; ++i) {
            auto* u = new UserUnitInfo();
            u->setUserUnitID(std::to_string(500000 + i));
            // Unit 0 gets row 1000, the subject's own, and units 1, 2 and 3 get 1013, 1026 and
            // 1039, the three material rows. The pattern repeats every 100 units.
            u->setUnitID(kSubjectUnit + (i * 13) % kUnitRows);
            u->setSummonerID(1);
            UserUnitInfoList::shared()->addObject(u);
            // Units 7, 57, 107 and so on become favourites, 40 in all. They fall on rows 1091 and
            // 1041, so the favourite test costs time but removes no material.
            if (i % 50 == 7) u->setFavorite(1);
        }
        for (int d = 0; d < 2; ++d) {
            auto* deck = new UserPartyDeck();
            deck->setFunctionType(1);
            deck->setDeckNo(d);
            for (int m = 0; m < 5; ++m) {
                auto* member = new UserPartyInfo();
                // Deck 0 takes units 0, 3, 6, 9 and 12, deck 1 takes 40, 43, 46, 49 and 52. Unit 3
                // is of row 1039, so one material copy is held back by a deck.
                member->setUserUnitID(std::to_string(500000 + 40 * d + 3 * m));
                deck->addObject(member);
            }
            UserPartyDeckList::shared()->addObject(deck, 1);
        }
        // Both stacks use item id 5 to match the last two entries of the step below, and 40 held
        // covers the 10 and the 1 asked for.
        for (int kind : {22, 23}) {
            auto* stack = new UserItemInfo();
            stack->setItemKind(kind);
            stack->setItemId(5);
            stack->setPossession(40, 99);
            UserItemInfoList::shared()->addObject(stack);
        }
        step = new UnitClassUpMst();
        step->setUnitID(kSubjectUnit);
        step->setClassUpUnitID(kSubjectUnit + 1);
        step->setCostInfo("20,1,30,800");
        // The unit entries ask for 3 + 3 + 2 = 8 units, the number the choice benchmark expects.
        // Their ids and counts are repeated in kMaterialIds and needs, so they have to change
        // together.
        step->setElemInfo("10:1013:3,10:1026:3,10:1039:2,22:5:10,23:5:1");
        UnitClassUpMstList::shared()->addObject(step);
        subject = UserUnitInfoList::shared()->getObjectWithUserUnitID("500000");
    }
};

struct PlainUnit {
    std::string id;
    int unitId = 0;
    bool favourite = false;
    bool party = false;
};

// Copies the list into flat records before timing starts, with deck membership already worked out,
// so the plain side pays only for its scan. The id formula must stay equal to the one in Box.
std::vector<PlainUnit> plainUnits() {
    std::vector<std::string> party;
    for (int d = 0; d < 2; ++d)
        for (int m = 0; m < 5; ++m) party.push_back(std::to_string(500000 + 40 * d + 3 * m));
    std::vector<PlainUnit> out;
    for (const UserUnitInfo* u : *UserUnitInfoList::shared()) {
        bool inParty = false;
        for (const std::string& id : party) inParty = inParty || id == u->getUserUnitID();
        out.push_back({u->getUserUnitID(), u->getUnitID(), u->getFavorite() == 1, inParty});
    }
    return out;
}

const int kMaterialIds[] = {1013, 1026, 1039};

// Makes one pass per material and compares the row number first, so strings are compared only for
// matching units. With this world it returns 20 + 20 + 19 = 59.
int plainCheck(const std::vector<PlainUnit>& units) {
    int free = 0;
    for (int id : kMaterialIds)
        for (const PlainUnit& u : units)
            if (u.unitId == id && u.id != "500000" && !u.favourite && !u.party) ++free;
    return free;
}

void BM_EvoMaterialCheckOverTwoThousandUnitsAgainstPlainScan(benchmark::State& state) {
    Box world;
    const std::vector<PlainUnit> plain = plainUnits();
    benchtiming::TurnTimes times;
    int result = 0;
    benchtiming::timeInTurns(
        state,
        [&] {
            result = UnitEvoDetailScene::checkElem(world.step, world.subject);
            // Ties the measured call to the expected outcome: every material is in stock, so
            // anything but ELEM_FREE means the world or the check has changed.
            return result == EvoDetailBaseScene::ELEM_FREE;
        },
        [&] { benchmark::DoNotOptimize(plainCheck(plain)); }, times);
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = median(times.ratios);
    state.counters["us_per_check"] = times.measured * 1e6 / n;
    state.counters["plain_us"] = times.plain * 1e6 / n;
    state.counters["result"] = result;
}

void BM_EvoMaterialChoiceAgainstPlainFirstFit(benchmark::State& state) {
    Box world;
    const std::vector<PlainUnit> plain = plainUnits();
    benchtiming::TurnTimes times;
    size_t chosen = 0;
    benchtiming::timeInTurns(
        state,
        [&] {
            // The size is kept outside the lambda so that it can be reported as a counter after
            // the last turn.
            chosen = UnitEvoDetailScene::chooseElemUnits(world.step, world.subject).size();
            return chosen == 8;
        },
        [&] {
            std::vector<std::string> picked;
            const int needs[] = {3, 3, 2};
            for (int m = 0; m < 3; ++m) {
                int taken = 0;
                for (const PlainUnit& u : plain) {
                    // Stops at the first record after the need is met. For 1013 the picks are
                    // units 1, 101 and 201; for 1039 unit 3 is in a deck, so 103 and 203 are
                    // taken.
                    if (taken == needs[m]) break;
                    if (u.unitId != kMaterialIds[m] || u.favourite || u.party || u.id == "500000") continue;
                    picked.push_back(u.id);
                    ++taken;
                }
            }
            benchmark::DoNotOptimize(picked.data());
        },
        times);
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = median(times.ratios);
    state.counters["us_per_choice"] = times.measured * 1e6 / n;
    state.counters["plain_us"] = times.plain * 1e6 / n;
    state.counters["chosen"] = static_cast<double>(chosen);
}

}  // namespace

// The iteration count is fixed, so the averages divide by a known 200, and the reported time is
// the one set by hand rather than the whole loop with both sides in it.
BENCHMARK(BM_EvoMaterialCheckOverTwoThousandUnitsAgainstPlainScan)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_EvoMaterialChoiceAgainstPlainFirstFit)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);
