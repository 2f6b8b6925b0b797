/*
 * Waits until the shared texture loader is finished, then resets it and pops itself, once only.
 */
#include "scene/LoadingScene.h"

#include "lib/cri/TextureLoader.h"

LoadingScene::LoadingScene() { setName("LoadingScene"); }

void LoadingScene::initialize() { adoptTextureLoader(); }

void LoadingScene::updateEvent() {
    if (_popped || !TextureLoader::shared()->isFinished()) return;
    TextureLoader::shared()->reset();
    _popped = true;
    popScene();
}
