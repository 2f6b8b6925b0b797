/*
 * Prepares the engine to draw into the shared GL test context and builds small textures for pixel
 * tests. SetUp runs the engine fixture first, then requires a context, drops cached GL state and
 * installs a view; the scene fixture adds a running scene on top. TearDown undoes the engine part
 * and then empties the frame cache, texture cache and autorelease pool, so textures do not carry
 * over into the next test.
 */
#include "RenderTestFixture.h"

#include "base/AutoreleasePool.h"
#include "core/Director.h"
#include "core/GLView.h"
#include "gl/GLStateCache.h"
#include "render/GLRenderBackend.h"
#include "render/Renderer.h"
#include "texture/SpriteFrameCache.h"
#include "texture/Texture2D.h"
#include "texture/TextureCache.h"

namespace tv2test {

std::vector<uint8_t> rgbaOf(const std::vector<engine::Color4B>& colors) {
    std::vector<uint8_t> out;
    out.reserve(colors.size() * 4);
    for (const engine::Color4B& c : colors) out.insert(out.end(), {c.r, c.g, c.b, c.a});
    return out;
}

std::vector<uint8_t> ninePatchRGBA() {
    std::vector<engine::Color4B> px;
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            // Outer two texels on each side count as edge: (0,0) is an edge both ways and red,
            // (3,0) one way and green, (2,2) neither and blue.
            const bool edgeX = x < 2 || x >= 4, edgeY = y < 2 || y >= 4;
            px.push_back(edgeX && edgeY ? colors::kRed : (edgeX || edgeY) ? colors::kGreen : colors::kBlue);
        }
    }
    return rgbaOf(px);
}

void RenderTestFixture::SetUp() {
    EngineTestFixture::SetUp();
    // Skipping returns from this function, so without a context no view is installed.
    TV2_REQUIRE_GL();
    // The context outlives each test, so the state the cache remembers may no longer match it.
    engine::GLStateCache::shared().invalidate();
    useGLView();
}

// gtest calls this after a skipped SetUp too, so it must not rely on a view having been installed.
void RenderTestFixture::TearDown() {
    EngineTestFixture::TearDown();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    // Comes last, so that objects autoreleased during the steps above are let go as well.
    engine::AutoreleasePool::getInstance()->clear();
}

engine::GLView* RenderTestFixture::useGLView(float designWidth, float designHeight, engine::ResolutionPolicy policy) {
    auto* view = engine::GLView::createWithFrameSize("test", engine::Size(kSize, kSize));
    if (designWidth > 0 && designHeight > 0) view->setDesignResolutionSize(designWidth, designHeight, policy);
    // Attached before the director sees the view, so the renderer draws
    // through GL from the start (also outside director frames).
    view->setGLContext(GLTestContext::acquire(), false);
    director()->setOpenGLView(view);
    return view;
}

void RenderSceneFixture::SetUp() {
    RenderTestFixture::SetUp();
    // The skip in the base SetUp returns only from that function; without this check a scene would
    // start with no GL view.
    if (IsSkipped()) return;
    scene = engine::Scene::create();
    director()->runWithScene(scene);
}

engine::GLRenderBackend* RenderTestFixture::backend() const {
    return engine::GLRenderBackend::from(director()->getRenderer());
}

// The caller gets an autoreleased texture and must retain it, or hand it to something that does,
// to keep it past the next pool clear. A failed upload releases it at once, records a non-fatal
// failure and returns null, so the test body continues.
engine::Texture2D* RenderTestFixture::makeTexture(int width, int height, const std::vector<uint8_t>& rgba,
                                                  bool premultiplied) {
    auto* t = new engine::Texture2D();
    if (!t->initWithData(rgba.data(), rgba.size(), engine::PixelFormat::RGBA8888, width, height, premultiplied)) {
        t->release();
        ADD_FAILURE() << "texture upload failed";
        return nullptr;
    }
    t->setAliasTexParameters();
    t->autorelease();
    return t;
}

engine::Texture2D* RenderTestFixture::solidTexture(int width, int height, const engine::Color4B& c,
                                                   bool premultiplied) {
    // The colour is stored exactly as given; premultiplied is only passed along and does not scale
    // the channels here.
    return makeTexture(width, height, rgbaOf(std::vector<engine::Color4B>(size_t(width) * size_t(height), c)),
                       premultiplied);
}

}  // namespace tv2test
