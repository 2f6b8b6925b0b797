/*
 * Loads a movie from an archive group into memory and plays it centred on the canvas. The group is
 * bound before the file is looked up in it. If the file, its data or the sprite is not to be had,
 * initialize stops early and _movie stays null, while a touch still leads home.
 */
#include "devtools/PlayMovieDummyScene.h"

#include "common/CommonUtils.h"
#include "lib/cri/CriMovieSprite.h"
#include "lib/cri/FileManager.h"
#include "rules/GameUtils.h"
#include "ui/LayerManager.h"

void PlayMovieDummyScene::initialize() {
    clearWorkLayer();
    showFooter(-1, true);
    GameUtils::groupBindCpk(MOVIE_GROUP);
    FileManager* files = FileManager::shared();
    if (!files->existsInCpk(MOVIE_FILE)) return;
    int64_t size = 0;
    char* data = files->loadDataFromCpk(MOVIE_FILE, &size);
    if (!data) return;
    CriMovieSprite* sprite = CriMovieSprite::create();
    if (!sprite) {
        delete[] data;
        return;
    }
    const float w = static_cast<float>(CommonUtils::getGameCanvasWidth());
    const float h = static_cast<float>(CommonUtils::getGameCanvasHeight());
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    sprite->setPosition(engine::Vec2(w / 2, h / 2));
    sprite->setQuadRect(engine::Rect(0, 0, w, h));
    // From here the buffer is freed through the function passed along with it, so this method must
    // not delete it any more. The exit for a null sprite frees it directly, since no sprite took
    // it over.
    sprite->setData(data, static_cast<size_t>(size), [data] { delete[] data; });
    sprite->setVolume(1.0f);
    sprite->scheduleUpdate();
    sprite->start();
    LayerManager::getInstance()->addChild(MOVIE_LAYER, sprite);
    _movie = sprite;
}

void PlayMovieDummyScene::updateEvent() {
    // Read every frame; nothing depends on it yet.
    if (_movie) (void)_movie->getStatus();
}

bool PlayMovieDummyScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchBegan(touch, event);
    changeScene(HOME_SCENE_ID);
    return true;
}
