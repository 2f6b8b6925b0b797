/*
 * Runs an application subclass through launch, frames, background changes and URL opening, and
 * checks what it was asked to do through its list of calls. Launching first asks for the context
 * attributes and then calls the launch callback, whose result decides whether frames run at all.
 * The application registers itself as the global instance while it lives, so each test creates its
 * own on the stack.
 */
#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "NodeProbes.h"
#include "core/Application.h"

using namespace engine;
using namespace tv2test;

namespace {

class RecordingApp : public Application {
public:
    explicit RecordingApp(bool launchResult = true) : _launchResult(launchResult) {}
    bool applicationDidFinishLaunching() override {
        calls.push_back("launched");
        // Gives the director a scene, so the frames that follow have something to run.
        Director::getInstance()->runWithScene(Scene::create());
        return _launchResult;
    }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }
    void initGLContextAttrs() override {
        calls.push_back("attrs");
        GLContextAttrs attrs;
        // Only the depth is changed; the test later expects the stencil bits at 8, their default.
        attrs.depthBits = 16;
        GLView::setGLContextAttrs(attrs);
    }
    std::vector<std::string> calls;

private:
    bool _launchResult;
};

class ApplicationBase : public EngineTestFixture {
protected:
    void TearDown() override {
        // The attributes are static and outlive the application, so the 16 depth bits would
        // otherwise carry over into the next test.
        GLView::setGLContextAttrs(GLContextAttrs{});
        EngineTestFixture::TearDown();
    }
};

TEST_F(ApplicationBase, RunAsksForAttributesLaunchesThenDrivesFrames) {
    RecordingApp app;
    EXPECT_EQ(Application::getInstance(), &app);
    std::vector<int> frames;
    ASSERT_TRUE(app.launch());
    // The callback gets the frame number, counted from 1, and the return value is the number of
    // frames run.
    EXPECT_EQ(app.runFrames(3, [&](int f) { frames.push_back(f); }), 3);
    EXPECT_EQ(app.calls, (std::vector<std::string>{"attrs", "launched"}));
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(director()->getTotalFrames(), 3u);
    EXPECT_NE(director()->getRunningScene(), nullptr);
    EXPECT_EQ(GLView::getGLContextAttrs().depthBits, 16);
    EXPECT_EQ(GLView::getGLContextAttrs().stencilBits, 8);
}

TEST_F(ApplicationBase, FailedLaunchRunsNoFrames) {
    RecordingApp app(false);
    // A launch that returns false makes run() give 1 and skip the loop, although the callback had
    // already asked for a scene.
    EXPECT_EQ(app.run(5), 1);
    EXPECT_EQ(director()->getTotalFrames(), 0u);
}

TEST_F(ApplicationBase, BackgroundAndForegroundArriveOncePerChange) {
    RecordingApp app;
    app.enterForeground();  // not in the background: nothing
    app.enterBackground();
    // Already in the background, so this repeat must not add a second "background" to the list.
    app.enterBackground();
    EXPECT_TRUE(app.isInBackground());
    app.enterForeground();
    EXPECT_EQ(app.calls, (std::vector<std::string>{"background", "foreground"}));
}

TEST_F(ApplicationBase, OpenUrlIsRecordedAndReportsSuccess) {
    RecordingApp app;
    EXPECT_EQ(app.getTargetPlatform(), Platform::Android);
    EXPECT_TRUE(app.openURL("https://example.invalid/page?id=1"));
    EXPECT_TRUE(app.openURL("market://details"));
    // Only the latest address is kept, while the counter covers both calls.
    EXPECT_EQ(app.getLastOpenedURL(), "market://details");
    EXPECT_EQ(app.getOpenURLCount(), 2);
}

TEST_F(ApplicationBase, InstanceClearsWhenTheApplicationDies) {
    { RecordingApp app; }
    EXPECT_EQ(Application::getInstance(), nullptr);
}

}  // namespace
