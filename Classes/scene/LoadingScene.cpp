#include "scene/LoadingScene.h"

#include "scene/TextureLoader.h"

LoadingScene::LoadingScene() { setName("LoadingScene"); }

void LoadingScene::initialize() {
    TextureLoader* loader = TextureLoader::shared();
    if (loader->getParent() != this) {
        if (loader->getParent()) loader->removeFromParentAndCleanup(true);
        addChild(loader);
    }
}

void LoadingScene::updateEvent() {
    if (_popped || !TextureLoader::shared()->isFinished()) return;
    TextureLoader::shared()->reset();
    _popped = true;
    popScene();
}
