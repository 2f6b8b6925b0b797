// The two list splitters and the line reader every list and CSV reader uses.
#include "common/TextLists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using text_lists::LineRule;
using text_lists::Separator;

struct SplitCase {
    const char* text;
    Separator separator;
    Strings keep;
    Strings drop;
};

TEST(TextLists, SplittersKeepOrDropEmptyPieces) {
    const SplitCase cases[] = {
        {"", ",", {""}, {}},
        {"a", ",", {"a"}, {"a"}},
        {"a,b", ",", {"a", "b"}, {"a", "b"}},
        {"a,,b", ",", {"a", "", "b"}, {"a", "b"}},
        {",a,", ",", {"", "a", ""}, {"a"}},
        {",", ",", {"", ""}, {}},
        {",,,", ",", {"", "", "", ""}, {}},
        {" ", ",", {" "}, {" "}},  // blanks are text
        {"x<br>y<br>", "<br>", {"x", "y", ""}, {"x", "y"}},
        {"bar<b>r<br", "<br>", {"bar<b>r<br"}, {"bar<b>r<br"}},  // only whole separators
        {"1//2///3", "//", {"1", "2", "/3"}, {"1", "2", "/3"}},
        {"abc", "", {"abc"}, {"abc"}},  // an empty separator never matches
        {"", "", {""}, {}},
        {"\xE3\x81\x82\xE3\x80\x81\xE3\x81\x84", "\xE3\x80\x81", {"\xE3\x81\x82", "\xE3\x81\x84"},
         {"\xE3\x81\x82", "\xE3\x81\x84"}},  // a multi-byte separator
        {"1:2|-3,,x", Separator::anyOf(":|,"), {"1", "2", "-3", "", "x"}, {"1", "2", "-3", "x"}},
        {"a/b\\c", Separator::anyOf("/\\"), {"a", "b", "c"}, {"a", "b", "c"}},
        {"a,b", Separator::anyOf(""), {"a,b"}, {"a,b"}},
        {":,", Separator::anyOf(",:"), {"", "", ""}, {}},
    };
    for (const SplitCase& c : cases) {
        EXPECT_EQ(text_lists::splitKeepEmpty(c.text, c.separator), c.keep) << "[" << c.text << "]";
        EXPECT_EQ(text_lists::splitDropEmpty(c.text, c.separator), c.drop) << "[" << c.text << "]";
    }
}

TEST(TextLists, PiecesViewTheTextAndAVisitCanStop) {
    const std::string text = "ab,cd,ef";
    std::vector<std::string_view> seen;
    EXPECT_FALSE(text_lists::forEachPiece(text, ",", [&](std::string_view piece) {
        seen.push_back(piece);
        return piece != "cd";
    }));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].data(), text.data() + 3);  // no copy: the piece is part of the text

    int count = 0;
    EXPECT_TRUE(text_lists::forEachPiece(text, ",", [&](std::string_view) { ++count; }));
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(text_lists::forEachPiece(text, ",", [](std::string_view) { return true; }));
}

struct LineCase {
    std::string bytes;
    Strings terminated;
    Strings text;
};

TEST(TextLists, LinesByEitherRule) {
    const LineCase cases[] = {
        {"", {}, {}},
        {"a", {}, {"a"}},
        {"a\n", {"a"}, {"a"}},
        {"a\nb", {"a"}, {"a", "b"}},
        {"a\r\nb\r\n", {"a\r", "b\r"}, {"a", "b"}},
        {"a\r\r\n", {"a\r\r"}, {"a"}},  // every carriage return before the feed goes
        {"\n\n", {"", ""}, {"", ""}},
        {"a\n\nb\n", {"a", "", "b"}, {"a", "", "b"}},
        {"a\n\r", {"a"}, {"a"}},  // a last rest of only carriage returns is no line
        {"a\nb\r", {"a"}, {"a", "b"}},
        {"\r\n", {"\r"}, {""}},
        {"a\rb\n", {"a\rb"}, {"a\rb"}},  // only those before the feed
        {std::string("x\0y\nz\0", 6), {std::string("x\0y", 3)}, {std::string("x\0y", 3), std::string("z\0", 2)}},
    };
    for (const LineCase& c : cases) {
        EXPECT_EQ(text_lists::readLines(c.bytes, LineRule::Terminated), c.terminated) << "[" << c.bytes << "]";
        EXPECT_EQ(text_lists::readLines(c.bytes, LineRule::Text), c.text) << "[" << c.bytes << "]";
    }
}

}  // namespace
