/*
 * Sets up a party unit from a user record and answers the unit's questions from two looked-up
 * rows, the arms and the appearance. initializeBaseStatus fills both pointers, and the getters
 * fall back to a neutral value while a row is absent. createPet must come before
 * initializeBaseStatus, because the pet gets its own setup and its user unit id there and that
 * step is skipped when there is no pet. The battle-life methods run the PlayerUnit step first and
 * then hand the call to the pet, so master and pet go through the same phases in the same order.
 */
#include "battle/SummonerUnit.h"

#include "base/Log.h"
#include "lib/anime/BattleAnime.h"
#include "lib/anime/EdgeAnime.h"
#include "master/ArmsMst.h"
#include "master/PetMst.h"
#include "player/UserState.h"
#include "player/UserUnitInfo.h"
#include "rules/GameUtils.h"
#include "rules/SummonerUnitUtils.h"

namespace {

constexpr char kTag[] = "SummonerUnit";

}  // namespace

SummonerUnit::~SummonerUnit() = default;

// The pet receives this summoner as its master. A null record changes nothing, so a pet made
// earlier stays; a second valid record puts a new pet in its place.
void SummonerUnit::createPet(const PetMst* record, int level) {
    if (!record) return;
    _petUnit = engine::adoptRef(new PetUnit());
    _petUnit->initialize(record, level, this);
}

// --- status

void SummonerUnit::initializeBaseStatus(UserUnitInfoBase* record) {
    if (!record) return;
    setSummonerFlg(true);
    _unitID = record->getUnitID();
    const int level = record->getUnitLv();
    // Slots 1 and 2 keep the unit id and level, slots 7 and 8 further down the QB skill and its
    // level. The last two are written only if the arms have a QB skill.
    _originParams[1] = _unitID;
    _originParams[2] = level;
    // Must precede the appearance lookup below, which reads the id back through getUserUnitID for
    // the player's own summoner.
    setUserUnitID(record->getUserUnitID());
    _armsMst = ArmsMstList::shared()->getObject(_unitID);
    // A friend's summoner wears what its record says; the player's own what
    // it wears for the screen's kind.
    const auto* friendRecord = isReinforcement() ? dynamic_cast<const UserUnitInfo*>(record) : nullptr;
    // friendRecord is null for the player's own summoner, and also for a reinforcement whose
    // record is not a UserUnitInfo; both take the second lookup.
    _summonerImageMst =
        friendRecord ? ArmsImageMstList::shared()->getObject(_unitID, friendRecord->getSummonerSex(),
                                                             friendRecord->getSummonerHair())
                     : ArmsImageMstList::shared()->getObject(GameUtils::convertUserUnitIDToSummonerID(getUserUnitID()),
                                                             UserState::shared()->getFunctionType());
    setStateIconPoint("0,0");
    // A record that carries its status (a copy of the arms at a level, the
    // screens' summoner) keeps it, with its added points; so does one whose
    // arms have no row.
    const bool ownStatus = record->getBaseHp() != 0 || record->getBaseAtk() != 0 || record->getBaseDef() != 0 ||
                           record->getBaseMDef() != 0;
    // One non-zero base value is enough to count as a status. A record with base HP 500 and zeros
    // elsewhere therefore keeps its three zeros and takes nothing from the arms.
    if (!_armsMst || ownStatus)
        setOriginBaseStatus(record->getBaseHp(), record->getAddHp(), record->getBaseAtk(), record->getAddAtk(),
                            record->getBaseDef(), record->getAddDef(), record->getBaseMDef(), record->getAddMDef());
    // The return stands after the status step, so a unit without arms still has the record's
    // values. Resistances, skills, unique points and the pet's setup below are left untouched.
    if (!_armsMst) {
        ENGINE_LOGW(kTag, "initializeBaseStatus: arms %d has no row", _unitID);
        return;
    }
    setDebuffResist(_armsMst->getBadStateResistText());
    // A level of 0 in the record still carries the skill.
    const int qbLv = std::max(1, record->getQbSkillLv());
    if (_armsMst->getQbSkillID() != 0) {
        setUnitSkill(_armsMst->getQbSkillID(), qbLv);
        _originParams[7] = _armsMst->getQbSkillID();
        _originParams[8] = qbLv;
    }
    // Tests the record's raw QB level, not the raised one: 9 gives no SQB, 10 does. An SQB level
    // of 0 is then raised to 1.
    if (_armsMst->getSqbSkillID() != 0 && record->getQbSkillLv() >= kSqbFromQbLevel) {
        const int sqbLv = std::max(1, record->getSqbSkillLv());
        setUnitExtraSkill(_armsMst->getSqbSkillID(), sqbLv);
        _originSqbSkillID = _armsMst->getSqbSkillID();
        _originSqbSkillLv = sqbLv;
    }
    _uniqueSkillIds = _armsMst->getAltSkillArray();
    setUniqueSkillList(_uniqueSkillIds);
    // Arms 1234 give the pet the id "P_1234", or "P_F_1234" on a reinforcement, so the two pets
    // stay apart when both summoners carry the same arms.
    if (_petUnit) {
        _petUnit->setPetAlt();
        _petUnit->setUserUnitID((isReinforcement() ? "P_F_" : "P_") + std::to_string(_unitID));
    }
    _uniquePointMax = _armsMst->getAltPoint();
    _uniquePoint = _uniquePointMax;
    // Reached only with an arms row, and skipped when the record's status was set above, so the
    // base status is set exactly once per call. Values computed from the arms carry no added
    // points.
    if (!ownStatus)
        setOriginBaseStatus(SummonerUnitUtils::getArmsBaseHp(_armsMst, level), 0,
                            SummonerUnitUtils::getArmsBaseAtk(_armsMst, level), 0,
                            SummonerUnitUtils::getArmsBaseDef(_armsMst, level), 0,
                            SummonerUnitUtils::getArmsBaseMDef(_armsMst, level), 0);
}

bool SummonerUnit::isDefaultPosition() {
    // The pair counts as in place only when both are; the pet is not asked while its master is
    // still away.
    const bool here = PlayerUnit::isDefaultPosition();
    return _petUnit ? here && _petUnit->isDefaultPosition() : here;
}

void SummonerUnit::initAnime() {
    // The old figure is switched off before the lookup, so it stays off even if no new figure is
    // found.
    if (_anime) _anime->setIsEnable(false);
    EdgeAnime* figure = GameUtils::getSummonerAnime(6, _summonerImageMst);
    if (!figure) {
        ENGINE_LOGW(kTag, "initAnime: arms %d has no figure", _unitID);
        return;
    }
    // The summoner stays in view when down.
    placeNewFigure(figure, false);
}

int SummonerUnit::getMstID() const { return _armsMst ? _armsMst->getArmsID() : _unitID; }

int SummonerUnit::getLeaderSkillID() const { return _armsMst ? _armsMst->getLeaderSkillID(0) : 0; }

std::string SummonerUnit::getUnitBattleThumName() const {
    return _summonerImageMst ? _summonerImageMst->getImgThum() : std::string();
}

// --- battle life, shared with the pet

void SummonerUnit::initBattle() {
    PlayerUnit::initBattle();
    if (_petUnit) _petUnit->initBattle();
}

void SummonerUnit::exitBattle(bool keepPassiveLimits) {
    PlayerUnit::exitBattle(keepPassiveLimits);
    // The caller's flag concerns the master alone; the pet is given false whatever was passed.
    if (_petUnit) _petUnit->exitBattle(false);
}

void SummonerUnit::initParam() {
    PlayerUnit::initParam();
    if (_petUnit) _petUnit->initParam();
}

void SummonerUnit::restartMission() {
    PlayerUnit::restartMission();
    if (_petUnit) _petUnit->restartMission();
}

void SummonerUnit::initTurn() {
    PlayerUnit::initTurn();
    if (_petUnit) _petUnit->initTurn();
}

void SummonerUnit::changeTurn() {
    PlayerUnit::changeTurn();
    if (_petUnit) _petUnit->changeTurn();
}

void SummonerUnit::initActionAttack() {
    PlayerUnit::initActionAttack();
    // The pet chases after its master's attack.
    if (_petUnit && _petUnit->isWaitAction()) {
        // A pet that is not waiting for an action is left as it is, so one already busy does not
        // start over. The action type is set before the state changes.
        _petUnit->setActionType(ACTION_ATTACK);
        _petUnit->changeState(STATE_MOVE_WAIT);
    }
}

void SummonerUnit::updateChild() {
    PlayerUnit::updateChild();
    // The pet's update is driven from here, so it stops while the summoner is dead, although the
    // base update still runs.
    if (_petUnit && !isDead()) _petUnit->update();
}

void SummonerUnit::touch(int kind) {
    PlayerUnit::touch(kind);
    if (_petUnit) _petUnit->touch(kind);
}

// --- values of the arms and the appearance

int SummonerUnit::getElement() const { return _armsMst ? _armsMst->getElement() : 0; }
engine::Vec2 SummonerUnit::getMoveOffset() const { return _armsMst ? _armsMst->getMoveOffsetPoint() : engine::Vec2(); }
int SummonerUnit::getEffectProcessID() const { return _armsMst ? _armsMst->getEffectProcessID() : 0; }
int SummonerUnit::getMoveSpeed() const { return _armsMst ? _armsMst->getMoveSpeed() : 0; }
int SummonerUnit::getActionMoveType() const { return _armsMst ? _armsMst->getActionMoveType() : 1; }
int SummonerUnit::getBackMoveType() const { return _armsMst ? _armsMst->getBackMoveTypeValue() : 1; }
int SummonerUnit::getSex() const { return _summonerImageMst ? _summonerImageMst->getSummonerSex() : 0; }
// Without arms the attack counts as fully physical, 100 against 0 magic, so the two rates still
// add up to 100.
int SummonerUnit::getPhysicalAtkRate() const { return _armsMst ? _armsMst->getAtkParititionPhysical() : 100; }
int SummonerUnit::getMagicAtkRate() const { return _armsMst ? _armsMst->getAtkParititionMagic() : 0; }
engine::Vec2 SummonerUnit::getBaseImgPos() const {
    return _summonerImageMst ? _summonerImageMst->getBaseImgPos() : engine::Vec2();
}

engine::Vec2 SummonerUnit::getSkillCutinImgPos() const {
    return _summonerImageMst ? _summonerImageMst->getCutInImgPos() : engine::Vec2();
}

float SummonerUnit::getCutInImgScale() const {
    return _summonerImageMst ? _summonerImageMst->getCutInImgScale() : 1.0f;
}

void SummonerUnit::initMoveBattlePosition(bool flag) {
    PlayerUnit::initMoveBattlePosition(flag);
    // The pet is outside the party's list: no one else walks it in.
    if (_petUnit) _petUnit->initMoveBattlePosition(flag);
}

engine::Vec2 SummonerUnit::getHpDispOffset() const {
    return _summonerImageMst ? _summonerImageMst->getHpDispPoint() : engine::Vec2();
}
engine::Vec2 SummonerUnit::getTargetCursorDispOffset() const {
    return _summonerImageMst ? _summonerImageMst->getCursorDispPoint() : engine::Vec2();
}
