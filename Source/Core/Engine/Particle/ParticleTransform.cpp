// The particle base's draw transforms and its texture-stage procedures. The
// instance tables are made from the templates by index, so entry i is the
// instance whose flags are the bits of i.
#include <cmath>
#include <utility>

#include "Core/Engine/Instance/PackageInstance.h"
#include "Core/Engine/Instance/UnitInstance.h"
#include "Core/Engine/Interface/IPackage.h"
#include "Core/Engine/Math/FloatToInteger.h"
#include "Core/Engine/Particle/ParticleUnit.h"

namespace MIRNCore {

namespace {

using SizeMatrixProc = void (ParticleUnit::*)(Matrix3x4&, const Matrix3x4&, const TimeParameter&);
using VectorProc = void (ParticleUnit::*)(Vector3&, const TimeParameter&);
using MultiplyProc = void (ParticleUnit::*)(Vector3&, const Matrix3x4&, const TimeParameter&);

// Indexed by the mode of a feature: 0 off, 1 constant, 2 evaluated at each call. The array types
// also settle the overloads, since the matrix and vector forms share their names.
constexpr SizeMatrixProc kSizeMatrix[3] = {&ParticleUnit::ApplyDrawSize_Disable, &ParticleUnit::ApplyDrawSize_Const,
                                           &ParticleUnit::ApplyDrawSize_Always};
constexpr SizeMatrixProc kRotateMatrix[3] = {&ParticleUnit::ApplyDrawRotate_Disable,
                                             &ParticleUnit::ApplyDrawRotate_Const,
                                             &ParticleUnit::ApplyDrawRotate_Always};
constexpr SizeMatrixProc kPositionMatrix[3] = {&ParticleUnit::ApplyDrawPosition_Disable,
                                               &ParticleUnit::ApplyDrawPosition_Const,
                                               &ParticleUnit::ApplyDrawPosition_Always};
constexpr VectorProc kSize[3] = {&ParticleUnit::ApplyDrawSize_Disable, &ParticleUnit::ApplyDrawSize_Const,
                                 &ParticleUnit::ApplyDrawSize_Always};
constexpr VectorProc kRotate[3] = {&ParticleUnit::ApplyDrawRotate_Disable, &ParticleUnit::ApplyDrawRotate_Const,
                                   &ParticleUnit::ApplyDrawRotate_Always};
constexpr VectorProc kPosition[3] = {&ParticleUnit::ApplyDrawPosition_Disable, &ParticleUnit::ApplyDrawPosition_Const,
                                     &ParticleUnit::ApplyDrawPosition_Always};
// These take the position through a matrix, where the kPosition forms only add it.
constexpr MultiplyProc kMultiply[3] = {&ParticleUnit::MultiplyDrawPosition_Disable,
                                       &ParticleUnit::MultiplyDrawPosition_Const,
                                       &ParticleUnit::MultiplyDrawPosition_Always};

// out axes = A (3x3) times the axes of in, row by row.
void MultiplyAxes(Matrix3x4& out, const float (*a)[3], const Matrix3x4& in) {
    // out must not be in, or rows already written would be read back as input for the later ones;
    // ApplyDrawSRT passes a local matrix for that reason. Row 3 is left for the caller to fill.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) out.m[i][j] = a[i][0] * in.m[0][j] + a[i][1] * in.m[1][j] + a[i][2] * in.m[2][j];
}

void CopyTranslation(Matrix3x4& out, const Matrix3x4& in) {
    out.m[3][0] = in.m[3][0];
    out.m[3][1] = in.m[3][1];
    out.m[3][2] = in.m[3][2];
}

// in translation + px X + py Y + pz Z, all of in.
void OffsetTranslation(Matrix3x4& out, const Matrix3x4& in, const Vector3& p) {
    // The offset runs along the axes of in, so the rotation and scale held in that matrix apply to
    // it. With p = (2, 0, 0) and an X axis of (0, 3, 0) the translation moves by (0, 6, 0).
    for (int j = 0; j < 3; ++j) out.m[3][j] = in.m[3][j] + p.x * in.m[0][j] + p.y * in.m[1][j] + p.z * in.m[2][j];
}

// Splits the index into its base-3 digits, size first: 14 gives size 1, rotation 1, position 2.
// SelectTransformProcs puts the index together with the same weights, so the two must change
// together.
template <size_t I>
constexpr ParticleDrawWork::SRTProc SRTEntry() {
    return &ParticleUnit::ApplyDrawSRT<int(I / 9), int(I / 3 % 3), int(I % 3)>;
}
template <size_t... I>
constexpr std::array<ParticleDrawWork::SRTProc, sizeof...(I)> SRTTable(std::index_sequence<I...>) {
    return {{SRTEntry<I>()...}};
}

template <size_t M>
constexpr bool Bit(int k) {
    return ((M >> k) & 1u) != 0;
}
// Bit k stands for texture stage k: 0 to 2 the colours, 3 and 4 the distortions, 5 the palette, 6
// the normal map, 7 the reflection. Mask 9 therefore picks the instance that updates the first
// colour and the first distortion.
template <size_t M>
constexpr ParticleDrawWork::TimeProc TextureNoEntry() {
    return &ParticleUnit::TextureNoUpdate<Bit<M>(0), Bit<M>(1), Bit<M>(2), Bit<M>(3), Bit<M>(4), Bit<M>(5), Bit<M>(6),
                                          Bit<M>(7)>;
}
template <size_t... I>
constexpr std::array<ParticleDrawWork::TimeProc, sizeof...(I)> TextureNoTable(std::index_sequence<I...>) {
    return {{TextureNoEntry<I>()...}};
}
// Bit 0 is the first distortion here, so the index is the stage mask moved down by three bits. A
// stage mask of 136, the first distortion and the reflection, becomes 17.
template <size_t M>
constexpr ParticleDrawWork::ModelTextureProc ModelEntry() {
    return &ParticleUnit::ModelTextureProperty<Bit<M>(0), Bit<M>(1), Bit<M>(2), Bit<M>(3), Bit<M>(4)>;
}
template <size_t... I>
constexpr std::array<ParticleDrawWork::ModelTextureProc, sizeof...(I)> ModelTable(std::index_sequence<I...>) {
    return {{ModelEntry<I>()...}};
}
// Bits 3 to 5 of the enabled mask; the Distortion2 flag is always false.
template <size_t M>
constexpr ParticleDrawWork::ShapeTextureProc ShapeEntry() {
    // Bit 1 is not looked at, so entries that differ only in it are the same instance, such as 1
    // and 3 or 4 and 6. Keeping all eight lets the three mask bits serve as the index without
    // being repacked.
    return &ParticleUnit::ShapeTextureProperty<Bit<M>(0), false, Bit<M>(2)>;
}
template <size_t... I>
constexpr std::array<ParticleDrawWork::ShapeTextureProc, sizeof...(I)> ShapeTable(std::index_sequence<I...>) {
    return {{ShapeEntry<I>()...}};
}

// 127.5 + 127.5 v with v held to -1..1, truncated.
uint8_t ShapeByte(float v) {
    // Without these limits a value above 1 would pass 255 and wrap in the narrowing cast. An input
    // of 0 gives 127, 0.5 gives 191 from 191.25, and the two ends give 255 and 0.
    if (v >= 1.0f) v = 1.0f;
    if (v <= -1.0f) v = -1.0f;
    return uint8_t(FloatToInteger<uint32_t>(127.5f + 127.5f * v));
}

}  // namespace

// The initialiser is a constant expression, so the table is filled before any dynamic
// initialisation runs.
const std::array<ParticleDrawWork::SRTProc, 27> ParticleUnit::pApplyDrawSRTProcTbl =
    SRTTable(std::make_index_sequence<27>());
const std::array<ParticleDrawWork::TimeProc, 256> ParticleUnit::pTextureNoUpdateProcTbl =
    TextureNoTable(std::make_index_sequence<256>());
const std::array<ParticleDrawWork::ModelTextureProc, 32> ParticleUnit::pModelTexturePropertyProcTbl =
    ModelTable(std::make_index_sequence<32>());
const std::array<ParticleDrawWork::ShapeTextureProc, 8> ParticleUnit::pShapeTexturePropertyProcTbl =
    ShapeTable(std::make_index_sequence<8>());

// Binds one procedure per feature and one for all three together. Each mode must be 0, 1 or 2,
// since it indexes the tables directly. Only pointers are set: the size, rotation and position
// that the constant forms read, and the size and rotation matrices, have to be in the draw work
// before such a form runs.
void ParticleUnit::SelectTransformProcs(uint8_t size, uint8_t rotate, uint8_t position) {
    ParticleDrawWork& w = *m_pDrawWork;
    w.m_pApplyDrawSizeMatrixProc = kSizeMatrix[size];
    w.m_pApplyDrawSizeProc = kSize[size];
    w.m_pApplyDrawRotateMatrixProc = kRotateMatrix[rotate];
    w.m_pApplyDrawRotateProc = kRotate[rotate];
    w.m_pApplyDrawPositionMatrixProc = kPositionMatrix[position];
    w.m_pApplyDrawPositionProc = kPosition[position];
    w.m_pMultiplyDrawPositionProc = kMultiply[position];
    // Size 2, rotation 1 and position 0 give 18 + 3 + 0 = 21; the highest index is 26, the table's
    // last entry.
    w.m_SRTIndex = uint8_t(size * 9 + rotate * 3 + position);
    w.m_pApplyDrawSRTProc = pApplyDrawSRTProcTbl[w.m_SRTIndex];
}

// Goes through a unit quaternion made from half angles in radians. For row vectors, as used here,
// the result turns about Z first, then Y, then X; the halves are negated because the expansion
// below is the one for column vectors. With r = (pi/2, 0, 0), qx is -0.707 and qw 0.707, so the
// second row becomes (0, 0, 1): Y turns into Z.
void ParticleUnit::BuildRotateMatrix(Matrix3x4& out, const Vector3& r) {
    const float hx = -0.5f * r.x, hy = -0.5f * r.y, hz = -0.5f * r.z;
    const float sx = std::sin(hx), cx = std::cos(hx);
    const float sy = std::sin(hy), cy = std::cos(hy);
    const float sz = std::sin(hz), cz = std::cos(hz);
    const float qx = cy * sx * cz - sy * cx * sz;
    const float qy = sy * cx * cz + cy * sx * sz;
    const float qz = cy * cx * sz - sy * sx * cz;
    const float qw = cy * cx * cz + sy * sx * sz;
    out.m[0][0] = 1.0f - 2.0f * (qy * qy + qz * qz);
    out.m[0][1] = 2.0f * (qx * qy - qw * qz);
    out.m[0][2] = 2.0f * (qx * qz + qw * qy);
    out.m[1][0] = 2.0f * (qx * qy + qw * qz);
    out.m[1][1] = 1.0f - 2.0f * (qx * qx + qz * qz);
    out.m[1][2] = 2.0f * (qy * qz - qw * qx);
    out.m[2][0] = 2.0f * (qx * qz - qw * qy);
    out.m[2][1] = 2.0f * (qy * qz + qw * qx);
    out.m[2][2] = 1.0f - 2.0f * (qx * qx + qy * qy);
    out.m[3][0] = out.m[3][1] = out.m[3][2] = 0.0f;
}

// Applies size, then rotation, then in, and moves the result by the position along in's axes. The
// arguments are the modes: 0 drops the step at compile time, 1 uses what the draw work already
// holds, and 2 evaluates the value first and stores it there.
template <int S, int R, int P>
void ParticleUnit::ApplyDrawSRT(Matrix3x4& out, const Matrix3x4& in, const TimeParameter& time) {
    ParticleDrawWork& w = *m_pDrawWork;
    if constexpr (S == 0 && R == 0 && P == 0) {
        (void)w, (void)time;
        out = in;
        return;
    } else {
        // Refreshing the diagonal is enough, because the products below read nothing else of the
        // size matrix.
        if constexpr (S == 2) {
            m_pParticle->GetDrawSize()->GetValue(time, w.m_SizeRandom, *m_pRandom, &w.m_Size.x);
            w.m_SizeMatrix.m[0][0] = w.m_Size.x;
            w.m_SizeMatrix.m[1][1] = w.m_Size.y;
            w.m_SizeMatrix.m[2][2] = w.m_Size.z;
        }
        // The matrix has to be rebuilt once the angles are known, as the product below reads
        // m_RotateMatrix and not m_Rotate.
        if constexpr (R == 2) {
            m_pParticle->GetDrawRotate()->GetValue(time, w.m_RotateRandom, *m_pRandom, &w.m_Rotate.x);
            BuildRotateMatrix(w.m_RotateMatrix, w.m_Rotate);
        }
        if constexpr (P == 2) m_pParticle->GetDrawPosition()->GetValue(time, w.m_PositionRandom, *m_pRandom, &w.m_Position.x);
        // out may be in: build into a copy.
        Matrix3x4 m;
        // Scaling row i of the rotation by size i is the product of size and rotation without a
        // full multiplication, so the size acts along the particle's own axes before they turn.
        // Size (2, 1, 1) and a quarter turn about Z give the rows (0, 2, 0), (-1, 0, 0), (0, 0,
        // 1).
        if constexpr (S != 0 && R != 0) {
            float a[3][3];
            for (int i = 0; i < 3; ++i)
                for (int k = 0; k < 3; ++k) a[i][k] = w.m_SizeMatrix.m[i][i] * w.m_RotateMatrix.m[i][k];
            MultiplyAxes(m, a, in);
        } else if constexpr (R != 0) {
            MultiplyAxes(m, w.m_RotateMatrix.m, in);
        } else if constexpr (S != 0) {
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) m.m[i][j] = w.m_SizeMatrix.m[i][i] * in.m[i][j];
        } else {
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) m.m[i][j] = in.m[i][j];
        }
        // The offset is taken from in and not from the axes just built in m, so draw size and draw
        // rotation do not change how far or which way the particle moves.
        if constexpr (P != 0) {
            OffsetTranslation(m, in, w.m_Position);
        } else {
            CopyTranslation(m, in);
        }
        out = m;
    }
}

// ---- matrix forms: each its own feature alone

void ParticleUnit::ApplyDrawSize_Disable(Matrix3x4& out, const Matrix3x4& in, const TimeParameter& t) {
    // Off still fills out with a copy of in, so a caller can use the pointer without testing the
    // mode first.
    ApplyDrawSRT<0, 0, 0>(out, in, t);
}
// Reads m_SizeMatrix, while the vector form of the same name reads m_Size; a constant size has to
// be present in whichever one the particle kind uses.
void ParticleUnit::ApplyDrawSize_Const(Matrix3x4& out, const Matrix3x4& in, const TimeParameter& t) {
    ApplyDrawSRT<1, 0, 0>(out, in, t);
}
void ParticleUnit::ApplyDrawSize_Always(Matrix3x4& out, const Matrix3x4& in, const TimeParameter& t) {
    ApplyDrawSRT<2, 0, 0>(out, in, t);
}
void ParticleUnit::ApplyDrawRotate_Disable(Matrix3x4& out, const Matrix3x4& in, const TimeParameter& t) {
    ApplyDrawSRT<0, 0, 0>(out, in, t);
}
void ParticleUnit::ApplyDrawRotate_Const(Matrix3x4& out, const Matrix3x4& in, const TimeParameter& t) {
    ApplyDrawSRT<0, 1, 0>(out, in, t);
}
void ParticleUnit::ApplyDrawRotate_Always(Matrix3x4& out, const Matrix3x4& in, const TimeParameter& t) {
    ApplyDrawSRT<0, 2, 0>(out, in, t);
}
void ParticleUnit::ApplyDrawPosition_Disable(Matrix3x4& out, const Matrix3x4& in, const TimeParameter& t) {
    ApplyDrawSRT<0, 0, 0>(out, in, t);
}
void ParticleUnit::ApplyDrawPosition_Const(Matrix3x4& out, const Matrix3x4& in, const TimeParameter& t) {
    ApplyDrawSRT<0, 0, 1>(out, in, t);
}
void ParticleUnit::ApplyDrawPosition_Always(Matrix3x4& out, const Matrix3x4& in, const TimeParameter& t) {
    ApplyDrawSRT<0, 0, 2>(out, in, t);
}

// ---- vector forms: the kinds that keep size, rotation and position apart

void ParticleUnit::ApplyDrawSize_Disable(Vector3&, const TimeParameter&) {}
// Multiplies into the caller's value, so size must hold the base size on entry: (2, 2, 1) with a
// draw size of (0.5, 1, 3) becomes (1, 2, 3).
void ParticleUnit::ApplyDrawSize_Const(Vector3& size, const TimeParameter&) {
    const Vector3& s = m_pDrawWork->m_Size;
    size = {size.x * s.x, size.y * s.y, size.z * s.z};
}
// Refreshes m_Size and then shares the constant form. The size matrix is not touched, which the
// matrix forms do not mind, as in this mode they evaluate the size themselves.
void ParticleUnit::ApplyDrawSize_Always(Vector3& size, const TimeParameter& time) {
    m_pParticle->GetDrawSize()->GetValue(time, m_pDrawWork->m_SizeRandom, *m_pRandom, &m_pDrawWork->m_Size.x);
    ApplyDrawSize_Const(size, time);
}
void ParticleUnit::ApplyDrawRotate_Disable(Vector3&, const TimeParameter&) {}
// Angles are added axis by axis. Once more than one axis is involved this differs from chaining
// two rotations, which is what the matrix form does.
void ParticleUnit::ApplyDrawRotate_Const(Vector3& rotate, const TimeParameter&) {
    rotate = rotate + m_pDrawWork->m_Rotate;
}
void ParticleUnit::ApplyDrawRotate_Always(Vector3& rotate, const TimeParameter& time) {
    m_pParticle->GetDrawRotate()->GetValue(time, m_pDrawWork->m_RotateRandom, *m_pRandom, &m_pDrawWork->m_Rotate.x);
    ApplyDrawRotate_Const(rotate, time);
}
void ParticleUnit::ApplyDrawPosition_Disable(Vector3&, const TimeParameter&) {}
// A plain sum, so the draw position must be in the same space as the argument;
// MultiplyDrawPosition is the form that converts it.
void ParticleUnit::ApplyDrawPosition_Const(Vector3& position, const TimeParameter&) {
    position = position + m_pDrawWork->m_Position;
}
void ParticleUnit::ApplyDrawPosition_Always(Vector3& position, const TimeParameter& time) {
    m_pParticle->GetDrawPosition()->GetValue(time, m_pDrawWork->m_PositionRandom, *m_pRandom,
                                             &m_pDrawWork->m_Position.x);
    ApplyDrawPosition_Const(position, time);
}

// Unlike ApplyDrawPosition_Disable, which leaves its argument as it was, this writes out: the
// matrix's translation, the same as a draw position of zero would give.
void ParticleUnit::MultiplyDrawPosition_Disable(Vector3& out, const Matrix3x4& m, const TimeParameter&) {
    out = m.Row(3);
}
// Transforms the draw position as a point, translation included. The sum is collected in a local
// because p is a reference into the draw work and is read for each component, so out may even be
// that same vector.
void ParticleUnit::MultiplyDrawPosition_Const(Vector3& out, const Matrix3x4& m, const TimeParameter&) {
    const Vector3& p = m_pDrawWork->m_Position;
    Vector3 r;
    float* o[3] = {&r.x, &r.y, &r.z};
    for (int j = 0; j < 3; ++j) *o[j] = p.x * m.m[0][j] + p.y * m.m[1][j] + p.z * m.m[2][j] + m.m[3][j];
    out = r;
}
// The new position must be stored before the constant form runs, since that form reads it from the
// draw work.
void ParticleUnit::MultiplyDrawPosition_Always(Vector3& out, const Matrix3x4& m, const TimeParameter& time) {
    m_pParticle->GetDrawPosition()->GetValue(time, m_pDrawWork->m_PositionRandom, *m_pRandom,
                                             &m_pDrawWork->m_Position.x);
    MultiplyDrawPosition_Const(out, m, time);
}

// ---- texture stages

template <bool C1, bool C2, bool C3, bool D1, bool D2, bool PL, bool NM, bool RF>
void ParticleUnit::TextureNoUpdate(const TimeParameter& time) {
    // Each flag asks its texture property for a number at this time and puts that package texture
    // into the stage's entry; stages without a flag keep the texture they have. With no flag set
    // nothing is read, otherwise the unit must have a package with its data.
    if constexpr (C1 || C2 || C3 || D1 || D2 || PL || NM || RF) {
        const Interface::IParticle& p = *m_pParticle;
        const Interface::IPackage& package = *m_pUnitInstance->m_pPackage->m_pPackageData;
        TextureState* e = m_TextureStateBlock.m_Entries;
        const RandomGenerator& g = *m_pRandom;
        // The colour stages share one array of random values, indexed by stage, while the other
        // stages have a field each.
        if constexpr (C1)
            e[0].m_pTexture = package.GetTexture(p.GetTextureProperty_Color1()->GetTextureNo(time, m_ColorTextureNoRandom[0], g));
        if constexpr (C2)
            e[1].m_pTexture = package.GetTexture(p.GetTextureProperty_Color2()->GetTextureNo(time, m_ColorTextureNoRandom[1], g));
        if constexpr (C3)
            e[2].m_pTexture = package.GetTexture(p.GetTextureProperty_Color3()->GetTextureNo(time, m_ColorTextureNoRandom[2], g));
        if constexpr (D1)
            e[3].m_pTexture =
                package.GetTexture(p.GetTextureProperty_Distortion1()->GetTextureNo(time, m_Distortion1TextureNoRandom, g));
        if constexpr (D2)
            e[4].m_pTexture =
                package.GetTexture(p.GetTextureProperty_Distortion2()->GetTextureNo(time, m_Distortion2TextureNoRandom, g));
        if constexpr (PL)
            e[5].m_pTexture = package.GetTexture(p.GetTextureProperty_Palette()->GetTextureNo(time, m_PaletteTextureNoRandom, g));
        if constexpr (NM)
            e[6].m_pTexture = package.GetTexture(p.GetTextureProperty_Normal()->GetTextureNo(time, m_NormalTextureNoRandom, g));
        if constexpr (RF)
            e[7].m_pTexture =
                package.GetTexture(p.GetTextureProperty_Reflection()->GetTextureNo(time, m_ReflectionTextureNoRandom, g));
    } else {
        (void)time;
    }
}

// Fills in the values that go with the textures as plain floats. A field whose flag is false is
// not written and keeps what out held before, so the caller has to give it a starting value;
// ModelParticleUnit does so by clearing its draw block.
template <bool D1, bool D2, bool PL, bool NM, bool RF>
void ParticleUnit::ModelTextureProperty(const TimeParameter& time, RenderParameterModel& out) {
    if constexpr (D1 || D2 || PL || NM || RF) {
        const Interface::IParticle& p = *m_pParticle;
        const RandomGenerator& g = *m_pRandom;
        if constexpr (D1) out.Distortion1Power = p.GetTextureProperty_Distortion1()->GetPower()->GetValue(time, m_Distortion1PowerRandom, g);
        if constexpr (D2) out.Distortion2Power = p.GetTextureProperty_Distortion2()->GetPower()->GetValue(time, m_Distortion2PowerRandom, g);
        if constexpr (PL) out.PaletteOffset = p.GetTextureProperty_Palette()->GetOffset()->GetValue(time, m_PaletteOffsetRandom, g);
        if constexpr (NM) out.NormalScale = p.GetTextureProperty_Normal()->GetScale()->GetValue(time, m_NormalScaleRandom, g);
        if constexpr (RF)
            out.ReflectionBlendRate =
                p.GetTextureProperty_Reflection()->GetBlendRate()->GetValue(time, m_ReflectionBlendRateRandom, g);
    } else {
        (void)time, (void)out;
    }
}

// Shapes carry these values as bytes, with ShapeByte mapping -1..1 to 0..255: byte 0 is the
// distortion power and byte 1 the palette offset. A byte whose flag is false is left as it was.
template <bool D1, bool D2, bool PL>
void ParticleUnit::ShapeTextureProperty(const TimeParameter& time, RenderParameterShape& out) {
    static_assert(!D2, "shapes never evaluate the second distortion");
    if constexpr (D1)
        out.m_Bytes[0] =
            ShapeByte(m_pParticle->GetTextureProperty_Distortion1()->GetPower()->GetValue(time, m_Distortion1PowerRandom, *m_pRandom));
    // An offset beyond -1..1 is held at the end of the range and does not wrap around the palette.
    if constexpr (PL)
        out.m_Bytes[1] =
            ShapeByte(m_pParticle->GetTextureProperty_Palette()->GetOffset()->GetValue(time, m_PaletteOffsetRandom, *m_pRandom));
    (void)time, (void)out;
}

}  // namespace MIRNCore
