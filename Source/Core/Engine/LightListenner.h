#pragma once
// The host's answer to the core's light questions: the package roots ask
// for their directional and environment light every few frames.
// Least form: the lifetime and the directional and environment light
// queries now, not yet the point lights.
#include <cstdint>

#include "Core/Engine/Math/Math.h"

namespace MIRNCore {

class ILightListenner {
public:
    virtual ~ILightListenner() = default;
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
