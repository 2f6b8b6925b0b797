#include "summon/SummonsGachaAnimeScene.h"

#include "base/Log.h"
#include "lib/anime/SSAnime.h"
#include "rules/GameUtils.h"
#include "ui/LayerManager.h"

namespace {
const char* kTag = "SummonsGachaAnimeScene";

// Highest rarity first: the first row whose rarity is reached.
const SummonsGachaAnimeScene::Colors kColors[] = {
    {5, "red", "rainbow"},
    {4, "red", "red"},
    {3, "gold", "gold"},
    {0, "silver", ""},
};
}  // namespace

const SummonsGachaAnimeScene::Colors& SummonsGachaAnimeScene::colorsOf(int rarity) {
    for (const Colors& row : kColors) {
        if (rarity >= row.fromRarity) return row;
    }
    return kColors[3];
}

SummonsGachaAnimeScene::SummonsGachaAnimeScene() : GameScene(TOP_LAYER) { setName("SummonsGachaAnimeScene"); }

void SummonsGachaAnimeScene::initialize() {
    GameUtils::groupBindCpk("uiSS");
    clearWorkLayer();
    clearLayer(1);
    _appear = GameUtils::createEffectSpriteStudio(PACKAGE, getAppearAnimeName(), 320, 568, GATE_LAYER, 0, 1);
    playSe(APPEAR_SE, true);
    _fog = GameUtils::createEffectSpriteStudio(PACKAGE, getFogAnimeName(), 320, 568, FOG_LAYER, 0, 1);
    _step = WAIT_TOUCH;
}

void SummonsGachaAnimeScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(-1, false);
    showFooter(-1, false);
}

void SummonsGachaAnimeScene::updateEvent() {
    if (_step == TOUCHED) {
        ++_openCount;
        GameUtils::createEffectSpriteStudio(PACKAGE, getOpenAnimeName(), 320, 568, GATE_LAYER, 0, 1);
        _step = OPENING;
    }
    if (_step == OPENING && _appear && _appear->isVisible()) _appear->setVisible(false);
}

bool SummonsGachaAnimeScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchBegan(touch, event);
    return true;
}

void SummonsGachaAnimeScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (_step != WAIT_TOUCH) return;
    _step = TOUCHED;
    playSe(TOUCH_SE, true);
}

void SummonsGachaAnimeScene::changeResultScene() {
    ENGINE_LOGW(kTag, "the gacha result screen is not built yet: the gate stays");
}
