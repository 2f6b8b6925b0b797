#include "town/TownScenes.h"

#include "master/ArmsMst.h"
#include "master/UnitMst.h"
#include "core/Director.h"
#include "scene/SceneUtils.h"
#include "town/DurivizAdminstrationArchiveScene.h"
#include "town/DurivizAdminstrationDedicateScene.h"
#include "town/DurivizAdminstrationDedicateZodScene.h"
#include "town/DurivizAdminstrationTopScene.h"
#include "town/DurivizCreateTopScene.h"
#include "town/DurivizDictionaryTopScene.h"
#include "town/DurivizLibraryScriptListScene.h"
#include "town/DurivizLibraryStoryListScene.h"
#include "town/DurivizLibraryTopScene.h"
#include "town/DurivizTopScene.h"
#include "town/GamecenterTopScene.h"
#include "town/cardarena/GamecenterCardArenaBattleScene.h"
#include "town/cardarena/GamecenterCardArenaTopScene.h"
#include "town/ShopBuyExtScenes.h"
#include "town/ShopBuyFriendExtScene.h"
#include "town/ShopItemListScene.h"
#include "town/ShopTopScene.h"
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
    SceneUtils::registerGameScene(DurivizAdminstrationTopScene::SCENE_ID,
                                  [](int) -> GameScene* { return new DurivizAdminstrationTopScene(); });
    SceneUtils::registerGameScene(DurivizAdminstrationArchiveScene::SCENE_ID,
                                  [](int) -> GameScene* { return new DurivizAdminstrationArchiveScene(); });
    SceneUtils::registerGameScene(DurivizAdminstrationDedicateScene::SCENE_ID,
                                  [](int) -> GameScene* { return new DurivizAdminstrationDedicateScene(); });
    SceneUtils::registerGameScene(DurivizAdminstrationDedicateZodScene::SCENE_ID,
                                  [](int) -> GameScene* { return new DurivizAdminstrationDedicateZodScene(); });
    SceneUtils::registerGameScene(DurivizLibraryTopScene::SCENE_ID,
                                  [](int) -> GameScene* { return new DurivizLibraryTopScene(); });
    SceneUtils::registerGameScene(DurivizLibraryScriptListScene::SCENE_ID,
                                  [](int) -> GameScene* { return new DurivizLibraryScriptListScene(0); });
    SceneUtils::registerGameScene(DurivizLibraryStoryListScene::SCENE_ID,
                                  [](int) -> GameScene* { return new DurivizLibraryStoryListScene(0); });
    SceneUtils::registerGameScene(DurivizDictionaryTopScene::SCENE_ID,
                                  [](int) -> GameScene* { return new DurivizDictionaryTopScene(); });
    SceneUtils::registerGameScene(GamecenterTopScene::SCENE_ID,
                                  [](int) -> GameScene* { return new GamecenterTopScene(); });
    SceneUtils::registerGameScene(GamecenterCardArenaTopScene::SCENE_ID,
                                  [](int) -> GameScene* { return new GamecenterCardArenaTopScene(); });
    SceneUtils::registerGameScene(GamecenterCardArenaBattleScene::SCENE_ID,
                                  [](int) -> GameScene* { return new GamecenterCardArenaBattleScene(); });
    // Built by id, the puzzle has no parameters: it leaves at once.
    SceneUtils::registerGameScene(MiniGameFifteenPuzzleScene::SCENE_ID,
                                  [](int) -> GameScene* { return new MiniGameFifteenPuzzleScene(); });
    SceneUtils::registerGameScene(MiniGamePassWardScene::SCENE_ID,
                                  [](int) -> GameScene* { return new MiniGamePassWardScene(); });
    SceneUtils::registerGameScene(ShopTopScene::SCENE_ID, [](int) -> GameScene* { return new ShopTopScene(); });
    // The shop's item lists by their shop type.
    SceneUtils::registerGameSceneClass("ShopItemListScene", [](const SceneEntry& e) -> GameScene* {
        return new ShopItemListScene(e.args[0]);
    });
    SceneUtils::registerGameScene(ShopBuyExtTopScene::SCENE_ID, [](int) -> GameScene* { return new ShopBuyExtTopScene(); });
    SceneUtils::registerGameScene(3300, [](int) -> GameScene* { return new ShopBuyUnitExtScene(); });
    SceneUtils::registerGameScene(3310, [](int) -> GameScene* { return new ShopBuyItemExtScene(); });
    SceneUtils::registerGameScene(ShopBuyFriendExtScene::SCENE_ID,
                                  [](int) -> GameScene* { return new ShopBuyFriendExtScene(); });
    SceneUtils::registerGameScene(3330, [](int) -> GameScene* { return new ShopBuyArmsExtScene(); });
    SceneUtils::registerGameScene(3340, [](int) -> GameScene* { return new ShopBuySphereExtScene(); });
    SceneUtils::registerGameSceneWithParams(XqbUnitListScene::SCENE_ID, [](int, const std::vector<int>& params) {
        return makeList<XqbUnitListScene, UnitMstList>(params);
    });
    SceneUtils::registerGameSceneWithParams(XqbArmsListScene::SCENE_ID, [](int, const std::vector<int>& params) {
        return makeList<XqbArmsListScene, ArmsMstList>(params);
    });
}
