/*
 * Makes solid rectangles by stretching one shared white texture and tinting it. The fillRect
 * overloads lead to setUpFill, which configures the sprite, and then to addedTo, which records the
 * layer number and hands the sprite to LayerManager; getFillSprite stops before the layer step. A
 * failed set-up comes back as null, and nothing is added to a layer then.
 */
#include "ui/GraphicUtils.h"

#include <cstdint>

#include "base/Log.h"
#include "image/Image.h"
#include "ui/LayerManager.h"
#include "texture/TextureCache.h"
#include "lib/cri/TextureLoader.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCheck.h"
#include "ui/LayoutCacheList.h"

using namespace engine;

namespace {

// Clamps before the cast, which would otherwise wrap: 256 would become 0 and -1 would become 255.
uint8_t opacityByte(int opacity) { return static_cast<uint8_t>(opacity < 0 ? 0 : opacity > 255 ? 255 : opacity); }

// Texture (or, headless, its size alone), scale, tint, corner and opacity.
bool setUpFill(GameSprite* sprite, float x, float y, float width, float height, const Color3B& colour,
               int opacity) {
    const float side = static_cast<float>(GraphicUtils::FILL_TEXTURE_SIZE);
    if (!sprite->initWithTexture(GraphicUtils::getFillTexture(), Rect(0, 0, side, side))) return false;
    // Has to follow initWithTexture, which puts the anchor at the centre.
    sprite->setAnchorPoint(Vec2(0, 1));
    // Width 200 gives x scale 200 / 32 = 6.25; the content size stays 32 x 32, so children are
    // stretched as well.
    sprite->setScale(width / side, height / side);
    sprite->setColor(colour);
    sprite->setPositionUI(x, y);
    sprite->setOpacity(opacityByte(opacity));
    sprite->addLayoutMarks(layout_marks::FILL);
    return true;
}

GameSprite* addedTo(int layerId, int z, GameSprite* sprite) {
    if (!sprite) return nullptr;
    sprite->setLayerId(layerId);
    LayerManager::getInstance()->addChild(layerId, z, sprite);
    return sprite;
}

}  // namespace

Texture2D* GraphicUtils::getFillTexture() { return TextureLoader::getFillTexture(); }

GameSprite* GraphicUtils::getFillSprite(float x, float y, float width, float height, const Color3B& colour,
                                        int opacity) {
    GameSprite* sprite = GameSprite::create();
    if (!sprite || !setUpFill(sprite, x, y, width, height, colour, opacity)) return nullptr;
    return sprite;
}

GameSprite* GraphicUtils::getFillSprite(const LayoutCache* rect, const Color3B& colour, int opacity) {
    if (!rect) return nullptr;
    return getFillSprite(rect->rect.origin.x, rect->rect.origin.y, rect->rect.size.width, rect->rect.size.height,
                         colour, opacity);
}

GameSprite* GraphicUtils::fillRect(int layerId, float x, float y, float width, float height, const Color3B& colour,
                                   int z, int opacity) {
    return addedTo(layerId, z, getFillSprite(x, y, width, height, colour, opacity));
}

GameSprite* GraphicUtils::fillRect(int layerId, const Vec2& point, const Size& size, const Color3B& colour, int z,
                                   int opacity) {
    return fillRect(layerId, point.x, point.y, size.width, size.height, colour, z, opacity);
}

// Opacity comes before z here, the reverse of the other overloads, and both are int, so a swapped
// pair still compiles.
GameSprite* GraphicUtils::fillRect(GameSprite* sprite, int layerId, float x, float y, float width, float height,
                                   int opacity, int z, const Color3B& colour) {
    if (!sprite || !setUpFill(sprite, x, y, width, height, colour, opacity)) return nullptr;
    return addedTo(layerId, z, sprite);
}
