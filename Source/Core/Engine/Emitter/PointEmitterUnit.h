/*
 * Emits units from a single position, with both injection calls feeding one private routine that
 * aims by the rotation last refreshed in set-up or a local-parameter update.
 */
#pragma once
// The point emitter: every unit leaves the owner's position along the
// emitter's rotated Z axis.
#include "Core/Engine/Emitter/EmitterUnit.h"

namespace MIRNCore {
namespace Interface {
class IPointEmitter;
}

class PointEmitterUnit : public EmitterUnit {
public:
    PointEmitterUnit(UnitInstance* owner, const Interface::IEmitter* emitter);
    void OnSetupUpdate() override;
    void OnUpdateLocalParameters(const TimeParameter& time) override;
    void OnInjection(const TimeParameter& time, float elapsed, int count, int item, float speedScale) override;
    void OnInjectionInterpolate(const TimeParameter& time, float elapsed, int count, int item, float speedScale,
                                const Vector3& point) override;
    void OnDebugDraw() override {}

    const Interface::IPointEmitter* m_pPointData;
    // Drawn once at construction, then handed to every evaluation of the speed.
    float m_InjectionSpeedRandom;

private:
    // A null `point` starts at the owner's position.
    void Emit(const TimeParameter& time, float elapsed, int count, int item, float speedScale, const Vector3* point);
};

}  // namespace MIRNCore
