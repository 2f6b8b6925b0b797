/*
 * Cuts a picture into a grid of three by three pieces and builds one indexed mesh in which the
 * corners keep their size while the edges and the middle stretch. Each way of setting a picture
 * ends in setPicture(), which stores the texture and turns the requested cap rectangle into four
 * insets. rebuild() then makes the vertices from those insets and the content size, and
 * updateColor() tints them. A change of size, insets or mode must therefore be followed by
 * rebuild(), while a change of colour needs only updateColor(). draw() just queues the finished
 * mesh.
 */
#include "nodes/Scale9Sprite.h"

#include <algorithm>

#include "base/CreateHelpers.h"
#include "base/Log.h"
#include "nodes/Sprite.h"
#include "render/Renderer.h"
#include "texture/SpriteFrame.h"
#include "texture/SpriteFrameCache.h"
#include "texture/Texture2D.h"
#include "texture/TextureCache.h"

namespace engine {

namespace {
const char* kTag = "scale9";
}  // namespace

Scale9Sprite::Scale9Sprite() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

Scale9Sprite::~Scale9Sprite() {
    if (_texture) _texture->release();
}

// Without a picture the mesh stays empty and draw() queues nothing until setSpriteFrame() supplies
// one.
Scale9Sprite* Scale9Sprite::create() {
    Scale9Sprite* s = new Scale9Sprite();
    return autoreleasedIf(s, s->init());
}

Scale9Sprite* Scale9Sprite::create(const std::string& filename, const Rect& capInsets) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        ENGINE_LOGE(kTag, "cannot load '%s'", filename.c_str());
        return nullptr;
    }
    return createWithTexture(texture, Rect(Vec2(), texture->getContentSize()), capInsets);
}

Scale9Sprite* Scale9Sprite::create(const std::string& filename, const Rect& rect, const Rect& capInsets) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        ENGINE_LOGE(kTag, "cannot load '%s'", filename.c_str());
        return nullptr;
    }
    return createWithTexture(texture, rect, capInsets);
}

Scale9Sprite* Scale9Sprite::createWithTexture(Texture2D* texture, const Rect& rect, const Rect& capInsets) {
    Scale9Sprite* s = new Scale9Sprite();
    return autoreleasedIf(s, s->initWithTexture(texture, rect, false, capInsets));
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    Scale9Sprite* s = new Scale9Sprite();
    return autoreleasedIf(s, s->initWithSpriteFrame(frame, capInsets));
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        ENGINE_LOGE(kTag, "no sprite frame named '%s'", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame, capInsets);
}

bool Scale9Sprite::init() { return Node::init(); }

bool Scale9Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Rect& capInsets) {
    if (!Node::init()) return false;
    if (!texture) {
        ENGINE_LOGE(kTag, "a nine-slice sprite needs a texture");
        return false;
    }
    setPicture(texture, rect, rotated, capInsets);
    // The base version is called because this class's override would rebuild the mesh once more.
    Node::setContentSize(_originalSize);
    rebuild();
    return true;
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) {
        ENGINE_LOGE(kTag, "initWithSpriteFrame: no frame");
        return false;
    }
    // A frame without a texture is refused by the null check in initWithTexture().
    return initWithTexture(frame->getTexture(), frame->getRectInPixels(), frame->isRotated(), capInsets);
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame || !frame->getTexture()) return;
    // Copied before the size is set again below. A sprite stretched to 200x50 stays 200x50 with
    // the new picture, while one that had no picture, or an empty size, takes the picture's own
    // size.
    const Size keep = _contentSize;
    const bool hadPicture = _texture != nullptr;
    setPicture(frame->getTexture(), frame->getRectInPixels(), frame->isRotated(), capInsets);
    // A sized nine-slice keeps its size when the picture changes.
    Node::setContentSize(hadPicture && keep.width > 0 && keep.height > 0 ? keep : _originalSize);
    rebuild();
}

// Callers must have checked the texture for null and must call rebuild() afterwards, since the
// mesh still describes the old picture. The cap rectangle replaces any earlier request.
void Scale9Sprite::setPicture(Texture2D* texture, const Rect& rect, bool rotated, const Rect& capInsets) {
    if (texture != _texture) {
        texture->retain();
        if (_texture) _texture->release();
        _texture = texture;
    }
    // Unless set by hand, the blend follows the picture's alpha.
    if (!_blendFuncSet)
        _blendFunc = texture->hasPremultipliedAlpha() ? BlendFunc::ALPHA_PREMULTIPLIED
                                                      : BlendFunc::ALPHA_NON_PREMULTIPLIED;
    _rect = rect;
    _rotated = rotated;
    _originalSize = rect.size;
    _capInsetsRequested = capInsets;
    updateInsetsFromRequest();
}

// Turns the cap rectangle, measured from the picture's top left, into distances from the four
// edges. For a 40x30 picture, the rectangle (5, 6, 20, 10) gives left 5, top 6, right 40 - 5 - 20
// = 15 and bottom 30 - 6 - 10 = 14.
void Scale9Sprite::updateInsetsFromRequest() {
    const Rect& c = _capInsetsRequested;
    const float w = _originalSize.width, h = _originalSize.height;
    // An empty rectangle at the origin means no request, and the picture is cut into equal thirds:
    // 30x30 gives insets of 10.
    if (c.size.width <= 0 && c.size.height <= 0 && c.origin.x <= 0 && c.origin.y <= 0) {
        _left = _right = w / 3;
        _top = _bottom = h / 3;
        return;
    }
    _left = std::clamp(c.origin.x, 0.0f, w);
    _top = std::clamp(c.origin.y, 0.0f, h);
    // Right and bottom get at most what left and top leave over, so opposite insets never overlap
    // in the picture.
    _right = std::clamp(w - c.origin.x - c.size.width, 0.0f, w - _left);
    _bottom = std::clamp(h - c.origin.y - c.size.height, 0.0f, h - _top);
}

void Scale9Sprite::setCapInsets(const Rect& insets) {
    _capInsetsRequested = insets;
    updateInsetsFromRequest();
    rebuild();
}

// Each setter rebuilds the full cap rectangle so that the other three insets come out unchanged.
// If they no longer fit, left and top win: on a width of 40 with right at 15, a left of 30 cuts
// right down to 10.
void Scale9Sprite::setInsetLeft(float v) {
    setCapInsets(Rect(v, _top, _originalSize.width - v - _right, _originalSize.height - _top - _bottom));
}
void Scale9Sprite::setInsetTop(float v) {
    setCapInsets(Rect(_left, v, _originalSize.width - _left - _right, _originalSize.height - v - _bottom));
}
void Scale9Sprite::setInsetRight(float v) {
    setCapInsets(Rect(_left, _top, _originalSize.width - _left - v, _originalSize.height - _top - _bottom));
}
void Scale9Sprite::setInsetBottom(float v) {
    setCapInsets(Rect(_left, _top, _originalSize.width - _left - _right, _originalSize.height - _top - v));
}

void Scale9Sprite::setScale9Enabled(bool enabled) {
    if (_scale9Enabled == enabled) return;
    _scale9Enabled = enabled;
    rebuild();
}

void Scale9Sprite::setContentSize(const Size& size) {
    Node::setContentSize(size);
    rebuild();
}

void Scale9Sprite::rebuild() {
    _vertices.clear();
    _indices.clear();
    // Written as a negated comparison so that a NaN size is rejected too; the sizes are divisors
    // below.
    if (!_texture || !(_originalSize.width > 0) || !(_originalSize.height > 0)) return;
    const float tw = static_cast<float>(_texture->getPixelsWide());
    const float th = static_cast<float>(_texture->getPixelsHigh());
    const float W = _contentSize.width, H = _contentSize.height;
    const float ow = _originalSize.width, oh = _originalSize.height;

    // Columns and rows: positions in the node (y up) and the matching
    // fractions of the picture (y down from its top).
    std::vector<float> xs, us, ys, vs;
    if (_scale9Enabled) {
        float left = _left, right = _right, bottom = _bottom, top = _top;
        // When the node is narrower than both caps, they shrink in proportion and the middle
        // column vanishes. Caps of 10 and 30 in a width of 20 get k = 0.5 and become 5 and 15, so
        // the columns are 0, 5, 5, 20. Height is handled separately.
        if (left + right > W && left + right > 0) {
            const float k = W / (left + right);
            left *= k;
            right *= k;
        }
        if (top + bottom > H && top + bottom > 0) {
            const float k = H / (top + bottom);
            top *= k;
            bottom *= k;
        }
        xs = {0, left, W - right, W};
        // These use the unscaled insets, so a shrunken cap shows its whole piece of the picture
        // squeezed, not cropped.
        us = {0, _left / ow, (ow - _right) / ow, 1};
        ys = {0, bottom, H - top, H};
        // Runs from 1 to 0 because row 0 is the node's bottom, which is the end of the picture
        // when measured from its top.
        vs = {1, (oh - _bottom) / oh, _top / oh, 0};
    } else {
        xs = {0, W};
        us = {0, 1};
        ys = {0, H};
        vs = {1, 0};
    }
    const size_t cols = xs.size(), rows = ys.size();
    for (size_t r = 0; r < rows; ++r) {
        for (size_t c = 0; c < cols; ++c) {
            V3F_C4B_T2F v;
            v.vertices = Vec3(xs[c], ys[r], 0);
            v.texCoords = textureCoordOfPiece(_rect, _rotated, tw, th, us[c], vs[r]);
            _vertices.push_back(v);
        }
    }
    // Neighbouring cells share vertices: 16 vertices make 9 cells and 54 indices. The first cell
    // of the grid uses bl 0, br 1, tl 4, tr 5, giving triangles 0, 1, 4 and 5, 4, 1, both
    // counter-clockwise.
    for (size_t r = 0; r + 1 < rows; ++r) {
        for (size_t c = 0; c + 1 < cols; ++c) {
            const auto bl = static_cast<uint16_t>(r * cols + c);
            const auto br = static_cast<uint16_t>(bl + 1);
            const auto tl = static_cast<uint16_t>(bl + cols);
            const auto tr = static_cast<uint16_t>(tl + 1);
            for (uint16_t i : {bl, br, tl, tr, tl, br}) _indices.push_back(i);
        }
    }
    // The vertices are new, so the displayed colour has to be written into them again.
    updateColor();
}

void Scale9Sprite::updateColor() {
    const Color4B c = vertexColorFor(_displayedColor, _displayedOpacity, _texture && _texture->hasPremultipliedAlpha());
    for (V3F_C4B_T2F& v : _vertices) v.colors = c;
}

void Scale9Sprite::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    // The index list is empty when rebuild() stopped early, so a picture with no area queues
    // nothing.
    if (!renderer || !_texture || _indices.empty()) return;
    TrianglesCommand::Triangles t;
    t.verts = _vertices.data();
    t.vertCount = _vertices.size();
    t.indices = _indices.data();
    t.indexCount = _indices.size();
    _command.init(_globalZOrder, _texture->getName(), 0, _blendFunc, t, transform, flags);
    renderer->addCommand(&_command);
}

}  // namespace engine
