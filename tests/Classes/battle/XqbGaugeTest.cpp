// The party combo gauges: the battle gauge's two bar parts by value, its
// full state and the full animation that waits for the combo to be allowed,
// its scrolling parts; the sword gauge's overlays and clip by value.
#include <gtest/gtest.h>

#include <vector>

#include "../ui/ControlsFixture.h"
#include "GameWorld.h"
#include "RenderTestFixture.h"
#include "SpriteStudio/ResourceManager.h"
#include "SsbpWriter.h"
#include "base/AutoreleasePool.h"
#include "battle/view/XqbGauge.h"
#include "lib/anime/SSAnime.h"
#include "lib/cri/FileManager.h"
#include "nodes/ClippingNode.h"
#include "script/SpriteCol4.h"
#include "texture/Texture2D.h"
#include "ui/GameSprite.h"

using namespace engine;

namespace {

constexpr int kLayer = 30;
constexpr float kBarHeight = 200;

// A one-frame project holding each of the named animations.
std::string project(const std::vector<std::string>& names) {
    // One cell, one part and a single key are enough for an animation to load and play; the names
    // matter, since the gauges look their animations up by them.
    ssbptest::Project p;
    p.cellMap("map", "fx.png").cell("map", "c", 0, 0, 8, 8);
    for (const std::string& name : names) p.anime(name, 30, 10).part("body").key(0, "cell", 0, "map/c");
    return ssbptest::write(p);
}

class XqbGaugeTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        // The base setup can skip the test, for instance after part of its work. Nothing below may
        // run then, and the teardown makes the same test so that it does not release an image that
        // was never made.
        if (IsSkipped()) return;
        openLayers();
        // The sizes are part of the expected results: the bar frame is 20 wide and 200 high, and
        // the sword frames are 300 high. A change here moves the numbers in the cases below.
        addFrames({{"battle_xqb_gauge1.png", 20, kBarHeight},
                   {"battle_xqb_gauge2.png", 30, 120},
                   {"battle_xqb_gauge3.png", 30, 120},
                   {"battle_xqb_gauge4.png", 30, 120},
                   {"battle_xqb_btn_off.png", 60, 60},
                   {"battle_xqb_btn_shell.png", 60, 60},
                   {"battle_xqb_sword1.png", 60, 300},
                   {"battle_xqb_sword2.png", 60, 300},
                   {"battle_xqb_sword3.png", 60, 300},
                   {"battle_xqb_sword4.png", 60, 300},
                   {"battle_xqb_sword5.png", 60, 300},
                   {"battle_xqb_sword6.png", 20, 20}});
        image = tv2test::RenderTestFixture::solidTexture(8, 8, tv2test::colors::kWhite);
        // The loader returns this same texture for each request, so the fixture keeps a reference
        // of its own until the teardown.
        image->retain();
        ss::ResourceManager::setImageLoader([this](const std::string&) { return image; });
        ASSERT_NO_FATAL_FAILURE(world.pack(
            "gauges.cpk", {{"spritestudio/battle/gauge/gauge_full.ssbp", project({"gauge_full_xqb/anime"}), "", ""},
                           {"spritestudio/battle/xqb/xqb_burst_text.ssbp", project({"text_fx_xqb/anime"}), "", ""},
                           {"xqb_action.ssbp",
                            project({"x_sword_gauge_energy/anime", "x_sword_border_glow/anime"}), "", ""}}));
        FileManager::shared()->bindCpkAndWait("gauges.cpk");
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // The world is reset while the image is still held, then the loader that captures this
            // fixture is taken out, and the image is released last.
            tv2test::GameWorld::reset();
            ss::ResourceManager::setImageLoader(nullptr);
            image->release();
        }
        controlstest::ControlsFixture::TearDown();
    }
    static float heightOf(const Node* node) { return node->getContentSize().height; }
    Texture2D* image = nullptr;
};

TEST_F(XqbGaugeTest, TheBarPartsFollowTheValue) {
    RefPtr<XqbGauge> gauge = XqbGauge::create(100, 300, kLayer, 77, 10, 1.0f, "xqb");
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->getBarHeight(), kBarHeight);
    // The upper part is 200 x (100 - value) / 100 high, so 75 leaves 50. In these cases the lower
    // part is the smaller of that height and the rest of the bar: at 75 it is 50, not 150, and at
    // 0 and 100 it vanishes. Values are held to 0 to 100, so 150 draws as 100 and -20 as 0; drawn
    // is the value the gauge reports afterwards.
    struct Case {
        int value;
        float upper, lower;
        int drawn;
    };
    const std::vector<Case> cases = {
        {50, 100, 100, 50}, {0, 200, 0, 0}, {75, 50, 50, 75}, {150, 0, 0, 100}, {-20, 200, 0, 0}, {100, 0, 0, 100},
    };
    for (const Case& c : cases) {
        gauge->setValue(c.value);
        gauge->updateSprite();
        EXPECT_EQ(heightOf(gauge->getUpperBar()), c.upper) << c.value;
        EXPECT_EQ(heightOf(gauge->getLowerBar()), c.lower) << c.value;
        EXPECT_EQ(gauge->getUpperBar()->getContentSize().width, 20) << c.value;
        EXPECT_EQ(gauge->getValue(), c.drawn) << c.value;
    }
    // The lower part fades from black at its top over the upper one.
    EXPECT_EQ(gauge->getLowerBar()->getColor4(0), Color4B(0, 0, 0, 255));
    EXPECT_EQ(gauge->getUpperBar()->getColor4(0), Color4B(255, 255, 255, 255));
    // The lower part has to be in front, or its fade would be hidden by the upper one.
    EXPECT_GT(gauge->getLowerBar()->getLocalZOrder(), gauge->getUpperBar()->getLocalZOrder());
    EXPECT_EQ(gauge->getCoreButton()->getTag(), 77);
    EXPECT_FALSE(gauge->getCoreShell()->isVisible());
}

TEST_F(XqbGaugeTest, FullShowsItsAnimationOnlyOnceTheComboIsAllowed) {
    RefPtr<XqbGauge> gauge = XqbGauge::create(100, 300, kLayer, 1, 10, 1.0f, "full");
    ASSERT_NE(gauge, nullptr);
    ASSERT_NE(gauge->getFullAnime(), nullptr);
    ASSERT_NE(gauge->getBurstText(), nullptr);
    // 150 is held to 100 and counts as full. Being full is not enough, though: the cover stays and
    // both animations stay hidden until the combo is allowed.
    gauge->setValue(150);
    gauge->updateSprite();
    EXPECT_TRUE(gauge->isFull());
    EXPECT_FALSE(gauge->isValid());
    EXPECT_FALSE(gauge->getFullAnime()->isVisible());
    EXPECT_FALSE(gauge->getBurstText()->isVisible());
    EXPECT_TRUE(gauge->getCover()->isVisible());

    // Allowing the combo switches the animations and the cover at once, with no updateSprite in
    // between.
    gauge->setXqbValid(true);
    EXPECT_TRUE(gauge->getFullAnime()->isVisible());
    EXPECT_TRUE(gauge->getBurstText()->isVisible());
    EXPECT_FALSE(gauge->getCover()->isVisible());

    // One below full is enough to hide the animation again, although the combo is still allowed.
    gauge->setValue(99);
    gauge->updateSprite();
    EXPECT_FALSE(gauge->isFull());
    EXPECT_FALSE(gauge->getFullAnime()->isVisible());
}

TEST_F(XqbGaugeTest, ScrollingPartsAreListedInOrderAndLeaveTheirLayerWithTheGauge) {
    RefPtr<XqbGauge> gauge = XqbGauge::create(100, 300, kLayer, 1, 10, 1.0f, "list");
    ASSERT_NE(gauge, nullptr);
    gauge->setCoreImagePosition(40, 60);
    // The image position is the button's place shifted by 58 and 50: 40 + 58 = 98 and 60 + 50 =
    // 110. The burst text in the list below stands at this same point.
    EXPECT_EQ(gauge->getCoreImagePosition(), Vec2(98, 110));
    EXPECT_EQ(gauge->getCoreButton()->getPositionUI(), Vec2(40, 60));
    const std::vector<PlayerPanel::ObjectPos> parts = gauge->getScrlObjectList(5);
    // This has to stop the test on a wrong count, because the loop below indexes the list of ten
    // expected objects by the size of this one.
    ASSERT_EQ(parts.size(), 10u);
    const std::vector<Ref*> order = {gauge->getRoot(),      gauge->getFrame(),      gauge->getBack(),
                                     gauge->getCover(),     gauge->getCoreButton(), gauge->getCoreShell(),
                                     gauge->getUpperBar(),  gauge->getLowerBar(),   gauge->getFullAnime(),
                                     gauge->getBurstText()};
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(parts[i].object.get(), order[i]) << i;
        EXPECT_EQ(parts[i].tag, 5) << i;
    }
    // The frame stands 16 below the y of 300 given at creation, while the bar parts report their
    // place within their parent, hence the small numbers.
    EXPECT_EQ(Vec2(parts[1].x, parts[1].y), Vec2(100, 316)) << "a game sprite by its UI place";
    EXPECT_EQ(Vec2(parts[6].x, parts[6].y), Vec2(0, -16)) << "a bar part by its engine place";
    EXPECT_EQ(Vec2(parts[9].x, parts[9].y), Vec2(98, 110)) << "an animation by its UI place";
    EXPECT_EQ(Vec2(parts[0].x, parts[0].y), Vec2(0, 0));

    // These references keep the frame and the animation alive after the gauge has gone, so that
    // their parents can still be asked for.
    RefPtr<GameSprite> frame = gauge->getFrame();
    RefPtr<SSAnime> full = gauge->getFullAnime();
    // The parent must be there beforehand, otherwise finding none afterwards would prove nothing.
    ASSERT_NE(frame->getParent(), nullptr);
    gauge = nullptr;
    AutoreleasePool::getInstance()->clear();  // the creation's own reference
    EXPECT_EQ(frame->getParent(), nullptr);
    EXPECT_EQ(full->getParent(), nullptr);
}

TEST_F(XqbGaugeTest, TheSwordGaugesOverlaysFollowTheValue) {
    MiniGameXQBGauge* sword = MiniGameXQBGauge::create(320, 500, kLayer, 10, 1.0f);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->getSwordHeight(), 300);
    EXPECT_EQ(sword->getBrightOverlay()->getOpacity(), 0);
    EXPECT_EQ(sword->getSecondOverlay()->getOpacity(), 102);
    // The clip and the filled part are 300 x value / 100 high: 48 gives 144. The second overlay's
    // opacity is twice the value, so 75 gives 150. The bright overlay falls off quickly below 100:
    // at 48 the formula gives 1 - 52 x 1.9506848 / 100, just under 0, which is held at 0. 130 is
    // treated as 100 throughout.
    struct Case {
        float value;
        int bright, second;
        float clipHeight, filledHeight;
    };
    const std::vector<Case> cases = {
        {100, 255, 200, 300, 300},
        {48, 0, 96, 144, 144},
        {75, 130, 150, 225, 225},  // (1 - 25 x 1.9506848 / 100) x 255, truncated
        {130, 255, 200, 300, 300},
    };
    for (const Case& c : cases) {
        sword->setValue(c.value);
        sword->updateSprite();
        EXPECT_EQ(sword->getBrightOverlay()->getOpacity(), c.bright) << c.value;
        EXPECT_EQ(sword->getSecondOverlay()->getOpacity(), c.second) << c.value;
        EXPECT_FLOAT_EQ(sword->getClipRect()->getClippingRegion().size.height, c.clipHeight) << c.value;
        // The clip's origin stays at half the sword's height below the centre, so only the height
        // changes and the sword fills from the bottom up.
        EXPECT_FLOAT_EQ(sword->getClipRect()->getClippingRegion().origin.y, -150) << c.value;
        EXPECT_FLOAT_EQ(heightOf(sword->getFilledPart()), c.filledHeight) << c.value;
    }
    // At 0 the second overlay keeps what it had.
    sword->setValue(0);
    sword->updateSprite();
    // The 200 comes from the last case, 130. The filled part does go to 0, so nothing of the fill
    // remains.
    EXPECT_EQ(sword->getSecondOverlay()->getOpacity(), 200);
    EXPECT_EQ(heightOf(sword->getFilledPart()), 0);
    ASSERT_NE(sword->getBorderGlow(), nullptr);
    EXPECT_EQ(sword->getBorderGlow()->getScaleY(), 2);
    // Glow and energy are children of the clip node, so they are cut off at the same height as the
    // filled part.
    EXPECT_EQ(sword->getBorderGlow()->getParent(), sword->getClipRect());
    EXPECT_EQ(sword->getEnergyAnime()->getParent(), sword->getClipRect());
}

}  // namespace
