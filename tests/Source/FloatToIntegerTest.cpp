// Float to integer with the phone's semantics: truncation, saturation, NaN 0.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "Core/Engine/Math/FloatToInteger.h"

using MIRNCore::FloatToInteger;

// A plain C++ cast of NaN or of a value outside the target's range is undefined, so these results
// must come from explicit tests.
TEST(FloatToInteger, TruncatesTowardZeroAndSaturatesSigned) {
    struct Case {
        float x;
        int32_t expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Floats just below 2^31 are 128 apart, and the int32_t maximum itself rounds up to 2^31 as a
    // float. The upper limit therefore has to catch 2147483648.0f, while -2^31 is exact and still
    // in range.
    const Case cases[] = {
        {2.9f, 2},
        {-2.9f, -2},
        {-0.5f, 0},
        {nan, 0},
        {2147483520.0f, 2147483520},  // the largest float below 2^31
        {2147483648.0f, std::numeric_limits<int32_t>::max()},
        {1e10f, std::numeric_limits<int32_t>::max()},
        {inf, std::numeric_limits<int32_t>::max()},
        {-2147483648.0f, std::numeric_limits<int32_t>::min()},
        {-1e10f, std::numeric_limits<int32_t>::min()},
        {-inf, std::numeric_limits<int32_t>::min()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(FloatToInteger<int32_t>(c.x), c.expected);
    }
}

TEST(FloatToInteger, NegativeGivesZeroForUnsignedAndNarrowTypesSaturate) {
    EXPECT_EQ(FloatToInteger<uint32_t>(-1.0f), 0u);
    EXPECT_EQ(FloatToInteger<uint32_t>(-1e20f), 0u);
    EXPECT_EQ(FloatToInteger<uint32_t>(-0.75f), 0u);
    // Above the int32_t maximum and exact as a float, so a detour through a signed 32-bit value
    // would show.
    EXPECT_EQ(FloatToInteger<uint32_t>(4e9f), 4000000000u);
    EXPECT_EQ(FloatToInteger<uint32_t>(5e9f), std::numeric_limits<uint32_t>::max());
    EXPECT_EQ(FloatToInteger<uint32_t>(std::nanf("")), 0u);
    // Keeping only the low 8 bits would give 300 - 256 = 44.
    EXPECT_EQ(FloatToInteger<uint8_t>(300.0f), 255);
    EXPECT_EQ(FloatToInteger<uint8_t>(255.9f), 255);
    // Wrapping to 16 bits would give 25536, a positive number.
    EXPECT_EQ(FloatToInteger<int16_t>(-40000.0f), -32768);
    EXPECT_EQ(FloatToInteger<int64_t>(-3.5), -3);
    EXPECT_EQ(FloatToInteger<int64_t>(1e30f), std::numeric_limits<int64_t>::max());
}
