#include "devtools/DevelopViewScene.h"

#include "base/Log.h"
#include "lib/anime/EffectCache.h"
#include "rules/GameUtils.h"

namespace {

constexpr char kTag[] = "DevelopViewScene";

DevelopViewScene::CatalogueMaker& catalogueMaker() {
    static DevelopViewScene::CatalogueMaker maker;
    return maker;
}

}  // namespace

void DevelopViewScene::setCatalogueMaker(CatalogueMaker maker) { catalogueMaker() = std::move(maker); }

void DevelopViewScene::initialize() {
    for (const char* group : {"ui", "uiSS", "uiMW", "effectMW", "effectSS"}) GameUtils::groupBindCpk(group);
    for (const char* sheet : {"image/ui/system/system", "menu", "unit2", "player", "unit", "tablabel", "colorlabel",
                              "quest", "sort", "menu", "unit", "unit2", "tablabel", "summon"})
        loadSpriteFrame(std::string(sheet) + ".plist", std::string(sheet) + ".png");
    for (const char* group : {"unit", "weapon", "item"}) GameUtils::groupBindCpk(group);
    GameScene* catalogue = catalogueMaker() ? catalogueMaker()(CATALOGUE_LAYER, CATALOGUE_UNIT) : nullptr;
    if (!catalogue) {
        ENGINE_LOGI(kTag, "the party-combo catalogue is not available in this build");
        return;
    }
    pushScene(catalogue);
}

void DevelopViewScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(0, true);
    showFooter(0, true);
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
}

bool DevelopViewScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchBegan(touch, event);
    EffectCache::shared()->clear();
    return true;
}
