/*
 * Gives label tests a GL target of fixed size and ways to measure what was drawn there. useGL has
 * to succeed first, because render draws into whichever context is current. render returns a Frame
 * that owns a copy of the pixels, so it stays valid after later drawing. The ink queries share
 * isInk as their one test for a lit pixel.
 */
#include "LabelTestSupport.h"

#include <sys/stat.h>

#include <algorithm>
#include <memory>

#include "GLTestContext.h"
#include "core/Node.h"
#include "render/GLRenderBackend.h"
#include "render/Renderer.h"

namespace labeltest {

namespace {
bool exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}
}  // namespace

bool useGL() {
    engine::GLContext* context = tv2test::GLTestContext::acquire();
    if (!context) return false;
    if (context->getWidth() != kFrameWidth || context->getHeight() != kFrameHeight) {
        if (!context->resize(kFrameWidth, kFrameHeight)) return false;
    }
    return context->makeCurrent();
}

engine::Color4B Frame::at(int x, int y) const {
    // An empty Frame has width and height 0, so every coordinate stops here and the empty buffer
    // is never indexed.
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    // Four bytes per pixel, row by row: in a 256 wide frame, x=3, y=2 starts at (2*256+3)*4 =
    // 2060.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

bool Frame::isInk(int x, int y, int threshold) const {
    const engine::Color4B c = at(x, y);
    return c.r > threshold || c.g > threshold || c.b > threshold;
}

int Frame::inkCount(int threshold) const {
    int n = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) n += isInk(x, y, threshold) ? 1 : 0;
    return n;
}

int Frame::inkOutside(const engine::Rect& box, float margin, int threshold) const {
    int n = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!isInk(x, y, threshold)) continue;
            // Pixel centres are compared, so with a box starting at x=10 and no margin, pixel 9
            // (centre 9.5) is outside and pixel 10 (10.5) inside. A margin of 0.5 lets pixel 9 in,
            // as the comparison is strict.
            const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
            if (cx < box.getMinX() - margin || cx > box.getMaxX() + margin || cy < box.getMinY() - margin ||
                cy > box.getMaxY() + margin)
                ++n;
        }
    }
    return n;
}

engine::Rect Frame::inkBounds(int threshold) const {
    // The limits start inverted, so the first ink pixel replaces all four; maxX stays -1 only when
    // no ink was found.
    int minX = width, minY = height, maxX = -1, maxY = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!isInk(x, y, threshold)) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return engine::Rect();
    // Both limits are inclusive, hence the +1: ink in columns 3 to 5 is 3 wide.
    return engine::Rect(static_cast<float>(minX), static_cast<float>(minY), static_cast<float>(maxX - minX + 1),
                        static_cast<float>(maxY - minY + 1));
}

Frame render(engine::Node* node) {
    Frame frame;
    engine::GLContext* context = engine::GLContext::current();
    // Without a current context the frame comes back empty, which reads as no ink.
    if (!context) return frame;
    engine::Renderer renderer;
    renderer.setBackend(std::make_unique<engine::GLRenderBackend>());
    renderer.setProjectionMatrix(engine::Mat4::orthographic(0, static_cast<float>(context->getWidth()), 0,
                                                            static_cast<float>(context->getHeight()), -1024, 1024));
    renderer.setClearColor(engine::Color4F(0, 0, 0, 1));
    node->visit(&renderer, engine::Mat4::identity(), engine::NODE_FLAGS_TRANSFORM_DIRTY);
    renderer.render();
    frame.width = context->getWidth();
    frame.height = context->getHeight();
    frame.rgba = context->readPixels(0, 0, frame.width, frame.height);
    return frame;
}

std::string dejaVuSans() {
    const std::string p = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    return exists(p) ? p : "";
}

std::string notoSansCJK() {
    const std::string p = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
    return exists(p) ? p : "";
}

}  // namespace labeltest
