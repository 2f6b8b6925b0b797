#include "startup/TitleScene.h"

#include <memory>

#include "base/Log.h"
#include "core/Touch.h"
#include "lib/cri/AdxSoundPlayer.h"
#include "scene/CommonUtils.h"
#include "scene/Coord.h"
#include "scene/FileManager.h"
#include "scene/LayerManager.h"
#include "scene/SceneUtils.h"
#include "scene/Talvessa2JNI.h"
#include "startup/StartupRoute.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"

using namespace engine;

// Scenes autorelease themselves when built.
TitleScene* TitleScene::create() { return new TitleScene(); }

TitleScene::TitleScene() {
    setName("TitleScene");
    setMySceneID(SCENE_ID);
}

void TitleScene::initialize() {
    LayerManager* layers = LayerManager::getInstance();
    layers->removeAllGameLayer();
    setMultipleTouchEnable(false);
    FileManager* files = FileManager::shared();
    files->loadSpriteFrames("image/ui/label/label.plist", "image/ui/label/label.png");
    for (const std::string& line : files->getCsvListFromCpk(LAYOUT_PATH)) {
        std::unique_ptr<LayoutControl, void (*)(LayoutControl*)> control(
            LayoutControl::createFromScript(line, 0, 0, false), [](LayoutControl* c) {
                if (c) c->release();
            });
        if (control) setLayoutControl(*control);
    }
    _frameCounter = 0;
    AdxSoundPlayer::shared()->playBgm(BGM_PATH);
}

void TitleScene::setLayoutControl(const LayoutControl& control) {
    LayerManager* layers = LayerManager::getInstance();
    const Rect& r = control.rect;
    if (control.name == "title_logo") {
        GameSprite* fill = GameSprite::createFill(r.size.width, r.size.height, Color3B(255, 255, 255));
        if (fill) {
            // The layout's rectangles are in UI space (top left, y down).
            fill->setAnchorPoint(Vec2(0, 1));
            fill->setPosition(Coord::UItoCCS(r.origin));
            fill->setOpacity(0);
            layers->addChild(PICTURE_LAYER, 0, fill);
        }
        GameSprite* picture = FileManager::shared()->createSpriteFromCpk(PICTURE_PATH);
        if (!picture) picture = GameSprite::createFill(r.size.width, r.size.height, Color3B(40, 40, 64));
        picture->setAnchorPoint(Vec2(0.5f, 0.5f));
        picture->setPosition(Vec2(CommonUtils::getGameCanvasWidth() / 2, CommonUtils::getGameCanvasHeight() / 2));
        picture->setTag(PICTURE_TAG);
        layers->addChild(PICTURE_LAYER, 0, picture);
    } else if (control.name == "title_bg") {
        if (GameSprite* logo = FileManager::shared()->createSpriteFromCpk(PRODUCT_LOGO_PATH)) {
            logo->setAnchorPoint(Vec2(0.5f, 1.0f));
            logo->setPosition(Coord::UItoCCS(Vec2(CommonUtils::getGameCanvasWidth() / 2, 200)));
            layers->addChild(3, 0, logo);
        }
    }
}

void TitleScene::updateEvent() { ++_frameCounter; }

bool TitleScene::onTouchBegan(Touch* touch, Event* event) {
    if (_frameCounter < TOUCH_AFTER_UPDATES) return false;
    GameScene::onTouchBegan(touch, event);
    if (!_moved && isTouchTag(touch, PICTURE_LAYER, PICTURE_TAG)) {
        AdxSoundPlayer* sound = AdxSoundPlayer::shared();
        sound->stopBgm();
        sound->playSeAlloc(1, false, false);
        GameScene* next = SceneUtils::getGameScene(NEXT_SCENE_ID);
        _moved = next && startup_route::changeScene(next);
    }
    return true;
}
