#include "summon/SummonsSelectAnimeScene.h"

#include "base/Log.h"
#include "ui/LayerManager.h"

namespace {
const char* kTag = "SummonsSelectAnimeScene";
}

SummonsSelectAnimeScene::SummonsSelectAnimeScene() : GameScene(TOP_LAYER) { setName("SummonsSelectAnimeScene"); }

int SummonsSelectAnimeScene::getSummonSe(int rarity) { return rarity <= 3 ? 29 : rarity == 4 ? 30 : 31; }

void SummonsSelectAnimeScene::initialize() {
    playEffect();
    playSe(getSummonSe(getUnitRarity()), true);
    _started = true;
}

void SummonsSelectAnimeScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(-1, false);
    showFooter(-1, false);
    clearWorkLayer();
    clearSubHeaderLayer();
}

void SummonsSelectAnimeScene::onSceneInvisible() {
    LayerManager::getInstance()->clear(LayerManager::LAYER_SCENE_TRANSITION, true);
}

void SummonsSelectAnimeScene::updateEvent() {
    if (!_started || _effectEnded) return;
    _effectEnded = true;
    onEndEffect();
}

void SummonsSelectAnimeScene::onEndEffect() { changeResultScene(); }

void SummonsSelectAnimeScene::changeResultScene() {
    ENGINE_LOGW(kTag, "the unit shop's result screen is not built yet: the animation stays");
}
