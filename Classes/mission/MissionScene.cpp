#include "mission/MissionScene.h"

#include <array>

#include "base/Log.h"
#include "core/Touch.h"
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
#include "battle/MonsterUnit.h"
#include "battle/PlayerPartyList.h"
#include "battle/StateDescLists.h"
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
#include "lib/anime/EdgeAnime.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "master/BattleGroupMst.h"
#include "master/MissionMst.h"
#include "common/TextNumbers.h"
#include "mission/MissionBattleMenuScene.h"
#include "mission/MissionGameOverScene.h"
#include "mission/MissionRepeatCancelCheckScene.h"
#include "mission/MissionResultRoute.h"
#include "player/LocalSaveData.h"
#include "player/MissionLogInfo.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/SuspendManager.h"
#include "player/UserConfigInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserState.h"
#include "rules/GameUtils.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/SpriteButton.h"
#include "ui/TouchObject.h"
#include "ui/UICacheList.h"

namespace {

constexpr char kTag[] = "MissionScene";
constexpr int kModeWaveScore = 11;
constexpr int kModeNoClearSkip = 12;
constexpr int kModeNoLastMission = 99;
constexpr int kLayerAppearance = 11;
constexpr int kZAppearance = 10;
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
constexpr int kLostResumeNotice = 10001;
constexpr int kPlayerPositions = 6;
constexpr int kDeckMembers = 5;
constexpr char kNextFrame[] = "btn_middle_label_next.png";
constexpr int kLayerClearFill = 48;
constexpr int kZClearFill = 1000;
constexpr float kClearFillSeconds = 0.8f;
constexpr float kClearFillDelay = 0.4f;
constexpr float kSpShrink = 0.7f;

bool isSpFramingType(int type) { return type >= 1 && type <= 3; }

}  // namespace

// One row of the phase machine: the phase, its handler, and whether the
// frame ends after it (otherwise the next row is tried with the phase as
// the handler left it).
struct MissionScene::PhaseStep {
    int phase;
    void (MissionScene::*run)();
    bool stop;
};

// Special framing and the event fade end the frame after their handler.
const MissionScene::PhaseStep MissionScene::kFramingSteps[] = {
    {3, &MissionScene::initSpBattlePhase, true}, {4, &MissionScene::waitSpBattle, true},
    {5, &MissionScene::exitSpBattle, true},      {39, &MissionScene::initEventIn, true},
    {40, &MissionScene::loopEventIn, true},      {41, &MissionScene::initEventReady, true},
    {42, &MissionScene::initEventOut, true},     {43, &MissionScene::loopEventOut, true},
};

// The order the phases are tried in each frame; 33 and 34 are never entered.
const MissionScene::PhaseStep MissionScene::kPhaseSteps[] = {
    {6, &MissionScene::loopBattle, false},         {7, &MissionScene::exitBattle, false},
    {8, &MissionScene::waitBattleResult, false},   {9, &MissionScene::initBattleResult, false},
    {10, &MissionScene::loopBattleResult, false},  {11, &MissionScene::exitBattleResult, true},
    {12, &MissionScene::initTreasure, true},       {13, &MissionScene::loopTreasure, false},
    {14, &MissionScene::initTreasureGet, false},   {15, &MissionScene::loopTreasureGet, false},
    {16, &MissionScene::exitTreasure, true},       {17, &MissionScene::waitMimicOpen, false},
    {18, &MissionScene::initMimicBattle, false},   {19, &MissionScene::initMimicAppear, false},
    {20, &MissionScene::loopMimicAppear, false},   {21, &MissionScene::exitMimicAppear, false},
    {22, &MissionScene::initTreasureErase, false}, {23, &MissionScene::loopTreasureErase, false},
    {27, &MissionScene::initWipein, false},        {28, &MissionScene::stayPhase, false},
    {29, &MissionScene::initWipeout, false},       {30, &MissionScene::loopWipeout, false},
    {31, &MissionScene::initInterval, false},      {32, &MissionScene::loopInterval, false},
    {35, &MissionScene::exitInterval, false},      {24, &MissionScene::initMissionClear, false},
    {25, &MissionScene::loopMissionClear, false},  {26, &MissionScene::exitMissionClear, false},
    {36, &MissionScene::initBossAppear, false},    {37, &MissionScene::loopBossAppear, false},
    {38, &MissionScene::exitBossAppear, false},    {44, &MissionScene::initContinue, false},
    {45, &MissionScene::loopContinue, false},      {46, &MissionScene::initSuspendContinue, false},
    {47, &MissionScene::loopContinue, false},      {48, &MissionScene::initTutorial, false},
    {49, &MissionScene::loopTutorial, false},      {50, &MissionScene::initWaveScoreResult, false},
    {51, &MissionScene::loopWaveScoreResult, false}, {52, &MissionScene::exitWaveScoreResult, false},
    {53, &MissionScene::CScript_INIT, false},        {54, &MissionScene::CScript_LOOP, false},
    {55, &MissionScene::CScript_EXIT, false},
};

// --- construction and destruction

MissionScene::MissionScene()
    : _overlays(*this, MissionOverlays::Host{[this] { return getMaxBattleCnt(); }, [this](int n) { _wait = n; },
                                             [this](int p) { setPhase(p); },
                                             [this] { return _manager.get(); }}) {
    _missionId = UserState::shared()->getLastMissionID();
    BattleState* state = BattleState::shared();
    state->setChangeBgImg(0);
    state->setChangeBgEffect(0);
    state->setBaseBgm(std::string());
    state->setChangeBgm(std::string());
    state->setRestartTurnCnt(-1);
    LocalSaveData::shared()->setDataRecovery(true);
    _phaseRoad.push_back({_phase, 0});
    BattleTreasureList::setSelectedBoxHooks(
        {[this] { return _selectTreasure; }, [this](BattleTreasure* box) { _selectTreasure = box; }});
}

MissionScene::~MissionScene() {
    BattleTreasureList::setSelectedBoxHooks({});
    if (_manager) {
        if (_manager->getBattleCompEnd() != 0) {
            _manager->setBattleCompEnd(0);
            _manager->setBattleCompEndAnim(false);
        }
        if (_manager->isLastEnemyBgmOutOff()) fadeOutBattleBgm(0.3f);
    }
    removeAppearance();
    _manager.reset();
    BattleTreasureList::shared()->removeAllObjects();
    EdgeAnimeList::shared()->removeAllAnime();
    SSAnimeList::shared()->removeAllAnime();
    BattleXqbScriptEngineList::shared()->removeAllObjects();
    MissionInfo::shared()->clearAll();
    UICacheList::shared()->removeAllObjects();
    LocalSaveData::shared()->setDataRecovery(false);
}

MissionBattleManager* MissionScene::createBattleManager() { return new MissionBattleManager(); }

void MissionScene::initialize() {
    BattleBaseScene::initialize();
    BattleState* state = BattleState::shared();
    state->setBattleOrder(0);
    state->setMimicFlg(false);
    BuffDescList::shared()->loadCsvList();
    BadStateDescList::shared()->loadCsvList();

    _manager = engine::adoptRef(createBattleManager());
    _manager->setBattleScene(this);
    startResume();

    for (const char* path : {"layout/battleinfo/BattleItemInfo.csv", "layout/battleinfo/BattleMenu.csv",
                             "layout/battle/BattleCutin.csv"})
        loadBattleLayout(path);
    _manager->initialize(this);
    if (!_resuming) readySpBattle(1);

    const engine::Rect panel = _manager->getPartyPanelRect();
    _nextButton.rect = engine::Rect(panel.origin.x + (panel.size.width - 200) / 2, panel.origin.y, 200, 0);
    _nextBtn = SpriteButton::createWithSpriteFrameName(LAYER_NEXT_BTN, _nextButton.rect.origin.x,
                                                       _nextButton.rect.origin.y, TAG_NEXT_BTN, kNextFrame, kNextFrame);
    showNextButton(false);

    _manager->setBgEffectVisible(UserConfigInfo::shared()->getBackGroundEffect() != 0);
    if (isAutoRepeat()) _manager->autoBattlePlay(true);

    // The hook goes in first: a script's main body may end the mission in
    // the step setup runs.
    _script.setResultChange([this](int kind, int flag, bool queued) {
        changeMissionResultScene(kind, flag != 0, queued);
    });
    _script.setup(CMissionScript::kScriptType, _manager.get(), this);
    _script.getScript().loadTrgEvtDisableList(_trgEvtDisableList);
    _trgEvtDisableList.clear();
    _manager->startFadeOut();
    _initialized = true;
}

void MissionScene::startResume() {
    UserState* user = UserState::shared();
    SuspendManager* suspend = SuspendManager::shared();
    if (!user->getRestartFlg()) {
        const MissionMst* mission = MissionMstList::shared()->getObjectWithMissionID(_missionId);
        if (mission && BattleState::shared()->getBattleMode() != kModeNoLastMission) {
            user->setLastMissionID(_missionId);
            LocalSaveData::shared()->saveHomeCustomize();
        }
        suspend->deleteMissionBattleData();
        return;
    }
    if (suspend->isRestartMission()) {
        user->setFunctionType(UserMissionInfo::shared()->getFunctionType());
        suspend->restartMissionReady();
        _missionId = BattleState::shared()->getMissionId();
        if (const MissionMst* mission = MissionMstList::shared()->getObjectWithMissionID(_missionId))
            user->setLastDungeonID(mission->getAreaID());
        _trgEvtDisableList = SuspendScriptInfo::shared()->GetLoadData();
        SuspendScriptInfo::shared()->ClrLoadData();
        _resuming = true;
        ENGINE_LOGI(kTag, "mission %d resumes in wave %d", _missionId, BattleState::shared()->getBattleOrder());
        return;
    }
    // The record was lost (or never written): the player is told before the
    // quest starts again from wave 1, rather than finding it silently reset.
    user->setRestartFlg(false);
    ENGINE_LOGW(kTag, "%s", kResumeLostLog);
    changeNoticeScene(kLostResumeNotice, kResumeLostNotice, true, std::string());
}

// --- the frame

void MissionScene::setPhase(int phase) {
    if (phase == _phase) return;
    _phase = phase;
    _phaseRoad.push_back({phase, _frames});
}

bool MissionScene::waiting() {
    if (_wait <= 0) return false;
    --_wait;
    return true;
}

bool MissionScene::isAutoRepeat() const { return MissionRepeatConfigInfo::shared()->getAutoRepeatFlg(); }
bool MissionScene::isAutoBattle() const { return BattleState::shared()->isAutoBattle(false); }

void MissionScene::updateEvent() {
    if (!_manager) return;
    ++_frames;
    _frameEnded = false;
    _script.step(1.0f / 60);
    if (_phase != 1) BattlePlusDraw::shared()->update();
    if (_manager->getGiveupFlg()) {
        SuspendManager::shared()->deleteAll();
        changeMissionResultScene(3, false, false);
        return;
    }
    readHostRequests();
    if (_phase == 1) {
        const int preBattle = _script.ask(CMissionScript::Moment::PreBattle, {scriptWave() + 1});
        initBattle();
        // Only before a wave's own ready step: a resumed wave has had its
        // event, and a mission's end (phase 24) or a mimic has none.
        if (preBattle >= 0 && !_resuming && _phase == 2) {
            const CMissionScript::MomentRow& row = CMissionScript::momentRow(CMissionScript::Moment::PreBattle);
            _script.getScript().setPendingTrigger(preBattle);
            CScript_SetStateBattleScript(row.returnPhase, row.startDelay);
            return;
        }
    }
    if (_phase == 2) {
        readyBattle();
        return;
    }
    if (_manager->isStartFadeAnim()) return;
    for (const PhaseStep& step : kFramingSteps) {
        if (_phase != step.phase) continue;
        (this->*step.run)();
        return;
    }
    for (const PhaseStep& step : kPhaseSteps) {
        if (_phase != step.phase) continue;
        (this->*step.run)();
        if (step.stop || _frameEnded) return;
    }
    // The overlay counts the notice down twice per call, as the game always
    // did: the notice lasts half its nominal frames.
    _overlays.updateFirstAttackNotice();
    _overlays.updateMonsterSkillName();
}

// --- wave start

void MissionScene::initBattle() {
    // The phase a wave start leads to is set once, so the road names it alone.
    BattleState* state = BattleState::shared();
    const int seed = UserMissionInfo::shared()->getRandomSeed();
    state->setRandomSeed(seed == -1 ? 0 : seed);
    if (_resuming) {
        setPhase(2);
        initSuspendBattle();
    } else {
        if (state->getMimicFlg()) {
            setPhase(19);
            _manager->createMimicParty(_selectTreasure);
        } else if (isLastBattle()) {
            if (startScriptMoment(CMissionScript::Moment::MissionEnd1, {})) return;
            _wait = isBossBattle() ? kBossClearWait : 0;
            setPhase(24);
            return;
        } else {
            setPhase(2);
            state->incBattleOrder(1);
            _manager->createMonsterParty();
            BattleTreasureList::shared()->removeAllObjects();
        }
        _manager->initBattle();
    }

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
    SuspendScriptInfo::shared()->SetSuspendData(_script.getScript().makeTrgEvtDisableList());
    _manager->createSuspendData(true);

    EnemyPartyList* enemies = _manager->getEnemyPartyList();
    EnemyParty* first = enemies ? enemies->getActiveParty() : nullptr;
    if (first && first->isFirstAttack() && first->isFirstAttackMsg()) setFirstAttackNotice();
    _bgEffectOnTimer = -1;
    _bgEffectOffTimer = -1;
    _manager->turnDataInit();
}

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
        setPhase(!_resuming && isSpFramingType(sp->getSpInfoType()) ? 3 : next);
        user->setRestartFlg(false);
        _resuming = false;
        return;
    }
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
        if (state->isScriptPT()) {
            setPhase(39);
            return;
        }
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
        if (_manager->getBattleCompEnd() == 1) {
            _manager->setIsContinueBan(true);
            if (!_manager->getBattleCompEndAnim()) {
                _gameOver = true;
                _manager->setGiveupFlg(true);
            }
        }
        if (!_gameOver) {
            saveBattle();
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

void MissionScene::updateBgEffectTimers() {
    if (UserConfigInfo::shared()->getBackGroundEffect() == 0) return;
    if (_bgEffectOnTimer >= 0 && --_bgEffectOnTimer < 0) _manager->setBgEffectVisible(true);
    if (_bgEffectOffTimer >= 0 && --_bgEffectOffTimer < 0) _manager->setBgEffectVisible(false);
}

void MissionScene::exitBattle() {
    BattleCutinUtil::skillCutinAllDel();
    const bool lost = _manager->isPlayerGameOver();
    BattleItemList::shared()->removeAllObjects();
    _manager->exitBattle(false);
    if (lost && _manager->getBattleCompEnd() == 0) {
        changeMissionResultScene(3, false, false);
        return;
    }
    setPhase(8);
    BattleState::shared()->setMimicFlg(false);
    _selectTreasure = nullptr;
    _manager->incTotalPlayerTurnCnt();
    BattleScoreInfoList::shared()->setWinBonus(BattleState::shared()->getBattleOrder(), true);
}

void MissionScene::waitBattleResult() {
    DamageList::shared()->update();
    if (DamageList::shared()->getCount() > 0) return;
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
    ++_timeout;
    if (items->getCount() == 0 || _timeout > kItemTimeout) setPhase(11);
}

void MissionScene::exitBattleResult() { setPhase(12); }

// --- treasure

void MissionScene::initTreasure() {
    _wait = 0;
    BattleTreasureList* boxes = BattleTreasureList::shared();
    if (boxes->getNotOpenCount() == 0) {
        setPhase(16);
        return;
    }
    _manager->setPlayerPanelMask();
    _manager->updateTurnCntBtn(false);
    clearTreasureTouch();
    for (int i = 0; i < boxes->getCount(); ++i) {
        BattleTreasure* box = boxes->getObject(i);
        const engine::Rect r = box->getTouchRect();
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
        for (BattleTreasure* box : boxes->getList()) {
            if (box->isOpenTreasureBox()) continue;
            openTreasureBox(box);
            break;
        }
    }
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
    if (!box->isOpenTreasureBox() || box->getMimicMonsterGroupID() == 0) return;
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
    if (BattleState::shared()->getBattleMode() == kModeWaveScore) setPhase(50);
    else if (isLastBattle()) setPhase(1);
    else setPhase(27);
}

// --- mimic

void MissionScene::waitMimicOpen() {
    if (waiting()) return;
    setPhase(18);
}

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

void MissionScene::exitWipein() {
    LayerManager::getInstance()->clear(kLayerAppearance, false);
    _manager->nextBattleReady();
    resetSpBattle();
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
        _wait = kClearWait;
    }
    if (PlayerPartyList* players = _manager->getPlayerPartyList()) players->update(false);
    if (waiting()) return;
    removeAppearance();
    if (_manager->getBattleCompEnd() != 0) _manager->removeEnemyParty(true);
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

// --- what the battle asks of its host

void MissionScene::readHostRequests() {
    bool pushed = false;
    _manager->takeHostRequests([&](const std::string& request) {
        const std::vector<std::string> words = CommonUtils::split(request, " ");
        if (words.size() == 2 && words[0] == "se") {
            if (words[1] == "ok") playOkSe();
            else if (words[1] == "cancel") playCancelSe();
            else return false;
            return true;
        }
        if (words.size() < 2 || words[0] != "scene") return false;
        // One screen a frame: a second tap queued in the same frame finds it open.
        if (words[1] == "MissionBattleMenuScene") {
            const auto flag = [&](size_t i) { return i < words.size() && text_numbers::readInt(words[i]) != 0; };
            if (!pushed) openBattleMenu(flag(2), flag(3));
            pushed = true;
            return true;
        }
        if (words[1] == "BattleItemTargetSelectScene" && words.size() == 3) {
            if (!pushed) openItemTargetSelect(text_numbers::readInt(words[2]));
            pushed = true;
            return true;
        }
        if (words[1] == "MissionRepeatCancelCheckScene") {
            if (!pushed) openRepeatCancelCheck();
            pushed = true;
            return true;
        }
        if (words[1] == "BattleBuffListScene") {
            if (!pushed) pushed = openStatusSheet(words);
            return true;
        }
        if (words[1] == "XqbSelectScene") {
            if (!pushed) _manager->pushSceneXqbSelectScene();
            pushed = true;
            return true;
        }
        return false;
    });
}

void MissionScene::openBattleMenu(bool formationLocked, bool arena) {
    auto* menu = new MissionBattleMenuScene(_manager.get());
    menu->setParam(formationLocked, arena);
    MissionBattleMenuScene::Host host;
    host.showWaveBanner = [this] { showMenuWaveBanner(); };
    host.clearWaveBanner = [this] { clearMissionInfo(); };
    menu->setHost(std::move(host));
    pushScene(menu, false);
}

// The battle order counts the wave being fought from 1 (it is 0 only before
// the first); the banner between waves names the coming one, order + 1.
void MissionScene::showMenuWaveBanner() { setMissionInfo(MENU_BANNER_LAYER, 0, getNowBattleCnt(), false); }

bool MissionScene::openStatusSheet(const std::vector<std::string>& words) {
    if (words.size() < 4) return false;
    const int base = text_numbers::readInt(words[2]);
    const int index = text_numbers::readInt(words[3]);
    const bool enemy = words.size() > 4 && words[4] == "enemy";
    BattleUnit* unit = nullptr;
    if (enemy) {
        EnemyPartyList* enemies = _manager->getEnemyPartyList();
        const std::vector<BattleUnit*> units = enemies ? enemies->getBattleUnitList() : std::vector<BattleUnit*>();
        if (index >= 0 && static_cast<size_t>(index) < units.size()) unit = units[static_cast<size_t>(index)];
    } else if (PlayerPartyList* players = _manager->getPlayerPartyList()) {
        BattleParty* party = index >= 0 ? players->getBattleParty(index / BattleBuffListScene::PAGE_STRIDE) : nullptr;
        if (party) unit = party->getBattleUnitWithPosition(index % BattleBuffListScene::PAGE_STRIDE);
    }
    if (!unit || unit->isDead()) return false;
    auto* sheet = new BattleBuffListScene(_manager.get());
    sheet->setParam(base, unit, index);
    pushScene(sheet, false);
    return true;
}

void MissionScene::openItemTargetSelect(int slot) {
    auto* choice = new BattleItemTargetSelectScene();
    choice->setParam(slot);
    pushScene(choice, false);
}

void MissionScene::openRepeatCancelCheck() {
    auto* check = new MissionRepeatCancelCheckScene();
    // Either answer shows the stop button as the repetition now stands.
    check->answerCallback = [manager = _manager](bool) {
        if (manager) manager->updateAutoRepeatStopBtn();
    };
    pushScene(check, false);
}

void MissionScene::initContinue() {
    removeMasks();
    const std::string base = BattleState::shared()->getBaseBgm();
    if (!base.empty()) playBattleBgm(base);
    if (PlayerPartyList* players = _manager->getPlayerPartyList()) players->continueRevive();
    if (EnemyPartyList* enemies = _manager->getEnemyPartyList()) enemies->forcedEndAction();
    if (!isAutoRepeat()) _manager->autoBattlePlay(false);
    _manager->turnDataInit();
    _gameOver = false;
    _wait = kContinueWait;
    setPhase(45);
}

void MissionScene::initSuspendContinue() {
    if (PlayerPartyList* players = _manager->getPlayerPartyList()) players->continueRevive();
    if (EnemyPartyList* enemies = _manager->getEnemyPartyList()) enemies->forcedEndAction();
    _wait = kContinueWait;
    setPhase(47);
}

void MissionScene::loopContinue() {
    if (waiting()) return;
    setPhase(6);
    BattleLog::shared()->incContinueCnt(1);
    saveBattle();
}

// --- tutorial and the wave score

void MissionScene::initTutorial() { setPhase(49); }

void MissionScene::initWaveScoreResult() {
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
    if (isAutoRepeat() || isAutoBattle()) {
        panel->middleScorePanelSlideOut();
        setPhase(52);
    }
}

void MissionScene::exitWaveScoreResult() {
    BattleScorePanelDraw* panel = BattleScorePanelDraw::shared();
    if (panel->isPanelSlide()) return;
    panel->clearPanel();
    if (isLastBattle()) {
        animFadeIn(2);
        setPhase(1);
    } else {
        setPhase(27);
    }
}

// --- saving

bool MissionScene::encodeSuspendData() { return SuspendManager::shared()->suspendMission(); }

bool MissionScene::checkSuspend() const { return UserState::shared()->getRestartFlg(); }

void MissionScene::saveBattle() {
    if (encodeSuspendData()) return;
    // The battle goes on; the manager writes again at its next save point,
    // so a resume finds the latest state rather than an older one.
    CommonUtils::leaveBreadcrumb(kSaveFailedCrumb);
    _manager->createSuspendData(false);
}

// --- the script's events

int MissionScene::scriptWave() const { return BattleState::shared()->getBattleOrder(); }

std::vector<BattleUnit*> MissionScene::firstEnemyUnits() const {
    std::vector<BattleUnit*> units;
    EnemyPartyList* enemies = _manager ? _manager->getEnemyPartyList() : nullptr;
    BattleParty* party = enemies ? enemies->getBattleParty(0) : nullptr;
    if (!party) return units;
    for (int position = 0; position < kPlayerPositions; ++position)
        if (BattleUnit* unit = party->getBattleUnitWithPosition(position)) units.push_back(unit);
    return units;
}

void MissionScene::CScript_SetStateBattleScript(int returnPhase, int startDelay) {
    _scriptReturnPhase = returnPhase;
    _scriptStartDelay = startDelay;
    setPhase(53);
}

bool MissionScene::startScriptMoment(CMissionScript::Moment moment, const CMissionScript::MomentArgs& args) {
    if (_scriptReturnPhase >= 0) return false;
    const int position = _script.ask(moment, args);
    if (position < 0) return false;
    CBtlScript& script = _script.getScript();
    script.setPendingTrigger(position);
    if (args.unit) script.setEventUnit(args.unit);
    const CMissionScript::MomentRow& row = CMissionScript::momentRow(moment);
    CScript_SetStateBattleScript(row.returnPhase, row.startDelay);
    return true;
}

void MissionScene::setScriptSuppression(bool on) {
    BattleState* state = BattleState::shared();
    state->setPetChaseActInvalid(on);
    state->setAutoBattleActInvalid(on);
    state->setHeadIconInvalid(on);
    if (MonsterPanelManager* panels = _manager->getMonsterPanelManager()) panels->updateStateIcon();
}

void MissionScene::CScript_INIT() {
    _manager->updateAutoBattleBtnValid(false);
    if (DamageList::shared()->getCount() > 0 && _scriptStartDelay > 0) {
        --_scriptStartDelay;
        return;
    }
    _scriptStartDelay = 0;
    setPhase(54);
    setScriptSuppression(true);
    _scriptEventRoad.push_back({_script.getScript().getPendingTrigger(), _scriptReturnPhase, _frames});
    _script.beginEvent();
}

void MissionScene::CScript_LOOP() {
    DamageList::shared()->update();
    if (_script.isEventBlockFinished()) setPhase(55);
}

void MissionScene::CScript_EXIT() {
    _manager->resume();
    _manager->updateAutoBattleBtnValid(true);
    _script.endEvent();
    setScriptSuppression(false);
    const int returnPhase = _scriptReturnPhase;
    _scriptReturnPhase = -1;
    setPhase(returnPhase);
    if (scriptEventEndCheck()) _frameEnded = true;
}

bool MissionScene::CScript_SetScript(int wave, MonsterUnit* unit) {
    if (unit && startScriptMoment(CMissionScript::Moment::EnemyHp, {wave, unit})) return true;
    return startScriptMoment(CMissionScript::Moment::EnemyAI, {wave, unit});
}

bool MissionScene::monsterBattleEvent(int regularEvent, BattleUnit* unit, bool allowDead) {
    if (_scriptReturnPhase >= 0) return false;
    const int position = _script.regularEventFor(regularEvent, unit, allowDead);
    if (position < 0) return false;
    _script.getScript().setPendingTrigger(position);
    _script.getScript().setEventUnit(unit);
    const CMissionScript::MomentRow& row = CMissionScript::momentRow(CMissionScript::Moment::Regularly);
    CScript_SetStateBattleScript(row.returnPhase, row.startDelay);
    return true;
}

bool MissionScene::loopBattleEvent() {
    for (BattleUnit* unit : firstEnemyUnits())
        if (unit->getHp() <= 0 && startScriptMoment(CMissionScript::Moment::EnemyDeath, {scriptWave(), unit}))
            return true;
    BattleManager::RegularEvent event;
    if (!_manager->takeRegularEvent(&event)) return false;
    return monsterBattleEvent(event.number, event.unit.get(), event.allowDead);
}

bool MissionScene::scriptEventEndCheck() {
    return _script.forEachDefenceEnd(
        [this](int number, BattleUnit* unit) { return monsterBattleEvent(number, unit, false); });
}

// The manager saves by itself; the host only asks the script.
void MissionScene::changeTurn() {
    if (!_manager) return;
    if (BattleState::shared()->getTutorialMode() == 1 && _manager->getTurnCnt() == 1) _manager->tutoLabelDraw();
    const int wave = scriptWave();
    if (startScriptMoment(CMissionScript::Moment::ChangeTurn,
                          {wave, nullptr, _manager->getPlayerTurnCnt(), _manager->getNowTurn()}))
        return;
    for (BattleUnit* unit : firstEnemyUnits())
        if (unit->getHp() > 0 && CScript_SetScript(wave, dynamic_cast<MonsterUnit*>(unit))) return;
}

void MissionScene::checkBattleScript(BattleUnit* unit) {
    if (!unit || unit->isPlayerUnit() || !_manager) return;
    CScript_SetScript(scriptWave(), dynamic_cast<MonsterUnit*>(unit));
}

// --- the end

void MissionScene::changeMissionResultScene(int endType, bool stayInScene, bool throughStepScene) {
    std::string road;
    for (const PhaseEntry& entry : _phaseRoad) road += (road.empty() ? "" : " ") + std::to_string(entry.phase);
    ENGINE_LOGI(kTag, "mission %d ends with result %d after phases %s", _missionId, endType, road.c_str());
    UserMissionInfo::shared()->setMissionResultKind(endType);
    MissionSkillLogInfoList::shared()->removeAllObjects();
    MissionSerifLogInfoList::shared()->removeAllObjects();
    writeBackFormation();
    if (stayInScene) {
        BattleLog::shared()->setClearTurnInfo(_manager ? _manager->getPlayerTurnCnt() : 0, isLastBattle());
    } else {
        changeToResults(mission_result::STEP_START, throughStepScene);
    }
    if (_manager)
        if (PlayerPartyList* players = _manager->getPlayerPartyList()) players->exitMission();
}

void MissionScene::changeToResults(int sceneId, bool throughStepScene) {
    if (throughStepScene) changeStepSceneWithFadeBlack(sceneId);
    else changeSceneWithFadeBlack(sceneId);
}

int MissionScene::formationOrder(int position, const std::array<bool, 6>& support) {
    if (position != kPlayerPositions - 1) return position;
    for (int p = 0; p < kPlayerPositions; ++p)
        if (support[p]) return p;
    return 0;
}

void MissionScene::writeBackFormation() {
    if (!_manager || !BattleState::shared()->isPlayNormalMission()) return;
    PlayerPartyList* players = _manager->getPlayerPartyList();
    if (!players) return;
    UserMissionInfo* info = UserMissionInfo::shared();
    for (int index = 0; index < players->getCount(); ++index) {
        BattleParty* party = players->getBattleParty(index);
        UserPartyDeck* deck =
            UserPartyDeckList::shared()->getObject(info->getDeckType(), info->getDeckNo(index + 1), index + 1);
        if (!party || !deck) continue;
        std::array<bool, 6> support{};
        for (int p = 0; p < kPlayerPositions; ++p) {
            BattleUnit* unit = party->getBattleUnitWithPosition(p);
            support[p] = unit && unit->isReinforcement();
        }
        // Members first, orders after: a changed order must not find the same member again.
        std::vector<std::pair<UserPartyInfo*, int>> moves;
        for (int order = 0; order < kDeckMembers; ++order) {
            UserPartyInfo* member = deck->getObjectWithOrder(order);
            if (!member) continue;
            for (BattleUnit* unit : party->getBattleUnitList()) {
                const bool same = member->isGuest() ? unit->getGuestID() == member->getGuestIDOfBattleUnit()
                                                    : unit->getUserUnitID() == member->getUserUnitID();
                if (!same) continue;
                if (!unit->isReinforcement()) moves.emplace_back(member, formationOrder(unit->getPartyPosition(), support));
                break;
            }
        }
        for (const auto& [member, order] : moves) member->setDispOrder(order);
    }
}

// --- queries

bool MissionScene::isLastBattle() {
    return (_manager && _manager->getBattleCompEnd() != 0) ||
           BattleState::shared()->getBattleOrder() >= getMaxBattleCnt();
}

bool MissionScene::isBossBattle() const {
    const BattleGroupMst* row =
        BattleGroupMstList::shared()->getObjectWithMissionID(_missionId, BattleState::shared()->getBattleOrder());
    return row && row->getBossFlg();
}

bool MissionScene::isNextBossBattle() const {
    const BattleGroupMst* row =
        BattleGroupMstList::shared()->getObjectWithMissionID(_missionId, BattleState::shared()->getBattleOrder() + 1);
    return row && row->getBossFlg();
}

int MissionScene::getMaxBattleCnt() const { return BattleGroupMstList::shared()->getCount(_missionId); }
int MissionScene::getNowBattleCnt() const { return BattleState::shared()->getBattleOrder(); }

engine::Rect MissionScene::getFieldRect() const { return _manager ? _manager->getFieldRect() : engine::Rect(); }

// --- sound and announcements

void MissionScene::playBattleSound(int id) { playSeAllocBattle(id, false); }
void MissionScene::playBattleBgm(const std::string& name) { playBgm(name, false); }
void MissionScene::playBattleBgm(int id) { playBgm(id); }
void MissionScene::stopBattleBgm() { stopBgm(); }

SSAnime* MissionScene::playAppearance(const std::string& file, const std::string& anime, float x, float y) {
    return GameUtils::createEffectSpriteStudio(file, anime, x, y, kLayerAppearance, kZAppearance, 1);
}

bool MissionScene::isAppearanceEnded() const {
    SSAnime* player = _appearance.get();
    return !player || !player->isValid() || player->getEndFlg() || (player->isStart() && !player->isPlaying());
}

void MissionScene::removeAppearance() {
    if (!_appearance) return;
    _appearance->removeFromParent();
    _appearance.reset();
}

void MissionScene::removeMasks() {
    if (_manager) _manager->removePlayerPanelMask();
}

// --- touches

void MissionScene::touchBeganChild(engine::Touch* touch, engine::Event* event) {
    if (!_manager || _manager->getGiveupFlg()) return;
    _script.getScript().SetTouch();
    if (_manager->isScreenEventScroll()) return;
    _touchBeganPos = touch->getLocationInView();
    switch (_phase) {
        case 25:
            if (BattleState::shared()->getBattleMode() != kModeNoClearSkip) _wait = 0;
            break;
        case 6:
            _manager->onTouchBegan(touch, event);
            break;
        case 13: {
            for (const auto& entry : _treasureTouch) {
                const int tag = entry.first;
                if (!isTouchTag(touch, LAYER_TREASURE_TOUCH, tag)) continue;
                BattleTreasure* box = BattleTreasureList::shared()->getObject(tag - TAG_TREASURE_BASE);
                if (!box || box->isOpenTreasureBox()) continue;
                _selectTreasure = box;
                openTreasureBox(box);
                return;
            }
            if (_nextButton.enabled && isTouchTag(touch, LAYER_NEXT_BTN, TAG_NEXT_BTN)) {
                playOkSe();
                _wait = kTreasureEraseWait;
                setPhase(22);
            }
            break;
        }
        case 51:
            BattleScorePanelDraw::shared()->middleScorePanelSlideOut();
            setPhase(52);
            break;
        case 49:
            _flick = false;
            break;
        default:
            break;
    }
}

namespace {
bool isOpening(int phase) { return phase >= 1 && phase <= 5; }
}  // namespace

void MissionScene::touchMovedChild(engine::Touch* touch, engine::Event* event) {
    if (_manager && !isOpening(_phase) && !_manager->isScreenEventScroll()) _manager->onTouchMoved(touch, event);
}

void MissionScene::touchLongChild(engine::Touch* touch, engine::Event* event) {
    if (!_manager || isOpening(_phase) || _manager->isScreenEventScroll()) return;
    if (_manager->isTutoMission() || _manager->isPortionTuto() || (_phase >= 53 && _phase <= 55)) return;
    _manager->onTouchLong(touch, event);
    _longTouch = true;
}

void MissionScene::touchEndedChild(engine::Touch* touch, engine::Event*) {
    if (!_manager || isOpening(_phase)) return;
    _manager->autoTouchEnd(touch);
    _longTouch = false;
}

void MissionScene::touchEnded2Child(engine::Touch* touch, engine::Event* event) {
    if (_manager) _manager->onTouchEnded(touch, event);
    _longTouch = false;
}

void MissionScene::touchCancelledChild(engine::Touch* touch, engine::Event* event) {
    if (_manager) _manager->onTouchCancelled(touch, event);
}

void MissionScene::onTouchAndroidBackKey() { touchBackPressed(); }

bool MissionScene::touchBackPressed() {
    if (!_manager) return true;
    if (_phase == 6 && !_manager->isTurnInterval(false) && isAutoBattle()) {
        _manager->autoBattlePlay(false);
        ENGINE_LOGI(kTag, "%s", kRemoveAutoLog);
        return true;
    }
    if (_manager->isMenuBtnEnable() && !_manager->isEventMission() && !_manager->isTutoMission() &&
        !_manager->isPortionTuto() && !BattleState::shared()->isAutoBattleActInvalid())
        _manager->showBattleMenu();
    return true;
}

// --- the screens around the battle

void MissionScene::noticeOK(int id) {
    if (id == kLostResumeNotice) return;
    GameScene::noticeOK(id);
}

void MissionScene::confirmAnswerYes(int id) {
    if (_manager) _manager->confirmAnswerYes(id);
}

void MissionScene::confirmAnswerNo(int id) {
    if (_manager) _manager->confirmAnswerNo(id);
}

void MissionScene::scriptEvent(const std::string&, const std::string&) { _scriptEventQueries = 0; }

bool MissionScene::isFinishedScriptEvent(const std::string& name, const std::string&) {
    if (name == "change_mission_scene") return !isSlideOutLayer();
    if (name == "tuto6_bat2_long_touch") return _longTouch;
    if (name == "tuto6_bat2_flick") return _flick;
    return _scriptEventQueries++ > 0;
}

void MissionScene::onSceneVisible() {
    BattleBaseScene::onSceneVisible();
    if (!_initialized) {
        LayerManager::getInstance()->removeAllGameLayer();
        return;
    }
    if (!_manager) return;
    if (_manager->getGiveupFlg()) _manager->setPlayerPanelMask();
    _manager->setBgEffectVisible(UserConfigInfo::shared()->getBackGroundEffect() != 0);
}

void MissionScene::onSceneInvisible() {
    if (_manager) _manager->specialBattleGameOverRemove();
    EdgeAnimeList::shared()->removeAllAnime();
    LayerManager::getInstance()->removeAllGameLayer();
}
