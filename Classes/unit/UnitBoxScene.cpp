#include "unit/UnitBoxScene.h"

// Scenes autorelease themselves when built.
UnitBoxScene::UnitBoxScene() : UnitListBaseScene(LIST_KIND) {
    setName("UnitBoxScene");
    setMySceneID(SCENE_ID);
    setIsReadyEvoMark(true);
}

void UnitBoxScene::initialize() {
    UnitListBaseScene::initialize();
    baseSubHeader(getText("UNIT_BOX_TITLE"));
}
