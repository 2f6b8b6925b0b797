#pragma once
// The engine and game world of the test suites for the benchmarks that run
// game code: a 640 x 960 view and the numbered layers, all gone afterwards.
#include "EngineTestFixture.h"
#include "GameWorld.h"
#include "Cri/CriFs.h"
#include "base/AutoreleasePool.h"
#include "base/Ref.h"
#include "common/Screen.h"
#include "core/Director.h"
#include "core/GLView.h"
#include "core/Scene.h"
#include "gl/GLContext.h"
#include "texture/TextureCache.h"
#include "ui/LayerManager.h"

namespace benchworld {

struct EngineReset : tv2test::EngineTestFixture {
    using tv2test::EngineTestFixture::resetEngine;
};

struct World {
    World() {
        EngineReset::resetEngine();
        tv2test::GameWorld::reset();
        engine::Director::getInstance()->setOpenGLView(
            engine::GLView::createWithFrameSize("bench", engine::Size(640, 960)));
        Screen::setWindowSize(0, 0);
        tv2test::GameWorld::openLayers();
    }
    ~World() {
        tv2test::GameWorld::closeLayers();
        tv2test::GameWorld::reset();
        EngineReset::resetEngine();
    }
    // What a frame's end does: the deferred releases, and the layer emptied.
    static void endFrame(int layer) {
        LayerManager::getInstance()->clear(layer, false);
        engine::AutoreleasePool::getInstance()->clear();
    }
};

// The game's screen drawn for real: a 640 x 1136 EGL context kept for the
// process, the view drawing into it and the numbered layers on a running
// scene; all gone afterwards. ok() is false when EGL gives no context here.
class GLWorld {
public:
    static constexpr int kWidth = 640, kHeight = 1136;
    GLWorld() {
        EngineReset::resetEngine();
        tv2test::GameWorld::reset();
        engine::GLContext* context = gameContext();
        if (!context || !context->makeCurrent()) return;
        engine::Director* director = engine::Director::getInstance();
        engine::GLView* view = engine::GLView::createWithFrameSize("bench", engine::Size(kWidth, kHeight));
        view->setGLContext(context, false);
        director->setOpenGLView(view);
        Screen::setWindowSize(0, 0);
        _scene = engine::RefPtr<engine::Scene>(engine::Scene::create());
        tv2test::GameWorld::openLayers(_scene.get());
        director->runWithScene(_scene.get());
        _ok = true;
    }
    ~GLWorld() {
        if (_ok) tv2test::GameWorld::closeLayers();
        _scene.reset();
        tv2test::GameWorld::reset();
        criFs_SetRootDirectory("");
        EngineReset::resetEngine();
        engine::TextureCache::getInstance()->removeAllTextures();
    }
    GLWorld(const GLWorld&) = delete;
    GLWorld& operator=(const GLWorld&) = delete;
    bool ok() const { return _ok; }

private:
    static engine::GLContext* gameContext() {
        static engine::GLContext* context = engine::GLContext::create(kWidth, kHeight).release();
        return context;
    }
    engine::RefPtr<engine::Scene> _scene;
    bool _ok = false;
};

}  // namespace benchworld
