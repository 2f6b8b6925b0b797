#pragma once
// The one world the game suites share: every process-wide store, table,
// cache and session singleton of the game emptied through the game's reset
// registry, every installed hook and scene maker uninstalled, the numbered
// layers set up the way the screens find them, and
// the shared picture helpers (ImageFixtures.h, RenderTestFixture.h). A case
// that starts and ends with GameWorld::resetAll() passes in any order.
#include "EngineTestFixture.h"
#include "ImageFixtures.h"
#include "RenderTestFixture.h"

namespace engine {
class Scene;
}  // namespace engine
class GameLayer;

namespace tv2test {

class GameWorld {
public:
    // Joins the game's resets to the registry (the launch's own list, so a
    // store added there is emptied here too) and runs them all: stores,
    // tables, caches, session state, the scene registry and the layers. A
    // case may call it midway; the hooks it installed stay.
    static void reset();
    // reset(), then, as between cases, every hook and scene maker the
    // registration functions (or a case) installed uninstalled and what the
    // scenes remember between visits forgotten.
    static void resetAll();

    // The launch's numbered layers, a fresh set centred on the view; with a
    // scene, every layer is added to it. The window size Screen holds is
    // left alone.
    static void openLayers(engine::Scene* scene = nullptr);
    // The same after taking Screen's window size from the view, as the
    // launch does.
    static void openLayersOnView(engine::Scene* scene = nullptr);
    // No layers, as before the launch.
    static void closeLayers();
    static GameLayer* layer(int id);
};

// A fixture base with a clean game world around every case, on top of the
// engine fixture it derives from (its SetUp first, its TearDown last).
template <class Base>
class WithGameWorld : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        GameWorld::resetAll();  // also after a skip: the TearDown resets anyway
    }
    void TearDown() override {
        GameWorld::resetAll();
        Base::TearDown();
    }
};

// A clean engine and game world.
using GameTestFixture = WithGameWorld<EngineTestFixture>;
// The same drawing into the GL test context (skipped without EGL).
using GameRenderTestFixture = WithGameWorld<RenderTestFixture>;
// The same with an empty scene running.
using GameRenderSceneFixture = WithGameWorld<RenderSceneFixture>;

// A clean world with the numbered layers open on the 640x1136 view, closed after.
class GameLayersFixture : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        useView(640, 1136);
        GameWorld::openLayersOnView();
    }
    void TearDown() override {
        GameWorld::closeLayers();
        GameTestFixture::TearDown();
    }
};

}  // namespace tv2test
