/*
 * Makes one GL context at most per process and lends it out current, along with raw GL helpers for
 * clearing, drawing a quad and checking pixels. A test calls acquire() first, since the other
 * helpers issue GL calls or read through the context that it stores. The outcome of the first
 * attempt, a context or a failure text, stays in file-level state and is reused by later calls.
 * Colours read back go to the tolerance checks, which return gtest results.
 */
#include "GLTestContext.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include "base/Log.h"
#include "gl/GLHeaders.h"
#include "gl/GLStateCache.h"

namespace tv2test {
namespace {
engine::GLContext* g_context = nullptr;
bool g_tried = false;
std::string g_reason;
}  // namespace

engine::GLContext* GLTestContext::acquire() {
    if (!g_tried) {
        // Set before the attempt, so a failed creation is remembered and not repeated for every
        // test.
        g_tried = true;
        // Has to exist before create() runs, because its captured log lines become the failure
        // reason.
        engine::LogCapture capture;
        std::unique_ptr<engine::GLContext> context = engine::GLContext::create(kWidth, kHeight, 2);
        if (context) {
            g_context = context.release();  // lives for the process
        } else {
            g_reason = capture.joined();
            if (g_reason.empty()) g_reason = "GLContext::create failed";
        }
    }
    if (g_context && !g_context->makeCurrent()) return nullptr;
    return g_context;
}

std::string GLTestContext::unavailableReason() { return g_reason; }

void GLTestContext::clear(const engine::Color4B& c) {
    if (g_context) g_context->bindDefaultFramebuffer();
    // glClear honours the scissor box, so a test left enabled would clear only part of the
    // framebuffer.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

engine::Color4B GLTestContext::readPixel(int x, int y) {
    if (!g_context) return {};
    std::vector<uint8_t> p = g_context->readPixels(x, y, 1, 1);
    if (p.size() < 4) return {};
    return {p[0], p[1], p[2], p[3]};
}

void drawQuad(engine::GLProgram* program, unsigned int texture, const engine::Rect& rect,
              const engine::Color4B& color, const engine::Rect& uv, const engine::Mat4& modelView) {
    struct Vertex {
        float x, y, z;
        uint8_t r, g, b, a;
        float u, v;
    };
    // Rows are stored top-down while y points up, so the quad's lower edge takes the larger t:
    // with the default uv, t is 1 at the bottom and 0 at the top.
    const float u0 = uv.getMinX(), u1 = uv.getMaxX(), tTop = uv.getMinY(), tBottom = uv.getMaxY();
    const Vertex quad[4] = {
        {rect.getMinX(), rect.getMinY(), 0, color.r, color.g, color.b, color.a, u0, tBottom},
        {rect.getMaxX(), rect.getMinY(), 0, color.r, color.g, color.b, color.a, u1, tBottom},
        {rect.getMinX(), rect.getMaxY(), 0, color.r, color.g, color.b, color.a, u0, tTop},
        {rect.getMaxX(), rect.getMaxY(), 0, color.r, color.g, color.b, color.a, u1, tTop},
    };
    engine::GLStateCache& cache = engine::GLStateCache::shared();
    int width = GLTestContext::kWidth, height = GLTestContext::kHeight;
    if (engine::GLContext* c = engine::GLContext::current()) {
        width = c->getWidth();
        height = c->getHeight();
    }
    cache.setViewport(0, 0, width, height);
    program->use();
    program->setUniformsForBuiltins(engine::Mat4::orthographic(0, float(width), 0, float(height), -1, 1), modelView);
    cache.bindTexture2D(texture);
    // With no buffer bound, the attribute pointers below are plain memory addresses; a bound
    // buffer would turn them into offsets. The array on the stack suffices because glDrawArrays
    // reads it before returning.
    cache.bindVertexArray(0);
    cache.bindArrayBuffer(0);
    cache.enableVertexAttribs(engine::GLStateCache::ATTRIB_FLAG_POS_COLOR_TEX);
    const auto* base = reinterpret_cast<const uint8_t*>(quad);
    glVertexAttribPointer(engine::GLProgram::VERTEX_ATTRIB_POSITION, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), base);
    // GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(engine::GLProgram::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          base + offsetof(Vertex, r));
    glVertexAttribPointer(engine::GLProgram::VERTEX_ATTRIB_TEX_COORD, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          base + offsetof(Vertex, u));
    // The corner order gives the strip two triangles, 0-1-2 and 1-2-3, which share the diagonal.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

std::string toString(const engine::Color4B& c) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "(%d, %d, %d, %d)", c.r, c.g, c.b, c.a);
    return buffer;
}

::testing::AssertionResult colorNear(const engine::Color4B& actual, const engine::Color4B& expected, int tolerance) {
    // The bytes are promoted to int, so a difference can be negative: 10 against 12 gives -2,
    // within a tolerance of 2.
    const int d[4] = {actual.r - expected.r, actual.g - expected.g, actual.b - expected.b, actual.a - expected.a};
    for (int v : d)
        if (std::abs(v) > tolerance)
            return ::testing::AssertionFailure()
                   << "pixel " << toString(actual) << " is not within " << tolerance << " of " << toString(expected);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult rgbNear(const engine::Color4B& actual, const engine::Color4B& expected, int tolerance) {
    // Alpha is zeroed on both sides so it can't fail the check; a failure message therefore prints
    // it as 0.
    return colorNear(engine::Color4B(actual.r, actual.g, actual.b, 0), engine::Color4B(expected.r, expected.g, expected.b, 0),
                     tolerance);
}

}  // namespace tv2test
