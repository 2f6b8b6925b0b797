#include "town/TownScenes.h"

#include "master/ArmsMst.h"
#include "master/UnitMst.h"
#include "scene/SceneUtils.h"
#include "town/DurivizCreateTopScene.h"
#include "town/DurivizTopScene.h"
#include "town/ShopBuyFriendExtScene.h"
#include "town/minigame/MiniGameFifteenPuzzleScene.h"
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

}  // namespace

void registerTownScenes() {
    SceneUtils::registerGameScene(DurivizTopScene::SCENE_ID, [](int) -> GameScene* { return new DurivizTopScene(); });
    SceneUtils::registerGameScene(DurivizCreateTopScene::SCENE_ID,
                                  [](int) -> GameScene* { return new DurivizCreateTopScene(); });
    // Built by id, the puzzle has no parameters: it leaves at once.
    SceneUtils::registerGameScene(MiniGameFifteenPuzzleScene::SCENE_ID,
                                  [](int) -> GameScene* { return new MiniGameFifteenPuzzleScene(); });
    SceneUtils::registerGameScene(ShopBuyFriendExtScene::SCENE_ID,
                                  [](int) -> GameScene* { return new ShopBuyFriendExtScene(); });
    SceneUtils::registerGameSceneWithParams(XqbUnitListScene::SCENE_ID, [](int, const std::vector<int>& params) {
        return makeList<XqbUnitListScene, UnitMstList>(params);
    });
    SceneUtils::registerGameSceneWithParams(XqbArmsListScene::SCENE_ID, [](int, const std::vector<int>& params) {
        return makeList<XqbArmsListScene, ArmsMstList>(params);
    });
}
