// The tree's rotation and transform order procedures against the named
// products of elementary row-vector rotations.
#include <gtest/gtest.h>

#include <cmath>

#include "TreeFixture.h"

using namespace MIRNCore;

namespace effects_test {
namespace {

// v rotated about one axis, as a row vector times the elementary matrix.
Vector3 RotateAbout(int axis, float angle, const Vector3& v) {
    // At a quarter turn c is 0 and s is 1, so axis 0 takes +Y to +Z, axis 1 takes +Z to +X and
    // axis 2 takes +X to +Y. These signs define a positive turn for the expectations below.
    const float c = std::cos(angle), s = std::sin(angle);
    switch (axis) {
        case 0: return {v.x, v.y * c - v.z * s, v.y * s + v.z * c};
        case 1: return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
        default: return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
    }
}

// The point goes through TransformCoord, so the translation in row 3 counts as well, which the
// transform order test needs for its T matrix.
Vector3 Apply(const Matrix3x4& m, const Vector3& v) {
    Vector3 out;
    Vector3::TransformCoord(out, v, m);
    return out;
}

void ExpectNear(const Vector3& a, const Vector3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-5f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-5f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-5f) << what;
}

class TransformOrderTest : public TreeFixture {
protected:
    // The order matters: the root is built from a package, and a package is loaded into a started
    // core. A null root fails here, and gtest then skips the test body.
    void SetUp() override {
        TreeFixture::SetUp();
        StartCore();
        root_ = Root();
        ASSERT_NE(root_, nullptr);
    }
    // A node whose slots were chosen from the two order values.
    RecordingNode* NodeWith(eRotationOrderType r, eTransformOrderType t) {
        // The two slots are overwritten after the base constructor has run, so the tables have the
        // last word. The enum values index the tables directly, so the enum and table orders must
        // stay in step.
        struct Ordered : RecordingNode {
            Ordered(PackageInstance* p, const InstanceCreateParameter& c, eRotationOrderType r, eTransformOrderType t)
                : RecordingNode(p, c, nullptr, "ordered") {
                m_ComputeRotationMatrixProc = ComputeRotationMatrixProcTbl[r];
                m_ComputeWorldMatrixProc = ComputeWorldMatrixProcTbl[t];
            }
        };
        Ordered* n = InstanceAllocator::New<Ordered>(
            root_, RecordingNode::Parameter(root_, 10.0f, eLifeControlType_Endless), r, t);
        // Once pushed, the node belongs to the root's tree; the tests never delete it themselves.
        root_->Push(n);
        return n;
    }
    PackageInstance* root_ = nullptr;
};

}  // namespace

TEST_F(TransformOrderTest, XyzWithAQuarterTurnAboutXTakesYToZAndZToMinusY) {
    Matrix3x4 m;
    root_->ComputeRotationMatrix_RotationOrderType_XYZ(m, 1.5707964f, 0.0f, 0.0f);
    ExpectNear(m.Row(1), {0, 0, 1}, "Y row");
    ExpectNear(m.Row(2), {0, -1, 0}, "Z row");
    ExpectNear(m.Row(0), {1, 0, 0}, "X row");
    ExpectNear(m.Row(3), {0, 0, 0}, "no translation");
}

TEST_F(TransformOrderTest, XyzRowsAreTheWrittenFormula) {
    const float x = 0.3f, y = -0.7f, z = 1.1f;
    const float cx = std::cos(x), sx = std::sin(x), cy = std::cos(y), sy = std::sin(y), cz = std::cos(z),
                sz = std::sin(z);
    Matrix3x4 m;
    root_->ComputeRotationMatrix_RotationOrderType_XYZ(m, x, y, z);
    // Row 0 is where the X axis ends up: the turn about X leaves it, the turn about Y gives (cy,
    // 0, -sy), and the turn about Z gives (cy * cz, cy * sz, -sy).
    ExpectNear(m.Row(0), {cy * cz, cy * sz, -sy}, "row 0");
    ExpectNear(m.Row(1), {sx * sy * cz - cx * sz, sx * sy * sz + cx * cz, sx * cy}, "row 1");
    ExpectNear(m.Row(2), {cx * sy * cz + sx * sz, cx * sy * sz - sx * cz, cx * cy}, "row 2");
}

TEST_F(TransformOrderTest, EachRotationOrderAppliesItsFirstLetterFirst) {
    struct Case {
        eRotationOrderType order;
        int axes[3];
        const char* name;
    };
    // Table order: value 2 is YZX and 3 is YXZ.
    const Case cases[] = {
        {eRotationOrderType_XYZ, {0, 1, 2}, "XYZ"}, {eRotationOrderType_XZY, {0, 2, 1}, "XZY"},
        {eRotationOrderType_YZX, {1, 2, 0}, "YZX"}, {eRotationOrderType_YXZ, {1, 0, 2}, "YXZ"},
        {eRotationOrderType_ZXY, {2, 0, 1}, "ZXY"}, {eRotationOrderType_ZYX, {2, 1, 0}, "ZYX"},
    };
    // Angles are indexed by axis, not by step. ZXY turns by 2.5 about Z, then 0.4 about X, then
    // -1.2 about Y.
    const float angles[3] = {0.4f, -1.2f, 2.5f};
    const Vector3 probes[] = {{1, 0, 0}, {0, 1, 0}, {0.3f, -0.5f, 2.0f}};
    for (const Case& c : cases) {
        RecordingNode* n = NodeWith(c.order, eTransformOrderType_SRT);
        Matrix3x4 m;
        n->ComputeRotationMatrix(m, angles[0], angles[1], angles[2]);
        for (const Vector3& p : probes) {
            Vector3 expected = p;
            for (int axis : c.axes) expected = RotateAbout(axis, angles[axis], expected);
            ExpectNear(Apply(m, p), expected, c.name);
        }
    }
    Matrix3x4 xyz, zyx;
    root_->ComputeRotationMatrix_RotationOrderType_XYZ(xyz, 0.5f, 0.0f, 0.9f);
    root_->ComputeRotationMatrix_RotationOrderType_ZYX(zyx, 0.5f, 0.0f, 0.9f);
    // Keeps the loop above from passing with orders that give the same matrix: XYZ has sin 0.5,
    // about 0.48, in this cell, and ZYX has cos 0.9 * sin 0.5, about 0.30.
    EXPECT_GT(std::fabs(xyz.m[1][2] - zyx.m[1][2]), 0.1f) << "two axes: the orders differ";
}

TEST_F(TransformOrderTest, EachTransformOrderIsTheProductInItsNamedOrder) {
    Matrix3x4 s = Matrix3x4::IDENTITY, r, t = Matrix3x4::IDENTITY;
    // The three factors differ on purpose. A uniform scale commutes with a rotation, and SRT could
    // then not be told from RST.
    s.m[0][0] = 2.0f;
    s.m[1][1] = 3.0f;
    s.m[2][2] = 0.5f;
    root_->ComputeRotationMatrix_RotationOrderType_XYZ(r, 0.2f, 0.8f, -0.4f);
    t.SetRow(3, {4.0f, -5.0f, 6.0f});
    const Matrix3x4* named[3] = {&s, &r, &t};
    struct Case {
        eTransformOrderType order;
        int sequence[3];  // 0 S, 1 R, 2 T
        const char* name;
    };
    const Case cases[] = {
        {eTransformOrderType_SRT, {0, 1, 2}, "SRT"}, {eTransformOrderType_STR, {0, 2, 1}, "STR"},
        {eTransformOrderType_RTS, {1, 2, 0}, "RTS"}, {eTransformOrderType_RST, {1, 0, 2}, "RST"},
        {eTransformOrderType_TSR, {2, 0, 1}, "TSR"}, {eTransformOrderType_TRS, {2, 1, 0}, "TRS"},
    };
    const Vector3 p = {0.7f, -1.3f, 2.1f};
    for (const Case& c : cases) {
        RecordingNode* n = NodeWith(eRotationOrderType_XYZ, c.order);
        Matrix3x4 out;
        n->ComputeWorldMatrix(out, s, r, t);
        Vector3 expected = p;
        // The point passes through one matrix at a time, so no matrix product is needed for the
        // expectation. For TRS it first moves to (4.7, -6.3, 8.1), then turns, then scales.
        for (int k : c.sequence) expected = Apply(*named[k], expected);
        ExpectNear(Apply(out, p), expected, c.name);
    }
}

TEST_F(TransformOrderTest, SrtIgnoresTheScaleMatrixTranslationWhereStrCarriesIt) {
    Matrix3x4 s = Matrix3x4::IDENTITY, r = Matrix3x4::IDENTITY, t = Matrix3x4::IDENTITY;
    // A translation in the scale matrix is what separates the two procedures here, since the
    // rotation is the identity: (1, 2, 3) plus (10, 0, 0) gives (11, 2, 3) when it is carried.
    s.SetRow(3, {1.0f, 2.0f, 3.0f});
    t.SetRow(3, {10.0f, 0.0f, 0.0f});
    Matrix3x4 srt, str;
    root_->ComputeWorldMatrix_TransformOrderType_SRT(srt, s, r, t);
    root_->ComputeWorldMatrix_TransformOrderType_STR(str, s, r, t);
    ExpectNear(srt.Row(3), {10, 0, 0}, "SRT: the translation matrix's row only");
    ExpectNear(str.Row(3), {11, 2, 3}, "STR: carried along");
}

TEST_F(TransformOrderTest, ApproximateRootsOfTheTree) {
    EXPECT_EQ(ApproxSqrt(1.0f), 1.0f);
    // The true root is about 1.414. The exact 1.5 pins the approximation itself, so a switch to
    // std::sqrt would fail here.
    EXPECT_EQ(ApproxSqrt(2.0f), 1.5f);
    EXPECT_NEAR(ApproxInvSqrt(1.0f), 1.0f, 0.002f);
}

}  // namespace effects_test
