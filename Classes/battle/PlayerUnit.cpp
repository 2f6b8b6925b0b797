/*
 * Carries a unit of the player's side through a battle, from the record that fills it to the text
 * that restores it after a suspend. One of the initialise methods sets the status first and then
 * builds the figure, which needs the unit's id, place and HP. A command, by touch or from auto
 * battle, sets _isTouch, and checkCmdInput later turns it into a target and a move to
 * STATE_MOVE_WAIT. That flag also keeps out a second command and makes the panel show the unit as
 * done, so its resets matter as much as its setting. Panel updates go through getPanelManager and
 * do nothing when the party has none.
 */
#include "battle/PlayerUnit.h"

#include <sstream>

#include "base/Log.h"
#include "battle/BattleLog.h"
#include "battle/BattleScoreInfoList.h"
#include "battle/BattleManager.h"
#include "battle/BattleParty.h"
#include "battle/BattlePartyList.h"
#include "battle/BattleState.h"
#include "battle/EnemyPartyList.h"
#include "battle/PlayerParty.h"
#include "battle/PlayerPartyList.h"
#include "battle/view/PlayerPanelManager.h"
#include "common/TextLists.h"
#include "common/TextNumbers.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "lib/anime/BattleAnime.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "lib/cri/SoundRequestList.h"
#include "master/EffectMst.h"
#include "master/UnitMst.h"
#include "player/FriendInfo.h"
#include "player/NpcUnitInfo.h"
#include "player/ReinforcementInfo.h"
#include "player/UserConfigInfo.h"
#include "player/UserInfo.h"
#include "player/UserUnitInfo.h"
#include "rules/GameUtils.h"
#include "ui/GameMoveTo.h"

namespace {

constexpr char kTag[] = "PlayerUnit";
// A unit gets the master's SQB from this QB level on.
constexpr int kNpcSqbFromQbLevel = 10;
constexpr int kTouchSe = 2;
constexpr float kEntryGap = 8.0f;
constexpr float kEntryMoveBase = 0.7f;
constexpr float kEntryMovePerSpeed = 0.1f;
constexpr float kEntryFade = 1.0f;
constexpr float kSpEntryMove = 0.7f;

}  // namespace

PlayerUnit::~PlayerUnit() {
    // The loop is played from the shared SSAnimeList without an end, so dropping this unit's
    // reference alone would not take it off that list.
    transEffectLoopRemove();
    // A pending entry move would call back into this unit.
    if (_anime) _anime->stopAnimeActions();
}

// --- initialisation

void PlayerUnit::initialize(UserUnitInfoBase* record, bool withFigure) {
    // Status comes before the figure: initAnime looks the figure up by the unit's id, and
    // placeNewFigure hides it when HP is 0.
    initializeStatus(record);
    if (withFigure) initAnime();
    setUnitState(STATE_WAIT);
    updateTargetTouchRect();
}

// Both initialize and initializeReinforcement come through here, so an override changes both. NPC
// units are filled by initStatusNpc instead.
void PlayerUnit::initializeStatus(UserUnitInfoBase* record) {
    initializeBaseStatus(record);
    setDefaultLine();
}

// A null record leaves the unit untouched. The id is set last, so that it replaces one set while
// the status was filled: record id "123" becomes "F_123", which keeps the support unit apart from
// a party unit with the same id in the battle log.
void PlayerUnit::initializeReinforcement(ReinforcementInfo* record) {
    if (!record) return;
    setReinforcementFlg(true);
    const std::string owner = record->getUserID();
    // The friend's bonus counts for friends, followed players and the
    // player's own support unit.
    _friendFlg = owner == UserInfo::shared()->getUserID() || FriendInfoList::shared()->existTypeFriend(owner) ||
                 FriendInfoList::shared()->existTypeFollow(owner);
    initializeStatus(record);
    initAnime();
    setUnitState(STATE_WAIT);
    setUserUnitID("F_" + record->getUserUnitID());
}

// Fills the status only; initializeStatusNpc adds figure, state, leader flag and line. Values in
// the record win, and the unit master fills in where the record has none. The origin parameters
// are read back by index: 2 by getLevel and 7 by getQbSkillID.
void PlayerUnit::initStatusNpc(NpcUnitInfo* record) {
    if (!record) return;
    _unitID = record->getUnitID();
    _originParams[1] = _unitID;
    _originParams[2] = record->getUnitLv();
    setUserUnitID(record->getUserUnitID());
    _unitMst = UnitMstList::shared()->getObject(_unitID);
    if (_unitMst) {
        setBadStateResists(_unitMst->getBadStateResists());
        setStateIconPoint(_unitMst->getHpDispPos());
    }
    const int mstQb = _unitMst ? _unitMst->getQbSkillID() : 0;
    const int mstSqb = _unitMst ? _unitMst->getSqbSkillID() : 0;
    const int qbLv = record->getQbSkillLv();
    const int qb = record->getQbSkillID() != 0 ? record->getQbSkillID() : mstQb;
    if (qb != 0) {
        setUnitSkill(qb, qbLv);
        // The origin fields keep the master's skill even when the record replaces it. With 500 in
        // the record and 300 in the master, the unit uses 500 while getQbSkillID answers 300. The
        // SQB fields below follow the same rule.
        _originParams[7] = mstQb;
        _originParams[8] = qbLv;
    }
    const int sqbLv = record->getSqbSkillLv();
    int sqb = record->getSqbSkillID();
    // A skill named by the record is used at any level; the master's is only a fallback. With none
    // in the record, QB level 9 gives no SQB and level 10 gives the master's, at the record's SQB
    // level.
    if (sqb == 0 && qbLv >= kNpcSqbFromQbLevel) sqb = mstSqb;
    if (sqb != 0) {
        setUnitExtraSkill(sqb, sqbLv);
        _originSqbSkillID = mstSqb;
        _originSqbSkillLv = sqbLv;
    }
    _uniqueSkillIds = record->getAltArray();
    if (_uniqueSkillIds.empty() && _unitMst) _uniqueSkillIds = _unitMst->getAltSkillArray();
    setUniqueSkillList(_uniqueSkillIds);
    // A record value below 1 means not set, so the master's maximum applies, or 0 without a
    // master. The unit starts with its points full.
    _uniquePointMax = record->getAltPoint() >= 1 ? record->getAltPoint() : (_unitMst ? _unitMst->getAltPoint() : 0);
    _uniquePoint = _uniquePointMax;
    setOriginBaseStatus(record->getBaseHp(), record->getAddHp(), record->getBaseAtk(), record->getAddAtk(),
                        record->getBaseDef(), record->getAddDef(), record->getBaseMDef(), record->getAddMDef());
    // A 0 here is no loss: getLeaderSkillID then answers with the master's leader skill.
    _uniqueLeaderSkillID = record->getLeaderSkillID();
    // The maximum is worked out from the base status, so this must follow setOriginBaseStatus.
    setHp(getTotalMaxHp());
    _equipItemIDs = record->getEquipItemIDArray();
}

void PlayerUnit::initializeStatusNpc(NpcUnitInfo* record, bool withFigure) {
    initStatusNpc(record);
    if (withFigure) initAnime();
    setUnitState(STATE_WAIT);
    if (record && record->getrole() == 0) setLeaderFlg(true);
    setDefaultLine();
}

void PlayerUnit::setDefaultLine() {
    int extra = 0;
    if (BattleParty* party = getParentParty()) {
        if (party->getDispFieldRectState() == 2) extra = 4;
        else if (party->getDispFieldRectState() == 3) extra = 2;
    }
    const int position = getPartyPosition();
    const int line = extra + (position >= 0 && position <= 2 ? 2 : 1);
    setBaseLineNum(line);
    setLineNum(line);
}

// Also used to swap figures, hence the switching off of the old one first. A unit can end up with
// no figure at all, which is why the entry moves test _anime.
void PlayerUnit::initAnime() {
    if (_anime) _anime->setIsEnable(false);
    EdgeAnime* figure = GameUtils::getUnitAnime(6, getMstID());
    if (!figure) {
        ENGINE_LOGW(kTag, "initAnime: unit %d has no figure", getMstID());
        return;
    }
    placeNewFigure(figure, true);
}

void PlayerUnit::placeNewFigure(EdgeAnime* figure, bool hideWhenDown) {
    figure->setName(getUnitName());
    figure->setScale(BattleState::shared()->getUnitScale());
    figure->setActiveAnimeID(0, false);
    figure->setZorder(1000);
    setAnime(figure);
    // The coordinates do not change; the call hands the unit's present place to the new figure, so
    // it has to follow setAnime.
    setPosition(_x, _y);
    // The order is a tenth of y, cut to a whole number: 345 gives 34. Units less than 10 apart in
    // y can share an order.
    setZorder(static_cast<int>(_y / 10));
    // Only a stepped figure draws its frames; the one it replaces was
    // switched off and leaves the list at its next step.
    EdgeAnimeList::shared()->addAnime(figure);
    changeAnime(0);
    if (hideWhenDown && _hp <= 0) figure->setIsVisible(false);
}

// --- BattleUnit answers

int PlayerUnit::getMstID() const { return _unitMst ? _unitMst->getUnitID() : _unitID; }

// The unit's own leader skill wins, and 0 stands for none set. The master is looked up by the
// current unit id, not taken from _unitMst.
int PlayerUnit::getLeaderSkillID() const {
    if (_uniqueLeaderSkillID != 0) return _uniqueLeaderSkillID;
    const UnitMst* mst = UnitMstList::shared()->getObject(getUnitID());
    return mst ? mst->getLeaderSkillID(0) : 0;
}

std::string PlayerUnit::getUnitBattleThumName() const { return GameUtils::getUnitThumImage(getUnitID()); }

void PlayerUnit::initBattle() {
    BattleUnit::initBattle();
    // Must be cleared before updateUnitFrame, which shows a unit with this flag as done once the
    // battle runs.
    _battleExitFlg = false;
    updateUnitFrame();
    updateHp();
    if (BattleManager* manager = getBattleManager()) manager->initPlayerPanel(this);
}

void PlayerUnit::exitBattle(bool keepPassiveLimits) {
    BattleUnit::exitBattle(keepPassiveLimits);
    // Set before updateUnitFrame below, so that the panel shows the unit as done whatever its turn
    // state. initBattle clears it for the next battle.
    _battleExitFlg = true;
    _isTouch = false;
    // Buffs and bad states survive only when the passive limits are kept. The icons are redrawn
    // afterwards, so they show what is left.
    if (!keepPassiveLimits) {
        clearBuffList();
        clearBadStateList();
    }
    updateUnitFrame();
    updateStateIcon();
}

void PlayerUnit::initParam() {
    BattleUnit::initParam();
    _isTouch = false;
}

void PlayerUnit::exitAction() {
    BattleUnit::exitAction();
    updateUnitFrame();
    updateSkillGage();
    // Cleared last: updateUnitFrame counts a touched unit as done, and clearing the flag earlier
    // could show the unit as free to act.
    _isTouch = false;
}

// Null when the unit has no party, when the party is not a player party, or when that party has no
// panels. The update methods below rely on this to do nothing for such units.
PlayerPanelManager* PlayerUnit::getPanelManager() const {
    BattleParty* parent = getParentParty();
    PlayerParty* party = parent ? parent->asPlayerParty() : nullptr;
    return party ? party->getPanelManager() : nullptr;
}

void PlayerUnit::updateStateIcon() {
    if (PlayerPanelManager* panels = getPanelManager()) panels->updateStateIcon(this);
}

void PlayerUnit::updateUnitStatus() {
    updateHp();
    updateSkillGage();
}

void PlayerUnit::updateHp() {
    if (PlayerPanelManager* panels = getPanelManager()) panels->updateHp(this);
}

void PlayerUnit::updateSkillGage() {
    if (PlayerPanelManager* panels = getPanelManager()) panels->updateQb(this);
}

void PlayerUnit::updateAltPoint() {
    if (PlayerPanelManager* panels = getPanelManager()) panels->updateAlt(this);
}

void PlayerUnit::initDeadChild() {
    BattleScoreInfoList::shared()->incDeadCnt(BattleState::shared()->getBattleOrder(), 1);
    updateUnitFrame();
}

void PlayerUnit::onDead() {
    BattleLog::shared()->setDeadData(getUserUnitID());
    if (BattleParty* party = getMyParty()) party->onDeadIncXqbGauge();
}

void PlayerUnit::reAction() {
    BattleUnit::reAction();
    updateUnitFrame();
}

void PlayerUnit::recoverParalysis() {
    // A unit that has used up its actions does not act again this turn.
    if (getActionCount() == getMaxActionCount()) {
        changeState(STATE_RESET);
        return;
    }
    BattleUnit::recoverParalysis();
}

// The kind is found by comparing the selected skill with the unit's own skill objects, so the
// selection must still be one of them. A skill that is none of the three is not counted in the
// log.
void PlayerUnit::readySkill() {
    BattleUnit::readySkill();
    BattleUnitSkill* skill = getSelectSkill();
    if (!skill) return;
    int kind = 0;
    if (skill == getSkill()) kind = 2;
    else if (skill == getExtraSkill()) kind = 3;
    else if (skill == getXqbSkill()) kind = 4;
    if (kind != 0) BattleLog::shared()->setUseSkillCntData(getUserUnitID(), kind, skill->getSkillID());
}

BattlePartyList* PlayerUnit::getMyPartyList() {
    BattleParty* party = getParentParty();
    return party ? party->getParentPartyList() : nullptr;
}

BattlePartyList* PlayerUnit::getOtherPartyList() { return BattleState::shared()->getEnemyPartyList(); }

BattleParty* PlayerUnit::getOtherParty() {
    BattleManager* manager = getBattleManager();
    return manager ? BattleState::shared()->getEnemyParty(manager->getFocusTarget()) : nullptr;
}

int PlayerUnit::getElement() const { return _unitMst ? _unitMst->getElement() : 0; }
std::string PlayerUnit::getUnitName() const { return _unitMst ? _unitMst->getUnitName() : std::string(); }
int PlayerUnit::getSex() const { return _unitMst ? _unitMst->getSex() : 0; }
int PlayerUnit::getEffectProcessID() const { return _unitMst ? _unitMst->getEffectProcessID() : 0; }
int PlayerUnit::getMoveSpeed() const { return _unitMst ? _unitMst->getMoveSpeed() : 0; }
engine::Vec2 PlayerUnit::getMoveOffset() const { return _unitMst ? _unitMst->getMoveOffsetPoint() : engine::Vec2(); }
// Without a master the attack counts as wholly physical: 100 here and 0 for magic.
int PlayerUnit::getPhysicalAtkRate() const { return _unitMst ? _unitMst->getAtkParititionPhysical() : 100; }
int PlayerUnit::getMagicAtkRate() const { return _unitMst ? _unitMst->getAtkParititionMagic() : 0; }
engine::Vec2 PlayerUnit::getTargetCursorDispOffset() const {
    return _unitMst ? _unitMst->getCursorDispPoint() : engine::Vec2();
}

engine::Vec2 PlayerUnit::getBuffIconDispOffset() const {
    return _unitMst ? _unitMst->getBuffIconDispPoint() : engine::Vec2();
}

// An attacker stops half a figure's width to the left of this unit: at x 600 with a width of 120,
// that is 540.
engine::Vec2 PlayerUnit::getTargetedMovePosition() { return engine::Vec2(_x - getAnimeWidth() / 2.0f, _y); }

bool PlayerUnit::isMyTurn() { return BattleState::shared()->isMyTurn(1); }

// Units of this side drop crystals only in the arena; battle crystals follow the same answer.
bool PlayerUnit::isDropHeartCrystal() const {
    BattleManager* manager = getBattleManager();
    return manager && manager->isArena();
}

bool PlayerUnit::isDropBattleCrystal() const { return isDropHeartCrystal(); }

// A skill action is tested before a standing one, so it keeps the skill's own move type. Type 1 is
// the default without a master, and initMoveBattlePosition walks the unit in for it.
int PlayerUnit::getActionMoveType() const {
    if (isSkillActionType()) return _unitMst ? _unitMst->getSkillMoveType() : 1;
    if (isStandActionType()) return 3;
    return _unitMst ? _unitMst->getActionMoveType() : 1;
}

int PlayerUnit::getBackMoveType() const { return _unitMst ? _unitMst->getBackMoveType() : 1; }

// --- entry moves

void PlayerUnit::initMoveBattlePosition(bool) {
    // Stays false until endMoveBattlePosition runs, so isMoveBattlePosition tells when the unit
    // has arrived.
    _moveBattlePosition = false;
    if (_anime) _anime->setIsFlipX(true);
    // The entry starts beyond the left edge: a figure 100 wide begins at x -108.
    setPosition(-(getAnimeWidth() + kEntryGap), _defaultY);
    auto done = engine::CallFunc::create([this] { endMoveBattlePosition(); });
    if (getActionMoveType() == 1) {
        changeAnime(1);
        const float seconds = entryWalkSeconds();
        if (_anime)
            _anime->runAnimeAction(
                engine::Sequence::create(GameMoveTo::createWithPositionUI(seconds, engine::Vec2(_defaultX, _defaultY)), done),
                false);
    } else {
        if (_anime) _anime->setOpacity(0);
        // A kind that is not placed first fades in at the starting point outside the edge, and
        // endMoveBattlePosition then puts it on its place.
        if (entryPlacedBeforeFade()) setPosition(_defaultX, _defaultY);
        if (_anime)
            _anime->runAnimeAction(engine::Sequence::create(engine::FadeIn::create(kEntryFade), done), false);
    }
    // Without a figure no action runs to call back, so the move is ended by hand; otherwise the
    // unit would never count as arrived.
    if (!_anime) endMoveBattlePosition();
    setLineNum(getBaseLineNum() + 4);
}

// A higher move speed gives a longer walk, not a shorter one: 3 gives 0.7 + 0.3 = 1.0 second, and
// 0 gives 0.7.
float PlayerUnit::entryWalkSeconds() const {
    return kEntryMoveBase + kEntryMovePerSpeed * static_cast<float>(getMoveSpeed());
}

// Unlike the normal entry, the unit moves from where it stands and takes a fixed time whatever its
// move speed.
void PlayerUnit::initMoveSpBattlePosition(bool flag) {
    _moveBattlePosition = false;
    auto done = engine::CallFunc::create([this] { endMoveBattlePosition(); });
    if (_anime)
        _anime->runAnimeAction(
            engine::Sequence::create(GameMoveTo::createWithPositionUI(kSpEntryMove, engine::Vec2(_defaultX, _defaultY)), done),
            false);
    else
        endMoveBattlePosition();
    if (flag) setLineNum(getBaseLineNum() + 2);
}

void PlayerUnit::endMoveBattlePosition() {
    BattleUnit::endMoveBattlePosition();
    _moveBattlePosition = true;
    // Places the unit exactly, also when no move ran or a fade left it elsewhere. The touch
    // rectangle is updated after this because it depends on the place.
    setPosition(_defaultX, _defaultY);
    updateTargetTouchRect();
    changeAnime(0);
}

// The default place changes too, because endMoveBattlePosition returns the unit to it.
void PlayerUnit::changePosition(float x, float y) {
    _x = x;
    _y = y;
    _defaultX = x;
    _defaultY = y;
    updateStateIcon();
    updateTargetTouchRect();
}

// --- commands

void PlayerUnit::touch(int kind) {
    BattleManager* manager = getBattleManager();
    // A touch counts only while the battle runs, the enemy side still stands and no earlier touch
    // is pending.
    if (!manager || !manager->isStartBattle()) return;
    EnemyPartyList* enemies = BattleState::shared()->getEnemyPartyList();
    if ((enemies && enemies->isPartyGameOver()) || _isTouch) return;
    // A scripted unit takes the action type straight away and is never marked as touched, so the
    // script can command it again.
    if (isScriptUnitFlg()) {
        setActionType(kind);
        return;
    }
    if (isMyTurn()) {
        _reserveSkillFlg = false;  // a touch cancels a skill reserved by a flick
        if (BattleState::shared()->getTutorialMode() == 0) manager->offFlickNavi();
        manager->clearSkillInfo();
        if (kind == ACTION_ATTACK) SoundRequestList::shared()->playSeAllocNowBattle(kTouchSe, false, false);
        setActionType(kind);
    }
    // Blocks further touches until the action, the turn or the battle resets it. Outside the
    // player's turn this mark is all that a touch leaves.
    _isTouch = true;
}

bool PlayerUnit::checkCmdInputAuto() {
    BattleManager* manager = getBattleManager();
    if (!BattleState::shared()->isAutoBattle(true) || _isTouch || !manager || !isActionEnable() ||
        isFascinationEnable() || !manager->isStartBattle() || !isMyTurn() || isStartAction())
        return false;
    // The wait is counted in calls: with a wait of 3, three calls return false and the fourth may
    // choose.
    if (getActionWait() >= 1) {
        setActionWait(getActionWait() - 1);
        return false;
    }
    confusionActionJudge();
    if (getUnitState() != STATE_WAIT) return false;  // the confusion chose for it
    // Each skill needs both the player's setting and a usable gauge. The SQB goes first: when both
    // are ready the QB is left alone, and when neither is, the unit attacks.
    const bool useSqb = UserConfigInfo::shared()->getAutoSQB() != 0 && isUseExtraSkill();
    const bool useQb = UserConfigInfo::shared()->getAutoQB() != 0 && isUseNormalSkill();
    if (useQb && !useSqb) {
        setSelectSkill(getSkill());
        setActionType(ACTION_SKILL);
    } else if (useSqb) {
        setSelectSkill(getExtraSkill());
        setActionType(ACTION_SKILL);
    } else {
        setActionType(ACTION_ATTACK);
    }
    requestSkillCutin();
    // Marks the choice like a player's touch, so that checkCmdInput goes on to find the target and
    // start the action in the same call.
    _isTouch = true;
    return true;
}

void PlayerUnit::checkCmdInput() {
    BattleManager* manager = getBattleManager();
    if (!manager) return;
    // A charmed or confused unit may get its command here. A changed state means that it did, and
    // the later steps must not replace it.
    if (isFascinationEnable()) {
        confusioCmdInput();
        if (getUnitState() != STATE_WAIT) return;
    }
    if (BattleState::shared()->isAutoBattle(true) && !_isTouch) {
        BattlePartyList* list = getMyPartyList();
        // In auto battle only the active party's units choose for themselves; the other parties
        // wait until they become active.
        if (list && list->getActiveBattleParty() == getParentParty()) {
            if (!checkCmdInputAuto() && isConfusionEnable()) return;
        }
    }
    if (getUnitState() != STATE_WAIT) return;
    // Follow-up attacks need no command. With a maximum of 3 actions, counts 1 and 2 attack on
    // their own once the wait has run down, while count 0 still needs a touch.
    if (getActionCount() > 0 && getActionCount() < getMaxActionCount()) {
        if (getActionWait() > 0) {
            setActionWait(getActionWait() - 1);
            return;
        }
        setActionType(ACTION_ATTACK);
        setTargetList();
        changeState(STATE_MOVE_WAIT);
        return;
    }
    if (_isTouch) {
        setTargetList();
        // With no target the unit stays in its wait state and keeps _isTouch, so the next call
        // tries again.
        if (!getTargetList().empty()) changeState(STATE_MOVE_WAIT);
        manager->startAction();
        updateSkillGage();
        updateUnitFrame();
    } else if (!getActionQueue().empty()) {
        // setTargetList may add nothing, and an old target left in the list would then pass for a
        // new one.
        clearTargetList();
        setTargetList();
        if (!getTargetList().empty()) changeState(STATE_MOVE_WAIT);
        updateSkillGage();
        updateUnitFrame();
        // One queue entry is used up per call, even when no target was found for it.
        getActionQueue().erase(getActionQueue().begin());
    }
}

void PlayerUnit::setTargetList(bool) {
    // Takes the target held by the battle manager. When there is none, or it cannot be selected,
    // the list stays as it was, so callers test it for empty.
    BattleManager* manager = getBattleManager();
    BattleUnit* target = manager ? manager->getTarget() : nullptr;
    if (target && target->isTargetSelect()) setTarget(target);
}

// --- panel frame

void PlayerUnit::updateUnitFrame() {
    // The cases are tested from strongest to weakest and the first match returns, so their order
    // decides what the player sees. Only the active party's units draw, and scripted units never
    // do.
    BattleManager* manager = getBattleManager();
    if (isScriptUnitFlg() || !manager) return;
    PlayerPartyList* list = manager->getPlayerPartyList();
    if (!list || list->getActivePlayerParty() != getParentParty()) return;
    PlayerPanelManager* panels = getPanelManager();
    if (!panels) return;
    // Tested before the battle start, so a unit that enters with 0 HP already shows as down.
    if (_hp <= 0) {
        panels->isEndAction(this, true);
        panels->setDeadSprite(this, true);
        return;
    }
    panels->setDeadSprite(this, false);
    if (!manager->isStartBattle()) {
        panels->isEndAction(this, false);
        return;
    }
    if ((manager->isBattleEnd() && !isDead()) || _battleExitFlg) {
        panels->isEndAction(this, true);
        return;
    }
    const bool behaving = isBehaviorFlg() && _hp > 0;
    // Reached only with HP above 0: a unit marked dead still shows as dead, unless its behaviour
    // flag is set.
    if (isDead() && !behaving) {
        panels->setUnitDeadPanel(this, true);
        panels->setDeadSprite(this, true);
        return;
    }
    // Has to come before the turn test, or a unit waiting for the turn change could be shown as
    // done instead of with its turn-off panel.
    if (manager->isTurnChangeReady()) {
        panels->setTurnOffPanel(this, true);
        panels->isEndAction(this, false);
        return;
    }
    if (!isMyTurn()) {
        panels->setTurnOffPanel(this, false);
        panels->isEndAction(this, true);
        return;
    }
    // Only a unit that can act and obeys the player is shown as free. One that is busy or touched
    // shows as done, and one that is just starting its action keeps the mark it has.
    if (isActionEnable() && !isFascinationEnable()) {
        if (isAction() || isEndAction() || _isTouch) {
            panels->isEndAction(this, true);
        } else {
            panels->setTurnOffPanel(this, false);
            if (!isStartAction()) panels->isEndAction(this, false);
        }
    } else if (_hp > 0) {
        panels->setTurnOffPanel(this, false);
        panels->setDeadSprite(this, false);
        panels->isEndAction(this, true);
    }
}

// --- turns and revival

void PlayerUnit::initTurnChild() {
    // Cleared before the frame is drawn, or a unit touched last turn would open the new one shown
    // as done.
    _isTouch = false;
    updateSkillGage();
    updateUnitFrame();
}

void PlayerUnit::exitTurnChild() {
    updateUnitFrame();
    updateSkillGage();
    // Touches are numbered anew each turn. With equal indexes, the party's stable sort by touch
    // index keeps the units in their order.
    _touchIndex = 0;
}

void PlayerUnit::revive(int hpPer) {
    // HP has to be back before the panel updates, because updateUnitFrame shows a unit with 0 HP
    // as dead.
    BattleUnit::revive(hpPer, true);
    updateUnitFrame();
    updateHp();
    _isTouch = false;
}

// Goes further than a plain revive: besides full HP it fills both skill gauges and the alt points,
// then redraws them, since revive itself updates only frame and HP.
void PlayerUnit::continueRevive() {
    revive(100);
    fullSkillGage();
    fullExtraSkillGage();
    fullAltPoint();
    updateSkillGage();
    updateAltPoint();
}

// --- trance loop

void PlayerUnit::transEffectLoopPlay() {
    // Called on every update, so it has to bear repeating: the loop starts once, stops when the
    // unit leaves its wait and starts again when it returns. Once the trance is over this does
    // nothing, and removeTranceLoopEffect has to take the loop away.
    if (!getIsTrance()) return;
    if (!isWaitAction()) {
        transEffectLoopRemove();
        return;
    }
    if (_transEffectLoopAnime) return;
    const EffectMst* record = EffectMstList::shared()->getObject(kTranceLoopEffectID);
    if (!record) return;
    GameUtils::effectMstPlaySound(record, 0);
    if (record->getEffectType() != 3) return;
    // Loop count 0: it plays for ever, until the unit leaves its wait or trance.
    _transEffectLoopAnime = GameUtils::createEffectSpriteStudio(record->getEffectFile(), _defaultX,
                                                                _defaultY - getAnimeHeight() / 3.0f, 3, 2000, 0, 0,
                                                                record->getScale() / 100.0f);
    // With the anchor in the middle, the point given above is the effect's centre: default y less
    // a third of the figure's height, so 300 and 90 give 270.
    if (_transEffectLoopAnime) _transEffectLoopAnime->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
}

void PlayerUnit::transEffectLoopRemove() {
    if (!_transEffectLoopAnime) return;
    SSAnimeList::shared()->removeAnime(_transEffectLoopAnime.get());
    // Emptying the member is what lets transEffectLoopPlay start a new loop later.
    _transEffectLoopAnime = nullptr;
}

// --- copy

PlayerUnit* PlayerUnit::copyUnit() { return copyInto(new PlayerUnit()); }

// Copies id, master, base values and places, but no skills, gauges or party. HP is set to this
// unit's full maximum, so a copy of a fallen unit is visible too.
PlayerUnit* PlayerUnit::copyInto(PlayerUnit* copy) {
    copy->setUnitID(getUnitID());
    copy->_unitMst = _unitMst;
    copy->setBaseHp(getBaseHp());
    copy->setBaseAtk(getBaseAtk());
    copy->setBaseDef(getBaseDef());
    copy->setBaseMDef(getBaseMDef());
    copy->setHp(getTotalMaxHp());
    copy->setDefaultX(_defaultX);
    copy->setDefaultY(_defaultY);
    copy->setX(_x);
    copy->setY(_y);
    // Needs the id, place and HP set above to find, place and show the figure.
    copy->initAnime();
    copy->setUserUnitID("CopyUnit");
    // The caller gets no reference of its own and must retain the copy to keep it.
    copy->autorelease();
    return copy;
}

// --- suspend

std::string PlayerUnit::getSuspendStatusStr() const {
    // parseSuspendStatusStr reads these fields by position, so the order must match there. Unit
    // 1002 in trance for 3 turns without a guest change gives "1002:3:0::".
    std::ostringstream out;
    out << getUnitID() << ':' << getTranceTurn() << ':' << getChangeGuestDeck() << ':' << getChangeGuestID() << ':';
    return out.str();
}

void PlayerUnit::parseSuspendStatusStr(const std::string& text) {
    BattleUnit::parseSuspendStatusStr(text);
    // Only the part before the first comma belongs to this class; without a comma the whole text
    // is taken.
    const std::string record = text.substr(0, text.find(','));
    if (record.empty()) return;
    const std::vector<std::string> fields = text_lists::splitKeepEmpty(record, ":");
    // A short text restores only the fields it carries.
    const int unitID = fields.size() > 0 ? text_numbers::readInt(fields[0]) : getUnitID();
    const float turns = fields.size() > 1 ? text_numbers::readFloat(fields[1]) : 0.0f;
    const int deck = fields.size() > 2 ? text_numbers::readInt(fields[2]) : 0;
    const std::string guestID = fields.size() > 3 ? fields[3] : std::string();
    // An empty id, a single space or deck 0 all mean that no guest change was saved.
    if (!guestID.empty() && guestID != " " && deck != 0) changeGuestUnit(deck, guestID);
    // Comes after the guest change, because the saved id is compared with the unit as it is by
    // then. Unit 1001 reading "1002:3:0::" goes into trance as 1002 for 3 turns; with the same id
    // or no turns left nothing happens.
    if (unitID != getUnitID() && turns > 0) initializeTrance(unitID, turns, true);
}
