// What the engine derives once per particle at load: its texture states and
// the key of its program.
#include "Core/Engine/Engine.h"
#include "Core/Engine/Graphics/ShaderCreationParameter.h"
#include "Core/Engine/Interface/IParticle.h"
#include "Core/Engine/Renderer/TextureState.h"
#include "Core/Engine/Runtime/ParticleKinds.h"
#include "Core/Engine/Runtime/Parameter/ValueParameter.h"
#include "Core/Engine/TimeParameter.h"

namespace MIRNCore {
namespace {

using Interface::IParticle;

constexpr uint32_t kSamplerMipmap = 1u << 6;

uint32_t MassGeometryType(const IParticle& p) {
    const Runtime::MassParticle* mass = p.GetMassParticle();
    return mass != nullptr ? mass->GetGeometryType() : 0;
}

// The layers a variety draws with: colour 1 and the palette for the point
// kinds, every layer for models, the colour layers, the first distortion
// and the palette for the shape kinds.
uint32_t LayerMask(const IParticle& p) {
    // Bit i stands for layer i of LayerOf: 0 to 2 colour, 3 and 4 distortion, 5 palette, 6 normal,
    // 7 reflection. So 0x21 is bits 0 and 5, and 0x2F is bits 0 to 3 and 5. Varieties 0, 1 and
    // above 13 use no layer, nor does a mass particle whose type is not 2, 3 or 4.
    const uint32_t variety = p.GetParticleVarietyType();
    switch (variety) {
        case 2:
        case 3: return 0x21;
        case 4: {
            const uint32_t type = MassGeometryType(p);
            return type >= 2 && type <= 4 ? 0x21 : 0;
        }
        case 5: return 0xFF;
        default: return variety >= 6 && variety <= 13 ? 0x2F : 0;
    }
}

uint32_t Sampler(uint32_t filter, uint32_t borderU, uint32_t borderV, uint32_t mipmap) {
    // Packs the filter into bits 0-1, the borders into bits 2-3 and 4-5 and the mipmap flag into
    // bit 6; larger values are cut to two bits. Sampler(1, 2, 1, 1) is 1 + 8 + 16 + 64 = 89, or
    // 0x59.
    return (filter & 3u) | (borderU & 3u) << 2 | (borderV & 3u) << 4 | (mipmap != 0 ? kSamplerMipmap : 0u);
}

// One layer as the texture state reads it.
struct Layer {
    bool enabled;
    uint32_t sampler;
    const Interface::Parameter::IValueParameter* textureNo;
    // The property types differ between layers, so the property travels as void* and pick casts it
    // back. The two must agree on the type, which LayerOf ensures by pairing each property with
    // PickAtZero of its own interface.
    int (*pick)(const void* property, float random, const RandomGenerator& generator);
    const void* property;
};

template <typename P>
int PickAtZero(const void* property, float random, const RandomGenerator& generator) {
    return static_cast<const P*>(property)->GetTextureNo(TimeParameter::ZERO, random, generator);
}

// Gathers one layer's settings whatever its interface. Colours bring their own mipmap flag,
// distortion, normal and reflection always set it, and the palette never does. The palette uses
// its single border type for both axes, and reflection passes 0 for both.
Layer LayerOf(const IParticle& p, uint32_t i) {
    using namespace Interface::Parameter;
    switch (i) {
        case 0:
        case 1:
        case 2: {
            const ITextureProperty_Color* c = i == 0   ? p.GetTextureProperty_Color1()
                                              : i == 1 ? p.GetTextureProperty_Color2()
                                                       : p.GetTextureProperty_Color3();
            return {c->GetEnable() != 0,
                    Sampler(c->GetTextureFilterType(), c->GetTextureBorderUType(), c->GetTextureBorderVType(),
                            c->GetMipmapEnable()),
                    c->GetTextureNo(), &PickAtZero<ITextureProperty_Color>, c};
        }
        case 3:
        case 4: {
            const ITextureProperty_Distortion* d =
                i == 3 ? p.GetTextureProperty_Distortion1() : p.GetTextureProperty_Distortion2();
            return {d->GetEnable() != 0,
                    Sampler(d->GetTextureFilterType(), d->GetTextureBorderUType(), d->GetTextureBorderVType(), 1),
                    d->GetTextureNo(), &PickAtZero<ITextureProperty_Distortion>, d};
        }
        case 5: {
            const ITextureProperty_Palette* t = p.GetTextureProperty_Palette();
            return {t->GetEnable() != 0,
                    Sampler(t->GetTextureFilterType(), t->GetTextureBorderType(), t->GetTextureBorderType(), 0),
                    t->GetTextureNo(), &PickAtZero<ITextureProperty_Palette>, t};
        }
        case 6: {
            const ITextureProperty_Normal* n = p.GetTextureProperty_Normal();
            return {n->GetEnable() != 0,
                    Sampler(n->GetTextureFilterType(), n->GetTextureBorderUType(), n->GetTextureBorderVType(), 1),
                    n->GetTextureNo(), &PickAtZero<ITextureProperty_Normal>, n};
        }
        default: {
            const ITextureProperty_Reflection* r = p.GetTextureProperty_Reflection();
            return {r->GetEnable() != 0, Sampler(r->GetTextureFilterType(), 0, 0, 1), r->GetTextureNo(),
                    &PickAtZero<ITextureProperty_Reflection>, r};
        }
    }
}

const RandomGenerator& EngineRandom() {
    return Engine::m_pWorkData != nullptr ? Engine::m_pWorkData->random
                                          : Runtime::Parameter::ValueParameter::DefaultGenerator();
}

// A single-channel texture's channel shifting, folded onto the forms that
// mean something for one channel.
uint32_t L8ChannelShifting(uint32_t shift) {
    // Values from 21 up pass unchanged; 4, 8 and 14 become 21, 5 to 7 become 5, 10 to 13 and 17 to
    // 20 become 11, and the rest (0 to 3, 9, 15, 16) become 1. Shifts that fold together, such as
    // 12 and 18, then give the same key field.
    if (shift >= 21) return shift;
    switch (shift) {
        case 4:
        case 8:
        case 14: return 21;
        case 5:
        case 6:
        case 7: return 5;
        default: return (shift >= 10 && shift <= 13) || (shift >= 17 && shift <= 20) ? 11 : 1;
    }
}

uint32_t ChannelShifting(const Interface::Parameter::ITextureProperty_Color& c) {
    const uint32_t shift = c.GetTextureChannelShiftingType();
    return c.GetL8Format() ? L8ChannelShifting(shift) : shift;
}

void FillPalette(ShaderCreationParameter& k, const Interface::Parameter::ITextureProperty_Palette& t) {
    k.SetPaletteEnable(t.GetEnable());
    // Here and in the other fill functions a disabled texture stops after its enable field. The
    // rest stay at their cleared values, so leftover settings of an unused texture do not split
    // the key.
    if (!t.GetEnable()) return;
    k.SetPaletteApplyTiming(t.GetPaletteApplyTimingType());
    k.SetPaletteLight(t.GetPaletteLightType() & 1u);
    k.SetPaletteL8(t.GetL8Format());
    const uint32_t pattern = t.GetPalettePatternType();
    k.SetPalettePattern(pattern);
    auto only = [&k](uint32_t r, uint32_t g, uint32_t b, uint32_t ro, uint32_t go, uint32_t bo) {
        k.SetPaletteREnable(r), k.SetPaletteGEnable(g), k.SetPaletteBEnable(b);
        k.SetPaletteROffset(ro), k.SetPaletteGOffset(go), k.SetPaletteBOffset(bo);
    };
    switch (pattern) {
        case 0:
            k.SetPaletteREnable(t.GetREnable());
            k.SetPaletteGEnable(t.GetGEnable());
            k.SetPaletteBEnable(t.GetBEnable());
            k.SetPaletteAEnable(t.GetAEnable());
            // An offset counts only with its channel: GetREnable 0 and GetROffsetEnable 1 give 0,
            // so an idle offset does not change the key.
            k.SetPaletteROffset(t.GetREnable() & t.GetROffsetEnable());
            k.SetPaletteGOffset(t.GetGEnable() & t.GetGOffsetEnable());
            k.SetPaletteBOffset(t.GetBEnable() & t.GetBOffsetEnable());
            k.SetPaletteAOffset(t.GetAEnable() & t.GetAOffsetEnable());
            break;
        // The fixed patterns read one colour channel whatever the property's enables say: red for
        // 1, 5, 9 and 10, green for 2 and 6, blue for 3 and 7, none for 4 and 8.
        case 1:
        case 5:
        case 9:
        case 10: only(1, 0, 0, t.GetROffsetEnable(), 0, 0); break;
        case 2:
        case 6: only(0, 1, 0, 0, t.GetGOffsetEnable(), 0); break;
        case 3:
        case 7: only(0, 0, 1, 0, 0, t.GetBOffsetEnable()); break;
        case 4:
        case 8: only(0, 0, 0, 0, 0, 0); break;
        default: break;
    }
    // The same patterns part again by alpha: off for 1, 2, 3 and 9, on for 5, 6, 7 and 10. Pattern
    // 6 thus ends with green and alpha. Patterns 4 and 8 leave alpha as it was cleared, and
    // pattern 0 has set its own above.
    if (pattern == 1 || pattern == 2 || pattern == 3 || pattern == 9) {
        k.SetPaletteAEnable(0);
        k.SetPaletteAOffset(0);
    } else if (pattern == 5 || pattern == 6 || pattern == 7 || pattern == 10) {
        k.SetPaletteAEnable(1);
        k.SetPaletteAOffset(t.GetAOffsetEnable());
    }
}

// Colour texture 2 or 3 (index 0 or 1): the same fields at their own bits.
void FillColor(ShaderCreationParameter& k, uint32_t which, const Interface::Parameter::ITextureProperty_Color& c) {
    using F = ShaderCreationParameter;
    const F::eField first = which == 0 ? F::eField_Color2Enable : F::eField_Color3Enable;
    // The numbers below are offsets from the texture's enable field, so both textures share one
    // list: set(7, ...) writes the channel shifting at eField_Color2Enable + 7 or
    // eField_Color3Enable + 7.
    auto set = [&k, first](uint32_t offset, uint32_t value) { k.Set(F::eField(first + offset), value); };
    set(0, c.GetEnable());
    if (!c.GetEnable()) return;
    set(1, c.GetScreenCopyTextureEnable());
    set(2, c.GetPunchThrough());
    set(3, c.GetUvSetNoRGB());
    set(4, c.GetUvSetNoAlpha());
    set(5, c.GetTextureCalculateColorType());
    set(6, c.GetTextureCalculateAlphaType());
    set(7, ChannelShifting(c));
    set(8, c.GetTextureColorScaleType());  // two bits in the key
}

void FillDistortion(ShaderCreationParameter& k, uint32_t which,
                    const Interface::Parameter::ITextureProperty_Distortion& d) {
    using F = ShaderCreationParameter;
    const F::eField first = which == 0 ? F::eField_Distortion1Enable : F::eField_Distortion2Enable;
    auto set = [&k, first](uint32_t offset, uint32_t value) { k.Set(F::eField(first + offset), value); };
    set(0, d.GetEnable());
    if (!d.GetEnable()) return;
    set(1, d.GetViewEnable());
    set(2, d.GetUvSetNo());
    set(3, d.GetMaskEnable());
    set(4, d.GetMaskUvSetNo());
    const uint32_t targets[6] = {d.GetTargetUvSet1Enable(), d.GetTargetUvSet2Enable(), d.GetTargetUvSet3Enable(),
                                 d.GetTargetUvSet4Enable(), d.GetTargetUvSet5Enable(), d.GetTargetUvSet6Enable()};
    for (uint32_t s = 0; s < 6; ++s) k.SetDistortionTarget(which, s, targets[s]);
    set(11, d.GetL8Format());
}

}  // namespace

// The key's field order is relied on by FillColor and FillDistortion.
static_assert(ShaderCreationParameter::eField_Color2ColorScale == ShaderCreationParameter::eField_Color2Enable + 8 &&
                  ShaderCreationParameter::eField_Color3ColorScale == ShaderCreationParameter::eField_Color3Enable + 8,
              "colour texture fields in key order");
// These checks pin the distance from the first field to the last. A swap of fields in between
// would still compile, so the enum and the offsets in the fill functions have to be changed
// together.
static_assert(ShaderCreationParameter::eField_Distortion1L8 == ShaderCreationParameter::eField_Distortion1Enable + 11 &&
                  ShaderCreationParameter::eField_Distortion2L8 == ShaderCreationParameter::eField_Distortion2Enable + 11,
              "distortion fields in key order");

// Settles at load what does not vary later. With colour 1 and the palette on and a varying colour
// number, enabledMask is 0x21 and dynamicMask is 0x01, and only slot 5 gets its texture here.
// dynamicMask is always a subset of enabledMask.
void Engine::CreateTextureState(TextureState* states, uint8_t& dynamicMask, uint8_t& enabledMask,
                                const Interface::IParticle* particle, const Interface::IPackage* package) {
    const bool label = package != nullptr && package->GetLabelTextureEnable();
    dynamicMask = 0;
    enabledMask = 0;
    // Samplers are cleared for all slots, but m_pTexture is written only for enabled layers that
    // are not dynamic; in the others it keeps the value it came with.
    for (uint32_t i = 0; i < kTextureSlotCount; ++i) states[i].m_Sampler = 0;
    const uint32_t layers = LayerMask(*particle);
    const RandomGenerator& random = EngineRandom();
    for (uint32_t i = 0; i < kTextureSlotCount; ++i) {
        if ((layers & (1u << i)) == 0) continue;
        const Layer layer = LayerOf(*particle, i);
        if (!layer.enabled) continue;
        enabledMask = uint8_t(enabledMask | (1u << i));
        states[i].m_Sampler = layer.sampler;
        // Label textures change while the package lives, but only on the
        // colour layers.
        if (!layer.textureNo->IsFixedValue() || (i <= 2 && label)) {
            dynamicMask = uint8_t(dynamicMask | (1u << i));
            continue;
        }
        // A fixed number does not change with time, so the value at time zero holds for the whole
        // life. Without a package there is nothing to look the index up in and the texture is
        // null.
        const int index = layer.pick(layer.property, layer.textureNo->InitRandom(random), random);
        states[i].m_pTexture = package != nullptr ? package->GetTexture(index) : nullptr;
    }
    // Done after the loop because the layers have set the flag by then: a sampler of 0x59 becomes
    // 0x19 for this variety.
    if (particle->GetParticleVarietyType() == 10)
        for (uint32_t i = 0; i < kTextureSlotCount; ++i) states[i].m_Sampler &= ~kSamplerMipmap;
}

// Builds the key from a cleared state and lets later steps override earlier ones, so the order
// matters: general flags, variety exceptions, coordinate sets, textures, then the variety's own
// settings. Variety 0 returns with the cleared key.
void Engine::CreateShaderCreationParameter(ShaderCreationParameter& k, const Interface::IPackage* package,
                                           const Interface::IParticle* particle) {
    k.Clear();
    const IParticle& p = *particle;
    const uint32_t variety = p.GetParticleVarietyType();
    if (variety == 0) return;
    const uint32_t massType = MassGeometryType(p);

    // Coordinate sets, texture class and vertex kind by variety.
    uint32_t uvSets = 0, textureClass = 0, vertexKind = 1;
    // textureClass is a level that the blocks below test with >=: 1 takes colour 1 and the
    // palette, 2 adds colours 2 and 3 and both distortions, 3 adds normal and reflection. Variety
    // 5 gets 3, so it passes through all three blocks.
    switch (variety) {
        case 1: break;
        case 2: textureClass = 1, vertexKind = 0; break;
        case 3: uvSets = 1, textureClass = 1; break;
        case 4:
            // Mass types 3 and 4 get one coordinate set, class 2 and vertex kind 1; type 2 gets no
            // set, class 1 and kind 0. The other types have neither sets nor textures, with kind 1
            // for types 0 and 1 and kind 0 above 4.
            uvSets = massType == 3 || massType == 4 ? 1 : 0;
            textureClass = massType == 2 ? 1 : massType == 3 || massType == 4 ? 2 : 0;
            vertexKind = massType == 2 ? 0 : massType <= 4 ? 1 : 0;
            break;
        case 5:
        case 13: uvSets = p.GetTextureUvSetCount(), textureClass = 3, vertexKind = 2; break;
        case 10: uvSets = p.GetTextureUvSetCount(), textureClass = 2, vertexKind = 3; break;
        case 11: vertexKind = 0; break;
        default: uvSets = p.GetTextureUvSetCount(), textureClass = 2; break;  // 6, 7, 8, 9, 12
    }
    // Varieties above 13 fell into the default case, so its class and set count are taken back;
    // vertex kind 1 stays.
    if (variety > 13) textureClass = 0, uvSets = 0;
    k.SetUvSetCount(uvSets);
    k.SetVertexKind(vertexKind);

    const bool reversedDepth = m_pWorkData != nullptr && m_pWorkData->parameter.ReverseDepthTest != 0;
    const bool fog = m_pWorkData != nullptr && m_pWorkData->parameter.pFogParameterCallback != nullptr;
    k.SetPasteFarClip(p.GetPasteFarClip());
    k.SetPasteFarClipZero(p.GetPasteFarClip() && reversedDepth);
    k.SetLinearWorkFlow(package != nullptr && package->GetLinearWorkFlow());
    k.SetApplyFog(package != nullptr && package->GetApplyFog());
    k.SetAlphaOffsetEnable(p.GetParameter_AlphaOffset());
    k.SetSoftParticle(p.GetSoftParticle());
    k.SetAlphaLight(p.GetAlphaLight());
    k.SetOutputAlphaOne(p.GetOutputAlphaOne());
    k.SetAlphaTest(p.GetParameter_AlphaTest());
    k.SetSmoothAlphaTest(p.GetParameter_SmoothAlphaTest());
    k.SetFastAlphaTest(p.GetParameter_AlphaTest() && p.GetFastAlphaTest());

    k.SetOutputColorAlphaControl(ShaderCreationParameter::OutputColorAlphaControlFromDrawMode(p.GetDrawModeType()));
    // The package's wish for fog counts only if the engine has a fog callback; this has to follow
    // the SetApplyFog above, which it overrules.
    if (!fog) k.SetApplyFog(0);

    // These varieties drop the general alpha offset and alpha test set above. Mass particles drop
    // the offset too, but take the alpha test from their own record.
    if (variety == 1 || variety == 2 || variety == 10 || variety == 11) {
        k.SetAlphaOffsetEnable(0);
        k.SetAlphaTest(0);
    } else if (variety == 4) {
        const Runtime::MassParticle* mass = p.GetMassParticle();
        k.SetAlphaOffsetEnable(0);
        k.SetAlphaTest(mass != nullptr ? mass->GetAlphaTestEnable() : 0);
    }

    // Sets not in use read as 1, the same as sets that are not of calculation type 1. With two
    // sets of types 1 and 0 the six fields become 0, 1, 1, 1, 1, 1.
    for (uint32_t s = 0; s < 6; ++s) k.SetUvSetNotScreen(s, 1);
    for (uint32_t s = uvSets < 6 ? uvSets : 6; s-- > 0;)
        k.SetUvSetNotScreen(s, p.GetTextureUvSet(int(s))->GetUvCalculationType() != 1 ? 1 : 0);

    if (textureClass >= 1) {
        const Interface::Parameter::ITextureProperty_Color& c = *p.GetTextureProperty_Color1();
        k.SetColor1Enable(c.GetEnable());
        if (c.GetEnable()) {
            // With vertex kind 0 the screen copy and coordinate set fields stay cleared, even if
            // the property carries values for them.
            if (vertexKind != 0) {
                k.SetColor1ScreenCopy(c.GetScreenCopyTextureEnable());
                k.SetColor1UvSetNoRGB(c.GetUvSetNoRGB());
                k.SetColor1UvSetNoAlpha(c.GetUvSetNoAlpha());
            }
            k.SetColor1PunchThrough(c.GetPunchThrough());
            k.SetColor1ChannelShifting(ChannelShifting(c));
            k.SetColor1ColorScale(c.GetTextureColorScaleType());
        }
        FillPalette(k, *p.GetTextureProperty_Palette());
    }
    if (textureClass >= 2) {
        FillColor(k, 0, *p.GetTextureProperty_Color2());
        FillColor(k, 1, *p.GetTextureProperty_Color3());
        FillDistortion(k, 0, *p.GetTextureProperty_Distortion1());
        FillDistortion(k, 1, *p.GetTextureProperty_Distortion2());
    }
    if (textureClass >= 3) {
        const Interface::Parameter::ITextureProperty_Normal& n = *p.GetTextureProperty_Normal();
        k.SetNormalMapEnable(n.GetEnable());
        if (n.GetEnable()) k.SetNormalMapUvSetNo(n.GetUvSetNo());
        const Interface::Parameter::ITextureProperty_Reflection& r = *p.GetTextureProperty_Reflection();
        k.SetReflectionEnable(r.GetEnable());
        if (r.GetEnable()) k.SetReflectionCalculateColor(r.GetTextureCalculateColorType());
    }

    k.SetUseDirectionalLightScene(package != nullptr && package->GetUseDirectionalLightScene());
    k.SetUseDirectionalLightVFX(package != nullptr && package->GetUseDirectionalLightVFX());

    switch (variety) {
        case 2:
            if (const Runtime::SimpleParticle* s = p.GetSimpleParticle()) k.SetLightingEnable(s->GetLightingEnable());
            break;
        case 4:
            if (const Runtime::MassParticle* m = p.GetMassParticle()) k.SetLightingEnable(m->GetLightingEnable());
            break;
        case 5:
            if (const Runtime::ModelParticle* m = p.GetModelParticle()) {
                k.SetMorphingEnable(m->GetMorphingEnable());
                k.SetFalloffType(m->GetFalloffType());
                k.SetVertexColorConvert(m->GetVertexColorConvertType());
                k.SetLightingEnable(m->GetLightingEnable());
                if (m->GetLightingEnable()) k.SetPhysicalBasedLight(m->GetPhysicalBasedLightEnable());
                k.SetStretchNormal(m->GetStretchNormal());
                k.SetStretchSpeed(m->GetStretchSpeed());
            }
            break;
        case 10:
            if (const Runtime::ProjectionParticle* r = p.GetProjectionParticle())
                k.SetProjectionMapType(r->GetProjectionMapType());
            break;
        case 11:
            if (const Runtime::SpriteParticle* s = p.GetSpriteParticle()) k.SetLightingEnable(s->GetLightingEnable());
            // A sprite always samples its first colour texture, plainly.
            k.SetColor1Enable(1);
            // Texture class 0 skipped the colour 1 block for this variety, so the particle's own
            // colour 1 settings never reach the key.
            k.SetColor1ScreenCopy(0);
            k.SetColor1PunchThrough(0);
            k.SetColor1UvSetNoRGB(0);
            k.SetColor1UvSetNoAlpha(0);
            k.SetColor1ChannelShifting(0);
            k.SetColor1ColorScale(0);
            break;
        case 13:
            // Variety 13 shares the models' coordinate sets, textures and vertex kind, but sets
            // just lighting and falloff here; morphing and the other model fields stay cleared.
            if (const Runtime::BuiltInModelParticle* b = p.GetBuiltInModelParticle()) {
                k.SetLightingEnable(b->GetLightingEnable());
                k.SetFalloffType(b->GetFalloffType());
            }
            break;
        default: break;
    }
    // Runs last, on the complete key; a field set after it would escape it.
    k.Canonicalize();
}

}  // namespace MIRNCore
