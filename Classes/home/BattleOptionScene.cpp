#include "home/BattleOptionScene.h"

BattleOptionScene::BattleOptionScene() {
    setName("BattleOptionScene");
    setMySceneID(SCENE_ID);
}

bool BattleOptionScene::touchBackPressed() {
    if (_closed) return true;
    playCancelSe();
    _closed = true;
    popScene();
    return true;
}
