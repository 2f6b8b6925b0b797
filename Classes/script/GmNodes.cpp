/*
 * Builds mask and outline nodes out of fill sprites and line segments. Each setter first drops the
 * node's children and then makes new ones, so it can be called again with another size. Shapes run
 * from the top-left corner downwards, which in node space means negative y.
 */
#include "script/GmNodes.h"

#include "nodes/ClippingNode.h"
#include "nodes/DrawNode.h"
#include "ui/GraphicUtils.h"
#include "ui/GameSprite.h"

namespace {

// Clamped before the cast, which alone would wrap: 300 gives 255 here, not 44, and -5 gives 0.
uint8_t alphaByte(int alpha) { return static_cast<uint8_t>(alpha < 0 ? 0 : (alpha > 255 ? 255 : alpha)); }

}  // namespace

GameSprite* CGmFocusMask::makeFill(const engine::Rect& rect, const engine::Color3B& colour, int alpha) {
    removeAllChildrenWithCleanup(true);
    // These point at nodes the line above has removed, so they are cleared with them; a failed
    // build then leaves both null.
    _fill = nullptr;
    _clipper = nullptr;
    _size = rect.size;
    setAnchorPoint(engine::Vec2(0, 1));
    setPositionUI(rect.origin.x, rect.origin.y);
    GameSprite* fill = GraphicUtils::getFillSprite(0, 0, rect.size.width, rect.size.height, colour, alpha);
    if (!fill) return nullptr;
    fill->setAnchorPoint(engine::Vec2(0, 1));
    fill->setPosition(engine::Vec2(0, 0));
    fill->setOpacity(alphaByte(alpha));
    return fill;
}

void CGmFocusMask::setMask(const engine::Rect& rect, const engine::Color3B& colour, int alpha) {
    GameSprite* fill = makeFill(rect, colour, alpha);
    if (!fill) return;
    addChild(fill);
    _fill = fill;
}

void CGmFocusMask::setFocusMask(const engine::Rect& rect, const engine::Color3B& colour, int alpha,
                                const engine::Rect& hole) {
    GameSprite* fill = makeFill(rect, colour, alpha);
    if (!fill) return;
    GameSprite* stencil = GraphicUtils::getFillSprite(0, 0, hole.size.width, hole.size.height, colour, 255);
    if (!stencil) return;
    stencil->setAnchorPoint(engine::Vec2(0, 1));
    // UI y grows downwards and node y upwards, hence the sign: a hole at (10, 20) puts the
    // stencil's top-left corner at (10, -20).
    stencil->setPosition(engine::Vec2(hole.origin.x, -hole.origin.y));
    engine::ClippingNode* clipper = engine::ClippingNode::create(stencil);
    if (!clipper) return;
    clipper->setInverted(true);
    clipper->addChild(fill);
    addChild(clipper);
    _clipper = clipper;
    _fill = fill;
}

void CGmDrawRect::setRect(float width, float height) {
    removeAllChildrenWithCleanup(true);
    setContentSize(engine::Size(width, height));
    const engine::Color4F yellow(1, 1, 0, 1);
    const engine::Vec2 corners[4] = {{0, 0}, {width, 0}, {width, -height}, {0, -height}};
    for (int i = 0; i < 4; ++i) {
        engine::DrawNode* line = engine::DrawNode::create();
        if (!line) continue;
        // The index wraps, so the fourth segment runs from corner 3 back to corner 0.
        line->drawSegment(corners[i], corners[(i + 1) % 4], kLineRadius, yellow);
        addChild(line);
    }
}
