// Display units of UTF-8 text, flag texts, plane geometry and the stock
// actions.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "core/Scene.h"
#include "nodes/Sprite.h"
#include "ui/ActionUtils.h"
#include "ui/BitDataUtil.h"
#include "ui/CalculateUtils.h"
#include "common/StringComparator.h"

using namespace engine;
using Units = std::vector<std::string>;

namespace {

// The two-byte accent and the three-byte voiced mark let the tests below join a combining
// character of either length to the one before it.
const std::string kAcute = "\xCC\x81";          // U+0301
const std::string kVoiced = "\xE3\x82\x99";     // U+3099
const std::string kKa = "\xE3\x81\x8B";         // か

TEST(StringComparator, LeadByteLengths) {
    // The bytes stand on both sides of each change in the answer. 0x80 to 0xC1 give 0, because
    // continuation bytes and the two leads that could only begin overlong forms start no
    // character. 0xF8 to 0xFD still give 5 and 6.
    const struct {
        unsigned char byte;
        int length;
    } cases[] = {{0x00, 1}, {0x41, 1}, {0x7F, 1}, {0x80, 0}, {0xBF, 0}, {0xC0, 0}, {0xC1, 0}, {0xC2, 2},
                 {0xDF, 2}, {0xE0, 3}, {0xEF, 3}, {0xF0, 4}, {0xF7, 4}, {0xF8, 5}, {0xFB, 5}, {0xFC, 6},
                 {0xFD, 6}, {0xFE, 0}, {0xFF, 0}};
    // The cast makes a failure print the byte as a number instead of a raw character.
    for (const auto& c : cases) EXPECT_EQ(StringComparator::getBytesUTF8(c.byte), c.length) << int(c.byte);
}

TEST(StringComparator, UnitsKeepCombiningCharactersOnTheOneBefore) {
    // A literal is split after a hex escape when the next letter is itself a hex digit: "\x80cd"
    // would be read as one escape too large for a char. An accent with no base before it, at the
    // start or after ">" or a line break, is given a space to stand on.
    const struct {
        std::string text;
        Units units;
    } cases[] = {
        {"", {}},
        {"ab", {"a", "b"}},
        {"e" + kAcute, {"e" + kAcute}},
        {kAcute, {" " + kAcute}},
        {"a>" + kAcute, {"a", ">", " " + kAcute}},
        {"a\n" + kAcute + "b", {"a", "\n", " " + kAcute, "b"}},
        {kKa + kVoiced + "x", {kKa + kVoiced, "x"}},
        {"a\xE1\xB7\x80\xE2\x83\x90\xEF\xB8\xA0", {"a\xE1\xB7\x80\xE2\x83\x90\xEF\xB8\xA0"}},  // three more ranges
        {"a\xCD\xB0", {"a", "\xCD\xB0"}},                // U+0370 is past the combining range
        {"ab\x80" "cd", {"a", "b"}},                      // a stray continuation byte ends the walk
        {"ab\xE3\x81", {"a", "b"}},                       // a cut-off last character too
        {"\xF0\x9F\x98\x80!", {"\xF0\x9F\x98\x80", "!"}},  // four bytes
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringComparator::comparate(c.text), c.units) << c.text;
    }
    // The kept-list form writes the same units over whatever the list held,
    // each case after the longest text's units.
    Units kept;
    for (const auto& c : cases) {
        // The filler leaves eight units, the accented "a" and seven letters, so a shorter result
        // must also shrink the list. For the empty text none of the eight may remain.
        StringComparator::comparate("a" + kAcute + "bcdefgh", kept);
        StringComparator::comparate(c.text, kept);
        EXPECT_EQ(kept, c.units) << c.text;
    }
}

TEST(StringComparator, TheWholeWalkKeepsEveryMalformedByteAsAUnitOfItsOwn) {
    // Where comparate stops at the first malformed byte, comparateAll goes on: "ab\x80cd" gives
    // two units there and five here. A cut sequence stays together as one unit, and a combining
    // character joins even a malformed unit.
    const struct {
        std::string text;
        Units units;
    } cases[] = {
        {"ab\x80" "cd", {"a", "b", "\x80", "c", "d"}},     // a stray continuation byte
        {"a\xFF" "b", {"a", "\xFF", "b"}},                 // a byte that starts nothing
        {"ab\xE3" "cd", {"a", "b", "\xE3", "c", "d"}},     // a cut lead byte takes no ASCII after it
        {"a\xE3\x81" "b", {"a", "\xE3\x81", "b"}},        // nor does a cut sequence
        {"ab\xE3\x81", {"a", "b", "\xE3\x81"}},           // cut off by the end
        {"\xF8\x80\x80\x80\x80", {"\xF8", "\x80", "\x80", "\x80", "\x80"}},  // no five-byte forms
        {"e" + kAcute + "\xFF" + kAcute, {"e" + kAcute, "\xFF" + kAcute}},
        {kKa + kVoiced + "x", {kKa + kVoiced, "x"}},
        {"\xF0\x9F\x98\x80!", {"\xF0\x9F\x98\x80", "!"}},
    };
    for (const auto& c : cases) {
        const Units units = StringComparator::comparateAll(c.text);
        EXPECT_EQ(units, c.units) << c.text;
        // Joining the units proves that nothing is lost, repeated or added. A space put in for an
        // accent, as comparate does, would fail here.
        std::string joined;
        for (const std::string& unit : units) joined += unit;
        EXPECT_EQ(joined, c.text) << "every byte once, in order";
    }
    // The leads hold one byte of two, two of three and three of four, and each fragment must come
    // back as a single unit.
    for (const char* lead : {"\xC3", "\xE3\x82", "\xF0\x9F\x98"}) {
        EXPECT_EQ(StringComparator::comparateAll(lead), Units{lead}) << "never read past the end";
    }
}

TEST(StringComparator, ACutOffCharacterIsNeverReadPastTheEnd) {
    // The text's own buffer ends right after the lead byte: ASan sees any read past it.
    for (const char* lead : {"\xC3", "\xE3", "\xE3\x82", "\xF0\x9F\x98", "\xFC\x80"}) {
        const std::string text(lead);
        EXPECT_EQ(StringComparator::comparate(text), Units{}) << text.size();
        // Only the "x" counts, so a cut-off tail adds nothing, not even when its lead byte asks
        // for six bytes and two are there.
        EXPECT_EQ(StringComparator::getNumCharas("x" + text), 1);
    }
}

TEST(StringComparator, CountsAndCombiningTests) {
    EXPECT_EQ(StringComparator::getNumCharas("a" + kKa + "b"), 3);
    // The "b" after the bad byte is not reached, so the answer is 1 and not 2.
    EXPECT_EQ(StringComparator::getNumCharas("a\xFF" "b"), 1) << "counting stops at a byte that starts nothing";
    EXPECT_TRUE(StringComparator::isCombiningKana(kVoiced));
    EXPECT_TRUE(StringComparator::isCombiningKana("\xE3\x82\x9A"));
    EXPECT_FALSE(StringComparator::isCombiningKana(kKa));
    // U+0300 and U+036F are the two ends of one range. U+02FF lies just below it, and U+1DBF just
    // below the U+1DC0 that the unit cases above join to their "a".
    EXPECT_TRUE(StringComparator::isCombiningChar("\xCC\x80"));   // U+0300
    EXPECT_TRUE(StringComparator::isCombiningChar("\xCD\xAF"));   // U+036F
    EXPECT_FALSE(StringComparator::isCombiningChar("\xCB\xBF"));  // U+02FF
    EXPECT_FALSE(StringComparator::isCombiningChar("\xE1\xB6\xBF"));  // U+1DBF
    EXPECT_FALSE(StringComparator::isCombiningChar("a"));
    Units units;
    // With an empty list there is no earlier unit to join, so a space is made to carry the accent.
    StringComparator::combineChar(kAcute, units);
    EXPECT_EQ(units, Units{" " + kAcute});
}

TEST(BitDataUtil, FlagsByDigitFromTheHighestBit) {
    // Flag n is in digit n / 4, counted from the left, at bit n % 4 from the top. "8" is 1000, so
    // flag 0 is set and flag 3 is clear; in "01" flag 7 is the lowest bit of the second digit.
    EXPECT_EQ(BitDataUtil::getState("8", 0), "1");
    EXPECT_EQ(BitDataUtil::getState("8", 3), "0");
    EXPECT_EQ(BitDataUtil::getState("8", 4), "0") << "past the end";
    EXPECT_EQ(BitDataUtil::getState("01", 7), "1");
    EXPECT_EQ(BitDataUtil::getState("F", 2), "1") << "upper case reads too";
    EXPECT_EQ(BitDataUtil::getState("z", 0), "0") << "not a hex digit: 0";
    EXPECT_TRUE(BitDataUtil::isValid("8", 0));
    EXPECT_TRUE(BitDataUtil::isInvalid("8", 1));

    std::string text;
    // Flag 5 is the second bit of the second digit, worth 4. The empty text is first filled with
    // zeros up to that digit, which gives "04".
    EXPECT_TRUE(BitDataUtil::set(text, 5, "1"));
    EXPECT_EQ(text, "04");
    EXPECT_FALSE(BitDataUtil::set(text, 5, "1")) << "already set";
    EXPECT_EQ(text, "04");
    EXPECT_TRUE(BitDataUtil::setValid(text, 0));
    EXPECT_EQ(text, "84");
    EXPECT_TRUE(BitDataUtil::setInvalid(text, 5));
    EXPECT_EQ(text, "80");
    // The result tells whether the flag changed, not whether the text did: this call returns false
    // and still lengthens the text to four digits.
    EXPECT_FALSE(BitDataUtil::setInvalid(text, 13)) << "a clear flag past the end stays clear";
    EXPECT_EQ(text, "8000") << "padded up to the flag's digit";

    std::string upper = "FZ";
    // Clearing flag 0 takes F (1111) to 7 (0111), and setting flag 7 on a digit read as 0 gives 1.
    // Flag 4 then adds 8 for "79", and flags 5 and 6 add 4 and 2 to reach f.
    EXPECT_TRUE(BitDataUtil::set(upper, 0, "0"));
    EXPECT_TRUE(BitDataUtil::set(upper, 7, "1"));
    EXPECT_EQ(upper, "71") << "rewritten digits are lower case; a stray character counted as 0";
    EXPECT_TRUE(BitDataUtil::set(upper, 4, "1"));
    EXPECT_EQ(upper, "79");
    EXPECT_TRUE(BitDataUtil::set(upper, 5, "1"));
    EXPECT_TRUE(BitDataUtil::set(upper, 6, "1"));
    EXPECT_EQ(upper, "7f");

    std::string binary = "x";
    // The bits are added after what the string already holds, four for each digit: a is 1010 and 1
    // is 0001.
    BitDataUtil::getBinaryStr("a1", binary);
    EXPECT_EQ(binary, "x10100001");
}

TEST(BitDataUtil, NegativeFlagsReadZeroAndCannotBeSet) {
    std::string text = "ff";
    // Integer division rounds towards zero, so -1 / 4 is digit 0, which exists. Checking the
    // digit's index alone would let -1 through, and in "ff" a wrongly read bit would show as "1".
    EXPECT_EQ(BitDataUtil::getState(text, -1), "0");
    EXPECT_EQ(BitDataUtil::getState(text, -4), "0");
    EXPECT_FALSE(BitDataUtil::set(text, -1, "1"));
    EXPECT_FALSE(BitDataUtil::set(text, -5, "0"));
    EXPECT_EQ(text, "ff");
    EXPECT_FALSE(BitDataUtil::set(text, 0, "yes")) << "only \"1\" and \"0\" are values";
    EXPECT_EQ(text, "ff");
}

TEST(CalculateUtils, DigitCounts) {
    // The sign is not counted. LLONG_MIN has no positive counterpart in a long long, so simply
    // negating it would overflow.
    const struct {
        long long n;
        int digits;
    } cases[] = {{0, 1}, {-120, 3}, {99999, 5}, {9, 1}, {10, 2}, {-9, 1}, {LLONG_MAX, 19}, {LLONG_MIN, 19}};
    for (const auto& c : cases) EXPECT_EQ(CalculateUtils::GetDigit(c.n), c.digits) << c.n;
}

TEST(CalculateUtils, SegmentTests) {
    // The test is not symmetric: an end of a-b lying on c-d is a hit, but an end of c-d lying on
    // a-b is not. Swapping the two segments can therefore change the answer.
    const struct {
        Vec2 a, b, c, d;
        bool hit;
    } cases[] = {
        {{1, 0}, {1, 2}, {0, 0}, {2, 0}, true},    // a lies on c-d
        {{0, 0}, {2, 0}, {1, 0}, {1, 2}, false},   // c lies on a-b
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true},    // a plain cross
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}, false},   // parallel
        {{0, 0}, {1, 1}, {3, 0}, {3, 5}, false},   // apart
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CalculateUtils::LineAndLine(c.a, c.b, c.c, c.d), c.hit) << c.a.x << "," << c.a.y;
        EXPECT_EQ(CalculateUtils::LineAndLine(c.a.x, c.a.y, c.b.x, c.b.y, c.c.x, c.c.y, c.d.x, c.d.y), c.hit);
    }
}

TEST(CalculateUtils, RectanglesPointsAndDistances) {
    EXPECT_TRUE(CalculateUtils::RectAndRect(Rect(0, 0, 10, 10), Rect(10, 0, 5, 5))) << "a shared edge touches";
    EXPECT_FALSE(CalculateUtils::RectAndRect(Rect(0, 0, 10, 10), Rect(10.5f, 0, 5, 5)));
    EXPECT_TRUE(CalculateUtils::RectAndLine(Rect(0, 0, 10, 10), Vec2(5, 5), Vec2(50, 50))) << "p inside";
    EXPECT_TRUE(CalculateUtils::RectAndLine(Rect(0, 0, 10, 10), Vec2(-5, 5), Vec2(5, 5))) << "crosses an edge";
    // At x = 0 this segment is already at y = 12.5, above the rectangle's top at 10.
    EXPECT_FALSE(CalculateUtils::RectAndLine(Rect(0, 0, 10, 10), Vec2(-5, 5), Vec2(5, 20))) << "passes it by";
    EXPECT_FALSE(CalculateUtils::RectAndLine(Rect(0, 0, 10, 10), Vec2(20, 20), Vec2(30, 20)));
    // Around (10, 10) with 5 x 5: the halves are 2, so the corner is (8, 8).
    EXPECT_TRUE(CalculateUtils::RectAndLine(Vec2(10, 10), 5, 5, Vec2(13, 13), Vec2(40, 40)));
    // With halves of 2.5 the left side would be at 7.5 and this line would touch it. With 2 it is
    // at 8, and the line misses.
    EXPECT_FALSE(CalculateUtils::RectAndLine(Vec2(10, 10), 5, 5, Vec2(7.5f, 10), Vec2(7.5f, 40)));
    EXPECT_FLOAT_EQ(CalculateUtils::sqrt(Vec2(1, 1), Vec2(4, 5)), 5);
    // The angle is in degrees from the x axis. The cosine of 90 degrees is not exactly 0 in
    // floating point, hence the tolerance.
    const Vec2 up = CalculateUtils::getAngleLengthPoint(90, 2);
    EXPECT_NEAR(up.x, 0, 1e-5);
    EXPECT_NEAR(up.y, 2, 1e-5);
    EXPECT_EQ(CalculateUtils::lineCenter(Vec2(0, 10), Vec2(4, 2)), Vec2(2, 6));
}

// Puts one sprite in a running scene and lets a test name moments in seconds since the start, so
// an action can be sampled at points along its course.
class ActionUtilsTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        useView(640, 1136);
        Scene* scene = runScene();
        node = Sprite::create();
        scene->addChild(node);
    }
    // Steps until `seconds` of frames have passed since the start.
    void until(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not
        // lose one. Only the difference from the last moment is stepped: 0.05 s is frame 3, and
        // going on to 1.4 s steps 81 more to frame 84. The moments in a test must therefore rise.
        const int frame = static_cast<int>(seconds * 60 + 0.5f);
        stepFrames(frame - _frames);
        _frames = frame;
    }
    Sprite* node = nullptr;
    int _frames = 0;
};

// The sprite should come back at frame 90. The samples at frames 84 and 96 leave six frames on
// either side, so the test does not hang on the exact frame.
TEST_F(ActionUtilsTest, TheAppearActionHidesForOneAndAHalfSeconds) {
    node->runAction(ActionUtils::createAppearAction());
    until(0.05f);
    EXPECT_FALSE(node->isVisible());
    until(1.4f);
    EXPECT_FALSE(node->isVisible());
    until(1.6f);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionUtilsTest, FlashingFadesInThenOutForEverAfterEachPause) {
    // The action starts with its pause, so the first check reads the opacity set here.
    node->setOpacity(0);
    node->runAction(ActionUtils::createFlashingAnime(1));  // pause 1 s, in 0.3 s, out 0.6 s
    until(0.9f);
    EXPECT_EQ(node->getOpacity(), 0);
    // At 1.2 s the fade in is two thirds done, about 170 of 255. At 1.6 s the fade out is half
    // done, about 128. One round lasts 1.9 s, so 2.5 s falls in the second pause and 3.1 s in the
    // second fade in. The wide bounds allow for a frame or two of drift.
    until(1.2f);
    EXPECT_GT(node->getOpacity(), 100);
    EXPECT_LT(node->getOpacity(), 255);
    until(1.6f);
    EXPECT_GT(node->getOpacity(), 60);
    EXPECT_LT(node->getOpacity(), 200);
    until(2.5f);
    EXPECT_EQ(node->getOpacity(), 0) << "the second pause";
    until(3.1f);
    EXPECT_GT(node->getOpacity(), 100) << "and again";
}

TEST_F(ActionUtilsTest, OtherModesFadeOutFirst) {
    node->setOpacity(255);
    node->runAction(ActionUtils::createFlashingAnime2(2));  // pause 0.1 s, out 0.8 s, in 0.8 s
    // 0.5 s is halfway through the fade out, about 128. 0.95 s is 0.05 s into the fade in, about
    // 16, and 1.65 s is 0.05 s before its end, about 239.
    until(0.5f);
    EXPECT_GT(node->getOpacity(), 60);
    EXPECT_LT(node->getOpacity(), 200);
    until(0.95f);
    EXPECT_LT(node->getOpacity(), 20);
    until(1.65f);
    EXPECT_GT(node->getOpacity(), 230);
}

}  // namespace
