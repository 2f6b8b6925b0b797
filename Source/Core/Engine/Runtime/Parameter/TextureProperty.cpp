/*
 * Reads texture settings and texture coordinate sets from tagged chunks, and resolves them to a
 * texture number or to scale, scroll and rotation values. One shared reader serves five property
 * kinds: each supplies a static layout that says which tag goes to which bits of m_Word, where the
 * list size is kept and which tag holds its extra parameter. The texture number is then used as an
 * index into the loaded list. The sizing functions walk the same chunks as the loaders and must
 * request the same memory.
 */
#include "Core/Engine/Runtime/Parameter/TextureProperty.h"

#include <cstring>

#include "Core/Engine/Math/FloatToInteger.h"
#include "Core/Engine/Runtime/Chunk.h"
#include "Core/Engine/Runtime/DataAllocator.h"
#include "Core/Engine/Runtime/TextureUvSetData.h"

namespace MIRNCore {
namespace Runtime {
namespace Parameter {
namespace {

using Row = TexturePropertyLayout::Row;

// Each row is a tag, its lowest bit in m_Word and its width in bits. Rows of one table must not
// overlap. These fill bits 0 to 30, which leaves no room for the 8-bit list size, so this kind
// keeps it in m_ListSize.
constexpr Row kColorRows[] = {
    {Tag("bEbl"), 0, 1},  {Tag("bScC"), 1, 1},  {Tag("bMip"), 2, 1}, {Tag("bPT"), 3, 1},  {Tag("bL8"), 4, 1},
    {Tag("UvC"), 5, 3},   {Tag("UvA"), 8, 3},   {Tag("TCCT"), 11, 3}, {Tag("TCAT"), 14, 3}, {Tag("TBUT"), 17, 2},
    {Tag("TBVT"), 19, 2}, {Tag("TFT"), 21, 2},  {Tag("TCST"), 23, 5}, {Tag("CScl"), 28, 3},
};
// These rows end at bit 20, and the list size byte follows in bits 21 to 28.
constexpr Row kDistortionRows[] = {
    {Tag("bEbl"), 0, 1}, {Tag("UvSt"), 1, 3}, {Tag("bMsk"), 4, 1},  {Tag("UvSM"), 5, 3},  {Tag("Tgt1"), 8, 1},
    {Tag("Tgt2"), 9, 1}, {Tag("Tgt3"), 10, 1}, {Tag("Tgt4"), 11, 1}, {Tag("Tgt5"), 12, 1}, {Tag("Tgt6"), 13, 1},
    {Tag("bL8"), 14, 1}, {Tag("TBUT"), 15, 2}, {Tag("TBVT"), 17, 2}, {Tag("TFT"), 19, 2},
};
// These rows end at bit 22, and the list size byte follows in bits 23 to 30.
constexpr Row kPaletteRows[] = {
    {Tag("bEbl"), 0, 1}, {Tag("bEbR"), 1, 1}, {Tag("bEbG"), 2, 1},  {0x62456242u, 3, 1},  // "bEbB"
    {Tag("bEbA"), 4, 1}, {Tag("bOER"), 5, 1}, {Tag("bOEG"), 6, 1},  {Tag("bOEB"), 7, 1},
    {Tag("bOEA"), 8, 1}, {Tag("bL8"), 9, 1},  {Tag("PATT"), 10, 2}, {Tag("PPT"), 12, 4},
    {Tag("PLT"), 16, 3}, {Tag("TBT"), 19, 2}, {Tag("TFT"), 21, 2},
};
constexpr Row kNormalRows[] = {
    {Tag("bEbl"), 0, 1}, {Tag("UvSt"), 1, 3}, {Tag("TBUT"), 4, 2}, {Tag("TBVT"), 6, 2}, {Tag("TFT"), 8, 2},
};
constexpr Row kReflectionRows[] = {
    {Tag("bEbl"), 0, 1}, {Tag("bApp"), 1, 1}, {Tag("TCCT"), 2, 3}, {Tag("TFT"), 5, 2},
};

// Taking the array by reference lets the row count follow the table when rows are added.
template <size_t N>
constexpr uint32_t Count(const Row (&)[N]) {
    return uint32_t(N);
}

// The older channel-shifting chunk: 0..16 as they are, 17 means 21, any
// other value keeps what was there.
constexpr uint32_t kOlderChannelShiftingTag = Tag("CST");

}  // namespace

// After the rows and their count come the extra parameter's tag (0 for none), the list size's bit,
// whether that size is in m_Word, and whether the older channel-shifting chunk is accepted. A new
// row that reaches the list size's bits means moving that bit as well.
const TexturePropertyLayout TextureProperty_Color::kLayout = {kColorRows, Count(kColorRows), 0, 0, false, true};
const TexturePropertyLayout TextureProperty_Distortion::kLayout = {kDistortionRows, Count(kDistortionRows),
                                                                   Tag("Pow"), 21, true, false};
const TexturePropertyLayout TextureProperty_Palette::kLayout = {kPaletteRows, Count(kPaletteRows), Tag("Offs"), 23,
                                                                true, false};
const TexturePropertyLayout TextureProperty_Normal::kLayout = {kNormalRows, Count(kNormalRows), Tag("Scl"), 10, true,
                                                               false};
const TexturePropertyLayout TextureProperty_Reflection::kLayout = {kReflectionRows, Count(kReflectionRows),
                                                                   Tag("Blnd"), 7, true, false};

int PickTextureListEntry(const int8_t* list, uint32_t size, const ValueParameter& textureNo,
                         const TimeParameter& time, float random, const RandomGenerator& generator) {
    if (size == 0 || list == nullptr) return -1;
    // A single entry needs no index, so the number curve is not evaluated.
    if (size == 1) return list[0];
    // Adding 0.5 rounds to the nearest entry before the index wraps: with 3 entries, a value of
    // 4.2 becomes 4 and picks entry 1.
    const int32_t n = FloatToInteger<int32_t>(textureNo.GetValue(time, random, generator) + 0.5f);
    // A value of -1.5 or less would leave a negative remainder and read
    // before the list: wrapped into it instead.
    int32_t i = n % int32_t(size);
    // With 3 entries, a value of -2 becomes -1 after rounding, and then entry 2.
    if (i < 0) i += int32_t(size);
    return list[i];
}

bool TexturePropertyBase::CalculateNeedMemorySize(const TexturePropertyLayout& layout, const unsigned char* data,
                                                  uint32_t size) {
    ChunkWalker walk(data, size);
    Chunk c;
    bool ok = true;
    while (ok && walk.Next(c)) {
        // The extra parameter is recognised by the layout here but by a non-null second in Read,
        // so a caller must pass second exactly when its layout has a parameter tag.
        if (c.tag == Tag("TxNo") || (layout.parameterTag != 0 && c.tag == layout.parameterTag))
            ok = ValueParameter::CalculateNeedMemorySize(c.payload, c.size);
        else if (c.tag == Tag("List"))
            DataAllocator::Alloc(c.size);
    }
    return ok && !walk.Malformed();
}

bool TexturePropertyBase::Read(const TexturePropertyLayout& layout, unsigned char* data, uint32_t size,
                               IObjectListenner* listener, ValueParameter* second) {
    ChunkWalker walk(data, size);
    Chunk c;
    bool ok = true;
    while (ok && walk.Next(c)) {
        const uint32_t v = c.Word();
        if (c.tag == Tag("TxNo")) {
            ok = m_TextureNo.LoadBinary(c.payload, c.size, listener);
        } else if (second != nullptr && c.tag == layout.parameterTag) {
            ok = second->LoadBinary(c.payload, c.size, listener);
        } else if (c.tag == Tag("List")) {
            // The stored size keeps the low byte; the copy takes the whole chunk.
            auto* list = static_cast<int8_t*>(DataAllocator::Alloc(c.size));
            // An empty list may come back null and is accepted, while a failed allocation for a
            // real list stops loading and leaves the earlier pointer and size in place.
            if (c.size != 0 && list == nullptr) return false;
            if (list != nullptr) std::memcpy(list, c.payload, c.size);
            m_pTextureList = list;
            // The size is cut to 8 bits in both places: a list of 300 entries is stored as 44, so
            // only its first 44 can be picked.
            if (layout.listSizeInWord)
                m_Word = (m_Word & ~(0xFFu << layout.listSizeBit)) | ((c.size & 0xFFu) << layout.listSizeBit);
            else
                m_ListSize = uint8_t(c.size);
        } else if (layout.colour && c.tag == kOlderChannelShiftingTag) {
            // Writes bits 23 to 27, the same field as the "TCST" row, so whichever chunk comes
            // later in the data wins.
            if (v <= 16 || v == 17) m_Word = (m_Word & ~(31u << 23)) | ((v == 17 ? 21u : v) << 23);
        } else {
            // A tag that matches no row leaves m_Word unchanged, so unknown chunks are skipped.
            for (uint32_t i = 0; i < layout.rowCount; ++i) {
                const Row& r = layout.rows[i];
                if (r.tag != c.tag) continue;
                const uint32_t mask = ((1u << r.width) - 1u) << r.bit;
                // Masking after the shift keeps a large value out of its neighbours: 9 in a 3-bit
                // field is stored as 1.
                m_Word = (m_Word & ~mask) | ((v << r.bit) & mask);
                break;
            }
        }
    }
    return ok && !walk.Malformed();
}

int TextureProperty_Color::GetTextureNo(const TimeParameter& time, float random,
                                        const RandomGenerator& generator) const {
    // The flag takes priority over the list, and -2 is returned without evaluating the number
    // curve.
    if (GetScreenCopyTextureEnable()) return -2;
    return PickTextureListEntry(m_pTextureList, m_ListSize, m_TextureNo, time, random, generator);
}

int TextureProperty_Reflection::GetTextureNo(const TimeParameter& time, float random,
                                             const RandomGenerator& generator) const {
    if (GetUseApplicationTextureEnable()) return -3;
    // Read packed this kind's list size into m_Word, so it is fetched through the layout and not
    // from m_ListSize.
    return PickTextureListEntry(m_pTextureList, ListSize(kLayout), m_TextureNo, time, random, generator);
}

// ---- coordinate sets ----

bool TextureUvSet::CalculateNeedMemorySize(const unsigned char* data, uint32_t size) {
    ChunkWalker walk(data, size);
    Chunk c;
    bool ok = true;
    while (ok && walk.Next(c)) {
        // Only the three curves need memory; the two type words are stored in m_Flags.
        switch (c.tag) {
            case Tag("Scl"):
            case Tag("Scr"): ok = Axis2FunctionCurve::CalculateNeedMemorySize(c.payload, c.size); break;
            case Tag("Rot"): ok = ValueParameter::CalculateNeedMemorySize(c.payload, c.size); break;
            default: break;
        }
    }
    return ok && !walk.Malformed();
}

bool TextureUvSet::LoadBinary(unsigned char* data, uint32_t size, IObjectListenner* listener) {
    uint32_t calculation = 0, order = 1;
    ChunkWalker walk(data, size);
    Chunk c;
    bool ok = true;
    while (ok && walk.Next(c)) {
        switch (c.tag) {
            case Tag("Scl"): ok = m_Scale.LoadBinary(c.payload, c.size, listener); break;
            case Tag("Scr"): ok = m_Scroll.LoadBinary(c.payload, c.size, listener); break;
            case Tag("Rot"): ok = m_Rotate.LoadBinary(c.payload, c.size, listener); break;
            case Tag("UvCT"): calculation = c.Word() & 3u; break;
            case Tag("UvOT"): order = c.Word() & 3u; break;
            default: break;
        }
    }
    // Bits 0 and 1 hold the calculation and bits 2 and 3 the order; bit 4 is set when the
    // calculation is not 1, and bit 5 when the order is 1. With neither chunk present, the
    // defaults 0 and 1 give 0x34.
    m_Flags = uint8_t(calculation | order << 2 | (calculation != 1 ? 0x10u : 0u) | (order == 1 ? 0x20u : 0u));
    return ok && !walk.Malformed();
}

// Fills the random values that GetValue takes back on later calls, so it has to run before them
// for each set of random data.
void TextureUvSet::InitRandom(const RandomGenerator& generator, TextureUvSetRandomData& random) const {
    m_Scale.InitRandom(generator, random.m_Scale);
    m_Scroll.InitRandom(generator, random.m_Scroll);
    random.m_Rotation = m_Rotate.InitRandom(generator);
}

void TextureUvSet::GetValue(const TimeParameter& time, const TextureUvSetRandomData& random,
                            const RandomGenerator& generator, TextureUvSetData& out) const {
    out.m_GenerateType = GetGenerateType();
    float v[2];
    m_Scale.GetValue(time, random.m_Scale, generator, v);
    // Copied out before the scroll call, which overwrites the same two floats.
    out.m_ScaleU = v[0], out.m_ScaleV = v[1];
    m_Scroll.GetValue(time, random.m_Scroll, generator, v);
    out.m_ScrollU = v[0], out.m_ScrollV = v[1];
    out.m_Rotation = m_Rotate.GetValue(time, random.m_Rotation, generator);
}

}  // namespace Parameter
}  // namespace Runtime
}  // namespace MIRNCore
