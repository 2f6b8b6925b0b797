/*
 * Feeds touches through the input singleton and checks which listeners the dispatcher calls and in
 * what order. Listeners from the fixture's recorder append their name and phase to a shared log,
 * and most tests compare that log as a whole, so both a missing call and an extra one show up. A
 * listener that returns true from its began callback claims the touch and then gets its later
 * phases. The tests go from ordering through swallowing, disabling and pausing to changes made
 * during a dispatch, and end with multi-touch and event state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "base/AutoreleasePool.h"
#include "core/Event.h"
#include "core/EventDispatcher.h"
#include "core/EventListener.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "core/Touch.h"
#include "core/TouchInput.h"

using namespace engine;

namespace {

// Records every callback as "<name>:<phase>".
class TouchDispatchTest : public tv2test::EngineTestFixture {
protected:
    void SetUp() override {
        EngineTestFixture::SetUp();
        scene = runScene();
    }

    EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }
    TouchInput* input() { return TouchInput::getInstance(); }

    // Builds a listener whose four callbacks write to log, with claims as the answer to began. The
    // name is captured by value because it is needed long after this call. The listener comes back
    // unregistered, so a caller must register or retain it before the autorelease pool is next
    // cleared.
    EventListenerTouchOneByOne* recorder(const std::string& name, bool claims, bool swallows = false) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallows);
        l->onTouchBegan = [this, name, claims](Touch*, Event*) {
            log.push_back(name + ":began");
            return claims;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ":moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ":ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + ":cancelled"); };
        return l;
    }

    // The node is named so that its log entries can be matched to it, and is attached at once, so
    // its parent keeps it alive.
    Node* child(Node* parent, int z, const std::string& name) {
        Node* n = Node::create();
        n->setName(name);
        parent->addChild(n, z);
        return n;
    }

    Scene* scene = nullptr;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(TouchDispatchTest, SceneGraphListenersHearFrontMostFirst) {
    // Draw order: c(-1), scene, e(-1 under a), a, d, b  =>  front-most first is the reverse.
    Node* a = child(scene, 0, "a");
    Node* b = child(scene, 0, "b");
    Node* c = child(scene, -1, "c");
    Node* d = child(a, 0, "d");
    Node* e = child(a, -1, "e");
    // Registered in an order unrelated to the tree.
    for (Node* n : std::vector<Node*>{c, a, scene, e, b, d}) {
        // No listener claims, so one begin reaches all six and the log shows the full order. The
        // scene is given a literal name here because only nodes made by child() are named by this
        // test.
        dispatcher()->addEventListenerWithSceneGraphPriority(recorder(n == scene ? "scene" : n->getName(), false), n);
    }
    input()->begin(Vec2(10, 10));
    // A child with negative z is drawn before its parent, so it comes after the parent here: e
    // follows a, and c comes last, behind the scene itself.
    EXPECT_EQ(log, (Log{"b:began", "d:began", "a:began", "e:began", "scene:began", "c:began"}));

    // Raising a above b puts its subtree in front; the order is taken per dispatch.
    log.clear();
    // With z 5, a now lies above b at 0, and d and e move along with it. Inside the subtree the
    // order d, a, e stays the same.
    scene->reorderChild(a, 5);
    // The first touch was not ended, so this one gets an id of its own.
    input()->begin(Vec2(10, 10), 1);
    EXPECT_EQ(log, (Log{"d:began", "a:began", "e:began", "b:began", "scene:began", "c:began"}));
}

TEST_F(TouchDispatchTest, SameZSiblingsOrderByArrivalAndSameNodeByRegistration) {
    Node* first = child(scene, 3, "first");
    Node* second = child(scene, 3, "second");
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("first", false), first);
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("second.1", false), second);
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("second.2", false), second);
    input()->tap(Vec2(1, 1));
    // Of two siblings with equal z the later one is drawn on top, so second is asked before first.
    // Two listeners on one node are not reversed: they run in the order they were registered.
    EXPECT_EQ(log, (Log{"second.1:began", "second.2:began", "first:began"}));
}

TEST_F(TouchDispatchTest, FixedPrioritiesWrapSceneGraphListeners) {
    Node* n = child(scene, 0, "n");
    // Registered out of order on purpose, so the expected log can only come from sorting. Negative
    // priorities run before the scene graph listeners and positive ones after them, in ascending
    // order on both sides, and equal values such as p1.a and p1.b keep their registration order.
    dispatcher()->addEventListenerWithFixedPriority(recorder("p3", false), 3);
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("graph", false), n);
    dispatcher()->addEventListenerWithFixedPriority(recorder("m1", false), -1);
    dispatcher()->addEventListenerWithFixedPriority(recorder("p1.a", false), 1);
    dispatcher()->addEventListenerWithFixedPriority(recorder("m5", false), -5);
    dispatcher()->addEventListenerWithFixedPriority(recorder("p1.b", false), 1);
    // Priority 0 is refused with false, and the listener stays out, so "zero" is absent from the
    // log below.
    EXPECT_FALSE(dispatcher()->addEventListenerWithFixedPriority(recorder("zero", false), 0));

    input()->tap(Vec2(1, 1));
    EXPECT_EQ(log, (Log{"m5:began", "m1:began", "graph:began", "p1.a:began", "p1.b:began", "p3:began"}));
}

// One row of the truth table: how the front listener behaves, and whether those behind it should
// then see the touch.
struct SwallowCase {
    bool swallows;
    bool claims;
    bool lowerSeesBegan;
};

class SwallowTest : public TouchDispatchTest, public ::testing::WithParamInterface<SwallowCase> {};

TEST_P(SwallowTest, LowerListenerSeesTouchUnlessClaimedAndSwallowed) {
    const SwallowCase& c = GetParam();
    Node* back = child(scene, 0, "back");
    Node* front = child(scene, 1, "front");
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("front", c.claims, c.swallows), front);
    // The back listener claims whatever reaches it, so it also logs moved and ended whenever it
    // saw the begin.
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("back", true), back);
    int allAtOnceTouches = 0;
    auto* all = EventListenerTouchAllAtOnce::create();
    // Adds up touches and not calls, because a swallowed touch is taken out of the batch given to
    // this kind of listener.
    all->onTouchesBegan = [&](const std::vector<Touch*>& t, Event*) { allAtOnceTouches += static_cast<int>(t.size()); };
    dispatcher()->addEventListenerWithFixedPriority(all, 1);

    input()->begin(Vec2(5, 5));
    Log expected{"front:began"};
    if (c.lowerSeesBegan) expected.push_back("back:began");
    EXPECT_EQ(log, expected);
    // Swallowing applies to both kinds of listener, so this count follows the same flag as the
    // back listener.
    EXPECT_EQ(allAtOnceTouches, c.lowerSeesBegan ? 1 : 0);

    // The moves of a swallowed touch stay with its claimer too.
    log.clear();
    input()->move(Vec2(50, 5));
    input()->end(Vec2(50, 5));
    Log rest;
    // Expected order is by phase and then front before back. With swallows and claims both true
    // only front:moved and front:ended remain; with both false only the two back entries do.
    if (c.claims) rest.push_back("front:moved");
    if (c.lowerSeesBegan) rest.push_back("back:moved");
    if (c.claims) rest.push_back("front:ended");
    if (c.lowerSeesBegan) rest.push_back("back:ended");
    EXPECT_EQ(log, rest);
}

// Only the pair true, true hides the touch. Swallowing without a claim has no effect, and a claim
// without swallowing lets the touch through to the back as well.
INSTANTIATE_TEST_SUITE_P(Cases, SwallowTest,
                         ::testing::Values(SwallowCase{true, true, false}, SwallowCase{true, false, true},
                                           SwallowCase{false, true, true}, SwallowCase{false, false, true}));

TEST_F(TouchDispatchTest, MovesAndEndGoOnlyToTheClaimer) {
    Node* back = child(scene, 0, "back");
    Node* front = child(scene, 1, "front");
    // The front listener is asked first but declines, so it gets nothing more from this touch, not
    // even the cancel.
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("front", false), front);
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("back", true), back);
    input()->begin(Vec2(5, 5));
    input()->move(Vec2(6, 6));
    input()->cancel(Vec2(6, 6));
    EXPECT_EQ(log, (Log{"front:began", "back:began", "back:moved", "back:cancelled"}));
}

TEST_F(TouchDispatchTest, DisabledListenerAndDisabledDispatcherHearNothing) {
    Node* n = child(scene, 0, "n");
    // This listener would claim and swallow, and it runs before the one at priority 1. If a
    // disabled listener still took part, "on" would hear nothing.
    auto* off = recorder("off", true, true);
    off->setEnabled(false);
    dispatcher()->addEventListenerWithSceneGraphPriority(off, n);
    dispatcher()->addEventListenerWithFixedPriority(recorder("on", true), 1);
    input()->tap(Vec2(1, 1));
    EXPECT_EQ(log, (Log{"on:began", "on:ended"}));

    log.clear();
    // The switch on the dispatcher covers custom events as well as touches, and what is sent in
    // the meantime is dropped: custom is 1 at the end, from the later ping alone.
    dispatcher()->setEnabled(false);
    int custom = 0;
    dispatcher()->addCustomEventListener("ping", [&](EventCustom*) { ++custom; });
    input()->tap(Vec2(1, 1));
    dispatcher()->dispatchCustomEvent("ping");
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(custom, 0);

    dispatcher()->setEnabled(true);
    off->setEnabled(true);
    input()->tap(Vec2(1, 1));
    dispatcher()->dispatchCustomEvent("ping");
    // Once enabled, "off" claims and swallows the touch, so "on" at priority 1 is left out this
    // time.
    EXPECT_EQ(log, (Log{"off:began", "off:ended"}));
    EXPECT_EQ(custom, 1);
}

TEST_F(TouchDispatchTest, ClaimOfListenerDisabledMidTouchIsDroppedAtEnd) {
    auto* l = recorder("l", true);
    dispatcher()->addEventListenerWithFixedPriority(l, -1);
    input()->begin(Vec2(1, 1));
    // Stops here if the touch was not claimed, since the check for an empty list below would then
    // prove nothing.
    ASSERT_EQ(l->getClaimedTouches().size(), 1u);
    l->setEnabled(false);
    // The ended callback is skipped because the listener is disabled, yet its claim must still be
    // released. A claim left behind would outlast the touch it belongs to.
    input()->end(Vec2(1, 1));
    EXPECT_TRUE(l->getClaimedTouches().empty());
    EXPECT_EQ(log, (Log{"l:began"}));
}

TEST_F(TouchDispatchTest, ListenersOfPausedOrOffStageNodesAreSkipped) {
    Node* paused = child(scene, 0, "paused");
    Node* offStage = Node::create();  // never added to the running scene
    // With no parent to hold it, the node needs this reference to stay alive while it has a
    // listener.
    RefPtr<Node> keep(offStage);
    Node* live = child(scene, 0, "live");
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("paused", false), paused);
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("off", false), offStage);
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("live", false), live);
    paused->pause();
    input()->tap(Vec2(1, 1));
    EXPECT_EQ(log, (Log{"live:began"}));

    log.clear();
    paused->resume();
    input()->tap(Vec2(1, 1));
    // Both nodes have z 0 and live was added later, so it is in front and comes first.
    EXPECT_EQ(log, (Log{"live:began", "paused:began"}));

    // A scene pushed on top leaves the old scene's listeners deaf.
    log.clear();
    Scene* top = Scene::create();
    director()->pushScene(top);
    // A pushed scene takes over at the next frame. Without this step the old scene would still be
    // running and its listeners would still hear the tap.
    stepFrames(1);
    input()->tap(Vec2(1, 1));
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchDispatchTest, RemovingAndAddingDuringDispatchIsDeferredAndSafe) {
    Node* n1 = child(scene, 3, "n1");
    Node* n2 = child(scene, 2, "n2");
    Node* n3 = child(scene, 1, "n3");
    auto* second = recorder("second", false);
    auto* self = EventListenerTouchOneByOne::create();
    EventListenerTouchOneByOne* late = nullptr;
    // The captures are by reference because self must be readable inside its own callback and late
    // is set there for the checks that follow. Both variables have to outlive the dispatches
    // below.
    self->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("self:began");
        dispatcher()->removeEventListener(self);  // itself, while running
        dispatcher()->removeEventListener(second);
        // Bound to n3, which is still to come in this dispatch, so only the deferral keeps it from
        // being called for the current touch.
        late = recorder("late", false);
        dispatcher()->addEventListenerWithSceneGraphPriority(late, n3);
        // Drops the pool's references in the middle of the callback. From here the dispatcher
        // alone must keep the running listener and the queued one alive.
        AutoreleasePool::getInstance()->clear();  // nothing registered may die now
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(self, n1);
    dispatcher()->addEventListenerWithSceneGraphPriority(second, n2);
    // Leaves the dispatcher as the only owner of self and second, so an early release during the
    // dispatch is not hidden by a reference still waiting in the pool.
    AutoreleasePool::getInstance()->clear();

    input()->begin(Vec2(1, 1), 1);
    EXPECT_EQ(log, (Log{"self:began"}));  // "second" removed before its turn, "late" not yet in
    // Self and second are out and late is in: 2 - 2 + 1 = 1.
    EXPECT_EQ(dispatcher()->getListenerCount(), 1u);

    log.clear();
    // The touch with id 1 is still down, so another id is used and this is a fresh begin.
    input()->begin(Vec2(1, 1), 2);
    EXPECT_EQ(log, (Log{"late:began"}));
}

TEST_F(TouchDispatchTest, ListenerIsRetainedWhileRegistered) {
    RefPtr<EventListenerTouchOneByOne> l(recorder("l", false));
    // Settles pending releases first, so the counts compared below change only through the
    // dispatcher.
    AutoreleasePool::getInstance()->clear();
    const unsigned before = l->getReferenceCount();
    ASSERT_TRUE(dispatcher()->addEventListenerWithFixedPriority(l.get(), 2));
    EXPECT_EQ(l->getReferenceCount(), before + 1);
    EXPECT_TRUE(l->isRegistered());
    // Refused although the priority differs: a listener has one registration at a time. A second
    // reference taken here would leave the count above its starting value after the single
    // removal.
    EXPECT_FALSE(dispatcher()->addEventListenerWithFixedPriority(l.get(), 3));  // no double registration
    dispatcher()->removeEventListener(l.get());
    EXPECT_EQ(l->getReferenceCount(), before);
    EXPECT_FALSE(l->isRegistered());
}

TEST_F(TouchDispatchTest, RemoveAllDuringDispatchStopsTheRest) {
    auto* first = recorder("first", false);
    // Replaces the callback the recorder installed, so the removal happens in the middle of the
    // dispatch.
    first->onTouchBegan = [this](Touch*, Event*) {
        log.push_back("first:began");
        dispatcher()->removeAllEventListeners();
        return false;
    };
    dispatcher()->addEventListenerWithFixedPriority(first, -1);
    dispatcher()->addEventListenerWithFixedPriority(recorder("second", true), 1);
    input()->tap(Vec2(1, 1));
    // The second listener would have claimed the tap, so without the stop the log would also hold
    // its began and ended entries.
    EXPECT_EQ(log, (Log{"first:began"}));
    EXPECT_EQ(dispatcher()->getListenerCount(), 0u);
}

TEST_F(TouchDispatchTest, RemovalByNodeIsRecursiveOnlyWhenAsked) {
    Node* parent = child(scene, 0, "parent");
    Node* kid = child(parent, 0, "kid");
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("parent", false), parent);
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("kid", false), kid);
    // Without the flag only the parent's own listener goes; the child's stays and answers the tap.
    dispatcher()->removeEventListenersForTarget(parent);
    input()->tap(Vec2(1, 1));
    EXPECT_EQ(log, (Log{"kid:began"}));

    log.clear();
    // The parent's listener was removed above, so it is registered again to give the recursive
    // removal one on each level.
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("parent", false), parent);
    dispatcher()->removeEventListenersForTarget(parent, true);
    input()->tap(Vec2(1, 1));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(dispatcher()->getListenerCount(), 0u);
}

TEST_F(TouchDispatchTest, NodeCleanupDropsItsListeners) {
    Node* n = child(scene, 0, "n");
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("n", false), n);
    n->removeFromParent();
    // Leaving the parent also cleans the node up, and that takes its listener out of the
    // dispatcher without a separate call.
    EXPECT_EQ(dispatcher()->getListenerCount(), 0u);
}

TEST_F(TouchDispatchTest, MultiTouchReachesAllAtOnceListenersTogether) {
    std::vector<std::vector<int>> batches;
    auto* all = EventListenerTouchAllAtOnce::create();
    // Copies the ids out of each batch, so the check can compare the grouping of touches and not
    // just their number.
    auto record = [&](const std::vector<Touch*>& touches, Event*) {
        std::vector<int> ids;
        for (Touch* t : touches) ids.push_back(t->getID());
        batches.push_back(ids);
    };
    all->onTouchesBegan = record;
    all->onTouchesMoved = record;
    all->onTouchesEnded = record;
    dispatcher()->addEventListenerWithSceneGraphPriority(all, scene);
    int oneByOneBegins = 0;
    auto* one = EventListenerTouchOneByOne::create();
    one->onTouchBegan = [&](Touch*, Event*) { return ++oneByOneBegins, false; };
    // Runs before the batch listener but claims neither touch, so both still arrive in the batch.
    dispatcher()->addEventListenerWithFixedPriority(one, -1);

    const intptr_t ids[] = {7, 9};
    const float xs[] = {10, 20}, ys[] = {30, 40};
    input()->touchesBegin(2, ids, xs, ys);
    EXPECT_EQ(input()->getActiveTouchCount(), 2u);
    const float mx[] = {15}, my[] = {35};
    // Passes a pointer to the second id with a count of 1, so only touch 9 moves and the middle
    // batch is {9}.
    input()->touchesMove(1, &ids[1], mx, my);
    input()->touchesEnd(2, ids, xs, ys);

    EXPECT_EQ(batches, (std::vector<std::vector<int>>{{7, 9}, {9}, {7, 9}}));
    // A one-by-one listener is called once for each touch, so the single begin of two touches
    // gives 2.
    EXPECT_EQ(oneByOneBegins, 2);
    EXPECT_EQ(input()->getActiveTouchCount(), 0u);
}

TEST_F(TouchDispatchTest, BeginForATouchStillDownCancelsTheOldOne) {
    dispatcher()->addEventListenerWithFixedPriority(recorder("l", true), 1);
    input()->begin(Vec2(1, 1), 4);
    // Same id while it is still down: the old touch is cancelled for its claimer before the new
    // one begins, and the active count stays at 1 instead of growing to 2.
    input()->begin(Vec2(2, 2), 4);
    EXPECT_EQ(log, (Log{"l:began", "l:cancelled", "l:began"}));
    EXPECT_EQ(input()->getActiveTouchCount(), 1u);
    // Moves and ends of ids that are not down are dropped.
    input()->end(Vec2(1, 1), 5);
    EXPECT_EQ(input()->getActiveTouchCount(), 1u);
}

TEST_F(TouchDispatchTest, StopPropagationEndsTheDispatch) {
    auto* first = recorder("first", false);
    first->onTouchBegan = [this](Touch*, Event* e) {
        log.push_back("first:began");
        // The second listener is next in line and would log its began; stopping the event here
        // keeps it out although the touch was not claimed.
        e->stopPropagation();
        return false;
    };
    dispatcher()->addEventListenerWithFixedPriority(first, -1);
    dispatcher()->addEventListenerWithFixedPriority(recorder("second", false), 1);
    input()->tap(Vec2(1, 1));
    EXPECT_EQ(log, (Log{"first:began"}));
}

TEST_F(TouchDispatchTest, CurrentTargetIsTheListenersNode) {
    Node* n = child(scene, 0, "n");
    Node* seen = nullptr;
    auto* l = EventListenerTouchOneByOne::create();
    // Stores the node and returns false. The target is read inside the callback because it belongs
    // to the listener being called at that moment.
    l->onTouchBegan = [&](Touch*, Event* e) { return seen = e->getCurrentTarget(), false; };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, n);
    input()->tap(Vec2(1, 1));
    EXPECT_EQ(seen, n);
}

}  // namespace
