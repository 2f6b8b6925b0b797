#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "NodeProbes.h"
#include "base/AutoreleasePool.h"
#include "core/EventDispatcher.h"
#include "core/ActionInterval.h"
#include "core/Scheduler.h"

using namespace engine;
using namespace tv2test;

namespace {

class PoolOwnership : public EngineTestFixture {};

TEST_F(PoolOwnership, AutoreleasedObjectLivesThroughTheFrameAndDiesAtItsEnd) {
    runScene();
    auto dead = deathFlag();
    ProbeNode::create("loose", nullptr, dead);
    bool aliveDuringFrame = false;
    director()->getScheduler()->scheduleOnce([&](float) { aliveDuringFrame = !*dead; }, this, 0, "look");
    director()->mainLoop(kFrame);
    EXPECT_TRUE(aliveDuringFrame);
    EXPECT_TRUE(*dead);
}

TEST_F(PoolOwnership, RetainedObjectOutlivesTheDrainUntilReleased) {
    runScene();
    auto dead = deathFlag();
    ProbeNode* node = ProbeNode::create("kept", nullptr, dead);
    node->retain();
    stepFrames(3);
    EXPECT_FALSE(*dead);
    EXPECT_EQ(node->getReferenceCount(), 1u);
    node->release();
    EXPECT_TRUE(*dead);
}

TEST_F(PoolOwnership, NodeInTheTreeLivesAndDiesAfterTheDrainOnceRemovedDuringAFrame) {
    Scene* scene = runScene();
    auto dead = deathFlag();
    scene->addChild(ProbeNode::create("child", nullptr, dead));
    stepFrames(2);
    ASSERT_FALSE(*dead);  // only the tree holds it now

    // Removed by a scheduled callback in the middle of the next frame: still
    // alive when the frame's after-visit event fires, gone once it returns.
    scene->scheduleOnce([scene](float) { scene->removeChildByName("child"); }, 0, "remove");
    bool aliveAfterVisit = false;
    director()->getEventDispatcher()->addCustomEventListener(
        Director::EVENT_AFTER_VISIT, [&](EventCustom*) { aliveAfterVisit = !*dead; });
    director()->mainLoop(kFrame);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_TRUE(aliveAfterVisit);
    EXPECT_TRUE(*dead);
}

// What the last drain at shutdown frees may hand more to the pool: a view's
// destructor taking its sprite off a layer that outlives the scenes. No frame
// follows, so shutdown drains those too instead of leaving them at exit.
TEST_F(PoolOwnership, ShutdownFreesWhatItsOwnDrainHandsToThePool) {
    struct Holder : Ref {
        RefPtr<Node> held;
        ~Holder() override {
            if (held->getParent()) held->removeFromParent();
        }
    };
    auto dead = deathFlag();
    RefPtr<Node> layer(Node::create());
    ProbeNode* sprite = ProbeNode::create("sprite", nullptr, dead);
    layer->addChild(sprite);
    auto* holder = new Holder();
    holder->held = sprite;
    holder->autorelease();
    director()->shutdown();
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    EXPECT_TRUE(*dead) << "the sprite the holder took off went to the pool and was left there";
    EXPECT_EQ(AutoreleasePool::getInstance()->size(), 0u);
}

TEST_F(PoolOwnership, SceneHandedToTheDirectorSurvivesTheDrainBeforeItRuns) {
    auto dead = deathFlag();
    auto journal = std::make_shared<Journal>();
    Scene* scene = ProbeScene::create("s", journal, dead);
    director()->runWithScene(scene);
    AutoreleasePool::getInstance()->clear();
    EXPECT_FALSE(*dead);
    director()->mainLoop(kFrame);
    EXPECT_EQ(director()->getRunningScene(), scene);
    EXPECT_FALSE(*dead);
}

TEST_F(PoolOwnership, StoppedDirectorStillDrainsButRunsNothing) {
    Scene* scene = runScene();
    int ticks = 0;
    scene->schedule([&](float) { ++ticks; }, "tick");
    director()->stopAnimation();
    auto dead = deathFlag();
    ProbeNode::create("loose", nullptr, dead);
    uint64_t frames = director()->getTotalFrames();
    stepFrames(3);
    EXPECT_TRUE(*dead);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(director()->getTotalFrames(), frames);
    director()->startAnimation();
    director()->mainLoop(kFrame);
    EXPECT_EQ(ticks, 1);
}

TEST_F(PoolOwnership, ResetEndsTheRunningSceneAndFreesIt) {
    auto sceneDead = deathFlag(), childDead = deathFlag();
    auto journal = std::make_shared<Journal>();
    Scene* scene = ProbeScene::create("s", journal, sceneDead);
    scene->addChild(ProbeNode::create("c", journal, childDead));
    runScene(scene);
    journal->clear();
    Director::resetForTests();
    EXPECT_TRUE(*sceneDead);
    EXPECT_TRUE(*childDead);
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(*journal, (Journal{"exitstart:s", "exitstart:c", "exit:s", "exit:c", "cleanup:s", "cleanup:c"}));
}

TEST_F(PoolOwnership, ResetBreaksTheCycleBetweenAnActionAndAnOffStageNode) {
    // The action manager holds the node and the node holds the manager; the
    // reset must free both or the node leaks.
    auto dead = deathFlag();
    ProbeNode* node = ProbeNode::create("n", nullptr, dead);
    node->runAction(MoveBy::create(10, Vec2(1, 1)));
    AutoreleasePool::getInstance()->clear();
    ASSERT_FALSE(*dead);
    Director::resetForTests();
    EXPECT_TRUE(*dead);
}

}  // namespace
