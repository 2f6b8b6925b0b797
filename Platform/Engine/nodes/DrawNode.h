#pragma once
#include <vector>
#include "core/Node.h"
#include "render/RenderCommand.h"

namespace engine {

// Shapes drawn with vertex colours through the renderer's immediate path:
// filled polygons (any simple polygon, concave ones too) with an optional border, thick segments with
// round ends, dots, rectangles, circles and one-pixel lines. Everything is
// kept until clear(). Colours are straight (not premultiplied) and are
// multiplied by the node's displayed colour and opacity when drawn.
class DrawNode : public Node {
public:
    static DrawNode* create();
    bool init() override;

    // Border of borderWidth on each side of the outline when borderWidth > 0
    // and the border colour is not fully transparent.
    void drawPolygon(const Vec2* vertices, size_t count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawSolidPoly(const Vec2* vertices, size_t count, const Color4F& color);
    // Triangles (index triples) covering a simple polygon of either winding:
    // a fan from the first point when it is convex, ear clipping otherwise
    // (a polygon that crosses itself ends as a fan).
    static std::vector<size_t> triangulate(const std::vector<Vec2>& points);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color);
    // A band of half-width radius from one point to the other, with round ends.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawDot(const Vec2& position, float radius, const Color4F& color);
    void drawSolidCircle(const Vec2& center, float radius, unsigned int segments, const Color4F& color);
    // A filled square of the given size in points.
    void drawPoint(const Vec2& position, float pointSize, const Color4F& color);

    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawPoly(const Vec2* vertices, size_t count, bool closed, const Color4F& color);
    void drawCircle(const Vec2& center, float radius, unsigned int segments, const Color4F& color);

    void clear();

    void setLineWidth(float width) { _lineWidth = width > 0 ? width : 1.0f; }
    float getLineWidth() const { return _lineWidth; }
    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    // Geometry so far, node space: three vertices a triangle, two a line.
    const std::vector<V3F_C4B_T2F>& getTriangleVertices() const { return _triangles; }
    const std::vector<V3F_C4B_T2F>& getLineVertices() const { return _lines; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    DrawNode() = default;
    void addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4B& color);
    void addFan(const std::vector<Vec2>& points, const Color4B& color);
    void addBand(const Vec2& from, const Vec2& to, float halfWidth, const Color4B& color);
    void addLine(const Vec2& a, const Vec2& b, const Color4B& color);
    void render(Renderer* renderer);
    const std::vector<V3F_C4B_T2F>& tinted(const std::vector<V3F_C4B_T2F>& source, std::vector<V3F_C4B_T2F>& out);

    std::vector<V3F_C4B_T2F> _triangles;
    std::vector<V3F_C4B_T2F> _lines;
    std::vector<V3F_C4B_T2F> _drawTriangles, _drawLines;  // tinted copies for the frame
    float _lineWidth = 1.0f;
    BlendFunc _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    CustomCommand _command;
    Mat4 _drawTransform;
    Renderer* _pendingRenderer = nullptr;  // the renderer of the last draw
};

}  // namespace engine
