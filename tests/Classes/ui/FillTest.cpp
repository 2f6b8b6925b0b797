// The shared fill texture and the fill sprites and rectangles over it.
#include <gtest/gtest.h>

#include <vector>

#include "GameWorld.h"
#include "RenderTestFixture.h"
#include "image/Image.h"
#include "lib/cri/FileManager.h"
#include "ui/LayerManager.h"
#include "common/Screen.h"
#include "texture/Texture2D.h"
#include "texture/TextureCache.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"

using namespace engine;
using namespace tv2test::colors;
using tv2test::rgbNear;

namespace {

// Checks fills in two ways: by pixels drawn in a 64x64 window and by the properties of sprites
// that are never drawn. Fills share one cached texture and get their size by scaling it, so this
// helper multiplies content size by scale for both groups. The cache outlives a single test, so
// the texture test removes the key before it starts and again when it is done. Pixel tests skip
// their own setup and cleanup when the base fixture has skipped.
Size shownSize(const Node* node) {
    return Size(node->getContentSize().width * node->getScaleX(), node->getContentSize().height * node->getScaleY());
}

class FillPixelTest : public tv2test::GameRenderSceneFixture {
protected:
    void SetUp() override {
        tv2test::GameRenderSceneFixture::SetUp();
        if (IsSkipped()) return;
        tv2test::GameWorld::openLayersOnView(scene);  // the 64x64 window
        // The layer is shifted sideways to centre the wider UI in the small window. Its negated x
        // is the UI x seen at window x 0, so left + 8 lands on window x 8.
        left = -LayerManager::getInstance()->get(kLayer)->getPosition().x;
    }
    void TearDown() override {
        if (!IsSkipped()) tv2test::GameWorld::closeLayers();
        tv2test::GameRenderSceneFixture::TearDown();
    }
    // Pixels are read with y counted from the bottom, UI points from the top: in a window 64 high,
    // UI y 4 is pixel row 59.
    static Color4B ui(int x, int y) { return pixel(x, kSize - 1 - y); }

    static constexpr int kLayer = 10;
    float left = 0;
};

TEST_F(FillPixelTest, TheFillTextureIsDecodedOnceIntoTheCacheUnderItsKey) {
    // Earlier tests in this process may have decoded it already.
    TextureCache::getInstance()->removeTextureForKey("/fill.png");
    // The key has to be empty here, or the next call would only prove a cache hit and no decoding.
    ASSERT_EQ(TextureCache::getInstance()->getTextureForKey("/fill.png"), nullptr);
    Texture2D* fill = GraphicUtils::getFillTexture();
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->getPixelsWide(), 32);
    EXPECT_EQ(fill->getPixelsHigh(), 32);
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("/fill.png"), fill);
    EXPECT_EQ(GraphicUtils::getFillTexture(), fill);
    EXPECT_EQ(FileManager::shared()->getTextureFromCpk(""), fill) << "an empty archive path gives the fill texture";

    // Whatever the cache holds under the key is the answer: nothing is decoded again.
    TextureCache::getInstance()->removeTextureForKey("/fill.png");
    // A 4 by 4 picture cannot be mistaken for the real one, which is 32 wide.
    const std::vector<uint8_t> grey(4 * 4 * 4, 128);
    Image* image = new Image();
    ASSERT_TRUE(image->initWithRawData(grey.data(), grey.size(), 4, 4, PixelFormat::RGBA8888));
    Texture2D* other = TextureCache::getInstance()->addImage(image, "/fill.png");
    // The image came from new and is still owned here; the texture stays reachable through the
    // cache.
    image->release();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(GraphicUtils::getFillTexture(), other);
    EXPECT_EQ(GraphicUtils::getFillTexture()->getPixelsWide(), 4);
    TextureCache::getInstance()->removeTextureForKey("/fill.png");  // later tests get the real one
}

TEST_F(FillPixelTest, FillRectanglesDrawTheirColourOverTheirArea) {
    // Covers x 8 to 27 and y 4 to 13 of the window, so the checks below probe its first and last
    // pixels and the ones just outside.
    GameSprite* red = GraphicUtils::fillRect(kLayer, left + 8, 4, 20, 10, Color3B(255, 0, 0), 1, 255);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->getTexture(), GraphicUtils::getFillTexture());
    EXPECT_EQ(red->getParent(), LayerManager::getInstance()->get(kLayer));
    EXPECT_EQ(red->getLayerId(), kLayer);
    EXPECT_EQ(shownSize(red), Size(20, 10));
    GameSprite* green =
        GraphicUtils::fillRect(kLayer, Vec2(left + 30, 30), Size(6, 6), Color3B(0, 255, 0), 2, 255);
    ASSERT_NE(green, nullptr);
    GameSprite* own = GameSprite::create();
    // This form takes opacity and z order ahead of the colour, and returns the sprite it was
    // given; without a sprite it gives null and creates none.
    EXPECT_EQ(GraphicUtils::fillRect(own, kLayer, left + 40, 4, 4, 4, 255, 3, Color3B(0, 0, 255)), own);
    EXPECT_EQ(GraphicUtils::fillRect(nullptr, kLayer, 0, 0, 4, 4, 255, 3, Color3B(0, 0, 255)), nullptr);
    // Half-transparent white over nothing.
    GraphicUtils::fillRect(kLayer, left + 50, 40, 8, 8, Color3B(255, 255, 255), 4, 128);
    renderFrame();
    EXPECT_TRUE(rgbNear(ui(8, 4), kRed));
    EXPECT_TRUE(rgbNear(ui(27, 13), kRed));
    EXPECT_TRUE(rgbNear(ui(28, 13), kBlack)) << "20 wide";
    EXPECT_TRUE(rgbNear(ui(8, 14), kBlack)) << "10 high";
    EXPECT_TRUE(rgbNear(ui(7, 4), kBlack));
    EXPECT_TRUE(rgbNear(ui(30, 30), kGreen));
    EXPECT_TRUE(rgbNear(ui(35, 35), kGreen));
    EXPECT_TRUE(rgbNear(ui(41, 5), kBlue)) << "the caller's sprite set up the same way";
    // White at opacity 128 over black gives about 128 in each channel; the tolerance of 3 leaves
    // room for blending and rounding.
    EXPECT_TRUE(rgbNear(ui(53, 43), Color4B(128, 128, 128, 255), 3));
}

class FillTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        useView(640, 1136);
        Screen::setWindowSize(0, 0);
    }
};

TEST_F(FillTest, AFillSpriteIsTopLeftAnchoredScaledTintedAndNotAdded) {
    EXPECT_EQ(GraphicUtils::getFillSprite(nullptr, Color3B(0, 0, 0), 255), nullptr);
    // Opacity is clamped before it becomes a byte. Merely cut to eight bits, 300 would turn into
    // 44 and -5 into 251, an almost solid fill.
    const struct {
        int opacity;
        int shown;
    } cases[] = {{0, 0}, {100, 100}, {255, 255}, {300, 255}, {-5, 0}};
    for (const auto& c : cases) {
        GameSprite* sprite = GraphicUtils::getFillSprite(5, 6, 64, 16, Color3B(1, 2, 3), c.opacity);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getOpacity(), c.shown) << c.opacity;
        EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0, 1));
        EXPECT_EQ(sprite->getPositionUI(), Vec2(5, 6));
        EXPECT_EQ(sprite->getColor(), Color3B(1, 2, 3));
        EXPECT_EQ(shownSize(sprite), Size(64, 16)) << "headless too, the fill has the texture's size";
        // The sprite has no parent yet, so the caller has to add it to a layer or another node for
        // it to be drawn.
        EXPECT_EQ(sprite->getParent(), nullptr);
    }
    // The layout's origin (1, 2) becomes the UI position and its size (3, 4) the shown size.
    LayoutCache cache(Rect(1, 2, 3, 4), 0);
    GameSprite* fromLayout = GraphicUtils::getFillSprite(&cache, Color3B(9, 8, 7), 200);
    ASSERT_NE(fromLayout, nullptr);
    EXPECT_EQ(fromLayout->getPositionUI(), Vec2(1, 2));
    EXPECT_EQ(shownSize(fromLayout), Size(3, 4));
}

}  // namespace
