#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "base/Types.h"

using namespace engine;

// A bare float-to-int cast of NaN, an infinity or a value past the int range
// is undefined; these answer for every float.
TEST(FloatToInt, TruncatesInsideTheIntRangeAndRefusesOrHoldsTheRest) {
    struct Case {
        float value;
        bool converts;
        int clamped;
    };
    const Case cases[] = {
        {0.0f, true, 0},
        {1.9f, true, 1},
        {-1.9f, true, -1},
        {2147483520.0f, true, 2147483520},        // the largest float below 2^31
        {-2147483648.0f, true, INT_MIN},
        {2147483648.0f, false, INT_MAX},           // INT_MAX as a float rounds up to this
        {-2147483904.0f, false, INT_MIN},          // the next float below -2^31
        {3e9f, false, INT_MAX},
        {-1e30f, false, INT_MIN},
        {INFINITY, false, INT_MAX},
        {-INFINITY, false, INT_MIN},
        {std::nanf(""), false, 0},
    };
    for (const Case& c : cases) {
        int out = 12345;
        EXPECT_EQ(floatToInt(c.value, &out), c.converts) << c.value;
        EXPECT_EQ(out, c.converts ? c.clamped : 12345) << c.value << ": left alone when refused";
        EXPECT_EQ(clampToInt(c.value), c.clamped) << c.value;
    }
}
