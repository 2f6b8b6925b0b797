// The maker's logo (scene 1) and the middleware logos (scene 7): their
// states without taps, the taps that shorten them, and the way on to the
// title (a stand-in registered for 30 here).
#include <gtest/gtest.h>

#include <vector>

#include "../lib/cri/CriWorld.h"
#include "GameWorld.h"
#include "../scenekernel/KernelFixture.h"
#include "base/CreateHelpers.h"
#include "base/Log.h"
#include "constants/SaveKeys.h"
#include "core/Director.h"
#include "lib/cri/AdxSoundPlayer.h"
#include "platform/UserDefault.h"
#include "player/UserConfigInfo.h"
#include "common/SaveUtils.h"
#include "nodes/Sprite.h"
#include "ui/LayerManager.h"
#include "scene/SceneUtils.h"
#include "scene/StartupScene.h"
#include "startup/ProductLogoScene.h"
#include "startup/StartupScenes.h"

using namespace engine;

namespace {

// The class sets no scene id itself, so runningId() can report 30 for it because SceneUtils builds
// it under that number.
class TitleStandIn : public GameScene {
public:
    TitleStandIn() { setName("TitleStandIn"); }
    bool isCheckConnectResult() const override { return false; }
};

class LogoScenesTest : public kerneltest::KernelFixture {
protected:
    void SetUp() override {
        kerneltest::KernelFixture::SetUp();
        useView(640, 1136);
        tv2test::GameWorld::openLayers();
        registerStartupScenes();
        SceneUtils::registerGameScene(30, [](int) -> GameScene* {
            return new TitleStandIn();
        });
    }
    void TearDown() override {
        tv2test::GameWorld::closeLayers();
        kerneltest::KernelFixture::TearDown();
    }

    // Gives -100 when nothing runs or the running scene is no GameScene, a value that matches none
    // of the ids compared here (1, 7 and 30).
    int runningId() const {
        auto* game = dynamic_cast<GameScene*>(running());
        return game ? game->getMySceneID() : -100;
    }
    // Sends the beginning of a touch with no end, since the logo scenes act on onTouchBegan alone.
    // The point is the centre of the 640 x 1136 view, where flipping y changes nothing (1136 - 568
    // = 568), so both coordinate forms can be the same.
    void tap(GameScene* scene) {
        RefPtr<Touch> touch(new Touch());
        // The RefPtr has taken its own reference by now, so the one that came with new is given
        // back. Releasing before that would leave nothing holding the touch.
        touch->release();
        touch->setTouchInfo(0, Vec2(320, 568), Vec2(320, 568));
        EXPECT_TRUE(scene->onTouchBegan(touch.get(), nullptr));
    }
    // Frames until the scene's state is `state`; the states seen on the way.
    template <class S>
    std::vector<int> statesUntil(S* scene, int state, int maxFrames = 400) {
        std::vector<int> seen{scene->getState()};
        for (int i = 0; i < maxFrames && scene->getState() != state; ++i) {
            stepFrames(1);
            if (seen.back() != scene->getState()) seen.push_back(scene->getState());
        }
        return seen;
    }
};

TEST_F(LogoScenesTest, TheMakerLogoFadesHoldsFadesAndMovesOnToTheMiddlewareLogos) {
    RefPtr<StartupScene> scene(new StartupScene());
    runScene(scene.get());
    // The first frame leaves 0; 4 passes within the frame its fade-out ends.
    EXPECT_EQ(statesUntil(scene.get(), 6), (std::vector<int>{1, 5, 3, 6}));
    ASSERT_TRUE(stepUntil([&] { return runningId() == ProductLogoScene::SCENE_ID; }, 5));
    // The reference keeps the scene readable after the director has moved on to scene 30.
    RefPtr<ProductLogoScene> logos(dynamic_cast<ProductLogoScene*>(running()));
    ASSERT_TRUE(logos);
    EXPECT_FALSE(logos->isSkipMode());
    EXPECT_EQ(statesUntil(logos.get(), 6), (std::vector<int>{1, 5, 3, 6}));
    EXPECT_TRUE(stepUntil([&] { return runningId() == 30; }, 5));
}

TEST_F(LogoScenesTest, ATapDuringTheFadeInShowsTheLogoAtOnceAndASecondTapDoesNotShortenTheHold) {
    RefPtr<StartupScene> scene(new StartupScene());
    runScene(scene.get());
    statesUntil(scene.get(), 1);
    stepFrames(2);
    ASSERT_EQ(scene->getState(), 1);
    // Proves the fade is still under way; with a full opacity here the tap would have nothing to
    // shorten.
    ASSERT_LT(scene->getLogo()->getOpacity(), 255);
    tap(scene.get());
    EXPECT_EQ(scene->getState(), 2);
    stepFrames(1);
    EXPECT_EQ(scene->getState(), 5) << "shown at once, holding";
    stepFrames(1);
    EXPECT_EQ(scene->getLogo()->getOpacity(), 255) << "the instant fade-in applies with the next action step";
    tap(scene.get());
    int held = 1;  // the frame above
    // The frame that leaves state 5 is counted too. The limit of 200 turns a hold that does not
    // end into a failed count instead of an endless loop.
    while (scene->getState() == 5 && held < 200) {
        stepFrames(1);
        ++held;
    }
    // 60 updates of holding, one that shows the logo again for the tap, one more to leave.
    EXPECT_EQ(held, 62);
    EXPECT_EQ(scene->getState(), 3);
}

TEST_F(LogoScenesTest, ATapDuringTheFadeOutSkipsTheMiddlewareLogosToo) {
    RefPtr<StartupScene> scene(new StartupScene());
    runScene(scene.get());
    statesUntil(scene.get(), 3);
    tap(scene.get());
    EXPECT_TRUE(scene->isSkipNext());
    EXPECT_EQ(scene->getState(), 6);
    ASSERT_TRUE(stepUntil([&] { return runningId() == ProductLogoScene::SCENE_ID; }, 10));
    RefPtr<ProductLogoScene> logos(dynamic_cast<ProductLogoScene*>(running()));
    ASSERT_TRUE(logos);
    EXPECT_TRUE(logos->isSkipMode());
    EXPECT_TRUE(stepUntil([&] { return runningId() == 30; }, 10));
    // By now 30 is the running scene, and the logo is read through the reference taken above.
    EXPECT_EQ(logos->getLogo(), nullptr) << "skip mode draws no logo";
}

TEST_F(LogoScenesTest, ATapOnTheMiddlewareLogosInAnyShowingStateGoesToTheTitle) {
    // The states are listed in the order the scene passes them, and each pass needs a fresh scene
    // because the tap sends the previous one away.
    for (int state : {1, 5, 3}) {
        RefPtr<ProductLogoScene> scene(ProductLogoScene::create());
        if (running()) {
            director()->replaceScene(scene.get());
            stepFrames(1);
        } else {
            runScene(scene.get());
        }
        statesUntil(scene.get(), state);
        ASSERT_EQ(scene->getState(), state);
        tap(scene.get());
        EXPECT_EQ(scene->getState(), 6) << state;
        EXPECT_TRUE(stepUntil([&] { return runningId() == 30; }, 10)) << state;
    }
}

TEST_F(LogoScenesTest, WithoutTheStartupScreensRegisteredTheMakerLogoStaysAndNamesTheMissingRegistration) {
    SceneUtils::clearRegistry();
    LogCapture log;
    RefPtr<StartupScene> scene(new StartupScene());
    runScene(scene.get());
    statesUntil(scene.get(), 6);
    // Further frames in state 6 give a repeated message the chance to show up in the count below.
    stepFrames(10);
    EXPECT_EQ(running(), scene.get());
    int named = 0;
    for (const LogCapture::Line& line : log.lines())
        named += line.tag == "StartupScene" && line.message.find("registerStartupScenes()") != std::string::npos;
    EXPECT_EQ(named, 1) << "one line, not one a frame: " << log.joined();
}

TEST_F(LogoScenesTest, TheFactoryBuildsBothLogoScreensByIdStamped) {
    for (int id : {1, 7}) {
        RefPtr<GameScene> scene(SceneUtils::getGameScene(id));
        ASSERT_TRUE(scene) << id;
        EXPECT_EQ(scene->getMySceneID(), id);
    }
    // The id alone does not prove the type, so 7 is also checked by cast. The temporary RefPtr
    // lives to the end of the statement and keeps the scene alive for the comparison.
    EXPECT_NE(dynamic_cast<ProductLogoScene*>(RefPtr<GameScene>(SceneUtils::getGameScene(7)).get()), nullptr);
}

}  // namespace

namespace {

TEST_F(LogoScenesTest, TheMakerLogoAppliesTheSavedVolumesBeforeAnySound) {
    critest::CriWorld world;
    ASSERT_NO_FATAL_FAILURE(world.open());
    UserDefault::resetForTests();
    setUserDefaultsReady(true);
    // Empties the values in memory before the save is written, so the 3 and 4 found later must
    // have been read from it by the scene.
    UserConfigInfo::shared()->clear();
    SaveUtils::saveUserDefaults(SAVE_KEY_GAME_CONFIG, "game_config_bgm_vol:3,game_config_se_vol:4,");
    criAtomEx_Initialize(nullptr);
    AdxSoundPlayer::shared()->createPlayer();
    // Fixes the starting point: 0.7 differs from the 0.3 expected later, so that change must come
    // from running the scene.
    EXPECT_FLOAT_EQ(AdxSoundPlayer::shared()->getBgmVolume(), 0.7f) << "the launch's player starts at the defaults";

    RefPtr<StartupScene> scene(new StartupScene());
    runScene(scene.get());
    stepFrames(1);
    EXPECT_EQ(UserConfigInfo::shared()->getBgmVol(), 3);
    EXPECT_EQ(UserConfigInfo::shared()->getSeVol(), 4);
    // Saved volumes are steps of a tenth: 3 becomes 0.3 and 4 becomes 0.4.
    EXPECT_FLOAT_EQ(AdxSoundPlayer::shared()->getBgmVolume(), 0.3f);
    EXPECT_FLOAT_EQ(AdxSoundPlayer::shared()->getSeVolume(), 0.4f);
    EXPECT_TRUE(AdxSoundPlayer::shared()->getBgmName().empty()) << "no music yet";

    // Takes the scene off before the sound world and the CRI library under it are closed. The
    // shared config and defaults are then reset, as they outlive this test.
    runScene(nullptr);
    setUserDefaultsReady(false);
    UserConfigInfo::shared()->clear();
    world.close();
    criAtomEx_Finalize();
    UserDefault::resetForTests();
}

}  // namespace
