#include "scene/ConnectScene.h"

#include "protocol/HttpConnector.h"

ConnectScene::ConnectScene() {
    setName("ConnectScene");
    setMySceneID(SCENE_ID);
}

void ConnectScene::setParentScene(BaseScene* parent, bool skipAnimationWait) {
    _parentScene = parent;
    _skipAnimationWait = skipAnimationWait;
}

void ConnectScene::updateEvent() {
    if (_popped) return;
    HttpConnector* connector = HttpConnector::shared();
    const bool waiting = connector->count() > 0 && !connector->isFinished() && !connector->isError();
    if (waiting) return;
    _popped = true;
    popScene();
}
