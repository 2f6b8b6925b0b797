/*
 * Waits on the source unit's clock, not its own, and leaves the emitter to bring the late children
 * up to date.
 */
#include "Core/Engine/Emitter/DelayEmitterUnit.h"

#include "Core/Engine/Emitter/EmitterUnit.h"
#include "Core/Engine/Instance/UnitInstance.h"

namespace MIRNCore {

DelayEmitterUnit::DelayEmitterUnit(PackageInstance* package, const InstanceCreateParameter& parameter)
    : BaseInstance(package, parameter, eRotationOrderType_XYZ, eTransformOrderType_SRT),
      m_pSource(nullptr),
      m_pEmitter(nullptr),
      m_Item(0),
      m_Count(0),
      m_FireTime(0.0f) {}

void DelayEmitterUnit::OnSetupUpdate() {
    if (m_pSource == nullptr || m_pEmitter == nullptr) {
        if (IsAlive()) SwitchToDisable();
        return;
    }
    const TimeParameter& time = m_pSource->GetTime();
    // With a fire time of 10 and a clock at 12.5, the emitter is told 2.5 frames have passed.
    if (time.frame < m_FireTime) return;
    m_pEmitter->OnInjection(time, time.frame - m_FireTime, m_Count, m_Item, 1.0f);
    if (IsAlive()) SwitchToDisable();
}

}  // namespace MIRNCore
