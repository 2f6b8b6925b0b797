#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "scene/BaseScene.h"
#include "scene/StateMachine.h"

class FirstDescMst;
class GameSprite;
class HomeHeader;
class LayoutCacheList;
class NormalFooter;
class UICacheList;
namespace engine {
class EventListenerCustom;
class Sprite;
}  // namespace engine

// The base of every game screen, on top of the scene base.
//
// Every entry attaches the numbered layers to this scene and schedules their
// scroll step; the first entry also starts a three-state machine
// (STATE_START_INIT_CONNECT, then STATE_WAIT_INIT_CONNECT behind a connect
// scene when requestHttp() asked for it, then STATE_SCENE where a screen
// lives), later entries resume it; every exit detaches the layers and
// pauses it.
//
// The frame update runs, in this order: side pop-ups; nothing more while the
// scene manager switches; a pending push or pop (and the touch gate) alone;
// the polling of this scene's request (nothing else while a synchronous one
// runs behind the connect scene); the status bar; the shared services; the
// screen's updateEvent(); the slide-in; header and footer; the touch gate;
// the state machine.
//
// Least form in part: the slides of the work layers, the first-description
// screens, the BGM fade steps and the result notices come with the scene
// changes, rules and services; their hooks here do what the base screen
// needs (no slide, no entry, no step, no message).
class GameScene : public BaseScene {
public:
    static constexpr int SCENE_ID_NONE = -1;
    static constexpr int SUB_HEADER_LAYER = 71;
    static constexpr int BACK_BUTTON_TAG = -2000;
    static constexpr int HOME_SCENE_ID = 1000;
    static constexpr float BGM_FADE_INTERVAL = 0.1f;
    static constexpr float SWIPE_MIN = 10.0f;
    static const char* const STATE_START_INIT_CONNECT;
    static const char* const STATE_WAIT_INIT_CONNECT;
    static const char* const STATE_SCENE;
    static const char* const EVENT_NEXT;
    static const char* const EVENT_WAIT;
    static constexpr const char* FADE_IN_BGM_KEY = "GameScene::scheduleFadeInBgm";
    static constexpr const char* FADE_OUT_BGM_KEY = "GameScene::scheduleFadeOutBgm";

    enum SwipeDirection { SWIPE_NONE = 0, SWIPE_UP = 1, SWIPE_DOWN = 2, SWIPE_LEFT = 3, SWIPE_RIGHT = 4 };

    struct InitializeParams {
        int headerMode = 2;
        int footerMode = 2;
        int headerType = 0;
        int footerType = 0;
        int param5 = 1;
        int param6 = 5;
    };

    // A sub-header layer below 71 is raised to 71.
    explicit GameScene(int subHeaderLayer = SUB_HEADER_LAYER);
    ~GameScene() override;

    // --- BaseScene
    bool init() override { return true; }
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void onResume() override {}
    void onPause() override {}
    void initialize() override {}
    void onSceneVisible() override;
    void onSceneInitialize() override;
    void onSceneInvisible() override {}
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;
    bool onTouchBackPressed(engine::Touch* touch, engine::Event* event) override;
    bool checkTouchEnable() override;
    bool checkConnectResult() override { return true; }
    bool isExitScene() const override { return _exitScene; }
    void initializeResource() override;
    bool isCheckConnectResult() const override { return true; }
    void addConnectEffectManager() override;
    // Marks this scene as pushed-from (its exit and next entry then skip the
    // scene's own handling) and pushes the scene over it on a coming update.
    void pushScene(GameScene* scene, bool flag) override;

    // --- the screen's hooks
    virtual void onInitializeParams(InitializeParams&) const {}
    // The scene's own per-frame work, after the shared services.
    virtual void updateEvent() {}
    // Clears the sub-header layer.
    virtual void initSubHeader();
    virtual void noticeOK(int) {}
    virtual void confirmAnswerYes(int) {}
    virtual void confirmAnswerNo(int) {}
    virtual void scriptEvent(const std::string&, const std::string&) {}
    virtual bool isFinishedScriptEvent(const std::string&, const std::string&) { return true; }
    virtual bool isConnectEffectUse() const { return false; }
    virtual bool isConnectEffectVisible() const { return false; }
    virtual void onSwipe(SwipeDirection, const engine::Vec2&, const engine::Vec2&) {}
    // The Android back key, delivered only while checkTouchEnable() holds and
    // with the forced target on layer 71, tag -2000: with no request queued
    // and a shown, non-empty sub-header, the screen's own back action.
    virtual void onTouchAndroidBackKey();
    virtual void updateSlideIn() {}
    virtual void updateSlideOut() {}
    virtual bool doCustomEvent(const std::string&, const std::string&) { return true; }
    virtual void onDidPauseFsm(StateMachine&) {}
    virtual void onDidResumeFsm(StateMachine&) {}
    virtual void onEnterStartInitConnect(StateMachine&) {}
    virtual void onUpdateStartInitConnect(StateMachine& machine);
    virtual void onExitStartInitConnect(StateMachine&) {}
    virtual void onEnterWaitInitConnect(StateMachine& machine);
    virtual void onUpdateWaitInitConnect(StateMachine& machine);
    virtual void onExitWaitInitConnect(StateMachine&);
    virtual void onEnterScene(StateMachine&) {}
    virtual void onUpdateScene(StateMachine&) {}
    virtual void onExitScene(StateMachine&) {}
    virtual bool isTouchHeaderEnable() const { return true; }
    virtual bool isTouchFooterEnable() const { return true; }

    // --- hooks of the requests, scene changes and header and footer
    // Nothing to do after a handled request in the base.
    virtual void exitSceneConnect() override {}
    // The header and footer kinds of the initialize parameters.
    virtual void initializeHeaderFooter();
    // Any of the layers 2 to 71 runs an action.
    virtual bool isSlideLayer() const;
    // Any of the layers 2 to 71 away from its place on a slide (no layer
    // slides out in this form).
    virtual bool isSlideOutLayer() const { return false; }
    // The slides of the work layers and the sub-header: none in this form.
    virtual void slideInWorkLayer() {}
    virtual void slideInSubHeader() {}
    void updateSlideInParent() { updateSlideIn(); }
    void updateSlideOutParent() { updateSlideOut(); }
    // The BGM fade steps, every 0.1 s (the fades come with the sound services).
    void scheduleFadeInBgm(float) {}
    void scheduleFadeOutBgm(float) {}

    // --- the state machine
    StateMachine& getStateMachine() { return _machine; }
    void pauseFsm(StateMachine& machine);
    void resumeFsm(StateMachine& machine);

    // --- touch targets
    // While set, touch tests aim at this layer and tag (the back key uses
    // layer 71, tag -2000); cleared: layer 0, tag 0.
    static void forceTouchTagEnable(int layerId, int tagId);
    static void forceTouchTagDisable();
    static bool isForceTouchTag() { return s_forceTouchTag; }
    static int getForceTouchLayerId() { return s_forceTouchLayerId; }
    static int getForceTouchTagId() { return s_forceTouchTagId; }
    // Point in view coordinates.
    bool isTouchTag(const engine::Vec2& point, int layerId, int tagId);
    bool isTouchTag(engine::Touch* touch, int layerId, int tagId);
    // The layer's first direct child with the tag; a sprite batch is searched
    // one level down for a game sprite.
    engine::Node* getObjectByTag(int layerId, int tagId) const;
    // The node's press feedback; false for a disabled button.
    bool setTouchNodeAction(engine::Node* node);
    // The swipe of a touch from start to end (engine coordinates): the axis
    // with the larger truncated distance (ties horizontal) beyond 10 units.
    static SwipeDirection classifySwipe(const engine::Vec2& start, const engine::Vec2& end);

    // --- custom events
    void addCustomEventListener(const std::string& name, std::function<void(engine::EventCustom*)> callback);
    // A listener that calls doCustomEvent(name, value as text); the event's
    // user data, when set, must point to a std::string.
    void addCustomEvent(const std::string& name);

    // --- pushes and pops
    void popScene();
    // A push or pop waits for the update that hands it to the scene manager.
    bool isChangePending() const { return _changeScene || isPopPending(); }
    GameScene* getChangecSceneInstance() const { return _changeScene.get(); }
    // Pushes the first description when its master entry exists.
    bool pushFirstDescScene(const FirstDescMst* entry, bool updateSwitch);

    // --- fields
    int getMySceneID() const { return _mySceneId; }
    void setMySceneID(int id);
    int getBackSceneID() const { return _backSceneId; }
    void setBackSceneID(int id) { _backSceneId = id; }
    int GetSubHeaderLayerID() const { return _subHeaderLayer; }
    bool isProcessingScene() const { return _processing; }
    void setProcessingScene(bool on) { _processing = on; }
    void setWorkLayerSlideFlg(bool on) { _workLayerSlide = on; }
    void setSubHeaderSlideFlg(bool on) { _subHeaderSlide = on; }
    void setPushSceneChangedFlg(bool on) { _pushSceneChanged = on; }
    bool getPushSceneChangedFlg() const { return _pushSceneChanged; }
    // The start-up machine waits behind a connect scene.
    void requestHttp() { _initConnectWait = true; }
    bool isInitConnectWait() const { return _initConnectWait; }
    bool isSlideInRunning() const { return _slideInRunning; }
    bool isConnectSceneShown() const { return _connectSceneShown; }
    const InitializeParams& getInitializeParams() const { return _initParams; }
    HomeHeader* getHeader() const { return _header.get(); }
    NormalFooter* getFooter() const { return _footer.get(); }
    LayoutCacheList* getLayoutCacheList() const { return _layoutCache; }
    UICacheList* getUICacheList() const { return _uiCache; }
    // Sprites kept in the screen's UI cache by group and name.
    void setCacheSprite(const std::string& group, const std::string& name, GameSprite* sprite);
    GameSprite* getCacheSprite(const std::string& group, const std::string& name) const;
    void removeCache(const std::string& group);
    void setHeaderFooterLockFlg(bool lock) { _headerFooterLock = lock; }
    // The full-screen cover of a fade; touches wait while it runs an action.
    void setFadeCover(engine::Node* cover);

protected:
    void setExitScene(bool on) { _exitScene = on; }
    // For screens (and tests) that bring their own controllers.
    void setHeader(std::shared_ptr<HomeHeader> header);
    void setFooter(std::shared_ptr<NormalFooter> footer);

private:
    static bool s_forceTouchTag;
    static int s_forceTouchLayerId;
    static int s_forceTouchTagId;

    // Hands the pending push or pop to the scene manager.
    void stateFadeOut();
    // The request of this scene, polled every frame; true when the rest of
    // the frame must wait.
    bool pollRequest();

    StateMachine _machine;
    bool _workLayerSlide = false;
    bool _subHeaderSlide = false;
    bool _fadeOutLayers = false;
    float _slideDelay = 0;
    int _resDownloadCount = 0;
    bool _mstDownloadNeeded = false;
    bool _resLoadPending = false;
    bool _homeTypeToggle = false;
    bool _connectSceneShown = false;
    bool _pushSceneChanged = false;
    bool _processing = false;
    InitializeParams _initParams;
    bool _initConnectWait = false;
    engine::RefPtr<GameScene> _changeScene;
    engine::RefVector<engine::Node> _stopOnChangeNodes;
    engine::RefVector<engine::Node> _secondNodes;
    engine::Sprite* _backButton = nullptr;  // a child of the sub-header layer
    LayoutCacheList* _layoutCache = nullptr;  // owned (one reference)
    bool _slideInRunning = false;
    std::shared_ptr<HomeHeader> _header;
    std::shared_ptr<NormalFooter> _footer;
    int _backSceneId = SCENE_ID_NONE;
    int _mySceneId = SCENE_ID_NONE;
    UICacheList* _uiCache = nullptr;  // owned (one reference)
    bool _savedHeaderWindowActive = false;
    bool _savedFooterActive = true;
    engine::Vec2 _touchStartGL;
    engine::Vec2 _touchEndGL;
    int _subHeaderLayer = SUB_HEADER_LAYER;
    bool _exitScene = false;
    bool _footerTouched = false;
    int _bgmFadeState = 0;
    float _bgmFadeStep = 0;
    float _bgmFadeFloor = 0;
    bool _headerFooterLock = false;
    engine::RefPtr<engine::Node> _fadeCover;
    std::vector<engine::EventListenerCustom*> _customListeners;
};
