/*
 * Shows part of a sprite, cut as a bar or a radial sweep by a percentage, and supplies the actions
 * that animate that percentage. The setters lead to rebuild(), which refills the mesh through
 * buildBar() or buildRadial(). Both work in a unit square over the sprite, (0,0) at bottom left
 * and (1,1) at top right, and vertexAt() turns such a point into a vertex by blending the corners
 * of the sprite's quad. draw() only queues the stored mesh, so a change made to the sprite's quad
 * itself appears after the next rebuild.
 */
#include "nodes/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "base/CreateHelpers.h"
#include "base/Log.h"
#include "nodes/Sprite.h"
#include "render/Renderer.h"
#include "texture/Texture2D.h"

namespace engine {

namespace {
constexpr float kTwoPi = 6.28318530718f;

// The difference is taken as an int and may be negative; t has to stay within 0 to 1 for the
// result to fit a byte. From 100 to 200 at 0.25 gives 125.
uint8_t lerpByte(uint8_t a, uint8_t b, float t) { return static_cast<uint8_t>(std::lround(a + (b - a) * t)); }

Color4B lerpColor(const Color4B& a, const Color4B& b, float t) {
    return Color4B(lerpByte(a.r, b.r, t), lerpByte(a.g, b.g, t), lerpByte(a.b, b.b, t), lerpByte(a.a, b.a, t));
}

// Position, texture coordinates and colour move by the same t, so the picture stays in place where
// it is cut instead of being squeezed.
V3F_C4B_T2F lerpVertex(const V3F_C4B_T2F& a, const V3F_C4B_T2F& b, float t) {
    V3F_C4B_T2F v;
    v.vertices = Vec3(a.vertices.x + (b.vertices.x - a.vertices.x) * t, a.vertices.y + (b.vertices.y - a.vertices.y) * t,
                      a.vertices.z + (b.vertices.z - a.vertices.z) * t);
    v.texCoords = Tex2F(a.texCoords.u + (b.texCoords.u - a.texCoords.u) * t,
                        a.texCoords.v + (b.texCoords.v - a.texCoords.v) * t);
    v.colors = lerpColor(a.colors, b.colors, t);
    return v;
}

uint8_t mul255(int a, int b) { return static_cast<uint8_t>((a * b + 127) / 255); }
}  // namespace

ProgressTimer::ProgressTimer() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

ProgressTimer::~ProgressTimer() {
    if (_sprite) _sprite->release();
}

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* p = new ProgressTimer();
    return autoreleasedIf(p, p->initWithSprite(sprite));
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!Node::init()) return false;
    _percentage = 0;
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    // Passing the current sprite again skips the reference counting but still refreshes the size
    // and the mesh, which picks up changes made to that sprite.
    if (sprite != _sprite) {
        if (sprite) sprite->retain();
        if (_sprite) _sprite->release();
        _sprite = sprite;
    }
    setContentSize(_sprite ? _sprite->getContentSize() : Size());
    rebuild();
}

void ProgressTimer::setType(Type type) {
    if (type == _type) return;
    _type = type;
    rebuild();
}

void ProgressTimer::setPercentage(float percentage) {
    // NaN and both infinities become 0; clamp alone would let NaN through into the geometry.
    const float p = std::isfinite(percentage) ? std::clamp(percentage, 0.0f, 100.0f) : 0.0f;
    // An empty mesh is rebuilt even when the value has not changed.
    if (p == _percentage && !_vertices.empty()) return;
    _percentage = p;
    rebuild();
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    // buildRadial() relies on the midpoint lying within the unit square: its distances to the
    // edges are then never negative.
    _midpoint = Vec2(std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f));
    rebuild();
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    _barChangeRate = Vec2(std::clamp(rate.x, 0.0f, 1.0f), std::clamp(rate.y, 0.0f, 1.0f));
    rebuild();
}

void ProgressTimer::setReverseDirection(bool reverse) {
    if (reverse == _reverseDirection) return;
    _reverseDirection = reverse;
    rebuild();
}

V3F_C4B_T2F ProgressTimer::vertexAt(float x, float y) const {
    const V3F_C4B_T2F_Quad& q = _sprite->getQuad();
    // Blends along the bottom and top edges by x, then between the two results by y; (0.5, 0) is
    // the middle of the bottom edge.
    V3F_C4B_T2F v = lerpVertex(lerpVertex(q.bl, q.br, x), lerpVertex(q.tl, q.tr, x), y);
    // The sprite's colours under this node's displayed colour and opacity.
    const bool premultiplied = _sprite->getTexture() && _sprite->getTexture()->hasPremultipliedAlpha();
    const uint8_t o = _displayedOpacity;
    v.colors = Color4B(mul255(v.colors.r, _displayedColor.r), mul255(v.colors.g, _displayedColor.g),
                       mul255(v.colors.b, _displayedColor.b), mul255(v.colors.a, o));
    // With a premultiplied texture the colour channels have to fade along with alpha. White at
    // opacity 128 becomes 128 in all four channels, where a straight texture keeps 255 in the
    // colours.
    if (premultiplied) {
        v.colors.r = mul255(v.colors.r, o);
        v.colors.g = mul255(v.colors.g, o);
        v.colors.b = mul255(v.colors.b, o);
    }
    return v;
}

void ProgressTimer::addTriangle(const Vec2& a, const Vec2& b, const Vec2& c) {
    for (const Vec2* p : {&a, &b, &c}) {
        // The index is taken before the vertex is added, so the current size is that vertex's
        // position.
        _indices.push_back(static_cast<uint16_t>(_vertices.size()));
        _vertices.push_back(vertexAt(p->x, p->y));
    }
}

void ProgressTimer::addRect(float x0, float y0, float x1, float y1) {
    // Drops strips without width or height, so buildBar() can pass its pieces without checking
    // them.
    if (x1 <= x0 || y1 <= y0) return;
    addTriangle(Vec2(x0, y0), Vec2(x1, y0), Vec2(x0, y1));
    addTriangle(Vec2(x1, y1), Vec2(x0, y1), Vec2(x1, y0));
}

void ProgressTimer::rebuild() {
    _vertices.clear();
    _indices.clear();
    // vertexAt() uses the sprite unchecked, so this test has to come before either builder. The
    // mesh is then empty and draw() adds no command.
    if (!_sprite) return;
    if (_type == Type::BAR) buildBar();
    else buildRadial();
}

void ProgressTimer::buildBar() {
    const float alpha = _percentage / 100.0f;
    // Along an axis with rate 1 the covered length is alpha; with rate 0 it is 1.
    const Vec2 half((1.0f - _barChangeRate.x + alpha * _barChangeRate.x) * 0.5f,
                    (1.0f - _barChangeRate.y + alpha * _barChangeRate.y) * 0.5f);
    // At 25 percent a midpoint x of 0.5 gives 0.375 to 0.625. A midpoint of 0 gives -0.125 to
    // 0.125, which the next step shifts to 0 to 0.25, so the bar grows from the left edge.
    Vec2 lo = _midpoint - half, hi = _midpoint + half;
    // Pushed back inside the sprite, keeping the length.
    if (lo.x < 0) { hi.x -= lo.x; lo.x = 0; }
    if (hi.x > 1) { lo.x -= hi.x - 1; hi.x = 1; }
    if (lo.y < 0) { hi.y -= lo.y; lo.y = 0; }
    if (hi.y > 1) { lo.y -= hi.y - 1; hi.y = 1; }
    // The shifts can leave a tiny rounding error outside the square; this trims it.
    lo = Vec2(std::max(lo.x, 0.0f), std::max(lo.y, 0.0f));
    hi = Vec2(std::min(hi.x, 1.0f), std::min(hi.y, 1.0f));
    if (!_reverseDirection) {
        addRect(lo.x, lo.y, hi.x, hi.y);
        return;
    }
    // Everything outside [lo, hi]: full-height columns left and right, and
    // the parts below and above it between them.
    addRect(0, 0, lo.x, 1);
    // With lo.x 0.375, hi.x 0.625 and full height, the left and right columns remain and the two
    // middle pieces have no height. Reversed, 25 percent therefore shows the other 75.
    addRect(hi.x, 0, 1, 1);
    addRect(lo.x, 0, hi.x, lo.y);
    addRect(lo.x, hi.y, hi.x, 1);
}

// Builds a fan of triangles about the midpoint from twelve o'clock to the end angle, bending at
// each corner of the square that the sweep has passed.
void ProgressTimer::buildRadial() {
    const float alpha = _percentage / 100.0f;
    if (alpha <= 0) return;
    const Vec2 c = _midpoint;
    // At 100 percent the end ray coincides with the start ray, so the full turn is built from the
    // corners instead.
    if (alpha >= 1) {
        // The full sprite, as a fan around the midpoint so it stays one mesh.
        const Vec2 corners[4] = {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
        for (int i = 0; i < 4; ++i) addTriangle(c, corners[i], corners[(i + 1) % 4]);
        return;
    }
    const float sign = _reverseDirection ? -1.0f : 1.0f;
    // Angle from twelve o'clock in the sweep's direction, in [0, 2pi).
    auto angleOf = [&](const Vec2& p) {
        // Passing x first and y second measures the angle from straight up, growing clockwise, and
        // sign mirrors it. A point directly right of the midpoint is at a quarter turn, or three
        // quarters in reverse.
        float a = std::atan2(sign * (p.x - c.x), p.y - c.y);
        if (a < 0) a += kTwoPi;
        return a;
    };
    const float end = alpha * kTwoPi;
    // Where a ray from the midpoint at angle a leaves the unit square.
    auto boundaryAt = [&](float a) {
        const float dx = sign * std::sin(a), dy = std::cos(a);
        // The nearest edge in the ray's direction wins; the small thresholds skip edges the ray
        // runs almost parallel to. From (0.5, 0.5) at an eighth of a turn both distances are about
        // 0.707, which meets the corner (1, 1).
        float t = 1e9f;
        if (dx > 1e-7f) t = std::min(t, (1 - c.x) / dx);
        if (dx < -1e-7f) t = std::min(t, -c.x / dx);
        if (dy > 1e-7f) t = std::min(t, (1 - c.y) / dy);
        if (dy < -1e-7f) t = std::min(t, -c.y / dy);
        return Vec2(std::clamp(c.x + dx * t, 0.0f, 1.0f), std::clamp(c.y + dy * t, 0.0f, 1.0f));
    };
    struct Corner {
        Vec2 p;
        float a;
    };
    std::vector<Corner> corners;
    for (const Vec2& p : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        if (p.x == c.x && p.y == c.y) continue;  // the midpoint itself
        const float a = angleOf(p);
        // Corners on the start or end ray are left out, since boundaryAt() supplies those points.
        if (a > 0 && a < end) corners.push_back({p, a});
    }
    // The corners are listed counter-clockwise from the bottom left, so they must be put in sweep
    // order or the fan would fold over itself.
    std::sort(corners.begin(), corners.end(), [](const Corner& x, const Corner& y) { return x.a < y.a; });
    // A centred 25 percent sweep starts at (0.5, 1), passes the corner (1, 1) and ends at (1,
    // 0.5), which makes two triangles.
    Vec2 previous = boundaryAt(0);
    for (const Corner& k : corners) {
        addTriangle(c, previous, k.p);
        previous = k.p;
    }
    addTriangle(c, previous, boundaryAt(end));
}

// Colour and opacity are stored in the vertices, so a change only shows once they are rebuilt.
void ProgressTimer::updateColor() { rebuild(); }

void ProgressTimer::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    if (!renderer || !_sprite || _indices.empty()) return;
    TrianglesCommand::Triangles t;
    t.verts = _vertices.data();
    t.vertCount = _vertices.size();
    t.indices = _indices.data();
    t.indexCount = _indices.size();
    Texture2D* texture = _sprite->getTexture();
    // The sprite's own blend function is used because vertexAt() prepared the colours to suit its
    // texture.
    _command.init(_globalZOrder, texture ? texture->getName() : 0, 0, _sprite->getBlendFunc(), t, transform, flags);
    renderer->addCommand(&_command);
}

// ---------------------------------------------------------------- actions

ProgressTo::ProgressTo(float duration, float percent) : ActionInterval(duration), _to(percent) {}
ProgressTo* ProgressTo::create(float duration, float percent) { return makeAutoreleased<ProgressTo>(duration, percent); }
// The starting value is not copied, as it is read from the target on each start.
ProgressTo* ProgressTo::clone() const { return create(_duration, _to); }

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* timer = dynamic_cast<ProgressTimer*>(target);
    // The run begins at whatever the timer shows now; on any other node update() does nothing.
    _from = timer ? timer->getPercentage() : 0;
}

void ProgressTo::update(float t) {
    // From 20 to 100, t = 0.25 sets 40. Values outside 0 to 100 are clamped by setPercentage().
    if (auto* timer = dynamic_cast<ProgressTimer*>(_target)) timer->setPercentage(_from + (_to - _from) * t);
}

ProgressFromTo::ProgressFromTo(float duration, float fromPercent, float toPercent)
    : ActionInterval(duration), _from(fromPercent), _to(toPercent) {}
ProgressFromTo* ProgressFromTo::create(float duration, float fromPercent, float toPercent) {
    return makeAutoreleased<ProgressFromTo>(duration, fromPercent, toPercent);
}
ProgressFromTo* ProgressFromTo::clone() const { return create(_duration, _from, _to); }
ProgressFromTo* ProgressFromTo::reverse() const { return create(_duration, _to, _from); }

void ProgressFromTo::update(float t) {
    // The start value is fixed, so the timer jumps to it at t = 0 whatever it showed before.
    if (auto* timer = dynamic_cast<ProgressTimer*>(_target)) timer->setPercentage(_from + (_to - _from) * t);
}

}  // namespace engine
