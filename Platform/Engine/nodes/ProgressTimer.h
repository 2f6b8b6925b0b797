#pragma once
#include <vector>
#include "core/ActionInterval.h"
#include "core/Node.h"
#include "render/RenderCommand.h"

namespace engine {

class Sprite;

// Shows part of a sprite by a percentage (0..100).
//
// BAR: the visible part is a rectangle around the midpoint (fractions of the
// sprite, (0,0) bottom left) that grows along the axes whose change rate is
// 1 and fills the whole sprite along those with rate 0; a bar from the left
// is midpoint (0, y) with rate (1, 0). Reversed, the bar shows the part the
// rectangle does not cover.
//
// RADIAL: a sweep around the midpoint starting at twelve o'clock, clockwise
// (counter-clockwise when reversed).
//
// The sprite is not part of the tree; its texture, rectangle, colours and
// blend function are used, multiplied by this node's displayed colour and
// opacity.
class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return _sprite; }
    void setType(Type type);
    Type getType() const { return _type; }
    // Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return _percentage; }
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return _midpoint; }
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return _barChangeRate; }
    void setReverseDirection(bool reverse);
    bool isReverseDirection() const { return _reverseDirection; }
    void setReverseProgress(bool reverse) { setReverseDirection(reverse); }

    // Triangles as drawn (node space), three vertices each.
    const std::vector<V3F_C4B_T2F>& getVertices() const { return _vertices; }

    void updateColor() override;
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    ProgressTimer();
    ~ProgressTimer() override;
    void rebuild();
    // A point of the sprite's quad at fractions (x, y), bilinear in position,
    // texture coordinate and colour.
    V3F_C4B_T2F vertexAt(float x, float y) const;
    void addTriangle(const Vec2& a, const Vec2& b, const Vec2& c);
    void addRect(float x0, float y0, float x1, float y1);
    void buildBar();
    void buildRadial();

    Sprite* _sprite = nullptr;  // retained
    Type _type = Type::RADIAL;
    float _percentage = 0;
    Vec2 _midpoint = Vec2(0.5f, 0.5f);
    Vec2 _barChangeRate = Vec2(1, 1);
    bool _reverseDirection = false;
    std::vector<V3F_C4B_T2F> _vertices;
    std::vector<uint16_t> _indices;
    TrianglesCommand _command;
};

// Moves a ProgressTimer's percentage to a value over a duration.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percent);
    ProgressTo(float duration, float percent);
    ProgressTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float _to;
    float _from = 0;
};

// From one percentage to another; reversible.
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercent, float toPercent);
    ProgressFromTo(float duration, float fromPercent, float toPercent);
    ProgressFromTo* clone() const override;
    ProgressFromTo* reverse() const override;
    void update(float t) override;

private:
    float _from, _to;
};

}  // namespace engine
