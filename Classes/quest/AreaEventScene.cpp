/*
 * Builds a story scene under its own name and scene id, after clearing the shared flag for
 * returning to the library.
 */
#include "quest/AreaEventScene.h"

#include "script/PlayScenarioInfo.h"

AreaEventScene::AreaEventScene(const CParam& param) : BaseEventScene(param) {
    setName("AreaEventScene");
    setMySceneID(SCENE_ID);
}

GameScene* AreaEventScene::create(BaseEventScene::CParam& param) {
    PlayScenarioInfo::shared()->setReturnLibrary(false);
    return new AreaEventScene(param);
}
