// The simple screens' base: entering clears the work layers only, then hands
// over to the screen.
#include <gtest/gtest.h>

#include "../scenekernel/KernelFixture.h"
#include "GameWorld.h"
#include "core/Node.h"
#include "ui/GameLayer.h"
#include "scene/GameSceneGen.h"
#include "ui/LayerManager.h"

namespace {

// Simple records what the screen's own step finds. The test gives ten layers one child each and
// calls initialize(), and onInitialize() then reads layer 2's child count at that moment. The
// count starts at 99, so the expected 0 can only come from that call. The fixture opens the layers
// after the kernel's setup and closes them before its teardown.
class Simple : public GameSceneGen {
public:
    int initialized = 0;
    size_t workChildrenSeen = 99;

protected:
    void onInitialize() override {
        ++initialized;
        workChildrenSeen = LayerManager::getInstance()->get(2)->getChildrenCount();
    }
};

class GameSceneGenTest : public kerneltest::KernelFixture {
protected:
    void SetUp() override {
        KernelFixture::SetUp();
        tv2test::GameWorld::openLayers();
    }
    void TearDown() override {
        tv2test::GameWorld::closeLayers();
        KernelFixture::TearDown();
    }
};

TEST_F(GameSceneGenTest, InitializeClearsTheWorkLayersThenRunsTheScreensPart) {
    LayerManager* layers = LayerManager::getInstance();
    for (int id : {1, 2, 40, 70, 71, 72, 73, 82, 83, 90}) layers->addChild(id, engine::Node::create());
    engine::RefPtr<Simple> scene(new Simple());
    scene->initialize();
    EXPECT_EQ(scene->initialized, 1);
    EXPECT_EQ(scene->workChildrenSeen, 0u) << "cleared before the screen's part";
    for (int id : {2, 40, 70, 73, 82}) EXPECT_EQ(layers->get(id)->getChildrenCount(), 0u) << id;
    // Layers 71 and 72 lie between cleared ids, so clearing one plain range from 2 to 82 would
    // fail here.
    for (int id : {1, 71, 72, 83, 90}) EXPECT_EQ(layers->get(id)->getChildrenCount(), 1u) << id;
}

}  // namespace
