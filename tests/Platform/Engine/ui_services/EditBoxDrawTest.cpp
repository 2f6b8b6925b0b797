// What an edit box draws: its nine-slice background and the label of the
// shown text (placeholder, text or password mask) in its fonts and colours.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "ImageFixtures.h"
#include "RenderTestFixture.h"
#include "base/AutoreleasePool.h"
#include "base/Log.h"
#include "core/Director.h"
#include "core/Scene.h"
#include "label/Label.h"
#include "nodes/Scale9Sprite.h"
#include "texture/SpriteFrame.h"
#include "texture/SpriteFrameCache.h"
#include "texture/TextureCache.h"
#include "ui/EditBox.h"

using namespace engine;
using engine::ui::EditBox;

namespace {

// ---------------------------------------------------------------- layout, no GL

class EditBoxLabelTest : public ::testing::Test {
protected:
    // The box gets a plain node as background, so no picture is needed. It is retained because
    // create() leaves it to the autorelease pool. Where no font yields a label the test is
    // skipped, and TearDown still runs and releases the box.
    void SetUp() override {
        Director::resetForTests();
        box = EditBox::create(Size(200, 40), Node::create());
        ASSERT_NE(box, nullptr);
        box->retain();
        if (!box->getLabel()) GTEST_SKIP() << "no font installed";
    }
    void TearDown() override {
        // The pointer is null if creating the box failed, as TearDown runs after a failed SetUp
        // too. The pool is drained last, for the references that create() left in it.
        if (box) box->release();
        Director::resetForTests();
        AutoreleasePool::getInstance()->clear();
    }
    EditBox* box = nullptr;
};

TEST_F(EditBoxLabelTest, LabelShowsPlaceholderTextOrMaskInTheirLook) {
    // Fetched once and used to the end: the box must change this one label and not replace it when
    // its look changes.
    Label* label = box->getLabel();
    EXPECT_EQ(label->getParent(), box);
    box->setFont("HiraKakuProN-W6", 24);
    box->setFontColor(Color3B(0, 0, 0));
    box->setPlaceholderFont("TT_RodinNTLG-B.ttf", 18);
    box->setPlaceholderFontColor(Color4B(170, 170, 170, 255));
    box->setPlaceholder("name");

    // One change to the box and the look the label must have after it. The steps share a box and
    // run in order, so each starts from what the one before left behind.
    struct Step {
        const char* what;
        std::function<void()> change;
        std::string shown;
        Color4B color;
        std::string font;
        float size;
    };
    // The text colour was given without alpha, so the expected black is fully opaque.
    const Color4B black(0, 0, 0, 255), grey(170, 170, 170, 255);
    // The text goes from empty to "abc", is masked by one mark for each of its three letters,
    // grows to "abcde" by typing and shrinks to nothing by five deletions. An empty text brings
    // back the placeholder together with its own font, size and colour, and the next text must
    // undo all three.
    const std::vector<Step> steps = {
        {"placeholder while empty", [] {}, "name", grey, "TT_RodinNTLG-B.ttf", 18},
        {"text set", [&] { box->setText("abc"); }, "abc", black, "HiraKakuProN-W6", 24},
        {"password masks", [&] { box->setInputFlag(EditBox::InputFlag::PASSWORD); }, "\xE2\x97\x8F\xE2\x97\x8F\xE2\x97\x8F",
         black, "HiraKakuProN-W6", 24},
        {"typed text", [&] {
             // Leaving password mode must show the letters again. The edit begun here is not
             // closed, which is what lets the next step delete characters.
             box->setInputFlag(EditBox::InputFlag::SENSITIVE);
             ASSERT_TRUE(box->testFocus());
             box->testType("de");
         }, "abcde", black, "HiraKakuProN-W6", 24},
        {"deleted back to empty", [&] { box->testDeleteBackward(5); }, "name", grey, "TT_RodinNTLG-B.ttf", 18},
        {"font colour changes", [&] {
             box->setText("x");
             box->setFontColor(Color4B(255, 0, 0, 255));
         }, "x", Color4B(255, 0, 0, 255), "HiraKakuProN-W6", 24},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        // Compared with the box's own answer and with the fixed expectation, so a fault shared by
        // box and label does not go unseen.
        EXPECT_EQ(label->getString(), box->getDisplayedText());
        EXPECT_EQ(label->getString(), s.shown);
        EXPECT_EQ(label->getTextColor(), s.color);
        EXPECT_EQ(label->getSystemFontName(), s.font);
        EXPECT_FLOAT_EQ(label->getSystemFontSize(), s.size);
        EXPECT_GT(label->getStringLength(), 0);
    }
}

TEST_F(EditBoxLabelTest, LabelAreaAndAlignmentFollowTheBox) {
    Label* label = box->getLabel();
    box->setText("abc");
    EXPECT_EQ(label->getDimensions(), Size(200, 40)) << "the box's size by default";
    // The label is anchored at its middle, so it sits at half the box size: 200 / 2 and 40 / 2.
    EXPECT_EQ(label->getPosition(), Vec2(100, 20));
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(label->getVerticalAlignment(), TextVAlignment::CENTER);
    EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::LEFT);

    // Label and background must both follow a later change of size; the label moves to the new
    // middle, 120 / 2 and 30 / 2.
    box->setContentSize(Size(120, 30));
    EXPECT_EQ(label->getDimensions(), Size(120, 30));
    EXPECT_EQ(label->getPosition(), Vec2(60, 15));
    EXPECT_EQ(box->getBackground()->getContentSize(), Size(120, 30));

    box->setLabelDimensions(Size(100, 30));  // 10 narrower on each side
    EXPECT_EQ(label->getDimensions(), Size(100, 30));
    EXPECT_EQ(label->getPosition(), Vec2(60, 15)) << "still centred";

    // The box and the label each have an alignment type of their own. LEFT comes last in the list
    // because it is the default: tested first, it would pass even if nothing were set.
    struct Case {
        EditBox::HAlignment in;
        TextHAlignment out;
    };
    for (const Case& c : {Case{EditBox::HAlignment::CENTER, TextHAlignment::CENTER},
                          Case{EditBox::HAlignment::RIGHT, TextHAlignment::RIGHT},
                          Case{EditBox::HAlignment::LEFT, TextHAlignment::LEFT}}) {
        box->setTextHorizontalAlignment(c.in);
        EXPECT_EQ(label->getHorizontalAlignment(), c.out);
    }
    // The text's ink moves with the alignment inside the area.
    box->setTextHorizontalAlignment(EditBox::HAlignment::LEFT);
    // Ink bounds cover the drawn glyphs and not the label area, which stays put when the alignment
    // changes.
    const float left = label->getInkBounds().getMinX();
    box->setTextHorizontalAlignment(EditBox::HAlignment::RIGHT);
    // The area is 100 wide and "abc" fills only part of it, so aligning right has to shift the ink
    // by a good distance. The half pixel below allows for rounding at the right edge.
    EXPECT_GT(label->getInkBounds().getMinX(), left + 40);
    EXPECT_LE(label->getInkBounds().getMaxX(), 100.5f);
}

TEST_F(EditBoxLabelTest, MissingBackgroundImageLeavesTheBoxWithoutOne) {
    // Opened before the box is created, because the missing picture is reported during creation.
    LogCapture log;
    EditBox* bare = EditBox::create(Size(50, 20), "no_such_box.png");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getBackground(), nullptr);
    // The requested name is kept even though no background node could be made for it.
    EXPECT_EQ(bare->getBackgroundName(), "no_such_box.png");
    EXPECT_TRUE(log.contains("no_such_box.png")) << log.joined();
    EXPECT_NE(bare->getLabel(), nullptr) << "the text still shows";
}

// ---------------------------------------------------------------- drawn

using namespace tv2test::colors;

// Renders real frames and reads pixels back. The box picture has 6x6 texels with red corners,
// green edges and a blue centre, so the colour of a pixel tells which slice it came from.
class EditBoxDrawTest : public tv2test::RenderTestFixture {
protected:
    void SetUp() override {
        RenderTestFixture::SetUp();
        // A skip inside the base set-up returns only from that function. Without this check the
        // code below would go on and load a texture although the test is already skipped.
        if (IsSkipped()) return;
        ASSERT_TRUE(tv2test::writePNG(dir.file("box.png"), 6, 6, 4, tv2test::ninePatchRGBA()));
        // Loaded first so texel edges stay sharp for the pixel checks.
        Texture2D* texture = TextureCache::getInstance()->addImage(dir.file("box.png"));
        // The cache returns this same texture when a box later names the same path, so the setting
        // on the next line reaches the box's background too.
        ASSERT_NE(texture, nullptr);
        texture->setAliasTexParameters();
        scene = Scene::create();
        director()->runWithScene(scene);
    }
    // Puts the lower left corner of the box at (4, 8), so a pixel at (x, y) lies at (x - 4, y - 8)
    // inside the box. The margin around it lets tests check that nothing is drawn outside.
    EditBox* place(EditBox* box) {
        box->setAnchorPoint(Vec2());
        box->setPosition(4, 8);
        scene->addChild(box);
        return box;
    }
    // Compares each colour channel by itself and ignores alpha.
    static bool rgbNear(const Color4B& a, const Color4B& b, int tolerance = 2) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }
    // Pixels inside (x0, y0)-(x1, y1) of none of the background colours
    // (the picture's three and the clear colour).
    int inkIn(int x0, int y0, int x1, int y1) {
        // The far edges are excluded, so passing the box's own corners covers exactly its pixels.
        // A pixel counts once it differs by more than 8 in some channel from every one of the four
        // colours; blended edges of glyphs count as well, while text in one of those colours would
        // not.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Color4B c = pixel(x, y);
                n += !rgbNear(c, kBlue, 8) && !rgbNear(c, kGreen, 8) && !rgbNear(c, kRed, 8) &&
                     !rgbNear(c, kBlack, 8);
            }
        return n;
    }
    tv2test::ScopedTempDir dir;
    Scene* scene = nullptr;
};

TEST_F(EditBoxDrawTest, NineSliceBackgroundFromAFileStretchesToTheBox) {
    EditBox* box = place(EditBox::create(Size(56, 40), dir.file("box.png")));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(dynamic_cast<Scale9Sprite*>(box->getBackground()), nullptr);
    // The 6x6 picture takes on the size of the box: 56 - 4 = 52 pixels are left for the middle
    // columns and 40 - 4 = 36 for the middle rows.
    EXPECT_EQ(box->getBackground()->getContentSize(), Size(56, 40));
    renderFrame();
    // Box from (4, 8) to (60, 48): corners stay 2 pixels, the rest stretches.
    EXPECT_TRUE(rgbNear(pixel(5, 9), kRed));
    // The far corner covers x 58 to 59 and y 46 to 47, so this pixel would be green or blue if the
    // corners were stretched.
    EXPECT_TRUE(rgbNear(pixel(58, 46), kRed));
    EXPECT_TRUE(rgbNear(pixel(7, 9), kGreen)) << "bottom edge right after the corner";
    EXPECT_TRUE(rgbNear(pixel(30, 28), kBlue)) << "centre";
    EXPECT_TRUE(rgbNear(pixel(61, 28), kBlack)) << "nothing beyond the box";
    EXPECT_EQ(inkIn(4, 8, 60, 48), 0) << "no text, no placeholder";

    // Caps of one texel: the stretched middle now starts with the green
    // edge column, where the two-texel caps had the blue centre.
    EXPECT_TRUE(rgbNear(pixel(7, 28), kBlue));
    // The middle is now 4 texels wide and spread over 56 - 2 = 54 pixels, 13.5 for each texel.
    // Pixel 7 lies about 2.5 pixels into it, still in the first middle texel, which is green.
    box->setBackgroundCapInsets(Rect(1, 1, 4, 4));
    renderFrame();
    EXPECT_TRUE(rgbNear(pixel(7, 28), kGreen));
    EXPECT_TRUE(rgbNear(pixel(4, 8), kRed)) << "one-texel corner";
}

TEST_F(EditBoxDrawTest, BackgroundFromASpriteFrameAndTheTextDrawnOverIt) {
    // Only looks the texture up; the fixture has loaded it under this path.
    Texture2D* texture = TextureCache::getInstance()->getTextureForKey(dir.file("box.png"));
    ASSERT_NE(texture, nullptr);
    // The frame covers the whole picture without offset or trimming, so the box should draw the
    // same slices as it does from the file.
    SpriteFrameCache::getInstance()->addSpriteFrame(
        SpriteFrame::createWithTexture(texture, Rect(0, 0, 6, 6), false, Vec2(), Size(6, 6)), "field_area.png");
    EditBox* box = place(EditBox::create(Size(56, 40), "field_area.png", EditBox::ResourceType::SPRITE_FRAME));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->getBackground(), nullptr);
    if (!box->getLabel()) GTEST_SKIP() << "no font installed";
    box->setFont("", 28);
    // White is far from the three picture colours and from the clear colour, so inkIn can count
    // the text.
    box->setFontColor(Color3B(255, 255, 255));
    renderFrame();
    EXPECT_TRUE(rgbNear(pixel(30, 28), kBlue));
    // The baseline: with no text set there is no ink, so whatever is counted later comes from the
    // label.
    EXPECT_EQ(inkIn(4, 8, 60, 48), 0);

    box->setText("HH");
    box->setTextHorizontalAlignment(EditBox::HAlignment::CENTER);
    renderFrame();
    int white = 0;
    // The wide tolerance of 40 also takes in glyph pixels that are blended slightly with the
    // background.
    for (int y = 8; y < 48; ++y)
        for (int x = 4; x < 60; ++x) white += rgbNear(pixel(x, y), {255, 255, 255, 255}, 40);
    EXPECT_GT(white, 40) << "white stems of the text";
    EXPECT_EQ(inkIn(0, 0, 64, 8) + inkIn(0, 48, 64, 64), 0) << "text stays in the box";

    // Masked, the same two characters draw other ink.
    const int textInk = inkIn(4, 8, 60, 48);
    box->setInputFlag(EditBox::InputFlag::PASSWORD);
    renderFrame();
    const int maskInk = inkIn(4, 8, 60, 48);
    EXPECT_GT(maskInk, 20);
    // The text is still two characters long, so only different glyphs can change the amount of
    // ink.
    EXPECT_GT(std::abs(maskInk - textInk), 10) << "the mask is not the text";
    box->setVisible(false);
    renderFrame();
    // The same pixel was blue while the box was visible. Black is the clear colour, so the
    // background went away along with the box.
    EXPECT_TRUE(rgbNear(pixel(30, 28), kBlack));
}

}  // namespace
