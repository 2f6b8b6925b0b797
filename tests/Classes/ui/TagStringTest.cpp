// Markup text: parameters, automatic breaks, runs by tags and their place
// in the box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "player/UserFontSetting.h"
#include "common/ParamList.h"
#include "common/Screen.h"
#include "ui/ColorString.h"
#include "ui/StringLabel.h"
#include "ui/TagString.h"

using namespace engine;

namespace {

// Parses short markup texts and checks what comes out at each stage. parse() fills parameters,
// writes a "<br>" into the text where a line would pass the box width, cuts the text into runs
// that carry colour, size, alignment and line number, and returns the placed labels. The setters
// for the box and the base style are called before it, and the line queries are read after it.
// Expected widths are measured with real labels instead of being written down as numbers. Label
// offsets are measured from the box's top-left corner, with y at the bottom of the line.
const std::string kFull = "\xE3\x81\x82";   // あ
const std::string kComma = "\xE3\x80\x81";  // 、

// Works on whole strings, so a three-byte character is never cut. A count of 0 gives an empty
// string, which the comma text needs when a line holds 29 characters.
std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Measures through a real label, so the expectations follow whatever width the font gives at that
// size. Kerning or rounding over a longer text is included, unlike in countedWidth().
float widthOf(const std::string& text, int size) {
    return StringLabel::init(text, Color3B(0, 0, 0), size)->getContentSize().width;
}

// Fixes the view size before a test measures anything, so that the label widths of one test can be
// compared with each other.
class TagStringTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        useView(640, 1136);
        Screen::setWindowSize(0, 0);
    }
    // A parser with the box and base style the cases share.
    static TagString* make(const std::string& text, float width = 200, float height = 100, int align = 1) {
        TagString* tags = TagString::create();
        tags->setTagStr(text);
        tags->setWidth(width);
        tags->setHeight(height);
        tags->setBaseAlign(align);
        tags->setBaseFontSize(20);
        tags->setBaseColor(Color3B(10, 20, 30));
        return tags;
    }
};

TEST_F(TagStringTest, AFullLineBreaksBeforeTheCharacterThatWouldPassTheWidth) {
    // The text is the full-width digit one, U+FF11. Its width stands for the width of any
    // full-width character when the tests work out how many fit on a line.
    const float full = widthOf("\xEF\xBC\x91", 20);
    ASSERT_GT(full, 0);
    const int perLine = static_cast<int>(200 / full);
    ASSERT_GT(perLine, 0);
    // Thirty characters have to overflow one line or no break would be tested. The bound also
    // keeps 30 - perLine - 1 from going below zero in the comma text.
    ASSERT_LT(perLine, 30);

    TagString* tags = make(repeat(kFull, 30));
    tags->parse();
    const std::string& out = tags->getTagStr();
    // The 4 is the length of "<br>". With ten characters of three bytes to a line, the first 34
    // bytes are compared.
    EXPECT_EQ(out.substr(0, perLine * kFull.size() + 4), repeat(kFull, perLine) + "<br>");
    EXPECT_EQ(tags->getStringList(0).size(), 1u);
    EXPECT_EQ(tags->getStringList(0)[0]->getStr(), repeat(kFull, perLine));
    EXPECT_GT(tags->getLineCount(), 1);

    // The closing mark at the break point stays on the full line.
    std::string withComma = repeat(kFull, perLine) + kComma + repeat(kFull, 30 - perLine - 1);
    TagString* comma = make(withComma);
    comma->parse();
    EXPECT_EQ(comma->getStringList(0)[0]->getStr(), repeat(kFull, perLine) + kComma);
    // kComma is three bytes long like kFull, so one size serves for all perLine + 1 characters.
    // The line is allowed to pass the width by this one mark.
    EXPECT_EQ(comma->getTagStr().substr(0, (perLine + 1) * kFull.size() + 4),
              repeat(kFull, perLine) + kComma + "<br>");

    // No limit without a width, and no breaks when switched off.
    TagString* unbounded = make(repeat(kFull, 30), 0);
    unbounded->parse();
    EXPECT_EQ(unbounded->getTagStr(), repeat(kFull, 30));
    TagString* off = make(repeat(kFull, 30));
    off->setAutoKaigyouFlg(false);
    off->parse();
    EXPECT_EQ(off->getLineCount(), 1);
}

TEST_F(TagStringTest, ABrTagAndALineFeedStartTheMeasureAgain) {
    const float full = widthOf("\xEF\xBC\x91", 20);
    const int perLine = static_cast<int>(200 / full);
    // A "<br>" one character before the limit: the next line has room again.
    TagString* tags = make(repeat(kFull, perLine - 1) + "<br>" + repeat(kFull, perLine));
    tags->parse();
    EXPECT_EQ(tags->getLineCount(), 2);
    // The text comes back unchanged, so no second break was put in. If the count ran on past the
    // tag, the second line would break after its first character and there would be three lines.
    EXPECT_EQ(tags->getTagStr(), repeat(kFull, perLine - 1) + "<br>" + repeat(kFull, perLine));
}

// A carriage return with its line feed makes one break, not two, and neither byte reaches a label.
// Two feeds in a row leave an empty line that still has a label and its full height.
TEST_F(TagStringTest, ARealLineFeedBreaksTheLineAsABrTagDoes) {
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"Upper\nLower", {"Upper", "Lower"}},
        {"Upper\r\nLower", {"Upper", "Lower"}},
        {"A\n\nB", {"A", "", "B"}},
        {"A<br>B\nC", {"A", "B", "C"}},
    };
    for (const auto& c : cases) {
        TagString* tags = make(c.text);
        const RefVector<StringLabel> labels = tags->parse();
        ASSERT_EQ(tags->getLineCount(), static_cast<int>(c.lines.size())) << c.text;
        ASSERT_EQ(labels.size(), c.lines.size()) << c.text;
        // One label per line is assured above, so k serves as both line number and label index.
        // The bottoms then lie at 20, 40, 60.
        for (size_t k = 0; k < c.lines.size(); ++k) {
            EXPECT_EQ(labels.at(k)->getString(), c.lines[k]) << c.text << " line " << k;
            // Each line below the one before, none drawn over another.
            EXPECT_FLOAT_EQ(labels.at(k)->getOffsetY(), 20.0f * static_cast<float>(k + 1)) << c.text << " line " << k;
        }
        EXPECT_FLOAT_EQ(tags->getStringHeight(), 20.0f * static_cast<float>(c.lines.size())) << c.text;
    }
    // The measure starts again after the feed: a full line after it is not broken early.
    const float full = widthOf("\xEF\xBC\x91", 20);
    const int perLine = static_cast<int>(200 / full);
    TagString* wide = make(repeat(kFull, perLine - 1) + "\n" + repeat(kFull, perLine));
    wide->parse();
    EXPECT_EQ(wide->getLineCount(), 2);
}

TEST_F(TagStringTest, TwoBrTagsGiveAnEmptyMiddleLineOfFullHeight) {
    TagString* tags = make("A<br><br>B");
    const RefVector<StringLabel> labels = tags->parse();
    ASSERT_EQ(tags->getLineCount(), 3);
    // The empty line still owns one run with an empty string. That run carries the font size,
    // which is why the line is 20 high and not 0.
    ASSERT_EQ(tags->getStringList(1).size(), 1u);
    EXPECT_EQ(tags->getStringList(1)[0]->getStr(), "");
    EXPECT_FLOAT_EQ(tags->getStringLineHeight(1), 20);
    EXPECT_FLOAT_EQ(tags->getStringHeight(), 60);
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_FLOAT_EQ(labels.at(0)->getOffsetY(), 20);
    EXPECT_FLOAT_EQ(labels.at(1)->getOffsetY(), 40);
    EXPECT_FLOAT_EQ(labels.at(2)->getOffsetY(), 60) << "y is each line's bottom";
    for (const StringLabel* label : labels) EXPECT_EQ(label->getAlign(), 7);

    tags->setLineSpace(4);
    // Set after parse() and seen at once, so the height is worked out when asked for: 20 + 4 = 24.
    EXPECT_FLOAT_EQ(tags->getStringLineHeight(1), 24);
    EXPECT_FLOAT_EQ(tags->getStringLineHeight(7), 4) << "a line without runs has the line space only";
}

TEST_F(TagStringTest, ALineAlignmentOverridesTheBlockOffset) {
    TagString* tags = make("<center>Title</center><br>Body", 200, 100, 5);
    const RefVector<StringLabel> labels = tags->parse();
    ASSERT_EQ(labels.size(), 2u);
    const float title = tags->getStringLineWidth(0);
    ASSERT_GT(title, 0);
    EXPECT_FLOAT_EQ(labels.at(0)->getOffsetX(), (200 - title) / 2);
    // After the closing tag the run has alignment 1, an explicit left. That differs from a run
    // that never met an alignment tag, which takes the offset of the block.
    EXPECT_EQ(tags->getStringList(1)[0]->getAlign(), 1);
    EXPECT_FLOAT_EQ(labels.at(1)->getOffsetX(), 0) << "alignment 1 starts at 0, not at the block offset";
    // Only the horizontal place is overridden. Code 5 still centres the block vertically: two
    // lines take 40 of 100, so it starts at 30 and the first line's bottom is at 50.
    EXPECT_FLOAT_EQ(labels.at(0)->getOffsetY(), (100 - 40) / 2.0f + 20);

    TagString* right = make("<right>R", 200);
    const RefVector<StringLabel> r = right->parse();
    EXPECT_FLOAT_EQ(r.at(0)->getOffsetX(), 200 - right->getStringLineWidth(0));
}

TEST_F(TagStringTest, TheBlockSitsInTheBoxByItsKeypadCode) {
    // The loop goes one past the range at each end: 0 and 10 are no valid codes and have to behave
    // like 1.
    for (int align = 0; align <= 10; ++align) {
        TagString* tags = make("ab", 200, 100, align);
        const RefVector<StringLabel> labels = tags->parse();
        ASSERT_EQ(labels.size(), 1u);
        const float sw = tags->getStringWidth();
        const int code = align >= 1 && align <= 9 ? align : 1;
        const float x = (code - 1) % 3 * (200 - sw) / 2;
        // Codes count from the top-left corner, three to a row. Code 6 gives 5 % 3 = 2, the right
        // column, and 5 / 3 = 1, the middle row, so y is 40 + 20 = 60. The row division must stay
        // in integers, or codes within one row would differ in height.
        const float y = (code - 1) / 3 * (100 - 20) / 2.0f + 20;
        EXPECT_FLOAT_EQ(labels.at(0)->getOffsetX(), x) << align;
        EXPECT_FLOAT_EQ(labels.at(0)->getOffsetY(), y) << align;
    }
}

TEST_F(TagStringTest, TagsSetColourSizeAndLineOfTheRunsAfterThem) {
    const Color3B base(10, 20, 30);
    // Colour parts keep their low byte: 256 becomes 0, -1 becomes 255 and 300 becomes 44. The huge
    // values show that clamping comes first: the largest int ends in 255 and the smallest in 0,
    // whereas plain wrapping would give 1 and 255. Text after the third number is ignored, and a
    // colour with too few numbers leaves the current colour as it was.
    const struct {
        const char* text;
        int runs;
        int run;  // the run looked at
        const char* str;
        Color3B colour;
        int size;
    } cases[] = {
        {"<color=255:255:0>yellow</color>plain", 2, 0, "yellow", Color3B(255, 255, 0), 20},
        {"<color=255:255:0>yellow</color>plain", 2, 1, "plain", base, 20},
        {"<color=256:-1:300>x", 1, 0, "x", Color3B(0, 255, 44), 20},
        // Beyond int a number is held at its limit before its low byte is taken.
        {"<color=4294967297:-4294967297:0>x", 1, 0, "x", Color3B(255, 0, 0), 20},
        {"<color=7:8:9x>x", 1, 0, "x", Color3B(7, 8, 9), 20},
        {"<color=1:2:3>a<color=9:9>b", 2, 1, "b", Color3B(1, 2, 3), 20},
        {"<color=>a", 1, 0, "a", base, 20},
        {"<size=32>big</size>small", 2, 0, "big", base, 32},
        {"<size=32>big</size>small", 2, 1, "small", base, 20},
        {"<unknown>a", 1, 0, "a", base, 20},
        {"ab<cd", 2, 0, "ab", base, 20},
        {"ab<cd", 2, 1, "<cd", base, 20},
        {"<param=tagtest.name>x", 1, 0, "x", base, 20},
        {"<param=tagtest.bright>x", 1, 0, "x", base, 20},
    };
    for (const auto& c : cases) {
        TagString* tags = make(c.text);
        tags->setAutoKaigyouFlg(false);
        tags->parse();
        // A tag can end a run without changing the style: "<color=9:9>" sets nothing, yet "a" and
        // "b" are two runs. An unclosed "<" also begins a new run and stays in its text, so
        // "ab<cd" gives "ab" and "<cd".
        ASSERT_EQ(static_cast<int>(tags->getRuns().size()), c.runs) << c.text;
        const ColorString* run = tags->getRuns().at(static_cast<size_t>(c.run));
        EXPECT_EQ(run->getStr(), c.str) << c.text;
        EXPECT_EQ(run->getColor(), c.colour) << c.text;
        EXPECT_EQ(run->getFontSize(), c.size) << c.text;
        EXPECT_EQ(run->getLine(), 0) << c.text << ": no tag of these breaks the line";
    }
}

TEST_F(TagStringTest, ParametersAreFilledAndMayHoldParameters) {
    // The values go into a shared list, so the keys carry their own prefix. The names
    // tagtest.name, tagtest.bright and tagtest.none must stay without a value, because several
    // expectations rely on their tags being left alone.
    ParamList::shared()->setValue("tagtest.a", "<color=255:0:0>");
    ParamList::shared()->setValue("tagtest.b", "<param=tagtest.a>Red");
    TagString* tags = make("<param=tagtest.b>!<param=tagtest.name>");
    tags->setAutoKaigyouFlg(false);
    tags->parse();
    EXPECT_EQ(tags->getTagStr(), "<color=255:0:0>Red!<param=tagtest.name>") << "a missing value leaves its tag";
    ASSERT_EQ(tags->getRuns().size(), 1u);
    // Parameters are filled before tags are read, so the colour tag that came out of a value takes
    // effect. The tag without a value is neither shown nor the start of a second run.
    EXPECT_EQ(tags->getRuns().at(0)->getStr(), "Red!");
    EXPECT_EQ(tags->getRuns().at(0)->getColor(), Color3B(255, 0, 0));
}

// fillParams() needs no parser object and no box. It replaces parameter tags only, so colour tags
// and breaks pass through as text, and a number is written in plain decimal form.
TEST_F(TagStringTest, FillingParametersAloneLeavesEveryOtherTagAndMissingValues) {
    ParamList::shared()->setValue("tagtest.price", 1200);
    const struct {
        const char* text;
        const char* filled;
    } cases[] = {
        {"Sold for <param=tagtest.price> Zod.", "Sold for 1200 Zod."},
        {"<color=255:0:0><param=tagtest.price><br>", "<color=255:0:0>1200<br>"},
        {"<param=tagtest.none> stays", "<param=tagtest.none> stays"},
        {"no tag", "no tag"},
    };
    for (const auto& c : cases) EXPECT_EQ(TagString::fillParams(c.text), c.filled) << c.text;
}

TEST_F(TagStringTest, AValueNamingItsOwnTagEnds) {
    ParamList::shared()->setValue("tagtest.loop", "x<param=tagtest.loop>");
    TagString* tags = make("<param=tagtest.loop>");
    tags->setAutoKaigyouFlg(false);
    tags->parse();
    // Each replacement adds one "x" and brings the same tag back, so only the cap ends the work.
    // It leaves as many letters as there were replacements, with the last tag unfilled. Wrapping
    // is off because a long row of letters could otherwise gain breaks.
    EXPECT_EQ(tags->getTagStr(), repeat("x", TagString::kMaxParamReplacements) + "<param=tagtest.loop>");
    ASSERT_EQ(tags->getRuns().size(), 1u);
    EXPECT_EQ(tags->getRuns().at(0)->getStr(), repeat("x", TagString::kMaxParamReplacements))
        << "the tag left after the cap has no effect and is not shown";
}

TEST_F(TagStringTest, TheLineQueries) {
    TagString* empty = make("");
    EXPECT_TRUE(empty->parse().empty());
    // An empty text has no labels, but it still counts as one line.
    EXPECT_EQ(empty->getLineCount(), 1);
    EXPECT_FLOAT_EQ(empty->getStringWidth(), 0);

    TagString* tags = make("ab<color=1:1:1>cd<br><size=30>e");
    tags->setAutoKaigyouFlg(false);
    tags->parse();
    ASSERT_EQ(tags->getLineCount(), 2);
    EXPECT_EQ(tags->getStringList(0).size(), 2u);
    EXPECT_FLOAT_EQ(tags->getStringLineWidth(0), widthOf("ab", 20) + widthOf("cd", 20));
    EXPECT_FLOAT_EQ(tags->getStringLineHeight(1), 30);
    // A line is as high as its font size asks: 20 for the first and 30 for the second, 50
    // together.
    EXPECT_FLOAT_EQ(tags->getStringHeight(), 50);
    EXPECT_FLOAT_EQ(tags->getStringWidth(), std::max(tags->getStringLineWidth(0), tags->getStringLineWidth(1)));
}

TEST_F(TagStringTest, AMalformedByteStaysOneUnitAndTheTextAfterItStays) {
    // The byte FF never occurs in UTF-8, E3 announces three bytes but is followed by letters, and
    // 80 is a continuation byte with nothing before it. Trusting the announced length would
    // swallow the "cd". The literal is split after \xE3 because c and d are hex digits and would
    // otherwise join the escape.
    for (const std::string& text : {std::string("Hello \xFF world"), std::string("ab\xE3" "cd"),
                                    std::string("\x80<color=1:2:3>x\xE3\x81y")}) {
        TagString* tags = make(text, 200);
        tags->parse();
        EXPECT_EQ(tags->getTagStr(), text) << "fits the box: nothing breaks, nothing goes";
        std::string shown;
        for (const ColorString* run : tags->getRuns()) shown += run->getStr();
        std::string plain = text;
        // These texts hold at most one tag, so cutting from the first "<" through the first ">"
        // leaves just what should be shown.
        if (plain.find('<') != std::string::npos) plain.erase(plain.find('<'), plain.find('>') + 1 - plain.find('<'));
        EXPECT_EQ(shown, plain);
    }
    // A box one unit wide puts every unit on a line of its own.
    float box = 0;
    for (const char* unit : {"a", "b", "\xE3", "c", "d"}) box = std::max(box, widthOf(unit, 20));
    // Each unit must be wider than half the box. Then any two of them together exceed it, and
    // every unit is forced onto its own line; two narrow letters could otherwise share one.
    for (const char* unit : {"a", "b", "\xE3", "c", "d"}) ASSERT_GT(widthOf(unit, 20) * 2, box) << unit;
    TagString* narrow = make("ab\xE3" "cd", box);
    narrow->parse();
    EXPECT_EQ(narrow->getTagStr(), "a<br>b<br>\xE3<br>c<br>d");
    EXPECT_EQ(narrow->getLineCount(), 5);
}

TEST_F(TagStringTest, ACentredOrRightLineAlignsWhereverItStands) {
    // The rows cover where an alignment comes from: a tag after one or more breaks, a colour tag
    // in between that must not reset it, an unclosed centre that carries over to the next line,
    // and a later tag that replaces an earlier one.
    const struct {
        const char* text;
        int line;
        int align;  // 1 left, 2 centre, 3 right
    } cases[] = {
        {"Top<br><center>Mid", 1, 2},
        {"Top<br><right>Mid", 1, 3},
        {"Top<br><br><center>Mid", 2, 2},
        {"Top<br><right><color=1:2:3>Mid", 1, 3},
        {"<center>Top</center><br>Body", 1, 1},
        {"<center>Top<br>Body", 1, 2},
        {"<right>Top<br><left>Body", 1, 1},
        {"<right>Top", 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TagString* tags = make(c.text, 200, 100, 1);
        tags->parse();
        const float lw = tags->getStringLineWidth(c.line);
        ASSERT_GT(lw, 0);
        const float x = c.align == 1 ? 0 : c.align == 2 ? (200 - lw) / 2 : 200 - lw;
        for (const ColorString* run : tags->getStringList(c.line)) {
            // Empty runs have no text to place, so they are left out. Each row has a single run
            // with text on its line, which is why one x fits all that remain.
            if (run->getStr().empty()) continue;
            EXPECT_FLOAT_EQ(run->getStrLabel()->getOffsetX(), x) << run->getStr();
        }
    }
}

TEST_F(TagStringTest, ALoneLessThanSignIsTextAndTheLinesStillWrap) {
    const float full = widthOf("\xEF\xBC\x91", 20);
    const int perLine = static_cast<int>(200 / full);
    ASSERT_LT(perLine, 30);
    const struct {
        std::string before, after;  // around thirty full-width characters
        std::string shown;          // what the runs show before them
    } cases[] = {
        {"I <3 this", "", "I <3 this"},
        {"<", "", "<"},
        {"a<b<br>", "", "a<b"},     // the "<" of the tag after it still opens that tag
        {"x", " <", "x"},
        {"", "<3 <color=1:2:3>y", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before + "|" + c.after);
        TagString* tags = make(c.before + repeat(kFull, 30) + c.after);
        tags->parse();
        // The division is in integers. At ten characters a line, thirty would take exactly three
        // lines, so the extra text or break must lead to a fourth.
        EXPECT_GT(tags->getLineCount(), 30 / perLine) << "the lines still wrap after the sign";
        for (int line = 0; line < tags->getLineCount(); ++line) {
            // The line count alone would miss a single line that runs over, so the width of each
            // is checked too.
            EXPECT_LE(tags->getStringLineWidth(line), 200.0f) << line;
        }
        std::string shown;
        for (const ColorString* run : tags->getRuns()) shown += run->getStr();
        EXPECT_EQ(shown.substr(0, c.shown.size()), c.shown);
        if (!c.after.empty()) {
            // Two bytes are enough to find the sign: "<3" or a space and "<". The colour tag later
            // in the text must not make the sign before it vanish.
            EXPECT_NE(shown.find(c.after.substr(0, 2)), std::string::npos) << "the sign is shown";
        }
    }
}

// Hundreds of lines of every kind: headings, right-aligned ranks, empty
// lines, colour and size runs, lines that wrap, a lone "<".
std::string manyLines(int lines) {
    std::string text;
    for (int k = 0; k < lines; ++k) {
        const std::string n = std::to_string(k);
        // The break goes between lines only, so n lines hold n - 1 breaks and the count is exactly
        // n when nothing wraps.
        if (k > 0) text += "<br>";
        switch (k % 7) {
            case 0: text += "<center>\xE8\xA6\x8B\xE5\x87\xBA\xE3\x81\x97" + n + "</center>"; break;  // 見出し
            case 1: text += "<right><size=28>" + n + "</size>\xE4\xBD\x8D</right>"; break;  // 位
            // Adds nothing on purpose: with the breaks on both sides, it makes an empty line.
            case 2: break;
            case 3: text += "\xE6\x9C\xAC\xE6\x96\x87<color=255:0:0>" + n + "</color>\xE3\x81\xA8<size=14>" + kFull + kFull + "</size>" + kComma; break;
            // Gives 30 to 34 full-width characters, for example 34 at k = 4 and 31 at k = 11, so
            // the wrapped remainders differ in length.
            case 4: text += repeat(kFull, 30 + k % 5); break;
            case 5: text += "a < b " + n; break;
            default: text += "<size=24>" + kFull + "<size=30>" + n + "</size>" + kFull + "</size>"; break;
        }
    }
    return text;
}

TEST_F(TagStringTest, ManyLinesAreLaidOutAsTheLineByLineQueriesPlaceThem) {
    const struct {
        int align;
        float width, height, lineSpace;
        bool wrap;
    } cases[] = {
        {1, 300, 2000, 0, true}, {5, 300, 2000, 4, true}, {9, 480, 100, 2.5f, true}, {3, 300, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "align " << c.align << " width " << c.width);
        TagString* tags = make(manyLines(400), c.width, c.height, c.align);
        tags->setLineSpace(c.lineSpace);
        tags->setAutoKaigyouFlg(c.wrap);
        const RefVector<StringLabel> labels = tags->parse();
        ASSERT_GE(tags->getLineCount(), 400);
        if (c.wrap) ASSERT_GT(tags->getLineCount(), 400) << "some lines wrapped";
        // The reference: every line asked for its height, width and runs in turn.
        const float sw = tags->getStringWidth();
        const float sh = tags->getStringHeight();
        const int column = (c.align - 1) % 3, row = (c.align - 1) / 3;
        const float bx = column == 0 ? 0 : column == 1 ? (c.width - sw) / 2 : c.width - sw;
        // In the case with a box 100 high, the text is far taller than the box. The start is then
        // negative, and the block runs out over the top without being clamped.
        float y = row == 0 ? 0 : row == 1 ? (c.height - sh) / 2 : c.height - sh;
        size_t k = 0;
        for (int line = 0; line < tags->getLineCount(); ++line) {
            // The height is added before the runs are placed, since y is the line's bottom edge.
            y += tags->getStringLineHeight(line);
            const std::vector<ColorString*> runs = tags->getStringList(line);
            float x = bx;
            if (!runs.empty()) {
                const float lw = tags->getStringLineWidth(line);
                // The alignment of a line is that of its first run with text. If all its runs are
                // empty, the front one decides. A value other than 1, 2 or 3 leaves x at the
                // block's own offset.
                const ColorString* lead = runs.front();
                for (const ColorString* run : runs) {
                    if (run->getStr().empty()) continue;
                    lead = run;
                    break;
                }
                if (lead->getAlign() == 1) x = 0;
                if (lead->getAlign() == 2) x = (c.width - lw) / 2;
                if (lead->getAlign() == 3) x = c.width - lw;
            }
            for (const ColorString* run : runs) {
                StringLabel* label = run->getStrLabel();
                if (!label) continue;
                ASSERT_LT(k, labels.size());
                ASSERT_EQ(labels.at(k), label) << "line order, left to right: line " << line;
                // Compared exactly, not within a tolerance. The sums here have to be built up in
                // the same order as in the layout, or the last bits could differ.
                ASSERT_EQ(label->getOffsetX(), x) << "line " << line << " " << run->getStr();
                ASSERT_EQ(label->getOffsetY(), y) << "line " << line << " " << run->getStr();
                ASSERT_EQ(label->getAlign(), 7);
                x += label->getContentSize().width;
                ++k;
            }
        }
        // The loop proves that each run's label is in the list; equal counts prove that the list
        // holds no others.
        EXPECT_EQ(k, labels.size()) << "every label placed once";
    }
}

// The width the breaker counts: each character measured alone.
float countedWidth(const std::string& text, int size) {
    float sum = 0;
    // Goes byte by byte, so the text must be plain ASCII. Full-width characters are added
    // separately through the fulls count.
    for (char c : text) sum += widthOf(std::string(1, c), size);
    return sum;
}

TEST_F(TagStringTest, SpacedTextBreaksBetweenWordsAndUnspacedTextBeforeAnyCharacter) {
    const std::string red = "<color=255:0:0>";
    const float full = widthOf("\xEF\xBC\x91", 20);
    ASSERT_GT(full, 0);
    const struct {
        std::string text;
        std::string narrow;  // the box is this wide, plus `fulls` full-width characters,
        int fulls;           // less half a unit: its last character does not fit
        std::vector<std::string> lines;
    } cases[] = {
        {"The forest paths turn back", "The forest paths tu", 0, {"The forest paths", "turn back"}},
        {"turns together", "turns toget", 0, {"turns", "together"}},
        {"one two six ten", "one two s", 0, {"one two", "six ten"}},
        {"aaaa bbbb", "aaaa ", 0, {"aaaa", "bbbb"}},  // the space at the edge is the break
        {"The " + red + "forest</color> paths", "The forest pa", 0, {"The forest", "paths"}},
        {"The forest " + red + "paths</color>", "The forest pa", 0, {"The forest", "paths"}},
        {"abcdefghij", "abcdef", 0, {"abcde", "fghij"}},  // a word wider than the box still breaks
        {"go " + repeat(kFull, 3), "go ", 2, {"go " + kFull, repeat(kFull, 2)}},
        {repeat(kFull, 2) + "ab" + repeat(kFull, 2), "ab", 2, {repeat(kFull, 2), "ab" + kFull, kFull}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The half unit makes the last character of narrow just fail to fit. For "turns together"
        // the box holds "turns toge", so the break moves back to the space, which is dropped, and
        // "together" starts the next line whole. Tags take up no width in this count.
        const float width = countedWidth(c.narrow, 20) + c.fulls * full - 0.5f;
        TagString* tags = make(c.text, width);
        tags->parse();
        std::vector<std::string> lines;
        for (int line = 0; line < tags->getLineCount(); ++line) {
            std::string shown;
            // The runs of a line are joined, so a word in colour is compared as part of its line
            // and not as a line of its own.
            for (const ColorString* run : tags->getStringList(line)) shown += run->getStr();
            lines.push_back(shown);
        }
        EXPECT_EQ(lines, c.lines);
    }
}

// The result is true for a character that may not begin a line, so a break due before it goes
// after it instead. The ASCII comma and full stop are not among these marks, and neither is the
// opening bracket U+300C, although its closing partner U+300D is.
TEST_F(TagStringTest, OnlyTheFiveClosingMarksNeverStartALine) {
    const struct {
        const char* ch;
        bool noBreak;
    } cases[] = {{"\xE3\x80\x81", true},  {"\xE3\x80\x82", true}, {"\xE3\x80\x8D", true},
                 {"\xEF\xBC\x89", true},  {"\xE2\x80\x9D", true}, {"\xE3\x80\x8C", false},
                 {",", false},            {".", false},           {"\xE3\x81\x82", false}};
    for (const auto& c : cases) EXPECT_EQ(TagString::checkInsertCode(c.ch), c.noBreak) << c.ch;
}

}  // namespace
