#pragma once
// Whether the line through two points, in a unit's local space, meets the
// unit's input collision shape: a box of half extents or a sphere, both
// centred on the unit's origin.
#include <cstdint>

#include "Core/Engine/Math/Math.h"

namespace MIRNCore {

struct UnitInputCollisionData;

// A unit's input collision shape as its record holds it.
struct BIN_UnitInputCollision {
    float m_HalfExtent[3];  // box; a sphere keeps its squared radius in [1]
    uint32_t m_Shape;       // 0 box, 1 sphere
    static BIN_UnitInputCollision From(const UnitInputCollisionData& data);
};
static_assert(sizeof(BIN_UnitInputCollision) == 16, "the record's 16 bytes");

class HitChecker {
public:
    using Test = bool (*)(const Vector3& p0, const Vector3& p1, const BIN_UnitInputCollision& shape);

    // The infinite line, not the segment between the points.
    static bool Box(const Vector3& p0, const Vector3& p1, const BIN_UnitInputCollision& shape);
    static bool Sphere(const Vector3& p0, const Vector3& p1, const BIN_UnitInputCollision& shape);
    // By the shape word; a shape past the two known ones is never hit.
    static bool Check(const Vector3& p0, const Vector3& p1, const BIN_UnitInputCollision& shape);
};

}  // namespace MIRNCore
