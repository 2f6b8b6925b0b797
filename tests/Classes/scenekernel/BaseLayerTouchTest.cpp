/*
 * Sends touches through the engine's input to two layers in one scene and checks what each of them
 * hears. Every recording layer writes its calls into one list, from both its single-touch listener
 * and its all-at-once listener, and the tests split that list again before comparing. The first
 * test covers the order of the phases and that a layer in front doesn't keep a touch from the one
 * behind. The second covers the lifetime of the listeners, which must end with their layer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KernelFixture.h"
#include "base/AutoreleasePool.h"
#include "core/EventListener.h"
#include "ui/BaseLayer.h"

namespace {

using engine::RefPtr;
using engine::Touch;
using engine::Vec2;
using Calls = std::vector<std::string>;

class PlainScene : public BaseScene {
public:
    void initialize() override {}
    bool isCheckConnectResult() const override { return false; }
};

class RecordingLayer : public BaseLayer {
public:
    Calls calls;
    // Points at a flag of the test, which must outlive the layer because the destructor writes to
    // it. It stays null for layers whose end isn't watched.
    bool* destroyed = nullptr;
    ~RecordingLayer() override {
        if (destroyed) *destroyed = true;
    }
    bool onTouchBegan(Touch*, engine::Event*) override {
        calls.push_back("began");
        // Claiming the touch is what brings the later moved, ended and cancelled calls; an
        // unclaimed touch would end the single list at "began".
        return true;
    }
    void onTouchMoved(Touch*, engine::Event*) override { calls.push_back("moved"); }
    void onTouchEnded(Touch*, engine::Event*) override { calls.push_back("ended"); }
    void onTouchCancelled(Touch*, engine::Event*) override { calls.push_back("cancelled"); }
    void onTouchesBegan(const std::vector<Touch*>& t, engine::Event*) override { add("touches-began", t); }
    void onTouchesMoved(const std::vector<Touch*>& t, engine::Event*) override { add("touches-moved", t); }
    void onTouchesEnded(const std::vector<Touch*>& t, engine::Event*) override { add("touches-ended", t); }
    void onTouchesCancelled(const std::vector<Touch*>& t, engine::Event*) override { add("touches-cancelled", t); }

    // The single-touch calls and the all-at-once calls, each in its order
    // (which listener hears a touch first is the engine's).
    Calls single() const { return pick(false); }
    Calls all() const { return pick(true); }

private:
    void add(const std::string& what, const std::vector<Touch*>& t) {
        // The number of touches is part of the entry, so one touch gives "touches-began:1". The
        // "touches-" prefix is what pick sorts by.
        calls.push_back(what + ":" + std::to_string(t.size()));
    }
    Calls pick(bool touches) const {
        Calls out;
        for (const auto& c : calls) {
            // rfind with position 0 matches at the start only, which makes it a prefix test. From
            // {"began", "touches-began:1"}, single() gives "began" and all() gives
            // "touches-began:1".
            if ((c.rfind("touches-", 0) == 0) == touches) out.push_back(c);
        }
        return out;
    }
};

class BaseLayerTouchTest : public kerneltest::KernelFixture {
protected:
    void SetUp() override {
        KernelFixture::SetUp();
        useView(640, 1136);
        scene = new PlainScene();
        runScene(scene.get());
        front = new RecordingLayer();
        back = new RecordingLayer();
        scene->addChild(back.get(), 1);
        scene->addChild(front.get(), 2);
    }
    void TearDown() override {
        // The layers and the scene are let go before the kernel is torn down, so their destructors
        // still find a working engine.
        front.reset();
        back.reset();
        scene.reset();
        KernelFixture::TearDown();
    }
    engine::TouchInput* input() { return engine::TouchInput::getInstance(); }

    RefPtr<PlainScene> scene;
    RefPtr<RecordingLayer> front;
    RefPtr<RecordingLayer> back;
};

TEST_F(BaseLayerTouchTest, EachPhaseReachesItsOperationAndAClaimedTouchIsNotSwallowed) {
    input()->begin(Vec2(100, 100));
    input()->move(Vec2(150, 100));
    input()->end(Vec2(150, 100));
    // A second touch with its own id is needed for the cancel, since the first has already ended.
    input()->begin(Vec2(200, 200), 1);
    input()->cancel(Vec2(200, 200), 1);
    const Calls single = {"began", "moved", "ended", "began", "cancelled"};
    const Calls all = {"touches-began:1", "touches-moved:1", "touches-ended:1", "touches-began:1",
                       "touches-cancelled:1"};
    // Both layers must have the same full lists. If the front one swallowed the touch, the back
    // one's single list would be empty.
    for (RecordingLayer* layer : {front.get(), back.get()}) {
        SCOPED_TRACE(layer == front.get() ? "front" : "back");
        EXPECT_EQ(layer->single(), single);
        EXPECT_EQ(layer->all(), all);
    }
}

TEST_F(BaseLayerTouchTest, TheListenersBelongToTheLayerAndGoWithIt) {
    ASSERT_NE(front->getTouchListener(), nullptr);
    ASSERT_NE(front->getTouchesListener(), nullptr);
    EXPECT_FALSE(front->getTouchListener()->isSwallowTouches());
    EXPECT_EQ(front->getTouchListener()->getAssociatedNode(), front.get());
    EXPECT_EQ(front->getTouchesListener()->getAssociatedNode(), front.get());

    // Gone from the scene and destroyed: its listeners must not be heard from.
    bool destroyed = false;
    front->destroyed = &destroyed;
    front->removeFromParentAndCleanup(true);
    front.reset();
    // The parent's and the fixture's references are gone by now, but the pool may still hold the
    // one from creation. Without emptying it the layer could live on and the test would prove
    // nothing.
    engine::AutoreleasePool::getInstance()->clear();
    ASSERT_TRUE(destroyed);
    input()->tap(Vec2(100, 100));
    // The back layer still gets the whole tap, so the front layer's end didn't disturb the
    // delivery to others.
    EXPECT_EQ(back->single(), (Calls{"began", "ended"}));
}

}  // namespace
