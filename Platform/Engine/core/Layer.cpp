/*
 * Builds window-sized grouping nodes and single-colour rectangles. The colour layer keeps a quad
 * in node space whose corners follow the content size and whose vertex colours follow the
 * displayed colour and opacity. Size changes and colour updates rewrite that quad, and draw hands
 * it to the renderer with the node's transform.
 */
#include "core/Layer.h"

#include "base/CreateHelpers.h"
#include "core/Director.h"
#include "render/Renderer.h"

namespace engine {

Layer::Layer() {
    // The position places the bottom left corner, while scaling and rotation still turn about the
    // centre set by the anchor below.
    _ignoreAnchorPointForPosition = true;
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Layer* Layer::create() {
    auto* l = new Layer();
    return autoreleasedIf(l, l->init());
}

bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

LayerColor::LayerColor() { updateQuadPositions(); }

LayerColor* LayerColor::create() {
    auto* l = new LayerColor();
    return autoreleasedIf(l, l->init());
}

LayerColor* LayerColor::create(const Color4B& color) {
    auto* l = new LayerColor();
    return autoreleasedIf(l, l->initWithColor(color));
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* l = new LayerColor();
    return autoreleasedIf(l, l->initWithColor(color, width, height));
}

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

// The window size is read once here, so a later change of the window does not resize the layer.
bool LayerColor::initWithColor(const Color4B& color) {
    Size s = Director::getInstance()->getWinSize();
    return initWithColor(color, s.width, s.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // Real and displayed values are written directly, without a parent's share, so updateColor has
    // to be called below. Adding the layer to a cascading parent multiplies that share in.
    _realColor = _displayedColor = Color3B(color.r, color.g, color.b);
    _realOpacity = _displayedOpacity = color.a;
    setContentSize(Size(width, height));
    updateColor();
    return true;
}

void LayerColor::changeWidth(float width) { setContentSize(Size(width, _contentSize.height)); }
void LayerColor::changeHeight(float height) { setContentSize(Size(_contentSize.width, height)); }
void LayerColor::changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }

void LayerColor::setContentSize(const Size& size) {
    Layer::setContentSize(size);
    updateQuadPositions();
}

void LayerColor::updateQuadPositions() {
    const float w = _contentSize.width, h = _contentSize.height;
    _quad.bl.vertices = Vec3(0, 0, 0);
    _quad.br.vertices = Vec3(w, 0, 0);
    _quad.tl.vertices = Vec3(0, h, 0);
    _quad.tr.vertices = Vec3(w, h, 0);
}

void LayerColor::updateColor() {
    const Color4B c(_displayedColor.r, _displayedColor.g, _displayedColor.b, _displayedOpacity);
    _quad.bl.colors = _quad.br.colors = _quad.tl.colors = _quad.tr.colors = c;
}

void LayerColor::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    // A fully clear layer queues no command.
    if (!renderer || _displayedOpacity == 0) return;
    _command.initQuad(_globalZOrder, 0, 0, _blendFunc, &_quad, transform, flags);
    renderer->addCommand(&_command);
}

}  // namespace engine
