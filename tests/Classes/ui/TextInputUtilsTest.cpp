// The typed-text rules: what each mode keeps, the character count with its
// byte-order mark and cut-short ends, the password form, replacement and the
// forbidden characters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/TextInputUtils.h"

namespace {

std::string repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

const std::string kBom = "\xEF\xBB\xBF";

struct FilterCase {
    const char* what;
    std::string text;
    int maxCount;
    int mode;
    std::string expected;
};

TEST(TextInputUtils, FilterKeepsWhatEachModeAllows) {
    const std::vector<FilterCase> cases = {
        {"twelve kanji, at most ten, name mode", repeat("漢", 12), 10, 1, repeat("漢", 10)},
        {"fullwidth letters and digits pass in the name mode", "ａｂｃ１２３", 20, 1, "ａｂｃ１２３"},
        {"fullwidth letters and digits go in the ASCII mode", "ａｂｃ１２３", 20, 3, ""},
        {"the number mode keeps ASCII digits only", "a1b2ｃ3", 20, 2, "123"},
        {"the ASCII mode keeps letters and digits", "ab-12 z", 20, 3, "ab12z"},
        {"the free mode keeps symbols and drops emoji", "a<b>\xF0\x9F\x98\x80★c", 20, 0, "a<b>c"},
        {"a mode outside 1 to 4 is free", "a<b", 20, 9, "a<b"},
        {"the no-symbol mode drops the seven symbols only", "a'*>,<#\"b-c d", 20, 4, "ab-c d"},
        {"rare kana pass only in the free mode", "ゔかゕゖ", 20, 4, "か"},
        {"rare kana in the free mode", "ゔか", 20, 0, "ゔか"},
        {"halfwidth katakana and kana pass in the name mode", "ｱｲあア", 20, 1, "ｱｲあア"},
        {"ideographic space and full stop are dropped in the name mode", "あ　。い", 20, 1, "あい"},
        {"dropped characters do not count toward the limit", "-a-b-c", 2, 3, "ab"},
        {"a leading byte-order mark is not copied", kBom + "ab", 20, 0, "ab"},
        {"a character cut short is dropped", "ab\xE6\xBC", 20, 0, "ab"},
        {"a stray continuation byte is one character", "a\x80" "b", 20, 0, "a\x80" "b"},
        {"a limit of zero keeps nothing", "abc", 0, 0, ""},
    };
    for (const FilterCase& c : cases)
        EXPECT_EQ(TextInputUtils::filterText(c.text, c.maxCount, c.mode), c.expected) << c.what;
}

TEST(TextInputUtils, CountFollowsTheBoundaryRule) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"", 0},
        {"abc", 3},
        {repeat("漢", 12), 12},
        {kBom + "あい", 2},
        {kBom, 0},
        {"a" + kBom, 2},  // only a leading mark is skipped
        {"\xF0\x9F\x98\x80x", 2},
        {"ab\xF0\x9F\x98", 2},  // cut short
        {"\x80\x80", 2},
        {"\xC3\xA9\xC3", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(TextInputUtils::count(c.first), c.second) << c.first;
    EXPECT_EQ(TextInputUtils::charLength(0xF8), 5);
    EXPECT_EQ(TextInputUtils::charLength(0xFC), 6);
    EXPECT_EQ(TextInputUtils::charLength(0xBF), 1);
}

TEST(TextInputUtils, PasswordIsLettersAndDigitsOnly) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"abc-123", false}, {"abc123", true}, {"", true}, {"ABCxyz09", true},
        {"abc 123", false}, {"ａｂｃ", false}, {kBom + "abc", true},
    };
    for (const auto& c : cases) EXPECT_EQ(TextInputUtils::checkPassword(c.first), c.second) << c.first;
}

TEST(TextInputUtils, ReplaceScansOnAfterEachInsertion) {
    EXPECT_EQ(TextInputUtils::replace("　　　", "　", " "), "   ");
    EXPECT_EQ(TextInputUtils::replace("abc", "", "x"), "abc");
    EXPECT_EQ(TextInputUtils::replace("aa", "a", "aa"), "aaaa");
    EXPECT_EQ(TextInputUtils::replace("a b　c", " ", ""), "ab　c");
}

TEST(TextInputUtils, NgWordsAreTheForbiddenCharactersAndEmoji) {
    EXPECT_EQ(TextInputUtils::getNgWords(), (std::vector<std::string>{"<", ">", "\\", "\""}));
    const std::vector<std::pair<std::string, bool>> cases = {
        {"black★star", true},
        {"a>b", true},
        {"back\\slash", true},
        {"say \"hi\"", true},
        {"\xF0\x9F\x8D\xA3", true},   // U+1F363
        {"〃", true},                 // U+3003
        {"㈱", true},                 // U+3231
        {"、。　", false},
        {"普通の名前", false},
        {"⺀", false},                // U+2E80, past the symbol blocks
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(TextInputUtils::checkNgWord(c.first), c.second) << c.first;
    EXPECT_TRUE(TextInputUtils::checkEmoji("x★"));
    EXPECT_FALSE(TextInputUtils::checkEmoji("x>"));
}

}  // namespace
