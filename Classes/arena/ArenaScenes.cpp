#include "arena/ArenaScenes.h"

#include "arena/BattlePartyEditScene.h"
#include "scene/SceneUtils.h"

void registerArenaScenes() {
    SceneUtils::registerGameScene(BattlePartyEditScene::SCENE_ID,
                                  [](int) -> GameScene* { return new BattlePartyEditScene(); });
}
