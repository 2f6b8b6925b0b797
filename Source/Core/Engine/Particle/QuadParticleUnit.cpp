/*
 * Builds a textured quad of four vertices and six indices from a unit's transform, colour and UV
 * sets. ExecuteUpdate stores the draw matrix, packed colour and corner UVs in a pool block and
 * advances the optional atlas; ExecuteDraw submits a geometry job, and CreateGeometry turns the
 * stored values into vertices. The constructor picks one billboard procedure and one axis
 * procedure, and CreateGeometry runs them in that order: the first orients the matrix, the second
 * lays the corners in its plane. Corner order is shared by the UVs, the atlas rectangle, the
 * positions and the indices, so it must change in all of them together.
 */
#include "Core/Engine/Particle/QuadParticleUnit.h"

#include <cstring>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Instance/PackageInstance.h"
#include "Core/Engine/Instance/UnitInstance.h"
#include "Core/Engine/Math/FloatToInteger.h"
#include "Core/Engine/Particle/GeometryJob.h"
#include "Core/Engine/Renderer/Renderer.h"
#include "Core/Engine/Runtime/ParticleKinds.h"
#include "Core/Engine/Runtime/TextureUvSetData.h"

namespace MIRNCore {

namespace {

Vector3 Scaled(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

// Falls back to the origin while the renderer has no work data or no camera position.
Vector3 EyePosition() {
    const Vector3* eye = Renderer::m_pWorkData != nullptr ? Renderer::m_pWorkData->m_pCameraPosition : nullptr;
    return eye != nullptr ? *eye : Vector3::ZERO;
}

}  // namespace

// Stores a UV in thousandths: 0.25 becomes 250 and 1.0 becomes 1000. The casts keep the low 16
// bits, so values beyond about 32.767 wrap; 40.0 gives 40000, which is stored as -25536.
int16_t QuadUvWord(float value) { return int16_t(uint16_t(uint32_t(FloatToInteger<int32_t>(value * 1000.0f)))); }

template <int N>
QuadParticleUnit<VertexShape<N>>::QuadParticleUnit(UnitInstance* unitInstance, const Interface::IParticle* particle)
    : ParticleUnit(unitInstance, particle), m_JobQueue(this) {
    static_assert(sizeof(QuadDrawParameter<N>) <= kInstanceBlockSize, "one pool block");
    m_pQuadParticle = particle != nullptr ? particle->GetQuadParticle() : nullptr;
    if (m_pDrawWork == nullptr) return;  // the base has disabled the owner
    m_pDrawParameter = static_cast<QuadDrawParameter<N>*>(InstanceAllocator::Allocate(sizeof(QuadDrawParameter<N>)));
    if (m_pDrawParameter == nullptr) {
        if (unitInstance->IsAlive()) unitInstance->SwitchToDisable();
        return;
    }
    std::memset(static_cast<void*>(m_pDrawParameter), 0, sizeof(QuadDrawParameter<N>));
    if (m_pQuadParticle == nullptr) return;
    const Runtime::QuadParticle& q = *m_pQuadParticle;
    // Types past the tables would index beyond them: no billboard, the Z axis.
    const uint32_t billboard = q.GetBillboardType();
    m_Billboard = billboard < 4 ? pBillboardProcTbl[billboard] : &Self::Billboard_None;
    // Without a unit the quad falls back to the Z axis, the table's last entry.
    const uint32_t axis = m_pUnit != nullptr ? m_pUnit->GetBaseAxisType() : 2u;
    m_TransformCoord = axis < 3 ? pTransformCoordProcTbl[axis] : &Self::TransformCoord_Z;
    m_SizeX = q.GetSizeX();
    m_SizeY = q.GetSizeY();
    // Sizes are half extents, so the pivot is a fraction of the full width 2 * m_SizeX. With a
    // half width of 3 and a pivot of 0.5 the offset is -3 and the quad spans -6 to 0. A positive X
    // pivot shifts it left, a positive Y pivot shifts it up.
    m_PivotOffsetX = -(q.GetPivotX() * 2.0f * m_SizeX);
    m_PivotOffsetY = 2.0f * m_SizeY * q.GetPivotY();
    m_PivotZ = q.GetPivotZ();
    m_UVAtlasEnable = q.GetUVAtlas() != 0;
    if (m_UVAtlasEnable) {
        m_UVAtlasLoop = q.GetUVAtlasLoopOff() == 0;
        m_UVAtlasU = q.GetUVAtlasU();
        m_UVAtlasV = q.GetUVAtlasV();
        m_UVAtlasInterval = float(q.GetUVAtlasInterval());
        const int16_t cells = int16_t(int32_t(m_UVAtlasU) * int32_t(m_UVAtlasV));
        // The count is capped by the grid, so a count of 20 on a 4 by 4 atlas plays 16 cells and
        // the row never runs past the last one.
        m_UVAtlasCount = q.GetUVAtlasCount() < cells ? q.GetUVAtlasCount() : cells;
        // A grid without columns or rows would divide by zero and a
        // non-positive interval would never leave the stepping loop: such
        // an atlas is off and the quad shows its UV sets.
        if (m_UVAtlasU <= 0 || m_UVAtlasV <= 0 || !(m_UVAtlasInterval > 0.0f) || m_UVAtlasCount <= 0)
            m_UVAtlasEnable = false;
    }
    m_UVAtlasNo = 0;
    m_UVAtlasTime = 0.0f;
}

template <int N>
QuadParticleUnit<VertexShape<N>>::~QuadParticleUnit() {
    InstanceAllocator::Deallocate(m_pDrawParameter);
    m_pDrawParameter = nullptr;
}

template <int N>
void QuadParticleUnit<VertexShape<N>>::ExecuteUpdate(const TimeParameter& time) {
    if (m_pDrawWork == nullptr || m_pDrawParameter == nullptr || m_pQuadParticle == nullptr) return;
    UnitInstance& unit = *m_pUnitInstance;
    UpdateTextureStatus(m_VertexParameter, time);
    ApplyParameter(m_VertexParameter, time);
    if constexpr (N > 0) {
        // Preset once: each later set starts from what the one before left.
        TextureUvSetData data;
        data.m_GenerateType = 1;
        data.m_ScaleU = data.m_ScaleV = 1.0f;
        data.m_ScrollU = data.m_ScrollV = data.m_Rotation = 0.0f;
        for (int k = 0; k < N; ++k) {
            m_pParticle->GetTextureUvSet(k)->GetValue(time, m_UvSetRandom[k], *m_pRandom, data);
            // Eight floats per set, a u and v pair for each corner, read back by CreateGeometry at
            // 2 * k and 2 * k + 1.
            float* c = m_pDrawParameter->m_UvCorner[k];
            GenerateUV(data, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
        }
    }
    (this->*m_pDrawWork->m_pApplyDrawSRTProc)(m_pDrawParameter->m_WorldMatrix, unit.GetWorldMatrix(), time);
    Vector4 colour;
    ApplyDrawColor(colour, unit.GetColor(), time);
    ConvertColor(m_pDrawParameter->m_Color, colour);
    // Once a non-looping atlas has ended, its rectangle is left alone and the quad goes on showing
    // the last cell.
    if (m_UVAtlasEnable && !m_UVAtlasEnd) StepAtlas(time);
}

template <int N>
void QuadParticleUnit<VertexShape<N>>::StepAtlas(const TimeParameter& time) {
    // Time stored by earlier updates is spent before this frame's is added, so the first update
    // shows cell 0. With an interval of 2 and a frame step of 1, the third update moves to cell 1.
    // After a long frame of 5 the next update steps twice and carries 1 over.
    while (m_UVAtlasInterval <= m_UVAtlasTime) {
        m_UVAtlasTime -= m_UVAtlasInterval;
        ++m_UVAtlasNo;
        if (m_UVAtlasNo >= m_UVAtlasCount) {
            if (!m_UVAtlasLoop) {
                // Returning here skips the rectangle, which still describes the last valid cell;
                // the cell number is already past the end and must not be used for one.
                m_UVAtlasEnd = true;
                return;
            }
            m_UVAtlasNo = 0;
        }
    }
    m_UVAtlasTime += time.deltaFrame;
    const int32_t u = m_UVAtlasU, v = m_UVAtlasV;
    // Cells run across a row, then down. In a grid of 4 columns and 2 rows, cell 5 is column 1,
    // row 1, with u from 250 to 500 and v from 500 to 1000.
    const int32_t column = m_UVAtlasNo % u, row = m_UVAtlasNo / u;
    // Edges are in the same thousandths as QuadUvWord. One cell's end uses the same division as
    // its neighbour's start, so three columns meet exactly at 333 and 666 despite the truncation.
    const uint16_t u0 = uint16_t(column * 1000 / u), u1 = uint16_t((column * 1000 + 1000) / u);
    const uint16_t v0 = uint16_t(row * 1000 / v), v1 = uint16_t((row * 1000 + 1000) / v);
    const uint16_t rect[8] = {u0, v0, u1, v0, u0, v1, u1, v1};
    std::memcpy(m_UVAtlasRect, rect, sizeof rect);
}

template <int N>
void QuadParticleUnit<VertexShape<N>>::ExecuteDraw() {
    if (m_pDrawWork == nullptr || m_pDrawParameter == nullptr || m_pQuadParticle == nullptr) return;
    // Asks for room for four vertices and six indices, matching what CreateGeometry writes; the
    // two have to be changed together.
    SubmitGeometry(*this, m_JobQueue, &Self::CreateGeometry, kVertexStride, 4, 6);
}

template <int N>
void QuadParticleUnit<VertexShape<N>>::CreateGeometry(const DrawJobParameter& at) {
    const uint32_t b = at.m_BaseVertex;
    // Two triangles sharing the diagonal between corners 1 and 2, offset by where this quad's
    // vertices begin.
    const uint16_t indices[6] = {uint16_t(b + 2), uint16_t(b + 1), uint16_t(b),
                                 uint16_t(b + 3), uint16_t(b + 1), uint16_t(b + 2)};
    std::memcpy(at.m_pIndex, indices, sizeof indices);
    const float bias = GetDepthBias();
    Matrix3x4 turned;
    // The result may refer to the local matrix instead of the stored one, so that local has to
    // live until the corners are laid.
    const Matrix3x4& m = (this->*m_Billboard)(turned, m_pDrawParameter->m_WorldMatrix);
    Vector3 corners[4];
    (this->*m_TransformCoord)(corners, m);
    for (int k = 0; k < 4; ++k) {
        // Bytes no UV set of the layout owns are cleared, so a vertex is the
        // same bytes every frame.
        uint8_t v[kVertexStride] = {};
        // A vertex is position and depth bias in bytes 0 to 15, colour in 16 to 23, the shape
        // parameter in 24 to 27, then four bytes per UV set from byte 28.
        const float position[4] = {corners[k].x, corners[k].y, corners[k].z, bias};
        std::memcpy(v, position, 16);
        std::memcpy(v + 16, &m_pDrawParameter->m_Color, 8);
        std::memcpy(v + 24, &m_VertexParameter, 4);
        for (int j = 0; j < N; ++j) {
            const int16_t uv[2] = {QuadUvWord(m_pDrawParameter->m_UvCorner[j][2 * k]),
                                   QuadUvWord(m_pDrawParameter->m_UvCorner[j][2 * k + 1])};
            std::memcpy(v + 28 + 4 * j, uv, 4);
        }
        // Written after the UV sets, so an active atlas cell replaces the first set.
        if (m_UVAtlasEnable) std::memcpy(v + 28, &m_UVAtlasRect[2 * k], 4);
        std::memcpy(at.m_pVertex + size_t(k) * kVertexStride, v, kVertexStride);
    }
}

template <int N>
const Matrix3x4& QuadParticleUnit<VertexShape<N>>::Billboard_Screen(Matrix3x4& out, const Matrix3x4& in) {
    // The basis depends on the coordinate type, not on the particle's position, so units of one
    // type share the same facing.
    const eRenderingCoordinateType type = eRenderingCoordinateType(m_pUnitInstance->m_RenderingCoordinateType);
    return Turn(out, in, Renderer::ParticleBillboardMatrix(type));
}

template <int N>
const Matrix3x4& QuadParticleUnit<VertexShape<N>>::Billboard_Camera(Matrix3x4& out, const Matrix3x4& in) {
    const eRenderingCoordinateType type = eRenderingCoordinateType(m_pUnitInstance->m_RenderingCoordinateType);
    Matrix3x4 basis;
    // Looks from the particle's own position to the eye, so quads at different places turn by
    // different amounts. The up vector comes from the billboard matrix, which lets the quad follow
    // the camera's roll.
    Matrix3x4::LookAt(basis, in.Row(3), EyePosition(), Renderer::ParticleBillboardMatrix(type).Row(1));
    return Turn(out, in, basis);
}

template <int N>
const Matrix3x4& QuadParticleUnit<VertexShape<N>>::Billboard_VR(Matrix3x4& out, const Matrix3x4& in) {
    Matrix3x4 basis;
    // World Y is the up vector here, so tilting the view sideways does not roll the quad.
    Matrix3x4::LookAt(basis, in.Row(3), EyePosition(), Vector3::Y);
    return Turn(out, in, basis);
}

// The unit's own scaled rotation re-expressed in the basis, through the
// draw-matrix procedure, at the draw matrix's position.
template <int N>
const Matrix3x4& QuadParticleUnit<VertexShape<N>>::Turn(Matrix3x4& out, const Matrix3x4& in, const Matrix3x4& basis) {
    UnitInstance& unit = *m_pUnitInstance;
    const PackageInstance& package = *unit.m_pPackage;
    Vector3 s;
    // Scale and rotation are gathered again from the unit, because the incoming matrix already has
    // its world orientation mixed in; only its position row is used.
    unit.GetGlobalScale(s);
    if (!unit.IsIgnorePivotScale()) s = Scaled(s, package.m_GlobalScale);
    Vector3 r = unit.m_Rotation;
    // Values above 3 are treated as 0, which leaves the rotation unchanged. The other cases
    // subtract a Z turn belonging to the package, so the quad does not show it as a roll.
    switch (unit.m_GenerateParams.m_ApCd <= 3 ? unit.m_GenerateParams.m_ApCd : 0) {
        case 1: r.z -= unit.m_PackageRotationZ; break;
        case 2: r.z -= package.m_GlobalRotation.z; break;
        case 3:
            if (unit.RotatesWithParent()) r.z -= package.m_GlobalRotation.z;
            break;
        default: break;
    }
    Matrix3x4 rotation;
    unit.ComputeRotationMatrix(rotation, r.x, r.y, r.z);
    const Vector3 a[3] = {rotation.Row(0) * s.x, rotation.Row(1) * s.y, rotation.Row(2) * s.z};
    Matrix3x4 o = Matrix3x4::IDENTITY;
    // Multiplies the scaled rotation by the basis, row by row. With no rotation and a scale of 2
    // on X, row 0 becomes twice the basis's first row.
    for (int i = 0; i < 3; ++i) o.SetRow(i, basis.Row(0) * a[i].x + basis.Row(1) * a[i].y + basis.Row(2) * a[i].z);
    (this->*m_pDrawWork->m_pApplyDrawSRTProc)(out, o, unit.GetTime());
    // The incoming position has already been through the draw-matrix procedure in ExecuteUpdate,
    // so it replaces whatever translation this second pass produced.
    out.SetRow(3, in.Row(3));
    return out;
}

template <int N>
void QuadParticleUnit<VertexShape<N>>::Lay(Vector3 (&out)[4], const Matrix3x4& m, const Vector3& right,
                                           const Vector3& up, const Vector3& normal) {
    // The axes are not normalised, so the scale held in the matrix rows also scales the size, the
    // pivot offset and this shift along the normal.
    const Vector3 base = m.Row(3) + normal * m_PivotZ;
    const float h[2] = {m_PivotOffsetX - m_SizeX, m_PivotOffsetX + m_SizeX};
    const float v[2] = {m_PivotOffsetY + m_SizeY, m_PivotOffsetY - m_SizeY};
    // Bit 0 of k selects left or right and bit 1 upper or lower, giving upper left, upper right,
    // lower left, lower right. This is the order of the atlas rectangle.
    for (int k = 0; k < 4; ++k) out[k] = base + right * h[k & 1] + up * v[k >> 1];
}

template <int N>
void QuadParticleUnit<VertexShape<N>>::TransformCoord_X(Vector3 (&out)[4], const Matrix3x4& m) {
    // The quad faces along the X row. Negating the Z row keeps right cross up equal to the normal,
    // so the fixed index order winds the same way for each axis.
    Lay(out, m, m.Row(2) * -1.0f, m.Row(1), m.Row(0));
}
template <int N>
void QuadParticleUnit<VertexShape<N>>::TransformCoord_Y(Vector3 (&out)[4], const Matrix3x4& m) {
    // Lies flat, facing along the Y row, with the negated Z row as up for the same winding.
    Lay(out, m, m.Row(0), m.Row(2) * -1.0f, m.Row(1));
}
template <int N>
void QuadParticleUnit<VertexShape<N>>::TransformCoord_Z(Vector3 (&out)[4], const Matrix3x4& m) {
    Lay(out, m, m.Row(0), m.Row(1), m.Row(2));
}

// Indexed by the billboard type, so the order of entries is part of the data's meaning; the
// constructor's bound of 4 must match the length.
template <int N>
const typename QuadParticleUnit<VertexShape<N>>::BillboardProc QuadParticleUnit<VertexShape<N>>::pBillboardProcTbl[4] = {
    &Self::Billboard_None, &Self::Billboard_Screen, &Self::Billboard_Camera, &Self::Billboard_VR};

// Indexed by the base axis type in the order X, Y, Z, with a bound of 3 in the constructor.
template <int N>
const typename QuadParticleUnit<VertexShape<N>>::TransformCoordProc
    QuadParticleUnit<VertexShape<N>>::pTransformCoordProcTbl[3] = {&Self::TransformCoord_X, &Self::TransformCoord_Y,
                                                                   &Self::TransformCoord_Z};

// The template bodies are in this source file, so these seven vertex layouts are the ones other
// code can link against.
template class QuadParticleUnit<VertexShape<0>>;
template class QuadParticleUnit<VertexShape<1>>;
template class QuadParticleUnit<VertexShape<2>>;
template class QuadParticleUnit<VertexShape<3>>;
template class QuadParticleUnit<VertexShape<4>>;
template class QuadParticleUnit<VertexShape<5>>;
template class QuadParticleUnit<VertexShape<6>>;

}  // namespace MIRNCore
