// What the Java side reports from its own threads (the back key, the
// video-finished report, the game services' sign-in results) reaches the
// game on the main thread, at the next frame, once.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "Android/BridgeNames.h"
#include "GameWorld.h"
#include "Android/host/GameCenterJNI.h"
#include "../common/DeviceFixture.h"
#include "core/NotificationCenter.h"
#include "scene/CQVideoPlayer.h"
#include "common/GCHandler.h"
#include "scene/GameScene.h"
#include "ui/LayerManager.h"

namespace {

// A scene that counts the back keys it is given and can be told to refuse touches, which lets a
// test tell a dropped key from a delivered one.
class BackKeyScreen : public GameScene {
public:
    int backKeys = 0;
    bool touchable = true;
    void initialize() override {}
    bool checkTouchEnable() override { return touchable; }
    void onTouchAndroidBackKey() override { ++backKeys; }
};

// Calls a native method the way Java would, from a thread other than the test's. The join means
// the call has finished on return, so whatever a test reads next is settled and needs no lock, and
// any work still outstanding is waiting for the main thread.
void callFromJavaThread(const char* cls, const char* name, const char* signature) {
    std::thread javaThread([=] { jni::JavaSide::shared().callNative(cls, name, signature, {}); });
    javaThread.join();
}

// Records each notification of interest with the thread it was posted on, so a test can check both
// what arrived and where.
class PlatformCallbacksTest : public DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        useView(640, 1136);
        tv2test::GameWorld::openLayers();
        NativeCallbackHandler::sharedHandler()->initialize();
        for (const char* name : {"VideoPlaybackFinished", GCHandler::kOnUserLogin, GCHandler::kOnUserLogout,
                                 GCHandler::kOnUserLoginFailed}) {
            // The observer keeps its own copy of the name, since one lambda body serves all four
            // notifications and must know which one it was added for.
            std::string n = name;
            engine::NotificationCenter::getInstance()->addObserver(this, n, [this, n](engine::Ref*) {
                posted.push_back(n);
                postThreads.push_back(std::this_thread::get_id());
            });
        }
    }
    void TearDown() override {
        // The observers capture this fixture and the centre is shared by the process, so they must
        // go before the fixture does or a later post would call into a destroyed object.
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        tv2test::GameWorld::closeLayers();
        DeviceFixture::TearDown();
    }
    static device::HostGameCenter& games() { return device::HostGameCenter::shared(); }
    // True when nothing was posted at all, so it means something only beside a check on posted.
    bool allPostedOnThisThread() const {
        for (auto id : postThreads) {
            if (id != std::this_thread::get_id()) return false;
        }
        return true;
    }

    std::vector<std::string> posted;
    std::vector<std::thread::id> postThreads;
};

TEST_F(PlatformCallbacksTest, BackKeyPressesFromAnotherThreadReachTheRunningSceneOnceInTheNextFrame) {
    engine::RefPtr<BackKeyScreen> scene(new BackKeyScreen());
    runScene(scene.get());
    callFromJavaThread(device::kBridgeClass, "backButtonCallback", "()V");
    callFromJavaThread(device::kBridgeClass, "backButtonCallback", "()V");
    // The calls have already returned here, so a zero shows that they only left a mark for the
    // main thread to pick up.
    EXPECT_EQ(scene->backKeys, 0) << "nothing runs on the Java thread";
    stepFrames(1);
    EXPECT_EQ(scene->backKeys, 1) << "two presses within a frame are one";
    stepFrames(3);
    // The mark is cleared when it is delivered. Without that, the three further frames would raise
    // the count to 4.
    EXPECT_EQ(scene->backKeys, 1);
}

TEST_F(PlatformCallbacksTest, ABackKeyTheSceneRefusesIsDroppedNotQueued) {
    engine::RefPtr<BackKeyScreen> scene(new BackKeyScreen());
    runScene(scene.get());
    scene->touchable = false;
    callFromJavaThread(device::kBridgeClass, "backButtonCallback", "()V");
    stepFrames(1);
    // Touches are allowed again only after the frame that refused the key. A key kept for later
    // would arrive in the next two frames and make the count 1.
    scene->touchable = true;
    stepFrames(2);
    EXPECT_EQ(scene->backKeys, 0);
}

TEST_F(PlatformCallbacksTest, ABackKeyWithNoRunningSceneIsConsumed) {
    callFromJavaThread(device::kBridgeClass, "backButtonCallback", "()V");
    stepFrames(1);
    // The pressed flag must clear even with nobody to receive the key, otherwise the first scene
    // to run later would get a stale back press.
    EXPECT_FALSE(NativeCallbackHandler::sharedHandler()->isBackPressed());
}

TEST_F(PlatformCallbacksTest, TheVideoFinishedReportArrivesInTheNextFrame) {
    CQVideoPlayer* video = CQVideoPlayer::sharedVideoPlayer();
    // Puts the shared player into the finished state first, so the later isFinished() check proves
    // that playVideo resets it. Clearing posted drops anything this call itself announced.
    video->videoFinishedCallback();
    posted.clear();
    video->playVideo("opening", "mp4");
    EXPECT_EQ(host().playedVideos(), std::vector<std::string>{"opening.mp4"});
    EXPECT_FALSE(video->isFinished()) << "a new video has not finished";
    ASSERT_TRUE(host().finishVideo());
    // The host has reported the end, but neither the flag nor the notification may change before
    // the next frame.
    EXPECT_FALSE(video->isFinished());
    EXPECT_TRUE(posted.empty());
    stepFrames(1);
    EXPECT_TRUE(video->isFinished());
    EXPECT_EQ(posted, std::vector<std::string>{"VideoPlaybackFinished"});
    EXPECT_TRUE(allPostedOnThisThread());
    stepFrames(2);
    EXPECT_EQ(posted.size(), 1u);
}

TEST_F(PlatformCallbacksTest, AnotherCallbackTextInTheSameFrameDoesNotHideTheVideoReport) {
    NativeCallbackHandler* handler = NativeCallbackHandler::sharedHandler();
    handler->onCallback("videoFinishedCallback");
    // Arrives before the frame has handled the first text. A handler that kept only the latest
    // text would lose the video report here.
    handler->onCallback("somethingElse");
    stepFrames(1);
    EXPECT_TRUE(CQVideoPlayer::sharedVideoPlayer()->isFinished());
    EXPECT_FALSE(handler->isCallbackPending());
}

TEST_F(PlatformCallbacksTest, ACallbackTextWithoutTheReportChangesNothing) {
    NativeCallbackHandler::sharedHandler()->onCallback("adClosedCallback");
    stepFrames(1);
    EXPECT_FALSE(CQVideoPlayer::sharedVideoPlayer()->isFinished());
    EXPECT_TRUE(posted.empty());
}

TEST_F(PlatformCallbacksTest, SignInResultsFromTheJavaThreadArePostedOnTheMainThread) {
    GCHandler::login();
    GCHandler::login();
    EXPECT_EQ(games().signInRequests(), 1) << "a sign-in under way is not asked for again";
    ASSERT_TRUE(games().finishSignIn(true));
    EXPECT_TRUE(posted.empty()) << "nothing is posted on the Java thread";
    // The sign-in counts as under way until the main thread has handled the result, so a login()
    // in between would still be held back.
    EXPECT_TRUE(GCHandler::isSigningIn());
    drainMainThread();
    EXPECT_EQ(posted, std::vector<std::string>{GCHandler::kOnUserLogin});
    EXPECT_TRUE(allPostedOnThisThread());
    EXPECT_FALSE(GCHandler::isSigningIn());
    EXPECT_TRUE(GCHandler::isUserAuthenticated());
    GCHandler::logout();
    drainMainThread();
    EXPECT_EQ(posted.back(), GCHandler::kOnUserLogout);
    EXPECT_FALSE(GCHandler::isUserAuthenticated());
}

TEST_F(PlatformCallbacksTest, ThreeFailedSignInsStopTheAutomaticSignInUntilOneSucceeds) {
    // Rounds 1 to 3 each ask, fail and raise the count to 1, 2 and 3. In round 4 loginIfAllowed()
    // asks for nothing, so finishSignIn has no request to end and returns false, and the count
    // stays at min(4, 3) = 3.
    for (int i = 1; i <= 4; ++i) {
        GCHandler::loginIfAllowed();
        if (games().finishSignIn(false)) drainMainThread();
        EXPECT_EQ(GCHandler::getLoginAttempts(), std::min(i, 3)) << "after failure " << i;
    }
    EXPECT_EQ(games().signInRequests(), 3) << "the fourth is not tried";
    // The count is also kept in the user defaults, under this key.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("GooglePlayLoginCount"), 3);
    // A plain login() does not look at the limit. Its success sets the count back to 0, which is
    // what opens the automatic sign-in again.
    GCHandler::login();
    ASSERT_TRUE(games().finishSignIn(true));
    drainMainThread();
    EXPECT_EQ(GCHandler::getLoginAttempts(), 0);
}

TEST_F(PlatformCallbacksTest, AchievementsUnlockOnlyAtAHundredPercent) {
    GCHandler::submitAchievement("a1", 99.9);
    GCHandler::submitAchievement("a2", 100.0);
    EXPECT_EQ(games().unlockedAchievements(), std::vector<std::string>{"a2"});
    GCHandler::openGameCenterUI();
    GCHandler::openGameCenterAchievements();
    // Both calls above lead to the achievement screen, so together they count 2.
    EXPECT_EQ(games().achievementScreens(), 2);
    GCHandler::resetAchievement();
    EXPECT_EQ(games().achievementResets(), 1);
}

TEST_F(PlatformCallbacksTest, WithoutTheJavaClassSignInClearsItselfAndReportsSignedOut) {
    games().uninstall();
    GCHandler::login();
    // No drainMainThread() comes before this check: when the Java class cannot be reached, login()
    // must clear its own state before it returns, as no result will ever arrive to do it.
    EXPECT_FALSE(GCHandler::isSigningIn()) << "a later request must be able to try again";
    EXPECT_FALSE(GCHandler::isUserAuthenticated());
    games().install();
    GCHandler::login();
    EXPECT_EQ(games().signInRequests(), 1);
}

}  // namespace
