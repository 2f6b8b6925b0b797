/*
 * Keeps one shared overlay of two animations and a mask in step with the current scene. addToScene
 * decides whether playAnime or stopAnime runs; playAnime creates only what is missing, so it can
 * be called repeatedly. The visible flag is separate from the overlay's existence: it is kept
 * across stops and applied again by updateVisible whenever the parts are made.
 */
#include "scene/ConnectEffectManager.h"

#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "rules/GameUtils.h"
#include "common/CommonUtils.h"
#include "scene/GameScene.h"
#include "ui/LayerManager.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"

using namespace engine;

ConnectEffectManager* ConnectEffectManager::shared() {
    static ConnectEffectManager* instance = [] {
        // Never autoreleased, so the reference from new keeps the manager alive for the whole run.
        auto* manager = new ConnectEffectManager();
        manager->init();
        manager->scheduleUpdate();
        return manager;
    }();
    return instance;
}

void ConnectEffectManager::addToScene(GameScene* scene) {
    // A processing scene that does not use the overlay falls through both branches and leaves it
    // as it was, so the animation carries on across it.
    if (scene && scene->isConnectEffectUse()) playAnime();
    else if (!scene || !scene->isProcessingScene()) stopAnime();
    _scene = scene;
}

void ConnectEffectManager::prepare(RefPtr<SSAnime>& anime, const char* name, float x, float y, int z, int loop) {
    if (!anime) {
        // Drops an animation still listed under this name before a new one is made.
        SSAnimeList::shared()->removeAnime(name);
        anime = GameUtils::createEffectSpriteStudio(FILE, name, x, y, LayerManager::LAYER_CONNECTING, z, loop, 0, 1.0f);
        if (!anime) return;
        anime->setStep(1);
        LayerManager::getInstance()->addChild(LayerManager::LAYER_CONNECTING, z, anime.get());
        // At its end the player is paused rather than removed, so the picture stays up and
        // isPlaying can tell the waiting scenes that it is done.
        anime->setPlayEndCallback([](ss::Player* player) { player->animePause(); });
    }
    // A running animation is left alone, so repeated calls do not make it jump back to the start.
    if (!anime->isPlaying()) anime->repeatPlay();
}

void ConnectEffectManager::playAnime() {
    LayerManager* layers = LayerManager::getInstance();
    layers->setVisible(LayerManager::LAYER_CONNECTING, true);
    setMask();
    const float x = float(CommonUtils::getGameCanvasWidth() / 2);
    const float y = float(CommonUtils::getGameCanvasHeight() / 2 - 8);
    prepare(_emblem, EMBLEM_ANIME, x, y, 0, 1);
    prepare(_connecting, CONNECTING_ANIME, x, y, 1, 0);
    // Newly made parts must take on the current flag, or an overlay hidden earlier would show
    // again.
    updateVisible();
}

void ConnectEffectManager::stopAnime() {
    LayerManager::getInstance()->setVisible(LayerManager::LAYER_CONNECTING, false);
    // Iterates over addresses so that reset clears the members themselves. The list entry goes
    // first, while the reference still holds the animation.
    for (RefPtr<SSAnime>* anime : {&_emblem, &_connecting}) {
        if (*anime) SSAnimeList::shared()->removeAnime(anime->get());
        anime->reset(nullptr);
    }
    removeMask();
}

void ConnectEffectManager::setMask() {
    LayerManager* layers = LayerManager::getInstance();
    if (layers->existMask(MASK_TAG, LayerManager::LAYER_LOADING)) return;
    _mask.reset(nullptr);
    GameSprite* sprite = GraphicUtils::getFillSprite(float(CommonUtils::getScreenStartX()),
                                                     float(CommonUtils::getScreenStartY()),
                                                     float(CommonUtils::getScreenWidth()),
                                                     float(CommonUtils::getScreenHeight()), Color3B(0, 0, 0),
                                                     MASK_OPACITY);
    if (!sprite) return;
    _mask.reset(sprite);
    layers->setMask(MASK_TAG, LayerManager::LAYER_LOADING, sprite);
}

void ConnectEffectManager::removeMask() {
    // Without a mask of its own the manager leaves the loading layer alone, since the removal
    // below names only the layer, not the tag.
    if (!_mask) return;
    _mask.reset(nullptr);
    LayerManager::getInstance()->removeMask(LayerManager::LAYER_LOADING);
}

void ConnectEffectManager::setVisible(bool visible) {
    _visibleFlag = visible;
    updateVisible();
}

void ConnectEffectManager::updateVisible() {
    if (_emblem) _emblem->setVisible(_visibleFlag);
    if (_connecting) _connecting->setVisible(_visibleFlag);
    // Hiding the animations raises the mask from 180 to 255, which blacks out the screen instead
    // of revealing it.
    if (_mask) _mask->setOpacity(_visibleFlag ? MASK_OPACITY : 255);
}

bool ConnectEffectManager::isPlay() const { return _visibleFlag && _emblem && _emblem->isPlaying(); }

bool ConnectEffectManager::isActive() const {
    return (_emblem && _emblem->isVisible()) || (_connecting && _connecting->isVisible());
}

bool ConnectEffectManager::isStopEffectScene(BaseScene* scene) const {
    // The cast also yields null for a null scene, so the last line answers false for no scene and
    // true for a scene of another kind.
    const auto* game = dynamic_cast<const GameScene*>(scene);
    if (game) return !game->isProcessingScene();
    return scene != nullptr;
}
