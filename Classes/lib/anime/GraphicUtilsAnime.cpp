// The GraphicUtils forms that take an animation node: they need the
// animation classes, so they sit on this floor.
#include "ui/GraphicUtils.h"

#include <vector>

#include "lib/anime/EdgeAnime.h"
#include "lib/anime/SSAnime.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"

using namespace engine;

GameClippingNode* GraphicUtils::createClipAnimeWithPolygonFromParent(Node* parent, int z, SSAnime* anime,
                                                                     Node* stencil) {
    return createClipSpriteWithPolygonFromParent(parent, z, anime, stencil);
}

// Adds to the layer a black, slightly transparent copy of the anime's first active sprite; the two
// floats and the int before z are ignored. Returns null, with nothing added, when there is no
// anime, no active sprite or no copy.
GameSprite* GraphicUtils::unitTextuteWhite(int layer, EdgeAnime* anime, float, float, int, int z) {
    if (!anime) return nullptr;
    const std::vector<GameSprite*> sprites = anime->getActiveSpriteList();
    if (sprites.empty() || !sprites.front()) return nullptr;
    // An anime drawn from several sprites gives a copy of the first one only.
    GameSprite* source = sprites.front();
    GameSprite* copy = GameSprite::init(source->getTexture());
    if (!copy) return nullptr;
    const Color3B black(0, 0, 0);
    LayerManager::getInstance()->addChild(layer, z, copy);
    copy->setPositionUI(source->getPositionUI());
    copy->setOpacity(222);
    copy->setAnchorPoint(source->getAnchorPoint());
    copy->setTextureRect(source->getTextureRect());
    copy->setContentSize(source->getContentSize());
    copy->setScaleX(source->getScaleX());
    copy->setScaleY(source->getScaleY());
    copy->setColor(black);
    // z serves twice, as the order within the layer and as the global draw order.
    copy->setGlobalZOrder(static_cast<float>(z));
    return copy;
}
