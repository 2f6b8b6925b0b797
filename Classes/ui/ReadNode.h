#pragma once
#include <cstdint>

#include "core/Node.h"
#include "render/RenderCommand.h"

// Reads the one pixel under a point of the frame being drawn, as RGBA bytes,
// when the renderer reaches it: the exact touch test draws a sprite and this
// node into an off-screen target and asks whether the alpha there is 0.
// Without a current GL context (a recording renderer) nothing is read.
class ReadNode : public engine::Node {
public:
    static ReadNode* getInstance();

    // Engine space; truncated to whole pixels when read.
    void setReadPoint(const engine::Vec2& point) { _readPoint = point; }
    const engine::Vec2& getReadPoint() const { return _readPoint; }
    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;
    void onDraw();
    // Red, green, blue, alpha of the last read.
    const uint8_t* getPixel() const { return _pixel; }

private:
    ReadNode() = default;
    engine::Vec2 _readPoint;
    uint8_t _pixel[4] = {0, 0, 0, 0};
    engine::CustomCommand _command;
};
