/*
 * Builds the helper list with a back screen kept in one static id: Create stores a non-zero id and
 * falls back to the stored one for 0, which is 16504 until another is set.
 */
#include "quest/ReinforcementSelectDimentionScene.h"

#include "quest/MissionCheckDimentionScene.h"
#include "quest/ReinforcementSelectScene.h"

int ReinforcementSelectDimentionScene::s_backSceneId = DIMENTION_LIST_SCENE_ID;

ReinforcementSelectDimentionScene* ReinforcementSelectDimentionScene::Create(int backSceneId, int partyIndex) {
    if (backSceneId != 0) s_backSceneId = backSceneId;
    else backSceneId = s_backSceneId;
    return new ReinforcementSelectDimentionScene(backSceneId, partyIndex);
}

ReinforcementSelectDimentionScene::ReinforcementSelectDimentionScene(int backSceneId, int partyIndex)
    : ReinforcementListBaseScene(partyIndex) {
    setName("ReinforcementSelectDimentionScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(backSceneId);
    setSortSceneID(SCENE_ID);
}

// The layout goes in before the base initialize, and a skipped scene returns before the background
// is set.
void ReinforcementSelectDimentionScene::initialize() {
    showFooter(-2, false);
    loadLayout(ReinforcementSelectScene::LAYOUT);
    ReinforcementListBaseScene::initialize();
    if (isSkip()) return;
    setBaseLayerDimentionTop();
}

void ReinforcementSelectDimentionScene::changeNextScene() {
    changeScene(MissionCheckDimentionScene::Create(SCENE_ID));
}
