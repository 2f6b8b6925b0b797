#include "unit/UnitBoxScene.h"

// Scenes autorelease themselves when built.
UnitBoxScene::UnitBoxScene() : UnitListBaseScene(LIST_KIND) {
    setName("UnitBoxScene");
    setMySceneID(SCENE_ID);
    setIsReadyEvoMark(true);
}

void UnitBoxScene::onInitializeParams(InitializeParams& params) const {
    params.headerMode = 1;
    params.headerType = 0;
    params.footerMode = 1;
    params.footerType = 0;
}

void UnitBoxScene::initialize() {
    UnitListBaseScene::initialize();
    baseSubHeader(getText("UNIT_BOX_TITLE"));
}
