#pragma once
// What the unit instance's files share: its flag bits, event numbers and
// small vector and matrix helpers.
#include "Core/Engine/Instance/UnitInstance.h"
#include "Core/Engine/Interface/IRecords.h"
#include "Core/Engine/Renderer/Renderer.h"

namespace MIRNCore {
namespace UnitInstanceShared {

// Byte 4 of the generate parameters.
constexpr uint8_t kApbS = 0x01, kApbR = 0x02, kApbT = 0x04;
constexpr uint8_t kPLSc = 0x08, kPLRt = 0x10, kPLPs = 0x20, kPLCl = 0x40, kbACN = 0x80;
// Byte 5.
constexpr uint8_t kbAP = 0x01, kbAPA = 0x02;
// Events the tree raises on a unit: its creation, the loop unlock, trigger n
// as kEventLoopUnlock + n, a collision.
constexpr int kEventCreate = 18, kEventLoopUnlock = 19, kEventCollide = 36;
constexpr int kMaxEventRedirects = 32;

constexpr float kShortVector = 0.00001f;

inline eRotationOrderType RotationOrderOf(const Interface::IUnit* unit) {
    const uint32_t v = unit != nullptr ? unit->GetRotationOrderType() : 0u;
    return eRotationOrderType(v < 6 ? v : 0u);
}

inline eTransformOrderType TransformOrderOf(const Interface::IUnit* unit) {
    const uint32_t v = unit != nullptr ? unit->GetTransformOrderType() : 0u;
    return eTransformOrderType(v < 6 ? v : 0u);
}

// Types past the tables are invalid data; they read as type 0.
inline uint8_t AffectedParentsType(uint8_t v) { return v <= 3 ? v : 0; }
inline uint8_t LocalAxisType(uint8_t v) { return v <= 1 ? v : 0; }

inline Vector3 Mul(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

// v.x row0 + v.y row1 + v.z row2 of m's 3x3 part.
inline Vector3 Rotate(const Vector3& v, const Matrix3x4& m) {
    return m.Row(0) * v.x + m.Row(1) * v.y + m.Row(2) * v.z;
}

inline Vector3 Normalized(const Vector3& v) {
    Vector3 out;
    Vector3::Normalize(out, v);
    return out;
}

inline Matrix3x4 Diagonal(const Vector3& s, const Vector3& t) {
    Matrix3x4 m = Matrix3x4::IDENTITY;
    m.m[0][0] = s.x;
    m.m[1][1] = s.y;
    m.m[2][2] = s.z;
    m.SetRow(3, t);
    return m;
}

inline Matrix3x4 InverseOf(const Matrix3x4& m) {
    Matrix3x4 out;
    Matrix3x4::Inverse(out, m);  // singular: the unit axes
    return out;
}

// Each axis row of the frame rotated by inverse, then renormalised.
inline void RotateFrame(Matrix3x4& frame, const Matrix3x4& inverse) {
    for (int r = 0; r < 3; ++r) frame.SetRow(r, Normalized(Rotate(frame.Row(r), inverse)));
}

inline float SafeDivide(float a, float b) { return b != 0.0f ? a / b : 0.0f; }

inline void AddTranslation(Matrix3x4& w, const Vector3& t) { w.SetRow(3, w.Row(3) + t); }

inline const Matrix3x4& BillboardMatrix(int32_t coordinateType) {
    const Renderer::WorkData* r = Renderer::m_pWorkData;
    if (r == nullptr || coordinateType < 0 || coordinateType > 2) return Matrix3x4::IDENTITY;
    return r->m_BillboardMatrix[coordinateType];
}

inline Vector3 CameraPosition() {
    const Renderer::WorkData* r = Renderer::m_pWorkData;
    return r != nullptr && r->m_pCameraPosition != nullptr ? *r->m_pCameraPosition : Vector3::ZERO;
}

}  // namespace UnitInstanceShared
}  // namespace MIRNCore
