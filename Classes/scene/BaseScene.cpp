/*
 * Drives a screen from its entry, its frames and its touches. onEnter walks a chain of steps
 * guarded by flags and leaves early when another scene must run first; update advances the shared
 * managers. Touches come in through the Base methods, which filter them before calling the virtual
 * handlers. A began touch arms the long-touch state that update counts, and a move, an end or a
 * cancel clears it.
 */
#include "scene/BaseScene.h"

#include <cmath>

#include "common/TouchSlop.h"
#include "core/Touch.h"
#include "lib/anime/EdgeAnimeList.h"
#include "lib/anime/MWNodeManager.h"
#include "lib/anime/ParticleAnimeList.h"
#include "lib/anime/SSAnimeList.h"
#include "lib/cri/CriFileInstaller.h"
#include "player/UserTeamInfo.h"
#include "protocol/HttpConnector.h"
#include "scene/CMonkeyTap.h"
#include "scene/ConnectEffectWaitScene.h"
#include "scene/ConnectScene.h"
#include "scene/DownloadScene.h"
#include "lib/cri/FileLoader.h"
#include "lib/cri/FileManager.h"
#include "scene/LoadingScene.h"
#include "scene/RankupScene.h"
#include "scene/SceneManager.h"
#include "lib/cri/SoundRequestList.h"
#include "lib/cri/TextureLoader.h"
#include "scene/ConnectEffectManager.h"

using namespace engine;

BaseScene::BaseScene() {
    // During construction virtual calls do not reach a derived class, so a subclass's own init or
    // onStartMonkey is not run from here.
    BaseScene::init();
    autorelease();
    onStartMonkey();
}

BaseScene::~BaseScene() = default;

bool BaseScene::init() {
    Scene::init();
    scheduleUpdate();

    adoptTextureLoader();

    _touch.attach(this, &BaseScene::onTouchBeganBase, &BaseScene::onTouchMovedBase, &BaseScene::onTouchEndedBase,
                  &BaseScene::onTouchCancelled);
    return true;
}

void BaseScene::adoptTextureLoader() {
    TextureLoader* loader = TextureLoader::shared();
    if (loader->getParent() == this) return;
    // A node has one parent, so the loader must leave the scene that held it before it is added
    // here. As init calls this, the scene built last takes the loader.
    if (loader->getParent()) loader->removeFromParentAndCleanup(true);
    addChild(loader);
}

// ---------------------------------------------------------------- stages

void BaseScene::onEnter() {
    Scene::onEnter();
    // Runs on every entry, even when a waiting scene has just popped, so overrides that must act
    // once need their own flag.
    onSceneVisible();
    if (_pushFlg) return;

    if (runStage(_connectDone, &BaseScene::initConnect,
                 [this] { return _connecting && _useConnectScene && isNeedConnect(); },
                 [this] {
                     auto* scene = new ConnectScene();
                     scene->setParentScene(this, true);
                     return scene;
                 })) {
        return;
    }
    // The connecting animation is considered only until the scene is initialized; later entries go
    // straight on.
    if (!_initialized) {
        if (checkConnectEffectAnime()) return;
        addConnectEffectManager();
    }
    const auto download = [] { return new DownloadScene(); };
    const auto loading = [] { return new LoadingScene(); };
    if (runStage(_mstDownloadDone, &BaseScene::downloadMstFiles, [this] { return _downloadMstFlg && isNeedDownload(); },
                 download)) {
        return;
    }
    if (runStage(_mstLoadDone, &BaseScene::loadMstFiles, [this] { return _loadingMstFlg; }, loading)) return;
    if (runStage(_resDownloadDone, &BaseScene::downloadResFiles, [this] { return _downloadResFlg && isNeedDownload(); },
                 download)) {
        return;
    }
    if (runStage(_resLoadDone, &BaseScene::loadResFiles, [this] { return _loadingResFlg; }, loading)) return;
    if (!_downloadDone) {
        downloadFiles();
        _downloadDone = true;
    }
    if (!_loadDone) {
        initializeResource();
        loadFiles();
        _loadDone = true;
    }
    // Tested ahead of the _initialized return, so a finished screen shows a rank-up too when it is
    // entered again. The rank-up scene is excluded, or it would push another one over itself.
    if (UserTeamInfo::shared()->getRankupFlg() && !isRankupScene()) {
        pushScene(new RankupScene(), false);
        return;
    }
    if (_initialized) return;

    if (isCheckConnectResult()) {
        // The connector is cleared before the result check, so a checkConnectResult override
        // cannot count on requests still being held there.
        if (_connecting) HttpConnector::shared()->clear();
        // A failed check leaves _initialized false: the next entry skips the finished stages and
        // asks again.
        if (!checkConnectResult()) return;
    }
    _connecting = false;
    if (isExitScene()) return;
    initialize();
    onSceneInitialize();
    // Set last, so isInitialized() is still false inside initialize and onSceneInitialize.
    _initialized = true;
}

bool BaseScene::runStage(bool& done, void (BaseScene::*hook)(), const std::function<bool()>& mustWait,
                         const std::function<GameScene*()>& makeWaitScene) {
    if (done) return false;
    (this->*hook)();
    // Marked done before the wait is decided, so the entry after the waiting scene passes this
    // stage without running the hook or asking mustWait again. If downloadMstFiles queues two
    // files, the first entry pushes the download scene and the second goes on to loadMstFiles.
    done = true;
    // Asked only after the hook: the hook is what queues the work.
    if (!mustWait()) return false;
    pushScene(makeWaitScene(), false);
    return true;
}

void BaseScene::onExit() {
    Scene::onExit();
    // With the push flag set the scene is only covered: it gets no onSceneInvisible and its
    // archives stay bound for its return.
    if (_pushFlg) return;
    onSceneInvisible();
    if (_releaseArchivesOnExit) FileManager::shared()->unbindAllGroups();
}

void BaseScene::pushScene(GameScene*, bool) {}

bool BaseScene::isNeedConnect() const {
    HttpConnector* connector = HttpConnector::shared();
    return connector->count() > 0 && !connector->isFinished();
}

bool BaseScene::isNeedDownload() const {
    FileLoader* loader = FileLoader::shared();
    CriFileInstaller* installer = CriFileInstaller::shared();
    return (loader->count() > 0 && !loader->isFinished()) || (installer->getCount() > 0 && !installer->isFinished());
}

bool BaseScene::isNeedLoading() const { return !TextureLoader::shared()->isFinished(); }

bool BaseScene::checkConnectEffectAnime() {
    ConnectEffectManager* overlay = ConnectEffectManager::shared();
    if (isConnectScene() || !overlay->isActive()) return false;
    const bool mustWait = overlay->isStopEffectScene(this);
    if (mustWait) pushScene(new ConnectEffectWaitScene(), false);
    return mustWait;
}

// ---------------------------------------------------------------- frame

void BaseScene::update(float dt) {
    // While the scene must wait, its whole frame is dropped, including the long-touch count and
    // the shared loaders below.
    if (checkConnectEffectAnime()) return;
    Scene::update(dt);
    _deltaTime = dt;
    stepLongTouch();
    EdgeAnimeList::shared()->action(dt);
    SoundRequestList::shared()->process();
    ParticleAnimeList::shared()->process();
    FileLoader::shared()->update();
    CriFileInstaller::shared()->update();
    MWNodeManager::shared()->update(dt);
    SSAnimeList::shared()->update(dt);
}

void BaseScene::stepLongTouch() {
    if (!_longTouchArmed) return;
    // The count goes on while touches are disabled, so a long enough hold is offered on the first
    // update after they are enabled.
    if (_longTouchCounter >= _longTouchThreshold && checkTouchEnable()) {
        // Held here: the handler may reset the long touch while it runs.
        RefPtr<Touch> touch = _longTouch;
        // Taking the long touch does not use up the touch itself: _moved stays false, so its
        // release still reaches onTouchEnded.
        if (onTouchLong(touch.get(), &_longTouchEvent)) _longTouchArmed = false;
    }
    ++_longTouchCounter;
}

void BaseScene::onStartMonkey() {
    auto* monkey = CMonkeyTap::create();
    monkey->setEnabled(SceneManager::getInstance()->isMonkeyMode());
    addChild(monkey, MONKEY_Z_ORDER);
}

// ---------------------------------------------------------------- touch

void BaseScene::setTouchEnabled(bool enabled) { _touch.setEnabled(enabled); }

void BaseScene::setCheckLongTouch(Touch* touch, Event*) {
    _longTouch = touch;
    _longTouchEvent.setEventCode(EventTouch::EventCode::BEGAN);
    _longTouchEvent.setTouches(touch ? std::vector<Touch*>{touch} : std::vector<Touch*>{});
    _longTouchCounter = 0;
    _longTouchArmed = true;
}

void BaseScene::resetLongTouch() {
    _longTouchCounter = 0;
    _longTouchArmed = false;
    _longTouch.reset();
    _longTouchEvent.setTouches({});
}

bool BaseScene::containsChild(Node* node) const { return node && node->getParent() == this; }

bool BaseScene::onTouchBeganBase(Touch* touch, Event* event) {
    // Claiming the ignored touch is what lets its end arrive later for onTouchEndedUncondtion.
    if (!checkTouchEnable()) return true;
    _touchStart = touch->getLocationInView();
    return onTouchBegan(touch, event);
}

void BaseScene::onTouchMovedBase(Touch* touch, Event* event) {
    if (!checkTouchEnable()) return;
    const Vec2 at = touch->getLocationInView();
    // Measured from where the touch began, not from its last position. With a start at x 100, a
    // move to 107 is dropped and one to 110 passes; coming back to 103 is dropped again, but
    // _moved stays true.
    if (!isPastTouchSlop(_touchStart, at)) return;
    onTouchMoved(touch, event);
}

void BaseScene::onTouchEndedBase(Touch* touch, Event* event) {
    onTouchEndedUncondtion(touch, event);
    if (!checkTouchEnable()) return;
    if (!_moved) {
        // A touch taken as a back press skips onTouchEnded2 as well, which otherwise follows moved
        // and unmoved touches alike.
        if (onTouchBackPressed(touch, event)) return;
        onTouchEnded(touch, event);
    }
    onTouchEnded2(touch, event);
}

bool BaseScene::onTouchBackPressed(Touch*, Event*) { return false; }

bool BaseScene::onTouchBegan(Touch* touch, Event* event) {
    setCheckLongTouch(touch, event);
    // An override of onTouchBegan should call this one; otherwise _moved keeps its value from the
    // previous touch and no long touch is armed.
    _moved = false;
    return true;
}

void BaseScene::onTouchMoved(Touch*, Event*) {
    _moved = true;
    resetLongTouch();
}

bool BaseScene::onTouchLong(Touch*, Event*) { return false; }

void BaseScene::onTouchEnded(Touch*, Event*) { resetLongTouch(); }

void BaseScene::onTouchEnded2(Touch*, Event*) {}

// Attached directly as the cancel callback, so it clears the long touch without asking
// checkTouchEnable first.
void BaseScene::onTouchCancelled(Touch*, Event*) { resetLongTouch(); }

void BaseScene::onTouchEndedUncondtion(Touch*, Event*) {}

void BaseScene::onTouchesBegan(const std::vector<Touch*>&, Event*) {}
void BaseScene::onTouchesMoved(const std::vector<Touch*>&, Event*) {}
void BaseScene::onTouchesEnded(const std::vector<Touch*>&, Event*) {}
void BaseScene::onTouchesCancelled(const std::vector<Touch*>&, Event*) {}
