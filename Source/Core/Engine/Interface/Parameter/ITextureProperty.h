/*
 * Declares abstract, read-only views of five kinds of texture slot and of one coordinate set, plus
 * the small record of random draws a coordinate set needs. A slot answers with flags and codes,
 * and with its texture number at a given time. A coordinate set works in two steps: InitRandom
 * fills a TextureUvSetRandomData, and GetValue later turns a time and that record into a
 * TextureUvSetData. Random state is passed in as arguments, so per-particle data stays with the
 * caller and not in the property.
 */
#pragma once
// What a particle's texture slots and coordinate sets say to the texture
// states, the shader key and the particle units. Flag and code getters
// return the stored field; parameter getters the owned record.
#include <cstdint>

#include "Core/Engine/Interface/Parameter/IParameter.h"

namespace MIRNCore {

// A particle's own draws for one coordinate set, made once by InitRandom:
// the scale curve's two, the scroll curve's two, the rotation's one.
struct TextureUvSetRandomData {
    // The fields have no initialisers, so InitRandom has to fill the record before it is handed to
    // GetValue.
    float m_Scale[2];
    float m_Scroll[2];
    float m_Rotation;
};

namespace Interface {
namespace Parameter {

// GetTextureNo(time, ...) is the package texture index a slot samples then:
// -1 none, -2 the screen copy, -3 the host's texture, else an entry of the
// slot's list.
class ITextureProperty_Color {
public:
    virtual ~ITextureProperty_Color() = default;
    virtual uint32_t GetEnable() const = 0;
    virtual uint32_t GetScreenCopyTextureEnable() const = 0;
    virtual uint32_t GetMipmapEnable() const = 0;
    virtual uint32_t GetPunchThrough() const = 0;
    virtual uint32_t GetL8Format() const = 0;
    virtual uint32_t GetUvSetNoRGB() const = 0;
    virtual uint32_t GetUvSetNoAlpha() const = 0;
    virtual uint32_t GetTextureCalculateColorType() const = 0;
    virtual uint32_t GetTextureCalculateAlphaType() const = 0;
    virtual uint32_t GetTextureFilterType() const = 0;
    virtual uint32_t GetTextureBorderUType() const = 0;
    virtual uint32_t GetTextureBorderVType() const = 0;
    virtual uint32_t GetTextureChannelShiftingType() const = 0;
    virtual uint32_t GetTextureColorScaleType() const = 0;
    virtual const IValueParameter* GetTextureNo() const = 0;
    // Signed, unlike the flag getters, because negative answers are special: test for them before
    // using the result as an index.
    virtual int GetTextureNo(const TimeParameter& time, float random, const RandomGenerator& generator) const = 0;
};

// Besides its own coordinate set, this slot carries a second set number for a mask. The six target
// flags are not packed into one value, so a caller has to ask for them one by one.
class ITextureProperty_Distortion {
public:
    virtual ~ITextureProperty_Distortion() = default;
    virtual uint32_t GetEnable() const = 0;
    virtual uint32_t GetUvSetNo() const = 0;
    virtual uint32_t GetViewEnable() const = 0;
    virtual uint32_t GetMaskEnable() const = 0;
    virtual uint32_t GetMaskUvSetNo() const = 0;
    virtual uint32_t GetTargetUvSet1Enable() const = 0;
    virtual uint32_t GetTargetUvSet2Enable() const = 0;
    virtual uint32_t GetTargetUvSet3Enable() const = 0;
    virtual uint32_t GetTargetUvSet4Enable() const = 0;
    virtual uint32_t GetTargetUvSet5Enable() const = 0;
    virtual uint32_t GetTargetUvSet6Enable() const = 0;
    virtual uint32_t GetL8Format() const = 0;
    virtual uint32_t GetTextureFilterType() const = 0;
    virtual uint32_t GetTextureBorderUType() const = 0;
    virtual uint32_t GetTextureBorderVType() const = 0;
    virtual const IValueParameter* GetTextureNo() const = 0;
    // Unlike the texture number, this has no overload taking a time, so a caller that wants the
    // value at a moment evaluates the record itself. GetOffset, GetScale and GetBlendRate follow
    // the same pattern.
    virtual const IValueParameter* GetPower() const = 0;
    virtual int GetTextureNo(const TimeParameter& time, float random, const RandomGenerator& generator) const = 0;
};

// Offers no coordinate set number, and one border code where the colour, distortion and normal
// slots have separate U and V codes.
class ITextureProperty_Palette {
public:
    virtual ~ITextureProperty_Palette() = default;
    virtual uint32_t GetEnable() const = 0;
    virtual uint32_t GetREnable() const = 0;
    virtual uint32_t GetGEnable() const = 0;
    virtual uint32_t GetBEnable() const = 0;
    virtual uint32_t GetAEnable() const = 0;
    virtual uint32_t GetROffsetEnable() const = 0;
    virtual uint32_t GetGOffsetEnable() const = 0;
    virtual uint32_t GetBOffsetEnable() const = 0;
    virtual uint32_t GetAOffsetEnable() const = 0;
    virtual uint32_t GetL8Format() const = 0;
    virtual uint32_t GetPaletteApplyTimingType() const = 0;
    virtual uint32_t GetPalettePatternType() const = 0;
    virtual uint32_t GetPaletteLightType() const = 0;
    virtual uint32_t GetTextureFilterType() const = 0;
    virtual uint32_t GetTextureBorderType() const = 0;
    virtual const IValueParameter* GetTextureNo() const = 0;
    virtual const IValueParameter* GetOffset() const = 0;
    virtual int GetTextureNo(const TimeParameter& time, float random, const RandomGenerator& generator) const = 0;
};

class ITextureProperty_Normal {
public:
    virtual ~ITextureProperty_Normal() = default;
    virtual uint32_t GetEnable() const = 0;
    virtual uint32_t GetUvSetNo() const = 0;
    virtual uint32_t GetTextureFilterType() const = 0;
    virtual uint32_t GetTextureBorderUType() const = 0;
    virtual uint32_t GetTextureBorderVType() const = 0;
    virtual const IValueParameter* GetTextureNo() const = 0;
    virtual const IValueParameter* GetScale() const = 0;
    virtual int GetTextureNo(const TimeParameter& time, float random, const RandomGenerator& generator) const = 0;
};

// Has neither a coordinate set number nor border codes, so code that treats the slots alike must
// leave those out here.
class ITextureProperty_Reflection {
public:
    virtual ~ITextureProperty_Reflection() = default;
    virtual uint32_t GetEnable() const = 0;
    virtual uint32_t GetUseApplicationTextureEnable() const = 0;
    virtual uint32_t GetTextureCalculateColorType() const = 0;
    virtual uint32_t GetTextureFilterType() const = 0;
    virtual const IValueParameter* GetTextureNo() const = 0;
    virtual const IValueParameter* GetBlendRate() const = 0;
    virtual int GetTextureNo(const TimeParameter& time, float random, const RandomGenerator& generator) const = 0;
};

class ITextureUvSet {
public:
    virtual ~ITextureUvSet() = default;
    virtual uint32_t GetUvCalculationType() const = 0;
    virtual uint32_t GetUvSRTOrderType() const = 0;
    // The caller owns the record and must keep it for as long as it calls GetValue for that
    // particle.
    virtual void InitRandom(const RandomGenerator& generator, TextureUvSetRandomData& random) const = 0;
    // The draws are read-only here, so calls with a moving time keep working from the same ones;
    // drawing again between two calls could make the curves jump.
    virtual void GetValue(const TimeParameter& time, const TextureUvSetRandomData& random,
                          const RandomGenerator& generator, TextureUvSetData& out) const = 0;
};

}  // namespace Parameter
}  // namespace Interface
}  // namespace MIRNCore
