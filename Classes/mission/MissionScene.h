#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Types.h"
#include "battle/BattleBaseScene.h"
#include "mission/MissionOverlays.h"
#include "mission/MissionScript.h"

class BattleTreasure;
class MonsterUnit;
class MissionBattleManager;
class SSAnime;
class SpriteButton;

// The screen that hosts one quest battle, from the first wave to the hand-
// over to the result chain. One numbered phase machine runs once per frame:
// the wave's battle and its result, the treasure boxes (and a mimic's
// fight), the wipe and interval to the next wave, the boss and win
// announcements, the continue after a loss; it routes touches and the back
// key to the battle manager, saves the battle for a resume and ends the
// mission with the result chain (11000). At the battle's moments it asks
// the mission script; a block that answers runs as phases 53 to 55 with the
// battle paused, then the phase the moment names follows.
class MissionScene : public BattleBaseScene {
public:
    static constexpr int SCENE_ID = 10000;
    static constexpr int TAG_NEXT_BTN = 800;
    static constexpr int LAYER_NEXT_BTN = 40;
    static constexpr int TAG_TREASURE_BASE = 900;
    static constexpr int LAYER_TREASURE_TOUCH = 2;
    static constexpr float UNIT_SCALE = 1.8f;
    static constexpr const char* kRemoveAutoLog = "-------- MissionScene::onBackPressed() : remove auto";
    static constexpr const char* kSaveFailedCrumb = "mission: battle record not written; the next save point retries";
    static constexpr const char* kResumeLostLog = "mission: the resumed battle has no stored record; wave 1 starts anew";
    static constexpr const char* kResumeLostNotice =
        "The interrupted battle could not be restored.\nThe quest starts again from its first battle.";

    MissionScene();
    ~MissionScene() override;

    // --- the framework
    void initialize() override;
    void updateEvent() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void noticeOK(int id) override;
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int id) override;
    void scriptEvent(const std::string& name, const std::string& value) override;
    bool isFinishedScriptEvent(const std::string& name, const std::string& value) override;
    void onTouchAndroidBackKey() override;
    bool touchBackPressed() override;
    void touchBeganChild(engine::Touch* touch, engine::Event* event) override;
    void touchMovedChild(engine::Touch* touch, engine::Event* event) override;
    void touchLongChild(engine::Touch* touch, engine::Event* event) override;
    void touchEndedChild(engine::Touch* touch, engine::Event* event) override;
    void touchEnded2Child(engine::Touch* touch, engine::Event* event) override;
    void touchCancelledChild(engine::Touch* touch, engine::Event* event) override;
    bool encodeSuspendData() override;
    bool checkSuspend() const;
    engine::Rect getFieldRect() const;

    // --- what the battle, the script and the game-over screen ask
    void requestContinue();
    // The wave banner the battle menu shows over itself and takes away.
    static constexpr int MENU_BANNER_LAYER = 54;
    void changeMissionResultScene(int endType, bool stayInScene, bool throughStepScene);
    bool isLastBattle() override;
    bool isBossBattle() const;
    bool isNextBossBattle() const;
    int getMaxBattleCnt() const;
    int getNowBattleCnt() const;
    // The battle menu's wave banner: the wave being fought, without animation.
    void showMenuWaveBanner();
    void changeTurn() override;
    void checkBattleScript(BattleUnit* unit) override;

    // --- the script's events
    // Starts the block of the script's next event: phase 53, then the
    // return phase once it has run.
    void CScript_SetStateBattleScript(int returnPhase, int startDelay);
    // The moment's trigger, when the script has one, as the next event with
    // the moment's return phase and delay; false for none, and while another
    // event runs (its return phase would be lost).
    bool startScriptMoment(CMissionScript::Moment moment, const CMissionScript::MomentArgs& args);
    // The HP query for the unit, then the AI query.
    bool CScript_SetScript(int wave, MonsterUnit* unit);
    bool monsterBattleEvent(int regularEvent, BattleUnit* unit, bool allowDead);
    // The deaths of the first enemy party, then one queued regular event.
    bool loopBattleEvent();
    // The defence games' end texts after an event.
    bool scriptEventEndCheck();
    int getScriptReturnPhase() const { return _scriptReturnPhase; }
    // Every script event started, in order: its trigger's place in the
    // command list, the phase it returns to, the scene's frame count.
    struct ScriptEventEntry {
        int trigger;
        int returnPhase;
        int frame;
    };
    const std::vector<ScriptEventEntry>& getScriptEventRoad() const { return _scriptEventRoad; }
    int getScriptStartDelay() const { return _scriptStartDelay; }
    bool isTutoTargetEnanble() override { return true; }
    void setBgEffectOnTimer(int frames) override { _bgEffectOnTimer = frames; }
    void setBgEffectOffTimer(int frames) override { _bgEffectOffTimer = frames; }
    void fadeOutBattleBgm(float seconds) override { fadeOutBgm(seconds); }
    void setSelectTreasure(BattleTreasure* box) { _selectTreasure = box; }
    BattleTreasure* getSelectTreasure() const { return _selectTreasure; }

    // --- the overlays, forwarded
    void setMonsterSkillName(BattleUnit* enemy) override { _overlays.setMonsterSkillName(enemy); }
    void setMonsterSkillName() { _overlays.setMonsterSkillName(); }
    void setMissionInfo(int layer, float y, int wave, bool animate) { _overlays.setMissionInfo(layer, y, wave, animate); }
    void clearMissionInfo() { _overlays.clearMissionInfo(); }
    void setFirstAttackNotice() { _overlays.setFirstAttackNotice(); }
    void animFadeOut(int type, std::function<void()> callback, bool keepOpacity) {
        _overlays.animFadeOut(type, std::move(callback), keepOpacity);
    }
    void animFadeIn(int type) { _overlays.animFadeIn(type); }
    void delFadeData() { _overlays.delFadeData(); }
    bool isFadeData() const { return _overlays.isFadeData(); }
    bool isFadeAnim() const { return _overlays.isFadeAnim(); }
    void initSpBattle() { _overlays.initSpBattle(); }
    void readySpBattle(int wave) { _overlays.readySpBattle(wave); }
    void resetSpBattle() { _overlays.resetSpBattle(); }
    void setBattlScore(int wave) { _overlays.setBattlScore(wave); }
    void setBgEffectVisible(bool visible, int kind) { _overlays.setBgEffectVisible(visible, kind); }
    MissionOverlays& getOverlays() { return _overlays; }

    // --- state, for the screens over the battle and for checks
    int getPhase() const { return _phase; }
    // Every phase entered, in order, with the scene's frame count.
    struct PhaseEntry {
        int phase;
        int frame;
    };
    const std::vector<PhaseEntry>& getPhaseRoad() const { return _phaseRoad; }
    int getFrameCount() const { return _frames; }
    int getWait() const { return _wait; }
    MissionBattleManager* getBattleManager() const { return _manager.get(); }
    bool isGameOver() const { return _gameOver; }
    int getMissionId() const { return _missionId; }
    struct NextButton {
        bool visible = false;
        bool enabled = false;
        engine::Rect rect;
    };
    const NextButton& getNextButton() const { return _nextButton; }
    // The boxes' touch rectangles on the field's touch layer, by tag.
    const std::map<int, engine::Rect>& getTreasureTouchRects() const { return _treasureTouch; }
    CMissionScript& getMissionScript() { return _script; }
    // The deck order a battle position writes back: the sixth place (the
    // helper's) becomes the first place holding a support unit, else 0.
    static int formationOrder(int position, const std::array<bool, 6>& support);

protected:
    // The battle manager of the mission (a new object the scene adopts).
    virtual MissionBattleManager* createBattleManager();
    // The sound, music and announcement services of the phases.
    virtual void playBattleSound(int id);
    virtual void playBattleBgm(const std::string& name);
    virtual void playBattleBgm(int id);
    virtual void stopBattleBgm();
    // Plays a sprite animation at the canvas point on layer 11; null when
    // none could be made (the phases then take it as ended).
    virtual SSAnime* playAppearance(const std::string& file, const std::string& anime, float x, float y);
    // The change to the result chain's first step.
    virtual void changeToResults(int sceneId, bool throughStepScene);

private:
    struct PhaseStep;
    static const PhaseStep kFramingSteps[];
    static const PhaseStep kPhaseSteps[];

    void setPhase(int phase);
    // One countdown frame of the wait counter: true while it still runs.
    bool waiting();
    bool isAutoRepeat() const;
    bool isAutoBattle() const;
    // Writes the record; a failure leaves a breadcrumb and asks the manager
    // to try again at its next save point.
    void saveBattle();
    void startResume();
    bool isAppearanceEnded() const;
    void removeAppearance();
    void removeMasks();
    void showNextButton(bool on);
    // The boxes' touch points leave the field's touch layer with the phase.
    void clearTreasureTouch();
    // The colour fill over the field when the mission clear has no animation.
    void startClearFill();
    void openTreasureBox(BattleTreasure* box);
    void writeBackFormation();
    void updateBgEffectTimers();
    // The screens and sounds the battle queued for its host this frame.
    void readHostRequests();
    // The item target choice for the item slot the player tapped.
    void openItemTargetSelect(int slot);
    void openBattleMenu(bool formationLocked, bool arena);
    void openRepeatCancelCheck();
    // The status sheet of the unit the long touch named ("scene
    // BattleBuffListScene <base> <index> <side>"); false when no living unit
    // stands there.
    bool openStatusSheet(const std::vector<std::string>& words);

    // --- phases
    void initBattle();
    void initSuspendBattle();
    void readyBattle();
    void initSpBattlePhase();
    void waitSpBattle();
    void exitSpBattle();
    void loopBattle();
    void exitBattle();
    void waitBattleResult();
    void initBattleResult();
    void loopBattleResult();
    void exitBattleResult();
    void initTreasure();
    void loopTreasure();
    void initTreasureGet();
    void loopTreasureGet();
    void exitTreasure();
    void waitMimicOpen();
    void initMimicBattle();
    void initMimicAppear();
    void loopMimicAppear();
    void exitMimicAppear();
    void initTreasureErase();
    void loopTreasureErase();
    void initWipein();
    void exitWipein();
    void initWipeout();
    void loopWipeout();
    void initInterval();
    void loopInterval();
    void exitInterval();
    void initMissionClear();
    void loopMissionClear();
    void exitMissionClear();
    void initBossAppear();
    void loopBossAppear();
    void exitBossAppear();
    void initEventIn();
    void loopEventIn();
    void initEventReady();
    void initEventOut();
    void loopEventOut();
    void initContinue();
    void loopContinue();
    void initSuspendContinue();
    void initTutorial();
    void loopTutorial() {}
    void initWaveScoreResult();
    void loopWaveScoreResult();
    void exitWaveScoreResult();
    void stayPhase() {}
    void CScript_INIT();
    void CScript_LOOP();
    void CScript_EXIT();
    void setScriptSuppression(bool on);
    // The first enemy party's units at positions 0 to 5, in order.
    std::vector<BattleUnit*> firstEnemyUnits() const;
    int scriptWave() const;

    engine::RefPtr<MissionBattleManager> _manager;
    engine::Vec2 _touchBeganPos;
    bool _longTouch = false;
    int _phase = 1;
    BattleTreasure* _selectTreasure = nullptr;
    int _wait = 0;
    int _missionId = 0;
    NextButton _nextButton;
    engine::RefPtr<SpriteButton> _nextBtn;
    bool _gameOver = false;
    engine::RefPtr<SSAnime> _appearance;
    bool _appearancePlayed = false;
    int _scriptEventQueries = 0;
    bool _bossBgm = false;
    bool _flick = false;
    int _bgEffectOnTimer = -1;
    int _bgEffectOffTimer = -1;
    int _timeout = 0;
    bool _clearFill = false;
    CMissionScript _script;
    int _scriptReturnPhase = -1;
    int _scriptStartDelay = 0;
    // A phase handler ended the frame (an event started after another).
    bool _frameEnded = false;
    // The resumed battle's spent triggers, loaded once the script is set up.
    std::string _trgEvtDisableList;
    std::vector<ScriptEventEntry> _scriptEventRoad;
    MissionOverlays _overlays;

    bool _initialized = false;
    bool _resuming = false;
    int _frames = 0;
    std::vector<PhaseEntry> _phaseRoad;
    std::map<int, engine::Rect> _treasureTouch;
};
