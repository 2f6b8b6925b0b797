#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "base/Types.h"
#include "gl/GLContext.h"
#include "gl/GLProgram.h"

namespace tv2test {

// The one headless GL context of a test process, made on first use (never
// at start-up, so suites that do not draw never touch EGL) and kept until the
// process ends.
class GLTestContext {
public:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 64;

    // The shared context, made current; nullptr when EGL cannot give one.
    static engine::GLContext* acquire();
    // Why acquire() failed ("" when it did not).
    static std::string unavailableReason();

    // Default framebuffer helpers; the context must be current.
    static void clear(const engine::Color4B& color);
    static engine::Color4B readPixel(int x, int y);  // GL coordinates, y up
};

// Draws one quad through raw GL: rect in framebuffer pixels (y up), the
// texture on unit 0, the same colour at every corner, texture coordinates
// uv (t = 0 is the image's top row). The program gets the orthographic
// projection of the framebuffer and the model-view (identity by default). Blending is
// whatever the state cache holds.
void drawQuad(engine::GLProgram* program, unsigned int texture, const engine::Rect& rect,
              const engine::Color4B& color, const engine::Rect& uv = engine::Rect(0, 0, 1, 1),
              const engine::Mat4& modelView = engine::Mat4::identity());

// Pixel comparison with a tolerance per channel, printing both on failure.
::testing::AssertionResult colorNear(const engine::Color4B& actual, const engine::Color4B& expected, int tolerance = 1);
// The same on red, green and blue only: framebuffer alpha after blending says
// nothing about what shows.
::testing::AssertionResult rgbNear(const engine::Color4B& actual, const engine::Color4B& expected, int tolerance = 2);
std::string toString(const engine::Color4B& c);

}  // namespace tv2test

// Skips the test, with the reason, when no GL context can be made here.
#define TV2_REQUIRE_GL()                                                                       \
    do {                                                                                       \
        if (!::tv2test::GLTestContext::acquire())                                              \
            GTEST_SKIP() << "EGL/GLES unavailable: " << ::tv2test::GLTestContext::unavailableReason(); \
    } while (0)
