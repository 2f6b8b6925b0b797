/*
 * Builds two pieces for menu screens: the blinking icon player and the navigator's pictures with
 * the balloon. Each drawing function works out a layout point and hands its node to the layer
 * manager. NewIconList keeps references to the players that addNewIcon returns, so that clear can
 * later take the same ones off the shared animation list.
 */
#include "scene/MenuNaviParts.h"

#include "common/CommonUtils.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "master/LibraryMst.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/UiUtils.h"

using namespace engine;

namespace MenuNaviParts {

SSAnime* addNewIcon(float x, float y) {
    SSAnimeList* list = SSAnimeList::shared();
    list->addResource(FilePath(NEW_ICON_PACKAGE));
    Size box;
    // The frame only gives the icon's box.
    if (RefPtr<GameSprite> frame{GameSprite::createWithSpriteFrameName(NEW_ICON_FRAME)})
        box = frame->getContentSize();
    SSAnime* player = list->addPlayer(NEW_ICON_RESOURCE, NEW_ICON_ANIME, 0, 0, 0, 0, 0, 0, 0);
    if (!player) return nullptr;
    // The player is placed by its centre: a 60 by 24 box at (100, 200) puts it at (130, 212).
    player->setPositionUI(x + box.width / 2, y + box.height / 2);
    LayerManager* layers = LayerManager::getInstance();
    // The reference held here keeps the player alive between leaving its first layer and joining
    // the new one.
    RefPtr<SSAnime> keep(player);
    layers->removeChild(player, false);
    layers->addChild(NEW_ICON_LAYER, NEW_ICON_Z, player);
    return player;
}

NaviPictures drawNaviImage(const NaviCharaMst* navi, float x, float y, bool useOffsetY) {
    NaviPictures out;
    if (!navi) return out;
    // The image name may hold two names parted by a comma; an empty first name draws nothing, even
    // if a second follows.
    const std::vector<std::string> names = CommonUtils::split(navi->getImageName(), ",");
    if (names.empty() || names[0].empty()) return out;
    const Vec2 offset = navi->getPos();
    const float left = x - offset.x;
    const float top = useOffsetY ? y - offset.y : y;
    LayerManager* layers = LayerManager::getInstance();
    out.first = GameSprite::createWithTexture(CommonUtils::getTextureForCpk(names[0]));
    if (!out.first) return out;
    layers->addSprite(NAVI_LAYER, out.first, left, top, NAVI_Z);
    if (names.size() > 1 && !names[1].empty()) {
        out.second = GameSprite::createWithTexture(CommonUtils::getTextureForCpk(names[1]));
        if (out.second) layers->addSprite(NAVI_LAYER, out.second, left, top + out.first->getContentSize().height, NAVI_Z);
    }
    return out;
}

bool drawBalloon(const NaviCharaMst* navi) {
    if (!navi) return false;
    UiUtils::createBalloon(NAVI_LAYER, navi->getMessage(), BALLOON_Z, navi->getMsgPos());
    return true;
}

}  // namespace MenuNaviParts

SSAnime* NewIconList::add(float x, float y) {
    SSAnime* player = MenuNaviParts::addNewIcon(x, y);
    // Failed players are not stored, so clear never meets a null.
    if (player) _players.pushBack(player);
    return player;
}

void NewIconList::clear() {
    SSAnimeList* list = SSAnimeList::shared();
    for (SSAnime* player : _players) list->removeAnime(player);
    _players.clear();
}
