/*
 * Registers a factory under the editor's id, so SceneUtils can build the scene by number; the
 * factory ignores its argument.
 */
#include "quest/ArenaPartyEditScenes.h"

#include "quest/ArenaPartyEditMainScene.h"
#include "scene/SceneUtils.h"

void registerArenaPartyEditScenes() {
    SceneUtils::registerGameScene(ArenaPartyEditMainScene::SCENE_ID,
                                  [](int) -> GameScene* { return new ArenaPartyEditMainScene(); });
}
