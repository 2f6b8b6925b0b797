#include "town/TownScenes.h"

#include "master/ArmsMst.h"
#include "master/UnitMst.h"
#include "core/Director.h"
#include "scene/SceneUtils.h"
#include "town/DurivizCreateTopScene.h"
#include "town/DurivizTopScene.h"
#include "town/GamecenterTopScene.h"
#include "town/cardarena/GamecenterCardArenaTopScene.h"
#include "town/ShopBuyFriendExtScene.h"
#include "town/ShopItemListScene.h"
#include "town/minigame/MiniGameFifteenPuzzleScene.h"
#include "town/minigame/MiniGamePassWardScene.h"
#include "scene/XqbListScene.h"

namespace {

// The values a pusher hands over: the record's id, then the use layer.
template <class List, class Table>
GameScene* makeList(const std::vector<int>& params) {
    auto* list = new List();
    if (!params.empty()) list->setParam(Table::shared()->getObject(params[0]));
    if (params.size() > 1) list->setUseLayer(params[1]);
    return list;
}

// A script's puzzle: built by its gimmick id, writing into the script's
// holder, pushed over the screen the script runs on.
bool startScriptMiniGame(int gimmickId, int layer, MiniGameBaseScene::CResult* result) {
    // A new scene is autoreleased: unpushed, the pool drops it.
    MiniGameBaseScene* game = MiniGameBaseScene::doMiniGameScene(gimmickId, 1, layer);
    auto* running = dynamic_cast<GameScene*>(engine::Director::getInstance()->getRunningScene());
    if (!game || !running) return false;
    game->setResult(result);
    running->pushScene(game);
    return true;
}

}  // namespace

void registerTownScenes() {
    MiniGameBaseScene::setMaker(startScriptMiniGame);
    SceneUtils::registerGameScene(DurivizTopScene::SCENE_ID, [](int) -> GameScene* { return new DurivizTopScene(); });
    SceneUtils::registerGameScene(DurivizCreateTopScene::SCENE_ID,
                                  [](int) -> GameScene* { return new DurivizCreateTopScene(); });
    SceneUtils::registerGameScene(GamecenterTopScene::SCENE_ID,
                                  [](int) -> GameScene* { return new GamecenterTopScene(); });
    SceneUtils::registerGameScene(GamecenterCardArenaTopScene::SCENE_ID,
                                  [](int) -> GameScene* { return new GamecenterCardArenaTopScene(); });
    // Built by id, the puzzle has no parameters: it leaves at once.
    SceneUtils::registerGameScene(MiniGameFifteenPuzzleScene::SCENE_ID,
                                  [](int) -> GameScene* { return new MiniGameFifteenPuzzleScene(); });
    SceneUtils::registerGameScene(MiniGamePassWardScene::SCENE_ID,
                                  [](int) -> GameScene* { return new MiniGamePassWardScene(); });
    // The shop's item lists by their shop type.
    SceneUtils::registerGameSceneClass("ShopItemListScene", [](const SceneEntry& e) -> GameScene* {
        return new ShopItemListScene(e.args[0]);
    });
    SceneUtils::registerGameScene(ShopBuyFriendExtScene::SCENE_ID,
                                  [](int) -> GameScene* { return new ShopBuyFriendExtScene(); });
    SceneUtils::registerGameSceneWithParams(XqbUnitListScene::SCENE_ID, [](int, const std::vector<int>& params) {
        return makeList<XqbUnitListScene, UnitMstList>(params);
    });
    SceneUtils::registerGameSceneWithParams(XqbArmsListScene::SCENE_ID, [](int, const std::vector<int>& params) {
        return makeList<XqbArmsListScene, ArmsMstList>(params);
    });
}
