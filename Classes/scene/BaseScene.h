#pragma once
#include <functional>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "core/Event.h"
#include "core/Scene.h"
#include "ui/TouchListenerPair.h"

namespace engine {
class EventListenerTouchAllAtOnce;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

class GameScene;

// The base of every screen. It adds to the engine's scene:
//
// Loading stages. Each time the scene enters the stage, the next stages that
// have not run yet run, each hook once in the scene's life, in this order:
//   1 connect (initConnect), 2 master download (downloadMstFiles), 3 master
//   load (loadMstFiles), 4 resource download (downloadResFiles), 5 resource
//   load (loadResFiles), 6 own download (downloadFiles), 7 own load
//   (initializeResource, loadFiles), 8 rank-up test (on every entry),
//   9 result check (checkConnectResult), then initialize and
//   onSceneInitialize.
// A stage that has to wait pushes a waiting scene (connect, download,
// loading, rank-up) through pushScene(scene, false) and returns; when that
// scene pops, the next entry resumes at the first stage not done. Stages 6
// and 7 never wait.
//
// Per-frame services, every update in this order: the long-touch test,
// frame-sprite animations, the sound queue, particle animations, the file
// loader, the archive installer, effect nodes, sprite-animation players.
//
// Touch routing: a touch counts as moved only beyond a dead zone of 8 units
// on an axis; a touch held still for 15 updates is offered to onTouchLong
// from the 16th update on, once per update until a handler takes it; an
// unmoved touch's end first asks onTouchBackPressed. While checkTouchEnable()
// is false a began touch is claimed and ignored, and its end only reaches
// onTouchEndedUncondtion.
//
// A scene is made with new and handed to the deferred-release pool at once:
// whoever keeps it (the director's stack, a pending switch) retains it.
class BaseScene : public engine::Scene {
public:
    static constexpr float TOUCH_DEAD_ZONE = 8.0f;
    static constexpr int LONG_TOUCH_THRESHOLD = 15;
    static constexpr int MONKEY_Z_ORDER = 999;

    BaseScene();
    ~BaseScene() override;

    // Replaces the engine's init: schedules update, adopts the shared texture
    // loader, registers the touch listeners. Run by the constructor.
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    virtual void onResume() {}
    virtual void onPause() {}
    virtual void initialize() = 0;
    virtual void onSceneVisible() {}
    virtual void onSceneInitialize() {}
    virtual void onSceneInvisible() {}
    virtual void initConnect() {}
    virtual void downloadFiles() {}
    virtual void loadFiles() {}
    virtual void downloadMstFiles() {}
    virtual void loadMstFiles() {}
    virtual void downloadResFiles() {}
    virtual void loadResFiles() {}
    virtual bool onTouchBackPressed(engine::Touch* touch, engine::Event* event);
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual bool onTouchLong(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded2(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    virtual bool touchBackPressed() { return false; }
    virtual void onTouchEndedUncondtion(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void onConnectError() {}
    // Pushes a waiting scene over this one; the base does nothing (the game
    // scene pushes through the scene manager).
    virtual void pushScene(GameScene* scene, bool flag);
    virtual void onStartMonkey();
    virtual float getDeltaTime() const { return _deltaTime; }
    virtual bool isStepScene() const { return false; }
    virtual bool isConnectScene() const { return false; }
    virtual bool isRankupScene() const { return false; }
    virtual bool checkTouchEnable() { return true; }
    virtual bool checkConnectResult() { return true; }
    virtual void exitSceneConnect() {}
    virtual bool isExitScene() const { return false; }
    virtual void initializeResource() {}
    virtual bool isCheckConnectResult() const = 0;
    virtual void addConnectEffectManager() {}

    // The connector holds a request that has not finished.
    bool isNeedConnect() const;
    // The file loader or the archive installer has work that has not finished.
    bool isNeedDownload() const;
    // The texture loader has deferred loads left.
    bool isNeedLoading() const;
    // True when this scene must wait for the connecting animation; a wait
    // scene has then been pushed.
    bool checkConnectEffectAnime();
    void setTouchEnabled(bool enabled);
    void setCheckLongTouch(engine::Touch* touch, engine::Event* event);
    void resetLongTouch();
    bool containsChild(engine::Node* node) const;
    bool onTouchBeganBase(engine::Touch* touch, engine::Event* event);
    void onTouchMovedBase(engine::Touch* touch, engine::Event* event);
    void onTouchEndedBase(engine::Touch* touch, engine::Event* event);

    bool isInitialized() const { return _initialized; }
    bool isConnecting() const { return _connecting; }
    void setConnecting(bool connecting) { _connecting = connecting; }
    bool isAsyncRequest() const { return _asyncRequest; }
    void setAsyncRequest(bool async) { _asyncRequest = async; }
    bool isUseConnectScene() const { return _useConnectScene; }
    void setUseConnectScene(bool use) { _useConnectScene = use; }
    bool getPushFlg() const { return _pushFlg; }
    void setPushFlg(bool pushed) { _pushFlg = pushed; }
    bool isPopPending() const { return _popPending; }
    void setPopPending(bool pending) { _popPending = pending; }
    bool isReleaseArchivesOnExit() const { return _releaseArchivesOnExit; }
    // The screen handles a failed request itself (onConnectError) instead of
    // the connect scene's retry notice; off by default.
    bool isConnectErrorHandling() const { return _connectErrorHandling; }
    void setConnectErrorHandling(bool on) { _connectErrorHandling = on; }
    void setReleaseArchivesOnExit(bool release) { _releaseArchivesOnExit = release; }
    bool isLongTouchArmed() const { return _longTouchArmed; }
    bool isTouchMoved() const { return _moved; }
    const engine::Vec2& getTouchStart() const { return _touchStart; }
    engine::EventListenerTouchOneByOne* getTouchListener() const { return _touch.single(); }
    engine::EventListenerTouchAllAtOnce* getTouchesListener() const { return _touch.all(); }

protected:
    // Moves the shared texture loader into this scene (its timer runs here).
    void adoptTextureLoader();

    // Per-scene options of the stages.
    void setDownloadFilesFlg(bool on) { _downloadFilesFlg = on; }
    void setLoadingFilesFlg(bool on) { _loadingFilesFlg = on; }
    void setDownloadMstFlg(bool on) { _downloadMstFlg = on; }
    void setDownloadResFlg(bool on) { _downloadResFlg = on; }
    void setLoadingMstFlg(bool on) { _loadingMstFlg = on; }
    void setLoadingResFlg(bool on) { _loadingResFlg = on; }
    bool getDownloadFilesFlg() const { return _downloadFilesFlg; }
    bool getLoadingFilesFlg() const { return _loadingFilesFlg; }

private:
    void stepLongTouch();
    // One waiting stage: the hook runs the first time only; when mustWait then
    // holds, the scene made by makeWaitScene is pushed and the answer is true.
    bool runStage(bool& done, void (BaseScene::*hook)(), const std::function<bool()>& mustWait,
                  const std::function<GameScene*()>& makeWaitScene);

    float _deltaTime = 0;
    bool _initialized = false;
    bool _useConnectScene = false;
    bool _downloadFilesFlg = false;
    bool _loadingFilesFlg = false;
    bool _downloadMstFlg = false;
    bool _downloadResFlg = false;
    bool _loadingMstFlg = false;
    bool _loadingResFlg = false;
    bool _connecting = false;
    bool _asyncRequest = false;
    bool _pushFlg = false;
    bool _popPending = false;
    engine::Vec2 _touchStart;
    TouchListenerPair _touch;
    bool _connectDone = false;
    bool _downloadDone = false;
    bool _loadDone = false;
    bool _mstDownloadDone = false;
    bool _mstLoadDone = false;
    bool _resDownloadDone = false;
    bool _resLoadDone = false;
    bool _releaseArchivesOnExit = true;
    bool _connectErrorHandling = false;
    int _longTouchCounter = 0;
    int _longTouchThreshold = LONG_TOUCH_THRESHOLD;
    bool _longTouchArmed = false;
    // The touch is held; the event is a copy, since touch events live only
    // for their dispatch and the long touch is offered on later frames.
    engine::RefPtr<engine::Touch> _longTouch;
    engine::EventTouch _longTouchEvent;
    bool _moved = false;
};
