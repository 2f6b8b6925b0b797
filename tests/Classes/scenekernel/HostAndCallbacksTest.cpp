/*
 * Covers two separate things: parsing of the host's --demo option and delivery of a back key press
 * to the running screen. A press is held by NativeCallbackHandler until the next frame, when the
 * running scene either receives it or the press is dropped. BackKeyScene counts deliveries and can
 * refuse touches to provoke the second outcome.
 */
#include <gtest/gtest.h>

#include "../../../host/HostOptions.h"
#include "GameWorld.h"
#include "KernelFixture.h"
#include "ui/LayerManager.h"
#include "ui/GameSprite.h"

namespace {

TEST(HostDemoOption, SelectsTheDemoScene) {
    EXPECT_FALSE(host::parseHostArguments(std::vector<std::string>{}).options.demo);
    auto r = host::parseHostArguments({"--demo", "--frames", "10"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.options.demo);
    EXPECT_EQ(r.options.frames, 10);
    // An attached value is refused even though --demo alone is valid.
    auto bad = host::parseHostArguments({"--demo=1"});
    EXPECT_FALSE(bad.ok);
    EXPECT_NE(bad.error.find("--demo takes no value"), std::string::npos);
    EXPECT_NE(host::hostUsage("talvessa2").find("--demo"), std::string::npos);
}

// The forced layer and tag are copied inside touchBackPressed() because the force-touch state is
// already cleared when the test looks after the frame.
class BackKeyScene : public GameScene {
public:
    int backs = 0;
    bool touchEnable = true;
    int forcedLayer = 0, forcedTag = 0;
    void initialize() override {}
    bool checkTouchEnable() override { return touchEnable; }
    bool touchBackPressed() override {
        ++backs;
        forcedLayer = getForceTouchLayerId();
        forcedTag = getForceTouchTagId();
        return true;
    }
};

class BackKeyTest : public kerneltest::KernelFixture {};

TEST_F(BackKeyTest, ThePressReachesTheRunningScreenOnTheNextFrameOnce) {
    useView(640, 1136);
    engine::RefPtr<BackKeyScene> scene(new BackKeyScene());
    runScene(scene.get());
    // The back key acts only on a shown sub-header with something on it.
    tv2test::GameWorld::openLayers(scene.get());
    LayerManager::getInstance()->addChild(LayerManager::LAYER_SUB_HEADER, GameSprite::create());
    NativeCallbackHandler* handler = NativeCallbackHandler::sharedHandler();
    handler->initialize();
    handler->onBackButtonCalled();
    handler->onBackButtonCalled();  // two presses in one frame: one delivery
    EXPECT_EQ(scene->backs, 0);
    stepFrames(1);
    EXPECT_EQ(scene->backs, 1);
    EXPECT_EQ(scene->forcedLayer, 71);
    EXPECT_EQ(scene->forcedTag, -2000);
    EXPECT_FALSE(GameScene::isForceTouchTag());
    // Three more frames show that the press was used up and does not repeat.
    stepFrames(3);
    EXPECT_EQ(scene->backs, 1);

    // A screen that takes no touches now drops the press.
    scene->touchEnable = false;
    handler->onBackButtonCalled();
    stepFrames(1);
    EXPECT_EQ(scene->backs, 1);
    // The refused press is cleared, not kept until touches are allowed again.
    EXPECT_FALSE(handler->isBackPressed());
    EXPECT_EQ(handler->onCallback("videoFinishedCallback"), 0);
}

}  // namespace
