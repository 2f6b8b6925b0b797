#include "item/SphereSortScene.h"

// Scenes autorelease themselves when built.
SphereSortScene::SphereSortScene() { setName("SphereSortScene"); }

void SphereSortScene::setParam(int firstLayer, int endLayer, int sceneId) {
    _firstLayer = firstLayer;
    _endLayer = endLayer;
    _targetSceneId = sceneId;
}

bool SphereSortScene::touchBackPressed() {
    playCancelSe();
    popScene();
    return true;
}
