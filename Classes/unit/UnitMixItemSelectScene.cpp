#include "unit/UnitMixItemSelectScene.h"

#include "player/UserItemInfo.h"
#include "unit/MixMaterialSelectBaseScene.h"

using namespace engine;

// Scenes autorelease themselves when built.
UnitMixItemSelectScene::UnitMixItemSelectScene()
    : GameScene(TOP_WORK_LAYER), _reachInfo(adoptRef(MixReachInfo::create())) {
    setName("UnitMixItemSelectScene");
    setMySceneID(SCENE_ID);
}

UnitMixItemSelectScene::~UnitMixItemSelectScene() = default;

void UnitMixItemSelectScene::initParam(MixMaterialSelectBaseScene* scene, int baseLayer, UserItemInfo* item,
                                       int startValue, int stepValue, int maxValue, int possessionCount) {
    _materialScene = scene;
    _item = item;
    _maskLayer = baseLayer + 1;
    _windowLayer = baseLayer + 2;
    _contentLayer = baseLayer + 3;
    _editLayer = baseLayer + 4;
    _startValue = startValue;
    _stepValue = stepValue;
    _maxValue = maxValue;
    _possessionCount = possessionCount;
}

void UnitMixItemSelectScene::initialize() {
    if (_materialScene && _item) _materialScene->setItemNum(_item->getItemId(), _startValue);
    popScene();
}
