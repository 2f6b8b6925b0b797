#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/Types.h"
#include "battle/BattleState.h"
#include "core/Node.h"
#include "ui/ScrlObjectList.h"

namespace engine {
class Event;
class Sprite;
class SpriteBatchNode;
class Texture2D;
class Touch;
}  // namespace engine

class AutoPartyList;
class BattleObject;
class BattledefActionBaseScene;
class XQBActionBaseScene;
class BattleEquipItemInfo;
class BitmapLabelEx;
class BattlePartyList;
class BattleParty;
class BattleTreasure;
class BattleUnit;
class EnemyPartyList;
class GameScene;
class GameSprite;
class LayoutControl;
class MonsterPanelManager;
class PlayerPartyList;
class PlayerPanelManager;
class PlayerUnit;
class SSAnime;
class SpriteButton;
class TimeData;

// Runs one battle (one wave of a mission, or one arena fight). The host scene
// creates it, calls initialize once, initBattle at each wave, update every
// frame while the wave runs, tests isBattleEnd and calls exitBattle. It owns
// the party lists, decides frame by frame when the acting side has finished
// and the turn passes, when the battle is won or lost, and when a suspend
// record is to be written. The variants (mission, arena) fill the pure hooks.
// Touches on the unit panels order attacks, skills and guards; a touch on an
// enemy locks it as the target; the footer, turn counter, auto-battle switch
// and item panel keep their state frame by frame.
// The footer buttons, the turn counter, the auto-battle switch and the repeat
// stop are drawn at their layout boxes where the host has the layers, each
// button showing its state; a tap on one acts as its state allows. The lock
// mark, the flick guide and the auto option panel are drawn where the host
// has the layers and the data the pictures; a headless battle keeps their
// state alone. The scenes the buttons open and the sounds they
// play are recorded as requests; the overlay scenes (cut-ins, mini-games,
// choices) are pushed through a presenter installed from above. No
// score-attack setting is read.
class BattleManager : public engine::Node {
public:
    static constexpr int SIDE_PLAYER = 1;
    static constexpr int SIDE_ENEMY = 2;
    static constexpr int RESULT_WIN = 1;
    static constexpr int RESULT_LOSE = 2;
    // Frames of the turn switch.
    static constexpr int END_WAIT_MIN = 4;
    static constexpr int OTHER_SIDE_WAIT = 300;
    static constexpr int OTHER_SIDE_WAIT_AUTO = 650;
    static constexpr int SETTLE_FRAMES = 4;
    static constexpr int SETTLE_FRAMES_AUTO = 7;
    static constexpr int WIPE_OUT_HOLD = 30;
    static constexpr int SUSPEND_ATTEMPTS = 4;
    static constexpr int SORT_Z_BASE = 1000;
    static constexpr int COMMON_SUSPEND_FIELDS = 11;

    BattleManager();
    ~BattleManager() override;

    // --- the virtual operations, in slot order
    virtual BattlePartyList* getAlliancePartyList() { return nullptr; }
    virtual void initializeUI();
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchLong(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesBegan(const std::vector<engine::Touch*>&, engine::Event*) {}
    virtual void onTouchesMoved(const std::vector<engine::Touch*>&, engine::Event*) {}
    virtual void onTouchesEnded(const std::vector<engine::Touch*>&, engine::Event*) {}
    virtual void onTouchesCancelled(const std::vector<engine::Touch*>&, engine::Event*) {}
    virtual bool isBattleEnd();
    virtual bool isStartBattle();
    virtual void createTurnCntLabel();
    virtual void updateTurnCnt();
    virtual void checkBattleScript(BattleUnit*) {}
    virtual void createScriptParty(std::string, std::string) = 0;
    virtual void releaseScriptParty() = 0;
    virtual bool isDropBattleCrystal() = 0;
    virtual bool isDropHeartCrystal() = 0;
    virtual bool isDropMaterial() = 0;
    virtual bool isDropZod() = 0;
    virtual int getType() = 0;
    virtual bool judgeAppearMimic() = 0;
    virtual bool isDropPlayer() = 0;
    virtual bool isDropEnemy() = 0;
    virtual void resetEnemyStatus() = 0;
    virtual void updateEnemyStatus() = 0;
    virtual void startAction() = 0;
    virtual bool isMission() = 0;
    virtual bool isArena() = 0;
    virtual bool isEventMission() { return false; }
    virtual bool isTutoMission() { return false; }
    virtual bool isPortionTuto() { return false; }
    virtual void setTutoModeInit(int, int) {}
    virtual void tutoLabelDraw() {}
    virtual void tutoDrawDel() {}
    virtual int getTutoDropHeartCrystalPer() { return 0; }
    virtual int getTutoDropBattleCrystalPer() { return 0; }
    virtual int getTutoTarget() { return 0; }
    virtual void sparkLog(BattleUnit*) {}
    virtual bool isTargetEnable() { return true; }
    virtual void setBgEffectOnTimer(int) {}
    virtual void setBgEffectOffTimer(int) {}
    virtual engine::Rect getUnitRect(int, int) { return engine::Rect(); }
    // --- the field's rectangles, the event scroll and the panel mask (BattleGeometry.cpp)
    virtual engine::Rect getFieldRect() const { return _fieldRect; }
    void setFieldRect(const engine::Rect& rect) { _fieldRect = rect; }
    engine::Rect getEffectFieldRect() const { return _effectFieldRect; }
    void setEffectFieldRect(const engine::Rect& rect) { _effectFieldRect = rect; }
    engine::Rect getItemRect() const { return _itemRect; }
    engine::Rect getPartyPanelRect() const { return _partyPanelRect; }
    void setPartyPanelRect(const engine::Rect& rect) { _partyPanelRect = rect; }
    // The scroll list holding one player panel strip per party, one screen
    // width apart: the active party's strip is the one scrolled into view.
    ScrlObjectList* getPlayerPanelScrlList() const { return _playerPanelScrlList.get(); }
    void setPlayerPanelScrlList(ScrlObjectList* list) { _playerPanelScrlList = list; }
    // The rectangles stretched over the margins beyond the game canvas.
    engine::Rect getFieldMaskRect() const;
    engine::Rect getItemMaskRect() const;
    engine::Rect getPartyPanelMaskRect() const;
    // The effect field cut by the party's display state: 1 the right half,
    // 2 the left half, 3 the middle half, otherwise the whole.
    virtual engine::Rect getPartyFieldRect(BattleParty* party) const;
    // The field, effect field, item area and party panel rectangles from the
    // layout; a box the layout lacks leaves its rectangle.
    void readFieldLayout();
    // How far the field slides for an event: the stage is 790 wide.
    static int getEventScrollW();
    // The field slides to its far end and back; the panels hide meanwhile.
    void setScreenEventScroll();
    bool isScreenEventScroll() const { return _screenEventScroll; }
    virtual void setEnemyTouchArea();
    virtual PlayerPanelManager* getPlayerPanelManager() = 0;
    virtual void initPlayerPanel(BattleUnit*) = 0;
    virtual void updatePlayerStateIcon(BattleUnit*) = 0;
    virtual void onRevive(BattleUnit*) = 0;
    virtual void updateEnemyHp(BattleUnit*) = 0;
    virtual void onDeadEnemyUnit(BattleUnit*) = 0;
    virtual void updateIsEndActionPanel(BattleUnit*, bool) = 0;
    virtual void updateTurnOffPanel(BattleUnit*, bool) = 0;
    virtual void updateUnitDeadPanel(BattleUnit*, bool) = 0;
    virtual void setVisibleUnitPanel(BattleUnit*, bool) = 0;
    virtual void setEventVisiblePanel(BattleUnit*, bool) = 0;
    virtual void setEmptyPlayerPanelRect(int, engine::Rect) = 0;
    virtual engine::Rect getEmptyPlayerPanelRect(int) = 0;
    virtual void refreshUnitPanel() {}
    virtual void refreshUnitPanel(BattleUnit*) {}
    virtual bool isExitBattle() { return _exitBattleFlg; }
    virtual void sparkDrawFlag(bool) = 0;
    virtual void updateSparkDraw() {}
    virtual bool isTouchBegan();
    virtual std::string getSuspendCsv() = 0;
    virtual void loadSuspendCsv(std::string) = 0;
    virtual void createPlayerParty() = 0;
    virtual void initializeChild() = 0;
    virtual void initBattleChild() = 0;
    virtual void updateChild() = 0;
    virtual void exitBattleChild() = 0;
    virtual void changeTurn() = 0;
    virtual bool forceBattleEndCheck() { return false; }
    virtual void requesSkillNameDisp(BattleUnit*) {}
    virtual void touchBeganChild(engine::Touch*, engine::Event*, int) = 0;
    virtual void touchMovedChild(engine::Touch*, engine::Event*, int) = 0;
    virtual void touchEndedChild(engine::Touch*, engine::Event*, int) = 0;
    virtual void touchLongChild(engine::Touch*, engine::Event*) = 0;
    virtual void checkTurn();
    virtual void changeTurnAlliance() {}

    void pause() override;
    void resume() override;

    // --- lifecycle
    void initialize(GameScene* scene);
    void initBattle();
    void exitBattle(bool keepHits);
    void exitBattle() { exitBattle(false); }
    // The frame update: the first step that applies ends the frame.
    void update();
    using engine::Node::update;

    // --- party lists and the script switch (the lists are owned)
    // Asked many times a frame: answered here, without a call.
    PlayerPartyList* getPlayerPartyList() const {
        return (BattleState::shared()->isScriptPT() ? _scriptPlayerPartyList : _playerPartyList).get();
    }
    EnemyPartyList* getEnemyPartyList() const {
        return (BattleState::shared()->isScriptPT() ? _scriptEnemyPartyList : _enemyPartyList).get();
    }
    void setPlayerPartyList(BattlePartyList* list);
    void setEnemyPartyList(EnemyPartyList* list);
    EnemyPartyList* getBaseEnemyPartyList() const { return _enemyPartyList.get(); }
    EnemyPartyList* getScriptEnemyPartyList() const { return _scriptEnemyPartyList.get(); }
    void setScriptEnemyPartyList(EnemyPartyList* list);
    AutoPartyList* getAutoPartyList() const { return _autoPartyList.get(); }
    void setAutoPartyList(AutoPartyList* list);
    void deleteAutoParty();
    void removeEnemyParty(bool eraseAnime);
    void removePlayerParty(int index);
    BattlePartyList* getAtkParty() const;
    void nextBattleReady();
    // Every unit of both sides guards, or stops guarding.
    void actionUnitAllGuard(bool on);

    // --- queries
    bool isReady() const;
    bool isPlayerAlive() const;
    bool isPlayerGameOver() const;
    bool isTurnEndwait() const { return _turnEndWaitCnt > 0 && _turnChangeCnt < 1; }
    bool isTurnChangeReady() const { return _turnChangeCnt > 0; }
    int getPlayerTurnCnt() const { return (_turnCnt + 1) / 2; }
    int getNowTurn() const { return _nowTurn; }
    const int* getNowTurnSource() const { return &_nowTurn; }
    void setNowTurn(int v) { _nowTurn = v; }
    int getTurnCnt() const { return _turnCnt; }
    void setTurnCnt(int v) { _turnCnt = v; }
    int getDispTurnCnt() const { return _dispTurnCnt; }
    void setDispTurnCnt(int n) {
        _dispTurnCnt = n;
        updateTurnCnt();
    }
    void resetDispTurnCnt() { _dispTurnCnt = 1; }
    int getTotalTurnCnt() const { return _totalTurnCnt; }
    void setTotalTurnCnt(int v) { _totalTurnCnt = v; }
    void incTotalTurnCnt() { ++_totalTurnCnt; }
    int getTotalPlayerTurnCnt() const { return _totalPlayerTurnCnt; }
    void setTotalPlayerTurnCnt(int v) { _totalPlayerTurnCnt = v; }
    void incTotalPlayerTurnCnt() { ++_totalPlayerTurnCnt; }
    int getBattleResult() const { return _battleResult; }
    void setBattleResult(int v) { _battleResult = v; }
    int getTurnEndWaitCnt() const { return _turnEndWaitCnt; }
    int getTurnChangeCnt() const { return _turnChangeCnt; }
    void turnDataInit();
    void scriptEventExit();
    // Regular events the battle asked the script for, in order; the host
    // takes one a frame. The unit is held so one leaving the field first
    // is still whole when its event is looked at.
    struct RegularEvent {
        int number = 0;
        engine::RefPtr<BattleUnit> unit;
        bool allowDead = false;
    };
    void addRegularEvent(int number, BattleUnit* unit, bool allowDead);
    // False when none is waiting.
    bool takeRegularEvent(RegularEvent* event);
    size_t getRegularEventCount() const { return _regularEvents.size(); }

    // --- the item slots
    static constexpr int ITEM_SLOT_TAG_BASE = 1020;
    static constexpr const char* ITEM_SLOT_BOX = "item_thum";
    // The battle's item slots: slots 0 to 4 of the active item deck (the
    // player's function type, the mission deck kind's item deck) whose item
    // has a record, each with the count carried in; a resumed battle keeps
    // the slots its suspend record restored. Then each slot's pictures at
    // the layout box "item_thum" and the slot number, where the battle
    // layout has one. The panel's back button and mask come when the item
    // panel opens.
    void createItemInfoList();

    // --- suspend
    // Requests a record after a turn switch (atWaveStart from the host at a
    // wave's start): never in mode 98 or a tutorial mission, in mode 11 only
    // at the start of wave 1.
    void createSuspendData(bool atWaveStart);
    // Writes a pending record through the host; true when an attempt was made.
    bool saveCreateSuspendData();
    bool isSuspendPending() const { return _suspendPending; }
    int getSuspendFailCnt() const { return _suspendFailCnt; }
    std::string getCommonSuspendCsv() const;
    void loadCommonSuspendCsv(const std::string& text);

    // --- depth sort of every battle object
    void sort();
    void updateCommon();

    // --- targets (see the touch input)
    BattleUnit* getFocusTarget() const { return _focusTarget; }
    void setFocusTarget(BattleUnit* u) { _focusTarget = u; }
    BattleUnit* getLockTarget() const { return _lockTarget; }
    void setLockTarget(BattleUnit* u) { _lockTarget = u; }
    // The enemy whose HP is shown: the lock while selectable, else the shown
    // one while it has HP, else the focus when it has HP.
    BattleUnit* getHpDispEnemyUnit();
    void setHpDispEnemyUnit(BattleUnit* u) { _hpDispEnemyUnit = u; }
    void lockOn(BattleUnit* unit);
    void lockOff();
    void updateTargetMark();
    // The target button: steps the lock through the selectable enemies; with
    // one selectable enemy and a lock, releases it.
    void changeTarget();
    void changeNextTarget();
    void changeEnemyFocus();
    void touchMonster(BattleUnit* unit);
    void setLockMarkVisible(bool visible);
    bool isLockMarkVisible() const { return _lockMarkVisible; }
    // The drawn mark over the locked enemy; null where nothing is drawn.
    GameSprite* getLockMark() const { return _lockMark.get(); }
    void setLockMark(GameSprite* mark);
    int getTargetIndex() const { return _targetIndex; }
    // The enemy the player's attacks go to: the lock, else the focus while
    // it survives the damage reserved against it, else the first survivor
    // (which becomes the focus), else a selectable enemy drawn at random.
    BattleUnit* getTarget();
    virtual void offFlickNavi();
    virtual void clearSkillInfo();

    // --- requests of the unit numbers (break-end scripts are queued, not played)
    // Shakes a player unit's panel thumbnail.
    virtual void setPanelThumVibe(BattleUnit* unit);
    void addBreakEndScript(int scriptId, BattleUnit* unit) { _breakEndScripts.emplace_back(scriptId, unit); }
    const std::vector<std::pair<int, BattleUnit*>>& getBreakEndScripts() const { return _breakEndScripts; }

    // --- plain accessors
    GameScene* getBattleScene() const { return _battleScene; }
    void setBattleScene(GameScene* scene) { _battleScene = scene; }
    bool isPause() const { return _pauseFlg; }
    bool isReadySkillCutin() const { return _readySkillCutin; }
    bool getGiveupFlg() const { return _giveupFlg; }
    void setGiveupFlg(bool v) { _giveupFlg = v; }
    bool isContinueBan() const { return _continueBan; }
    void setIsContinueBan(bool v) { _continueBan = v; }
    int getBattleCompEnd() const { return _battleCompEnd; }
    void setBattleCompEnd(int v) { _battleCompEnd = v; }
    bool getBattleCompEndAnim() const { return _battleCompEndAnim; }
    void setBattleCompEndAnim(bool v) { _battleCompEndAnim = v; }
    bool getBattleEndMonsterAnimeRetain() const { return _battleEndMonsterAnimeRetain; }
    void setBattleEndMonsterAnimeRetain(bool v) { _battleEndMonsterAnimeRetain = v; }
    bool isRestartStartEventGo() const { return _restartStartEventGo; }
    void setRestartStartEventGo(bool v) { _restartStartEventGo = v; }
    bool isLastEnemyBgmOutOff() const { return _lastEnemyBgmOutOff; }
    void setLastEnemyBgmOutOff(bool v) { _lastEnemyBgmOutOff = v; }
    int getDebugState() const { return _debugState; }
    void setLayoutControl(LayoutControl*) {}
    void scriptEventMonsterInitMove() {}
    void sparkDrawFlagCal(bool) {}
    void updateSparkDrawCal() {}


    // --- what the battle script asks of the battle (BattleManagerScript.cpp).
    // The scripted party changes and the music are also kept as texts, in order.
    // The first enemy with a reserved break or break clear: the reservation
    // is cleared and the break cut-in shown; false when no enemy has one.
    bool breakRequestPlay();
    BattleUnit* getBreakRequestUnit() const { return _breakRequestUnit; }
    int getBreakRequestCount() const { return _breakRequestCount; }
    // The first enemy with a reserved defence action: the reservation and its
    // parameters are taken and the kind's game pushed over the battle (a
    // named kind whose game is not entered is only shown as an overlay);
    // false when no enemy has one or its kind names no game.
    bool defActionRequestPlay();
    BattleUnit* getDefActionRequestUnit() const { return _defActionRequestUnit; }
    // The field darkens to the opacity (200 for 0) unless a darkening
    // exists; true when this call made it.
    bool eventFadeOut(int opacity);
    // The darkening fades away and goes; false when there was none.
    bool eventFadeIn();
    bool isEventFadeAnim() const;
    // The darkening's opacity, -1 when none stands.
    int getEventFadeOpacity() const { return _eventFadeOpacity; }
    // Some unit of either side fades in or out.
    bool isUnitFadeAnim() const;
    void unitFadeInAnim(bool players, bool monsters);
    std::pair<bool, bool> getUnitFadeInRequest() const { return _unitFadeInRequest; }
    void scriptEventPtChange(bool on, const std::string& playerParty, const std::string& enemyGroup);
    const std::vector<std::string>& getScriptPtChanges() const { return _scriptPtChanges; }
    void setBGM(const std::string& file, bool loop);
    const std::string& getBgmFile() const { return _bgmFile; }
    void setBattleUnitVisible(bool visible);
    // The top plate's mask and a darkening of the panels below it.
    void setPlayerPanelMask();
    void removePlayerPanelMask();
    bool isPlayerPanelMask() const { return _playerPanelMask; }
    // An entry of the mission's dialogue log for the wave and turn.
    void setCMsgLog(const std::string& name, const std::string& text, const std::string& thumbnail,
                    const engine::Rect& rect);
    // The battle script's wait for the units: serves the waiting cut-ins,
    // then steps the field while drops fly, hits wait or a scripted event
    // plays out; false once all is still.
    bool updateEventAction();

    // --- overlay requests (BattleRequests.cpp)
    // An overlay scene the battle asks for: its scene name, the unit it is
    // about (or none) and its integer and text parameters.
    struct OverlayRequest {
        std::string scene;
        BattleUnit* unit = nullptr;
        std::vector<int> params;
        std::string text;
    };
    // The overlay scenes live above the battle; what shows them is installed
    // from there. The presenter answers false when it has no such scene.
    // Without one (or on false) the request finishes at once: a skill cut-in
    // takes every waiting unit, the others leave nothing behind.
    using OverlayPresenter = std::function<bool(BattleManager&, const OverlayRequest&)>;
    static void setOverlayPresenter(OverlayPresenter presenter);
    static constexpr int MINIGAME_SWORD = 1;
    static constexpr int MINIGAME_RUSH = 2;
    static constexpr int MINIGAME_RHYTHM = 3;
    static constexpr int XQB_SELECT_SCENE_ID = 10010;
    static constexpr int OVERLAY_PARAM_KIND = 41;
    // Every overlay asked for, in order: "BattleSkillCutinScene P0",
    // "XQBActionRushScene 41 0 7".
    const std::vector<std::string>& getOverlayLog() const { return _overlayLog; }
    void clearOverlayLog() { _overlayLog.clear(); }

    void addSkillCutinUnit(BattleUnit* unit);
    BattleUnit* getTopSkillCutinUnit() const;
    void delSkillCutinUnit(BattleUnit* unit);
    int skillCutinUnitCount() const { return static_cast<int>(_skillCutinUnits.size()); }
    // Marks the unit and queues its cut-in, or shows its skill name, by the
    // unit's kind and the player's cut-in option.
    virtual void requestSkillCutin(BattleUnit* unit);
    void requestXQBCutin(int engineIndex, int xqbId, int minigameNum);
    int getXqbMinigameRequestNum() const { return _xqbMinigameRequestNum; }
    bool getXQBCutinRequestFlg() const { return _xqbCutinRequestFlg; }
    int getXqbCutinId() const { return _xqbCutinId; }
    // The requested mini-game; a number without one pushes nothing. The
    // request is cleared either way, so the frame road moves on.
    void pushMinigameScene();

    // --- the overlay games, made by kind (BattleRequests.cpp)
    // Each game's directory enters its maker; a kind without one starts
    // no game of its own.
    using DefActionGameMaker = std::function<BattledefActionBaseScene*()>;
    using MinigameMaker = std::function<XQBActionBaseScene*()>;
    static void setDefActionGame(int kind, DefActionGameMaker maker);
    static void setMinigameGame(int kind, MinigameMaker maker);

    void pushXQBCutinScene();
    void pushSkillCutinScene();
    void pushSceneXqbSelectScene();
    // The first player unit with a trance reservation, or else a trance end
    // reservation, has it cleared and its cut-in shown (when it has an
    // alternative, or is in trance); false when no unit has one.
    bool transRequestPlay();
    // The unique-skill choice, while the unit has a living opponent.
    void uniqueSelectRequest(BattleUnit* unit);
    // Plays the unit's unique skill at the index (the choice's answer, or a
    // scripted action): a trance, a party combo or a skill by its kind, with
    // its points spent and its cut-in asked for; false when there is none.
    virtual bool setUniqueAction(BattleUnit* unit, int index);

    // --- special battle rules and timers (BattleLimits.cpp)
    static constexpr int SPECIAL_NONE = 0;
    static constexpr int SPECIAL_TURN_LIMIT = 2;
    static constexpr int SPECIAL_TIME_LIMIT = 3;
    static constexpr int BATTLE_TYPE_NO_ITEMS = 1;
    static constexpr const char* GAME_OVER_FILE = "spritestudio/battle/game_over/game_over.ssbp";
    static constexpr const char* TIME_UP_ANIME = "time_up/anime";
    static constexpr const char* TURN_END_ANIME = "turn_end/anime";
    // Modes 11 (score hunt) and 12 (elapsed time): no continue, their HUD rows.
    void setModeBattle();
    // The mission terms' item ban and time or turn limit, with their HUD row.
    void setSpecialBattle();
    void specialBattleInfoDraw();
    int getSpecialBattleType() const { return _specialBattleType; }
    void setSpecialBattleType(int v) { _specialBattleType = v; }
    int getSpecialBattleParam() const { return _specialBattleParam; }
    void setSpecialBattleParam(int v) { _specialBattleParam = v; }
    // Turns left of a turn limit, never below 0.
    int getSpecialBattleLastTrun() const;
    // Whether the battle's time or turn limit is reached.
    bool isSpecialBattleLimitReached() const;
    // The clock of the battle's timers (milliseconds); null restores the
    // device's wall clock.
    static void setTimerClock(std::function<double()> clock);
    // Milliseconds of a time limit.
    int getBattleTimeSetting() const { return _battleTimeSetting; }
    void setBattleTimeSetting(int v) { _battleTimeSetting = v; }
    void battleTimeStart();
    bool isBattleTimeStart() const;
    void battleTimeUpDate();
    // Milliseconds left; the setting while the timer has not started.
    int getBattleTimeLast() const;
    // The elapsed timer; restore (a resumed battle) moves its start back to
    // the mission's start.
    void setServerProTime(bool restore);
    int getServerProTime() const;
    double getServerTimeDiff() const { return _serverTimeDiff; }
    void setServerTimeDiff(double v) { _serverTimeDiff = v; }
    void specialBattleGameOverDraw();
    // True while the game-over animation holds the battle end.
    bool specialBattleGameOverUpdate() const;
    void specialBattleGameOverRemove();
    // The animation the limit showed ("" when none).
    const std::string& getSpecialGameOverAnime() const { return _specialGameOverName; }

    // --- stage: background, effects, masks and the message log (BattleStage.cpp)
    static constexpr int LAYER_BG = 2;
    static constexpr int LAYER_BASE_PANEL = 17;
    static constexpr int LAYER_PANEL_MASK = 29;
    static constexpr int LAYER_GAME_OVER = 47;
    static constexpr int LAYER_START_FADE = 48;
    static constexpr int SERIF_LOG_MAX = 1000;
    static constexpr int EFFECT_TYPE_SPRITE = 3;
    // The layer and depth of a background effect of the kind (kinds 0 to 3:
    // behind or before the units, low or high); other kinds as kind 0.
    static std::pair<int, int> bgEffectPlacement(int kind);
    // The background's image and effects from its record. The image path
    // comes from downloaded data: only a plain path inside the archive shows.
    virtual void setBackGround(int bgId, bool withImage, bool withEffect);
    void setBackGround(engine::Texture2D* texture, float x, float y, float width, float height);
    void setBackGround(engine::Sprite* sprite);
    engine::Sprite* getBackGround() const { return _backGroundSprite.get(); }
    void pushBgEffect(SSAnime* anime);
    void removeBgEffect();
    const std::vector<engine::RefPtr<SSAnime>>& getBgEffectList() const { return _bgEffects; }
    void setBgEffectVisible(bool visible);
    void setBgEffectVisible();
    static std::string getLayoutFile() { return "layout/battle/Battle.csv"; }
    // Every unit's animation to the layer.
    void changeUnitLayer(int layer, BattleUnit* unit);
    void changeUnitLayer(int layer, BattlePartyList* list);
    void changePlayerUnitLayer(int layer);
    void changeEnemyUnitLayer(int layer);

    // --- unit presentation and the stage's pieces (BattlePresentation.cpp)
    void changeActivePlayerUnitLayer(int layer);
    // A player unit's panel thumbnail centre; (0, 0) for other units.
    engine::Vec2 getThumPos(BattleUnit* unit);
    static GameSprite* getElementBg(int element);
    static GameSprite* getElementIcon(int element);
    // The scene's batch node under the key, made for the texture on the
    // layer with the tag when it has none yet; null without a scene or texture.
    engine::SpriteBatchNode* cacheBatchNode(const std::string& key, const std::string& texturePath, int layer,
                                            int tag);
    void addTreasureInfo(BattleTreasure* treasure);
    const std::vector<engine::RefPtr<BattleTreasure>>& getTreasureInfoList() const { return _treasureInfos; }
    // The panel base picture on its layer at (x, y), replacing the last one.
    void setBasePanelSprite(GameSprite* sprite, float x, float y);
    GameSprite* getBasePanelSprite() const { return _basePanelSprite.get(); }
    int getSerifLogEntryNo() const { return _serifLogEntryNo; }
    // Speech lines and skill uses share the numbering, so the log screen can interleave them.
    int takeLogEntryNo() { return _serifLogEntryNo++; }
    // The mission's opening: a black cover over the screen fading away.
    void startFadeOut();
    bool isStartFadeAnim() const;

    // --- touch input (BattleManagerTouch.cpp)
    static constexpr int LAYER_FIELD_TOUCH = 2;
    static constexpr int LAYER_LOCK_MARK = 10;
    static constexpr int LOCK_MARK_Z = 2000;
    static constexpr const char* LOCK_MARK_FRAME = "battle_target.png";
    static constexpr int LAYER_PANEL_TOUCH = 25;
    static constexpr int LAYER_FOOTER = 26;
    static constexpr int LAYER_ITEM_PANEL = 27;
    static constexpr int LAYER_AUTO_PANEL = 28;
    static constexpr int LAYER_TOP_BUTTONS = 30;
    static constexpr int TAG_PANEL_BASE = 100;
    static constexpr int TAG_FIELD_PLAYER_BASE = 600;
    static constexpr int TAG_FIELD_ENEMY_BASE = 700;
    static constexpr int TAG_TURN_CNT_BTN = 1000;
    static constexpr int TAG_ITEM_BTN = 1010;
    static constexpr int TAG_ITEM_BACK_BTN = 1015;
    static constexpr int TAG_TARGET_BTN = 1120;
    static constexpr int TAG_GUARD_BTN = 1130;
    static constexpr int TAG_SUPPORT_SWITCH = 1145;
    static constexpr int TAG_MENU_BTN = 1150;
    static constexpr int TAG_XQB_BTN_BASE = 1200;
    static constexpr int TAG_AUTO_ON = 1516;
    static constexpr int TAG_AUTO_OFF = 1517;
    static constexpr int TAG_REPEAT_STOP = 1518;
    static constexpr int TAG_AUTO_OPTION_BASE = 1519;
    // A skill flick slower than this (microseconds since the touch began)
    // orders nothing.
    static constexpr int64_t FLICK_TIME_LIMIT = 999999;
    static constexpr int LONG_TOUCH_NAVI_CALLS = 8;
    static constexpr int SKILL_INFO_DELAY = 20;
    static constexpr const char* FLICK_NAVI_FILE = "spritestudio/battle/qb_flick/qb_flick_object.ssbp";
    static constexpr const char* FLICK_NAVI_TUTORIAL_FILE = "spritestudio/battle/qb_flick/qb_flick_object_tutorial.ssbp";

    // The clock of the flick time limit: microseconds on a monotonic clock,
    // so that the limit does not stretch with the processor's load. Null
    // restores the steady clock.
    using TouchClock = std::function<int64_t()>;
    static void setTouchClock(TouchClock clock);
    static int64_t getTouchClock();

    static int getPlayerTouchTag(int base, int position, int partyNumber) { return base + position + 10 * partyNumber; }
    static int getPlayerTouchTag(int base, int position, BattleUnit* unit);
    // Whether a touch lies on the tagged rectangle or node of the layer.
    virtual bool isTouchTag(engine::Touch* touch, int layerId, int tagId);
    void touchBeganChildBattle(engine::Touch* touch, engine::Event* event, int touchIndex);
    void touchMovedChildBattle(engine::Touch* touch, engine::Event* event, int touchIndex);
    void touchEndedChildBattle(engine::Touch* touch, engine::Event* event, int touchIndex);
    void touchLongChildBattle(engine::Touch* touch, engine::Event* event);
    // The tutorial gate: in a tutorial step only that step's operation, and
    // never a guard.
    bool isActionctionOpeCheck(bool tap, bool flick, bool xqb, bool unique, bool guard);
    void setPlayerTouchTag();
    void onFlickNavi(BattleUnit* unit, const engine::Vec2& position);
    // The guide animation by what the unit can use (skill, extra, unique).
    static std::string flickNaviFileName(bool skill, bool extra, bool unique);
    std::string getFlickNaviFileName(BattleUnit* unit);
    void onFlickAnimeVisibleOn();
    void requestSkillInfo(BattleUnit* unit, int delay);
    void requestSkillInfoChange(BattleUnit* unit);
    void updateDrawSkillInfo();
    // Every unit of the active party that can act guards (the guard-all
    // confirmation's yes); waitFrames delays each one's start.
    void actionUnitAllGuard(int waitFrames);
    BattleUnit* getSkillInfoUnit() const { return _skillInfoUnit; }
    int getSkillInfoDelay() const { return _skillInfoDelay; }
    bool isSkillInfoShown() const { return _skillInfoShown; }
    bool isTouchActive() const { return _touchActiveFlg; }

    // The flick guide as it would play.
    struct FlickNavi {
        bool exists = false;
        bool visible = false;
        bool playing = false;
        std::string file;
        std::string anime;
        engine::Vec2 position;
    };
    const FlickNavi& getFlickNavi() const { return _flickNavi; }
    // The guide's player as drawn; null where nothing is drawn (no host
    // layers, or no guide package in the data).
    SSAnime* getFlickNaviPlayer() const { return _flickNaviPlayer.get(); }
    static constexpr int FLICK_NAVI_Z = 4150;
    int getLongTouchCnt() const { return _longTouchCnt; }
    bool isFlickNaviShown() const { return _flickNaviShownFlg; }

    // What the manager asked of the host (scenes, confirmations, sounds),
    // one text per request in order: "scene BattleBuffListScene 41 3 player",
    // "confirm 3001 ALL_GUARD_CONFIRM", "se ok".
    const std::vector<std::string>& getHostRequests() const { return _hostRequests; }
    void clearHostRequests() { _hostRequests.clear(); }
    // The host answers the requests it knows: each one take() returns true
    // for leaves the queue, the others stay in order.
    void takeHostRequests(const std::function<bool(const std::string&)>& take);

    // --- footer, auto battle, items and menu (BattleManagerFooter.cpp)
    struct ButtonState {
        bool exists = false;
        bool enabled = true;
        bool visible = true;
    };
    // The state of a button by its tag; a button not made reads as absent.
    ButtonState getButtonState(int tag) const;
    // The drawn button of the tag; null where nothing is drawn (no host
    // layers, or the layout lacks its box).
    SpriteButton* getButtonNode(int tag) const;
    // The layout boxes of the footer buttons, by tag.
    static const char* footerButtonBox(int tag);
    void createCommonSprite();
    void createTurnCntBtn();
    void createAutoBtn();
    void createAutoPanel();
    void updateFooterBtn();
    void updateItemBtn();
    void updateItemArea();
    void updateMenuBtn();
    void updateGuardBtn();
    void updateTargetBtn();
    void setFooterBtnVisible(bool visible);
    void setMenuBtnEnable(bool enable) { _menuBtnEnable = enable; }
    void uodateItemIcon();
    bool isItemAreaMasked() const { return _itemAreaMasked; }
    void setItemUseEnable(bool enable);
    bool isItemUseEnable() const { return _itemUseEnable; }
    bool isItemUse() const { return false; }
    bool isEnableAutoBattle();
    bool isAutoOptionDispFlg();
    void updateAutoBattleBtn();
    void updateAutoBattleBtnValid(bool valid);
    void updatePanelBtn(bool valid);
    void autoBattlePlay(bool on);
    void updateAutoPanel();
    int getAutoPanelOffsetY() const { return _autoPanelOffsetY; }
    // The panel's plate and caption as drawn (empty where nothing is drawn);
    // its option buttons are getButtonNode's.
    const std::vector<engine::RefPtr<GameSprite>>& getAutoPanelSprites() const { return _autoPanelSprites; }
    void autoTouchEnd(engine::Touch* touch);
    // A touch point on the top buttons' layer at the layout box, under the button's tag.
    void placeButtonTouch(const char* box, int tag);
    void autoBattleOptionPlay(int tag);
    void autoPanelBtnEnable(int index, bool enable);
    void updateAutoRepeatStopBtn();
    void updateAutoPtScrollBtn();
    bool isAutoPtScrollBtnVisible() const { return _autoPtScrollVisible; }
    // The automatic party record "a|b$a|b..."; false when (a, b) is there.
    bool incAutoPartyInfo(int a, int b);
    const std::string& getAutoPartyInfo() const { return _autoPartyInfo; }
    void setAutoPartyInfo(const std::string& text) { _autoPartyInfo = text; }
    void setAutoOptionButtonDispFlg(bool v) { _autoOptionButtonDispFlg = v; }
    bool getAutoOptionButtonDispFlg() const { return _autoOptionButtonDispFlg; }
    void updateTurnCntBtn(bool enable);
    const std::string& getTurnCntText() const { return _turnCntText; }
    bool isTurnCntMasked() const { return _turnCntMasked; }
    void confirmAnswerYes(int id);
    void confirmAnswerNo(int id);
    void errDebugDialog(const std::string&) {}
    void openItemPanel();
    void closeItemPanel();
    bool isItemPanelOpen() const { return _itemPanelOpenFlg; }
    void showBattleMenu();
    bool isMenuBtnEnable();
    // --- unit queries of the buttons and hosts
    bool isTurnInterval(bool withUnique);
    bool isActionEnable();
    bool isWaitActionCheck();
    bool isPlayerErase();
    int friendUnitCount();
    void buffDrawUpdate(bool on);
    // Spends one of the equipped item on the unit at position (the item
    // target choice); the count left. An item not equipped, used up or
    // without records changes nothing and answers 0.
    int useItem(int position, int itemId);
    bool isEnableItem(int itemId);
    // Refreshes HP and gauges of the active party after an item.
    void updatePlayerPartyStatus();

protected:
    // A manager whose layout rule differs from the plain box (the arena's).
    void setItemRect(const engine::Rect& rect) { _itemRect = rect; }
    // The enemy the status panel shows, brought to its panels' front with its
    // HP, while the enemy side stands ready.
    void showEnemyStatus(MonsterPanelManager* panels);
    // Drops the targets that name a unit of the list about to be released.
    void clearTargetsOf(BattlePartyList* list);
    // The frame's enemy requests in one walk: the first break (or break
    // clear) reserved anywhere, or else the first defence action.
    bool enemyRequestPlay();
    bool playBreakRequest(BattleUnit* unit);
    bool playDefActionRequest(BattleUnit* unit);

    // The depth sort's buffers, kept from frame to frame.
    struct SortEntry {
        float depth;
        size_t order;
        BattleObject* object;
    };
    std::vector<SortEntry> _sortObjects;
    std::vector<size_t> _sortLastOrder;

    GameScene* _battleScene = nullptr;
    engine::RefPtr<PlayerPartyList> _playerPartyList;
    engine::RefPtr<EnemyPartyList> _enemyPartyList;
    engine::RefPtr<AutoPartyList> _autoPartyList;
    engine::RefPtr<PlayerPartyList> _scriptPlayerPartyList;
    void setScriptPlayerPartyList(BattlePartyList* list);
    engine::RefPtr<EnemyPartyList> _scriptEnemyPartyList;
    int _nowTurn = SIDE_PLAYER;
    int _turnCnt = 1;
    int _dispTurnCnt = 1;
    int _totalTurnCnt = 1;
    int _totalPlayerTurnCnt = 1;
    int _battleResult = 0;
    // Every player unit entered the wave at 0 HP: no win can override the loss.
    bool _playersDownAtStart = false;
    int _battleTimeSetting = 0;
    double _serverTimeDiff = 0;
    // The rectangles of player panel places with no unit, by index.
    std::map<int, engine::Rect> _emptyPlayerPanelRects;
    engine::Rect _fieldRect;
    engine::Rect _effectFieldRect;
    engine::Rect _itemRect;
    engine::Rect _partyPanelRect;
    engine::RefPtr<ScrlObjectList> _playerPanelScrlList;
    bool _screenEventScroll = false;
    int _turnEndWaitCnt = 0;
    int _turnChangeCnt = 0;
    bool _exitBattleFlg = false;
    int _battleCompEnd = 0;
    bool _battleCompEndAnim = false;
    bool _battleEndMonsterAnimeRetain = false;
    bool _giveupFlg = false;
    bool _continueBan = false;
    bool _pauseFlg = false;
    std::vector<RegularEvent> _regularEvents;
    int _debugState = 0;
    bool _suspendPending = false;
    int _suspendFailCnt = 0;
    BattleUnit* _focusTarget = nullptr;
    BattleUnit* _lockTarget = nullptr;
    BattleUnit* _hpDispEnemyUnit = nullptr;
    int _targetIndex = 0;
    int _xqbMinigameRequestNum = 0;
    bool _xqbCutinRequestFlg = false;
    bool _readySkillCutin = false;
    bool _restartStartEventGo = false;
    bool _lastEnemyBgmOutOff = false;
    std::vector<std::pair<int, BattleUnit*>> _breakEndScripts;

    // touch state
    engine::Vec2 _touchBeganPos;
    engine::Vec2 _touchLastPos;
    int64_t _touchBeganClock = 0;
    bool _touchActiveFlg = false;
    bool _touchMovedFlg = false;
    // The held finger has asked for a status sheet: once a touch.
    bool _statusSheetAsked = false;
    bool _flickNaviShownFlg = false;
    int _longTouchCnt = 0;
    FlickNavi _flickNavi;
    engine::RefPtr<SSAnime> _flickNaviPlayer;
    void drawFlickNavi();
    void removeFlickNaviPlayer();
    BattleUnit* _skillInfoUnit = nullptr;
    int _skillInfoDelay = 0;
    bool _skillInfoShown = false;
    bool _lockMarkExists = false;
    bool _lockMarkVisible = false;
    engine::RefPtr<GameSprite> _lockMark;
    // The drawn mark follows the state.
    void showLockMark();
    std::vector<std::string> _hostRequests;
    // footer state
    // Asked for many times a frame: the footer's tags index a table, any
    // other tag goes to the map.
    static constexpr int kButtonTableFirst = 1000;
    static constexpr int kButtonTableSize = 1024;
    std::vector<ButtonState> _buttonTable = std::vector<ButtonState>(kButtonTableSize, ButtonState{});
    std::map<int, ButtonState> _buttons;
    const ButtonState* findButton(int tag) const;
    ButtonState* findButton(int tag) { return const_cast<ButtonState*>(static_cast<const BattleManager*>(this)->findButton(tag)); }
    // Counts the changes of any button's state or picture; the auto
    // battle's buttons are set again only when it or their inputs moved.
    unsigned int _buttonRevision = 0;
    unsigned int _autoBtnRevision = 0;
    int _autoBtnInputs = -1;
    bool _menuBtnEnable = true;
    int _autoPanelOffsetY = 140;
    bool _autoPanelExists = false;
    std::vector<engine::RefPtr<GameSprite>> _autoPanelSprites;
    // The plate, caption and option buttons on their layer, below the screen.
    void drawAutoPanel();
    // The panel's layer moves to the offset.
    void slideAutoPanel();
    bool _autoOptionButtonDispFlg = false;
    bool _autoPtScrollVisible = false;
    bool _itemUseEnable = true;
    bool _itemPanelOpenFlg = false;
    bool _itemPanelExists = false;
    bool _itemAreaMasked = false;
    std::string _autoPartyInfo;
    std::string _turnCntText;
    bool _turnCntMasked = false;
    void addButton(int tag);
    void setButton(int tag, bool enabled, bool visible);
    void setButtonEnabled(int tag, bool enabled);
    // The button's picture at the layout box on the layer, kept in step with its state.
    void drawButton(int tag, int layer, const char* box, const std::string& normal, const std::string& label,
                    const std::string& pressed, const std::string& pressedLabel);
    void showButtonState(int tag);
    void keepTouchOnBox(int tag);
    // The item panel's layer shows only while the panel is open.
    void showItemPanel();
    std::map<int, engine::RefPtr<SpriteButton>> _buttonNodes;
    std::map<int, engine::Rect> _buttonBoxes;
    engine::RefPtr<BitmapLabelEx> _turnCntLabel;
    engine::RefPtr<GameSprite> _itemPanelPlate;
    void request(const std::string& text) { _hostRequests.push_back(text); }
    // script requests
    BattleUnit* _breakRequestUnit = nullptr;
    int _breakRequestCount = 0;
    BattleUnit* _defActionRequestUnit = nullptr;
    int _eventFadeOpacity = -1;
    std::pair<bool, bool> _unitFadeInRequest{false, false};
    std::vector<std::string> _scriptPtChanges;
    std::string _bgmFile;
    bool _playerPanelMask = false;
    // --- overlay requests
    void showOverlay(const OverlayRequest& request);
    std::vector<engine::RefPtr<BattleUnit>> _skillCutinUnits;
    int _xqbCutinId = 0;
    std::vector<std::string> _overlayLog;
    // --- special battle rules
    int _specialBattleType = SPECIAL_NONE;
    int _specialBattleParam = 0;
    engine::RefPtr<TimeData> _battleTime;
    engine::RefPtr<TimeData> _serverProTime;
    engine::RefPtr<engine::Node> _specialGameOverNode;
    std::string _specialGameOverName;
    // --- stage
    engine::RefPtr<engine::Sprite> _backGroundSprite;
    std::vector<engine::RefPtr<SSAnime>> _bgEffects;
    std::vector<engine::RefPtr<BattleTreasure>> _treasureInfos;
    engine::RefPtr<GameSprite> _basePanelSprite;
    int _serifLogEntryNo = 1;
    engine::RefPtr<engine::Node> _startFadeCover;
    engine::RefPtr<engine::Node> _eventFadeCover;
    void eventFadeDel();
};
