#pragma once
// The emitter kinds that emit from a model's vertices or a model-like shape:
// mesh, sphere, cylinder, cone, box and plane.
// Least form: they record their set-up, local parameter and injection calls
// and run the base timeline; not yet their shapes, vertex choices and
// injection modes.
#include <cstdint>

#include "Core/Engine/Emitter/EmitterUnit.h"

namespace MIRNCore {

class RecordingEmitterUnit : public EmitterUnit {
public:
    struct Call {
        enum eKind : uint8_t { Setup, LocalParameters, Injection };
        eKind kind;
        uint32_t serial;  // over every emitter, so calls of two emitters order
        TimeParameter time;
        float startFrame;
        int count;
        int item;
        float rate;
    };
    static constexpr int kCallLogSize = 16;

    RecordingEmitterUnit(UnitInstance* owner, const Interface::IEmitter* emitter) : EmitterUnit(owner, emitter) {}

    void OnSetupUpdate() override {
        Record(Call::Setup, TimeParameter::ZERO);
        UpdateTimeline();
    }
    void OnUpdateLocalParameters(const TimeParameter& time) override { Record(Call::LocalParameters, time); }
    void OnInjection(const TimeParameter& time, float startFrame, int count, int itemIndex, float rate) override {
        Record(Call::Injection, time, startFrame, count, itemIndex, rate);
    }
    void OnInjectionInterpolate(const TimeParameter& time, float startFrame, int count, int itemIndex, float rate,
                                const Vector3&) override {
        Record(Call::Injection, time, startFrame, count, itemIndex, rate);
    }

    int GetCallCount() const { return m_CallCount; }
    const Call& GetCall(int i) const { return m_Calls[i % kCallLogSize]; }
    int CountCalls(Call::eKind kind) const;
    void Record(Call::eKind kind, const TimeParameter& time, float startFrame = 0.0f, int count = 0, int item = 0,
                float rate = 0.0f);

private:
    Call m_Calls[kCallLogSize] = {};
    int m_CallCount = 0;
    static uint32_t s_CallSerial;
};

#define TV2_LEAST_EMITTER(Kind)                                                                                 \
    class Kind : public RecordingEmitterUnit {                                                                  \
    public:                                                                                                     \
        Kind(UnitInstance* owner, const Interface::IEmitter* emitter) : RecordingEmitterUnit(owner, emitter) {} \
    };

TV2_LEAST_EMITTER(ModelEmitterUnit)
TV2_LEAST_EMITTER(SphereModelEmitterUnit)
TV2_LEAST_EMITTER(CylinderModelEmitterUnit)
TV2_LEAST_EMITTER(ConeModelEmitterUnit)
TV2_LEAST_EMITTER(BoxModelEmitterUnit)
TV2_LEAST_EMITTER(PlaneModelEmitterUnit)

#undef TV2_LEAST_EMITTER

}  // namespace MIRNCore
