// Multi-axis curves with their link modes, colour curves with their
// multipliers, and the binder point records.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Core/Engine/Math/Random.h"
#include "Core/Engine/Runtime/Chunk.h"
#include "Core/Engine/Runtime/Parameter/AxisFunctionCurve.h"
#include "Core/Engine/Runtime/Parameter/BinderPointParameter.h"
#include "Core/Engine/Runtime/Parameter/ColorFunctionCurve.h"
#include "ParameterLoader.h"

using namespace MIRNCore;
using namespace MIRNCore::Runtime::Parameter;
using effects_test::LoadRecord;

namespace {

const TimeParameter kTime = {3.0f, 3.0f, 1.0f};

// Generators that start alike have equal state only after the same number of draws, so this also
// catches a draw too many or too few that no output value would show.
bool SameState(const RandomGenerator& a, const RandomGenerator& b) {
    return a.X() == b.X() && a.Y() == b.Y() && a.Z() == b.Z() && a.W() == b.W();
}

// std::to_string writes six decimals, which is enough for the constants used here to read back
// exactly.
std::string Num(float v) { return std::to_string(v); }

// A constant value parameter as a nested chunk.
std::string Const(const std::string& tag, float value) {
    return tag + " { PrVT u32 0 Cons { CoVl f32 " + Num(value) + " } }\n";
}
// A constant with a random offset in [lo, hi), drawn per object (type 0) or
// at every evaluation (type 1).
std::string Random(const std::string& tag, float lo, float hi, int type) {
    return tag + " { PrVT u32 0 Cons { CoVl f32 0 CoRS f32 " + Num(lo) + " CoRG f32 " + Num(hi) + " CoRT u32 " +
           std::to_string(type) + " } }\n";
}

// Turns a raw array into a vector, so that one EXPECT_EQ compares all the slots and prints them on
// failure.
std::vector<float> Values(const float* v, int n) { return std::vector<float>(v, v + n); }

}  // namespace

TEST(Axis2FunctionCurve, LinkOneCopiesXAndIgnoresAYChunk) {
    const auto p = LoadRecord<Axis2FunctionCurve>("Link u32 1\n" + Const("X", 2) + Const("Y", 7));
    ASSERT_TRUE(p.loadPassOk);
    RandomGenerator g;
    const float randoms[2] = {0, 0};
    // Outputs start at -1, a value no case expects, so a slot that is not written shows up in the
    // comparison.
    float out[2] = {-1, -1};
    p->GetValue(kTime, randoms, g, out);
    EXPECT_EQ(Values(out, 2), (std::vector<float>{2, 2}));
    EXPECT_TRUE(p->IsFixedValue());
    EXPECT_FALSE(p->IsFixedValueZero());
    // Link 1 takes Y's value from X, so the 7 in the file is skipped at load and Y's own parameter
    // stays at its initial 0.
    EXPECT_EQ(p->GetY()->GetValue(kTime), 0.0f);  // never loaded
    EXPECT_EQ(p->GetAxisLinkProc(), uint32_t(Axis2FunctionCurve::AxisLinkXY));
}

TEST(Axis2FunctionCurve, ZeroAxesOrAnEmptyListEvaluateNothing) {
    // Two constant zeros and a list without chunks must end in the same disabled state, so a curve
    // that adds nothing costs no evaluation.
    for (const std::string& d : {Const("X", 0) + Const("Y", 0), std::string()}) {
        SCOPED_TRACE(d);
        const auto p = LoadRecord<Axis2FunctionCurve>(d);
        EXPECT_EQ(p->GetAxisLinkProc(), uint32_t(Axis2FunctionCurve::AxisLinkDisable));
        float out[2] = {-1, -1};
        const float randoms[2] = {0, 0};
        RandomGenerator g;
        p->GetValue(kTime, randoms, g, out);
        // Disabled still means that zeros are written. The -1 set above must not survive, as
        // callers use the output without asking for the mode.
        EXPECT_EQ(Values(out, 2), (std::vector<float>{0, 0}));
        EXPECT_TRUE(p->IsFixedValueZero());
        EXPECT_TRUE(p->IsFixedValue());
    }
}

TEST(Axis2FunctionCurve, LinkModesEvaluateAndDrawTheirAxes) {
    struct Case {
        int link;
        std::vector<float> out;
        std::vector<float> randomsFrom;  // which axis's bounds each slot drew from (-1: not written)
    };
    // Link 2 is the mirror of link 1, with Y feeding both slots. Link 3 loads no axis: the outputs
    // become 0 and the random slots are left untouched.
    const Case cases[] = {
        {0, {1, 2}, {0, 1}},
        {1, {1, 1}, {0, 0}},
        {2, {2, 2}, {1, 1}},
        {3, {0, 0}, {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // X draws its offset from [10, 11) and Y from [20, 21), so a slot's value tells which axis
        // filled it.
        const auto p = LoadRecord<Axis2FunctionCurve>("Link u32 " + std::to_string(c.link) + "\n" +
                                                      "X { PrVT u32 0 Cons { CoVl f32 1 CoRS f32 10 CoRG f32 11 } }\n"
                                                      "Y { PrVT u32 0 Cons { CoVl f32 2 CoRS f32 20 CoRG f32 21 } }\n");
        RandomGenerator g;
        float randoms[2] = {-1, -1};
        p->InitRandom(g, randoms);
        // For axis 1 the bounds come out as 10 + 10 * 1 = 20 and 11 + 10 * 1 = 21, which is Y's
        // range.
        for (int i = 0; i < 2; ++i) {
            if (c.randomsFrom[i] < 0)
                EXPECT_EQ(randoms[i], -1.0f);
            else
                EXPECT_TRUE(randoms[i] >= 10 + 10 * c.randomsFrom[i] && randoms[i] < 11 + 10 * c.randomsFrom[i]) << i;
        }
        // Zero offsets are passed instead of the drawn ones, so the outputs are the bare constants
        // 1 and 2.
        const float zero[2] = {0, 0};
        float out[2] = {-1, -1};
        p->GetValue(kTime, zero, g, out);
        EXPECT_EQ(Values(out, 2), c.out);
    }
}

TEST(Axis3FunctionCurve, EachModeEvaluatesItsLoadedAxes) {
    // X = 1, Y = 2, Z = 3 in the file; only the axes a mode loads count.
    const std::vector<float> expected[10] = {
        {1, 2, 3}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {1, 1, 3}, {1, 2, 1}, {2, 2, 3}, {1, 2, 2}, {3, 2, 3}, {1, 3, 3},
    };
    // Modes 10 to 15 have no row. They must give zeros without reading past known modes, and do
    // not count as fixed.
    for (int mode = 0; mode < 16; ++mode) {
        SCOPED_TRACE(mode);
        const auto p = LoadRecord<Axis3FunctionCurve>("Link u32 " + std::to_string(mode) + "\n" + Const("X", 1) +
                                                      Const("Y", 2) + Const("Z", 3));
        RandomGenerator g;
        const float randoms[3] = {0, 0, 0};
        float out[3] = {-1, -1, -1};
        p->GetValue(kTime, randoms, g, out);
        EXPECT_EQ(Values(out, 3), mode < 10 ? expected[mode] : (std::vector<float>{0, 0, 0}));
        EXPECT_EQ(p->IsFixedValue(), mode < 10);
    }
}

TEST(Axis3FunctionCurve, ModeEightTakesZForXAndModeTwelveNothing) {
    const auto p = LoadRecord<Axis3FunctionCurve>("Link u32 8\n" + Const("X", 5) + Const("Y", 1) + Const("Z", 3));
    RandomGenerator g;
    const float randoms[3] = {0, 0, 0};
    float out[3];
    p->GetValue(kTime, randoms, g, out);
    EXPECT_EQ(Values(out, 3), (std::vector<float>{3, 1, 3}));

    // X has a random range here, so a draw made in this mode would change the generator. The copy
    // taken before InitRandom shows that it does not.
    const auto off = LoadRecord<Axis3FunctionCurve>("Link u32 12\n" + Random("X", 1, 2, 0) + Const("Y", 1));
    float written[3] = {-1, -1, -1};
    const RandomGenerator before = g;
    off->InitRandom(g, written);
    EXPECT_EQ(Values(written, 3), (std::vector<float>{-1, -1, -1}));
    EXPECT_TRUE(SameState(before, g));
    off->GetValue(kTime, randoms, g, out);
    EXPECT_EQ(Values(out, 3), (std::vector<float>{0, 0, 0}));
    // The values are zero, yet neither query says so: a mode outside the known ones makes no
    // promise about being fixed.
    EXPECT_FALSE(off->IsFixedValueZero());
    EXPECT_FALSE(off->IsFixedValue());
}

TEST(Axis3FunctionCurve, RandomSlotsAreFilledInTheModesOrder) {
    // Each axis draws from its own range: X [0, 1), Y [10, 11), Z [20, 21).
    // The draw order shows in which value each slot gets from a replica.
    struct Case {
        int mode;
        std::vector<int> order;  // axes in draw order
        std::vector<int> slotAxis;  // the axis whose draw each slot holds
    };
    // Linked axes are drawn once and shared. Mode 7 draws Y before X, so order is {1, 0}, while
    // the slots hold X, Y, Y. Listing order and slots separately catches a swap of the two draws,
    // which the ranges alone would not.
    const Case cases[] = {
        {0, {0, 1, 2}, {0, 1, 2}}, {1, {0}, {0, 0, 0}},       {2, {1}, {1, 1, 1}},       {3, {2}, {2, 2, 2}},
        {4, {0, 2}, {0, 0, 2}},    {5, {0, 1}, {0, 1, 0}},    {6, {1, 2}, {1, 1, 2}},    {7, {1, 0}, {0, 1, 1}},
        {8, {2, 1}, {2, 1, 2}},    {9, {2, 0}, {0, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const auto p = LoadRecord<Axis3FunctionCurve>("Link u32 " + std::to_string(c.mode) + "\n" +
                                                      Random("X", 0, 1, 0) + Random("Y", 10, 11, 0) +
                                                      Random("Z", 20, 21, 0));
        RandomGenerator g;
        // The replica starts from the same state and repeats the expected draws by hand, so the
        // comparison can be exact.
        RandomGenerator replica = g;
        float drawn[3] = {0, 0, 0};
        // Axis 1 gives the bounds 10 and 11, the same ones as its chunk. The loop follows the draw
        // order and not the axis order, since each draw moves the generator on.
        for (int axis : c.order) drawn[axis] = replica.GetFloat(10.0f * axis, 10.0f * axis + 1);
        float randoms[3] = {-1, -1, -1};
        p->InitRandom(g, randoms);
        for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(randoms[slot], drawn[c.slotAxis[slot]]) << slot;
        // Also pins the number of draws: mode 1 takes one and not three, otherwise later
        // parameters would get different random values.
        EXPECT_TRUE(SameState(replica, g));
    }
}

TEST(Axis3FunctionCurve, AxesAreEvaluatedInTheProceduresOrder) {
    // Offsets drawn at every evaluation: the first evaluated axis takes the
    // generator's next draw.
    struct Case {
        int mode;
        std::vector<int> order;
        std::vector<int> outAxis;
    };
    // The order differs from the one in InitRandom for some modes: mode 7 evaluates X before Y but
    // draws Y first, and modes 8 and 9 evaluate Z last but draw it first. Code that shared one
    // order for both would fail one of the two tests.
    const Case cases[] = {{0, {0, 1, 2}, {0, 1, 2}}, {7, {0, 1}, {0, 1, 1}}, {8, {1, 2}, {2, 1, 2}},
                          {9, {0, 2}, {0, 2, 2}},    {3, {2}, {2, 2, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const auto p = LoadRecord<Axis3FunctionCurve>("Link u32 " + std::to_string(c.mode) + "\n" +
                                                      Random("X", 0, 1, 1) + Random("Y", 10, 11, 1) +
                                                      Random("Z", 20, 21, 1));
        RandomGenerator g;
        RandomGenerator replica = g;
        float value[3] = {0, 0, 0};
        for (int axis : c.order) {
            const float lo = 10.0f * axis, d = 1.0f;
            // Repeats the curve's arithmetic step by step, because the results are compared
            // exactly and another grouping could round differently. A draw of 1.25 for axis 1
            // gives (10 + 0) + (1 * 1.25 - 1) = 10.25.
            value[axis] = (lo + 0.0f) + (d * replica.NextOneToTwo() - d);
        }
        const float randoms[3] = {0, 0, 0};
        float out[3];
        p->GetValue(kTime, randoms, g, out);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(out[i], value[c.outAxis[i]]) << i;
    }
}

TEST(ColorFunctionCurve, BrightnessMultipliesColourLastAndAlphaHasItsOwnMultiplier) {
    // The key colour is 1, 0.5, 0.25 with alpha 1. Brightness 2 doubles the three colours to 2, 1,
    // 0.5 and leaves alpha alone.
    const std::string key = "Rgba { Key ckey 0 1 0.5 0.25 1 }\n";
    const std::string ones = Const("Red", 1) + Const("Gree", 1) + Const("Blue", 1);
    struct Case {
        float alpha;
        std::vector<float> out;
    };
    for (const Case& c : {Case{1, {2, 1, 0.5f, 1}}, Case{0.5f, {2, 1, 0.5f, 0.5f}}}) {
        SCOPED_TRACE(c.alpha);
        const auto p = LoadRecord<ColorFunctionCurve>(key + Const("Brig", 2) + ones + Const("Alph", c.alpha));
        const float randoms[5] = {0, 0, 0, 0, 0};
        RandomGenerator g;
        float out[4];
        p->GetValue(kTime, randoms, g, out);
        EXPECT_EQ(Values(out, 4), c.out);
        // A multiplier that is the constant 1 changes nothing and is left inactive, so the three
        // colour multipliers set no flag. Brightness alone gives 1, and an alpha of 0.5 adds 16,
        // making 17.
        EXPECT_EQ(p->GetActiveFlags(), c.alpha == 1 ? 1u : 17u);
        EXPECT_TRUE(p->IsFixedValue());
    }
}

TEST(ColorFunctionCurve, MultipliersNeverLoadedCountAsOne) {
    // Only green has a multiplier: 0.5 * 2 = 1. If the missing ones counted as 0, the other
    // channels would turn black or transparent.
    const auto p = LoadRecord<ColorFunctionCurve>("Rgba { Key ckey 0 1 0.5 0.25 0.75 }\n" + Const("Gree", 2));
    const float randoms[5] = {0, 0, 0, 0, 0};
    RandomGenerator g;
    float out[4];
    p->GetValue(kTime, randoms, g, out);
    EXPECT_EQ(Values(out, 4), (std::vector<float>{1, 1, 0.25f, 0.75f}));
    EXPECT_EQ(p->GetActiveFlags(), uint32_t(ColorFunctionCurve::ActiveGreen));
    // And a record of no chunks is the white of an empty key curve.
    const auto empty = LoadRecord<ColorFunctionCurve>("");
    empty->GetValue(kTime, randoms, g, out);
    EXPECT_EQ(Values(out, 4), (std::vector<float>{1, 1, 1, 1}));
    // A multiplier that is there but has no kind record is the constant 0.
    const auto zero = LoadRecord<ColorFunctionCurve>("Rgba { Key ckey 0 1 1 1 1 }\nRed { }\n");
    // Unlike a missing chunk, an empty one is loaded and active. Its value of 0 takes red from 1
    // to 0, so absent and empty must not be treated alike.
    zero->GetValue(kTime, randoms, g, out);
    EXPECT_EQ(Values(out, 4), (std::vector<float>{0, 1, 1, 1}));
}

TEST(ColorFunctionCurve, InitRandomDrawsRedGreenBlueAlphaBrightnessInOrder) {
    // Brightness comes first in the file but takes the last slot. The ranges step by 10 in slot
    // order, so the draw order cannot come from the chunk order.
    const auto p = LoadRecord<ColorFunctionCurve>("Rgba { Key ckey 0 1 1 1 1 }\n" + Random("Brig", 40, 41, 0) +
                                                  Random("Red", 0, 1, 0) + Random("Gree", 10, 11, 0) +
                                                  Random("Blue", 20, 21, 0) + Random("Alph", 30, 31, 0));
    RandomGenerator g;
    RandomGenerator replica = g;
    float randoms[5];
    p->InitRandom(g, randoms);
    // One replica runs through all five slots, so each draw must also come at its right place in
    // the sequence.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(randoms[i], replica.GetFloat(10.0f * i, 10.0f * i + 1)) << i;
    EXPECT_TRUE(SameState(replica, g));
    EXPECT_FALSE(p->IsFixedValue());
    // Inactive ones are drawn too, so the following parameters' draws do not shift.
    const auto white = LoadRecord<ColorFunctionCurve>(Const("Red", 1) + Const("Gree", 1) + Const("Blue", 1) +
                                                      Const("Alph", 1) + Const("Brig", 1));
    // All five multipliers are 1 and so inactive, which is the case where skipping the draws would
    // be tempting.
    EXPECT_EQ(white->GetActiveFlags(), 0u);
    RandomGenerator h, five;
    // Each slot costs one step of the generator, whatever its range, so five plain steps must lead
    // to the same state.
    for (int i = 0; i < 5; ++i) five.Next();
    white->InitRandom(h, randoms);
    EXPECT_TRUE(SameState(five, h));
}

TEST(BinderPointParameter, StoresTheAttachPointAndItsOffset) {
    const auto p = LoadRecord<BinderPointParameter>(
        "BAPN str \"Hand\"\nBATT u32 0x23\nBAPT u32 0x15\nPos { Link u32 0 X { PrVT u32 0 Cons { CoVl f32 1 } } "
        "Y { PrVT u32 0 Cons { CoVl f32 2 } } Z { PrVT u32 0 Cons { CoVl f32 3 } } }");
    ASSERT_TRUE(p.loadPassOk);
    EXPECT_STREQ(p->GetBinderAttachPointName(), "Hand");
    // Only the low part of each number is kept: 0x23 gives 3 and 0x15 gives 5.
    EXPECT_EQ(p->GetBinderAttachTargetType(), 3u);
    EXPECT_EQ(p->GetBinderAttachPointType(), 5u);
    const float randoms[3] = {0, 0, 0};
    float out[3];
    RandomGenerator g;
    p->GetOffset()->GetValue(kTime, randoms, g, out);
    EXPECT_EQ(Values(out, 3), (std::vector<float>{1, 2, 3}));
}

TEST(BinderPointParameter, ANameWithoutItsTerminatorEndsInsideItsCopy) {
    // These eight bytes carry no terminator. The record makes its own copy and adds one, so
    // reading the name as a C string stops there instead of running into the next bytes of the
    // chunk.
    const auto p = LoadRecord<BinderPointParameter>("BAPN raw \"LeftHand\"");
    EXPECT_STREQ(p->GetBinderAttachPointName(), "LeftHand");
    // An empty record gives the baseline, so the subtraction leaves just the memory of the name: 8
    // + 1 = 9 bytes, rounded up to 16. It also shows that a missing name is null and not an empty
    // string.
    const auto none = LoadRecord<BinderPointParameter>("");
    EXPECT_EQ(p.counted - none.counted, 16u);  // eight bytes and the added terminator, rounded
    EXPECT_EQ(none->GetBinderAttachPointName(), nullptr);
}

TEST(BinderControlPointParameter, StoresItsFieldsAndTwoAxisOffset) {
    // Link 2 makes Y feed both axes of the offset, so the 9 written for X must not appear in the
    // result.
    const auto p = LoadRecord<BinderControlPointParameter>(
        "bEnb u32 1\nPsTm f32 12\nPsOf f32 0.5\nPsRd f32 3\nPos { Link u32 2 X { PrVT u32 0 Cons { CoVl f32 9 } } "
        "Y { PrVT u32 0 Cons { CoVl f32 4 } } }");
    EXPECT_EQ(p->GetEnable(), 1u);
    EXPECT_EQ(p->GetPassTime(), 12.0f);
    EXPECT_EQ(p->GetPassOffset(), 0.5f);
    EXPECT_EQ(p->GetPassRadius(), 3.0f);
    const float randoms[2] = {0, 0};
    float out[2];
    RandomGenerator g;
    p->GetOffset()->GetValue(kTime, randoms, g, out);
    EXPECT_EQ(Values(out, 2), (std::vector<float>{4, 4}));
}

TEST(ParameterFixture, TheUnitsCurvesLoadAsTheirRecords) {
    // The fuzz seed of the parameter records: its unit's lists load and
    // evaluate as written.
    const std::string image = effects_test::VfxbFixture("parameters");
    // Walks one chunk list and returns a copy of the first payload with the given tag. A payload
    // can be a list itself, so calls nest: the pack first, then the unit inside it. A missing tag
    // fails the test and returns an empty string, so the code after it still runs on an empty
    // record.
    auto find = [](const std::string& list, const char* tag) {
        MIRNCore::Runtime::ChunkWalker walk(list.data(), uint32_t(list.size()));
        MIRNCore::Runtime::Chunk c;
        while (walk.Next(c))
            if (c.tag == effects_test::VfxbTag(tag)) return std::string(reinterpret_cast<char*>(c.payload), c.size);
        ADD_FAILURE() << "no " << tag;
        return std::string();
    };
    const std::string unit = find(find(image, "Pack"), "Unit");
    const TimeParameter zero = TimeParameter::ZERO;
    RandomGenerator g;

    const effects_test::LoadedRecord<ColorFunctionCurve> color(find(unit, "Col"));
    const float none[5] = {0, 0, 0, 0, 0};
    float rgba[4];
    color->GetValue(zero, none, g, rgba);
    EXPECT_EQ(Values(rgba, 4), (std::vector<float>{2, 1, 0.5f, 0.5f}));
    // Green and blue are absent from the flags, so their multipliers change nothing and their
    // channels differ from the key only by brightness.
    EXPECT_EQ(color->GetActiveFlags(), uint32_t(ColorFunctionCurve::ActiveBrightness | ColorFunctionCurve::ActiveRed |
                                                ColorFunctionCurve::ActiveAlpha));

    const effects_test::LoadedRecord<Axis3FunctionCurve> position(find(unit, "Pos"));
    EXPECT_EQ(position->GetAxisLinkProc(), uint32_t(Axis3FunctionCurve::AxisLinkXY));
    const float randoms[3] = {0, 0, 0};
    float xyz[3];
    position->GetValue({0, 15, 1}, randoms, g, xyz);
    EXPECT_FLOAT_EQ(xyz[0], 2.5f);
    // The XY link copies one evaluated value, so the two are compared exactly, while the value
    // itself is allowed a rounding error.
    EXPECT_EQ(xyz[1], xyz[0]);
    EXPECT_TRUE(xyz[2] >= 3 && xyz[2] < 4);

    const effects_test::LoadedRecord<Axis3FunctionCurve> scale(find(unit, "Scl"));
    scale->GetValue({20, 0, 1}, randoms, g, xyz);
    // Written out: the remaining half cubed is 0.125, so the curve has covered 0.875 of the way
    // and stands at 1.875 on all three axes.
    EXPECT_EQ(Values(xyz, 3), std::vector<float>(3, 1.875f));  // cubic out at a half: 1 + (1 - 0.125)

    const effects_test::LoadedRecord<Axis2FunctionCurve> velocity(find(unit, "VlRt"));
    float xy[2];
    velocity->GetValue({0, 30, 1}, randoms, g, xy);
    // The range is 2 wide, so 1.5 - 2 = -0.5.
    EXPECT_FLOAT_EQ(xy[0], -0.5f);  // 1.5 wrapped into [-1, 1)
    EXPECT_EQ(xy[1], xy[0]);
    // For these two lists only the load is checked, and the tag is printed to tell them apart on
    // failure.
    for (const char* tag : {"Rot", "FuCt"}) EXPECT_TRUE(effects_test::LoadedRecord<Axis3FunctionCurve>(find(unit, tag)).loadPassOk) << tag;
}
