/*
 * Shows a web page in a captioned window over the screen below it. initialize draws the window,
 * derives the view's rectangle from the window's size and then has the base class create the view.
 * onSceneVisible switches off the layers underneath and, in slide mode, their sliding;
 * onSceneInvisible must undo both. The user state's showing flag is set for exactly as long as the
 * object lives.
 */
#include "scene/WebViewScene.h"

#include "constants/ColorPalette.h"
#include "player/UserState.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {

constexpr float kWindowX = 3;
constexpr float kWindowY = 75;
constexpr float kWindowStretch = 1.005f;
constexpr int kCaptionFontSize = 44;
// Both visibility handlers use this same end of the range, so the layers switched off are the ones
// switched on again.
constexpr int kLastDimmedLayer = LayerManager::LAYER_SUB_HEADER;

}  // namespace

WebViewScene::WebViewScene() : WebviewBaseScene(LayerManager::LAYER_WEB_VIEW) {
    setName("WebViewScene");
    setMySceneID(SCENE_ID);
    UserState::shared()->setIsShowingWebView(true);
    UserState::shared()->setWebVieInvisible(false);
}

WebViewScene::~WebViewScene() {
    UserState::shared()->setIsShowingWebView(false);
    if (LayerManager* layers = LayerManager::getInstance()) {
        // The layer may already be gone when the scene is destroyed, hence the test before
        // clearing it.
        if (layers->get(getViewLayer())) layers->clear(getViewLayer(), false);
    }
}

void WebViewScene::downloadFiles() { setDownloadFilesFlg(false); }

void WebViewScene::loadFiles() {
    loadSpriteFrame("image/ui/common/common.plist", "image/ui/common/common.png");
    setLoadingFilesFlg(false);
}

void WebViewScene::initialize() {
    LayerManager* layers = LayerManager::getInstance();
    layers->clear(getViewLayer(), false);
    setHeaderAndFooterMask();
    Texture2D* picture = getTextureForResource(WINDOW_IMAGE);
    GameSprite* window = picture ? GameSprite::init(picture) : nullptr;
    // Without its picture the window keeps the size it was pushed with.
    if (window) {
        const Size size = window->getContentSize();
        setWinWidth(size.width * window->getScaleX());
        setWinHeight(size.height * window->getScaleY());
        GraphicUtils::drawGameSprite(getViewLayer(), window, kWindowX, kWindowY, -1, -1, 0);
        // Applied after the height was stored, so the view's rectangle is worked out from the
        // unstretched window.
        window->setScaleY(kWindowStretch);
    }
    const float width = getWinWidth();
    if (!getCaptionString().empty()) {
        GraphicUtils::drawString(getViewLayer(), getCaptionString(), 33, 101, width - 40, 25, COLOR_WHITE, 4,
                                 kCaptionFontSize, 0, true, true, 0);
    }
    SpriteButton::createWithSpriteFrameName(getViewLayer(), width + 3 - 70, 77, "dialog_close.png", "dialog_close.png",
                                            [this] { closeWebviewScene(); });
    // Must precede createWebView, which reads this rectangle. A window of 600 by 800 gives a view
    // 594 wide and 729 high.
    setViewRect(6, 147, width - 6, getWinHeight() - 71);
    createWebView();
}

void WebViewScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // A close command from the page removes the view but leaves the scene, so a scene shown again
    // without a view gets a new one, unless the user state says it is to stay hidden.
    if (isInitialized() && !getWebView() && !UserState::shared()->isWebVieInvisible()) createWebView();
    setLayerActive(LayerManager::LAYER_WORK_FIRST, kLastDimmedLayer, false);
    if (!getSlideMode()) return;
    for (int id = LayerManager::LAYER_WORK_FIRST; id <= LayerManager::LAYER_WORK_LAST; ++id) {
        if (GameLayer* layer = getLayer(id)) layer->setSlideEnabled(false);
    }
    showHeader(0, false);
    showFooter(0, false);
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
}

void WebViewScene::onSceneInvisible() {
    setLayerActive(LayerManager::LAYER_WORK_FIRST, kLastDimmedLayer, true);
    if (getSlideMode()) {
        for (int id = LayerManager::LAYER_WORK_FIRST; id <= LayerManager::LAYER_WORK_LAST; ++id) {
            if (GameLayer* layer = getLayer(id)) layer->setSlideEnabled(true);
        }
    }
    removeHeaderAndFooterMask();
}

// Calls GameScene directly and so passes over the base class's check for a tagged close node; here
// the button's own callback closes the scene.
bool WebViewScene::onTouchBegan(Touch* touch, Event* event) { return GameScene::onTouchBegan(touch, event); }
