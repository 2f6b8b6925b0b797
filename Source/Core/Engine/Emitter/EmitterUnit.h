#pragma once
// An emitter of a unit instance: one instance-pool block owned by the unit
// (its owner), with a per-item block of vertex counters and emission
// rotations and up to four blocks of timeline firing states. The owner calls
// its set-up each frame and its injection on the owner's spawn rules.
// Least form: the base's construction (blocks, counts, the two angle curves'
// random values) and the nine kinds, which record their set-up, local
// parameter and injection calls; not yet the timeline step, the parameter
// links, the emission shapes and the emission of child units.
#include <cstdint>

#include "Core/Engine/Math/Math.h"
#include "Core/Engine/TimeParameter.h"

namespace MIRNCore {

class RandomGenerator;
class UnitInstance;
class UnitInstanceForParameterLink;
namespace Interface {
class IEmitter;
}

constexpr int kEmitterItemMax = 32;  // generate-unit items an emitter serves
constexpr int kEmitterTimelineBlockMax = 4;

// Entry i belongs to generate-unit item i.
struct EmitterItemBlock {
    int16_t VertexCounters[kEmitterItemMax];
    Vector3 Rotations[kEmitterItemMax];
};

class EmitterUnit {
public:
    using LinkProc = void (EmitterUnit::*)(float);

    // What a least-form kind was last asked to do, in call order.
    struct Call {
        enum eKind : uint8_t { Setup, LocalParameters, Injection, LoopPoint };
        eKind kind;
        uint32_t serial;  // over every emitter, so calls of two emitters order
        TimeParameter time;
        float startFrame;
        int count;
        int item;
        float rate;
    };
    static constexpr int kCallLogSize = 16;

    EmitterUnit(UnitInstance* owner, const Interface::IEmitter* emitter);
    // The owner destroys it with InstanceAllocator::Delete.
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
    void MoveToLoopPointBegin(float loopPointBegin);

    UnitInstance* GetOwner() const { return m_pOwner; }
    const Interface::IEmitter* GetEmitterData() const { return m_pEmitter; }
    EmitterItemBlock* GetItemBlock() const { return m_pItemBlock; }
    int GetGenerateUnitItemCount() const { return m_GenerateUnitItemCount; }

    // The least forms' record.
    int GetCallCount() const { return m_CallCount; }
    const Call& GetCall(int i) const { return m_Calls[i % kCallLogSize]; }
    int CountCalls(Call::eKind kind) const;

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
    void Record(Call::eKind kind, const TimeParameter& time, float startFrame = 0.0f, int count = 0, int item = 0,
                float rate = 0.0f);

private:
    Call m_Calls[kCallLogSize];
    int m_CallCount = 0;
    static uint32_t s_CallSerial;
};

// The nine kinds; the least forms only record.
#define TV2_LEAST_EMITTER(Kind)                                                                                        \
    class Kind : public EmitterUnit {                                                                                  \
    public:                                                                                                            \
        Kind(UnitInstance* owner, const Interface::IEmitter* emitter) : EmitterUnit(owner, emitter) {}                 \
        void OnSetupUpdate() override { Record(Call::Setup, TimeParameter::ZERO); }                                    \
        void OnUpdateLocalParameters(const TimeParameter& time) override { Record(Call::LocalParameters, time); }      \
        void OnInjection(const TimeParameter& time, float startFrame, int count, int itemIndex, float rate) override { \
            Record(Call::Injection, time, startFrame, count, itemIndex, rate);                                         \
        }                                                                                                              \
        void OnInjectionInterpolate(const TimeParameter& time, float startFrame, int count, int itemIndex, float rate, \
                                    const Vector3&) override {                                                         \
            Record(Call::Injection, time, startFrame, count, itemIndex, rate);                                         \
        }                                                                                                              \
    };

TV2_LEAST_EMITTER(PointEmitterUnit)
TV2_LEAST_EMITTER(ConeEmitterUnit)
TV2_LEAST_EMITTER(DiskEmitterUnit)
TV2_LEAST_EMITTER(ModelEmitterUnit)
TV2_LEAST_EMITTER(SphereModelEmitterUnit)
TV2_LEAST_EMITTER(CylinderModelEmitterUnit)
TV2_LEAST_EMITTER(ConeModelEmitterUnit)
TV2_LEAST_EMITTER(BoxModelEmitterUnit)
TV2_LEAST_EMITTER(PlaneModelEmitterUnit)

#undef TV2_LEAST_EMITTER

}  // namespace MIRNCore
