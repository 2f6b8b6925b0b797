#include "scene/GameScene.h"

#include "scene/LayerManager.h"
#include "scene/SceneManager.h"

namespace {
engine::Node* transitionLayer() { return LayerManager::getInstance()->get(LayerManager::LAYER_SCENE_TRANSITION); }
}  // namespace

bool GameScene::s_forceTouchTag = false;
int GameScene::s_forceTouchLayerId = 0;
int GameScene::s_forceTouchTagId = 0;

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

void GameScene::onTouchAndroidBackKey() {
    if (!isNeedConnect()) touchBackPressed();
}

void GameScene::onExit() {
    BaseScene::onExit();
    // The pushed scene has come on top; the next entry is a return to this one.
    if (getPushFlg()) setPushFlg(false);
}

void GameScene::update(float dt) {
    SceneManager* manager = SceneManager::getInstance();
    if (manager->isSwitching()) return;
    if (isChangePending()) {
        stateFadeOut();
        return;
    }
    BaseScene::update(dt);
    updateEvent();
}

void GameScene::pushScene(GameScene* scene, bool) {
    if (!scene) return;
    setPushFlg(true);
    // A pushed scene leaves the archive bindings to the screen below it.
    scene->setReleaseArchivesOnExit(false);
    _changeScene = scene;
    SceneManager::getInstance()->setOnSwitching4TouchComponent();
}

void GameScene::popScene() {
    setPopPending(true);
    SceneManager::getInstance()->setOnSwitching4TouchComponent();
}

void GameScene::stateFadeOut() {
    SceneManager* manager = SceneManager::getInstance();
    if (getPushFlg() && _changeScene) {
        manager->pushScene(_changeScene.get(), transitionLayer(), false, false);
        _changeScene.reset();
        return;
    }
    if (isPopPending()) {
        manager->popScene(transitionLayer(), false, false);
        setPopPending(false);
        return;
    }
    _changeScene.reset();
}
