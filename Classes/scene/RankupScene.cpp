#include "scene/RankupScene.h"

#include "scene/FrameworkHooks.h"

RankupScene::RankupScene() { setName("RankupScene"); }

bool RankupScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchBegan(touch, event);
    if (!_closed) {
        _closed = true;
        popScene();
        FrameworkHooks::shared().rankupFlag(false);
    }
    return true;
}
