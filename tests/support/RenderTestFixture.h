#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "EngineTestFixture.h"
#include "GLTestContext.h"
#include "base/Types.h"
#include "core/Node.h"

namespace engine {
class GLRenderBackend;
class Texture2D;
}  // namespace engine

namespace tv2test {

// Pure colours the pixel tests paint with and look for.
namespace colors {
inline constexpr engine::Color4B kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255),
    kBlack(0, 0, 0, 255), kWhite(255, 255, 255, 255);
}  // namespace colors

// RGBA bytes of the colours in order (rows top-down for a texture).
std::vector<uint8_t> rgbaOf(const std::vector<engine::Color4B>& colors);
// A 6x6 nine-slice image: 2-texel red corners, green edges, blue centre.
std::vector<uint8_t> ninePatchRGBA();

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

    // Adds the node to the parent with its lower-left corner at (x, y).
    template <class T>
    static T* place(T* node, float x, float y, engine::Node* parent) {
        node->setAnchorPoint(engine::Vec2());
        node->setPosition(x, y);
        parent->addChild(node);
        return node;
    }

public:
    // A texture from RGBA rows top-down; nearest filtering so texel edges stay sharp.
    static engine::Texture2D* makeTexture(int width, int height, const std::vector<uint8_t>& rgba,
                                          bool premultiplied = false);
    static engine::Texture2D* solidTexture(int width, int height, const engine::Color4B& color,
                                           bool premultiplied = false);
};

// The same with an empty scene already running, for tests that fill it.
class RenderSceneFixture : public RenderTestFixture {
protected:
    void SetUp() override;

    using RenderTestFixture::place;
    template <class T>
    T* place(T* node, float x, float y) {
        return place(node, x, y, scene);
    }

    engine::Scene* scene = nullptr;
};

}  // namespace tv2test
