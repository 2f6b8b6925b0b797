// The unit's world matrix: its parent influence, the turn to the emission
// direction, the orientation rules and the transform queries of the tree.

#include "Core/Engine/Instance/UnitInstance.h"

#include <cmath>
#include <cstring>

#include "Core/Engine/Engine.h"
#include "Core/Engine/EngineInstance.h"
#include "Core/Engine/Instance/PackageInstance.h"
#include "Core/Engine/Instance/UnitInstanceForParameterLink.h"
#include "Core/Engine/Emitter/EmitterUnit.h"
#include "Core/Engine/Interface/IRecords.h"
#include "Core/Engine/Particle/Fade.h"
#include "Core/Engine/Runtime/Records.h"
#include "Core/Engine/Instance/UnitInstanceShared.h"

namespace MIRNCore {

using namespace UnitInstanceShared;
using U = UnitInstance;

// ---- queries

const Matrix3x4& UnitInstance::GetWorldMatrix() const {
    // A unit without a current matrix falls back to the base answer, so callers get a valid
    // reference either way.
    return m_pCurrentWorldMatrix != nullptr ? *m_pCurrentWorldMatrix : BaseInstance::GetWorldMatrix();
}

const Matrix3x4& UnitInstance::GetWorldMatrixPrev() const {
    return m_pPreviousWorldMatrix != nullptr ? *m_pPreviousWorldMatrix : BaseInstance::GetWorldMatrixPrev();
}

const Matrix3x4& UnitInstance::GetInverseWorldMatrix() const {
    // The inverse is computed on first request and kept until UpdateTransform clears the flag.
    // Code that writes the world matrix outside that step must clear eFlag_InverseValid too, or
    // callers keep getting the old inverse.
    if (m_pWork == nullptr) return BaseInstance::GetInverseWorldMatrix();
    if ((m_pWork->Flags & UnitInstanceWork::eFlag_InverseValid) == 0) {
        Matrix3x4::Inverse(m_pWork->InverseWorldMatrix, *m_pCurrentWorldMatrix);
        m_pWork->Flags |= UnitInstanceWork::eFlag_InverseValid;
    }
    return m_pWork->InverseWorldMatrix;
}

const Vector4& UnitInstance::GetColor() const {
    return m_pWork != nullptr ? m_pWork->Color : BaseInstance::GetColor();
}

void* UnitInstance::GetPointLightConnection() { return (this->*m_GetPointLightConnectionProc)(); }

void UnitInstance::GetGlobalScale(Vector3& out) {
    // Type 1 multiplies by the parent scale stored on this unit, so later changes of the parent do
    // not show. Type 2 asks the live parent, which answers by its own rule, so the query climbs
    // the tree. Type 3 acts as type 2 when its scale bit is set. Otherwise, or with no parent, the
    // unit's own scale is the answer. Own scale 2 under a parent answering 3 gives 6.
    switch (AffectedParentsType(m_GenerateParams.m_ApCd)) {
        case 1: out = Mul(m_Scale, m_ParentGlobalScale); return;
        case 3:
            if ((m_GenerateParams.m_Flags2 & kApbS) == 0) break;
            [[fallthrough]];
        case 2:
            if (m_pParent == nullptr) break;
            m_pParent->GetGlobalScale(out);
            out = Mul(out, m_Scale);
            return;
        default: break;
    }
    out = m_Scale;
}

void UnitInstance::GetGlobalRotation(Vector3& out) {
    // This makes the same choice as GetGlobalScale, with the rotation bit for type 3. Angles are
    // added per component and no matrices are composed, so the sum equals a true nested rotation
    // just when the turns share an axis.
    switch (AffectedParentsType(m_GenerateParams.m_ApCd)) {
        case 1: out = m_Rotation + m_ParentGlobalRotation; return;
        case 3:
            if ((m_GenerateParams.m_Flags2 & kApbR) == 0) break;
            [[fallthrough]];
        case 2:
            if (m_pParent == nullptr) break;
            m_pParent->GetGlobalRotation(out);
            out = out + m_Rotation;
            return;
        default: break;
    }
    out = m_Rotation;
}

// Under a parent the parent's answer comes first; the components the
// variant leaves alone are not written.
bool UnitInstance::RotatesWithParent() const {
    const uint8_t type = AffectedParentsType(m_GenerateParams.m_ApCd);
    return m_pParent != nullptr && (type == 2 || (type == 3 && (m_GenerateParams.m_Flags2 & kApbR) != 0));
}

void UnitInstance::GetGlobalRotationOnlyXY(Vector3& out) {
    // Type 1 is tested first because RotatesWithParent covers just the live-parent cases; a stored
    // parent rotation needs no parent pointer.
    if (AffectedParentsType(m_GenerateParams.m_ApCd) == 1) {
        out.x = m_Rotation.x + m_ParentGlobalRotation.x;
        out.y = m_Rotation.y + m_ParentGlobalRotation.y;
    } else if (RotatesWithParent()) {
        m_pParent->GetGlobalRotationOnlyXY(out);
        out.x += m_Rotation.x;
        out.y += m_Rotation.y;
    } else {
        out.x = m_Rotation.x;
        out.y = m_Rotation.y;
    }
}

void UnitInstance::GetGlobalRotationOnlyZ(Vector3& out) {
    if (AffectedParentsType(m_GenerateParams.m_ApCd) == 1) {
        out.z = m_Rotation.z + m_ParentGlobalRotation.z;
    } else if (RotatesWithParent()) {
        m_pParent->GetGlobalRotationOnlyZ(out);
        out.z += m_Rotation.z;
    } else {
        out.z = m_Rotation.z;
    }
}

void UnitInstance::GetBillboardRotation(Vector3& out) {
    // The full query runs first, then x and y are replaced by the unit's own angles, so z alone
    // carries what the parents add.
    GetGlobalRotation(out);
    out.x = m_Rotation.x;
    out.y = m_Rotation.y;
}

void UnitInstance::GetBillboardRotationOnlyXY(Vector3& out) {
    GetGlobalRotationOnlyXY(out);
    // Unlike GetGlobalRotationOnlyXY, which leaves z unwritten, the billboard form defines all
    // three components.
    out.z = 0.0f;
}

void UnitInstance::GetBillboardRotationOnlyZ(Vector3& out) {
    GetGlobalRotationOnlyZ(out);
    out.x = out.y = 0.0f;
}

// A follower takes the current position of the vertex it left from, so a
// growing shape carries it along.
void UnitInstance::GetParentPosition(Vector3& out, int index) {
    // The sources are tried in order: the creating emitter's vertex, the parent's origin, then the
    // unit's own position. The last also answers when kApbT is clear, so callers may already have
    // m_Position in the result.
    if ((m_GenerateParams.m_Flags2 & kApbT) != 0) {
        if (m_pCreatorEmitter != nullptr) {
            m_pCreatorEmitter->GetVertexPosition(index, out);
            return;
        }
        if (m_pParent != nullptr) {
            out = m_pParent->GetWorldMatrix().Row(3);
            return;
        }
    }
    out = m_Position;
}

float UnitInstance::GetAxisScaleWithoutBaseAxis_X() const {
    const Matrix3x4& m = GetWorldMatrix();
    // This is the mean length of the two axis rows other than the named one. With row lengths 1, 2
    // and 4 the X form gives (2 + 4) / 2 = 3, the Y form 2.5 and the Z form 1.5.
    return (ApproxSqrt(Vector3::LengthSq(m.Row(1))) + ApproxSqrt(Vector3::LengthSq(m.Row(2)))) * 0.5f;
}

float UnitInstance::GetAxisScaleWithoutBaseAxis_Y() const {
    const Matrix3x4& m = GetWorldMatrix();
    return (ApproxSqrt(Vector3::LengthSq(m.Row(0))) + ApproxSqrt(Vector3::LengthSq(m.Row(2)))) * 0.5f;
}

float UnitInstance::GetAxisScaleWithoutBaseAxis_Z() const {
    const Matrix3x4& m = GetWorldMatrix();
    return (ApproxSqrt(Vector3::LengthSq(m.Row(0))) + ApproxSqrt(Vector3::LengthSq(m.Row(1)))) * 0.5f;
}

// ---- the transform step

void UnitInstance::UpdateTransform(const TimeParameter& time) {
    // The order of the steps below matters. Gravity runs before scale, so global gravity sees the
    // m_Scale left by the step before. Position follows local gravity because it integrates that
    // accumulator. The event step follows the curves so that it can replace or modify their
    // results, and all parameters must be final before the matrix is built. The direction step
    // needs the finished matrix, and follow-up comes last because it moves the finished position.
    m_pWork->Flags &= uint8_t(~UnitInstanceWork::eFlag_InverseValid);
    (this->*m_ApplyGlobalGravityProc)(time);
    (this->*m_ApplyLocalGravityProc)(time);
    (this->*m_ApplyScaleProc)(time);
    (this->*m_ApplyRotationProc)(time);
    (this->*m_ApplyPositionProc)(time);
    (this->*m_EventControlUpdateProc)();
    (this->*m_UpdateAnimationProc)(time);
    (this->*m_UpdateMatrixProc)();
    (this->*m_UpdateBaseDirectionProc)();
    (this->*m_FollowUpControlProc)(time);
}

void UnitInstance::ComposeLocal(Matrix3x4& w) {
    Matrix3x4 r;
    // Scale, rotation and translation go in as three separate matrices, which leaves their order
    // to ComputeWorldMatrix.
    ComputeRotationMatrix(r, m_Rotation.x, m_Rotation.y, m_Rotation.z);
    ComputeWorldMatrix(w, Diagonal(m_Scale, Vector3::ZERO), r, Diagonal(Vector3::ONE, m_Translation));
}

void UnitInstance::UpdateInjectionLocalMatrix_InjectionDirection() {
    // The multiplication comes after ComposeLocal, so it turns the translation in row 3 along with
    // the axes.
    Matrix3x4::Multiply(*m_pCurrentWorldMatrix, *m_pCurrentWorldMatrix, m_pWork->InjectionLocalMatrix);
}

void UnitInstance::UpdateMatrix_AffectedParentsType_None() {
    Matrix3x4& w = *m_pCurrentWorldMatrix;
    ComposeLocal(w);
    (this->*m_UpdateInjectionLocalMatrixProc)();
    // Position and gravity are added after this multiplication, so the referenced matrix turns and
    // scales the local offset but leaves those two as they are.
    Matrix3x4::Multiply(w, w, *m_pWork->ParentMatrixRef);
    AddTranslation(w, m_Position + m_pWork->GlobalGravityAccumulator[1]);
}

void UnitInstance::UpdateMatrix_AffectedParentsType_CreateTime() {
    Matrix3x4& w = *m_pCurrentWorldMatrix;
    ComposeLocal(w);
    (this->*m_UpdateInjectionLocalMatrixProc)();
    // Position is added before the parent matrix and is therefore read in the parent's space;
    // accumulated global gravity is added after it and keeps to world axes. The matrix is the copy
    // in the work block, so later parent movement has no effect.
    AddTranslation(w, m_Position);
    Matrix3x4::Multiply(w, w, m_pWork->ParentMatrix);
    AddTranslation(w, m_pWork->GlobalGravityAccumulator[1]);
}

void UnitInstance::UpdateMatrix_AffectedParentsType_Always() {
    Matrix3x4& w = *m_pCurrentWorldMatrix;
    ComposeLocal(w);
    (this->*m_UpdateInjectionLocalMatrixProc)();
    AddTranslation(w, m_Position);
    // The parent's matrix is read anew on each call, so the parent should have been updated
    // earlier in the frame for the child not to trail it. Without a parent the position is taken
    // as a world position.
    const Matrix3x4& parent = m_pParent != nullptr ? m_pParent->GetWorldMatrix() : Matrix3x4::IDENTITY;
    Matrix3x4::Multiply(w, w, parent);
    AddTranslation(w, m_pWork->GlobalGravityAccumulator[1]);
}

void UnitInstance::UpdateMatrix_AffectedParentsType_EachParameterWithoutPosition() {
    Matrix3x4& w = *m_pCurrentWorldMatrix;
    Vector3 s, r, pp;
    GetGlobalScale(s);
    GetGlobalRotation(r);
    GetParentPosition(pp, m_pWork->VertexNumber);
    // ComposeLocal is not used here, because scale and rotation come from the global queries,
    // which apply the parent's share by bit. Scaling the rows means scale acts before rotation,
    // and row 3 takes m_Translation unscaled and unrotated.
    ComputeRotationMatrix(w, r.x, r.y, r.z);
    w.SetRow(0, w.Row(0) * s.x);
    w.SetRow(1, w.Row(1) * s.y);
    w.SetRow(2, w.Row(2) * s.z);
    w.SetRow(3, m_Translation);
    (this->*m_UpdateInjectionLocalMatrixProc)();
    Matrix3x4::Multiply(w, w, *m_pWork->ParentMatrixRef);
    AddTranslation(w, pp + m_pWork->GlobalGravityAccumulator[1]);
}

void UnitInstance::UpdateMatrix_AffectedParentsType_EachParameter() {
    // The shared step has already added the followed vertex or parent origin. This variant puts
    // m_Position on top as an offset from it.
    UpdateMatrix_AffectedParentsType_EachParameterWithoutPosition();
    AddTranslation(*m_pCurrentWorldMatrix, m_Position);
}

// ---- orientation

Vector3 UnitInstance::OrientationScale() {
    Vector3 s;
    GetGlobalScale(s);
    // The billboard steps rebuild rows 0 to 2 from unit vectors, which discards the scale the
    // matrix step put there. It is gathered again here, with the package's scale unless the unit
    // ignores it.
    if (m_IgnorePivotScale == 0) s = Mul(s, m_pPackage->m_GlobalScale);
    return s;
}

Vector3 UnitInstance::RollAdjustedRotation() const {
    Vector3 r = m_Rotation;
    // Just the roll is adjusted: type 1 subtracts the package angle stored on the unit, type 2 and
    // type 3 with its rotation bit the package's current one. A roll of 0.5 under a package roll
    // of 0.2 leaves 0.3.
    switch (AffectedParentsType(m_GenerateParams.m_ApCd)) {
        case 1: r.z += -m_PackageRotationZ; break;
        case 2: r.z += -m_pPackage->m_GlobalRotation.z; break;
        case 3:
            if ((m_GenerateParams.m_Flags2 & kApbR) != 0) r.z += -m_pPackage->m_GlobalRotation.z;
            break;
        default: break;
    }
    return r;
}

void UnitInstance::OrientByBasis(Matrix3x4& w, const Vector3& e0, const Vector3& e1, const Vector3& e2,
                                 const Vector3& s, const Vector3& rotation) {
    Matrix3x4 r;
    ComputeRotationMatrix(r, rotation.x, rotation.y, rotation.z);
    const float scale[3] = {s.x, s.y, s.z};
    // Each rotated local axis is expressed in the basis e0, e1, e2 and then scaled, so a zero
    // rotation yields the scaled basis itself. Row 3 is not touched, which keeps the unit's
    // position.
    for (int i = 0; i < 3; ++i) w.SetRow(i, (e0 * r.m[i][0] + e1 * r.m[i][1] + e2 * r.m[i][2]) * scale[i]);
}

void UnitInstance::UpdateBaseDirection_MoveDirection() {
    Matrix3x4& w = *m_pCurrentWorldMatrix;
    Vector3 d = w.Row(3) - m_pPreviousWorldMatrix->Row(3);
    // The limit applies to the squared length, so steps shorter than about 0.0032 reuse the last
    // direction. A step of 0.003 squares to 0.000009 and is ignored; 0.004 squares to 0.000016 and
    // is taken. A resting unit thus keeps its heading.
    if (Vector3::LengthSq(d) > kShortVector) m_pWork->LastMoveDirection = d;
    else d = m_pWork->LastMoveDirection;
    const Vector3 e2 = Normalized(d);
    // Within about 18 degrees of vertical, Y is too close to parallel for a stable cross product,
    // so Z takes its place. Moving along Z gives e0 = X and e1 = Y.
    const Vector3 reference = std::fabs(Vector3::Dot(e2, Vector3::Y)) >= 0.95f ? Vector3::Z : Vector3::Y;
    const Vector3 e0 = Normalized(Vector3::Cross(reference, e2));
    const Vector3 e1 = Normalized(Vector3::Cross(e2, e0));
    // The scale must be read from the rows before OrientByBasis overwrites them. It includes
    // whatever the parent matrix contributed.
    const Vector3 s = {ApproxSqrt(Vector3::LengthSq(w.Row(0))), ApproxSqrt(Vector3::LengthSq(w.Row(1))),
                       ApproxSqrt(Vector3::LengthSq(w.Row(2)))};
    OrientByBasis(w, e0, e1, e2, s, m_Rotation);
}

void UnitInstance::UpdateBaseDirection_MoveDirectionFirstFrame() {
    // The regular step takes over from the next call on.
    m_UpdateBaseDirectionProc = &U::UpdateBaseDirection_MoveDirection;
    // Oriented by the emission direction: the step is not looked at.
    Matrix3x4* previous = m_pPreviousWorldMatrix;
    // With both pointers on the same matrix the difference is zero, which makes the regular step
    // fall back to LastMoveDirection. That field must hold a direction before the first call. The
    // real pointer is put back afterwards.
    m_pPreviousWorldMatrix = m_pCurrentWorldMatrix;
    UpdateBaseDirection_MoveDirection();
    m_pPreviousWorldMatrix = previous;
}

void UnitInstance::UpdateBaseDirection_ScreenBillboard() {
    // The basis does not depend on the unit's position, so units of one coordinate type share the
    // same facing.
    const Matrix3x4& b = BillboardMatrix(m_RenderingCoordinateType);
    OrientByBasis(*m_pCurrentWorldMatrix, b.Row(0), b.Row(1), b.Row(2), OrientationScale(), RollAdjustedRotation());
}

void UnitInstance::UpdateBaseDirection_CameraBillboard() {
    Matrix3x4& w = *m_pCurrentWorldMatrix;
    Matrix3x4 f;
    // The frame is aimed from the unit's own position at the camera, so units at different places
    // turn differently. The up vector follows the billboard matrix and so its roll.
    Matrix3x4::LookAt(f, w.Row(3), CameraPosition(), BillboardMatrix(m_RenderingCoordinateType).Row(1));
    OrientByBasis(w, f.Row(0), f.Row(1), f.Row(2), OrientationScale(), RollAdjustedRotation());
}

void UnitInstance::UpdateBaseDirection_VRCameraBillboard() {
    Matrix3x4& w = *m_pCurrentWorldMatrix;
    Matrix3x4 f;
    // World Y is the up vector here, so a tilt of the billboard matrix does not roll the unit.
    Matrix3x4::LookAt(f, w.Row(3), CameraPosition(), Vector3::Y);
    OrientByBasis(w, f.Row(0), f.Row(1), f.Row(2), OrientationScale(), RollAdjustedRotation());
}

void UnitInstance::UpdateBaseDirection_CameraBillboardGlobalY() {
    Matrix3x4& w = *m_pCurrentWorldMatrix;
    const Vector3 view = w.Row(3) - CameraPosition();
    // The cross product with Y drops the vertical part of the view, so the unit turns about the
    // vertical axis alone. With the unit at the origin and the camera at (0, 0, 5), e0 is X and e2
    // is Z, towards the camera.
    const Vector3 e0 = Normalized(Vector3::Cross(view, Vector3::Y));
    OrientByBasis(w, e0, Vector3::Y, Normalized(Vector3::Cross(e0, Vector3::Y)), OrientationScale(), m_Rotation);
}

void UnitInstance::UpdateBaseDirection_ScreenBillboardGlobalY() {
    Matrix3x4& w = *m_pCurrentWorldMatrix;
    // The negated third billboard row stands in for the view vector, so the turn about Y is the
    // same wherever the unit is.
    const Vector3 view = -BillboardMatrix(m_RenderingCoordinateType).Row(2);
    const Vector3 e0 = Normalized(Vector3::Cross(view, Vector3::Y));
    OrientByBasis(w, e0, Vector3::Y, Normalized(Vector3::Cross(e0, Vector3::Y)), OrientationScale(), m_Rotation);
}

void UnitInstance::UpdateBaseDirection_CameraBillboardLocalY() {
    Matrix3x4& w = *m_pCurrentWorldMatrix;
    const Vector3 s = OrientationScale();
    // The unit's own Y axis is kept from the finished matrix and must be read before the rows are
    // rewritten. The other two axes turn about it to face the camera.
    const Vector3 e1 = Normalized(w.Row(1));
    const Vector3 view = w.Row(3) - CameraPosition();
    const Vector3 a = Normalized(Vector3::Cross(view, e1));
    const Vector3 b = Normalized(Vector3::Cross(a, e1));
    // Just the y angle is applied here, as a spin about e1; x and z have already acted through the
    // direction of that axis. At y = 0 the rows are a and b, at a quarter turn they are -b and a.
    const float c = std::cos(m_Rotation.y), sn = std::sin(m_Rotation.y);
    w.SetRow(0, (a * c - b * sn) * s.x);
    w.SetRow(1, e1 * s.y);
    w.SetRow(2, (a * sn + b * c) * s.z);
}

}  // namespace MIRNCore
