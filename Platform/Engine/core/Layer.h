#pragma once
#include "core/Node.h"
#include "render/RenderCommand.h"

namespace engine {

// A full-window node to group content; the base of the game's layers.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

protected:
    Layer();
};

// A layer filled with one colour. Opacity 0 is clear, 255 covers everything
// below it; the displayed colour and opacity (after cascading) are used.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);

    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    void setContentSize(const Size& size) override;
    void updateColor() override;
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

    // The four corners as they would be drawn, in node space.
    const V3F_C4B_T2F_Quad& getQuad() const { return _quad; }

protected:
    LayerColor();
    void updateQuadPositions();

    V3F_C4B_T2F_Quad _quad;
    BlendFunc _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    TrianglesCommand _command;
};

}  // namespace engine
