/*
 * Builds a mission enemy from a monster record, fills its gaps from the unit record that monster
 * names, and carries it through entry, turns, break shake, death and suspend text. The monster id
 * must be set before initialize, which looks up both records; the getters further down answer from
 * those two pointers and fall back to fixed values when they are null. An entry clears
 * _moveBattlePosition, and its routes all finish in endMoveBattlePosition, which sets it again.
 * Panel updates go through the party's list and do nothing when there is no panel manager. Boss
 * parts other than the main body register themselves in the shared BossMonsterInfo.
 */
#include "battle/MonsterUnit.h"

#include <vector>

#include "battle/BattleManager.h"
#include "battle/BattleParty.h"
#include "battle/BattleState.h"
#include "battle/EnemyPartyList.h"
#include "battle/view/MonsterPanel.h"
#include "battle/view/MonsterPanelManager.h"
#include "battle/view/SSMonsterAnime.h"
#include "common/CommonUtils.h"
#include "common/SuspendUtils.h"
#include "common/TextNumbers.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "lib/anime/EdgeAnime.h"
#include "master/BattleGroupMst.h"
#include "master/EffectProcessMst.h"
#include "master/MstTable.h"
#include "master/MonsterMst.h"
#include "master/PassiveSkillMst.h"
#include "master/UnitMst.h"
#include "player/UserState.h"
#include "rules/GameUtils.h"
#include "ui/GameMoveTo.h"

namespace {

constexpr int kFigureLayer = 6;
constexpr int kFigureZ = 1000;
constexpr float kEntryGap = 8.0f;
constexpr float kEntryDelay = 0.1f;
constexpr float kEntryMoveBase = 0.2f;
constexpr float kEntryMovePerSpeed = 0.1f;
constexpr float kEntryFade = 0.3f;
constexpr float kSpEntryMove = 0.7f;
constexpr float kPartsFigureSide = 48.0f;
constexpr int kStandMoveType = 3;

// "0,0" counts as unset just like an empty text, so a monster with that value borrows the unit
// record's point. Only this exact spelling is matched.
bool hasText(const std::string& pointText) { return !pointText.empty() && pointText != "0,0"; }

// Flips a point left to right: (12, 5) becomes (-12, 5), and the height is kept.
engine::Vec2 mirrored(const engine::Vec2& p) { return engine::Vec2(-p.x, p.y); }

}  // namespace

MonsterUnit::MonsterUnit() {
    _moveBattlePosition = false;
    _userUnitID = "0";
}

// The shared figure list must let go of the figure too, so dropping the member alone would not be
// enough.
MonsterUnit::~MonsterUnit() { removeAnime(); }

// May run again on a live unit. An unknown monster id returns early: both record pointers are then
// null, while figure, base values and HP stay as they were.
void MonsterUnit::initialize(bool resetState, int variant) {
    _animeVariant = variant;
    _monsterMst = MonsterMstList::shared()->getObject(_monsterID);
    _unitMst = _monsterMst ? UnitMstList::shared()->getObject(_monsterMst->getUnitID()) : nullptr;
    if (!_monsterMst) return;
    const MonsterMst& mst = *_monsterMst;

    // The two resist texts are not merged: a monster with any text of its own takes nothing from
    // the unit record.
    if (!mst.getBadStateResists().empty())
        setBadStateResists(mst.getBadStateResists());
    else if (_unitMst)
        setBadStateResists(_unitMst->getBadStateResists());
    setStateIconPoint(!mst.getHpDispPos().empty() ? mst.getHpDispPos()
                                                  : (_unitMst ? _unitMst->getHpDispPos() : std::string()));

    // Cleared first so that a second initialize with another id does not keep the former monster's
    // skills. Skill set 0 means the unit record's skill, used at the monster's own skill level.
    removeSkillList();
    if (mst.getMonsterSkillSetID() != 0)
        setUnitSkill(_monsterMst);
    else if (_unitMst)
        setUnitSkill(_unitMst->getQbSkillID(), mst.getSkillLevel());

    setDebuffResist(mst.getDebuffResist());
    setDamageResist(mst.getDamageResist());
    _calcDamageType = mst.calcDamageType;

    // The former figure has to leave before setAnime puts the new one in its place.
    removeAnime();
    // The extension of the first image picks the kind of figure. Only the frame figure goes on to
    // setPartsEnemy, so a monster with an "ssbp" figure is not set up as a boss part here.
    _spriteStudio = CommonUtils::getFileExtension(mst.getImgA()) == "ssbp";
    if (!_spriteStudio) {
        EdgeAnime* figure = GameUtils::createMonsterUnitAnime(kFigureLayer, _monsterID, kFigureZ, variant);
        if (figure) EdgeAnimeList::shared()->addAnime(figure);
        setAnime(figure);
        // The new figure is given the place the unit already holds. setPartsEnemy comes after
        // setAnime because it measures the current figure for the touch area.
        setPosition(_x, _y);
        setPartsEnemy();
    } else {
        SSMonsterAnime* figure = GameUtils::createMonsterUnitSpriteStudio(kFigureLayer, _monsterID, kFigureZ);
        if (figure) SSMonsterAnimeList::shared()->addAnime(figure);
        setAnime(figure);
        setPosition(_x, _y);
    }

    _baseHp = mst.getHp();
    _baseAtk = mst.getAtk();
    _baseDef = mst.getDef();
    _baseMDef = mst.getMDef();
    _isBreak = false;
    // Its regular entries are looked at as it enters, before any turn change.
    setAiRegularlyFlg(true, false);

    // With resetState false, ailments, buffs and the insensitive flag survive, while the base
    // values and HP are renewed in both cases.
    if (resetState) {
        _insensitiveFlg = false;
        _badStateList.clear();
        _buffList.clear();
    }
    // Comes after the base HP and the buff reset, so that the total is worked out from the new
    // values and HP starts full.
    setHp(getTotalMaxHp());
    _selectSkill.reset();
    _useSkill.reset();
    updateTargetTouchRect();
}

// The list is told while _anime still points at the figure; after the reset there would be no
// pointer left to remove.
void MonsterUnit::removeAnime() {
    if (auto* frames = dynamic_cast<EdgeAnime*>(_anime.get())) EdgeAnimeList::shared()->removeAnime(frames);
    _anime.reset();
}

// Finds the battle group of the last mission and current wave, then the part row for this monster
// in it. Without either one the unit remains an ordinary monster and nothing is changed.
void MonsterUnit::setPartsEnemy() {
    const BattleGroupMst* group = BattleGroupMstList::shared()->getObjectWithMissionID(
        UserState::shared()->getLastMissionID(), BattleState::shared()->getBattleOrder());
    if (!group) return;
    const BattleMonsterGroupPartsMst* parts =
        BattleMonsterGroupPartsMstList::shared()->getObjectID(group->getBattleMonsterGroupID(), _monsterID);
    if (!parts) return;
    _partsMst = parts;
    // The dead figure is made along with the living one and kept as the sub figure, so it is at
    // hand when the part dies or is resumed dead.
    EdgeAnime* dead = GameUtils::createMonsterUnitAnimeDead(kFigureLayer, kFigureZ, _monsterID, parts);
    if (dead) EdgeAnimeList::shared()->addAnime(dead);
    setSubAnime(dead);
    if (parts->getMainBodyFlg()) {
        _bodyMain = true;
        _bodyParts = false;
    } else {
        _bodyMain = false;
        _bodyParts = true;
        BossMonsterInfo::shared()->addChildMonster(this);
    }
    // Four numbers: x, y, width and height, counted from the top left of a figure whose default
    // position is its bottom centre. With "10,20,30,40", a default position of (100, 200) and a 60
    // by 80 figure, x is 100 - 30 + 10 = 80 and y is 200 - 80 + 20 = 140, with size 30 by 40.
    // Missing numbers count as 0.
    if (!parts->getTargetArea().empty()) {
        const std::vector<int> area = CommonUtils::splitInt(parts->getTargetArea(), ",");
        auto at = [&area](size_t i) { return i < area.size() ? static_cast<float>(area[i]) : 0.0f; };
        const engine::Size size = _anime ? _anime->getSize(0) : engine::Size(kPartsFigureSide, kPartsFigureSide);
        _targetPartsTouchRect = engine::Rect(_defaultX - size.width / 2 + at(0), _defaultY - size.height + at(1), at(2),
                                             at(3));
    }
}

// Parts take their depth from the record, so the pieces of one body keep a set overlap wherever
// they stand.
float MonsterUnit::getSortY() {
    if (isPartsEnemy() && _partsMst) return static_cast<float>(_partsMst->getZOrder());
    return BattleUnit::getSortY();
}

// A resumed monster does not walk in again: running actions are stopped, full opacity undoes a
// fade-in that had begun, and endMoveBattlePosition puts it in place at once.
void MonsterUnit::restartMission() {
    BattleUnit::restartMission();
    if (_anime) {
        _anime->stopAnimeActions();
        _anime->setOpacity(255);
    }
    endMoveBattlePosition();
    // A monster that comes back dead reports its death again, and only then is the focus changed,
    // so the manager already knows of the death when it picks a target.
    if (_unitState == STATE_DEAD) {
        onDead();
        if (BattleManager* manager = getBattleManager()) manager->changeEnemyFocus();
        if (isPartsEnemy() && !isBodyMain()) changeDeadAnime(false);
    }
}

// Cleared before adding, otherwise repeated calls would pile up the same passives.
void MonsterUnit::setPassiveList() {
    clearPassiveParam();
    if (_monsterMst) setPassiveList(_monsterMst->getPassiveSkillInfo());
}

// Adds to the passives already set and does not clear them. Ids without a record are skipped.
void MonsterUnit::setPassiveList(const std::string& ids) {
    for (int id : CommonUtils::splitInt(ids, ",")) {
        const PassiveSkillMst* passive = PassiveSkillMstList::shared()->getObject(id);
        if (passive) setPassiveParam(passive->getProcessID(), passive->getProcessParamText(), 0, "");
    }
}

MonsterPanelManager* MonsterUnit::getPanelManager() const {
    // Asked every frame: the side answers without a cast.
    BattleParty* party = getParentParty();
    BattlePartyList* list = party ? party->getParentPartyList() : nullptr;
    return list ? list->getMonsterPanelManager() : nullptr;
}

void MonsterUnit::refreshMonsterPanel() {
    if (MonsterPanelManager* panels = getPanelManager()) panels->refreshMonsterPanel(this);
}

void MonsterUnit::updateStateIcon() {
    if (MonsterPanelManager* panels = getPanelManager()) panels->updateStateIcon(this);
}

void MonsterUnit::updateHp() {
    if (MonsterPanelManager* panels = getPanelManager()) panels->updateHp(this);
}

void MonsterUnit::onDead() {
    if (!_monsterMst) return;
    if (BattleManager* manager = getBattleManager()) manager->onDeadEnemyUnit(this);
}

// --- entering the field

bool MonsterUnit::beginEntry(bool fromRight, float* startX) {
    // False marks the entry as still running until endMoveBattlePosition.
    _moveBattlePosition = false;
    // Starts just outside the screen: with a width of 100 and a canvas of 640, the left start is
    // -108 and the right start is 748.
    const float width = getAnimeWidth();
    *startX = -(width + kEntryGap);
    if (fromRight) {
        *startX = width + kEntryGap + static_cast<float>(CommonUtils::getGameCanvasWidth());
        if (_anime) _anime->setIsFlipX(false);
    }
    // An entry from the left is drawn on a line four above the base number, one from the right on
    // the base line itself.
    setLineNum(getBaseLineNum() + (fromRight ? 0 : 4));
    // A mimic stands in place without an entry, and a unit without a figure has nothing to
    // animate. Both finish now so that the wave does not wait for them.
    if (!isMimic() && _anime) return true;
    endMoveBattlePosition();
    return false;
}

// Picks one of three entries: a walk for move type 1, the appear animation if an enemy's figure
// has one, otherwise a fade-in. Walk and fade finish through the done callback; the appear
// animation runs neither callback and is ended by readyUpdate.
void MonsterUnit::initMoveBattlePosition(bool fromRight) {
    float startX = 0;
    if (!beginEntry(fromRight, &startX)) return;
    auto script = engine::CallFunc::create([this] {
        if (BattleManager* manager = getBattleManager()) manager->scriptEventMonsterInitMove();
    });
    auto done = engine::CallFunc::create([this] { endMoveBattlePosition(); });
    if (getActionMoveType() == 1) {
        changeAnime(1);
        setPosition(startX, _defaultY);
        // A larger move speed means a longer walk: speed 5 gives 0.2 + 0.5 = 0.7 seconds.
        const float seconds = kEntryMoveBase + kEntryMovePerSpeed * static_cast<float>(getMoveSpeed());
        _anime->runAnimeAction(engine::Sequence::create(engine::DelayTime::create(kEntryDelay), script,
                                                        GameMoveTo::createWithPositionUI(
                                                            seconds, engine::Vec2(_defaultX, _defaultY)),
                                                        done),
                               false);
    } else if (_anime->existAnimeID(kAppearAnimeID) && getType() == TYPE_ENEMY) {
        _appearAnimeWait = true;
        changeAnime(kAppearAnimeID);
    } else {
        // Made invisible right away, because the figure already stands on the field during the
        // delay before the fade.
        _anime->setOpacity(0);
        _anime->runAnimeAction(engine::Sequence::create(engine::DelayTime::create(kEntryDelay), script,
                                                        engine::FadeIn::create(kEntryFade), done),
                               false);
    }
}

void MonsterUnit::readyUpdate() {
    if (!_appearAnimeWait) return;
    ++_appearAnimeCount;
    // The limit frees a wave whose appear animation loops or never reports its end: the 1001st
    // counted call ends the wait in any case.
    if (_appearAnimeCount > kAppearAnimeLimit || (_anime && _anime->isEnd())) endMoveBattlePosition();
}

// Sets no start point, so the figure slides from wherever it stands to its default position. A
// unit without a figure arrives at once.
void MonsterUnit::initMoveSpBattlePosition(bool flag) {
    _moveBattlePosition = false;
    auto done = engine::CallFunc::create([this] { endMoveBattlePosition(); });
    if (_anime)
        _anime->runAnimeAction(
            engine::Sequence::create(GameMoveTo::createWithPositionUI(kSpEntryMove, engine::Vec2(_defaultX, _defaultY)),
                                     done),
            false);
    else
        endMoveBattlePosition();
    if (flag) setLineNum(getBaseLineNum() + 2);
}

// Common end of the entries, also used by restartMission. It clears the appear wait as well, so
// readyUpdate stops counting and a later entry starts from 0.
void MonsterUnit::endMoveBattlePosition() {
    BattleUnit::endMoveBattlePosition();
    _moveBattlePosition = true;
    _appearAnimeWait = false;
    _appearAnimeCount = 0;
    setPosition(_defaultX, _defaultY);
    MonsterPanelManager* panels = getPanelManager();
    // Follows setPosition because the small HP bar is placed from the unit's current coordinates.
    if (MonsterPanel* panel = panels ? panels->getMonsterPanel(this) : nullptr) panel->setMiniHpBarPos(_x, _y);
    changeAnime(0);
}

// --- values

int MonsterUnit::getElement() const { return _monsterMst ? _monsterMst->getElement() : 0; }
int MonsterUnit::getSex() const { return _unitMst ? _unitMst->getSex() : 0; }
// Without a record the attack counts as wholly physical: 100 here and 0 for the magic share.
int MonsterUnit::getPhysicalAtkRate() const { return _monsterMst ? _monsterMst->getAtkPartitionPhysical() : 100; }
int MonsterUnit::getMagicAtkRate() const { return _monsterMst ? _monsterMst->getAtkPartitionMagic() : 0; }
int MonsterUnit::getMstID() const { return _monsterMst ? _monsterMst->getMonsterID() : _monsterID; }
int MonsterUnit::getBorrowedUnitID() const { return _monsterMst ? _monsterMst->getUnitID() : 0; }

std::string MonsterUnit::getAiId() const {
    if (_monsterMst && !_monsterMst->getAiID().empty()) return _monsterMst->getAiID();
    return _unitMst ? _unitMst->getAiID() : std::string();
}

engine::Vec2 MonsterUnit::getBaseImgPos() const { return _unitMst ? _unitMst->getBaseImgPos() : engine::Vec2(); }

engine::Vec2 MonsterUnit::getSkillCutinImgPos() const {
    engine::Vec2 point;
    if (_unitMst) mst_convert::floatPoint(_unitMst->getSkillCutinImgPos(), &point);
    return point;
}

// The action in hand replaces the general type: a skill uses the skill move type, a stand uses its
// fixed one. A skill type of 0 borrows the unit record's general move type, while the stand type
// is not 0 and is therefore never replaced.
int MonsterUnit::getActionMoveType() const {
    int type = _monsterMst ? _monsterMst->getActionMoveType() : 0;
    if (_actionType == ACTION_SKILL) type = _monsterMst ? _monsterMst->getSkillMoveType() : 0;
    if (_actionType == ACTION_STAND) type = kStandMoveType;
    // Without a unit record there is nothing to borrow: 0 stays.
    if (type == 0 && _unitMst) type = _unitMst->getActionMoveType();
    return type;
}

// Here and in getMoveSpeed 0 means "not given": a monster speed of 0 with a unit speed of 4 yields
// 4.
int MonsterUnit::getBackMoveType() const {
    const int type = _monsterMst ? _monsterMst->getBackMoveType() : 0;
    return type != 0 || !_unitMst ? type : _unitMst->getBackMoveType();
}

int MonsterUnit::getMoveSpeed() const {
    const int speed = _monsterMst ? _monsterMst->getMoveSpeed() : 0;
    return speed != 0 || !_unitMst ? speed : _unitMst->getMoveSpeed();
}

int MonsterUnit::getEffectProcessID() const {
    const EffectProcessMstList* table = EffectProcessMstList::shared();
    if (_monsterMst && table->getObject(_monsterMst->getEffectProcessID())) return _monsterMst->getEffectProcessID();
    if (_unitMst && table->getObject(_unitMst->getEffectProcessID())) return _unitMst->getEffectProcessID();
    return 0;
}

// Unlike the display offsets below, the unit record comes first here, even when its offset is
// zero, and the monster's own point is mirrored as well.
engine::Vec2 MonsterUnit::getMoveOffset() const {
    if (_unitMst) return mirrored(_unitMst->getMoveOffsetPoint());
    return _monsterMst ? mirrored(_monsterMst->getMoveOffsetPoint()) : engine::Vec2();
}

// The monster's own point is used as written and only the borrowed one is mirrored. The cursor and
// buff icon offsets follow the same rule.
engine::Vec2 MonsterUnit::getHpDispOffset() const {
    if (_monsterMst && hasText(_monsterMst->getHpDispPos())) return _monsterMst->getHpDispPoint();
    return _unitMst ? mirrored(_unitMst->getHpDispPoint()) : engine::Vec2();
}

engine::Vec2 MonsterUnit::getTargetCursorDispOffset() const {
    if (_monsterMst && hasText(_monsterMst->getCursorDispPos())) return _monsterMst->getCursorDispPoint();
    return _unitMst ? mirrored(_unitMst->getCursorDispPoint()) : engine::Vec2();
}

engine::Vec2 MonsterUnit::getBuffIconDispOffset() const {
    if (_monsterMst && hasText(_monsterMst->getBuffIconDispPos())) return _monsterMst->getBuffIconDispPoint();
    return _unitMst ? mirrored(_unitMst->getBuffIconDispPoint()) : engine::Vec2();
}

// The minimum is certain and each action above it is rolled separately. With minimum 1, maximum 3
// and rate 50, two rolls give 1 to 3 actions. A maximum not above the minimum leaves the minimum.
void MonsterUnit::initTurnChild() {
    if (!_monsterMst) return;
    int count = _monsterMst->getMinActCnt();
    for (int i = _monsterMst->getMinActCnt(); i < _monsterMst->getMaxActCnt(); ++i)
        if (GameUtils::judgeBattlePercent(_monsterMst->getActRate())) ++count;
    _maxActionCount = count;
}

// --- break shake

void MonsterUnit::breakVibeSet(int length, int speed, int period) {
    _breakVibeLength = length;
    _breakVibeSpeed = speed;
    _breakVibePeriod = period;
    _breakVibeCount = 0;
    _breakVibeBaseX = static_cast<int>(_x);
    _breakVibeBaseY = static_cast<int>(_y);
    _breakVibeFlag = true;
}

// Moves the unit sideways in a triangle wave, one step per call. With period 8 and speed 1 the
// offsets run 1, 2, 1, 0, -1, -2, -1, 0.
void MonsterUnit::breakVibePlay() {
    if (!_breakVibeFlag) return;
    const int half = _breakVibePeriod / 2;
    const int quarter = _breakVibePeriod / 4;
    // A period too short to split into quarters cannot shake.
    if (quarter <= 0) {
        setDefaultPosition();
        _breakVibeFlag = false;
        return;
    }
    _breakVibeCount += _breakVibeSpeed;
    // The check above leaves a period of at least 4, so half is at least 2 and neither remainder
    // divides by zero.
    const int c = _breakVibeCount % half;
    int offset = c < quarter ? c : half - c;
    if (_breakVibeCount % _breakVibePeriod > half) offset = -offset;
    setPosition(static_cast<float>(_breakVibeBaseX + offset), static_cast<float>(_breakVibeBaseY));
    // The length is measured in counter units, not calls: length 20 at speed 4 lasts five calls.
    // The end returns to the default position rather than to the stored centre.
    if (_breakVibeCount >= _breakVibeLength) {
        setDefaultPosition();
        _breakVibeFlag = false;
    }
}

// --- suspend

std::string MonsterUnit::getSuspendStatusStr() const {
    const std::string sep = ":";
    std::string t;
    // The order of these fields must match the cases in parseSuspendStatusStr. A break with no
    // turns left is still written as 1, since the flag is cleared after the text is built; a
    // second call would write 0.
    SuspendUtils::appendCsvTo(t, _isBreak ? 1 : 0, sep);
    SuspendUtils::appendCsvTo(t, _breakTurn, sep);
    SuspendUtils::appendCsvTo(t, _breakEndScript, sep);
    SuspendUtils::appendCsvTo(t, _nameFlg ? 1 : 0, sep);
    t += ",";
    // Writing the text is where a spent break ends.
    if (_breakTurn == 0) const_cast<MonsterUnit*>(this)->_isBreak = false;
    return t;
}

void MonsterUnit::parseSuspendStatusStr(const std::string& text) {
    BattleUnit::parseSuspendStatusStr(text);
    if (text.empty()) return;
    // Only the text before the first comma belongs to this class; without a comma the whole text
    // is read.
    std::vector<std::string> f = CommonUtils::split(text.substr(0, text.find(',')), ":");
    // Every field ends with its separator; a text cut short restores the
    // fields it has.
    if (!f.empty() && f.back().empty()) f.pop_back();
    // Fields past the fourth are ignored, and fields that are absent leave their members as they
    // were.
    for (size_t i = 0; i < f.size() && i < 4; ++i) {
        switch (i) {
            case 0: _isBreak = text_numbers::readInt(f[i]) != 0; break;
            case 1: _breakTurn = text_numbers::readFloat(f[i]); break;
            case 2: _breakEndScript = text_numbers::readInt(f[i]); break;
            default: _nameFlg = text_numbers::readInt(f[i]) != 0; break;
        }
    }
}

// --- boss parts

BossMonsterInfo* BossMonsterInfo::shared() {
    // Created on first use and never deleted, so its parts outlast a battle until clear is called.
    static BossMonsterInfo* instance = new BossMonsterInfo();
    return instance;
}

MonsterUnit* BossMonsterInfo::getChildMonster(int i) const {
    // The sign is tested before the cast, as a negative index would otherwise turn into a huge
    // one.
    return i >= 0 && static_cast<size_t>(i) < _children.size() ? _children.at(static_cast<size_t>(i)) : nullptr;
}

MonsterUnit* BossMonsterInfo::getMainMonster() const {
    for (size_t i = 0; i < _children.size(); ++i) {
        MonsterUnit* unit = _children.at(i);
        if (unit->isPartsEnemy() && unit->isBodyMain()) return unit;
    }
    return nullptr;
}
