// The four corner UVs of a quad from one UV set's values.
#include <gtest/gtest.h>

#include <vector>

#include "Core/Engine/Runtime/TextureUvSetData.h"

using MIRNCore::GenerateUV;
using MIRNCore::TextureUvSetData;

namespace {

// Returns u, v pairs; for an unchanged unit square the corners come in the order (0,0), (1,0),
// (0,1), (1,1).
std::vector<float> Corners(const TextureUvSetData& d) {
    std::vector<float> uv(8);
    GenerateUV(d, uv[0], uv[1], uv[2], uv[3], uv[4], uv[5], uv[6], uv[7]);
    return uv;
}

}  // namespace

TEST(GenerateUV, CornersForEveryGenerateType) {
    struct Case {
        const char* what;
        TextureUvSetData data;
        std::vector<float> uv;
    };
    // Scaling works about 0.5. With scale 2 and scroll 0.25, u = 0 gives (0 - 0.5) * 2 + 0.5 -
    // (-0.25) = -0.25 when scaled first, and (0.25 - 0.5) * 2 + 0.5 = 0 when scrolled first. Types
    // 0 and 2 put all four corners on the scroll point.
    const Case cases[] = {
        {"unit square", {1, 1, 1, 0, 0, 0}, {0, 0, 1, 0, 0, 1, 1, 1}},
        {"reverse order, unit square", {3, 1, 1, 0, 0, 0}, {0, 0, 1, 0, 0, 1, 1, 1}},
        {"scale then scroll", {1, 2, 1, 0.25f, 0, 0}, {-0.25f, 0, 1.75f, 0, -0.25f, 1, 1.75f, 1}},
        {"scroll then scale", {3, 2, 1, 0.25f, 0, 0}, {0, 0, 2, 0, 0, 1, 2, 1}},
        {"scale 2 about the centre", {1, 2, 2, 0, 0, 0}, {-0.5f, -0.5f, 1.5f, -0.5f, -0.5f, 1.5f, 1.5f, 1.5f}},
        {"fixed point 0", {0, 2, 3, 0.25f, 0.75f, 1}, {0.25f, 0.75f, 0.25f, 0.75f, 0.25f, 0.75f, 0.25f, 0.75f}},
        {"fixed point 2", {2, 5, 5, -1, 3, 0.5f}, {-1, 3, -1, 3, -1, 3, -1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Corners(c.data), c.uv);
    }
}

TEST(GenerateUV, AQuarterTurnMapsTheFirstCornerToUOne) {
    const std::vector<float> uv = Corners({1, 1, 1, 0, 0, 1.5707964f});
    // About the centre, (-0.5, -0.5) turns to (0.5, -0.5), which is (1, 0). The comparison needs a
    // tolerance because the angle is a rounded float.
    const float want[8] = {1, 0, 1, 1, 0, 0, 0, 1};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(uv[i], want[i], 1e-6) << i;
}
