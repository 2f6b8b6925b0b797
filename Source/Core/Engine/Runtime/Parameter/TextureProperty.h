/*
 * Turns the texture part of a particle's binary data into objects that answer by shifting and
 * masking. The five slot classes share TexturePropertyBase and differ in their static kLayout,
 * their getters and the second value parameter they hand to Read. CalculateNeedMemorySize goes
 * over the const bytes for the sizing pass, then LoadBinary fills the word, TextureNo, the list
 * and that parameter; the getters mean something only after this. The GetTextureNo overload that
 * takes a time turns TextureNo into a list entry. TextureUvSet stands apart from the base, with
 * two axis curves, a rotation and one byte of flags.
 */
#pragma once
// A particle's texture slots (three colour textures, two distortions, the
// palette, the normal and the reflection map) and its coordinate sets. Each
// slot keeps its codes in one packed word and picks an entry of its list of
// package texture indexes over time. Read-only once loaded.
#include <cstdint>

#include "Core/Engine/Interface/Parameter/ITextureProperty.h"
#include "Core/Engine/Object.h"
#include "Core/Engine/Runtime/Parameter/AxisFunctionCurve.h"
#include "Core/Engine/Runtime/Parameter/ValueParameter.h"

namespace MIRNCore {
namespace Runtime {
namespace Parameter {

// The reader every slot shares: a bit field per code tag, "TxNo", one more
// value parameter and "List". False: a malformed chunk list.
struct TexturePropertyLayout {
    // Ties a chunk tag to the place of its code in the packed word. A getter finds the field again
    // by literal numbers, so a row's bit and width have to agree with the Bits call that reads it;
    // changing one side alone makes the getter return parts of a neighbouring field.
    struct Row {
        uint32_t tag;
        uint8_t bit, width;
    };
    // A plain pointer and a count: the layout does not own the rows, so they must live as long as
    // the layout is used.
    const Row* rows;
    uint32_t rowCount;
    // Goes together with the second argument of Read: the colour slot passes null there, the other
    // four slots pass the address of their own member.
    uint32_t parameterTag;  // 0: the slot has no second value parameter
    uint8_t listSizeBit;    // where the 8-bit list size sits in the word
    // When false, the size is kept in m_ListSize and listSizeBit is not looked at by ListSize.
    bool listSizeInWord;
    bool colour;  // the older "CST" chunk
};

// The list entry a slot samples: -1 without a list, the one entry without
// evaluating, else TextureNo + 0.5 truncated, wrapped into the list.
int PickTextureListEntry(const int8_t* list, uint32_t size, const ValueParameter& textureNo,
                         const TimeParameter& time, float random, const RandomGenerator& generator);

// State and reading code common to the slots. It has no virtual methods; the slots get their
// virtual interface from the other base class, and the data members stay protected so that a
// slot's getters can reach them.
class TexturePropertyBase {
public:
    // Static, since the sizing pass runs before there is an object to fill. It has to be given the
    // same layout and the same bytes as the later Read, or the measured size does not fit what the
    // load takes.
    static bool CalculateNeedMemorySize(const TexturePropertyLayout& layout, const unsigned char* data, uint32_t size);

protected:
    // The data is not const here, unlike in the sizing pass. A null second means the slot has no
    // further value parameter.
    bool Read(const TexturePropertyLayout& layout, unsigned char* data, uint32_t size, IObjectListenner* listener,
              ValueParameter* second);
    // Shifts the field down to bit 0 and masks off what lies above it. With the word 0x1A0,
    // Bits(5, 3) is (0x1A0 >> 5) & 7 = 13 & 7 = 5. The width must stay below 32, because shifting
    // 1u by 32 is undefined.
    uint32_t Bits(uint32_t bit, uint32_t width) const { return (m_Word >> bit) & ((1u << width) - 1u); }
    // Hides where the size is stored, so a slot with the size in its word and one with a separate
    // byte can be asked the same way. Both forms hold 8 bits, which limits a list to 255 entries.
    uint32_t ListSize(const TexturePropertyLayout& layout) const {
        return layout.listSizeInWord ? Bits(layout.listSizeBit, 8) : m_ListSize;
    }

    // Picks a position in the list, not a package texture index; the index is the list entry found
    // at that position.
    ValueParameter m_TextureNo;
    // Signed bytes, so the highest package index an entry can hold is 127. Null until a list is
    // loaded. The class has no destructor that frees it, and a copied slot points to the same
    // list.
    int8_t* m_pTextureList = nullptr;
    // With nothing loaded every field reads 0, except in the palette slot, whose constructor
    // presets some bits.
    uint32_t m_Word = 0;
    uint8_t m_ListSize = 0;  // the colour slot's own byte
};

// The colour fields fill bits 0 to 30, which leaves one free bit in the word. An 8-bit list size
// has no room there, and so this slot uses the separate byte.
class TextureProperty_Color final : public Interface::Parameter::ITextureProperty_Color, public TexturePropertyBase {
public:
    static const TexturePropertyLayout kLayout;
    static bool CalculateNeedMemorySize(const unsigned char* data, uint32_t size) {
        return TexturePropertyBase::CalculateNeedMemorySize(kLayout, data, size);
    }
    bool LoadBinary(unsigned char* data, uint32_t size, IObjectListenner* listener) {
        return Read(kLayout, data, size, listener, nullptr);
    }

    uint32_t GetEnable() const override { return Bits(0, 1); }
    uint32_t GetScreenCopyTextureEnable() const override { return Bits(1, 1); }
    uint32_t GetMipmapEnable() const override { return Bits(2, 1); }
    uint32_t GetPunchThrough() const override { return Bits(3, 1); }
    uint32_t GetL8Format() const override { return Bits(4, 1); }
    // Colour and alpha have their own coordinate set numbers, three bits each, so they can be
    // sampled with different coordinates.
    uint32_t GetUvSetNoRGB() const override { return Bits(5, 3); }
    uint32_t GetUvSetNoAlpha() const override { return Bits(8, 3); }
    uint32_t GetTextureCalculateColorType() const override { return Bits(11, 3); }
    uint32_t GetTextureCalculateAlphaType() const override { return Bits(14, 3); }
    // The getters follow the interface's order, not the word's: the two border fields at bits 17
    // and 19 come before the filter at bit 21.
    uint32_t GetTextureFilterType() const override { return Bits(21, 2); }
    uint32_t GetTextureBorderUType() const override { return Bits(17, 2); }
    uint32_t GetTextureBorderVType() const override { return Bits(19, 2); }
    uint32_t GetTextureChannelShiftingType() const override { return Bits(23, 5); }
    uint32_t GetTextureColorScaleType() const override { return Bits(28, 3); }
    const Interface::Parameter::IValueParameter* GetTextureNo() const override { return &m_TextureNo; }
    // -2 whenever the slot samples the screen copy.
    int GetTextureNo(const TimeParameter& time, float random, const RandomGenerator& generator) const override;
    // Reads the byte directly instead of going through ListSize(kLayout).
    uint32_t GetTextureListSize() const { return m_ListSize; }
};

// The fields end at bit 20. Six separate target bits, 8 to 13, let one distortion slot act on
// several coordinate sets at once; they are independent flags, not a number.
class TextureProperty_Distortion final : public Interface::Parameter::ITextureProperty_Distortion,
                                         public TexturePropertyBase {
public:
    static const TexturePropertyLayout kLayout;
    static bool CalculateNeedMemorySize(const unsigned char* data, uint32_t size) {
        return TexturePropertyBase::CalculateNeedMemorySize(kLayout, data, size);
    }
    bool LoadBinary(unsigned char* data, uint32_t size, IObjectListenner* listener) {
        // Read fills m_Power from the chunk named by the layout's parameterTag.
        return Read(kLayout, data, size, listener, &m_Power);
    }

    uint32_t GetEnable() const override { return Bits(0, 1); }
    uint32_t GetUvSetNo() const override { return Bits(1, 3); }
    uint32_t GetViewEnable() const override { return 0; }  // no stored field
    uint32_t GetMaskEnable() const override { return Bits(4, 1); }
    uint32_t GetMaskUvSetNo() const override { return Bits(5, 3); }
    uint32_t GetTargetUvSet1Enable() const override { return Bits(8, 1); }
    uint32_t GetTargetUvSet2Enable() const override { return Bits(9, 1); }
    uint32_t GetTargetUvSet3Enable() const override { return Bits(10, 1); }
    uint32_t GetTargetUvSet4Enable() const override { return Bits(11, 1); }
    uint32_t GetTargetUvSet5Enable() const override { return Bits(12, 1); }
    uint32_t GetTargetUvSet6Enable() const override { return Bits(13, 1); }
    uint32_t GetL8Format() const override { return Bits(14, 1); }
    uint32_t GetTextureFilterType() const override { return Bits(19, 2); }
    uint32_t GetTextureBorderUType() const override { return Bits(15, 2); }
    uint32_t GetTextureBorderVType() const override { return Bits(17, 2); }
    const Interface::Parameter::IValueParameter* GetTextureNo() const override { return &m_TextureNo; }
    const Interface::Parameter::IValueParameter* GetPower() const override { return &m_Power; }
    // The size has to come from ListSize, since this slot's count may sit in the word. The random
    // argument is the offset drawn earlier for TextureNo; the generator serves parameters that
    // draw anew at each evaluation.
    int GetTextureNo(const TimeParameter& time, float random, const RandomGenerator& generator) const override {
        return PickTextureListEntry(m_pTextureList, ListSize(kLayout), m_TextureNo, time, random, generator);
    }
    uint32_t GetTextureListSize() const { return ListSize(kLayout); }

private:
    ValueParameter m_Power;
};

class TextureProperty_Palette final : public Interface::Parameter::ITextureProperty_Palette,
                                      public TexturePropertyBase {
public:
    static const TexturePropertyLayout kLayout;
    // Every channel and offset enable starts on.
    TextureProperty_Palette() { m_Word = 0x1FEu; }
    static bool CalculateNeedMemorySize(const unsigned char* data, uint32_t size) {
        return TexturePropertyBase::CalculateNeedMemorySize(kLayout, data, size);
    }
    bool LoadBinary(unsigned char* data, uint32_t size, IObjectListenner* listener) {
        return Read(kLayout, data, size, listener, &m_Offset);
    }

    uint32_t GetEnable() const override { return Bits(0, 1); }
    // Bits 1 to 8 are the ones the constructor presets: 0x1FE is 1 1111 1110 in binary, so the
    // four channels and four offsets start at 1 while bit 0, the slot's own enable, starts at 0.
    uint32_t GetREnable() const override { return Bits(1, 1); }
    uint32_t GetGEnable() const override { return Bits(2, 1); }
    uint32_t GetBEnable() const override { return Bits(3, 1); }
    uint32_t GetAEnable() const override { return Bits(4, 1); }
    uint32_t GetROffsetEnable() const override { return Bits(5, 1); }
    uint32_t GetGOffsetEnable() const override { return Bits(6, 1); }
    uint32_t GetBOffsetEnable() const override { return Bits(7, 1); }
    uint32_t GetAOffsetEnable() const override { return Bits(8, 1); }
    uint32_t GetL8Format() const override { return Bits(9, 1); }
    uint32_t GetPaletteApplyTimingType() const override { return Bits(10, 2); }
    uint32_t GetPalettePatternType() const override { return Bits(12, 4); }
    uint32_t GetPaletteLightType() const override { return Bits(16, 3); }
    uint32_t GetTextureFilterType() const override { return Bits(21, 2); }
    // One border code for the whole palette, where the colour, distortion and normal slots keep
    // separate codes for U and V.
    uint32_t GetTextureBorderType() const override { return Bits(19, 2); }
    const Interface::Parameter::IValueParameter* GetTextureNo() const override { return &m_TextureNo; }
    const Interface::Parameter::IValueParameter* GetOffset() const override { return &m_Offset; }
    int GetTextureNo(const TimeParameter& time, float random, const RandomGenerator& generator) const override {
        return PickTextureListEntry(m_pTextureList, ListSize(kLayout), m_TextureNo, time, random, generator);
    }
    uint32_t GetTextureListSize() const { return ListSize(kLayout); }

private:
    ValueParameter m_Offset;
};

// The smallest set of getters with both border codes: they end at bit 9.
class TextureProperty_Normal final : public Interface::Parameter::ITextureProperty_Normal, public TexturePropertyBase {
public:
    static const TexturePropertyLayout kLayout;
    static bool CalculateNeedMemorySize(const unsigned char* data, uint32_t size) {
        return TexturePropertyBase::CalculateNeedMemorySize(kLayout, data, size);
    }
    bool LoadBinary(unsigned char* data, uint32_t size, IObjectListenner* listener) {
        return Read(kLayout, data, size, listener, &m_Scale);
    }

    uint32_t GetEnable() const override { return Bits(0, 1); }
    uint32_t GetUvSetNo() const override { return Bits(1, 3); }
    uint32_t GetTextureFilterType() const override { return Bits(8, 2); }
    uint32_t GetTextureBorderUType() const override { return Bits(4, 2); }
    uint32_t GetTextureBorderVType() const override { return Bits(6, 2); }
    const Interface::Parameter::IValueParameter* GetTextureNo() const override { return &m_TextureNo; }
    const Interface::Parameter::IValueParameter* GetScale() const override { return &m_Scale; }
    int GetTextureNo(const TimeParameter& time, float random, const RandomGenerator& generator) const override {
        return PickTextureListEntry(m_pTextureList, ListSize(kLayout), m_TextureNo, time, random, generator);
    }
    uint32_t GetTextureListSize() const { return ListSize(kLayout); }

private:
    ValueParameter m_Scale;
};

// Has a blend rate as its second parameter and, unlike the other slots, no coordinate set or
// border getters.
class TextureProperty_Reflection final : public Interface::Parameter::ITextureProperty_Reflection,
                                         public TexturePropertyBase {
public:
    static const TexturePropertyLayout kLayout;
    static bool CalculateNeedMemorySize(const unsigned char* data, uint32_t size) {
        return TexturePropertyBase::CalculateNeedMemorySize(kLayout, data, size);
    }
    bool LoadBinary(unsigned char* data, uint32_t size, IObjectListenner* listener) {
        return Read(kLayout, data, size, listener, &m_BlendRate);
    }

    uint32_t GetEnable() const override { return Bits(0, 1); }
    uint32_t GetUseApplicationTextureEnable() const override { return Bits(1, 1); }
    uint32_t GetTextureCalculateColorType() const override { return Bits(2, 3); }
    uint32_t GetTextureFilterType() const override { return Bits(5, 2); }
    const Interface::Parameter::IValueParameter* GetTextureNo() const override { return &m_TextureNo; }
    const Interface::Parameter::IValueParameter* GetBlendRate() const override { return &m_BlendRate; }
    // -3 whenever the slot samples the host's texture.
    int GetTextureNo(const TimeParameter& time, float random, const RandomGenerator& generator) const override;
    // Still reports the loaded list when the host's texture is in use, as it does not look at bit
    // 1.
    uint32_t GetTextureListSize() const { return ListSize(kLayout); }

private:
    ValueParameter m_BlendRate;
};

// One coordinate set: scale, scroll and rotation over time, plus codes that say how they are
// combined.
class TextureUvSet final : public Interface::Parameter::ITextureUvSet {
public:
    static bool CalculateNeedMemorySize(const unsigned char* data, uint32_t size);
    bool LoadBinary(unsigned char* data, uint32_t size, IObjectListenner* listener);

    uint32_t GetUvCalculationType() const override { return m_Flags & 3u; }
    uint32_t GetUvSRTOrderType() const override { return (m_Flags >> 2) & 3u; }
    // The draws go into the caller's random data and not into this object, which stays const.
    // GetValue needs the same data back; without this call first it would work from values that
    // were never drawn.
    void InitRandom(const RandomGenerator& generator, TextureUvSetRandomData& random) const override;
    void GetValue(const TimeParameter& time, const TextureUvSetRandomData& random, const RandomGenerator& generator,
                  TextureUvSetData& out) const override;
    // Bit 0: the calculation type is not 1; bit 1: the order type is 1.
    uint32_t GetGenerateType() const { return (m_Flags >> 4) & 3u; }
    const Axis2FunctionCurve& GetScale() const { return m_Scale; }
    const Axis2FunctionCurve& GetScroll() const { return m_Scroll; }
    const ValueParameter& GetRotate() const { return m_Rotate; }

private:
    Axis2FunctionCurve m_Scale;
    Axis2FunctionCurve m_Scroll;
    ValueParameter m_Rotate;
    // Bits 0 and 1 hold the calculation type, 2 and 3 the order type, 4 and 5 the generate type.
    // Calculation type 0 with order type 1 gives generate type 3, so the byte is 0 + 4 + 48 =
    // 0x34.
    uint8_t m_Flags = 0;
};

}  // namespace Parameter
}  // namespace Runtime
}  // namespace MIRNCore
