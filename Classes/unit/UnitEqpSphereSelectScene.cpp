#include "unit/UnitEqpSphereSelectScene.h"

#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"

// Scenes autorelease themselves when built.
UnitEqpSphereSelectScene::UnitEqpSphereSelectScene() {
    setName("UnitEqpSphereSelectScene");
    setMySceneID(SCENE_ID);
    setParam("", 2, 1);
}

void UnitEqpSphereSelectScene::setParam(const std::string& userUnitId, int layerBase, int functionType) {
    _unit = userUnitId.empty() ? nullptr : UserUnitInfoList::shared()->getObjectWithUserUnitID(userUnitId);
    _layerBase = layerBase;
    _functionType = functionType;
    _selectSlot = 0;
}

bool UnitEqpSphereSelectScene::touchBackPressed() {
    playCancelSe();
    popScene();
    return true;
}
