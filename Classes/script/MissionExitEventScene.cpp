/*
 * Carries a script out of a mission, either into another story scene or through a step scene that
 * builds its successor late. While the opening tutorial is unfinished, initialize() leaves for the
 * tutorial's scene and updateEvent() holds back the base class's work, as its setup has not run.
 */
#include "script/MissionExitEventScene.h"

#include "player/SuspendManager.h"
#include "protocol/request/MissionRequests.h"
#include "rules/TutorialManager.h"
#include "scene/SceneUtils.h"
#include "ui/LayerManager.h"

namespace {

MissionExitEventScene::BattleRelease& battleRelease() {
    // Built at first use, so the callback can be installed before a scene exists.
    static MissionExitEventScene::BattleRelease release;
    return release;
}

}  // namespace

void MissionExitEventScene::setBattleRelease(BattleRelease release) { battleRelease() = std::move(release); }

void MissionExitEventScene::onSceneVisible() {
    if (!_visibleOnce) {
        clearWorkLayer();
        layCover(LayerManager::LAYER_WORK_FIRST, 255, 0);
    }
    BaseEventScene::onSceneVisible();
    _visibleOnce = true;
}

void MissionExitEventScene::initConnect() {
    BaseEventScene::initConnect();
    if (!_missionEndReport) return;
    setConnecting(true);
    accessPhp(new MissionEndRequest());
    SuspendManager::shared()->deleteAll();
    if (battleRelease()) battleRelease()();
}

void MissionExitEventScene::initialize() {
    clearWorkLayer();
    if (TutorialManager::shared()->isEndOpening()) {
        BaseEventScene::initialize();
    } else {
        changeSceneWithFadeBlack(TutorialManager::shared()->getTutorialMainScene());
    }
}

void MissionExitEventScene::updateEvent() {
    if (TutorialManager::shared()->isEndOpening()) BaseEventScene::updateEvent();
}

GameScene* MissionExitStepScene::createNextScene() const {
    GameScene* next = _next ? _next() : nullptr;
    return next ? next : SceneUtils::getGameScene(GameScene::HOME_SCENE_ID);
}

void MissionExitStepScene::initialize() {
    clearWorkLayer();
    setWorkLayerSlideFlg(false);
    // The callback runs here, not when the step was made, so its changes to the player's state
    // come this late.
    changeScene(createNextScene());
}
