// Game sprites drawn on GL ES: made from an archive path at a UI position,
// grey under the grayscale shader and in colour again after clearShader;
// frames by name; the two-image button over a real touch.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "GameWorld.h"
#include "core/Scene.h"
#include "core/TouchInput.h"
#include "gl/GLProgramState.h"
#include "lib/cri/FilePath.h"
#include "platform/FileUtils.h"
#include "lib/cri/FileManager.h"
#include "ui/LayerManager.h"
#include "common/Screen.h"
#include "lib/cri/TextureLoader.h"
#include "texture/SpriteFrameCache.h"
#include "texture/TextureCache.h"
#include "ui/GameButton.h"
#include "ui/GameSprite.h"
#include "ui/TouchComponent.h"

using namespace engine;
using namespace tv2test::colors;
using tv2test::rgbNear;

namespace {

// An 8x4 picture: the left half red, the right half blue.
std::string halvesPNG() {
    // Pixels are appended row by row as four bytes each, so the order of the loops, y outside and
    // x inside, is the order the encoder reads them in.
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool left = x < 4;
            rgba.insert(rgba.end(), {uint8_t(left ? 255 : 0), 0, uint8_t(left ? 0 : 255), 255});
        }
    }
    const std::vector<uint8_t> bytes = tv2test::encodePNG(8, 4, 4, rgba);
    // The iterator pair keeps the zero bytes that PNG data contains. Building the string from a
    // bare char pointer would cut it at the first one.
    return std::string(bytes.begin(), bytes.end());
}

// The fixture joins a rendered 64x64 scene with a temporary archive, so sprites can be loaded by
// archive path and then judged by the pixels they leave.
class GameSpritePixelTest : public tv2test::GameRenderSceneFixture {
protected:
    void SetUp() override {
        tv2test::GameRenderSceneFixture::SetUp();
        // A skip in the base class ends only that function, so it has to be asked for again here
        // before the archive is opened.
        if (IsSkipped()) return;
        Screen::setWindowSize(0, 0);  // the 64x64 window
        // A fatal failure inside open() returns from open() alone. This wrapper makes it stop
        // SetUp as well.
        ASSERT_NO_FATAL_FAILURE(world.open());
        world.pack("sprites.cpk", {{"img/halves.png", halvesPNG(), "", ""}});
        // The call waits for the binding, so the files can be read as soon as the test body
        // starts.
        FileManager::shared()->bindCpkAndWait("sprites.cpk");
        const char* tests = std::getenv("TV2_TEST_SOURCE_DIR");
        // The assets directory lies beside the tests directory and is needed for the grayscale
        // shader files. If the variable is not set, the path is taken relative to the working
        // directory.
        FileUtils::getInstance()->addSearchPath(std::string(tests ? tests : "tests") + "/../assets");
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // The frame cache is shared by the whole process. Frames such as n.png would otherwise
            // still be found by later tests.
            SpriteFrameCache::getInstance()->removeSpriteFrames();
            world.close();
        }
        tv2test::GameRenderSceneFixture::TearDown();
    }
    critest::CriWorld world;
};

TEST_F(GameSpritePixelTest, AnArchiveSpriteAtAUIPositionTurnsGreyAndBack) {
    GameSprite* sprite = GameSprite::create(FilePath("img/halves.png"), Rect());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(8, 4)) << "a zero rectangle shows the whole image";
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f)) << "left at the engine's default";
    EXPECT_NE(TextureCache::getInstance()->getTextureForKey("img/halves.png"), nullptr) << "cached under the path";
    // The top left anchor makes (8, 8) the sprite's upper corner. With the default centre anchor
    // the sprite would cover other pixels than those read below.
    sprite->setAnchorPoint(Vec2(0, 1));
    sprite->setScale(2.0f);  // 16 x 8
    sprite->setPositionUI(8, 8);  // window x 8..24, GL y 48..56
    scene->addChild(sprite);
    renderFrame();
    // At double size each half is 8 pixels wide: red covers x 8 to 16 and blue 16 to 24, so 10 and
    // 20 lie well inside and away from the seam.
    EXPECT_TRUE(rgbNear(pixel(10, 52), kRed));
    EXPECT_TRUE(rgbNear(pixel(20, 52), kBlue));
    EXPECT_TRUE(rgbNear(pixel(10, 45), kBlack)) << "below the sprite";
    EXPECT_TRUE(rgbNear(pixel(26, 52), kBlack)) << "right of it";

    sprite->setGrayScale();
    ASSERT_TRUE(sprite->isGrayScale()) << "the shader files are in the resources";
    renderFrame();
    const Color4B red = pixel(10, 52), blue = pixel(20, 52);
    // Grey is the weighted luma: 0.299 x 255 is about 76 for red and 0.114 x 255 about 29 for
    // blue. The tolerance of 3 allows for rounding in the shader and the frame buffer.
    EXPECT_TRUE(rgbNear(red, Color4B(76, 76, 76, 255), 3)) << "red's luma";
    EXPECT_TRUE(rgbNear(blue, Color4B(29, 29, 29, 255), 3)) << "blue's luma";
    EXPECT_TRUE(rgbNear(pixel(10, 45), kBlack));

    sprite->clearShader();
    EXPECT_FALSE(sprite->isGrayScale());
    renderFrame();
    EXPECT_TRUE(rgbNear(pixel(10, 52), kRed)) << "in colour again";
    EXPECT_TRUE(rgbNear(pixel(20, 52), kBlue));
}

TEST_F(GameSpritePixelTest, ARectangleOfAnArchiveImageAndAMissingFile) {
    // The rectangle starts at x 4, where the blue half begins. At four times its size it covers 16
    // x 16 pixels from the bottom left corner, so (8, 8) is its middle.
    GameSprite* right = GameSprite::create(FilePath("img/halves.png"), Rect(4, 0, 4, 4));
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->getContentSize(), Size(4, 4));
    right->setAnchorPoint(Vec2(0, 0));
    right->setScale(4.0f);
    right->setPosition(0, 0);
    scene->addChild(right);
    GameSprite* missing = GameSprite::create(FilePath("img/none.png"), Rect(0, 0, 4, 4));
    ASSERT_NE(missing, nullptr) << "an empty sprite, not null";
    EXPECT_EQ(missing->getTexture(), nullptr);
    renderFrame();
    EXPECT_TRUE(rgbNear(pixel(8, 8), kBlue)) << "only the right half";

    GameSprite* fromArchive = FileManager::shared()->createSpriteFromCpk("img/halves.png");
    ASSERT_NE(fromArchive, nullptr);
    EXPECT_EQ(fromArchive->getContentSize(), Size(8, 4));
    // This path anchors the sprite at the top left, unlike GameSprite::create, which leaves the
    // centre. Code that swaps one for the other has to adjust its positions.
    EXPECT_EQ(fromArchive->getAnchorPoint(), Vec2(0, 1));
    // The size is reached through the scale, 16 / 8 = 2 across and 2 / 4 = 0.5 down, so the
    // content size stays that of the texture.
    GameSprite* sized = GameSprite::initWithSize(fromArchive->getTexture(), 16, 2);
    EXPECT_EQ(sized->getScaledWidth(), 16.0f);
    EXPECT_EQ(sized->getScaledHeight(), 2.0f);
    EXPECT_EQ(sized->getContentSize(), Size(8, 4));
    GameSprite* part = GameSprite::init(fromArchive->getTexture(), Rect(0, 0, 2, 2));
    EXPECT_EQ(part->getAnchorPoint(), Vec2(0.5f, 0.5f)) << "callers set the anchor themselves";
}

TEST_F(GameSpritePixelTest, GreyAgainCompilesAFreshProgram) {
    GameSprite* sprite = GameSprite::create(FilePath("img/halves.png"), Rect());
    sprite->setGrayScale();
    GLProgramState* first = sprite->getGLProgramState();
    ASSERT_NE(first, nullptr);
    // The program's number is copied before the second call, because that call may replace the
    // state and its program.
    const unsigned firstProgram = first->getGLProgram()->getProgram();
    sprite->setGrayScale();
    ASSERT_NE(sprite->getGLProgramState(), nullptr);
    EXPECT_NE(sprite->getGLProgramState()->getGLProgram()->getProgram(), firstProgram);
}

TEST_F(GameSpritePixelTest, FramesByNameAndTheButtonOverATouch) {
    Texture2D* green = solidTexture(10, 10, kGreen);
    // Both frames cut different sizes out of one green texture, so a change of frame can be seen
    // in the content size.
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(green, Rect(0, 0, 10, 6)), "n.png");
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(green, Rect(0, 0, 4, 4)), "s.png");
    GameSprite* framed = GameSprite::createWithSpriteFrameName("n.png");
    EXPECT_EQ(framed->getContentSize(), Size(10, 6));
    EXPECT_EQ(framed->getAnchorPoint(), Vec2(0, 1));
    framed->changeSpriteFrame("s.png");
    EXPECT_EQ(framed->getContentSize(), Size(4, 4));

    // The layers have to be open before layer 10 is fetched, and the scene must hold them for the
    // button to be drawn and touched.
    tv2test::GameWorld::openLayers(scene);
    int actions = 0;
    // No frame is registered under the pressed name, so the button has to cope with a missing
    // second image.
    GameButton* button = GameButton::create("n.png", "missing_pressed.png", [&] { ++actions; });
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->getTouchComponent(), nullptr);
    EXPECT_EQ(button->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(button->getContentSize(), Size(10, 6)) << "the normal image's size";
    GameLayer* layer = LayerManager::getInstance()->get(10);
    // Taking off the layer's own x cancels its offset, so the button stands at window x 10
    // whatever that offset is.
    button->setPosition(-layer->getPosition().x + 10, 10);  // window (10, 10)..(20, 16)
    layer->addChild(button);
    stepFrames(1);
    renderFrame();
    EXPECT_TRUE(rgbNear(pixel(15, 13), kGreen));

    // Touch points count y from the top, pixels from the bottom: GL y 13 is 64 - 13 = 51 here.
    // (15, 13) is the centre of the button.
    TouchInput::getInstance()->begin(Vec2(15, 64 - 13));
    EXPECT_TRUE(button->getTouchComponent()->isPressing());
    EXPECT_FALSE(button->getNormalSprite()->isVisible());
    EXPECT_TRUE(button->getPressedSprite()->isVisible()) << "the empty pressed sprite";
    renderFrame();
    // The normal image is hidden and the pressed one has nothing to draw, so the background shows
    // through.
    EXPECT_TRUE(rgbNear(pixel(15, 13), kBlack));
    TouchInput::getInstance()->end(Vec2(15, 64 - 13));
    EXPECT_EQ(actions, 1) << "a missing pressed frame still runs the action";
    EXPECT_TRUE(button->getNormalSprite()->isVisible());

    TouchInput::getInstance()->begin(Vec2(15, 64 - 13));
    TouchComponent::cancelAll();
    EXPECT_TRUE(button->getNormalSprite()->isVisible()) << "cancelAll shows the normal image again";
    // The press was cancelled before the finger went up, so this end runs no action and the count
    // stays at 1.
    TouchInput::getInstance()->end(Vec2(15, 64 - 13));
    EXPECT_EQ(actions, 1);
    // The touch input is shared, so it is cleared before the layers that received the touches are
    // closed.
    TouchInput::getInstance()->reset();
    tv2test::GameWorld::closeLayers();
}

}  // namespace
