#pragma once
#include <string>
#include "core/Node.h"
#include "render/RenderCommand.h"

namespace engine {

class SpriteFrame;
class Texture2D;

// A nine-slice sprite: the picture is cut by the cap insets into corners,
// edges and a centre; corners keep their size, edges stretch along one axis
// and the centre along both when the content size changes. When the content
// size is smaller than the two caps together, the caps shrink in proportion.
//
// Cap insets are a rectangle in the picture's pixels, y from the top: origin
// is the left and top cap sizes, size is the centre's size. Rect::ZERO cuts
// the picture in thirds.
//
// Trimmed frames are treated as pictures of their trimmed rectangle (their
// offset is ignored).
class Scale9Sprite : public Node {
public:
    static Scale9Sprite* create();
    static Scale9Sprite* create(const std::string& filename, const Rect& capInsets = Rect());
    static Scale9Sprite* create(const std::string& filename, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* createWithTexture(Texture2D* texture, const Rect& rect, const Rect& capInsets = Rect());
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect());
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect());

    bool init() override;
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Rect& capInsets);
    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

    void setSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect());
    Texture2D* getTexture() const { return _texture; }

    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return _capInsetsRequested; }
    void setInsetLeft(float v);
    void setInsetTop(float v);
    void setInsetRight(float v);
    void setInsetBottom(float v);
    float getInsetLeft() const { return _left; }
    float getInsetTop() const { return _top; }
    float getInsetRight() const { return _right; }
    float getInsetBottom() const { return _bottom; }

    // The picture's size (the content size it starts with).
    const Size& getOriginalSize() const { return _originalSize; }
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return _contentSize; }

    // Off: the picture is stretched as a whole like a sprite.
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return _scale9Enabled; }

    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; _blendFuncSet = true; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    void setContentSize(const Size& size) override;
    void updateColor() override;
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

    // The mesh as drawn (node space): a 4x4 grid of vertices, or 4 when
    // nine-slicing is off.
    const std::vector<V3F_C4B_T2F>& getVertices() const { return _vertices; }

protected:
    Scale9Sprite();
    ~Scale9Sprite() override;
    // Takes the (non-null) texture and its piece; the content size is left to the caller.
    void setPicture(Texture2D* texture, const Rect& rect, bool rotated, const Rect& capInsets);
    void updateInsetsFromRequest();
    void rebuild();

    Texture2D* _texture = nullptr;  // retained
    Rect _rect;
    bool _rotated = false;
    Size _originalSize;
    Rect _capInsetsRequested;
    float _left = 0, _top = 0, _right = 0, _bottom = 0;
    bool _scale9Enabled = true;
    BlendFunc _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    bool _blendFuncSet = false;
    std::vector<V3F_C4B_T2F> _vertices;
    std::vector<uint16_t> _indices;
    TrianglesCommand _command;
};

}  // namespace engine
