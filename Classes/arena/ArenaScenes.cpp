/*
 * Fills the scene factory with one creator for each arena scene id, so that a change of scene by
 * number can build its object when it is needed. Nothing is constructed during registration: the
 * lambdas capture nothing and ignore the int they are handed. Most call new directly, while the
 * arena top and the deck check go through their own create().
 */
#include "arena/ArenaScenes.h"

#include "arena/ArenaArchiveScene.h"
#include "arena/ArenaBattleConnectScenes.h"
#include "arena/ArenaBattleScene.h"
#include "arena/ArenaCheckDeckScene.h"
#include "arena/ArenaDispatcherScene.h"
#include "arena/ArenaResultJudgeScene.h"
#include "arena/ArenaSuggestEnemyScene.h"
#include "arena/ArenaTopScene.h"
#include "arena/BattlePartyEditScene.h"
#include "scene/SceneUtils.h"

void registerArenaScenes() {
    SceneUtils::registerGameScene(BattlePartyEditScene::SCENE_ID,
                                  [](int) -> GameScene* { return new BattlePartyEditScene(); });
    SceneUtils::registerGameScene(ArenaDispatcherScene::SCENE_ID,
                                  [](int) -> GameScene* { return new ArenaDispatcherScene(); });
    SceneUtils::registerGameScene(ArenaBattleStartConnectScene::SCENE_ID,
                                  [](int) -> GameScene* { return new ArenaBattleStartConnectScene(); });
    // One class serves both ends of a battle, and the id alone decides which outcome its
    // constructor receives. Keep WIN_SCENE_ID with WIN and LOSE_SCENE_ID with LOSE; crossed over,
    // a won battle would build the scene with the losing outcome.
    SceneUtils::registerGameScene(ArenaBattleEndConnectScene::WIN_SCENE_ID, [](int) -> GameScene* {
        return new ArenaBattleEndConnectScene(ArenaBattleEndRequest::WIN);
    });
    SceneUtils::registerGameScene(ArenaBattleEndConnectScene::LOSE_SCENE_ID, [](int) -> GameScene* {
        return new ArenaBattleEndConnectScene(ArenaBattleEndRequest::LOSE);
    });
    SceneUtils::registerGameScene(ArenaTopScene::SCENE_ID, [](int) -> GameScene* { return ArenaTopScene::create(); });
    SceneUtils::registerGameScene(ArenaCheckDeckScene::SCENE_ID,
                                  [](int) -> GameScene* { return ArenaCheckDeckScene::create(); });
    SceneUtils::registerGameScene(ArenaBattleScene::SCENE_ID, [](int) -> GameScene* { return new ArenaBattleScene(); });
    SceneUtils::registerGameScene(ArenaSuggestEnemyScene::SCENE_ID,
                                  [](int) -> GameScene* { return new ArenaSuggestEnemyScene(); });
    SceneUtils::registerGameScene(ArenaResultJudgeScene::SCENE_ID,
                                  [](int) -> GameScene* { return new ArenaResultJudgeScene(); });
    SceneUtils::registerGameScene(ArenaArchiveScene::SCENE_ID,
                                  [](int) -> GameScene* { return new ArenaArchiveScene(); });
}
