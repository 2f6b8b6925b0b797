#pragma once
// A node of a playing effect's instance tree: its links, its clock, its life
// control, loop point and fade-out, and the per-frame passes over its
// subtree. Every node is one block of the instance pool; a node never frees
// itself, its parent deletes it in a set-up pass once it is disabled and
// childless (the engine deletes the root).
//
// What varies per node sits in member-procedure slots chosen at construction
// or at a state change, so a frame makes one indirect call per concern
// instead of branching on life type, loop, fade and orders.
#include <cstdint>

#include "Core/Engine/Math/Math.h"
#include "Core/Engine/TimeParameter.h"

namespace MIRNCore {

class PackageInstance;
class EmitterUnit;
namespace Interface {
class IUnit;
}

enum eLifeControlType : int32_t {
    eLifeControlType_LifeEnd = 0,        // disabled at the life end, nothing pending
    eLifeControlType_Endless = 1,        // lives until disabled from outside or faded
    eLifeControlType_LifeAndChildren = 2,  // life end marks it expired; ends childless
    eLifeControlType_FollowParent = 3,   // ends when the parent is expired or gone
};

enum eFadeType : int32_t {
    eFadeType_None = 0,
    eFadeType_Out = 1,
};

enum eRotationOrderType : uint32_t {
    eRotationOrderType_XYZ = 0,
    eRotationOrderType_XZY = 1,
    eRotationOrderType_YZX = 2,
    eRotationOrderType_YXZ = 3,
    eRotationOrderType_ZXY = 4,
    eRotationOrderType_ZYX = 5,
};

enum eTransformOrderType : uint32_t {
    eTransformOrderType_SRT = 0,
    eTransformOrderType_STR = 1,
    eTransformOrderType_RTS = 2,
    eTransformOrderType_RST = 3,
    eTransformOrderType_TSR = 4,
    eTransformOrderType_TRS = 5,
};

class BaseInstance;

// What a creator hands a node's constructor; creators keep one template per
// call site and overwrite the fields they need.
struct InstanceCreateParameter {
    BaseInstance* Parent;
    float LoopPointBegin;
    float LoopPointEnd;  // > 0: the node loops
    float Rate;          // clock step = frame step x Rate
    float Length;        // the life on the node's clock is Rate x Length
    eLifeControlType LifeControlType;
};

class BaseInstance {
public:
    enum eFlag : uint8_t {
        eFlag_LoopUnlocked = 0x01,
        eFlag_Alive = 0x02,
        eFlag_LifeExpired = 0x04,
        eFlag_Fading = 0x08,
        eFlag_DestroyPending = 0x10,  // disabled, OnDestroy still to run
    };

    using SetupProc = void (BaseInstance::*)(float);
    using StepProc = void (BaseInstance::*)();
    using RotationProc = void (BaseInstance::*)(Matrix3x4&, float, float, float);
    using WorldProc = void (BaseInstance::*)(Matrix3x4&, const Matrix3x4&, const Matrix3x4&, const Matrix3x4&);

    BaseInstance(PackageInstance* package, const InstanceCreateParameter& parameter, eRotationOrderType rotationOrder,
                 eTransformOrderType transformOrder);
    // Deletes every child; the deleting form returns the block to the pool.
    virtual ~BaseInstance();
    BaseInstance(const BaseInstance&) = delete;
    BaseInstance& operator=(const BaseInstance&) = delete;
    static void operator delete(void* block);

    // Events; the base's are empty.
    virtual bool IsEqual(const void* unit) const;
    virtual void OnReferenceDelete(PackageInstance* package);
    virtual void OnFadeoutAndKill();
    virtual void OnCreate();
    virtual void OnDestroy();
    virtual void OnSetupUpdate();
    virtual void OnUpdate();
    virtual void OnUpdatePost();
    virtual void OnDraw();
    virtual void OnDebugDraw();
    virtual void OnUnlockLoopPoint();
    virtual void OnKickTriggerEvent(int trigger);
    virtual void OnMoveToLoopPointBegin(float loopBegin);
    virtual void OnKillMassParticleEmission();

    // The per-frame passes: this node, then its children in list order.
    // dt is in frames at 60 per second, already times the instance's speed.
    virtual void SetupUpdate(float dt);
    virtual void Update();
    virtual void UpdatePost();
    virtual void Draw();
    virtual void DebugDraw();

    virtual const Matrix3x4& GetWorldMatrix() const;
    virtual const Matrix3x4& GetWorldMatrixPrev() const;
    virtual const Matrix3x4& GetInverseWorldMatrix() const;
    virtual const Vector4& GetColor() const;
    virtual void* GetPointLightConnection();
    virtual void GetGlobalScale(Vector3& out);
    virtual void GetGlobalRotation(Vector3& out);
    virtual void GetGlobalRotationOnlyXY(Vector3& out);
    virtual void GetGlobalRotationOnlyZ(Vector3& out);
    virtual void GetBillboardRotation(Vector3& out);
    virtual void GetBillboardRotationOnlyXY(Vector3& out);
    virtual void GetBillboardRotationOnlyZ(Vector3& out);
    virtual void GetParentPosition(Vector3& out, int index);
    virtual const EmitterUnit* GetEmitterUnit() const;
    // 0 package, 1 binder, 2 timeline, 3 delayed timeline creator, 4 unit,
    // 5 clip, 6 delayed emitter unit.
    virtual int GetType() const = 0;

    // Appends a newly built child (null is ignored and returned), hands it
    // this node's unlock and running fade, then runs its OnCreate.
    BaseInstance* Push(BaseInstance* child);
    void FadeoutAndKill(int frames);
    void FadeoutAndKillByUnit(const Interface::IUnit* unit, int frames);
    void KillMassParticleEmission(const Interface::IUnit* unit);
    void UnlockLoopPoint();
    void KickTriggerEvent(int trigger);
    void UnlockLoopPointByUnit(const Interface::IUnit* unit);
    void SwitchToDisable();
    void SwitchLifeControl(eLifeControlType type);
    void CopyFadeParameter(eFadeType type, float elapsed, float length);
    // Disables the Alive nodes exactly depth generations below (1: children).
    void DisableDescendantsAtDepth(int depth);

    void ComputeRotationMatrix(Matrix3x4& out, float rx, float ry, float rz) {
        (this->*m_ComputeRotationMatrixProc)(out, rx, ry, rz);
    }
    void ComputeWorldMatrix(Matrix3x4& out, const Matrix3x4& scale, const Matrix3x4& rotation,
                            const Matrix3x4& translation) {
        (this->*m_ComputeWorldMatrixProc)(out, scale, rotation, translation);
    }

    // The order tables: entry n is the procedure of order value n.
    void ComputeRotationMatrix_RotationOrderType_XYZ(Matrix3x4& out, float rx, float ry, float rz);
    void ComputeRotationMatrix_RotationOrderType_XZY(Matrix3x4& out, float rx, float ry, float rz);
    void ComputeRotationMatrix_RotationOrderType_YZX(Matrix3x4& out, float rx, float ry, float rz);
    void ComputeRotationMatrix_RotationOrderType_YXZ(Matrix3x4& out, float rx, float ry, float rz);
    void ComputeRotationMatrix_RotationOrderType_ZXY(Matrix3x4& out, float rx, float ry, float rz);
    void ComputeRotationMatrix_RotationOrderType_ZYX(Matrix3x4& out, float rx, float ry, float rz);
    void ComputeWorldMatrix_TransformOrderType_SRT(Matrix3x4& out, const Matrix3x4& s, const Matrix3x4& r,
                                                   const Matrix3x4& t);
    void ComputeWorldMatrix_TransformOrderType_STR(Matrix3x4& out, const Matrix3x4& s, const Matrix3x4& r,
                                                   const Matrix3x4& t);
    void ComputeWorldMatrix_TransformOrderType_RTS(Matrix3x4& out, const Matrix3x4& s, const Matrix3x4& r,
                                                   const Matrix3x4& t);
    void ComputeWorldMatrix_TransformOrderType_RST(Matrix3x4& out, const Matrix3x4& s, const Matrix3x4& r,
                                                   const Matrix3x4& t);
    void ComputeWorldMatrix_TransformOrderType_TSR(Matrix3x4& out, const Matrix3x4& s, const Matrix3x4& r,
                                                   const Matrix3x4& t);
    void ComputeWorldMatrix_TransformOrderType_TRS(Matrix3x4& out, const Matrix3x4& s, const Matrix3x4& r,
                                                   const Matrix3x4& t);
    static const RotationProc ComputeRotationMatrixProcTbl[6];
    static const WorldProc ComputeWorldMatrixProcTbl[6];

    // The set-up procedures: one per life control type, looping or not.
    template <int Type, bool Loop>
    void OnSetup_Enable(float dt);
    void OnSetup_Disable(float dt);
    void OnUpdate_Disable();
    void OnUpdatePost_Disable();
    void OnDraw_Disable();
    void FadeControl_None();
    void FadeControl_Out();
    void LoopControl_Enable();
    void LoopControl_Disable();
    static const SetupProc SetupProcTbl[4];      // without loop
    static const SetupProc LoopSetupProcTbl[4];  // with loop
    static const StepProc pFadeTypeProc[2];

    bool IsAlive() const { return (m_Flags & eFlag_Alive) != 0; }
    bool HasFlag(uint8_t flag) const { return (m_Flags & flag) != 0; }
    PackageInstance* GetPackage() const { return m_pPackage; }
    BaseInstance* GetParent() const { return m_pParent; }
    BaseInstance* GetNext() const { return m_pNext; }
    BaseInstance* GetFirstChild() const { return m_pFirstChild; }
    BaseInstance* GetLastChild() const { return m_pLastChild; }
    const TimeParameter& GetTime() const { return m_Time; }
    float GetFadeFactor() const { return m_FadeFactor; }

    PackageInstance* m_pPackage;  // the root; the root points to itself
    BaseInstance* m_pParent;      // null only for the root
    BaseInstance* m_pNext;
    BaseInstance* m_pFirstChild;
    BaseInstance* m_pLastChild;
    TimeParameter m_Time;
    float m_LoopBegin, m_LoopEnd;
    float m_TimeScale;
    float m_LifeEndFrame;  // m_TimeScale x m_Life
    float m_Life;
    eFadeType m_FadeType;
    float m_FadeFactor;  // 1 when not fading, 0 at the end
    float m_FadeElapsed, m_FadeLength;
    uint8_t m_Flags;
    int16_t m_HoldCount;  // the life end waits while this is non-zero
    SetupProc m_OnSetupProc;
    StepProc m_FadeControlProc;
    StepProc m_OnUpdateProc, m_OnUpdatePostProc, m_OnDrawProc;
    StepProc m_LoopControlProc;
    RotationProc m_ComputeRotationMatrixProc;
    WorldProc m_ComputeWorldMatrixProc;

protected:
    // Deletes the subtree now; a root whose blocks its children still read
    // at their destruction calls it before returning those blocks.
    void DeleteChildren();

private:
    void StepClock(float dt);
};

}  // namespace MIRNCore
