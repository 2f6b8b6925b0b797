#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Ref.h"
#include "scene/GameScene.h"
#include "scene/MiniGameBaseScene.h"
#include "ui/LayerManager.h"
#include "script/CUIFeedArrow2.h"
#include "script/SCRLayer.h"
#include "script/ScriptCommands.h"
#include "script/ScriptMsgMng.h"
#include "script/ScriptResMng.h"
#include "script/ScriptUnitMng.h"
#include "script/TARef.h"

namespace engine { class ActionManager; class Node; class Scheduler; }
class CGmEdgeAnime;
class CGmFocusMask;
class CGmHCHR;
class GameSprite;
class SSAnimeUd;

// A piece of work a script runs over frames; done when update gives non-zero.
class CScriptWorker {
public:
    virtual ~CScriptWorker() = default;
    virtual int update(float dt) = 0;
};

// The scenario script interpreter: parses a script text into command records
// and runs them a frame at a time. One virtual operation per command number,
// in table order, so the battle script can override its commands.
// The scene-leaving commands (GAM_*) build the scene to go to, record it
// with the way to go (getSceneChange) and hand it to the hosting scene's
// change operations; a pop and the push of CALLSCR_0000 go to the hosting
// scene at once.
class CScript {
public:
    enum WaitBit : uint32_t {
        kWaitMessageTap = 0x1,
        kWaitFileLoad = 0x2,
        kWaitFade = 0x4,
        kWaitTap = 0x10,
        kWaitMessageDisplay = 0x20,
    };
    // Fired: the trigger check entered the record's block; armed: the
    // battle wants that block run.
    enum CmdFlag : uint32_t { kCmdStarted = 0x1, kCmdDone = 0x2, kCmdFired = 0x100, kCmdArmed = 0x200 };

    class CScriptCmd : public TARef<CScriptCmd> {
    public:
        int type = 0;
        int index = 0;
        uint32_t flags = 0;
        std::string text;
        std::shared_ptr<void> worker;
        int progress = 0;
        // Read by the battle commands only: frames still to wait, and whether
        // the battle was paused when the command started.
        int frameCount = 0;
        bool pausedBefore = false;
    };
    struct CMD_RESULT { int value = 0; };
    using CmdList = std::vector<engine::RefPtr<CScriptCmd>>;
    using CmdFunc = int (CScript::*)(CScriptCmd*, CMD_RESULT*);
    using COpenSwitch = std::vector<std::string>;
    using TriggerPredicate = std::function<bool(const CScriptCmd&)>;

    // Message events: texts keyed by their first ","-field, first one kept.
    // The event handler of the eleven text managers.
    class CMsgEvt : public CTagMesMng::CEvtMng {
    public:
        explicit CMsgEvt(CScript* owner) : _owner(owner) {}
        void setEventData(const std::string& text);
        // 0 when no event is stored under key, else 1.
        int callEvent(const std::string& key) override;
        void clear() { _events.clear(); }
    private:
        CScript* _owner;
        std::map<std::string, std::string> _events;
    };

    static constexpr int kMessageManagerCount = CScriptMsgMng::kCount;
    // The most commands one frame runs: a script runs each command once a
    // frame unless it jumps back without waiting.
    int commandsPerFrame() const { return 2 * static_cast<int>(_cmdList.size()) + 1000; }

    CScript();
    virtual ~CScript();

    virtual int getLayerID(int index);
    virtual int CmdLoop(float x, bool flag);
#define TV2_SCRIPT_DECLARE(no, name) \
    virtual int ScriptCMD_##name(CScriptCmd* cmd, CMD_RESULT* result) { return runCommand(SCMD_##name, cmd, result); }
    TV2_SCRIPT_COMMANDS(TV2_SCRIPT_DECLARE)
#undef TV2_SCRIPT_DECLARE

    // --- parsing --------------------------------------------------------
    static int GetCmdNo(const std::string& text);
    static const char* GetCmdName(int number);
    int makeCmdList(const std::string& text, CmdList& list);
    int makeCmdList(const std::string& text) { return makeCmdList(text, _cmdList); }
    // Values of the "param=" field, ":"-separated, empties dropped, "$" names
    // looked up in the layout parameter table. May be empty: read positions
    // through paramAt.
    static std::vector<std::string> getParams(const std::string& text);
    // The value at a position, "0" (not given) beyond the list.
    static std::string paramAt(const std::vector<std::string>& params, size_t index);
    CmdFunc GetCmdFunc(const CScriptCmd& cmd) const;

    // --- running ----------------------------------------------------------
    void init(int layerBase, GameScene* scene);
    void term();
    void ExcCmd(float dt);
    int preCmd(float d);
    void checkSync(float d, bool tap);
    // A tap on the stage; a held text manager may then give way to its next message.
    void SetTouch();
    static void Autofeed(bool on);
    static bool isAutofeed() { return s_bAutofeed; }
    void resetAutofeedTimer() { _autofeedTimer = 0.0f; }
    int LabelSearch(const std::string& label) const;
    // The list position of the first trigger record, neither fired nor
    // armed, the predicate holds for; -1 for none or an empty predicate.
    virtual int hasTrgEvent(const TriggerPredicate& predicate) const;
    // The spent triggers (kCmdFired) in list order, joined by ",": "TAG:" and
    // the tag when it is longer than one character and no earlier trigger
    // has it, else "IDX:" and the trigger's place in the trigger list. Kept
    // for getTrgEvtDisableList.
    std::string makeTrgEvtDisableList();
    const std::string& getTrgEvtDisableList() const { return _trgEvtDisableList; }
    // Spends every trigger the list names; an unknown tag, an index outside
    // the list or one that is not a whole decimal number changes nothing.
    void loadTrgEvtDisableList(const std::string& list);
    // The first trigger whose tag (its text between "msg=" and the next ",")
    // is the given one; null for none.
    CScriptCmd* GetTrgEvtFromTag(const std::string& tag) const;
    static std::string triggerTag(const CScriptCmd& cmd);
    void StorScriptOpenSwitch();
    bool setSendReq(bool withMissionEnd);
    // Queues an update request for every switch the script opened and
    // forgets them; true when one was queued.
    bool queueOpenSwitches();
    // The switch texts the script gathered (stored first), now forgotten.
    COpenSwitch takeOpenSwitches();
    void initCFeedArrow();
    // Puts a node on the script's own clock (scheduler and action manager),
    // scheduling its update when asked.
    void setScheduler(engine::Node* node, bool scheduleUpdate);
    engine::Scheduler* getScheduler() const { return _scheduler.get(); }
    engine::ActionManager* getActionManager() const { return _actionManager.get(); }
    // Workers run front first, one at a time, each until it reports done.
    void addWorker(std::shared_ptr<CScriptWorker> worker) { _workers.push_back(std::move(worker)); }
    size_t getWorkerCount() const { return _workers.size(); }
    // Steps the front worker alone (an exit waits for the queue to empty).
    void stepWorkers(float dt) {
        if (!_workers.empty() && _workers.front()->update(dt) != 0) _workers.erase(_workers.begin());
    }

    // --- state the host and commands read ---------------------------------
    const CmdList& getCmdList() const { return _cmdList; }
    const CmdList& getTriggerList() const { return _trgList; }
    // Changes whenever the lists are parsed or emptied, so what was read
    // from their records can be kept until then.
    uint32_t getListGeneration() const { return _listGeneration; }
    const CmdList& getSceneChangeList() const { return _chgSceneList; }
    const CmdList& getScriptLoadList() const { return _loadScrList; }
    const COpenSwitch& getPendingSwitches() const { return _openSwitch; }
    const COpenSwitch& getStoredSwitches() const { return _storedSwitch; }
    CMsgEvt& getMsgEvt() { return _msgEvt; }
    CTagMesMng& getMsgMng(int index) { return _msgMng[index]; }
    CScriptMsgMng& getMsgMngs() { return _msgMng; }
    CUIFeedArrow2* getFeedArrow() const { return _feedArrow.get(); }
    void setArrowHidden(bool hidden) { _arrowHidden = hidden; }
    bool isArrowHidden() const { return _arrowHidden; }
    // Every message manager has shown all of its text.
    bool allMessagesComplete() const;
    void setArrowDelay(float seconds) { _arrowDelay = seconds; }
    int getProgramCounter() const { return _pc; }
    bool isEnd() const { return _pc >= static_cast<int>(_cmdList.size()); }
    // Held in a trigger check that no trigger answers: nothing arms one in
    // a story scene, so the story host counts the script as ended.
    bool isTriggerIdle() const { return _trgEval; }
    // A block the host has just armed has not finished, though the script
    // has not stepped into it yet.
    void clearBlockFinished() { _trgEval = false; }
    // The hosting story scene's menu is open (set each frame); what is
    // delayed on the script clock waits while it is.
    void setMenuOpen(bool open) { _menuOpen = open; }
    bool isMenuOpen() const { return _menuOpen; }
    // A choice dialog is shown, a full-screen movie plays: the story host
    // keeps touches from the script and its menu meanwhile.
    void setChoiceOpen(bool open) { _choiceOpen = open; }
    bool isChoiceOpen() const { return _choiceOpen; }
    void setMoviePlaying(bool playing) { _moviePlaying = playing; }
    bool isMoviePlaying() const { return _moviePlaying; }
    uint32_t getWaitBits() const { return _waitBits; }
    // A command of a later part waiting on a bit (a fade, a load).
    void raiseWaitBits(uint32_t bits) { _waitBits |= bits; }
    void clearWaits() { _waitBits = 0; _touch = false; _minWait = 0.0f; }
    float getWaitTimer() const { return _waitTimer; }
    float getMinWait() const { return _minWait; }
    void raiseMinWait(float seconds) { if (seconds > _minWait) _minWait = seconds; }
    void setSpeed(float speed) { _speed = speed; }
    float getSpeed() const { return _speed; }
    // Script time passed, speed-scaled (the script's own clock).
    double getClock() const { return _clock; }
    uint32_t getSystemUIFlags() const { return _systemUI; }
    bool isExLayer() const { return _exLayer; }
    bool isBgmContinue() const { return _bgmContinue; }
    bool isMissionEndRequested() const { return _missionEnd; }
    bool isSceneChangeLatched() const { return _sceneChanged; }
    int getMiniGameID() const { return _miniGameID; }
    const MiniGameBaseScene::CResult& getMiniGameResult() const { return _miniGameResult; }
    int getLayerBase() const { return _layerBase; }
    GameScene* getScene() const { return _scene; }
    void setExitCallback(std::function<void()> callback) { _exitCallback = std::move(callback); }
    bool isHeroMale() const { return _heroMale; }
    void setHeroMale(bool male) { _heroMale = male; }

    // The scene change a GAM_* command asked for, for the hosting scene to
    // carry out: to next, through the step scene when viaStepScene (it
    // sends the queued requests), else with a fade through black (a mission
    // start without requests goes directly).
    struct SceneChange {
        enum Kind { None, StartMission, ChangeScene, PopScene, ChangeScript, TutorialMain, MissionExit };
        Kind kind = None;
        std::vector<std::string> params;
        int scenarioID = 0;
        std::string scriptFile;
        bool viaStepScene = false;
        engine::RefPtr<GameScene> next;
    };
    // The scene GAM_CHGSCENE goes to (autoreleased), or null for none.
    GameScene* createCHGSCENE(const std::vector<std::string>& params) const {
        return createCHGSCENE(params, _miniGameID);
    }
    static GameScene* createCHGSCENE(const std::vector<std::string>& params, int miniGameID);
    // The map screens of GAM_CHGSCENE ("WorldSelect", "AreaSelect",
    // "MapSelect", "DungeonSelect", "MissionSelect") for an id, registered by
    // the map feature.
    using MapSceneCreator = std::function<GameScene*(int id)>;
    static void registerMapScene(const std::string& name, MapSceneCreator creator);
    // The mission start screen of GAM_STARTBTL (autoreleased) for the
    // hosting scene, its value, the mission, whether the change goes through
    // the step scene, and the option; installed by registerQuestScenes(),
    // since the quest screens stand above the scripts. Null: none (logged).
    using MissionStartMaker =
        std::function<GameScene*(GameScene* scene, int value, int missionID, bool viaStepScene, bool option)>;
    static void setMissionStartMaker(MissionStartMaker maker);
    // A black opaque cover over the screen, on the top work layer, before the
    // script leaves its scene.
    void setExitSceneMask();
    // Fades run on the script clock; the callback, when given, after.
    void fadeIn(engine::Node* sprite, float time, std::function<void()> callback);
    void fadeOut(engine::Node* sprite, float time, std::function<void()> callback);
    void setMissionExitMode(int mode) { _missionExitMode = mode; }
    int getMissionExitMode() const { return _missionExitMode; }
    void setSceneValue(int value) { _sceneValue = value; }
    int getSceneValue() const { return _sceneValue; }
    // LOADSCR_0000's request: the host loads the file into this interpreter.
    bool isScriptLoadRequested() const { return _loadRequest; }
    const std::string& getLoadScriptFile() const { return _loadFile; }
    const std::string& getLoadScriptSummary() const { return _loadSummary; }
    void clearScriptLoadRequest() { _loadRequest = false; _loadFile.clear(); _loadSummary.clear(); }
    // The story scene CALLSCR_0000 pushed last.
    GameScene* getCalledScene() const { return _calledScene.get(); }
    CScriptResMng& getResMng() { return _resMng; }
    CSCRLayer& getStage() { return _stage; }
    const SceneChange& getSceneChange() const { return _sceneChange; }
    void setSceneChangeAllowed(bool allowed) { _sceneChangeAllowed = allowed; }
    bool isSceneChangeAllowed() const { return _sceneChangeAllowed; }
    // Runs one command out of turn (a skip's scene change); the program
    // counter comes back after.
    int runCommandNow(CScriptCmd* cmd);

    // --- pictures, masks, screen fades, sepia, shakes and zooms
    // (207, 144, 83) / 256.
    static engine::Vec3 defaultSepiaColor() { return engine::Vec3(207.0f / 256, 144.0f / 256, 83.0f / 256); }
    bool isSepia() const { return _sepia; }
    const engine::Vec3& getSepiaColor() const { return _sepiaColor; }
    // The named picture container, or null before its first use.
    engine::Node* getContainer(const std::string& name) const;
    // A screen mask of the colour on the parent at the drawing order, on the
    // script clock, fading in (from clear) or out (from opaque) over the
    // seconds; the callback after. Null when it cannot be made.
    GameSprite* makeMaskIn(engine::Node* parent, int z, const engine::Color3B& colour, float seconds,
                           std::function<void()> callback);
    GameSprite* makeMaskOut(engine::Node* parent, int z, const engine::Color3B& colour, float seconds,
                            std::function<void()> callback);

    // --- particles, sprite animations and frame-sprite animations
    // Moves the animation's wrapper to the UI point over the seconds (linear),
    // on its own action list.
    void moveEdgeAnime(CGmEdgeAnime* anime, float x, float y, float seconds);
    // "PY$number" starts the talk step of that player unit, "other$number"
    // that of another event unit.
    void EvtEdgeTK00(const std::string& text);
    void setEvtEdgeTK00(bool otherUnits, int number);
    CScriptUnitMng& getUnitMng() { return _unitMng; }

    // --- characters
    using CharacterMap = std::map<std::string, CGmHCHR*>;
    // The characters a selector names: "ALL" or "all" every registered character,
    // another word that one when registered; with a part after "$", every
    // character with each "&"-separated name of that part mapped to none.
    void GetCGmHCHRList(const std::string& selector, CharacterMap& map);
    // The character registered under the name, or null.
    CGmHCHR* getCharacter(const std::string& name) const;
    // "PYPOS$name" places the player row's edge animations at the player
    // party positions, "ENPOS$name" or "MNPOS$name" the enemy row's
    // (mirrored) at the monster ones; each is filed as an event unit.
    virtual void CScriptUnitENTRY(const std::string& playerRow, const std::string& enemyRow);
    virtual void CScriptUnitDELETE();
    static constexpr int kPartySlots = 6;
    // UI points of a party slot (0 to 5); slots beyond give (0, 0).
    static engine::Vec2 PyPartyPosition(int slot);
    static engine::Vec2 MnPartyPosition(int slot);
    // Some text manager still holds a message.
    bool isMessageShown() const;
    // Every registered character but the focused one goes back to its base
    // depth; one that dims on focus out also closes its balloon and dims.
    void FocusOutALL(CGmHCHR* ignored);
    // The talk of every talk command, from its talk parameters (0 to 7).
    virtual int ScriptCMD_HCHR_TK_BASE(CScriptCmd* cmd, const std::vector<std::string>& params);
    // The widest line of a text in characters (tags not counted), laid out
    // without wrapping.
    static int measureLineChars(const std::string& text);
    // The text without its tags, line breaks as the script line feed.
    static std::string plainText(const std::string& text);

    // --- movies, music, sound and battle-story fades
    // What PLAYMOVIE_0000 asks each frame: 1 while its movie plays, 0 once
    // it has ended (the sprite then has left the stage).
    using MovieCallback = std::function<int()>;
    void setMovieCallback(MovieCallback callback) { _movieCallback = std::move(callback); }
    const MovieCallback& getMovieCallback() const { return _movieCallback; }
    // Runs the call after the seconds of script time, not counting time with
    // the story menu open, through a timer node registered under the command
    // name and a running number (clearing the registry cancels it); at once
    // for no delay.
    void callAfterDelay(const std::string& command, float seconds, std::function<void()> call);
    // The black fill of the battle-story fades: window width x height,
    // anchored bottom-centre at the top middle of the screen, on the script clock.
    GameSprite* makeBattleStoryMask(float height);
    float getLastDt() const { return _lastDt; }

    // Switch state for SWJUMP_0000; the player's switch store unless a test
    // or tool sets another.
    using SwitchQuery = std::function<bool(int switchID)>;
    static void setSwitchQuery(SwitchQuery query);

protected:
    // The interpreter's own behaviour of a command (the default body of
    // every command operation): a command without a body of its own steps
    // over.
    int runCommand(ScriptCommand command, CScriptCmd* cmd, CMD_RESULT* result);
    int stepOver(CScriptCmd* cmd);
    int endScript(CScriptCmd* cmd);

    int cmdWaitBit(CScriptCmd* cmd, uint32_t bit);
    int cmdGoto(CScriptCmd* cmd);
    int cmdSwJump(CScriptCmd* cmd);
    int cmdSwOpen(CScriptCmd* cmd);
    int cmdMiniGame(CScriptCmd* cmd);
    // Jumps to the first result line the holder matches; false when none does.
    bool branchOnMiniGameResult(CScriptCmd* cmd);
    int cmdCheckTrigger(CScriptCmd* cmd);
    int cmdMenuCtl(CScriptCmd* cmd);
    int cmdSetEnv(CScriptCmd* cmd);
    int cmdStartBattle(CScriptCmd* cmd);
    int cmdChangeScene(CScriptCmd* cmd);
    int cmdChangeScript(CScriptCmd* cmd);
    void toTutorialMain();
    // Hands the recorded change to the hosting scene (none without a host).
    void goToRecordedScene();
    int cmdLoadScript(CScriptCmd* cmd);
    int cmdCallScript(CScriptCmd* cmd);
    // The archive groups scripts read.
    static void bindScriptGroups();
    // A black cover over the window with margins, on the fourth extra layer
    // at order 600, registered under name.
    engine::Node* layCover(const std::string& name, uint32_t kind, int opacity);

    // Pictures, masks and screen fades.
    int cmdPicture(CScriptCmd* cmd);
    int cmdPictureShowOrMove(CScriptCmd* cmd, bool move);
    int cmdPictureFade(CScriptCmd* cmd);
    int cmdPictureDelete(CScriptCmd* cmd);
    int cmdStageMask(CScriptCmd* cmd);
    int cmdRectMask(CScriptCmd* cmd);
    int cmdMaskRemove(CScriptCmd* cmd);
    int cmdOutline(CScriptCmd* cmd);
    int cmdHoleMask(CScriptCmd* cmd);
    int cmdScreenFade(CScriptCmd* cmd, bool fadeToColour);
    int cmdClearStage(CScriptCmd* cmd);
    int cmdSepia(CScriptCmd* cmd);
    void makeBgView(const std::vector<std::string>& params, int kind);
    // On the parent at the order; a time fades its fill in from clear.
    void placeMask(CGmFocusMask* mask, engine::Node* parent, int order, int alpha, float seconds);
    GameSprite* makeScreenMask(engine::Node* parent, int z, const engine::Color3B& colour);
    // Shakes and zooms of the stage.
    int cmdQuake(CScriptCmd* cmd);
    int cmdQuakeLasting(CScriptCmd* cmd);
    int cmdQuakeStop(CScriptCmd* cmd);
    int cmdZoomIn(CScriptCmd* cmd);
    int cmdZoomOut(CScriptCmd* cmd);
    int cmdZoomInOut(CScriptCmd* cmd);
    void clearContainers();
    // Particles, sprite animations and frame-sprite animations.
    int cmdParticle(CScriptCmd* cmd);
    int cmdParticleMove(CScriptCmd* cmd);
    int cmdDeleteEntry(CScriptCmd* cmd);
    int cmdSpriteAnime(CScriptCmd* cmd);
    int cmdSpriteAnimeWait(CScriptCmd* cmd);
    int cmdSpriteAnimePause(CScriptCmd* cmd);
    int cmdSpriteAnimeSwitch(CScriptCmd* cmd);
    int cmdEdgeCreate(CScriptCmd* cmd);
    int cmdEdgeShow(CScriptCmd* cmd, bool place);
    int cmdEdgeMove(CScriptCmd* cmd, bool jump);
    int cmdEdgeHide(CScriptCmd* cmd);
    // A player of the package's animation on the script clock, the package
    // loaded once under its path; null (logged under the command's name)
    // when the name is not a safe relative path or names no file.
    SSAnimeUd* makeSpritePlayer(const std::string& package, const std::string& anime, int plays, const char* command);
    // When the player's animation ends, the name's entry goes.
    void dropEntryWhenEnded(SSAnimeUd* player, const std::string& name);
    // Characters.
    int cmdCharEnter(CScriptCmd* cmd);
    int cmdCharParts(CScriptCmd* cmd);
    int cmdCharMove(CScriptCmd* cmd);
    int cmdCharDim(CScriptCmd* cmd);
    int cmdCharEffect(CScriptCmd* cmd);
    int cmdCharParam(CScriptCmd* cmd);
    int cmdCharShake(CScriptCmd* cmd, bool stop);
    void placeUnits(const std::string& entry, bool players);
    // The choice dialog and its jump.
    int cmdChoice(CScriptCmd* cmd);
    // Talk.
    int cmdTalk(CScriptCmd* cmd);
    int cmdTalkShort(CScriptCmd* cmd);
    int cmdTalkFree(CScriptCmd* cmd);
    int cmdTalkEnd(CScriptCmd* cmd);
    // The talk's balloon window from its resolved form text; false when the
    // talk cannot show text.
    bool buildBalloon(CGmHCHR* character, const std::string& form, const std::string& text);

    // Movies, music, sound and battle-story fades.
    int cmdPlayMovie(CScriptCmd* cmd);
    int cmdMusicIn(CScriptCmd* cmd);
    int cmdMusicOut(CScriptCmd* cmd);
    int cmdMusicStop(CScriptCmd* cmd);
    int cmdSoundEffect(CScriptCmd* cmd);
    int cmdBattleStory(CScriptCmd* cmd);
    int cmdBattleFade(CScriptCmd* cmd, bool toBlack);
    // The movie sprite leaves layer 70 and the callback goes.
    void endMovie();
    // Effect packages and effects of the master data.
    int cmdEffectPackage(CScriptCmd* cmd);
    int cmdEffectPackageKick(CScriptCmd* cmd);
    int cmdEffectGroup(CScriptCmd* cmd);
    int cmdMasterEffect(CScriptCmd* cmd);
    int cmdMasterEffectClear(CScriptCmd* cmd);
    int cmdConnectEffect(CScriptCmd* cmd);

    static bool s_bAutofeed;
    // The battle loop leaves a record's started and done bits set for the
    // script's life; the story loop clears them after each step.
    bool _keepRecordFlags = false;

    GameScene* _scene = nullptr;
    int _layerBase = LayerManager::LAYER_WORK_FIRST + 44;
    CScriptResMng _resMng;
    CScriptMsgMng _msgMng;
    CMsgEvt _msgEvt;
    COpenSwitch _storedSwitch;
    COpenSwitch _openSwitch;
    bool _missionEnd = false;
    std::function<void()> _exitCallback;
    bool _sceneChanged = false;
    bool _sceneChangeAllowed = true;
    bool _touch = false;
    bool _exLayer = false;
    uint32_t _waitBits = 0;
    float _autofeedTimer = 0.0f;
    CmdList _cmdList;
    // Each label's first LABEL_0000 position in _cmdList, taken when the
    // script is read: a jump then costs one lookup, not a parse of every label.
    std::unordered_map<std::string, int> _labels;
    int _pc = 0;
    int _returnPos = 0;
    bool _blockEntered = false;
    CmdList _trgList;
    std::string _trgEvtDisableList;
    uint32_t _listGeneration = 0;
    CmdList _chgSceneList;
    CmdList _loadScrList;
    float _lastDt = 0.0f;
    float _speed = 1.0f;
    double _clock = 0.0;
    bool _heroMale = true;
    float _minWait = 0.0f;
    float _waitTimer = 0.0f;
    bool _trgEval = false;
    bool _menuOpen = false;
    bool _choiceOpen = false;
    bool _moviePlaying = false;
    // The arrow node, at most one.
    class CFeedArrow {
    public:
        ~CFeedArrow() { term(); }
        // The arrow leaves its parent and the holder.
        void term();
        void set(CUIFeedArrow2* arrow);
        CUIFeedArrow2* get() const { return _arrows.empty() ? nullptr : _arrows.front().get(); }
    private:
        std::vector<engine::RefPtr<CUIFeedArrow2>> _arrows;
    };
    CFeedArrow _feedArrow;
    float _arrowDelay = 0.0f;
    bool _arrowHidden = true;
    uint32_t _systemUI = 0xFFFFFFFFu;
    int _miniGameID = -1;
    MiniGameBaseScene::CResult _miniGameResult;
    bool _bgmContinue = false;
    SceneChange _sceneChange;
    CSCRLayer _stage;
    int _sceneValue = 0;
    int _missionExitMode = 0;
    bool _loadRequest = false;
    std::string _loadFile;
    std::string _loadSummary;
    engine::RefPtr<GameScene> _calledScene;
    engine::RefPtr<engine::Scheduler> _scheduler;
    engine::RefPtr<engine::ActionManager> _actionManager;
    std::vector<std::shared_ptr<CScriptWorker>> _workers;
    bool _sepia = false;
    engine::Vec3 _sepiaColor = defaultSepiaColor();
    std::map<std::string, engine::RefPtr<engine::Node>> _containers;
    CScriptUnitMng _unitMng;
    MovieCallback _movieCallback;
    engine::RefPtr<engine::Node> _movieSprite;
    // Callbacks of objects that may outlive the interpreter (players kept by
    // the shared sprite-animation list) hold this weakly and do nothing once it is gone.
    std::shared_ptr<char> _lifeToken = std::make_shared<char>(0);
};
