#pragma once
#include <string>
#include "base/Ref.h"
#include "base/Types.h"

namespace engine {

class Texture2D;

// A named piece of a texture. The rectangle is the piece's place in the
// texture in pixels; a rotated piece is stored turned 90 degrees clockwise,
// so the rectangle's width and height are those of the unrotated piece and
// it covers height x width texels. offset is how far the trimmed piece's
// centre lies from the centre of the untrimmed original (y up), and
// originalSize is the untrimmed size.
class SpriteFrame : public Ref {
public:
    // Autoreleased; nullptr without a texture.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rectInPixels);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                          const Vec2& offsetInPixels, const Size& originalSizeInPixels);
    // The texture of the file through the texture cache.
    static SpriteFrame* create(const std::string& textureFile, const Rect& rectInPixels);

    SpriteFrame();
    ~SpriteFrame() override;
    bool initWithTexture(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                         const Vec2& offsetInPixels, const Size& originalSizeInPixels);

    Texture2D* getTexture() const { return _texture; }
    void setTexture(Texture2D* texture);
    const Rect& getRectInPixels() const { return _rect; }
    void setRectInPixels(const Rect& rect) { _rect = rect; }
    const Rect& getRect() const { return _rect; }  // points = pixels here
    bool isRotated() const { return _rotated; }
    void setRotated(bool rotated) { _rotated = rotated; }
    const Vec2& getOffsetInPixels() const { return _offset; }
    void setOffsetInPixels(const Vec2& offset) { _offset = offset; }
    const Vec2& getOffset() const { return _offset; }
    const Size& getOriginalSizeInPixels() const { return _originalSize; }
    void setOriginalSizeInPixels(const Size& size) { _originalSize = size; }
    const Size& getOriginalSize() const { return _originalSize; }

    SpriteFrame* clone() const;  // autoreleased

private:
    Texture2D* _texture = nullptr;  // retained
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    Size _originalSize;
};

}  // namespace engine
