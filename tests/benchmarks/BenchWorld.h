#pragma once
// The engine and game world of the test suites for the benchmarks that run
// game code: a 640 x 960 view and the numbered layers, all gone afterwards.
#include "EngineTestFixture.h"
#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "common/Screen.h"
#include "core/Director.h"
#include "core/GLView.h"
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

}  // namespace benchworld
