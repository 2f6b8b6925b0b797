#include "arena/ArenaScenes.h"

#include "arena/ArenaCheckDeckScene.h"
#include "arena/ArenaTopScene.h"
#include "arena/BattlePartyEditScene.h"
#include "scene/SceneUtils.h"

void registerArenaScenes() {
    SceneUtils::registerGameScene(BattlePartyEditScene::SCENE_ID,
                                  [](int) -> GameScene* { return new BattlePartyEditScene(); });
    SceneUtils::registerGameScene(ArenaTopScene::SCENE_ID, [](int) -> GameScene* { return ArenaTopScene::create(); });
    SceneUtils::registerGameScene(ArenaCheckDeckScene::SCENE_ID,
                                  [](int) -> GameScene* { return ArenaCheckDeckScene::create(); });
}
