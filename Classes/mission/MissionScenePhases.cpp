// The phases of the mission battle: the wave start, the battle and its
// result, treasure, mimic, the wave change, boss appearance, mission clear,
// the event fade, continue, and the wave score result.
#include "mission/MissionScene.h"

#include "battle/BattleItemList.h"
#include "battle/BattleLog.h"
#include "battle/BattleParty.h"
#include "battle/BattleScoreInfoList.h"
#include "battle/BattleState.h"
#include "battle/BattleTreasure.h"
#include "battle/BattleUnit.h"
#include "battle/DamageList.h"
#include "battle/EnemyParty.h"
#include "battle/EnemyPartyList.h"
#include "battle/MissionBattleManager.h"
#include "battle/PlayerPartyList.h"
#include "battle/SuspendRecords.h"
#include "battle/overlay/BattleBuffListScene.h"
#include "battle/view/BattleCutinData.h"
#include "battle/view/BattlePlusDraw.h"
#include "battle/view/BattleScorePanelDraw.h"
#include "battle/view/BattleUtils.h"
#include "battle/view/BattleXqbScriptEngineList.h"
#include "battle/overlay/BattleItemTargetSelectScene.h"
#include "battle/view/MonsterPanelManager.h"
#include "common/CommonUtils.h"
#include "master/BattleGroupMst.h"
#include "mission/MissionBattleMenuScene.h"
#include "mission/MissionGameOverScene.h"
#include "player/SuspendManager.h"
#include "player/UserConfigInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserState.h"
#include "rules/GameUtils.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/SpriteButton.h"
#include "ui/TouchObject.h"

namespace {

// Runs a mission battle as a chain of numbered phases, where a handler does its part, waits by
// returning early, and hands over with setPhase. A wave goes from initBattle through readyBattle
// and loopBattle to the result and the treasure, then through the wipe back to initBattle, which
// also notices that no wave is left. A mimic, a boss, a scripted party and a continue branch off
// and rejoin this loop. The handlers share _wait and _timeout, while the mimic flag,
// _selectTreasure, _gameOver and _resuming carry decisions to later phases.
constexpr int kModeWaveScore = 11;
constexpr int kLayerAppearance = 11;
constexpr int kLayerBanner = 37;
constexpr int kLayerBannerCover = 38;
constexpr float kBannerY = 50;
constexpr float kWinY = 200;
constexpr float kCongratulationsY = 420;
constexpr int kBossClearWait = 90;
constexpr int kClearWait = 200;
constexpr int kResultWait = 20;
constexpr int kItemTimeout = 120;
constexpr int kTreasureTimeout = 300;
constexpr int kTreasureGetWait = 60;
constexpr int kTreasureEraseWait = 10;
constexpr int kMimicOpenWait = 25;
constexpr int kIntervalWait = 40;
constexpr int kContinueWait = 80;
constexpr int kMimicBgm = 38;
constexpr int kSeMimic = 5;
constexpr int kSeBoss = 6;
constexpr int kSeWin = 8;
constexpr int kSeCongratulations = 9;
constexpr int kSeBanner = 101;
constexpr int kSeTreasure = 104;
constexpr int kSpTriggerWaveStart = 1;
constexpr int kLayerClearFill = 48;
constexpr int kZClearFill = 1000;
constexpr float kClearFillSeconds = 0.8f;
constexpr float kClearFillDelay = 0.4f;
constexpr float kSpShrink = 0.7f;

// For types 1 to 3 a fresh wave goes through phase 3, and a resumed one has its party placed and
// shrunk by initSuspendBattle.
bool isSpFramingType(int type) { return type >= 1 && type <= 3; }

}  // namespace

// --- wave start

void MissionScene::initBattle() {
    // The phase a wave start leads to is set once, so the road names it alone.
    BattleState* state = BattleState::shared();
    const int seed = UserMissionInfo::shared()->getRandomSeed();
    state->setRandomSeed(seed == -1 ? 0 : seed);
    // A resume goes to phase 2 even for a mimic, so the appearance is not played again, and the
    // battle order is not raised here.
    if (_resuming) {
        setPhase(2);
        initSuspendBattle();
    } else {
        // Checked before the last battle, so a mimic found in the last wave's treasure is still
        // fought. The battle order and the treasure list stay as they are, which lets the
        // remaining boxes be opened after the fight.
        if (state->getMimicFlg()) {
            setPhase(19);
            _manager->createMimicParty(_selectTreasure);
        } else if (isLastBattle()) {
            // If an ending script starts, this returns without setting a phase of its own.
            // Otherwise a boss battle leaves a wait of 90 for phase 24, and other battles leave
            // none.
            if (startScriptMoment(CMissionScript::Moment::MissionEnd1, {})) return;
            _wait = isBossBattle() ? kBossClearWait : 0;
            setPhase(24);
            return;
        } else {
            setPhase(2);
            // Until this line the order still names the wave just finished, which is why the wave
            // change code adds 1 to it.
            state->incBattleOrder(1);
            _manager->createMonsterParty();
            BattleTreasureList::shared()->removeAllObjects();
        }
        _manager->initBattle();
    }

    // A track set in the battle state wins over the mission's boss or normal track. If the result
    // is empty, nothing is played and the base track, which initContinue goes back to, keeps its
    // earlier value.
    std::string bgm = state->getChangeBgm();
    if (bgm.empty()) bgm = _bossBgm ? GameUtils::getMissionBossBgm(_missionId) : GameUtils::getMissionNormalBgm(_missionId);
    if (!bgm.empty()) {
        playBattleBgm(bgm);
        state->setBaseBgm(bgm);
    }
    showNextButton(false);
    removeMasks();
    BattlePartyList* opening = _manager->getNowTurn() == BattleManager::SIDE_ENEMY
                                   ? static_cast<BattlePartyList*>(_manager->getEnemyPartyList())
                                   : _manager->getPlayerPartyList();
    if (opening) opening->initTurn();

    BattleScoreInfoList::shared()->addObject(state->getBattleOrder());
    setBattlScore(state->getBattleOrder());
    // The disabled script triggers are handed over ahead of createSuspendData, so the list is
    // current when the wave's first save is made.
    SuspendScriptInfo::shared()->SetSuspendData(_script.getScript().makeTrgEvtDisableList());
    _manager->createSuspendData(true);

    EnemyPartyList* enemies = _manager->getEnemyPartyList();
    EnemyParty* first = enemies ? enemies->getActiveParty() : nullptr;
    if (first && first->isFirstAttack() && first->isFirstAttackMsg()) setFirstAttackNotice();
    _bgEffectOnTimer = -1;
    _bgEffectOffTimer = -1;
    _manager->turnDataInit();
}

// Rebuilds the wave for a resume. The parties and the special formation come first, because the
// two restart calls of SuspendManager work on a battle that is already set up; the clock and the
// touch areas follow.
void MissionScene::initSuspendBattle() {
    if (BattleState::shared()->getMimicFlg()) _manager->createMimicParty(_selectTreasure);
    else _manager->createMonsterParty();
    _manager->initBattle();
    const BattleSpInfoMst* sp =
        BattleSpInfoMstList::shared()->getObjectWithMissionID(_missionId, BattleState::shared()->getBattleOrder());
    if (sp && sp->getTriggerType() == kSpTriggerWaveStart && isSpFramingType(sp->getSpInfoType())) {
        BattleUtils::initSpBattleEntryParty(_manager.get(), sp, true);
        BattleUtils::setSpBattlePartyPosition(_manager.get(), sp);
        _overlays.changeUnitScale(UNIT_SCALE * kSpShrink);
    }
    SuspendManager::shared()->restartMission();
    SuspendManager::shared()->restartMissionMonster();
    _manager->battleTimeStart();
    _manager->setServerProTime(true);
    BattlePlusDraw::shared()->setScreenTopVisible(true);
    _manager->setPlayerTouchTag();
    _manager->setEnemyTouchArea();
}

// Repeats until both parties report ready, sorting on each pass. It then picks the next phase and
// closes the resume by clearing the restart flag and _resuming.
void MissionScene::readyBattle() {
    PlayerPartyList* players = _manager->getPlayerPartyList();
    EnemyPartyList* enemies = _manager->getEnemyPartyList();
    _manager->sort();
    if (!players || !enemies || !players->isReady() || !enemies->isReady()) return;
    _manager->battleTimeStart();
    _manager->setServerProTime(false);
    BattlePlusDraw::shared()->startAnimLabelAndCount();
    const std::vector<BattleUnit*> units = enemies->getBattleUnitList();
    if (!units.empty()) _manager->setFocusTarget(units.front());
    _manager->updateEnemyStatus();

    // The next phase is set once: the road names only the one taken.
    UserState* user = UserState::shared();
    BattleState* state = BattleState::shared();
    // A continue the server granted that the saved log lacks is played first.
    const int next = BattleLog::shared()->getContinueCnt() < UserMissionInfo::shared()->getContinueCnt() ? 46 : 6;
    const BattleSpInfoMst* sp = BattleSpInfoMstList::shared()->getObjectWithMissionID(_missionId, state->getBattleOrder());
    if (sp && sp->getTriggerType() == kSpTriggerWaveStart) {
        // A resumed wave skips phase 3, since initSuspendBattle has already applied the special
        // formation.
        setPhase(!_resuming && isSpFramingType(sp->getSpInfoType()) ? 3 : next);
        user->setRestartFlg(false);
        _resuming = false;
        return;
    }
    // With 0 continues in the log and 1 in the mission info this is phase 46; with equal counts it
    // is 6.
    setPhase(next);
    // A continue still to be played back keeps its phase: the event would
    // return past it.
    const bool openingDue = !_resuming || _manager->isRestartStartEventGo();
    if (next == 6 && openingDue && _manager->getTurnCnt() == 1)
        startScriptMoment(CMissionScript::Moment::BattleOpen, {scriptWave()});
    user->setRestartFlg(false);
    _resuming = false;
    _manager->setRestartStartEventGo(false);
    _manager->buffDrawUpdate(true);
    if (players) players->updateUnitFrame();
    state->setUnitScale(UNIT_SCALE);
}

void MissionScene::initSpBattlePhase() {
    initSpBattle();
    setPhase(4);
}

void MissionScene::waitSpBattle() {
    PlayerPartyList* players = _manager->getPlayerPartyList();
    EnemyPartyList* enemies = _manager->getEnemyPartyList();
    if (players && enemies && players->isReady() && enemies->isReady()) setPhase(5);
}

// Plays the opening event for waves that came through phase 3, which readyBattle leaves without
// starting it. The phase is set first so that the event has phase 6 to return to.
void MissionScene::exitSpBattle() {
    _manager->updateEnemyStatus();
    setPhase(6);
    startScriptMoment(CMissionScript::Moment::BattleOpen, {scriptWave()});
}

// --- the battle

void MissionScene::loopBattle() {
    if (loopBattleEvent()) return;
    if (_manager->isBattleEnd()) {
        BattleState* state = BattleState::shared();
        // The end of a scripted party's battle is not scored as a win or a loss; phase 39 begins
        // the fade that switches the party.
        if (state->isScriptPT()) {
            setPhase(39);
            return;
        }
        // A loss passes this check on a second visit: the first one shows the game over scene and
        // sets _gameOver. If the flag is still set when this runs again, no continue was taken and
        // the battle closes.
        if (!_manager->isPlayerGameOver() || _gameOver) {
            BattleScoreInfoList::shared()->setTurnWin(state->getBattleOrder(), _manager->getPlayerTurnCnt());
            _manager->buffDrawUpdate(false);
            if (!startScriptMoment(CMissionScript::Moment::BattleEnd, {scriptWave()})) setPhase(7);
            return;
        }
        auto* alliance = _manager->getAlliancePartyList();
        if (alliance && !alliance->isDead()) {
            _manager->changeParty(0);
            return;
        }
        if (startScriptMoment(CMissionScript::Moment::GameOver, {})) return;
        // A completion value of 1 bans continues. Without its animation the game over scene is
        // skipped too: _gameOver is set here, and the next pass closes the battle.
        if (_manager->getBattleCompEnd() == 1) {
            _manager->setIsContinueBan(true);
            if (!_manager->getBattleCompEndAnim()) {
                _gameOver = true;
                _manager->setGiveupFlg(true);
            }
        }
        if (!_gameOver) {
            // Saved before the scene is pushed, so the defeat is on record while the player still
            // has to choose.
            saveBattle();
            // The callbacks hold plain pointers to the manager and this scene, so both have to
            // outlive the game over scene.
            MissionBattleManager* manager = _manager.get();
            auto* gameOver = new MissionGameOverScene(_manager->isContinueBan(), [manager] { manager->setGiveupFlg(true); });
            MissionGameOverScene::Battle battle;
            battle.giveUp = [manager] { manager->setGiveupFlg(true); };
            battle.requestContinue = [this] { requestContinue(); };
            battle.removeSpecialGameOver = [manager] { manager->specialBattleGameOverRemove(); };
            battle.missionId = _missionId;
            battle.fieldHeight = _manager->getFieldRect().size.height;
            gameOver->setBattle(std::move(battle));
            pushScene(gameOver, false);
            _gameOver = true;
        }
        return;
    }
    _manager->update();
    updateBgEffectTimers();
    if (_phase == 6)
        if (PlayerPartyList* players = _manager->getPlayerPartyList()) players->touchIndexSort();
}

// A timer drops by one per call and fires on falling below 0: a value of 2 fires on the third call
// and then rests at -1, which means nothing is pending. With the effect turned off in the settings
// both timers stand still.
void MissionScene::updateBgEffectTimers() {
    if (UserConfigInfo::shared()->getBackGroundEffect() == 0) return;
    if (_bgEffectOnTimer >= 0 && --_bgEffectOnTimer < 0) _manager->setBgEffectVisible(true);
    if (_bgEffectOffTimer >= 0 && --_bgEffectOffTimer < 0) _manager->setBgEffectVisible(false);
}

void MissionScene::exitBattle() {
    BattleCutinUtil::skillCutinAllDel();
    // Read before the manager leaves the battle. A loss with a completion value other than 0 does
    // not end the mission here but goes on to phase 8 like a win.
    const bool lost = _manager->isPlayerGameOver();
    BattleItemList::shared()->removeAllObjects();
    _manager->exitBattle(false);
    if (lost && _manager->getBattleCompEnd() == 0) {
        changeMissionResultScene(3, false, false);
        return;
    }
    setPhase(8);
    // loopTreasure does not finish while this flag is set, so it has to be cleared before the
    // remaining boxes are offered again.
    BattleState::shared()->setMimicFlg(false);
    _selectTreasure = nullptr;
    _manager->incTotalPlayerTurnCnt();
    BattleScoreInfoList::shared()->setWinBonus(BattleState::shared()->getBattleOrder(), true);
}

void MissionScene::waitBattleResult() {
    DamageList::shared()->update();
    if (DamageList::shared()->getCount() > 0) return;
    // After a completion value other than 0 the enemies stay on the field here; loopMissionClear
    // removes them.
    if (_manager->getBattleCompEnd() == 0) _manager->removeEnemyParty(!_manager->getBattleEndMonsterAnimeRetain());
    _manager->deleteAutoParty();
    setPhase(9);
}

void MissionScene::initBattleResult() {
    if (isLastBattle()) {
        setPhase(12);
        return;
    }
    _wait = kResultWait;
    _timeout = 0;
    setPhase(10);
}

void MissionScene::loopBattleResult() {
    BattleItemList* items = BattleItemList::shared();
    if (items->getMoveCount() > 0) items->getAll();
    items->update();
    if (waiting()) return;
    // Counting starts once the wait of 20 is over. With items still left, the phase ends on count
    // 121.
    ++_timeout;
    if (items->getCount() == 0 || _timeout > kItemTimeout) setPhase(11);
}

void MissionScene::exitBattleResult() { setPhase(12); }

// --- treasure

void MissionScene::initTreasure() {
    // exitTreasure waits on this value, so a leftover wait would delay the shortcut to phase 16.
    _wait = 0;
    BattleTreasureList* boxes = BattleTreasureList::shared();
    if (boxes->getNotOpenCount() == 0) {
        setPhase(16);
        return;
    }
    _manager->setPlayerPanelMask();
    _manager->updateTurnCntBtn(false);
    // This phase is entered again after a mimic fight, so touch points of an earlier visit are
    // dropped first.
    clearTreasureTouch();
    for (int i = 0; i < boxes->getCount(); ++i) {
        BattleTreasure* box = boxes->getObject(i);
        const engine::Rect r = box->getTouchRect();
        // The tag carries the box's index, so box 2 gets the base plus 2. clearTreasureTouch finds
        // the touch node by the same key.
        _treasureTouch[TAG_TREASURE_BASE + i] = r;
        TouchObject::setTouchPoint(LAYER_TREASURE_TOUCH, r.origin.x, r.origin.y, r.size.width, r.size.height,
                                   TAG_TREASURE_BASE + i);
        box->setTouchAnime();
    }
    showNextButton(!isAutoBattle());
    setPhase(13);
}

void MissionScene::loopTreasure() {
    BattleItemList::shared()->update();
    if (_manager->getBattleCompEnd() != 0) {
        setPhase(22);
        return;
    }
    BattleTreasureList* boxes = BattleTreasureList::shared();
    if (isAutoBattle()) {
        if (UserConfigInfo::shared()->getAutoOpenTreasure() == 0) {
            _wait = kTreasureEraseWait;
            setPhase(22);
            return;
        }
        // Opens at most one box per pass, so a mimic is dealt with before the next box is touched.
        for (BattleTreasure* box : boxes->getList()) {
            if (box->isOpenTreasureBox()) continue;
            openTreasureBox(box);
            break;
        }
    }
    // openTreasureBox may just have moved to phase 17 for a mimic; the phase and flag checks keep
    // that from being overwritten.
    if (_phase == 13 && boxes->getRestCount() == 0 && !BattleState::shared()->getMimicFlg()) {
        showNextButton(false);
        _wait = kTreasureGetWait;
        setPhase(14);
    }
}

void MissionScene::clearTreasureTouch() {
    for (const auto& entry : _treasureTouch)
        if (engine::Node* point = getObjectByTag(LAYER_TREASURE_TOUCH, entry.first)) point->removeFromParent();
    _treasureTouch.clear();
}

// Keeps the _nextButton record and the widget in step. Without a widget the record alone is
// updated.
void MissionScene::showNextButton(bool on) {
    _nextButton.visible = on;
    _nextButton.enabled = on;
    if (!_nextBtn) return;
    _nextBtn->setIsVisible(on);
    _nextBtn->setIsEnable(on);
}

void MissionScene::openTreasureBox(BattleTreasure* box) {
    if (!box || box->isOpenTreasureBox()) return;
    playBattleSound(kSeTreasure);
    box->openTreasureBox();
    // Checked again because the open call may leave the box closed. A mimic group of 0 marks an
    // ordinary box, which needs no phase change.
    if (!box->isOpenTreasureBox() || box->getMimicMonsterGroupID() == 0) return;
    // initBattle builds the mimic party from this box some phases later, so it stays set until
    // exitBattle clears it.
    _selectTreasure = box;
    BattleState::shared()->setMimicFlg(true);
    _wait = kMimicOpenWait;
    setPhase(17);
}

void MissionScene::initTreasureGet() {
    BattleItemList::shared()->update();
    if (waiting()) return;
    BattleItemList::shared()->getAll();
    _timeout = 0;
    setPhase(15);
}

void MissionScene::loopTreasureGet() {
    BattleItemList* items = BattleItemList::shared();
    DamageList::shared()->update();
    items->update();
    if (items->getMoveCount() > 0) items->getAll();
    // The count goes up while items or damage entries remain, and count 301 moves on even with
    // some left.
    if ((items->getCount() == 0 && DamageList::shared()->getCount() == 0) || ++_timeout > kTreasureTimeout) {
        _wait = 0;
        setPhase(16);
    }
}

void MissionScene::initTreasureErase() {
    BattleItemList* items = BattleItemList::shared();
    items->update();
    if (waiting()) return;
    items->getAll();
    // Boxes are erased whether they were opened or not, which is how skipped treasure leaves the
    // field.
    for (BattleTreasure* box : BattleTreasureList::shared()->getList()) {
        box->actionEraseTreasureBox();
        box->setTouchAnimeVisible(false);
    }
    showNextButton(false);
    _timeout = 0;
    setPhase(23);
}

void MissionScene::loopTreasureErase() {
    BattleItemList* items = BattleItemList::shared();
    DamageList::shared()->update();
    items->update();
    if (items->getCount() > 0 || DamageList::shared()->getCount() > 0) {
        items->getAll();
        if (++_timeout <= kTreasureTimeout) return;
    }
    for (BattleTreasure* box : BattleTreasureList::shared()->getList())
        if (!box->isEraseTreasureBox() && _timeout <= kTreasureTimeout) return;
    _wait = kTreasureGetWait;
    setPhase(16);
}

void MissionScene::exitTreasure() {
    if (waiting()) return;
    removeMasks();
    _manager->updateTurnCntBtn(true);
    showNextButton(false);
    clearTreasureTouch();
    // In wave score mode the panel comes first, and exitWaveScoreResult then makes the same choice
    // as the two lines below. The last wave goes to phase 1, where initBattle turns to the mission
    // clear.
    if (BattleState::shared()->getBattleMode() == kModeWaveScore) setPhase(50);
    else if (isLastBattle()) setPhase(1);
    else setPhase(27);
}

// --- mimic

void MissionScene::waitMimicOpen() {
    if (waiting()) return;
    setPhase(18);
}

// Returns to phase 1 with the mimic flag still set, so initBattle builds the mimic party instead
// of a new wave.
void MissionScene::initMimicBattle() {
    _manager->updateTurnCntBtn(true);
    for (BattleTreasure* box : BattleTreasureList::shared()->getList()) box->setTouchAnimeVisible(false);
    BattleItemList::shared()->getAll();
    clearTreasureTouch();
    setPhase(1);
}

void MissionScene::initMimicAppear() {
    removeAppearance();
    if (!isAutoRepeat())
        _appearance = playAppearance("mimmic_appear.ssbp", "mimmic_appear/anime",
                                     static_cast<float>(CommonUtils::getGameCanvasWidth()) / 2,
                                     static_cast<float>(CommonUtils::getGameCanvasHeight()) / 2);
    BattleLog::shared()->incMimicCnt(1);
    stopBattleBgm();
    playBattleSound(kSeMimic);
    setPhase(20);
}

void MissionScene::loopMimicAppear() {
    _manager->sort();
    if (!isAppearanceEnded()) return;
    removeAppearance();
    setPhase(21);
}

void MissionScene::exitMimicAppear() {
    playBattleBgm(kMimicBgm);
    BattleItemList::shared()->getAll();
    // A fresh mimic fight enters phase 6 without readyBattle, which sets the first target for
    // other waves, so the target is chosen here.
    _manager->changeNextTarget();
    setPhase(6);
}

// --- the wave change

void MissionScene::initWipein() {
    if (PlayerPartyList* players = _manager->getPlayerPartyList())
        for (BattleUnit* unit : players->getBattleUnitList()) _manager->updateIsEndActionPanel(unit, true);
    LayerManager* layers = LayerManager::getInstance();
    layers->clear(kLayerBanner, false);
    layers->clear(kLayerBannerCover, false);
    // The wipe may end at once: the phase is set before it starts.
    setPhase(28);
    animFadeOut(1, [this] { exitWipein(); }, false);
}

// Runs as the callback of the fade out, so the old wave is swapped for the next while the field is
// covered.
void MissionScene::exitWipein() {
    LayerManager::getInstance()->clear(kLayerAppearance, false);
    _manager->nextBattleReady();
    resetSpBattle();
    // initBattle raises the order later, so with order 2 current this prepares wave 3.
    readySpBattle(BattleState::shared()->getBattleOrder() + 1);
    if (isAutoRepeat()) {
        setPhase(29);
        return;
    }
    animFadeIn(1);
    setPhase(31);
}

void MissionScene::initInterval() {
    if (isFadeAnim()) return;
    _wait = kIntervalWait;
    setMissionInfo(kLayerBanner, kBannerY, BattleState::shared()->getBattleOrder() + 1, true);
    playBattleSound(kSeBanner);
    setPhase(32);
}

void MissionScene::loopInterval() {
    if (waiting()) return;
    setPhase(35);
}

void MissionScene::exitInterval() { setPhase(29); }

void MissionScene::initWipeout() {
    LayerManager::getInstance()->clear(kLayerBannerCover, false);
    animFadeIn(2);
    setPhase(30);
}

void MissionScene::loopWipeout() {
    if (isFadeAnim()) return;
    clearMissionInfo();
    delFadeData();
    LayerManager* layers = LayerManager::getInstance();
    layers->clear(kLayerBanner, false);
    layers->clear(kLayerBannerCover, false);
    setPhase(isNextBossBattle() ? 36 : 1);
}

// --- boss

void MissionScene::initBossAppear() {
    removeAppearance();
    if (!isAutoRepeat())
        _appearance = playAppearance("boss_appear.ssbp", "boss_appear/anime",
                                     static_cast<float>(CommonUtils::getGameCanvasWidth()) / 2,
                                     static_cast<float>(CommonUtils::getGameCanvasHeight()) / 2);
    // Has to be set before phase 1, where initBattle picks the boss track by it.
    _bossBgm = true;
    stopBattleBgm();
    playBattleSound(kSeBoss);
    setPhase(37);
}

void MissionScene::loopBossAppear() {
    if (!isAppearanceEnded()) return;
    removeAppearance();
    setPhase(38);
}

void MissionScene::exitBossAppear() {
    stopSe();
    setPhase(1);
}

// --- mission clear

void MissionScene::initMissionClear() {
    if (waiting() || isFadeAnim()) return;
    const int compEnd = _manager->getBattleCompEnd();
    // A normal clear has a completion value of 0 and counts as animated. Another value shows the
    // animation if the manager asks for it, and otherwise goes straight to the fill.
    const bool withAnime = compEnd == 0 || _manager->getBattleCompEndAnim();
    if (withAnime) {
        if (!isAutoRepeat()) {
            const bool boss = isBossBattle();
            removeAppearance();
            _appearance = playAppearance(boss ? "congratulations.ssbp" : "battle_win.ssbp",
                                         boss ? "congratulations/anime" : "win/anime",
                                         static_cast<float>(CommonUtils::getGameCanvasWidth()) / 2,
                                         boss ? kCongratulationsY : kWinY);
            _appearancePlayed = true;
            playBattleSound(boss ? kSeCongratulations : kSeWin);
            if (PlayerPartyList* players = _manager->getPlayerPartyList())
                for (BattleUnit* unit : players->getBattleUnitList())
                    if (!unit->isDead()) unit->initWinAnime();
        }
    } else {
        startClearFill();
    }
    stopBattleBgm();
    _wait = kClearWait;
    setPhase(25);
}

void MissionScene::loopMissionClear() {
    // A script's completion with an animation covers the field once it ends.
    if (_appearancePlayed && !_clearFill && _manager->getBattleCompEnd() != 0 && _manager->getBattleCompEndAnim() &&
        isAppearanceEnded()) {
        startClearFill();
        // The wait starts over so that the fill is not cut short by what was left of the first
        // one. _clearFill keeps this block from running twice.
        _wait = kClearWait;
    }
    if (PlayerPartyList* players = _manager->getPlayerPartyList()) players->update(false);
    if (waiting()) return;
    removeAppearance();
    if (_manager->getBattleCompEnd() != 0) _manager->removeEnemyParty(true);
    // The second ending script belongs to the last wave. A completion in an earlier wave goes
    // straight to phase 26.
    if (!isLastBattle() || !startScriptMoment(CMissionScript::Moment::MissionEnd2, {})) setPhase(26);
}

void MissionScene::startClearFill() {
    _clearFill = true;
    GraphicUtils::animFadeOut(kLayerClearFill, kZClearFill, 255, kClearFillSeconds, kClearFillDelay);
}

void MissionScene::exitMissionClear() {
    const bool queued = _script.setSwitchOpenReq();
    changeMissionResultScene(2, false, queued);
}

// --- event fade (a scripted party ended the battle)

void MissionScene::initEventIn() {
    _manager->eventFadeOut(255);
    setPhase(40);
}

void MissionScene::loopEventIn() {
    if (_manager->isEventFadeAnim()) return;
    setPhase(41);
}

void MissionScene::initEventReady() {
    // Done between the two fades, so the change of party is not seen. loopBattle leads here with
    // the scripted party active, so the negated flag asks for the other state.
    _manager->scriptEventPtChange(!BattleState::shared()->isScriptPT(), "", "");
    setPhase(42);
}

void MissionScene::initEventOut() {
    _manager->eventFadeIn();
    setPhase(43);
}

void MissionScene::loopEventOut() {
    if (_manager->isEventFadeAnim()) return;
    setPhase(6);
}

// --- continue

void MissionScene::requestContinue() { setPhase(44); }

void MissionScene::initContinue() {
    removeMasks();
    const std::string base = BattleState::shared()->getBaseBgm();
    if (!base.empty()) playBattleBgm(base);
    if (PlayerPartyList* players = _manager->getPlayerPartyList()) players->continueRevive();
    if (EnemyPartyList* enemies = _manager->getEnemyPartyList()) enemies->forcedEndAction();
    if (!isAutoRepeat()) _manager->autoBattlePlay(false);
    _manager->turnDataInit();
    // Without this reset the next defeat would pass the check in loopBattle and close the battle
    // with no game over scene.
    _gameOver = false;
    _wait = kContinueWait;
    setPhase(45);
}

// Plays back a continue that the mission info counts but the battle log lacks. It follows a
// resume, where initBattle has already started the music and the turn data, so unlike initContinue
// it leaves both alone.
void MissionScene::initSuspendContinue() {
    if (PlayerPartyList* players = _manager->getPlayerPartyList()) players->continueRevive();
    if (EnemyPartyList* enemies = _manager->getEnemyPartyList()) enemies->forcedEndAction();
    _wait = kContinueWait;
    setPhase(47);
}

void MissionScene::loopContinue() {
    if (waiting()) return;
    setPhase(6);
    // Raised before the save so that the saved log has caught up. With 1 continue granted and the
    // log going from 0 to 1, the next resume compares 1 with 1 and does not play the continue
    // again.
    BattleLog::shared()->incContinueCnt(1);
    saveBattle();
}

// --- tutorial and the wave score

void MissionScene::initTutorial() { setPhase(49); }

void MissionScene::initWaveScoreResult() {
    // The check keeps later passes from starting the fade again while this phase waits for it to
    // end.
    if (!isFadeData()) animFadeOut(2, nullptr, false);
    if (isFadeAnim()) return;
    BattleScorePanelDraw* panel = BattleScorePanelDraw::shared();
    panel->setScore(BattleState::shared()->getBattleOrder());
    panel->createMiddleScorePanel();
    panel->middleScorePanelSlideIn();
    setPhase(51);
}

void MissionScene::loopWaveScoreResult() {
    BattleScorePanelDraw* panel = BattleScorePanelDraw::shared();
    if (panel->isPanelSlide()) return;
    panel->update();
    if (panel->isAnimEvent()) return;
    // Without auto battle or auto repeat the panel stays open, and this method does not move on by
    // itself.
    if (isAutoRepeat() || isAutoBattle()) {
        panel->middleScorePanelSlideOut();
        setPhase(52);
    }
}

void MissionScene::exitWaveScoreResult() {
    BattleScorePanelDraw* panel = BattleScorePanelDraw::shared();
    if (panel->isPanelSlide()) return;
    panel->clearPanel();
    // The field is still faded out from initWaveScoreResult. The last wave is faded in here before
    // phase 1, while the way to another wave has its own fades from phase 27 on.
    if (isLastBattle()) {
        animFadeIn(2);
        setPhase(1);
    } else {
        setPhase(27);
    }
}
