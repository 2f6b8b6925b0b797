// The typed-text rules: counting by the first byte, the password form,
// replacement that scans on, and the forbidden characters and emoji.
#include <gtest/gtest.h>

#include <string>

#include "ui/TextInputUtils.h"

namespace {

struct CountCase {
    const char* text;
    int count;
};

TEST(TextInputUtils, CountsCharactersByTheirFirstByte) {
    const CountCase cases[] = {
        {"", 0},
        {"abc", 3},
        {"\xE3\x81\x82\xE3\x81\x84", 2},         // two kana
        {"\xEF\xBB\xBF" "ab", 2},                 // the byte-order mark is not counted
        {"a\xC3\xA9", 2},                         // a two-byte letter
        {"\xF0\x9F\x98\x80x", 2},                 // a four-byte emoji
        {"a\xE3\x81", 1},                         // a character cut short is dropped
        {"\x80" "a", 2},                          // a stray continuation byte is one
    };
    for (const CountCase& c : cases) EXPECT_EQ(TextInputUtils::count(c.text), c.count) << c.text;
}

TEST(TextInputUtils, APasswordIsAsciiLettersAndDigitsOnly) {
    EXPECT_TRUE(TextInputUtils::checkPassword(""));
    EXPECT_TRUE(TextInputUtils::checkPassword("abc123XYZ"));
    EXPECT_FALSE(TextInputUtils::checkPassword("abc-123"));
    EXPECT_FALSE(TextInputUtils::checkPassword("ab c"));
    EXPECT_FALSE(TextInputUtils::checkPassword("\xEF\xBC\xA1"));  // a fullwidth A
}

TEST(TextInputUtils, ReplaceScansOnAfterEachReplacement) {
    const std::string ideographic = "\xE3\x80\x80";
    EXPECT_EQ(TextInputUtils::replace(ideographic + ideographic + ideographic, ideographic, " "), "   ");
    EXPECT_EQ(TextInputUtils::replace("a b c", " ", ""), "abc");
    EXPECT_EQ(TextInputUtils::replace("aa", "a", "aa"), "aaaa");  // `to` holding `from` ends
    EXPECT_EQ(TextInputUtils::replace("abc", "", "x"), "abc");
}

struct NgCase {
    const char* text;
    bool ng;
};

TEST(TextInputUtils, ForbiddenCharactersAndEmojiAreFound) {
    const NgCase cases[] = {
        {"abc", false},
        {"a>b", true},
        {"a<b", true},
        {"a\\b", true},
        {"a\"b", true},
        {"\xE2\x98\x85", true},              // the black star
        {"\xF0\x9F\x98\x80", true},          // a face
        {"\xE3\x80\x80\xE3\x80\x81\xE3\x80\x82", false},  // ideographic space, comma, full stop
        {"\xE3\x80\x8C", true},              // a corner bracket
        {"\xE3\x84\xB1", true},              // U+3131
        {"\xE3\x81\x82\xE4\xB8\x80", false}, // kana and kanji
    };
    for (const NgCase& c : cases) EXPECT_EQ(TextInputUtils::checkNgWord(c.text), c.ng) << c.text;
    EXPECT_EQ(TextInputUtils::getNgWords(), (std::vector<std::string>{"<", ">", "\\", "\""}));
}

}  // namespace
