// The particle base's draw transforms, texture-stage procedures and UV-set
// transforms: every entry of the instance tables against a computation of
// its own, and the draws the constructor makes, in order. Values that go
// through the platform's sinf/cosf are compared within a tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Instance/UnitInstanceImplement.h"
#include "Core/Engine/Particle/ParticleUnit.h"
#include "Core/Engine/Runtime/Records.h"
#include "RecordingDevice.h"
#include "SchedulePackage.h"
#include "TreeFixture.h"

using namespace MIRNCore;
using P = MIRNCore::ParticleUnit;

namespace effects_test {
namespace {

// Builds one-particle packages from chunk text, lets the engine construct the particle unit, then
// runs the member procedures its constructor picked, or the static tables' entries, against
// results worked out separately here. The string helpers feed Made, which keeps the package root
// in root_ and returns the unit; Draw and Call then go through pointers in the unit's draw work.
// Drop has to come between two uses of Made, because the second would overwrite root_. Fixed and
// animated curves are built to agree at kFrame1, so one expected value serves both. The UV tests
// at the end mostly compare matrix elements and also compose the steps point by point.
constexpr float kPi = 3.14159265358979f;

// Nine significant digits identify any float, so a value written into chunk text can come back
// unchanged and the tests can compare with EXPECT_EQ.
std::string Num(float v) {
    char b[64];
    std::snprintf(b, sizeof b, "%.9g", double(v));
    return b;
}
std::string Const(float v) { return "{ PrVT u32 0 Cons { CoVl f32 " + Num(v) + " } }"; }
// The drawn value lies between lo and hi. The draw-order test gives each curve a range of its own
// and a width of 1, which its search relies on.
std::string Random(float lo, float hi) {
    return "{ PrVT u32 0 Cons { CoVl f32 1 CoRS f32 " + Num(lo) + " CoRG f32 " + Num(hi) + " CoRT u32 1 } }";
}
// Linear from 0 at frame 0 to 2v at frame 2: v at frame 1.
std::string Ramp(float v) { return "{ PrVT u32 1 Easi { EasC u32 0 EaTL f32 2 EaVS f32 0 EaVE f32 " + Num(2 * v) + " } }"; }
// All three components get the same kind of curve. With animated set, each is a Ramp that passes
// through the requested value at frame 1, so both kinds stand for the same vector there.
std::string Axis(const char* tag, const Vector3& v, bool animated) {
    auto c = [&](float f) { return animated ? Ramp(f) : Const(f); };
    return std::string(tag) + " { Link u32 0 X " + c(v.x) + " Y " + c(v.y) + " Z " + c(v.z) + " }";
}
// Halfway along a two-frame Ramp: for v = 3 the curve runs from 0 to 6 and gives 3 here. Doubling
// and halving are exact in binary, so no rounding is added.
const TimeParameter kFrame1 = {1.0f, 1.0f, 1.0f};

// A parent with turned, unequal axes and a translation.
Matrix3x4 Parent() {
    // Rows 0 to 2 are the axes and row 3 is the translation. Rows 1 and 2 are not perpendicular
    // (their dot product is -0.375 + 1.5 = 1.125), so a procedure that assumes an orthogonal
    // parent or swaps two steps gives a visibly different matrix.
    Matrix3x4 m = {{{0.0f, 2.0f, 0.0f}, {-1.5f, 0.0f, 0.5f}, {0.25f, 0.0f, 3.0f}, {5.0f, -6.0f, 7.0f}}};
    return m;
}

// 3x3 products the plain way: rows of a times b.
void Mul3(float out[3][3], const float a[3][3], const float b[3][3]) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // The sum is kept in double and rounded once on the store. Because out is written
            // while a and b are still being read, the output must not be one of the inputs.
            double s = 0;
            for (int k = 0; k < 3; ++k) s += double(a[i][k]) * double(b[k][j]);
            out[i][j] = float(s);
        }
}
// Rz(rz) Ry(ry) Rx(rx) with the rows of the three turns.
void Turn(float out[3][3], const Vector3& r) {
    // Angles are in radians. Vectors are rows multiplied from the left, so the sines sit above the
    // diagonal in rx and rz: a quarter turn about z makes row 0 (0, 1, 0), which takes X to Y.
    const double x = r.x, y = r.y, z = r.z;
    const float rx[3][3] = {{1, 0, 0}, {0, float(cos(x)), float(sin(x))}, {0, float(-sin(x)), float(cos(x))}};
    const float ry[3][3] = {{float(cos(y)), 0, float(-sin(y))}, {0, 1, 0}, {float(sin(y)), 0, float(cos(y))}};
    const float rz[3][3] = {{float(cos(z)), float(sin(z)), 0}, {float(-sin(z)), float(cos(z)), 0}, {0, 0, 1}};
    float zy[3][3];
    Mul3(zy, rz, ry);
    // With row vectors the leftmost factor acts first, so a point turns about z, then y, then x.
    Mul3(out, zy, rx);
}
// p' = ((p S) R + position) parent.
Matrix3x4 Reference(const Matrix3x4& parent, const Vector3* size, const Vector3* rotate, const Vector3* position) {
    // Both parts start as identity, so a null size or rotate leaves its step out of the product.
    float s[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, r[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    if (size != nullptr) s[0][0] = size->x, s[1][1] = size->y, s[2][2] = size->z;
    if (rotate != nullptr) Turn(r, *rotate);
    float sr[3][3], in[3][3], axes[3][3];
    // Size goes on the left and so acts before the turn: each row of the rotation is scaled by its
    // own component.
    Mul3(sr, s, r);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) in[i][j] = parent.m[i][j];
    Mul3(axes, sr, in);
    Matrix3x4 out;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) out.m[i][j] = axes[i][j];
    const Vector3 p = position != nullptr ? *position : Vector3::ZERO;
    // The position runs along the parent's own axes, not the scaled and turned ones. For position
    // (1, -2, 0.5) under Parent(), x is 5 + 1*0 + (-2)*(-1.5) + 0.5*0.25 = 8.125.
    for (int j = 0; j < 3; ++j)
        out.m[3][j] = parent.m[3][j] + p.x * parent.m[0][j] + p.y * parent.m[1][j] + p.z * parent.m[2][j];
    return out;
}
// The tolerance is absolute and applies to each element; the message names the row and column, so
// a failure inside a loop can be traced to its entry.
void ExpectNear(const Matrix3x4& a, const Matrix3x4& b, float tolerance, const std::string& what) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(a.m[i][j], b.m[i][j], tolerance) << what << " [" << i << "][" << j << "]";
}

class ParticleTransformTest : public TreeFixture {
protected:
    void SetUp() override {
        TreeFixture::SetUp();
        // The record has to be changed before StartCore, which is where it is handed over.
        EngineInitializeParameter r = Record();
        r.ObjectMaxCount = 64;
        StartCore(r);
    }
    // The first particle unit of a one-particle unit; `pack` goes before the
    // units (package textures).
    ParticleUnit* Made(const std::string& particle, const std::string& pack = "", RandomGenerator* before = nullptr) {
        // The package textures go ahead of the unit text. A null return means that the root or the
        // unit could not be made, so callers assert on it before using the result.
        PackageInstance* root = Root(pack + " " + Package({}, {"Ptcl { " + particle + " }"}, ""));
        if (root == nullptr) return nullptr;
        root_ = root;
        // Copied after the root exists and before the unit is created, so a test can replay from
        // this state the random draws made during construction.
        if (before != nullptr) *before = root->m_Random;
        const InstanceCreateParameter parameter = {root, 0.0f, 0.0f, 1.0f, 100.0f, eLifeControlType_Endless};
        UnitInstance* u =
            root->CreateUnitInstance(nullptr, parameter, root->m_pPackageData->GetUnit(0), GenerateParameters::DEFAULT,
                                     -1, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::Z);
        if (u == nullptr) return nullptr;
        // From here the unit belongs to the root's tree, and deleting the root in Drop is the one
        // clean-up a test needs.
        root->Push(u);
        // The cast is unchecked: the counts 1, 0, 0 have to match the package text above, which
        // holds a single particle and nothing else.
        return static_cast<UnitInstanceImplement<1, 0, 0>*>(u)->ParticleUnits[0];
    }
    // Clearing root_ makes a second call harmless and leaves the fixture ready for the next Made.
    // Pointers into the dropped unit are dead afterwards, so tests copy results out first.
    void Drop() {
        if (root_ != nullptr) DeleteRoot(root_);
        root_ = nullptr;
    }
    PackageInstance* root_ = nullptr;
    // Outlive the package, which lets go of its label textures at tear-down.
    RecordedTexture textures_[8];
};

// Proc is deduced, so one helper serves procedures with different signatures, and forwarding keeps
// output arguments as references to the caller's variables.
template <typename Proc, typename... A>
void Call(ParticleUnit& p, Proc proc, A&&... a) {
    (p.*proc)(std::forward<A>(a)...);
}

// Calls through the pointer stored in the draw work, not through the table, so a result checks the
// constructor's choice as well as the arithmetic. kFrame1 is the default because the expected
// values hold there.
Matrix3x4 Draw(ParticleUnit& p, const Matrix3x4& parent, const TimeParameter& t = kFrame1) {
    Matrix3x4 out;
    (p.*p.m_pDrawWork->m_pApplyDrawSRTProc)(out, parent, t);
    return out;
}

}  // namespace

TEST_F(ParticleTransformTest, AllOffCopiesTheParentAndAFixedSizeScalesItsAxes) {
    ParticleUnit* off = Made("PrV1 u32 2");
    ASSERT_NE(off, nullptr);
    const Matrix3x4 parent = Parent();
    const Matrix3x4 copy = Draw(*off, parent);
    // A byte comparison is stricter than ==: with every feature off the parent has to come through
    // unchanged down to the sign of its zeros.
    EXPECT_EQ(std::memcmp(&copy, &parent, sizeof copy), 0);
    Drop();

    ParticleUnit* sized = Made("PrV1 u32 2 bPDs u32 1 " + Axis("DwSz", {2, 3, 0.5f}, false));
    ASSERT_NE(sized, nullptr);
    const Matrix3x4 m = Draw(*sized, parent);
    const float k[3] = {2, 3, 0.5f};
    // k[i] scales the whole of row i, and each element is one product, so exact equality is fair:
    // row 1 x is -1.5 * 3 = -4.5. Scaling columns instead would fail under this parent.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(m.m[i][j], parent.m[i][j] * k[i]) << i << j;
    // The draw size must leave the translation alone.
    for (int j = 0; j < 3; ++j) EXPECT_EQ(m.m[3][j], parent.m[3][j]);
    Drop();
}

TEST_F(ParticleTransformTest, RotationsTurnAboutZThenYThenX) {
    // Rows of the draw matrix under an identity parent, as parent axes.
    const Vector3 X = Vector3::X, Y = Vector3::Y, Z = Vector3::Z;
    // Each case lists where the local x, y and z axes land. The last one fixes the order of turns:
    // X goes to -Z about y and then to Y about x, whereas turning about x first would leave X at
    // -Z.
    const struct {
        Vector3 angles;
        Vector3 x, y, z;
    } cases[] = {
        {{0, 0, kPi / 2}, Y, -X, Z},
        {{kPi / 2, 0, 0}, X, Z, -Y},
        {{0, kPi / 2, 0}, -Z, Y, X},
        {{kPi / 2, kPi / 2, 0}, Y, Z, X},
    };
    for (const auto& c : cases) {
        ParticleUnit* p = Made("PrV1 u32 2 bPDr u32 1 " + Axis("DwRt", c.angles, false));
        ASSERT_NE(p, nullptr);
        const Matrix3x4 m = Draw(*p, Matrix3x4::IDENTITY);
        const Vector3 want[3] = {c.x, c.y, c.z};
        for (int i = 0; i < 3; ++i) {  // sinf/cosf of pi/4: a few ulps
            EXPECT_NEAR(m.m[i][0], want[i].x, 1e-6f) << c.angles.x << " " << c.angles.y << " " << c.angles.z << " row " << i;
            EXPECT_NEAR(m.m[i][1], want[i].y, 1e-6f) << i;
            EXPECT_NEAR(m.m[i][2], want[i].z, 1e-6f) << i;
        }
        EXPECT_EQ(m.Row(3).x, 0.0f);
        Drop();
    }
}

TEST_F(ParticleTransformTest, ThePositionIsInTheParentsAxesNotScaledByTheDrawSize) {
    // A size of 2 together with a position of 1 lets the next checks tell a scaled position from
    // an unscaled one.
    ParticleUnit* p = Made("PrV1 u32 2 bPDs u32 1 " + Axis("DwSz", {2, 2, 2}, false) + " bPDp u32 1 " +
                           Axis("DwPs", {1, 0, 0}, false));
    ASSERT_NE(p, nullptr);
    const Matrix3x4 a = Draw(*p, Matrix3x4::IDENTITY);
    // The value would be 2 if the draw size reached the position.
    EXPECT_EQ(a.Row(3).x, 1.0f);
    EXPECT_EQ(a.Row(3).y, 0.0f);
    Matrix3x4 scaled = Matrix3x4::IDENTITY;
    scaled.m[0][0] = scaled.m[1][1] = scaled.m[2][2] = 3.0f;
    scaled.SetRow(3, {10, 20, 30});
    const Matrix3x4 b = Draw(*p, scaled);
    // 10 + 1 * 3: the parent's scale applies to the position and the draw size does not, which
    // would have made it 16.
    EXPECT_EQ(b.Row(3).x, 13.0f);
    EXPECT_EQ(b.Row(3).y, 20.0f);
    EXPECT_EQ(b.Row(3).z, 30.0f);
    // Draw size 2 times parent scale 3; the axes, unlike the translation, take both.
    EXPECT_EQ(b.m[0][0], 6.0f);
    Drop();
}

TEST_F(ParticleTransformTest, AFixedRotationAndAnAnimatedOneAtTheSameValueGiveTheSameMatrix) {
    const Vector3 r = {0.5f, -0.25f, 0.75f}, s = {1.5f, 0.5f, 2.0f};
    ParticleUnit* fixed = Made("PrV1 u32 2 bPDr u32 1 bPDs u32 1 " + Axis("DwRt", r, false) + " " + Axis("DwSz", s, false));
    ASSERT_NE(fixed, nullptr);
    // The index is 9 * size + 3 * rotation + position, with 0 for off, 1 for fixed and 2 for
    // animated. Fixed size and rotation without a position give 9 + 3 + 0 = 12.
    ASSERT_EQ(fixed->m_pDrawWork->m_SRTIndex, 12);
    const Matrix3x4 a = Draw(*fixed, Parent());
    Drop();
    ParticleUnit* moving = Made("PrV1 u32 2 bPDr u32 1 bPDs u32 1 " + Axis("DwRt", r, true) + " " + Axis("DwSz", s, true));
    ASSERT_NE(moving, nullptr);
    // Animated size and rotation give 18 + 6 + 0 = 24, a different procedure from the one that
    // made a.
    ASSERT_EQ(moving->m_pDrawWork->m_SRTIndex, 24);
    const Matrix3x4 b = Draw(*moving, Parent());
    // m_Rotate is read after Draw because the animated procedure evaluates its curve while
    // drawing. If the ramp were off by one bit, the byte comparison below would blame the matrix
    // code instead.
    ASSERT_EQ(moving->m_pDrawWork->m_Rotate.x, r.x) << "the ramp gives the value exactly at frame 1";
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
    Drop();
}

TEST_F(ParticleTransformTest, PositionMultiplyAndTheVectorForms) {
    const Matrix3x4 parent = Parent();
    ParticleUnit* off = Made("PrV1 u32 2");
    ASSERT_NE(off, nullptr);
    ASSERT_NE(off->m_pDrawWork, nullptr);
    // 9 is not an expected result for any component, so a procedure that fails to write one is
    // noticed.
    Vector3 out = {9, 9, 9};
    Call(*off, off->m_pDrawWork->m_pMultiplyDrawPositionProc, out, parent, kFrame1);
    EXPECT_EQ(out.x, 5.0f);
    EXPECT_EQ(out.y, -6.0f);
    EXPECT_EQ(out.z, 7.0f);
    // With the features off, the vector procedures must leave their argument as it was.
    Vector3 v = {2, 3, 4};
    Call(*off, off->m_pDrawWork->m_pApplyDrawSizeProc, v, kFrame1);
    Call(*off, off->m_pDrawWork->m_pApplyDrawRotateProc, v, kFrame1);
    Call(*off, off->m_pDrawWork->m_pApplyDrawPositionProc, v, kFrame1);
    EXPECT_EQ(v.x, 2.0f);
    EXPECT_EQ(v.z, 4.0f);
    Drop();

    ParticleUnit* zero = Made("PrV1 u32 2 bPDp u32 1 " + Axis("DwPs", {0, 0, 0}, false));
    ASSERT_NE(zero, nullptr);
    // A fixed position of zero still selects the fixed procedure rather than the disabled one, and
    // has to produce the same point: the parent's translation.
    ASSERT_TRUE(zero->m_pDrawWork->m_pMultiplyDrawPositionProc == &P::MultiplyDrawPosition_Const);
    Call(*zero, zero->m_pDrawWork->m_pMultiplyDrawPositionProc, out, parent, kFrame1);
    EXPECT_EQ(out.x, 5.0f);
    EXPECT_EQ(out.y, -6.0f);
    EXPECT_EQ(out.z, 7.0f);
    Drop();

    ParticleUnit* on = Made("PrV1 u32 2 bPDs u32 1 bPDr u32 1 bPDp u32 1 " + Axis("DwSz", {2, 3, 4}, true) + " " +
                            Axis("DwRt", {0.5f, 0, 0}, true) + " " + Axis("DwPs", {1, 2, 0}, true));
    ASSERT_NE(on, nullptr);
    // The three calls below share v, so their order matters: size takes (1, 1, 1) to (2, 3, 4),
    // the rotation adds 0.5 to x for 2.5, and the position adds 2 to y for 5.
    v = {1, 1, 1};
    Call(*on, on->m_pDrawWork->m_pApplyDrawSizeProc, v, kFrame1);
    EXPECT_EQ(v.y, 3.0f);
    Call(*on, on->m_pDrawWork->m_pApplyDrawRotateProc, v, kFrame1);
    EXPECT_EQ(v.x, 2.5f);
    Call(*on, on->m_pDrawWork->m_pApplyDrawPositionProc, v, kFrame1);
    EXPECT_EQ(v.y, 5.0f);
    Call(*on, on->m_pDrawWork->m_pMultiplyDrawPositionProc, out, parent, kFrame1);
    // Parent translation plus the position (1, 2, 0) along the parent axes: 5 + 0 - 3 = 2. The
    // unit's size and rotation play no part in it.
    EXPECT_EQ(out.x, 5.0f + 1 * 0.0f + 2 * -1.5f);
    EXPECT_EQ(out.y, -6.0f + 1 * 2.0f);
    Drop();
}

TEST_F(ParticleTransformTest, EveryCombinedEntryMatchesTheComposedTransform) {
    const Vector3 size = {2, 3, 0.5f}, rotate = {0.3f, -0.7f, 1.1f}, position = {1, -2, 0.5f};
    const Matrix3x4 parent = Parent();
    for (int index = 0; index < 27; ++index) {
        // Undoes 9 * s + 3 * r + t: index 24 gives s = 2, r = 2 and t = 0. Each digit is 0 for
        // off, 1 for fixed and 2 for animated.
        const int s = index / 9, r = index / 3 % 3, t = index % 3;
        std::string chunks = "PrV1 u32 2";
        if (s != 0) chunks += " bPDs u32 1 " + Axis("DwSz", size, s == 2);
        if (r != 0) chunks += " bPDr u32 1 " + Axis("DwRt", rotate, r == 2);
        if (t != 0) chunks += " bPDp u32 1 " + Axis("DwPs", position, t == 2);
        ParticleUnit* p = Made(chunks);
        ASSERT_NE(p, nullptr) << index;
        ASSERT_EQ(p->m_pDrawWork->m_SRTIndex, index);
        // The same reference serves fixed and animated curves, since both have the same value at
        // kFrame1.
        const Matrix3x4 want = Reference(parent, s != 0 ? &size : nullptr, r != 0 ? &rotate : nullptr,
                                         t != 0 ? &position : nullptr);
        // The unit is drawn only if the constructor picked the table's entry for this index.
        // Otherwise an empty matrix is compared, so a wrong choice is reported under the same
        // entry number.
        ExpectNear(P::pApplyDrawSRTProcTbl[index] == p->m_pDrawWork->m_pApplyDrawSRTProc ? Draw(*p, parent) : Matrix3x4{},
                   want, 2e-5f, "entry " + std::to_string(index));
        // In place: the parent may be the output.
        Matrix3x4 same = parent;
        (p->*P::pApplyDrawSRTProcTbl[index])(same, same, kFrame1);
        // This holds only if a procedure has read all it needs from the parent before it
        // overwrites it.
        ExpectNear(same, want, 2e-5f, "in place " + std::to_string(index));
        // The matrix-form component procedures are the one-feature entries.
        Matrix3x4 a, b;
        Call(*p, p->m_pDrawWork->m_pApplyDrawSizeMatrixProc, a, parent, kFrame1);
        ExpectNear(a, Reference(parent, s != 0 ? &size : nullptr, nullptr, nullptr), 2e-5f, "size " + std::to_string(index));
        Call(*p, p->m_pDrawWork->m_pApplyDrawRotateMatrixProc, b, parent, kFrame1);
        ExpectNear(b, Reference(parent, nullptr, r != 0 ? &rotate : nullptr, nullptr), 2e-5f, "rotate " + std::to_string(index));
        // Reuses a, which still holds the size result, so the position procedure has to write the
        // whole matrix and not just the translation row.
        Call(*p, p->m_pDrawWork->m_pApplyDrawPositionMatrixProc, a, parent, kFrame1);
        ExpectNear(a, Reference(parent, nullptr, nullptr, t != 0 ? &position : nullptr), 2e-5f,
                   "position " + std::to_string(index));
        Drop();
    }
}

// ---- texture stages

namespace {

// The order matters: the index is the stage number, the entry in the texture state block and the
// bit in the stage mask. TPlt, for example, is stage 5 and bit 0x20.
const char* const kSlotTags[8] = {"TCo1", "TCo2", "TCo3", "TDs1", "TDs2", "TPlt", "TNrm", "TRef"};
// Names the second curve of each stage. The three colour stages have none, which is why EverySlot
// starts reading this table at index 3.
const char* const kSecondTags[8] = {"", "", "", "Pow", "Pow", "Offs", "Scl", "Blnd"};

// Eight package textures labelled L0..L7, each stage's number picking its own.
std::string EightTextures() {
    // The count in TexC has to agree with the number of Tex chunks that follow.
    std::string s = "TexC u32 8";
    for (int i = 0; i < 8; ++i) s += " Tex { Lbl str \"L" + std::to_string(i) + "\" Name str \"tex" + std::to_string(i) + "\" }";
    return s;
}
std::string EverySlot(const float second[8]) {
    std::string s;
    for (int k = 0; k < 8; ++k) {
        // Stage k asks for number k from a list that maps each number to itself, so it resolves to
        // texture k and a mixed-up stage shows as the wrong texture.
        s += std::string(" ") + kSlotTags[k] + " { TxNo " + Const(float(k)) + " List hex 00 01 02 03 04 05 06 07";
        if (k >= 3) s += std::string(" ") + kSecondTags[k] + " " + Const(second[k]);
        s += " }";
    }
    return s;
}

}  // namespace

TEST_F(ParticleTransformTest, EveryTextureNumberEntryResolvesExactlyItsStages) {
    const float second[8] = {0, 0, 0, 1.5f, 2.5f, 3.5f, 4.5f, 5.5f};
    ParticleUnit* p = Made("PrV1 u32 9 DatP { }" + EverySlot(second), EightTextures());
    ASSERT_NE(p, nullptr);
    RecordedTexture* textures = textures_;
    // The root holds the package as const, while setting a label texture needs the mutable
    // interface.
    Interface::IPackage* package = const_cast<Interface::IPackage*>(root_->m_pPackageData);
    for (int i = 0; i < 8; ++i) package->SetLabelTexture(("L" + std::to_string(i)).c_str(), &textures[i]);
    RecordedTexture stale;
    for (int m = 0; m < 256; ++m) {
        // Both fields are reset before every mask. Without that, a texture resolved for an earlier
        // mask would hide an entry that skips its stage.
        for (TextureState& e : p->m_TextureStateBlock.m_Entries) {
            e.m_pTexture = &stale;
            e.m_Sampler = 0x55;
        }
        (p->*P::pTextureNoUpdateProcTbl[m])(kFrame1);
        for (int k = 0; k < 8; ++k) {
            // Bit k decides stage k: mask 0x21 resolves stages 0 and 5 and leaves the other six on
            // the marker texture.
            const ITexture* want = (m >> k) & 1 ? &textures[k] : &stale;
            EXPECT_EQ(p->m_TextureStateBlock.m_Entries[k].m_pTexture, want) << "mask " << m << " stage " << k;
            // Resolving a texture number must not disturb the sampler stored beside the texture.
            EXPECT_EQ(p->m_TextureStateBlock.m_Entries[k].m_Sampler, 0x55u);
        }
    }
    Drop();
}

TEST_F(ParticleTransformTest, EveryModelAndShapePropertyEntryWritesExactlyItsStages) {
    const float second[8] = {0, 0, 0, 1.5f, 2.5f, 3.5f, 4.5f, 5.5f};
    ParticleUnit* p = Made("PrV1 u32 9 DatP { }" + EverySlot(second));
    ASSERT_NE(p, nullptr);
    // The five index bits are bits 3 to 7 of the stage mask moved down by three, since the colour
    // stages have no property to write.
    for (int m = 0; m < 32; ++m) {
        // -9 matches none of the second values, so an untouched field can be told from a written
        // one.
        RenderParameterModel out = {-9, -9, -9, -9, -9, -9};
        (p->*P::pModelTexturePropertyProcTbl[m])(kFrame1, out);
        EXPECT_EQ(out.Distortion1Power, m & 1 ? 1.5f : -9.0f) << m;
        EXPECT_EQ(out.Distortion2Power, m & 2 ? 2.5f : -9.0f) << m;
        EXPECT_EQ(out.PaletteOffset, m & 4 ? 3.5f : -9.0f) << m;
        EXPECT_EQ(out.NormalScale, m & 8 ? 4.5f : -9.0f) << m;
        EXPECT_EQ(out.ReflectionBlendRate, m & 16 ? 5.5f : -9.0f) << m;
        EXPECT_EQ(out.m_Unused, -9.0f);
    }
    Drop();
    // Shapes: distortion power 0.5 and palette offset -0.5 as bytes.
    const float shapeSecond[8] = {0, 0, 0, 0.5f, 0.9f, -0.5f, 0, 0};
    ParticleUnit* s = Made("PrV1 u32 9 DatP { }" + EverySlot(shapeSecond));
    ASSERT_NE(s, nullptr);
    for (int m = 0; m < 8; ++m) {  // bits 3, 4 and 5 of the enabled mask
        RenderParameterShape out = {{0xAA, 0xAA, 0xAA, 0xAA}};
        (s->*P::pShapeTexturePropertyProcTbl[m])(kFrame1, out);
        // 191 is (0.5 + 1) * 127.5 = 191.25 truncated, and the palette's 63 is (-0.5 + 1) * 127.5
        // = 63.75 truncated. Bit 1, the second distortion, changes no byte: its power of 0.9
        // appears nowhere.
        EXPECT_EQ(out.m_Bytes[0], m & 1 ? 191 : 0xAA) << m;
        EXPECT_EQ(out.m_Bytes[1], m & 4 ? 63 : 0xAA) << m;
        EXPECT_EQ(out.m_Bytes[2], 0xAA);
    }
    Drop();
}

TEST_F(ParticleTransformTest, ShapeDistortionPowersHeldToMinusOneToOne) {
    // Out-of-range powers end at the limits: 3 is held to 1 and gives 255, -7 is held to -1 and
    // gives 0. Zero lands on 127.5 and is cut to 127.
    for (const auto& c : {std::pair<float, int>{3.0f, 255}, {-7.0f, 0}, {0.0f, 127}, {-0.5f, 63}, {0.5f, 191}, {1.0f, 255}}) {
        ParticleUnit* p = Made("PrV1 u32 9 DatP { } TDs1 { bEbl u32 1 Pow " + Const(c.first) + " }");
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->m_TextureStageMask & 0x08, 0x08);
        RenderParameterShape out = {{0, 0, 0, 0}};
        p->UpdateTextureStatus(out, kFrame1);
        EXPECT_EQ(out.m_Bytes[0], c.second) << c.first;
        Drop();
    }
}

TEST_F(ParticleTransformTest, TheConstructorPicksTheProceduresFromTheTwoMasks) {
    // Mask 0: nothing resolved per frame, the load-time textures stay.
    ParticleUnit* fixed = Made("PrV1 u32 9 DatP { } TCo1 { bEbl u32 1 TxNo " + Const(1) + " List hex 00 01 02 }",
                               "TexC u32 3 Tex { Name str \"tex0\" } Tex { Name str \"tex1\" } Tex { Name str \"tex2\" }");
    ASSERT_NE(fixed, nullptr);
    // The stage mask records enabled stages, while the texture-number procedure is picked by the
    // animated ones. This stage is enabled with a constant number, so the mask is 1 and the
    // procedure index is 0.
    EXPECT_EQ(fixed->m_TextureStageMask, 0x01);
    EXPECT_TRUE(fixed->m_pDrawWork->m_pTextureNoUpdateProc == P::pTextureNoUpdateProcTbl[0]);
    RecordedTexture loaded;
    // A marker takes the place of the loaded texture, so a per-frame lookup that replaced it would
    // be seen.
    fixed->m_TextureStateBlock.m_Entries[0].m_pTexture = &loaded;
    RenderParameterShape shape = {{0, 0, 0, 0}};
    fixed->UpdateTextureStatus(shape, kFrame1);
    EXPECT_EQ(fixed->m_TextureStateBlock.m_Entries[0].m_pTexture, &loaded) << "enabled, not animated: kept";
    Drop();

    // Animated Color1 and Palette.
    const std::string moving = "TxNo { PrVT u32 1 Easi { EasC u32 0 EaTL f32 10 EaVS f32 0 EaVE f32 2 } } List hex 00 01 02";
    ParticleUnit* animated = Made("PrV1 u32 9 DatP { } TCo1 { bEbl u32 1 " + moving + " } TPlt { bEbl u32 1 " + moving + " }");
    ASSERT_NE(animated, nullptr);
    EXPECT_EQ(animated->m_TextureStageMask, 0x21);
    EXPECT_TRUE(animated->m_pDrawWork->m_pTextureNoUpdateProc == P::pTextureNoUpdateProcTbl[0x21]);
    // The property index comes from the mask shifted down by three: 0x21 >> 3 = 4, the palette
    // bit. Colour stages drop out of it.
    EXPECT_TRUE(animated->m_pDrawWork->m_pShapeTexturePropertyProc == P::pShapeTexturePropertyProcTbl[4]);
    EXPECT_TRUE(animated->m_pDrawWork->m_pModelTexturePropertyProc == P::pModelTexturePropertyProcTbl[4]);
    Drop();

    // A model with a normal map: the shape procedure from bits 3 and 5
    // alone; the second distortion alone picks the one that does nothing.
    const struct {
        std::string slots;
        uint8_t mask;
        int shape, model;
    } cases[] = {
        {"TDs1 { bEbl u32 1 } TNrm { bEbl u32 1 } TRef { bEbl u32 1 }", 0xC8, 1, 0x19},
        {"TDs2 { bEbl u32 1 }", 0x10, 0, 0x02},
        {"TPlt { bEbl u32 1 } TNrm { bEbl u32 1 }", 0x60, 4, 0x0C},
    };
    for (const auto& c : cases) {
        ParticleUnit* m = Made("PrV1 u32 5 DatP { } " + c.slots);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->m_TextureStageMask, c.mask) << c.slots;
        EXPECT_TRUE(m->m_pDrawWork->m_pShapeTexturePropertyProc == P::pShapeTexturePropertyProcTbl[c.shape]) << c.slots;
        EXPECT_TRUE(m->m_pDrawWork->m_pModelTexturePropertyProc == P::pModelTexturePropertyProcTbl[c.model]) << c.slots;
        Drop();
    }
}

TEST_F(ParticleTransformTest, TheGeneratorSeesTheTextureDrawsInStageOrderThenTheUvSets) {
    // Each draw lands in a range of its own, so its place in the generator's
    // sequence shows which draw came when.
    const std::string particle =
        "PrV1 u32 9 DatP { } bPDs u32 1 " + std::string("DwSz { Link u32 0 X ") + Random(10, 11) + " Y " + Random(10, 11) +
        " Z " + Random(10, 11) + " }" + " TCo1 { bEbl u32 1 TxNo " + Random(100, 101) + " }" + " TDs1 { bEbl u32 1 TxNo " +
        Random(200, 201) + " Pow " + Random(300, 301) + " }" + " TPlt { bEbl u32 1 TxNo " + Random(400, 401) + " Offs " +
        Random(500, 501) + " }" + " UvSC u32 1 TUvS { Rot " + Random(600, 601) + " }";
    RandomGenerator before;
    ParticleUnit* p = Made(particle, "", &before);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->m_TextureStageMask, 0x29);
    // Finds how many steps from the saved state produce exactly this value, or -1 if none of the
    // first 200 does. The upper bound lo + 1 has to match the range in the chunk text, or no value
    // would compare equal.
    auto place = [&](float value, float lo) {
        RandomGenerator g = before;
        for (int i = 0; i < 200; ++i) {
            // The draw is tried on a copy, so g moves on by exactly one Next per turn and i stays
            // a true step count.
            RandomGenerator at = g;
            if (at.GetFloat(lo, lo + 1) == value) return i;
            g.Next();
        }
        return -1;
    };
    // Index 2 is Z, the last of the three size components, so the texture draws must follow the
    // complete size.
    const int size = place(p->m_pDrawWork->m_SizeRandom[2], 10);
    const int color = place(p->m_ColorTextureNoRandom[0], 100);
    const int distortion = place(p->m_Distortion1TextureNoRandom, 200);
    const int power = place(p->m_Distortion1PowerRandom, 300);
    const int palette = place(p->m_PaletteTextureNoRandom, 400);
    const int offset = place(p->m_PaletteOffsetRandom, 500);
    const int uv = place(p->m_UvSetRandom[0].m_Rotation, 600);
    // Checking this one against -1 is enough: the comparisons below chain every later place to be
    // greater than size, so a value that was not found fails there.
    ASSERT_GE(size, 0);
    EXPECT_LT(size, color);
    // Exactly one step apart, so the colour stages 2 and 3, which are not enabled, use up no draws
    // in between.
    EXPECT_EQ(distortion, color + 1);
    EXPECT_EQ(power, distortion + 1);
    EXPECT_EQ(palette, power + 1);
    EXPECT_EQ(offset, palette + 1);
    // Only the order is fixed here, because a UV set may draw for other curves before its
    // rotation.
    EXPECT_GT(uv, offset);
    Drop();
}

// ---- UV sets

TEST_F(ParticleTransformTest, GenerateUVInItsFourOrders) {
    auto data = [](float su, float sv, float tu, float tv, float a) {
        TextureUvSetData d;
        d.m_GenerateType = 1;
        d.m_ScaleU = su, d.m_ScaleV = sv, d.m_ScrollU = tu, d.m_ScrollV = tv, d.m_Rotation = a;
        return d;
    };
    // The first template argument turns the pivot on and the second the reverse order, so index i
    // has pivot for i >= 2 and reverse for odd i.
    const GenerateUVProc procs[4] = {&GenerateUV<false, false>, &GenerateUV<false, true>, &GenerateUV<true, false>,
                                     &GenerateUV<true, true>};
    // Offsets for scale 2 and scroll 0.25: plain 0.25; reverse 0.25 * 2 = 0.5; pivot -0.5 * 2 +
    // 0.5 + 0.25 = -0.25; both (0.25 - 0.5) * 2 + 0.5 = 0.
    const float m03[4] = {0.25f, 0.5f, -0.25f, 0.0f};
    for (int i = 0; i < 4; ++i) {
        TextureTransformParameter t;
        procs[i](data(1, 1, 0, 0, 0), t);
        EXPECT_EQ(t.m00, 1.0f);
        EXPECT_EQ(t.m11, 1.0f);
        EXPECT_EQ(t.m01 + t.m02 + t.m03 + t.m10 + t.m12 + t.m13, 0.0f) << i;
        procs[i](data(2, 2, 0.25f, 0, 0), t);
        EXPECT_EQ(t.m03, m03[i]) << i;
        EXPECT_EQ(t.m00, 2.0f);
    }
    TextureTransformParameter t;
    GenerateUV<true, false>(data(2, 2, 0, 0, 0), t);
    // Scaling by 2 about the centre: 2 * 0.5 - 0.5 = 0.5, so the middle of the texture stays where
    // it is.
    EXPECT_EQ(t.m03, -0.5f);
    EXPECT_EQ(t.m13, -0.5f);

    // With an angle: each order against composing its steps on points.
    const TextureUvSetData d = data(2, 0.5f, 0.25f, -0.125f, 0.6f);
    const double c = std::cos(0.6), s = std::sin(0.6);
    // Only columns 0, 1 and 3 are used; the loop below checks that column 2 is zero.
    auto apply = [](const TextureTransformParameter& m, double u, double v) {
        return std::make_pair(m.m00 * u + m.m01 * v + m.m03, m.m10 * u + m.m11 * v + m.m13);
    };
    // Three points that are not on one line determine an affine map completely, so agreement here
    // covers every other point.
    const double points[3][2] = {{0, 0}, {1, 0}, {0.3, 0.9}};
    for (int i = 0; i < 4; ++i) {
        procs[i](d, t);
        EXPECT_EQ(t.m02, 0.0f);
        EXPECT_EQ(t.m12, 0.0f);
        const bool pivot = i >= 2, reverse = i % 2 == 1;
        for (const auto& q : points) {
            double u = q[0], v = q[1];
            // Reverse order scrolls before the pivot shift, so the scroll is itself scaled and
            // turned. The plain order scrolls last, after the pivot has been put back.
            if (reverse) u += 0.25, v -= 0.125;
            if (pivot) u -= 0.5, v -= 0.5;
            if (!reverse) u *= 2, v *= 0.5;
            // Both results need the old u and v, so they go into temporaries before either is
            // replaced.
            const double ru = c * u - s * v, rv = s * u + c * v;
            u = ru, v = rv;
            if (reverse) u *= 2, v *= 0.5;
            if (pivot) u += 0.5, v += 0.5;
            if (!reverse) u += 0.25, v -= 0.125;
            const auto got = apply(t, q[0], q[1]);
            EXPECT_NEAR(got.first, u, 1e-5) << i;
            EXPECT_NEAR(got.second, v, 1e-5) << i;
        }
    }
}

TEST_F(ParticleTransformTest, TheUvSetLoopFollowsTheReverseAndPivotMasks) {
    const std::string set = " TUvS { Scl { X " + Const(2) + " Y " + Const(2) + " } Scr { X " + Const(0.25f) + " Y " +
                            Const(0) + " } }";
    ParticleUnit* p = Made("PrV1 u32 9 DatP { } UvSC u32 3" + set + set + set);
    ASSERT_NE(p, nullptr);
    TextureTransformUvSet<3> out;
    // The mask in this three-argument form is the reverse mask: 0x02 reverses set 1, whose scroll
    // then doubles to 0.5.
    p->UpdateTextureTransformUvSets(out, kFrame1, uint8_t(0x02));
    EXPECT_EQ(out.m_Parameters[0].m03, 0.25f);
    EXPECT_EQ(out.m_Parameters[1].m03, 0.5f);
    EXPECT_EQ(out.m_Parameters[2].m03, 0.25f);
    // With two masks the first is the pivot and the second the reverse order. All sets pivot and
    // none is reversed here, which gives -0.25.
    p->UpdateTextureTransformUvSets(out, kFrame1, uint8_t(255), uint8_t(0));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(out.m_Parameters[i].m03, -0.25f) << i;
    // Pivot on sets 0 and 2, reverse on sets 1 and 2, so the three sets cover pivot alone, reverse
    // alone and both at once.
    p->UpdateTextureTransformUvSets(out, kFrame1, uint8_t(0x05), uint8_t(0x06));
    EXPECT_EQ(out.m_Parameters[0].m03, -0.25f);
    EXPECT_EQ(out.m_Parameters[1].m03, 0.5f);
    EXPECT_EQ(out.m_Parameters[2].m03, 0.0f);
    TextureTransformUvSet<0> none;
    // A target without sets has to be accepted even when every mask bit is set.
    p->UpdateTextureTransformUvSets(none, kFrame1, uint8_t(0xFF));
    Drop();
}

}  // namespace effects_test
