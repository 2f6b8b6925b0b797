#include "scene/RankupScene.h"

#include "player/UserTeamInfo.h"

RankupScene::RankupScene() { setName("RankupScene"); }

bool RankupScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchBegan(touch, event);
    if (!_closed) {
        _closed = true;
        popScene();
        UserTeamInfo::shared()->setRankupFlg(false);
    }
    return true;
}
