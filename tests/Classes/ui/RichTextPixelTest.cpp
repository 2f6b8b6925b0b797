// On GL ES: a tagged text drawn through the rich-text label (a colour run
// and a centred line) and a number drawn from the digits bitmap font.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../lib/cri/CriWorld.h"
#include "BitmapFontFixture.h"
#include "GameWorld.h"
#include "core/Scene.h"
#include "player/UserFontSetting.h"
#include "lib/cri/FileManager.h"
#include "ui/LayerManager.h"
#include "common/Screen.h"
#include "lib/cri/TextureLoader.h"
#include "ui/BitmapLabelEx.h"
#include "ui/FontInfo.h"
#include "ui/StringLabelList.h"

using namespace engine;
using namespace tv2test::colors;
using tv2test::rgbNear;

namespace {

class RichTextPixelTest : public tv2test::GameRenderSceneFixture {
protected:
    void SetUp() override {
        tv2test::GameRenderSceneFixture::SetUp();
        if (IsSkipped()) return;
        Screen::setWindowSize(0, 0);  // the 64x64 window
        // The archive must be open, packed and bound before a label asks for the digits font. A
        // fatal failure while opening ends SetUp here.
        ASSERT_NO_FATAL_FAILURE(world.open());
        world.pack("font.cpk", {{"font/digits.fnt", uitest::digitsFnt(), "", ""},
                                {"font/digits.png", uitest::digitsPagePNG(), "", ""}});
        FileManager::shared()->bindCpkAndWait("font.cpk");
        tv2test::GameWorld::openLayers(scene);
        // Centred layers are shifted against the small window, so UI x 0 lies outside it. Undoing
        // the layer's shift gives the UI x of the window's left edge, which the tests add to their
        // own positions.
        left = -LayerManager::getInstance()->get(kLayer)->getPosition().x;
    }
    void TearDown() override {
        // A skipped SetUp returned before opening the archive and layers, so there is nothing to
        // close.
        if (!IsSkipped()) {
            tv2test::GameWorld::closeLayers();
            world.close();
        }
        tv2test::GameRenderSceneFixture::TearDown();
    }
    // Takes y from the top, as the UI does, while pixel counts from the bottom: y 0 reads row
    // kSize - 1.
    static Color4B ui(int x, int y) { return pixel(x, kSize - 1 - y); }
    // The limits leave room for smoothed glyph edges. A dim edge pixel counts as neither white nor
    // red, and no pixel can count as both.
    static bool white(const Color4B& c) { return c.r > 160 && c.g > 160 && c.b > 160; }
    static bool red(const Color4B& c) { return c.r > 160 && c.g < 90 && c.b < 90; }

    static constexpr int kLayer = 10;
    critest::CriWorld world;
    float left = 0;
};

TEST_F(RichTextPixelTest, AColourRunAndACentredLine) {
    StringLabelList* list = StringLabelList::create();
    list->setBasePosition(left, 0);
    list->setBaseAlign(1);
    list->setBaseFontSize(14);
    list->setBaseColor(Color3B(255, 255, 255));
    list->setWidth(64);
    list->setHeight(64);
    list->setLineSpace(8);  // line bottoms at 22 and 44
    list->changeString("<center>II</center><br><color=255:0:0>MM</color>WW");
    LayerManager::getInstance()->addChild(kLayer, 0, list);
    ASSERT_EQ(list->getCountLines(), 4) << "II, the empty run a tag after <br> leaves, MM, WW";
    renderFrame();

    // The extremes start beyond the window so that the first matching pixel replaces them. With
    // nothing drawn, lastRed -1 would still be less than firstWhite, which is why the pixel counts
    // are checked as well.
    int lastRed = -1, firstWhite = kSize, line0Left = kSize, line0Right = -1, reds = 0, whites = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Color4B c = ui(x, y);
            // Font size 14 plus line space 8 puts the first line's bottom at 22, so rows 0 to 24
            // hold that line. It is measured for centring alone and never enters the red and white
            // counts.
            if (y < 25) {
                EXPECT_FALSE(red(c)) << "no colour before its tag: " << x << "," << y;
                if (white(c)) {
                    line0Left = std::min(line0Left, x);
                    line0Right = std::max(line0Right, x);
                }
                continue;
            }
            if (red(c)) {
                ++reds;
                lastRed = std::max(lastRed, x);
            }
            if (white(c)) {
                ++whites;
                firstWhite = std::min(firstWhite, x);
            }
        }
    }
    ASSERT_GT(line0Right, line0Left) << "the first line is drawn";
    // Columns run from 0 to 63, so their middle is 31.5. The tolerance of 3 allows for the uneven
    // margins of glyphs.
    EXPECT_NEAR((line0Left + line0Right) / 2.0, 31.5, 3) << "centred in the 64-wide box";
    EXPECT_GT(line0Left, 16) << "not at the left edge";
    EXPECT_GT(reds, 10) << "the colour run is drawn";
    EXPECT_GT(whites, 10) << "and the base-coloured run after it";
    EXPECT_LT(lastRed, firstWhite) << "the coloured run comes first";
    EXPECT_LT(lastRed, 32) << "the second line starts at the left";
}

TEST_F(RichTextPixelTest, ANumberFromTheDigitsFont) {
    // "12" anchored top-left at UI (8, 8): "1" (green cell) at x 8..13, y
    // 8..17; "2" (red cell) 11 further plus its offset 1, 2 lower.
    BitmapLabelEx* label = BitmapLabelEx::createV3(kLayer, 0, left + 8, 8, "12", 1, "font/digits.fnt",
                                                   "font/digits.png", Vec2(0, 1), true);
    ASSERT_NE(label->getFontTexture(), nullptr);
    ASSERT_EQ(label->getGlyphSprites().size(), 2u);
    renderFrame();
    EXPECT_TRUE(rgbNear(ui(9, 9), kGreen));
    EXPECT_TRUE(rgbNear(ui(12, 16), kGreen));
    EXPECT_TRUE(rgbNear(ui(15, 12), kBlack)) << "6 wide";
    EXPECT_TRUE(rgbNear(ui(9, 19), kBlack)) << "10 high";
    // The "2" begins at x 8 + 10 + 1 = 19 and y 8 + 2 = 10. So (20, 11) is just inside it, while
    // (20, 9) and (18, 12) are just outside.
    EXPECT_TRUE(rgbNear(ui(20, 11), kRed));
    EXPECT_TRUE(rgbNear(ui(23, 18), kRed));
    EXPECT_TRUE(rgbNear(ui(20, 9), kBlack)) << "2 lower";
    EXPECT_TRUE(rgbNear(ui(18, 12), kBlack)) << "its pen at 10, its offset 1";

    label->setOpacity(0);
    // The opacity shows only in a newly drawn frame, as the pixels read are those of the last one
    // rendered.
    renderFrame();
    EXPECT_TRUE(rgbNear(ui(9, 9), kBlack)) << "the label's opacity reaches every glyph";
}

}  // namespace
