/*
 * Pins the text helpers of CommonUtils, mostly through tables of input and expected output.
 * Strings are UTF-8, and counting, width and masking work on characters, not bytes. The split
 * forms keep empty pieces and the parse forms drop them, so the two families differ in how many
 * results they give for the same text. The int forms read the leading number of a piece and give 0
 * where there is none.
 */
#include "common/CommonUtils.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using Ints = std::vector<int>;

// Each of these constants is one code point of three UTF-8 bytes; written as escapes, they do not
// depend on the encoding the source is read in.
const std::string kFullZero = "\xEF\xBC\x90";   // ０
const std::string kFullSeven = "\xEF\xBC\x97";  // ７
const std::string kKa = "\xE3\x81\x8B";         // か
const std::string kVoicing = "\xE3\x82\x99";    // combining voicing mark

TEST(CommonUtilsText, StringFormatZeroFill) {
    struct Case { long long value; int width; const char* expected; };
    // The width is a minimum that counts the sign, and zeros go in front of the sign: -5 at width
    // 3 is "0-5". Longer numbers are not cut, and a width of 0 or less adds nothing.
    const Case cases[] = {
        {7, 3, "007"}, {123, 2, "123"}, {123, 3, "123"}, {0, 2, "00"},
        {-5, 3, "0-5"}, {-5, 2, "-5"}, {-123, 6, "00-123"}, {42, 0, "42"}, {42, -1, "42"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommonUtils::stringFormat(c.value, c.width), c.expected) << c.value << " w" << c.width;
    }
}

TEST(CommonUtilsText, ZenkakuTurnsOnlyDigitsFullWidth) {
    std::string out = CommonUtils::stringToZenkaku("ab07");
    // Two ASCII letters of one byte and two full-width digits of three bytes make 8.
    EXPECT_EQ(out.size(), 8u);
    EXPECT_EQ(out, "ab" + kFullZero + kFullSeven);
    EXPECT_EQ(CommonUtils::stringToZenkaku(kKa + "-"), kKa + "-");
    EXPECT_EQ(CommonUtils::stringToZenkaku(""), "");
}

TEST(CommonUtilsText, HexToUIIntWrapsAndReadsBothCases) {
    EXPECT_EQ(CommonUtils::hexToUIInt("0"), 0u);
    EXPECT_EQ(CommonUtils::hexToUIInt("ff"), 255u);
    EXPECT_EQ(CommonUtils::hexToUIInt("DeadBeef"), 0xDEADBEEFu);
    EXPECT_EQ(CommonUtils::hexToUIInt("123456789"), 0x23456789u);  // modulo 2^32
    EXPECT_EQ(CommonUtils::hexToUIInt(""), 0u);
    EXPECT_EQ(CommonUtils::hexToUIInt(nullptr), 0u);
}

TEST(CommonUtilsText, StrReplaceNeverRescansInsertedText) {
    // The search goes on behind the inserted text: three a's become six. Scanning the insertion
    // again would find a new "a" each time and not end.
    EXPECT_EQ(CommonUtils::strReplace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(CommonUtils::strReplace("abab", "ab", "b"), "bb");
    // An empty search text matches nothing and leaves the input as it is.
    EXPECT_EQ(CommonUtils::strReplace("xyz", "", "q"), "xyz");
    EXPECT_EQ(CommonUtils::strReplace("a<br>b<br>", "<br>", "\n"), "a\nb\n");
    EXPECT_EQ(CommonUtils::strReplace("aaaa", "aa", ""), "");
}

TEST(CommonUtilsText, SplitKeepsEmptyPieces) {
    struct Case { const char* text; const char* delimiter; Strings expected; };
    // The delimiter is matched as one whole string, from the left: "1//2///3" is cut at the first
    // two slashes of the three, leaving "/3". Empty text gives one empty piece, and an empty
    // delimiter leaves the text whole.
    const Case cases[] = {
        {"", ",", {""}},
        {"a", ",", {"a"}},
        {"a,,b", ",", {"a", "", "b"}},
        {",a,", ",", {"", "a", ""}},
        {"x<br>y", "<br>", {"x", "y"}},
        {"bar<b>r<br", "<br>", {"bar<b>r<br"}},
        {"1//2///3", "//", {"1", "2", "/3"}},
        {"abc", "", {"abc"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommonUtils::split(c.text, c.delimiter), c.expected) << c.text;
    }
    // The form that fills a list replaces its old contents; "stale" must be gone afterwards.
    Strings list = {"stale"};
    CommonUtils::split("p q", " ", list);
    EXPECT_EQ(list, (Strings{"p", "q"}));
}

TEST(CommonUtilsText, SplitIntAndParseIntList) {
    // The empty middle piece becomes 0 here, while parseIntList on the next line leaves it out, so
    // positions match only in the splitInt result.
    EXPECT_EQ(CommonUtils::splitInt("1,,3", ","), (Ints{1, 0, 3}));
    EXPECT_EQ(CommonUtils::parseIntList("1,,3", ","), (Ints{1, 3}));
    EXPECT_EQ(CommonUtils::splitInt("", ","), (Ints{0}));
    EXPECT_EQ(CommonUtils::splitInt("4,", ","), (Ints{4, 0}));
    // Unlike in split, each character of the delimiter text separates by itself. "x" has no number
    // and gives 0, and "7y" gives 7.
    EXPECT_EQ(CommonUtils::splitInt("1:2|-3,x,7y", ":|,"), (Ints{1, 2, -3, 0, 7}));
    Ints list = {9, 9};
    CommonUtils::splitInt("5", ",", list);
    EXPECT_EQ(list, (Ints{5}));
    EXPECT_EQ(CommonUtils::parseIntList("10 20", " ,"), (Ints{10, 20}));
}

TEST(CommonUtilsText, ParseListDropsEmptyRuns) {
    struct Case { const char* text; const char* delimiters; Strings expected; };
    // Every character of the delimiter text separates on its own. Two blanks are kept as a piece
    // when blank is no delimiter, although a single one is dropped.
    const Case cases[] = {
        {",,,", ",", {}},
        {"", ",", {}},
        {" ", ",", {}},   // a lone blank is empty whatever the delimiters
        {",", "|", {}},   // and so is a lone comma
        {",a,,b,", ",", {"a", "b"}},
        {"a b|c", " |", {"a", "b", "c"}},
        {"  ", ",", {"  "}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommonUtils::parseList(c.text, c.delimiters), c.expected) << "[" << c.text << "]";
    }
}

TEST(CommonUtilsText, CharacterCountAndWidth) {
    EXPECT_EQ(CommonUtils::getStringLength(""), 0);
    EXPECT_EQ(CommonUtils::getStringLength("abc"), 3);
    EXPECT_EQ(CommonUtils::getStringLength(kKa + "a" + kFullZero), 3);
    // A kana and a following combining voicing mark are one character.
    EXPECT_EQ(CommonUtils::getStringLength(kKa + kVoicing + "b"), 2);
    EXPECT_EQ(CommonUtils::getStringLength("\xF0\x9F\x98\x80"), 1);  // four-byte character
    // A Latin letter takes two thirds of the font size and a kana all of it: at 30, "ab" is 20 +
    // 20 = 40 and a kana with "a" is 30 + 20 = 50.
    EXPECT_EQ(CommonUtils::getStringWidth("ab", 24), 32);
    EXPECT_EQ(CommonUtils::getStringWidth("ab", 30), 40);
    EXPECT_EQ(CommonUtils::getStringWidth(kKa + "a", 30), 50);
    EXPECT_EQ(CommonUtils::getStringWidth(kKa + kVoicing, 24), 24);
    EXPECT_EQ(CommonUtils::getStringWidth("a", 25), 16) << "16.67 truncated";
    EXPECT_EQ(CommonUtils::getStringLength("e\xCC\x81x"), 2) << "a combining accent counts with its letter";
    EXPECT_EQ(CommonUtils::getStringLength("ab\xE3\x81"), 2) << "a cut-off last character is not counted";
}

TEST(CommonUtilsText, ReplaceStringMasksEnclosedParts) {
    // The brackets vanish and each enclosed character becomes one mask. With an empty mask only
    // the brackets go and the enclosed text stays.
    EXPECT_EQ(CommonUtils::replaceString("ab<cd>ef", "*", "<", ">"), "ab**ef");
    EXPECT_EQ(CommonUtils::replaceString("ab<cd>ef", "", "<", ">"), "abcdef");
    EXPECT_EQ(CommonUtils::replaceString("<" + kKa + kKa + ">!", "?", "<", ">"), "?" "?!");
    EXPECT_EQ(CommonUtils::replaceString("plain", "*", "<", ">"), "plain");
    // A piece with two close brackets contributes nothing.
    EXPECT_EQ(CommonUtils::replaceString("a<b>c>d", "*", "<", ">"), "a");
}

TEST(CommonUtilsText, NameTrimmingNoticeUsesFullWidthLengths) {
    const std::string one = "\xEF\xBC\x91", two = "\xEF\xBC\x92", nine = "\xEF\xBC\x99";
    // <length1> becomes the given limit and <length2> the limit plus one: 9 yields 9 and 10, and 1
    // yields 2 at both places below.
    EXPECT_EQ(CommonUtils::getNameTrimingNoticeMessage("max <length1>, min <length2>", 9),
              "max " + nine + ", min " + one + kFullZero);
    EXPECT_EQ(CommonUtils::getNameTrimingNoticeMessage("<length2><length2>", 1), two + two);
}

TEST(CommonUtilsText, SwitchInfoBitFlags) {
    // Flags count from the highest bit of the first hex digit: "8" is 1000, so flag 0 is set. Flag
    // 4 would need a second digit and reads as false.
    EXPECT_TRUE(CommonUtils::getSwitchInfoBitFlag("8", 0));
    EXPECT_FALSE(CommonUtils::getSwitchInfoBitFlag("8", 1));
    EXPECT_FALSE(CommonUtils::getSwitchInfoBitFlag("8", 4));
    // "1" = 0001: only the last flag of the digit; "a" = 1010.
    const std::string bits = "1a";
    // Flag i is in digit i / 4, at place i % 4 from the top: flag 6 is the third bit of "a", which
    // is 1.
    const bool expected[] = {false, false, false, true, true, false, true, false};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(CommonUtils::getSwitchInfoBitFlag(bits, i), expected[i]) << i;
    EXPECT_TRUE(CommonUtils::getSwitchInfoBitFlag("F", 3));
    EXPECT_FALSE(CommonUtils::getSwitchInfoBitFlag("", 0));
    EXPECT_FALSE(CommonUtils::getSwitchInfoBitFlag("F", -1));
}

TEST(CommonUtilsText, QueryMap) {
    using Map = std::map<std::string, std::string>;
    EXPECT_EQ(CommonUtils::getQueryMap("a=1&b=2"), (Map{{"a", "1"}, {"b", "2"}}));
    // The last value of a repeated key wins.
    EXPECT_EQ(CommonUtils::getQueryMap("a=1&a=3"), (Map{{"a", "3"}}));
    // Only the first "=" separates key and value, so a value may contain more of them or be empty.
    EXPECT_EQ(CommonUtils::getQueryMap("url=x=y&n="), (Map{{"url", "x=y"}, {"n", ""}}));
    EXPECT_EQ(CommonUtils::getQueryMap("k=v&"), (Map{{"k", "v"}}));
    EXPECT_EQ(CommonUtils::getQueryMap(""), Map{});
}

TEST(CommonUtilsText, ToIntReadsLeadingNumber) {
    EXPECT_EQ(CommonUtils::toInt("12ab"), 12);
    EXPECT_EQ(CommonUtils::toInt("ab12"), 0);
    EXPECT_EQ(CommonUtils::toInt(" -7"), -7);
    // A number too large for int stops at the largest int and does not wrap.
    EXPECT_EQ(CommonUtils::toInt("99999999999"), 2147483647);
}

}  // namespace
