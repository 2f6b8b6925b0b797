#pragma once
// The disk emitter: units start on random points of a ring around the owner
// (weighted towards the outer radius) and leave along the disk's normal.
#include "Core/Engine/Emitter/EmitterUnit.h"

namespace MIRNCore {
namespace Interface {
class IDiskEmitter;
}

class DiskEmitterUnit : public EmitterUnit {
public:
    DiskEmitterUnit(UnitInstance* owner, const Interface::IEmitter* emitter);
    void OnSetupUpdate() override;
    void OnUpdateLocalParameters(const TimeParameter& time) override;
    void OnInjection(const TimeParameter& time, float elapsed, int count, int item, float speedScale) override;
    void OnInjectionInterpolate(const TimeParameter& time, float elapsed, int count, int item, float speedScale,
                                const Vector3& point) override;
    void OnDebugDraw() override {}

    const Interface::IDiskEmitter* m_pDiskData;
    float m_InjectionSpeedRandom;
    float m_RadiusInRandom, m_RadiusOutRandom;
    float m_RadiusIn, m_RadiusOut;

private:
    void UpdateShape(const TimeParameter& time);
    void Emit(const TimeParameter& time, float elapsed, int count, int item, float speedScale, const Vector3* point);
};

}  // namespace MIRNCore
