#pragma once
// The host's answer to the core's light questions.
// Least form: an interface with only its lifetime now, not yet the
// directional and environment light queries.
namespace MIRNCore {

class ILightListenner {
public:
    virtual ~ILightListenner() = default;
};

}  // namespace MIRNCore
