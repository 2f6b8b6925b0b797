/*
 * Turns shape calls into coloured vertices in node space and queues them for the renderer as a
 * single custom command. Filled shapes end in addTriangle() and thin outlines in addLine(), so two
 * flat lists hold the geometry until clear(). draw() stores the transform and the renderer and
 * adds the command; the vertices are read later, when the command's function calls render(). The
 * tint by displayed colour and opacity is applied at that point on copies, so the stored colours
 * stay as they were given.
 */
#include "nodes/DrawNode.h"

#include <algorithm>
#include <cmath>

#include "base/CreateHelpers.h"
#include "gl/GLHeaders.h"
#include "render/GLRenderBackend.h"
#include "render/Renderer.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265359f;

// A zero-length vector gives the zero vector instead of a division by zero, so a band between two
// equal points becomes triangles without area.
Vec2 normalized(const Vec2& v) {
    const float len = std::sqrt(v.x * v.x + v.y * v.y);
    return len > 0 ? Vec2(v.x / len, v.y / len) : Vec2();
}

// Scales a product of two bytes back to a byte, rounding to nearest through the added 127. A
// factor of 255 returns the other value unchanged; 128 * 128 gives 16511 / 255 = 64.
uint8_t mul255(int a, int b) { return static_cast<uint8_t>((a * b + 127) / 255); }

// Enough segments that the chords stay within about a quarter point.
unsigned int segmentsFor(float radius) {
    const float r = std::fabs(radius);
    // About one segment per two units of circumference: radius 10 gives 31.4, so 32 segments.
    // Radius 1 is raised from 4 to 12 and radius 100 is held at 128.
    const auto n = static_cast<unsigned int>(std::ceil(2 * kPi * r / 2.0f));
    return std::clamp(n, 12u, 128u);
}
// Twice the signed area of triangle o, a, b, positive when it runs counter-clockwise: (0,0),
// (1,0), (0,1) gives 1. Zero means the three points are on one line.
float cross(const Vec2& o, const Vec2& a, const Vec2& b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// p inside or on the triangle abc of orientation sign s.
bool inTriangle(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c, float s) {
    // Multiplying by s lets the same three edge tests serve both windings.
    return cross(a, b, p) * s >= 0 && cross(b, c, p) * s >= 0 && cross(c, a, p) * s >= 0;
}
}  // namespace

// Returns indices into the caller's points, three per triangle, or nothing for fewer than three
// points. Each path yields n - 2 triangles, so a square gives 6 indices.
std::vector<size_t> DrawNode::triangulate(const std::vector<Vec2>& points) {
    std::vector<size_t> out;
    const size_t n = points.size();
    if (n < 3) return out;
    double area2 = 0;
    for (size_t i = 0; i < n; ++i) {
        const Vec2& a = points[i];
        const Vec2& b = points[(i + 1) % n];
        // The shoelace sum is twice the signed area, and its sign tells the winding: (0,0), (2,0),
        // (0,2) sums to 4, so s is 1. Doubles limit the loss when large coordinates nearly cancel.
        area2 += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    const float s = area2 < 0 ? -1.0f : 1.0f;
    bool convex = true;
    // Convex here means that no corner turns against the winding; flat corners are accepted.
    for (size_t i = 0; i < n && convex; ++i)
        convex = cross(points[i], points[(i + 1) % n], points[(i + 2) % n]) * s >= 0;
    auto fan = [&](const std::vector<size_t>& idx) {
        // Entries 0, 1, 2, 3 become triangles 0,1,2 and 0,2,3. Ear clipping reuses this for
        // whatever is left in its own index list.
        for (size_t i = 1; i + 1 < idx.size(); ++i) out.insert(out.end(), {idx[0], idx[i], idx[i + 1]});
    };
    std::vector<size_t> idx(n);
    for (size_t i = 0; i < n; ++i) idx[i] = i;
    if (convex) {
        fan(idx);  // as always: a fan from the first point
        return out;
    }
    // Ear clipping: cut off a convex corner whose triangle holds no other
    // remaining point, until a triangle is left.
    while (idx.size() > 3) {
        const size_t m = idx.size();
        bool cut = false;
        for (size_t k = 0; k < m && !cut; ++k) {
            // Neighbours wrap round the shrinking ring. m is added before 1 is taken away because
            // the indices are unsigned and k may be 0.
            const size_t ip = idx[(k + m - 1) % m], ic = idx[k], in = idx[(k + 1) % m];
            const Vec2 &a = points[ip], &b = points[ic], &c = points[in];
            if (cross(a, b, c) * s <= 0) continue;  // reflex or flat corner
            bool empty = true;
            for (size_t j = 0; j < m && empty; ++j) {
                const size_t q = idx[j];
                if (q == ip || q == ic || q == in) continue;
                const Vec2& p = points[q];
                // A repeated point lying exactly on a corner would count as inside, since
                // inTriangle() includes the edges, and would block a valid ear. It is therefore
                // skipped by position as well as by index.
                if ((p.x == a.x && p.y == a.y) || (p.x == b.x && p.y == b.y) || (p.x == c.x && p.y == c.y)) continue;
                empty = !inTriangle(p, a, b, c, s);
            }
            if (!empty) continue;
            out.insert(out.end(), {ip, ic, in});
            // Only the ring shrinks; points keeps its numbering, so the indices already written
            // stay right. The search then starts again because the neighbours have changed.
            idx.erase(idx.begin() + static_cast<long>(k));
            cut = true;
        }
        // If no ear was found the ring keeps its size, and without this exit the outer loop would
        // never end.
        if (!cut) {
            // Not a simple polygon (it crosses itself): the rest as a fan.
            fan(idx);
            return out;
        }
    }
    out.insert(out.end(), {idx[0], idx[1], idx[2]});
    return out;
}

DrawNode* DrawNode::create() {
    auto* d = new DrawNode();
    return autoreleasedIf(d, d->init());
}

bool DrawNode::init() {
    if (!Node::init()) return false;
    // Set once here, while draw() only refreshes the order and transform. The command is a member
    // of this node, so the captured pointer lives as long as the command does.
    _command.func = [this] {
        // The renderer this was submitted to is the director's or the one
        // given to visit; either way it executes on the current backend.
        if (_pendingRenderer) render(_pendingRenderer);
    };
    return true;
}

// Shapes pile up across frames, so code that redraws a changing shape has to call this first. The
// tinted copies are left alone; tinted() overwrites them when it next needs them.
void DrawNode::clear() {
    _triangles.clear();
    _lines.clear();
}

void DrawNode::addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4B& color) {
    // Triangles share no vertices, which keeps the list a multiple of three, as GL_TRIANGLES
    // expects.
    for (const Vec2* p : {&a, &b, &c}) {
        V3F_C4B_T2F v;
        v.vertices = Vec3(p->x, p->y, 0);
        v.colors = color;
        _triangles.push_back(v);
    }
}

void DrawNode::addFan(const std::vector<Vec2>& points, const Color4B& color) {
    for (size_t i = 1; i + 1 < points.size(); ++i) addTriangle(points[0], points[i], points[i + 1], color);
}

void DrawNode::addBand(const Vec2& from, const Vec2& to, float halfWidth, const Color4B& color) {
    const Vec2 d = normalized(to - from);
    // n is the direction turned a quarter left and scaled. From (0,0) to (10,0) with half-width 2,
    // n is (0,2) and the band's corners are (0,-2), (10,-2), (0,2) and (10,2).
    const Vec2 n(-d.y * halfWidth, d.x * halfWidth);
    addTriangle(from - n, to - n, from + n, color);
    addTriangle(to + n, from + n, to - n, color);
}

void DrawNode::addLine(const Vec2& a, const Vec2& b, const Color4B& color) {
    for (const Vec2* p : {&a, &b}) {
        V3F_C4B_T2F v;
        v.vertices = Vec3(p->x, p->y, 0);
        v.colors = color;
        _lines.push_back(v);
    }
}

void DrawNode::drawPolygon(const Vec2* vertices, size_t count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    if (!vertices || count < 3) return;
    std::vector<Vec2> points(vertices, vertices + count);
    if (fillColor.a > 0) {
        const Color4B fill(fillColor);
        const std::vector<size_t> tri = triangulate(points);
        for (size_t i = 0; i + 2 < tri.size(); i += 3) addTriangle(points[tri[i]], points[tri[i + 1]], points[tri[i + 2]], fill);
    }
    // The border goes into the same list after the fill, so it is drawn on top of the fill's edge.
    if (borderWidth > 0 && borderColor.a > 0) {
        const Color4B border(borderColor);
        for (size_t i = 0; i < count; ++i) {
            addBand(points[i], points[(i + 1) % count], borderWidth, border);
            drawDot(points[i], borderWidth, borderColor);  // fills the joints
        }
    }
}

void DrawNode::drawSolidPoly(const Vec2* vertices, size_t count, const Color4F& color) {
    drawPolygon(vertices, count, color, 0, Color4F(0, 0, 0, 0));
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    const Vec2 p[4] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    drawSolidPoly(p, 4, color);
}

void DrawNode::drawTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color) {
    addTriangle(a, b, c, Color4B(color));
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    // Written as a negation so that NaN also takes the thin-line path.
    if (!(radius > 0)) {
        drawLine(from, to, color);
        return;
    }
    addBand(from, to, radius, Color4B(color));
    drawDot(from, radius, color);
    drawDot(to, radius, color);
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
    drawSolidCircle(position, radius, segmentsFor(radius), color);
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, unsigned int segments, const Color4F& color) {
    if (!(radius > 0) || segments < 3) return;
    std::vector<Vec2> points;
    points.reserve(segments);
    for (unsigned int i = 0; i < segments; ++i) {
        // Points run counter-clockwise from the right-hand side, and the first is not repeated at
        // the end. Four segments of radius 1 give (1,0), (0,1), (-1,0), (0,-1) about the centre.
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        points.emplace_back(center.x + radius * std::cos(a), center.y + radius * std::sin(a));
    }
    addFan(points, Color4B(color));
}

void DrawNode::drawPoint(const Vec2& position, float pointSize, const Color4F& color) {
    // Sizes below 1 are raised to 1. Size 4 at (10,10) covers 8 to 12 on both axes.
    const float h = std::max(pointSize, 1.0f) / 2;
    drawSolidRect(position - Vec2(h, h), position + Vec2(h, h), color);
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) { addLine(from, to, Color4B(color)); }

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    const Vec2 p[4] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    drawPoly(p, 4, true, color);
}

void DrawNode::drawPoly(const Vec2* vertices, size_t count, bool closed, const Color4F& color) {
    if (!vertices || count < 2) return;
    const Color4B c(color);
    for (size_t i = 0; i + 1 < count; ++i) addLine(vertices[i], vertices[i + 1], c);
    // With two points the closing line would only retrace the first one.
    if (closed && count > 2) addLine(vertices[count - 1], vertices[0], c);
}

void DrawNode::drawCircle(const Vec2& center, float radius, unsigned int segments, const Color4F& color) {
    if (!(radius > 0) || segments < 3) return;
    std::vector<Vec2> points;
    for (unsigned int i = 0; i < segments; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        points.emplace_back(center.x + radius * std::cos(a), center.y + radius * std::sin(a));
    }
    drawPoly(points.data(), points.size(), true, color);
}

const std::vector<V3F_C4B_T2F>& DrawNode::tinted(const std::vector<V3F_C4B_T2F>& source,
                                                 std::vector<V3F_C4B_T2F>& out) {
    // With no tint the source itself is returned and nothing is copied. Otherwise the result
    // refers to out, so render() passes a separate buffer for each list, as it holds both results
    // at once.
    if (_displayedOpacity == 255 && _displayedColor == Color3B::WHITE) return source;
    out = source;
    for (V3F_C4B_T2F& v : out) {
        v.colors = Color4B(mul255(v.colors.r, _displayedColor.r), mul255(v.colors.g, _displayedColor.g),
                           mul255(v.colors.b, _displayedColor.b), mul255(v.colors.a, _displayedOpacity));
    }
    return out;
}

void DrawNode::render(Renderer* renderer) {
    GLRenderBackend* gl = GLRenderBackend::from(renderer);
    if (!gl) return;
    const auto& tris = tinted(_triangles, _drawTriangles);
    const auto& lines = tinted(_lines, _drawLines);
    // Triangles go first, so thin lines lie over filled shapes whatever order they were added in.
    if (!tris.empty()) gl->drawImmediate(GL_TRIANGLES, tris.data(), tris.size(), _drawTransform, _blendFunc);
    if (!lines.empty()) gl->drawImmediate(GL_LINES, lines.data(), lines.size(), _drawTransform, _blendFunc, 0, _lineWidth);
}

void DrawNode::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    if (!renderer || (_triangles.empty() && _lines.empty())) return;
    // Kept in a member because render() runs after this call has returned.
    _drawTransform = transform;
    _pendingRenderer = renderer;
    _command.init(_globalZOrder, transform, flags);
    renderer->addCommand(&_command);
}

}  // namespace engine
