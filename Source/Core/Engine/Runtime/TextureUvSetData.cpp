/*
 * Turns one evaluated UV set into the four corner UVs of a quad. GenerateUV picks a generator by
 * type, which fills eight floats as u, v pairs in corner order, and copies them out. No state is
 * kept between calls.
 */
#include "Core/Engine/Runtime/TextureUvSetData.h"

#include <cmath>

namespace MIRNCore {
namespace {

using GenerateProc = void (*)(const TextureUvSetData&, float* uv);

constexpr float kCornerX[4] = {-0.5f, 0.5f, -0.5f, 0.5f};
constexpr float kCornerY[4] = {-0.5f, -0.5f, 0.5f, 0.5f};

void CosSin(float angle, float& c, float& s) {
    if (angle == 0.0f) {
        c = 1.0f;
        s = 0.0f;
        return;
    }
    c = std::cos(angle);
    s = std::sin(angle);
}

void GenerateUV_Fixed(const TextureUvSetData& d, float* uv) {
    for (int k = 0; k < 4; ++k) {
        uv[2 * k] = d.m_ScrollU;
        uv[2 * k + 1] = d.m_ScrollV;
    }
}

// Products first, sums left to right, as the particle transforms compute.
void GenerateUV_ScaleRotateScroll(const TextureUvSetData& d, float* uv) {
    float c, s;
    CosSin(d.m_Rotation, c, s);
    const float su = d.m_ScaleU, sv = d.m_ScaleV;
    const float cu = 0.5f + d.m_ScrollU, cv = 0.5f + d.m_ScrollV;
    for (int k = 0; k < 4; ++k) {
        const float x = kCornerX[k], y = kCornerY[k];
        uv[2 * k] = cu + (c * x * su - s * y * sv);
        uv[2 * k + 1] = cv + (s * x * su + c * y * sv);
    }
}

void GenerateUV_ScrollRotateScale(const TextureUvSetData& d, float* uv) {
    float c, s;
    CosSin(d.m_Rotation, c, s);
    const float su = d.m_ScaleU, sv = d.m_ScaleV;
    for (int k = 0; k < 4; ++k) {
        // The scroll joins the corner before rotation and scale, so both act on it: with scale 2,
        // scroll U 0.25 and no rotation, corner 0 gets 0.5 + 2 * (-0.5 + 0.25) = 0, where the type
        // 1 order gives 0.75 - 1 = -0.25.
        const float x = kCornerX[k] + d.m_ScrollU, y = kCornerY[k] + d.m_ScrollV;
        uv[2 * k] = 0.5f + su * (c * x - s * y);
        uv[2 * k + 1] = 0.5f + sv * (s * x + c * y);
    }
}

// The 2-bit type spans exactly 0 to 3, so it indexes this table without a range check.
const GenerateProc kGenerateProc[4] = {
    GenerateUV_Fixed,
    GenerateUV_ScaleRotateScroll,
    GenerateUV_Fixed,
    GenerateUV_ScrollRotateScale,
};

}  // namespace

void GenerateUV(const TextureUvSetData& data, float& U0, float& V0, float& U1, float& V1, float& U2, float& V2,
                float& U3, float& V3) {
    float uv[8];
    kGenerateProc[data.m_GenerateType](data, uv);
    U0 = uv[0], V0 = uv[1], U1 = uv[2], V1 = uv[3];
    U2 = uv[4], V2 = uv[5], U3 = uv[6], V3 = uv[7];
}

}  // namespace MIRNCore
