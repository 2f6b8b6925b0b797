// The mission battle host: construction, the frame and its phase table, the
// screens the battle asks for, the queries, touches and visibility.
#include "mission/MissionScene.h"

#include "base/Log.h"
#include "core/Touch.h"
#include "battle/BattleItemList.h"
#include "battle/BattleParty.h"
#include "battle/BattleState.h"
#include "battle/BattleTreasure.h"
#include "battle/BattleUnit.h"
#include "battle/DamageList.h"
#include "battle/EnemyPartyList.h"
#include "battle/MissionBattleManager.h"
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
#include "player/LocalSaveData.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/SuspendManager.h"
#include "player/UserConfigInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserState.h"
#include "rules/GameUtils.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/SpriteButton.h"
#include "ui/TouchObject.h"
#include "ui/UICacheList.h"

namespace {

constexpr char kTag[] = "MissionScene";
constexpr int kModeNoClearSkip = 12;
// In this battle mode startResume leaves the stored last mission id and the saved home data
// untouched.
constexpr int kModeNoLastMission = 99;
constexpr int kLayerAppearance = 11;
constexpr int kZAppearance = 10;
// Value loaded into _wait when the player taps next in the treasure phase, just before the move to
// phase 22.
constexpr int kTreasureEraseWait = 10;
// Identifies the lost-record notice. startResume raises it and noticeOK swallows it, so both must
// use the same id.
constexpr int kLostResumeNotice = 10001;
constexpr char kNextFrame[] = "btn_middle_label_next.png";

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
    // Provisional for a resumed battle: startResume replaces it with the id held in the restored
    // battle state.
    _missionId = UserState::shared()->getLastMissionID();
    BattleState* state = BattleState::shared();
    state->setChangeBgImg(0);
    state->setChangeBgEffect(0);
    state->setBaseBgm(std::string());
    state->setChangeBgm(std::string());
    state->setRestartTurnCnt(-1);
    // Stays on for the lifetime of the scene; the destructor turns it off again as its last step.
    LocalSaveData::shared()->setDataRecovery(true);
    // setPhase records changes only, so the starting phase has to be entered by hand or the road
    // would begin with the second phase.
    _phaseRoad.push_back({_phase, 0});
    // The box list reaches _selectTreasure through these two functions instead of keeping a
    // selection of its own here. They capture a plain pointer to this scene, so they must be taken
    // back before the scene is gone.
    BattleTreasureList::setSelectedBoxHooks(
        {[this] { return _selectTreasure; }, [this](BattleTreasure* box) { _selectTreasure = box; }});
}

MissionScene::~MissionScene() {
    // Comes first because the hooks point into this object: nothing the teardown below triggers in
    // the box list may call back into a scene that is being destroyed.
    BattleTreasureList::setSelectedBoxHooks({});
    // A scene destroyed before initialize ran has no manager, and the steps that need one are
    // skipped.
    if (_manager) {
        if (_manager->getBattleCompEnd() != 0) {
            _manager->setBattleCompEnd(0);
            _manager->setBattleCompEndAnim(false);
        }
        if (_manager->isLastEnemyBgmOutOff()) fadeOutBattleBgm(0.3f);
    }
    removeAppearance();
    // Drops only this scene's reference. The repeat-cancel screen's callback holds its own, so the
    // manager can live on until that is released.
    _manager.reset();
    // From here on the shared lists are emptied. They belong to no single scene, so whatever
    // stayed in them would still be there for the next one.
    BattleTreasureList::shared()->removeAllObjects();
    EdgeAnimeList::shared()->removeAllAnime();
    SSAnimeList::shared()->removeAllAnime();
    BattleXqbScriptEngineList::shared()->removeAllObjects();
    MissionInfo::shared()->clearAll();
    UICacheList::shared()->removeAllObjects();
    LocalSaveData::shared()->setDataRecovery(false);
}

// The caller adopts the returned pointer without adding a reference, so an override must return a
// newly created object that nobody else owns.
MissionBattleManager* MissionScene::createBattleManager() { return new MissionBattleManager(); }

// Order matters throughout. The battle state is reset first, the manager is created, startResume
// may then restore a saved battle, and only after that does the manager initialize. The script
// comes last because its setup takes the manager and may already end the mission.
void MissionScene::initialize() {
    BattleBaseScene::initialize();
    BattleState* state = BattleState::shared();
    // Has to precede startResume: for a resumed battle the order is restored there, and a later
    // reset would throw it away.
    state->setBattleOrder(0);
    state->setMimicFlg(false);
    BuffDescList::shared()->loadCsvList();
    BadStateDescList::shared()->loadCsvList();

    _manager = engine::adoptRef(createBattleManager());
    _manager->setBattleScene(this);
    // Settles whether this is a fresh or a resumed quest; _resuming, which it sets, is read below
    // and again in the first frame.
    startResume();

    for (const char* path : {"layout/battleinfo/BattleItemInfo.csv", "layout/battleinfo/BattleMenu.csv",
                             "layout/battle/BattleCutin.csv"})
        loadBattleLayout(path);
    _manager->initialize(this);
    // A resumed battle skips this preparation of wave 1, since it may stand in a later wave.
    if (!_resuming) readySpBattle(1);

    const engine::Rect panel = _manager->getPartyPanelRect();
    // Centres a button 200 wide on the party panel. With a panel at x 0 and width 640 the left
    // edge is 0 + (640 - 200) / 2 = 220. The height is left at 0 here.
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
    // Hands over the triggers a resumed battle has already used, so they do not fire twice. For a
    // fresh quest the list is empty.
    _script.getScript().loadTrgEvtDisableList(_trgEvtDisableList);
    _trgEvtDisableList.clear();
    _manager->startFadeOut();
    // Set last, as onSceneVisible takes it as the sign that the manager and script are ready.
    _initialized = true;
}

// Three outcomes: without the restart flag the quest starts fresh; with the flag and a stored
// record the battle is restored and _resuming is set; with the flag but no record the flag is
// cleared, the player is told, and the quest runs as a fresh one.
void MissionScene::startResume() {
    UserState* user = UserState::shared();
    SuspendManager* suspend = SuspendManager::shared();
    if (!user->getRestartFlg()) {
        const MissionMst* mission = MissionMstList::shared()->getObjectWithMissionID(_missionId);
        if (mission && BattleState::shared()->getBattleMode() != kModeNoLastMission) {
            user->setLastMissionID(_missionId);
            LocalSaveData::shared()->saveHomeCustomize();
        }
        // A fresh quest discards any battle still stored, so that a later restart cannot pick up
        // an older one.
        suspend->deleteMissionBattleData();
        return;
    }
    if (suspend->isRestartMission()) {
        user->setFunctionType(UserMissionInfo::shared()->getFunctionType());
        suspend->restartMissionReady();
        // Must be read after restartMissionReady; the id taken in the constructor came from the
        // player state, not from the restored battle. The dungeon lookup below depends on it.
        _missionId = BattleState::shared()->getMissionId();
        if (const MissionMst* mission = MissionMstList::shared()->getObjectWithMissionID(_missionId))
            user->setLastDungeonID(mission->getAreaID());
        // The list is moved, not shared: it waits in the scene until the script is set up, and the
        // source is cleared so that it is not loaded a second time.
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
    // Setting the current phase again is no change and adds no second entry to the road.
    if (phase == _phase) return;
    _phase = phase;
    _phaseRoad.push_back({phase, _frames});
}

bool MissionScene::waiting() {
    // With _wait at 3, three calls return true and leave 2, 1 and 0; the fourth returns false.
    // Setting _wait to 0 therefore ends a wait at the next call.
    if (_wait <= 0) return false;
    --_wait;
    return true;
}

bool MissionScene::isAutoRepeat() const { return MissionRepeatConfigInfo::shared()->getAutoRepeatFlg(); }
bool MissionScene::isAutoBattle() const { return BattleState::shared()->isAutoBattle(false); }

// One frame: the script steps, a give-up ends the mission, the battle's queued requests are
// served, then the phase machine runs. Several early returns cut the frame short, and each of them
// also skips the overlay updates at the end.
void MissionScene::updateEvent() {
    if (!_manager) return;
    ++_frames;
    _frameEnded = false;
    // The script advances by a fixed sixtieth of a second per call, whatever time has really
    // passed, so its timing follows the frame count.
    _script.step(1.0f / 60);
    if (_phase != 1) BattlePlusDraw::shared()->update();
    // Checked before requests and phases, so a given-up battle opens no more screens and runs no
    // more handlers. The stored battle is deleted first, so it cannot be resumed afterwards.
    if (_manager->getGiveupFlg()) {
        SuspendManager::shared()->deleteAll();
        changeMissionResultScene(3, false, false);
        return;
    }
    readHostRequests();
    if (_phase == 1) {
        // The script is asked before initBattle runs, but the answer is held back until that
        // handler has shown which phase follows. A negative answer means there is no event.
        const int preBattle = _script.ask(CMissionScript::Moment::PreBattle, {scriptWave() + 1});
        initBattle();
        // Only before a wave's own ready step: a resumed wave has had its
        // event, and a mission's end (phase 24) or a mimic has none.
        if (preBattle >= 0 && !_resuming && _phase == 2) {
            const CMissionScript::MomentRow& row = CMissionScript::momentRow(CMissionScript::Moment::PreBattle);
            // The trigger has to be in place before the event is started, because the start takes
            // up whichever event is pending.
            _script.getScript().setPendingTrigger(preBattle);
            CScript_SetStateBattleScript(row.returnPhase, row.startDelay);
            return;
        }
    }
    // Deliberately not an else branch: when initBattle has just moved from phase 1 to 2 and no
    // event steps in, the wave is made ready within the same frame.
    if (_phase == 2) {
        readyBattle();
        return;
    }
    // The opening fade holds back every phase from 3 on, while 1 and 2 above still run beneath it.
    if (_manager->isStartFadeAnim()) return;
    // At most one framing row runs per frame. If the handler of phase 3 moves on to 4,
    // waitSpBattle first runs in the next frame.
    for (const PhaseStep& step : kFramingSteps) {
        if (_phase != step.phase) continue;
        (this->*step.run)();
        return;
    }
    // A single pass that compares the current phase afresh at each row. A handler that moves to a
    // later row is followed by that row's handler in the same frame, so 6 to 7 runs loopBattle and
    // then exitBattle. A move to an earlier row waits for the next frame. Reordering the table
    // therefore changes timing.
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


// --- what the battle asks of its host

void MissionScene::readHostRequests() {
    // One flag serves all the screens, so two different ones cannot open in the same frame either.
    // Later screen requests of that frame are consumed and dropped, whereas sounds are not
    // limited.
    bool pushed = false;
    _manager->takeHostRequests([&](const std::string& request) {
        // Requests are words separated by single spaces, such as "se ok" or "scene
        // MissionBattleMenuScene 1 0". The callback answers true for a request it recognises and
        // false for anything else.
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
            // A missing word reads as false. "scene MissionBattleMenuScene 1" thus opens the menu
            // with the formation locked and arena off.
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
            // Takes over the result instead of being set to true: when no living unit is found
            // nothing opens, and another request may still use the frame's one screen. The request
            // counts as handled either way.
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
    // These callbacks hold a plain pointer to this scene, so they are valid only as long as it
    // lives beneath the menu.
    host.showWaveBanner = [this] { showMenuWaveBanner(); };
    host.clearWaveBanner = [this] { clearMissionInfo(); };
    menu->setHost(std::move(host));
    pushScene(menu, false);
}

// The battle order counts the wave being fought from 1 (it is 0 only before
// the first); the banner between waves names the coming one, order + 1.
void MissionScene::showMenuWaveBanner() { setMissionInfo(MENU_BANNER_LAYER, 0, getNowBattleCnt(), false); }

bool MissionScene::openStatusSheet(const std::vector<std::string>& words) {
    // The first two words are the command itself; base and index must follow. The side is
    // optional, and anything but "enemy" means the player's side.
    if (words.size() < 4) return false;
    const int base = text_numbers::readInt(words[2]);
    const int index = text_numbers::readInt(words[3]);
    const bool enemy = words.size() > 4 && words[4] == "enemy";
    BattleUnit* unit = nullptr;
    if (enemy) {
        EnemyPartyList* enemies = _manager->getEnemyPartyList();
        const std::vector<BattleUnit*> units = enemies ? enemies->getBattleUnitList() : std::vector<BattleUnit*>();
        // The index was queued earlier and arrives as text, so it is checked against the list as
        // it stands now.
        if (index >= 0 && static_cast<size_t>(index) < units.size()) unit = units[static_cast<size_t>(index)];
    } else if (PlayerPartyList* players = _manager->getPlayerPartyList()) {
        // For players one number holds both party and position: PAGE_STRIDE + 2 is party 1,
        // position 2. Negative numbers are caught before the division, which leaves unit null.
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
        // The callback captured its own reference to the manager, so the answer can still be
        // handled after this scene has released its one. Null is possible if the screen was opened
        // without a manager.
        if (manager) manager->updateAutoRepeatStopBtn();
    };
    pushScene(check, false);
}

// --- queries

bool MissionScene::isLastBattle() {
    // Either the manager's completion flag is set, or the order has reached the mission's number
    // of battles. With 5 battles, order 4 is not the last and order 5 is. A mission with a count
    // of 0 is in its last battle from the start.
    return (_manager && _manager->getBattleCompEnd() != 0) ||
           BattleState::shared()->getBattleOrder() >= getMaxBattleCnt();
}

bool MissionScene::isBossBattle() const {
    const BattleGroupMst* row =
        BattleGroupMstList::shared()->getObjectWithMissionID(_missionId, BattleState::shared()->getBattleOrder());
    // No row for this wave counts as no boss.
    return row && row->getBossFlg();
}

bool MissionScene::isNextBossBattle() const {
    // In the last wave there is normally no row for the order after it, and the answer is then
    // false.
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
    // A missing player counts as ended, so a phase cannot hang on an animation that could not be
    // made. One that exists but has not started yet counts as still running; one that started and
    // no longer plays has ended.
    return !player || !player->isValid() || player->getEndFlg() || (player->isStart() && !player->isPlaying());
}

void MissionScene::removeAppearance() {
    if (!_appearance) return;
    // Detached from its parent before the reference is dropped, since the parent could otherwise
    // keep it on screen. Calling this again is harmless, which the destructor relies on.
    _appearance->removeFromParent();
    _appearance.reset();
}

void MissionScene::removeMasks() {
    if (_manager) _manager->removePlayerPanelMask();
}

// --- touches

void MissionScene::touchBeganChild(engine::Touch* touch, engine::Event* event) {
    if (!_manager || _manager->getGiveupFlg()) return;
    // Reported ahead of the scroll check and for every phase, so the script learns of touches that
    // the scene itself ignores.
    _script.getScript().SetTouch();
    if (_manager->isScreenEventScroll()) return;
    _touchBeganPos = touch->getLocationInView();
    // What a touch does depends on the phase; in phases without a case it goes no further than the
    // script.
    switch (_phase) {
        case 25:
            // Cuts the win announcement's wait short, as the next waiting() call returns false. In
            // battle mode 12 the touch is ignored and the full wait runs.
            if (BattleState::shared()->getBattleMode() != kModeNoClearSkip) _wait = 0;
            break;
        case 6:
            _manager->onTouchBegan(touch, event);
            break;
        case 13: {
            for (const auto& entry : _treasureTouch) {
                const int tag = entry.first;
                if (!isTouchTag(touch, LAYER_TREASURE_TOUCH, tag)) continue;
                // The tag carries the box number: 903 is box 3. A missing or already opened box is
                // passed over and the search goes on, so a closed box in an overlapping area can
                // still be hit.
                BattleTreasure* box = BattleTreasureList::shared()->getObject(tag - TAG_TREASURE_BASE);
                if (!box || box->isOpenTreasureBox()) continue;
                // The box list's hooks read this same pointer, so the selection is made before the
                // box is opened.
                _selectTreasure = box;
                openTreasureBox(box);
                // One touch opens one box and cannot also press the next button.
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
// Phases 1 to 5 cover a wave's start up to the end of its special framing; moves, long touches and
// plain touch ends are ignored during them.
bool isOpening(int phase) { return phase >= 1 && phase <= 5; }
}  // namespace

void MissionScene::touchMovedChild(engine::Touch* touch, engine::Event* event) {
    if (_manager && !isOpening(_phase) && !_manager->isScreenEventScroll()) _manager->onTouchMoved(touch, event);
}

void MissionScene::touchLongChild(engine::Touch* touch, engine::Event* event) {
    if (!_manager || isOpening(_phase) || _manager->isScreenEventScroll()) return;
    // Long touches are also withheld in tutorial missions and while a script event runs in phases
    // 53 to 55.
    if (_manager->isTutoMission() || _manager->isPortionTuto() || (_phase >= 53 && _phase <= 55)) return;
    _manager->onTouchLong(touch, event);
    // Remains set until one of the two touch-ended handlers clears it; the script can ask for it
    // through isFinishedScriptEvent.
    _longTouch = true;
}

void MissionScene::touchEndedChild(engine::Touch* touch, engine::Event*) {
    if (!_manager || isOpening(_phase)) return;
    _manager->autoTouchEnd(touch);
    _longTouch = false;
}

void MissionScene::touchEnded2Child(engine::Touch* touch, engine::Event* event) {
    // Unlike touchEndedChild, this is passed on during the opening phases as well, as is a cancel,
    // so the manager hears of the end of a touch whatever the phase has become.
    if (_manager) _manager->onTouchEnded(touch, event);
    _longTouch = false;
}

void MissionScene::touchCancelledChild(engine::Touch* touch, engine::Event* event) {
    if (_manager) _manager->onTouchCancelled(touch, event);
}

void MissionScene::onTouchAndroidBackKey() { touchBackPressed(); }

// One press does one thing: during a turn it stops auto battle, otherwise it asks for the battle
// menu where that is allowed. It returns true on every path, even when nothing happened.
bool MissionScene::touchBackPressed() {
    if (!_manager) return true;
    if (_phase == 6 && !_manager->isTurnInterval(false) && isAutoBattle()) {
        // Returning right after this keeps the same press from opening the menu too.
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
    // Nothing is left to do here, because startResume has already set up the fresh start; other
    // notices go on to the base scene.
    if (id == kLostResumeNotice) return;
    GameScene::noticeOK(id);
}

void MissionScene::confirmAnswerYes(int id) {
    if (_manager) _manager->confirmAnswerYes(id);
}

void MissionScene::confirmAnswerNo(int id) {
    if (_manager) _manager->confirmAnswerNo(id);
}

// Ignores which event was started and only restarts the query count that isFinishedScriptEvent
// uses for names it does not know.
void MissionScene::scriptEvent(const std::string&, const std::string&) { _scriptEventQueries = 0; }

bool MissionScene::isFinishedScriptEvent(const std::string& name, const std::string&) {
    if (name == "change_mission_scene") return !isSlideOutLayer();
    if (name == "tuto6_bat2_long_touch") return _longTouch;
    if (name == "tuto6_bat2_flick") return _flick;
    // The first query after an event starts returns false (0 > 0) and the second true (1 > 0), so
    // an unknown event holds its asker for one query and then lets it continue.
    return _scriptEventQueries++ > 0;
}

void MissionScene::onSceneVisible() {
    BattleBaseScene::onSceneVisible();
    // Shown before initialize has completed: the game layers are cleared and nothing below may run
    // yet.
    if (!_initialized) {
        LayerManager::getInstance()->removeAllGameLayer();
        return;
    }
    if (!_manager) return;
    // Puts the mask back over the player panel when the scene returns after a give-up.
    if (_manager->getGiveupFlg()) _manager->setPlayerPanelMask();
    // Read anew each time the scene appears, so a setting changed while another screen was on top
    // takes effect on return.
    _manager->setBgEffectVisible(UserConfigInfo::shared()->getBackGroundEffect() != 0);
}

void MissionScene::onSceneInvisible() {
    if (_manager) _manager->specialBattleGameOverRemove();
    // The list is shared, so this removes every animation in it, not only those this scene
    // started.
    EdgeAnimeList::shared()->removeAllAnime();
    LayerManager::getInstance()->removeAllGameLayer();
}
