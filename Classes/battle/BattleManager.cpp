/*
 * Runs a battle from setup to teardown: it holds both sides' parties and the automatic party,
 * passes the turn between the sides, decides the result and asks for the suspend record.
 * initialize() sets up the screen, the player party and the item slots, and initBattle() and
 * exitBattle() bracket one fight. update() is the frame: requests that take over the screen return
 * early, otherwise it sorts, moves the parties and lets checkTurn() hand over the turn. Most steps
 * go through the party getters, which may give null, and the script flag in BattleState decides
 * which lists the setters fill. Much of the state sits in shared lists that outlive the manager,
 * so the constructor and destructor reset them.
 */
#include "battle/BattleManager.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "battle/BattleBaseScene.h"
#include "battle/BattleItemList.h"
#include "battle/BattleLog.h"
#include "battle/BattleScoreInfoList.h"
#include "battle/BattleRewardList.h"
#include "battle/BattleParty.h"
#include "battle/BattleState.h"
#include "battle/BattleTreasure.h"
#include "battle/BattleUnit.h"
#include "battle/DamageList.h"
#include "battle/EnemyPartyList.h"
#include "battle/PlayerPartyList.h"
#include "battle/view/BattleCutinData.h"
#include "battle/view/BattleEffectList.h"
#include "battle/view/BattlePlusDraw.h"
#include "battle/view/BattleXqbScriptEngineList.h"
#include "battle/view/MonsterPanelManager.h"
#include "battle/view/BattleScorePanelDraw.h"
#include "lib/anime/EdgeAnime.h"
#include "battle/view/SSMonsterAnime.h"
#include "lib/anime/SSAnime.h"
#include "nodes/Sprite.h"
#include "player/BattleEquipItemInfo.h"
#include "player/TimeData.h"
#include "player/UserActualInfo.h"
#include "player/UserCarryItemInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserState.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "rules/GameUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "lib/cri/SoundRequestList.h"

namespace {
// While this mode is set, checkTurn() takes the tutorial drawing away once the player side starts
// to act, and exitBattle() puts the mode back to 0.
constexpr int kTutorialTap = 1;
// This mode is carried over a restart: it becomes the first field of the common suspend text, and
// loading that field asks for the start event again.
constexpr int kTutorialUnique = 4;
// The attempt count is written into the text by hand while SUSPEND_ATTEMPTS sets the real limit,
// so the two must be changed together.
constexpr char kSuspendGiveUp[] = "battle: suspend record not written after 4 attempts";
}  // namespace

BattleManager::BattleManager() {
    BattleState* state = BattleState::shared();
    state->setIsScriptPT(false);  // before the records: the real log is the one emptied
    // A resumed battle restores its flags, book values and records from the
    // suspend record around the time the manager is made: they stay.
    if (!UserState::shared()->getRestartFlg()) {
        state->missionFlgClear();
        state->missionBookInfoClear();
        BattleLog::shared()->clear();
        BattleScoreInfoList::shared()->removeAllObjects();
        BattleRewardList::shared()->removeAllObjects();
        BattleRewardList::shared()->removeAllRewardObjects();
        BattleUseItemLogList::shared()->removeAllObjects();
    }
    // The rules are not in the suspend record: each battle reads them anew.
    BattleScoreSetting::shared()->setScoreParam(std::string());
    // From here on BattleState leads to this manager, before the derived parts of the setup have
    // run; the parties come later, in initialize().
    state->setBattleManager(this);
    state->setQHMiddleScore(0);
}

// The order matters: target pointers are dropped while the lists can still be walked, then the
// lists go, then the pictures, and last the shared lists and flags that the next battle would
// otherwise inherit.
BattleManager::~BattleManager() {
    _battleCompEnd = 0;
    _battleCompEndAnim = false;
    _battleEndMonsterAnimeRetain = false;
    clearTargetsOf(_enemyPartyList.get());
    clearTargetsOf(_playerPartyList.get());
    _enemyPartyList.reset();
    _playerPartyList.reset();
    _scriptEnemyPartyList.reset();
    setScriptPlayerPartyList(nullptr);
    _autoPartyList.reset();
    _skillCutinUnits.clear();
    specialBattleGameOverRemove();
    removeBgEffect();
    // The buttons' pictures leave their layers with the battle.
    for (auto& entry : _buttonNodes) entry.second->removeFromParent();
    _buttonNodes.clear();
    ++_buttonRevision;
    if (_turnCntLabel) _turnCntLabel->removeFromParent();
    if (_itemPanelPlate) _itemPanelPlate->removeFromParent();
    for (const engine::RefPtr<GameSprite>& sprite : _autoPanelSprites) sprite->removeFromParent();
    // The layer belongs to LayerManager and stays after the battle, so its running actions, offset
    // and visibility are put back. This happens only when this battle placed sprites on it.
    if (!_autoPanelSprites.empty())
        if (GameLayer* panel = LayerManager::getInstance()->get(LAYER_AUTO_PANEL)) {
            panel->stopAllActions();
            panel->setPositionUI(engine::Vec2());
            panel->setVisible(true);
        }
    removeFlickNaviPlayer();
    if (_lockMark) {
        _lockMark->stopAllActions();
        _lockMark->removeFromParent();
    }
    if (_battleScene)
        if (GameLayer* items = LayerManager::getInstance()->get(LayerManager::LAYER_BATTLE_ITEMS)) items->setVisible(true);
    // The covers' callbacks name this manager: they go with it.
    eventFadeDel();
    if (_startFadeCover) {
        _startFadeCover->stopAllActions();
        LayerManager::getInstance()->removeChild(_startFadeCover.get(), true);
    }
    BattlePlusDraw::shared()->release();
    BattleScorePanelDraw::shared()->release();
    DamageList::shared()->removeAllObjects();
    BattleEffectList::shared()->removeAllObjects();
    BattleState* state = BattleState::shared();
    state->missionFlgClear();
    // Another manager may have registered itself before this one is destroyed; its registration
    // must stay, so the pointer is cleared only when it still names this object.
    if (state->getBattleManager() == this) state->setBattleManager(nullptr);
    state->setIsScriptPT(false);
    state->setQHMiddleScore(0);
    state->setUnitNowScale(BattleState::DEFAULT_UNIT_SCALE);
}

// --- lifecycle

void BattleManager::initialize(GameScene* scene) {
    // The scene has to be stored first, because createItemInfoList() reads the layout boxes
    // through it and makes no slot sprites without it.
    _battleScene = scene;
    initializeUI();
    createPlayerParty();
    // Mission battles carry the item deck in; the arena carries none.
    if (isMission()) createItemInfoList();
    initializeChild();
}

// Prepares one fight. It empties the damage and cut-in lists before the parties set themselves up,
// and restarts the turn counters at 1. _totalTurnCnt is left alone here, so it keeps counting
// across fights.
void BattleManager::initBattle() {
    DamageLogList::shared()->removeAllObjects();
    DamageList::shared()->removeAllObjects();
    BattleCutinDataList::shared()->removeAllObjects();
    _exitBattleFlg = false;
    _turnCnt = _dispTurnCnt = _nowTurn = 1;
    _readySkillCutin = false;
    if (BattlePartyList* players = getPlayerPartyList()) players->initBattle();
    if (BattlePartyList* enemies = getEnemyPartyList()) enemies->initBattle();
    // Starts as true and is cleared by the first unit found with HP, so a missing or empty party
    // also counts as down. isBattleEnd() reads it to keep a loss from turning into a win when no
    // fight took place.
    _playersDownAtStart = true;
    if (BattlePartyList* players = getPlayerPartyList())
        for (BattleUnit* u : players->getBattleUnitList())
            if (u->getHp() > 0) _playersDownAtStart = false;
    lockOff();
    initBattleChild();
    _battleEndMonsterAnimeRetain = false;
    // The wave's opening runs no battle frame: the footer shows this wave's
    // sides now, not the state it took before their monsters stood, and
    // stays off under auto battle.
    if (getButtonState(TAG_ITEM_BTN).exists) {
        updateFooterBtn();
        updateAutoBattleBtn();
    }
}

void BattleManager::exitBattle(bool keepHits) {
    BattlePartyList* players = getPlayerPartyList();
    BattlePartyList* enemies = getEnemyPartyList();
    // Only one side gets exitTurn() here: the players after a win, the enemies for any other
    // result. It runs before both parties leave the battle.
    BattlePartyList* ending = _battleResult == RESULT_WIN ? players : static_cast<BattlePartyList*>(enemies);
    if (ending) ending->exitTurn();
    if (!keepHits) DamageList::shared()->removeObjectsExcludeProcInc();
    _continueBan = false;
    if (players) players->exitBattle(keepHits);
    if (enemies) enemies->exitBattle(keepHits);
    // The targets are raw pointers into the enemy and player lists; none may be carried into the
    // next fight, whose units can be different objects.
    _focusTarget = _lockTarget = _hpDispEnemyUnit = nullptr;
    lockOff();
    _exitBattleFlg = true;
    exitBattleChild();
    BattleState* state = BattleState::shared();
    if (state->getTutorialMode() == kTutorialTap) state->setTutorialMode(0);
}

// --- party lists

void BattleManager::actionUnitAllGuard(bool on) {
    // The automatic party is not part of this loop, so its guard flags stay as they are.
    for (BattlePartyList* list : {static_cast<BattlePartyList*>(getPlayerPartyList()),
                                  static_cast<BattlePartyList*>(getEnemyPartyList())}) {
        if (!list) continue;
        for (BattleUnit* u : list->getBattleUnitList()) u->setGuardFlg(on);
    }
}

void BattleManager::setScriptPlayerPartyList(BattlePartyList* list) {
    // static_cast checks nothing at run time: the caller must pass a PlayerPartyList or null.
    _scriptPlayerPartyList = static_cast<PlayerPartyList*>(list);
}

void BattleManager::setPlayerPartyList(BattlePartyList* list) {
    // The flag picks the slot at the moment of the call, so it must already be set when a script
    // party is handed over; otherwise the list would replace the real party.
    if (BattleState::shared()->isScriptPT()) setScriptPlayerPartyList(list);
    else _playerPartyList = static_cast<PlayerPartyList*>(list);
}

void BattleManager::setEnemyPartyList(EnemyPartyList* list) {
    if (BattleState::shared()->isScriptPT()) _scriptEnemyPartyList = list;
    else _enemyPartyList = list;
}

void BattleManager::setScriptEnemyPartyList(EnemyPartyList* list) { _scriptEnemyPartyList = list; }

void BattleManager::setAutoPartyList(AutoPartyList* list) { _autoPartyList = list; }

void BattleManager::deleteAutoParty() {
    // The targets have to be cleared before the reset, since afterwards the units can no longer be
    // listed to compare against.
    clearTargetsOf(_autoPartyList.get());
    _autoPartyList.reset();
}

// Forgets the focus, lock and shown-enemy targets when they name a unit of this list. Units are
// compared by address alone, and targets in other lists are kept. A null list is allowed, so
// callers need no check.
void BattleManager::clearTargetsOf(BattlePartyList* list) {
    if (!list) return;
    for (BattleUnit* u : list->getBattleUnitList()) {
        if (_focusTarget == u) _focusTarget = nullptr;
        if (_lockTarget == u) _lockTarget = nullptr;
        if (_hpDispEnemyUnit == u) _hpDispEnemyUnit = nullptr;
    }
}

void BattleManager::removeEnemyParty(bool eraseAnime) {
    // Works on the real enemy list directly and not through the getter, so a script enemy party is
    // left in place.
    if (!_enemyPartyList) return;
    for (BattleUnit* u : _enemyPartyList->getBattleUnitList()) {
        if (eraseAnime && u->getAnime()) u->getAnime()->setIsEnable(false);
    }
    // The focus, lock and shown-enemy targets would outlive the units.
    clearTargetsOf(_enemyPartyList.get());
    _enemyPartyList.reset();
}

void BattleManager::removePlayerParty(int index) {
    if (!_playerPartyList) return;
    // The first party is made active before any is taken out, and this happens even when index
    // names no party and the method then returns.
    _playerPartyList->setActiveBattleParty(0);
    BattleParty* party = _playerPartyList->getBattleParty(index);
    if (!party) return;
    // Same clearing as clearTargetsOf(), but for one party only: targets in the other player
    // parties stay valid because those parties remain in the list.
    for (BattleUnit* u : party->getBattleUnitList()) {
        if (u->getAnime()) u->getAnime()->setIsEnable(false);
        if (_focusTarget == u) _focusTarget = nullptr;
        if (_lockTarget == u) _lockTarget = nullptr;
        if (_hpDispEnemyUnit == u) _hpDispEnemyUnit = nullptr;
    }
    _playerPartyList->removeParty(index);
}

BattlePartyList* BattleManager::getAtkParty() const {
    // Any value other than SIDE_ENEMY counts as the player side.
    if (_nowTurn == SIDE_ENEMY) return getEnemyPartyList();
    return getPlayerPartyList();
}

void BattleManager::nextBattleReady() {
    if (BattlePartyList* players = getPlayerPartyList()) players->nextBattleReady();
}

// --- queries

bool BattleManager::isReady() const {
    BattlePartyList* players = getPlayerPartyList();
    BattlePartyList* enemies = getEnemyPartyList();
    return players && enemies && players->isReady() && enemies->isReady();
}

bool BattleManager::isStartBattle() {
    BattlePartyList* players = getPlayerPartyList();
    EnemyPartyList* enemies = getEnemyPartyList();
    return enemies && enemies->isReady() && players && players->isReady();
}

bool BattleManager::isPlayerAlive() const {
    BattlePartyList* players = getPlayerPartyList();
    return players && !players->isDead();
}

bool BattleManager::isPlayerGameOver() const {
    BattlePartyList* players = getPlayerPartyList();
    return players && players->isPartyGameOver();
}

bool BattleManager::isTouchBegan() { return !BattleState::shared()->isScriptPT(); }

// Both wait counters must start at 0 for each side. Left as they were, they would already be past
// their limits and the next side's turn could be passed on without its pauses.
void BattleManager::turnDataInit() {
    _turnEndWaitCnt = 0;
    _turnChangeCnt = 0;
    if (BattlePartyList* players = getPlayerPartyList()) players->turnSkillUsedListClear();
    if (BattlePartyList* enemies = getEnemyPartyList()) enemies->turnSkillUsedListClear();
    if (_autoPartyList) _autoPartyList->turnSkillUsedListClear();
}

void BattleManager::scriptEventExit() {
    // The script parties' units walk home; nothing to do for plain parties.
}

void BattleManager::addRegularEvent(int number, BattleUnit* unit, bool allowDead) {
    RegularEvent event;
    event.number = number;
    event.unit = unit;
    event.allowDead = allowDead;
    _regularEvents.push_back(std::move(event));
}

// Takes the oldest event, so events come out in the order addRegularEvent() put them in. With a
// null event the entry is dropped unread; false means that the queue was empty.
bool BattleManager::takeRegularEvent(RegularEvent* event) {
    if (_regularEvents.empty()) return false;
    if (event) *event = std::move(_regularEvents.front());
    _regularEvents.erase(_regularEvents.begin());
    return true;
}

// --- the frame

void BattleManager::update() {
    // The suspend record comes before all else: a true return, after a written record or a failed
    // attempt, uses up the whole frame, so nothing moves between the request and the writing.
    if (saveCreateSuspendData()) return;
    if (_xqbMinigameRequestNum != 0) {
        pushMinigameScene();
        return;
    }
    if (_xqbCutinRequestFlg) {
        pushXQBCutinScene();
        return;
    }
    if (!_skillCutinUnits.empty()) {
        pushSkillCutinScene();
        return;
    }
    if (transRequestPlay() || enemyRequestPlay()) return;
    PlayerPartyList* players = getPlayerPartyList();
    EnemyPartyList* enemies = getEnemyPartyList();
    bool collect = false;
    // With the enemies beaten there are three cases. Past WIPE_OUT_HOLD the frame goes on and
    // collects, wherever the players stand. With the players at their places it returns until
    // END_WAIT_MIN has passed. With players still away it runs on without collecting, so that they
    // can walk back.
    if (enemies && enemies->isPartyGameOver()) {
        updateEnemyStatus();
        if (_nowTurn == SIDE_PLAYER) BattlePlusDraw::shared()->drawAnimTrunEnd();
        ++_turnEndWaitCnt;
        if (players) players->resumeAnime();
        if (_turnEndWaitCnt > WIPE_OUT_HOLD) {
            collect = true;
        } else if (!players || players->isDefaultPosition()) {
            if (_turnEndWaitCnt <= END_WAIT_MIN) return;
            collect = true;
        }
    } else if (players && players->isPartyGameOver() && enemies && !enemies->isAction() &&
               enemies->isDefaultPosition()) {
        ++_turnEndWaitCnt;
        if (_turnEndWaitCnt <= END_WAIT_MIN) return;
        collect = true;
    }
    // Items still in motion are taken at once, so that none delays the end: isBattleEnd() waits
    // while the item list holds anything. The wait then starts again from 0.
    if (collect) {
        BattleItemList* items = BattleItemList::shared();
        if (items->getMoveCount() > 0) items->getAll();
        _turnEndWaitCnt = 0;
    }
    // Sorting comes before the parties move, so this frame's drawing order follows the positions
    // they had when the frame began.
    sort();
    if (players) players->update(false);
    if (enemies) enemies->update(false);
    if (_autoPartyList) _autoPartyList->update(false);
    checkTurn();
    updateCommon();
    DamageList::shared()->update();
    battleTimeUpDate();
}

void BattleManager::updateCommon() {
    BattleItemList::shared()->update();
    BattleEffectList::shared()->update();
    BattleCutinUtil::skillCutinUpdate();
    SSMonsterAnimeList::shared()->action();
    updateTargetMark();
    updateDrawSkillInfo();
    // The footer exists once the variant has made it.
    if (getButtonState(TAG_ITEM_BTN).exists) updateFooterBtn();
    updateAutoBattleBtn();
    updateChild();
}

// Hands the turn over once the acting side is done. Each early return means "not yet", and the
// checks are made again from the top on the next frame. Nothing is switched until every one of
// them passes in a single frame.
void BattleManager::checkTurn() {
    BattlePartyList* players = getPlayerPartyList();
    BattlePartyList* enemies = getEnemyPartyList();
    BattlePartyList* acting = _nowTurn == SIDE_PLAYER ? players : enemies;
    BattlePartyList* other = _nowTurn == SIDE_PLAYER ? enemies : players;
    // acting, other and next are fixed here, before _nowTurn changes, so further down acting still
    // means the side whose turn is ending.
    const int next = _nowTurn == SIDE_PLAYER ? SIDE_ENEMY : SIDE_PLAYER;
    if (!acting) return;
    BattleState* state = BattleState::shared();
    if (state->getTutorialMode() == kTutorialTap && _nowTurn == SIDE_PLAYER && !acting->isNonAction()) tutoDrawDel();
    if (!acting->isEndTurn()) return;
    if (_autoPartyList && !_autoPartyList->isEndTurn(_nowTurn)) return;
    if (_nowTurn == SIDE_PLAYER) BattlePlusDraw::shared()->drawAnimTrunEnd();
    ++_turnEndWaitCnt;
    if (_turnEndWaitCnt <= END_WAIT_MIN) return;
    const bool autoBattle = state->isAutoBattle(true);
    // A time limit for the softer conditions: while it runs, an opponent not ready to change or
    // items left on the field hold the turn. After it they no longer do, so neither can block the
    // battle for good. Auto battle has its own limit.
    const bool withinWait = _turnEndWaitCnt <= (autoBattle ? OTHER_SIDE_WAIT_AUTO : OTHER_SIDE_WAIT);
    if (!acting->isDefaultPosition()) return;
    if (_autoPartyList && !_autoPartyList->isDefaultPosition(_nowTurn)) return;
    if (other && !other->isChangeTurn() && withinWait) return;
    BattleItemList* items = BattleItemList::shared();
    if (items->getMoveCount() > 0) items->getAll();
    if (items->getCount() > 0 && withinWait) return;
    if (BattlePlusDraw::shared()->isAnimEvent()) return;
    // Counts only frames that got past all the checks above, and a failed check does not set it
    // back. If the limit were 10, the 11th such frame would go on.
    ++_turnChangeCnt;
    if (_turnChangeCnt <= (autoBattle ? SETTLE_FRAMES_AUTO : SETTLE_FRAMES)) return;
    // The settle count is already past its limit, so this is asked again on each later frame that
    // gets here, until the party has no more turn-end damage to deal with.
    if (acting->exitDamageTurn()) return;
    // With no enemy left alive the turn stays where it is, and isBattleEnd() settles the result
    // instead.
    if (_nowTurn == SIDE_ENEMY && enemies && enemies->getAliveCnt() == 0) return;
    const bool script = state->isScriptPT();
    if (next == SIDE_PLAYER && !script) {
        // A player turn is counted when the enemy side hands over, before the forced end check. A
        // battle that ends at that check has therefore counted it already.
        incTotalPlayerTurnCnt();
        BattleScoreInfoList::shared()->incTurnCnt(state->getBattleOrder(), 1);
        BattlePlusDraw::shared()->drawAnimTrunFlgReset();
    }
    _nowTurn = next;
    turnDataInit();
    // The side that ends leaves its turn first, then both sides change, and only after the forced
    // end check does the other side start. A forced end thus leaves no half-started turn and no
    // new suspend request.
    acting->exitTurn();
    if (_autoPartyList) _autoPartyList->exitTurn();
    if (acting == players) changeTurnAlliance();
    acting->changeTurn();
    if (other) other->changeTurn();
    if (_autoPartyList) _autoPartyList->changeTurn();
    if (forceBattleEndCheck()) return;
    if (!script) {
        // These count the turns of both sides: from 1, a player turn and the enemy turn after it
        // bring _turnCnt to 3. Script parties leave the numbers alone.
        ++_turnCnt;
        ++_dispTurnCnt;
        ++_totalTurnCnt;
    }
    if (other) other->initTurn();
    if (_autoPartyList) _autoPartyList->initTurn();
    changeTurn();
    BattleEffectList::shared()->removeAllObjects();
    // Only a request, made after the new turn is set up; the next update() writes the record, so
    // it holds the state at the start of this side's turn.
    createSuspendData(false);
}

// Says whether the battle is over and leaves the outcome in _battleResult. The loss is looked at
// first and the win second, so when both sides fall in a real fight the win stands. A result may
// be set while the method still returns false, so it counts only after a true return. _debugState
// shows how far the last call came.
bool BattleManager::isBattleEnd() {
    PlayerPartyList* players = getPlayerPartyList();
    EnemyPartyList* enemies = getEnemyPartyList();
    _debugState = 1;
    if (DamageList::shared()->getCount() > 0) return false;
    if (enemies && enemies->isPanelErasing()) return false;
    _debugState = 2;
    BattleItemList* items = BattleItemList::shared();
    bool over = false;
    if (players && players->isPartyGameOver()) {
        specialBattleGameOverDraw();
        if (items->getCount() > 0) return false;
        // A party can be game over without being dead, for example through a special limit; then
        // the enemies must be back at their places before the loss counts.
        if (!players->isDead() && enemies && !enemies->isDefaultPosition()) return false;
        if (specialBattleGameOverUpdate()) return false;
        _battleResult = RESULT_LOSE;
        over = true;
    }
    _debugState = 3;
    // A reached limit says both sides are over: only enemies really wiped
    // out turn it into a win.
    const bool limitOnly = isSpecialBattleLimitReached() && enemies && !enemies->isPartyWipedOut();
    // Enemies falling with the players win a fight; with players down from
    // the wave's start there was none, and the loss found first stands.
    const bool noFight = over && _playersDownAtStart;
    if (enemies && enemies->isPartyGameOver() && !limitOnly && !noFight) {
        _debugState = 4;
        tutoDrawDel();
        if (items->getCount() > 0) return false;
        if (players && !players->isDefaultPosition()) return false;
        _battleResult = RESULT_WIN;  // a win found here overrides the loss
        over = true;
    }
    if (!over) {
        _debugState = 6;
        // With neither side over, the battle can still be declared complete from elsewhere through
        // _battleCompEnd; _battleResult is not touched on this path.
        return _battleCompEnd != 0;
    }
    // A running combo choreography finishes before the battle does.
    if (!BattleXqbScriptEngineList::shared()->isEndAll()) return false;
    _debugState = 106;
    return true;
}

// --- the item slots

void BattleManager::createItemInfoList() {
    BattleEquipItemInfoList* slots = BattleEquipItemInfoList::shared();
    // After a restart the slots are kept as they are, because filling them from the deck would
    // bring back items already used in the battle.
    if (!UserState::shared()->getRestartFlg()) {
        slots->removeAllObjects();
        const int functionType = UserState::shared()->getFunctionType();
        const int deckNo =
            UserActualInfoList::shared()->getActiveItemDeckNum(UserMissionInfo::shared()->getDeckKind());
        UserCarryItemInfoList* decks = UserCarryItemInfoList::shared();
        if (const UserCarryItemInfo* deck = decks->getObjectAtDeckNo(functionType, deckNo)) {
            for (int slot = 0; slot < UserCarryItemInfo::kSlotCount; ++slot) {
                if (!decks->getItemMst(functionType, deckNo, slot)) continue;
                auto* record = new BattleEquipItemInfo();
                record->setItemID(deck->getItemID(slot));
                // The slot number is kept, not the record's position. With items in slots 0 and 2
                // only, the list gets two records with display orders 0 and 2, and the gap stays
                // visible on the panel.
                record->setDispOrder(slot);
                record->setItemNum(deck->getCarryCnt(slot));
                slots->addObject(record);
            }
        }
    }
    const LayoutCacheList* boxes = _battleScene ? _battleScene->getLayoutCacheList() : nullptr;
    if (!boxes) return;
    // Runs over all slots, after a restart as well: the sprites have to be made anew even when the
    // records were kept. A slot without a box in the layout gets no sprite.
    for (int slot = 0; slot < UserCarryItemInfo::kSlotCount; ++slot) {
        const LayoutCache* box = boxes->getObject(ITEM_SLOT_BOX + std::to_string(slot));
        if (!box) continue;
        slots->createSprite(slot, LayerManager::LAYER_BATTLE_ITEMS, box->rect.origin.x, box->rect.origin.y,
                            box->rect.size.width, box->rect.size.height, ITEM_SLOT_TAG_BASE);
    }
}

// --- suspend

void BattleManager::createSuspendData(bool atWaveStart) {
    BattleState* state = BattleState::shared();
    const int mode = state->getBattleMode();
    // Score hunt allows a single point for the record, the start of the first wave. The requests
    // checkTurn() makes at turn changes pass false and are ignored in that mode.
    const bool modeAllows = mode != BattleState::MODE_SCORE_HUNT || (atWaveStart && state->getBattleOrder() == 1);
    if (modeAllows && mode != BattleState::MODE_NO_SUSPEND && !isTutoMission()) {
        _suspendPending = true;
        // A new request gets the full number of attempts, whatever an earlier one used up.
        _suspendFailCnt = 0;
    }
}

bool BattleManager::saveCreateSuspendData() {
    // A request made before a script party came on stays pending and is written once the script
    // flag is off again.
    if (!_suspendPending || isTutoMission() || BattleState::shared()->isScriptPT()) return false;
    auto* scene = dynamic_cast<BattleBaseScene*>(_battleScene);
    if (scene && scene->encodeSuspendData()) {
        _suspendPending = false;
        _suspendFailCnt = 0;
        return true;
    }
    ++_suspendFailCnt;
    // Each failed attempt costs one frame, as the method returns true and update() stops there.
    // Without this limit a record that can't be written would freeze the battle.
    if (_suspendFailCnt >= SUSPEND_ATTEMPTS) {
        _suspendPending = false;
        // The battle goes on without a record: leave a trace for the crash
        // reports (never the record's content).
        CommonUtils::leaveBreadcrumb(kSuspendGiveUp);
    }
    return true;
}

std::string BattleManager::getCommonSuspendCsv() const {
    std::string out = BattleState::shared()->getTutorialMode() == kTutorialUnique ? "1" : "0";
    out += ",";
    // Pads the text with empty fields, each ended by a comma. If COMMON_SUSPEND_FIELDS were 3, the
    // result would be "1,,," or "0,,,".
    for (int i = 1; i < COMMON_SUSPEND_FIELDS; ++i) out += ",";
    return out;
}

void BattleManager::loadCommonSuspendCsv(const std::string& text) {
    if (text.empty()) return;
    const std::vector<std::string> fields = CommonUtils::split(text, ",");
    // Sets the flag but never clears it: a text with "0" leaves the value as it was.
    if (!fields.empty() && text_numbers::readInt(fields[0]) == 1) _restartStartEventGo = true;
}

// --- depth sort

void BattleManager::sort() {
    // Equal depths keep the gathering order (players, enemies, automatic
    // party, items, treasures; each list by its index), so the drawing order
    // never depends on where the objects were allocated.
    std::vector<SortEntry>& objects = _sortObjects;
    static const std::vector<BattleUnit*> kNoUnits;
    auto unitsOf = [](BattlePartyList* list) -> const std::vector<BattleUnit*>& {
        return list ? list->getBattleUnitList() : kNoUnits;
    };
    const std::vector<BattleUnit*>& players = unitsOf(getPlayerPartyList());
    const std::vector<BattleUnit*>& enemies = unitsOf(getEnemyPartyList());
    const std::vector<BattleUnit*>& automatic = unitsOf(_autoPartyList.get());
    const std::vector<BattleItem*>& items = BattleItemList::shared()->getObjects();
    const std::vector<BattleTreasure*>& treasures = BattleTreasureList::shared()->getObjects();
    // Every frame: the entries are written in place, the buffer sized once
    // (a push per object costs more than its depth).
    objects.resize(players.size() + enemies.size() + automatic.size() + items.size() + treasures.size());
    SortEntry* entry = objects.data();
    size_t order = 0;
    auto add = [&entry, &order](BattleObject* o) { *entry++ = SortEntry{o->getSortY(), order++, o}; };
    for (BattleUnit* u : players) add(u);
    for (BattleUnit* u : enemies) add(u);
    for (BattleUnit* u : automatic) add(u);
    for (BattleObject* o : items) add(o);
    for (BattleObject* o : treasures) add(o);
    auto before = [](const SortEntry& a, const SortEntry& b) {
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.order < b.order;
    };
    // The order is unique (the gathering index breaks every tie), so when
    // last frame's order still sorts this frame's depths it is the order:
    // most frames nothing changes places. A depth that is no number orders
    // nothing, and then the plain sort runs as always.
    bool kept = _sortLastOrder.size() == objects.size();
    const SortEntry* previous = nullptr;
    for (size_t i = 0; kept && i < _sortLastOrder.size(); ++i) {
        const SortEntry& e = objects[_sortLastOrder[i]];
        kept = e.depth == e.depth && (!previous || before(*previous, e));
        previous = &e;
    }
    if (!kept) {
        std::sort(objects.begin(), objects.end(), before);
        _sortLastOrder.clear();
        for (const SortEntry& e : objects) _sortLastOrder.push_back(e.order);
    }
    // A unit whose figures already stand at their place is not written
    // again: most frames none moves. What its figures hold is read, not
    // remembered, so a depth written elsewhere (a lift over a cut-in, a
    // placement, a new figure) is put right here the same frame. A unit
    // with a drawn stand-in is always written: the write carries the
    // stand-in along with its figure.
    const size_t unitCount = players.size() + enemies.size() + automatic.size();
    auto holds = [](const BattleAnime* figure, int z) {
        // The stored depth, read without the virtual call (no figure
        // keeps it elsewhere).
        return !figure || figure->BattleAnime::getZorder() == z;
    };
    for (size_t i = 0; i < objects.size(); ++i) {
        // A kept order leaves objects in gathering order and is read through the indexes; after a
        // sort the entries themselves already stand in drawing order.
        const SortEntry& e = kept ? objects[_sortLastOrder[i]] : objects[i];
        const int z = SORT_Z_BASE + static_cast<int>(i);
        // The gathering index tells the type: the three unit lists came first, so a smaller index
        // is sure to be a BattleUnit and the cast is valid. Items and treasures are written every
        // time.
        if (e.order < unitCount) {
            const BattleUnit* unit = static_cast<const BattleUnit*>(e.object);
            if (!unit->getFigureStandIn() && holds(unit->getAnime(), z) && holds(unit->getSubAnime(), z)) continue;
        }
        e.object->setZorder(z);
    }
}

// --- pause and resume

void BattleManager::pause() {
    // Each system stopped here has its counterpart in resume(). Whatever is added to one must be
    // added to the other, or it would stay frozen or run on during the pause.
    _pauseFlg = true;
    EdgeAnimeList::shared()->partPause();
    BattleEffectList::shared()->pause();
    BattleCutinUtil::pause();
    LayerManager* layers = LayerManager::getInstance();
    layers->setPauseNodeList();
    layers->pauseNodeActions();
    SoundRequestList::shared()->pause();
}

void BattleManager::resume() {
    _pauseFlg = false;
    EdgeAnimeList::shared()->partResume();
    BattleEffectList::shared()->resume();
    BattleCutinUtil::resume();
    LayerManager* layers = LayerManager::getInstance();
    layers->clearPauseNodeList();
    layers->resumeNodeActions();
    SoundRequestList::shared()->resume();
    _readySkillCutin = false;
}

// --- the player's target

BattleUnit* BattleManager::getTarget() {
    // The lock goes before everything else and needs only a selectable unit: it holds even when
    // damage already on its way will defeat that unit. The focus below is dropped in that case.
    if (_lockTarget && _lockTarget->isTargetSelect()) return _lockTarget;
    if (_focusTarget && _focusTarget->isTargetSelect() && !_focusTarget->isDead() &&
        _focusTarget->getHp() - _focusTarget->getReserveDamage() > 0)
        return _focusTarget;
    std::vector<BattleUnit*> selectable;
    std::vector<BattleUnit*> surviving;
    bool mainBodyDoomed = false;
    if (EnemyPartyList* enemies = getEnemyPartyList()) {
        for (BattleUnit* u : enemies->getBattleUnitList()) {
            if (!u->isTargetSelect()) continue;
            selectable.push_back(u);
            // Damage already reserved counts as dealt. A unit with 500 HP and 500 reserved is left
            // out of surviving but stays selectable, so later attacks move on to another enemy
            // while there is one.
            if (u->getHp() > 0 && u->getHp() - u->getReserveDamage() > 0) surviving.push_back(u);
            else if (u->isPartsEnemy() && u->isBodyMain()) mainBodyDoomed = true;
        }
    }
    // A doomed main body takes its parts with it.
    if (mainBodyDoomed) surviving.clear();
    if (selectable.empty()) {
        _lockTarget = nullptr;
        return nullptr;
    }
    if (_lockTarget) {
        if (surviving.empty()) return nullptr;
        _lockTarget = surviving.front();
        return selectable.front();
    }
    if (!surviving.empty()) {
        // The choice is remembered, so the next call returns the same enemy from the focus check
        // until it can't be selected or is sure to fall.
        _focusTarget = surviving.front();
        return _focusTarget;
    }
    // Reached when no lock is held and every selectable enemy is already doomed. The list can't be
    // empty here, so the index range is valid, and the focus is not changed by this pick.
    return selectable[static_cast<size_t>(GameUtils::getBattleRandom(0, static_cast<int>(selectable.size()) - 1))];
}

void BattleManager::showEnemyStatus(MonsterPanelManager* panels) {
    EnemyPartyList* enemies = getEnemyPartyList();
    if (!enemies || enemies->isPartyGameOver() || !enemies->isReady()) return;
    BattleUnit* unit = getHpDispEnemyUnit();
    if (!unit || !panels) return;
    // The panel is given its unit first; the position and HP updates after it then work with that
    // enemy.
    panels->setMainPanelAtObject(unit);
    panels->updatePanelPosiotion();
    panels->updateHp();
}
