/*
 * Pins down the order and ownership rules of the shared ConnectRequestList. Requests with names
 * log their own destruction, so a test can see both what is still queued and the exact moment a
 * request dies. The creator's reference matters throughout: the list drops it for a request that
 * was never sent, whereas for a sent one the connector has already taken it over. The list
 * outlives each test, so the fixture empties it at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProtocolFixture.h"

namespace {

// Null outside a running test, so a request destroyed at any other time logs nothing.
std::vector<std::string>* gDestroyed = nullptr;

class NamedRequest : public BaseRequest {
public:
    NamedRequest(std::string id, std::string name, std::string key = "")
        : _id(std::move(id)), _name(std::move(name)), _key(std::move(key)) {}
    ~NamedRequest() override {
        if (gDestroyed) gDestroyed->push_back(_name);
    }
    std::string getRequestID() const override { return _id; }
    std::string getEncodeKey() const override { return "ListKey1"; }
    std::string getQueueKey() const override { return _key; }
    const std::string& name() const { return _name; }

protected:
    void createBody() override {}

private:
    std::string _id;
    std::string _name;
    std::string _key;
};

class ConnectRequestListTest : public ProtocolFixture {
protected:
    void SetUp() override {
        ProtocolFixture::SetUp();
        gDestroyed = &destroyed;
    }
    void TearDown() override {
        // Emptied while the log is still connected, because removing requests can run their
        // destructors and these write to it.
        list()->removeAllObjects();
        gDestroyed = nullptr;
        ProtocolFixture::TearDown();
    }
    static ConnectRequestList* list() { return ConnectRequestList::shared(); }
    static std::vector<std::string> names() {
        std::vector<std::string> out;
        // The cast relies on the tests putting nothing but NamedRequest objects into the queue.
        for (int i = 0; i < list()->getCount(); ++i) out.push_back(static_cast<NamedRequest*>(list()->getObject(i))->name());
        return out;
    }

    std::vector<std::string> destroyed;
};

TEST_F(ConnectRequestListTest, ReplacingMovesTheKindToTheEndAndDestroysTheUnsentOne) {
    list()->addObject(new NamedRequest("d1QasTL3", "A1"));
    list()->addObject(new NamedRequest("Bbbbbbbb", "B"));
    // A2 does not take over A1's place at the front but joins the end, giving B, A2. A1 dies at
    // once although the test never releases it, so the list has dropped both its own reference and
    // the creator's.
    list()->addObject(new NamedRequest("d1QasTL3", "A2"));
    EXPECT_EQ(names(), (std::vector<std::string>{"B", "A2"}));
    EXPECT_EQ(destroyed, (std::vector<std::string>{"A1"}));
    list()->removeAllObjects();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"A1", "B", "A2"}));
}

TEST_F(ConnectRequestListTest, OnlyTheSameQueueKeyIsReplaced) {
    // Requests of one id for different records wait side by side; a later
    // one for a record replaces only that record's.
    list()->addObject(new NamedRequest("2Cg3Iwv1", "first arms", "1:A"));
    list()->addObject(new NamedRequest("2Cg3Iwv1", "second arms", "1:B"));
    list()->addObject(new NamedRequest("2Cg3Iwv1", "first arms again", "1:A"));
    // Id and record match an earlier request but the queue key 2:A differs from 1:A as a whole, so
    // nothing is replaced.
    list()->addObject(new NamedRequest("2Cg3Iwv1", "first arms, other type", "2:A"));
    EXPECT_EQ(names(), (std::vector<std::string>{"second arms", "first arms again", "first arms, other type"}));
    EXPECT_EQ(destroyed, (std::vector<std::string>{"first arms"}));
}

TEST_F(ConnectRequestListTest, WithoutReplacingSeveralOfOneKindWaitTogether) {
    // Passing false turns replacing off, even though both requests share an id and an empty queue
    // key.
    list()->addObject(new NamedRequest("d1QasTL3", "A1"), false);
    list()->addObject(new NamedRequest("d1QasTL3", "A2"), false);
    EXPECT_EQ(names(), (std::vector<std::string>{"A1", "A2"}));
    // With several matches the lookup returns the one queued first.
    EXPECT_EQ(static_cast<NamedRequest*>(list()->getObjectRequestID("d1QasTL3"))->name(), "A1");
    EXPECT_EQ(list()->getObjectRequestID("missing1"), nullptr);
    EXPECT_TRUE(destroyed.empty());
}

TEST_F(ConnectRequestListTest, LookupsOnAnEmptyQueueGiveNothing) {
    EXPECT_EQ(list()->getCount(), 0);
    EXPECT_EQ(list()->getObjectRequestID("d1QasTL3"), nullptr);
    EXPECT_EQ(list()->getObject(0), nullptr);
    ConnectRequestSender sender(list());
    EXPECT_TRUE(sender.step());  // an empty queue moves on at once
    EXPECT_EQ(HttpConnector::shared()->count(), 0);
}

TEST_F(ConnectRequestListTest, RemovingAnUnsentRequestDropsTheCreatorsReferenceToo) {
    auto* request = new NamedRequest("Cccccccc", "C");
    request->retain();  // the test's own hold
    list()->addObject(request);
    EXPECT_EQ(request->getReferenceCount(), 3u);  // creator, queue, test
    // One call takes the count from 3 to 1, the queue's and the creator's references together.
    // Without the extra retain the request would already be destroyed here and the checks below
    // would read freed memory.
    list()->removeObject(request);
    EXPECT_EQ(list()->getCount(), 0);
    EXPECT_EQ(request->getReferenceCount(), 1u);
    list()->removeObject(request);  // not queued: nothing happens
    EXPECT_EQ(request->getReferenceCount(), 1u);
    EXPECT_TRUE(destroyed.empty());
    request->release();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"C"}));
}

TEST_F(ConnectRequestListTest, AReplacedRequestThatWasAlreadySentIsNotDroppedTwice) {
    auto* first = new NamedRequest("d1QasTL3", "A1");
    list()->addObject(first);
    // Sent: the connector takes the creator's reference and drops it when cleared.
    HttpConnector::shared()->start("http://127.0.0.1:9/tv2/app/", "/x.php", first, GameResponseParser::shared());
    // After this the connector's share is gone and the request lives on in the queue.
    HttpConnector::shared()->reset();
    // Nobody listens there; the client lets go once the refusal is delivered.
    ASSERT_TRUE(pumpUntil([] { return engine::network::HttpClient::getInstance()->getPendingCount() == 0; }));
    EXPECT_TRUE(destroyed.empty());
    // Only the queue's own reference may be dropped now. Dropping the creator's as well, as for an
    // unsent request, would release an object that is already destroyed.
    list()->addObject(new NamedRequest("d1QasTL3", "A2"));
    EXPECT_EQ(destroyed, (std::vector<std::string>{"A1"}));
    EXPECT_EQ(names(), (std::vector<std::string>{"A2"}));
}

}  // namespace
