/*
 * Drives a unit that picks its own commands: state is reset, filled from an NPC record, and then
 * read back through small getters that fall back to fixed values while _unitMst is null. The
 * parent party links it to the battle, giving its side, its party list and whether it is its turn.
 * The command check builds on both, first asking for the turn and then, on the player's side,
 * letting the player's party finish its pause before a command is chosen.
 */
#include "battle/AutoUnit.h"

#include "battle/AutoParty.h"
#include "battle/BattleManager.h"
#include "battle/BattleState.h"
#include "battle/EnemyPartyList.h"
#include "battle/PlayerParty.h"
#include "battle/PlayerPartyList.h"
#include "battle/UnitRecordFigure.h"
#include "common/CommonUtils.h"
#include "lib/anime/EdgeAnime.h"
#include "master/PassiveSkillMst.h"
#include "master/UnitMst.h"
#include "player/NpcUnitInfo.h"

namespace {
constexpr int kStandMoveType = 3;
}  // namespace

void AutoUnit::initialize(bool reset) {
    setDamageResist(std::string());
    setDebuffResist(std::string());
    setStateIconPoint("0,0");
    setBadStateResists(kFullBadStateResists);
    removeSkillList();
    setX(0);
    setY(0);
    _baseAtk = _baseHp = _baseDef = _baseMDef = 0;
    if (reset) {
        setHp(1);
        _insensitiveFlg = false;
        clearBadStateList();
        clearBuffList();
    }
    // Both choices go whatever reset says, because the skill list they belong to was emptied
    // above.
    _useSkill.reset();
    _selectSkill.reset();
}

void AutoUnit::initializeStatusNpc(NpcUnitInfo* info, bool withAnime) {
    if (!info) return;
    // Base status is filled in before the figure is made, since initAnime reads _unitMst and _hp.
    initializeBaseStatus(info);
    if (withAnime) initAnime();
    setUnitState(STATE_WAIT);
    // Role 0 sets the flag; another role leaves it as it was and does not clear it.
    if (info->getrole() == 0) setLeaderFlg(true);
}

void AutoUnit::setPassiveList(const std::string& ids) {
    for (int id : CommonUtils::splitInt(ids, ",")) {
        const PassiveSkillMst* passive = PassiveSkillMstList::shared()->getObject(id);
        // Nothing here filters duplicates, so an id that comes up twice is passed on twice.
        if (passive) setPassiveParam(passive->getProcessID(), passive->getProcessParamText(), 0, "");
    }
}

void AutoUnit::initAnime() {
    EdgeAnime* figure = dressUnitRecordFigure(this, getMasterUnitID(), false);
    // A unit with no HP left still gets its figure, which is only hidden.
    if (figure && _hp <= 0) figure->setIsVisible(false);
}

int AutoUnit::getMasterUnitID() const { return _unitMst ? _unitMst->getUnitID() : 0; }

int AutoUnit::partyType() const {
    // The cast gives null both without a parent and for a parent of another kind, so either case
    // counts as the player's side.
    auto* party = dynamic_cast<AutoParty*>(getParentParty());
    return party ? party->getPartyType() : AutoParty::TYPE_PLAYER_SIDE;
}

BattlePartyList* AutoUnit::getMyPartyList() {
    BattleParty* party = getParentParty();
    return party ? party->getParentPartyList() : nullptr;
}

BattlePartyList* AutoUnit::getOtherPartyList() {
    BattleState* state = BattleState::shared();
    if (partyType() == AutoParty::TYPE_PLAYER_SIDE) return state->getEnemyPartyList();
    return state->getPlayerPartyList();
}

bool AutoUnit::isMyTurn() {
    BattleParty* party = getParentParty();
    return party && party->isMyTurn();
}

int AutoUnit::getElement() const { return _unitMst ? _unitMst->getElement() : 0; }
int AutoUnit::getSex() const { return _unitMst ? _unitMst->getSex() : 0; }
engine::Vec2 AutoUnit::getMoveOffset() const { return _unitMst ? _unitMst->getMoveOffsetPoint() : engine::Vec2(); }
// Without a record the physical share is 100 and the magic share below is 0, so the two still add
// up to 100.
int AutoUnit::getPhysicalAtkRate() const { return _unitMst ? _unitMst->getAtkParititionPhysical() : 100; }
int AutoUnit::getMagicAtkRate() const { return _unitMst ? _unitMst->getAtkParititionMagic() : 0; }
engine::Vec2 AutoUnit::getHpDispOffset() const { return _unitMst ? _unitMst->getHpDispPoint() : engine::Vec2(); }
engine::Vec2 AutoUnit::getTargetCursorDispOffset() const {
    return _unitMst ? _unitMst->getCursorDispPoint() : engine::Vec2();
}
engine::Vec2 AutoUnit::getBuffIconDispOffset() const {
    return _unitMst ? _unitMst->getBuffIconDispPoint() : engine::Vec2();
}

// The skill test comes first, then standing, then the record's ordinary move type. A standing
// action gives 3 even without a record, where the other two branches give 1.
int AutoUnit::getActionMoveType() const {
    if (isSkillActionType()) return _unitMst ? _unitMst->getSkillMoveType() : 1;
    if (isStandActionType()) return kStandMoveType;
    return _unitMst ? _unitMst->getActionMoveType() : 1;
}

int AutoUnit::getBackMoveType() const { return _unitMst ? _unitMst->getBackMoveType() : 1; }
int AutoUnit::getMoveSpeed() const { return _unitMst ? _unitMst->getMoveSpeed() : 0; }
int AutoUnit::getEffectProcessID() const { return _unitMst ? _unitMst->getEffectProcessID() : 0; }

void AutoUnit::checkCmdInput() {
    if (!isMyTurn()) return;
    if (partyType() == AutoParty::TYPE_PLAYER_SIDE) {
        // A player-side helper waits while the player's own party is between
        // its actions, so that the two do not act at once.
        BattleManager* manager = getBattleManager();
        PlayerPartyList* players = manager ? manager->getPlayerPartyList() : nullptr;
        // If the manager, the list or an active PlayerParty is missing, active is null and the
        // unit goes on to choose its command without waiting.
        auto* active = players ? dynamic_cast<PlayerParty*>(players->getActivePlayerParty()) : nullptr;
        if (active && active->isTurnInterval(false)) return;
    }
    autoCmdInputAutoParty();
}
