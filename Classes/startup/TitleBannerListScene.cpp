#include "startup/TitleBannerListScene.h"

#include <memory>

#include "core/Layer.h"
#include "core/Touch.h"
#include "scene/CommonUtils.h"
#include "scene/Coord.h"
#include "scene/FileManager.h"
#include "scene/LayerManager.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"

using namespace engine;

TitleBannerListScene::TitleBannerListScene(int sceneId, const char* layoutPath) : _layoutPath(layoutPath) {
    setMySceneID(sceneId);
}

TitleBannerListScene::~TitleBannerListScene() {
    LayerManager* layers = LayerManager::getInstance();
    for (int layer : {BACK_LAYER, 6, BANNER_LAYER}) layers->clear(layer, false);
}

void TitleBannerListScene::initialize() {
    setWorkLayerSlideFlg(false);
    setSubHeaderSlideFlg(false);
    LayerManager* layers = LayerManager::getInstance();
    auto* fill = LayerColor::create(Color4B(0, 0, 0, 0), CommonUtils::getScreenWidth(), CommonUtils::getScreenHeight());
    fill->setPosition(Vec2(CommonUtils::getScreenStartX(), CommonUtils::getScreenStartY()));
    layers->addChild(FILL_LAYER, 150, fill);
    for (const std::string& line : FileManager::shared()->getCsvListFromCpk(_layoutPath)) {
        std::unique_ptr<LayoutControl, void (*)(LayoutControl*)> control(
            LayoutControl::createFromScript(line, 0, 0, false), [](LayoutControl* c) {
                if (c) c->release();
            });
        if (control) placeControl(*control);
    }
}

void TitleBannerListScene::placeControl(const LayoutControl& control) {
    if (control.name == "back_btn") {
        GraphicUtils::drawBackBtn(BACK_LAYER, control.rect.origin.x, control.rect.origin.y, BACK_TAG);
    }
}

void TitleBannerListScene::onSceneVisible() {
    GameScene::onSceneVisible();
    if (isInitialized()) return;
    LayerManager* layers = LayerManager::getInstance();
    for (int layer = 3; layer <= 20; ++layer) layers->clear(layer, false);
}

bool TitleBannerListScene::onTouchBegan(Touch* touch, Event* event) {
    GameScene::onTouchBegan(touch, event);
    _tapCandidate = true;
    if (!_leaving && isTouchTag(touch, BACK_LAYER, BACK_TAG)) {
        _leaving = true;
        playCancelSe();
        changeScene(BACK_SCENE_ID);
    }
    return true;
}

void TitleBannerListScene::onTouchMoved(Touch* touch, Event* event) {
    GameScene::onTouchMoved(touch, event);
    _tapCandidate = false;
}

void TitleBannerListScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    // No banner is placed yet, so an ended tap has nothing to open.
    _tapCandidate = false;
}
