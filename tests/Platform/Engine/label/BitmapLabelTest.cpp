/*
 * Tests labels drawn from bitmap fonts and from character maps, starting with the parser of the
 * text font format and ending with pixels read back from a rendered frame. Fonts and images are
 * generated into a temporary directory during SetUp, so expected positions and colours can be
 * computed from the same constants that produced them. Layout is checked through getLetters() and
 * getContentSize(), which need no GL; tests that read pixels skip themselves, or leave that part
 * out, when GL is unavailable. Cached fonts and textures are thrown away after each fixture test,
 * so one test's files do not serve the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EngineTestFixture.h"
#include "ImageFixtures.h"
#include "LabelTestSupport.h"
#include "SevenSegmentFont.h"
#include "base/Log.h"
#include "label/BMFontConfiguration.h"
#include "label/Label.h"
#include "label/TextUtils.h"
#include "render/Renderer.h"
#include "texture/TextureCache.h"
#include "gl/GLContext.h"

using namespace engine;
using labeltest::SevenSegmentFont;

namespace {

class BitmapLabelTest : public tv2test::EngineTestFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first and torn down last, so the purges in TearDown run while
        // its environment is still in place.
        EngineTestFixture::SetUp();
        ASSERT_TRUE(_font.write(_dir.path(), "digits"));
    }
    void TearDown() override {
        BMFontConfiguration::purgeCache();
        TextureCache::getInstance()->removeAllTextures();
        EngineTestFixture::TearDown();
    }

    // Whether the digit's segments are lit (and the others dark) in the
    // frame, for a glyph cell whose top-left pixel corner is at (x, top).
    static ::testing::AssertionResult showsDigit(const labeltest::Frame& frame, int digit, float x, float top) {
        for (char s : std::string("abcdefg")) {
            const Vec2 c = SevenSegmentFont::segmentCenter(s);
            const int px = static_cast<int>(std::floor(x + c.x));
            // Segment centres are measured downwards from the top of the cell while frame rows
            // count upwards, hence the subtraction.
            const int py = static_cast<int>(std::floor(top - c.y));
            const bool ink = frame.isInk(px, py, 128);
            // Dark segments are compared as well as lit ones; otherwise an 8, which lights all
            // seven, would pass for any digit.
            if (ink != SevenSegmentFont::segmentLit(digit, s))
                return ::testing::AssertionFailure() << "digit " << digit << " segment " << s << " at (" << px << ", "
                                                     << py << ") is " << (ink ? "lit" : "dark");
        }
        return ::testing::AssertionSuccess();
    }

    tv2test::ScopedTempDir _dir;
    SevenSegmentFont _font;
};

TEST(BMFontConfiguration, ParsesTheTextFormat) {
    const std::string text =
        "info face=\"My Font, Bold\" size=-24 bold=1\n"
        "common lineHeight=30 base=24 scaleW=128 scaleH=64 pages=2 packed=0\n"
        "page id=0 file=\"a page.png\"\n"
        "page id=1 file=\"b.png\"\n"
        "chars count=3\n"
        "char id=65   x=1  y=2  width=10 height=12 xoffset=-1 yoffset=3 xadvance=11 page=1 chnl=15\r\n"
        "char x=5 y=5 width=5 height=5 xadvance=6\n"
        "char id=12354 x=20 y=0 width=24 height=24 xoffset=0 yoffset=0 xadvance=24 page=0\n"
        "kernings count=1\n"
        "kerning first=65 second=12354 amount=-2\n"
        "unknown tag=1\n";
    // The sample mixes awkward input: a quoted name with a space and a comma, repeated blanks, a
    // line ending in \r\n, a char line without an id and an unknown tag. None of it may stop the
    // lines that follow from being read.
    auto config = BMFontConfiguration::parse(text, "fonts/");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->getFace(), "My Font, Bold");
    EXPECT_EQ(config->getLineHeight(), 30);
    EXPECT_EQ(config->getBase(), 24);
    EXPECT_EQ(config->getScaleW(), 128);
    ASSERT_EQ(config->getPages().size(), 2u);
    // The directory given to parse() is put in front of the file name, and the quotes keep the
    // space inside it.
    EXPECT_EQ(config->getPages().at(0), "fonts/a page.png");
    // The chars line announces three, but the count comes from the glyphs actually stored.
    EXPECT_EQ(config->getGlyphCount(), 2u);  // the line without an id is skipped
    const auto* a = config->glyph(U'A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->rect, Rect(1, 2, 10, 12));
    EXPECT_EQ(a->xOffset, -1);
    EXPECT_EQ(a->yOffset, 3);
    EXPECT_EQ(a->xAdvance, 11);
    EXPECT_EQ(a->page, 1);
    ASSERT_NE(config->glyph(U'\u3042'), nullptr);
    EXPECT_EQ(config->kerning(U'A', U'\u3042'), -2);
    // Kerning belongs to an ordered pair; the reverse order has no entry and yields 0.
    EXPECT_EQ(config->kerning(U'\u3042', U'A'), 0);
    EXPECT_EQ(config->glyph(U'B'), nullptr);

    std::string error;
    // This text has no common line. parse() then returns null and explains why through the
    // optional error pointer.
    EXPECT_FALSE(BMFontConfiguration::parse("info face=x\nchar id=1\n", "", &error));
    EXPECT_FALSE(error.empty());
}

// Page ids below the declared count only, and glyphs only on declared pages:
// a label sizes its page table from them.
TEST(BMFontConfiguration, RefusesUndeclaredPages) {
    struct Case {
        const char* name;
        const char* pages;  // the common line's pages key and the page lines
        size_t pageCount;
        size_t glyphCount;  // of 'A' on page 0 and 'B' on page 1
    };
    // A page is kept if its id is below the declared count, and a glyph if its page was kept. With
    // "huge count", id 1e20 is refused and id 1 is kept, so 'A' on page 0 is dropped and 'B' on
    // page 1 stays: one page, one glyph. Without a pages key, id 0 is still accepted. The pages
    // text is joined onto the common line, so the entry that starts with a newline is the one
    // lacking the key.
    const Case cases[] = {
        {"no page line", "pages=1\n", 0, 0},
        {"no page count, one page line", "\npage id=0 file=\"a.png\"\n", 1, 1},
        {"huge page id", "pages=1\npage id=400000000 file=\"a.png\"\n", 0, 0},
        {"id beyond the count", "pages=1\npage id=0 file=\"a.png\"\npage id=1 file=\"b.png\"\n", 1, 1},
        {"two declared", "pages=2\npage id=0 file=\"a.png\"\npage id=1 file=\"b.png\"\n", 2, 2},
        {"negative id", "pages=2\npage id=-1 file=\"a.png\"\npage id=1 file=\"b.png\"\n", 1, 1},
        {"huge count", "pages=1e30\npage id=1e20 file=\"a.png\"\npage id=1 file=\"b.png\"\n", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        const std::string text = std::string("common lineHeight=30 base=24 scaleW=64 scaleH=64 ") + c.pages +
                                 "char id=65 x=0 y=0 width=8 height=8 xadvance=9 page=0\n"
                                 "char id=66 x=0 y=0 width=8 height=8 xadvance=9 page=1\n"
                                 "char id=67 x=0 y=0 width=8 height=8 xadvance=9 page=4000000000\n";
        auto config = BMFontConfiguration::parse(text, "");
        ASSERT_TRUE(config);
        EXPECT_EQ(config->getPages().size(), c.pageCount);
        EXPECT_EQ(config->getGlyphCount(), c.glyphCount);
        // Page 4000000000 does not fit a signed 32-bit integer; wrapped round, it would turn into
        // a negative page number.
        EXPECT_EQ(config->glyph(U'C'), nullptr);
        for (const auto& page : config->getPages()) EXPECT_LT(page.first, 2);
    }
}

// Character and kerning numbers that are no code point (NaN, beyond char32_t)
// are passed over instead of being converted.
TEST(BMFontConfiguration, NumbersThatAreNoCodePointAreIgnored) {
    const std::string text =
        "common lineHeight=30 base=24 scaleW=64 scaleH=64 pages=1\npage id=0 file=\"a.png\"\n"
        "char id=65 x=0 y=0 width=8 height=8 xadvance=9 page=0\n"
        "char id=nan x=0 y=0 width=8 height=8 xadvance=9 page=0\n"
        "char id=1e12 x=0 y=0 width=8 height=8 xadvance=9 page=0\n"
        "char id=inf x=0 y=0 width=8 height=8 xadvance=9 page=0\n"
        "kerning first=nan second=65 amount=2\n"
        "kerning first=65 second=1e12 amount=2\n"
        "kerning first=inf second=-inf amount=2\n"
        "kerning first=65 second=65 amount=3\n";
    LogCapture log;
    // Converting a floating-point value that is NaN or out of range to an integer is undefined
    // behaviour in C++, so such numbers have to be rejected beforehand. 1e12 is far above the
    // char32_t limit of about 4.29e9. What remains is one glyph and the kerning of 65 with itself.
    auto config = BMFontConfiguration::parse(text, "");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->getGlyphCount(), 1u);
    EXPECT_NE(config->glyph(U'A'), nullptr);
    EXPECT_EQ(config->kerning(U'A', U'A'), 3);
    EXPECT_EQ(config->kerning(U'A', U'B'), 0);
}

// Drawn once without any page: used to read past the label's page table.
TEST_F(BitmapLabelTest, FontWithoutPagesDrawsNothing) {
    ASSERT_TRUE(tv2test::writeFile(_dir.file("nopage.fnt"),
                                   std::string("common lineHeight=30 base=24 scaleW=64 scaleH=64 pages=1\n"
                                               "char id=49 x=0 y=0 width=8 height=8 xadvance=9 page=0\n"
                                               "char id=50 x=0 y=0 width=8 height=8 xadvance=9 page=3\n")));
    LogCapture log;
    // The font declares one page but has no page line, so both glyphs, on pages 0 and 3, are
    // refused. The label is still created; it just has no letters.
    Label* label = Label::createWithBMFont(_dir.file("nopage.fnt"), "1212");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->getLetters().empty());
    Renderer renderer;
    label->visit(&renderer, Mat4::identity(), NODE_FLAGS_TRANSFORM_DIRTY);
    renderer.render();
    // The recorded draw list makes the check possible without GL; the rendered frame is examined
    // as well when GL is there.
    EXPECT_TRUE(renderer.getRecordingBackend()->draws().empty());
    if (labeltest::useGL()) {
        EXPECT_EQ(labeltest::render(label).inkCount(), 0);
    }
}

TEST_F(BitmapLabelTest, LaysOutFromAdvancesOffsetsAndKerning) {
    Label* label = Label::createWithBMFont(_font.fntPath, "1730");
    ASSERT_NE(label, nullptr);
    const auto& letters = label->getLetters();
    ASSERT_EQ(letters.size(), 4u);
    const float k = SevenSegmentFont::kKerning17;
    // The pair 1-7 is kerned, and the adjustment is applied once, ahead of the 7. It then shifts
    // each later pen by the same amount, so k appears in all but the first entry.
    const float pens[4] = {0, SevenSegmentFont::kAdvance + k, 2 * SevenSegmentFont::kAdvance + k,
                           3 * SevenSegmentFont::kAdvance + k};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(letters[static_cast<size_t>(i)].penX, pens[i]);
        // The font gives its y offset downwards from the top of the line, whereas letter rects
        // have y pointing up from the bottom. The lower edge is therefore the line height less the
        // offset less the cell height.
        EXPECT_EQ(letters[static_cast<size_t>(i)].rect,
                  Rect(pens[i] + SevenSegmentFont::kXOffset,
                       SevenSegmentFont::kLineHeight - SevenSegmentFont::kYOffset - SevenSegmentFont::kCellHeight,
                       SevenSegmentFont::kCellWidth, SevenSegmentFont::kCellHeight));
    }
    EXPECT_EQ(label->getContentSize(), Size(4 * SevenSegmentFont::kAdvance + k, SevenSegmentFont::kLineHeight));
}

TEST_F(BitmapLabelTest, MissingGlyphsAreSkipped) {
    Label* label = Label::createWithBMFont(_font.fntPath, "1x\u30422 3");
    ASSERT_NE(label, nullptr);
    const auto& letters = label->getLetters();
    ASSERT_EQ(letters.size(), 3u);
    EXPECT_EQ(letters[1].character, U'2');
    EXPECT_FLOAT_EQ(letters[1].penX, SevenSegmentFont::kAdvance);  // no room left for the missing ones
    // The space adds no width either: three advances for the three digits.
    EXPECT_FLOAT_EQ(label->getContentSize().width, 3 * SevenSegmentFont::kAdvance);
}

TEST_F(BitmapLabelTest, AlignsLinesWithinAMaximumWidth) {
    Label* label = Label::createWithBMFont(_font.fntPath, "12\n3", TextHAlignment::RIGHT, 60);
    ASSERT_NE(label, nullptr);
    // The width stays at the given 60 although the longest line is shorter; the height follows
    // from the two lines.
    EXPECT_EQ(label->getContentSize(), Size(60, 2 * SevenSegmentFont::kLineHeight));
    const auto& letters = label->getLetters();
    ASSERT_EQ(letters.size(), 3u);
    EXPECT_FLOAT_EQ(letters[0].penX, 60 - 2 * SevenSegmentFont::kAdvance);
    // Index 2 is the '3', because the line break produces no letter. Its line is shorter, so right
    // alignment starts it one advance further to the right than the first line.
    EXPECT_FLOAT_EQ(letters[2].penX, 60 - SevenSegmentFont::kAdvance);
    EXPECT_EQ(letters[2].line, 1);
    label->setAlignment(TextHAlignment::CENTER);
    EXPECT_FLOAT_EQ(label->getLetters()[2].penX, (60 - SevenSegmentFont::kAdvance) / 2);
    // Wrapping at the width: five digits do not fit 60 units.
    label->setString("12345678");
    // With at most four digits to a line, eight digits make two full lines, so a run without
    // spaces is broken between characters.
    EXPECT_EQ(label->getStringNumLines(), 2);
}

TEST_F(BitmapLabelTest, UnreadableFontGivesNoLabel) {
    LogCapture log;
    EXPECT_EQ(Label::createWithBMFont(_dir.file("missing.fnt"), "1"), nullptr);
    // This file can be read but holds no font data, so the failure comes from parsing rather than
    // from opening it; the log must name it.
    ASSERT_TRUE(tv2test::writeFile(_dir.file("bad.fnt"), std::string("this is not a font\n")));
    EXPECT_EQ(Label::createWithBMFont(_dir.file("bad.fnt"), "1"), nullptr);
    EXPECT_TRUE(log.contains("bad.fnt"));
}

TEST_F(BitmapLabelTest, NumberReadsBackAtTheRightPlaces) {
    if (!labeltest::useGL()) GTEST_SKIP() << "EGL/GLES unavailable";
    Label* label = Label::createWithBMFont(_font.fntPath, "9041736");
    ASSERT_NE(label, nullptr);
    // With the anchor at zero, the position is the label's lower left corner, so adding (20, 50)
    // to a letter's rect gives frame coordinates.
    label->setAnchorPoint(Vec2::ZERO);
    label->setPosition(20, 50);
    const labeltest::Frame frame = labeltest::render(label);
    const auto& letters = label->getLetters();
    ASSERT_EQ(letters.size(), 7u);
    // The number contains 1 followed by 7, so the kerned pair is checked in the drawn pixels as
    // well.
    const std::string digits = "9041736";
    for (size_t i = 0; i < letters.size(); ++i) {
        const Rect r = letters[i].rect;
        EXPECT_TRUE(showsDigit(frame, digits[i] - '0', 20 + r.getMinX(), 50 + r.getMaxY()));
    }
    // Checking the digits alone would miss stray ink, so nothing may be lit beyond the label's own
    // box.
    EXPECT_EQ(frame.inkOutside(Rect(label->getPosition(), label->getContentSize())), 0);
}

TEST_F(BitmapLabelTest, ColourAndOpacityTintTheGlyphs) {
    if (!labeltest::useGL()) GTEST_SKIP() << "EGL/GLES unavailable";
    Label* label = Label::createWithBMFont(_font.fntPath, "8");
    ASSERT_NE(label, nullptr);
    label->setAnchorPoint(Vec2::ZERO);
    label->setPosition(10, 10);
    label->setColor(Color3B(0, 255, 0));
    label->setOpacity(128);
    const labeltest::Frame frame = labeltest::render(label);
    const Rect r = label->getLetters()[0].rect;
    // An 8 lights every segment, so the centre of the middle one is sure to be ink.
    const Vec2 g = SevenSegmentFont::segmentCenter('g');
    const Color4B c = frame.at(static_cast<int>(10 + r.getMinX() + g.x), static_cast<int>(10 + r.getMaxY() - g.y));
    // Full green at opacity 128 blends to 255 * 128 / 255 = 128 over a black frame; the margin
    // allows for rounding.
    EXPECT_NEAR(c.g, 128, 3);
    EXPECT_LT(c.r, 5);
    EXPECT_LT(c.b, 5);
}

// A character map: 4 columns by 3 rows of 8x12 cells, each a solid colour
// that encodes its index, starting at '0'.
class CharMapTest : public tv2test::EngineTestFixture {
protected:
    static constexpr int kColumns = 4, kRows = 3, kCellW = 8, kCellH = 12;
    static Color4B cellColor(int index) {
        // With indices 0 to 11, red runs from 40 to 238 and green from 250 down to 52, so neither
        // overflows a byte. Neighbouring cells differ by 18, well beyond the tolerance of 2 used
        // when colours are compared.
        return Color4B(static_cast<uint8_t>(40 + index * 18), static_cast<uint8_t>(250 - index * 18), 200, 255);
    }
    void SetUp() override {
        EngineTestFixture::SetUp();
        std::vector<uint8_t> px(static_cast<size_t>(kColumns * kCellW * kRows * kCellH * 4));
        for (int y = 0; y < kRows * kCellH; ++y) {
            for (int x = 0; x < kColumns * kCellW; ++x) {
                // Integer division turns a pixel into its cell, counting along the rows from the
                // top. Pixel (9, 25) gives 25 / 12 = 2 and 9 / 8 = 1, so 2 * 4 + 1 = 9, the cell
                // of '9'.
                const Color4B c = cellColor((y / kCellH) * kColumns + x / kCellW);
                uint8_t* p = &px[static_cast<size_t>((y * kColumns * kCellW + x) * 4)];
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
                p[3] = c.a;
            }
        }
        _path = _dir.file("digits_map.png");
        ASSERT_TRUE(tv2test::writePNG(_path, kColumns * kCellW, kRows * kCellH, 4, px));
    }
    void TearDown() override {
        TextureCache::getInstance()->removeAllTextures();
        EngineTestFixture::TearDown();
    }
    tv2test::ScopedTempDir _dir;
    std::string _path;
};

TEST_F(CharMapTest, CellsLayOutAtFixedAdvance) {
    Label* label = Label::createWithCharMap(_path, kCellW, kCellH, '0');
    ASSERT_NE(label, nullptr);
    label->setString("90;1");  // ';' is index 11, the last cell; '9' is in the third row
    const auto& letters = label->getLetters();
    ASSERT_EQ(letters.size(), 4u);
    // The rects depend on the place in the string and not on the character: every cell is as wide
    // as the next, with no offsets or kerning.
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(letters[i].rect, Rect(static_cast<float>(i * kCellW), 0, kCellW, kCellH));
    EXPECT_EQ(label->getContentSize(), Size(4 * kCellW, kCellH));
    // Characters beyond the map are left out.
    label->setString("1<2/");
    EXPECT_EQ(label->getLetters().size(), 2u);
    label->setString("12\n3");
    // The width is that of the longer line and the height two cells.
    EXPECT_EQ(label->getContentSize(), Size(2 * kCellW, 2 * kCellH));
    // A cell width of zero gives no usable column count, so no label is made.
    EXPECT_EQ(Label::createWithCharMap(_path, 0, kCellH, '0'), nullptr);
    LogCapture log;
    EXPECT_EQ(Label::createWithCharMap(_dir.file("none.png"), kCellW, kCellH, '0'), nullptr);
}

TEST_F(CharMapTest, DrawsEachCharacterFromItsCell) {
    if (!labeltest::useGL()) GTEST_SKIP() << "EGL/GLES unavailable";
    // Made before any draw with GL current: the texture comes from the cache.
    Label* label = Label::createWithCharMap(_path, kCellW, kCellH, '0');
    ASSERT_NE(label, nullptr);
    label->setString("0596;");
    label->setAnchorPoint(Vec2::ZERO);
    label->setPosition(30, 30);
    const labeltest::Frame frame = labeltest::render(label);
    // Cell indices of the characters in "0596;", each being the character code less that of '0';
    // ';' is 59 - 48 = 11.
    const int indices[] = {0, 5, 9, 6, 11};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Samples the middle of each cell, away from its edges where neighbouring colours meet.
        // For i = 2 that is x = 30 + 16 + 4 = 50 and y = 30 + 6 = 36.
        const Color4B got = frame.at(30 + i * kCellW + kCellW / 2, 30 + kCellH / 2);
        const Color4B want = cellColor(indices[i]);
        EXPECT_NEAR(got.r, want.r, 2);
        EXPECT_NEAR(got.g, want.g, 2);
        EXPECT_NEAR(got.b, want.b, 2);
    }
}

TEST_F(CharMapTest, ImageReadWithoutGLIsUploadedOnFirstDraw) {
    // Created with no GL context current: the size comes from the decoded image.
    engine::GLContext* context = engine::GLContext::current();
    // Without a current context no texture can be created, so the label has to work out its
    // columns and rows from the image alone.
    if (context) context->releaseCurrent();
    Label* label = Label::createWithCharMap(_path, kCellW, kCellH, '0');
    ASSERT_NE(label, nullptr);
    label->setString("7");
    // Layout is complete before any GL work, so this check holds even where the rest of the test
    // is skipped.
    EXPECT_EQ(label->getLetters().size(), 1u);
    if (!labeltest::useGL()) GTEST_SKIP() << "EGL/GLES unavailable";
    label->setAnchorPoint(Vec2::ZERO);
    const labeltest::Frame frame = labeltest::render(label);
    // No position was set, so the single glyph's centre lies at (4, 6). Index 7 has red 40 + 7 *
    // 18 = 166, which shows that the image was uploaded and the right cell chosen.
    EXPECT_NEAR(frame.at(kCellW / 2, kCellH / 2).r, cellColor(7).r, 2);
}

}  // namespace
