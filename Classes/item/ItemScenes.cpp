#include "item/ItemScenes.h"

#include "item/ArmDescriptionScene.h"
#include "item/SphereItemDetailScene.h"
#include "item/SphereSortScene.h"
#include "item/UnitDescriptionScene.h"
#include "scene/SpherePages.h"
#include "scene/UnitDetailSubPages.h"
#include "scene/XqbListScene.h"

void registerItemScenes() {
    SpherePages::setDetailMaker([](UserSphereInfo* sphere, int returnLayer) -> GameScene* {
        SphereItemDetailScene* page = SphereItemDetailScene::create();
        page->setParam(sphere, returnLayer);
        return page;
    });
    SpherePages::setSortMaker([](int firstLayer, int endLayer, int sceneId, const std::string& text) -> GameScene* {
        auto* page = new SphereSortScene();
        page->setParam(firstLayer, endLayer, sceneId);
        page->setSubheaderString(text);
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
            auto* page = new UnitDescriptionScene();
            page->setParams(members, unit);
            page->setXqbBtnEnable(xqbButton);
            page->setUseLayer(useLayer);
            return page;
        });
    XqbListScene::setArmsPageMaker(
        [](const engine::RefVector<ArmsMst>& members, ArmsMst* arms, int useLayer) -> GameScene* {
            auto* page = new ArmDescriptionScene();
            page->setParams(members, arms);
            page->setUseLayer(useLayer);
            return page;
        });
    UnitDetailSubPages::setArmsDictionaryMaker([](ArmsMst* arms, int useLayer) -> GameScene* {
        auto* page = new ArmDescriptionScene();
        page->setParams({}, arms);
        page->setUseLayer(useLayer);
        return page;
    });
}
