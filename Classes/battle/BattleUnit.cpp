/*
 * Drives one unit of a battle: its figure and place, its turn as a state machine, and its death or
 * escape. update runs the loop of the current state, then a pending hit, movement, shake, hop, the
 * death check and the state lists. A normal action passes through move wait, move, action, back
 * and end wait, and from there returns to wait for a further action or goes to reset. changeState
 * stores the new state before running its entry, and an entry may itself change the state again.
 * The unit's own coordinates are the reference for its place, which placeFigure copies to the
 * figures. Pending entries in DamageList hold back both the end of a turn and a death.
 */
#include "battle/BattleUnit.h"

#include <algorithm>
#include <cmath>

#include "lib/anime/BattleAnime.h"
#include "battle/BattleManager.h"
#include "battle/BattleParty.h"
#include "battle/BattlePartyList.h"
#include "battle/EnemyPartyList.h"
#include "battle/PlayerPartyList.h"
#include "battle/BattleState.h"
#include "battle/DamageList.h"
#include "battle/MissionBattleManager.h"
#include "battle/MonsterUnit.h"
#include "battle/PlayerUnit.h"
#include "battle/view/BattleUtils.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "master/EffectProcessMst.h"
#include "master/MonsterMst.h"
#include "master/PassiveSkillMst.h"
#include "player/UserState.h"
#include "rules/GameUtils.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "lib/cri/SoundRequestList.h"

namespace {
constexpr int kActionSlots = 30;
constexpr int kActionSlotDraws = 10;
constexpr int kNextActionWait = 5;
constexpr int kNextActionWaitAfterWait = 1;
constexpr float kGravity = 4.9f;
constexpr float kHopHeightMax = 8.0f;
constexpr float kHopStep = 1.6f;
constexpr float kHopStepParts = 1.0f;
constexpr float kHopSpeedStep = 0.1f;
constexpr float kEscapeMoveTime = 2.0f;
constexpr float kEscapeFadeTime = 0.3f;
// A boss body's parts fade with it; its music goes sooner.
constexpr float kBodyPartsDeadDelay = 3.2f;
constexpr float kBodyBgmFade = 0.8f;
constexpr float kTouchMin = 48.0f;
constexpr float kTouchShare = 0.7f;
constexpr int kAnimeStand = 0;
constexpr int kAnimeMove = 1;
constexpr int kAnimeAttack = 2;
constexpr int kAnimeWin = 4;
constexpr int kAnimeEnemyDead = 7;

constexpr float kConfusionActPercent = 50.0f;
// Limits for one confusion roll: below 61 the unit strikes its own side, from 61 to 80 the other
// side, and from 81 on it guards.
constexpr int kConfusionOwnSideBelow = 61;
constexpr int kConfusionOtherSideBelow = 81;
constexpr int kTargetDraws = 101;

// Cuts toward zero, so 99.9 gives 99 and -0.5 gives 0.
int trunc(float v) { return static_cast<int>(v); }

// The AI's "random" target search: every living candidate weighs the same
// (100 / count, so a draw can land past the last one and is repeated).
BattleUnit* drawEvenly(const std::vector<BattleUnit*>& candidates) {
    // The living candidates in their order, walked in place.
    auto alive = [](BattleUnit* u) { return u && u->getHp() >= 1; };
    const int count = static_cast<int>(std::count_if(candidates.begin(), candidates.end(), alive));
    if (count == 0) return nullptr;
    // A whole-number division: three candidates weigh 33 each and cover the draw up to 99, so a
    // draw of 99.5 hits nobody and the loop draws again.
    const float weight = static_cast<float>(100 / count);
    // The number of draws is limited so that the search ends in any case; after the last miss the
    // result is null, the same as with no living candidate.
    for (int i = 0; i < kTargetDraws; ++i) {
        const float r = GameUtils::getBattleRandomForFloat(1, 100);
        float sum = 0;
        for (BattleUnit* u : candidates) {
            if (!alive(u)) continue;
            if (sum < r && r <= sum + weight) return u;
            sum += weight;
        }
    }
    return nullptr;
}

// The unit speed table: move type 1 counts seconds per unit of distance,
// types 2 and 3 frames to wait.
float moveSpeedTable(int moveType, int speed) {
    static const float kType1[] = {0.0025f, 0.002f, 0.0016f, 0.0012f, 0.0007f};
    static const float kType23[] = {8, 6, 4, 2, 0};
    // A speed outside 1 to 5 falls back to 0.002 for type 1, the value of speed 2, and to no wait
    // for types 2 and 3. With type 1 and speed 3 a distance of 200 takes 0.0016 * 200 = 0.32
    // seconds.
    const bool known = speed >= 1 && speed <= 5;
    if (moveType == 1) return known ? kType1[speed - 1] : 0.002f;
    if (moveType == 2 || moveType == 3) return known ? kType23[speed - 1] : 0.0f;
    return 0.0f;
}
}  // namespace

BattleUnit::BattleUnit() : _actionStatus(engine::adoptRef(new BattleActionStatus())) { _passive.setOwner(this); }

void BattleUnit::setNotBattleModeStatus(int f) {
    setIsNotBattle(true);
    setNotBattleFunction(f);
}

BattleUnit::~BattleUnit() {
    // The pending hits and damage records name units without holding them.
    DamageList::shared()->removeUnit(this);
    DamageLogList::shared()->removeUnit(this);
    _actionStatus.reset();
    _skill.reset();
    _extraSkill.reset();
    _selectSkill.reset();
    _useSkill.reset();
    setDefeatUnit(nullptr);
    // The fades call back into the unit: they end with it.
    if (_anime) {
        _anime->stopAnimeActions();
        _anime.reset();
    }
    _standIn.drop();
    if (_subAnime) {
        _subAnime->stopAnimeActions();
        _subAnime.reset();
    }
}

BattleManager* BattleUnit::getBattleManager() const { return BattleState::shared()->getBattleManager(); }

// Stands for the whole other side by its first party; null when that side has none.
BattleParty* BattleUnit::getOtherParty() {
    BattlePartyList* other = getOtherPartyList();
    return other && other->getCount() > 0 ? other->getBattleParty(0) : nullptr;
}

// --- figure and position

void BattleUnit::setAnime(BattleAnime* anime) {
    _anime = anime;
    _standIn.dress(anime, getUnitName(), standInThumbnail(), !isPlayerUnit());
    placeFigure();
    updateTargetTouchRect();
}

void BattleUnit::setSubAnime(BattleAnime* anime) {
    _subAnime = anime;
    placeFigure();
}

void BattleUnit::placeFigure() {
    if (_anime) _anime->setPositionUI(engine::Vec2(_x, _y));
    if (_subAnime) _subAnime->setPositionUI(engine::Vec2(_x, _y));
    followStandIn();
}

void BattleUnit::changeFigureLayer(int layer) {
    if (!_anime) return;
    _anime->changeLayer(layer);
    followStandIn();
}

void BattleUnit::followStandIn() {
    // Every unit every frame: only a figure that lacks its file has one.
    if (!_anime || !_standIn.getNode()) return;
    _standIn.showName(getUnitName());
    _standIn.follow(_anime.get(), _anime->getAnimeX(), _anime->getAnimeY());
}

std::string BattleUnit::standInThumbnail() const {
    if (const auto* monster = dynamic_cast<const MonsterUnit*>(this)) {
        const MonsterMst* mst = monster->getMonsterMst();
        // A monster whose master names no thumbnail goes on to the cases below, down to the lookup
        // by unit ID.
        if (mst && !mst->getImgThum().empty()) return mst->getImgThum();
    }
    if (const auto* player = dynamic_cast<const PlayerUnit*>(this)) return player->getUnitBattleThumName();
    return GameUtils::getUnitThumImage(getUnitID());
}

void BattleUnit::setPosition(float x, float y) {
    _x = x;
    _y = y;
    placeFigure();
}

void BattleUnit::movePosition(float dx, float dy) { setPosition(_x + dx, _y + dy); }

void BattleUnit::setZorder(int z) {
    if (_anime) _anime->setZorder(z);
    if (_subAnime) _subAnime->setZorder(z);
    // The depth sort runs while the units wait too: a stand-in takes its
    // figure's new depth at once, not at the unit's next step. Asked
    // here for every unit every frame: only one with a stand-in calls out.
    if (_standIn.getNode()) followStandIn();
}

int BattleUnit::getZorder() const { return _anime ? _anime->getZorder() : 0; }

void BattleUnit::setDefaultPosition() {
    // Back at its own place, the unit is no longer displaced by an event, so update stops treating
    // it as moved.
    _eventMove = false;
    setPosition(_defaultX, _defaultY);
}

bool BattleUnit::isDefaultPosition() {
    // Asks the figure first, since an action running on it or a shake can move it without changing
    // the unit's own coordinates.
    const float fx = _anime ? _anime->getAnimeX() : _x;
    const float fy = _anime ? _anime->getAnimeY() : _y;
    const int hx = trunc(_defaultX);
    const int hy = trunc(_defaultY);
    // Accepts less than one unit of difference to either side: for a place at 100, both 99.4
    // (rounded up) and 100.6 (cut) count as being there.
    const bool onX = trunc(fx) == hx || static_cast<int>(std::ceil(fx)) == hx;
    const bool onY = trunc(fy) == hy || static_cast<int>(std::ceil(fy)) == hy;
    return onX && onY;
}

float BattleUnit::getSortY() {
    // While it acts on a single other unit, the unit sorts just in front of that target. With the
    // target at 300 and its own y at 250 it gets 300.35; the small share of y keeps several
    // attackers of one target in order.
    if (_unitState == STATE_ACTION && (isMyTurn() || _eventPlay) && _targetList.size() == 1 &&
        _targetList.at(0) != this && !isConfusionMyUnitTarget() && getActionMoveType() != 3) {
        return _targetList.at(0)->getSortY() + 0.1f + _y / 1000.0f;
    }
    if (_eventZorderPosY != 0) return static_cast<float>(_eventZorderPosY);
    // The lower edge of the touch rect. For a unit that is no boss part this is its default y, so
    // its depth does not change while it walks.
    return _targetTouchRect.origin.y + _targetTouchRect.size.height;
}

engine::Size BattleUnit::getAnimeSize() const { return _anime ? _anime->getSize(0) : engine::Size(0, 0); }

engine::Rect BattleUnit::getEffectDispRect() const {
    const engine::Size s = getAnimeSize();
    return engine::Rect(_x - s.width / 2, _y - s.height / 2, s.width, s.height);
}

// The rect stands on the default place, not on the current one. A 100 by 60 figure at (200, 300)
// gets a width of 70 and a height of 48, since 42 is below the minimum, and so the rect (165, 252,
// 70, 48).
engine::Rect BattleUnit::getDefaultTargetTouchRect() const {
    const engine::Size s = _anime ? _anime->getSize(0) : engine::Size(kTouchMin, kTouchMin);
    const float w = std::max(s.width * kTouchShare, kTouchMin);
    const float h = std::max(s.height * kTouchShare, kTouchMin);
    return engine::Rect(_defaultX - w / 2, _defaultY - h, w, h);
}

void BattleUnit::updateTargetTouchRect() {
    // A part other than the body has a touch rect of its own; the body and ordinary units use the
    // one derived from the figure.
    _targetTouchRect = (_bodyParts && !_bodyMain) ? _targetPartsTouchRect : getDefaultTargetTouchRect();
}

engine::Vec2 BattleUnit::getTargetCursorDispPos() const {
    const engine::Rect& r = _targetTouchRect;
    const engine::Vec2 off = getTargetCursorDispOffset();
    return engine::Vec2(static_cast<float>(trunc(r.origin.x + r.size.width / 2)) + off.x,
                        static_cast<float>(trunc(r.origin.y + r.size.height / 2)) + off.y);
}

// The text holds "x,y" as an offset from the top of the figure, and a missing number counts as 0.
// Enemies mirror x, so "10,-5" puts their icon 10 to the left.
engine::Vec2 BattleUnit::getStateIconPoint() const {
    const std::vector<std::string> f = CommonUtils::split(_stateIconPoint, ",");
    float px = f.size() > 0 ? text_numbers::readFloat(f[0]) : 0.0f;
    const float py = f.size() > 1 ? text_numbers::readFloat(f[1]) : 0.0f;
    if (getType() == TYPE_ENEMY) px = -px;
    return engine::Vec2(_x + px, _y - getAnimeHeight() + py);
}

engine::Vec2 BattleUnit::getTargetedMovePosition() { return engine::Vec2(_x - getAnimeWidth() / 2, _y); }

int BattleUnit::getUnitDir() const { return _anime && _anime->getIsFlipX() ? 1 : 2; }

void BattleUnit::turnAround(BattleUnit* target) {
    if (!target || !_anime) return;
    // Units on the same line keep the direction they have.
    if (getLineNum() > target->getLineNum()) _anime->setIsFlipX(true);
    else if (getLineNum() < target->getLineNum()) _anime->setIsFlipX(false);
}

void BattleUnit::turnAround() {
    if (_anime) _anime->setIsFlipX(!_anime->getIsFlipX());
}

// Numbers outside 1 to 5 give 0, which is the standing animation.
int BattleUnit::getSkillAnimeID(int n) {
    switch (n) {
    case 1: return 3;
    case 2: return 101;
    case 3: return 102;
    case 4: return 103;
    case 5: return 104;
    default: return 0;
    }
}

void BattleUnit::changeAnime(int id) {
    // Queued animations play first; they switch through changeAnimeForce.
    if (!_anime || !_animeReserveList.empty()) return;
    // Animation 6 holds for as long as _isBreak is set. initErase clears the flag first, so that
    // the death animation gets through.
    if (_activeAnimeID == 6 && id != 6 && _isBreak) return;
    _activeAnimeID = id;
    _anime->setActiveAnimeID(id, false);
}

// Leaves _activeAnimeID alone, so that field still names the animation last set through
// changeAnime.
void BattleUnit::changeAnimeForce(int id) {
    if (_anime) _anime->setActiveAnimeID(id, false);
}

void BattleUnit::initWait() {
    if (_unitState != STATE_ERASE && _unitState != STATE_DEAD) changeAnime(kAnimeStand);
}

void BattleUnit::fadeOutAnim(float t) {
    if (_anime) _anime->fadeOutAnim(t);
}

void BattleUnit::fadeInAnim(float t) {
    if (_anime) _anime->fadeInAnim(t);
}

bool BattleUnit::isFadeAnim() const { return _anime && _anime->isFadeAnim(); }

void BattleUnit::setAnimeFadeIn(float t) {
    if (isDead() || !_anime) return;
    BattleAnime* anime = _anime.get();
    // The time is used twice, as delay and as fade: with 0.5 the figure is fully there after one
    // second.
    anime->runAnimeAction(engine::Sequence::create(engine::DelayTime::create(t),
                                                   engine::CallFunc::create([anime] { anime->setIsVisible(true); }),
                                                   engine::FadeIn::create(t)));
}

void BattleUnit::setAnimeFadeOut(float t) {
    if (isDead() || !_anime) return;
    BattleAnime* anime = _anime.get();
    anime->runAnimeAction(engine::Sequence::create(
        engine::FadeOut::create(t), engine::CallFunc::create([anime] { anime->setIsVisible(false); })));
}

void BattleUnit::deadFadeOut(float t) {
    if (_anime) {
        // The main figure alone reports the end through exitErase; the second figure merely fades
        // along, so the unit's death is finished once.
        _anime->runAnimeAction(
            engine::Sequence::create(engine::FadeOut::create(t), engine::CallFunc::create([this] { exitErase(); })));
    }
    if (_subAnime) _subAnime->runAnimeAction(engine::FadeOut::create(t));
}

void BattleUnit::changeDeadAnime(bool pause) {
    // Without a second figure the first one stays visible, so the unit does not vanish from the
    // field.
    if (!_subAnime) return;
    if (_anime) _anime->setIsVisible(false);
    _subAnime->setIsVisible(true);
    if (_anime) _subAnime->setZorder(_anime->getZorder());
    if (pause) _subAnime->pauseAnime();
}

void BattleUnit::BodyDeadPartsDead(float seconds) {
    _partsDeadDelay = seconds;
    // The time is stored for any unit, but only the body of a boss goes on to take its parts down.
    if (!isPartsEnemy() || !_bodyMain) return;
    BossMonsterInfo* boss = BossMonsterInfo::shared();
    for (int i = 0; i < boss->getChildMonsterCount(); ++i) {
        MonsterUnit* part = boss->getChildMonster(i);
        if (!part || part == this) continue;
        // A part the players already felled keeps its own death.
        if (part->getHp() != 0) part->setHp(0);
        part->changeDeadAnime(true);
        part->deadFadeOut(seconds);
    }
}

void BattleUnit::setVibe(float width, int, int frames) {
    _vibeFrames = frames;
    _vibeWidth = width;
    _vibeFlg = true;
    // Starting over from zero lets a new shake replace one that is still running.
    _vibeCount = 0;
}

// --- moves

void BattleUnit::setDestPositon(float dx, float dy) {
    // Seconds become frames at 60 per second, so 0.5 gives 30 steps, and a distance of 90 in x is
    // walked at 3 per frame.
    const float frames = _moveTime * 60.0f;
    _destX = dx;
    _destY = dy;
    _moveFlg = true;
    _moveFrames = trunc(frames);
    // A move without duration gets no steps; the next moveProcess call then puts the unit straight
    // on its destination.
    if (frames <= 0) {
        _stepX = _stepY = 0;
        return;
    }
    _stepX = (dx - _x) / frames;
    const double f = frames;
    // The starting speed in y that makes up for the pull moveProcess adds later. For a level move
    // of 30 frames with _moveGravity 0.002 the pull is 0.0098 per frame and the start -0.147, so
    // the path bends away from the straight line and returns to it.
    _stepY = static_cast<float>(((dy - _y) - 0.5 * f * f * static_cast<double>(kGravity) * _moveGravity) / f);
}

void BattleUnit::initBack() {
    getBackMoveType();
    _moveGravity = BACK_MOVE_DT;
    const int d = CommonUtils::getDistance(static_cast<float>(trunc(_x)), static_cast<float>(trunc(_y)),
                                           static_cast<float>(trunc(_defaultX)),
                                           static_cast<float>(trunc(_defaultY)));
    // Already at home: with _moveFlg off, loopBack does not have to wait for a walk.
    if (d <= 0) {
        _moveFlg = false;
        return;
    }
    // The time grows with the distance, so the unit returns at the same pace from near and far.
    _moveTime = BACK_MOVE_SPEED * static_cast<float>(d);
    setDestPositon(_defaultX, _defaultY);
    changeAnime(kAnimeStand);
}

float BattleUnit::getAttackMoveSpeed() {
    const int slow = _anime ? _anime->getAnimeSlow() : 1;
    // The figure's slow factor stretches the time, while getAttackMoveDt divides the pull by it.
    return moveSpeedTable(getActionMoveType(), getMoveSpeed()) * static_cast<float>(slow);
}

float BattleUnit::getAttackMoveDt() {
    if (isStandActionType()) return 0.0f;
    const int type = getActionMoveType();
    float dt = 0.01f;
    if (type == 1) dt = 0.002f;
    else if (type == 2 || type == 3) dt = 0.0f;
    const int slow = _anime ? _anime->getAnimeSlow() : 1;
    // A slow factor of 0 would divide by zero, so the pull is then used as it is.
    return slow != 0 ? dt / static_cast<float>(slow) : dt;
}

engine::Vec2 BattleUnit::getAttackMovePosition() {
    const int type = getActionMoveType();
    const bool moves = _actionType != ACTION_WAIT && _actionType != ACTION_GUARD && _actionType != ACTION_END_TURN &&
                       _actionType != ACTION_SCRIPT && !_targetList.empty();
    // Types 3 and 4 and the actions that need no approach keep the current place. initMove then
    // finds a distance of 0 and starts no walk.
    if (type != 3 && type != 4 && moves) {
        if (_targetList.size() == 1) return BattleUtils::getMovePositionWithSingleTarget(this, _targetList.at(0));
        return BattleUtils::getMovePositionWithMultiTarget();
    }
    return engine::Vec2(_x, _y);
}

void BattleUnit::moveProcess() {
    if (!_moveFlg) return;
    // The pull has to be added before the step, frame by frame, to bend the path that
    // setDestPositon prepared.
    _stepY += _moveGravity * kGravity;
    movePosition(_stepX, _stepY);
    const int before = _moveFrames;
    --_moveFrames;
    if (before > 1) return;
    // The steps carry rounding errors and a cut frame count, so the last frame sets the exact
    // destination.
    setPosition(_destX, _destY);
    _moveFlg = false;
    if (!_eventMove) return;
    // An event move that ends away from home leaves _eventMove set; the unit counts as displaced
    // until it is back at its default place.
    if (isDefaultPosition()) _eventMove = false;
    const int end = getEventAnimeID(_eventMoveEndAnim);
    if (end >= 0) changeAnime(end);
    _eventMoveEndAnim.clear();
}

void BattleUnit::vibeProcess() {
    if (!_vibeFlg) return;
    // The side changes every frame and the first swing is half as wide: a width of 4 gives -2, 4,
    // -4, 4. The shift goes to the figures alone and the unit's coordinates stay, so the swings do
    // not add up.
    int offset = (_vibeCount % 2 == 0) ? -trunc(_vibeWidth) : trunc(_vibeWidth);
    if (_vibeCount == 0) offset /= 2;
    _vibeOffset = offset;
    if (_anime) _anime->setPositionUI(engine::Vec2(_x + static_cast<float>(offset), _y));
    if (_subAnime) _subAnime->setPositionUI(engine::Vec2(_x + static_cast<float>(offset), _y));
    followStandIn();
    ++_vibeCount;
    if (_vibeCount >= _vibeFrames) {
        _vibeFlg = false;
        _vibeOffset = 0;
        if (!_destructFlg) setDefaultPosition();
    }
}

void BattleUnit::hopProcess() {
    if (_hopFrames > 0) {
        // The rise ends when the frames run out or the height passes 8, whichever comes first.
        if (_hopHeight > kHopHeightMax) {
            _hopFrames = 0;
        } else {
            const float d = isPartsEnemy() ? kHopStepParts : kHopStep;
            setPosition(_x, _y - d);
            _hopFrames -= 1;
            _hopHeight += d;
        }
        // Set again on every rising frame, so the fall starts at this speed.
        _hopSpeed = kHopSpeedStep;
    } else if (_hopHeight > 0) {
        // The fall gains 0.1 per frame. From a height of 4.8 it covers 4.5 in nine frames and
        // passes the ground on the tenth, where the unit is put back on its exact place.
        setPosition(_x, _y + _hopSpeed);
        _hopHeight -= _hopSpeed;
        if (_hopHeight < 0) {
            _hopHeight = 0;
            if (!_destructFlg) setDefaultPosition();
        } else {
            _hopSpeed += kHopSpeedStep;
        }
    }
}

// --- queries

bool BattleUnit::isAction() const {
    // The way back does not count as acting here; isTargeted adds it for itself.
    switch (_unitState) {
    case STATE_MOVE_WAIT:
    case STATE_MOVE:
    case STATE_ACTION:
    case STATE_UNIQUE_TRANS:
    case STATE_UNIQUE_XQB:
    case STATE_XQB: return true;
    default: return false;
    }
}

bool BattleUnit::isTargetSelect() const {
    return _unitState != STATE_ERASE && _unitState != STATE_DEAD && _unitState != STATE_ESCAPE && !_behaviorFlg;
}

bool BattleUnit::isActionEnable() const { return _hp > 0 && !_reviveAnimRun && !_behaviorFlg; }

// Judged by the first target alone. Such an attack is made without turning round, and loopMove
// cancels its approach.
bool BattleUnit::isConfusionMyUnitTarget() const {
    if (_actionType != ACTION_ATTACK || !(isConfusionEnable() || isFascinationEnable())) return false;
    return !_targetList.empty() && _targetList.at(0)->getType() == getType();
}

// checkDeath asks this, so a unit at 0 HP stays on the field until no pending damage and no acting
// opponent names it any more.
bool BattleUnit::isTargeted() {
    if (DamageList::shared()->isDamageUnit(this)) return true;
    BattlePartyList* other = getOtherPartyList();
    if (!other) return false;
    for (BattleUnit* u : other->getBattleUnitList()) {
        // Still on its way through an action (back included): its hits may land.
        const int s = u->getUnitState();
        const bool acting = u->isAction() || s == STATE_BACK;
        if (acting && u->getTargetList().contains(this)) return true;
    }
    return false;
}

bool BattleUnit::isMissionLastEnemy() {
    if (isPlayerUnit()) return false;
    BattleManager* manager = getBattleManager();
    if (!manager || !manager->isMission()) return false;
    EnemyPartyList* enemies = manager->getEnemyPartyList();
    // The asking unit has to be down already, since one enemy still alive, itself included, makes
    // the answer no.
    if (enemies && enemies->getAliveCnt() != 0) return false;
    auto* mission = dynamic_cast<MissionBattleManager*>(manager);
    return mission && mission->isLastBattle();
}

void BattleUnit::setTarget(BattleUnit* target) {
    _targetList.clear();
    if (target) _targetList.pushBack(target);
}

// --- battle and turn

void BattleUnit::initParam() {
    _moveFlg = false;
    _vibeFlg = false;
    _vibeCount = 0;
    _hopFrames = _hopHeight = 0;
    _eraseFlg = false;
    _skillUsed = false;
    _moveWait = 0;
    _autoInputCount = 0;
    _actionCount = 0;
    _guardFlg = false;
    _targetList.clear();
    _beforeTurnActionType = ACTION_NONE;
    _actionType = ACTION_NONE;
    _sameSkillChainCount = 0;
    // Written directly and not through changeState, which turns down a dead unit. This way a unit
    // with HP gets back to waiting, and no state entry runs.
    _unitState = _hp <= 0 ? STATE_DEAD : STATE_WAIT;
}



void BattleUnit::changeTurn() {
    _moveFlg = false;
    _vibeFlg = false;
    _eraseFlg = false;
    setAiRegularlyFlg(true, false);
    _targetList.clear();
    changeState(STATE_WAIT);
}

// Gives the unit a whole new action: initParam clears its action count and targets. If it cannot
// act, its turn ends through the reset state instead.
void BattleUnit::reAction() {
    _eventPlay = false;
    if (!isActionEnable()) {
        changeState(STATE_RESET);
        return;
    }
    changeState(STATE_WAIT);
    initParam();
}

void BattleUnit::startAction(int type) {
    _actionType = type;
    changeState(STATE_MOVE_WAIT);
    BattleParty* other = getOtherParty();
    setTarget(other ? other->getBattleUnit(0) : nullptr);
}



void BattleUnit::actionWaitInit() {
    BattleParty* party = getMyParty();
    const bool fixed = UserState::shared()->getFixRandomSeed() != 0;
    for (int i = 0; i < kActionSlotDraws; ++i) {
        // With a fixed seed the wait comes from the battle's own random numbers; otherwise it
        // comes from the general ones.
        const int r = fixed ? GameUtils::getBattleRandom(0, kActionSlots) : CommonUtils::getRandom(0, kActionSlots);
        // Two units of a party should not share a wait, so a taken number is drawn again, up to
        // ten times. Without a party the first draw is accepted.
        if (!party || !party->isUseActionCount(r)) {
            _actionWait = r;
            return;
        }
    }
    // All draws were taken: the lowest free number is used. With 0, 1 and 2 in use that is 3. The
    // party exists here, because without one the loop above has already returned.
    int v = 0;
    while (party->isUseActionCount(v)) ++v;
    _actionWait = v;
}

void BattleUnit::autoCmdInput() {
    if (!isActionEnable()) return;
    ++_autoInputCount;
    // The wait is counted down once per call, but the input counter caps it: at AUTO_INPUT_LIMIT
    // the unit acts even if some wait is left.
    if (_actionWait > 0 && _autoInputCount < AUTO_INPUT_LIMIT) {
        --_actionWait;
        return;
    }
    if (isConfusionEnable() || isFascinationEnable()) {
        confusioCmdInput();
        return;
    }
    // Without a target the action still runs its course and ends at once.
    setAiTargetList();
    changeState(STATE_MOVE_WAIT);
}

void BattleUnit::confusionActionJudge() {
    if (isConfusionEnable() && GameUtils::judgeBattlePercent(kConfusionActPercent)) confusioCmdInput();
}

void BattleUnit::confusioCmdInput() {
    if (!_parentParty) return;
    int side = 0;  // 1 own, 2 other
    if (isFascinationEnable()) {
        // The unit keeps its state here, with no action chosen and no turn ended.
        if (!_parentParty->isFascinationActionEnable()) return;
        side = 1;
    } else if (isConfusionEnable()) {
        const int r = GameUtils::getBattleRandom(0, 99);
        if (r < kConfusionOwnSideBelow) {
            side = 1;
        } else if (r < kConfusionOtherSideBelow) {
            side = 2;
        } else {
            _actionType = ACTION_GUARD;
            // The unit guards on itself because initAction ends an action without targets before
            // the guard takes effect.
            setTarget(this);
            changeState(STATE_MOVE_WAIT);
            return;
        }
    } else {
        changeState(STATE_RESET);
        return;
    }
    BattlePartyList* other = getOtherPartyList();
    // Every automatic action asks: the candidates go into a list kept for it.
    static std::vector<BattleUnit*> candidates;
    // The static list still holds the units of an earlier call, so the case without another side
    // has to empty it.
    if (side == 1) _parentParty->getTargetUnitList(candidates);
    else if (other) other->getTargetUnitList(candidates);
    else candidates.clear();
    BattleUnit* target = drawEvenly(candidates);
    // With nobody alive to strike, the turn ends instead of starting an attack without a target.
    if (!target) {
        changeState(STATE_RESET);
        return;
    }
    _actionType = ACTION_ATTACK;
    setTarget(target);
    changeState(STATE_MOVE_WAIT);
}

void BattleUnit::autoCmdInputAutoParty() {
    ++_autoInputCount;
    if (_actionWait > 0 && _autoInputCount < AUTO_INPUT_LIMIT) {
        --_actionWait;
        return;
    }
    setAiTargetList();
    // Goes straight to the move, so the entry of the move wait with its skill preparation, turning
    // and damage reserve does not run.
    changeState(STATE_MOVE);
}

// --- the state machine

void BattleUnit::changeState(int state) {
    // Asking for the current state does not repeat its entry, and a dead unit takes no further
    // state from here.
    if (state == _unitState || isDead()) return;
    // Stored before the entry runs, because an entry may call changeState again, and that call has
    // to compare with the new state.
    _unitState = state;
    onStateEntered(state);
    // Each entry runs once, for the state asked for; an entry that moves on
    // runs the next state's entry through its own call.
    switch (state) {
    case STATE_MOVE_WAIT: initMoveWait(); break;
    case STATE_MOVE: initMove(); break;
    case STATE_ACTION: initAction(); break;
    case STATE_BACK: initBackState(); break;
    case STATE_WAIT: changeAnime(kAnimeStand); break;
    case STATE_RESET: initReset(); break;
    case STATE_WIN: changeAnime(kAnimeWin); break;
    case STATE_UNIQUE_TRANS: setReserveTrans(true); break;
    case STATE_ERASE: initErase(); break;
    case STATE_DEAD: initDead(); break;
    default: break;
    }
    updateBuffTargetMark(true);
}

namespace {
// Off only in tests that compare every frame with the shortcuts and without.
bool gIdleShortcuts = true;
}  // namespace

void BattleUnit::setIdleShortcuts(bool on) { gIdleShortcuts = on; }

// Has to answer yes whenever the turn block in update would change something; a step added there
// needs its condition here too, or idle units will skip it. The first test relies on the numeric
// order of the states.
inline bool BattleUnit::hasTurnStep() const {
    const int s = _unitState;
    // A state with a loop of its own.
    if ((s >= STATE_WAIT && s <= STATE_END_WAIT) || s == STATE_UNIQUE_TRANS) return true;
    if (s > STATE_MOVE && _attackHitReserve) return true;
    // A shake or hop the turn would stop (it leaves them alone only in the
    // reset state, away from an event's move).
    const bool still = !_vibeFlg && _hopFrames == 0 && _hopHeight == 0;
    return !still && (s != STATE_RESET || _eventMove);
}

bool BattleUnit::update() {
    if (_standIn.getNode()) followStandIn();
    // Every unit every frame: the steps below that have nothing to do are
    // not called (each would return at once).
    if (!_animeReserveList.empty()) checkReserveAnime();
    if (_aiRegularlyFlg) updateAiRegularly();
    // A unit done with its turn (or down) waits at its place most frames:
    // its turn steps would change nothing, so whose turn it is is not asked.
    const bool turnStep = !gIdleShortcuts || hasTurnStep();
    if (turnStep && (_eventPlay || isMyTurn())) {
        // Separate tests instead of an else chain: a unit that changes state in one loop can run
        // the next loop in the same frame. The way from end wait back to wait takes effect on the
        // next frame.
        if (_unitState == STATE_WAIT) loopWait();
        if (_unitState == STATE_MOVE_WAIT) loopMoveWait();
        if (_unitState == STATE_MOVE) loopMove();
        if (_unitState == STATE_ACTION) loopAction();
        if (_unitState == STATE_BACK) loopBack();
        if (_unitState == STATE_END_WAIT) loopEndWait();
        if (_unitState == STATE_UNIQUE_TRANS) loopUniqeTrans();
        if (_unitState > STATE_MOVE && _attackHitReserve) {
            // Counts from the frame in which the attack starts, that one included: a hit frame of
            // 12 lands on the twelfth pass, and 0 lands at once.
            --_attackHitWait;
            if (_attackHitWait <= 0) {
                // Works on a copy, so the loop stays valid even if a hit changes the unit's target
                // list.
                const engine::RefVector<BattleUnit> targets = _targetList;
                for (BattleUnit* target : targets) procAttack(this, target, false);
                _attackHitWait = 0;
                _attackHitReserve = false;
                _attackHitFrame = 0;
            }
        }
        if (!isNonAction() || _eventMove) {
            _vibeFlg = false;
            _hopFrames = 0;
            _hopHeight = 0;
        }
    }
    if (_unitState == STATE_ERASE) loopErase();
    // The two XQB states hold a move without ending it; _moveFlg stays set and the walk goes on
    // afterwards.
    if (_moveFlg && _unitState != STATE_UNIQUE_XQB && _unitState != STATE_XQB) moveProcess();
    if (_vibeFlg) vibeProcess();
    if (_hopFrames > 0 || _hopHeight > 0) hopProcess();
    // Asked again every frame while the unit is down, as checkDeath may have to put the death off.
    if (_hp <= 0 && !isDead()) checkDeath();
    if (!_badStateList.isIdle()) _badStateList.update();
    if (!_buffList.isIdle()) _buffList.update();
    updateStateIcon();
    // Without passives no condition holds: only the reading's HP clamp is left.
    if (_hp > 0) {
        if (_passive.getPassives().empty()) getHp();
        else checkPassiveBuff();
    }
    updateChild();
    return true;
}

void BattleUnit::loopWait() {
    // Paralysed or tied: the turn passes without a command.
    if (_badStateList.isIncapacitatedEnable()) {
        changeState(STATE_RESET);
        return;
    }
    checkCmdInput();
}

void BattleUnit::initMoveWait() {
    _sameSkillChainCount = 0;
    switch (_actionType) {
    case ACTION_ATTACK: initActionAttack(); break;
    case ACTION_SKILL: {
        if (isHaveSkill()) {
            readySkill();
            break;
        }
        // No QB skill: a normal attack on a random active unit of the other side.
        BattlePartyList* other = getOtherPartyList();
        // The type changes along with the target, so the code after the switch reserves the damage
        // of an attack and not of a skill.
        _actionType = ACTION_ATTACK;
        setTarget(other ? other->getActiveUnitForRandom() : nullptr);
        break;
    }
    // These actions have states of their own and leave before the turning and the damage reserve
    // below.
    case ACTION_UNIQUE_XQB: changeState(STATE_UNIQUE_XQB); return;
    case ACTION_UNIQUE_SKILL:
    case ACTION_UNIQUE_TRANCE: return;
    case ACTION_XQB: changeState(STATE_XQB); return;
    default: break;
    }
    if (!isConfusionMyUnitTarget() && !_targetList.empty() && _targetList.at(0)->getParentParty() != _parentParty) {
        turnAround(_targetList.at(0));
    }
    // The reserve comes last, because the fallback above may still have changed both the action
    // type and the target.
    if (_actionType == ACTION_ATTACK) calcAttackReserveDamage();
    else if (_actionType == ACTION_SKILL) calcSkillReserveDamage();
}

void BattleUnit::loopMoveWait() {
    // Read before the countdown, so the frame that brings the wait to 0 does not move on yet. Both
    // waits run side by side: with 3 and 5 frames the unit goes on at the sixth call.
    const bool waited = _actionBeforeWait <= 0;
    if (_actionBeforeWait > 0) --_actionBeforeWait;
    if (_actionBeforeEffectWait > 0) {
        --_actionBeforeEffectWait;
        return;
    }
    if (waited) changeState(isStandActionType() ? STATE_ACTION : STATE_MOVE);
}

void BattleUnit::initMove() {
    _moveGravity = getAttackMoveDt();
    const engine::Vec2 point = getAttackMovePosition();
    int d = CommonUtils::getDistance(static_cast<float>(trunc(_x)), static_cast<float>(trunc(_y)),
                                     static_cast<float>(trunc(point.x)), static_cast<float>(trunc(point.y)));
    // A figure of anime type 2 acts from where it stands, whatever the distance.
    if (_anime && _anime->getAnimeType() == 2) d = 0;
    if (d > 0) {
        if (getActionMoveType() == 2) {
            // Move type 2 stores just the destination; loopMove jumps there once the move
            // animation has ended.
            _moveFlg = false;
            _destX = point.x;
            _destY = point.y;
        } else {
            _moveTime = getAttackMoveSpeed() * static_cast<float>(d);
            setDestPositon(point.x, point.y);
        }
        changeAnime(kAnimeMove);
    } else {
        _moveFlg = false;
        // Without a way to go the speed value serves as a wait in frames. Types 2 and 3 at speed 3
        // wait 4 frames, while the small values of type 1 are cut to 0.
        _moveWait = trunc(getAttackMoveSpeed());
    }
}

void BattleUnit::loopMove() {
    const bool still = _actionType == ACTION_WAIT || _actionType == ACTION_GUARD ||
                       _actionType == ACTION_TURN_AROUND || _actionType == ACTION_END_TURN ||
                       _actionType == ACTION_SCRIPT;
    // An attack on the unit's own side is made without walking up to the target.
    if (isConfusionMyUnitTarget()) _moveFlg = false;
    if (still) {
        _moveFlg = false;
        _moveWait = 0;
    }
    // Vanish and reappear: the figure finishes its move animation, hides and
    // shows again on the destination.
    if (!still && getActionMoveType() == 2 && _anime && _anime->getIsVisible() &&
        (_destX != _x || _destY != _y)) {
        if (!_anime->isEnd()) return;
        _moveWait = trunc(getAttackMoveSpeed());
        _anime->setIsVisible(false);
        // Now the place equals the destination, so the test above fails from here on and the wait
        // is set once.
        setPosition(_destX, _destY);
    }
    if (_moveFlg) return;
    if (_moveWait > 0) {
        --_moveWait;
        return;
    }
    // Ends the vanished phase of move type 2; for the other types the figure is visible anyway or
    // is made so.
    if (_anime) _anime->setIsVisible(true);
    changeState(STATE_ACTION);
}

void BattleUnit::initAction() {
    _actionFrameCount = 0;
    // Holds for all action types: without a target even a guard ends here without effect.
    if (_targetList.empty()) {
        changeState(STATE_END_WAIT);
        return;
    }
    if (_actionType < ACTION_STAND || _actionType > ACTION_UNIQUE_TRANCE) _beforeTurnActionType = _actionType;
    switch (_actionType) {
    case ACTION_ATTACK: {
        // Starts the random numbers from the unit's stored seed, so the rolls of this attack do
        // not depend on what was drawn before.
        GameUtils::initBattleRandom(_randmSeed);
        int frame = 0;
        if (const EffectProcessMst* mst = EffectProcessMstList::shared()->getObjectAtProcessID(getEffectProcessID())) {
            // The first hit's frame, read where it lies.
            const std::string_view frames = mst->getDamageFrame();
            // Takes the text up to the first comma, so "12,20,31" gives 12; a text without a comma
            // is read whole. Without a master entry the frame stays 0 and the hit lands at once.
            frame = text_numbers::readInt(frames.substr(0, frames.find(',')));
        }
        _attackHitWait = _attackHitFrame = frame;
        _attackHitReserve = true;
        changeAnime(kAnimeAttack);
        break;
    }
    case ACTION_SKILL:
    case ACTION_UNIQUE_SKILL:
        if (_commandSkillList.empty()) {
            changeState(STATE_END_WAIT);
            break;
        }
        // The real pass draws from the seed the reserve pass drew with.
        GameUtils::initBattleRandom(_randmSeed);
        // Keeps loopAction working on the command list until it is empty.
        _skillRunning = true;
        changeAnime(getSkillAnimeID(1));
        break;
    case ACTION_WAIT:
    case ACTION_END_TURN: changeState(STATE_END_WAIT); break;
    case ACTION_GUARD:
        onGuard();
        _guardFlg = true;
        SoundRequestList::shared()->playSeAllocNowBattle(SE_GUARD, false, false);
        changeState(STATE_END_WAIT);
        break;
    case ACTION_TURN_AROUND:
        turnAround();
        setDefaultPosition();
        changeState(STATE_END_WAIT);
        break;
    case ACTION_UNIQUE_TRANCE: changeState(STATE_UNIQUE_TRANS); break;
    case ACTION_SCRIPT:
        if (BattleManager* manager = getBattleManager()) manager->checkBattleScript(this);
        changeState(STATE_END_WAIT);
        break;
    default: break;
    }
    _actionFrameCount = 0;
}

void BattleUnit::loopAction() {
    if (_skillRunning) {
        procSkill(false);
        if (_commandSkillList.empty()) _skillRunning = false;
    }
    // The frame limit makes sure that an animation which does not report its end cannot hold up
    // the turn.
    const bool ended = !_anime || _anime->isEnd() || _actionFrameCount > ANIME_END_LIMIT;
    // The action ends when its hit is due or done, its skill has run out and its animation is
    // over; the slowest of the three decides.
    if ((!_attackHitReserve || _attackHitWait <= 0) && !_skillRunning && ended) {
        exitAttack();
        changeState(STATE_BACK);
        _actionFrameCount = 0;
    }
    ++_actionFrameCount;
}

void BattleUnit::initBackState() { initBack(); }

void BattleUnit::loopBack() {
    // The turn goes on once the unit is home and DamageList has no unset damage for it.
    if (_moveFlg || DamageList::shared()->isUnsetDamage(this)) return;
    removeBrokenBarriers();
    changeState(STATE_END_WAIT);
    exitAction();
}

void BattleUnit::loopUniqeTrans() {
    // The flag was raised on entering the state; the unit stays here until it is cleared.
    if (_reserveTransFlg) return;
    if (_selectAlt && _selectAlt->getRepeatFlag()) reAction();
    else changeState(STATE_END_WAIT);
}

void BattleUnit::loopEndWait() {
    if (_actionAfterWait > 0) {
        --_actionAfterWait;
        return;
    }
    if (_countActionFlg) ++_actionCount;
    // A cleared flag makes one action free of charge; it is raised again here, so the following
    // one counts.
    _countActionFlg = true;
    // Ending the turn uses up all remaining actions, so the test below does not return to waiting.
    if (_actionType == ACTION_END_TURN) _actionCount = _maxActionCount;
    if (_actionCount < _maxActionCount) {
        const int wait = _actionType == ACTION_WAIT ? kNextActionWaitAfterWait : kNextActionWait;
        changeState(STATE_WAIT);
        // Set after the state change, so this short wait is the one that applies to the next
        // command.
        _actionWait = wait;
        return;
    }
    // Queued actions come after the regular count is used up, one per pass, and so in addition to
    // it.
    if (!_actionQueue.empty()) {
        _actionType = _actionQueue.front();
        _actionQueue.erase(_actionQueue.begin());
        changeState(STATE_WAIT);
        _actionWait = kNextActionWait;
        return;
    }
    // Asked again each frame: the unit stays in end wait as long as DamageList names it as the
    // acting unit.
    if (!DamageList::shared()->isActionUnit(this)) changeState(STATE_RESET);
}

void BattleUnit::initReset() {
    changeAnime(kAnimeStand);
    setDefaultPosition();
    _eventPlay = false;
}


void BattleUnit::checkDeath() {
    // _eraseFlg lets a death through once, so the knockout is not counted twice for the other
    // side.
    if (_hp > 0 || _eraseFlg || !isNonAction() || isDead()) return;
    BattlePartyList* other = getOtherPartyList();
    if (!other || isTargeted()) return;
    // The body of a boss waits for all pending damage, not just its own, because its death takes
    // the parts down as well.
    if (_bodyMain && DamageList::shared()->getCount() > 0) return;
    other->incTurnKoCnt(1);
    _eraseFlg = true;
    _eraseCount = 0;
    changeState(STATE_ERASE);
}

// --- erase and escape

void BattleUnit::initErase() {
    _eraseCount = 0;
    updateStateIcon();
    _isBreak = false;
    if (_anime) _anime->pauseAnime();
    if (isPartsEnemy() && isMonsterUnit()) {
        if (!_bodyMain) {
            // A part falls as its dead figure; the body's death does the rest.
            changeDeadAnime(false);
            changeState(STATE_DEAD);
            if (BattleManager* manager = getBattleManager()) manager->changeEnemyFocus();
            return;
        }
        BodyDeadPartsDead(kBodyPartsDeadDelay);
        // The body's own erase below sounds the death unless it is silenced.
        if (_deathAnimeOff) SoundRequestList::shared()->playSeAllocNowBattle(SE_DEAD, false, false);
        auto* mission = dynamic_cast<MissionBattleManager*>(getBattleManager());
        if (mission) mission->fadeOutBattleBgm(kBodyBgmFade);
    }
    const bool last = isMissionLastEnemy();
    // The mission's last enemy has a fade time of its own, and the battle music fades over the
    // same time.
    const float d = last ? LAST_ENEMY_FADE : ENEMY_FADE;
    _eraseFadeTime = d;
    SoundRequestList* sounds = SoundRequestList::shared();
    if (!_deathAnimeOff) sounds->playSeAllocNowBattle(SE_DEAD, false, false);
    if (last) {
        sounds->playSeAllocNowBattle(SE_LAST_ENEMY_DEAD, false, false);
        auto* mission = dynamic_cast<MissionBattleManager*>(getBattleManager());
        if (mission && !mission->isLastEnemyBgmOutOff()) mission->fadeOutBattleBgm(d);
    }
    // The shake outlasts the fade by 10 frames: a fade of 0.5 seconds gives 10 + 30 = 40.
    if (!_deathAnimeOff) setVibe(4, 0, 10 + trunc(d * 60.0f));
    if (!_anime) return;  // the 300-frame limit ends the erase
    if (_deathAnimeOff) {
        _anime->runAnimeAction(
            engine::Sequence::create(engine::FadeOut::create(d), engine::CallFunc::create([this] { exitErase(); })));
        return;
    }
    // An enemy with a death animation goes to the dead state at once and needs no fade or callback
    // from here.
    if (getType() == TYPE_ENEMY && _anime->existAnimeID(kAnimeEnemyDead)) {
        changeAnime(kAnimeEnemyDead);
        changeState(STATE_DEAD);
        return;
    }
    const float h = getAnimeHeight();
    // Low figures are stretched more, so that their death shows: a height of 120 gives 1.5, 60
    // gives 1.8 and 40 gives 2.0.
    const float stretch = h > 100 ? 1.5f : (h > 48 ? 1.8f : 2.0f);
    const float scale = BattleState::shared()->getUnitScale();
    _anime->runAnimeAction(engine::Sequence::create(
        engine::Spawn::create(engine::FadeOut::create(d), engine::ScaleBy::create(d, -scale, 0),
                              engine::ScaleBy::create(d, 0, stretch)),
        engine::CallFunc::create([this] { exitErase(); })));
}

void BattleUnit::loopErase() {
    ++_eraseCount;
    // Ends the erase when no fade does, as for a unit without a figure.
    if (_eraseCount > ERASE_LIMIT) exitErase();
}

void BattleUnit::exitErase() {
    // When the frame limit gets here first, this stops the fade, whose callback would otherwise
    // call in again.
    if (_anime) _anime->stopAnimeActions();
    changeState(STATE_DEAD);
}

void BattleUnit::enemyEscape(int mode) {
    if (isPartsEnemy() && !_bodyMain) return;
    bool left = false;
    if (mode == 0) {
        BattlePartyList* other = getOtherPartyList();
        bool allNotAbove = true;
        bool anyLower = false;
        bool allSameOrHigher = true;
        const int line = getLineNum();
        if (other) {
            for (BattleUnit* u : other->getBattleUnitList()) {
                const int l = u->getLineNum();
                if (l > line) allNotAbove = false;
                if (l < line) {
                    anyLower = true;
                    allSameOrHigher = false;
                }
            }
        }
        if (allNotAbove && anyLower) left = true;
        else if (!allSameOrHigher) return;  // opposing units on both sides: no way out
    } else {
        // Mode 2 means left; other modes besides 0 mean right.
        left = mode == 2;
    }
    const float w = getAnimeWidth();
    // The way ends one figure width beyond the screen edge. With the edge at 0, a place at 100 and
    // a width of 50 the shift is -150, which ends at -50.
    const float dx = left ? static_cast<float>(CommonUtils::getScreenStartX()) - (_defaultX + w)
                          : static_cast<float>(CommonUtils::getScreenWidth()) - _defaultX + w;
    enemyEscapeMove(dx);
    changeState(STATE_ESCAPE);
}

void BattleUnit::enemyEscapeMove(float dx) {
    if (!_anime) {
        endEnemyEscape();
        return;
    }
    _anime->runAnimeAction(engine::Sequence::create(engine::MoveBy::create(kEscapeMoveTime, engine::Vec2(dx, 0)),
                                                    engine::FadeOut::create(kEscapeFadeTime),
                                                    engine::CallFunc::create([this] { endEnemyEscape(); })));
}

void BattleUnit::endEnemyEscape() {
    // Raised before the state changes, so the entry of the dead state can already tell an escape
    // from a defeat.
    setEscapeFlg(true);
    changeState(STATE_DEAD);
}

// --- drops

bool BattleUnit::isDropItem() {
    BattleManager* manager = getBattleManager();
    if (!manager) return false;
    // Pets follow the players' rule for drops, and without a manager nothing drops.
    return isPlayerUnit() || isPetUnit() ? manager->isDropPlayer() : manager->isDropEnemy();
}
