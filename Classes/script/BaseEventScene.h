#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "master/ScenarioMstList.h"
#include "scene/GameScene.h"
#include "script/ScriptMenuMng.h"
#include "ui/LayerManager.h"

class BaseRequest;
class CScript;
class GameSprite;

// The story scene that plays a script full screen: one interpreter run a
// frame at a time, the story menu's requests (skip, restart), chained
// scripts, a letterbox and a screen fade; when the script is over it
// leaves through End_Proc (reports sent, then the next scene, a pop, the
// script's own scene change or a fresh start).
class BaseEventScene : public GameScene {
public:
    // The first of the six work layers a story draws on unless told others.
    static constexpr int FIRST_LAYER = LayerManager::LAYER_WORK_FIRST + 29;

    // What a calling screen hands the story scene: the scenario, the script,
    // the layers it draws on and what comes next.
    struct CParam {
        int scenarioID = -1;
        int scenarioType = -1;
        std::string scenarioKey;
        int timing = -1;
        int fourthValue = 0;
        std::string scriptFile;
        std::string scriptText;
        int layers[6] = {FIRST_LAYER,     FIRST_LAYER + 1, FIRST_LAYER + 2,
                         FIRST_LAYER + 3, FIRST_LAYER + 4, FIRST_LAYER + 5};
        std::string text;
        std::string summary;
        int fadeIn = 1;
        int nextSceneID = -1;
        bool popAtEnd = false;
        bool menu = true;
        bool letterbox = true;
        int letterboxOrder = 0;
        int keepHeaderFooter = 0;
        int exitMask = 1;
        int value1 = 1;
        int value2 = 0;
        int returnCode = 0;
        std::vector<engine::RefPtr<GameScene>> sceneList;
    };

    // The block of a scenario record: its id, trigger values and script,
    // going on to nextSceneID.
    static CParam paramOf(const ScenarioMst& scenario, int nextSceneID) {
        CParam block;
        block.scenarioID = scenario.getScenarioID();
        block.scenarioType = scenario.getEventType();
        block.scenarioKey = scenario.getEventKey();
        block.timing = scenario.getTiming();
        block.scriptFile = scenario.getScriptFileName();
        block.nextSceneID = nextSceneID;
        return block;
    }

    // Resolves the block's scenario and script file from its lookup values;
    // whether a script file was found.
    static bool isExistScript(CParam& block);

    // The area event scene for the block (autoreleased), which the screens
    // above play their stories in; the mission screens install it
    // (registerQuestScenes). Null while none is installed.
    using AreaEventMaker = std::function<GameScene*(CParam& block)>;
    static void setAreaEventMaker(AreaEventMaker maker);
    static GameScene* makeAreaEvent(CParam& block);

    enum ExitKind { EXIT_NONE = 0, EXIT_END = 1, EXIT_SKIP = 2, EXIT_RESTART = 3 };
    enum ExitStep { STEP_START = 0, STEP_SENDING = 2, STEP_SENT = -1, STEP_DONE = -2 };
    static constexpr float kFrameTime = 0.016666668f;
    static constexpr float kFadeTime = 0.6f;
    static constexpr int kCoverOrder = 20000;

    // A screen fade on the scene-transition layer; its callback runs once at the end.
    class CFade {
    public:
        void startFadeOut(float time, int opacity);
        bool isActive() const { return _active; }
        void setCallback(std::function<void()> callback) { _callback = std::move(callback); }
        engine::Node* getNode() const { return _fill.get(); }
        void term();
    private:
        void finish();
        bool _active = false;
        std::function<void()> _callback;
        engine::RefPtr<engine::Node> _fill;
    };

    // The letterbox: a band at the top edge and one at the bottom.
    class CMaskBand {
    public:
        ~CMaskBand() { term(); }
        void SetUp(int layer, int order);
        void setVisible(bool show);
        bool isVisible() const;
        engine::Node* getTop() const { return _top.get(); }
        engine::Node* getBottom() const { return _bottom.get(); }
        void term();
    private:
        engine::RefPtr<engine::Node> _top;
        engine::RefPtr<engine::Node> _bottom;
    };

    // Run by the exit with the scene and the exit kind.
    using ExitCallback = std::function<void(BaseEventScene*, int)>;

    explicit BaseEventScene(const CParam& param);
    ~BaseEventScene() override;
    const CParam& getParam() const { return _param; }

    // --- the scene's stages
    void initConnect() override;
    void downloadFiles() override;
    void loadFiles() override;
    void onInitializeParams(InitializeParams& params) const override;
    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void updateEvent() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override;
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int) override {}
    virtual void finishScriptEvent() {}
    // Goes to the next scene; false when there is none.
    virtual bool changeNextScene();

    // The script text: the block's file read whole from the archives, else its inline text.
    std::string getScript() const;
    void setNewData(const std::string& file, const std::string& summary);
    // Takes the interpreter's script-load request; true when one was taken.
    bool checkNewData();
    void StartFadeIn();
    void clearScriptLayer();
    void initMenu();
    // Mirrors the interpreter's system UI flags that changed onto the menu.
    void MenuCtl();
    // One step of the exit.
    void End_Proc();

    CScript& getCScript() { return *_script; }
    CScriptMenuMng& getMenu() { return _menu; }
    CFade& getFade() { return _fade; }
    CMaskBand& getMaskBand() { return _maskBand; }
    int getExitKind() const { return _exitKind; }
    int getExitStep() const { return _exitStep; }
    const ScenarioMst* getScenario() const { return _scenario; }
    const std::string& getScriptText() const { return _scriptText; }
    void setExitCallback(ExitCallback callback) { _exitCallback = std::move(callback); }
    bool isEnding() const { return _menu.getButtons().isTouchDisabled(); }

protected:
    void setEnding(bool on) { _menu.getButtons().setTouchDisabled(on); }
    // An opaque black fill, 1.5 windows wide and one high, centred on the canvas.
    static GameSprite* makeScreenFill(int opacity);
    // Lays a black cover of the opacity at the order on a layer.
    static void layCover(int layer, int opacity, int order);
    // The script ended: no commands, past the end or idle in a trigger check.
    bool isScriptOver() const;
    // The first scene-change command run now (skip); false when none may run.
    bool runFirstSceneChange();
    void restartScript();

    CParam _param;
    std::string _scriptText;
    CMaskBand _maskBand;
    std::unique_ptr<CScript> _script;
    CScriptMenuMng _menu;
    CFade _fade;
    engine::RefPtr<engine::Node> _fadeInCover;
    int _exitKind = EXIT_NONE;
    int _exitStep = STEP_START;
    std::vector<engine::RefPtr<BaseRequest>> _requests;
    int _requestIndex = 0;
    int _requestCount = 0;
    const ScenarioMst* _scenario = nullptr;
    long long _lastSystemUI = -1;
    ExitCallback _exitCallback;
    bool _visibleOnce = false;
    bool _firstInit = true;
};
