// Text blocks of the graphic drawing functions: the alignment table of the
// short drawString, the boxed and layout forms, and on GL ES a system
// message window with its text and OK button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArchiveSceneFixture.h"
#include "GameWorld.h"
#include "core/Scene.h"
#include "player/UserFontSetting.h"
#include "common/CommonUtils.h"
#include "lib/cri/FileManager.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "common/Screen.h"
#include "lib/cri/TextureLoader.h"
#include "texture/SpriteFrameCache.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"

using namespace engine;
using namespace tv2test::colors;
using tv2test::rgbNear;
using tv2test::solidPNG;

namespace {

constexpr int kLayer = 10;
// Dividing a UI coordinate by this gives a frame pixel: 640 / 64 = 10. One sampled pixel therefore
// stands for a 10 x 10 block of UI units, which limits how finely the checks below can place an
// edge.
constexpr float kUnitsPerPixel = 10;  // a 640 x 640 design in the 64 x 64 frame

// Every window piece is plain blue and every button frame plain green, so a test can tell which
// part covers a point from one pixel's colour.
class GraphicUtilsTextTest : public uitest::ArchiveSceneFixture {
protected:
    void SetUp() override {
        uitest::ArchiveSceneFixture::SetUp();
        // A skip in the base SetUp returns from that function only, so without this check the rest
        // of the setup would still run.
        if (IsSkipped()) return;
        useGLView(640, 640);
        Screen::setWindowSize(0, 0);
        ASSERT_NO_FATAL_FAILURE(world.open());
        std::vector<critest::Entry> entries;
        // All nine pieces share one colour, so a sample on the window reads blue whichever piece
        // lies there.
        for (const char* piece : {"base", "ll", "lr", "top", "bottom", "lt", "lb", "rt", "rb"}) {
            entries.push_back({std::string("image/ui/window/sys_window_") + piece + ".png",
                               solidPNG(20, 20, kBlue), "", ""});
        }
        entries.push_back({SpriteButton::PROXY_TEXTURE, solidPNG(8, 8, kWhite), "", ""});
        world.pack("ui.cpk", entries);
        // Waits for the bind to finish, so the packed images can be read before a test draws with
        // them.
        FileManager::shared()->bindCpkAndWait("ui.cpk");
        tv2test::GameWorld::openLayers(scene);
        Texture2D* green = solidTexture(192, 76, kGreen);
        SpriteFrameCache* frames = SpriteFrameCache::getInstance();
        frames->addSpriteFrame(SpriteFrame::createWithTexture(green, Rect(0, 0, 192, 76)),
                               SpriteButton::LARGE_NORMAL_FRAME);
        frames->addSpriteFrame(SpriteFrame::createWithTexture(green, Rect(0, 0, 192, 76)),
                               SpriteButton::LARGE_PRESSED_FRAME);
        // The label frames cut a 20 x 10 corner out of the same green texture, so the button stays
        // green where its label lies.
        frames->addSpriteFrame(SpriteFrame::createWithTexture(green, Rect(0, 0, 20, 10)), "ok_btn_label1.png");
        frames->addSpriteFrame(SpriteFrame::createWithTexture(green, Rect(0, 0, 20, 10)), "ok_btn_label2.png");
    }
    static GameLayer* layer() { return LayerManager::getInstance()->get(kLayer); }
    // The frame pixel under a UI point.
    static Color4B ui(float x, float y) {
        // UI y grows downwards while the pixel rows count from the bottom, hence the flip. In a
        // 64-pixel frame ui(95, 215) reads column 9 and row 63 - 21 = 42.
        return pixel(static_cast<int>(x / kUnitsPerPixel), kSize - 1 - static_cast<int>(y / kUnitsPerPixel));
    }

};

TEST_F(GraphicUtilsTextTest, TheAlignmentTableMovesTheBoxCorner) {
    struct Case {
        int align;
        Vec2 corner;
    };
    // A 40 x 20 box aligned at (100, 200).
    const Case cases[] = {{1, Vec2(100, 200)}, {2, Vec2(80, 200)}, {3, Vec2(60, 200)}, {4, Vec2(100, 190)},
                          {5, Vec2(80, 190)},  {6, Vec2(60, 190)}, {7, Vec2(100, 180)}, {8, Vec2(80, 180)},
                          {9, Vec2(60, 180)},  {0, Vec2(100, 200)}, {10, Vec2(100, 200)}, {-3, Vec2(100, 200)}};
    for (const Case& c : cases) {
        EXPECT_EQ(GraphicUtils::getAlignedCorner(100, 200, 40, 20, c.align), c.corner) << c.align;
    }
}

TEST_F(GraphicUtilsTextTest, TheShortFormWithAlignFiveCentresTheTextsBoxOnThePoint) {
    const std::string text = "ABCD";
    const int fontSize = 20;
    const float w = static_cast<float>(CommonUtils::getStringWidth(text, fontSize));
    // With a zero width the centring check on x would pass without any shift being made.
    ASSERT_GT(w, 0);
    StringLabelList* label =
        GraphicUtils::drawString(kLayer, text, 300, 400, Color3B(255, 255, 255), 5, fontSize, 0, false);
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->getBaseX(), 300 - w / 2);
    EXPECT_FLOAT_EQ(label->getBaseY(), 400 - fontSize / 2.0f);
    EXPECT_FLOAT_EQ(label->getWidth(), w);
    EXPECT_FLOAT_EQ(label->getHeight(), fontSize);
    EXPECT_EQ(label->getBaseAlign(), 5);
    EXPECT_EQ(label->getString(), text);
    EXPECT_FALSE(label->getShadowFlg());
    EXPECT_EQ(label->getParent(), layer());
    EXPECT_EQ(label->getLayerID(), kLayer);
}

TEST_F(GraphicUtilsTextTest, TheLayoutFormUsesTheEntrysBoxAndFontSize) {
    const LayoutCache entry(Rect(10, 20, 200, 50), 18);
    StringLabelList* label =
        GraphicUtils::drawString(kLayer, "text", &entry, 5, 6, Color3B(0, 0, 0), 1, 2, true, true);
    ASSERT_NE(label, nullptr);
    // The offsets are added to the entry's corner: 10 + 5 = 15 and 20 + 6 = 26. Width and font
    // size come from the entry unchanged.
    EXPECT_EQ(label->getBaseX(), 15);
    EXPECT_EQ(label->getBaseY(), 26);
    EXPECT_EQ(label->getWidth(), 200);
    EXPECT_EQ(label->getBaseFontSize(), 18);
    // A null layout entry makes no label at all, while an empty text below still returns one.
    EXPECT_EQ(GraphicUtils::drawString(kLayer, "text", nullptr, Color3B(0, 0, 0), 1, 0, true, true), nullptr);
    StringLabelList* empty = GraphicUtils::initString(kLayer, "", 0, 0, 100, 20, Color3B(0, 0, 0), 1, 20);
    EXPECT_TRUE(empty->empty()) << "an empty text is not set";
    EXPECT_TRUE(empty->getShadowFlg());
}

TEST_F(GraphicUtilsTextTest, ASystemMessageIsACentredWindowWithItsTextAndAnOKButton) {
    const std::string text = "WWWWWWWWWW";
    StringLabelList* label = GraphicUtils::drawSystemMessage(kLayer, text, 42);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getFontName(), "HiraKakuProN-W6");
    EXPECT_EQ(UserFontSetting::shared()->getFontName(), UserFontSetting::DEFAULT_FONT_NAME) << "font switched back";
    EXPECT_EQ(label->getLocalZOrder(), 10);
    // The window grows with its text and is centred vertically. A text 28 high gives d = 28 + 72 +
    // 76 + 64 = 240 and y = 200, so the text starts at 236.
    const float d = label->getStringHeight() + 72 + 76 + 64;
    const float y = (640 - d) / 2;
    EXPECT_FLOAT_EQ(label->getBaseX(), 80 + 36);
    EXPECT_FLOAT_EQ(label->getBaseY(), y + 36);

    stepFrames(1);
    renderFrame();
    EXPECT_TRUE(rgbNear(ui(40, 40), kBlack)) << "outside the window";
    EXPECT_TRUE(rgbNear(ui(95, y + 15), kBlue)) << "the window's frame";
    // The sample lies 86 units above the window's bottom edge, 30 below the top of the 76-high
    // button.
    EXPECT_TRUE(rgbNear(ui(300, y + d - 36 - 76 - 4 + 30), kGreen)) << "the OK button";
    // The text row: some pixel is not the window's colour.
    bool textShows = false;
    // The steps are one pixel across and half a pixel down, so no pixel in the area is skipped.
    // The tolerance of 40 keeps slight shifts of the blue from counting as text.
    for (float tx = 116; tx < 116 + 200; tx += kUnitsPerPixel) {
        for (float ty = y + 36; ty < y + 36 + 24; ty += kUnitsPerPixel / 2) {
            if (!rgbNear(ui(tx, ty), kBlue, 40)) textShows = true;
        }
    }
    EXPECT_TRUE(textShows) << "the text is drawn over the window";
}

}  // namespace
