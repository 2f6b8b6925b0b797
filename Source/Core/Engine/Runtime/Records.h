#pragma once
// The records a package holds below it. Least form: constructed and counted
// in the size pass now; the unit reads only its referenced effect name
// ("VfxF"), and nothing else is loaded yet (no particles, emitters, timeline
// items, binder keys or model buffers).
#include <cstdint>

#include "Core/Engine/Object.h"

namespace MIRNCore {
namespace Runtime {

class Particle {
public:
    // 1..13; 4 mass, 10 projection.
    uint32_t GetVariety() const { return m_Variety; }

private:
    uint32_t m_Variety = 0;
};

class Unit {
public:
    // False: the payload is malformed.
    static bool CalculateNeedMemorySize(const unsigned char* payload, uint32_t size);
    bool LoadBinary(unsigned char* payload, uint32_t size, uint32_t dataVersion, IObjectListenner* listener,
                    void* package);
    void OnDestroy(IObjectListenner*) {}

    const char* GetReferenceVfxFileName() const { return m_pReferenceVfxFileName; }
    uint32_t GetDataVersion() const { return m_DataVersion; }
    uint32_t GetParticleCount() const { return 0; }
    const Particle* GetParticle(uint32_t) const { return nullptr; }

private:
    char* m_pReferenceVfxFileName = nullptr;
    uint32_t m_DataVersion = 0;
};

class Timeline {
public:
    static bool CalculateNeedMemorySize(const unsigned char*, uint32_t) { return true; }
    bool LoadBinary(unsigned char*, uint32_t) { return true; }
    uint32_t GetItemCount() const { return 0; }
    // The effect a "VFXC" clip item names; null for other items.
    const char* GetItemReferenceVfxName(uint32_t) const { return nullptr; }
};

class Binder {
public:
    static bool CalculateNeedMemorySize(const unsigned char*, uint32_t) { return true; }
    bool LoadBinary(unsigned char*, uint32_t) { return true; }
};

class Model {
public:
    static bool CalculateNeedMemorySize(const unsigned char*, uint32_t) { return true; }
    bool LoadBinary(unsigned char*, uint32_t) { return true; }
};

}  // namespace Runtime
}  // namespace MIRNCore
