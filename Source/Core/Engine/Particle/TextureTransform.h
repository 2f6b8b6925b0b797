#pragma once
// A UV set's per-frame transform: two rows of an affine map of (u, v), made
// from the set's scale, scroll and angle in one of four orders.
#include <array>
#include <cmath>

#include "Core/Engine/Runtime/TextureUvSetData.h"

namespace MIRNCore {

// u' = m00 u + m01 v + m03, v' = m10 u + m11 v + m13; m02 and m12 stay 0.
struct TextureTransformParameter {
    float m00, m01, m02, m03;
    float m10, m11, m12, m13;
};

template <int N>
struct TextureTransformUvSet {
    std::array<TextureTransformParameter, N> m_Parameters;
};

// 1 0 0 1 tx ty: move the pivot of scale and rotation to the UV centre and back.
constexpr float mPivot_Prev[6] = {1.0f, 0.0f, 0.0f, 1.0f, -0.5f, -0.5f};
constexpr float mPivot_Post[6] = {1.0f, 0.0f, 0.0f, 1.0f, 0.5f, 0.5f};

using GenerateUVProc = void (*)(const TextureUvSetData&, TextureTransformParameter&);

// Not Reverse: scale, rotate, translate. Reverse: translate, rotate, scale.
// Pivot: about (0.5, 0.5). Each entry is computed as written, products first
// and sums left to right, so the floats match the composed matrices. An
// angle of exactly 0 takes no sine or cosine.
template <bool Pivot, bool Reverse>
void GenerateUV(const TextureUvSetData& d, TextureTransformParameter& t) {
    const float su = d.m_ScaleU, sv = d.m_ScaleV, tu = d.m_ScrollU, tv = d.m_ScrollV, a = d.m_Rotation;
    t.m02 = t.m12 = 0.0f;
    const float px = mPivot_Prev[4], py = mPivot_Prev[5];  // -0.5
    const float qx = mPivot_Post[4], qy = mPivot_Post[5];  // +0.5
    (void)px, (void)py;
    if (a == 0.0f) {
        t.m01 = t.m10 = 0.0f;
        if constexpr (!Pivot && !Reverse) {
            t.m00 = su, t.m11 = sv, t.m03 = tu, t.m13 = tv;
        } else if constexpr (!Pivot && Reverse) {
            t.m00 = su, t.m11 = sv, t.m03 = su * tu, t.m13 = sv * tv;
        } else if constexpr (Pivot && !Reverse) {  // GenerateUV_S_TP_
            t.m00 = su, t.m11 = sv;
            t.m03 = tu + qx - qx * su;
            t.m13 = tv + qy - qy * sv;
        } else {  // GenerateUV_S_TPR
            t.m00 = su, t.m11 = sv;
            t.m03 = qx + su * (tu + px);
            t.m13 = qy + sv * (tv + py);
        }
        return;
    }
    const float c = std::cos(a), s = std::sin(a);
    t.m00 = c * su;
    t.m11 = c * sv;
    if constexpr (!Reverse) {
        t.m01 = -s * sv;
        t.m10 = s * su;
    } else {
        t.m01 = -s * su;
        t.m10 = s * sv;
    }
    if constexpr (!Pivot && !Reverse) {
        t.m03 = tu, t.m13 = tv;
    } else if constexpr (!Pivot && Reverse) {
        t.m03 = su * (c * tu - s * tv);
        t.m13 = sv * (s * tu + c * tv);
    } else if constexpr (Pivot && !Reverse) {  // GenerateUV_SRTP_
        t.m03 = tu + qx - qx * c * su + qx * s * sv;
        t.m13 = tv + qy - qy * s * su - qy * c * sv;
    } else {  // GenerateUV_SRTPR
        t.m03 = qx + su * (c * (tu + px) - s * (tv + py));
        t.m13 = qy + sv * (s * (tu + px) + c * (tv + py));
    }
}

}  // namespace MIRNCore
