#include "scene/StepScene.h"

#include "base/Log.h"
#include "scene/SceneUtils.h"

void StepScene::onEnterScene(StateMachine&) { stepToNext(); }

void StepScene::stepToNext() {
    if (_stepped) return;
    _stepped = true;
    engine::RefPtr<GameScene> next = _nextScene ? _nextScene : engine::RefPtr<GameScene>(SceneUtils::getGameScene(_nextSceneId));
    _nextScene.reset();
    if (!next) {
        ENGINE_LOGW("StepScene", "no next scene for id %d: the step stays", _nextSceneId);
        return;
    }
    if (next->getBackSceneID() == SCENE_ID_NONE) next->setBackSceneID(getBackSceneID());
    if (_nextFadeBlack) {
        changeSceneWithFadeBlack(next.get());
    } else {
        changeScene(next.get());
    }
}
