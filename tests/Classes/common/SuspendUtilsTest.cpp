// The value texts of the suspended battle.
#include <gtest/gtest.h>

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

TEST(SuspendUtils, EscapedTextsComeBackAndPlainOnesStayByteForByte) {
    struct Case {
        const char* text;
        const char* escaped;
    } cases[] = {{"plain text", "plain text"}, {"a@b", "a%40b"}, {"50%", "50%25"}, {"@%@", "%40%25%40"}, {"", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(SuspendUtils::escapeText(c.text, "@"), c.escaped);
        EXPECT_EQ(SuspendUtils::unescapeText(c.escaped), c.text);
    }
    // A "%" not followed by two hex digits is an old, unescaped text.
    EXPECT_EQ(SuspendUtils::unescapeText("100% sure %4"), "100% sure %4");
}

}  // namespace
