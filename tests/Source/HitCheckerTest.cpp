// Input hit tests: the box's faces axis by axis and the sphere's distance
// from the line, both on the whole line.
#include <gtest/gtest.h>

#include <cstring>

#include "Core/Engine/Instance/HitChecker.h"
#include "Core/Engine/Interface/IRecords.h"

using namespace MIRNCore;

namespace effects_test {
namespace {

// Shape 0 reads the three values as half sizes: Box(1, 2, 3) reaches from -2 to 2 in y.
BIN_UnitInputCollision Box(float x, float y, float z) { return {{x, y, z}, 0}; }
// Shape 1 takes the squared radius from the second value; the other two stay zero.
BIN_UnitInputCollision Sphere(float r2) { return {{0, r2, 0}, 1}; }

}  // namespace

TEST(HitChecker, TheLineMeetsABoxOrASphereWhereverItsPointsLie) {
    const struct {
        BIN_UnitInputCollision shape;
        Vector3 p0, p1;
        bool hit;
        const char* what;
    } cases[] = {
        {Box(1, 1, 1), {-5, 0.5f, 0.5f}, {5, 0.5f, 0.5f}, true, "through the X faces"},
        {Box(1, 1, 1), {-5, 2, 0}, {5, 2, 0}, false, "parallel to X above the box"},
        {Box(1, 1, 1), {0.001f, 5, 0}, {0.002f, -5, 0}, true, "X skipped, the Y faces meet"},
        {Box(1, 1, 1), {0.5f, 0.5f, 5}, {0.5f, 0.5f, 6}, true, "behind p0 still counts"},
        {Box(1, 1, 1), {0, 0, 0}, {0, 0, 0}, false, "no direction never hits a box"},
        {Box(1, 2, 3), {-5, 1.9f, 2.9f}, {5, 1.9f, 2.9f}, true, "inside the closed ranges"},
        {Sphere(1), {-5, 0.9f, 0}, {5, 0.9f, 0}, true, "0.9 from the centre"},
        {Sphere(1), {-5, 1.1f, 0}, {5, 1.1f, 0}, false, "1.1 from the centre"},
        {Sphere(1), {0.5f, 0, 0}, {0.5f, 0, 0}, true, "one point inside"},
        {Sphere(1), {2, 0, 0}, {2, 0, 0}, false, "one point outside"},
        {{{1, 1, 1}, 2}, {-5, 0, 0}, {5, 0, 0}, false, "an unknown shape"},
    };
    // The fourth row shows that the line has no ends: its points lie at z 5 and 6, the box stops
    // at z 1, and it still counts as a hit.
    for (const auto& c : cases) EXPECT_EQ(HitChecker::Check(c.p0, c.p1, c.shape), c.hit) << c.what;
}

// The record is three floats followed by the shape at byte 12. Only the middle float, 4, gives the
// expected answers: 1.9 squared is 3.61 and hits, 2.1 squared is 4.41 and misses. Reading the 1 or
// the 3 as the squared radius would already miss at 1.9.
TEST(HitChecker, TheShapeIsReadFromTheRecordsBytes) {
    UnitInputCollisionData data;
    const float half[3] = {1, 4, 3};
    const uint32_t sphere = 1;
    std::memcpy(data.m_Bytes, half, 12);
    std::memcpy(data.m_Bytes + 12, &sphere, 4);
    const BIN_UnitInputCollision shape = BIN_UnitInputCollision::From(data);
    EXPECT_EQ(shape.m_Shape, 1u);
    EXPECT_TRUE(HitChecker::Check({-5, 1.9f, 0}, {5, 1.9f, 0}, shape)) << "r squared 4";
    EXPECT_FALSE(HitChecker::Check({-5, 2.1f, 0}, {5, 2.1f, 0}, shape));
}

}  // namespace effects_test
