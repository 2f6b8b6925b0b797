/*
 * Prepares and evaluates what particle kinds share when drawn: colour, alpha values, depth bias,
 * texture-stage randoms and draw transforms. The constructor reads the particle's settings once,
 * sorts transforms, colour and alpha into off, constant or animated, and stores a matching
 * member-function pointer for each. Per-frame calls then go straight through those pointers and
 * don't test the settings again. The pointers and the transform and colour data live in a draw
 * work block that the unit allocates and frees, while the alpha and texture randoms sit in the
 * unit itself. Calls through the block need that allocation to have succeeded.
 */
#include "Core/Engine/Particle/ParticleUnit.h"

#include "Core/Engine/Particle/GeometryJob.h"

#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Core/Engine/Engine.h"
#include "Core/Engine/Instance/PackageInstance.h"
#include "Core/Engine/Instance/UnitInstance.h"
#include "Core/Engine/Interface/IParticle.h"
#include "Core/Engine/Math/FloatToInteger.h"
#include "Core/Engine/Renderer/Renderer.h"

namespace MIRNCore {

uint32_t g_ParticleDoubleDrawCount = 0;

namespace {

// The values act as base-3 digits of the transform index described at m_SRTIndex, so they must
// stay 0, 1 and 2. A constant size, no rotation and an animated position give 1 x 9 + 0 x 3 + 2 =
// 11.
constexpr uint8_t kModeDisable = 0, kModeConst = 1, kModeAlways = 2;
constexpr uint32_t kModelVariety = 5;
constexpr uint32_t kProjectionVariety = 10;

// A missing parameter yields 0 without touching the generator.
float Init(const Interface::Parameter::IValueParameter* p, const RandomGenerator& r) {
    return p != nullptr ? p->InitRandom(r) : 0.0f;
}

}  // namespace

void ConvertColor(VertexColor& out, const Vector4& in) {
#if defined(__SSE2__)
    // Four lanes at once: max with 0 first turns NaN into 0, as the scalar
    // form does; the clamped range never overflows the truncation.
    __m128 c = _mm_mul_ps(_mm_set_ps(in.w, in.z, in.y, in.x), _mm_set1_ps(1000.0f));
    c = _mm_min_ps(_mm_max_ps(c, _mm_setzero_ps()), _mm_set1_ps(10000.0f));
    const __m128i i = _mm_cvttps_epi32(c);
    // Packing narrows to signed 16 bits, and the 10000 ceiling lies below 32767, so its saturation
    // never alters a value. Input x sits in the lowest lane, so the low eight bytes are r, g, b, a
    // in memory order and only they are copied. An input of (1, 0.5, -2, 20) gives 1000, 500, 0,
    // 10000.
    const __m128i packed = _mm_packs_epi32(i, i);
    std::memcpy(&out, &packed, sizeof out);
#else
    const float v[4] = {in.x, in.y, in.z, in.w};
    int16_t* o[4] = {&out.r, &out.g, &out.b, &out.a};
    for (int i = 0; i < 4; ++i) {
        float c = v[i] * 1000.0f;
        // NaN fails both tests and goes to 0 through the conversion.
        if (c < 0.0f) c = 0.0f;
        if (c > 10000.0f) c = 10000.0f;
        *o[i] = int16_t(FloatToInteger<int32_t>(c));
    }
#endif
}

// Indexed by the particle's depth offset compute type, so the order of the entries is part of the
// data's meaning. In the suffix, an o in first place adds the particle's own bias, in second place
// multiplies by the unit's largest scale, and in third place by the camera distance factor.
const ParticleDrawWork::DepthProc ParticleUnit::pGetDepthBiasTable[5] = {
    &ParticleUnit::GetDepthBias_xxx, &ParticleUnit::GetDepthBias_oxx, &ParticleUnit::GetDepthBias_oox,
    &ParticleUnit::GetDepthBias_oxo, &ParticleUnit::GetDepthBias_ooo};

// Neutral procedures go in first and are replaced feature by feature, so an early return for a
// null particle still leaves a callable block. The InitRandom calls share one generator and run in
// a fixed order: size, rotation, position, colour, alpha, texture stages, UV sets. Moving one may
// change the random values that later features receive.
ParticleUnit::ParticleUnit(UnitInstance* unitInstance, const Interface::IParticle* particle)
    : m_pUnitInstance(unitInstance),
      m_pUnit(unitInstance->m_pUnitData),
      m_pParticle(particle),
      m_pShader(particle != nullptr ? particle->GetShader() : nullptr) {
    m_pDrawWork = static_cast<ParticleDrawWork*>(InstanceAllocator::Allocate(sizeof(ParticleDrawWork)));
    // This points at the package's own generator, which therefore has to outlive the unit.
    m_pRandom = &unitInstance->m_pPackage->m_Random;
    m_TextureStageMask = 0;
    m_RenderState = 0;
    std::memset(static_cast<void*>(&m_TextureStateBlock), 0, sizeof m_TextureStateBlock);
    // The unit stays constructed but has no procedures to call, so GetDepthBias, ApplyDrawColor
    // and the like must not be used on it. The alive test keeps an instance that has already
    // stopped from being switched again.
    if (m_pDrawWork == nullptr) {
        if (unitInstance->IsAlive()) unitInstance->SwitchToDisable();
        return;
    }
    // The block is raw storage on which no constructor runs, so it is cleared here and then given
    // its non-zero defaults by hand.
    std::memset(static_cast<void*>(m_pDrawWork), 0, sizeof *m_pDrawWork);
    ParticleDrawWork& w = *m_pDrawWork;
    // Identity matrices, unit size and zero angles are what a feature keeps unless its mode turns
    // out to be constant.
    w.m_SizeMatrix = w.m_RotateMatrix = Matrix3x4::IDENTITY;
    w.m_Size = Vector3::ONE;
    w.m_Rotate = w.m_Position = Vector3::ZERO;
    w.m_pApplyDrawColorProc = &ParticleUnit::ApplyDrawColor_Disable_LightOff;
    w.m_pGetAlphaOffsetProc = &ParticleUnit::GetAlphaOffset_Disable;
    w.m_pGetAlphaTestThresholdProc = &ParticleUnit::GetAlphaTestThreshold_Disable;
    w.m_pGetDepthBiasProc = &ParticleUnit::GetDepthBias_xxx;
    w.m_pApplyDrawSRTProc = pApplyDrawSRTProcTbl[0];
    SelectTransformProcs(kModeDisable, kModeDisable, kModeDisable);
    w.m_pTextureNoUpdateProc = pTextureNoUpdateProcTbl[0];
    w.m_pModelTexturePropertyProc = pModelTexturePropertyProcTbl[0];
    w.m_pShapeTexturePropertyProc = pShapeTexturePropertyProcTbl[0];
    // The colour, alpha and depth defaults installed above never read m_pParticle, so they work
    // without one.
    if (particle == nullptr) return;
    const Interface::IParticle& p = *particle;
    const RandomGenerator& random = *m_pRandom;

    // Size, rotation and position: off, constant or animated.
    auto mode = [&](uint32_t on, const Interface::Parameter::IAxis3FunctionCurve* c, float* randoms, Vector3& value) {
        // A switched-on flag with no curve counts as off. Randoms are taken before the fixed-value
        // test because even a fixed curve is evaluated with them. Only the constant case writes to
        // value; an animated curve leaves the default there and is evaluated later.
        if (on == 0 || c == nullptr) return kModeDisable;
        c->InitRandom(random, randoms);
        if (!c->IsFixedValue()) return kModeAlways;
        c->GetValue(TimeParameter::ZERO, randoms, random, &value.x);
        return kModeConst;
    };
    const uint8_t size = mode(p.GetParameter_DrawSize(), p.GetDrawSize(), w.m_SizeRandom, w.m_Size);
    // The constant scale goes on the diagonal once, here, so it need not be rebuilt each frame.
    // The vector form is kept beside it.
    if (size == kModeConst) {
        w.m_SizeMatrix.m[0][0] = w.m_Size.x;
        w.m_SizeMatrix.m[1][1] = w.m_Size.y;
        w.m_SizeMatrix.m[2][2] = w.m_Size.z;
    }
    const uint8_t rotate = mode(p.GetParameter_DrawRotate(), p.GetDrawRotate(), w.m_RotateRandom, w.m_Rotate);
    if (rotate == kModeConst) BuildRotateMatrix(w.m_RotateMatrix, w.m_Rotate);
    const uint8_t position = mode(p.GetParameter_DrawPosition(), p.GetDrawPosition(), w.m_PositionRandom, w.m_Position);
    SelectTransformProcs(size, rotate, position);

    // With both rates at 0 the factor computed in Light is 1, so the LightOff variants give the
    // same colour without the work.
    const bool lit = p.GetApplyLightDirectional() > 0 || p.GetApplyLightEnvironment() > 0;
    if (p.GetParameter_DrawColor() == 0 || p.GetDrawColor() == nullptr) {
        w.m_pApplyDrawColorProc =
            lit ? &ParticleUnit::ApplyDrawColor_Disable_LightOn : &ParticleUnit::ApplyDrawColor_Disable_LightOff;
    } else {
        p.GetDrawColor()->InitRandom(random, w.m_ColorRandom);
        if (p.GetDrawColor()->IsFixedValue()) {
            w.m_pApplyDrawColorProc =
                lit ? &ParticleUnit::ApplyDrawColor_Const_LightOn : &ParticleUnit::ApplyDrawColor_Const_LightOff;
            // A fixed colour is evaluated a single time, with the randoms just taken, and is only
            // multiplied afterwards.
            p.GetDrawColor()->GetValue(TimeParameter::ZERO, w.m_ColorRandom, random, &w.m_Color.x);
        } else {
            w.m_pApplyDrawColorProc =
                lit ? &ParticleUnit::ApplyDrawColor_Always_LightOn : &ParticleUnit::ApplyDrawColor_Always_LightOff;
        }
    }

    // The model and projection shaders read the offset as a float register,
    // not as a vertex byte: their values stay unscaled.
    const bool model =
        p.GetParticleVarietyType() == kModelVariety || p.GetParticleVarietyType() == kProjectionVariety;
    if (p.GetParameter_AlphaOffset() != 0 && p.GetAlphaOffset() != nullptr) {
        const Interface::Parameter::IValueParameter& a = *p.GetAlphaOffset();
        m_AlphaOffsetRandom = a.InitRandom(random);
        if (a.IsFixedValue()) {
            w.m_pGetAlphaOffsetProc = &ParticleUnit::GetAlphaOffset_Const;
            const float v = a.GetValue(TimeParameter::ZERO, m_AlphaOffsetRandom, random);
            // For shapes the offset is mapped so that -1 to 1 fills 0 to 254 and fits a vertex
            // byte: -1 gives 0, 0 gives 127, and 0.5 gives 190.5 before integer conversion.
            // GetAlphaOffset_AlwaysShape applies the same mapping to animated values, so the two
            // must change together.
            m_AlphaOffset = model ? v : 127.0f + 127.0f * v;
        } else {
            w.m_pGetAlphaOffsetProc =
                model ? &ParticleUnit::GetAlphaOffset_AlwaysModel : &ParticleUnit::GetAlphaOffset_AlwaysShape;
        }
    }
    if (p.GetParameter_AlphaTest() != 0 && p.GetAlphaTestThreshold() != nullptr) {
        const Interface::Parameter::IValueParameter& a = *p.GetAlphaTestThreshold();
        m_AlphaTestThresholdRandom = a.InitRandom(random);
        if (a.IsFixedValue()) {
            w.m_pGetAlphaTestThresholdProc = &ParticleUnit::GetAlphaTestThreshold_Const;
            m_AlphaTestThreshold = a.GetValue(TimeParameter::ZERO, m_AlphaTestThresholdRandom, random);
        } else {
            w.m_pGetAlphaTestThresholdProc = &ParticleUnit::GetAlphaTestThreshold_Always;
        }
    }
    // Types past the table take no term but the package's.
    const uint32_t depth = p.GetDepthOffsetComputeType();
    w.m_pGetDepthBiasProc = pGetDepthBiasTable[depth < 5 ? depth : 0];

    uint8_t animated = 0;
    // Fills the render state, texture states and both masks by reference, so it has to come before
    // the table lookups and the stage loop below.
    p.GetRenderAndTextureStatus(m_RenderState, m_TextureStateBlock, animated, m_TextureStageMask);
    // Distortion2 never selects a shape procedure; normal and reflection
    // take no part in the index.
    w.m_pShapeTexturePropertyProc = pShapeTexturePropertyProcTbl[(m_TextureStageMask >> 3) & 7u];
    // Dropping the three colour bits leaves five stage bits, an index from 0 to 31 that cannot
    // leave the 32-entry table. A mask of 0x28, Distortion1 and Palette, gives 5.
    w.m_pModelTexturePropertyProc = pModelTexturePropertyProcTbl[m_TextureStageMask >> 3];
    // Being eight bits wide, the value always falls inside the 256-entry table.
    w.m_pTextureNoUpdateProc = pTextureNoUpdateProcTbl[animated];
    // Bits are visited from low to high, which also fixes the order in which stages take their
    // randoms. A stage whose bit is clear, or whose property is null, keeps the 0 from its member
    // initialiser.
    for (int bit = 0; bit < 8; ++bit) {
        if ((m_TextureStageMask & (1u << bit)) == 0) continue;
        switch (bit) {
            case 0:
            case 1:
            case 2: {
                const Interface::Parameter::ITextureProperty_Color* c = bit == 0   ? p.GetTextureProperty_Color1()
                                                                        : bit == 1 ? p.GetTextureProperty_Color2()
                                                                                   : p.GetTextureProperty_Color3();
                if (c != nullptr) m_ColorTextureNoRandom[bit] = Init(c->GetTextureNo(), random);
                break;
            }
            case 3:
            case 4: {
                const Interface::Parameter::ITextureProperty_Distortion* d =
                    bit == 3 ? p.GetTextureProperty_Distortion1() : p.GetTextureProperty_Distortion2();
                if (d == nullptr) break;
                (bit == 3 ? m_Distortion1TextureNoRandom : m_Distortion2TextureNoRandom) =
                    Init(d->GetTextureNo(), random);
                (bit == 3 ? m_Distortion1PowerRandom : m_Distortion2PowerRandom) = Init(d->GetPower(), random);
                break;
            }
            case 5:
                if (const Interface::Parameter::ITextureProperty_Palette* t = p.GetTextureProperty_Palette()) {
                    m_PaletteTextureNoRandom = Init(t->GetTextureNo(), random);
                    m_PaletteOffsetRandom = Init(t->GetOffset(), random);
                }
                break;
            case 6:
                if (const Interface::Parameter::ITextureProperty_Normal* t = p.GetTextureProperty_Normal()) {
                    m_NormalTextureNoRandom = Init(t->GetTextureNo(), random);
                    m_NormalScaleRandom = Init(t->GetScale(), random);
                }
                break;
            // Only bit 7 gets here, since bits 0 to 6 have their own cases.
            default:
                if (const Interface::Parameter::ITextureProperty_Reflection* t = p.GetTextureProperty_Reflection()) {
                    m_ReflectionTextureNoRandom = Init(t->GetTextureNo(), random);
                    m_ReflectionBlendRateRandom = Init(t->GetBlendRate(), random);
                }
                break;
        }
    }
    // A count of 7 reaches the six sets the record holds.
    const uint32_t sets = p.GetTextureUvSetCount() < 6 ? p.GetTextureUvSetCount() : 6;
    // UpdateUvSets passes record i back to set i on every evaluation, so the index pairing must be
    // kept.
    for (uint32_t i = 0; i < sets; ++i) {
        if (const Interface::Parameter::ITextureUvSet* set = p.GetTextureUvSet(int(i)))
            set->InitRandom(random, m_UvSetRandom[i]);
    }
    m_UvReverseSRT = uint8_t(p.GetUvReverseSRTFlag());
}

ParticleUnit::~ParticleUnit() {
    // The block is released the way it was obtained, as raw storage without a destructor call.
    InstanceAllocator::Deallocate(m_pDrawWork);
    m_pDrawWork = nullptr;
}

void ParticleUnit::ApplyParameter(RenderParameterShape& shape, const TimeParameter& time) {
    // Bytes 0 and 1 are left as they are. The procedure called here returns an already scaled
    // offset for shapes.
    shape.m_Bytes[2] = uint8_t(FloatToInteger<uint32_t>((this->*m_pDrawWork->m_pGetAlphaOffsetProc)(time)));
    shape.m_Bytes[3] = uint8_t(FloatToInteger<uint32_t>((this->*m_pDrawWork->m_pGetAlphaTestThresholdProc)(time)));
}

void ParticleUnit::UpdateTextureStatus(RenderParameterShape& shape, const TimeParameter& time) {
    (this->*m_pDrawWork->m_pTextureNoUpdateProc)(time);
    (this->*m_pDrawWork->m_pShapeTexturePropertyProc)(time, shape);
}

// ---- colour

void ParticleUnit::Light(Vector4& out) const {
    const PackageInstance& package = *m_pUnitInstance->m_pPackage;
    const float d = float(m_pParticle->GetApplyLightDirectional()) * 0.01f;
    const float e = float(m_pParticle->GetApplyLightEnvironment()) * 0.01f;
    float* c[3] = {&out.x, &out.y, &out.z};
    for (int i = 0; i < 3; ++i) {
        // Written out, the factor is 1 + d x (directional - 1) + e x environment, so d fades the
        // directional light in from neutral while the environment light is added on top. With
        // rates 50 and 100, directional 0.6 and environment 0.3, it is 0.3 - 0.5 + 1 + 0.3 = 1.1.
        // Alpha is not lit.
        float factor = (package.m_DirectionalLightData[i] * d - d) + 1.0f;
        factor = factor + e * package.m_EnvironmentLightData[i];
        *c[i] *= factor;
    }
}

void ParticleUnit::ApplyDrawColor_Disable_LightOff(Vector4& out, const Vector4& base, const TimeParameter&) {
    out = base;
}
// All four products are formed before out is assigned, so out and base may be the same vector.
void ParticleUnit::ApplyDrawColor_Const_LightOff(Vector4& out, const Vector4& base, const TimeParameter&) {
    const Vector4& c = m_pDrawWork->m_Color;
    out = {c.x * base.x, c.y * base.y, c.z * base.z, c.w * base.w};
}
// The randoms taken at construction are passed in again on each call, so the unit doesn't pick new
// ones from frame to frame.
void ParticleUnit::ApplyDrawColor_Always_LightOff(Vector4& out, const Vector4& base, const TimeParameter& time) {
    Vector4 c;
    m_pParticle->GetDrawColor()->GetValue(time, m_pDrawWork->m_ColorRandom, *m_pRandom, &c.x);
    out = {c.x * base.x, c.y * base.y, c.z * base.z, c.w * base.w};
}
// Light scales out in place, so the unlit colour has to be written first. The LightOn variants are
// selected only once the particle is known to be non-null, which Light relies on.
void ParticleUnit::ApplyDrawColor_Disable_LightOn(Vector4& out, const Vector4& base, const TimeParameter& time) {
    ApplyDrawColor_Disable_LightOff(out, base, time);
    Light(out);
}
void ParticleUnit::ApplyDrawColor_Const_LightOn(Vector4& out, const Vector4& base, const TimeParameter& time) {
    ApplyDrawColor_Const_LightOff(out, base, time);
    Light(out);
}
void ParticleUnit::ApplyDrawColor_Always_LightOn(Vector4& out, const Vector4& base, const TimeParameter& time) {
    ApplyDrawColor_Always_LightOff(out, base, time);
    Light(out);
}

// ---- alpha

float ParticleUnit::GetAlphaOffset_AlwaysShape(const TimeParameter& time) {
    return 127.0f + m_pParticle->GetAlphaOffset()->GetValue(time, m_AlphaOffsetRandom, *m_pRandom) * 127.0f;
}
float ParticleUnit::GetAlphaOffset_AlwaysModel(const TimeParameter& time) {
    return m_pParticle->GetAlphaOffset()->GetValue(time, m_AlphaOffsetRandom, *m_pRandom);
}
float ParticleUnit::GetAlphaTestThreshold_Always(const TimeParameter& time) {
    return m_pParticle->GetAlphaTestThreshold()->GetValue(time, m_AlphaTestThresholdRandom, *m_pRandom);
}

// ---- depth bias

float ParticleUnit::PackageBias() const {
    const PackageInstance& package = *m_pUnitInstance->m_pPackage;
    // The package scale applies to the particle's bias alone, not to the package offset: offset
    // 0.1, bias 2 and scale 0.5 give 1.1.
    return package.m_DepthBiasOffset + m_pParticle->GetDepthBias() * package.m_DepthBiasScale;
}

float ParticleUnit::DistanceFactor() const {
    const Renderer::WorkData* r = Renderer::m_pWorkData;
    // Without a camera position, the distance is measured from the world origin.
    const Vector3 eye = r != nullptr && r->m_pCameraPosition != nullptr ? *r->m_pCameraPosition : Vector3::ZERO;
    const Vector3 t = m_pUnitInstance->GetWorldMatrix().Row(3);
    const float q = (eye.x - t.x) * (eye.x - t.x) + (eye.y - t.y) * (eye.y - t.y) + (eye.z - t.z) * (eye.z - t.z);
    int32_t i;
    std::memcpy(&i, &q, sizeof i);
    i &= 0x7FFFFFFF;
    // Approximates a square root by halving the float's exponent and mantissa bits relative to
    // those of 1.0. A squared distance of 4 (0x40800000) becomes 0x40000000, exactly 2, while 2
    // becomes 1.5 instead of 1.414, about 6 percent high. Below 1.0 the difference is negative, so
    // the shift has to be arithmetic.
    i = ((i - 0x3F800000) >> 1) + 0x3F800000;
    float root;
    std::memcpy(&root, &i, sizeof root);
    const float d = m_pParticle->GetDepthBiasDistanceScale() * root;
    // The floor of 1 means distance can enlarge the bias but never shrink it. With a distance
    // scale of 0.25, distance 16 gives 4, while distance 2 gives 0.5 and is raised to 1.
    return d < 1.0f ? 1.0f : d;
}

namespace {
// Compares signed values, not magnitudes: (-3, 1, 2) gives 2.
float LargestScale(UnitInstance& u) {
    Vector3 s;
    u.GetGlobalScale(s);
    float m = s.x;
    if (s.y >= m) m = s.y;
    if (m < s.z) m = s.z;
    return m;
}
}  // namespace

float ParticleUnit::GetDepthBias_xxx() { return m_pUnitInstance->m_pPackage->m_DepthBiasOffset; }
float ParticleUnit::GetDepthBias_oxx() { return PackageBias(); }
// The scale multiplies the whole sum from PackageBias, so the package offset grows with the unit
// too.
float ParticleUnit::GetDepthBias_oox() { return PackageBias() * LargestScale(*m_pUnitInstance); }
float ParticleUnit::GetDepthBias_oxo() { return PackageBias() * DistanceFactor(); }
// Both multipliers apply together: a package bias of 2, a largest scale of 3 and a distance factor
// of 4 give 24.
float ParticleUnit::GetDepthBias_ooo() { return (PackageBias() * LargestScale(*m_pUnitInstance)) * DistanceFactor(); }

}  // namespace MIRNCore
