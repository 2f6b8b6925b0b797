#pragma once
// The host's answer to the core's light questions: the package roots ask
// for their directional and environment light every few frames.
#include <cstdint>

#include "Core/Engine/Math/Math.h"

namespace MIRNCore {

// One point light as the host gives it; fixed-width, eight floats.
struct PointLightParameter {
    float m_Position[3];
    float m_Range;
    float m_Color[3];
    float m_Intensity;
};
static_assert(sizeof(PointLightParameter) == 32, "eight floats");

class ILightListenner {
public:
    virtual ~ILightListenner() = default;
    // The bodies are a listener without lights that nobody counts.
    virtual int32_t Release() { return 1; }
    virtual int32_t AddReference() { return 1; }
    virtual uint32_t GetPointLightCount() { return 0; }
    virtual bool GetPointLightData(uint32_t index, PointLightParameter& out, void*& handle) {
        (void)index, (void)out;
        handle = nullptr;
        return false;
    }
    virtual bool GetPointLightData(void* handle, PointLightParameter& out) {
        (void)handle, (void)out;
        return false;
    }
    // Four floats into out; false when the host has no such light (out is
    // then left as it was, which is all a listener without lights does).
    virtual bool GetDirectionalLightData(uint32_t type, const Vector3& position, float* out) {
        (void)type, (void)position, (void)out;
        return false;
    }
    virtual bool GetEnvironmentLightData(uint32_t type, const Vector3& position, float* out) {
        (void)type, (void)position, (void)out;
        return false;
    }
};

}  // namespace MIRNCore
