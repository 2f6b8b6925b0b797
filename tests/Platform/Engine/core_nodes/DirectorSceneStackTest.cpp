/*
 * Checks how the director moves between scenes and what one pass of its main loop does. Requests
 * to run, push, pop, replace or end are taken in first and applied at the start of the next frame,
 * so the tests make a request, run one frame and compare what the probe scenes logged. A scene
 * that is covered only exits and keeps its schedules, while one that leaves the stack is also
 * cleaned up. The later tests cover the order of work within a frame, delta time, pausing, the
 * frame interval and a full reset.
 */
#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "NodeProbes.h"
#include "base/Log.h"
#include "core/ActionInterval.h"
#include "core/EventDispatcher.h"
#include "core/Scheduler.h"

using namespace engine;
using namespace tv2test;

namespace {

class SceneStack : public EngineTestFixture {
protected:
    void SetUp() override {
        EngineTestFixture::SetUp();
        // Made anew for each test and shared with its scenes, so a scene can still log while it is
        // being taken down.
        journal = std::make_shared<Journal>();
    }
    ProbeScene* make(const std::string& name) { return ProbeScene::create(name, journal); }
    // Runs one frame and returns what it logged.
    Journal frame() {
        // Drops what was logged since the last frame, so the result holds this frame alone. A test
        // that cares about entries made between frames must look at journal before calling this.
        journal->clear();
        director()->mainLoop(kFrame);
        Journal out = *journal;
        journal->clear();
        return out;
    }
    std::shared_ptr<Journal> journal;
};

TEST_F(SceneStack, RunWithSceneTakesEffectAtTheNextFrame) {
    ProbeScene* a = make("a");
    director()->runWithScene(a);
    // The request is only stored: until the frame runs there is no running scene and no enter has
    // been logged.
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_TRUE(journal->empty());
    EXPECT_EQ(frame(), (Journal{"enter:a", "finish:a"}));
    EXPECT_EQ(director()->getRunningScene(), a);
    EXPECT_TRUE(a->isRunning());
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
    // A frame without a request logs nothing, which shows that the scene is entered once and not
    // again each frame.
    EXPECT_TRUE(frame().empty());
}

TEST_F(SceneStack, PushKeepsTheSceneBelowAndPopReturnsToIt) {
    ProbeScene* a = make("a");
    runScene(a);
    int ticks = 0;
    a->schedule([&](float) { ++ticks; }, "tick");
    frame();
    ASSERT_EQ(ticks, 1);

    ProbeScene* b = make("b");
    director()->pushScene(b);
    // The old scene leaves completely before the new one enters, and there is no cleanup:a because
    // a stays on the stack.
    EXPECT_EQ(frame(), (Journal{"exitstart:a", "exit:a", "enter:b", "finish:b"}));
    EXPECT_EQ(director()->getRunningScene(), b);
    EXPECT_EQ(director()->getSceneStackSize(), 2u);
    EXPECT_EQ(ticks, 1);  // the scene below is paused, not cleaned

    // The director gives up its reference when b is popped. This one keeps b alive so that its
    // count can be read, and a count of 1 then means no one else holds it.
    RefPtr<Scene> keepB(b);
    director()->popScene();
    EXPECT_EQ(frame(), (Journal{"exitstart:b", "exit:b", "cleanup:b", "enter:a", "finish:a"}));
    EXPECT_EQ(director()->getRunningScene(), a);
    // The change comes before the scheduler in the frame, so a is back in time for its tick: 1
    // before the push, still 1 while covered, 2 now.
    EXPECT_EQ(ticks, 2);  // a's schedule survived and runs again this frame
    EXPECT_EQ(keepB->getReferenceCount(), 1u);  // the director let go of b
}

TEST_F(SceneStack, PopToRootCleansEveryPoppedScene) {
    ProbeScene* root = make("root");
    runScene(root);
    director()->pushScene(make("mid"));
    frame();
    director()->pushScene(make("top"));
    frame();
    ASSERT_EQ(director()->getSceneStackSize(), 3u);
    director()->popToRootScene();
    // The running scene exits; the one below it was already off stage.
    EXPECT_EQ(frame(), (Journal{"exitstart:top", "exit:top", "cleanup:top", "cleanup:mid", "enter:root",
                                "finish:root"}));
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
    EXPECT_EQ(director()->getRunningScene(), root);
}

TEST_F(SceneStack, ReplaceSwapsTheTopScene) {
    runScene(make("root"));
    director()->pushScene(make("a"));
    frame();
    ProbeScene* b = make("b");
    director()->replaceScene(b);
    EXPECT_EQ(frame(), (Journal{"exitstart:a", "exit:a", "cleanup:a", "enter:b", "finish:b"}));
    // Replacing swaps a for b and leaves the depth at 2. The root is not touched until the pop
    // below brings it back.
    EXPECT_EQ(director()->getSceneStackSize(), 2u);
    director()->popScene();
    EXPECT_EQ(frame(), (Journal{"exitstart:b", "exit:b", "cleanup:b", "enter:root", "finish:root"}));
}

TEST_F(SceneStack, RequestsOfOneFrameApplyInOrderAndOnlyTheFinalTopEnters) {
    // Pop to root, then replace: the whole stack gives way to the new scene,
    // and the root, on top only in between, is never entered.
    runScene(make("root"));
    director()->pushScene(make("a"));
    frame();
    // The stack goes from root, a to root and then to n within one frame, so both a and root are
    // cleaned up but only a, which was running, exits.
    director()->popToRootScene();
    director()->replaceScene(make("n"));
    EXPECT_EQ(frame(), (Journal{"exitstart:a", "exit:a", "cleanup:a", "cleanup:root", "enter:n", "finish:n"}));
    EXPECT_EQ(director()->getSceneStackSize(), 1u);

    // Push then pop in the same frame: the pushed scene never runs.
    director()->pushScene(make("ghost"));
    director()->popScene();
    // The ghost was cleaned without having entered, and n neither exits nor enters again because
    // it is on top both before and after.
    EXPECT_EQ(frame(), (Journal{"cleanup:ghost"}));
    EXPECT_EQ(director()->getRunningScene()->getName(), "n");
}

TEST_F(SceneStack, ChangeRequestedInsideACallbackWaitsForTheNextFrame) {
    ProbeScene* a = make("a");
    runScene(a);
    ProbeScene* b = make("b");
    // With a delay of 0 the callback runs in the next frame's scheduler step, which is after that
    // frame's scene changes. The replacement therefore waits one more frame, and a is not torn
    // down while its own callback is running.
    a->scheduleOnce([b](float) { Director::getInstance()->replaceScene(b); }, 0, "switch_scene");
    Journal first = frame();  // the callback runs here
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(director()->getRunningScene(), a);
    EXPECT_EQ(frame(), (Journal{"exitstart:a", "exit:a", "cleanup:a", "enter:b", "finish:b"}));
}

TEST_F(SceneStack, PoppingTheLastSceneLeavesNothingRunning) {
    auto dead = deathFlag();
    // Created inline so that the test holds no reference, and the flag can tell whether the pop
    // really destroyed the scene.
    runScene(ProbeScene::create("only", journal, dead));
    director()->popScene();
    EXPECT_EQ(frame(), (Journal{"exitstart:only", "exit:only", "cleanup:only"}));
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_TRUE(*dead);
    // Starts capturing only now, so the message has to come from popping an empty stack.
    LogCapture log;
    director()->popScene();
    frame();
    EXPECT_TRUE(log.contains("no scene to pop"));
}

TEST_F(SceneStack, EndExitsTheRunningSceneAndCleansTheWholeStack) {
    runScene(make("root"));
    director()->pushScene(make("top"));
    frame();
    director()->end();
    // The running scene exits and is cleaned; the root was already off stage, so it is only
    // cleaned.
    EXPECT_EQ(frame(), (Journal{"exitstart:top", "exit:top", "cleanup:top", "cleanup:root"}));
    EXPECT_EQ(director()->getSceneStackSize(), 0u);
    EXPECT_EQ(director()->getRunningScene(), nullptr);
}

TEST_F(SceneStack, SecondRunWithSceneIsRefused) {
    ProbeScene* a = make("a");
    runScene(a);
    LogCapture log;
    // Once a scene is running this call is refused with a log message, and the stack is left
    // alone.
    director()->runWithScene(make("b"));
    EXPECT_TRUE(frame().empty());
    EXPECT_EQ(director()->getRunningScene(), a);
    EXPECT_TRUE(log.contains("use replaceScene"));
    // Null scenes are ignored too: the frame logs no transition and the depth stays at 1.
    director()->pushScene(nullptr);
    director()->replaceScene(nullptr);
    EXPECT_TRUE(frame().empty());
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
}

TEST_F(SceneStack, FrameRunsSchedulerThenVisitThenAfterVisitEvent) {
    auto order = std::make_shared<Journal>();
    ProbeScene* scene = make("s");
    // The node writes to a journal of its own, so the scene's enter and finish entries do not mix
    // with the frame order.
    ProbeNode* drawn = ProbeNode::create("n", order);
    scene->addChild(drawn);
    runScene(scene);
    // Removes what the node logged while its scene was being brought on stage; only the frame
    // below counts.
    order->clear();
    scene->schedule([order](float) { order->push_back("scheduler"); }, "tick");
    director()->getEventDispatcher()->addCustomEventListener(
        Director::EVENT_AFTER_VISIT, [order](EventCustom*) { order->push_back("after_visit"); });
    director()->mainLoop(kFrame);
    EXPECT_EQ(*order, (Journal{"scheduler", "draw:n", "after_visit"}));
    EXPECT_EQ(std::string(Director::EVENT_AFTER_VISIT), "director_after_visit");
}

TEST_F(SceneStack, DirectorActionsStepBeforeSceneUpdates) {
    // The director's action manager runs at system priority: an update at
    // priority 0 sees the action's effect of the same frame.
    ProbeScene* scene = make("s");
    runScene(scene);
    Node* mover = Node::create();
    scene->addChild(mover);
    mover->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    std::vector<float> seen;
    // Keyed by the fixture as target and run at priority 0. It records the position as it stands
    // when the scene updates run.
    director()->getScheduler()->scheduleUpdate(this, 0, false, [&](float) { seen.push_back(mover->getPositionX()); });
    director()->mainLoop(kFrame);
    ASSERT_EQ(seen.size(), 1u);
    // The move covers 60 units in one second, so one frame of a sixtieth gives 1. If updates ran
    // before the action, this would read 0.
    EXPECT_NEAR(seen[0], 1.0f, 1e-3f);
    // The lambda refers to seen and mover, which end with this test, so it must be taken off the
    // scheduler first.
    director()->getScheduler()->unscheduleUpdate(this);
}

TEST_F(SceneStack, CountsFramesAndKeepsTheDeltaTime) {
    runScene();
    uint64_t before = director()->getTotalFrames();
    director()->mainLoop(0.25f);
    EXPECT_EQ(director()->getTotalFrames(), before + 1);
    EXPECT_FLOAT_EQ(director()->getDeltaTime(), 0.25f);
    // A negative step is cut to 0, so time stands still for the frame instead of going back.
    director()->mainLoop(-1.0f);  // never runs time backwards
    EXPECT_FLOAT_EQ(director()->getDeltaTime(), 0.0f);
    // Overrides the 0.5 passed to the next frame, as after a long stall whose time should not be
    // caught up.
    director()->setNextDeltaTimeZero(true);
    director()->mainLoop(0.5f);
    EXPECT_FLOAT_EQ(director()->getDeltaTime(), 0.0f);
}

TEST_F(SceneStack, PausedDirectorDrawsButRunsNoScheduler) {
    Scene* scene = runScene(make("s"));
    int ticks = 0;
    scene->schedule([&](float) { ++ticks; }, "tick");
    director()->pause();
    frame();
    // The main loop still runs while paused, but the tick scheduled on the scene does not; after
    // resume the next frame brings it to 1.
    EXPECT_EQ(ticks, 0);
    director()->resume();
    frame();
    EXPECT_EQ(ticks, 1);
}

TEST_F(SceneStack, AnimationIntervalDefaultsToSixtiethAndRejectsNonsense) {
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60.0);
    director()->setAnimationInterval(1.0 / 30.0);
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 30.0);
    LogCapture log;
    // Zero and negative intervals are refused and the last good value, one thirtieth, stays. It
    // differs from the default, so falling back to one sixtieth would be noticed.
    director()->setAnimationInterval(0);
    director()->setAnimationInterval(-1);
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 30.0);
    EXPECT_TRUE(director()->isAnimating());
    director()->stopAnimation();
    EXPECT_FALSE(director()->isAnimating());
}

TEST_F(SceneStack, ResetGivesFreshServicesAndNoScenes) {
    runScene(make("s"));
    Scheduler* oldScheduler = director()->getScheduler();
    // Keeps the old scheduler alive through the reset. Otherwise the new one could be placed at
    // the same address, and the comparison of pointers would fail for no real reason.
    RefPtr<Scheduler> keep(oldScheduler);
    // Moves the interval and the frame count away from their defaults, so the checks after the
    // reset have something to detect.
    director()->setAnimationInterval(0.5);
    stepFrames(2);
    Director::resetForTests();
    EXPECT_NE(director()->getScheduler(), oldScheduler);
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(director()->getSceneStackSize(), 0u);
    EXPECT_EQ(director()->getTotalFrames(), 0u);
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60.0);
    EXPECT_EQ(director()->getOpenGLView(), nullptr);
    // New nodes use the new services.
    EXPECT_EQ(Node::create()->getScheduler(), director()->getScheduler());
}

}  // namespace
