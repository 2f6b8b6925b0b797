/*
 * Runs a summoner's pet as a battle unit that leans on its master. Figure, element and movement
 * come from the pet record, attack rate and passives from the affinity row of that summoner and
 * level, and line, party and attack shares from the master. initialize has to come first, since it
 * sets all three sources; setPetAlt can then add the pet's skills to the master's list. Getters
 * whose source is null give neutral values instead of failing.
 */
#include "battle/PetUnit.h"

#include <cmath>

#include "base/Log.h"
#include "battle/BattleState.h"
#include "battle/SummonerUnit.h"
#include "common/CommonUtils.h"
#include "common/TextLists.h"
#include "common/TextNumbers.h"
#include "lib/anime/BattleAnime.h"
#include "lib/anime/EdgeAnime.h"
#include "master/PassiveSkillMst.h"
#include "master/PetMst.h"
#include "master/XQBMst.h"
#include "player/UserPetInfoList.h"
#include "rules/GameUtils.h"

namespace {

constexpr char kTag[] = "PetUnit";
constexpr float kStartX = 900.0f;
constexpr float kStartY = 500.0f;
constexpr int kPetAltKind = 2;
constexpr float kEntryWalkBase = 1.0f;
constexpr float kEntryWalkPerSpeed = 0.1f;

// Empty pieces are dropped, so "3,,7" gives 3 and 7 with no stray 0 between them. Order and
// repeated ids are kept.
std::vector<int> idsOf(const std::string& text) {
    std::vector<int> ids;
    for (const std::string& piece : text_lists::splitKeepEmpty(text, ","))
        if (!piece.empty()) ids.push_back(text_numbers::readInt(piece));
    return ids;
}

}  // namespace

// The record and the unit id are set before the steps that use them: the figure is looked up by
// pet id, and pet 12 gets the user unit id "P_12". A null record gives id 0 and no affinity row.
void PetUnit::initialize(const PetMst* record, int level, SummonerUnit* master) {
    _petMst = record;
    _affinityMst = record ? PetAffinityMstList::shared()->getObject(record->getSummonerID(), level) : nullptr;
    _petLv = level;
    _masterUnit = master;
    _unitID = getPetID();
    initAnime();
    setUnitState(STATE_WAIT);
    _defaultX = _x = kStartX;
    _defaultY = _y = kStartY;
    setDefaultPosition();
    setUserUnitID("P_" + std::to_string(_unitID));
    _nickname = UserPetInfoList::shared()->getNickname();
    setBaseHp(1);
    setHp(1);
    setDefaultLine();
}

// Offers the pet's skills as choices of the master. The pet's level takes part in each lookup, and
// a skill with no match for it is left out.
void PetUnit::setPetAlt() {
    if (!_masterUnit || !_petMst) return;
    for (int id : idsOf(_petMst->getSkillInfo())) {
        const PetSkillMst* skill = PetSkillMstList::shared()->findAlt(id, _petLv);
        if (!skill) continue;
        auto alt = engine::adoptRef(new AltSkillMst());
        // The entry's id is the negated skill id while the parameter keeps the positive one: skill
        // 12 becomes id -12 with "12".
        alt->setAltSkillID(-skill->getSkillId());
        alt->setAltSkillName(skill->getName());
        alt->setAltType(kPetAltKind);
        alt->setAltParam(std::to_string(skill->getSkillId()));
        if (const XQBExplainMst* explain = XQBExplainMstList::shared()->getObject(skill->getSkillId()))
            alt->setAltText(explain->getExplainText1());
        alt->setAltPoint(skill->getUniquePoint());
        // The local reference ends with each pass of the loop, so the entry lives on only through
        // the master's list.
        _masterUnit->addUniqueSkillList(alt.get());
    }
}

int PetUnit::getPetID() const { return _petMst ? _petMst->getPetId() : 0; }

int PetUnit::getMasterUnitType() const { return _masterUnit ? _masterUnit->getType() : 0; }

// --- passives

template <typename Value>
float PetUnit::sumPassives(Value value) const {
    // Adds up one value over all the passives of the affinity row: two passives worth 10 and 5
    // give 15. An id listed twice counts twice, an unknown id adds nothing, and without an
    // affinity row the sum is 0.
    if (!_affinityMst) return 0;
    float sum = 0;
    for (int id : idsOf(_affinityMst->getPassiveSkillInfo()))
        if (const PetPassiveSkillMst* passive = PetPassiveSkillMstList::shared()->getObject(id))
            sum += static_cast<float>(value(*passive));
    return sum;
}

// This sum is the percentage that initActionAttack rolls against. The next two read the
// neighbouring entries of the same parameter list.
float PetUnit::getPetAtkParamJudge() const {
    return sumPassives([](const PetPassiveSkillMst& p) { return p.getRandomAtkParamAtIndex(0); });
}
float PetUnit::getPetAtkParamDamage() const {
    return sumPassives([](const PetPassiveSkillMst& p) { return p.getRandomAtkParamAtIndex(1); });
}
float PetUnit::getPetAtkParamCritical() const {
    return sumPassives([](const PetPassiveSkillMst& p) { return p.getRandomAtkParamAtIndex(2); });
}
float PetUnit::getPetBcDropUp() const {
    return sumPassives([](const PetPassiveSkillMst& p) { return p.getPetBcDropUp(); });
}
float PetUnit::getPetHcDropUp() const {
    return sumPassives([](const PetPassiveSkillMst& p) { return p.getPetHcDropUp(); });
}
float PetUnit::getPetMaterialDropUp() const {
    return sumPassives([](const PetPassiveSkillMst& p) { return p.getPicUpParamAtIndex(0); });
}

// --- the unit's answers

int PetUnit::getLineNum() const { return _masterUnit ? _masterUnit->getLineNum() : BattleUnit::getLineNum(); }

void PetUnit::initAnime() {
    // The old figure is switched off before the lookup. When none is found the method returns
    // early, so the old one stays off and is not replaced.
    if (_anime) _anime->setIsEnable(false);
    EdgeAnime* figure = GameUtils::getPetAnime(6, getPetID());
    if (!figure) {
        ENGINE_LOGW(kTag, "initAnime: pet %d has no figure", getPetID());
        return;
    }
    placeNewFigure(figure, false);
    figure->setOpacity(255);
}

void PetUnit::initBattle() {
    BattleUnit::initBattle();
    _battleExitFlg = false;
}

void PetUnit::exitBattle(bool keepPassiveLimits) {
    BattleUnit::exitBattle(keepPassiveLimits);
    // Set before the icons are refreshed, so that anything reading the flag during the refresh
    // already finds the pet out of battle.
    _battleExitFlg = true;
    updateStateIcon();
}

void PetUnit::initParam() { BattleUnit::initParam(); }
void PetUnit::reAction() { BattleUnit::reAction(); }
void PetUnit::exitAction() { BattleUnit::exitAction(); }

void PetUnit::initTurn() {
    BattleUnit::initTurn();
    // A chosen skill holds for one turn only; without this the last choice would carry over.
    setSelectAlt(nullptr);
}

void PetUnit::setDefaultLine() {
    const int position = getPartyPosition();
    const int line = position >= 0 && position <= 2 ? 2 : 1;
    setBaseLineNum(line);
    setLineNum(line);
}

// The pet attacks only when pet follow-ups are allowed and its own roll succeeds; otherwise it
// returns with no targets set. The state reset for a confused master comes before the targets are
// chosen.
void PetUnit::initActionAttack() {
    if (BattleState::shared()->isPetChaseActInvalid()) return;
    if (!GameUtils::judgeBattlePercent(getPetAtkParamJudge())) return;
    if (_masterUnit && _masterUnit->isConfusionMyUnitTarget()) changeState(STATE_RESET);
    setTargetList();
}

// A larger move speed means a longer walk: speed 5 takes 1.5 seconds.
float PetUnit::entryWalkSeconds() const {
    return kEntryWalkBase + kEntryWalkPerSpeed * static_cast<float>(getMoveSpeed());
}

void PetUnit::endMoveBattlePosition() {
    BattleUnit::endMoveBattlePosition();
    _moveBattlePosition = true;
    setPosition(_defaultX, _defaultY);
    changeAnime(0);
}

BattleParty* PetUnit::getMyParty() { return _masterUnit ? _masterUnit->getMyParty() : nullptr; }
BattlePartyList* PetUnit::getMyPartyList() { return _masterUnit ? _masterUnit->getMyPartyList() : nullptr; }

int PetUnit::getElement() const { return _petMst ? _petMst->getElement() : 0; }

engine::Vec2 PetUnit::getBaseImgPos() const { return _petMst ? _petMst->getBaseImgPos() : engine::Vec2(); }

engine::Vec2 PetUnit::getSkillCutinImgPos() const { return _petMst ? _petMst->getCutInImgPos() : engine::Vec2(); }

float PetUnit::getCutInImgScale() const { return _petMst ? _petMst->getCutInImgScale() : 1.0f; }
engine::Vec2 PetUnit::getMoveOffset() const { return _petMst ? _petMst->getMoveOffset() : engine::Vec2(); }
int PetUnit::getActionMoveType() const { return _petMst ? _petMst->getActionMoveType() : 1; }
int PetUnit::getBackMoveType() const { return _petMst ? _petMst->getBackMoveType() : 1; }
int PetUnit::getMoveSpeed() const { return _petMst ? _petMst->getMoveSpeed() : 0; }
int PetUnit::getEffectProcessID() const { return _petMst ? _petMst->getEffectProcessId() : 0; }

// Based on the master's total attack at the time of the call, so changes to the master show at
// once. The fraction is cut off, not rounded.
int PetUnit::getAtk() const {
    if (!_masterUnit || !_affinityMst) return 0;
    return static_cast<int>(CommonUtils::calcPercent(static_cast<float>(_masterUnit->getTotalAtk()),
                                                     static_cast<float>(_affinityMst->getAtkRate())));
}

int PetUnit::getPhysicalAtkRate() const { return _masterUnit ? _masterUnit->getPhysicalAtkRate() : 100; }
int PetUnit::getMagicAtkRate() const { return _masterUnit ? _masterUnit->getMagicAtkRate() : 0; }

// The pet's own fields are filled in before copyInto completes the copy. The copy shares the
// records and the master with the original, and initialize is not run on it.
PlayerUnit* PetUnit::copyUnit() {
    auto* copy = new PetUnit();
    copy->_petMst = _petMst;
    copy->_affinityMst = _affinityMst;
    copy->_petLv = _petLv;
    copy->_masterUnit = _masterUnit;
    copy->_nickname = _nickname;
    return copyInto(copy);
}

void PetUnit::touch(int kind) {
    // The shared handling runs first, so the state change below has the last word.
    PlayerUnit::touch(kind);
    // Its own combo start.
    if (kind == ACTION_UNIQUE_XQB) changeState(STATE_UNIQUE_XQB);
}
