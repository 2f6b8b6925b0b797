// Texture slots and coordinate sets of a particle: the packed codes, the
// lists and the texture picked over time, the older channel-shifting chunk
// and the two derived bits of a set.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Core/Engine/Math/Random.h"
#include "Core/Engine/Runtime/Parameter/TextureProperty.h"
#include "Core/Engine/Runtime/TextureUvSetData.h"
#include "Core/Engine/TimeParameter.h"
#include "ParameterLoader.h"
#include "VfxbWriter.h"

using namespace MIRNCore;
using namespace MIRNCore::Runtime::Parameter;
using effects_test::LoadedRecord;
using effects_test::VfxbTextureSlot;
using effects_test::VfxbUvSet;

namespace {

// Serializes the slot's chunks and runs them through the record loader; the result carries the
// flags of both passes as well as the record.
template <typename T>
LoadedRecord<T> Load(const VfxbTextureSlot& slot) {
    return LoadedRecord<T>(slot.Chunks().Bytes());
}

// A slot that is enabled and has both a list and a texture number. Tests that need one of these
// missing switch its flag off afterwards.
VfxbTextureSlot Slot(std::vector<int8_t> list, float textureNo) {
    VfxbTextureSlot s;
    s.codes = {{"bEbl", 1}};
    s.hasTextureNo = true;
    s.textureNo = textureNo;
    s.hasList = true;
    s.list = std::move(list);
    return s;
}

// The generator has a fixed seed and the time is zero, so the same slot gives the same pick on
// each run.
int PickAtZero(const Interface::Parameter::ITextureProperty_Color& p) {
    const RandomGenerator g(1);
    return p.GetTextureNo(TimeParameter::ZERO, 0.0f, g);
}

// The pick is trunc(number + 0.5) wrapped into the list length. For -3.6 that is trunc(-3.1) = -3,
// an exact multiple of three, so the wrap must give entry 0 and not one past the end.
TEST(TextureProperty, TheTextureNumberPicksAListEntryAndWrapsNegativeValuesIntoTheList) {
    struct Case {
        float textureNo;
        int entry;
    };
    // 4.4 + 0.5 truncates to 4, 4 mod 3 = 1. -1.6 + 0.5 truncates to -1,
    // which wraps to the last entry instead of reading before the list.
    for (const Case& c : {Case{4.4f, 1}, Case{4.6f, 2}, Case{-1.6f, 2}, Case{-3.6f, 0}, Case{-0.4f, 0},
                          Case{-2.6f, 1}, Case{0.0f, 0}}) {
        // The list values start at 10 so that a returned texture number cannot be mistaken for the
        // index of its entry.
        const auto p = Load<TextureProperty_Color>(Slot({10, 11, 12}, c.textureNo));
        ASSERT_TRUE(p.sizePassOk && p.loadPassOk);
        EXPECT_EQ(PickAtZero(*p), 10 + c.entry) << c.textureNo;
    }
}

TEST(TextureProperty, WithoutAListNoTextureAndWithOneEntryThatEntry) {
    // The number 5 is still present but has nothing to index, so the result is -1.
    VfxbTextureSlot none = Slot({}, 5.0f);
    none.hasList = false;
    EXPECT_EQ(PickAtZero(*Load<TextureProperty_Color>(none)), -1);
    // One entry is returned without evaluating: a moving number does not matter.
    VfxbTextureSlot one = Slot({-7}, 1.0f);
    one.textureNoMoves = true;
    EXPECT_EQ(PickAtZero(*Load<TextureProperty_Color>(one)), -7);
    const auto d = Load<TextureProperty_Distortion>(Slot({3, 4}, 1.0f));
    const RandomGenerator g(1);
    // 1.0 + 0.5 truncates to 1, which is the second entry, 4. The distortion slot follows the same
    // rounding as the color slot.
    EXPECT_EQ(d->GetTextureNo(TimeParameter::ZERO, 0.0f, g), 4);
    EXPECT_EQ(d->GetTextureListSize(), 2u);
}

// Both lists would give 2 here. The fixed results -2 for the screen copy and -3 for the host's
// texture differ from the -1 of a missing list, so a caller can tell the three cases apart.
TEST(TextureProperty, ScreenCopyAndTheHostsTextureWinOverTheList) {
    VfxbTextureSlot c = Slot({1, 2, 3}, 1.0f);
    c.codes.push_back({"bScC", 1});
    EXPECT_EQ(PickAtZero(*Load<TextureProperty_Color>(c)), -2);
    VfxbTextureSlot r = Slot({1, 2, 3}, 1.0f);
    r.codes.push_back({"bApp", 1});
    const auto reflection = Load<TextureProperty_Reflection>(r);
    const RandomGenerator g(1);
    EXPECT_EQ(reflection->GetTextureNo(TimeParameter::ZERO, 0.0f, g), -3);
}

// The list has 258 entries but the stored size has eight bits, so 2 remain visible. The memory
// counted must still cover the whole chunk, because the copy is made by chunk length and not by
// the stored size.
TEST(TextureProperty, TheListSizeKeepsItsLowByteAndTheCopyTakesTheWholeChunk) {
    std::vector<int8_t> list(258, 9);
    // Entry 1 is the one that texture number 1.0 picks, and it lies inside the two visible
    // entries. Its own value tells it from the 9s around it.
    list[1] = 42;
    VfxbTextureSlot s = Slot(list, 1.0f);
    const auto c = Load<TextureProperty_Color>(s);
    ASSERT_TRUE(c.loadPassOk);
    EXPECT_EQ(c->GetTextureListSize(), 2u);  // 258 & 0xFF
    EXPECT_EQ(PickAtZero(*c), 42);
    EXPECT_GE(c.counted, 258u);
    // The slot's extra parameter goes under a different tag for each kind of slot: "Offs" for a
    // palette, "Pow" for distortion, "Scl" for a normal map and "Blnd" for reflection.
    s.parameterTag = "Offs";
    const auto p = Load<TextureProperty_Palette>(s);
    EXPECT_EQ(p->GetTextureListSize(), 2u);
    EXPECT_EQ(p->GetEnable(), 1u) << "the size bits leave the codes below them alone";
}

TEST(TextureProperty, TheOlderChannelShiftingChunkStoresZeroToSixteenAndSeventeenAsTwentyOne) {
    struct Case {
        std::vector<std::pair<std::string, uint32_t>> codes;
        uint32_t stored;
    };
    // In the older chunk 0 to 16 are kept, 17 becomes 21, and 18 or 30 leave the field alone. In
    // the last row the later "TCST" replaces the 3 already stored, and 0x3F keeps its low five
    // bits, 31.
    const Case cases[] = {
        {{{"CST", 17}}, 21}, {{{"CST", 16}}, 16}, {{{"CST", 0}}, 0},
        {{{"TCST", 9}, {"CST", 30}}, 9},  // left as it was
        {{{"TCST", 9}, {"CST", 18}}, 9},
        {{{"CST", 3}, {"TCST", 0x3F}}, 31},
    };
    for (const Case& c : cases) {
        VfxbTextureSlot s;
        s.codes = c.codes;
        EXPECT_EQ(Load<TextureProperty_Color>(s)->GetTextureChannelShiftingType(), c.stored) << c.codes[0].second;
    }
}

TEST(TextureProperty, EveryCodeChunkLandsInItsOwnField) {
    struct Case {
        const char* tag;
        uint32_t value;
        std::function<uint32_t(const TextureProperty_Color&)> get;
        uint32_t expected;
    };
    using C = TextureProperty_Color;
    // Some values are wider than their field to show the masking: "UvC" 0xD keeps three bits and
    // gives 5, "TFT" 6 keeps two bits and gives 2. The expected results are non-zero, since a 0
    // could not be told from a field that was not written.
    const Case cases[] = {
        {"bEbl", 3, &C::GetEnable, 1},         {"bScC", 1, &C::GetScreenCopyTextureEnable, 1},
        {"bMip", 1, &C::GetMipmapEnable, 1},   {"bPT", 1, &C::GetPunchThrough, 1},
        {"bL8", 1, &C::GetL8Format, 1},        {"UvC", 0xD, &C::GetUvSetNoRGB, 5},
        {"UvA", 6, &C::GetUvSetNoAlpha, 6},    {"TCCT", 4, &C::GetTextureCalculateColorType, 4},
        {"TCAT", 5, &C::GetTextureCalculateAlphaType, 5}, {"TBUT", 2, &C::GetTextureBorderUType, 2},
        {"TBVT", 3, &C::GetTextureBorderVType, 3}, {"TFT", 6, &C::GetTextureFilterType, 2},
        {"TCST", 20, &C::GetTextureChannelShiftingType, 20}, {"CScl", 7, &C::GetTextureColorScaleType, 7},
    };
    for (const Case& c : cases) {
        VfxbTextureSlot s;
        s.codes = {{c.tag, c.value}};
        const auto p = Load<C>(s);
        EXPECT_EQ(c.get(*p), c.expected) << c.tag;
        // Everything else stays 0.
        uint32_t others = 0;
        // Reads the fields of the other rows and ORs them together, so one stray bit shows up. A
        // new row needs its own tag, because rows with an equal tag are skipped; the tags are
        // compared as strings, not as pointers.
        for (const Case& o : cases)
            if (std::string(o.tag) != c.tag) others |= o.get(*p);
        EXPECT_EQ(others, 0u) << c.tag << " leaked into another field";
    }
}

TEST(TextureProperty, TheOtherSlotsCodes) {
    VfxbTextureSlot d;
    // "Tgt2" and "Tgt6" are set while "Tgt1" is left out, so the checks below show that a target
    // bit does not spill into the first one.
    d.codes = {{"UvSt", 5}, {"bMsk", 1}, {"UvSM", 3}, {"Tgt2", 1}, {"Tgt6", 1}, {"bL8", 1},
               {"TBUT", 1}, {"TBVT", 2}, {"TFT", 3}};
    d.parameterTag = "Pow";
    const auto dist = Load<TextureProperty_Distortion>(d);
    EXPECT_EQ(dist->GetUvSetNo(), 5u);
    EXPECT_EQ(dist->GetMaskEnable(), 1u);
    EXPECT_EQ(dist->GetMaskUvSetNo(), 3u);
    EXPECT_EQ(dist->GetTargetUvSet1Enable(), 0u);
    EXPECT_EQ(dist->GetTargetUvSet2Enable(), 1u);
    EXPECT_EQ(dist->GetTargetUvSet6Enable(), 1u);
    EXPECT_EQ(dist->GetL8Format(), 1u);
    EXPECT_EQ(dist->GetTextureBorderUType(), 1u);
    EXPECT_EQ(dist->GetTextureBorderVType(), 2u);
    EXPECT_EQ(dist->GetTextureFilterType(), 3u);
    // No code above sets this bit, so it must keep its default of 0 among its set neighbours.
    EXPECT_EQ(dist->GetViewEnable(), 0u);
    EXPECT_FLOAT_EQ(dist->GetPower()->GetValue(TimeParameter::ZERO), 1.0f);

    VfxbTextureSlot n;
    n.codes = {{"UvSt", 2}, {"TBUT", 3}, {"TBVT", 1}, {"TFT", 2}};
    n.parameterTag = "Scl";
    const auto normal = Load<TextureProperty_Normal>(n);
    EXPECT_EQ(normal->GetUvSetNo(), 2u);
    EXPECT_EQ(normal->GetTextureBorderUType(), 3u);
    EXPECT_EQ(normal->GetTextureBorderVType(), 1u);
    EXPECT_EQ(normal->GetTextureFilterType(), 2u);
    EXPECT_FLOAT_EQ(normal->GetScale()->GetValue(TimeParameter::ZERO), 1.0f);

    VfxbTextureSlot r;
    r.codes = {{"bApp", 1}, {"TCCT", 6}, {"TFT", 1}};
    r.parameterTag = "Blnd";
    const auto reflection = Load<TextureProperty_Reflection>(r);
    EXPECT_EQ(reflection->GetUseApplicationTextureEnable(), 1u);
    EXPECT_EQ(reflection->GetTextureCalculateColorType(), 6u);
    EXPECT_EQ(reflection->GetTextureFilterType(), 1u);
}

TEST(TextureProperty, APaletteStartsWithEveryChannelOnAndReadsItsCodes) {
    const auto plain = Load<TextureProperty_Palette>(VfxbTextureSlot{});
    const TextureProperty_Palette& p = *plain;
    EXPECT_EQ(p.GetEnable(), 0u);
    // Unlike the codes of a color slot, which read 0 when their chunk is missing, these eight bits
    // default to 1. A palette without such chunks therefore affects the four channels and their
    // offsets.
    for (uint32_t bit : {p.GetREnable(), p.GetGEnable(), p.GetBEnable(), p.GetAEnable(), p.GetROffsetEnable(),
                         p.GetGOffsetEnable(), p.GetBOffsetEnable(), p.GetAOffsetEnable()})
        EXPECT_EQ(bit, 1u);
    VfxbTextureSlot s;
    // Two of the default bits are cleared with explicit zeros, which shows that a chunk holding 0
    // is applied and not skipped. "PPT" 11 needs a field of at least four bits and "PLT" 5 one of
    // at least three.
    s.codes = {{"bEbB", 0}, {"bOEA", 0}, {"PATT", 2}, {"PPT", 11}, {"PLT", 5}, {"TBT", 2}, {"TFT", 1}, {"bL8", 1}};
    const auto q = Load<TextureProperty_Palette>(s);
    EXPECT_EQ(q->GetBEnable(), 0u);
    EXPECT_EQ(q->GetAOffsetEnable(), 0u);
    EXPECT_EQ(q->GetREnable(), 1u);
    EXPECT_EQ(q->GetPaletteApplyTimingType(), 2u);
    EXPECT_EQ(q->GetPalettePatternType(), 11u);
    EXPECT_EQ(q->GetPaletteLightType(), 5u);
    EXPECT_EQ(q->GetTextureBorderType(), 2u);
    EXPECT_EQ(q->GetTextureFilterType(), 1u);
    EXPECT_EQ(q->GetL8Format(), 1u);
}

TEST(TextureProperty, AMalformedSlotIsRejectedByBothPasses) {
    // The "List" chunk states 40 bytes but carries two, after a valid "bEbl". The size pass must
    // already refuse it, and the load pass must agree, because the two read the same chunks.
    const std::string bad = effects_test::VfxbFromText("bEbl u32 1  List size 40 raw \"ab\"");
    const LoadedRecord<TextureProperty_Color> c(bad);
    EXPECT_FALSE(c.sizePassOk);
    EXPECT_FALSE(c.loadPassOk);
}

TEST(TextureUvSet, WithoutAnOrderChunkTheOrderIsOneAndTheDerivedBitsFollowTheTypes) {
    struct Case {
        int calculation, order;
        uint32_t storedOrder, generate;
    };
    // A value of -1 leaves the chunk out. In these rows bit 0 of the generate type is set unless
    // the stored calculation type is 1, and bit 1 is set when the stored order is 1. For {5, 7}
    // the stored values are 5 & 3 = 1 and 7 & 3 = 3, so both bits are clear.
    for (const Case& c : {Case{-1, -1, 1, 3}, Case{1, -1, 1, 2}, Case{0, 0, 0, 1}, Case{1, 2, 2, 0},
                          Case{2, 1, 1, 3}, Case{5, 7, 3, 0}}) {
        VfxbUvSet u;
        u.calculationType = c.calculation;
        u.orderType = c.order;
        const LoadedRecord<TextureUvSet> set(u.Chunks().Bytes());
        ASSERT_TRUE(set.loadPassOk);
        EXPECT_EQ(set->GetUvSRTOrderType(), c.storedOrder) << c.calculation << " " << c.order;
        EXPECT_EQ(set->GetUvCalculationType(), c.calculation < 0 ? 0u : uint32_t(c.calculation) & 3u);
        EXPECT_EQ(set->GetGenerateType(), c.generate);
    }
}

TEST(TextureUvSet, GetValueFillsTheSetsDataFromItsCurves) {
    VfxbUvSet u;
    u.calculationType = 1;
    // The five values differ, so a swap of U and V or of scale and scroll would be seen in the
    // results.
    u.scaleU = 2.0f, u.scaleV = 3.0f, u.scrollU = 0.25f, u.scrollV = -0.5f, u.rotate = 1.5f;
    const LoadedRecord<TextureUvSet> set(u.Chunks().Bytes());
    const RandomGenerator g(3);
    TextureUvSetRandomData random{};
    // The random data has to be filled before GetValue, which takes it as an input.
    set->InitRandom(g, random);
    TextureUvSetData data{};
    set->GetValue(TimeParameter{5, 5, 1}, random, g, data);
    // Calculation type 1 clears bit 0 and the default order 1 sets bit 1, which gives 2.
    EXPECT_EQ(data.m_GenerateType, 2u);
    EXPECT_FLOAT_EQ(data.m_ScaleU, 2.0f);
    EXPECT_FLOAT_EQ(data.m_ScaleV, 3.0f);
    EXPECT_FLOAT_EQ(data.m_ScrollU, 0.25f);
    EXPECT_FLOAT_EQ(data.m_ScrollV, -0.5f);
    EXPECT_FLOAT_EQ(data.m_Rotation, 1.5f);
}

}  // namespace
