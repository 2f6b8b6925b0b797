#pragma once
// An emitter of a unit instance: one instance-pool block owned by the unit
// (its owner), with a per-item block of vertex counters and emission
// rotations and up to four blocks of eight timeline firing states. The owner
// calls its set-up each frame, which ends with the timeline step, and its
// injection on the owner's spawn rules; the kinds supply the shape and make
// each child through Injection. Up to four parameter-link nodes evaluate
// other units' curves on the emitter's clock for the children to link to.
#include <cstdint>

#include "Core/Engine/Math/Math.h"
#include "Core/Engine/TimeParameter.h"

namespace MIRNCore {

class EmitterUnit;
class RandomGenerator;
class UnitInstance;
class UnitInstanceForParameterLink;
struct GenerateTimelineItem;
struct GenerateUnitItem;
namespace Interface {
class IEmitter;
class IUnit;
}  // namespace Interface

constexpr int kEmitterItemMax = 32;  // generate-unit items an emitter serves
constexpr int kEmitterTimelineBlockMax = 4;
constexpr int kEmitterTimelineUnitsPerBlock = 8;

// Entry i belongs to generate-unit item i.
struct EmitterItemBlock {
    int16_t VertexCounters[kEmitterItemMax];
    Vector3 Rotations[kEmitterItemMax];
};

// The firing state of one generate timeline item, filled in place inside a
// timeline block and released with the block.
class EmitterTimelineUnit {
public:
    EmitterTimelineUnit() = default;
    virtual ~EmitterTimelineUnit() = default;

    // The distance rule: one firing per distance step along the way the
    // owner moved since the last firing.
    void UpdateUseDistanceInterval(const TimeParameter& time);

    EmitterUnit* m_pOwner = nullptr;
    const GenerateTimelineItem* m_pTimelineItem = nullptr;
    const GenerateUnitItem* m_pUnitItem = nullptr;
    bool m_Active = false;
    bool m_TimeMode = false;
    bool m_DistanceMode = false;
    int32_t m_RemainingCount = 0;  // negative: no limit
    float m_NextTime = 0.0f;
    float m_SquaredDistanceStep = 0.0f;
    float m_DistanceStep = 0.0f;
    Vector3 m_LastPoint = Vector3::ZERO;
};

class EmitterUnit {
public:
    using LinkProc = void (EmitterUnit::*)(float);

    EmitterUnit(UnitInstance* owner, const Interface::IEmitter* emitter);
    // Gives back the timeline and per-item blocks; the owner destroys it
    // with InstanceAllocator::Delete.
    virtual ~EmitterUnit();
    EmitterUnit(const EmitterUnit&) = delete;
    EmitterUnit& operator=(const EmitterUnit&) = delete;

    virtual void OnSetupUpdate() = 0;
    virtual void OnUpdateLocalParameters(const TimeParameter& time) = 0;
    virtual bool IsInjectionAble() const { return true; }
    virtual void OnInjection(const TimeParameter& time, float startFrame, int count, int itemIndex, float rate) = 0;
    virtual void OnInjectionInterpolate(const TimeParameter& time, float startFrame, int count, int itemIndex,
                                        float rate, const Vector3& point) = 0;
    // The owner's world position, whatever the vertex.
    virtual void GetVertexPosition(int vertex, Vector3& out) const;
    virtual void OnDebugDraw() {}

    void UpdateParameterLink(float frameStep) { (this->*m_ParameterLinkProc)(frameStep); }
    void OnUpdateParameterLink_Off(float) {}
    // Steps each link's clock by frameStep and evaluates its curves.
    void OnUpdateParameterLink_On(float frameStep);
    // Link k (0 to 3); null when off or when no block was free.
    UnitInstanceForParameterLink* GetParameterLink(int k) const {
        return k >= 0 && k < 4 ? m_pParameterLinks[k] : nullptr;
    }
    // Rearms the loop-flagged timeline items, skipping the firings before
    // the loop start.
    void MoveToLoopPointBegin(float loopPointBegin);
    // The last part of every kind's set-up: the due firings of each item.
    void UpdateTimeline();
    // One child of generate-unit item `item` from a world position and
    // direction; elapsed is how many frames late it comes.
    void Injection(float elapsed, int item, const Vector3& position, const Vector3& direction, float speed,
                   int vertexNumber);

    UnitInstance* GetOwner() const { return m_pOwner; }
    const Interface::IEmitter* GetEmitterData() const { return m_pEmitter; }
    EmitterItemBlock* GetItemBlock() const { return m_pItemBlock; }
    int GetGenerateUnitItemCount() const { return m_GenerateUnitItemCount; }
    int GetGenerateTimelineItemCount() const { return m_GenerateTimelineItemCount; }
    EmitterTimelineUnit* GetTimelineUnit(int k) const;

    Matrix3x4 m_LocalRotationMatrix;
    Matrix3x4 m_InjectionAxisMatrix;
    UnitInstance* m_pOwner;
    const Interface::IEmitter* m_pEmitter;
    const RandomGenerator* m_pRandom;
    EmitterItemBlock* m_pItemBlock;
    void* m_pTimelineBlocks[kEmitterTimelineBlockMax];
    UnitInstanceForParameterLink* m_pParameterLinks[4];
    int32_t m_GenerateUnitItemCount;
    int32_t m_GenerateTimelineItemCount;
    int32_t m_TimelineBlockCount;
    LinkProc m_ParameterLinkProc;
    float m_LocalRotationRandom[3];
    float m_InjectionAxisRandom[3];

protected:
    // The local rotation matrix of the owner's time by its rotation order.
    void UpdateLocalRotation();
    // The injection-axis matrix likewise.
    void UpdateInjectionAxis();

private:
    void ArmTimelineUnit(int k);
    void InjectThroughBinders(const GenerateUnitItem& g, const Interface::IUnit* unit, float length, float rate,
                              const Vector3& position, const struct InstanceCreateParameter& parameter);
};

}  // namespace MIRNCore
