#pragma once
// The root of a playing effect's instance tree, one instance-pool block.
// Least form: constructed Alive with its package, listener, seed and host
// values now, not yet the tree below it (OnCreate creates nothing, the
// frame steps do nothing).
#include <cstdint>

#include "Core/Engine/Interface/IPackage.h"
#include "Core/Engine/Math/Random.h"
#include "Core/Engine/Object.h"

namespace MIRNCore {

class PackageInstance {
public:
    PackageInstance(const Interface::IPackage* package, IInstanceListenner* listener, uint32_t seed)
        : m_pPackage(package), m_pListenner(listener), m_Random(seed) {}

    bool IsAlive() const { return m_Alive; }
    void OnCreate() {}
    void SetupUpdate(float) {}
    void Update() {}
    void UpdatePost() {}
    float GetFrameCount() const { return 0.0f; }

    const Interface::IPackage* m_pPackage;
    IInstanceListenner* m_pListenner;
    RandomGenerator m_Random;
    int32_t m_HostIdentifiers[2] = {-1, -1};
    float m_DepthBiasOffset = 0.0f;
    float m_DepthBiasScale = 1.0f;
    uint32_t m_DrawLayer = 0;
    uint32_t m_DrawnCount = 0;
    bool m_Alive = true;
};

}  // namespace MIRNCore
