// The game scene: construction, the start-up machine, the order of the
// frame update and its gate while a synchronous request runs, swipes, the
// back button and the back key, and the forced touch target.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "TempWritableDir.h"
#include "../scenekernel/KernelFixture.h"
#include "GameWorld.h"
#include "LoopbackHttpServer.h"
#include "core/ActionInterval.h"
#include "core/Director.h"
#include "core/EventDispatcher.h"
#include "network/HttpClient.h"
#include "protocol/BaseRequest.h"
#include "protocol/GameResponseParser.h"
#include "protocol/HttpConnector.h"
#include "scene/ConnectScene.h"
#include "ui/LayerManager.h"
#include "ui/GameSprite.h"
#include "ui/HomeHeader.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/TouchObject.h"
#include "ui/NormalFooter.h"

using namespace engine;

namespace {

using Calls = std::vector<std::string>;

// Replaces the header's own update with a log entry, so the real header work does not run in these
// tests. The list is borrowed: it belongs to the Screen that creates this header.
class RecordingHeader : public HomeHeader {
public:
    RecordingHeader(LayoutCacheList* cache, Calls* calls) : HomeHeader(cache), _calls(calls) {}
    void update() override { _calls->push_back("header"); }

private:
    Calls* _calls;
};

// The footer's twin of the class above. Writing both into one list is what lets a test compare
// their order.
class RecordingFooter : public NormalFooter {
public:
    RecordingFooter(LayoutCacheList* cache, Calls* calls) : NormalFooter(cache), _calls(calls) {}
    void update() override { _calls->push_back("footer"); }

private:
    Calls* _calls;
};

// Records the steps of the frame update it can see. The shared services
// show as the frame's delta time reaching the scene: "services" is noted
// before the first step that finds a new one.
class Screen : public GameScene {
public:
    Calls calls;
    int backs = 0;
    int pushes = 0;
    // When false, pushScene only counts and logs, so this scene stays the running one and its
    // later frames can still be watched. When true, the real push goes through.
    bool realPush = false;
    std::vector<SwipeDirection> swipes;

    // Swaps the header and footer the base constructor made for recording ones. They take the
    // scene's own layout cache, as the base's pair does, and the address of its call list.
    explicit Screen(int subHeader = LayerManager::LAYER_SUB_HEADER) : GameScene(subHeader) {
        setHeader(std::make_shared<RecordingHeader>(getLayoutCacheList(), &calls));
        setFooter(std::make_shared<RecordingFooter>(getLayoutCacheList(), &calls));
    }
    // Puts "services" in front of a step when the delta time differs from the last one seen. If a
    // frame brings 0.01677 after 0.01667, its first noted step logs "services" and then itself,
    // and later steps of that frame log only themselves. Two frames with equal delta times would
    // not show the second "services", so order checks use frame().
    void note(const std::string& step) {
        if (getDeltaTime() != _seenDelta) {
            _seenDelta = getDeltaTime();
            calls.push_back("services");
        }
        calls.push_back(step);
    }
    void initialize() override {}
    void updateEvent() override { note("event"); }
    void updateSlideIn() override { note("slideIn"); }
    // Logs the call but returns the real answer, so the same class serves both the order tests and
    // the fade cover test, which calls this directly.
    bool checkTouchEnable() override {
        note("touchGate");
        return GameScene::checkTouchEnable();
    }
    // This step and onUpdateScene log the same word, because the order tests care when the machine
    // runs and not which state it is in. The base call stays so that the real start-up choice is
    // made: go on to STATE_SCENE, or push a connect scene and wait.
    void onUpdateStartInitConnect(StateMachine& m) override {
        note("machine");
        GameScene::onUpdateStartInitConnect(m);
    }
    void onUpdateScene(StateMachine&) override { note("machine"); }
    // Answers true without asking the base, so the gate test depends on when the result is checked
    // and not on what the reply holds.
    bool checkConnectResult() override {
        note("result");
        return true;
    }
    void exitSceneConnect() override { note("exitConnect"); }
    // The comma expression counts the call first and then yields true, which reports the press as
    // taken.
    bool touchBackPressed() override { return ++backs, true; }
    void onSwipe(SwipeDirection d, const Vec2&, const Vec2&) override { swipes.push_back(d); }
    // Counts and logs before choosing, so a push is recorded whether or not it is carried out.
    void pushScene(GameScene* scene, bool flag) override {
        ++pushes;
        note("push");
        if (realPush) {
            GameScene::pushScene(scene, flag);
        } else {
            // Made with new and handed to the pool: the pool frees it.
            (void)scene;
        }
    }

private:
    // Starts at a value no stepped frame uses as its delta time, so the first step noted counts as
    // new.
    float _seenDelta = -1;
};

class GameSceneTest : public kerneltest::KernelFixture {
protected:
    // The view size is set before the layers are opened. The forced touch target is static and
    // outlives a scene, so it is cleared here and again in TearDown to keep one test from changing
    // the next one's touch results.
    void SetUp() override {
        kerneltest::KernelFixture::SetUp();
        useView(640, 1136);
        tv2test::GameWorld::openLayers();
        GameScene::forceTouchTagDisable();
    }
    // Undoes SetUp in reverse: the layers close while the kernel fixture is still up.
    void TearDown() override {
        GameScene::forceTouchTagDisable();
        tv2test::GameWorld::closeLayers();
        kerneltest::KernelFixture::TearDown();
    }
    // A running, initialised screen in its STATE_SCENE.
    RefPtr<Screen> startScreen(Screen* raw) {
        // Takes a reference before the scene runs, so the test can still read it after the
        // director has let it go.
        RefPtr<Screen> scene(raw);
        runScene(scene.get());
        // Start-up takes more than one step, so this waits for the state instead of counting
        // frames, and the limit turns a stuck machine into a failure. EXPECT is used because
        // gtest's ASSERT macros cannot stand in a function that returns a value.
        EXPECT_TRUE(stepUntil([&] { return scene->getStateMachine().getCurrentKey() == GameScene::STATE_SCENE; }, 10));
        EXPECT_TRUE(scene->isInitialized());
        return scene;
    }
    // One frame with its own delta time.
    void frame() { stepFrames(1, _dt += 0.0001f); }
    static GameLayer* layer(int id) { return LayerManager::getInstance()->get(id); }

    // Grows by 0.0001 with each frame() call, so two such frames in a row never share a delta time
    // and note() can tell them apart.
    float _dt = 1 / 60.f;
};

// The sub-header layer is the larger of the argument and 71: 40 becomes 71, while 80 stays 80.
TEST_F(GameSceneTest, ConstructionRaisesTheSubHeaderLayerAndBuildsHeaderAndFooter) {
    RefPtr<GameScene> low(new Screen(40));
    EXPECT_EQ(low->GetSubHeaderLayerID(), 71);
    RefPtr<GameScene> high(new Screen(80));
    EXPECT_EQ(high->GetSubHeaderLayerID(), 80);
    RefPtr<GameScene> plain(new GameScene());
    EXPECT_EQ(plain->GetSubHeaderLayerID(), 71);
    EXPECT_EQ(plain->getMySceneID(), -1);
    EXPECT_EQ(plain->getBackSceneID(), -1);
    const GameScene::InitializeParams& p = plain->getInitializeParams();
    // Comparing the six defaults as one vector makes a failure print all of them together.
    EXPECT_EQ((std::vector<int>{p.headerMode, p.footerMode, p.headerType, p.footerType, p.param5, p.param6}),
              (std::vector<int>{2, 2, 0, 0, 1, 5}));
    ASSERT_NE(plain->getHeader(), nullptr);
    EXPECT_EQ(plain->getHeader()->getLayer(), layer(92));
    EXPECT_EQ(plain->getFooter()->getLayer(), layer(94));
    // Header and scene must share one layout cache, not hold two equal ones, so the pointers are
    // compared.
    EXPECT_EQ(plain->getHeader()->getLayoutCacheList(), plain->getLayoutCacheList());
}

TEST_F(GameSceneTest, EntryAttachesTheLayersAndStartsTheMachineExitPausesIt) {
    RefPtr<Screen> scene = startScreen(new Screen());
    EXPECT_EQ(layer(50)->getParent(), scene.get());
    EXPECT_TRUE(layer(50)->isScheduled(GameLayer::MOVE_SCROLL_KEY));
    EXPECT_TRUE(scene->isScheduled(GameScene::FADE_IN_BGM_KEY));
    EXPECT_TRUE(scene->isScheduled(GameScene::FADE_OUT_BGM_KEY));
    EXPECT_EQ(scene->pushes, 0) << "no init connect asked for: straight to STATE_SCENE";

    RefPtr<Screen> next(new Screen());
    next->realPush = false;
    // Goes to the director directly and not through Screen::pushScene, so the scenes really change
    // although realPush is false.
    Director::getInstance()->pushScene(next.get());
    stepFrames(2);
    EXPECT_EQ(layer(50)->getParent(), next.get()) << "the layers moved to the new scene";
    // Leaving the screen only pauses its machine. The checks after popScene rely on this: the
    // machine must still be in STATE_SCENE and go on from there, without a second start-up.
    EXPECT_TRUE(scene->getStateMachine().isPaused());
    Director::getInstance()->popScene();
    stepFrames(2);
    EXPECT_EQ(layer(50)->getParent(), scene.get());
    EXPECT_FALSE(scene->getStateMachine().isPaused()) << "resumed, not restarted";
    EXPECT_EQ(scene->getStateMachine().getCurrentKey(), GameScene::STATE_SCENE);
}

TEST_F(GameSceneTest, RequestHttpWaitsBehindAConnectScene) {
    auto* raw = new Screen();
    // Asked for before the scene runs, because the start-up machine reads the wish on its way to
    // STATE_SCENE.
    raw->requestHttp();
    RefPtr<Screen> scene(raw);
    runScene(scene.get());
    // The push is only recorded here, so no connect scene takes over and the machine stays paused
    // in its waiting state until the test resumes it by hand.
    ASSERT_TRUE(stepUntil([&] { return scene->pushes == 1; }, 10));
    EXPECT_EQ(scene->getStateMachine().getCurrentKey(), GameScene::STATE_WAIT_INIT_CONNECT);
    EXPECT_TRUE(scene->getStateMachine().isPaused());
    scene->resumeFsm(scene->getStateMachine());  // as the next entry does
    stepFrames(2);
    EXPECT_EQ(scene->getStateMachine().getCurrentKey(), GameScene::STATE_SCENE);
    EXPECT_FALSE(scene->isInitConnectWait());
}

TEST_F(GameSceneTest, UpdateRunsItsStepsInOrder) {
    auto* raw = new Screen();
    raw->setWorkLayerSlideFlg(true);  // slide-in running from the initialisation on
    // A delay moves nothing, but it is a running action, and that is enough for the layer to count
    // as sliding during the frames below.
    layer(5)->runAction(DelayTime::create(10));  // a work layer still sliding
    RefPtr<Screen> scene(raw);
    runScene(scene.get());
    ASSERT_TRUE(stepUntil([&] { return scene->getStateMachine().getCurrentKey() == GameScene::STATE_SCENE; }, 10));
    ASSERT_TRUE(scene->isSlideInRunning());
    // Start-up has already filled the list, so it is emptied to leave one frame's steps to
    // compare.
    scene->calls.clear();
    frame();
    EXPECT_EQ(scene->calls,
              (Calls{"services", "event", "slideIn", "header", "footer", "touchGate", "machine"}));

    // The work layers' own slide-in runs too: end every slide.
    for (int id = 2; id <= 106; ++id) layer(id)->stopAllActions();
    // The slide-in step still runs in this frame and finds that nothing moves, which ends the
    // slide-in. The order without it can therefore only be checked on the frame after.
    frame();
    EXPECT_FALSE(scene->isSlideInRunning()) << "ends once no layer slides";
    scene->calls.clear();
    frame();
    EXPECT_EQ(scene->calls, (Calls{"services", "event", "header", "footer", "touchGate", "machine"}));
}

TEST_F(GameSceneTest, APendingPushRunsAloneWithTheTouchGate) {
    RefPtr<Screen> scene = startScreen(new Screen());
    scene->realPush = true;
    // The push is requested but the swap has not happened yet, so the next frame still updates the
    // old scene. The pushed Screen has a call list of its own and does not mix into this one.
    scene->pushScene(new Screen(), false);
    scene->calls.clear();
    frame();
    // frame() brings a new delta time, so a missing "services" shows that the shared services were
    // left out too, not just the steps after them.
    EXPECT_EQ(scene->calls, (Calls{"touchGate"}));
}

// ------------------------------------------------------------ a synchronous request

class ProbeRequest : public BaseRequest {
public:
    std::string getRequestID() const override { return "cTZ3W2JG"; }

protected:
    void createBody() override {}
};

// Accepts whatever arrives, so the server can answer with plain text that is no real game reply.
class AcceptingParser : public ResponseParser {
public:
    bool parse(const std::string&, const std::string&) override { return true; }
    bool parse(const std::string&, BaseRequest*) override { return true; }
    int addParseResponseAsync(const std::string&, BaseRequest*) override { return 0; }
};

class RequestGateTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        // The connector keeps its cookies in the writable directory.
        ASSERT_NO_FATAL_FAILURE(storage.open("GameSceneTest_cookies"));
        // The pattern matches every path. The handler runs on a server thread and keeps the
        // request open until the test sets the flag, so the number of waiting frames does not
        // depend on network speed.
        server.Post(".*", [this](const httplib::Request&, httplib::Response& res) {
            // Held until the test lets the reply go.
            while (!release.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            res.set_content("reply", "text/plain");
        });
        ASSERT_TRUE(server.start());
        // Created with one reference that the test owns and gives back in TearDown.
        parser = new AcceptingParser();
    }
    void TearDown() override {
        // Comes first because a test that failed early may have left the handler in its loop, and
        // stopping the server with a handler still waiting could hang.
        release = true;
        // Connector and client go before the parser is released and the directory is closed, since
        // a request in progress still uses both. The cookie file is checked between these steps,
        // while its directory still exists.
        HttpConnector::shared()->reset();
        engine::network::HttpClient::destroyInstance();
        // The client's cookie jar went into this test's own directory.
        EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(storage.path() + "cookies.txt"));
        server.stop();
        parser->release();
        storage.close();
        GameSceneTest::TearDown();
    }
    tv2test::LoopbackHttpServer server;
    tv2test::TempWritableDir storage;
    // Atomic because the test thread writes it while a server thread reads it.
    std::atomic<bool> release{false};
    AcceptingParser* parser = nullptr;
};

TEST_F(RequestGateTest, WhileASynchronousRequestRunsOnlyThePollingHappens) {
    RefPtr<Screen> scene = startScreen(new Screen());
    scene->setUseConnectScene(true);
    HttpConnector::shared()->start(server.baseUrl() + "/", "/probe.php", new ProbeRequest(), parser);
    // The request is already under way; this flag is what makes the scene's update treat itself as
    // waiting for it.
    scene->setConnecting(true);
    scene->calls.clear();
    frame();
    // The push appears without "services" although the delta time is new, so the gate comes before
    // the shared services in the frame.
    EXPECT_EQ(scene->calls, (Calls{"push"})) << "the connect scene, and nothing else";
    EXPECT_TRUE(scene->isConnectSceneShown());
    scene->calls.clear();
    stepFrames(5);
    EXPECT_EQ(scene->calls, Calls{}) << "waiting: no event, services, header, gate or machine";

    // From here the reply travels through other threads, so the frame that sees it cannot be
    // predicted. The loop below runs against real time for at most five seconds.
    release = true;
    // Frames until the scene sees the reply; each one before it stays gated.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    bool seen = false;
    while (!seen && std::chrono::steady_clock::now() < deadline) {
        // Emptied before each frame, so when the loop ends the list holds only the steps of the
        // frame that saw the reply.
        scene->calls.clear();
        frame();
        seen = !scene->calls.empty();
        if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(seen);
    // Neither "services" nor "event" is in the list: handling the reply uses up the whole frame,
    // and the normal order returns with the next one.
    EXPECT_EQ(scene->calls, (Calls{"result", "exitConnect"})) << "the frame that sees the reply still waits";
    EXPECT_FALSE(scene->isConnecting());
    scene->calls.clear();
    frame();
    EXPECT_EQ(scene->calls, (Calls{"services", "event", "header", "footer", "touchGate", "machine"}));
}

// ------------------------------------------------------------ touch

struct SwipeCase {
    // The move from start to end, with y growing upwards: a dy of 12 is a swipe up.
    float dx, dy;
    GameScene::SwipeDirection expected;
};
// Needs no kernel fixture, because classifySwipe is static and works on two points alone.
class SwipeTable : public ::testing::TestWithParam<SwipeCase> {};

// Both distances are cut to whole numbers, the larger one picks the axis, and it must exceed 10. A
// move of (-3, -11.5) becomes 3 against 11, so the vertical axis wins, 11 passes the limit, and
// the minus sign makes it a swipe down.
TEST_P(SwipeTable, DominantTruncatedAxisBeyondTen) {
    const Vec2 start(100, 100);
    EXPECT_EQ(GameScene::classifySwipe(start, start + Vec2(GetParam().dx, GetParam().dy)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, SwipeTable,
    ::testing::Values(SwipeCase{11, 11, GameScene::SWIPE_RIGHT},     // a tie goes horizontal
                      SwipeCase{10, 3, GameScene::SWIPE_NONE},       // 10 is not above 10
                      SwipeCase{10.9f, 10.5f, GameScene::SWIPE_NONE},  // truncated: 10 and 10
                      SwipeCase{-11, 4, GameScene::SWIPE_LEFT}, SwipeCase{2, 12, GameScene::SWIPE_UP},
                      SwipeCase{-3, -11.5f, GameScene::SWIPE_DOWN},
                      SwipeCase{-10.9f, 11.2f, GameScene::SWIPE_UP},  // 10 against 11
                      SwipeCase{0, 0, GameScene::SWIPE_NONE}));

TEST_F(GameSceneTest, ATouchEndingAwayReportsItsSwipe) {
    RefPtr<Screen> scene = startScreen(new Screen());
    RefPtr<Touch> touch(new Touch());
    // new leaves one reference and the RefPtr adds a second. Dropping the first makes the RefPtr
    // the only owner.
    touch->release();
    // The same point is given twice, with y counted from the top and from the bottom of the 1136
    // high view: 500 + 636 = 1136.
    touch->setTouchInfo(0, Vec2(100, 500), Vec2(100, 636));
    scene->onTouchBegan(touch.get(), nullptr);
    // 40 to the right and only 5 down, so the horizontal axis wins and passes the limit of 10.
    touch->setTouchInfo(0, Vec2(140, 505), Vec2(140, 631));
    scene->onTouchEnded2(touch.get(), nullptr);
    EXPECT_EQ(scene->swipes, (std::vector<GameScene::SwipeDirection>{GameScene::SWIPE_RIGHT}));
}

TEST_F(GameSceneTest, TheForcedTargetOnAnInactiveLayerAnswersEveryTagTest) {
    RefPtr<Screen> scene = startScreen(new Screen());
    layer(71)->setActive(false);
    EXPECT_FALSE(scene->isTouchTag(Vec2(5, 5), 71, -2000)) << "no forced target: an inactive layer takes nothing";
    // From now on the point, layer and tag handed to isTouchTag no longer matter. The loop proves
    // it with layers other than 71, tags other than -2000 and points far apart.
    GameScene::forceTouchTagEnable(71, -2000);
    for (int id : {1, 40, 71, 99}) {
        EXPECT_TRUE(scene->isTouchTag(Vec2(5, 5), id, 123)) << id;
        EXPECT_TRUE(scene->isTouchTag(Vec2(600, 1000), id, -1)) << id;
    }
}

TEST_F(GameSceneTest, TagTestsHitTheTaggedChildInsideItsBox) {
    RefPtr<Screen> scene = startScreen(new Screen());
    GameSprite* button = GameSprite::createFill(100, 50, Color3B(255, 255, 255));
    LayerManager::getInstance()->addSprite(71, button, 20, 30, 0);  // UI (20, 30)..(120, 80)
    button->setTag(-2000);
    EXPECT_EQ(scene->getObjectByTag(71, -2000), button);
    EXPECT_TRUE(scene->isTouchTag(Vec2(60, 50), 71, -2000));
    // Same height as the hit above but 80 beyond the box's right edge at 120, so only x decides.
    EXPECT_FALSE(scene->isTouchTag(Vec2(200, 50), 71, -2000));
    EXPECT_FALSE(scene->isTouchTag(Vec2(60, 50), 71, 5)) << "another tag";
    GameScene::forceTouchTagEnable(71, -2000);
    // Neither layer 3 nor tag 9 has anything to hit here; the forced target alone gives the
    // answer, this time with its layer active.
    EXPECT_TRUE(scene->isTouchTag(Vec2(600, 1000), 3, 9)) << "any tap counts as one on the forced target";
}

TEST_F(GameSceneTest, ATouchObjectOfADisabledButtonRefusesTheTouch) {
    RefPtr<Screen> scene = startScreen(new Screen());
    // The touch area lies on layer 30 and covers (20, 30) to (120, 80) under tag 44, the same box
    // as the button linked to it below.
    TouchObject* object = TouchObject::setTouchPoint(30, 20, 30, 100, 50, 44);
    EXPECT_TRUE(scene->isTouchTag(Vec2(60, 50), 30, 44)) << "no button linked";
    // A button with tag 0 makes no touch object of its own.
    GameSprite* pressed = GameSprite::createFill(100, 50, Color3B(255, 255, 255));
    SpriteButton* button =
        SpriteButton::create(30, 20, 30, 0, GameSprite::createFill(100, 50, Color3B(255, 255, 255)), pressed);
    object->setSpriteButton(button);
    button->setIsEnable(false);
    EXPECT_FALSE(scene->isTouchTag(Vec2(60, 50), 30, 44)) << "a disabled button";
    // The press animation would only show after a frame, so one is stepped before the pressed
    // image is checked, here and after the button is enabled again.
    stepFrames(1);
    EXPECT_FALSE(pressed->isVisible()) << "no press animation";
    button->setIsEnable(true);
    EXPECT_TRUE(scene->isTouchTag(Vec2(60, 50), 30, 44));
    stepFrames(1);
    EXPECT_TRUE(pressed->isVisible()) << "the press animation shows the pressed image";
    // Cuts the link before TearDown closes the layers, so the touch object does not go on pointing
    // at the button.
    object->setSpriteButton(nullptr);
}

TEST_F(GameSceneTest, TheBackButtonOnTheSubHeader) {
    RefPtr<Screen> scene = startScreen(new Screen());
    GameSprite* back = GameSprite::createFill(80, 80, Color3B(255, 255, 255));
    LayerManager::getInstance()->addSprite(71, back, 0, 0, 0);
    back->setTag(GameScene::BACK_BUTTON_TAG);
    RefPtr<Touch> touch(new Touch());
    touch->release();
    touch->setTouchInfo(0, Vec2(300, 500), Vec2(300, 636));
    // A touch outside the 80 by 80 sprite. The final count of one also proves that this miss did
    // not reach touchBackPressed.
    EXPECT_FALSE(scene->onTouchBackPressed(touch.get(), nullptr));
    touch->setTouchInfo(0, Vec2(40, 40), Vec2(40, 1096));
    EXPECT_TRUE(scene->onTouchBackPressed(touch.get(), nullptr));
    EXPECT_EQ(scene->backs, 1);
}

TEST_F(GameSceneTest, TheBackKeyGoesThroughTheForcedTargetAndNeedsASubHeader) {
    RefPtr<Screen> scene = startScreen(new Screen());
    NativeCallbackHandler* handler = NativeCallbackHandler::sharedHandler();
    handler->initialize();
    handler->onBackButtonCalled();
    // The key is handled during a frame and not inside the call, so each press needs a step before
    // its effect can be read.
    stepFrames(1);
    EXPECT_EQ(scene->backs, 0) << "an empty sub-header: the key does nothing";

    // A plain sprite without the back button's tag is enough: the key needs a sub-header with
    // something on it, not a button at a certain place.
    LayerManager::getInstance()->addChild(71, GameSprite::create());
    handler->onBackButtonCalled();
    stepFrames(1);
    EXPECT_EQ(scene->backs, 1);

    layer(71)->setVisible(false);
    handler->onBackButtonCalled();
    stepFrames(1);
    EXPECT_EQ(scene->backs, 1) << "a hidden sub-header takes no back key";
}

TEST_F(GameSceneTest, TouchesWaitForTheFadeCover) {
    RefPtr<Screen> scene = startScreen(new Screen());
    EXPECT_TRUE(scene->checkTouchEnable());
    Node* cover = Node::create();
    scene->addChild(cover);
    scene->setFadeCover(cover);
    // The cover blocks touches only while an action runs on it. Stopping the action is enough to
    // let them through again, although the node is still attached.
    cover->runAction(DelayTime::create(1));
    EXPECT_FALSE(scene->checkTouchEnable());
    cover->stopAllActions();
    EXPECT_TRUE(scene->checkTouchEnable());
    layer(30)->runAction(DelayTime::create(1));
    EXPECT_FALSE(scene->checkTouchEnable()) << "a sliding work layer";
}

TEST_F(GameSceneTest, CustomEventsReachDoCustomEventAndGoWithTheScene) {
    class EventScreen : public Screen {
    public:
        std::vector<std::string> events;
        bool doCustomEvent(const std::string& name, const std::string& value) override {
            events.push_back(name + "=" + value);
            return true;
        }
    };
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    {
        RefPtr<EventScreen> scene(new EventScreen());
        scene->addCustomEvent("refresh");
        std::string value = "7";
        // The event's user data is a pointer to a string. The second dispatch passes none, and the
        // handler then receives an empty value. Both calls arrive at once, with no frame stepped
        // and without the scene running.
        dispatcher->dispatchCustomEvent("refresh", &value);
        dispatcher->dispatchCustomEvent("refresh");
        EXPECT_EQ(scene->events, (std::vector<std::string>{"refresh=7", "refresh="}));
    }
    stepFrames(1);  // the pool lets the scene go
    // There is nothing to compare here: the test passes if this dispatch does not call into the
    // destroyed scene.
    dispatcher->dispatchCustomEvent("refresh");  // no listener left to call a freed scene
}

TEST_F(GameSceneTest, DestructionClearsARaisedSubHeaderLayer) {
    // Both layers get a child, so the test can tell clearing the scene's own raised layer from
    // clearing every sub-header. Layer 71 must keep its child.
    LayerManager::getInstance()->addChild(80, GameSprite::create());
    LayerManager::getInstance()->addChild(71, GameSprite::create());
    { RefPtr<GameScene> scene(new Screen(80)); }
    // Dropping the RefPtr is not enough, as the pool still holds the scene until a frame has
    // passed.
    stepFrames(1);
    EXPECT_EQ(layer(80)->getChildrenCount(), 0u);
    EXPECT_EQ(layer(71)->getChildrenCount(), 1u);
}

}  // namespace
