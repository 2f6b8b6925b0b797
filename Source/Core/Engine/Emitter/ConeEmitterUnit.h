#pragma once
// The cone emitter: random directions inside a cone around the emitter's Y
// axis, each unit starting a random distance out along its direction.
#include "Core/Engine/Emitter/EmitterUnit.h"

namespace MIRNCore {
namespace Interface {
class IConeEmitter;
}

class ConeEmitterUnit : public EmitterUnit {
public:
    ConeEmitterUnit(UnitInstance* owner, const Interface::IEmitter* emitter);
    void OnSetupUpdate() override;
    void OnUpdateLocalParameters(const TimeParameter& time) override;
    void OnInjection(const TimeParameter& time, float elapsed, int count, int item, float speedScale) override;
    void OnInjectionInterpolate(const TimeParameter& time, float elapsed, int count, int item, float speedScale,
                                const Vector3& point) override;
    void OnDebugDraw() override {}

    const Interface::IConeEmitter* m_pConeData;
    float m_InjectionSpeedRandom;
    float m_AngleInRandom, m_AngleOutRandom;
    float m_RadiusInRandom, m_RadiusOutRandom;
    float m_AngleIn, m_AngleOut;  // radians from the axis
    float m_RadiusIn, m_RadiusOut;

private:
    void UpdateShape(const TimeParameter& time);
    void Emit(const TimeParameter& time, float elapsed, int count, int item, float speedScale, const Vector3* point);
};

}  // namespace MIRNCore
