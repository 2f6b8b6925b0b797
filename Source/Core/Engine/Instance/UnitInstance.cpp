/*
 * Runs one unit: the constructor turns the unit's data into member function pointers and curve
 * pointers, so the per-frame code calls through them without testing options again. Position,
 * velocity and injection frame are first moved into the space picked by the affected-parents type,
 * then colour and matrix are evaluated once at time zero. Each frame OnSetupUpdate drains the
 * queued events and steps the unit timelines, while OnUpdate swaps the two world matrices and
 * calls the chosen procs in a fixed order. UnitTimelineInstance fires its items against a clock
 * and can reach back into this or other instances. Timelines and a child effect hold the unit
 * alive through m_HoldCount.
 */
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
#include "Core/Engine/Instance/UnitInstanceShared.h"

namespace MIRNCore {

const GenerateParameters GenerateParameters::DEFAULT = {-1, 0x00, 0x00, 0x02, 0x07, 0x00};

namespace {

// Stands in for Engine::RegisterInputEvent when the unit takes no input, so OnUpdate can call
// m_InputEventFunc without a null test.
void NoInputEvent(UnitInstance*) {}

}  // namespace

using namespace UnitInstanceShared;
using U = UnitInstance;

// Indexed straight by the unit's data value. The constructor checks the range first and falls back
// to the None entry, so a new entry here needs the matching limit raised there.
const U::Proc U::pFitGroundProcTbl[3] = {&U::FitGround_None, &U::FitGround_OnCreate, &U::FitGround_Always};
const U::Proc U::pCollisionReactionProcTbl[3] = {&U::CollisionReaction_None, &U::CollisionReaction_Delete,
                                                 &U::CollisionReaction_Reflection};
const U::Proc U::pApplyAngleFadeProcTbl[4] = {&U::OnApplyAngleFade_XYBoth, &U::OnApplyAngleFade_XYSeparate,
                                              &U::OnApplyAngleFade_XOnly, &U::OnApplyAngleFade_YOnly};
// Indexed by the affected-parents type for colour. Types 2 and 3 share one handler: the
// per-parameter choice of type 3 exists for the matrix but not for colour.
const U::Proc U::pUpdateColorProcTbl[4] = {
    &U::UpdateColor_AffectedParentsType_None, &U::UpdateColor_AffectedParentsType_CreateTime,
    &U::UpdateColor_AffectedParentsType_Always, &U::UpdateColor_AffectedParentsType_Always};
// Indexed by the affected-parents type for the matrix. Type 3 starts with the variant without
// position; the constructor swaps in UpdateMatrix_AffectedParentsType_EachParameter when the
// position is to follow as well.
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
// Indexed by the local axis type, 0 or 1, and used just when velocity rotation is on; otherwise
// the proc stays VelocityRotate_Off.
const U::VelocityProc U::pVelocityRotateProcTb[2] = {&U::VelocityRotate_On_Normal,
                                                     &U::VelocityRotate_On_InjectionDirection};

namespace {
void RotationNone(UnitInstance*, Vector3& out) { out = Vector3::ZERO; }
void RotationXY(UnitInstance* u, Vector3& out) { u->GetBillboardRotationOnlyXY(out); }
void RotationZ(UnitInstance* u, Vector3& out) { u->GetBillboardRotationOnlyZ(out); }
void RotationAll(UnitInstance* u, Vector3& out) { u->GetBillboardRotation(out); }
}  // namespace
const U::RotationSelector U::pGetRotationProcTbl[4] = {&RotationNone, &RotationXY, &RotationZ, &RotationAll};

// Builds the unit in an order that later steps depend on: work block, reference flags, parameter
// link, parent space, curves, optional blocks, and last the evaluation at time zero. A failed work
// or collision block disables the unit and returns early, leaving the remaining steps undone,
// which is why OnCreate, OnDestroy and the destructor test m_pWork.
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
    // A null unit and a failed allocation both end up with a null block, so one test below covers
    // them.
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
    // The block starts as zeros, so pointers such as ParentMatrixRef and PointLight read as null
    // until a later step sets them.
    std::memset(static_cast<void*>(&w), 0, sizeof w);
    w.VertexNumber = int16_t(vertexNumber);
    // The world matrices are read before the time-zero evaluation when the
    // collision block is missing, so they start as the identity.
    w.WorldMatrix[0] = w.WorldMatrix[1] = Matrix3x4::IDENTITY;
    w.ParentMatrix = w.InjectionLocalMatrix = w.InverseInjectionLocalMatrix = Matrix3x4::IDENTITY;

    // Reference unit: a flag stays only when the reference has that curve.
    const int referenceNo = u.GetReferenceUnitNo();
    // With a negative number the unit acts as its own reference. A set reference flag then picks
    // the unit's own curve even where its own parameter flag is off.
    const Interface::IUnit* reference = referenceNo >= 0 ? data.GetUnit(referenceNo) : &u;
    bool refScale = u.GetReferenceUnit_Scaling() != 0, refRotation = u.GetReferenceUnit_Rotation() != 0;
    bool refPosition = u.GetReferenceUnit_Position() != 0, refColor = u.GetReferenceUnit_Color() != 0;
    // A number that names no unit clears the flags, so each channel falls back to the unit's own
    // curve.
    if (reference == nullptr) {
        refScale = refRotation = refPosition = refColor = false;
    } else if (referenceNo >= 0) {
        // A flag cleared here lets the channel fall back to the unit's own curve. If the flag
        // stays but the reference returns a null curve, the channel is treated as having no curve;
        // the own one is not tried.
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
    // Must follow the ParameterLink assignment, because LinkFlags reads it from the work block and
    // returns zero while it is null.
    const uint8_t link = LinkFlags();

    // Keeps the curve-ratio bit set above. With the second-matrix bit clear, the first OnUpdate
    // flips it to 1, writes slot 1 as current and reads slot 0, filled at time zero, as previous.
    w.Flags = uint8_t((w.Flags | UnitInstanceWork::eFlag_InverseValid) & ~UnitInstanceWork::eFlag_CurrentIsSecond);
    m_pCurrentWorldMatrix = m_pPreviousWorldMatrix = &w.WorldMatrix[0];
    w.InjectionDirection = direction;
    w.LastMoveDirection = direction;
    w.Color = Vector4::ONE;

    const uint8_t flags2 = generate.m_Flags2, flags3 = generate.m_Flags3;
    const uint8_t apCl = AffectedParentsType(generate.m_ApCl), apCd = AffectedParentsType(generate.m_ApCd);
    const uint8_t localAxis = LocalAxisType(generate.m_GeLA);
    // Set for type 3 when neither the scale bit nor kbAP asks for the package's scale.
    m_IgnorePivotScale = uint8_t(apCd == 3 && (flags2 & kApbS) == 0 && (flags3 & kbAP) == 0);

    const Interface::Parameter::IValueParameter* followUp = u.GetFollowUpControl();
    // A follow-up curve fixed at one counts as switched off, as does a velocity rotation fixed at
    // zero below. The cheaper Off procs then stay in place and no random values are drawn for
    // them.
    const bool followUpOn = u.GetParameter_FollowUpControl() != 0 && followUp != nullptr && !followUp->IsFixedValueOne();
    const Interface::Parameter::IAxis2FunctionCurve* velocityRotate = u.GetVelocityRotate();
    const bool velocityRotateOn =
        u.GetParameter_VelocityRotate() != 0 && velocityRotate != nullptr && !velocityRotate->IsFixedValueZero();

    // A unit without a parent instance is placed against the package, so the code below needs no
    // null test on the parent.
    BaseInstance* parent = m_pParent != nullptr ? m_pParent : package;
    // The frame is needed for velocity rotation as well as for local axis type 1; for other units
    // it stays the identity.
    const bool injectionFrame = velocityRotateOn || localAxis == 1;
    if (injectionFrame) {
        Matrix3x4& f = w.InjectionLocalMatrix;
        f = Matrix3x4::IDENTITY;
        Vector3 d = direction;
        // A direction too short to normalise leaves the frame as the identity instead of dividing
        // by almost zero.
        if (Vector3::LengthSq(d) > kShortVector) {
            d = Normalized(d);
            const Matrix3x4& pw = parent->GetWorldMatrix();
            // The direction becomes the third row and the other two rows are built at right angles
            // to it. With an identity parent and d = (1, 0, 0), c is Y x d = (0, 0, -1) and the
            // second row is d x c = (0, 1, 0).
            Vector3 c = Vector3::Cross(pw.Row(1), d);
            // A direction along the parent's Y row gives a zero cross product, so the parent's Z
            // row is tried instead.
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
        // Types of 4 and above lie outside the table and leave the angle fade off, as does a
        // missing record.
        if (angle != nullptr && angle->m_Type < 4) m_ApplyAngleFadeProc = pApplyAngleFadeProcTbl[angle->m_Type];
    }

    m_UpdateColorProc = pUpdateColorProcTbl[apCl];
    // Taken once here as the starting parent colour, before the colour proc runs at time zero.
    w.ParentColor = parent->GetColor();
    m_UpdateMatrixProc = pUpdateMatrixProcTbl[apCd];

    // Into the space the unit lives in.
    Vector3 p = position, v = velocity;
    const Vector3 packageScale = package->m_GlobalScale;
    const Vector3 packageTranslation = package->m_WorldMatrix.Row(3);
    // Places a unit that does not follow a parent instance. The position stays as given; the
    // velocity alone is converted, so that it is expressed in the space of the matrix that
    // ParentMatrixRef points to.
    auto none = [&]() {
        if (localAxis == 1) {
            w.ParentMatrix = Diagonal(packageScale, Vector3::ZERO);
            w.ParentMatrixRef = &w.ParentMatrix;
            v = Rotate(v, InverseOf(w.ParentMatrix));
        } else if ((flags3 & kbAP) == 0) {
            w.ParentMatrix = Diagonal(packageScale, Vector3::ZERO);
            w.ParentMatrixRef = &w.ParentMatrix;
            // Takes the package scale out per axis, with a guard for a zero scale. A velocity of 6
            // on an axis scaled by 2 is stored as 3, which that matrix turns back into 6.
            v = {SafeDivide(v.x, packageScale.x), SafeDivide(v.y, packageScale.y), SafeDivide(v.z, packageScale.z)};
        } else {
            // With kbAPA the reference points at the package's own matrix, so later package
            // movement reaches the unit. Without it a copy freezes the matrix as it was at
            // creation.
            if ((flags3 & kbAPA) != 0) {
                w.ParentMatrixRef = &package->m_WorldMatrix;
            } else {
                w.ParentMatrix = package->m_WorldMatrix;
                w.ParentMatrixRef = &w.ParentMatrix;
            }
            v = Rotate(v, package->m_InverseWorldMatrix);
        }
    };
    // Position, velocity and injection frame have to go through the same inverse together, or the
    // unit would start in one space and move in another. The velocity is rotated, not transformed
    // as a point, because it has no location.
    auto intoParent = [&](const Matrix3x4& inverse) {
        Vector3::TransformCoord(p, p, inverse);
        v = Rotate(v, inverse);
        if (injectionFrame) RotateFrame(w.InjectionLocalMatrix, inverse);
    };
    switch (apCd) {
        case 0: none(); break;
        // Type 1 takes the parent as it is at creation: scale, rotation and matrix are copied, and
        // the update proc chosen above works from that snapshot.
        case 1: {
            m_PackageRotationZ = package->m_GlobalRotation.z;
            parent->GetGlobalScale(m_ParentGlobalScale);
            parent->GetGlobalRotation(m_ParentGlobalRotation);
            const CollisionResult* hit = nullptr;
            // Type 4 is a UnitInstance, so the test is what makes the cast below valid. A parent
            // without a collision block or without a result leaves hit null and takes the plain
            // path.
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
            // Close to plus or minus 1 the normal is nearly parallel to the parent's Z row and
            // their cross product would vanish, so Y is crossed in instead, with the sign of ab.
            // In the ordinary case a = (0, 0, 1) and b = (0, 1, 0) give f = (1, 0, 0) and a third
            // row of (0, 0, 1), an identity frame for a flat floor.
            const float ab = Vector3::Dot(a, b);
            const Vector3 f = Normalized(std::fabs(ab) > 0.99f ? Vector3::Cross(a, Vector3::Y) * ab
                                                               : Vector3::Cross(b, a));
            Matrix3x4 frame = Matrix3x4::IDENTITY;
            frame.SetRow(0, f);
            frame.SetRow(1, b);
            frame.SetRow(2, Vector3::Cross(f, b));
            Matrix3x4 axes = pw;
            // The parent's rotation and scale are kept but its translation is dropped, because the
            // hit point becomes the origin after the multiplication.
            axes.SetRow(3, Vector3::ZERO);
            Matrix3x4::Multiply(w.ParentMatrix, axes, frame);
            w.ParentMatrix.SetRow(3, {hit->m_Point[0], hit->m_Point[1], hit->m_Point[2]});
            // The matrix is no longer the parent's, so the parent's cached inverse does not fit
            // and one is computed from the new matrix.
            intoParent(InverseOf(w.ParentMatrix));
            break;
        }
        // Type 2 starts like the plain path of type 1. The difference lies in the update proc, and
        // the matrix stored here is just the starting value.
        case 2:
            w.ParentMatrix = parent->GetWorldMatrix();
            intoParent(parent->GetInverseWorldMatrix());
            break;
        // Type 3 picks the followed parts of the package one by one: the scale and rotation bits
        // decide the matrix, the translation bit is handled after it. With kbAP set the unit is
        // placed by the same rules as type 0.
        default:
            if ((flags3 & kbAP) != 0) {
                none();
            } else {
                const bool s = (flags2 & kApbS) != 0, r = (flags2 & kApbR) != 0;
                if (s && r) {
                    w.ParentMatrix = package->m_WorldMatrix;
                    v = Rotate(v, package->m_InverseWorldMatrix);
                } else if (r) {
                    // The rows come from the rotation matrix because the package's world matrix
                    // would bring its scale along.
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
                    // Translation alone does not change a direction, so the velocity needs no
                    // conversion here.
                    w.ParentMatrix = Diagonal(Vector3::ONE, packageTranslation);
                }
                // Types 1 and 2 do not set this reference; there it stays null from the cleared
                // block.
                w.ParentMatrixRef = &w.ParentMatrix;
            }
            // For a unit not tied to a vertex the position becomes an offset from the emitter. An
            // emitter at (10, 0, 0) and a unit at (12, 0, 0) leave (2, 0, 0). This also applies
            // after the kbAP branch.
            if (vertexNumber == -1 && (flags2 & kApbT) != 0) {
                p = p - emitterPosition;
                m_UpdateMatrixProc = &U::UpdateMatrix_AffectedParentsType_EachParameter;
            }
            break;
    }

    // Has to come after the switch, which may have turned the injection frame into parent space.
    // The velocity is then expressed in that frame: a speed of 5 along its third row becomes (0,
    // 0, 5).
    if (localAxis == 1) {
        m_UpdateInjectionLocalMatrixProc = &U::UpdateInjectionLocalMatrix_InjectionDirection;
        v = Rotate(v, InverseOf(w.InjectionLocalMatrix));
    } else {
        m_UpdateInjectionLocalMatrixProc = &U::UpdateInjectionLocalMatrix_Normal;
    }

    // Other values keep the initial procs, GetBaseAxis_0 and the Z variant of the scale getter.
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
        // The _PL variants are chosen when the emitter's parameter link covers this channel, so an
        // animated and a linked value can combine. The three channels below follow the same
        // four-way choice.
        m_ApplyColorProc = (link & kPLCl) != 0 ? &U::ApplyColor_On_PL : &U::ApplyColor_On;
    } else if ((link & kPLCl) != 0) {
        m_ApplyColorProc = &U::ApplyColor_Off_PL;
    } else {
        // A unit without a curve that takes a parent colour or has a fade gets ApplyColor_Zero,
        // not ApplyColor_Off. EnsureEventControl compares against Off, so it saves no colour for
        // such a unit.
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

    // Gravity and resistance come from the unit itself; the reference unit covers just colour,
    // scale, rotation and position.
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

    // Stored after the conversions are complete. Code placed above this line that reads m_Position
    // still sees the position as it was passed in.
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
        // The local axis type is 0 or 1 here and picks how the rotation is applied.
        m_VelocityRotateProc = pVelocityRotateProcTb[localAxis];
        velocityRotate->InitRandom(random, w.VelocityRotateRandom);
        // The inverse must be taken from the frame after it went into parent space. Units without
        // velocity rotation keep the identity set at the start.
        Matrix3x4::Inverse(w.InverseInjectionLocalMatrix, w.InjectionLocalMatrix);
    }
    if (u.GetSearchForPointLight() != 0) ConnectPointLight();
    m_InputEventFunc = u.GetInputEventEnable() != 0 ? &Engine::RegisterInputEvent : &NoInputEvent;

    const char* vfx = u.GetReferenceVfxFileName();
    if (vfx != nullptr && vfx[0] != '\0') CreateChildVfx(vfx);

    // The block exists only for units that fit to the ground or react to collisions, so other code
    // has to test the pointer before using it.
    if (u.GetFitGroundType() != 0 || u.GetCollisionReactionType() != 0) {
        m_pCollisionWork = static_cast<UnitCollisionWork*>(InstanceAllocator::Allocate(sizeof(UnitCollisionWork)));
        if (m_pCollisionWork == nullptr) {
            SwitchToDisable();
            return;
        }
        std::memset(static_cast<void*>(m_pCollisionWork), 0, sizeof *m_pCollisionWork);
        // The starting ground height is the Y of the position passed in, not of the converted
        // m_Position.
        m_pCollisionWork->groundHeight = position.y;
    }
    // The host answers these; without a listener nobody would.
    if (package->m_pListenner != nullptr) {
        if (m_pCollisionWork != nullptr) {
            const uint32_t fit = u.GetFitGroundType(), reaction = u.GetCollisionReactionType();
            // Values past the tables choose the None procs, so unknown data disables the feature
            // without reading out of range.
            m_FitGroundProc = fit < 3 ? pFitGroundProcTbl[fit] : &U::FitGround_None;
            m_CollisionReactionProc = reaction < 3 ? pCollisionReactionProcTbl[reaction] : &U::CollisionReaction_None;
        }
        if (u.GetPositionNotification() != 0) m_PositionNotificationProc = &U::PositionNotification_On;
    }

    // Time zero, always, so the first frame reads a real matrix and colour.
    (this->*m_ApplyColorProc)(TimeParameter::ZERO);
    (this->*m_UpdateColorProc)();
    // The fade factor goes in after the colour procs, in the same order as in OnUpdate. A change
    // to one sequence belongs in the other too.
    w.Color.w *= m_FadeFactor;
    UpdateTransform(TimeParameter::ZERO);
    // Both slots start equal, so the first frame shows no jump between the previous and the
    // current matrix.
    w.WorldMatrix[1] = w.WorldMatrix[0];
    (this->*m_ApplyDistanceFadeProc)();
    (this->*m_ApplyAngleFadeProc)();
}

// Releases what the unit owns. It reads m_pPackage for the listener, so the package has to outlive
// its units.
UnitInstance::~UnitInstance() {
    // The input keeps the hovered and pressed units across frames: a unit
    // that goes must not be asked for events afterwards.
    if (Engine::WorkData* e = Engine::m_pWorkData) {
        if (e->input.m_pHoveredUnit == this) e->input.m_pHoveredUnit = nullptr;
        if (e->input.m_pPressedUnit == this) e->input.m_pPressedUnit = nullptr;
    }
    for (UnitTimelineInstance* t = m_pUnitTimelineHead; t != nullptr;) {
        // The next pointer has to be read before the node is deleted.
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
        // Comes after the back pointers are cut, so deleting the child cannot reach this
        // half-destroyed unit through them.
        DeleteInstance(m_pChildVfxWork->Handle);
        InstanceAllocator::Deallocate(m_pChildVfxWork);
        m_pChildVfxWork = nullptr;
    }
    // This and the next calls may pass null, so they rely on Deallocate accepting it. The point
    // light block hangs off the work block and must be released before it.
    InstanceAllocator::Deallocate(m_pEventControl);
    m_pEventControl = nullptr;
    if (m_pWork != nullptr) InstanceAllocator::Deallocate(m_pWork->PointLight);
    InstanceAllocator::Deallocate(m_pWork);
    m_pWork = nullptr;
    if (m_pCollisionWork != nullptr) {
        IInstanceListenner* listener = m_pPackage->m_pListenner;
        for (UnitCollisionWork::Query* q : {&m_pCollisionWork->Ground, &m_pCollisionWork->Reaction}) {
            // Outstanding queries belong to the host and are handed back to it; without a listener
            // the handles are simply forgotten.
            if (q->Handle != nullptr && listener != nullptr) listener->ReleaseCollisionHandle(q->Handle);
            q->Handle = nullptr;
        }
        InstanceAllocator::Deallocate(m_pCollisionWork);
        m_pCollisionWork = nullptr;
    }
}

// A pending collision is handled first and the queued events second, so a timeline started from
// either can take its first step in the proc call below, within the same frame.
void UnitInstance::OnSetupUpdate() {
    if (m_IsCollidePending != 0) {
        m_IsCollidePending = 0;
        OnCollide();
    }
    if (m_pEventControl != nullptr && m_pEventControl->RequestCount != 0) {
        EventControlWork& e = *m_pEventControl;
        const int count = e.RequestCount;
        e.RequestCount = 0;  // requests made by the timelines started now wait a frame
        // Copied because the queue is open again once its count is zero: a request made during the
        // loop writes from slot 0 and would overwrite events not yet run.
        uint8_t events[8];
        uint16_t delays[8];
        std::memcpy(events, e.Events, sizeof events);
        std::memcpy(delays, e.Delays, sizeof delays);
        for (int i = 0; i < count; ++i) ExecuteEventTimeline(delays[i], events[i]);
    }
    (this->*m_ExecuteUnitTimelineProc)();
    BaseInstance::OnSetupUpdate();
}

// Returns the four channel bits of the generate flags, or zero without a link, so callers can test
// a bit without checking the link themselves.
uint8_t UnitInstance::LinkFlags() const {
    if (m_pWork == nullptr || m_pWork->ParameterLink == nullptr) return 0;
    return uint8_t(m_GenerateParams.m_Flags2 & (kPLSc | kPLRt | kPLPs | kPLCl));
}

// Starts another effect as a child of this unit. Each failure returns with no child and no hold;
// on success the hold count is raised once and has to be given back once when the child goes.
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
        // The layer is set on the holder and, if it already exists, on the package instance,
        // before the child starts playing.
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
    // Scale is bit 4, rotation 2 and translation 1, and the table above is ordered to match. Scale
    // with translation gives 5, the TS entry; a mask of 0 keeps the Off proc.
    const int mask = (s ? 4 : 0) | (r ? 2 : 0) | (t ? 1 : 0);
    if (mask != 0) m_UpdateAnimationProc = kByMask[mask];
}

// Without an engine, a light listener or a free block the unit keeps both Off procs and carries on
// without the light. The two procs are switched together, after the block is known to exist.
void UnitInstance::ConnectPointLight() {
    const Engine::WorkData* e = Engine::m_pWorkData;
    if (e == nullptr || e->parameter.pLightListenner == nullptr) return;
    m_pWork->PointLight = InstanceAllocator::Allocate(kInstanceBlockSize);
    if (m_pWork->PointLight == nullptr) return;
    m_UpdatePointLightParameterProc = &U::OnUpdatePointLightParameter_On;
    m_GetPointLightConnectionProc = &U::GetPointLightConnection_On;
}

// Queues the create event, which runs at the next OnSetupUpdate, and asks the host to play the
// sound. The world matrix can be read already because the constructor evaluated it at time zero.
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

// Repeats the listener and sound tests of OnCreate and passes back the handle that was stored
// there.
void UnitInstance::OnDestroy() {
    // A unit that never got its work block played nothing.
    if (m_pWork == nullptr) return;
    IInstanceListenner* listener = m_pPackage->m_pListenner;
    const void* sound = m_pUnitData->GetSoundLoadParameter();
    if (listener == nullptr || sound == nullptr) return;
    listener->OnStopSound(m_pPackage->m_HostIdentifiers[0], m_pPackage->m_HostIdentifiers[1],
                          const_cast<void*>(sound), m_pWork->SoundHandle);
}

// Colour comes first, then the transform, then the steps that may use the new matrix, and the
// input event last. The swap at the top has to precede them all, since it decides which matrix is
// written and which is kept as the previous one.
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

// Reacts just to the child this unit holds. The null test matters because Child may itself be null
// and would then match a null argument.
void UnitInstance::OnReferenceDelete(PackageInstance* package) {
    if (m_pChildVfxWork == nullptr || m_pChildVfxWork->Child != package || package == nullptr) return;
    DropChildVfx();
}

// ---- unit timeline events

void UnitInstance::OnUnlockLoopPoint() { RequestEventTimeline(0, kEventLoopUnlock); }

// Triggers share the event numbering with the loop unlock: trigger 1 is the event right after
// kEventLoopUnlock, while 0 would be the unlock event itself.
void UnitInstance::OnKickTriggerEvent(int trigger) { RequestEventTimeline(0, kEventLoopUnlock + trigger); }

// Creates the block at the first request and reuses it afterwards, so the saved values are those
// the unit had at that moment. A null return means the allocation failed and the request is lost.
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

// Only queues; OnSetupUpdate does the work. The queue holds eight requests and a ninth in the same
// frame is dropped without notice.
void UnitInstance::RequestEventTimeline(uint16_t delay, int event) {
    if (m_pUnitData == nullptr || m_pUnitData->GetEventControlEnable() == 0) return;
    EventControlWork* e = EnsureEventControl();
    if (e == nullptr || e->RequestCount >= 8) return;
    e->Events[e->RequestCount] = uint8_t(event);
    e->Delays[e->RequestCount] = delay;
    ++e->RequestCount;
}

// Starts the timeline whose index equals the event number. The listener hears the event and the
// first timeline's label before redirects are followed, so it is told even when a redirect then
// leads nowhere.
void UnitInstance::ExecuteEventTimeline(int delay, int event) {
    if (event < 0) return;
    const Interface::IUnitTimeline* t = m_pUnitData->GetUnitTimeline(unsigned(event));
    if (t == nullptr) return;
    if (IInstanceListenner* listener = m_pPackage->m_pListenner) listener->OnEventCallback(event, t->GetLabel());
    // A redirect chain that comes back to an earlier timeline would never
    // end: past this many the request is dropped.
    for (int redirects = 0; t->GetOtherTargetUnitEnable() != 0; ++redirects) {
        if (redirects == kMaxEventRedirects) return;
        // Delays add up along the chain: a request with 5 frames passing through redirects of 10
        // and 3 starts after 18.
        delay += int(t->GetOtherTargetDelay());
        const Interface::IUnit* u = m_pPackage->m_pPackageData->GetUnit(t->GetOtherTargetUnit());
        const int next = t->GetOtherTargetUnitTimeline();
        if (u == nullptr || next < 0) return;
        t = u->GetUnitTimeline(unsigned(next));
        if (t == nullptr) return;
    }
    // An empty timeline is not added, so it takes no hold on the unit.
    if (t->GetItemCount() <= 0) return;
    UnitTimelineInstance* instance = InstanceAllocator::New<UnitTimelineInstance>(delay, t, this);
    if (instance == nullptr) return;
    // The whole list shares one hold, taken with the first timeline and released by
    // ExecuteUnitTimeline_On when the list is empty. Appending to a running list must not raise
    // the count again.
    if (m_pUnitTimelineTail == nullptr) {
        m_pUnitTimelineHead = m_pUnitTimelineTail = instance;
        m_ExecuteUnitTimelineProc = &U::ExecuteUnitTimeline_On;
        ++m_HoldCount;
    } else {
        m_pUnitTimelineTail->SetNext(instance);
        m_pUnitTimelineTail = instance;
    }
}

// Steps each timeline and unlinks those that have finished. An update can append to this list: if
// A is the last node and starts B, B runs in this same pass when A finishes now, but waits for the
// next frame when A still has items, because next was read before the update.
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
        // The tail moves back just when the removed node is the last one; if the update appended
        // another, the tail already points to that.
        if (m_pUnitTimelineTail == t) m_pUnitTimelineTail = previous;
        InstanceAllocator::Delete(t);
        t = after;
    }
    // Undoes what the first timeline set up: the Off proc returns and the one shared hold is
    // released.
    if (m_pUnitTimelineHead == nullptr) {
        m_pUnitTimelineTail = nullptr;
        m_ExecuteUnitTimelineProc = &U::ExecuteUnitTimeline_Off;
        if (m_HoldCount > 0) --m_HoldCount;
    }
}

// ---- the unit timeline instance

namespace {

// Every instance `level` generations below `from`, depth first.
template <typename F>
void ForGeneration(BaseInstance* from, int level, F&& f) {
    // Level 0 is the instance itself, 1 its children, 2 its grandchildren. The sibling pointer is
    // read after f returns, so f must leave the visited instance linked in its list.
    if (level == 0) {
        f(from);
        return;
    }
    for (BaseInstance* c = from->GetFirstChild(); c != nullptr; c = c->GetNext()) ForGeneration(c, level - 1, f);
}

// Scope 2 starts at the package, 0 and 1 at the owner, and other values reach nothing. A level of
// zero or more goes down that many generations; a negative one climbs, so -1 is the parent and -2
// the grandparent. Climbing past the root calls nothing, and a negative level on the package means
// the package itself.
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

// The delay is a negative start of the clock. With a delay of 5 and a step of 1, an item at frame
// 3 runs after 8 steps. Disabled items are missing from the mask from the start and hold nothing
// up.
UnitTimelineInstance::UnitTimelineInstance(int delay, const Interface::IUnitTimeline* timeline, UnitInstance* owner)
    : m_pTimeline(timeline),
      m_pOwner(owner),
      m_Clock(-float(delay)),
      m_PendingMask(timeline->GetEnabledMask()),
      m_pNext(nullptr) {}

// Runs each pending item whose frame has been reached and returns whether some are still waiting;
// false tells the owner to unlink and delete this timeline.
bool UnitTimelineInstance::Update(float step) {
    const int count = m_pTimeline->GetItemCount();
    UnitInstance& owner = *m_pOwner;
    // The mask has 32 bits, so items past that count are not run and the shift stays in range.
    for (int i = 0; i < count && i < 32; ++i) {
        const uint32_t bit = 1u << i;
        if ((m_PendingMask & bit) == 0) continue;
        const BIN_UnitTimelineItem* item = m_pTimeline->GetItem(i);
        if (item == nullptr) continue;
        // The frame is read as unsigned, so large 16-bit values are late frames, not negative
        // ones.
        if (m_Clock < float(uint16_t(item->m_Frame))) continue;
        // Cleared before the action, so an item runs once even though its action may start further
        // timelines.
        m_PendingMask &= ~bit;
        const BIN_UnitTimelineItem& it = *item;
        const uint8_t* a = it.m_Arguments;
        // The bytes are signed: 0xFF as the level reads as -1 and selects the parent.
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
                // Creates a child under each unit the scope and level select; instances of other
                // types are skipped. There is no creating emitter, so the new unit gets no
                // parameter link.
                ForTargets(owner, scope, level, [&](BaseInstance* t) {
                    if (t->GetType() != 4) return;
                    // A life of zero or less makes an endless unit; otherwise it ends after that
                    // many frames.
                    const float life = float(unit->GetLife());
                    const InstanceCreateParameter p = {t, 0.0f, 0.0f, 1.0f, life,
                                                       life <= 0.0f ? eLifeControlType_Endless : eLifeControlType_LifeEnd};
                    const GenerateParameters g = {-1, 0, a[3], a[4], 0, 0};
                    // The target's current world position serves as both the emitter position and
                    // the unit position, so the child starts where the target is.
                    const Vector3 at = t->GetWorldMatrix().Row(3);
                    UnitInstance* made = package.CreateUnitInstance(nullptr, p, unit, g, -1, at, at, Vector3::ZERO,
                                                                    Vector3::ZERO, Vector3::Z);
                    if (made != nullptr) t->Push(made);
                });
                break;
            }
            case 2: {
                // The delay sits in argument bytes 4 and 5 and is copied out because that address
                // need not be aligned for a 16-bit read.
                int16_t delay;
                std::memcpy(&delay, a + 4, sizeof delay);
                ForTargets(owner, scope, level, [&](BaseInstance* t) {
                    // Starts the timeline directly, bypassing the eight-slot request queue. When
                    // the target is the owner, it joins the list being walked right now.
                    if (t->GetType() == 4) static_cast<UnitInstance*>(t)->ExecuteEventTimeline(delay, index);
                });
                break;
            }
            case 3:
                ForTargets(owner, scope, level, [&](BaseInstance* t) {
                    // Instances that are no longer alive are left alone, so they are not disabled
                    // a second time.
                    if (t->IsAlive()) t->SwitchToDisable();
                });
                break;
            // Here the first byte is a trigger number counted from zero, not a scope: 0 kicks
            // trigger 1.
            case 4: owner.m_pPackage->KickTrigger(uint32_t(int(int8_t(a[0])) + 1)); break;
            default: break;
        }
    }
    // The clock moves after the checks, so an item at frame 0 without delay runs in the first
    // update, before time has passed.
    m_Clock += step;
    return m_PendingMask != 0;
}

}  // namespace MIRNCore
