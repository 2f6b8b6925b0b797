/*
 * Checks the conversion of float colours to byte colours with single values, a mixed colour and a
 * sweep over the valid range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/Types.h"

using namespace engine;

// Channels outside 0..1 and NaN were an undefined float-to-byte conversion;
// they clamp, NaN giving 0, and every channel inside keeps its old byte.
TEST(Color4BFromColor4F, ClampsOutsideZeroToOneAndReadsNaNAsZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // Inside the range the byte is rounded: 0.5 gives 127.5 + 0.5 = 128, and 0.25 gives 63.75 +
    // 0.5 = 64.25, cut to 64.
    const struct {
        float channel;
        uint8_t byte;
    } cases[] = {{nan, 0},   {-nan, 0}, {inf, 255},  {-inf, 0},   {2.0f, 255}, {1e10f, 255}, {-1.0f, 0},
                 {-1e10f, 0}, {0, 0},   {1.0f, 255}, {0.5f, 128}, {0.25f, 64}, {1.001f, 255}, {-0.001f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        const Color4B b(Color4F(c.channel, c.channel, c.channel, c.channel));
        EXPECT_EQ(b, Color4B(c.byte, c.byte, c.byte, c.byte));
    }
    const Color4B mixed(Color4F(nan, 2.0f, 0.5f, -3.0f));
    EXPECT_EQ(mixed, Color4B(0, 255, 128, 0)) << "each channel on its own";
    // Compares 1001 evenly spaced values, both ends included, with the plain rounding formula.
    for (int i = 0; i <= 1000; ++i) {
        const float v = static_cast<float>(i) / 1000.0f;
        EXPECT_EQ(Color4B(Color4F(v, v, v, v)).r, static_cast<uint8_t>(v * 255.f + 0.5f)) << v;
    }
}
