#pragma once
// The effector of a unit instance: one instance-pool block owned by the
// unit, applied by the unit's update each frame and then appended to its
// package's effector list of that frame.
// Least form: the construction with its random values and the list links;
// ApplyParameter only counts its calls and does not yet compute the
// directional light or the alpha light radii.
#include <cstdint>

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

    virtual void ApplyParameter() { ++m_ApplyCount; }
    virtual void OnDebugDraw() {}

    UnitInstance* m_pOwner;
    const Interface::IUnit* m_pUnit;
    const Interface::IEffector* m_pEffector;
    const RandomGenerator* m_pRandom;
    EffectorUnit* m_pPrev;  // this frame's effector list of the package
    EffectorUnit* m_pNext;
    uint32_t m_ApplyCount = 0;
};

class DirectionalLightEffectorUnit : public EffectorUnit {
public:
    DirectionalLightEffectorUnit(UnitInstance* owner, const Interface::IEffector* effector);

    const Interface::IDirectionalLightEffector* m_pDirectionalLight;
    float m_Light[12];  // ambient rgba, direction xyz 0, colour rgb 0
    float m_AmbientRandom[5];
};

class AlphaLightEffectorUnit : public EffectorUnit {
public:
    AlphaLightEffectorUnit(UnitInstance* owner, const Interface::IEffector* effector);

    const Interface::IAlphaLightEffector* m_pAlphaLight;
    float m_RadiusInRandom;
    float m_RadiusOutRandom;
    float m_RadiusIn;
    float m_RadiusRange;
};

}  // namespace MIRNCore
