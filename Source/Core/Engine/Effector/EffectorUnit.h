#pragma once
// The effector of a unit instance: one instance-pool block owned by the
// unit, applied by the unit's update each frame and then appended to its
// package's effector list of that frame. Applying computes the light and
// registers it on the package, where the package's draw finds it.
#include <cstdint>

#include "Core/Engine/Renderer/LightParameter.h"

namespace MIRNCore {

class RandomGenerator;
class UnitInstance;
namespace Interface {
class IEffector;
class IUnit;
class IDirectionalLightEffector;
class IAlphaLightEffector;
}  // namespace Interface

class EffectorUnit {
public:
    EffectorUnit(UnitInstance* owner, const Interface::IEffector* effector);
    // The owner destroys it with InstanceAllocator::Delete.
    virtual ~EffectorUnit() = default;
    EffectorUnit(const EffectorUnit&) = delete;
    EffectorUnit& operator=(const EffectorUnit&) = delete;

    virtual void ApplyParameter() {}
    virtual void OnDebugDraw() {}

    UnitInstance* m_pOwner;
    const Interface::IUnit* m_pUnit;
    const Interface::IEffector* m_pEffector;
    const RandomGenerator* m_pRandom;
    EffectorUnit* m_pPrev;  // this frame's effector list of the package
    EffectorUnit* m_pNext;
};

class DirectionalLightEffectorUnit : public EffectorUnit {
public:
    DirectionalLightEffectorUnit(UnitInstance* owner, const Interface::IEffector* effector);
    // Direction along the owner's -Z, the owner's colour, the ambient curve.
    void ApplyParameter() override;

    const Interface::IDirectionalLightEffector* m_pDirectionalLight;
    DirectionalLightParameter m_Light;  // ambient rgba, direction xyz 0, colour rgb 0
    float m_AmbientRandom[5];
};

class AlphaLightEffectorUnit : public EffectorUnit {
public:
    AlphaLightEffectorUnit(UnitInstance* owner, const Interface::IEffector* effector);
    // The inner radius (never negative) and the range out to the outer one.
    void ApplyParameter() override;

    const Interface::IAlphaLightEffector* m_pAlphaLight;
    float m_RadiusInRandom;
    float m_RadiusOutRandom;
    AlphaLightParameter m_Radius;  // inner radius, range
};

}  // namespace MIRNCore
