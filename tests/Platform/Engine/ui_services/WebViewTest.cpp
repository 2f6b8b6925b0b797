/*
 * Drives a web view and a video player without a real browser or decoder, using test hooks that
 * simulate navigation, load results and the end of playback. In the web view tests the callbacks
 * write short entries such as "js:" or "should:" plus the URL into one shared log, so a single
 * comparison checks which callbacks ran, with what URL and in what order. A navigation goes first
 * to the script callback if its scheme matches, otherwise to the should-start callback, and only
 * an accepted load can later finish or fail. The Director singleton is reset around the tests,
 * because scenes and window size live there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/AutoreleasePool.h"
#include "core/Director.h"
#include "core/Scene.h"
#include "ui/VideoPlayer.h"
#include "ui/WebView.h"

using engine::Director;
using engine::Size;
using engine::Vec2;
using engine::ui::VideoPlayer;
using engine::ui::WebView;

namespace {

class WebViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::resetForTests();
        _view = WebView::create();
        // The test holds a reference of its own, since the view has no parent to keep it alive.
        // TearDown gives it back.
        _view->retain();
        _view->setJavascriptInterfaceScheme("tv2call");
        _view->setOnJSCallback([this](WebView* v, const std::string& url) {
            EXPECT_EQ(v, _view);
            _log.push_back("js:" + url);
        });
        _view->setOnShouldStartLoading([this](WebView*, const std::string& url) {
            _log.push_back("should:" + url);
            // Refuses any URL with "blocked" anywhere in it, so a test picks the answer through
            // the URL alone.
            return url.find("blocked") == std::string::npos;
        });
        _view->setOnDidFinishLoading([this](WebView*, const std::string& url) { _log.push_back("finish:" + url); });
        _view->setOnDidFailLoading([this](WebView*, const std::string& url) { _log.push_back("fail:" + url); });
    }
    void TearDown() override {
        // Null here means that the test has already given its reference away, and a second release
        // would be one too many.
        if (_view) _view->release();
        Director::resetForTests();
    }
    WebView* _view = nullptr;
    std::vector<std::string> _log;
};

TEST_F(WebViewTest, InterfaceSchemeGoesToTheScriptCallbackAndNeverLoads) {
    _view->loadURL("https://127.0.0.1/notice");
    _view->testFinishLoading();
    _log.clear();

    // The second URL spells the scheme in capitals: matching ignores case, yet the callback must
    // get the URL exactly as it was navigated to.
    const char* intercepted[] = {"tv2call://movescene=1000", "TV2Call://webviewclose"};
    for (const char* url : intercepted) {
        EXPECT_FALSE(_view->testNavigate(url));
        EXPECT_EQ(_log.back(), std::string("js:") + url);
    }
    EXPECT_EQ(_log.size(), 2u);  // should-start was never asked
    EXPECT_EQ(_view->getURL(), "https://127.0.0.1/notice");
    EXPECT_FALSE(_view->isLoading());

    // Only the scheme itself counts.
    EXPECT_TRUE(_view->testNavigate("tv2callx://a"));
    // Here the scheme stands in the path, so a plain substring search would wrongly intercept it.
    // Both of these URLs must take the normal route, adding the third and fourth log entries.
    EXPECT_TRUE(_view->testNavigate("https://127.0.0.1/tv2call://a"));
    EXPECT_EQ(_log.size(), 4u);
    EXPECT_EQ(_log[2], "should:tv2callx://a");
}

TEST_F(WebViewTest, ShouldStartLoadingCanRefuse) {
    _view->loadURL("https://127.0.0.1/a");
    EXPECT_TRUE(_view->isLoading());
    _view->testFinishLoading();
    // A refused navigation leaves the page that is already shown in place: the URL stays at /a and
    // no load is pending.
    EXPECT_FALSE(_view->testNavigate("https://127.0.0.1/blocked"));
    EXPECT_EQ(_view->getURL(), "https://127.0.0.1/a");
    EXPECT_FALSE(_view->isLoading());
    // loadURL asks the same question as a navigation inside the page, so a refusal also stops a
    // load that the program itself began.
    _view->loadURL("https://127.0.0.1/blocked/2");
    EXPECT_FALSE(_view->isLoading());
    EXPECT_EQ(_log, (std::vector<std::string>{"should:https://127.0.0.1/a", "finish:https://127.0.0.1/a",
                                              "should:https://127.0.0.1/blocked",
                                              "should:https://127.0.0.1/blocked/2"}));
}

TEST_F(WebViewTest, LoadResultsReachTheirCallbacksOnce) {
    _view->loadURL("https://127.0.0.1/one");
    _view->testFinishLoading();
    _view->testFinishLoading();  // nothing is loading any more
    _view->loadURL("https://127.0.0.1/two");
    _view->testFailLoading();
    _view->loadURL("https://127.0.0.1/three");
    // Stopping ends the load without a result. The finish and fail that follow find nothing
    // pending, so the log ends with the "should:" entry of the third page.
    _view->stopLoading();
    _view->testFinishLoading();
    _view->testFailLoading();
    EXPECT_EQ(_log, (std::vector<std::string>{"should:https://127.0.0.1/one", "finish:https://127.0.0.1/one",
                                              "should:https://127.0.0.1/two", "fail:https://127.0.0.1/two",
                                              "should:https://127.0.0.1/three"}));
    _log.clear();
    // A stopped page can still be reloaded, since its URL was kept. The failed page also stays in
    // the history: one, two, three, so going back from three gives two.
    _view->reload();
    EXPECT_TRUE(_view->isLoading());
    EXPECT_EQ(_view->getURL(), "https://127.0.0.1/three");
    EXPECT_TRUE(_view->canGoBack());
    _view->goBack();
    EXPECT_EQ(_view->getURL(), "https://127.0.0.1/two");
}

TEST_F(WebViewTest, FilesHtmlAndScriptsAreKept) {
    _view->loadFile("/tmp/page.html");
    EXPECT_EQ(_view->getURL(), "file:///tmp/page.html");
    _log.clear();
    // Content handed over as a string is not put to the should-start callback. The base URL stands
    // in as the page's URL and is what the finish callback reports.
    _view->loadHTMLString("<p>hi</p>", "https://127.0.0.1/base/");
    EXPECT_TRUE(_log.empty());
    EXPECT_EQ(_view->getHTML(), "<p>hi</p>");
    EXPECT_EQ(_view->getURL(), "https://127.0.0.1/base/");
    _view->testFinishLoading();
    EXPECT_EQ(_log, (std::vector<std::string>{"finish:https://127.0.0.1/base/"}));
    _view->evaluateJS("a()");
    _view->evaluateJS("b()");
    EXPECT_EQ(_view->getEvaluatedScripts(), (std::vector<std::string>{"a()", "b()"}));
}

TEST_F(WebViewTest, CallbackMayRemoveTheView) {
    auto* scene = engine::Scene::create();
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->mainLoop(1.0f / 60);
    scene->addChild(_view);
    _view->release();  // the scene holds the only reference now
    // The pointer moves to a local and the member is cleared, so TearDown does not release a
    // reference the test no longer owns.
    WebView* view = _view;
    _view = nullptr;
    bool closed = false;
    // This replaces the fixture's callback, which compares against _view and would fail now that
    // _view is null. The write to closed after removeFromParent goes through the callback's own
    // captures, so view and callback must both survive until the call returns, even though the
    // scene's reference is gone by then.
    view->setOnJSCallback([&](WebView* v, const std::string& url) {
        if (url == "tv2call://webviewclose") {
            v->stopLoading();
            v->removeFromParent();
            closed = true;
        }
    });
    view->testNavigate("tv2call://webviewclose");
    EXPECT_TRUE(closed);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(WebViewTest, FrameFollowsPositionAnchorAndSize) {
    // Anchor (0, 1) puts the position at the top left corner. In world space y grows upwards, so
    // the lower edge is 500 - 201 = 299.
    _view->setAnchorPoint(Vec2(0, 1));
    _view->setContentSize(Size(300, 201));
    _view->setPosition(Vec2(6, 500));
    engine::Rect world = _view->getFrameInWorld();
    EXPECT_FLOAT_EQ(world.origin.x, 6);
    EXPECT_FLOAT_EQ(world.origin.y, 299);
    EXPECT_FLOAT_EQ(world.size.width, 300);
    EXPECT_FLOAT_EQ(world.size.height, 201);
    engine::Rect ui = _view->getFrameInUI();
    EXPECT_FLOAT_EQ(ui.origin.x, 6);
    // In UI space y grows downwards from the top of the window, so the top edge at 500 becomes the
    // window height minus 500.
    EXPECT_FLOAT_EQ(ui.origin.y, Director::getInstance()->getWinSize().height - 500);
}

TEST(VideoPlayerTest, ReportsEachStateChangeOnce) {
    Director::resetForTests();
    VideoPlayer* player = VideoPlayer::create();
    std::vector<VideoPlayer::EventType> events;
    player->addEventListener([&](engine::Ref* sender, VideoPlayer::EventType type) {
        EXPECT_EQ(sender, player);
        events.push_back(type);
    });
    // Without a file there is no state change, so this call must not add a PLAYING event.
    player->play();  // nothing to play
    EXPECT_FALSE(player->isPlaying());
    player->setFileName("movie/op.mp4");
    player->setFullScreenEnabled(true);
    player->setKeepAspectRatioEnabled(true);
    player->play();
    player->play();
    EXPECT_TRUE(player->isPlaying());
    player->pause();
    player->pause();
    EXPECT_TRUE(player->isPaused());
    player->resume();
    player->testFinishPlayback();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(player->isCompleted());
    // Playing again after completion is a new state change and also clears the completed flag,
    // which is checked at the end.
    player->play();
    player->stop();
    player->stop();
    using E = VideoPlayer::EventType;
    EXPECT_EQ(events, (std::vector<E>{E::PLAYING, E::PAUSED, E::PLAYING, E::COMPLETED, E::PLAYING, E::STOPPED}));
    EXPECT_TRUE(player->isFullScreenEnabled());
    EXPECT_TRUE(player->isKeepAspectRatioEnabled());
    EXPECT_FALSE(player->isCompleted());
    // The player was never retained here, so the pool is emptied while the locals its listener
    // refers to still exist.
    engine::AutoreleasePool::getInstance()->clear();
}

}  // namespace
