// The scroll bar's pieces from the archive images, drawn: the strip's width
// places it, its centre stretches, the bar's top lies over it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "ImageFixtures.h"
#include "GameWorld.h"
#include "lib/cri/FileManager.h"
#include "ui/LayerManager.h"
#include "common/Screen.h"
#include "lib/cri/TextureLoader.h"
#include "ui/GameSprite.h"
#include "ui/ScrollBar.h"

using namespace engine;
using tv2test::rgbNear;
using tv2test::solidPNG;

namespace {

class ScrollBarPixelTest : public tv2test::GameRenderSceneFixture {
protected:
    void SetUp() override {
        tv2test::GameRenderSceneFixture::SetUp();
        if (IsSkipped()) return;
        Screen::setWindowSize(0, 0);
        ASSERT_NO_FATAL_FAILURE(world.open());
        using tv2test::colors::kBlue;
        using tv2test::colors::kGreen;
        using tv2test::colors::kRed;
        using tv2test::colors::kWhite;
        world.pack("window.cpk", {{ScrollBar::BG_CENTER, solidPNG(20, 4, kGreen), "", ""},
                                  {ScrollBar::BG_TOP, solidPNG(20, 10, kBlue), "", ""},
                                  {ScrollBar::BAR_CENTER, solidPNG(12, 2, kRed), "", ""},
                                  {ScrollBar::BAR_TOP, solidPNG(12, 23, kWhite), "", ""},
                                  {ScrollBar::BAR_BOTTOM, solidPNG(12, 23, kWhite), "", ""}});
        FileManager::shared()->bindCpkAndWait("window.cpk");
        tv2test::GameWorld::openLayers(scene);
    }
    void TearDown() override {
        if (!IsSkipped()) {
            tv2test::GameWorld::closeLayers();
            world.close();
        }
        tv2test::GameRenderSceneFixture::TearDown();
    }
    critest::CriWorld world;
};

TEST_F(ScrollBarPixelTest, ThePiecesComeFromTheArchiveAndStackIntoAStrip) {
    LayerManager* layers = LayerManager::getInstance();
    // UI x 288 is the window's left edge on a centred layer.
    ScrollBar* bar = ScrollBar::create(layers->get(10), layers->get(11), 288, 6, 40, 60, 20, true);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getBackgroundCenter()->getContentSize(), Size(20, 4)) << "the archive image";
    EXPECT_EQ(bar->getBarTop()->getContentSize(), Size(12, 23));
    // 288 + 40 - (20 / 2 - 6), 6 - 6.
    EXPECT_EQ(bar->getBasePosition(), Vec2(324, 0));
    renderFrame();
    // Strip from x 26 to 46: blue top 0..10, green centre 10..50, blue bottom 50..60.
    EXPECT_TRUE(rgbNear(pixel(27, 64 - 5), Color4B(0, 0, 255, 255)));
    EXPECT_TRUE(rgbNear(pixel(27, 64 - 30), Color4B(0, 255, 0, 255)));
    EXPECT_TRUE(rgbNear(pixel(27, 64 - 55), Color4B(0, 0, 255, 255))) << "the top image turned over";
    EXPECT_TRUE(rgbNear(pixel(27, 64 - 62), Color4B(0, 0, 0, 255)));
    // The bar (12 wide at the strip's middle) starts at the top in white.
    EXPECT_TRUE(rgbNear(pixel(36, 64 - 5), Color4B(255, 255, 255, 255)));
    bar->setHighlight(true);
    renderFrame();
    EXPECT_TRUE(rgbNear(pixel(36, 64 - 5), Color4B(128, 128, 255, 255))) << "tinted while held";
}

}  // namespace
