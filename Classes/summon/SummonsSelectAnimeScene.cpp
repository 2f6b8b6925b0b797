/*
 * Plays a magic circle between a unit summon and its result, with a sound chosen by the highest
 * rarity obtained. Two paths lead to changeResultScene: the effect's end, reported by the player's
 * callback or by a frame count in updateEvent, and a touch, which fades in white first. The flags
 * _effectEnded and _skip keep the two from both changing the scene.
 */
#include "summon/SummonsSelectAnimeScene.h"

#include "lib/anime/SSAnimeList.h"
#include "master/UnitMst.h"
#include "rules/GameUtils.h"
#include "summon/SummonResultScene.h"
#include "summon/SummonsUtils.h"
#include "constants/ColorPalette.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"

SummonsSelectAnimeScene::SummonsSelectAnimeScene() : GameScene(TOP_LAYER) { setName("SummonsSelectAnimeScene"); }

SummonsSelectAnimeScene::~SummonsSelectAnimeScene() {
    if (!_circle) return;
    // The callback captures this, so it must be gone before the scene is; a scene whose circle was
    // not created has nothing to detach.
    _circle->setPlayEndCallback(nullptr);
    SSAnimeList::shared()->removeAnime(_circle.get());
    _circle->removeFromParent();
}

int SummonsSelectAnimeScene::getUnitRarity() const {
    int highest = 1;
    // Rarities 3, 5, 4 give 5; an empty list, or units without master records, leave the starting
    // 1.
    for (GetUnitInfo* unit : SummonsUtils::getSelectResultList()) {
        const UnitMst* mst = UnitMstList::shared()->getObject(unit->getUnitID());
        if (mst && mst->getRare() > highest) highest = mst->getRare();
    }
    return highest;
}

void SummonsSelectAnimeScene::playEffect() {
    _circle = GameUtils::createEffectSpriteStudio(PACKAGE, CIRCLE_ANIME, 320, 780, 2, 0, 1);
    if (_circle) _circle->setPlayEndCallback([this](ss::Player*) { endEffect(); });
}

void SummonsSelectAnimeScene::endEffect() {
    if (_effectEnded) return;
    // Set even during a skip, so that the end is recorded while the fade's last action makes the
    // scene change.
    _effectEnded = true;
    // A skip under way hands over at the end of its fade.
    if (!_skip) onEndEffect();
}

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
    // The white of a skip lies on this layer and would otherwise stay over the result.
    LayerManager::getInstance()->clear(LayerManager::LAYER_SCENE_TRANSITION, true);
}

void SummonsSelectAnimeScene::updateEvent() {
    if (!_started || _effectEnded) return;
    // A playing circle ends by its callback; without one (no package) the frames count.
    if (_circle && _circle->isValid()) return;
    // Without a valid circle, calls 1 to 29 return here and the 30th ends the effect.
    if (++_effectFrames < EFFECT_FRAMES) return;
    endEffect();
}

bool SummonsSelectAnimeScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchBegan(touch, event);
    return true;
}

void SummonsSelectAnimeScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchEnded(touch, event);
    // A touch after the effect's end is ignored, as the result is already on its way, and a second
    // touch cannot start another fade.
    if (_skip || _effectEnded) return;
    _skip = true;
    GameSprite* white = GraphicUtils::fillRect(
        LayerManager::LAYER_SCENE_TRANSITION, static_cast<float>(getScreenStartX()),
        static_cast<float>(getScreenStartY()), static_cast<float>(getScreenWidth()),
        static_cast<float>(getScreenHeight()), COLOR_WHITE, 0, 0);
    // With no rectangle there is no fade to carry the callback, so the result opens at once.
    if (!white) {
        changeResultScene();
        return;
    }
    white->runAction(engine::Sequence::create(
        {engine::FadeIn::create(SKIP_FADE_SECONDS), engine::CallFunc::create([this] { changeResultScene(); })}));
}

void SummonsSelectAnimeScene::onEndEffect() { changeResultScene(); }

void SummonsSelectAnimeScene::changeResultScene() { changeScene(SummonSelectResultScene::create()); }
