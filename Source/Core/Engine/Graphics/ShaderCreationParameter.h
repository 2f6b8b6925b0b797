/*
 * Packs the options of a shader program into single bits and small numbers, so that a whole key
 * can be compared with one memcmp. One field list is expanded several times, giving the enum, the
 * descriptor table and a named getter and setter for each field. Named and table-driven access
 * both end in GetBits and SetBits, which do the masking and the byte crossing. A key starts as
 * zeros, is filled through the setters, and Canonicalize is run on it before comparing, because
 * comparison looks at raw bytes and not at meaning.
 */
#pragma once
// The packed key of a particle's GPU program: 24 bytes compared as raw bytes
// (memcmp order), so every bit not named here stays zero. Bit n is bit n % 8
// of byte n / 8; a field may continue into the next byte.
#include <cstdint>
#include <cstring>

namespace MIRNCore {

// name, first bit, width
#define MIRN_SHADER_KEY_FIELDS(X)         \
    X(VertexKind, 0, 2)                   \
    X(ProjectionMapType, 2, 2)            \
    X(OutputColorAlphaControl, 4, 2)      \
    X(MorphingEnable, 6, 1)               \
    X(AlphaOffsetEnable, 7, 1)            \
    X(AlphaTest, 8, 1)                    \
    X(SmoothAlphaTest, 9, 1)              \
    X(FastAlphaTest, 10, 1)               \
    X(SoftParticle, 11, 1)                \
    X(AlphaLight, 12, 1)                  \
    X(OutputAlphaOne, 13, 1)              \
    X(PasteFarClip, 14, 1)                \
    X(PasteFarClipZero, 15, 1)            \
    X(UvSetCount, 16, 3)                  \
    X(UvSetNotScreen1, 19, 1)             \
    X(UvSetNotScreen2, 20, 1)             \
    X(UvSetNotScreen3, 21, 1)             \
    X(UvSetNotScreen4, 22, 1)             \
    X(UvSetNotScreen5, 23, 1)             \
    X(UvSetNotScreen6, 24, 1)             \
    X(Color1Enable, 25, 1)                \
    X(Color1ScreenCopy, 26, 1)            \
    X(Color1PunchThrough, 27, 1)          \
    X(Color1UvSetNoRGB, 28, 3)            \
    X(Color1UvSetNoAlpha, 32, 3)          \
    X(Color1ChannelShifting, 35, 5)       \
    X(Color1ColorScale, 40, 3)            \
    X(Color2Enable, 43, 1)                \
    X(Color2ScreenCopy, 44, 1)            \
    X(Color2PunchThrough, 45, 1)          \
    X(Color2UvSetNoRGB, 46, 3)            \
    X(Color2UvSetNoAlpha, 49, 3)          \
    X(Color2CalculateColor, 52, 3)        \
    X(Color2CalculateAlpha, 55, 3)        \
    X(Color2ChannelShifting, 58, 5)       \
    X(Color2ColorScale, 64, 2)            \
    X(Color3Enable, 66, 1)                \
    X(Color3ScreenCopy, 67, 1)            \
    X(Color3PunchThrough, 68, 1)          \
    X(Color3UvSetNoRGB, 69, 3)            \
    X(Color3UvSetNoAlpha, 72, 3)          \
    X(Color3CalculateColor, 75, 3)        \
    X(Color3CalculateAlpha, 78, 3)        \
    X(Color3ChannelShifting, 81, 5)       \
    X(Color3ColorScale, 86, 2)            \
    X(Distortion1Enable, 88, 1)           \
    X(Distortion1View, 89, 1)             \
    X(Distortion1UvSetNo, 90, 3)          \
    X(Distortion1MaskEnable, 93, 1)       \
    X(Distortion1MaskUvSetNo, 96, 3)      \
    X(Distortion1Target1, 99, 1)          \
    X(Distortion1Target2, 100, 1)         \
    X(Distortion1Target3, 101, 1)         \
    X(Distortion1Target4, 102, 1)         \
    X(Distortion1Target5, 103, 1)         \
    X(Distortion1Target6, 104, 1)         \
    X(Distortion1L8, 105, 1)              \
    X(Distortion2Enable, 106, 1)          \
    X(Distortion2View, 107, 1)            \
    X(Distortion2UvSetNo, 108, 3)         \
    X(Distortion2MaskEnable, 111, 1)      \
    X(Distortion2MaskUvSetNo, 112, 3)     \
    X(Distortion2Target1, 115, 1)         \
    X(Distortion2Target2, 116, 1)         \
    X(Distortion2Target3, 117, 1)         \
    X(Distortion2Target4, 118, 1)         \
    X(Distortion2Target5, 119, 1)         \
    X(Distortion2Target6, 120, 1)         \
    X(Distortion2L8, 121, 1)              \
    X(ReflectionEnable, 122, 1)           \
    X(ReflectionCalculateColor, 123, 3)   \
    X(PaletteEnable, 126, 1)              \
    X(PaletteApplyTiming, 128, 2)         \
    X(PalettePattern, 130, 4)             \
    X(PaletteREnable, 134, 1)             \
    X(PaletteGEnable, 135, 1)             \
    X(PaletteBEnable, 136, 1)             \
    X(PaletteAEnable, 137, 1)             \
    X(PaletteROffset, 138, 1)             \
    X(PaletteGOffset, 139, 1)             \
    X(PaletteBOffset, 140, 1)             \
    X(PaletteAOffset, 141, 1)             \
    X(PaletteL8, 142, 1)                  \
    X(PaletteLight, 143, 1)               \
    X(NormalMapEnable, 144, 1)            \
    X(NormalMapUvSetNo, 145, 3)           \
    X(FalloffType, 148, 3)                \
    X(VertexColorConvert, 151, 3)         \
    X(LightingEnable, 154, 1)             \
    X(PhysicalBasedLight, 155, 1)         \
    X(StretchNormal, 156, 1)              \
    X(StretchSpeed, 157, 1)               \
    X(UseDirectionalLightScene, 158, 1)   \
    X(UseDirectionalLightVFX, 159, 1)     \
    X(ApplyFog, 160, 1)                   \
    X(LinearWorkFlow, 161, 1)

// Plain bytes with no padding, which is what makes memcmp valid: two keys with the same bits have
// the same 24 bytes.
struct ShaderCreationParameter {
    // The enumerators count up from 0 in list order, and eField_Count ends up as the number of
    // fields, which sizes m_FieldTable.
    enum eField : uint32_t {
#define MIRN_SHADER_KEY_ENUM(name, bit, width) eField_##name,
        MIRN_SHADER_KEY_FIELDS(MIRN_SHADER_KEY_ENUM)
#undef MIRN_SHADER_KEY_ENUM
        eField_Count
    };
    // Describes one field at run time, so code can walk over the fields by index; Name is the list
    // name turned into a string literal.
    struct FieldInfo {
        const char* Name;
        uint32_t Bit;
        uint32_t Width;
    };
    static const FieldInfo m_FieldTable[eField_Count];

    // Written byte by byte, so the layout is the same whatever the byte order of the processor.
    uint8_t Bytes[24];

    // Needed because the array would otherwise start with arbitrary bits, and setters change no
    // bits outside their field; two keys set alike could then differ.
    ShaderCreationParameter() { Clear(); }
    void Clear() { std::memset(Bytes, 0, sizeof Bytes); }

    // There is no range check: field has to be below eField_Count.
    uint32_t Get(eField field) const { return GetBits(m_FieldTable[field].Bit, m_FieldTable[field].Width); }
    // Values wider than the field are cut to its width.
    void Set(eField field, uint32_t value) { SetBits(m_FieldTable[field].Bit, m_FieldTable[field].Width, value); }

// Bit and width are literals here, so the named accessors do not need the lookup in m_FieldTable
// that Get and Set make.
#define MIRN_SHADER_KEY_ACCESSORS(name, bit, width)                   \
    uint32_t Get##name() const { return GetBits(bit, width); }        \
    void Set##name(uint32_t value) { SetBits(bit, width, value); }
    MIRN_SHADER_KEY_FIELDS(MIRN_SHADER_KEY_ACCESSORS)
#undef MIRN_SHADER_KEY_ACCESSORS

    // The six screen flags by zero-based set index.
    uint32_t GetUvSetNotScreen(uint32_t set) const { return GetBits(set < 5 ? 19 + set : 24, 1); }
    // Sets 0 to 5 map to bits 19 to 24. An index above 5 lands on the sixth flag, so it cannot
    // spill into Color1Enable at bit 25.
    void SetUvSetNotScreen(uint32_t set, uint32_t value) { SetBits(set < 5 ? 19 + set : 24, 1, value); }
    uint32_t GetDistortionTarget(uint32_t distortion, uint32_t set) const {
        return GetBits(DistortionTargetBit(distortion, set), 1);
    }
    void SetDistortionTarget(uint32_t distortion, uint32_t set, uint32_t value) {
        SetBits(DistortionTargetBit(distortion, set), 1, value);
    }

    // Clears every field the key's vertex kind and enables make meaningless,
    // so keys that draw alike compare equal and share one program.
    void Canonicalize();

    // The output colour control for a particle's draw mode. Modes past the
    // six-entry table (6 and 7 fit the three-bit field) count as mode 0.
    static uint32_t OutputColorAlphaControlFromDrawMode(uint32_t drawMode);

    // Byte 0 weighs most, so the order has no meaning for drawing, but it is a strict order that
    // fits a sorted container and agrees with operator==.
    bool operator<(const ShaderCreationParameter& other) const {
        return std::memcmp(Bytes, other.Bytes, sizeof Bytes) < 0;
    }
    bool operator==(const ShaderCreationParameter& other) const {
        return std::memcmp(Bytes, other.Bytes, sizeof Bytes) == 0;
    }

private:
    // Distortion 0 starts at bit 99 and any other value at bit 115. Distortion 1 with set 2 gives
    // 117, which is Distortion2Target3; a set above 5 is held at the sixth target.
    static uint32_t DistortionTargetBit(uint32_t distortion, uint32_t set) {
        const uint32_t first = distortion == 0 ? 99u : 115u;
        return first + (set < 5 ? set : 5u);
    }
    // Gathers up to three bytes, lowest first, then shifts the field down and masks it.
    // Color2UvSetNoRGB at bit 46 starts in byte 5 with a shift of 6, so its top bit comes from
    // byte 6. The width has to stay below 32 and, with the shift, within the 24 bits gathered.
    uint32_t GetBits(uint32_t bit, uint32_t width) const {
        uint32_t word = 0;
        const uint32_t first = bit / 8;
        // The bound on first + i keeps a field in the last two bytes from reading past the array.
        for (uint32_t i = 0; i < 3 && first + i < sizeof Bytes; ++i) word |= uint32_t(Bytes[first + i]) << (8 * i);
        return (word >> (bit % 8)) & ((1u << width) - 1u);
    }
    void SetBits(uint32_t bit, uint32_t width, uint32_t value) {
        // Writing 5 to the three bits at 46 gives mask 0x1C0 and bits 0x140: byte 5 takes 0x40
        // under mask 0xC0, and byte 6 takes 0x01 under mask 0x01.
        const uint32_t mask = ((1u << width) - 1u) << (bit % 8);
        const uint32_t bits = (value << (bit % 8)) & mask;
        const uint32_t first = bit / 8;
        for (uint32_t i = 0; i < 3 && first + i < sizeof Bytes; ++i) {
            const uint8_t m = uint8_t(mask >> (8 * i));
            // Bits outside the mask are put back as they were, so neighbouring fields in the same
            // byte survive. A byte the field does not reach has mask 0 and does not change.
            Bytes[first + i] = uint8_t((Bytes[first + i] & ~m) | (uint8_t(bits >> (8 * i)) & m));
        }
    }
};

// Fails the build if a member is added that would change the size or bring in padding that memcmp
// would see.
static_assert(sizeof(ShaderCreationParameter) == 24, "the shader key is 24 bytes");

}  // namespace MIRNCore
