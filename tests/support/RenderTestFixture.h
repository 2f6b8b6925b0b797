#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "EngineTestFixture.h"
#include "GLTestContext.h"
#include "base/Types.h"

namespace engine {
class GLRenderBackend;
class Texture2D;
}  // namespace engine

namespace tv2test {

// A clean engine whose director draws through the GL backend into the
// shared 64x64 test context (skipped when EGL is unavailable). The view has
// the context attached, not owned, so the context outlives the test.
class RenderTestFixture : public EngineTestFixture {
protected:
    static constexpr int kSize = GLTestContext::kWidth;

    void SetUp() override;
    void TearDown() override;

    // Replaces the view: a 64x64 frame with the shared context; a design size
    // of 0 keeps one unit per pixel.
    engine::GLView* useGLView(float designWidth = 0, float designHeight = 0,
                              engine::ResolutionPolicy policy = engine::ResolutionPolicy::SHOW_ALL);
    // One director frame (visit, render) of the running scene.
    void renderFrame() { director()->mainLoop(kFrame); }
    engine::GLRenderBackend* backend() const;

    // GL coordinates of the frame (y up).
    static engine::Color4B pixel(int x, int y) { return GLTestContext::readPixel(x, y); }

public:
    // A texture from RGBA rows top-down; nearest filtering so texel edges stay sharp.
    static engine::Texture2D* makeTexture(int width, int height, const std::vector<uint8_t>& rgba,
                                          bool premultiplied = false);
    static engine::Texture2D* solidTexture(int width, int height, const engine::Color4B& color,
                                           bool premultiplied = false);
};

}  // namespace tv2test
