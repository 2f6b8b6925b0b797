#pragma once
#include "base/Types.h"
#include "script/WNode.h"

class GameSprite;
namespace engine { class ClippingNode; class DrawNode; }

// A coloured rectangle over the stage, its top-left corner at the mask's
// place, optionally with a rectangular hole. The fill is what fades.
class CGmFocusMask : public WNode {
public:
    static CGmFocusMask* create() { return TAutoRelease<CGmFocusMask, WNode>::create(); }
    // The mask's corner at the UI point (rect x, rect y); a fill of the
    // rectangle's size, colour and alpha.
    void setMask(const engine::Rect& rect, const engine::Color3B& colour, int alpha);
    // The same fill drawn everywhere but the hole, a rectangle in the
    // fill's own UI space (from its top-left corner).
    void setFocusMask(const engine::Rect& rect, const engine::Color3B& colour, int alpha, const engine::Rect& hole);
    // The fill; null before a mask is set or once forgotten.
    GameSprite* getRect() const { return _fill; }
    void forgetRect() { _fill = nullptr; }
    const engine::Size& getMaskSize() const { return _size; }
    engine::ClippingNode* getClipper() const { return _clipper; }

private:
    GameSprite* makeFill(const engine::Rect& rect, const engine::Color3B& colour, int alpha);

    engine::Size _size;
    GameSprite* _fill = nullptr;          // a child (or the clipper's)
    engine::ClippingNode* _clipper = nullptr;
};

// A yellow outline of a rectangle: four segments of radius 2.5 from the
// node's top-left corner.
class CGmDrawRect : public WNode {
public:
    static constexpr float kLineRadius = 2.5f;
    static CGmDrawRect* create() { return TAutoRelease<CGmDrawRect, WNode>::create(); }
    // Content size (width, height) and the four line children.
    void setRect(float width, float height);
};
