/*
 * Connects scene ids and page requests to the item, sphere, arms and dictionary scenes. One group
 * of registrations builds a scene from its id, some with a list of integers as parameters; the
 * other hands maker functions to classes such as SpherePages and XqbListScene, which get the
 * finished page back as a plain GameScene pointer. Nothing is built during registration: the
 * functions capture nothing and create a new scene at each call. They do not push it or slide any
 * layer, which is left to the caller.
 */
#include "item/ItemScenes.h"

#include <vector>

#include "item/ArmDescriptionScene.h"
#include "item/ArmsCreateDetailScene.h"
#include "item/ArmsCreateListScene.h"
#include "item/ArmDictionaryListScene.h"
#include "item/ItemDictionaryListScene.h"
#include "item/SphereDictionaryListScene.h"
#include "item/DictSortScenes.h"
#include "item/ItemCreateDetailScene.h"
#include "item/ItemCreateListScene.h"
#include "item/DurivizAdminstrationDedicateSphereScene.h"
#include "item/ItemDetailScene.h"
#include "item/ImportantItemListScene.h"
#include "item/ItemEditTopScene.h"
#include "item/ItemListBaseScene.h"
#include "item/ItemSellScene.h"
#include "item/ItemSortScene.h"
#include "item/ItemTopScene.h"
#include "item/SphereItemDetailScene.h"
#include "item/SphereCreateDetailScene.h"
#include "item/SphereCreateListScene.h"
#include "item/SphereListBaseScene.h"
#include "item/SphereSellScene.h"
#include "item/SoundRoomScene.h"
#include "item/SphereSortScene.h"
#include "item/UnitDescriptionScene.h"
#include "item/UnitDictBaseScene.h"
#include "item/UnitDictionaryListScene.h"
#include "item/XqbEffectScene.h"
#include "master/ItemMst.h"
#include "master/UnitMst.h"
#include "master/XQBMst.h"
#include "scene/DictionaryPages.h"
#include "scene/ItemDetailPages.h"
#include "scene/ProfilePages.h"
#include "scene/SceneUtils.h"
#include "scene/SpherePages.h"
#include "scene/UnitDetailSubPages.h"
#include "scene/XqbListScene.h"

namespace {

// A crafting window by id: the recipe id, the base layer and the back scene
// id when given (a list pushes it with these); without, the window's own
// (no recipe, layer 73, back 0).
template <class Detail>
void registerCraftingDetail() {
    // Values are read by position and may stop early: {12} sets recipe 12 on the window's own
    // layer with back scene 0, {12, 60} changes the layer, and {12, 60, 8220} the back scene too.
    // Detail has to offer SCENE_ID, getBaseLayer() and a setParam() that takes these three values.
    SceneUtils::registerGameSceneWithParams(Detail::SCENE_ID, [](int, const std::vector<int>& params) -> GameScene* {
        auto* detail = new Detail();
        if (!params.empty()) {
            // Asked of the new window before setParam(), so the default stays in the window class
            // and is not repeated here.
            const int defaultLayer = detail->getBaseLayer();
            detail->setParam(params[0], params.size() > 1 ? params[1] : defaultLayer, params.size() > 2 ? params[2] : 0);
        }
        return detail;
    });
}

}  // namespace

// Has to run before the first of these scenes is asked for by id or through a maker.
void registerItemScenes() {
    // Passes the function itself; it is not called here.
    DictionaryPages::setReset(UnitDictBaseScene::initStaticStatus);
    // The maker's integer is ignored in this group, as each id has a maker of its own.
    SceneUtils::registerGameScene(SoundRoomScene::SCENE_ID, [](int) -> GameScene* { return new SoundRoomScene(); });
    SceneUtils::registerGameScene(ItemTopScene::SCENE_ID, [](int) -> GameScene* { return new ItemTopScene(); });
    SceneUtils::registerGameScene(ImportantItemListScene::SCENE_ID,
                                  [](int) -> GameScene* { return new ImportantItemListScene(); });
    SceneUtils::registerGameScene(ItemListScene::SCENE_ID, [](int) -> GameScene* { return new ItemListScene(); });
    SceneUtils::registerGameScene(ItemSellScene::SCENE_ID, [](int) -> GameScene* { return new ItemSellScene(); });
    SceneUtils::registerGameScene(ItemEditTopScene::SCENE_ID, [](int) -> GameScene* { return new ItemEditTopScene(); });
    SceneUtils::registerGameScene(ItemCreateListScene::SCENE_ID,
                                  [](int) -> GameScene* { return new ItemCreateListScene(); });
    SceneUtils::registerGameScene(SphereCreateListScene::SCENE_ID,
                                  [](int) -> GameScene* { return new SphereCreateListScene(); });
    SceneUtils::registerGameScene(ArmsCreateListScene::SCENE_ID,
                                  [](int) -> GameScene* { return new ArmsCreateListScene(); });
    // Opened by id, the dialog gets no layers, scene id or title. ItemListBaseScene builds its own
    // instance and sets these before pushing it.
    SceneUtils::registerGameScene(ItemSortScene::SCENE_ID, [](int) -> GameScene* { return new ItemSortScene(); });
    SceneUtils::registerGameScene(SphereListScene::SCENE_ID, [](int) -> GameScene* { return new SphereListScene(); });
    SceneUtils::registerGameScene(SphereSellScene::SCENE_ID, [](int) -> GameScene* { return new SphereSellScene(); });
    SceneUtils::registerGameScene(DurivizAdminstrationDedicateSphereScene::SCENE_ID,
                                  [](int) -> GameScene* { return new DurivizAdminstrationDedicateSphereScene(); });
    SceneUtils::registerGameScene(UnitDictionaryListScene::SCENE_ID,
                                  [](int) -> GameScene* { return new UnitDictionaryListScene(); });
    SceneUtils::registerGameScene(ArmDictionaryListScene::SCENE_ID,
                                  [](int) -> GameScene* { return new ArmDictionaryListScene(); });
    SceneUtils::registerGameScene(ItemDictionaryListScene::SCENE_ID,
                                  [](int) -> GameScene* { return new ItemDictionaryListScene(); });
    SceneUtils::registerGameScene(SphereDictionaryListScene::SCENE_ID,
                                  [](int) -> GameScene* { return new SphereDictionaryListScene(); });
    // Each call creates a separate maker under that window's own SCENE_ID, so another crafting
    // window needs just one more line, provided it has the same methods.
    registerCraftingDetail<ItemCreateDetailScene>();
    registerCraftingDetail<SphereCreateDetailScene>();
    registerCraftingDetail<ArmsCreateDetailScene>();
    // By id: the unit shown, with no list to page through, and the use layer
    // when given; without values, the page of the dictionaries' shared unit.
    SceneUtils::registerGameSceneWithParams(UnitDescriptionScene::SCENE_ID, [](int, const std::vector<int>& params) {
        auto* page = new UnitDescriptionScene();
        // The unit is looked up when the page is opened, not at registration, so the master list
        // need not be filled yet when this function runs.
        if (!params.empty()) page->setParams({}, UnitMstList::shared()->getObject(params[0]));
        if (params.size() > 1) page->setUseLayer(params[1]);
        // The function states no return type, so the cast is what makes it return a GameScene
        // pointer instead of one to the page's own class.
        return static_cast<GameScene*>(page);
    });
    SpherePages::setDetailMaker([](UserSphereInfo* sphere, int returnLayer) -> GameScene* {
        SphereItemDetailScene* page = SphereItemDetailScene::create();
        page->setParam(sphere, returnLayer);
        return page;
    });
    // This maker and the next differ only in the dialog they build. The layer range and the scene
    // id come from the list that asks.
    ProfilePages::setUnitDictSortMaker([](int firstLayer, int lastLayer, int sceneId) -> GameScene* {
        auto* page = new UnitDictSortScene();
        page->setParam(firstLayer, lastLayer, sceneId);
        return page;
    });
    ProfilePages::setArmsDictSortMaker([](int firstLayer, int lastLayer, int sceneId) -> GameScene* {
        auto* page = new ArmDictSortScene();
        page->setParam(firstLayer, lastLayer, sceneId);
        return page;
    });
    // Unlike the two dictionary dialogs, this one is also given the sub-header text to show.
    SpherePages::setSortMaker([](int firstLayer, int endLayer, int sceneId, const std::string& text) -> GameScene* {
        auto* page = new SphereSortScene();
        page->setParam(firstLayer, endLayer, sceneId);
        page->setSubheaderString(text);
        return page;
    });
    // A sphere's record opens the sphere pop-up; every other record and a
    // player's stack the item pop-up.
    ItemDetailPages::setMaker([](UserItemInfo* stack, const ItemBaseMst* master, int layer) -> GameScene* {
        // With neither a stack nor a record there is nothing to show, and the caller gets null
        // instead of a page. Past this line, a missing stack means that master is set.
        if (!stack && !master) return nullptr;
        // The stack is tested first and wins: a call with both opens the item pop-up for the
        // stack, whatever type the record has.
        if (!stack && master->getItemType() == ItemBaseMst::ITEM_TYPE_SPHERE) {
            SphereItemDetailScene* page = SphereItemDetailScene::create();
            page->setParam(master, layer);
            return page;
        }
        ItemDetailScene* page = ItemDetailScene::create();
        // The two calls look alike but pick different overloads of setParam() by pointer type, one
        // for an owned stack and one for a bare master record.
        if (stack) {
            page->setParam(stack, layer);
        } else {
            page->setParam(master, layer);
        }
        return page;
    });
    // A detail page's dictionary button opens the page with no list to page through.
    UnitDetailSubPages::setUnitDictionaryMaker([](UnitMst* unit, int useLayer) -> GameScene* {
        auto* page = new UnitDescriptionScene();
        page->setParams({}, unit);
        page->setUseLayer(useLayer);
        return page;
    });
    // A party-combo list's member opens its page, paging through the combo's members.
    XqbListScene::setUnitPageMaker(
        [](const engine::RefVector<UnitMst>& members, UnitMst* unit, int useLayer, bool xqbButton) -> GameScene* {
            // The members are the pages to turn through and unit is the one shown first. The
            // caller also decides whether the page offers its combo button.
            auto* page = new UnitDescriptionScene();
            page->setParams(members, unit);
            page->setXqbBtnEnable(xqbButton);
            page->setUseLayer(useLayer);
            return page;
        });
    // A complete combo row opens its preview over the list.
    XqbListScene::setPreviewMaker([](XQBMst* combo, int useLayer) -> GameScene* {
        auto* preview = new XqbEffectScene();
        preview->setParams(combo, nullptr);
        preview->setUseLayer(useLayer);
        return preview;
    });
    // By id: the combo id and the use layer (2 when absent).
    SceneUtils::registerGameSceneWithParams(XqbEffectScene::SCENE_ID, [](int, const std::vector<int>& params) {
        auto* preview = new XqbEffectScene();
        // The combo is looked up by id when the preview is opened; without values no combo is set
        // at all.
        if (!params.empty()) preview->setParams(XQBMstList::shared()->getObject(params[0]), nullptr);
        if (params.size() > 1) preview->setUseLayer(params[1]);
        return static_cast<GameScene*>(preview);
    });
    XqbListScene::setArmsPageMaker(
        [](const engine::RefVector<ArmsMst>& members, ArmsMst* arms, int useLayer) -> GameScene* {
            // The arms page follows the unit page above, but has no combo button to switch.
            auto* page = new ArmDescriptionScene();
            page->setParams(members, arms);
            page->setUseLayer(useLayer);
            return page;
        });
    UnitDetailSubPages::setArmsDictionaryMaker([](ArmsMst* arms, int useLayer) -> GameScene* {
        auto* page = new ArmDescriptionScene();
        // The empty list means there is nothing to page through, just as for the unit page opened
        // from a detail page.
        page->setParams({}, arms);
        page->setUseLayer(useLayer);
        return page;
    });
}
