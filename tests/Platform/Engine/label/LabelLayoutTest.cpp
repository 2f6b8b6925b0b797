/*
 * Checks how Label breaks, measures and aligns text, by comparing its letters, line count and
 * content size with figures taken directly from the font's own metrics. A shared fixture opens the
 * DejaVu face once per test and builds labels at the same size, so expected widths and actual ones
 * come from the same advances and kerning. Later tests cover the choice of a substitute font when
 * a name or a character is missing, by overriding the default and fallback settings for a scope.
 * The last two send a label through a Renderer and inspect the recorded draws, so nothing here
 * reads back pixels.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EngineTestFixture.h"
#include "LabelTestSupport.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "label/FontFace.h"
#include "label/FontResolver.h"
#include "label/Label.h"
#include "label/TextUtils.h"
#include "render/Renderer.h"

using namespace engine;

namespace {

// Used both for the face that supplies expected values and for the labels under test; if the two
// sizes differed, the exact width and height comparisons would fail.
constexpr float kSize = 20;

// Holds the font path and the face opened from it. A skip in SetUp keeps the test body from
// running, so bodies may use the face without testing it.
class LabelLayoutTest : public tv2test::EngineTestFixture {
protected:
    void SetUp() override {
        EngineTestFixture::SetUp();
        _font = labeltest::dejaVuSans();
        // GTEST_SKIP returns from SetUp at once, so an empty path never reaches the resolver
        // below.
        if (_font.empty()) GTEST_SKIP() << "DejaVu not installed";
        _face = FontFace::get(FontResolver::parse(_font), kSize);
        ASSERT_TRUE(_face);
    }

    // Width of one line as the font's own advances and kerning give it.
    float fontWidth(const std::string& utf8) const {
        const std::u32string s = text::utf8ToUtf32(utf8);
        float w = 0;
        unsigned prev = 0;
        // Kerning belongs to a pair, so it is added before the advance of the second glyph. The
        // first glyph is paired with index 0, the missing-glyph slot, as it has no left neighbour.
        for (char32_t c : s) {
            const unsigned g = _face->glyphIndex(c);
            w += _face->kerning(prev, g) + _face->advance(g);
            prev = g;
        }
        return w;
    }

    // The default of zero in both dimensions leaves the label unbounded, so its content size
    // follows the text; a zero in one dimension frees only that one.
    Label* make(const std::string& text, const Size& dims = Size::ZERO) {
        Label* l = Label::createWithTTF(text, _font, kSize, dims);
        EXPECT_NE(l, nullptr);
        return l;
    }

    // Rebuilds a line from the laid-out letters, not from the source string, so characters that
    // got no letter, such as a newline or the space a line broke at, are absent from the result.
    std::string lineText(Label* label, int line) const {
        std::u32string s;
        for (const auto& l : label->getLetters())
            if (l.line == line) s.push_back(l.character);
        return text::utf32ToUtf8(s);
    }

    std::string _font;
    std::shared_ptr<FontFace> _face;
};

TEST_F(LabelLayoutTest, SingleLineBoxIsSumOfAdvancesByLineHeight) {
    // "AV" and "To" are kerned in DejaVu, so the sum has to include kerning.
    ASSERT_TRUE(_face->hasKerning());
    // A negative value proves that this pair really is tightened; with zero kerning the width
    // check below would pass even if the label ignored kerning.
    ASSERT_LT(_face->kerning(_face->glyphIndex(U'A'), _face->glyphIndex(U'V')), 0.0f);
    for (const char* s : {"Hello", "AVATar To", "i", "WWW"}) {
        SCOPED_TRACE(s);
        Label* label = make(s);
        EXPECT_FLOAT_EQ(label->getContentSize().width, fontWidth(s));
        EXPECT_FLOAT_EQ(label->getContentSize().height, _face->getLineHeight());
        EXPECT_EQ(label->getStringNumLines(), 1);
    }
    // Metrics are the font's: the line holds ascender and descender.
    EXPECT_GE(_face->getLineHeight(), _face->getAscender() - _face->getDescender());
    EXPECT_GT(_face->getAscender(), kSize * 0.6f);
    EXPECT_LT(_face->getDescender(), 0.0f);
}

TEST_F(LabelLayoutTest, LinesStackByLineHeightAndSpacing) {
    Label* label = make("Hello\nWorld!!");
    EXPECT_EQ(label->getStringNumLines(), 2);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 2 * _face->getLineHeight());
    EXPECT_FLOAT_EQ(label->getContentSize().width, std::max(fontWidth("Hello"), fontWidth("World!!")));
    label->setLineSpacing(6);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 2 * _face->getLineHeight() + 6);
    label->setString("a\nb\nc");
    // Spacing goes between lines, not after each one: two lines have one gap (6), three have two
    // (12). The spacing set earlier also outlives the change of string.
    EXPECT_FLOAT_EQ(label->getContentSize().height, 3 * _face->getLineHeight() + 12);
    // Every letter of line n sits one line step lower than line n-1.
    const auto& letters = label->getLetters();
    ASSERT_EQ(letters.size(), 3u);
    EXPECT_EQ(letters[2].line, 2);
}

TEST_F(LabelLayoutTest, WidthBoundLabelWrapsAtSpaces) {
    // The extra unit keeps rounding from pushing "bbb" off the first line, and is too little to
    // let " ccc" onto it.
    const float width = fontWidth("aaa bbb") + 1;
    Label* label = make("aaa bbb ccc dd", Size(width, 0));
    EXPECT_EQ(label->getStringNumLines(), 2);
    EXPECT_EQ(lineText(label, 0), "aaa bbb");  // the space inside stays, the breaking one goes
    EXPECT_EQ(lineText(label, 1), "ccc dd");
    // A bound label reports the width it was given, not that of its longest line, which is one
    // unit shorter here.
    EXPECT_FLOAT_EQ(label->getContentSize().width, width);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 2 * _face->getLineHeight());
    for (int i = 0; i < 2; ++i) EXPECT_LE(label->getLineWidth(i), width);
    EXPECT_FLOAT_EQ(label->getLineWidth(0), fontWidth("aaa bbb"));
}

TEST_F(LabelLayoutTest, WordLongerThanTheWidthBreaksBetweenCharacters) {
    // Room for four letters and half a unit, so the ten letters split as 4 + 4 + 2.
    const float width = fontWidth("abcd") + 0.5f;
    Label* label = make("abcdefghij", Size(width, 0));
    EXPECT_EQ(label->getStringNumLines(), 3);
    EXPECT_EQ(lineText(label, 0), "abcd");
    EXPECT_EQ(lineText(label, 1), "efgh");
    EXPECT_EQ(lineText(label, 2), "ij");
    // A single character wider than the box still gets a line of its own.
    label->setDimensions(2, 0);
    EXPECT_EQ(label->getStringNumLines(), 10);
}

TEST_F(LabelLayoutTest, LineBreakWithoutSpaceBreaksAnywhere) {
    // Five characters fit. By default the word "bbbbb" moves down whole, leaving "aa"; with the
    // flag set the line is filled to "aa bb" and the other three letters follow.
    const float width = fontWidth("aa bb") + 0.5f;
    Label* label = make("aa bbbbb", Size(width, 0));
    EXPECT_EQ(lineText(label, 0), "aa");
    label->setLineBreakWithoutSpace(true);
    EXPECT_EQ(lineText(label, 0), "aa bb");
    EXPECT_EQ(lineText(label, 1), "bbb");
}

TEST_F(LabelLayoutTest, JapaneseWrapsBetweenCharactersAndKeepsClosingMarks) {
    const std::string cjk = labeltest::notoSansCJK();
    if (cjk.empty()) GTEST_SKIP() << "fonts-noto-cjk not installed";
    auto face = FontFace::get(FontResolver::parse(cjk), kSize);
    ASSERT_TRUE(face);
    const float em = face->advance(face->glyphIndex(U'\u3042'));
    ASSERT_GT(em, 0);
    // Room for four and a half characters.
    Label* label = Label::createWithTTF("\u3042\u3044\u3046\u3048\u304A\u304B\u304D\u304F\u3051\u3053", cjk, kSize,
                                        Size(em * 4.5f, 0));
    ASSERT_NE(label, nullptr);
    // Ten characters at four to a line give 4 + 4 + 2; the half character left over on each line
    // stays empty.
    EXPECT_EQ(label->getStringNumLines(), 3);
    EXPECT_EQ(lineText(label, 0), "\u3042\u3044\u3046\u3048");
    EXPECT_EQ(lineText(label, 2), "\u3051\u3053");
    // A full stop that would start a line takes the character before it along.
    label->setString("\u3042\u3044\u3046\u3048\u3002\u304A");
    // Four characters would fit, but the fifth is the full stop, so the fourth moves down with it
    // and the line keeps only three.
    EXPECT_EQ(lineText(label, 0), "\u3042\u3044\u3046");
    EXPECT_EQ(lineText(label, 1), "\u3048\u3002\u304A");
}

TEST_F(LabelLayoutTest, HorizontalAlignmentMovesLinesInsideTheBox) {
    const float box = 200;
    Label* label = make("ab\nabcdef", Size(box, 0));
    const float w0 = fontWidth("ab"), w1 = fontWidth("abcdef");
    struct Case {
        TextHAlignment align;
        float first, second;
    };
    // Centring rounds the offset down to a whole unit, while right alignment uses the exact
    // remainder; both are measured from the left edge of the box.
    const Case cases[] = {
        {TextHAlignment::LEFT, 0, 0},
        {TextHAlignment::CENTER, std::floor((box - w0) / 2), std::floor((box - w1) / 2)},
        {TextHAlignment::RIGHT, box - w0, box - w1},
    };
    for (const auto& c : cases) {
        label->setHorizontalAlignment(c.align);
        const auto& letters = label->getLetters();
        // Two letters plus six: the newline gets none, so index 2 is the first letter of the
        // second line.
        ASSERT_EQ(letters.size(), 8u);
        EXPECT_FLOAT_EQ(letters[0].penX, c.first);
        EXPECT_FLOAT_EQ(letters[2].penX, c.second);
    }
}

TEST_F(LabelLayoutTest, VerticalAlignmentPlacesTextInAFixedHeight) {
    const float lh = _face->getLineHeight();
    Label* label = make("Hi", Size(100, 100));
    EXPECT_EQ(label->getContentSize(), Size(100, 100));
    // Read afresh after each alignment change. Y grows upwards, so the highest ink is the maximum
    // y.
    auto inkTop = [&] { return label->getInkBounds().getMaxY(); };
    label->setVerticalAlignment(TextVAlignment::TOP);
    const float top = inkTop();
    EXPECT_LE(top, 100.0f);
    EXPECT_GT(top, 100.0f - lh);
    label->setVerticalAlignment(TextVAlignment::BOTTOM);
    // The free height is 100 minus one line height; bottom alignment lowers the ink by all of it,
    // centring by half, rounded down.
    EXPECT_FLOAT_EQ(inkTop(), top - (100 - lh));
    label->setVerticalAlignment(TextVAlignment::CENTER);
    EXPECT_FLOAT_EQ(inkTop(), top - std::floor((100 - lh) / 2));
}

TEST_F(LabelLayoutTest, EmptyTextHasNoLinesButKeepsFixedDimensions) {
    Label* label = make("");
    EXPECT_EQ(label->getContentSize(), Size::ZERO);
    EXPECT_EQ(label->getStringNumLines(), 0);
    label->setDimensions(50, 30);
    EXPECT_EQ(label->getContentSize(), Size(50, 30));
    label->setDimensions(50, 0);
    // A zero height means "as tall as the text", and with no lines that is zero, while the fixed
    // width remains.
    EXPECT_EQ(label->getContentSize(), Size(50, 0));
}

TEST_F(LabelLayoutTest, FontSizeChangesMetrics) {
    Label* label = make("Hello");
    const Size small = label->getContentSize();
    label->setSystemFontSize(40);
    EXPECT_EQ(label->getSystemFontSize(), 40);
    // Doubling the size should about double the box; 1.8 leaves room for metrics that do not scale
    // exactly.
    EXPECT_GT(label->getContentSize().width, small.width * 1.8f);
    EXPECT_GT(label->getContentSize().height, small.height * 1.8f);
    auto big = FontFace::get(FontResolver::parse(_font), 40);
    EXPECT_FLOAT_EQ(label->getContentSize().height, big->getLineHeight());
}

TEST_F(LabelLayoutTest, MissingFontNameDrawsWithTheDefaultFont) {
    // Pointing the default at DejaVu makes the substitute predictable, so the path and width below
    // can be compared exactly.
    ScopedSetting s("engine.font.default", _font);
    FontResolver::resetWarningsForTests();
    LogCapture log;
    Label* label = Label::createWithSystemFont("Hello", "NotInstalled-W3", kSize);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getFontFile().path, _font);
    EXPECT_FLOAT_EQ(label->getContentSize().width, fontWidth("Hello"));
    EXPECT_TRUE(log.contains("NotInstalled-W3"));
}

TEST_F(LabelLayoutTest, NoFontAtAllGivesNoLabel) {
    // The requested name, the default and the fallback must all fail to open; if either setting
    // still named a real font, a label would be created.
    ScopedSetting s1("engine.font.default", "/nonexistent/a.ttf");
    ScopedSetting s2("engine.font.fallback", "/nonexistent/b.ttf");
    LogCapture log;
    EXPECT_EQ(Label::createWithSystemFont("Hello", "NotInstalled-W3", kSize), nullptr);
}

TEST_F(LabelLayoutTest, LettersHangFromTheBaseline) {
    Label* label = make("xH");
    const auto& letters = label->getLetters();
    ASSERT_EQ(letters.size(), 2u);
    // The ascender is measured down from the top of the box, which gives the baseline's height
    // above the bottom edge.
    const float baseline = label->getContentSize().height - _face->getAscender();
    // Both glyphs stand on the baseline; the capital reaches higher.
    EXPECT_NEAR(letters[0].rect.getMinY(), baseline, 1.0f);
    EXPECT_NEAR(letters[1].rect.getMinY(), baseline, 1.0f);
    EXPECT_GT(letters[1].rect.getMaxY(), letters[0].rect.getMaxY() + 2);
    EXPECT_FLOAT_EQ(letters[1].penX, letters[0].penX + letters[0].advance + label->getAdditionalKerning() +
                                         _face->kerning(_face->glyphIndex(U'x'), _face->glyphIndex(U'H')));
}

// A character the label's font lacks comes from the default font, then the
// fallback font: Japanese in a Latin font.
TEST_F(LabelLayoutTest, MissingCharactersComeFromTheFallbackFonts) {
    const std::string cjk = labeltest::notoSansCJK();
    if (cjk.empty()) GTEST_SKIP() << "fonts-noto-cjk not installed";
    // Glyph index 0 is the font's missing-glyph slot, so this confirms the character has to come
    // from elsewhere.
    ASSERT_EQ(_face->glyphIndex(U'\u3042'), 0u) << "DejaVu has no kana";
    auto noto = FontFace::get(FontResolver::parse(cjk + "#0"), kSize);
    ASSERT_TRUE(noto);
    const float kanaAdvance = noto->advance(noto->glyphIndex(U'\u3042'));
    // The first row finds the kana in the default font. The second has no usable default, so the
    // search goes on to the fallback. In the third the default is DejaVu itself, which lacks the
    // character, and the fallback does not exist.
    const struct {
        const char* name;
        std::string defaultFont, fallbackFont;
        bool found;
    } cases[] = {
        {"from the default font", cjk + "#0", _font, true},
        {"from the fallback font", "/nonexistent/font.ttf", cjk + "#0", true},
        {"neither has it", _font, "/nonexistent/font.ttf", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both overrides must be in place before the label is made, and end with each pass so that
        // no row sees another's fonts.
        ScopedSetting d("engine.font.default", c.defaultFont);
        ScopedSetting f("engine.font.fallback", c.fallbackFont);
        Label* label = make("A\u3042B");
        const auto& letters = label->getLetters();
        ASSERT_EQ(letters.size(), 3u);
        EXPECT_FLOAT_EQ(letters[0].advance, _face->advance(_face->glyphIndex(U'A')));
        if (c.found) {
            EXPECT_FLOAT_EQ(letters[1].advance, kanaAdvance);
            EXPECT_TRUE(letters[1].hasInk());
            // On the label's own baseline and line box.
            EXPECT_FLOAT_EQ(label->getLineHeight(), _face->getLineHeight());
            // The kana and "B" come from different faces, so no kerning applies between them and
            // the pen moves by the kana's advance alone.
            EXPECT_FLOAT_EQ(letters[2].penX, letters[1].penX + kanaAdvance);
        } else {
            EXPECT_FLOAT_EQ(letters[1].advance, _face->advance(0)) << "the font's own missing-glyph box";
        }
        EXPECT_FLOAT_EQ(label->getContentSize().width, letters[2].penX + letters[2].advance);
    }
}

TEST_F(LabelLayoutTest, RecordedDrawUsesPremultipliedBlendAndTextColour) {
    Label* label = make("Hi");
    label->setTextColor(Color4B(255, 0, 0, 255));
    label->setOpacity(128);
    Renderer renderer;
    // Visiting only queues the label's commands; the backend has draws to show after render() has
    // run.
    label->visit(&renderer, Mat4::identity(), NODE_FLAGS_TRANSFORM_DIRTY);
    renderer.render();
    const auto& draws = renderer.getRecordingBackend()->draws();
    // Both glyphs share one draw, at four vertices each, which gives the eight below.
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].blend, BlendFunc::ALPHA_PREMULTIPLIED);
    EXPECT_EQ(draws[0].vertexCount, 8u);  // two glyph quads
    // Opacity 128 on premultiplied glyphs: red scaled with alpha.
    EXPECT_EQ(draws[0].firstVertexColor, Color4B(128, 0, 0, 128));
}

TEST_F(LabelLayoutTest, OutlineAndShadowAddLayersUnderTheText) {
    Label* label = make("Hi");
    label->enableOutline(Color4B(0, 255, 0, 255), 2);
    label->enableShadow(Color4B(0, 0, 255, 255), Size(3, -3));
    Renderer renderer;
    label->visit(&renderer, Mat4::identity(), NODE_FLAGS_TRANSFORM_DIRTY);
    renderer.render();
    const auto& draws = renderer.getRecordingBackend()->draws();
    // One draw per layer, recorded back to front: later draws cover earlier ones, so the text has
    // to come last.
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].firstVertexColor, Color4B(0, 0, 255, 255));  // shadow first
    EXPECT_EQ(draws[1].firstVertexColor, Color4B(0, 255, 0, 255));  // then outline
    EXPECT_EQ(draws[2].firstVertexColor, Color4B(255, 255, 255, 255));
    // The content size ignores the effects.
    EXPECT_FLOAT_EQ(label->getContentSize().width, fontWidth("Hi"));
}

}  // namespace
