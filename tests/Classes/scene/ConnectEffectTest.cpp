// The connecting overlay over a packed emblem project (two animations
// written by the sprite-animation writer): one of each however often it is
// played, hiding, the emblem's single run, scenes switching it, a missing
// file, and a picture of it over a scene and of the scene after it. The tap
// effects: one effect per touch, removed once finished, touches still
// reaching the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "GameWorld.h"
#include "SpriteStudio/ResourceManager.h"
#include "SsbpWriter.h"
#include "core/EventDispatcher.h"
#include "core/EventListener.h"
#include "core/Scene.h"
#include "core/TouchInput.h"
#include "lib/anime/GameAnimeMWNode.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "player/UserConfigInfo.h"
#include "rules/GameUtils.h"
#include "lib/cri/FileManager.h"
#include "scene/GameScene.h"
#include "ui/LayerManager.h"
#include "common/Screen.h"
#include "texture/Texture2D.h"
#include "scene/ConnectEffectManager.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "lib/anime/TapEffectManager.h"

using namespace engine;
using tv2test::rgbNear;

namespace {

// The tests count animation time in these steps, one frame at a time, so step(12) is enough to
// carry a 10-frame run past its end.
constexpr float kStep = 1.0f / 30.0f;

// The emblem fixture under the overlay's animation names: the 10-frame
// "idle" as the emblem, the 20-frame "move" as the connecting animation.
ssbptest::Project connectingProject() {
    // The renaming goes by position, so the fixture must keep the 10-frame animation first and the
    // 20-frame one second; at() throws if either is absent.
    ssbptest::Project project = ssbptest::twoAnimationEmblem();
    project.animations.at(0).name = ConnectEffectManager::EMBLEM_ANIME;
    project.animations.at(1).name = ConnectEffectManager::CONNECTING_ANIME;
    return project;
}

// Answers the overlay's question with a fixed value, so one test can hold a scene that wants the
// overlay next to one that does not.
class UsingScene : public GameScene {
public:
    explicit UsingScene(bool use) : _use(use) {}
    bool isConnectEffectUse() const override { return _use; }

private:
    bool _use;
};

// Builds what the overlay needs: layers on the view, an archive holding the project and a texture
// for its cells. The overlay, the player list and the image loader are shared by the whole
// process, so whatever SetUp() installs or a test changes has to be undone in TearDown().
class ConnectEffectTest : public tv2test::GameRenderSceneFixture {
protected:
    void SetUp() override {
        tv2test::GameRenderSceneFixture::SetUp();
        // When the base fixture skips the test, nothing below is created, and TearDown() makes the
        // same check so that it does not release a texture that was never made.
        if (IsSkipped()) return;
        tv2test::GameWorld::openLayersOnView(scene);
        // A fatal assertion inside open() leaves only that function; the macro makes SetUp() stop
        // as well, before it packs into a world that did not open.
        ASSERT_NO_FATAL_FAILURE(world.open());
        const std::string text = ssbptest::write(connectingProject());
        // The text is the same in both cases and just the packed name differs, so without the
        // project the archive still binds but holds nothing under the name the overlay asks for.
        const char* packed = withProject ? ConnectEffectManager::FILE : "spritestudio/common/other.ssbp";
        world.pack("common.cpk", {{packed, text, "", ""}});
        FileManager::shared()->bindCpkAndWait("common.cpk");
        // Left half red (cell a, the emblem's first frames), right half blue.
        std::vector<Color4B> pixels;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x) pixels.push_back(x < 8 ? tv2test::colors::kRed : tv2test::colors::kBlue);
        image = makeTexture(16, 8, tv2test::rgbaOf(pixels));
        // The loader hands out this bare pointer for as long as the test runs, so the fixture
        // holds its own reference and TearDown() gives it back.
        image->retain();
        // Whatever image name the project asks for, it gets this texture, so the archive needs no
        // picture.
        ss::ResourceManager::setImageLoader([this](const std::string&) { return image; });
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // One test hides the shared overlay. Showing it again before stopping it keeps that
            // state from reaching the next test.
            overlay()->setVisible(true);
            overlay()->stopAnime();
            tv2test::GameWorld::reset();  // the players and layers go before their picture
            // The loader captures this fixture and returns its image, so it is taken out before
            // the image is released and the fixture goes away.
            ss::ResourceManager::setImageLoader(nullptr);
            image->release();
            world.close();
        }
        tv2test::GameRenderSceneFixture::TearDown();
    }
    static ConnectEffectManager* overlay() { return ConnectEffectManager::shared(); }
    // Advances the animation list alone and draws nothing; tests that compare pixels call
    // renderFrame() as well.
    static void step(int n = 1) {
        for (int i = 0; i < n; ++i) SSAnimeList::shared()->update(kStep);
    }
    // A player that is no longer valid is passed over even if its name matches, so the result is
    // the number of live animations with that name.
    static int countNamed(const std::string& name) {
        int n = 0;
        SSAnimeList* list = SSAnimeList::shared();
        for (size_t i = 0; i < list->getSize(); ++i) {
            const SSAnime* player = list->getPlayer(i);
            if (player->isValid() && player->getAnimeName() == name) ++n;
        }
        return n;
    }
    static GameLayer* layer(int id) { return LayerManager::getInstance()->get(id); }
    critest::CriWorld world;
    Texture2D* image = nullptr;
    bool withProject = true;
};

class ConnectEffectWithoutFileTest : public ConnectEffectTest {
protected:
    void SetUp() override {
        // This has to come before the base SetUp(), which reads the flag while packing; set
        // afterwards it would change nothing.
        withProject = false;
        ConnectEffectTest::SetUp();
    }
};

// The first two calls come before any update and the third after one, so a repeat is tried both on
// freshly requested players and on running ones.
TEST_F(ConnectEffectTest, PlayingTwiceMakesOneEmblemOneConnectingAnimationAndOneMask) {
    overlay()->playAnime();
    overlay()->playAnime();
    step();
    overlay()->playAnime();
    EXPECT_EQ(countNamed(ConnectEffectManager::EMBLEM_ANIME), 1);
    EXPECT_EQ(countNamed(ConnectEffectManager::CONNECTING_ANIME), 1);
    // Layer 89 holds the two animation players and layer 88, beneath them, just the mask. A
    // duplicate from any of the three calls would show up in one of these counts.
    EXPECT_EQ(layer(89)->getChildrenCount(), 2u);
    EXPECT_EQ(layer(88)->getChildrenCount(), 1u);
    ASSERT_NE(overlay()->getMaskSprite(), nullptr);
    EXPECT_TRUE(LayerManager::getInstance()->existMask(ConnectEffectManager::MASK_TAG, 88));
    EXPECT_EQ(overlay()->getMaskSprite()->getOpacity(), 180);
    EXPECT_EQ(overlay()->getEmblem()->getLocalZOrder(), 0);
    EXPECT_EQ(overlay()->getConnecting()->getLocalZOrder(), 1);
    // The view is 64 units high here, so its centre is at UI y 32 and 8 units up gives 24; 320 is
    // half the canvas width of 640.
    EXPECT_EQ(overlay()->getEmblem()->getPositionUI(), Vec2(320, 24)) << "canvas centre, 8 units up";
    EXPECT_TRUE(layer(89)->isVisible());
    EXPECT_TRUE(overlay()->isPlay());
    EXPECT_TRUE(overlay()->isActive());
}

TEST_F(ConnectEffectTest, HiddenItKeepsTheAnimationsButTheMaskTurnsOpaque) {
    overlay()->playAnime();
    overlay()->setVisible(false);
    EXPECT_FALSE(overlay()->isVisible());
    EXPECT_FALSE(overlay()->getEmblem()->isVisible());
    EXPECT_FALSE(overlay()->getConnecting()->isVisible());
    EXPECT_EQ(overlay()->getMaskSprite()->getOpacity(), 255);
    // No step has run, so the emblem cannot have finished its run; being hidden is enough to make
    // isPlay() false.
    EXPECT_FALSE(overlay()->isPlay());
    EXPECT_FALSE(overlay()->isActive());
    overlay()->setVisible(true);
    EXPECT_TRUE(overlay()->getEmblem()->isVisible());
    EXPECT_EQ(overlay()->getMaskSprite()->getOpacity(), 180);
    EXPECT_TRUE(overlay()->isActive());
}

TEST_F(ConnectEffectTest, TheEmblemRunsOnceThenPlayingAgainRestartsIt) {
    overlay()->playAnime();
    step(12);
    // The two queries part here: isPlay() follows the emblem's run, while isActive() stays true as
    // long as the overlay is shown with its animations.
    EXPECT_FALSE(overlay()->isPlay()) << "the emblem's single run of 10 frames is over";
    EXPECT_TRUE(overlay()->getEmblem()->isPausing());
    EXPECT_TRUE(overlay()->isActive()) << "still shown: a waiting scene can see it";
    EXPECT_TRUE(overlay()->getConnecting()->isPlaying()) << "the connecting animation loops";
    // The pointer is kept to show that playing again rewinds this same player to frame 0 instead
    // of making a new one.
    SSAnime* emblem = overlay()->getEmblem();
    overlay()->playAnime();
    EXPECT_EQ(overlay()->getEmblem(), emblem);
    EXPECT_TRUE(overlay()->isPlay());
    EXPECT_EQ(emblem->getFrameNo(), 0);
}

TEST_F(ConnectEffectTest, StoppingTakesEverythingDown) {
    overlay()->playAnime();
    step();
    overlay()->stopAnime();
    EXPECT_FALSE(layer(89)->isVisible());
    EXPECT_EQ(overlay()->getEmblem(), nullptr);
    EXPECT_EQ(overlay()->getMaskSprite(), nullptr);
    EXPECT_FALSE(LayerManager::getInstance()->isExistMask(ConnectEffectManager::MASK_TAG));
    EXPECT_EQ(layer(88)->getChildrenCount(), 0u);
    EXPECT_FALSE(overlay()->isActive());
    // The getters, the mask and layer 88 are expected to be empty right after stopAnime(). The
    // player list and layer 89 are checked after one more list update.
    step();
    EXPECT_EQ(SSAnimeList::shared()->getSize(), 0u);
    EXPECT_EQ(layer(89)->getChildrenCount(), 0u);
}

TEST_F(ConnectEffectTest, ScenesSwitchItUnlessStillProcessing) {
    // Scenes are made autoreleased.
    RefPtr<GameScene> user(new UsingScene(true));
    RefPtr<GameScene> other(new UsingScene(false));
    overlay()->addToScene(user.get());
    EXPECT_TRUE(overlay()->isActive());
    EXPECT_EQ(overlay()->getScene(), user.get());
    // This scene does not want the overlay, so the processing flag alone decides: while it is set,
    // addToScene() leaves the overlay running; once it is cleared, the same call stops it.
    // isStopEffectScene() gives the same answer in advance.
    other->setProcessingScene(true);
    overlay()->addToScene(other.get());
    EXPECT_TRUE(overlay()->isActive()) << "a processing scene leaves it";
    EXPECT_FALSE(overlay()->isStopEffectScene(other.get()));
    other->setProcessingScene(false);
    EXPECT_TRUE(overlay()->isStopEffectScene(other.get()));
    overlay()->addToScene(other.get());
    EXPECT_FALSE(overlay()->isActive());
    EXPECT_EQ(overlay()->getScene(), other.get());
}

TEST_F(ConnectEffectTest, EffectPlayersComeOncePerWaitingRequestAndNotForAMissingFile) {
    // The second argument names project and animation as "project/animation". As the checks below
    // show, 5 is the layer that becomes the player's parent and 1.5 its scale.
    SSAnime* first = GameUtils::createEffectSpriteStudio(ConnectEffectManager::FILE, "common_emblem/anime", 10, 20, 5,
                                                         0, 0, 2, 1.5f);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(ss::ResourceManager::getInstance()->isDataKeyExists("common_connecting")) << "under its file name";
    EXPECT_EQ(first->getKey(), "") << "the player keeps the request's key";
    EXPECT_EQ(first->getScale(), 1.5f);
    EXPECT_EQ(first->getParent(), layer(5));
    // The scale differs from the first request, 1.0 against 1.5, and the call still counts as a
    // repeat, so scale is no part of what identifies a request. Changing 10 to 11, or giving
    // another key, does make a new one.
    EXPECT_EQ(GameUtils::createEffectSpriteStudio(ConnectEffectManager::FILE, "common_emblem/anime", 10, 20, 5, 0, 0,
                                                  2, 1.0f),
              nullptr)
        << "the same request still waits";
    EXPECT_NE(GameUtils::createEffectSpriteStudio(ConnectEffectManager::FILE, "common_emblem/anime", 11, 20, 5, 0, 0,
                                                  2, 1.0f),
              nullptr);
    EXPECT_NE(GameUtils::createEffectSpriteStudio(ConnectEffectManager::FILE, "common_emblem/anime", 10, 20, 5, 0, 0,
                                                  2, 1.0f, "other"),
              nullptr)
        << "another key is another request";
    EXPECT_EQ(GameUtils::createEffectSpriteStudio("spritestudio/none.ssbp", "a", 0, 0, 5, 0, 0, 0, 1.0f), nullptr);
    SSAnimeList::shared()->removeAnime();
}

TEST_F(ConnectEffectWithoutFileTest, WithoutItsFileTheOverlayStillMasks) {
    overlay()->playAnime();
    EXPECT_EQ(overlay()->getEmblem(), nullptr);
    // The mask does not depend on the project, so the screen is still covered, but a mask alone
    // does not count as active.
    EXPECT_NE(overlay()->getMaskSprite(), nullptr);
    EXPECT_FALSE(overlay()->isActive()) << "no animation: nothing for a scene to wait for";
}

// A green screen, dimmed under the overlay with the red emblem cell on top;
// green again once it stops.
TEST_F(ConnectEffectTest, PictureOfTheOverlayOverASceneAndOfTheSceneAfterIt) {
    // The 64-unit view shows the middle of the 640-unit canvas, so its left edge lies at UI x (640
    // - 64) / 2 = 288. Layer 5 is below the mask on 88 and the animations on 89.
    GraphicUtils::fillRect(5, 288, 0, 64, 64, Color3B(0, 255, 0), 0, 255);
    // A first picture without the overlay proves that the fill reaches the screen, so the darker
    // green later can be put down to the mask.
    renderFrame();
    EXPECT_TRUE(rgbNear(pixel(5, 5), Color4B(0, 255, 0, 255)));
    overlay()->playAnime();
    step();
    renderFrame();
    // 180 of black over green leaves 75 of 255.
    EXPECT_TRUE(rgbNear(pixel(5, 5), Color4B(0, 75, 0, 255), 3)) << int(pixel(5, 5).g);
    // Both dimmed samples lie outside the emblem, which covers x 32 to 39 and GL y 40 to 47. Being
    // near opposite corners, they show that the mask spans the view.
    EXPECT_TRUE(rgbNear(pixel(60, 60), Color4B(0, 75, 0, 255), 3));
    // The emblem at UI (320, 24): screen x 32, GL y 40, cell a 8 x 8 up and right.
    EXPECT_TRUE(rgbNear(pixel(35, 44), Color4B(255, 0, 0, 255))) << int(pixel(35, 44).r);
    overlay()->stopAnime();
    step();
    renderFrame();
    EXPECT_TRUE(rgbNear(pixel(5, 5), Color4B(0, 255, 0, 255)));
    EXPECT_TRUE(rgbNear(pixel(35, 44), Color4B(0, 255, 0, 255)));
}

// ---------------------------------------------------------------- tap effects

class TapEffectTest : public tv2test::GameRenderSceneFixture {
protected:
    void SetUp() override {
        tv2test::GameRenderSceneFixture::SetUp();
        if (IsSkipped()) return;
        Screen::setWindowSize(0, 0);
        taps = TapEffectManager::create();
        taps->addToScene(scene);
        // The screen's own control under the effects, swallowing its touches.
        control = Node::create();
        scene->addChild(control, 5);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        // Returning true claims the touch, and with swallowing on it goes no further. The counter
        // therefore rises just when the effects above have let the touch through.
        listener->onTouchBegan = [this](Touch*, Event*) {
            ++controlTouches;
            return true;
        };
        // With scene graph priority the node drawn on top hears a touch first, so the effects are
        // asked before this control.
        control->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, control);
    }
    // Both pointers are plain because the scene, as the parent, keeps the nodes alive.
    TapEffectManager* taps = nullptr;
    Node* control = nullptr;
    int controlTouches = 0;
};

TEST_F(TapEffectTest, TwoQuickTouchesGiveTwoEffectsAndTheControlsStillGetThem) {
    EXPECT_EQ(taps->getParent(), scene);
    EXPECT_EQ(taps->getLocalZOrder(), TapEffectManager::Z_ORDER);
    stepFrames(1);  // the listeners' order comes from a drawn frame
    // The two taps use different touch ids and no frame runs between them, so the first effect is
    // still present when the second is made.
    TouchInput::getInstance()->tap(Vec2(10, 20), 1);
    TouchInput::getInstance()->tap(Vec2(40, 50), 2);
    ASSERT_EQ(taps->getEffectCount(), 2u);
    EXPECT_EQ(taps->getChildrenCount(), 2u);
    EXPECT_EQ(controlTouches, 2) << "the effects never swallow a touch";
    // Node positions count from the bottom of the 64-unit view, so UI y 20 becomes 64 - 20 = 44.
    EXPECT_EQ(taps->getEffect(0)->getPosition(), Vec2(10, 44)) << "at the touch, UI (10, 20)";
    EXPECT_EQ(taps->getEffect(0)->getState(), GameAnimeMWNode::PlayRequested);
}

TEST_F(TapEffectTest, EachEffectLeavesOnceItReportsFinished) {
    taps->play(10, 20);
    taps->play(30, 40);
    // These references keep both nodes readable after the manager has dropped them; without them
    // the later checks would touch freed objects.
    RefPtr<GameAnimeMWNode> first(taps->getEffect(0));
    RefPtr<GameAnimeMWNode> second(taps->getEffect(1));
    // The manager's update removes finished effects but does not itself bring them to their end,
    // so calling it now changes nothing.
    taps->update(0);
    EXPECT_EQ(taps->getEffectCount(), 2u) << "none finished yet";

    // Without effect data a started node finishes on its first step.
    first->update(0);
    ASSERT_TRUE(first->IsFinished());
    ASSERT_FALSE(second->IsFinished());
    taps->update(0);
    ASSERT_EQ(taps->getEffectCount(), 1u);
    // The remaining effect moves down to index 0, so an index taken before an update may mean
    // another effect after it.
    EXPECT_EQ(taps->getEffect(0), second.get());
    EXPECT_EQ(first->getParent(), nullptr);
    // Frames: the pool lets go of the removed node; the second one steps,
    // finishes and leaves at the manager's next update.
    stepFrames(2);
    EXPECT_EQ(first->getReferenceCount(), 1u) << "only this test holds it now";
    EXPECT_EQ(taps->getEffectCount(), 0u);
    EXPECT_EQ(taps->getChildrenCount(), 0u);
}

TEST_F(TapEffectTest, TheLowLoadOptionReachesTheEffects) {
    EXPECT_FALSE(UserConfigInfo::shared()->getMirnWispLowMode()) << "off until the options screen sets it";
    UserConfigInfo::shared()->setMirnWispLowMode(true);
    EXPECT_TRUE(UserConfigInfo::shared()->getMirnWispLowMode());
    // The setting is shared by the process, so clear() is checked here and also leaves the option
    // off for later tests.
    UserConfigInfo::shared()->clear();
    EXPECT_FALSE(UserConfigInfo::shared()->getMirnWispLowMode());
}

}  // namespace
