#include "ui/GraphicUtils.h"

#include <cstdint>

#include "base/Log.h"
#include "image/Image.h"
#include "ui/LayerManager.h"
#include "texture/TextureCache.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"

using namespace engine;

namespace {

constexpr const char* kTag = "GraphicUtils";

// 32 x 32, every pixel opaque white (RGBA, one deflate block).
const uint8_t kFillPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
    0x00, 0x00, 0x20, 0x00, 0x00, 0x00, 0x20, 0x08, 0x06, 0x00, 0x00, 0x00, 0x73, 0x7a, 0x7a, 0xf4, 0x00,
    0x00, 0x00, 0x29, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0xed, 0xce, 0x21, 0x01, 0x00, 0x00, 0x00, 0x02,
    0x20, 0xff, 0x9f, 0xd6, 0x19, 0x16, 0x58, 0x40, 0x7a, 0x16, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x81, 0x77, 0x60, 0x97, 0xfa, 0xf0, 0xe2, 0xd9, 0xcf, 0x05,
    0xfd, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

uint8_t opacityByte(int opacity) { return static_cast<uint8_t>(opacity < 0 ? 0 : opacity > 255 ? 255 : opacity); }

// Texture (or, headless, its size alone), scale, tint, corner and opacity.
bool setUpFill(GameSprite* sprite, float x, float y, float width, float height, const Color3B& colour,
               int opacity) {
    const float side = static_cast<float>(GraphicUtils::FILL_TEXTURE_SIZE);
    if (!sprite->initWithTexture(GraphicUtils::getFillTexture(), Rect(0, 0, side, side))) return false;
    sprite->setAnchorPoint(Vec2(0, 1));
    sprite->setScale(width / side, height / side);
    sprite->setColor(colour);
    sprite->setPositionUI(x, y);
    sprite->setOpacity(opacityByte(opacity));
    return true;
}

GameSprite* addedTo(int layerId, int z, GameSprite* sprite) {
    if (!sprite) return nullptr;
    sprite->setLayerId(layerId);
    LayerManager::getInstance()->addChild(layerId, z, sprite);
    return sprite;
}

}  // namespace

Texture2D* GraphicUtils::getFillTexture() {
    TextureCache* cache = TextureCache::getInstance();
    if (Texture2D* cached = cache->getTextureForKey(FILL_TEXTURE_KEY)) return cached;
    RefPtr<Image> image = adoptRef(new Image());
    Texture2D* texture = nullptr;
    if (image->initWithImageData(kFillPng, sizeof kFillPng)) texture = cache->addImage(image.get(), FILL_TEXTURE_KEY);
    if (!texture) ENGINE_LOGW(kTag, "the fill texture cannot be made (no GL context?)");
    return texture;
}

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

GameSprite* GraphicUtils::fillRect(GameSprite* sprite, int layerId, float x, float y, float width, float height,
                                   int opacity, int z, const Color3B& colour) {
    if (!sprite || !setUpFill(sprite, x, y, width, height, colour, opacity)) return nullptr;
    return addedTo(layerId, z, sprite);
}
