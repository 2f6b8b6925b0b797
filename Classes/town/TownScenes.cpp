/*
 * Ties the town's screens to the scene system, so that they can be opened by id or by class name
 * without the opener knowing their classes. registerTownScenes() hands over small maker functions,
 * which build a new scene each time they are called. It also installs two hooks: drawXqbRows(),
 * which draws the combo list's rows with the battle's code, and startScriptMiniGame(), which puts
 * a puzzle over the running screen. The two templates cover the scenes that take values from
 * whoever opens them.
 */
#include "town/TownScenes.h"

#include "battle/view/BattleUtils.h"
#include "battle/view/XqbListExt.h"
#include "master/ArmsMst.h"
#include "master/UnitMst.h"
#include "core/Director.h"
#include "scene/GameSceneFactory.h"
#include "scene/SceneUtils.h"
#include "town/DurivizAdminstrationArchiveScene.h"
#include "town/DurivizAdminstrationDedicateScene.h"
#include "town/DurivizAdminstrationDedicateZodScene.h"
#include "town/DurivizAdminstrationTopScene.h"
#include "town/DurivizAdminstrationTradeListScene.h"
#include "town/DurivizCreateTopScene.h"
#include "town/DurivizDictionaryTopScene.h"
#include "town/DurivizLibraryScriptListScene.h"
#include "town/DurivizLibraryStoryDetailScene.h"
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
#include "player/UserTeamInfo.h"
#include "scene/XqbListScene.h"
#include "town/XqbAllListScene.h"
#include "ui/LayoutCacheList.h"

namespace {

// The values a pusher hands over: the record's id, then the use layer.
template <class List, class Table>
GameScene* makeList(const std::vector<int>& params) {
    // Both values are optional, but their order is fixed. With {501, 4} the list gets record 501
    // and use layer 4, with {501} it keeps its own layer, and with {} neither setter is called. A
    // layer can't be passed without an id before it.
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
    // The cast gives null when no scene is running or when the running one isn't a GameScene, and
    // pushScene() needs a GameScene to be called on.
    auto* running = dynamic_cast<GameScene*>(engine::Director::getInstance()->getRunningScene());
    // False tells the caller that nothing was pushed and that its result holder was not handed to
    // a game.
    if (!game || !running) return false;
    // The holder is set before the push, so the puzzle has it from the moment it is on screen. It
    // is passed as a plain pointer and stays the script's, so it must outlive the puzzle's use of
    // it.
    game->setResult(result);
    running->pushScene(game);
    return true;
}

// The library's combo rows: the party-combo rows of the battle's list,
// scrolling inside the list's clip, which ends above the footer.
std::vector<XqbListScene::DrawnRow> drawXqbRows(XqbListScene* scene, const std::vector<XQBMst*>& combos, int listLayer,
                                                int controlLayer, XqbListExt* ext) {
    // Builds a new entry with the trimmed rect and the same id, leaving the scene's cached entry
    // as the layout set it. adoptRef() takes over the reference that new created, so the copy is
    // freed with its RefPtr. A name the layout lacks gives a null entry.
    const auto aboveFooter = [scene](const char* name) {
        const LayoutCache* entry = scene->getCacheLayout(name);
        return entry ? engine::adoptRef(new LayoutCache(XqbListScene::aboveFooter(entry->rect), entry->id))
                     : engine::RefPtr<LayoutCache>();
    };
    // These three RefPtrs own the trimmed copies. The plain pointers below only borrow them, so
    // the owners have to stay in scope until drawXQBList() has returned.
    const engine::RefPtr<LayoutCache> areaEntry = aboveFooter("scroll_area");
    const engine::RefPtr<LayoutCache> clipEntry = aboveFooter("clip_area");
    const engine::RefPtr<LayoutCache> barEntry = aboveFooter("scroll_bar");
    const LayoutCache* area = areaEntry.get();
    const LayoutCache* clip = clipEntry.get();
    const LayoutCache* bar = barEntry.get();
    const UserTeamInfo* team = UserTeamInfo::shared();
    // Without a scroll_area in the layout, the rows start at 0, 0.
    const float x = area ? area->rect.origin.x : 0;
    const float y = area ? area->rect.origin.y : 0;
    // The drawing itself is the battle's; what comes back is one frame per drawn row, in whole
    // numbers, with the thumbnails placed in it.
    const std::vector<BattleUtils::frameInfo> frames =
        BattleUtils::drawXQBList(combos, scene, team->getSummonerSex(), team->getSummonerHair(), x, y, listLayer,
                                 controlLayer, clip, bar, area, XqbListScene::ROW_TOUCH_BASE, ext);
    // The frames are gone when this function returns, so whatever the list needs later is carried
    // over into its own row type, in the same order.
    std::vector<XqbListScene::DrawnRow> rows;
    for (const BattleUtils::frameInfo& frame : frames) {
        XqbListScene::DrawnRow row;
        row.area = engine::Rect(static_cast<float>(frame.x), static_cast<float>(frame.y),
                                static_cast<float>(frame.width), static_cast<float>(frame.height));
        row.height = frame.height;
        // The thumbnails keep their keys, so the list can look one up by the same key the battle's
        // code gave it.
        for (const auto& [key, thum] : frame.thums) row.thums[key] = thum.get();
        // Moving hands the thumbnail map over without copying it; row is declared afresh in each
        // pass, so nothing is left over from the last one.
        rows.push_back(std::move(row));
    }
    return rows;
}

// A library screen of one level by id: the level id when given (a
// category, a parent or a story), else the top level 0.
template <class Scene>
void registerLevelScene() {
    // Scene has to supply SCENE_ID and be buildable by GameSceneFactory from an id and a level.
    // The id passed on is the one the scene was asked for by.
    SceneUtils::registerGameSceneWithParams(Scene::SCENE_ID, [](int id, const std::vector<int>& params) -> GameScene* {
        // Only the first value counts: {12, 5} opens level 12, and an empty list opens level 0.
        int level = params.empty() ? 0 : params[0];
        return GameSceneFactory<Scene>::Create(id, level);
    });
}

}  // namespace

// Has to run before any of these screens is opened by id or name. No scene is built here, since
// the lambdas run only when a screen is asked for.
void registerTownScenes() {
    XqbListScene::setRowDrawer(drawXqbRows);
    SceneUtils::registerGameScene(XqbAllListScene::SCENE_ID, [](int) -> GameScene* { return new XqbAllListScene(); });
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
    SceneUtils::registerGameScene(DurivizAdminstrationTradeListScene::SCENE_ID,
                                  [](int) -> GameScene* { return new DurivizAdminstrationTradeListScene(); });
    SceneUtils::registerGameScene(DurivizLibraryTopScene::SCENE_ID,
                                  [](int) -> GameScene* { return new DurivizLibraryTopScene(); });
    // These three share one maker; the scene type must be spelled out, as there is no argument to
    // deduce it from.
    registerLevelScene<DurivizLibraryScriptListScene>();
    registerLevelScene<DurivizLibraryStoryListScene>();
    registerLevelScene<DurivizLibraryStoryDetailScene>();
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
        // One class serves two scene ids, so the entry's first argument decides which: 90 builds
        // list 3400 and 30 builds list 3410. Each entry that names this class must therefore carry
        // the shop type first.
        return new ShopItemListScene(e.args[0]);
    });
    SceneUtils::registerGameScene(ShopBuyExtTopScene::SCENE_ID, [](int) -> GameScene* { return new ShopBuyExtTopScene(); });
    // The ids of the unit, item, arms and sphere extensions are written as plain numbers here, so
    // they must be kept in step with the ids used to open those screens.
    SceneUtils::registerGameScene(3300, [](int) -> GameScene* { return new ShopBuyUnitExtScene(); });
    SceneUtils::registerGameScene(3310, [](int) -> GameScene* { return new ShopBuyItemExtScene(); });
    SceneUtils::registerGameScene(ShopBuyFriendExtScene::SCENE_ID,
                                  [](int) -> GameScene* { return new ShopBuyFriendExtScene(); });
    SceneUtils::registerGameScene(3330, [](int) -> GameScene* { return new ShopBuyArmsExtScene(); });
    SceneUtils::registerGameScene(3340, [](int) -> GameScene* { return new ShopBuySphereExtScene(); });
    // The id is left unnamed because the class is already fixed; the values go to makeList(), with
    // the unit table resolving the first one.
    SceneUtils::registerGameSceneWithParams(XqbUnitListScene::SCENE_ID, [](int, const std::vector<int>& params) {
        return makeList<XqbUnitListScene, UnitMstList>(params);
    });
    // Same order of values as for units, but the first one is looked up in the arms table, so a
    // unit's id must not be passed here.
    SceneUtils::registerGameSceneWithParams(XqbArmsListScene::SCENE_ID, [](int, const std::vector<int>& params) {
        return makeList<XqbArmsListScene, ArmsMstList>(params);
    });
}
