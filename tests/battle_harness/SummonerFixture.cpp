// The fixture summoner and its partner pet in a harness party, and the
// transcript's lines of the pet's chases.
#include "BattleHarness.h"

#include "battle/BattlePartyList.h"
#include "battle/PetUnit.h"
#include "battle/SummonerUnit.h"
#include "master/ArmsMst.h"
#include "master/PetMst.h"
#include "player/UserUnitInfo.h"

namespace battleharness {

namespace {

constexpr int kSummonerID = 1;
// Ties two records together: the affinity record names this id as text, and the passive skill
// record carries it as its own id.
constexpr int kChasePassive = 9711;

// Every minimum equals its maximum, so a value scaled between the two comes out the same whatever
// the level.
void installArmsRecord() {
    auto* arms = new ArmsMst();
    arms->setArmsID(kFixtureArms);
    arms->setSummonerID(kSummonerID);
    arms->setMaxLv(1);
    arms->setHpMin(1400);
    arms->setHpMax(1400);
    arms->setAtkMin(130);
    arms->setAtkMax(130);
    arms->setDefMin(100);
    arms->setDefMax(100);
    arms->setMdefMin(100);
    arms->setMdefMax(100);
    arms->setEffectProcessID(kFixtureProcessID);
    arms->setMoveSpeed(3);
    arms->setActionMoveType(1);
    arms->setBackMoveTypeValue(1);
    arms->setAtkPartitionText("100,0");
    ArmsMstList::shared()->addObject(kFixtureArms, arms);
}

// Builds a chain of three records: the pet and the affinity share the summoner id, the affinity is
// for the fixture's pet level and names the passive skill, and the passive skill's text starts
// with the chase id.
void installPetRecords() {

    auto* pet = new PetMst();
    pet->setPetId(kFixturePet);
    pet->setSummonerID(kSummonerID);
    pet->setEffectProcessId(kFixtureProcessID);
    pet->setMoveSpeed(2);
    pet->setActionMoveType(1);
    pet->setBackMoveType(1);
    PetMstList::shared()->addObject(kFixturePet, pet);
    auto* affinity = new PetAffinityMst();
    affinity->setSummonerID(kSummonerID);
    affinity->setLv(kFixturePetLv);
    affinity->setAtkRate(50);
    affinity->setPassiveSkillInfo(std::to_string(kChasePassive));
    PetAffinityMstList::shared()->storeRecord(affinity);
    auto* chase = new PetPassiveSkillMst();
    chase->setPassiveSkillID(kChasePassive);
    chase->setRandomAttackInfo(std::to_string(kFixturePetChase) + ",0,0");
    PetPassiveSkillMstList::shared()->storeRecord(chase);
}

}  // namespace

// With recordsFromSource set nothing is installed here, so the tables must already hold the arms
// and pet records under the fixture ids before the call.
void addFixtureSummoner(BattleParty* party, int position, engine::Node* field, std::vector<StandInFigure*>& figures,
                        bool recordsFromSource) {
    if (!recordsFromSource) {
        installArmsRecord();
        installPetRecords();
    }
    auto record = engine::adoptRef(new UserUnitInfo());
    record->setUserUnitID("-1");
    record->setUnitID(kFixtureArms);
    record->setUnitLv(1);
    auto* summoner = new SummonerUnit();
    summoner->setUnitName("Summoner");
    summoner->createPet(PetMstList::shared()->getObject(kFixturePet), kFixturePetLv);
    party->setUnitPosition(summoner, position, 0);
    summoner->setBasePartyPosition(position);
    summoner->setParentParty(party);
    summoner->initialize(record.get(), false);
    giveStandInFigure(summoner, field, figures, false);
    giveStandInFigure(summoner->getPetUnit(), field, figures, false);
    party->addBattleUnit(summoner);
    // Gives up the reference that came with new; the summoner is not touched after this.
    summoner->release();
}

// Reports the moment a pet leaves STATE_WAIT by comparing its state with the one stored at the
// previous call. A pet waiting on frame 10 and in another state on frame 11 gives one line, for
// frame 11. The first sight of a pet only stores its state.
std::string petLines(HarnessManager* manager, FrameLoop& loop, int frame) {
    std::string out;
    PlayerPartyList* players = manager->getPlayerPartyList();
    if (!players) return out;
    for (BattleUnit* unit : players->getBattleUnitList()) {
        auto* summoner = dynamic_cast<SummonerUnit*>(unit);
        PetUnit* pet = summoner ? summoner->getPetUnit() : nullptr;
        if (!pet) continue;
        const std::string name = pet->getUserUnitID();
        const int state = pet->getUnitState();
        const auto last = loop.petStates.find(name);
        // Worked out before the new state is stored below, because that store overwrites the entry
        // being compared.
        const bool left = last != loop.petStates.end() && last->second == BattleUnit::STATE_WAIT &&
                          state != BattleUnit::STATE_WAIT;
        loop.petStates[name] = state;
        if (!left) continue;
        // An empty target list is a case of its own, which also keeps at(0) from being asked of an
        // empty list.
        if (pet->getTargetList().empty()) out += std::to_string(frame) + " stays " + name + "\n";
        else out += std::to_string(frame) + " chase " + name + " " + nameOf(manager, pet->getTargetList().at(0)) + "\n";
    }
    return out;
}

// Takes the six-on-six script and cuts both sides to their first three entries before setting the
// summoner flag.
FightScript summonerFight(long seed) {
    FightScript script = sixOnSix(seed);
    script.players.resize(3);
    script.enemies.resize(3);
    script.summoner = true;
    return script;
}

}  // namespace battleharness
