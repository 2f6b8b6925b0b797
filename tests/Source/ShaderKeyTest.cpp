/*
 * Checks the packed shader key in two stages. First comes the storage: where Set and Get place
 * each field's bits, and how two keys are ordered by their bytes. Then comes Canonicalize, which
 * brings fields that other settings make irrelevant to one fixed value, so that keys differing
 * only there compare equal. The tests set fields, canonicalize once and read the fields back. The
 * last one checks the mapping from a draw mode to the output control value.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Core/Engine/Graphics/ShaderCreationParameter.h"

using MIRNCore::ShaderCreationParameter;

namespace {

// The count runs over the whole key, so a bit written outside the tested field shows up as well.
int BitsSet(const ShaderCreationParameter& key) {
    int n = 0;
    for (uint8_t b : key.Bytes) n += __builtin_popcount(b);
    return n;
}

TEST(ShaderKey, EveryFieldWritesExactlyItsOwnBits) {
    // One mark per bit of the key, kept across the fields: a bit that is already marked when a
    // field claims it belongs to two fields.
    bool owner[192] = {};
    for (uint32_t f = 0; f < ShaderCreationParameter::eField_Count; ++f) {
        const auto& info = ShaderCreationParameter::m_FieldTable[f];
        ShaderCreationParameter key;
        // A value of all ones is wider than the field, so this proves that Set cuts it to size.
        // Without the mask it would spill into the neighbours and BitsSet would exceed the width.
        key.Set(ShaderCreationParameter::eField(f), 0xFFFFFFFFu);
        EXPECT_EQ(BitsSet(key), int(info.Width)) << info.Name;
        EXPECT_EQ(key.Get(ShaderCreationParameter::eField(f)), (1u << info.Width) - 1) << info.Name;
        for (uint32_t bit = info.Bit; bit < info.Bit + info.Width; ++bit) {
            // Bit n lives in byte n / 8 and counts from that byte's lowest bit: bit 35 is byte 4,
            // mask 8.
            EXPECT_TRUE(key.Bytes[bit / 8] & (1u << (bit % 8))) << info.Name << " bit " << bit;
            EXPECT_FALSE(owner[bit]) << info.Name << " overlaps at bit " << bit;
            owner[bit] = true;
        }
    }
    for (uint32_t bit = 168; bit < 192; ++bit) EXPECT_FALSE(owner[bit]) << "bytes 21-23 stay zero";
}

TEST(ShaderKey, FieldsCrossingAByteKeepTheirValue) {
    ShaderCreationParameter key;
    key.SetColor1ChannelShifting(21);  // bits 35-39
    key.SetColor2ChannelShifting(19);  // bits 58-62
    key.SetColor3ColorScale(3);        // bits 86-87
    key.SetPalettePattern(10);         // bits 130-133
    EXPECT_EQ(key.GetColor1ChannelShifting(), 21u);
    EXPECT_EQ(key.GetColor2ChannelShifting(), 19u);
    EXPECT_EQ(key.GetColor3ColorScale(), 3u);
    EXPECT_EQ(key.GetPalettePattern(), 10u);
    // Bits 35-39 start at bit 3 of byte 4, so 21 is stored as 168. Bits 130-133 start at bit 2 of
    // byte 16, so 10 is stored as 40.
    EXPECT_EQ(key.Bytes[4], uint8_t(21u << 3));
    EXPECT_EQ(key.Bytes[16], uint8_t(10u << 2));
    // Writing 0 must clear the old bits first. A Set that merely merged the new value in would
    // leave 168 in the byte.
    key.SetColor1ChannelShifting(0);
    EXPECT_EQ(key.Bytes[4], 0);
    EXPECT_EQ(key.GetColor2ChannelShifting(), 19u) << "a neighbour is untouched";
}

TEST(ShaderKey, OrderIsByteOrder) {
    ShaderCreationParameter a, b;
    a.SetVertexKind(1);
    b.SetLinearWorkFlow(1);  // byte 20: later bytes count less
    // The first byte that differs decides, as in memcmp. There a has a bit and b has none, so b is
    // smaller, although b has a bit set in byte 20. Read as one little-endian number, the result
    // would be the opposite.
    EXPECT_TRUE(b < a);
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(a == b);
}

TEST(ShaderKey, DisabledPaletteWithOtherPatternBitsIsOneKey) {
    ShaderCreationParameter a, b;
    for (ShaderCreationParameter* k : {&a, &b}) {
        k->SetVertexKind(1);
        k->SetUvSetCount(2);
        k->SetColor1Enable(1);
    }
    b.SetPalettePattern(7);
    b.SetPaletteApplyTiming(2);
    b.SetPaletteROffset(1);
    b.SetPaletteL8(1);
    // The keys must differ at this point, otherwise the equality at the end would prove nothing
    // about Canonicalize.
    EXPECT_FALSE(a == b);
    a.Canonicalize();
    b.Canonicalize();
    EXPECT_TRUE(a == b);
}

// A distortion needs a colour texture or a normal map to act on. With neither, both enables go to
// 0, and the first distortion's set number, mask and target are cleared along with its enable.
TEST(ShaderKey, NoColourTextureAndNoNormalMapMeansNoDistortion) {
    ShaderCreationParameter key;
    key.SetVertexKind(2);
    key.SetDistortion1Enable(1);
    key.SetDistortion1UvSetNo(3);
    key.SetDistortion1MaskEnable(1);
    key.SetDistortion1Target3(1);
    key.SetDistortion1L8(1);
    key.SetDistortion2Enable(1);
    key.Canonicalize();
    EXPECT_EQ(key.GetDistortion1Enable(), 0u);
    EXPECT_EQ(key.GetDistortion2Enable(), 0u);
    EXPECT_EQ(key.GetDistortion1UvSetNo(), 0u);
    EXPECT_EQ(key.GetDistortion1MaskEnable(), 0u);
    EXPECT_EQ(key.GetDistortion1Target3(), 0u);
    EXPECT_EQ(key.GetDistortion1L8(), 1u) << "the L8 flag stays";

    // The copy is already canonical, so its distortion enable is 0 and has to be set again. The
    // normal map alone is then enough to keep it.
    ShaderCreationParameter withNormal = key;
    withNormal.SetNormalMapEnable(1);
    withNormal.SetDistortion1Enable(1);
    withNormal.Canonicalize();
    EXPECT_EQ(withNormal.GetDistortion1Enable(), 1u);
}

// Each flag says whether the value set before Canonicalize must still be there afterwards.
struct KindCase {
    uint32_t Kind;
    bool KeepsUvCount, KeepsColor2, KeepsLighting, KeepsSoftParticle, KeepsProjectionMap;
};

TEST(ShaderKey, CanonicalFormByVertexKind) {
    const KindCase cases[] = {
        {0, false, false, false, true, false},
        {1, true, true, false, true, false},
        {2, true, true, true, true, false},
        {3, true, true, false, false, true},
    };
    // The same settings go into each key, so the kind alone decides what survives. Lighting is
    // left for kind 2 only, the projection map for kind 3 only, and soft particles for each kind
    // except 3.
    for (const KindCase& c : cases) {
        ShaderCreationParameter key;
        key.SetVertexKind(c.Kind);
        key.SetUvSetCount(3);
        key.SetColor1Enable(1);
        key.SetColor2Enable(1);
        key.SetLightingEnable(1);
        key.SetSoftParticle(1);
        key.SetProjectionMapType(2);
        key.Canonicalize();
        // Comparing two truth values tests both directions: for kind 0 the count must no longer be
        // 3, so a value that wrongly survives fails too.
        EXPECT_EQ(key.GetUvSetCount() == 3, c.KeepsUvCount) << "kind " << c.Kind;
        EXPECT_EQ(key.GetColor2Enable() == 1, c.KeepsColor2) << "kind " << c.Kind;
        EXPECT_EQ(key.GetLightingEnable() == 1, c.KeepsLighting) << "kind " << c.Kind;
        EXPECT_EQ(key.GetSoftParticle() == 1, c.KeepsSoftParticle) << "kind " << c.Kind;
        EXPECT_EQ(key.GetProjectionMapType() == 2, c.KeepsProjectionMap) << "kind " << c.Kind;
    }
}

TEST(ShaderKey, AbsentCoordinateSetsCountAsFromTheVertex) {
    ShaderCreationParameter key;
    key.SetVertexKind(1);
    key.SetUvSetCount(2);  // sets 3-6 absent: their screen flags become 1
    key.Canonicalize();
    EXPECT_EQ(key.GetUvSetNotScreen(0), 0u);
    EXPECT_EQ(key.GetUvSetNotScreen(1), 0u);
    // The key never set these flags. Because absent sets end up with a fixed 1, two keys with a
    // count of 2 can't differ through the flags of sets they don't have.
    for (uint32_t set = 2; set < 6; ++set) EXPECT_EQ(key.GetUvSetNotScreen(set), 1u) << set;
}

// LightingEnable is never set, which is the point: the light settings under it have to go.
TEST(ShaderKey, DisabledLightingClearsItsLights) {
    ShaderCreationParameter key;
    key.SetVertexKind(2);
    key.SetPhysicalBasedLight(1);
    key.SetUseDirectionalLightScene(1);
    key.SetUseDirectionalLightVFX(1);
    key.SetPaletteEnable(1);
    key.SetPaletteLight(1);
    key.Canonicalize();
    // The values are combined with a bitwise or, so the result is 0 only if each of the four is 0.
    EXPECT_EQ(key.GetPhysicalBasedLight() | key.GetUseDirectionalLightScene() | key.GetUseDirectionalLightVFX() |
                  key.GetPaletteLight(),
              0u);
    EXPECT_EQ(key.GetPaletteEnable(), 1u);
}

TEST(ShaderKey, DrawModesPastTheOutputTableCountAsModeZero) {
    // The index is the draw mode. Just 4 and 5 have values of their own, 2 and 1, while 6 and 7
    // fall back to 0.
    const uint32_t expected[8] = {0, 0, 0, 0, 2, 1, 0, 0};
    for (uint32_t mode = 0; mode < 8; ++mode)
        EXPECT_EQ(ShaderCreationParameter::OutputColorAlphaControlFromDrawMode(mode), expected[mode]) << mode;
}

}  // namespace
