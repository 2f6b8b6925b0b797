#pragma once
// The root of a playing effect's instance tree, one instance-pool block: it
// holds what the whole tree shares (package data, the host's transform and
// colour and what derives from them, lights, the random generator, the
// listener) and the per-frame draw lists the units register into.
#include <cstdint>

#include "Core/Engine/Instance/BaseInstance.h"
#include "Core/Engine/Interface/IEmitter.h"
#include "Core/Engine/Interface/IPackage.h"
#include "Core/Engine/Math/Random.h"
#include "Core/Engine/Object.h"

namespace MIRNCore {

class ParticleUnit;
class EffectorUnit;
class UnitInstance;
struct BinderCreationParameter;
namespace Interface {
class IBinder;
}
struct DirectionalLightParameter;
struct AlphaLightParameter;

constexpr uint32_t kParticleDrawTypeCount = 2;  // 0 layer passes, 1 projection pass
constexpr uint32_t kParticleDrawPriorityCount = 12;

class PackageInstance : public BaseInstance {
public:
    struct ParticleSortObject {
        ParticleUnit* m_pParticleUnit;
        float m_Depth;  // written only when the package sorts by depth
    };
    struct ParticleDrawList {
        int32_t Count;        // particle slots of live units registered here
        int32_t FilledCount;  // entries appended this frame
        ParticleSortObject* SortObjects;  // this frame's room for Count; null when 0 or the page is full
    };
    // One instance-pool block, zero-filled at creation.
    struct DrawListTable {
        ParticleDrawList Lists[kParticleDrawTypeCount][kParticleDrawPriorityCount];
    };

    using PackageProc = void (PackageInstance::*)();
    using TimeProc = void (*)(TimeParameter& time, float step);

    // parameter: no parent, no loop, Rate 1, the holder's life; the root is
    // disabled at once when its draw-list table cannot be had.
    PackageInstance(const Interface::IPackage* package, const InstanceCreateParameter& parameter,
                    IInstanceListenner* listener, uint32_t seed);
    ~PackageInstance() override;

    void OnCreate() override;
    void OnSetupUpdate() override;
    void OnDebugDraw() override;
    // The tree's update pass, then the fades and this frame's list storage.
    void Update() override;
    const Matrix3x4& GetWorldMatrix() const override { return m_WorldMatrix; }
    const Matrix3x4& GetInverseWorldMatrix() const override { return m_InverseWorldMatrix; }
    void* GetPointLightConnection() override { return m_pPointLightConnection; }
    int GetType() const override { return 0; }

    virtual void SetModulateColor(const Vector4& color);
    virtual const Vector4& GetModulateColor() const { return m_ModulateColor; }
    // World matrix = pivot x host, and everything derived from it.
    virtual void SetWorldMatrix(const Matrix3x4& host);

    // Trigger t in 1..32: the exit-mode-1 switch, the kick through every
    // Alive node, then trigger item t - 1.
    void KickTrigger(uint32_t trigger);
    // Starts a scheduler item now: its timeline under the package (returned),
    // or for a binder item its binder instances (null returned); null too
    // when no block is left.
    BaseInstance* CreateItem(const SchedulerItem& item, int8_t itemNumber);
    // The creator that starts the item once its clock reaches delay; not linked.
    BaseInstance* CreateDelayTimelineCreator(const SchedulerItem& item, int8_t itemNumber, float delay);
    // The binder instances of a scheduler item, appended to the package.
    void CreateBinderInstance(const Interface::IBinder* binder, const InstanceCreateParameter& parameter,
                              int itemNumber, int timelineNo);
    // One binder instance per target (point 0's targets outer, point 1's
    // inner), each appended to parent; nothing without a listener.
    void CreateBinderInstances(BaseInstance* parent, const Interface::IBinder* binder,
                               const InstanceCreateParameter& parameter, const BinderCreationParameter& creation);
    // One composed unit through the creation table (P x 6 + E x 2 + X); not
    // linked; null when no block is left or the counts leave the table.
    UnitInstance* CreateUnitInstance(const EmitterUnit* emitter, const InstanceCreateParameter& parameter,
                                     const Interface::IUnit* unit, const GenerateParameters& generate, int index,
                                     const Vector3& emitterPosition, const Vector3& position,
                                     const Vector3& velocity, const Vector3& rotation, const Vector3& direction);
    // The unit of a timeline or binder: the unit's loop, the default generate
    // parameters, endless when length <= 0.
    UnitInstance* CreateUnitInstanceOnTimeline(BaseInstance* parent, const Interface::IUnit* unit,
                                               const Vector3& position, float length, float rate);

    // The tree's clock rule, chosen by m_TimelineZeroOrigin.
    void UpdateTimeParameter(TimeParameter& time, float step) const {
        UpdateTimeParameterTbl[m_TimelineZeroOrigin & 1](time, step);
    }
    static void UpdateTimeParameter_AtOne(TimeParameter& time, float step);
    static void UpdateTimeParameter_AtZero(TimeParameter& time, float step);
    static const TimeProc UpdateTimeParameterTbl[2];

    ParticleDrawList& DrawList(uint32_t type, uint32_t priority) { return m_pDrawLists->Lists[type][priority]; }
    // Appends a unit to this frame's list; false when the list has no room.
    bool AppendToDrawList(uint32_t type, uint32_t priority, ParticleUnit* unit, float depth);
    // Draws the tree's particles of one draw type (0 layer passes, 1
    // projection) inside a package draw the caller has begun.
    void DrawByParticleDrawType(uint32_t type);
    // The four draw orders over the 12 lists of one draw type: as added,
    // reversed, sorted drawn largest depth first, sorted smallest first
    // (the last two swapped by the engine's reverse depth sort).
    using DrawOrderProc = void (*)(ParticleDrawList (&lists)[kParticleDrawPriorityCount], bool reverseDepthSort);
    static void DrawOrder_Added(ParticleDrawList (&lists)[kParticleDrawPriorityCount], bool reverseDepthSort);
    static void DrawOrder_Reversed(ParticleDrawList (&lists)[kParticleDrawPriorityCount], bool reverseDepthSort);
    static void DrawOrder_DepthFarFirst(ParticleDrawList (&lists)[kParticleDrawPriorityCount], bool reverseDepthSort);
    static void DrawOrder_DepthNearFirst(ParticleDrawList (&lists)[kParticleDrawPriorityCount], bool reverseDepthSort);
    static const DrawOrderProc DrawOrderProcTbl[4];
    // Every list without storage for this frame.
    void ReleaseDrawListStorage();

    void OnApplyDistanceFade_On();
    void OnApplyDistanceFade_Off();
    void OnApplyAngleFade_XYBoth();
    void OnApplyAngleFade_XYSeparate();
    void OnApplyAngleFade_XOnly();
    void OnApplyAngleFade_YOnly();
    void OnApplyAngleFade_Off();
    void OnUpdatePointLightParameter_On();
    void OnUpdatePointLightParameter_Off();
    static const PackageProc pApplyAngleFadeProcTbl[4];

    Matrix3x4 m_WorldMatrix;
    Matrix3x4 m_InverseWorldMatrix;
    Matrix3x4 m_RotationScaleMatrix;  // the axis rows, no translation
    float m_RotationMatrix[3][3];     // the axis rows, each divided by its length
    Vector3 m_GlobalScale;
    Vector3 m_GlobalRotation;
    Vector4 m_PivotModulateColor;
    Vector4 m_ModulateColor;  // this frame's: pivot colour with the fades' alpha
    float m_DirectionalLightData[4];
    float m_EnvironmentLightData[4];
    IInstanceListenner* m_pListenner;
    BaseInstance* m_pReferencingInstance;  // the unit that plays this as a child effect
    const Interface::IPackage* m_pPackageData;
    // This frame's effector links and effector list, filled by the update.
    const DirectionalLightParameter* m_pDirectionalLightEffector;
    const Matrix3x4* m_pAlphaLightMatrix;
    const AlphaLightParameter* m_pAlphaLightRadius;
    EffectorUnit* m_pEffectorFirst;
    EffectorUnit* m_pEffectorLast;
    RandomGenerator m_Random;
    void* m_pPointLightConnection;
    uint8_t m_PointLightConnectionMask[4];  // connections 1..4
    DrawListTable* m_pDrawLists;
    uint8_t m_DrawLayer;
    float m_AverageScale;
    int32_t m_SkipToFrame;
    int32_t m_HostIdentifiers[2];
    uint16_t m_DirectionalLightCounter, m_EnvironmentLightCounter;
    uint8_t m_TimelineZeroOrigin;
    uint8_t m_NeedDepthSort;
    float m_DepthBiasOffset, m_DepthBiasScale;
    uint16_t m_DrawnCount;  // layer draws since the last update
    uint8_t m_StepIsZero;
    uint8_t m_DistanceFadedOut;
    PackageProc m_OnUpdatePointLightParameterProc;
    PackageProc m_OnApplyDistanceFadeProc;
    PackageProc m_OnApplyAngleFadeProc;
};

}  // namespace MIRNCore
