/*
 * Implements the arena rival and the training scarecrow as battle units. A rival takes its stats
 * and deck place in initializeStatus, then its figure and waiting state in initialize; its traits
 * come from the unit record, with fixed defaults when there is none. Its state, HP, gauge and
 * death updates go to the panels of the parent party and are dropped when there are none. The
 * scarecrow sets itself up in initialize and enters the field in two steps, initMoveBattlePosition
 * and then endMoveBattlePosition.
 */
#include "battle/RivalUnit.h"

#include "battle/BattleState.h"
#include "battle/BattleTreasure.h"
#include "battle/RivalParty.h"
#include "battle/UnitRecordFigure.h"
#include "battle/view/ArenaPanelManager.h"
#include "common/CommonUtils.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "lib/anime/EdgeAnime.h"
#include "master/MonsterMst.h"
#include "master/MstTable.h"
#include "master/UnitMst.h"
#include "player/NpcUnitInfo.h"
#include "rules/GameUtils.h"
#include "ui/GameMoveTo.h"

namespace {

constexpr int kFigureLayer = 6;
constexpr int kStandMoveType = 3;
constexpr int kFrontPositions = 3;
// The scarecrow's entry.
constexpr float kEntryWalkBase = 1.0f;
// Speed 5 gives a walk of 1 + 0.1 x 5 = 1.5 seconds, so a higher number means a slower entry.
constexpr float kEntryWalkPerSpeed = 0.1f;
constexpr float kEntryFade = 1.0f;

// The rival faces the other way: its display points mirror in x.
engine::Vec2 mirrored(const engine::Vec2& p) { return engine::Vec2(-p.x, p.y); }

}  // namespace

// --- the rival

void RivalUnit::initializeStatus(NpcUnitInfo* info) {
    // Without a record the unit keeps its display order of -1 and no line is chosen.
    if (!info) return;
    initializeBaseStatus(info);
    _dispOrder = info->getPosition();
    setLeaderFlg(info->getrole() == 0);
    setDefaultLine();
}

void RivalUnit::initialize() {
    initAnime();
    setUnitState(STATE_WAIT);
    updateTargetTouchRect();
}

void RivalUnit::setDefaultLine() {
    const int position = getPartyPosition();
    const int line = position >= 0 && position < kFrontPositions ? kFrontLine : kBackLine;
    setBaseLineNum(line);
    setLineNum(line);
}

ArenaPanelManager* RivalUnit::getPanelManager() const {
    // The result is null without a parent, with a parent of another kind, or before the party has
    // created its panels, so callers must test it.
    auto* party = dynamic_cast<RivalParty*>(getParentParty());
    return party ? party->getArenaPanelManager() : nullptr;
}

void RivalUnit::initAnime() { dressUnitRecordFigure(this, getMstID(), true); }

int RivalUnit::getLeaderSkillID() const { return _unitMst ? _unitMst->getLeaderSkillID(0) : 0; }

void RivalUnit::updateStateIcon() {
    if (ArenaPanelManager* panels = getPanelManager()) panels->updateStateIcon(this);
}

void RivalUnit::updateHp() {
    if (ArenaPanelManager* panels = getPanelManager()) panels->updateHp(this);
}

void RivalUnit::updateSkillGage() {
    if (ArenaPanelManager* panels = getPanelManager()) panels->updateQb(this);
}

void RivalUnit::onDead() {
    if (ArenaPanelManager* panels = getPanelManager()) panels->onDead(this);
}

int RivalUnit::getElement() const { return _unitMst ? _unitMst->getElement() : 0; }
std::string RivalUnit::getUnitName() const { return _unitMst ? _unitMst->getUnitName() : std::string(); }
int RivalUnit::getSex() const { return _unitMst ? _unitMst->getSex() : 0; }
int RivalUnit::getEffectProcessID() const { return _unitMst ? _unitMst->getEffectProcessID() : 0; }
int RivalUnit::getMoveSpeed() const { return _unitMst ? _unitMst->getMoveSpeed() : 0; }
engine::Vec2 RivalUnit::getMoveOffset() const {
    // An offset of (12, 30) in the record becomes (-12, 30) here.
    return _unitMst ? mirrored(_unitMst->getMoveOffsetPoint()) : engine::Vec2();
}
// Without a record the attack counts as fully physical: 100 here and 0 for magic below.
int RivalUnit::getPhysicalAtkRate() const { return _unitMst ? _unitMst->getAtkParititionPhysical() : 100; }
int RivalUnit::getMagicAtkRate() const { return _unitMst ? _unitMst->getAtkParititionMagic() : 0; }

int RivalUnit::getActionMoveType() const {
    // The skill check comes first, so a unit for which both checks hold moves by its skill's type.
    if (isSkillActionType()) return _unitMst ? _unitMst->getSkillMoveType() : 1;
    if (isStandActionType()) return kStandMoveType;
    return _unitMst ? _unitMst->getActionMoveType() : 1;
}

int RivalUnit::getBackMoveType() const { return _unitMst ? _unitMst->getBackMoveType() : 1; }

engine::Vec2 RivalUnit::getHpDispOffset() const {
    // The record's point is used only while the unit is of the enemy type; otherwise there is no
    // offset. The cursor and buff icon offsets follow the same rule.
    return getType() == TYPE_ENEMY && _unitMst ? mirrored(_unitMst->getHpDispPoint()) : engine::Vec2();
}

engine::Vec2 RivalUnit::getTargetCursorDispOffset() const {
    return getType() == TYPE_ENEMY && _unitMst ? mirrored(_unitMst->getCursorDispPoint()) : engine::Vec2();
}

engine::Vec2 RivalUnit::getBuffIconDispOffset() const {
    return getType() == TYPE_ENEMY && _unitMst ? mirrored(_unitMst->getBuffIconDispPoint()) : engine::Vec2();
}

engine::Vec2 RivalUnit::getBaseImgPos() const { return _unitMst ? _unitMst->getBaseImgPos() : engine::Vec2(); }

engine::Vec2 RivalUnit::getSkillCutinImgPos() const {
    engine::Vec2 point;
    // The point stays at its default when there is no unit record.
    if (_unitMst) mst_convert::floatPoint(_unitMst->getSkillCutinImgPos(), &point);
    return point;
}

// --- the scarecrow

void ScarecrowUnit::initialize(bool, int) {
    setMonsterMst(MonsterMstList::shared()->getObject(getMonsterID()));
    // The old figure is removed before the new one is attached, so calling initialize again does
    // not leave two.
    removeAnime();
    EdgeAnime* figure = GameUtils::createScarecrowAnime(kFigureLayer);
    if (figure) EdgeAnimeList::shared()->addAnime(figure);
    setAnime(figure);
    setPosition(_x, _y);
    _baseHp = 1;
    _baseAtk = _baseDef = _baseMDef = 0;
    // The base HP must be set before this line, because getMaxHp answers with it.
    setHp(getTotalMaxHp());
    _insensitiveFlg = true;
}

void ScarecrowUnit::initMoveBattlePosition(bool fromRight) {
    float startX = 0;
    // When beginEntry refuses, no action is started here and endMoveBattlePosition is not called
    // from this method.
    if (!beginEntry(fromRight, &startX)) return;
    // The callback holds a plain pointer to this unit, so the unit must live until the entry
    // action has ended.
    auto done = engine::CallFunc::create([this] { endMoveBattlePosition(); });
    if (getActionMoveType() == 1) {
        changeAnime(1);
        // The walk starts at the x that beginEntry gave, already at the final height, so the
        // figure moves only sideways.
        setPosition(startX, _defaultY);
        const float seconds = kEntryWalkBase + kEntryWalkPerSpeed * static_cast<float>(getMoveSpeed());
        _anime->runAnimeAction(
            engine::Sequence::create(GameMoveTo::createWithPositionUI(seconds, engine::Vec2(_defaultX, _defaultY)), done),
            false);
    } else {
        // The figure must be fully transparent first, or the fade-in would have nothing to show.
        _anime->setOpacity(0);
        _anime->runAnimeAction(engine::Sequence::create(engine::FadeIn::create(kEntryFade), done), false);
    }
}

void ScarecrowUnit::endMoveBattlePosition() {
    BattleUnit::endMoveBattlePosition();
    // The constructor cleared this flag; it is set here, when the walk or fade has finished.
    _moveBattlePosition = true;
    // Puts the unit's own coordinates on the default point, since the action above moved the
    // figure.
    setPosition(_defaultX, _defaultY);
    changeAnime(0);
}

void ScarecrowUnit::restartMission() {
    MonsterUnit::restartMission();
    // Only a dead unit goes on to the box, and the escaped, scripted and mimic cases end here even
    // when dead.
    if (_unitState != STATE_DEAD || getEscapeFlg() || isScriptUnitFlg() || isMimic()) return;
    if (BattleTreasure* box = getBattleTreasure()) box->dropTreasureBox(_x, _y - 16);
}

engine::Vec2 ScarecrowUnit::getTargetCursorDispOffset() const {
    const MonsterMst* mst = getMonsterMst();
    if (!mst || mst->getCursorDispPos().empty()) return engine::Vec2();
    // "12,-30" gives (12, -30), while a lone "12" gives (12, 0), as a missing number counts as 0.
    const std::vector<int> xy = CommonUtils::splitInt(mst->getCursorDispPos(), ",");
    return engine::Vec2(static_cast<float>(xy.size() > 0 ? xy[0] : 0), static_cast<float>(xy.size() > 1 ? xy[1] : 0));
}
