/*
 * Checks that a posted notification reaches the observers registered under its name, in order, and
 * that the list may change while it is being walked. An observer is identified by an owner address
 * together with a name; the callbacks write to a list in the fixture that the tests compare. The
 * last two tests cover callbacks that add or remove observers, themselves included, and that
 * release the payload.
 */
#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "NodeProbes.h"
#include "core/NotificationCenter.h"

using namespace engine;
using namespace tv2test;

namespace {

class Notifications : public EngineTestFixture {
protected:
    NotificationCenter* nc = NotificationCenter::getInstance();
    int ownerA = 0, ownerB = 0;  // addresses used as owners
    std::vector<std::string> heard;
};

TEST_F(Notifications, PostReachesObserversOfThatNameInRegistrationOrder) {
    Node* payload = Node::create();
    Ref* got = nullptr;
    // Owner B registers first, so the expected order cannot come from sorting the owners.
    nc->addObserver(&ownerB, "ping", [&](Ref* o) {
        heard.push_back("b");
        got = o;
    });
    nc->addObserver(&ownerA, "ping", [&](Ref*) { heard.push_back("a"); });
    nc->addObserver(&ownerA, "other", [&](Ref*) { heard.push_back("other"); });
    // The result counts the callbacks that ran; the observer of the other name is not among them.
    EXPECT_EQ(nc->postNotification("ping", payload), 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(got, payload);
    EXPECT_EQ(nc->postNotification("nobody"), 0);
}

TEST_F(Notifications, SameOwnerAndNameReplacesTheCallback) {
    nc->addObserver(&ownerA, "ping", [&](Ref*) { heard.push_back("old"); });
    nc->addObserver(&ownerA, "ping", [&](Ref*) { heard.push_back("new"); });
    nc->postNotification("ping");
    EXPECT_EQ(heard, (std::vector<std::string>{"new"}));
    EXPECT_EQ(nc->getObserverCount(), 1u);
}

TEST_F(Notifications, RemovalByNameAndByOwner) {
    nc->addObserver(&ownerA, "x", [&](Ref*) { heard.push_back("ax"); });
    nc->addObserver(&ownerA, "y", [&](Ref*) { heard.push_back("ay"); });
    nc->addObserver(&ownerB, "x", [&](Ref*) { heard.push_back("bx"); });
    nc->removeObserver(&ownerB, "x");
    EXPECT_FALSE(nc->hasObserver(&ownerB, "x"));
    nc->postNotification("x");
    EXPECT_EQ(heard, (std::vector<std::string>{"ax"}));
    // The result is the number of registrations dropped, here x and y of owner A, and a second
    // call finds none.
    EXPECT_EQ(nc->removeAllObservers(&ownerA), 2);
    nc->postNotification("x");
    nc->postNotification("y");
    EXPECT_EQ(heard, (std::vector<std::string>{"ax"}));
    EXPECT_EQ(nc->removeAllObservers(&ownerA), 0);
}

TEST_F(Notifications, ObserversChangingTheListWhilePosting) {
    // The first observer removes the second and adds a third: the second is
    // not called, the third waits for the next post.
    bool added = false;
    nc->addObserver(&ownerA, "go", [&](Ref*) {
        heard.push_back("first");
        nc->removeObserver(&ownerB, "go");
        // The flag keeps the second post from registering again. The new callback outlives this
        // call, but it reaches only the fixture's list and no local of the test. The list's
        // address serves as a third owner.
        if (!added) nc->addObserver(&heard, "go", [&](Ref*) { heard.push_back("third"); });
        added = true;
    });
    nc->addObserver(&ownerB, "go", [&](Ref*) { heard.push_back("second"); });
    EXPECT_EQ(nc->postNotification("go"), 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
    nc->postNotification("go");
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "first", "third"}));
}

TEST_F(Notifications, ObserverMayRemoveItselfAndThePayloadLivesThroughThePost) {
    auto dead = deathFlag();
    ProbeNode* payload = ProbeNode::create("p", nullptr, dead);
    payload->retain();
    stepFrames(1);  // only our reference is left
    bool aliveInSecond = false;
    nc->addObserver(&ownerA, "bye", [&](Ref* o) {
        nc->removeObserver(&ownerA, "bye");  // destroys this very callback's record
        o->release();                        // and drops the last outside reference
    });
    // Runs after the first observer has released the payload, so it can see it alive only if the
    // post holds a reference of its own. That reference goes when the post returns, and the
    // payload dies with it.
    nc->addObserver(&ownerB, "bye", [&](Ref*) { aliveInSecond = !*dead; });
    nc->postNotification("bye", payload);
    EXPECT_TRUE(aliveInSecond);
    EXPECT_TRUE(*dead);
    EXPECT_FALSE(nc->hasObserver(&ownerA, "bye"));
}

}  // namespace
