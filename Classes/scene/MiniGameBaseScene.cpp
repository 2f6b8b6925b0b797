#include "scene/MiniGameBaseScene.h"

#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "rules/GameUtils.h"

MiniGameBaseScene::MiniGameBaseScene() : GameScene(LayerManager::LAYER_SUB_HEADER) {}

void MiniGameBaseScene::loadFiles() {
    for (const char* sheet : {"battle", "quest", "mypage"})
        loadSpriteFrame(std::string(sheet) + ".plist", std::string(sheet) + ".png");
}

void MiniGameBaseScene::initialize() { GameUtils::groupBindCpk("uiSS"); }

void MiniGameBaseScene::stopSsbpAnime(SSAnime* anime) {
    if (!anime) return;
    anime->stop();
    SSAnimeList::shared()->removeAnime(anime);
    anime->removeFromParent();
}
