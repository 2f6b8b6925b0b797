// The value texts of the suspended battle.
#include <gtest/gtest.h>

#include <locale>
#include <sstream>
#include <string>

#include "common/SuspendUtils.h"

namespace {

TEST(SuspendUtils, FloatsAreWrittenAsADefaultStreamWritesThem) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {{1.5, "1.5"}, {2.0, "2"}, {1500000.0, "1.5e+06"}, {0.00002, "2e-05"},
                 {0.0001, "0.0001"}, {123456.0, "123456"}, {-3.25, "-3.25"}, {1.0 / 3.0, "0.333333"}};
    for (const Case& c : cases) EXPECT_EQ(SuspendUtils::appendCsv("x,", c.value, ","), std::string("x,") + c.text + ",");
    EXPECT_EQ(SuspendUtils::appendCsv("", 1.5f, ":"), "1.5:");
    EXPECT_EQ(SuspendUtils::appendCsv("a", -12, ","), "a-12,");
    EXPECT_EQ(SuspendUtils::appendCsv("a", "b", "#"), "ab#");
}

// The in-place forms write what the copying ones write: each value against
// a stream's own writing of it, so a record's text keeps every byte.
TEST(SuspendUtils, AppendingInPlaceWritesWhatAStreamWrites) {
    const double doubles[] = {1.5,     2.0,   1500000.0, 0.00002, 0.0001, 123456.0, -3.25,   1.0 / 3.0, 0.0,
                              -0.0,    1e300, 1e-300,    999999.5, 9999995.0, 0.1f,  1234567.0, -1e-5,  100.0,
                              // Whole numbers on both sides of the million, where "%g" turns to the exponent.
                              999999.0, -999999.0, 1000000.0, -1000000.0, 420.0, -35.0, 1e18};
    for (double v : doubles) {
        std::ostringstream stream;
        stream.imbue(std::locale::classic());
        stream << v;
        std::string text = "x,";
        SuspendUtils::appendCsvTo(text, v, ",");
        EXPECT_EQ(text, "x," + stream.str() + ",") << v;
        EXPECT_EQ(SuspendUtils::appendCsv("x,", v, ","), text) << v;
    }
    const float floats[] = {0.1f, 1.25f, 3.3333333f, -7.5f, 16777216.0f};
    for (float v : floats) {
        std::ostringstream stream;
        stream << static_cast<double>(v);
        std::string text;
        SuspendUtils::appendCsvTo(text, v, ":");
        EXPECT_EQ(text, stream.str() + ":") << v;
    }
    const long long integers[] = {0, -12, 7, 2147483647LL, -2147483648LL, 9007199254740993LL};
    for (long long v : integers) {
        std::string text = "a";
        SuspendUtils::appendCsvTo(text, v, ",");
        EXPECT_EQ(text, "a" + std::to_string(v) + ",");
        // A separator longer than the number's buffer has room for.
        const std::string longSeparator(40, ';');
        text = "a";
        SuspendUtils::appendCsvTo(text, v, longSeparator);
        EXPECT_EQ(text, "a" + std::to_string(v) + longSeparator);
    }
    std::string text = "a";
    SuspendUtils::appendCsvTo(text, -12, ",");
    SuspendUtils::appendCsvTo(text, "b", "#");
    SuspendUtils::appendCsvTo(text, static_cast<const char*>(nullptr), "#");
    SuspendUtils::appendCsvTo(text, std::string("c"), "");
    EXPECT_EQ(text, "a-12,b##c");
    std::string escaped = "kept@";
    SuspendUtils::escapeTextTo(escaped, "a@b%c", "@");
    EXPECT_EQ(escaped, "kept@a%40b%25c");
    // Other special characters on the next call: only they are escaped.
    escaped.clear();
    SuspendUtils::escapeTextTo(escaped, "a@b#c", "#");
    EXPECT_EQ(escaped, "a@b%23c");
    escaped.clear();
    SuspendUtils::escapeTextTo(escaped, "a@b#c", "");
    EXPECT_EQ(escaped, "a@b#c");
    escaped.clear();
    SuspendUtils::escapeTextTo(escaped, "a@b#c", "@");
    EXPECT_EQ(escaped, "a%40b#c");
}

TEST(SuspendUtils, EscapedTextsComeBackAndPlainOnesStayByteForByte) {
    struct Case {
        const char* text;
        const char* escaped;
    } cases[] = {{"plain text", "plain text"}, {"a@b", "a%40b"}, {"50%", "50%25"}, {"@%@", "%40%25%40"}, {"", ""},
                 // Several eight-character blocks, the special ones at and across their edges.
                 {"a plain text long enough for blocks", "a plain text long enough for blocks"},
                 {"0123456@89abcdef%0123456789abcdef@", "0123456%4089abcdef%250123456789abcdef%40"},
                 {"{\"BATTLE_UNIT_AI\":\"0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0,\"}",
                  "{\"BATTLE_UNIT_AI\":\"0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0,\"}"}};
    for (const Case& c : cases) {
        EXPECT_EQ(SuspendUtils::escapeText(c.text, "@"), c.escaped);
        EXPECT_EQ(SuspendUtils::unescapeText(c.escaped), c.text);
    }
    // More special characters than the blocks check go one by one.
    EXPECT_EQ(SuspendUtils::escapeText("0123456789#abcdef&0123456789abcdef@", "@#&"),
              "0123456789%23abcdef%260123456789abcdef%40");
    // Specials at both ends, side by side and repeated, and "%" named as a
    // special character too.
    EXPECT_EQ(SuspendUtils::escapeText("@@a%%b@", "@"), "%40%40a%25%25b%40");
    EXPECT_EQ(SuspendUtils::escapeText("#a%b@#", "@#"), "%23a%25b%40%23");
    EXPECT_EQ(SuspendUtils::escapeText("a%b@%", "%"), "a%25b@%25");
    // A "%" not followed by two hex digits is an old, unescaped text.
    EXPECT_EQ(SuspendUtils::unescapeText("100% sure %4"), "100% sure %4");
}

}  // namespace
