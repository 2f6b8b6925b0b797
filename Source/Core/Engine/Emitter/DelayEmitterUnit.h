#pragma once
// A spawn rule's delay: a node under the unit instance whose emitter it
// serves. Once the source unit's clock reaches the fire time it fires the
// emitter once, told how late it is, and disables itself.
#include <cstdint>

#include "Core/Engine/Instance/BaseInstance.h"

namespace MIRNCore {

class EmitterUnit;
class UnitInstance;

class DelayEmitterUnit final : public BaseInstance {
public:
    DelayEmitterUnit(PackageInstance* package, const InstanceCreateParameter& parameter);

    void OnSetupUpdate() override;
    int GetType() const override { return 6; }

    UnitInstance* m_pSource;
    EmitterUnit* m_pEmitter;
    int32_t m_Item;
    int32_t m_Count;
    float m_FireTime;
};

}  // namespace MIRNCore
