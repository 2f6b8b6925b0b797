#include "ui/GraphicUtils.h"

#include "scene/LayerManager.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"

GameSprite* GraphicUtils::getFillSprite(float x, float y, float width, float height, const engine::Color3B& colour,
                                        int opacity) {
    GameSprite* sprite = GameSprite::createFill(width, height, colour);
    if (!sprite) return nullptr;
    sprite->setPositionUI(x, y);
    sprite->setOpacity(static_cast<uint8_t>(opacity < 0 ? 0 : opacity > 255 ? 255 : opacity));
    return sprite;
}

GameSprite* GraphicUtils::getFillSprite(const LayoutCache* rect, const engine::Color3B& colour, int opacity) {
    if (!rect) return nullptr;
    return getFillSprite(rect->rect.origin.x, rect->rect.origin.y, rect->rect.size.width, rect->rect.size.height,
                         colour, opacity);
}

GameSprite* GraphicUtils::fillRect(int layerId, float x, float y, float width, float height,
                                   const engine::Color3B& colour, int z, int opacity) {
    GameSprite* sprite = getFillSprite(x, y, width, height, colour, opacity);
    if (!sprite) return nullptr;
    sprite->setLayerId(layerId);
    LayerManager::getInstance()->addChild(layerId, z, sprite);
    return sprite;
}
