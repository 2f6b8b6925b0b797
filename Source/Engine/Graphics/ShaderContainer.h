#pragma once
// The device's program cache: shader keys in memcmp order to their shader,
// one reference held per entry, guarded by one recursive mutex. It also
// remembers keys whose program failed, so a broken key is compiled once and
// not again for every particle that asks for it.
#include <cstdint>

#include "Core/Engine/Graphics/GraphicsDevice.h"
#include "Core/Engine/Graphics/ShaderCreationParameter.h"
#include "Engine/Common/Mutex.h"
#include "Engine/Common/PodArray.h"

namespace MIRNEngine {

class ShaderContainer {
public:
    ShaderContainer();
    ~ShaderContainer();
    ShaderContainer(const ShaderContainer&) = delete;
    ShaderContainer& operator=(const ShaderContainer&) = delete;

    // The cached shader with a reference added for the caller, or null.
    MIRNCore::IShader* Get(const MIRNCore::ShaderCreationParameter& key);
    // Inserts the pair and takes a reference when the key is absent; a key
    // already present keeps its program. False only when no memory is left.
    bool Push(const MIRNCore::ShaderCreationParameter& key, MIRNCore::IShader* shader);
    // Drops every entry's reference and forgets the failed keys.
    void Release();
    uint32_t GetCount() const;

    // Keys whose program could not be made.
    bool IsFailed(const MIRNCore::ShaderCreationParameter& key) const;
    // True when the key was not yet marked.
    bool MarkFailed(const MIRNCore::ShaderCreationParameter& key);

private:
    struct Entry {
        MIRNCore::ShaderCreationParameter Key;
        MIRNCore::IShader* Shader;
    };
    // Index of the first entry not below the key.
    uint32_t LowerBound(const MIRNCore::ShaderCreationParameter& key) const;
    uint32_t FailedLowerBound(const MIRNCore::ShaderCreationParameter& key) const;

    PodArray<Entry> m_Entries;
    PodArray<MIRNCore::ShaderCreationParameter> m_Failed;
    Mutex m_Mutex;
};

}  // namespace MIRNEngine
