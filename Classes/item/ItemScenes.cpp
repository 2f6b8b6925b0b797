#include "item/ItemScenes.h"

#include "item/SphereItemDetailScene.h"
#include "item/SphereSortScene.h"
#include "scene/SpherePages.h"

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
}
