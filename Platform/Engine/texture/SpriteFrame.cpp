/*
 * Ties a retained texture to the rectangle, rotation flag, trim offset and untrimmed size that
 * describe one sprite in it. The factories turn away a null texture, fill a new object through
 * initWithTexture and return it autoreleased, so a caller that keeps a frame must retain it. The
 * texture pointer changes only in setTexture, which balances the references, and the destructor
 * gives back the last one.
 */
#include "texture/SpriteFrame.h"

#include "texture/Texture2D.h"
#include "texture/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rectInPixels) {
    return createWithTexture(texture, rectInPixels, false, Vec2(), rectInPixels.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                            const Vec2& offsetInPixels, const Size& originalSizeInPixels) {
    if (!texture) return nullptr;
    auto* frame = new SpriteFrame();
    frame->initWithTexture(texture, rectInPixels, rotated, offsetInPixels, originalSizeInPixels);
    frame->autorelease();
    return frame;
}

// A null from the texture cache passes through as a null frame.
SpriteFrame* SpriteFrame::create(const std::string& textureFile, const Rect& rectInPixels) {
    return createWithTexture(TextureCache::getInstance()->addImage(textureFile), rectInPixels);
}

SpriteFrame::SpriteFrame() = default;

SpriteFrame::~SpriteFrame() {
    if (_texture) _texture->release();
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                  const Vec2& offsetInPixels, const Size& originalSizeInPixels) {
    setTexture(texture);
    _rect = rectInPixels;
    _rotated = rotated;
    _offset = offsetInPixels;
    _originalSize = originalSizeInPixels;
    return texture != nullptr;
}

void SpriteFrame::setTexture(Texture2D* texture) {
    if (texture == _texture) return;
    if (texture) texture->retain();
    if (_texture) _texture->release();
    _texture = texture;
}

// The copy shares the texture under its own reference, while its rectangle and offsets can change
// independently.
SpriteFrame* SpriteFrame::clone() const {
    auto* copy = new SpriteFrame();
    copy->initWithTexture(_texture, _rect, _rotated, _offset, _originalSize);
    copy->autorelease();
    return copy;
}

}  // namespace engine
