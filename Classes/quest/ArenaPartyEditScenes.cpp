#include "quest/ArenaPartyEditScenes.h"

#include "quest/ArenaPartyEditMainScene.h"
#include "quest/ArenaPartyEditSelectScene.h"
#include "scene/SceneUtils.h"

void registerArenaPartyEditScenes() {
    SceneUtils::registerGameScene(ArenaPartyEditMainScene::SCENE_ID,
                                  [](int) -> GameScene* { return new ArenaPartyEditMainScene(); });
    SceneUtils::registerGameSceneWithParams(ArenaPartyEditSelectScene::SCENE_ID,
                                            [](int, const std::vector<int>& params) -> GameScene* {
                                                auto* select = new ArenaPartyEditSelectScene();
                                                if (params.size() > 0) select->setBackSceneID(params[0]);
                                                if (params.size() > 1) select->setNextSceneID(params[1]);
                                                return select;
                                            });
}
