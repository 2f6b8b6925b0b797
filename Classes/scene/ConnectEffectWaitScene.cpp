/*
 * Polls the shared overlay in updateEvent and leaves once its emblem stops or is hidden; _popped
 * keeps later calls from popping another scene.
 */
#include "scene/ConnectEffectWaitScene.h"

#include "scene/ConnectEffectManager.h"

ConnectEffectWaitScene::ConnectEffectWaitScene() {
    setName("ConnectEffectWaitScene");
    setProcessingScene(true);
}

void ConnectEffectWaitScene::updateEvent() {
    ConnectEffectManager* overlay = ConnectEffectManager::shared();
    if (_popped || overlay->isPlay()) return;
    overlay->stopAnime();
    _popped = true;
    popScene();
}
