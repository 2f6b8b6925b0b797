// The title screen: touches wait 60 updates after initialize, then a tap on
// the title picture starts the game (a stand-in registered for 15 here).
#include <gtest/gtest.h>

#include "../scenekernel/KernelFixture.h"
#include "core/Director.h"
#include "core/Touch.h"
#include "scene/LayerManager.h"
#include "scene/SceneUtils.h"
#include "startup/StartupScenes.h"
#include "startup/TitleScene.h"
#include "ui/LayoutCacheList.h"

using namespace engine;

namespace {

class InitializeStandIn : public GameScene {
public:
    bool isCheckConnectResult() const override { return false; }
};

class TitleSceneTest : public kerneltest::KernelFixture {
protected:
    void SetUp() override {
        kerneltest::KernelFixture::SetUp();
        useView(640, 1136);
        LayerManager::getInstance()->init(LayerManager::LAYER_COUNT);
        SceneUtils::clearRegistry();
        registerStartupScenes();
        SceneUtils::registerGameScene(15, [](int) -> GameScene* { return new InitializeStandIn(); });
        title = dynamic_cast<TitleScene*>(SceneUtils::getGameScene(30));
        ASSERT_TRUE(title);
        runScene(title.get());
        ASSERT_TRUE(stepUntil([&] { return title->isInitialized(); }, 10));
        // What the layout file gives the picture.
        RefPtr<LayoutControl> control(LayoutControl::createFromScript("0,0,640,960,1,title_logo", 0, 0, false));
        control->release();
        ASSERT_TRUE(control);
        title->setLayoutControl(*control);
    }
    void TearDown() override {
        title = nullptr;
        SceneUtils::clearRegistry();
        LayerManager::getInstance()->init(0);
        kerneltest::KernelFixture::TearDown();
    }
    // A touch on the middle of the title picture, or on a corner away from it.
    bool tap(bool onPicture) {
        Node* picture = title->getObjectByTag(TitleScene::PICTURE_LAYER, TitleScene::PICTURE_TAG);
        EXPECT_NE(picture, nullptr);
        if (!picture) return false;
        Vec2 gl = picture->getParent()->convertToWorldSpace(picture->getPosition());
        if (!onPicture) gl = picture->getParent()->convertToWorldSpace(Vec2(-500, -500));
        RefPtr<Touch> touch(new Touch());
        touch->release();
        touch->setTouchInfo(0, director()->convertToUI(gl), gl);
        return title->onTouchBegan(touch.get(), nullptr);
    }
    int runningId() const {
        auto* game = dynamic_cast<GameScene*>(running());
        return game ? game->getMySceneID() : -100;
    }
    RefPtr<TitleScene> title;
};

TEST_F(TitleSceneTest, ATapBeforeSixtyUpdatesIsNotTakenAndChangesNothing) {
    while (title->getFrameCounter() < TitleScene::TOUCH_AFTER_UPDATES - 1) stepFrames(1);
    EXPECT_FALSE(tap(true));
    EXPECT_FALSE(title->isStarting());
    stepFrames(3);
    EXPECT_EQ(runningId(), 30);
}

TEST_F(TitleSceneTest, FromSixtyUpdatesATapOnThePictureStartsTheGame) {
    while (title->getFrameCounter() < TitleScene::TOUCH_AFTER_UPDATES) stepFrames(1);
    EXPECT_TRUE(tap(false)) << "taken and ignored away from the picture";
    EXPECT_FALSE(title->isStarting());
    EXPECT_TRUE(tap(true));
    EXPECT_TRUE(title->isStarting());
    EXPECT_TRUE(stepUntil([&] { return runningId() == TitleScene::NEXT_SCENE_ID; }, 5));
}

}  // namespace
