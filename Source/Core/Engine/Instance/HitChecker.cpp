#include "Core/Engine/Instance/HitChecker.h"

#include <cmath>
#include <cstring>

#include "Core/Engine/Interface/IRecords.h"

namespace MIRNCore {

namespace {

// Below this a direction component counts as parallel to the faces.
constexpr float kParallel = 0.005f;

float Axis(const Vector3& v, int a) { return a == 0 ? v.x : a == 1 ? v.y : v.z; }

bool Within(float v, float half) { return v >= -half && v <= half; }

// The line meets the face of axis a at coordinate face, inside its square.
bool MeetsFace(const Vector3& p0, const Vector3& d, int a, float face, const float half[3]) {
    const float t = (face - Axis(p0, a)) / Axis(d, a);
    const Vector3 hit = p0 + d * t;
    for (int b = 0; b < 3; ++b)
        if (b != a && !Within(Axis(hit, b), half[b])) return false;
    return true;
}

}  // namespace

BIN_UnitInputCollision BIN_UnitInputCollision::From(const UnitInputCollisionData& data) {
    BIN_UnitInputCollision out;
    std::memcpy(&out, data.m_Bytes, sizeof out);
    return out;
}

bool HitChecker::Box(const Vector3& p0, const Vector3& p1, const BIN_UnitInputCollision& shape) {
    const float* h = shape.m_HalfExtent;
    const Vector3 d = p1 - p0;
    // X and Y meet their minus face first, Z its plus face.
    const float faces[3][2] = {{-h[0], h[0]}, {-h[1], h[1]}, {h[2], -h[2]}};
    for (int a = 0; a < 3; ++a) {
        if (!(std::fabs(Axis(d, a)) > kParallel)) continue;
        for (float face : faces[a])
            if (MeetsFace(p0, d, a, face, h)) return true;
    }
    return false;
}

bool HitChecker::Sphere(const Vector3& p0, const Vector3& p1, const BIN_UnitInputCollision& shape) {
    const float r2 = shape.m_HalfExtent[1];
    const Vector3 d = p1 - p0;
    const Vector3 toCentre = Vector3::ZERO - p0;
    const float inv = ApproxInvSqrt(Vector3::LengthSq(d));
    const float proj = Vector3::Dot(d, toCentre) * inv;
    return r2 - Vector3::LengthSq(toCentre) + proj * proj >= 0.0f;
}

bool HitChecker::Check(const Vector3& p0, const Vector3& p1, const BIN_UnitInputCollision& shape) {
    static const Test Table[2] = {&HitChecker::Box, &HitChecker::Sphere};
    return shape.m_Shape < 2 ? Table[shape.m_Shape](p0, p1, shape) : false;
}

}  // namespace MIRNCore
