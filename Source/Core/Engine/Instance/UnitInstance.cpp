#include "Core/Engine/Instance/UnitInstance.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "Core/Engine/Engine.h"
#include "Core/Engine/EngineInstance.h"
#include "Core/Engine/Instance/PackageInstance.h"
#include "Core/Engine/Instance/UnitInstanceForParameterLink.h"
#include "Core/Engine/Instance/UnitInstanceImplement.h"
#include "Core/Engine/Emitter/EmitterUnit.h"
#include "Core/Engine/Interface/IRecords.h"
#include "Core/Engine/Particle/Fade.h"
#include "Core/Engine/Renderer/Renderer.h"
#include "Core/Engine/Runtime/Records.h"

namespace MIRNCore {

const GenerateParameters GenerateParameters::DEFAULT = {-1, 0x00, 0x00, 0x02, 0x07, 0x00};

namespace {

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

eRotationOrderType RotationOrderOf(const Interface::IUnit* unit) {
    const uint32_t v = unit != nullptr ? unit->GetRotationOrderType() : 0u;
    return eRotationOrderType(v < 6 ? v : 0u);
}

eTransformOrderType TransformOrderOf(const Interface::IUnit* unit) {
    const uint32_t v = unit != nullptr ? unit->GetTransformOrderType() : 0u;
    return eTransformOrderType(v < 6 ? v : 0u);
}

// Types past the tables are invalid data; they read as type 0.
uint8_t AffectedParentsType(uint8_t v) { return v <= 3 ? v : 0; }
uint8_t LocalAxisType(uint8_t v) { return v <= 1 ? v : 0; }

Vector3 Mul(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

// v.x row0 + v.y row1 + v.z row2 of m's 3x3 part.
Vector3 Rotate(const Vector3& v, const Matrix3x4& m) {
    return m.Row(0) * v.x + m.Row(1) * v.y + m.Row(2) * v.z;
}

Vector3 Normalized(const Vector3& v) {
    Vector3 out;
    Vector3::Normalize(out, v);
    return out;
}

Matrix3x4 Diagonal(const Vector3& s, const Vector3& t) {
    Matrix3x4 m = Matrix3x4::IDENTITY;
    m.m[0][0] = s.x;
    m.m[1][1] = s.y;
    m.m[2][2] = s.z;
    m.SetRow(3, t);
    return m;
}

Matrix3x4 InverseOf(const Matrix3x4& m) {
    Matrix3x4 out;
    Matrix3x4::Inverse(out, m);  // singular: the unit axes
    return out;
}

// Each axis row of the frame rotated by inverse, then renormalised.
void RotateFrame(Matrix3x4& frame, const Matrix3x4& inverse) {
    for (int r = 0; r < 3; ++r) frame.SetRow(r, Normalized(Rotate(frame.Row(r), inverse)));
}

float SafeDivide(float a, float b) { return b != 0.0f ? a / b : 0.0f; }

void AddTranslation(Matrix3x4& w, const Vector3& t) { w.SetRow(3, w.Row(3) + t); }

void NoInputEvent(UnitInstance*) {}

const Matrix3x4& BillboardMatrix(int32_t coordinateType) {
    const Renderer::WorkData* r = Renderer::m_pWorkData;
    if (r == nullptr || coordinateType < 0 || coordinateType > 2) return Matrix3x4::IDENTITY;
    return r->m_BillboardMatrix[coordinateType];
}

Vector3 CameraPosition() {
    const Renderer::WorkData* r = Renderer::m_pWorkData;
    return r != nullptr && r->m_pCameraPosition != nullptr ? *r->m_pCameraPosition : Vector3::ZERO;
}

}  // namespace

using U = UnitInstance;

const U::Proc U::pFitGroundProcTbl[3] = {&U::FitGround_None, &U::FitGround_OnCreate, &U::FitGround_Always};
const U::Proc U::pCollisionReactionProcTbl[3] = {&U::CollisionReaction_None, &U::CollisionReaction_Delete,
                                                 &U::CollisionReaction_Reflection};
const U::Proc U::pApplyAngleFadeProcTbl[4] = {&U::OnApplyAngleFade_XYBoth, &U::OnApplyAngleFade_XYSeparate,
                                              &U::OnApplyAngleFade_XOnly, &U::OnApplyAngleFade_YOnly};
const U::Proc U::pUpdateColorProcTbl[4] = {
    &U::UpdateColor_AffectedParentsType_None, &U::UpdateColor_AffectedParentsType_CreateTime,
    &U::UpdateColor_AffectedParentsType_Always, &U::UpdateColor_AffectedParentsType_Always};
const U::Proc U::pUpdateMatrixProcTbl[4] = {
    &U::UpdateMatrix_AffectedParentsType_None, &U::UpdateMatrix_AffectedParentsType_CreateTime,
    &U::UpdateMatrix_AffectedParentsType_Always, &U::UpdateMatrix_AffectedParentsType_EachParameterWithoutPosition};
// Rows: rendering coordinate types 0, 1 and 2. The billboards of types 1 and
// 2 keep the base direction, and so does their VR billboard.
const U::Proc U::pUpdateBaseDirectionProcTbl[3][8] = {
    {&U::UpdateBaseDirection_Base, &U::UpdateBaseDirection_MoveDirectionFirstFrame,
     &U::UpdateBaseDirection_ScreenBillboard, &U::UpdateBaseDirection_CameraBillboard,
     &U::UpdateBaseDirection_CameraBillboardLocalY, &U::UpdateBaseDirection_ScreenBillboardGlobalY,
     &U::UpdateBaseDirection_CameraBillboardGlobalY, &U::UpdateBaseDirection_VRCameraBillboard},
    {&U::UpdateBaseDirection_Base, &U::UpdateBaseDirection_MoveDirectionFirstFrame, &U::UpdateBaseDirection_Base,
     &U::UpdateBaseDirection_Base, &U::UpdateBaseDirection_Base, &U::UpdateBaseDirection_Base,
     &U::UpdateBaseDirection_Base, &U::UpdateBaseDirection_Base},
    {&U::UpdateBaseDirection_Base, &U::UpdateBaseDirection_MoveDirectionFirstFrame, &U::UpdateBaseDirection_Base,
     &U::UpdateBaseDirection_Base, &U::UpdateBaseDirection_Base, &U::UpdateBaseDirection_Base,
     &U::UpdateBaseDirection_Base, &U::UpdateBaseDirection_Base}};
const U::VelocityProc U::pVelocityRotateProcTb[2] = {&U::VelocityRotate_On_Normal,
                                                     &U::VelocityRotate_On_InjectionDirection};

namespace {
void RotationNone(UnitInstance*, Vector3& out) { out = Vector3::ZERO; }
void RotationXY(UnitInstance* u, Vector3& out) { u->GetBillboardRotationOnlyXY(out); }
void RotationZ(UnitInstance* u, Vector3& out) { u->GetBillboardRotationOnlyZ(out); }
void RotationAll(UnitInstance* u, Vector3& out) { u->GetBillboardRotation(out); }
}  // namespace
const U::RotationSelector U::pGetRotationProcTbl[4] = {&RotationNone, &RotationXY, &RotationZ, &RotationAll};

UnitInstance::UnitInstance(PackageInstance* package, const EmitterUnit* emitter,
                           const InstanceCreateParameter& parameter, const Interface::IUnit* unit,
                           const GenerateParameters& generate, int vertexNumber, const Vector3& emitterPosition,
                           const Vector3& position, const Vector3& velocity, const Vector3& rotation,
                           const Vector3& direction)
    : BaseInstance(package, parameter, RotationOrderOf(unit), TransformOrderOf(unit)),
      m_BaseRotation(rotation),
      m_ParentGlobalScale(Vector3::ONE),
      m_ParentGlobalRotation(Vector3::ZERO),
      m_Position(position),
      m_Scale(Vector3::ONE),
      m_Rotation(rotation),
      m_Translation(Vector3::ZERO),
      m_GenerateParams(generate),
      m_RenderingCoordinateType(int32_t(package->m_pPackageData->GetRenderingCoordinateType())),
      m_pWork(nullptr),
      m_pCollisionWork(nullptr),
      m_pCurrentWorldMatrix(nullptr),
      m_pPreviousWorldMatrix(nullptr),
      m_pChildVfxWork(nullptr),
      m_pScaleCurve(nullptr),
      m_pRotationCurve(nullptr),
      m_pPositionCurve(nullptr),
      m_pColorCurve(nullptr),
      m_pUnitTimelineHead(nullptr),
      m_pUnitTimelineTail(nullptr),
      m_pEventControl(nullptr),
      m_EventControlUpdateProc(&U::EventControlUpdate_Off),
      m_ExecuteUnitTimelineProc(&U::ExecuteUnitTimeline_Off),
      m_UpdateAnimationProc(&U::OnUpdateAnimation_Off),
      m_ApplyDistanceFadeProc(nullptr),
      m_ApplyAngleFadeProc(nullptr),
      m_UpdateColorProc(nullptr),
      m_UpdateInjectionLocalMatrixProc(nullptr),
      m_UpdateMatrixProc(nullptr),
      m_UpdateBaseDirectionProc(nullptr),
      m_UpdatePointLightParameterProc(&U::OnUpdatePointLightParameter_Off),
      m_FollowUpControlProc(&U::FollowUpControl_Off),
      m_VelocityRotateProc(&U::VelocityRotate_Off),
      m_ApplyColorProc(nullptr),
      m_ApplyScaleProc(nullptr),
      m_ApplyRotationProc(nullptr),
      m_ApplyPositionProc(nullptr),
      m_ApplyLocalGravityProc(nullptr),
      m_ApplyGlobalGravityProc(nullptr),
      m_ApplyResistanceProc(nullptr),
      m_GetBaseAxisProc(&U::GetBaseAxis_0),
      m_FitGroundProc(&U::FitGround_None),
      m_CollisionReactionProc(&U::CollisionReaction_None),
      m_PositionNotificationProc(&U::PositionNotification_Off),
      m_GetAxisScaleWithoutBaseAxisProc(&U::GetAxisScaleWithoutBaseAxis_Z),
      m_GetPointLightConnectionProc(&U::GetPointLightConnection_Off),
      m_InputEventFunc(nullptr),
      m_ChildVfxControlProc(&U::ChildVfxControl_Off),
      m_pUnitData(unit),
      m_pCreatorEmitter(emitter),
      m_PackageRotationZ(0.0f),
      m_ParticleDrawTypes{0, 0, 0},
      m_ParticleDrawPriorities{0, 0, 0},
      m_IsShow(1),
      m_IsCollidePending(0),
      m_IsDistanceFadeOut(0),
      m_IgnorePivotScale(0) {
    m_pWork = unit != nullptr ? static_cast<UnitInstanceWork*>(InstanceAllocator::Allocate(sizeof(UnitInstanceWork)))
                              : nullptr;
    if (m_pWork == nullptr) {
        SwitchToDisable();
        return;
    }
    const Interface::IUnit& u = *unit;
    const Interface::IPackage& data = *package->m_pPackageData;
    const RandomGenerator& random = package->m_Random;
    UnitInstanceWork& w = *m_pWork;
    std::memset(static_cast<void*>(&w), 0, sizeof w);
    w.VertexNumber = int16_t(vertexNumber);
    // The world matrices are read before the time-zero evaluation when the
    // collision block is missing, so they start as the identity.
    w.WorldMatrix[0] = w.WorldMatrix[1] = Matrix3x4::IDENTITY;
    w.ParentMatrix = w.InjectionLocalMatrix = w.InverseInjectionLocalMatrix = Matrix3x4::IDENTITY;

    // Reference unit: a flag stays only when the reference has that curve.
    const int referenceNo = u.GetReferenceUnitNo();
    const Interface::IUnit* reference = referenceNo >= 0 ? data.GetUnit(referenceNo) : &u;
    bool refScale = u.GetReferenceUnit_Scaling() != 0, refRotation = u.GetReferenceUnit_Rotation() != 0;
    bool refPosition = u.GetReferenceUnit_Position() != 0, refColor = u.GetReferenceUnit_Color() != 0;
    if (reference == nullptr) {
        refScale = refRotation = refPosition = refColor = false;
    } else if (referenceNo >= 0) {
        refScale = refScale && reference->GetParameter_Scale() != 0;
        refRotation = refRotation && reference->GetParameter_Rotation() != 0;
        refPosition = refPosition && reference->GetParameter_Position() != 0;
        refColor = refColor && reference->GetParameter_Color() != 0;
    }

    if (u.GetAnimationEnable() != 0) {
        if (u.GetAnimationCurveRatioEnable() != 0) {
            w.Flags |= UnitInstanceWork::eFlag_CurveRatio;
            if (const Interface::Parameter::IValueParameter* ratio = u.GetAnimationCurveRatio())
                w.CurveRatioRandom = ratio->InitRandom(random);
        }
        ConnectAnimation();
    }

    // The creating emitter's link PLNo; a number that names no link clears
    // the link flags.
    w.ParameterLink = emitter != nullptr ? emitter->GetParameterLink(generate.m_PLNo) : nullptr;
    const uint8_t link = LinkFlags();

    w.Flags = uint8_t((w.Flags | UnitInstanceWork::eFlag_InverseValid) & ~UnitInstanceWork::eFlag_CurrentIsSecond);
    m_pCurrentWorldMatrix = m_pPreviousWorldMatrix = &w.WorldMatrix[0];
    w.InjectionDirection = direction;
    w.LastMoveDirection = direction;
    w.Color = Vector4::ONE;

    const uint8_t flags2 = generate.m_Flags2, flags3 = generate.m_Flags3;
    const uint8_t apCl = AffectedParentsType(generate.m_ApCl), apCd = AffectedParentsType(generate.m_ApCd);
    const uint8_t localAxis = LocalAxisType(generate.m_GeLA);
    m_IgnorePivotScale = uint8_t(apCd == 3 && (flags2 & kApbS) == 0 && (flags3 & kbAP) == 0);

    const Interface::Parameter::IValueParameter* followUp = u.GetFollowUpControl();
    const bool followUpOn = u.GetParameter_FollowUpControl() != 0 && followUp != nullptr && !followUp->IsFixedValueOne();
    const Interface::Parameter::IAxis2FunctionCurve* velocityRotate = u.GetVelocityRotate();
    const bool velocityRotateOn =
        u.GetParameter_VelocityRotate() != 0 && velocityRotate != nullptr && !velocityRotate->IsFixedValueZero();

    BaseInstance* parent = m_pParent != nullptr ? m_pParent : package;
    const bool injectionFrame = velocityRotateOn || localAxis == 1;
    if (injectionFrame) {
        Matrix3x4& f = w.InjectionLocalMatrix;
        f = Matrix3x4::IDENTITY;
        Vector3 d = direction;
        if (Vector3::LengthSq(d) > kShortVector) {
            d = Normalized(d);
            const Matrix3x4& pw = parent->GetWorldMatrix();
            Vector3 c = Vector3::Cross(pw.Row(1), d);
            if (Vector3::LengthSq(c) <= kShortVector) c = Vector3::Cross(pw.Row(2), d);
            if (Vector3::LengthSq(c) > kShortVector) {
                f.SetRow(0, Normalized(c));
                f.SetRow(1, Normalized(Vector3::Cross(d, c)));
                f.SetRow(2, Normalized(d));
                f.SetRow(3, Vector3::ZERO);
            }
        }
    }

    // A fade flag without its record fades nothing.
    m_ApplyDistanceFadeProc = u.GetParameter_DistanceFade() != 0 && u.GetDistanceFadeParameter() != nullptr
                                  ? &U::OnApplyDistanceFade_On
                                  : &U::OnApplyDistanceFade_Off;
    m_ApplyAngleFadeProc = &U::OnApplyAngleFade_Off;
    if (u.GetParameter_AngleFade() != 0) {
        const AngleFadeParameter* angle = u.GetAngleFadeParameter();
        if (angle != nullptr && angle->m_Type < 4) m_ApplyAngleFadeProc = pApplyAngleFadeProcTbl[angle->m_Type];
    }

    m_UpdateColorProc = pUpdateColorProcTbl[apCl];
    w.ParentColor = parent->GetColor();
    m_UpdateMatrixProc = pUpdateMatrixProcTbl[apCd];

    // Into the space the unit lives in.
    Vector3 p = position, v = velocity;
    const Vector3 packageScale = package->m_GlobalScale;
    const Vector3 packageTranslation = package->m_WorldMatrix.Row(3);
    auto none = [&]() {
        if (localAxis == 1) {
            w.ParentMatrix = Diagonal(packageScale, Vector3::ZERO);
            w.ParentMatrixRef = &w.ParentMatrix;
            v = Rotate(v, InverseOf(w.ParentMatrix));
        } else if ((flags3 & kbAP) == 0) {
            w.ParentMatrix = Diagonal(packageScale, Vector3::ZERO);
            w.ParentMatrixRef = &w.ParentMatrix;
            v = {SafeDivide(v.x, packageScale.x), SafeDivide(v.y, packageScale.y), SafeDivide(v.z, packageScale.z)};
        } else {
            if ((flags3 & kbAPA) != 0) {
                w.ParentMatrixRef = &package->m_WorldMatrix;
            } else {
                w.ParentMatrix = package->m_WorldMatrix;
                w.ParentMatrixRef = &w.ParentMatrix;
            }
            v = Rotate(v, package->m_InverseWorldMatrix);
        }
    };
    auto intoParent = [&](const Matrix3x4& inverse) {
        Vector3::TransformCoord(p, p, inverse);
        v = Rotate(v, inverse);
        if (injectionFrame) RotateFrame(w.InjectionLocalMatrix, inverse);
    };
    switch (apCd) {
        case 0: none(); break;
        case 1: {
            m_PackageRotationZ = package->m_GlobalRotation.z;
            parent->GetGlobalScale(m_ParentGlobalScale);
            parent->GetGlobalRotation(m_ParentGlobalRotation);
            const CollisionResult* hit = nullptr;
            if ((flags2 & kbACN) != 0 && parent->GetType() == 4) {
                const UnitCollisionWork* c = static_cast<UnitInstance*>(parent)->m_pCollisionWork;
                hit = c != nullptr ? c->Reaction.Result : nullptr;
            }
            const Matrix3x4& pw = parent->GetWorldMatrix();
            if (hit == nullptr) {
                w.ParentMatrix = pw;
                intoParent(parent->GetInverseWorldMatrix());
                break;
            }
            // Collision-aligned: Y along the hit normal.
            const Vector3 a = Normalized(pw.Row(2));
            const Vector3 b = {hit->m_Normal[0], hit->m_Normal[1], hit->m_Normal[2]};
            const float ab = Vector3::Dot(a, b);
            const Vector3 f = Normalized(std::fabs(ab) > 0.99f ? Vector3::Cross(a, Vector3::Y) * ab
                                                               : Vector3::Cross(b, a));
            Matrix3x4 frame = Matrix3x4::IDENTITY;
            frame.SetRow(0, f);
            frame.SetRow(1, b);
            frame.SetRow(2, Vector3::Cross(f, b));
            Matrix3x4 axes = pw;
            axes.SetRow(3, Vector3::ZERO);
            Matrix3x4::Multiply(w.ParentMatrix, axes, frame);
            w.ParentMatrix.SetRow(3, {hit->m_Point[0], hit->m_Point[1], hit->m_Point[2]});
            intoParent(InverseOf(w.ParentMatrix));
            break;
        }
        case 2:
            w.ParentMatrix = parent->GetWorldMatrix();
            intoParent(parent->GetInverseWorldMatrix());
            break;
        default:
            if ((flags3 & kbAP) != 0) {
                none();
            } else {
                const bool s = (flags2 & kApbS) != 0, r = (flags2 & kApbR) != 0;
                if (s && r) {
                    w.ParentMatrix = package->m_WorldMatrix;
                    v = Rotate(v, package->m_InverseWorldMatrix);
                } else if (r) {
                    Matrix3x4& m = w.ParentMatrix;
                    for (int i = 0; i < 3; ++i)
                        m.SetRow(i, {package->m_RotationMatrix[i][0], package->m_RotationMatrix[i][1],
                                     package->m_RotationMatrix[i][2]});
                    m.SetRow(3, packageTranslation);
                    v = Rotate(v, InverseOf(m));
                } else if (s) {
                    w.ParentMatrix = Diagonal(packageScale, packageTranslation);
                    v = Rotate(v, InverseOf(w.ParentMatrix));
                } else {
                    w.ParentMatrix = Diagonal(Vector3::ONE, packageTranslation);
                }
                w.ParentMatrixRef = &w.ParentMatrix;
            }
            if (vertexNumber == -1 && (flags2 & kApbT) != 0) {
                p = p - emitterPosition;
                m_UpdateMatrixProc = &U::UpdateMatrix_AffectedParentsType_EachParameter;
            }
            break;
    }

    if (localAxis == 1) {
        m_UpdateInjectionLocalMatrixProc = &U::UpdateInjectionLocalMatrix_InjectionDirection;
        v = Rotate(v, InverseOf(w.InjectionLocalMatrix));
    } else {
        m_UpdateInjectionLocalMatrixProc = &U::UpdateInjectionLocalMatrix_Normal;
    }

    switch (u.GetBaseAxisType()) {
        case 0:
            m_GetBaseAxisProc = &U::GetBaseAxis_X;
            m_GetAxisScaleWithoutBaseAxisProc = &U::GetAxisScaleWithoutBaseAxis_X;
            break;
        case 1:
            m_GetBaseAxisProc = &U::GetBaseAxis_Y;
            m_GetAxisScaleWithoutBaseAxisProc = &U::GetAxisScaleWithoutBaseAxis_Y;
            break;
        case 2:
            m_GetBaseAxisProc = &U::GetBaseAxis_Z;
            m_GetAxisScaleWithoutBaseAxisProc = &U::GetAxisScaleWithoutBaseAxis_Z;
            break;
        default: break;
    }

    // Curves: the reference unit's when flagged, else the unit's own.
    const bool anyFade = u.GetParameter_DistanceFade() != 0 || u.GetParameter_AngleFade() != 0;
    if (const Interface::IUnit* src = refColor ? reference : u.GetParameter_Color() != 0 ? &u : nullptr;
        src != nullptr && src->GetColor() != nullptr) {
        m_pColorCurve = src->GetColor();
        m_pColorCurve->InitRandom(random, w.ColorRandom);
        m_ApplyColorProc = (link & kPLCl) != 0 ? &U::ApplyColor_On_PL : &U::ApplyColor_On;
    } else if ((link & kPLCl) != 0) {
        m_ApplyColorProc = &U::ApplyColor_Off_PL;
    } else {
        m_ApplyColorProc = apCl != 0 || anyFade ? &U::ApplyColor_Zero : &U::ApplyColor_Off;
    }
    if (const Interface::IUnit* src = refScale ? reference : u.GetParameter_Scale() != 0 ? &u : nullptr;
        src != nullptr && src->GetScale() != nullptr) {
        m_pScaleCurve = src->GetScale();
        m_pScaleCurve->InitRandom(random, w.ScaleRandom);
        m_ApplyScaleProc = (link & kPLSc) != 0 ? &U::ApplyScale_On_PL : &U::ApplyScale_On;
    } else {
        m_ApplyScaleProc = (link & kPLSc) != 0 ? &U::ApplyScale_Off_PL : &U::ApplyScale_Off;
    }
    if (const Interface::IUnit* src = refRotation ? reference : u.GetParameter_Rotation() != 0 ? &u : nullptr;
        src != nullptr && src->GetRotation() != nullptr) {
        m_pRotationCurve = src->GetRotation();
        m_pRotationCurve->InitRandom(random, w.RotationRandom);
        m_ApplyRotationProc = (link & kPLRt) != 0 ? &U::ApplyRotation_On_PL : &U::ApplyRotation_On;
    } else {
        m_ApplyRotationProc = (link & kPLRt) != 0 ? &U::ApplyRotation_Off_PL : &U::ApplyRotation_Off;
    }
    if (const Interface::IUnit* src = refPosition ? reference : u.GetParameter_Position() != 0 ? &u : nullptr;
        src != nullptr && src->GetPosition() != nullptr) {
        m_pPositionCurve = src->GetPosition();
        m_pPositionCurve->InitRandom(random, w.PositionRandom);
        m_ApplyPositionProc = (link & kPLPs) != 0 ? &U::ApplyPosition_On_PL : &U::ApplyPosition_On;
    } else {
        m_ApplyPositionProc = (link & kPLPs) != 0 ? &U::ApplyPosition_Off_PL : &U::ApplyPosition_Off;
    }

    m_ApplyLocalGravityProc = &U::ApplyLocalGravity_Off;
    if (u.GetParameter_LocalGravity() != 0 && u.GetLocalGravity() != nullptr) {
        u.GetLocalGravity()->InitRandom(random, w.LocalGravityRandom);
        m_ApplyLocalGravityProc = &U::ApplyLocalGravity_On;
    }
    m_ApplyGlobalGravityProc = &U::ApplyGlobalGravity_Off;
    if (u.GetParameter_GlobalGravity() != 0 && u.GetGlobalGravity() != nullptr) {
        u.GetGlobalGravity()->InitRandom(random, w.GlobalGravityRandom);
        m_ApplyGlobalGravityProc = &U::ApplyGlobalGravity_On;
    }
    m_ApplyResistanceProc = &U::ApplyResistance_Off;
    if (u.GetParameter_Resistance() != 0 && u.GetResistance() != nullptr) {
        u.GetResistance()->InitRandom(random, w.ResistanceRandom);
        m_ApplyResistanceProc = &U::ApplyResistance_On;
    }

    m_Position = p;
    w.Velocity = v;
    w.MotionOffset = w.LocalGravityAccumulator = Vector3::ZERO;
    w.GlobalGravityAccumulator[0] = w.GlobalGravityAccumulator[1] = Vector3::ZERO;

    // Coordinate types past 2 take type 1's row; base directions past the
    // table keep the base direction.
    const int32_t row = m_RenderingCoordinateType == 0 || m_RenderingCoordinateType == 2 ? m_RenderingCoordinateType : 1;
    const uint32_t baseDirection = u.GetBaseDirectionType();
    m_UpdateBaseDirectionProc =
        baseDirection < 8 ? pUpdateBaseDirectionProcTbl[row][baseDirection] : &U::UpdateBaseDirection_Base;

    // A unit that shows only on the ground starts hidden until a ground hit.
    if (package->m_pListenner != nullptr && u.GetFitGroundShowHide() != 0) m_IsShow = 0;

    if (followUpOn) {
        w.FollowUpRandom = followUp->InitRandom(random);
        m_FollowUpControlProc = &U::FollowUpControl_On;
    }
    if (velocityRotateOn) {
        m_VelocityRotateProc = pVelocityRotateProcTb[localAxis];
        velocityRotate->InitRandom(random, w.VelocityRotateRandom);
        Matrix3x4::Inverse(w.InverseInjectionLocalMatrix, w.InjectionLocalMatrix);
    }
    if (u.GetSearchForPointLight() != 0) ConnectPointLight();
    m_InputEventFunc = u.GetInputEventEnable() != 0 ? &Engine::RegisterInputEvent : &NoInputEvent;

    const char* vfx = u.GetReferenceVfxFileName();
    if (vfx != nullptr && vfx[0] != '\0') CreateChildVfx(vfx);

    if (u.GetFitGroundType() != 0 || u.GetCollisionReactionType() != 0) {
        m_pCollisionWork = static_cast<UnitCollisionWork*>(InstanceAllocator::Allocate(sizeof(UnitCollisionWork)));
        if (m_pCollisionWork == nullptr) {
            SwitchToDisable();
            return;
        }
        std::memset(static_cast<void*>(m_pCollisionWork), 0, sizeof *m_pCollisionWork);
        m_pCollisionWork->groundHeight = position.y;
    }
    // The host answers these; without a listener nobody would.
    if (package->m_pListenner != nullptr) {
        if (m_pCollisionWork != nullptr) {
            const uint32_t fit = u.GetFitGroundType(), reaction = u.GetCollisionReactionType();
            m_FitGroundProc = fit < 3 ? pFitGroundProcTbl[fit] : &U::FitGround_None;
            m_CollisionReactionProc = reaction < 3 ? pCollisionReactionProcTbl[reaction] : &U::CollisionReaction_None;
        }
        if (u.GetPositionNotification() != 0) m_PositionNotificationProc = &U::PositionNotification_On;
    }

    // Time zero, always, so the first frame reads a real matrix and colour.
    (this->*m_ApplyColorProc)(TimeParameter::ZERO);
    (this->*m_UpdateColorProc)();
    w.Color.w *= m_FadeFactor;
    UpdateTransform(TimeParameter::ZERO);
    w.WorldMatrix[1] = w.WorldMatrix[0];
    (this->*m_ApplyDistanceFadeProc)();
    (this->*m_ApplyAngleFadeProc)();
}

UnitInstance::~UnitInstance() {
    // The input keeps the hovered and pressed units across frames: a unit
    // that goes must not be asked for events afterwards.
    if (Engine::WorkData* e = Engine::m_pWorkData) {
        if (e->input.m_pHoveredUnit == this) e->input.m_pHoveredUnit = nullptr;
        if (e->input.m_pPressedUnit == this) e->input.m_pPressedUnit = nullptr;
    }
    for (UnitTimelineInstance* t = m_pUnitTimelineHead; t != nullptr;) {
        UnitTimelineInstance* next = t->GetNext();
        InstanceAllocator::Delete(t);
        t = next;
    }
    m_pUnitTimelineHead = m_pUnitTimelineTail = nullptr;
    if (m_pChildVfxWork != nullptr) {
        // The child must not call back into this unit once it is gone.
        if (InstanceHolder* h = Engine::GetInstanceHolder(m_pChildVfxWork->Handle)) {
            PackageInstance* child = h->m_pPackageInstance;
            if (child != nullptr && child->m_pReferencingInstance == this) child->m_pReferencingInstance = nullptr;
        }
        if (m_pChildVfxWork->Child != nullptr && m_pChildVfxWork->Child->m_pReferencingInstance == this)
            m_pChildVfxWork->Child->m_pReferencingInstance = nullptr;
        DeleteInstance(m_pChildVfxWork->Handle);
        InstanceAllocator::Deallocate(m_pChildVfxWork);
        m_pChildVfxWork = nullptr;
    }
    InstanceAllocator::Deallocate(m_pEventControl);
    m_pEventControl = nullptr;
    if (m_pWork != nullptr) InstanceAllocator::Deallocate(m_pWork->PointLight);
    InstanceAllocator::Deallocate(m_pWork);
    m_pWork = nullptr;
    if (m_pCollisionWork != nullptr) {
        IInstanceListenner* listener = m_pPackage->m_pListenner;
        for (UnitCollisionWork::Query* q : {&m_pCollisionWork->Ground, &m_pCollisionWork->Reaction}) {
            if (q->Handle != nullptr && listener != nullptr) listener->ReleaseCollisionHandle(q->Handle);
            q->Handle = nullptr;
        }
        InstanceAllocator::Deallocate(m_pCollisionWork);
        m_pCollisionWork = nullptr;
    }
}

void UnitInstance::OnSetupUpdate() {
    if (m_IsCollidePending != 0) {
        m_IsCollidePending = 0;
        OnCollide();
    }
    if (m_pEventControl != nullptr && m_pEventControl->RequestCount != 0) {
        EventControlWork& e = *m_pEventControl;
        const int count = e.RequestCount;
        e.RequestCount = 0;  // requests made by the timelines started now wait a frame
        uint8_t events[8];
        uint16_t delays[8];
        std::memcpy(events, e.Events, sizeof events);
        std::memcpy(delays, e.Delays, sizeof delays);
        for (int i = 0; i < count; ++i) ExecuteEventTimeline(delays[i], events[i]);
    }
    (this->*m_ExecuteUnitTimelineProc)();
    BaseInstance::OnSetupUpdate();
}

uint8_t UnitInstance::LinkFlags() const {
    if (m_pWork == nullptr || m_pWork->ParameterLink == nullptr) return 0;
    return uint8_t(m_GenerateParams.m_Flags2 & (kPLSc | kPLRt | kPLPs | kPLCl));
}

void UnitInstance::CreateChildVfx(const char* name) {
    const Object* object = m_pPackage->m_pPackageData->GetVfxObjectData(name);
    if (object == nullptr || object->m_Serial == 0) return;
    m_pChildVfxWork = static_cast<UnitChildVfxWork*>(InstanceAllocator::Allocate(sizeof(UnitChildVfxWork)));
    if (m_pChildVfxWork == nullptr) return;
    std::memset(static_cast<void*>(m_pChildVfxWork), 0, sizeof *m_pChildVfxWork);
    m_pChildVfxWork->Handle = Engine::CreateInstance(*object, m_pPackage->m_pListenner);
    // A full instance table gives no child; holding the unit for it would
    // keep the unit alive for ever.
    if (m_pChildVfxWork->Handle.m_Serial == 0) {
        InstanceAllocator::Deallocate(m_pChildVfxWork);
        m_pChildVfxWork = nullptr;
        return;
    }
    m_ChildVfxControlProc = &U::ChildVfxControl_On;
    if (InstanceHolder* h = Engine::GetInstanceHolder(m_pChildVfxWork->Handle)) {
        h->m_DrawLayer = m_pPackage->m_DrawLayer;
        if (h->m_pPackageInstance != nullptr) h->m_pPackageInstance->m_DrawLayer = m_pPackage->m_DrawLayer;
    }
    if (InstanceHolder* h = Engine::GetInstanceHolder(m_pChildVfxWork->Handle))
        h->m_Flags |= eInstanceFlag_DeleteOnStop;
    Play(m_pChildVfxWork->Handle, 1.0f, false);
    ++m_HoldCount;
}

void UnitInstance::ConnectAnimation() {
    const Interface::IUnit& u = *m_pUnitData;
    const bool s = u.GetAnimationScaleEnable() != 0, r = u.GetAnimationRotateEnable() != 0;
    const bool t = u.GetAnimationTranslateEnable() != 0;
    static const TimeProc kByMask[8] = {
        &U::OnUpdateAnimation_Off,  &U::OnUpdateAnimation_On_T,  &U::OnUpdateAnimation_On_R,
        &U::OnUpdateAnimation_On_RT, &U::OnUpdateAnimation_On_S, &U::OnUpdateAnimation_On_TS,
        &U::OnUpdateAnimation_On_SR, &U::OnUpdateAnimation_On_SRT};
    const int mask = (s ? 4 : 0) | (r ? 2 : 0) | (t ? 1 : 0);
    if (mask != 0) m_UpdateAnimationProc = kByMask[mask];
}

void UnitInstance::ConnectPointLight() {
    const Engine::WorkData* e = Engine::m_pWorkData;
    if (e == nullptr || e->parameter.pLightListenner == nullptr) return;
    m_pWork->PointLight = InstanceAllocator::Allocate(kInstanceBlockSize);
    if (m_pWork->PointLight == nullptr) return;
    m_UpdatePointLightParameterProc = &U::OnUpdatePointLightParameter_On;
    m_GetPointLightConnectionProc = &U::GetPointLightConnection_On;
}

void UnitInstance::OnCreate() {
    if (m_pWork == nullptr) return;
    RequestEventTimeline(0, kEventCreate);
    IInstanceListenner* listener = m_pPackage->m_pListenner;
    const void* sound = m_pUnitData->GetSoundLoadParameter();
    if (listener == nullptr || sound == nullptr) return;
    const Vector3 at = GetWorldMatrix().Row(3);
    m_pWork->SoundHandle =
        listener->OnPlaySound(m_pPackage->m_HostIdentifiers[0], m_pPackage->m_HostIdentifiers[1],
                              const_cast<void*>(sound), m_pUnitData->GetSoundFileName(),
                              int(m_pUnitData->GetSoundFileOption()), &at);
}

void UnitInstance::OnDestroy() {
    // A unit that never got its work block played nothing.
    if (m_pWork == nullptr) return;
    IInstanceListenner* listener = m_pPackage->m_pListenner;
    const void* sound = m_pUnitData->GetSoundLoadParameter();
    if (listener == nullptr || sound == nullptr) return;
    listener->OnStopSound(m_pPackage->m_HostIdentifiers[0], m_pPackage->m_HostIdentifiers[1],
                          const_cast<void*>(sound), m_pWork->SoundHandle);
}

void UnitInstance::OnUpdate() {
    UnitInstanceWork& w = *m_pWork;
    w.Flags ^= UnitInstanceWork::eFlag_CurrentIsSecond;
    const int current = (w.Flags & UnitInstanceWork::eFlag_CurrentIsSecond) != 0 ? 1 : 0;
    m_pCurrentWorldMatrix = &w.WorldMatrix[current];
    m_pPreviousWorldMatrix = &w.WorldMatrix[current ^ 1];
    const TimeParameter& t = m_Time;
    (this->*m_ApplyColorProc)(t);
    (this->*m_UpdateColorProc)();
    w.Color.w *= m_FadeFactor;
    UpdateTransform(t);
    (this->*m_FitGroundProc)();
    (this->*m_CollisionReactionProc)();
    (this->*m_PositionNotificationProc)();
    (this->*m_ApplyDistanceFadeProc)();
    (this->*m_ApplyAngleFadeProc)();
    (this->*m_UpdatePointLightParameterProc)();
    (this->*m_ChildVfxControlProc)();
    m_InputEventFunc(this);
}

// ---- queries

const Matrix3x4& UnitInstance::GetWorldMatrix() const {
    return m_pCurrentWorldMatrix != nullptr ? *m_pCurrentWorldMatrix : BaseInstance::GetWorldMatrix();
}

const Matrix3x4& UnitInstance::GetWorldMatrixPrev() const {
    return m_pPreviousWorldMatrix != nullptr ? *m_pPreviousWorldMatrix : BaseInstance::GetWorldMatrixPrev();
}

const Matrix3x4& UnitInstance::GetInverseWorldMatrix() const {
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
    GetGlobalRotation(out);
    out.x = m_Rotation.x;
    out.y = m_Rotation.y;
}

void UnitInstance::GetBillboardRotationOnlyXY(Vector3& out) {
    GetGlobalRotationOnlyXY(out);
    out.z = 0.0f;
}

void UnitInstance::GetBillboardRotationOnlyZ(Vector3& out) {
    GetGlobalRotationOnlyZ(out);
    out.x = out.y = 0.0f;
}

// A follower takes the current position of the vertex it left from, so a
// growing shape carries it along.
void UnitInstance::GetParentPosition(Vector3& out, int index) {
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
    ComputeRotationMatrix(r, m_Rotation.x, m_Rotation.y, m_Rotation.z);
    ComputeWorldMatrix(w, Diagonal(m_Scale, Vector3::ZERO), r, Diagonal(Vector3::ONE, m_Translation));
}

void UnitInstance::UpdateInjectionLocalMatrix_InjectionDirection() {
    Matrix3x4::Multiply(*m_pCurrentWorldMatrix, *m_pCurrentWorldMatrix, m_pWork->InjectionLocalMatrix);
}

void UnitInstance::UpdateMatrix_AffectedParentsType_None() {
    Matrix3x4& w = *m_pCurrentWorldMatrix;
    ComposeLocal(w);
    (this->*m_UpdateInjectionLocalMatrixProc)();
    Matrix3x4::Multiply(w, w, *m_pWork->ParentMatrixRef);
    AddTranslation(w, m_Position + m_pWork->GlobalGravityAccumulator[1]);
}

void UnitInstance::UpdateMatrix_AffectedParentsType_CreateTime() {
    Matrix3x4& w = *m_pCurrentWorldMatrix;
    ComposeLocal(w);
    (this->*m_UpdateInjectionLocalMatrixProc)();
    AddTranslation(w, m_Position);
    Matrix3x4::Multiply(w, w, m_pWork->ParentMatrix);
    AddTranslation(w, m_pWork->GlobalGravityAccumulator[1]);
}

void UnitInstance::UpdateMatrix_AffectedParentsType_Always() {
    Matrix3x4& w = *m_pCurrentWorldMatrix;
    ComposeLocal(w);
    (this->*m_UpdateInjectionLocalMatrixProc)();
    AddTranslation(w, m_Position);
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
    UpdateMatrix_AffectedParentsType_EachParameterWithoutPosition();
    AddTranslation(*m_pCurrentWorldMatrix, m_Position);
}

// ---- orientation

Vector3 UnitInstance::OrientationScale() {
    Vector3 s;
    GetGlobalScale(s);
    if (m_IgnorePivotScale == 0) s = Mul(s, m_pPackage->m_GlobalScale);
    return s;
}

Vector3 UnitInstance::RollAdjustedRotation() const {
    Vector3 r = m_Rotation;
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
    for (int i = 0; i < 3; ++i) w.SetRow(i, (e0 * r.m[i][0] + e1 * r.m[i][1] + e2 * r.m[i][2]) * scale[i]);
}

void UnitInstance::UpdateBaseDirection_MoveDirection() {
    Matrix3x4& w = *m_pCurrentWorldMatrix;
    Vector3 d = w.Row(3) - m_pPreviousWorldMatrix->Row(3);
    if (Vector3::LengthSq(d) > kShortVector) m_pWork->LastMoveDirection = d;
    else d = m_pWork->LastMoveDirection;
    const Vector3 e2 = Normalized(d);
    const Vector3 reference = std::fabs(Vector3::Dot(e2, Vector3::Y)) >= 0.95f ? Vector3::Z : Vector3::Y;
    const Vector3 e0 = Normalized(Vector3::Cross(reference, e2));
    const Vector3 e1 = Normalized(Vector3::Cross(e2, e0));
    const Vector3 s = {ApproxSqrt(Vector3::LengthSq(w.Row(0))), ApproxSqrt(Vector3::LengthSq(w.Row(1))),
                       ApproxSqrt(Vector3::LengthSq(w.Row(2)))};
    OrientByBasis(w, e0, e1, e2, s, m_Rotation);
}

void UnitInstance::UpdateBaseDirection_MoveDirectionFirstFrame() {
    m_UpdateBaseDirectionProc = &U::UpdateBaseDirection_MoveDirection;
    // Oriented by the emission direction: the step is not looked at.
    Matrix3x4* previous = m_pPreviousWorldMatrix;
    m_pPreviousWorldMatrix = m_pCurrentWorldMatrix;
    UpdateBaseDirection_MoveDirection();
    m_pPreviousWorldMatrix = previous;
}

void UnitInstance::UpdateBaseDirection_ScreenBillboard() {
    const Matrix3x4& b = BillboardMatrix(m_RenderingCoordinateType);
    OrientByBasis(*m_pCurrentWorldMatrix, b.Row(0), b.Row(1), b.Row(2), OrientationScale(), RollAdjustedRotation());
}

void UnitInstance::UpdateBaseDirection_CameraBillboard() {
    Matrix3x4& w = *m_pCurrentWorldMatrix;
    Matrix3x4 f;
    Matrix3x4::LookAt(f, w.Row(3), CameraPosition(), BillboardMatrix(m_RenderingCoordinateType).Row(1));
    OrientByBasis(w, f.Row(0), f.Row(1), f.Row(2), OrientationScale(), RollAdjustedRotation());
}

void UnitInstance::UpdateBaseDirection_VRCameraBillboard() {
    Matrix3x4& w = *m_pCurrentWorldMatrix;
    Matrix3x4 f;
    Matrix3x4::LookAt(f, w.Row(3), CameraPosition(), Vector3::Y);
    OrientByBasis(w, f.Row(0), f.Row(1), f.Row(2), OrientationScale(), RollAdjustedRotation());
}

void UnitInstance::UpdateBaseDirection_CameraBillboardGlobalY() {
    Matrix3x4& w = *m_pCurrentWorldMatrix;
    const Vector3 view = w.Row(3) - CameraPosition();
    const Vector3 e0 = Normalized(Vector3::Cross(view, Vector3::Y));
    OrientByBasis(w, e0, Vector3::Y, Normalized(Vector3::Cross(e0, Vector3::Y)), OrientationScale(), m_Rotation);
}

void UnitInstance::UpdateBaseDirection_ScreenBillboardGlobalY() {
    Matrix3x4& w = *m_pCurrentWorldMatrix;
    const Vector3 view = -BillboardMatrix(m_RenderingCoordinateType).Row(2);
    const Vector3 e0 = Normalized(Vector3::Cross(view, Vector3::Y));
    OrientByBasis(w, e0, Vector3::Y, Normalized(Vector3::Cross(e0, Vector3::Y)), OrientationScale(), m_Rotation);
}

void UnitInstance::UpdateBaseDirection_CameraBillboardLocalY() {
    Matrix3x4& w = *m_pCurrentWorldMatrix;
    const Vector3 s = OrientationScale();
    const Vector3 e1 = Normalized(w.Row(1));
    const Vector3 view = w.Row(3) - CameraPosition();
    const Vector3 a = Normalized(Vector3::Cross(view, e1));
    const Vector3 b = Normalized(Vector3::Cross(a, e1));
    const float c = std::cos(m_Rotation.y), sn = std::sin(m_Rotation.y);
    w.SetRow(0, (a * c - b * sn) * s.x);
    w.SetRow(1, e1 * s.y);
    w.SetRow(2, (a * sn + b * c) * s.z);
}

// ---- colour, scale, rotation, position

void UnitInstance::ApplyColor_Off(const TimeParameter&) { m_pWork->Color = Vector4::ONE; }
void UnitInstance::ApplyColor_Zero(const TimeParameter&) { m_pWork->Color = Vector4::ONE; }
void UnitInstance::ApplyColor_On(const TimeParameter& t) {
    m_pColorCurve->GetValue(t, m_pWork->ColorRandom, m_pPackage->m_Random, &m_pWork->Color.x);
}
void UnitInstance::ApplyColor_Off_PL(const TimeParameter&) { m_pWork->Color = m_pWork->ParameterLink->GetColor(); }
void UnitInstance::ApplyColor_On_PL(const TimeParameter& t) {
    ApplyColor_On(t);
    const Vector4& l = m_pWork->ParameterLink->GetColor();
    Vector4& c = m_pWork->Color;
    c = {c.x * l.x, c.y * l.y, c.z * l.z, c.w * l.w};
}

void UnitInstance::UpdateColor_AffectedParentsType_CreateTime() {
    Vector4& c = m_pWork->Color;
    const Vector4& p = m_pWork->ParentColor;
    c = {c.x * p.x, c.y * p.y, c.z * p.z, c.w * p.w};
}

void UnitInstance::UpdateColor_AffectedParentsType_Always() {
    Vector4& c = m_pWork->Color;
    const Vector4& p = m_pParent != nullptr ? m_pParent->GetColor() : Vector4::ONE;
    c = {c.x * p.x, c.y * p.y, c.z * p.z, c.w * p.w};
}

void UnitInstance::ApplyScale_On(const TimeParameter& t) {
    m_pScaleCurve->GetValue(t, m_pWork->ScaleRandom, m_pPackage->m_Random, &m_Scale.x);
}
void UnitInstance::ApplyScale_Off_PL(const TimeParameter&) { m_Scale = m_pWork->ParameterLink->m_Scale; }
void UnitInstance::ApplyScale_On_PL(const TimeParameter& t) {
    ApplyScale_On(t);
    m_Scale = Mul(m_Scale, m_pWork->ParameterLink->m_Scale);
}

void UnitInstance::ApplyRotation_On(const TimeParameter& t) {
    Vector3 v;
    m_pRotationCurve->GetValue(t, m_pWork->RotationRandom, m_pPackage->m_Random, &v.x);
    m_Rotation = v + m_BaseRotation;
}
void UnitInstance::ApplyRotation_Off_PL(const TimeParameter&) {
    m_Rotation = m_BaseRotation + m_pWork->ParameterLink->m_Rotation;
}
void UnitInstance::ApplyRotation_On_PL(const TimeParameter& t) {
    Vector3 v;
    m_pRotationCurve->GetValue(t, m_pWork->RotationRandom, m_pPackage->m_Random, &v.x);
    m_Rotation = m_pWork->ParameterLink->m_Rotation + v + m_BaseRotation;
}

void UnitInstance::ApplyPosition_Off(const TimeParameter& t) {
    (this->*m_ApplyResistanceProc)(t);
    m_Translation = m_pWork->MotionOffset;
}
void UnitInstance::ApplyPosition_On(const TimeParameter& t) {
    (this->*m_ApplyResistanceProc)(t);
    Vector3 v;
    m_pPositionCurve->GetValue(t, m_pWork->PositionRandom, m_pPackage->m_Random, &v.x);
    m_Translation = v + m_pWork->MotionOffset;
}
void UnitInstance::ApplyPosition_Off_PL(const TimeParameter& t) {
    (this->*m_ApplyResistanceProc)(t);
    m_Translation = m_pWork->MotionOffset + m_pWork->ParameterLink->m_Position;
}
void UnitInstance::ApplyPosition_On_PL(const TimeParameter& t) {
    ApplyPosition_On(t);
    m_Translation = m_Translation + m_pWork->ParameterLink->m_Position;
}

// ---- motion (the forms these steps run with until motion is built)

void UnitInstance::ApplyLocalGravity_On(const TimeParameter& t) {
    Vector3 g;
    m_pUnitData->GetLocalGravity()->GetValue(t, m_pWork->LocalGravityRandom, m_pPackage->m_Random, &g.x);
    m_pWork->LocalGravityAccumulator = m_pWork->LocalGravityAccumulator + g * t.deltaFrame;
}

void UnitInstance::ApplyGlobalGravity_On(const TimeParameter& t) {
    Vector3 s, g;
    GetGlobalScale(s);
    if (m_IgnorePivotScale == 0) s = Mul(s, m_pPackage->m_GlobalScale);
    m_pUnitData->GetGlobalGravity()->GetValue(t, m_pWork->GlobalGravityRandom, m_pPackage->m_Random, &g.x);
    Vector3* a = m_pWork->GlobalGravityAccumulator;
    a[0] = a[0] + Mul(s, g) * t.deltaFrame;
    a[1] = a[1] + a[0] * t.deltaFrame;
}

void UnitInstance::ApplyResistance_Off(const TimeParameter& t) {
    Vector3 scratch;
    const Vector3& v = (this->*m_VelocityRotateProc)(scratch, t);
    m_pWork->MotionOffset = m_pWork->MotionOffset + (m_pWork->LocalGravityAccumulator + v) * t.deltaFrame;
}

void UnitInstance::ApplyResistance_On(const TimeParameter& t) {
    Vector3 scratch, r;
    const Vector3& v = (this->*m_VelocityRotateProc)(scratch, t);
    m_pUnitData->GetResistance()->GetValue(t, m_pWork->ResistanceRandom, m_pPackage->m_Random, &r.x);
    m_pWork->MotionOffset = m_pWork->MotionOffset + Mul(r, m_pWork->LocalGravityAccumulator + v) * t.deltaFrame;
}

const Vector3& UnitInstance::VelocityRotate_Off(Vector3&, const TimeParameter&) { return m_pWork->Velocity; }

namespace {
Vector3 RotateXThenY(const Vector3& v, float a, float b) {
    const float y = std::cos(a) * v.y - std::sin(a) * v.z;
    const float z = std::sin(a) * v.y + std::cos(a) * v.z;
    return {std::cos(b) * v.x + std::sin(b) * z, y, std::cos(b) * z - std::sin(b) * v.x};
}
}  // namespace

const Vector3& UnitInstance::VelocityRotate_On_InjectionDirection(Vector3& scratch, const TimeParameter& t) {
    float ab[2];
    m_pUnitData->GetVelocityRotate()->GetValue(t, m_pWork->VelocityRotateRandom, m_pPackage->m_Random, ab);
    scratch = RotateXThenY(m_pWork->Velocity, ab[0], ab[1]);
    return scratch;
}

const Vector3& UnitInstance::VelocityRotate_On_Normal(Vector3& scratch, const TimeParameter& t) {
    float ab[2];
    m_pUnitData->GetVelocityRotate()->GetValue(t, m_pWork->VelocityRotateRandom, m_pPackage->m_Random, ab);
    const Vector3 local = Rotate(m_pWork->Velocity, m_pWork->InverseInjectionLocalMatrix);
    scratch = Rotate(RotateXThenY(local, ab[0], ab[1]), m_pWork->InjectionLocalMatrix);
    return scratch;
}

void UnitInstance::FollowUpControl_On(const TimeParameter& t) {
    const float f = m_pUnitData->GetFollowUpControl()->GetValue(t, m_pWork->FollowUpRandom, m_pPackage->m_Random);
    const Vector3 prev = m_pPreviousWorldMatrix->Row(3);
    m_pCurrentWorldMatrix->SetRow(3, prev + (m_pCurrentWorldMatrix->Row(3) - prev) * f);
}

namespace {
constexpr int kTrackScale = 1, kTrackRotation = 2, kTrackTranslation = 4;

// Each group overwrites its three components from tracks 0-2 (scale), 3-5
// (rotation) or 6-8 (position). With the curve ratio the time is the ratio
// times the length of the variant's first track.
void PlayTracks(UnitInstance& unit, const TimeParameter& time, int groups) {
    const Interface::IUnit& u = *unit.m_pUnitData;
    float t = time.frame;
    if ((unit.m_pWork->Flags & UnitInstanceWork::eFlag_CurveRatio) != 0) {
        const int first = (groups & kTrackScale) != 0 ? 0 : (groups & kTrackRotation) != 0 ? 3 : 6;
        const Interface::Parameter::IAnimationParameter* lead = u.GetAnimationParameter(eAnimationCurveType(first));
        const Interface::Parameter::IValueParameter* ratio = u.GetAnimationCurveRatio();
        const float r =
            ratio != nullptr ? ratio->GetValue(time, unit.m_pWork->CurveRatioRandom, unit.m_pPackage->m_Random) : 0.0f;
        t = lead != nullptr ? r * lead->GetLength() : 0.0f;
    }
    float* out[9] = {&unit.m_Scale.x,       &unit.m_Scale.y,       &unit.m_Scale.z,
                     &unit.m_Rotation.x,    &unit.m_Rotation.y,    &unit.m_Rotation.z,
                     &unit.m_Translation.x, &unit.m_Translation.y, &unit.m_Translation.z};
    for (int k = 0; k < 9; ++k) {
        if ((groups & (1 << (k / 3))) == 0) continue;
        if (const Interface::Parameter::IAnimationParameter* a = u.GetAnimationParameter(eAnimationCurveType(k)))
            *out[k] = a->GetValue(t);
    }
}
}  // namespace

void UnitInstance::OnUpdateAnimation_On_SRT(const TimeParameter& t) {
    PlayTracks(*this, t, kTrackScale | kTrackRotation | kTrackTranslation);
}
void UnitInstance::OnUpdateAnimation_On_SR(const TimeParameter& t) { PlayTracks(*this, t, kTrackScale | kTrackRotation); }
void UnitInstance::OnUpdateAnimation_On_TS(const TimeParameter& t) {
    PlayTracks(*this, t, kTrackScale | kTrackTranslation);
}
void UnitInstance::OnUpdateAnimation_On_S(const TimeParameter& t) { PlayTracks(*this, t, kTrackScale); }
void UnitInstance::OnUpdateAnimation_On_RT(const TimeParameter& t) {
    PlayTracks(*this, t, kTrackRotation | kTrackTranslation);
}
void UnitInstance::OnUpdateAnimation_On_R(const TimeParameter& t) { PlayTracks(*this, t, kTrackRotation); }
void UnitInstance::OnUpdateAnimation_On_T(const TimeParameter& t) { PlayTracks(*this, t, kTrackTranslation); }

// ---- ground, collision and host links

namespace {

bool Answered(const CollisionResult* r) { return r == nullptr || r->m_Status == 2; }
// A listener that gives no result record answers at once without a hit.
bool Hit(const CollisionResult* r) { return r != nullptr && r->m_Hit != 0; }
Vector3 PointOf(const CollisionResult& r) { return {r.m_Point[0], r.m_Point[1], r.m_Point[2]}; }
Vector3 NormalOf(const CollisionResult& r) { return {r.m_Normal[0], r.m_Normal[1], r.m_Normal[2]}; }
void Store(float out[3], const Vector3& v) { out[0] = v.x, out[1] = v.y, out[2] = v.z; }

}  // namespace

bool UnitInstance::SendQuery(UnitCollisionWork::Query& q) {
    q.Request.m_HostIdentifiers[0] = m_pPackage->m_HostIdentifiers[0];
    q.Request.m_HostIdentifiers[1] = m_pPackage->m_HostIdentifiers[1];
    q.Result = nullptr;
    q.Handle = nullptr;
    m_pPackage->m_pListenner->RequestCollisionCheck(q.Request, &q.Result, &q.Handle);
    return Answered(q.Result);
}

void UnitInstance::ReleaseQuery(UnitCollisionWork::Query& q) {
    if (q.Handle != nullptr) m_pPackage->m_pListenner->ReleaseCollisionHandle(q.Handle);
    q.Handle = nullptr;
}

void UnitInstance::TakeGround(const CollisionResult& r) {
    m_pCollisionWork->groundHeight = r.m_Point[1];
    m_pCurrentWorldMatrix->m[3][1] = r.m_Point[1];
    m_IsShow = 1;
}

void UnitInstance::FitGround_OnCreate() {
    UnitCollisionWork::Query& q = m_pCollisionWork->Ground;
    if (q.Handle != nullptr) {
        if (!Answered(q.Result)) return;
        if (Hit(q.Result)) {
            TakeGround(*q.Result);
            m_FitGroundProc = &U::FitGround_OnCreate_Apply;
        } else {
            m_FitGroundProc = &U::FitGround_None;
        }
        ReleaseQuery(q);
        return;
    }
    if (!IsAlive()) return;
    const Vector3 t = GetWorldMatrix().Row(3);
    Store(q.Request.m_Start, {t.x, t.y + 0.1f, t.z});
    Store(q.Request.m_End, {t.x, t.y - 10000.0f, t.z});
    if (!SendQuery(q)) return;
    if (Hit(q.Result)) {
        TakeGround(*q.Result);
        m_FitGroundProc = &U::FitGround_OnCreate_Apply;
    }
    ReleaseQuery(q);
}

void UnitInstance::FitGround_OnCreate_Apply() { m_pCurrentWorldMatrix->m[3][1] = m_pCollisionWork->groundHeight; }

void UnitInstance::FitGround_Always() {
    UnitCollisionWork::Query& q = m_pCollisionWork->Ground;
    const Vector3 t = GetWorldMatrix().Row(3);
    if (q.Handle != nullptr) {
        if (Answered(q.Result)) {
            m_IsShow = Hit(q.Result) ? 1 : 0;
            if (Hit(q.Result)) TakeGround(*q.Result);
        } else {
            m_pCurrentWorldMatrix->m[3][1] = m_pCollisionWork->groundHeight;
        }
        ReleaseQuery(q);  // a pending answer is given up
    }
    if (!IsAlive()) return;
    Store(q.Request.m_Start, {t.x, t.y + 0.1f, t.z});
    Store(q.Request.m_End, {t.x, t.y - 1000.0f, t.z});
    if (!SendQuery(q)) return;
    m_IsShow = Hit(q.Result) ? 1 : 0;
    if (Hit(q.Result)) TakeGround(*q.Result);
    ReleaseQuery(q);
}

void UnitInstance::ReactToCollision(const CollisionResult& r) {
    UnitInstanceWork& w = *m_pWork;
    const Vector3 hit = PointOf(r);
    if (m_CollisionReactionProc == &U::CollisionReaction_Delete) {
        if (m_GenerateParams.m_ApCd == 0) {
            w.Velocity = w.MotionOffset = Vector3::ZERO;
            w.GlobalGravityAccumulator[0] = w.GlobalGravityAccumulator[1] = Vector3::ZERO;
            m_Position = hit;
        }
        m_pCurrentWorldMatrix->SetRow(3, hit);
        RequireCollideEvent();
        if (IsAlive()) SwitchToDisable();
        return;
    }
    if (m_GenerateParams.m_ApCd == 0) {
        const Vector3 d = GetWorldMatrix().Row(3) - GetWorldMatrixPrev().Row(3);
        const Vector3 n = NormalOf(r);
        const Vector3 reflected = d - n * (2.0f * Vector3::Dot(d, n));
        // A frame of no time has no speed to reflect: the velocity stays.
        const float step = m_Time.deltaFrame;
        if (step > 0.0f) {
            const Vector3 v = reflected * (1.0f / step * m_pUnitData->GetCollisionReactionRate());
            const Vector3& s = m_pPackage->m_GlobalScale;
            w.Velocity = {v.x / s.x, v.y / s.y, v.z / s.z};
        }
        w.MotionOffset = Vector3::ZERO;
        w.GlobalGravityAccumulator[0] = w.GlobalGravityAccumulator[1] = Vector3::ZERO;
        m_Position = hit;
        m_pCurrentWorldMatrix->SetRow(3, hit);
    }
    RequireCollideEvent();
}

// Both reactions test the segment from the last frame's position (or the
// last hit) to this frame's, on their own query apart from the ground's.
void UnitInstance::CollisionReaction_Delete() {
    UnitCollisionWork::Query& q = m_pCollisionWork->Reaction;
    if (q.Handle != nullptr) {
        if (Answered(q.Result)) {
            if (Hit(q.Result)) {
                const CollisionResult r = *q.Result;
                ReactToCollision(r);
                Store(q.Request.m_Start, PointOf(r));
            } else {
                Store(q.Request.m_Start, GetWorldMatrixPrev().Row(3));
            }
        }
        ReleaseQuery(q);
    } else {
        Store(q.Request.m_Start, GetWorldMatrixPrev().Row(3));
    }
    if (!IsAlive()) return;
    Store(q.Request.m_End, GetWorldMatrix().Row(3));
    if (!SendQuery(q)) return;
    if (Hit(q.Result)) ReactToCollision(*q.Result);
    ReleaseQuery(q);
    Store(q.Request.m_Start, GetWorldMatrix().Row(3));
}

void UnitInstance::CollisionReaction_Reflection() { CollisionReaction_Delete(); }

void UnitInstance::OnApplyDistanceFade_On() {
    bool out = false;
    m_pWork->Color.w *=
        ComputeDistanceFade(*m_pUnitData->GetDistanceFadeParameter(), GetWorldMatrix().Row(3), CameraPosition(), out);
    m_IsDistanceFadeOut = out ? 1 : 0;
}

void UnitInstance::OnApplyAngleFade_XYBoth() {
    m_pWork->Color.w *= AngleFade_Both(*m_pUnitData->GetAngleFadeParameter(), GetWorldMatrix(), CameraPosition());
}

void UnitInstance::OnApplyAngleFade_XYSeparate() {
    const AngleFadeParameter& p = *m_pUnitData->GetAngleFadeParameter();
    m_pWork->Color.w *= AngleFade_XOnly(p, GetWorldMatrix(), CameraPosition());
    m_pWork->Color.w *= AngleFade_YOnly(p, GetWorldMatrix(), CameraPosition());
}

void UnitInstance::OnApplyAngleFade_XOnly() {
    m_pWork->Color.w *= AngleFade_XOnly(*m_pUnitData->GetAngleFadeParameter(), GetWorldMatrix(), CameraPosition());
}

void UnitInstance::OnApplyAngleFade_YOnly() {
    m_pWork->Color.w *= AngleFade_YOnly(*m_pUnitData->GetAngleFadeParameter(), GetWorldMatrix(), CameraPosition());
}

void UnitInstance::PositionNotification_On() {
    const uint64_t id = uint64_t(int64_t(reinterpret_cast<intptr_t>(this)));
    m_pPackage->m_pListenner->UnitPositionNotification(m_pPackage->m_HostIdentifiers[0],
                                                       m_pPackage->m_HostIdentifiers[1], id, GetWorldMatrix().Row(3),
                                                       GetWorldMatrixPrev().Row(3));
}

void UnitInstance::DropChildVfx() {
    m_pChildVfxWork->Handle = Instance{0, 0};
    m_pChildVfxWork->Child = nullptr;
    m_ChildVfxControlProc = &U::ChildVfxControl_Off;
    if (m_HoldCount > 0) --m_HoldCount;
}

void UnitInstance::ChildVfxControl_On() {
    UnitChildVfxWork& c = *m_pChildVfxWork;
    if (c.Child == nullptr) {
        if (c.Handle.m_Serial == 0) return;
        // A stale or deleted handle never binds: without giving its hold
        // back the unit would wait for it for ever.
        InstanceHolder* h = Engine::GetInstanceHolder(c.Handle);
        if (h == nullptr || h->m_State == eInstanceState_DeleteRequested) {
            DropChildVfx();
            return;
        }
        if (h->m_pPackageInstance == nullptr) return;  // not built yet
        c.Child = h->m_pPackageInstance;
        c.Child->m_pReferencingInstance = this;
    }
    PackageInstance& child = *c.Child;
    child.m_DrawLayer = m_pPackage->m_DrawLayer;
    child.SetWorldMatrix(GetWorldMatrix());
    child.SetModulateColor(GetColor());
    child.m_StepIsZero = m_pPackage->m_StepIsZero;
}

void UnitInstance::OnReferenceDelete(PackageInstance* package) {
    if (m_pChildVfxWork == nullptr || m_pChildVfxWork->Child != package || package == nullptr) return;
    DropChildVfx();
}

// ---- unit timeline events

void UnitInstance::OnUnlockLoopPoint() { RequestEventTimeline(0, kEventLoopUnlock); }

void UnitInstance::OnKickTriggerEvent(int trigger) { RequestEventTimeline(0, kEventLoopUnlock + trigger); }

EventControlWork* UnitInstance::EnsureEventControl() {
    if (m_pEventControl != nullptr) return m_pEventControl;
    auto* e = static_cast<EventControlWork*>(InstanceAllocator::Allocate(sizeof(EventControlWork)));
    if (e == nullptr) return nullptr;
    std::memset(static_cast<void*>(e), 0, sizeof *e);
    // Only the channels the unit does not animate are saved and given back.
    e->SavedScaleFlag = m_ApplyScaleProc == &U::ApplyScale_Off ? 1 : 0;
    e->SavedRotationFlag = m_ApplyRotationProc == &U::ApplyRotation_Off ? 1 : 0;
    e->SavedPositionFlag = m_ApplyPositionProc == &U::ApplyPosition_Off ? 1 : 0;
    e->SavedColorFlag = m_ApplyColorProc == &U::ApplyColor_Off ? 1 : 0;
    if (e->SavedScaleFlag) e->SavedScale = m_Scale;
    if (e->SavedRotationFlag) e->SavedRotation = m_Rotation;
    if (e->SavedPositionFlag) e->SavedPosition = m_Translation;
    if (e->SavedColorFlag && m_pWork != nullptr) e->SavedColor = m_pWork->Color;
    m_pEventControl = e;
    return e;
}

void UnitInstance::RequestEventTimeline(uint16_t delay, int event) {
    if (m_pUnitData == nullptr || m_pUnitData->GetEventControlEnable() == 0) return;
    EventControlWork* e = EnsureEventControl();
    if (e == nullptr || e->RequestCount >= 8) return;
    e->Events[e->RequestCount] = uint8_t(event);
    e->Delays[e->RequestCount] = delay;
    ++e->RequestCount;
}

void UnitInstance::ExecuteEventTimeline(int delay, int event) {
    if (event < 0) return;
    const Interface::IUnitTimeline* t = m_pUnitData->GetUnitTimeline(unsigned(event));
    if (t == nullptr) return;
    if (IInstanceListenner* listener = m_pPackage->m_pListenner) listener->OnEventCallback(event, t->GetLabel());
    // A redirect chain that comes back to an earlier timeline would never
    // end: past this many the request is dropped.
    for (int redirects = 0; t->GetOtherTargetUnitEnable() != 0; ++redirects) {
        if (redirects == kMaxEventRedirects) return;
        delay += int(t->GetOtherTargetDelay());
        const Interface::IUnit* u = m_pPackage->m_pPackageData->GetUnit(t->GetOtherTargetUnit());
        const int next = t->GetOtherTargetUnitTimeline();
        if (u == nullptr || next < 0) return;
        t = u->GetUnitTimeline(unsigned(next));
        if (t == nullptr) return;
    }
    if (t->GetItemCount() <= 0) return;
    UnitTimelineInstance* instance = InstanceAllocator::New<UnitTimelineInstance>(delay, t, this);
    if (instance == nullptr) return;
    if (m_pUnitTimelineTail == nullptr) {
        m_pUnitTimelineHead = m_pUnitTimelineTail = instance;
        m_ExecuteUnitTimelineProc = &U::ExecuteUnitTimeline_On;
        ++m_HoldCount;
    } else {
        m_pUnitTimelineTail->SetNext(instance);
        m_pUnitTimelineTail = instance;
    }
}

void UnitInstance::ExecuteUnitTimeline_On() {
    const float step = m_Time.deltaFrame;
    UnitTimelineInstance* previous = nullptr;
    for (UnitTimelineInstance* t = m_pUnitTimelineHead; t != nullptr;) {
        UnitTimelineInstance* next = t->GetNext();
        if (t->Update(step)) {
            previous = t;
            t = next;
            continue;
        }
        // Its successor after the update: one appended meanwhile stays.
        UnitTimelineInstance* after = t->GetNext();
        if (previous != nullptr) previous->SetNext(after);
        else m_pUnitTimelineHead = after;
        if (m_pUnitTimelineTail == t) m_pUnitTimelineTail = previous;
        InstanceAllocator::Delete(t);
        t = after;
    }
    if (m_pUnitTimelineHead == nullptr) {
        m_pUnitTimelineTail = nullptr;
        m_ExecuteUnitTimelineProc = &U::ExecuteUnitTimeline_Off;
        if (m_HoldCount > 0) --m_HoldCount;
    }
}

void UnitInstance::RestoreSavedChannels() {
    EventControlWork& e = *m_pEventControl;
    if (e.SavedScaleFlag) m_Scale = e.SavedScale;
    if (e.SavedRotationFlag) m_Rotation = e.SavedRotation;
    if (e.SavedPositionFlag) m_Translation = e.SavedPosition;
    if (e.SavedColorFlag) m_pWork->Color = e.SavedColor;
}

void UnitInstance::ExecuteEvent_ApplyParameter(const BIN_UnitTimelineItem& item) {
    // A unit never requested has no block yet: it is taken here as a first
    // request would take it.
    EventControlWork* ep = EnsureEventControl();
    if (ep == nullptr) return;
    EventControlWork& e = *ep;
    if (m_EventControlUpdateProc == &U::EventControlUpdate_On) {
        RestoreSavedChannels();
        m_EventControlUpdateProc = &U::EventControlUpdate_Off;
    }
    const uint8_t* a = item.m_Arguments;
    const Interface::IUnit* source = m_pPackage->m_pPackageData->GetUnit(int(int8_t(a[2])));
    e.Elapsed = 0.0f;
    int16_t duration;
    std::memcpy(&duration, a + 8, sizeof duration);
    e.Duration = float(duration);
    e.Absolute = int8_t(a[7]) != 0 ? 1 : 0;
    e.ScaleCurve = e.RotationCurve = e.PositionCurve = nullptr;
    e.ColorCurve = nullptr;
    if (source != nullptr) {
        const RandomGenerator& random = m_pPackage->m_Random;
        if (source->GetParameter_Scale() != 0 && a[3] != 0 && (e.ScaleCurve = source->GetScale()) != nullptr)
            e.ScaleCurve->InitRandom(random, e.ScaleRandom);
        if (source->GetParameter_Rotation() != 0 && a[4] != 0 && (e.RotationCurve = source->GetRotation()) != nullptr)
            e.RotationCurve->InitRandom(random, e.RotationRandom);
        if (source->GetParameter_Position() != 0 && a[5] != 0 && (e.PositionCurve = source->GetPosition()) != nullptr)
            e.PositionCurve->InitRandom(random, e.PositionRandom);
        if (source->GetParameter_Color() != 0 && a[6] != 0 && (e.ColorCurve = source->GetColor()) != nullptr)
            e.ColorCurve->InitRandom(random, e.ColorRandom);
    }
    const bool any = e.ScaleCurve != nullptr || e.RotationCurve != nullptr || e.PositionCurve != nullptr ||
                     e.ColorCurve != nullptr;
    m_EventControlUpdateProc = any ? &U::EventControlUpdate_On : &U::EventControlUpdate_Off;
}

void UnitInstance::EventControlUpdate_On() {
    EventControlWork& e = *m_pEventControl;
    TimeParameter at = TimeParameter::ZERO;
    at.frame = at.totalFrame = e.Elapsed;
    e.Elapsed += m_Time.deltaFrame;
    if (e.Duration > 0.0f && e.Elapsed >= e.Duration) {
        RestoreSavedChannels();
        m_EventControlUpdateProc = &U::EventControlUpdate_Off;
        return;
    }
    const RandomGenerator& random = m_pPackage->m_Random;
    if (e.ScaleCurve != nullptr) {
        Vector3 v;
        e.ScaleCurve->GetValue(at, e.ScaleRandom, random, &v.x);
        if (e.Absolute) {
            m_Scale = v;
        } else {
            if (e.SavedScaleFlag) m_Scale = e.SavedScale;
            m_Scale = {m_Scale.x * v.x, m_Scale.y * v.y, m_Scale.z * v.z};
        }
    }
    if (e.RotationCurve != nullptr) {
        Vector3 v;
        e.RotationCurve->GetValue(at, e.RotationRandom, random, &v.x);
        if (e.Absolute) {
            m_Rotation = v;
        } else {
            if (e.SavedRotationFlag) m_Rotation = e.SavedRotation;
            m_Rotation = m_Rotation + v;
        }
    }
    if (e.PositionCurve != nullptr) {
        Vector3 v;
        e.PositionCurve->GetValue(at, e.PositionRandom, random, &v.x);
        if (e.Absolute) {
            m_Translation = v;
        } else {
            if (e.SavedPositionFlag) m_Translation = e.SavedPosition;
            m_Translation = m_Translation + v;
        }
    }
    if (e.ColorCurve != nullptr) {
        Vector4 v;
        e.ColorCurve->GetValue(at, e.ColorRandom, random, &v.x);
        Vector4& c = m_pWork->Color;
        if (e.Absolute) {
            c = v;
        } else {
            if (e.SavedColorFlag) c = e.SavedColor;
            c = {c.x * v.x, c.y * v.y, c.z * v.z, c.w * v.w};
        }
    }
}

// ---- the unit timeline instance

namespace {

// Every instance `level` generations below `from`, depth first.
template <typename F>
void ForGeneration(BaseInstance* from, int level, F&& f) {
    if (level == 0) {
        f(from);
        return;
    }
    for (BaseInstance* c = from->GetFirstChild(); c != nullptr; c = c->GetNext()) ForGeneration(c, level - 1, f);
}

template <typename F>
void ForTargets(UnitInstance& owner, int scope, int level, F&& f) {
    if (scope < 0 || scope > 2) return;
    BaseInstance* start = scope == 2 ? static_cast<BaseInstance*>(owner.m_pPackage) : &owner;
    if (level >= 0) {
        ForGeneration(start, level, f);
        return;
    }
    if (scope == 2) {
        f(start);
        return;
    }
    BaseInstance* up = start;
    for (int i = 0; i < -level && up != nullptr; ++i) up = up->GetParent();
    if (up != nullptr) f(up);
}

}  // namespace

UnitTimelineInstance::UnitTimelineInstance(int delay, const Interface::IUnitTimeline* timeline, UnitInstance* owner)
    : m_pTimeline(timeline),
      m_pOwner(owner),
      m_Clock(-float(delay)),
      m_PendingMask(timeline->GetEnabledMask()),
      m_pNext(nullptr) {}

bool UnitTimelineInstance::Update(float step) {
    const int count = m_pTimeline->GetItemCount();
    UnitInstance& owner = *m_pOwner;
    for (int i = 0; i < count && i < 32; ++i) {
        const uint32_t bit = 1u << i;
        if ((m_PendingMask & bit) == 0) continue;
        const BIN_UnitTimelineItem* item = m_pTimeline->GetItem(i);
        if (item == nullptr) continue;
        if (m_Clock < float(uint16_t(item->m_Frame))) continue;
        m_PendingMask &= ~bit;
        const BIN_UnitTimelineItem& it = *item;
        const uint8_t* a = it.m_Arguments;
        const int scope = int8_t(a[0]), level = int8_t(a[1]), index = int8_t(a[2]);
        switch (uint16_t(it.m_EventType)) {
            case 0:
                ForTargets(owner, scope, level, [&](BaseInstance* t) {
                    if (t->GetType() == 4) static_cast<UnitInstance*>(t)->ExecuteEvent_ApplyParameter(it);
                });
                break;
            case 1: {
                PackageInstance& package = *owner.m_pPackage;
                const Interface::IUnit* unit = package.m_pPackageData->GetUnit(index);
                if (unit == nullptr) break;
                ForTargets(owner, scope, level, [&](BaseInstance* t) {
                    if (t->GetType() != 4) return;
                    const float life = float(unit->GetLife());
                    const InstanceCreateParameter p = {t, 0.0f, 0.0f, 1.0f, life,
                                                       life <= 0.0f ? eLifeControlType_Endless : eLifeControlType_LifeEnd};
                    const GenerateParameters g = {-1, 0, a[3], a[4], 0, 0};
                    const Vector3 at = t->GetWorldMatrix().Row(3);
                    UnitInstance* made = package.CreateUnitInstance(nullptr, p, unit, g, -1, at, at, Vector3::ZERO,
                                                                    Vector3::ZERO, Vector3::Z);
                    if (made != nullptr) t->Push(made);
                });
                break;
            }
            case 2: {
                int16_t delay;
                std::memcpy(&delay, a + 4, sizeof delay);
                ForTargets(owner, scope, level, [&](BaseInstance* t) {
                    if (t->GetType() == 4) static_cast<UnitInstance*>(t)->ExecuteEventTimeline(delay, index);
                });
                break;
            }
            case 3:
                ForTargets(owner, scope, level, [&](BaseInstance* t) {
                    if (t->IsAlive()) t->SwitchToDisable();
                });
                break;
            case 4: owner.m_pPackage->KickTrigger(uint32_t(int(int8_t(a[0])) + 1)); break;
            default: break;
        }
    }
    m_Clock += step;
    return m_PendingMask != 0;
}

}  // namespace MIRNCore
