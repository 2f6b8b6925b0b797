/*
 * Runs the common life of a game screen: entry, the start-up state machine, the work of each
 * frame, touch tests and the forwards to the UI cache. Entering starts the machine or resumes it,
 * and the machine may pass through a connect scene before it reaches STATE_SCENE. update() drives
 * the rest in a fixed order and stops early for a scene switch, a pending change or a request that
 * uses the connect scene. Touch tests end in isTouchTag(), which finds a node by layer number and
 * tag and also plays its press reaction. The numbered layers belong to a shared manager, so a
 * screen attaches them when it becomes visible and detaches them on exit.
 */
#include "scene/GameScene.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/Log.h"
#include "common/LogUtils.h"
#include "core/ActionInterval.h"
#include "core/Director.h"
#include "core/EventDispatcher.h"
#include "core/EventListener.h"
#include "core/Touch.h"
#include "nodes/Sprite.h"
#include "nodes/SpriteBatchNode.h"
#include "master/SystemMst.h"
#include "protocol/HttpConnector.h"
#include "rules/FirstDescUtils.h"
#include "common/CommonUtils.h"
#include "scene/ConnectScene.h"
#include "scene/FirstDescScene.h"
#include "lib/cri/FileManager.h"
#include "ui/LayerManager.h"
#include "scene/SceneManager.h"
#include "ui/SidePopupObjectList.h"
#include "ui/StatusBar.h"
#include "scene/ConnectEffectManager.h"
#include "ui/GameSprite.h"
#include "ui/HomeHeader.h"
#include "ui/LayoutCacheList.h"
#include "ui/NormalFooter.h"
#include "ui/SpriteButton.h"
#include "ui/TouchObject.h"
#include "ui/UICacheList.h"

using namespace engine;

namespace {

// The sprite sheets every screen draws from, and the one loaded again by
// every screen but the start-up, connect, download and title screens.
const char* const kCommonSheets[] = {"image/ui/common/common.plist", "image/ui/common/common2.plist",
                                     "image/ui/label/label.plist", "image/ui/txt/txt.plist",
                                     "image/ui/common/sample_label.plist"};
const char* const kLabelSheet = "image/ui/label/label.plist";
const int kScenesWithoutLabelReload[] = {1, 3, 4, 15, 20, 12010};

}  // namespace

const char* const GameScene::STATE_START_INIT_CONNECT = "STATE_START_INIT_CONNECT";
const char* const GameScene::STATE_WAIT_INIT_CONNECT = "STATE_WAIT_INIT_CONNECT";
const char* const GameScene::STATE_SCENE = "STATE_SCENE";
const char* const GameScene::EVENT_NEXT = "EVENT_NEXT";
const char* const GameScene::EVENT_WAIT = "EVENT_WAIT";

// Static, so a target forced through one scene holds for the touch tests of every scene until
// forceTouchTagDisable() is called.
bool GameScene::s_forceTouchTag = false;
int GameScene::s_forceTouchLayerId = 0;
int GameScene::s_forceTouchTagId = 0;

// ---------------------------------------------------------------- life cycle

GameScene::GameScene(int subHeaderLayer) : _subHeaderLayer(std::max(subHeaderLayer, LayerManager::LAYER_SUB_HEADER)) {
    // Two ways lead to STATE_SCENE: EVENT_NEXT goes there directly, EVENT_WAIT goes round by the
    // connect scene. No event configured here leads out of STATE_SCENE; start-up ends there.
    _machine.configure(STATE_START_INIT_CONNECT)
        .onEnter(this, &GameScene::onEnterStartInitConnect)
        .onUpdate(this, &GameScene::onUpdateStartInitConnect)
        .onExit(this, &GameScene::onExitStartInitConnect)
        .event(EVENT_WAIT, STATE_WAIT_INIT_CONNECT)
        .event(EVENT_NEXT, STATE_SCENE);
    _machine.configure(STATE_WAIT_INIT_CONNECT)
        .onEnter(this, &GameScene::onEnterWaitInitConnect)
        .onUpdate(this, &GameScene::onUpdateWaitInitConnect)
        .onExit(this, &GameScene::onExitWaitInitConnect)
        .event(EVENT_NEXT, STATE_SCENE);
    _machine.configure(STATE_SCENE)
        .onEnter(this, &GameScene::onEnterScene)
        .onUpdate(this, &GameScene::onUpdateScene)
        .onExit(this, &GameScene::onExitScene);
    // Must exist before the header and footer, which are both handed its raw pointer.
    _layoutCache = engine::adoptRef(new LayoutCacheList());
    _header = std::make_shared<HomeHeader>(_layoutCache.get());
    _footer = std::make_shared<NormalFooter>(_layoutCache.get());
}

GameScene::~GameScene() {
    // A sub-header layer of the screen's own is emptied here; the common one is left alone by this
    // step.
    if (_subHeaderLayer != LayerManager::LAYER_SUB_HEADER) LayerManager::getInstance()->clear(_subHeaderLayer, true);
    LayerManager::getInstance()->removeSceneLayers(this);
    // The machine's callbacks point here: leave it while this is still whole.
    _machine.exit();
    // Header and footer were built on the layout cache's raw pointer, so they let go before the
    // cache is cleared and released below.
    _header.reset();
    _footer.reset();
    // Emptied while the scene is whole; UICacheOwner releases the list after the members.
    getUICacheList()->removeAllObjects();
    _layoutCache->clear();
    _layoutCache.reset();
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    // Held here, so still whole when the dispatcher already dropped them (at shutdown).
    for (engine::RefPtr<EventListenerCustom>& listener : _customListeners) {
        // The callbacks made by addCustomEvent() capture this, so a listener still registered has
        // to leave the dispatcher before the scene is gone. The dispatcher itself may already be
        // null.
        if (dispatcher && listener->isRegistered()) dispatcher->removeEventListener(listener.get());
        listener.reset();
    }
}

void GameScene::onEnter() {
    BaseScene::onEnter();
    // onExit() pauses the machine instead of ending it, so coming back from a pushed scene
    // continues in the same state. Only a machine that is not running starts from the first state.
    if (_machine.isRunning()) {
        resumeFsm(_machine);
    } else {
        _machine.transit(STATE_START_INIT_CONNECT);
    }
    schedule([this](float dt) { scheduleFadeInBgm(dt); }, BGM_FADE_INTERVAL, FADE_IN_BGM_KEY);
    schedule([this](float dt) { scheduleFadeOutBgm(dt); }, BGM_FADE_INTERVAL, FADE_OUT_BGM_KEY);
}

void GameScene::onSceneVisible() {
    LayerManager* layers = LayerManager::getInstance();
    layers->addToScene(this);
    layers->setScheduleMoveScroll();
    // A screen that was already initialised is being shown again: its header, footer and
    // sub-header are set up anew and the slides run only if the layers had been slid out. The
    // return keeps the first-description checks below for the first showing.
    if (isInitialized()) {
        initializeHeaderFooter();
        initSubHeader();
        if (isSlideOutLayer()) {
            if (_workLayerSlide) slideInWorkLayer();
            if (_subHeaderSlide) slideInSubHeader();
        }
        return;
    }
    if (const FirstDescMst* help = FirstDescUtils::isDisplayHelpButton(_mySceneId)) {
        // The tap comes long after this check, so the callback tests the scene's condition again:
        // during a change, a push or a switch it does nothing, which prevents a second scene from
        // being pushed on top.
        _header->enableHelpButtonWithCallback([this, help] {
            if (!_changeScene && !getPushFlg() && !SceneManager::getInstance()->isSwitching())
                pushFirstDescScene(help, false);
        });
    }
    // Pushed with updateSwitch true, whereas the help button above passes false; the flag goes on
    // to the scene's setNeedUpdateSwitch().
    if (const FirstDescMst* entry = FirstDescUtils::isDisplay(_mySceneId, FirstDescUtils::Timing::ON_VISIBLE))
        pushFirstDescScene(entry, true);
}

void GameScene::onSceneInitialize() {
    if (GameLayer* transition = LayerManager::getInstance()->get(LayerManager::LAYER_SCENE_TRANSITION)) {
        transition->setPositionUI(Vec2(static_cast<float>(CommonUtils::getScreenStartX()),
                                       static_cast<float>(CommonUtils::getScreenStartY())));
    }
    // Runs before the header, footer and sub-header are set up, so a subclass can settle from the
    // parameters what they depend on.
    onInitializeParams(_initParams);
    initializeHeaderFooter();
    initSubHeader();
    if (_workLayerSlide) {
        slideInWorkLayer();
        // Keeps update() calling updateSlideInParent() until isSlideLayer() turns false; the call
        // below does the first step without waiting for a frame.
        _slideInRunning = true;
        updateSlideInParent();
    }
    if (_subHeaderSlide) slideInSubHeader();
    if (const FirstDescMst* entry = FirstDescUtils::isDisplay(_mySceneId, FirstDescUtils::Timing::ON_INITIALIZE)) {
        // The description scene is about to cover this one, so header and footer get one update by
        // hand instead of waiting for this screen's own update().
        _header->update();
        _footer->update();
        pushFirstDescScene(entry, true);
    }
}

void GameScene::onExit() {
    BaseScene::onExit();
    // The pushed scene has come on top; the next entry is a return to this one.
    if (getPushFlg()) setPushFlg(false);
    // Counterpart of addToScene() in onSceneVisible(). It comes before the pause, so the
    // onDidPauseFsm() hook runs with the layers already taken off.
    LayerManager::getInstance()->removeFromScene(this, false);
    pauseFsm(_machine);
}

void GameScene::pauseFsm(StateMachine& machine) {
    // The hook runs after the machine has paused, and its twin below after it has resumed, so an
    // override sees the new condition. Pausing elsewhere should go through here or the hook is
    // missed.
    machine.pause();
    onDidPauseFsm(machine);
}

void GameScene::resumeFsm(StateMachine& machine) {
    machine.resume();
    onDidResumeFsm(machine);
}

void GameScene::setMySceneID(int id) {
    // initializeResource() and the first-description lookups read this id, so it has to be set
    // before they run.
    _mySceneId = id;
    engine::Log::write(engine::LogLevel::Info, "GameScene", "SceneID[" + std::to_string(id) + "]");
    LogUtils::logSave("", true);
}

void GameScene::setHeader(std::shared_ptr<HomeHeader> header) { _header = std::move(header); }
void GameScene::setFooter(std::shared_ptr<NormalFooter> footer) { _footer = std::move(footer); }
// While this node has running actions checkTouchEnable() keeps touches off. Null means there is no
// cover to wait for.
void GameScene::setFadeCover(Node* cover) { _fadeCover = cover; }

// ---------------------------------------------------------------- start-up machine

void GameScene::onUpdateStartInitConnect(StateMachine& machine) {
    // The flag is read at the update, not on entry, so it still counts when it is set after the
    // machine has started but before its first update.
    machine.fire(_initConnectWait ? EVENT_WAIT : EVENT_NEXT);
}

void GameScene::onEnterWaitInitConnect(StateMachine& machine) {
    auto* scene = new ConnectScene();
    scene->setHeaderFooterLockFlg(_headerFooterLock);
    // Pushing takes this screen off the stage and the machine halts in this state. Returning runs
    // onEnter(), which resumes it, and the next machine update fires EVENT_NEXT, so the wait lasts
    // as long as the connect scene is on top.
    pushScene(scene, false);
    pauseFsm(machine);
}

void GameScene::onUpdateWaitInitConnect(StateMachine& machine) { machine.fire(EVENT_NEXT); }

// Cleared on the way out so that a later start of the machine goes straight to STATE_SCENE unless
// the wait is asked for again.
void GameScene::onExitWaitInitConnect(StateMachine&) { _initConnectWait = false; }

// ---------------------------------------------------------------- frame

void GameScene::update(float dt) {
    // Stands before the early returns, so the side popups go on even while scenes are switching.
    SidePopupObjectList::shared()->update();
    if (SceneManager::getInstance()->isSwitching()) return;
    // With a change pending only the fade-out advances. Touches are re-evaluated here because the
    // call further down is not reached.
    if (isChangePending()) {
        stateFadeOut();
        checkTouchEnable();
        return;
    }
    // pollRequest() returning true ends the frame here: no base update, header, footer or state
    // machine until the request is done.
    if (isConnecting() && pollRequest()) return;
    if (CommonUtils::isDrawStatusBar()) StatusBar::shared()->update();
    BaseScene::update(dt);
    updateEvent();
    if (_slideInRunning) {
        // The parent is updated before the test, so it gets one more step in the very frame in
        // which the slide is found to be over.
        updateSlideInParent();
        if (!isSlideLayer()) _slideInRunning = false;
    }
    _header->update();
    _footer->update();
    // Runs before the machine, so the state callbacks already find this frame's touch setting.
    checkTouchEnable();
    _machine.update();
}

bool GameScene::pollRequest() {
    HttpConnector* connector = HttpConnector::shared();
    // Taken once for each synchronous request. The flag is set even when no connect scene is used,
    // so the next frame moves on to the result checks; an asynchronous request goes to them at
    // once.
    if (!_connectSceneShown && !isAsyncRequest()) {
        if (isUseConnectScene()) {
            auto* scene = new ConnectScene();
            scene->setParentScene(this, false);
            scene->setHeaderFooterLockFlg(_headerFooterLock);
            pushScene(scene, false);
        }
        _connectSceneShown = true;
    } else {
        // An asynchronous request has no connect scene to tell its failure, even
        // on a screen that waits behind one: it is dropped.
        if (connector->isError() && (!isUseConnectScene() || isAsyncRequest())) {
            setConnecting(false);
            _connectSceneShown = false;
        }
        if (connector->isFinished()) {
            // The result is handled while the request still counts as connecting; the two flags
            // are cleared last, which readies the next request for its own first pass through this
            // method.
            if (!isProcessingScene()) ConnectEffectManager::shared()->stopAnime();
            checkConnectResult();
            exitSceneConnect();
            setConnecting(false);
            _connectSceneShown = false;
        }
    }
    // A synchronous request holds everything else back.
    return isUseConnectScene();
}

bool GameScene::checkTouchEnable() {
    SceneManager* manager = SceneManager::getInstance();
    // Every condition must hold, and the answer is worked out afresh on each call, so nothing has
    // to switch touches back on when a slide, push or fade ends.
    bool enabled = isInitialized() && !manager->isSwitching() && !_changeScene && !getPushFlg() && !isPopPending() &&
                   !isSlideLayer();
    if (_fadeCover && _fadeCover->getNumberOfRunningActions() > 0) enabled = false;
    setTouchEnabled(enabled);
    return enabled;
}

void GameScene::initializeResource() {
    FileManager* files = FileManager::shared();
    // Each sheet is a .plist with its .png beside it in the archives.
    auto load = [files](const std::string& plist) {
        // Drops the six characters of ".plist" and adds ".png": "image/ui/label/label.plist" gives
        // "image/ui/label/label.png". A path passed in must therefore end in ".plist".
        files->loadSpriteFrames(plist, plist.substr(0, plist.size() - 6) + ".png");
    };
    for (const char* sheet : kCommonSheets) load(sheet);
    for (int id : kScenesWithoutLabelReload) {
        // Leaves the whole method, not just the loop: with id 15 the common sheets are loaded and
        // the second load of the label sheet is skipped.
        if (id == _mySceneId) return;
    }
    load(kLabelSheet);
}

void GameScene::addConnectEffectManager() { ConnectEffectManager::shared()->addToScene(this); }

bool GameScene::pushFirstDescScene(const FirstDescMst* entry, bool updateSwitch) {
    if (!entry) return false;
    // The entry only supplies a key; the record looked up by it is what counts. A missing record
    // or one with an empty id pushes nothing and returns false.
    const FirstDescMst* record = FirstDescMstList::shared()->getObjectByKey(entry->getFirstDescId());
    if (!record || record->getFirstDescId().empty()) return false;
    RefPtr<FirstDescScene> scene(new FirstDescScene());
    scene->setNeedUpdateSwitch(updateSwitch);
    scene->setBackSceneID(_mySceneId);
    // Everything is set before the push, and a description the scene refuses ends here with
    // nothing pushed. The RefPtr holds the scene during these steps.
    if (!scene->setDescID(record->getFirstDescId())) return false;
    pushScene(scene.get(), false);
    return true;
}

// ---------------------------------------------------------------- touch

bool GameScene::onTouchBegan(Touch* touch, Event* event) {
    BaseScene::onTouchBegan(touch, event);
    _touchStartGL = touch->getLocation();
    // The end starts equal to the start, so no distance from an earlier touch is left over while
    // this one is still down.
    _touchEndGL = _touchStartGL;
    return true;
}

void GameScene::onTouchEnded2(Touch* touch, Event*) {
    _touchEndGL = touch->getLocation();
    const SwipeDirection direction = classifySwipe(_touchStartGL, _touchEndGL);
    if (direction != SWIPE_NONE) onSwipe(direction, _touchStartGL, _touchEndGL);
}

GameScene::SwipeDirection GameScene::classifySwipe(const Vec2& start, const Vec2& end) {
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    // The fractions are cut off before comparing, and a tie counts as horizontal. A move of (80.9,
    // -80.2) gives 80 and 80, so it is a swipe right if 80 is above SWIPE_MIN, though the finger
    // also went down. A move of exactly SWIPE_MIN is no swipe.
    const int ax = std::abs(static_cast<int>(dx));
    const int ay = std::abs(static_cast<int>(dy));
    if (ax >= ay) {
        if (ax > SWIPE_MIN) return dx >= 0 ? SWIPE_RIGHT : SWIPE_LEFT;
        return SWIPE_NONE;
    }
    // These are GL points, whose y grows upwards, so a positive dy is a swipe up.
    if (ay > SWIPE_MIN) return dy >= 0 ? SWIPE_UP : SWIPE_DOWN;
    return SWIPE_NONE;
}

bool GameScene::onTouchBackPressed(Touch* touch, Event*) {
    // The test itself plays the button's press reaction when it hits. The second test is left out
    // when the back button lies on the sub-header layer, which was just tried.
    if (isTouchTag(touch, _subHeaderLayer, BACK_BUTTON_TAG)) return touchBackPressed();
    // A back button placed elsewhere answers on its own layer and tag.
    if (_backButton && _backButton->getLayerId() != _subHeaderLayer &&
        isTouchTag(touch, _backButton->getLayerId(), _backButton->getTouchTag()))
        return touchBackPressed();
    return false;
}

void GameScene::onTouchAndroidBackKey() {
    if (isNeedConnect()) return;
    GameLayer* subHeader = LayerManager::getInstance()->get(_subHeaderLayer);
    // The key stands for the back button, so it works only while the sub-header layer is active,
    // visible and has something on it.
    if (subHeader && subHeader->isActive() && subHeader->isVisible() && subHeader->getChildrenCount() > 0)
        touchBackPressed();
}

void GameScene::forceTouchTagEnable(int layerId, int tagId) {
    s_forceTouchTag = true;
    s_forceTouchLayerId = layerId;
    s_forceTouchTagId = tagId;
}

void GameScene::forceTouchTagDisable() {
    s_forceTouchTag = false;
    s_forceTouchLayerId = 0;
    s_forceTouchTagId = 0;
}

bool GameScene::isTouchTag(Touch* touch, int layerId, int tagId) {
    if (!touch) return false;
    return isTouchTag(touch->getLocationInView(), layerId, tagId);
}

bool GameScene::isTouchTag(const Vec2& point, int layerId, int tagId) {
    // The point comes in view coordinates, with y growing downwards, while node boxes are in GL
    // coordinates, so it is converted before any comparison.
    const Vec2 at = Director::getInstance()->convertToGL(point);
    if (s_forceTouchTag) {
        // The caller's own layer and tag are ignored from here on: whichever target is asked
        // about, the forced one is tested.
        layerId = s_forceTouchLayerId;
        tagId = s_forceTouchTagId;
    }
    GameLayer* layer = LayerManager::getInstance()->get(layerId);
    // A layer that is absent, inactive or hidden cannot be hit normally, but under a forced touch
    // the answer is still true.
    if (!layer || !layer->isActive() || !layer->isVisible()) return s_forceTouchTag;
    Node* node = getObjectByTag(layerId, tagId);
    if (node) {
        Rect box = node->getBoundingBox();
        // The bounding box is in the parent's space, so the layer's position is added. A box
        // starting at (10, 20) on a layer moved to (0, 300) is tested from (10, 320), which keeps
        // hits right on a scrolled layer.
        box.origin += layer->getPosition();
        // Hitting the box is not enough: a disabled button makes setTouchNodeAction() return
        // false, and so this test as well.
        if (box.containsPoint(at)) return setTouchNodeAction(node);
    }
    // Any tap counts as a tap on the forced target.
    if (s_forceTouchTag) return setTouchNodeAction(node);
    return false;
}

Node* GameScene::getObjectByTag(int layerId, int tagId) const {
    GameLayer* layer = LayerManager::getInstance()->get(layerId);
    if (!layer) return nullptr;
    for (Node* child : layer->getChildren()) {
        // A batch node is only a container here: its own tag is never compared, and inside it only
        // GameSprites match. The search goes no deeper than that, and the first match in child
        // order wins when a tag is used twice.
        if (dynamic_cast<SpriteBatchNode*>(child)) {
            for (Node* inner : child->getChildren()) {
                if (inner->getTag() == tagId && dynamic_cast<GameSprite*>(inner)) return inner;
            }
            continue;
        }
        if (child->getTag() == tagId) return child;
    }
    return nullptr;
}

bool GameScene::setTouchNodeAction(Node* node) {
    // Reached when a forced touch finds no node: there is nothing to animate, yet the tap still
    // counts.
    if (!node) return true;
    if (auto* sprite = dynamic_cast<GameSprite*>(node)) {
        if (Sprite* flash = sprite->getFlashLight()) {
            // A short flash; the button's own press animation comes with the buttons.
            flash->stopAllActions();
            // A flash still fading from an earlier tap has just been stopped, so visibility and
            // opacity are put back to full before the new 0.2 second fade starts.
            flash->setVisible(true);
            flash->setOpacity(255);
            flash->runAction(FadeOut::create(0.2f));
        }
    }
    if (auto* object = dynamic_cast<TouchObject*>(node)) {
        if (SpriteButton* button = object->getSpriteButton()) {
            // A disabled button refuses the tap, which makes isTouchTag() answer as if nothing had
            // been hit.
            if (!button->getIsEnable()) return false;
            button->anime();
        }
    }
    return true;
}

// ---------------------------------------------------------------- custom events

void GameScene::addCustomEventListener(const std::string& name, std::function<void(EventCustom*)> callback) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (!dispatcher) return;
    EventListenerCustom* listener = dispatcher->addCustomEventListener(name, std::move(callback));
    if (!listener) return;
    // Kept so that the destructor can take the listener off the dispatcher. Without a dispatcher
    // or a listener nothing is stored and the callback never runs.
    _customListeners.emplace_back(listener);
}

void GameScene::addCustomEvent(const std::string& name) {
    // The event's user data, when set, is a std::string.
    addCustomEventListener(name, [this, name](EventCustom* event) {
        // The cast is unchecked, so whoever sends the event must pass a pointer to a std::string
        // or none. No event or no data reaches doCustomEvent() as an empty string.
        const auto* text = event ? static_cast<const std::string*>(event->getUserData()) : nullptr;
        doCustomEvent(name, text ? *text : std::string());
    });
}

// The typed cache shortcuts forward to the UI cache list.
#define GAMESCENE_CACHE(Name, Kind, Type)                                                                   \
    void GameScene::setCache##Name(const std::string& group, const std::string& name, Type* element) {     \
        getUICacheList()->set##Kind(group, name, element);                                                  \
    }                                                                                                       \
    Type* GameScene::getCache##Name(const std::string& group, const std::string& name) const {             \
        return getUICacheList()->get##Kind(group, name);                                                    \
    }
// The first argument names the scene's methods, the second the cache list's, the third the element
// type. The Anime line below thus makes setCacheAnime() and getCacheAnime(), which call setAnime()
// and getAnime() with an EdgeAnime pointer.
GAMESCENE_CACHE(SpriteButton, SpriteButton, SpriteButton)
GAMESCENE_CACHE(StringLabel, StringLabel, StringLabel)
GAMESCENE_CACHE(StringLabelList, StringLabelList, StringLabelList)
GAMESCENE_CACHE(BitmapLabelEx, BitmapLabelEx, BitmapLabelEx)
GAMESCENE_CACHE(Anime, Anime, EdgeAnime)
GAMESCENE_CACHE(SSAnime, SSAnime, SSAnime)
GAMESCENE_CACHE(CProgressBar, CProgressBar, CProgressBar)
#undef GAMESCENE_CACHE

std::map<std::string, GameSprite*> GameScene::getCacheSpriteList(const std::string& group) const {
    // The map is returned by value, so a caller can walk it while the cache changes, but its
    // sprites are plain pointers and do not keep the sprites alive.
    return getUICacheList()->getSpriteList(group);
}
void GameScene::removeCacheSpriteButton(const std::string& group, const std::string& name) {
    getUICacheList()->removeSpriteButton(group, name);
}
void GameScene::setCacheString(const std::string& group, const std::string& name, const std::string& text) {
    getUICacheList()->setString(group, name, text);
}
std::string GameScene::getCacheString(const std::string& group, const std::string& name) const {
    return getUICacheList()->getString(group, name);
}
void GameScene::removeCacheStringLabelList(const std::string& group, const std::string& name) {
    getUICacheList()->removeStringLabelList(group, name);
}
std::map<std::string, StringLabelList*> GameScene::getCacheStringLabelListEx(const std::string& group) const {
    return getUICacheList()->getStringLabelListList(group);
}
std::map<std::string, BitmapLabelEx*> GameScene::getCacheBitmapLabelExList(const std::string& group) const {
    return getUICacheList()->getBitmapLabelExList(group);
}
void GameScene::removeCacheAnime(const std::string& group, const std::string& name) {
    getUICacheList()->removeAnime(group, name);
}
void GameScene::removeUICacheList() { getUICacheList()->removeAllObjects(); }
// Drops one group only, whereas the overload without a group empties the whole cache, as the
// destructor does.
void GameScene::removeUICacheList(const std::string& group) { getUICacheList()->removeObject(group); }
bool GameScene::existUICache(const std::string& group) const { return getUICacheList()->exist(group); }
void GameScene::setUICacheListVisible(const std::string& group, bool visible) {
    getUICacheList()->setIsVisible(group, visible);
}
void GameScene::removeAllCacheAndChildrenWithKey(const std::string& group) {
    getUICacheList()->removeAllCacheAndChildren(group);
}
