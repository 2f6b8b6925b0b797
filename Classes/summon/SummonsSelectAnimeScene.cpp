#include "summon/SummonsSelectAnimeScene.h"

#include "base/Log.h"
#include "constants/ColorPalette.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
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
    if (!_started || _effectEnded || ++_effectFrames < EFFECT_FRAMES) return;
    _effectEnded = true;
    // A skip under way hands over at the end of its fade.
    if (!_skip) onEndEffect();
}

bool SummonsSelectAnimeScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchBegan(touch, event);
    return true;
}

void SummonsSelectAnimeScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (_skip || _effectEnded) return;
    _skip = true;
    GameSprite* white = GraphicUtils::fillRect(
        LayerManager::LAYER_SCENE_TRANSITION, static_cast<float>(getScreenStartX()),
        static_cast<float>(getScreenStartY()), static_cast<float>(getScreenWidth()),
        static_cast<float>(getScreenHeight()), COLOR_WHITE, 0, 0);
    if (!white) {
        changeResultScene();
        return;
    }
    white->runAction(engine::Sequence::create(
        {engine::FadeIn::create(SKIP_FADE_SECONDS), engine::CallFunc::create([this] { changeResultScene(); })}));
}

void SummonsSelectAnimeScene::onEndEffect() { changeResultScene(); }

void SummonsSelectAnimeScene::changeResultScene() {
    ENGINE_LOGW(kTag, "the unit shop's result screen is not built yet: the animation stays");
}
