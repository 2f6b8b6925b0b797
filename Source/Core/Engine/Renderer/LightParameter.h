#pragma once
// The lights a package registers for its draw: what the effectors write and
// the renderer reads.
#include "Core/Engine/Math/Math.h"

namespace MIRNCore {

struct DirectionalLightParameter {
    Vector4 m_Ambient, m_Direction, m_Color;
};
struct AlphaLightParameter {
    float m_Values[2];  // inner radius, range out to the outer radius
};

}  // namespace MIRNCore
