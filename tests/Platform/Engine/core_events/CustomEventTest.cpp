/*
 * Exercises string-keyed events on the dispatcher and checks who hears them, in what order, and
 * what happens when listeners come or go while a dispatch is running. Each test registers lambdas
 * that count calls or write to a log, dispatches by name and compares the result at once, which
 * works because the callbacks run inside the dispatch call. The fixture puts a scene on stage
 * first, so that nodes added to it can carry listeners. The lambdas capture locals of the test
 * body by reference, so these names must not be dispatched after the body returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "core/Event.h"
#include "core/EventDispatcher.h"
#include "core/EventListener.h"
#include "core/Node.h"
#include "core/Scene.h"

using namespace engine;

namespace {

class CustomEventTest : public tv2test::EngineTestFixture {
protected:
    void SetUp() override {
        EngineTestFixture::SetUp();
        scene = runScene();
    }
    EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }

    Scene* scene = nullptr;
    std::vector<std::string> log;
};

TEST_F(CustomEventTest, DeliversUserDataOnlyToListenersOfThatName) {
    int payload = 42;
    void* seen = nullptr;
    std::string seenName;
    dispatcher()->addCustomEventListener("score", [&](EventCustom* e) {
        seen = e->getUserData();
        seenName = e->getEventName();
    });
    // "scor" is a strict prefix of "score", so a lookup that compared only part of the name would
    // raise this counter to 1.
    int others = 0;
    dispatcher()->addCustomEventListener("scor", [&](EventCustom*) { ++others; });
    dispatcher()->dispatchCustomEvent("score", &payload);
    // The pointer itself is compared, not the 42 behind it: user data is handed through as it was
    // given, and the sender keeps ownership of it.
    EXPECT_EQ(seen, &payload);
    EXPECT_EQ(seenName, "score");
    EXPECT_EQ(others, 0);
}

TEST_F(CustomEventTest, CustomNamesDoNotClashWithTouchListeners) {
    int custom = 0;
    // A custom event takes the very string that touch listeners are filed under, so the listener
    // type has to be part of the lookup as well as the name.
    dispatcher()->addCustomEventListener(EventListenerTouchOneByOne::LISTENER_ID, [&](EventCustom*) { ++custom; });
    auto* touch = EventListenerTouchOneByOne::create();
    int began = 0;
    // The comma expression counts the call and then returns false, so the touch is not claimed.
    touch->onTouchBegan = [&](Touch*, Event*) { return ++began, false; };
    dispatcher()->addEventListenerWithFixedPriority(touch, 1);
    dispatcher()->dispatchCustomEvent(EventListenerTouchOneByOne::LISTENER_ID);
    EXPECT_EQ(custom, 1);
    EXPECT_EQ(began, 0);
}

TEST_F(CustomEventTest, RemovalByNameLeavesOtherNames) {
    int a = 0, b = 0;
    dispatcher()->addCustomEventListener("a", [&](EventCustom*) { ++a; });
    // Two listeners share the name "a", so the removal has to take both; if it stopped at the
    // first match, a would end at 1.
    dispatcher()->addCustomEventListener("a", [&](EventCustom*) { ++a; });
    dispatcher()->addCustomEventListener("b", [&](EventCustom*) { ++b; });
    dispatcher()->removeCustomEventListeners("a");
    dispatcher()->dispatchCustomEvent("a");
    dispatcher()->dispatchCustomEvent("b");
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(dispatcher()->hasEventListener(EventListener::Type::CUSTOM, "a"));
}

// Includes a listener registered during the dispatch that removes the type,
// which is still waiting to join the lists.
TEST_F(CustomEventTest, RemovalByTypeLeavesOtherTypesAndReachesPendingListeners) {
    auto* touch = EventListenerTouchOneByOne::create();
    touch->onTouchBegan = [](Touch*, Event*) { return false; };
    // The touch listener is the control: it is of another type and must outlive the removal by
    // type below.
    dispatcher()->addEventListenerWithFixedPriority(touch, 1);
    int late = 0;
    dispatcher()->addCustomEventListener("go", [&](EventCustom*) {
        // Added while "go" is being dispatched, so it is only queued when the next line removes
        // the type. If the removal looked at the active lists alone, "late" would join afterwards
        // and late would become 1.
        dispatcher()->addCustomEventListener("late", [&](EventCustom*) { ++late; });
        dispatcher()->removeEventListenersForType(EventListener::Type::CUSTOM);
    });
    dispatcher()->dispatchCustomEvent("go");
    dispatcher()->dispatchCustomEvent("late");
    EXPECT_EQ(late, 0);
    EXPECT_FALSE(dispatcher()->hasEventListener(EventListener::Type::CUSTOM, "go"));
    EXPECT_TRUE(dispatcher()->hasEventListener(EventListener::Type::TOUCH_ONE_BY_ONE,
                                               EventListenerTouchOneByOne::LISTENER_ID));
    // Three listeners were added; "go" and "late" are custom and gone, which leaves the touch
    // listener.
    EXPECT_EQ(dispatcher()->getListenerCount(), 1u);
}

TEST_F(CustomEventTest, NodeBoundCustomListenersFollowTheNode) {
    Node* holder = Node::create();
    scene->addChild(holder);
    Node* inner = Node::create();
    holder->addChild(inner);
    int heard = 0;
    // One listener sits on each level, inner below holder, so a removal that stays on one node can
    // be told from one that walks the subtree.
    dispatcher()->addEventListenerWithSceneGraphPriority(
        EventListenerCustom::create("tick", [&](EventCustom*) { ++heard; }), inner);
    dispatcher()->addEventListenerWithSceneGraphPriority(
        EventListenerCustom::create("tick", [&](EventCustom*) { ++heard; }), holder);
    dispatcher()->dispatchCustomEvent("tick");
    EXPECT_EQ(heard, 2);

    // The flag true extends the removal to children. Without it inner would still answer the next
    // dispatch and heard would be 3.
    dispatcher()->removeEventListenersForTarget(holder, true);
    dispatcher()->dispatchCustomEvent("tick");
    EXPECT_EQ(heard, 2);
}

TEST_F(CustomEventTest, ListenerRemovingItsOwnNameDuringDispatchIsSafe) {
    int calls = 0;
    for (int i = 0; i < 3; ++i) {
        // The first callback to run removes all three listeners, itself included. The other two
        // must then be skipped although the dispatch had already begun, so calls ends at 1 and not
        // 3.
        dispatcher()->addCustomEventListener("once", [&](EventCustom*) {
            ++calls;
            dispatcher()->removeCustomEventListeners("once");
        });
    }
    dispatcher()->dispatchCustomEvent("once");
    dispatcher()->dispatchCustomEvent("once");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(dispatcher()->getListenerCount(), 0u);
}

TEST_F(CustomEventTest, NestedDispatchSeesListenersAddedByOuterOnlyAfterwards) {
    dispatcher()->addCustomEventListener("outer", [&](EventCustom*) {
        log.push_back("outer");
        // This addition waits until the dispatching is over, so the nested dispatch on the next
        // line reaches "old inner" alone.
        dispatcher()->addCustomEventListener("inner", [&](EventCustom*) { log.push_back("new inner"); });
        dispatcher()->dispatchCustomEvent("inner");
    });
    dispatcher()->addCustomEventListener("inner", [&](EventCustom*) { log.push_back("old inner"); });
    dispatcher()->dispatchCustomEvent("outer");
    // Now the queued listener has joined, behind the older one. The four log entries are thus one
    // from "outer", one from the nested dispatch and two from this one.
    dispatcher()->dispatchCustomEvent("inner");
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "old inner", "old inner", "new inner"}));
}

TEST_F(CustomEventTest, PausedTargetResumesWithTheSameListeners) {
    Node* n = Node::create();
    scene->addChild(n);
    int heard = 0;
    dispatcher()->addEventListenerWithSceneGraphPriority(EventListenerCustom::create("e", [&](EventCustom*) { ++heard; }),
                                                         n);
    // Pausing keeps the registration and only mutes it: the first "e" is missed and not saved up,
    // the second is heard, so heard is 1 and not 2.
    dispatcher()->pauseEventListenersForTarget(n);
    dispatcher()->dispatchCustomEvent("e");
    dispatcher()->resumeEventListenersForTarget(n);
    dispatcher()->dispatchCustomEvent("e");
    EXPECT_EQ(heard, 1);
}

}  // namespace
