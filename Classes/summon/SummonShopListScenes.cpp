#include "master/GachaMst.h"
#include "summon/SummonSetListScene.h"
#include "summon/SummonsSelectListScene.h"

SummonsSelectListScene::SummonsSelectListScene() : GameScene(TOP_LAYER) {
    setName("SummonsSelectListScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(4000);
}

SummonSetListScene::SummonSetListScene() : GameScene(TOP_LAYER) {
    setName("SummonSetListScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(4000);
}
