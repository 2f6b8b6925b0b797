#pragma once
// The single light listener through which the core asks for the scene's
// directional and environment light.
// Least form: keeps the directional and ambient colours the host sets per
// view now, not yet answers the core's light queries.
#include <cstdint>

#include "Core/Engine/LightListenner.h"
#include "Engine/Common/Atomic.h"

namespace MIRNEngine {

class Listenner : public MIRNCore::ILightListenner {
public:
    Listenner() : m_ReferenceCount(1) {}
    int32_t AddReference() { return m_ReferenceCount.Increment(); }
    // At zero the listener is destroyed through the engine's allocator.
    int32_t Release();

    void SetDirectionalColor(const float* rgb);
    void SetAmbientColor(const float* rgb);
    const float* GetDirectionalColor() const { return m_DirectionalColor; }
    const float* GetAmbientColor() const { return m_AmbientColor; }

private:
    Atomic m_ReferenceCount;
    float m_DirectionalColor[3] = {1.0f, 1.0f, 1.0f};
    float m_AmbientColor[3] = {0.0f, 0.0f, 0.0f};
};

}  // namespace MIRNEngine
