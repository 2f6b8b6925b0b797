/*
 * Resets the engine's shared state around tests and drives the director by hand, one mainLoop call
 * per frame.
 */
#include "EngineTestFixture.h"

#include "base/AutoreleasePool.h"
#include "core/TouchInput.h"

namespace tv2test {

void EngineTestFixture::resetEngine() {
    engine::TouchInput::getInstance()->reset();
    engine::Director::resetForTests();
    // Drained last, so that objects autoreleased while the director is reset go too.
    engine::AutoreleasePool::getInstance()->clear();
}

engine::GLView* EngineTestFixture::useView(float frameWidth, float frameHeight, float designWidth,
                                           float designHeight, engine::ResolutionPolicy policy) {
    auto* view = engine::GLView::createWithFrameSize("test", engine::Size(frameWidth, frameHeight));
    // Both design sizes must be positive; with 640 by 0 the policy is ignored as well.
    if (designWidth > 0 && designHeight > 0) view->setDesignResolutionSize(designWidth, designHeight, policy);
    director()->setOpenGLView(view);
    return view;
}

void EngineTestFixture::stepFrames(int n, float dt) {
    for (int i = 0; i < n; ++i) director()->mainLoop(dt);
}

engine::Scene* EngineTestFixture::runScene(engine::Scene* scene) {
    if (!scene) scene = engine::Scene::create();
    director()->runWithScene(scene);
    director()->mainLoop(kFrame);
    return scene;
}

}  // namespace tv2test
