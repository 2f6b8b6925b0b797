/*
 * Keeps one quad up to date and submits it as a single triangles command. Setters store state,
 * then recompute the quad parts that depend on it: positions from the rectangle, frame offset,
 * flips and content size, texture coordinates from the rectangle, flips and texture size, colours
 * from the node's displayed values and the texture's alpha mode. Successful inits and frame
 * changes pass through the three-argument setTextureRect, which refreshes all of these, so the
 * state it reads must be set first. draw does no geometry work; it passes on what the setters left
 * in the quad.
 */
#include "nodes/Sprite.h"

#include "base/CreateHelpers.h"
#include "base/Log.h"
#include "gl/GLProgramState.h"
#include "render/Renderer.h"
#include "texture/SpriteFrame.h"
#include "texture/SpriteFrameCache.h"
#include "texture/Texture2D.h"
#include "texture/TextureCache.h"

namespace engine {

namespace {
const char* kTag = "sprite";

// Multiplies two 0..255 values as fractions of 255, rounded to nearest by the added 127: 128 * 128
// gives 16511 / 255 = 64. A factor of 255 returns the other value exactly, so white and full
// opacity change nothing.
uint8_t mul255(int a, int b) { return static_cast<uint8_t>((a * b + 127) / 255); }
}  // namespace

// For a rotated piece the rect's origin is that of the stored texels but its size is still the
// upright one, so height runs along x and width along y. With rect (10, 20, 30, 40) the upright
// top left (0, 0) maps to texel (50, 20) and the bottom right (1, 1) to (10, 50); unrotated they
// would be (10, 20) and (40, 60).
Tex2F textureCoordOfPiece(const Rect& rect, bool rotated, float textureWidth, float textureHeight, float px,
                          float py) {
    // The negated tests also catch NaN; without a usable size the fractions are returned as they
    // are, which avoids dividing by zero.
    if (!(textureWidth > 0) || !(textureHeight > 0)) return Tex2F(px, py);
    float x, y;
    if (rotated) {
        x = rect.origin.x + (1.0f - py) * rect.size.height;
        y = rect.origin.y + px * rect.size.width;
    } else {
        x = rect.origin.x + px * rect.size.width;
        y = rect.origin.y + py * rect.size.height;
    }
    return Tex2F(x / textureWidth, y / textureHeight);
}

// Alpha is the opacity in both cases. White at opacity 128 becomes (128, 128, 128, 128) when
// premultiplied and (255, 255, 255, 128) otherwise.
Color4B vertexColorFor(const Color3B& color, uint8_t opacity, bool premultiplied) {
    if (!premultiplied) return Color4B(color.r, color.g, color.b, opacity);
    return Color4B(mul255(color.r, opacity), mul255(color.g, opacity), mul255(color.b, opacity), opacity);
}

Sprite::Sprite() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    for (Color4B& c : _cornerColors) c = Color4B(255, 255, 255, 255);
}

Sprite::~Sprite() {
    if (_texture) _texture->release();
    if (_spriteFrame) _spriteFrame->release();
    if (_programState) _programState->release();
}

Sprite* Sprite::create() {
    Sprite* s = new Sprite();
    return autoreleasedIf(s, s->init());
}

Sprite* Sprite::create(const std::string& filename) {
    Sprite* s = new Sprite();
    return autoreleasedIf(s, s->initWithFile(filename));
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    Sprite* s = new Sprite();
    return autoreleasedIf(s, s->initWithFile(filename, rect));
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    Sprite* s = new Sprite();
    return autoreleasedIf(s, s->initWithTexture(texture));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    Sprite* s = new Sprite();
    return autoreleasedIf(s, s->initWithTexture(texture, rect, rotated));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* s = new Sprite();
    return autoreleasedIf(s, s->initWithSpriteFrame(frame));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        ENGINE_LOGE(kTag, "no sprite frame named '%s'", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

bool Sprite::init() { return initWithTexture(nullptr, Rect()); }

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) return initWithTexture(nullptr, Rect());
    return initWithTexture(texture, Rect(Vec2(), texture->getContentSize()));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!Node::init()) return false;
    // Cleared before setTextureRect below, which computes the quad from them, so a repeated init
    // does not inherit flips or a frame offset.
    _flippedX = _flippedY = false;
    _unflippedOffset = Vec2();
    // On a fresh sprite this takes the whole texture as the rectangle for a moment; the next call
    // replaces it with the requested one.
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithFile(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        ENGINE_LOGE(kTag, "cannot load '%s'", filename.c_str());
        return false;
    }
    return initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        ENGINE_LOGE(kTag, "cannot load '%s'", filename.c_str());
        return false;
    }
    return initWithTexture(texture, rect);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        ENGINE_LOGE(kTag, "initWithSpriteFrame: no frame");
        return false;
    }
    if (!initWithTexture(frame->getTexture(), frame->getRectInPixels(), frame->isRotated())) return false;
    // So far the trimmed rectangle counts as the whole picture. This adds the frame's offset and
    // untrimmed size and retains the frame.
    setSpriteFrame(frame);
    return true;
}

// ---------------------------------------------------------------- texture

void Sprite::setTexture(Texture2D* texture) {
    if (texture != _texture) {
        if (texture) texture->retain();
        if (_texture) _texture->release();
        _texture = texture;
    }
    // A sprite with neither a rectangle nor a content size adopts the whole texture. That call
    // does the three updates below itself, hence the return.
    if (_texture && _rect.size.width <= 0 && _rect.size.height <= 0 && _contentSize.width <= 0 &&
        _contentSize.height <= 0) {
        setTextureRect(Rect(Vec2(), _texture->getContentSize()));
        return;
    }
    updateDefaultBlend();
    // Coordinates are divided by the texture's size and colours depend on its alpha mode, so both
    // are redone although the rectangle stays the same.
    updateTextureCoords();
    updateColor();
}

void Sprite::setTexture(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    // A failed load is logged, and the null pointer then replaces the current texture.
    if (!texture) ENGINE_LOGE(kTag, "cannot load '%s'", filename.c_str());
    setTexture(texture);
}

void Sprite::updateDefaultBlend() {
    // An explicit setBlendFunc wins for good: later texture changes leave it alone.
    if (_blendFuncSet) return;
    _blendFunc = _texture && _texture->hasPremultipliedAlpha() ? BlendFunc::ALPHA_PREMULTIPLIED
                                                               : BlendFunc::ALPHA_NON_PREMULTIPLIED;
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    _rect = rect;
    _rectRotated = rotated;
    _originalSize = untrimmedSize;
    // The base version is called because the override would place the quad as well, which happens
    // below. Any earlier stretch is lost, as the content size returns to the untrimmed size.
    Node::setContentSize(untrimmedSize);
    updateDefaultBlend();
    updateTextureCoords();
    updateQuadPositions();
    updateColor();
}

void Sprite::setContentSize(const Size& size) {
    Node::setContentSize(size);
    updateQuadPositions();
}

// Places the trimmed rectangle inside the untrimmed picture, then scales both to the content size.
// For a 100x80 picture, a 60x40 rectangle and offset (10, 0), the offset position is (30, 20);
// with content 200x80 the quad spans x 60 to 180 and y 20 to 60.
void Sprite::updateQuadPositions() {
    const Size& content = _contentSize;
    float x1, y1, x2, y2;
    if (!(_originalSize.width > 0) || !(_originalSize.height > 0)) {
        // No picture size to keep: the quad is the content (a colour fill).
        _offsetPosition = Vec2();
        x1 = 0;
        y1 = 0;
        x2 = content.width;
        y2 = content.height;
    } else {
        Vec2 relative = _unflippedOffset;
        // The frame offset is measured from the picture's centre, so mirroring the picture only
        // negates it. In the example above a flip in x gives offset position 10 and a quad from 20
        // to 140, the mirror image of 60 to 180.
        if (_flippedX) relative.x = -relative.x;
        if (_flippedY) relative.y = -relative.y;
        _offsetPosition = Vec2(relative.x + (_originalSize.width - _rect.size.width) / 2,
                               relative.y + (_originalSize.height - _rect.size.height) / 2);
        // A content size other than the untrimmed size stretches everything.
        const float sx = content.width / _originalSize.width;
        const float sy = content.height / _originalSize.height;
        x1 = _offsetPosition.x * sx;
        y1 = _offsetPosition.y * sy;
        x2 = (_offsetPosition.x + _rect.size.width) * sx;
        y2 = (_offsetPosition.y + _rect.size.height) * sy;
    }
    _quad.bl.vertices = Vec3(x1, y1, 0);
    _quad.br.vertices = Vec3(x2, y1, 0);
    _quad.tl.vertices = Vec3(x1, y2, 0);
    _quad.tr.vertices = Vec3(x2, y2, 0);
}

void Sprite::updateTextureCoords() {
    if (!_texture) {
        _quad.bl.texCoords = _quad.br.texCoords = _quad.tl.texCoords = _quad.tr.texCoords = Tex2F();
        return;
    }
    const float tw = static_cast<float>(_texture->getPixelsWide());
    const float th = static_cast<float>(_texture->getPixelsHigh());
    auto at = [&](float px, float py) {
        // Flips mirror the upright fractions before the rotation is applied, so they act on the
        // picture as seen, even when it is stored turned.
        if (_flippedX) px = 1.0f - px;
        if (_flippedY) py = 1.0f - py;
        return textureCoordOfPiece(_rect, _rectRotated, tw, th, px, py);
    };
    // Fractions count from the picture's top while node space has y up, so the bottom corners use
    // py = 1.
    _quad.bl.texCoords = at(0, 1);
    _quad.br.texCoords = at(1, 1);
    _quad.tl.texCoords = at(0, 0);
    _quad.tr.texCoords = at(1, 0);
}

// ---------------------------------------------------------------- frames

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    // Retained before the release because the same frame may be set again; the other order could
    // free it in between.
    frame->retain();
    if (_spriteFrame) _spriteFrame->release();
    _spriteFrame = frame;
    if (frame->getTexture() != _texture) setTexture(frame->getTexture());
    // Must precede setTextureRect, which places the quad from this offset.
    _unflippedOffset = frame->getOffsetInPixels();
    Size original = frame->getOriginalSizeInPixels();
    // A frame without a usable untrimmed size counts as untrimmed, which keeps updateQuadPositions
    // out of its colour fill branch.
    if (!(original.width > 0) || !(original.height > 0)) original = frame->getRectInPixels().size;
    setTextureRect(frame->getRectInPixels(), frame->isRotated(), original);
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) {
        ENGINE_LOGE(kTag, "no sprite frame named '%s'", frameName.c_str());
        return;
    }
    setSpriteFrame(frame);
}

// The stored frame goes stale when the texture or rectangle is changed directly, so it is returned
// only while it still matches. Otherwise a new frame is made from the current state and kept in
// its place, and later calls can return that one. Without a matching frame or a texture the result
// is null.
SpriteFrame* Sprite::getSpriteFrame() {
    if (_spriteFrame && isFrameDisplayed(_spriteFrame)) return _spriteFrame;
    if (!_texture) return nullptr;
    SpriteFrame* frame = SpriteFrame::createWithTexture(_texture, _rect, _rectRotated, _unflippedOffset, _originalSize);
    if (frame) {
        frame->retain();
        if (_spriteFrame) _spriteFrame->release();
        _spriteFrame = frame;
    }
    return frame;
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    return frame && frame->getTexture() == _texture && frame->getRectInPixels() == _rect &&
           frame->isRotated() == _rectRotated && frame->getOffsetInPixels() == _unflippedOffset;
}

void Sprite::setFlippedX(bool flipped) {
    if (_flippedX == flipped) return;
    _flippedX = flipped;
    // Coordinates mirror the image; positions change too, because a trimmed picture may sit off
    // centre.
    updateTextureCoords();
    updateQuadPositions();
}

void Sprite::setFlippedY(bool flipped) {
    if (_flippedY == flipped) return;
    _flippedY = flipped;
    updateTextureCoords();
    updateQuadPositions();
}

// ---------------------------------------------------------------- appearance

void Sprite::setBlendFunc(const BlendFunc& blend) {
    _blendFunc = blend;
    _blendFuncSet = true;
}

void Sprite::setVertexColors(const Color4B& bl, const Color4B& br, const Color4B& tl, const Color4B& tr) {
    _cornerColors[0] = bl;
    _cornerColors[1] = br;
    _cornerColors[2] = tl;
    _cornerColors[3] = tr;
    _hasCornerColors = true;
    updateColor();
}

void Sprite::clearVertexColors() {
    _hasCornerColors = false;
    updateColor();
}

void Sprite::setGLProgramState(GLProgramState* state) {
    if (state == _programState) return;
    if (state) state->retain();
    if (_programState) _programState->release();
    _programState = state;
}

// Without corner colours all four vertices share one colour. With them, colour and opacity are
// first multiplied by the corner's, and premultiplying comes last so that it uses the combined
// alpha: opacity 128 with corner alpha 128 gives 64.
void Sprite::updateColor() {
    const bool premultiplied = _texture && _texture->hasPremultipliedAlpha();
    if (!_hasCornerColors) {
        const Color4B c = vertexColorFor(_displayedColor, _displayedOpacity, premultiplied);
        _quad.bl.colors = _quad.br.colors = _quad.tl.colors = _quad.tr.colors = c;
        return;
    }
    // Same order as the colours stored by setVertexColors.
    V3F_C4B_T2F* corners[4] = {&_quad.bl, &_quad.br, &_quad.tl, &_quad.tr};
    for (int i = 0; i < 4; ++i) {
        const Color4B& k = _cornerColors[i];
        const Color3B rgb(mul255(_displayedColor.r, k.r), mul255(_displayedColor.g, k.g), mul255(_displayedColor.b, k.b));
        corners[i]->colors = vertexColorFor(rgb, mul255(_displayedOpacity, k.a), premultiplied);
    }
}

void Sprite::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    if (!renderer) return;
    // A quad without width or height covers nothing, so no command is issued. This is the case for
    // a sprite that has neither a size nor a texture.
    if (_quad.tr.vertices.x == _quad.bl.vertices.x || _quad.tr.vertices.y == _quad.bl.vertices.y) return;
    // Texture name 0 stands for no texture, as used by a colour fill.
    _command.initQuad(_globalZOrder, _texture ? _texture->getName() : 0, 0, _blendFunc, &_quad, transform, flags);
    _command.setProgramState(_programState);
    renderer->addCommand(&_command);
}

}  // namespace engine
