#pragma once
// A unit of a playing effect: the node that carries a unit record's
// particles, emitters and effector, made through the package's creation
// table (one UnitInstanceImplement per particle, emitter and effector count).
//
// The constructor decides every optional feature once, by putting an Off,
// Zero or On procedure in a slot, so the per-frame code calls each slot
// without looking at the unit record again; then it evaluates time zero so
// the first frame already has a world matrix and a colour.
#include <cstdint>

#include "Core/Engine/Instance/BaseInstance.h"
#include "Core/Engine/Interface/IEmitter.h"
#include "Core/Engine/Object.h"

namespace MIRNCore {

class UnitInstance;
class UnitInstanceForParameterLink;

// One block of the instance pool per unit.
struct UnitInstanceWork {
    enum eFlag : uint8_t {
        eFlag_CurrentIsSecond = 0x01,
        eFlag_InverseValid = 0x02,
        eFlag_CurveRatio = 0x04,
    };
    Matrix3x4 WorldMatrix[2];
    Matrix3x4 InverseWorldMatrix;
    Matrix3x4 ParentMatrix;
    Matrix3x4 InjectionLocalMatrix;
    Matrix3x4 InverseInjectionLocalMatrix;
    Vector4 ParentColor;
    Vector4 Color;
    Vector3 MotionOffset;
    Vector3 Velocity;
    Vector3 LocalGravityAccumulator;
    Vector3 GlobalGravityAccumulator[2];  // velocity, offset
    Vector3 InjectionDirection;
    uint8_t Flags;
    int16_t VertexNumber;
    float ColorRandom[5];
    float ScaleRandom[3], RotationRandom[3], PositionRandom[3];
    float LocalGravityRandom[3], GlobalGravityRandom[3], ResistanceRandom[3];
    float FollowUpRandom;
    float CurveRatioRandom;
    float VelocityRotateRandom[2];
    void* PointLight;
    void* SoundHandle;
    UnitInstanceForParameterLink* ParameterLink;  // the creating emitter's link PLNo
    const Matrix3x4* ParentMatrixRef;
    Vector3 LastMoveDirection;  // the movement orientation's last non-zero step
};

// Two independent host queries, the first for collision reaction and the
// second for ground fitting, so one cannot overwrite the other's start point
// or result in the same frame.
struct UnitCollisionWork {
    struct Query {
        CollisionRequest Request;
        CollisionResult* Result;
        void* Handle;
    };
    Query Reaction;
    Query Ground;
    float groundHeight;
};

// The child effect a unit plays: its engine handle, and its root once running.
struct UnitChildVfxWork {
    Instance Handle;
    PackageInstance* Child;
};

namespace Interface {
class IUnitTimeline;
}
struct BIN_UnitTimelineItem;
namespace Interface::Parameter {
class IAxis3FunctionCurve;
class IColorFunctionCurve;
}  // namespace Interface::Parameter

// A unit's event requests of this frame and the parameters an event item
// applies to it; taken on its first request, kept for its life.
struct EventControlWork {
    uint8_t Events[8];
    uint16_t Delays[8];
    uint8_t RequestCount;
    const Interface::Parameter::IAxis3FunctionCurve* ScaleCurve;
    const Interface::Parameter::IAxis3FunctionCurve* RotationCurve;
    const Interface::Parameter::IAxis3FunctionCurve* PositionCurve;
    const Interface::Parameter::IColorFunctionCurve* ColorCurve;
    float ScaleRandom[3], RotationRandom[3], PositionRandom[3], ColorRandom[5];
    float Elapsed;
    float Duration;
    uint8_t Absolute;
    Vector3 SavedScale, SavedRotation, SavedPosition;
    Vector4 SavedColor;
    // Set for the channels the unit does not animate itself: only those are
    // saved and given back.
    uint8_t SavedScaleFlag, SavedRotationFlag, SavedPositionFlag, SavedColorFlag;
};

// One started unit timeline: its items fire once each as its clock passes
// their frames.
class UnitTimelineInstance {
public:
    UnitTimelineInstance(int delay, const Interface::IUnitTimeline* timeline, UnitInstance* owner);
    virtual ~UnitTimelineInstance() = default;
    void SetNext(UnitTimelineInstance* next) { m_pNext = next; }
    UnitTimelineInstance* GetNext() const { return m_pNext; }
    // Fires the due items, then steps the clock; false once none is pending.
    bool Update(float step);

    const Interface::IUnitTimeline* m_pTimeline;
    UnitInstance* m_pOwner;
    float m_Clock;  // starts at minus the delay
    uint32_t m_PendingMask;
    UnitTimelineInstance* m_pNext;
};

class UnitInstance : public BaseInstance {
public:
    using TimeProc = void (UnitInstance::*)(const TimeParameter&);
    using Proc = void (UnitInstance::*)();
    using BaseAxisProc = void (UnitInstance::*)(Vector3&, const Matrix3x4&) const;
    using AxisScaleProc = float (UnitInstance::*)() const;
    using PointLightProc = void* (UnitInstance::*)();
    using VelocityProc = const Vector3& (UnitInstance::*)(Vector3&, const TimeParameter&);
    using InputEventProc = void (*)(UnitInstance*);

    UnitInstance(PackageInstance* package, const EmitterUnit* emitter, const InstanceCreateParameter& parameter,
                 const Interface::IUnit* unit, const GenerateParameters& generate, int vertexNumber,
                 const Vector3& emitterPosition, const Vector3& position, const Vector3& velocity,
                 const Vector3& rotation, const Vector3& direction);
    ~UnitInstance() override;

    bool IsEqual(const void* unit) const override { return unit == m_pUnitData; }
    void OnCreate() override;
    void OnDestroy() override;
    // The set-up step: a pending collision, then the unit timelines.
    void OnSetupUpdate() override;
    // The update step: flip the world-matrix buffers, colour, transform,
    // then the host-facing steps.
    void OnUpdate() override;
    const Matrix3x4& GetWorldMatrix() const override;
    const Matrix3x4& GetWorldMatrixPrev() const override;
    const Matrix3x4& GetInverseWorldMatrix() const override;
    const Vector4& GetColor() const override;
    void* GetPointLightConnection() override;
    void GetGlobalScale(Vector3& out) override;
    void GetGlobalRotation(Vector3& out) override;
    void GetGlobalRotationOnlyXY(Vector3& out) override;
    void GetGlobalRotationOnlyZ(Vector3& out) override;
    void GetBillboardRotation(Vector3& out) override;
    void GetBillboardRotationOnlyXY(Vector3& out) override;
    void GetBillboardRotationOnlyZ(Vector3& out) override;
    void GetParentPosition(Vector3& out, int index) override;
    const EmitterUnit* GetEmitterUnit() const override { return m_pCreatorEmitter; }
    int GetType() const override { return 4; }
    virtual void RequireCollideEvent() { m_IsCollidePending = 1; }
    // The composed classes' collide spawns; run by the next set-up step.
    virtual void OnCollide() {}
    virtual bool IsIgnorePivotScale() const { return m_IgnorePivotScale != 0; }

    // The transform step: curves, world matrix, orientation, follow-up.
    void UpdateTransform(const TimeParameter& time);
    void ConnectAnimation();
    void ConnectPointLight();
    bool HasWork() const { return m_pWork != nullptr; }
    float GetAxisScaleWithoutBaseAxis() const { return (this->*m_GetAxisScaleWithoutBaseAxisProc)(); }
    void GetBaseAxis(Vector3& out, const Matrix3x4& m) const { (this->*m_GetBaseAxisProc)(out, m); }

    // Events: queued by input, creation, loop unlock, triggers and
    // collisions, started at the next set-up (at most eight a frame).
    void RequestEventTimeline(uint16_t delay, int event);
    // Starts the event's unit timeline on this unit now, through at most 32
    // redirects.
    void ExecuteEventTimeline(int delay, int event);
    void ExecuteEvent_ApplyParameter(const BIN_UnitTimelineItem& item);
    // The event block, taken as a first request takes it; null when the pool
    // is empty.
    EventControlWork* EnsureEventControl();
    void OnUnlockLoopPoint() override;
    void OnKickTriggerEvent(int trigger) override;

    // Slot procedures.
    void EventControlUpdate_Off() {}
    void EventControlUpdate_On();
    void ExecuteUnitTimeline_Off() {}
    void ExecuteUnitTimeline_On();
    void OnUpdateAnimation_Off(const TimeParameter&) {}
    void OnUpdateAnimation_On_SRT(const TimeParameter& t);
    void OnUpdateAnimation_On_SR(const TimeParameter& t);
    void OnUpdateAnimation_On_TS(const TimeParameter& t);
    void OnUpdateAnimation_On_S(const TimeParameter& t);
    void OnUpdateAnimation_On_RT(const TimeParameter& t);
    void OnUpdateAnimation_On_R(const TimeParameter& t);
    void OnUpdateAnimation_On_T(const TimeParameter& t);
    // The fades scale this frame's alpha; the distance fade also marks a
    // unit outside its range, which then draws nothing.
    void OnApplyDistanceFade_On();
    void OnApplyDistanceFade_Off() {}
    void OnApplyAngleFade_XYBoth();
    void OnApplyAngleFade_XYSeparate();
    void OnApplyAngleFade_XOnly();
    void OnApplyAngleFade_YOnly();
    void OnApplyAngleFade_Off() {}
    void UpdateColor_AffectedParentsType_None() {}
    void UpdateColor_AffectedParentsType_CreateTime();
    void UpdateColor_AffectedParentsType_Always();
    void UpdateInjectionLocalMatrix_Normal() {}
    void UpdateInjectionLocalMatrix_InjectionDirection();
    void UpdateMatrix_AffectedParentsType_None();
    void UpdateMatrix_AffectedParentsType_CreateTime();
    void UpdateMatrix_AffectedParentsType_Always();
    void UpdateMatrix_AffectedParentsType_EachParameterWithoutPosition();
    void UpdateMatrix_AffectedParentsType_EachParameter();
    void UpdateBaseDirection_Base() {}
    void UpdateBaseDirection_MoveDirection();
    void UpdateBaseDirection_MoveDirectionFirstFrame();
    void UpdateBaseDirection_ScreenBillboard();
    void UpdateBaseDirection_CameraBillboard();
    void UpdateBaseDirection_CameraBillboardLocalY();
    void UpdateBaseDirection_ScreenBillboardGlobalY();
    void UpdateBaseDirection_CameraBillboardGlobalY();
    void UpdateBaseDirection_VRCameraBillboard();
    void OnUpdatePointLightParameter_Off() {}
    void OnUpdatePointLightParameter_On() {}
    void FollowUpControl_Off(const TimeParameter&) {}
    void FollowUpControl_On(const TimeParameter& t);
    const Vector3& VelocityRotate_Off(Vector3& scratch, const TimeParameter& t);
    const Vector3& VelocityRotate_On_Normal(Vector3& scratch, const TimeParameter& t);
    const Vector3& VelocityRotate_On_InjectionDirection(Vector3& scratch, const TimeParameter& t);
    void ApplyColor_Off(const TimeParameter& t);
    void ApplyColor_Zero(const TimeParameter& t);
    void ApplyColor_On(const TimeParameter& t);
    void ApplyColor_Off_PL(const TimeParameter& t);
    void ApplyColor_On_PL(const TimeParameter& t);
    void ApplyScale_Off(const TimeParameter&) {}
    void ApplyScale_On(const TimeParameter& t);
    void ApplyScale_Off_PL(const TimeParameter& t);
    void ApplyScale_On_PL(const TimeParameter& t);
    void ApplyRotation_Off(const TimeParameter&) {}
    void ApplyRotation_On(const TimeParameter& t);
    void ApplyRotation_Off_PL(const TimeParameter& t);
    void ApplyRotation_On_PL(const TimeParameter& t);
    void ApplyPosition_Off(const TimeParameter& t);
    void ApplyPosition_On(const TimeParameter& t);
    void ApplyPosition_Off_PL(const TimeParameter& t);
    void ApplyPosition_On_PL(const TimeParameter& t);
    void ApplyLocalGravity_Off(const TimeParameter&) {}
    void ApplyLocalGravity_On(const TimeParameter& t);
    void ApplyGlobalGravity_Off(const TimeParameter&) {}
    void ApplyGlobalGravity_On(const TimeParameter& t);
    void ApplyResistance_Off(const TimeParameter& t);
    void ApplyResistance_On(const TimeParameter& t);
    void GetBaseAxis_0(Vector3& out, const Matrix3x4&) const { out = Vector3::ZERO; }
    void GetBaseAxis_X(Vector3& out, const Matrix3x4& m) const { out = m.Row(0); }
    void GetBaseAxis_Y(Vector3& out, const Matrix3x4& m) const { out = m.Row(1); }
    void GetBaseAxis_Z(Vector3& out, const Matrix3x4& m) const { out = m.Row(2); }
    void FitGround_None() {}
    // Once at creation: polls a pending answer on later frames, asks again
    // after an immediate answer without a hit.
    void FitGround_OnCreate();
    void FitGround_OnCreate_Apply();
    // Every frame, 1000 below; a pending answer is given up after a frame.
    void FitGround_Always();
    void CollisionReaction_None() {}
    // The segment travelled in the last frame; a hit disables the unit.
    void CollisionReaction_Delete();
    // The same segment; a hit reflects the velocity about the surface.
    void CollisionReaction_Reflection();
    void PositionNotification_Off() {}
    void PositionNotification_On();
    float GetAxisScaleWithoutBaseAxis_X() const;
    float GetAxisScaleWithoutBaseAxis_Y() const;
    float GetAxisScaleWithoutBaseAxis_Z() const;
    void* GetPointLightConnection_Off() { return BaseInstance::GetPointLightConnection(); }
    void* GetPointLightConnection_On() { return m_pWork->PointLight; }
    void ChildVfxControl_Off() {}
    // Binds the child effect once its tree exists, then has it follow the
    // unit's matrix, colour, layer and zero-step flag.
    void ChildVfxControl_On();
    // The child's tree is going: the link ends and the unit's hold with it.
    void OnReferenceDelete(PackageInstance* package) override;

    static const Proc pApplyAngleFadeProcTbl[4];
    static const Proc pFitGroundProcTbl[3];
    static const Proc pCollisionReactionProcTbl[3];
    static const Proc pUpdateColorProcTbl[4];
    static const Proc pUpdateMatrixProcTbl[4];
    static const Proc pUpdateBaseDirectionProcTbl[3][8];
    static const VelocityProc pVelocityRotateProcTb[2];
    // The rotation a particle takes by its data's selector: 0 none, 1 the
    // billboard's x and y, 2 its z, 3 all three.
    using RotationSelector = void (*)(UnitInstance* unit, Vector3& out);
    static const RotationSelector pGetRotationProcTbl[4];

    Vector3 m_BaseRotation;
    Vector3 m_ParentGlobalScale;
    Vector3 m_ParentGlobalRotation;
    Vector3 m_Position;
    Vector3 m_Scale;
    Vector3 m_Rotation;
    Vector3 m_Translation;
    GenerateParameters m_GenerateParams;
    int32_t m_RenderingCoordinateType;
    UnitInstanceWork* m_pWork;
    UnitCollisionWork* m_pCollisionWork;
    Matrix3x4* m_pCurrentWorldMatrix;
    Matrix3x4* m_pPreviousWorldMatrix;
    UnitChildVfxWork* m_pChildVfxWork;
    const Interface::Parameter::IAxis3FunctionCurve* m_pScaleCurve;
    const Interface::Parameter::IAxis3FunctionCurve* m_pRotationCurve;
    const Interface::Parameter::IAxis3FunctionCurve* m_pPositionCurve;
    const Interface::Parameter::IColorFunctionCurve* m_pColorCurve;
    UnitTimelineInstance* m_pUnitTimelineHead;
    UnitTimelineInstance* m_pUnitTimelineTail;
    EventControlWork* m_pEventControl;
    Proc m_EventControlUpdateProc;
    Proc m_ExecuteUnitTimelineProc;
    TimeProc m_UpdateAnimationProc;
    Proc m_ApplyDistanceFadeProc;
    Proc m_ApplyAngleFadeProc;
    Proc m_UpdateColorProc;
    Proc m_UpdateInjectionLocalMatrixProc;
    Proc m_UpdateMatrixProc;
    Proc m_UpdateBaseDirectionProc;
    Proc m_UpdatePointLightParameterProc;
    TimeProc m_FollowUpControlProc;
    VelocityProc m_VelocityRotateProc;
    TimeProc m_ApplyColorProc;
    TimeProc m_ApplyScaleProc;
    TimeProc m_ApplyRotationProc;
    TimeProc m_ApplyPositionProc;
    TimeProc m_ApplyLocalGravityProc;
    TimeProc m_ApplyGlobalGravityProc;
    TimeProc m_ApplyResistanceProc;
    BaseAxisProc m_GetBaseAxisProc;
    Proc m_FitGroundProc;
    Proc m_CollisionReactionProc;
    Proc m_PositionNotificationProc;
    AxisScaleProc m_GetAxisScaleWithoutBaseAxisProc;
    PointLightProc m_GetPointLightConnectionProc;
    InputEventProc m_InputEventFunc;
    Proc m_ChildVfxControlProc;
    const Interface::IUnit* m_pUnitData;
    const EmitterUnit* m_pCreatorEmitter;
    float m_PackageRotationZ;
    int8_t m_ParticleDrawTypes[3];
    int8_t m_ParticleDrawPriorities[3];
    uint8_t m_IsShow;
    uint8_t m_IsCollidePending;
    uint8_t m_IsDistanceFadeOut;  // outside the distance fade's range: not drawn
    uint8_t m_IgnorePivotScale;

    // Under a parent whose rotation it follows (Always, or EachParameter
    // with the rotation flag); the quad's billboards ask it.
    bool RotatesWithParent() const;

private:
    void RestoreSavedChannels();
    // Sends the query's request with the package's host identifiers; true
    // when the answer is there at once.
    bool SendQuery(UnitCollisionWork::Query& query);
    void ReleaseQuery(UnitCollisionWork::Query& query);
    // Ground hit at y, or none: the unit's height and its shown flag.
    void TakeGround(const CollisionResult& result);
    void ReactToCollision(const CollisionResult& result);
    // Ends the child effect link and gives back the hold it took.
    void DropChildVfx();
    // The link flags of byte 4 that hold once a parameter link is found.
    uint8_t LinkFlags() const;
    void CreateChildVfx(const char* name);
    void ComposeLocal(Matrix3x4& w);
    void OrientByBasis(Matrix3x4& w, const Vector3& e0, const Vector3& e1, const Vector3& e2, const Vector3& s,
                       const Vector3& rotation);
    Vector3 OrientationScale();
    Vector3 RollAdjustedRotation() const;
};

}  // namespace MIRNCore
