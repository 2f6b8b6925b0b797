// The special rules of a mission battle: the item ban, the time and turn
// limits with their timers, the modes without continue, and the animation
// that shows a reached limit.
#include <algorithm>
#include <limits>
#include <functional>
#include <utility>
#include <string>

#include "battle/BattleManager.h"
#include "battle/BattleState.h"
#include "battle/EnemyPartyList.h"
#include "battle/view/BattlePlusDraw.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "core/ActionInterval.h"
#include "lib/anime/SSAnime.h"
#include "master/MissionMst.h"
#include "player/TimeData.h"
#include "player/UserMissionInfo.h"
#include "player/UserState.h"
#include "rules/GameUtils.h"

namespace {

constexpr int kGameOverY = 200;
// The limit's animation holds the battle end at least this long.
constexpr float kGameOverHoldSeconds = 1.0f;

// Empty until setTimerClock is called. Both timers are handed this clock at the moment they are
// created, so it has to be set before the first battleTimeStart or setServerProTime.
std::function<double()>& timerClock() {
    static std::function<double()> clock;
    return clock;
}

}  // namespace

void BattleManager::setTimerClock(std::function<double()> clock) { timerClock() = std::move(clock); }

// Only the two modes handled here forbid continuing and add their own figures to the display; in
// the other modes nothing changes.
void BattleManager::setModeBattle() {
    BattleState* state = BattleState::shared();
    BattlePlusDraw* hud = BattlePlusDraw::shared();
    switch (state->getBattleMode()) {
        case BattleState::MODE_SCORE_HUNT: {
            setIsContinueBan(true);
            const int mission = UserState::shared()->getLastMissionID();
            UserMissionScoreInfoList* scores = UserMissionScoreInfoList::shared();
            if (scores->containsKey(mission)) {
                const std::string& best = scores->getObject(mission)->getScoreInfo();
                // With no stored score text the state's start high score stays as it was.
                if (!best.empty()) state->setQHStartHighScore(text_numbers::readInt(best));
            }
            hud->createNowScore();
            hud->createMaxScore();
            break;
        }
        case BattleState::MODE_ELAPSED_TIME:
            setIsContinueBan(true);
            hud->createProgressTime();
            break;
        default: break;
    }
}

// The item ban is independent of the limits, so a mission can have both. Time is tested before
// turns: with 60 seconds and 5 turns given, only the time limit is in force.
void BattleManager::setSpecialBattle() {
    const MissionTermsMst* terms =
        MissionTermsMstList::shared()->getObject(UserState::shared()->getLastMissionID());
    if (terms) {
        if (terms->isBattleType(BATTLE_TYPE_NO_ITEMS)) setItemUseEnable(false);
        const int seconds = terms->getBattleTypeParam(SPECIAL_TIME_LIMIT);
        const int turns = terms->getBattleTypeParam(SPECIAL_TURN_LIMIT);
        // The terms are downloaded: a limit below 1 is none, and a time limit
        // is held to the milliseconds an int counts.
        constexpr int kMaxLimitSeconds = std::numeric_limits<int>::max() / 1000;
        if (seconds > 0) {
            _specialBattleType = SPECIAL_TIME_LIMIT;
            // Capped before multiplying so the product fits an int: 90 seconds become 90000, and
            // the largest limit, 2147483 seconds, becomes 2147483000.
            _specialBattleParam = std::min(seconds, kMaxLimitSeconds) * 1000;
            _battleTimeSetting = _specialBattleParam;
        } else if (turns > 0) {
            _specialBattleType = SPECIAL_TURN_LIMIT;
            _specialBattleParam = turns;
        }
    }
    // Runs without terms too and goes by the type already held, so it has to come after the type
    // is chosen.
    specialBattleInfoDraw();
}

void BattleManager::specialBattleInfoDraw() {
    if (_specialBattleType == SPECIAL_TIME_LIMIT) BattlePlusDraw::shared()->createRastTime();
    else if (_specialBattleType == SPECIAL_TURN_LIMIT) BattlePlusDraw::shared()->createRastTrun();
}

// The turn being played still counts as left. With a limit of 5, turn count 1 gives 5, count 5
// gives 1 and count 6 gives 0, which is when the limit is reached.
int BattleManager::getSpecialBattleLastTrun() const {
    return std::max(0, _specialBattleParam - _totalPlayerTurnCnt + 1);
}

// A time limit can only be reached once its timer has started; a battle without a limit never
// reaches one.
bool BattleManager::isSpecialBattleLimitReached() const {
    switch (_specialBattleType) {
        case SPECIAL_TIME_LIMIT: return isBattleTimeStart() && getBattleTimeLast() == 0;
        case SPECIAL_TURN_LIMIT: return getSpecialBattleLastTrun() == 0;
        default: return false;
    }
}

// --- timers

void BattleManager::battleTimeStart() {
    if (!_battleTime) _battleTime = engine::adoptRef(new TimeData(timerClock()));
    // A timer that already shows progress is left alone, so a repeated call does not hand back the
    // full limit.
    if (_battleTime->getStartProTime() != 0.0) return;
    _battleTime->startTime(_battleTimeSetting);
}

bool BattleManager::isBattleTimeStart() const { return _battleTime && _battleTime->isStartTime(); }

// The timer is not updated in script battles or while no enemy is alive.
void BattleManager::battleTimeUpDate() {
    if (!_battleTime || BattleState::shared()->isScriptPT()) return;
    EnemyPartyList* enemies = getEnemyPartyList();
    if (enemies && enemies->getAliveCnt() > 0) _battleTime->upDateTime();
}

// Before the start this is the full limit in milliseconds.
int BattleManager::getBattleTimeLast() const {
    return isBattleTimeStart() ? _battleTime->getLastTime() : _battleTimeSetting;
}

// A new battle stores how far this clock's start lies from the mission start; a restored one uses
// that distance to put the start back. With a mission start of 1000 and a clock start of 4000 the
// difference is 3000, and restoring sets 1000 + 3000 = 4000 again. _serverTimeDiff must therefore
// hold its saved value before a call with restore.
void BattleManager::setServerProTime(bool restore) {
    if (!_serverProTime) {
        _serverProTime = engine::adoptRef(new TimeData(timerClock()));
        // The count-down part is not read: any positive limit starts the clock.
        _serverProTime->startTime(1);
    }
    const double missionStart = UserMissionInfo::shared()->getMissionStartTime();
    if (restore) _serverProTime->setStartMillisecond(missionStart + _serverTimeDiff);
    else _serverTimeDiff = _serverProTime->getStartMillisecond() - missionStart;
}

int BattleManager::getServerProTime() const {
    return _serverProTime ? static_cast<int>(_serverProTime->getStartProTime()) : 0;
}

// --- the limit's animation

void BattleManager::specialBattleGameOverDraw() {
    // The name outlives the node, so the animation is not started again even after
    // specialBattleGameOverRemove.
    if (_specialGameOverNode || !_specialGameOverName.empty()) return;
    const char* anime = nullptr;
    if (_specialBattleType == SPECIAL_TIME_LIMIT && isBattleTimeStart() && getBattleTimeLast() == 0)
        anime = TIME_UP_ANIME;
    else if (_specialBattleType == SPECIAL_TURN_LIMIT && getSpecialBattleLastTrun() == 0)
        anime = TURN_END_ANIME;
    if (!anime) return;
    // Set before the figure is created: if creation fails, later calls still return early instead
    // of trying again.
    _specialGameOverName = anime;
    request(std::string("anime ") + anime);
    SSAnime* player = GameUtils::createEffectSpriteStudio(
        GAME_OVER_FILE, anime, CommonUtils::getGameCanvasWidth() / 2.0f, kGameOverY, LAYER_GAME_OVER, 0, 1);
    if (!player) return;
    _specialGameOverNode = player;
    // The delay changes nothing on screen. It is a running action that specialBattleGameOverUpdate
    // can count, which keeps that method true for the hold time even if the figure has no other
    // action.
    player->runAction(engine::DelayTime::create(kGameOverHoldSeconds));
}

// False without a node, so a figure that could not be created holds nothing up.
bool BattleManager::specialBattleGameOverUpdate() const {
    return _specialGameOverNode && _specialGameOverNode->getNumberOfRunningActions() > 0;
}

void BattleManager::specialBattleGameOverRemove() {
    if (_specialGameOverNode) _specialGameOverNode->removeFromParentAndCleanup(true);
    _specialGameOverNode.reset();
}
