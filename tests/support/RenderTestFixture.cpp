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

void RenderTestFixture::SetUp() {
    EngineTestFixture::SetUp();
    if (!GLTestContext::acquire())
        GTEST_SKIP() << "EGL/GLES unavailable: " << GLTestContext::unavailableReason();
    engine::GLStateCache::shared().invalidate();
    useGLView();
}

void RenderTestFixture::TearDown() {
    EngineTestFixture::TearDown();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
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

engine::GLRenderBackend* RenderTestFixture::backend() const {
    return engine::GLRenderBackend::from(director()->getRenderer());
}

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
    std::vector<uint8_t> px;
    for (int i = 0; i < width * height; ++i) {
        px.insert(px.end(), {c.r, c.g, c.b, c.a});
    }
    return makeTexture(width, height, px, premultiplied);
}

}  // namespace tv2test
