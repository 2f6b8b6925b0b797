/*
 * Regenerates the outline geometry from the stored rectangle just before each draw, so the setters
 * only need to store values.
 */
#include "ui/GlDrawRect.h"

#include "common/Coord.h"

using namespace engine;

GlDrawRect::GlDrawRect(float x, float y, float width, float height, int32_t lineCount, const Color3B& colour)
    : _x(x), _y(y), _width(width), _height(height), _lineCount(lineCount), _colour(colour) {
    init();
    autorelease();
}

void GlDrawRect::drawRect() {
    // Without this the lines of earlier frames would pile up.
    clear();
    setLineWidth(1);
    const Color4F colour(Color4B(_colour.r, _colour.g, _colour.b, 255));
    const Vec2 origin = Coord::UItoCCS(Vec2(_x, _y));
    float x0 = origin.x, y0 = origin.y, w = _width, h = _height;
    for (int32_t i = 0; i < _lineCount; ++i) {
        const Vec2 points[5] = {Vec2(x0, y0), Vec2(x0 + w, y0), Vec2(x0 + w, y0 - h), Vec2(x0, y0 - h), Vec2(x0, y0)};
        drawPoly(points, 5, false, colour);
        x0 += 0.5f;
        y0 -= 0.5f;
        // The size shrinks by twice the inset: 10 wide at x 0 becomes 9 wide at 0.5, ending at
        // 9.5.
        w -= 1;
        h -= 1;
    }
}

void GlDrawRect::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    drawRect();
    DrawNode::draw(renderer, transform, flags);
}
