// The one number rule every reader of the game converts through.
#include "common/TextNumbers.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <limits>
#include <locale>
#include <random>
#include <string>

namespace {

using text_numbers::readDouble;
using text_numbers::readFloat;
using text_numbers::readInt;
using text_numbers::readInt64;
using text_numbers::readIntLiteral;
using text_numbers::readUInt;
using text_numbers::readUInt64;
using text_numbers::readWholeInt;

struct IntCase {
    const char* text;
    int asInt;
    long long asInt64;
};

TEST(TextNumbers, IntegersClampToTheTypeAndIgnoreWhatFollows) {
    const IntCase cases[] = {
        {"0", 0, 0},
        {"42", 42, 42},
        {"+42", 42, 42},
        {"-42", -42, -42},
        {"007", 7, 7},
        {"-0", 0, 0},
        {"  7", 7, 7},
        {"\t\n\v\f\r -8", -8, -8},  // every C blank
        {"2147483647", INT_MAX, INT_MAX},
        {"-2147483648", INT_MIN, INT_MIN},
        {"2147483648", INT_MAX, 2147483648LL},
        {"-2147483649", INT_MIN, -2147483649LL},
        {"4294967297", INT_MAX, 4294967297LL},
        {"9223372036854775807", INT_MAX, LLONG_MAX},
        {"-9223372036854775808", INT_MIN, LLONG_MIN},
        {"9223372036854775808", INT_MAX, LLONG_MAX},
        {"-9223372036854775809", INT_MIN, LLONG_MIN},
        {"99999999999999999999", INT_MAX, LLONG_MAX},
        {"-99999999999999999999", INT_MIN, LLONG_MIN},
        {"12ab", 12, 12},
        {"12.9", 12, 12},
        {"1e5", 1, 1},
        {"5,6", 5, 5},
        {"0x1F", 0, 0},
        {"-7 8", -7, -7},
        {"ab", 0, 0},
        {"ab12", 0, 0},
        {"", 0, 0},
        {" ", 0, 0},
        {"+", 0, 0},
        {"-", 0, 0},
        {"- 3", 0, 0},
        {"+-3", 0, 0},
        {"--3", 0, 0},
        {"\xEF\xBC\x91\xEF\xBC\x92", 0, 0},  // full-width digits are no digits
    };
    for (const IntCase& c : cases) {
        EXPECT_EQ(readInt(c.text), c.asInt) << "[" << c.text << "]";
        EXPECT_EQ(readInt64(c.text), c.asInt64) << "[" << c.text << "]";
    }
    const std::string manyDigits(400, '9');
    EXPECT_EQ(readInt(manyDigits), INT_MAX);
    EXPECT_EQ(readInt64("-" + manyDigits), LLONG_MIN);
    EXPECT_EQ(readInt(std::string(300, '0') + "12"), 12);
}

TEST(TextNumbers, UnsignedReadsHoldNegativesAtZero) {
    const struct {
        const char* text;
        unsigned asUInt;
        unsigned long long asUInt64;
    } cases[] = {
        {"4294967295", UINT_MAX, 4294967295ULL},
        {"4294967296", UINT_MAX, 4294967296ULL},
        {"18446744073709551615", UINT_MAX, ULLONG_MAX},
        {"18446744073709551616", UINT_MAX, ULLONG_MAX},
        {"-1", 0, 0},
        {"-99999999999999999999", 0, 0},
        {"-0", 0, 0},
        {"+12x", 12, 12},
        {"x", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readUInt(c.text), c.asUInt) << c.text;
        EXPECT_EQ(readUInt64(c.text), c.asUInt64) << c.text;
    }
}

TEST(TextNumbers, OnlyTheViewIsRead) {
    // A piece of a longer text: the digits after its end do not count.
    const std::string text = "123456";
    EXPECT_EQ(readInt(std::string_view(text).substr(0, 3)), 123);
    EXPECT_EQ(readInt64(std::string_view(text).substr(2, 2)), 34);
    EXPECT_EQ(readDouble(std::string_view("2.75").substr(0, 3)), 2.7);
    EXPECT_EQ(readFloat(std::string_view("1e10").substr(0, 2)), 1.0f);
    EXPECT_EQ(readInt(std::string_view()), 0);
}

// A text of up to maxLength - 1 letters of the alphabet.
std::string randomText(std::mt19937& random, const std::string& alphabet, int maxLength) {
    std::string text;
    const int length = static_cast<int>(random() % static_cast<unsigned>(maxLength));
    for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
    return text;
}

int clampToInt(long long v) { return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v); }

// The C library's reading, which holds at the long long limits as the rule
// does: on any text the two agree, so every in-range result of the old
// strtoll-based readers stays.
TEST(TextNumbers, AgreesWithStrtollOnRandomTexts) {
    std::mt19937 random(20240611u);
    for (int n = 0; n < 20000; ++n) {
        const std::string text = randomText(random, " \t+-0123456789x.e", 24);
        errno = 0;
        const long long expected = std::strtoll(text.c_str(), nullptr, 10);
        ASSERT_EQ(readInt64(text), expected) << "[" << text << "]";
        ASSERT_EQ(readInt(text), clampToInt(expected)) << "[" << text << "]";
    }
}

TEST(TextNumbers, LiteralsReadHexAfter0xAndOctalAfterALeadingZero) {
    const struct { const char* text; int value; } cases[] = {
        {"010", 8},   {"0x10", 16},  {"0X1f", 31},        {"16", 16},          {" -0x10", -16}, {"+017", 15},
        {"09", 0},    {"0x", 0},     {"0xg", 0},          {"", 0},             {"x10", 0},      {"0", 0},
        {"12&3", 12}, {"0x7fffffffff", INT_MAX}, {"-0x80000000", INT_MIN}, {"-099999999999", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(readIntLiteral(c.text), c.value) << "[" << c.text << "]";
}

TEST(TextNumbers, LiteralsAgreeWithStrtolOfBaseZero) {
    std::mt19937 random(20240612u);
    for (int n = 0; n < 20000; ++n) {
        const std::string text = randomText(random, " +-0123456789xXabfg", 16);
        ASSERT_EQ(readIntLiteral(text), clampToInt(std::strtoll(text.c_str(), nullptr, 0))) << "[" << text << "]";
    }
}

TEST(TextNumbers, AWholeIntegerIsTheSignAndDigitsAlone) {
    const struct {
        const char* text;
        bool whole;
        int value;
    } cases[] = {
        {"12", true, 12},          {"-3", true, -3},        {"+7", true, 7},
        {"0", true, 0},            {"2147483647", true, INT_MAX}, {"-2147483648", true, INT_MIN},
        {"2147483648", false, 0},  {"-2147483649", false, 0}, {"99999999999", false, 0},
        {"", false, 0},            {"-", false, 0},         {"+", false, 0},
        {" 10", false, 0},         {"10 ", false, 0},       {"12ab", false, 0},
        {"abc", false, 0},         {"1.0", false, 0},
    };
    for (const auto& c : cases) {
        int out = -99;
        EXPECT_EQ(readWholeInt(c.text, &out), c.whole) << "[" << c.text << "]";
        EXPECT_EQ(out, c.whole ? c.value : -99) << "[" << c.text << "] leaves out untouched when not whole";
    }
}

struct FloatCase {
    const char* text;
    double asDouble;
    float asFloat;
};

TEST(TextNumbers, FloatsReadDecimalsAndGiveZeroForTheRest) {
    const FloatCase cases[] = {
        {"2.5", 2.5, 2.5f},
        {"+3.", 3.0, 3.0f},
        {".5", 0.5, 0.5f},
        {"-.5e1", -5.0, -5.0f},
        {"1e2", 100.0, 100.0f},
        {"1E+2", 100.0, 100.0f},
        {"25e-1", 2.5, 2.5f},
        {"00012", 12.0, 12.0f},
        {"\t -7", -7.0, -7.0f},
        {" -0.25x", -0.25, -0.25f},
        {"1.5.3", 1.5, 1.5f},
        {"1e5e3", 1e5, 1e5f},
        {"1e", 1.0, 1.0f},    // an exponent mark without digits is junk after the number
        {"1e+", 1.0, 1.0f},
        {"1e-x", 1.0, 1.0f},
        {"5,5", 5.0, 5.0f},   // a comma is never a decimal point
        {"0x10", 0.0, 0.0f},  // no hexadecimal
        {"0x1p3", 0.0, 0.0f},
        {"inf", 0.0, 0.0f},
        {"-infinity", 0.0, 0.0f},
        {"nan", 0.0, 0.0f},
        {"1e400", 0.0, 0.0f},  // not finite in either type
        {"-1e400", 0.0, 0.0f},
        {"1e39", 1e39, 0.0f},  // finite as a double only
        {"-1e39", -1e39, 0.0f},
        {"1e-400", 0.0, 0.0f},  // below the smallest: nothing
        {"", 0.0, 0.0f},
        {".", 0.0, 0.0f},
        {"+", 0.0, 0.0f},
        {"-", 0.0, 0.0f},
        {"e5", 0.0, 0.0f},
        {"- 5", 0.0, 0.0f},
        {"+-5", 0.0, 0.0f},
        {"abc", 0.0, 0.0f},
    };
    for (const FloatCase& c : cases) {
        EXPECT_EQ(readDouble(c.text), c.asDouble) << "[" << c.text << "]";
        EXPECT_EQ(readFloat(c.text), c.asFloat) << "[" << c.text << "]";
    }
    // Rounded once, to the nearest of the type.
    EXPECT_EQ(readFloat("0.1"), 0.1f);
    EXPECT_EQ(readDouble("0.1"), 0.1);
    EXPECT_EQ(readFloat("3.4028234e38"), std::numeric_limits<float>::max());
    EXPECT_EQ(readDouble("4.9406564584124654e-324"), std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(readDouble(std::string(200, '1') + ".5"), std::strtod((std::string(200, '1') + ".5").c_str(), nullptr));
}

// A decimal comma and digit grouping, as some locales have.
struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// A locale whose decimal point is a comma must not change what a text means:
// neither the global C++ locale (what text streams use) nor, where this
// machine has such a locale, the C one (what strtod uses).
TEST(TextNumbers, FloatsDoNotFollowTheLocale) {
    const std::locale savedGlobal = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    EXPECT_EQ(readDouble("2.5"), 2.5);
    EXPECT_EQ(readFloat("2,5"), 2.0f);
    EXPECT_EQ(readInt("1.234"), 1);
    std::locale::global(savedGlobal);

    const std::string savedC = std::setlocale(LC_ALL, nullptr);
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
        if (!std::setlocale(LC_ALL, name)) continue;
        EXPECT_EQ(readDouble("2.5"), 2.5) << name;
        EXPECT_EQ(readFloat("2,5"), 2.0f) << name;
        break;
    }
    std::setlocale(LC_ALL, savedC.c_str());
}

}  // namespace
