#include "ui/GameSprite.h"

#include "base/CreateHelpers.h"

using namespace engine;

namespace {
GameSprite* topLeft(GameSprite* sprite) {
    if (sprite) sprite->setAnchorPoint(Vec2(0, 1));
    return sprite;
}
}  // namespace

GameSprite* GameSprite::create() {
    auto* s = new GameSprite();
    return topLeft(autoreleasedIf(s, s->init()));
}

GameSprite* GameSprite::createWithTexture(Texture2D* texture) {
    auto* s = new GameSprite();
    return topLeft(autoreleasedIf(s, s->initWithTexture(texture)));
}

GameSprite* GameSprite::createFill(float width, float height, const Color3B& color) {
    GameSprite* s = create();
    if (!s) return nullptr;
    s->setContentSize(Size(width, height));
    s->setColor(color);
    return s;
}
