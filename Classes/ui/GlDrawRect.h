#pragma once
#include <cstdint>

#include "base/Types.h"
#include "nodes/DrawNode.h"

// A rectangle outlined with one-unit lines, lineCount times, each outline
// half a unit inside the one before. Position and size are in UI space; the
// outlines are rebuilt from them every time the node draws.
class GlDrawRect : public engine::DrawNode {
public:
    // Handed to the deferred release.
    GlDrawRect(float x, float y, float width, float height, int32_t lineCount, const engine::Color3B& colour);

    float getX() const { return _x; }
    void setX(float x) { _x = x; }
    float getY() const { return _y; }
    void setY(float y) { _y = y; }
    float getWidth() const { return _width; }
    void setWidth(float width) { _width = width; }
    float getHeight() const { return _height; }
    void setHeight(float height) { _height = height; }
    // The line colour; the node's own tint stays white so it is not applied twice.
    const engine::Color3B& getColor() const { return _colour; }
    void setColor(const engine::Color3B& colour) override { _colour = colour; }
    int32_t getLineCount() const { return _lineCount; }
    void setLineCount(int32_t count) { _lineCount = count; }
    void setPos(float x, float y) { _x = x, _y = y; }
    void setSize(float width, float height) { _width = width, _height = height; }

    // The outlines as lines of the draw node (engine space).
    void drawRect();
    using engine::DrawNode::drawRect;
    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;

private:
    float _x, _y, _width, _height;
    int32_t _lineCount;
    engine::Color3B _colour;
};
