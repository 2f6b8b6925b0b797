/*
 * Computes alpha factors from the view position and an object's position or matrix. The angle
 * variants differ only in the component they drop and the threshold pair they pass, then share
 * AngleFactor.
 */
#include "Core/Engine/Particle/Fade.h"

#include <cmath>

namespace MIRNCore {
namespace {

// v scaled to unit length; a zero vector stays zero.
Vector3 UnitOrZero(const Vector3& v) {
    const float s = Vector3::Dot(v, v);
    return s > 0.0f ? v * ApproxInvSqrt(s) : Vector3::ZERO;
}

// The factor falls from 1 at begin to 0 at end: with 0.5 and 1.0, a cosine of 0.75 gives 0.5. The
// absolute value treats front and back alike.
float AngleFactor(Vector3 toView, Vector3 z, float begin, float end) {
    const float c = std::fabs(Vector3::Dot(UnitOrZero(z), UnitOrZero(toView)));
    float t = (c - begin) / (end - begin);
    if (t >= 1.0f) t = 1.0f;
    else if (t <= 0.0f) t = 0.0f;
    return 1.0f - t;
}

}  // namespace

float ComputeDistanceFade(const DistanceFadeParameter& p, const Vector3& position, const Vector3& view,
                          bool& fadedOut) {
    const Vector3 d3 = position - view;
    const float d = ApproxSqrt(Vector3::Dot(d3, d3));
    // Both bounds are inclusive, so beyond this test neither ramp can divide by zero.
    if (p.m_FarEnd <= d || p.m_NearBegin >= d) {
        fadedOut = true;
        return 0.0f;
    }
    fadedOut = false;
    // With the far ramp from 10 to 20, d = 15 gives 5 / -10 + 1 = 0.5.
    if (p.m_FarBegin <= d) return (d - p.m_FarBegin) / (p.m_FarBegin - p.m_FarEnd) + 1.0f;
    if (p.m_NearEnd >= d) return (d - p.m_NearBegin) / (p.m_NearEnd - p.m_NearBegin);
    return 1.0f;
}

float AngleFade_Both(const AngleFadeParameter& p, const Matrix3x4& m, const Vector3& view) {
    return AngleFactor(view - m.Row(3), m.Row(2), p.m_XBegin, p.m_XEnd);
}

float AngleFade_XOnly(const AngleFadeParameter& p, const Matrix3x4& m, const Vector3& view) {
    Vector3 v = view - m.Row(3), z = m.Row(2);
    // Flattened before AngleFactor normalises, so the cosine is measured within the XZ plane.
    v.y = 0.0f;
    z.y = 0.0f;
    return AngleFactor(v, z, p.m_XBegin, p.m_XEnd);
}

float AngleFade_YOnly(const AngleFadeParameter& p, const Matrix3x4& m, const Vector3& view) {
    Vector3 v = view - m.Row(3), z = m.Row(2);
    v.x = 0.0f;
    z.x = 0.0f;
    return AngleFactor(v, z, p.m_YBegin, p.m_YEnd);
}

}  // namespace MIRNCore
