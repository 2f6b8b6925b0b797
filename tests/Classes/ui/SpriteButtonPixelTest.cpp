// On GL ES: a string label in the UI font at a UI position; a sprite button
// made from archive textures in its normal and its pressed look; the action
// proxy never shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArchiveSceneFixture.h"
#include "../scenekernel/KernelFixture.h"
#include "GameWorld.h"
#include "core/ActionInterval.h"
#include "core/Scene.h"
#include "lib/cri/FileManager.h"
#include "ui/GameLayer.h"
#include "scene/GameScene.h"
#include "ui/LayerManager.h"
#include "common/Screen.h"
#include "lib/cri/TextureLoader.h"
#include "texture/SpriteFrameCache.h"
#include "ui/GameSprite.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"

using namespace engine;
using namespace tv2test::colors;
using tv2test::rgbNear;
using tv2test::solidPNG;

namespace {

// Draws real frames in a 64 x 64 window and reads the pixels back. Tests place things at left + n
// so that they land in window column n, then sample through ui() with plain window coordinates.
class SpriteButtonPixelTest : public uitest::ArchiveSceneFixture {
protected:
    void SetUp() override {
        uitest::ArchiveSceneFixture::SetUp();
        if (IsSkipped()) return;
        Screen::setWindowSize(0, 0);  // the 64x64 window
        ASSERT_NO_FATAL_FAILURE(world.open());
        // The button images are 16 x 8 and the label image 8 x 4, so a strip of the button stays
        // visible around the label. The proxy's image is white, so it would stand out on the black
        // background if it were drawn.
        world.pack("ui.cpk", {{"img/green.png", solidPNG(16, 8, kGreen), "", ""},
                              {"img/red.png", solidPNG(16, 8, kRed), "", ""},
                              {"img/blue.png", solidPNG(8, 4, kBlue), "", ""},
                              {SpriteButton::PROXY_TEXTURE, solidPNG(8, 8, kWhite), "", ""}});
        FileManager::shared()->bindCpkAndWait("ui.cpk");
        tv2test::GameWorld::openLayers(scene);
        // Needs the layers opened just before. The button test presses through this scene.
        game = RefPtr<GameScene>(new GameScene());
        // The layers are shifted sideways against the window, so the negated shift is the UI x
        // shown in window column 0.
        left = -LayerManager::getInstance()->get(kLayer)->getPosition().x;
    }
    void TearDown() override {
        // The scene goes before the base teardown takes the rest down.
        if (!IsSkipped()) game.reset();
        uitest::ArchiveSceneFixture::TearDown();
    }
    // GL pixel of a UI point of the window.
    static Color4B ui(int x, int y) { return pixel(x, kSize - 1 - y); }
    // Above half in all three channels, so faint edge pixels of the glyph don't count on either
    // side.
    static bool bright(const Color4B& c) { return c.r > 128 && c.g > 128 && c.b > 128; }

    static constexpr int kLayer = 10;
    RefPtr<GameScene> game;
    float left = 0;  // UI x of the window's left edge
};

TEST_F(SpriteButtonPixelTest, AStringLabelInTheUIFontAtAUIPosition) {
    StringLabel* label = StringLabel::set(kLayer, "W", left + 20, 24, Color3B(255, 255, 255), 1, 20);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getSystemFontName(), "TT_RodinNTLG-B.ttf");
    const Size box = label->getContentSize();
    // A box with no real size would make the inside count below meaningless, so the test stops
    // here.
    ASSERT_GT(box.width, 4);
    ASSERT_GT(box.height, 4);
    renderFrame();
    int inside = 0, outside = 0;
    // Every pixel of the window is sorted into inside or outside the label's box, so a shifted or
    // flipped glyph shows up wherever it lands.
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (!bright(ui(x, y))) continue;
            const bool in = x >= 20 && x < 20 + box.width && y >= 24 && y < 24 + box.height;
            (in ? inside : outside)++;
        }
    }
    EXPECT_GT(inside, 15) << "the glyph is drawn inside the label's box";
    EXPECT_EQ(outside, 0) << "and nowhere else: top-left at UI (20, 24)";
    // The row right above the box, which pins the top edge.
    EXPECT_FALSE(bright(ui(20, 23)));
}

TEST_F(SpriteButtonPixelTest, AButtonFromArchiveTexturesInItsNormalAndPressedLook) {
    // UI (8, 8)..(24, 16), the blue label 8 x 4 in its middle.
    SpriteButton* button =
        SpriteButton::create(kLayer, left + 8, 8, 5, "img/green.png", "img/blue.png", "img/red.png", "missing.png", 0);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getPressedLabelSprite(), nullptr) << "a pressed label only when its texture loads";
    renderFrame();
    // The blue label covers x 12 to 20 and y 10 to 14. The points (9, 9) and (23, 15) are on the
    // button but clear of it, so they show the button's own image.
    EXPECT_TRUE(rgbNear(ui(9, 9), kGreen));
    EXPECT_TRUE(rgbNear(ui(23, 15), kGreen));
    EXPECT_TRUE(rgbNear(ui(16, 12), kBlue)) << "the label over it";
    // One column left of the button and the first one right of it, which pins its width to 16.
    EXPECT_TRUE(rgbNear(ui(7, 12), kBlack));
    EXPECT_TRUE(rgbNear(ui(24, 12), kBlack));

    // Asking the scene about tag 5 is what presses the button here; no other touch is sent.
    ASSERT_TRUE(game->isTouchTag(Vec2(10, 10), kLayer, 5));
    stepFrames(1);
    renderFrame();
    EXPECT_TRUE(rgbNear(ui(9, 9), kRed)) << "pressed";
    EXPECT_TRUE(rgbNear(ui(16, 12), kBlue)) << "the label stays above";
    stepFrames(14);
    renderFrame();
    EXPECT_TRUE(rgbNear(ui(9, 9), kGreen)) << "back after 0.2 s";

    button->setIsEnable(false);
    renderFrame();
    // The tint multiplies each channel, so only green is left, at 100. The tolerance of 3 allows
    // for rounding.
    EXPECT_TRUE(rgbNear(ui(9, 9), Color4B(0, 100, 0, 255), 3)) << "tinted by the mask colour";
    button->setIsEnable(true);
}

TEST_F(SpriteButtonPixelTest, TheActionProxyDrawsNothing) {
    // The proxy's engine position is the button's UI corner, on screen here.
    SpriteButton* button = SpriteButton::create(kLayer, left + 40, 40, 0, "img/green.png", "img/red.png");
    // The one second delay keeps the action running while the frame below is drawn.
    button->runButtonAction(DelayTime::create(1.0f));
    GameSprite* proxy = button->getActionProxy();
    ASSERT_NE(proxy, nullptr);
    // Without this check a proxy that failed to load its image would pass as one that doesn't
    // show.
    ASSERT_GT(proxy->getContentSize().width, 0) << "the proxy has its image";
    stepFrames(1);
    renderFrame();
    // The proxy's position is relative to layer 0, so that layer's own shift is added to get the
    // window pixel.
    const Vec2 at = proxy->getPosition() + LayerManager::getInstance()->get(0)->getPosition();
    // Off the window there would be no pixel to read and the check below would say nothing.
    ASSERT_TRUE(at.x >= 0 && at.x < kSize && at.y >= 0 && at.y < kSize);
    EXPECT_TRUE(rgbNear(pixel(static_cast<int>(at.x), static_cast<int>(at.y)), kBlack))
        << "no white square where the proxy runs";
    // The proxy still counts as visible, so the black pixel doesn't come from setVisible(false).
    EXPECT_TRUE(proxy->isVisible());
    EXPECT_TRUE(rgbNear(ui(41, 41), kGreen)) << "the button itself shows";
}

TEST_F(SpriteButtonPixelTest, FrameButtonsAndChangedFrames) {
    Texture2D* green = solidTexture(16, 8, kGreen);
    Texture2D* red = solidTexture(16, 8, kRed);
    Texture2D* blue = solidTexture(16, 8, kBlue);
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    // The large button looks its images up by fixed frame names, so they must be in the cache
    // before it is created.
    frames->addSpriteFrame(SpriteFrame::createWithTexture(green, Rect(0, 0, 16, 8)), SpriteButton::LARGE_NORMAL_FRAME);
    frames->addSpriteFrame(SpriteFrame::createWithTexture(red, Rect(0, 0, 16, 8)), SpriteButton::LARGE_PRESSED_FRAME);
    // A 4 x 4 piece of the blue texture, centred at x 14 to 18 and y 10 to 14. The point (16, 12)
    // hits it and (9, 9) doesn't.
    frames->addSpriteFrame(SpriteFrame::createWithTexture(blue, Rect(0, 0, 4, 4)), "label.png");
    frames->addSpriteFrame(SpriteFrame::createWithTexture(blue, Rect(0, 0, 16, 8)), "blue.png");
    int clicks = 0;
    SpriteButton* button = SpriteButton::createLargeBtnWithSpriteFrameName(kLayer, left + 8, 8, "label.png", "",
                                                                           [&] { ++clicks; }, 0);
    ASSERT_NE(button->getLabelSprite(), nullptr);
    EXPECT_EQ(button->getPressedLabelSprite(), nullptr) << "no pressed label for an empty name";
    ASSERT_NE(button->getTouchComponent(), nullptr);
    stepFrames(1);
    renderFrame();
    EXPECT_TRUE(rgbNear(ui(9, 9), kGreen));
    EXPECT_TRUE(rgbNear(ui(16, 12), kBlue));

    // Only the second name, the pressed image, is replaced. changeSprite(0) then shows the pressed
    // look and changeSprite(1) the normal one, which must still be green.
    button->changeBtnSprite("", "blue.png");
    button->changeSprite(0);
    stepFrames(1);
    renderFrame();
    EXPECT_TRUE(rgbNear(ui(9, 9), kBlue)) << "the pressed image changed; an empty name kept the normal one";
    button->changeSprite(1);
    stepFrames(1);
    renderFrame();
    EXPECT_TRUE(rgbNear(ui(9, 9), kGreen));
}

}  // namespace
