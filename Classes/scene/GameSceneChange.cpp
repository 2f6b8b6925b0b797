// GameScene: scene changes, pushes and pops, the slides, the back action,
// the header and footer buttons and the push shortcuts.
#include <cmath>

#include "base/Log.h"
#include "core/Director.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/anime/ParticleAnimeList.h"
#include "master/ItemMst.h"
#include "master/SystemMst.h"
#include "player/LocalSaveData.h"
#include "player/UserItemInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "scene/GameScene.h"
#include "scene/HeaderWindowScene.h"
#include "scene/ItemDetailPages.h"
#include "ui/LayerManager.h"
#include "scene/SceneManager.h"
#include "scene/SceneUtils.h"
#include "scene/StepScene.h"
#include "scene/WebViewScene.h"
#include "ui/HomeHeader.h"
#include "ui/NormalFooter.h"

using namespace engine;

namespace {

constexpr const char* kTag = "GameScene";
constexpr int kHeaderWindowSceneId = HeaderWindowScene::SCENE_ID;
constexpr float kSlideShare = 0.25f;
constexpr float kSubHeaderEase = 3.5f;
constexpr int kFadeStep = 20;

Node* transitionLayer() { return LayerManager::getInstance()->get(LayerManager::LAYER_SCENE_TRANSITION); }
GameLayer* layerOf(int id) { return LayerManager::getInstance()->get(id); }

}  // namespace

// ---------------------------------------------------------------- changes

void GameScene::changeScene(GameScene* scene) {
    // Returns before the header and footer are cleared, so a null scene leaves this screen's
    // buttons working.
    if (!scene) {
        ENGINE_LOGW(kTag, "changeScene without a scene: nothing changes");
        return;
    }
    _header->clear();
    _footer->clearBind();
    // pushScene sets the push flag before it comes here, so a pushed scene starts no slide-out
    // from this point. A plain change slides the work layers to the right and the sub header to
    // the left, where their switches allow it.
    if (!getPushFlg()) {
        if (_workLayerSlide) slideOutWorkLayer();
        if (_subHeaderSlide) slideOutSubHeader();
    }
    // Nothing is switched yet. The scene is only parked in _changeScene, and stateFadeOut hands it
    // to the SceneManager once isChangeScene reports that slides and fades have ended. A second
    // call before then replaces the parked scene, so the last request wins.
    SceneManager::getInstance()->setOnSwitching4TouchComponent();
    // The RefPtr retains the new one and lets go of one pending before.
    _changeScene = scene;
}

void GameScene::changeScene(int id) {
    GameScene* scene = SceneUtils::getGameScene(id);
    if (!scene) {
        ENGINE_LOGW(kTag, "changeScene(%d): the factory built no scene; nothing changes", id);
        return;
    }
    changeScene(scene);
}

namespace {

// A step scene going on to the given scene, or else to the factory's scene for id.
StepScene* stepTo(GameScene* scene, int id, bool fadeBlack) {
    auto* step = new StepScene();
    // A given scene wins over the id. Callers that pass a scene therefore send SCENE_ID_NONE, and
    // callers that pass an id send nullptr.
    if (scene) step->setNextScene(scene);
    else step->setNextSceneID(id);
    step->setNextFadeBlack(fadeBlack);
    return step;
}

}  // namespace

// The unnamed bool has no effect; true and false lead to the same change. Only the id is handed to
// the step scene, so no target scene is built here, unlike in changeScene(int).
void GameScene::changeStepScene(int id, bool, int backId) {
    StepScene* step = stepTo(nullptr, id, false);
    step->setBackSceneID(backId);
    changeScene(step);
}

void GameScene::changeStepScene(GameScene* scene) {
    if (!scene) {
        ENGINE_LOGW(kTag, "changeStepScene without a scene: nothing changes");
        return;
    }
    changeScene(stepTo(scene, SCENE_ID_NONE, false));
}

// The black fade is only a flag on the step scene. The change itself still waits in _changeScene
// for stateFadeOut, whereas changeSceneWithFadeBlack goes to the SceneManager at once.
void GameScene::changeStepSceneWithFadeBlack(int id) { changeScene(stepTo(nullptr, id, true)); }

void GameScene::changeStepSceneWithFadeBlack(GameScene* scene) {
    if (!scene) {
        ENGINE_LOGW(kTag, "changeStepSceneWithFadeBlack without a scene: nothing changes");
        return;
    }
    changeScene(stepTo(scene, SCENE_ID_NONE, true));
}

void GameScene::changeSceneWithFadeBlack(GameScene* scene, bool fadeOut, bool fadeIn) {
    if (!scene) {
        ENGINE_LOGW(kTag, "changeSceneWithFadeBlack without a scene: nothing changes");
        return;
    }
    // Bypasses _changeScene and stateFadeOut: the header and footer are not cleared, no layer
    // slides out, and the replacement is requested during this very call.
    SceneManager::getInstance()->replaceScene(scene, transitionLayer(), fadeOut, fadeIn);
}

// If the factory returns no scene for the id, the null check in the overload above logs it and
// keeps the current screen.
void GameScene::changeSceneWithFadeBlack(int id) { changeSceneWithFadeBlack(SceneUtils::getGameScene(id), true, true); }

// ---------------------------------------------------------------- pushes and pops

void GameScene::pushScene(GameScene* scene, bool fade) { pushScene(scene, fade, fade); }

void GameScene::pushScene(GameScene* scene, bool fadeOut, bool fadeIn) {
    if (!scene) {
        ENGINE_LOGW(kTag, "pushScene without a scene: nothing is pushed");
        return;
    }
    // Must come before changeScene below, which reads the flag to skip the slide-outs.
    // stateFadeOut reads it too, to push the parked scene instead of replacing this one. While it
    // is set, touchHeader and beginFooterTouch turn taps away, which is why the null check has to
    // return first.
    setPushFlg(true);
    // A pushed scene leaves the archive bindings to the screen below it.
    scene->setReleaseArchivesOnExit(false);
    scene->setPushSceneChangedFlg(true);
    scene->setHeaderActionPointType(getHeaderActionPointType());
    // With no fade at all the push is parked like a plain change. One fade, out or in, is enough
    // to take the direct route through the SceneManager.
    if (!fadeOut && !fadeIn) {
        changeScene(scene);  // pushed by stateFadeOut once the slides are done
        return;
    }
    SceneManager::getInstance()->pushScene(scene, transitionLayer(), fadeOut, fadeIn);
}

void GameScene::popScene(bool fadeOut, bool fadeIn) {
    if (fadeOut || fadeIn) {
        SceneManager::getInstance()->popScene(transitionLayer(), fadeOut, fadeIn);
    } else {
        // Without a fade only the slides start here. The pop itself is made by stateFadeOut, which
        // finds the pending flag after the layers have come to rest.
        if (_workLayerSlide) slideOutWorkLayer();
        if (_subHeaderSlide) slideOutSubHeader();
    }
    setPopPending(true);
    SceneManager::getInstance()->setOnSwitching4TouchComponent();
}

void GameScene::popToRootScene(bool fadeOut, bool fadeIn) {
    SceneManager::getInstance()->popToRootScene(transitionLayer(), fadeOut, fadeIn);
    // With the push flag up, header and footer taps on this screen are ignored from here on.
    setPushFlg(true);
}

bool GameScene::isChangeScene() {
    // Slides are checked first, so fading does not begin until no layer moves. The next test is
    // more than a query: each call that reaches fadeOutLayer lowers the opacities by one step, so
    // an extra call per frame would make the fade run faster.
    if (isSlideLayer()) return false;
    if (_fadeOutLayers && !fadeOutLayer()) return false;
    return true;
}

void GameScene::stateFadeOut() {
    updateSlideOutParent();
    // Meant to be called repeatedly: each call returns here until slides and fade are finished,
    // and only then does one of the three cases below run, in the order push, pop, replace.
    if (!isChangeScene()) return;
    for (Node* node : _stopOnChangeNodes) node->stopAllActions();
    SceneManager* manager = SceneManager::getInstance();
    // Both conditions are needed. The push flag alone, with no parked scene, falls through to the
    // pop check.
    if (getPushFlg() && _changeScene) {
        manager->pushScene(_changeScene.get(), transitionLayer(), false, false);
        // Dropping the reference keeps a later call from pushing the same scene again. It comes
        // after the push because get() lends out a raw pointer that this RefPtr may be keeping
        // alive.
        _changeScene.reset();
        return;
    }
    if (isPopPending()) {
        manager->popScene(transitionLayer(), false, false);
        setPopPending(false);
        return;
    }
    if (!_changeScene) return;
    // Going to a step scene leaves the running animations alone. A tap on the shop button, for
    // example, parks a step scene, so this clearing is skipped for that change.
    if (!_changeScene->isStepScene()) {
        // The next screen starts without this one's animations.
        EdgeAnimeList::shared()->removeAllAnime();
        ParticleAnimeList::shared()->removeAllAnime();
    }
    manager->replaceScene(_changeScene.get(), transitionLayer(), false, false);
    _changeScene.reset();
}

bool GameScene::fadeOutLayer() {
    LayerManager* layers = LayerManager::getInstance();
    // Stays true only if no child is left visible after this pass. Layers that don't exist and
    // children already at 0 don't hold it back.
    bool done = true;
    // The top work layer is left as it is.
    for (int id = LayerManager::LAYER_WORK_FIRST; id < LayerManager::LAYER_WORK_LAST; ++id) {
        GameLayer* layer = layers->get(id);
        if (!layer) continue;
        for (Node* child : layer->getChildren()) {
            const int opacity = layers->getNodeOpacity(child);
            if (opacity <= 0) continue;
            // The last step goes straight to 0, so opacity can't drop below it. A child at 255
            // reaches 15 after twelve calls, and the thirteenth sets 0 and lets the method return
            // true.
            if (opacity <= kFadeStep) {
                layers->setNodeOpacity(child, 0);
            } else {
                layers->setNodeOpacity(child, opacity - kFadeStep);
                done = false;
            }
        }
    }
    return done;
}

bool GameScene::touchBackPressed() {
    playCancelSe();
    // A pushed scene pops back to the screen under it even if a back scene id is set. With
    // neither, the press only plays the cancel sound, yet still counts as handled.
    if (_pushSceneChanged) {
        popScene();
    } else if (_backSceneId != SCENE_ID_NONE) {
        changeStepScene(_backSceneId, true, 0);
    }
    return true;
}

// ---------------------------------------------------------------- slides

float GameScene::getSlideOutPosX() const { return static_cast<float>(getGameCanvasWidth() + 128); }

float GameScene::getSlideTime(const Vec2& from, const Vec2& to) { return GameLayer::computeSlideTime(from, to); }

void GameScene::slideOutWorkLayer(int id) {
    GameLayer* layer = layerOf(id);
    // The sub header is skipped because it has its own slide, to the other side and with another
    // ease. Layers that are missing or have sliding switched off stay where they are.
    if (id == _subHeaderLayer || !layer || !layer->isSlideEnabled()) return;
    const Vec2 from = layer->getPositionUI();
    // The way out is measured from the layer's current x. With a canvas 640 wide the offset is 640
    // + 128 = 768, so a layer at x 10 ends at 778.
    const Vec2 to(from.x + getSlideOutPosX(), from.y);
    // The slide runs for a quarter of the time getSlideTime gives for this distance. _slideDelay
    // is used for slides out; the matching slides in pass 0.
    layer->startSlide(from, to, kSlideShare * getSlideTime(from, to), _slideDelay, 0, 1.0f);
}

void GameScene::slideInWorkLayer(int id) {
    GameLayer* layer = layerOf(id);
    if (id == _subHeaderLayer || !layer || !layer->isSlideEnabled()) return;
    const float y = layer->getPositionUI().y;
    // Coming in, the start is the absolute off-screen x, whatever the layer's x was, and the end
    // is x 0. Only y is taken from the layer.
    const Vec2 from(getSlideOutPosX(), y);
    const Vec2 to(0, y);
    layer->startSlide(from, to, kSlideShare * getSlideTime(from, to), 0, 0, 1.0f);
}

void GameScene::slideOutWorkLayer() {
    for (int id = LayerManager::LAYER_WORK_FIRST; id <= LayerManager::LAYER_WORK_LAST; ++id) slideOutWorkLayer(id);
    // The web view layer gets its own call in addition to the work range, so it leaves along with
    // the work layers.
    slideOutWorkLayer(LayerManager::LAYER_WEB_VIEW);
}

void GameScene::slideInWorkLayer() {
    for (int id = LayerManager::LAYER_WORK_FIRST; id <= LayerManager::LAYER_WORK_LAST; ++id) slideInWorkLayer(id);
    slideInWorkLayer(LayerManager::LAYER_WEB_VIEW);
}

void GameScene::slideOutWindowLayer() {
    // Window and dialog layers go through the same per-layer method, so the sub header and
    // sliding-disabled checks hold for them as well.
    for (int id = LayerManager::LAYER_WINDOW_FIRST; id <= LayerManager::LAYER_SYSTEM_DIALOG; ++id)
        slideOutWorkLayer(id);
}

void GameScene::slideOutUpperWorkLayer() {
    for (int id = LayerManager::LAYER_UPPER_WORK_FIRST; id <= LayerManager::LAYER_UPPER_WORK_LAST; ++id)
        slideOutWorkLayer(id);
}

void GameScene::slideOutSubHeader() {
    GameLayer* layer = layerOf(_subHeaderLayer);
    if (!layer || !layer->isSlideEnabled()) return;
    const Vec2 from = layer->getPositionUI();
    // Mirrors the work layers: the target is an absolute x left of the screen, -768 for a canvas
    // 640 wide, not an offset from the current position.
    const Vec2 to(-getSlideOutPosX(), from.y);
    layer->startSlide(from, to, kSlideShare * getSlideTime(from, to), _slideDelay, 0, kSubHeaderEase);
}

void GameScene::slideInSubHeader() {
    GameLayer* layer = layerOf(_subHeaderLayer);
    if (!layer || !layer->isSlideEnabled()) return;
    const float y = layer->getPositionUI().y;
    const Vec2 from(-getSlideOutPosX(), y);
    const Vec2 to(0, y);
    layer->startSlide(from, to, kSlideShare * getSlideTime(from, to), 0, 0, kSubHeaderEase);
}

void GameScene::slideInLayerFromLeft(int id, float duration, float delayAfter) {
    // Starts exactly one screen width to the left and ends at (0, 0), so any y offset of the layer
    // is lost. Unlike slideInWorkLayer, this does not ask isSlideEnabled and does not leave out
    // the sub header.
    if (GameLayer* layer = layerOf(id))
        layer->startSlide(Vec2(static_cast<float>(-getScreenWidth()), 0), Vec2(0, 0), duration, 0, delayAfter, 1.0f);
}

void GameScene::slideInLayerFromRight(int id, float duration, float delayAfter) {
    if (GameLayer* layer = layerOf(id))
        layer->startSlide(Vec2(static_cast<float>(getScreenWidth()), 0), Vec2(0, 0), duration, 0, delayAfter, 1.0f);
}

void GameScene::slideInLayer(int first, int last, float duration, float delayAfter, bool fromLeft) {
    // Both ends are included, and a first above last moves nothing. All layers of the range get
    // the same duration and delay, so they travel together.
    for (int id = first; id <= last; ++id) {
        if (fromLeft) {
            slideInLayerFromLeft(id, duration, delayAfter);
        } else {
            slideInLayerFromRight(id, duration, delayAfter);
        }
    }
}

void GameScene::slideOutLayerToLeft(int id, float duration, float delayAfter) {
    GameLayer* layer = layerOf(id);
    // Same exclusions as slideOutWorkLayer, so a range that contains the sub header leaves it in
    // place.
    if (id == _subHeaderLayer || !layer || !layer->isSlideEnabled()) return;
    const Vec2 from = layer->getPositionUI();
    // Keeps the layer's y, and the caller's duration is used as given, without the quarter share.
    layer->startSlide(from, Vec2(static_cast<float>(-getScreenWidth()), from.y), duration, _slideDelay, delayAfter,
                      1.0f);
}

void GameScene::slideOutLayerToRight(int id, float duration, float delayAfter) {
    GameLayer* layer = layerOf(id);
    if (id == _subHeaderLayer || !layer || !layer->isSlideEnabled()) return;
    const Vec2 from = layer->getPositionUI();
    layer->startSlide(from, Vec2(static_cast<float>(getScreenWidth()), from.y), duration, _slideDelay, delayAfter,
                      1.0f);
}

void GameScene::slideOutLayer(int first, int last, float duration, float delayAfter, bool toLeft) {
    for (int id = first; id <= last; ++id) {
        if (toLeft) {
            slideOutLayerToLeft(id, duration, delayAfter);
        } else {
            slideOutLayerToRight(id, duration, delayAfter);
        }
    }
}

bool GameScene::isSlideLayer(int id) const { return LayerManager::getInstance()->isSlide(id); }

bool GameScene::isSlideLayer() const {
    // One moving layer from the first work layer up to the sub header is enough. isChangeScene
    // relies on this to hold back the switch.
    for (int id = LayerManager::LAYER_WORK_FIRST; id <= LayerManager::LAYER_SUB_HEADER; ++id) {
        if (isSlideLayer(id)) return true;
    }
    return false;
}

bool GameScene::isSlideOutLayer() const {
    const auto worldX = [](Node* parent, float x) {
        // Compares whole units: the cast drops the fraction, so 100.2 and 100.9 count as the same
        // place. Without a parent, x is taken as it is.
        return static_cast<int>(parent ? parent->convertToWorldSpace(Vec2(x, 0)).x : x);
    };
    const float home = static_cast<float>(-getScreenStartX());
    for (int id = LayerManager::LAYER_WORK_FIRST; id <= LayerManager::LAYER_SUB_HEADER; ++id) {
        GameLayer* layer = layerOf(id);
        if (!layer || !layer->isSlideEnabled()) continue;
        // Tells whether a layer rests away from its home x, not whether it is moving; isSlideLayer
        // answers that. Both positions go through the same parent, so its offset and scale affect
        // them alike.
        if (worldX(layer->getParent(), layer->getPositionX()) != worldX(layer->getParent(), home)) return true;
    }
    return false;
}

void GameScene::lockScroll() { LayerManager::getInstance()->lockScroll(); }
void GameScene::unlockScroll() { LayerManager::getInstance()->unlockScroll(); }

// ---------------------------------------------------------------- header and footer buttons

void GameScene::touchHeader() {
    GameLayer* window = layerOf(LayerManager::LAYER_HEADER_WINDOW);
    // The header window can't be opened on top of itself, nor while a push from this screen is
    // already under way.
    if (getPushFlg() || _mySceneId == kHeaderWindowSceneId || !window || !window->isActive()) return;
    if (SceneManager::getInstance()->isSwitching() || !isTouchHeaderEnable()) return;
    pushHeaderWindowScene();
}

void GameScene::pushHeaderWindowScene() {
    // Turned off before the push so that this screen's layers neither fade nor slide away. With
    // _fadeOutLayers false, isChangeScene waits only for slides that are already running.
    _fadeOutLayers = false;
    _workLayerSlide = false;
    _subHeaderSlide = false;
    auto* scene = new HeaderWindowScene();
    scene->setBackSceneID(_mySceneId);
    playOkSe();
    pushScene(scene, false);
}

bool GameScene::beginFooterTouch() {
    // A refused tap leaves no trace: no sound, no touched flag, no mission data cleared. The
    // footer handlers must therefore call this first and stop on false.
    if (getPushFlg() || isPopPending() || !isTouchFooterEnable()) return false;
    _footerTouched = true;
    playOkSe();
    UserMissionInfo::shared()->ClearReinUserInfo();
    return true;
}

bool GameScene::noticeIfHomeTutorial() {
    // Called after beginFooterTouch in the handlers, so a tap blocked by the tutorial has already
    // played the OK sound before the notice is shown.
    if (!UserSwitchInfoList::shared()->isHomeTutorial()) return false;
    changeNoticeScene(getText("HOME_UNOPEN_MODE"));
    return true;
}

void GameScene::touchFooterHome() {
    if (!beginFooterTouch()) return;
    UserState* state = UserState::shared();
    state->returnSceneID = 0;
    UserSwitchInfoList* switches = UserSwitchInfoList::shared();
    if (_homeTypeToggle && switches->isOpenHeroine() && !switches->isOpenHeroMeetHeroine()) {
        // Swaps between the two home types: 1 becomes 2, and 2 or any other value becomes 1. Home
        // is then reloaded directly, without a step scene or layer fade, even if it is the current
        // screen.
        const int type = state->getFunctionType() == 1 ? 2 : 1;
        state->setHomeType(type);
        LocalSaveData::shared()->saveHomeCustomize();
        state->setFunctionType(type);
        _fadeOutLayers = false;
        changeScene(HOME_SCENE_ID);
        return;
    }
    // On the home screen itself the tap ends here, with only the sound and the resets made above.
    if (_mySceneId != HOME_SCENE_ID) changeStepScene(HOME_SCENE_ID, true, 0);
}

void GameScene::touchFooterUnit() {
    // The order in this condition matters: the tutorial notice is shown only for a tap that was
    // accepted.
    if (!beginFooterTouch() || noticeIfHomeTutorial()) return;
    UserState* state = UserState::shared();
    state->returnSceneID = 0;
    state->unitTopTab = 0;
    changeStepScene(2000, true, 0);
}

void GameScene::touchFooterShop() {
    if (!beginFooterTouch() || noticeIfHomeTutorial()) return;
    // The shop top: the shop screens all open from it.
    changeStepScene(3000, true, 0);
}

void GameScene::touchFooterSummon() {
    if (!beginFooterTouch() || noticeIfHomeTutorial()) return;
    UserState* state = UserState::shared();
    // Returns before the lines below, so a refused summon keeps the return scene and the sort
    // filter as they were.
    if (state->isHomeTypeHeroine()) {
        changeNoticeScene(getText("HOME_HEROINE_TOUCH_SUMMON"));
        return;
    }
    state->returnSceneID = 0;
    state->clearSummonsSortFilter();
    changeStepScene(4000, true, 0);
}

void GameScene::touchFooterFriend() {
    if (!beginFooterTouch() || noticeIfHomeTutorial()) return;
    UserState::shared()->returnSceneID = 0;
    changeStepScene(5000, true, 0);
}

void GameScene::touchFooterTown() {
    if (!beginFooterTouch() || noticeIfHomeTutorial()) return;
    // A second lock behind the tutorial check, answered with the same notice text. Only an open
    // town clears the return scene and leaves through the black fade.
    if (!UserSwitchInfoList::shared()->isOpenDuriviz()) {
        changeNoticeScene(getText("HOME_UNOPEN_MODE"));
        return;
    }
    UserState::shared()->returnSceneID = 0;
    changeStepSceneWithFadeBlack(30000);
}

void GameScene::changeFooterLayerActive(bool active) {
    GameLayer* footer = layerOf(LayerManager::LAYER_FOOTER);
    if (!footer) return;
    // The state is saved only when switching off. Two calls with false in a row save false the
    // second time, and setFooterLayerActivateWithCehckBeforState then leaves the footer off.
    if (!active) _savedFooterActive = footer->isActive();
    footer->setActive(active);
}

void GameScene::setFooterLayerActivateWithCehckBeforState() {
    GameLayer* footer = layerOf(LayerManager::LAYER_FOOTER);
    // Switches the footer back on only if it was on when last switched off, so a footer that was
    // already inactive is not enabled by accident.
    if (footer && _savedFooterActive) footer->setActive(true);
}

void GameScene::changeHeaderWindowLayerActive(bool active) {
    GameLayer* window = layerOf(LayerManager::LAYER_HEADER_WINDOW);
    if (!window) return;
    // Same pairing as for the footer, with its own saved flag, so the two layers can be switched
    // off and restored independently.
    if (!active) _savedHeaderWindowActive = window->isActive();
    window->setActive(active);
}

void GameScene::changeHeaderWindowLayerActivateWithCehckBeforState() {
    GameLayer* window = layerOf(LayerManager::LAYER_HEADER_WINDOW);
    if (window && _savedHeaderWindowActive) window->setActive(true);
}

// ---------------------------------------------------------------- push shortcuts

void GameScene::pushWebViewScene(const std::string& url, int urlType, int width, int height,
                                 const std::string& caption, bool, bool slideMode) {
    // The unnamed bool is ignored. The page is pushed without a fade, so it waits in _changeScene
    // until stateFadeOut runs.
    auto* scene = new WebViewScene();
    scene->setUrl(url, urlType);
    scene->setWinWidth(width);
    scene->setWinHeight(height);
    scene->setCaptionString(caption);
    scene->setSlideMode(slideMode);
    pushScene(scene, false);
}

void GameScene::pushWebViewScene(const std::string& url, int width, int height, const std::string& caption,
                                 bool flag) {
    pushWebViewScene(url, 1, width, height, caption, flag, false);
}

void GameScene::pushWebViewScene(const std::string& url, int width, int height, const std::string& caption) {
    pushWebViewScene(url, 1, width, height, caption, false, false);
}

void GameScene::pushWebViewScene(const std::string& url, const std::string& caption) {
    pushWebViewScene(url, 1, 640, 1120, caption, false, false);
}

// The explicit std::string selects the caption overload; an int as second argument would select
// the one that takes a back scene id.
void GameScene::pushWebViewScene(const std::string& url) { pushWebViewScene(url, std::string()); }

void GameScene::pushWebViewScene(const std::string& url, int backId) {
    pushWebViewSceneWithBackScene(url, std::string(), backId);
}

void GameScene::pushWebViewSceneWithBackScene(const std::string& url, int urlType, int width, int height,
                                              const std::string& caption, bool, bool slideMode, int backId) {
    auto* scene = new WebViewScene();
    scene->setUrl(url, urlType);
    scene->setWinWidth(width);
    scene->setWinHeight(height);
    scene->setCaptionString(caption);
    scene->setSlideMode(slideMode);
    // The one difference from pushWebViewScene: the page also receives the back scene id.
    scene->setParam(backId);
    pushScene(scene, false);
}

void GameScene::pushWebViewSceneWithBackScene(const std::string& url, const std::string& caption, int backId) {
    pushWebViewSceneWithBackScene(url, 1, 640, 1120, caption, false, false, backId);
}

void GameScene::openUrlMst(const UrlMst* record, int backId, const CommonUtils::LinkGachaIds* gachaDetail) {
    if (!record) return;
    const std::string url =
        CommonUtils::getUrlStringWithAddParams(record->getUrl(), record->getParamList(), record->getEncodeType(),
                                               gachaDetail);
    // The open type is compared as text. Only "1" stays inside the app; other values, an empty one
    // included, go to CommonUtils::openUrl, where title and backId are not used.
    if (record->getOpenType() == "1") {
        pushWebViewSceneWithBackScene(url, record->getTitle(), backId);
    } else {
        CommonUtils::openUrl(url);
    }
}

// ---------------------------------------------------------------- item details

void GameScene::pushItemDetailScene(int layer, const ItemBaseMst* item) {
    if (!item) return;
    // Recorded before the page is built, so the request stays in the list even when
    // ItemDetailPages::make returns null and nothing is pushed.
    _itemDetailRequests.push_back({layer, item->getItemType(), item->getItemID()});
    if (GameScene* page = ItemDetailPages::make(nullptr, item, layer)) pushScene(page);
}

void GameScene::pushItemDetailScene(int layer, UserItemInfo* stack) {
    if (!stack) return;
    // The user's stack goes in the first argument and the master item stays null; the overload
    // above does the reverse. Here, too, the request is recorded whether or not a page was built.
    GameScene* page = ItemDetailPages::make(stack, nullptr, layer);
    _itemDetailRequests.push_back({layer, stack->getItemKind(), stack->getItemId()});
    if (page) pushScene(page);
}
