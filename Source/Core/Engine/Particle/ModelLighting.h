#pragma once
// The pixel-stage records of the model kinds, laid out register by register
// as the model shader reads them, and the falloff and specular evaluations
// both kinds share.
#include <cmath>
#include <cstdint>

#include "Core/Engine/Math/Math.h"
#include "Core/Engine/Particle/TextureTransform.h"
#include "Core/Engine/TimeParameter.h"

namespace MIRNCore {

class RandomGenerator;
class ITexture;

// g_PS_FalloffParameter[0..3]: begin colour, end colour, axis (x, y, z),
// (coefficient, offset, -, -).
struct PS_FalloffParameter {
    Vector4 m_ColorBegin;
    Vector4 m_ColorEnd;
    Vector4 m_Axis;
    Vector4 m_Coefficient;
};
static_assert(sizeof(PS_FalloffParameter) == 64, "four registers");

// g_PS_SpecularParameter: (roughness^4, metallic, fresnel at normal
// incidence, reflection mip level).
struct PS_MaterialParameter {
    Vector4 m_Value;
};
static_assert(sizeof(PS_MaterialParameter) == 16, "one register");

// Falloff types the shader knows; anything else draws without falloff.
enum eModelFalloff : uint8_t { eModelFalloff_None, eModelFalloff_Eye, eModelFalloff_Axis };
inline eModelFalloff ModelFalloffOf(uint32_t type) {
    if (type == 1 || type == 2) return eModelFalloff_Eye;
    if (type == 3 || type == 4) return eModelFalloff_Axis;
    return eModelFalloff_None;
}

// (0, 0, -1) turned about X by a, Y by b, Z by c, then mapped by the world
// matrix as a direction: no translation, no normalising.
inline void FalloffAxis(Vector4& out, const float angle[3], const Matrix3x4& world) {
    const float ca = std::cos(angle[0]), sa = std::sin(angle[0]);
    const float cb = std::cos(angle[1]), sb = std::sin(angle[1]);
    const float cc = std::cos(angle[2]), sc = std::sin(angle[2]);
    const float k = (-ca) * sb;
    const float dx = -(sc * sa) + k * cc;
    const float dy = cc * sa + k * sc;
    const float dz = (-ca) * cb;
    const float(&m)[4][3] = world.m;
    out.x = (dy * m[1][0] + dx * m[0][0]) + dz * m[2][0];
    out.y = (dy * m[1][1] + dx * m[0][1]) + dz * m[2][1];
    out.z = (dy * m[1][2] + dx * m[0][2]) + dz * m[2][2];
}

// The colours, coefficient and offset of a falloff; the unit holds the
// random data under the same names for both kinds.
template <typename Unit, typename Record>
void EvaluateFalloff(const Unit& u, const Record& r, const TimeParameter& time, PS_FalloffParameter& out) {
    const RandomGenerator& g = *u.m_pRandom;
    r.GetFalloffColorBegin()->GetValue(time, u.m_FalloffColorBeginRandom, g, &out.m_ColorBegin.x);
    r.GetFalloffColorEnd()->GetValue(time, u.m_FalloffColorEndRandom, g, &out.m_ColorEnd.x);
    out.m_Coefficient.x = r.GetFalloffCoefficient()->GetValue(time, u.m_FalloffCoefficientRandom, g);
    out.m_Coefficient.y = r.GetFalloffOffset()->GetValue(time, u.m_FalloffOffsetRandom, g);
}

template <typename Unit, typename Record>
void EvaluateFalloffAxis(const Unit& u, const Record& r, const TimeParameter& time, const Matrix3x4& world,
                         PS_FalloffParameter& out) {
    EvaluateFalloff(u, r, time, out);
    float angle[3];
    r.GetFalloffDirection()->GetValue(time, u.m_FalloffDirectionRandom, *u.m_pRandom, angle);
    FalloffAxis(out.m_Axis, angle, world);
}

// The falloff random data, drawn in the order the records are read.
template <typename Unit, typename Record>
void InitFalloffRandom(Unit& u, const Record& r) {
    const RandomGenerator& g = *u.m_pRandom;
    r.GetFalloffColorBegin()->InitRandom(g, u.m_FalloffColorBeginRandom);
    r.GetFalloffColorEnd()->InitRandom(g, u.m_FalloffColorEndRandom);
    r.GetFalloffDirection()->InitRandom(g, u.m_FalloffDirectionRandom);
    u.m_FalloffCoefficientRandom = r.GetFalloffCoefficient()->InitRandom(g);
    u.m_FalloffOffsetRandom = r.GetFalloffOffset()->InitRandom(g);
}

// The reflection texture's mip range: surfaces - 1, 0 without a texture.
float ReflectionMipRange(const ITexture* reflection);

// The eye position the model shader reads, as a whole register.
const Vector4* ModelEyePosition();

}  // namespace MIRNCore
