// The step scene against the loopback game server: the queue sent one
// request at a time in order, the moves on, back and retry, and the queue
// kept or emptied as each way out needs.
#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "../protocol/ProtocolFixture.h"
#include "GameWorld.h"
#include "core/Director.h"
#include "gameserver/GameServer.h"
#include "player/MissionRepeatConfigInfo.h"
#include "protocol/JsonGroup.h"
#include "protocol/request/AccountRequests.h"
#include "common/CommonUtils.h"
#include "scene/ConfirmScene.h"
#include "scene/ConnectScene.h"
#include "ui/LayerManager.h"
#include "scene/SceneManager.h"
#include "scene/SceneUtils.h"
#include "scene/StepScene.h"
#include "ui/TextManager.h"

namespace {

using gameserver::GameServer;
using gameserver::ReceivedRequest;
using gameserver::Reply;

// A queued write that names itself in its body.
class TaggedRequest : public GetUserInfoRequest {
public:
    // The tag is what tells otherwise equal requests apart once they have reached the server.
    explicit TaggedRequest(std::string tag) : _tag(std::move(tag)) {}

protected:
    void createBody() override {
        // The ordinary body is built first and the tag's group is added to it. The tests read the
        // tag back from the received request under the same group name.
        GetUserInfoRequest::createBody();
        addGroup("tEsTtAg1")->addNode()->addParam("tag", _tag);
    }

private:
    std::string _tag;
};

// An empty screen to arrive at. The fixture registers it for 1000, 2000 and 7000, so a test tells
// the destinations apart by their scene ID.
class Landing : public GameScene {};

// Holds each reply until the test lets it go.
class Gate {
public:
    // Called from the server's handler, which blocks here while the test goes on pumping frames.
    // Each release lets one reply through, and one made before the wait is counted and not lost.
    // After close, waits return at once.
    Reply wait() {
        std::unique_lock<std::mutex> lock(_mutex);
        _cv.wait(lock, [this] { return _open > 0 || _closed; });
        if (_open > 0) --_open;
        return Reply::fixture("protocol/empty_body.reply");
    }
    void release() {
        std::lock_guard<std::mutex> lock(_mutex);
        ++_open;
        // Wakes all waiters; each checks the count again under the lock, so one release still lets
        // through just one of them.
        _cv.notify_all();
    }
    void close() {
        std::lock_guard<std::mutex> lock(_mutex);
        _closed = true;
        _cv.notify_all();
    }

private:
    std::mutex _mutex;
    std::condition_variable _cv;
    int _open = 0;
    bool _closed = false;
};

// Runs the client against a real server on the loopback address, with landing screens in place of
// the game's scenes.
class StepSceneTest : public ProtocolFixture {
protected:
    void SetUp() override {
        ProtocolFixture::SetUp();
        useView(640, 1136);
        tv2test::GameWorld::openLayers();
        // In these tests 1000 is home, 2000 the scene to move on to and 7000 the one to go back
        // to.
        for (int id : {1000, 2000, 7000}) {
            SceneUtils::registerGameScene(id, [](int) -> GameScene* { return new Landing(); });
        }
        ASSERT_TRUE(server.start());
        // The server has to be started first, as its address goes into the setting. The setting is
        // held by pointer so that TearDown can end it at a chosen moment.
        url = std::make_unique<engine::ScopedSetting>("game.server_url", server.baseUrl());
    }
    void TearDown() override {
        // The gate is closed first: a handler still waiting in it would otherwise have nothing to
        // wake it while the server is being stopped. The client side is then shut down before the
        // server goes.
        gate.close();
        HttpConnector::shared()->reset();
        engine::network::HttpClient::destroyInstance();
        server.stop();
        url.reset();
        tv2test::GameWorld::closeLayers();
        ProtocolFixture::TearDown();
    }

    static void queue(std::initializer_list<const char*> tags) {
        // The false keeps requests of the same class side by side. With the default, a later one
        // takes the place of the queued one, as the last test shows, and three tags would end as
        // one.
        for (const char* tag : tags) ConnectRequestList::shared()->addObject(new TaggedRequest(tag), false);
    }
    // Lists the tags in the order the server recorded the requests. A request without the tag's
    // group appears as "?", so it shows up in a comparison instead of being passed over.
    std::vector<std::string> tagsReceived() const {
        std::vector<std::string> tags;
        for (const ReceivedRequest& r : server.received()) {
            auto group = r.group("tEsTtAg1");
            tags.push_back(group.empty() ? "?" : group[0]["tag"].to_str());
        }
        return tags;
    }
    // Drives a step scene that is not running: its frame work and the network.
    void sendOne(StepScene* step) {
        // The first updateEvent sends the head of the queue and the second, once the connector has
        // finished, takes the reply. The scene is not running, so nobody else calls it. Callers
        // wrap this helper in ASSERT_NO_FATAL_FAILURE, because an ASSERT in here leaves the helper
        // alone.
        step->updateEvent();
        ASSERT_EQ(step->getSendState(), StepScene::SEND_WAITING);
        ASSERT_TRUE(pumpUntil([] { return HttpConnector::shared()->isFinished(); }));
        step->updateEvent();
    }

    GameServer server;
    Gate gate;
    std::unique_ptr<engine::ScopedSetting> url;
};

TEST_F(StepSceneTest, ThreeQueuedRequestsGoInOrderEachAfterThePreviousReply) {
    // The handler runs beside the test's own frames, so the list they share is guarded.
    std::mutex mutex;
    std::vector<std::string> arrived;  // as the server took them, before answering
    server.handle("cTZ3W2JG", [&](const ReceivedRequest& r) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            auto group = r.group("tEsTtAg1");
            arrived.push_back(group.empty() ? "?" : group[0]["tag"].to_str());
        }
        // The lock's block has ended by now. Waiting with it held would block arrivedCount, and
        // the test could not reach the release that this reply is waiting for.
        return gate.wait();
    });
    auto arrivedCount = [&] {
        std::lock_guard<std::mutex> lock(mutex);
        return arrived.size();
    };
    queue({"first", "second", "third"});
    engine::RefPtr<GameScene> start(new Landing());
    runScene(start.get());
    stepFrames(3);
    start->changeStepScene(2000, true, 7000);
    for (size_t n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(pumpUntil([&] { return arrivedCount() >= n; }));
        // While the reply is held nothing else goes out.
        stepFrames(10);
        EXPECT_EQ(arrivedCount(), n);
        EXPECT_NE(dynamic_cast<ConnectScene*>(director()->getRunningScene()), nullptr)
            << "the step scene waits behind the connect scene";
        // The request whose reply is held still counts as queued. With n = 1 the count is 3, with
        // n = 3 it is 1, and the last one leaves after the final release.
        EXPECT_EQ(ConnectRequestList::shared()->getCount(), static_cast<int>(4 - n)) << "answered ones leave";
        gate.release();
    }
    // The scene the test started from is a Landing too, so the type alone would not prove that the
    // step scene has moved on.
    ASSERT_TRUE(pumpUntil([&] {
        auto* landed = dynamic_cast<Landing*>(director()->getRunningScene());
        return landed && landed != start.get();
    }));
    EXPECT_EQ(static_cast<GameScene*>(director()->getRunningScene())->getMySceneID(), 2000);
    EXPECT_EQ(arrived, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 0);
}

TEST_F(StepSceneTest, ItIsAProcessingStepSceneThatSwallowsTouchesAndGoesBackHomeByDefault) {
    engine::RefPtr<StepScene> step(new StepScene());
    EXPECT_EQ(step->getMySceneID(), 4);
    EXPECT_TRUE(step->isStepScene());
    EXPECT_TRUE(step->isProcessingScene());
    EXPECT_EQ(step->getBackSceneID(), 0);
    EXPECT_EQ(step->GetSubHeaderLayerID(), 71);
    // Null is passed for both arguments: the step scene claims the touch without looking at it.
    EXPECT_TRUE(step->onTouchBegan(nullptr, nullptr));
    // Has the step scene's requests go through the connect scene, the one seen running in the
    // queue test above.
    step->initConnect();
    EXPECT_TRUE(step->isUseConnectScene());
}

TEST_F(StepSceneTest, AnEmptyQueueMovesOnInTheFirstFrameWithoutACover) {
    engine::RefPtr<StepScene> step(new StepScene());
    step->setNextSceneID(2000);
    step->initialize();
    EXPECT_EQ(step->getCover(), nullptr);
    EXPECT_EQ(LayerManager::getInstance()->get(LayerManager::LAYER_BACKGROUND)->getChildrenCount(), 0u);
    // The scene is driven by hand and not run, so the scene it changes to can be read from it
    // before any change takes place.
    step->updateEvent();
    GameScene* next = step->getChangecSceneInstance();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getMySceneID(), 2000);
    EXPECT_EQ(server.receivedCount(), 0u);
}

TEST_F(StepSceneTest, AQueueIsSentBehindABlackCoverThatGoesWithTheScene) {
    queue({"only"});
    engine::RefPtr<StepScene> step(new StepScene());
    step->initialize();
    engine::Node* cover = step->getCover();
    ASSERT_NE(cover, nullptr);
    // The cover is a child of a shared layer and not of the scene, so the scene has to take it off
    // when it becomes invisible; otherwise it would stay behind on the background layer.
    EXPECT_EQ(cover->getParent(), LayerManager::getInstance()->get(LayerManager::LAYER_BACKGROUND));
    EXPECT_EQ(cover->getLocalZOrder(), StepScene::COVER_Z_ORDER);
    EXPECT_EQ(cover->getOpacity(), 255);
    EXPECT_FLOAT_EQ(cover->getBoundingBox().size.width, static_cast<float>(CommonUtils::getScreenWidth()));
    EXPECT_FLOAT_EQ(cover->getBoundingBox().size.height, static_cast<float>(CommonUtils::getScreenHeight()));
    step->onSceneInvisible();
    EXPECT_EQ(step->getCover(), nullptr);
    EXPECT_EQ(LayerManager::getInstance()->get(LayerManager::LAYER_BACKGROUND)->getChildrenCount(), 0u);
}

TEST_F(StepSceneTest, GoingBackEmptiesTheQueueAndGoesToTheBackSceneOrHome) {
    // Back scene 0 means none was set, and the way back then leads to scene 1000. Each round fills
    // the queue anew, as going back empties it.
    for (int back : {0, 7000}) {
        SCOPED_TRACE(back);
        queue({"a", "b"});
        engine::RefPtr<StepScene> step(new StepScene());
        step->setNextSceneID(2000);
        step->setBackSceneID(back);
        // -9998 is the answer that goes back; the tests below use -10000 for the one that retries.
        step->noticeOK(-9998);
        GameScene* next = step->getChangecSceneInstance();
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->getMySceneID(), back == 0 ? 1000 : back);
        EXPECT_EQ(ConnectRequestList::shared()->getCount(), 0);
    }
}

// A pushed step scene lies on top of the scene it came from, so both of its ways out ask for a pop
// and create no scene to change to. The first one has an empty queue and is done in its first
// frame.
TEST_F(StepSceneTest, APushedStepScenePopsWhenDoneAndWhenGoingBack) {
    engine::RefPtr<StepScene> done(new StepScene());
    done->setPushFlg(true);
    done->updateEvent();
    EXPECT_TRUE(done->isPopPending());
    EXPECT_EQ(done->getChangecSceneInstance(), nullptr);

    engine::RefPtr<StepScene> back(new StepScene());
    back->setPushFlg(true);
    back->noticeOK(-9998);
    EXPECT_TRUE(back->isPopPending());
    EXPECT_EQ(back->getChangecSceneInstance(), nullptr);
}

TEST_F(StepSceneTest, AGivenNextSceneIsChangedToAndKeptForARetry) {
    engine::RefPtr<GameScene> target(new Landing());
    engine::RefPtr<StepScene> step(new StepScene());
    // A scene object is given here instead of an ID. The test holds its own reference, so the
    // target outlives both step scenes and can be compared afterwards.
    step->setNextScene(target.get());
    step->updateEvent();
    EXPECT_EQ(step->getChangecSceneInstance(), target.get());
    EXPECT_EQ(step->getNextScene(), nullptr) << "let go once handed on";

    engine::RefPtr<StepScene> failed(new StepScene());
    failed->setNextScene(target.get());
    // A retry is a new step scene, so the target has to be handed on to it; without that it would
    // have nowhere to go after sending.
    failed->noticeOK(-10000);
    auto* retry = dynamic_cast<StepScene*>(failed->getChangecSceneInstance());
    ASSERT_NE(retry, nullptr);
    EXPECT_EQ(retry->getNextScene(), target.get());
}

TEST_F(StepSceneTest, ARetryAfterTheFirstOfThreeRepliesSendsTheOthersOnceEach) {
    server.replyWithFixture("cTZ3W2JG", "protocol/empty_body.reply");
    queue({"first", "second", "third"});
    engine::RefPtr<StepScene> step(new StepScene());
    step->setNextSceneID(2000);
    step->setBackSceneID(7000);
    ASSERT_NO_FATAL_FAILURE(sendOne(step.get()));
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 2);

    step->noticeOK(-10000);
    // The retry gets its own reference before the old step scene is dropped below, since it was
    // reached through that scene.
    engine::RefPtr<StepScene> retry(dynamic_cast<StepScene*>(step->getChangecSceneInstance()));
    ASSERT_NE(retry, nullptr);
    EXPECT_EQ(retry->getNextSceneID(), 2000);
    EXPECT_EQ(retry->getBackSceneID(), 0) << "a retry goes back home";
    step.reset();
    // Two of the three are still unanswered. If the old scene's end emptied the queue, the retry
    // would move on without sending them.
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 2) << "the old step scene's end keeps the queue";

    ASSERT_NO_FATAL_FAILURE(sendOne(retry.get()));
    ASSERT_NO_FATAL_FAILURE(sendOne(retry.get()));
    // The queue is empty after the second and third replies, so this frame moves on to 2000.
    retry->updateEvent();
    GameScene* next = retry->getChangecSceneInstance();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getMySceneID(), 2000);
    EXPECT_EQ(tagsReceived(), (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 0);
}

// The ways a queued write can get no usable reply.
enum class Failure { Refused, NotFound, Unreadable };

class StepSceneFailureTest : public StepSceneTest, public ::testing::WithParamInterface<Failure> {
protected:
    void inject(Failure f) {
        switch (f) {
        case Failure::Refused: {
            // The address of a server that has gone: nothing listens there.
            GameServer gone;
            ASSERT_TRUE(gone.start());
            const std::string address = gone.baseUrl();
            gone.stop();
            dead = std::make_unique<engine::ScopedSetting>("game.server_url", address);
            break;
        }
        case Failure::NotFound: break;  // nothing answers the request id: 404
        case Failure::Unreadable: server.reply("cTZ3W2JG", Reply::text("{not json")); break;
        }
    }
    // The server is back and stores the write.
    void heal() {
        // Ends the override, so that requests go to the fixture's server again. In the other two
        // cases there is nothing to end, and the new reply alone takes the place of the 404 or the
        // broken text.
        dead.reset();
        server.replyWithFixture("cTZ3W2JG", "protocol/empty_body.reply");
    }
    std::unique_ptr<engine::ScopedSetting> dead;
    // Null as long as some other scene is running, which is what the tests pump on to learn that
    // the notice has come up.
    ConfirmScene* confirm() const { return dynamic_cast<ConfirmScene*>(director()->getRunningScene()); }
    // A landing screen that sends the queue behind a step scene towards 2000, back to 7000.
    void startStep() {
        start = new Landing();
        runScene(start.get());
        stepFrames(3);
        start->changeStepScene(2000, true, 7000);
    }
    engine::RefPtr<GameScene> start;
};

const char* nameOf(Failure f) {
    return f == Failure::Refused ? "refused connection" : f == Failure::NotFound ? "HTTP 404" : "unreadable reply";
}

TEST_P(StepSceneFailureTest, AWriteWithNoUsableReplyOffersARetryOrTheWayBackWhichPutsItsChangeBack) {
    SCOPED_TRACE(nameOf(GetParam()));
    TextManager::shared()->addLines({"CONNECT_ERROR,No server"});
    ASSERT_NO_FATAL_FAILURE(inject(GetParam()));
    // Stands for a change made on the screen before the server has confirmed it: 5 goes to 4 at
    // once, and the undo brings it back to 5 if the write is given up.
    int held = 5;  // a store value the screen changed ahead of the reply
    auto* write = new TaggedRequest("fed");
    --held;
    write->addUndo([&held] { ++held; });
    ConnectRequestList::shared()->addObject(write, false);
    startStep();
    ASSERT_TRUE(pumpUntil([&] { return confirm() != nullptr; }, 20)) << "the failure is told";
    EXPECT_EQ(confirm()->getDialogID(), StepScene::RETRY_NOTICE_ID);
    EXPECT_EQ(confirm()->getMessage(), "No server");
    // A failure alone must not run the undo, because the write may yet be stored by a retry. It
    // runs when the player chooses the way back.
    EXPECT_EQ(held, 4) << "still queued: nothing is put back yet";
    confirm()->answerNo();
    ASSERT_TRUE(pumpUntil([&] {
        auto* game = dynamic_cast<GameScene*>(director()->getRunningScene());
        return game && game->getMySceneID() == 7000;
    }, 10)) << "the way back leaves";
    EXPECT_EQ(held, 5) << "the server never stored it";
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 0);
}

TEST_P(StepSceneFailureTest, TheRetrySendsTheWriteAgainAndMovesOnWhenItIsStored) {
    SCOPED_TRACE(nameOf(GetParam()));
    TextManager::shared()->addLines({"CONNECT_ERROR,No server"});
    ASSERT_NO_FATAL_FAILURE(inject(GetParam()));
    int undone = 0;
    auto* write = new TaggedRequest("fed");
    write->addUndo([&undone] { ++undone; });
    ConnectRequestList::shared()->addObject(write, false);
    startStep();
    ASSERT_TRUE(pumpUntil([&] { return confirm() != nullptr; }, 20));
    // The server is mended while the notice is still open, so the retry that answerYes starts is
    // the first request to meet it.
    heal();
    confirm()->answerYes();
    ASSERT_TRUE(pumpUntil([&] {
        auto* game = dynamic_cast<GameScene*>(director()->getRunningScene());
        return game && game->getMySceneID() == 2000;
    }, 20));
    const size_t sent = GetParam() == Failure::Refused ? 1u : 2u;  // a refused one never arrived
    // A 404 or an unreadable reply means that the request did reach the server, so it is recorded
    // there twice. The undo count stays at 0, since the write was stored in the end.
    EXPECT_EQ(tagsReceived(), std::vector<std::string>(sent, "fed"));
    EXPECT_EQ(undone, 0);
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 0);
}

// A write sent without waiting, as the summon top sends its list.
class UnwaitedRequest : public TaggedRequest {
public:
    UnwaitedRequest() : TaggedRequest("unwaited") {}
    // Makes it a request the step scene does not wait for in the usual way, while its failure
    // still has to be noticed.
    bool isAsync() const override { return true; }
};

// Uses the fixture without a parameter, so GetParam must not be called here. No handler is set up,
// which gives the same 404 as the NotFound case.
TEST_F(StepSceneFailureTest, AnUnwaitedRequestThatFailsIsToldAndTheWayBackLeaves) {
    TextManager::shared()->addLines({"CONNECT_ERROR,No server"});
    int undone = 0;
    auto* write = new UnwaitedRequest();
    write->addUndo([&undone] { ++undone; });
    ConnectRequestList::shared()->addObject(write, false);
    startStep();  // nothing answers: 404
    ASSERT_TRUE(pumpUntil([&] { return confirm() != nullptr; }, 20)) << "not a step scene waiting for good";
    confirm()->answerNo();
    ASSERT_TRUE(pumpUntil([&] {
        auto* game = dynamic_cast<GameScene*>(director()->getRunningScene());
        return game && game->getMySceneID() == 7000;
    }, 10));
    EXPECT_EQ(undone, 1);
}

TEST_F(StepSceneFailureTest, DuringAutomaticRepetitionTheFirstThreeFailuresRetryUnaskedThenTheChoiceShows) {
    TextManager::shared()->addLines({"CONNECT_ERROR,No server", "CONNECT_ERROR2,Still no server"});
    MissionRepeatConfigInfo::shared()->setAutoRepeatFlg(true);
    // The flag lives in a shared object. The destructor clears it even when an ASSERT leaves the
    // test early, so later tests do not inherit automatic repetition.
    struct RepeatOff {
        ~RepeatOff() { MissionRepeatConfigInfo::shared()->setAutoRepeatFlg(false); }
    } off;
    ConnectRequestList::shared()->addObject(new TaggedRequest("fed"), false);
    startStep();  // nothing answers: 404
    ASSERT_TRUE(pumpUntil([&] { return confirm() != nullptr; }, 30));
    // One first attempt and three retries make four requests before the player is asked, and the
    // notice then carries the second text and not the first.
    EXPECT_EQ(server.receivedCount(), 4u) << "three silent retries after the first failure";
    EXPECT_EQ(confirm()->getMessage(), "Still no server");
}

INSTANTIATE_TEST_SUITE_P(EachFailure, StepSceneFailureTest,
                         ::testing::Values(Failure::Refused, Failure::NotFound, Failure::Unreadable));

TEST_F(StepSceneTest, AReplacedWriteHandsItsUndoToTheOneTakingItsPlace) {
    int first = 0, second = 0;
    auto* a = new TaggedRequest("a");
    a->addUndo([&] { ++first; });
    // Added without the false that queue passes, so the second request of this class replaces the
    // first and the count stays at 1.
    ConnectRequestList::shared()->addObject(a);
    auto* b = new TaggedRequest("b");
    b->addUndo([&] { ++second; });
    ConnectRequestList::shared()->addObject(b);
    ASSERT_EQ(ConnectRequestList::shared()->getCount(), 1);
    // Giving up the one remaining request must run both undos, once each. If the replaced
    // request's undo were lost, its change would stay on the screen though the server had not
    // stored it.
    ConnectRequestList::shared()->giveUpAll();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 0);
}

}  // namespace
