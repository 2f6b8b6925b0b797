// Value parameters: the constant, loop and easing kinds, the easing
// formulas, the container's kind dispatch, random values and fixed flags.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <thread>

#include "Core/Engine/Math/Random.h"
#include "Core/Engine/Runtime/Parameter/EasingValueParameterComputer.h"
#include "Core/Engine/Runtime/Parameter/ValueParameter.h"
#include "ParameterLoader.h"

using namespace MIRNCore;
using MIRNCore::Runtime::Parameter::ValueParameter;
using effects_test::LoadRecord;

namespace {

// Easing tests set the frame and leave the total at 0, while AtTotal does the reverse. A kind that
// read the wrong one of the two would give a visibly different value.
TimeParameter At(float frame, float totalFrame) { return {frame, totalFrame, 1.0f}; }
TimeParameter AtTotal(float totalFrame) { return {0.0f, totalFrame, 1.0f}; }

// Two generators with the same four words go on to give the same numbers. Tests use this to count
// draws: copy the generator, step the copy as often as expected, then compare.
bool SameState(const RandomGenerator& a, const RandomGenerator& b) {
    return a.X() == b.X() && a.Y() == b.Y() && a.Z() == b.Z() && a.W() == b.W();
}

std::string Constant(float value, float lo, float hi, int type) {
    return "PrVT u32 0\nCons { CoVl f32 " + std::to_string(value) + " CoRS f32 " + std::to_string(lo) +
           " CoRG f32 " + std::to_string(hi) + " CoRT u32 " + std::to_string(type) + " }";
}

// The random bounds default to 0 and 0, so a loop built without them has no random offset.
std::string Loop(float lo, float hi, float base, float speed, float rs = 0, float re = 0) {
    return "PrVT u32 3\nLoop { VMin f32 " + std::to_string(lo) + " VMax f32 " + std::to_string(hi) + " LpVB f32 " +
           std::to_string(base) + " LpVV f32 " + std::to_string(speed) + " LpRS f32 " + std::to_string(rs) +
           " LpRE f32 " + std::to_string(re) + " }";
}

// The random bounds are fixed at -1 and 2. An easing built here is therefore not a fixed value,
// even with equal start and end, and tests pass their own random offset to GetValue.
std::string Easing(int type, int prev, int post, float offset, float length, float start, float end) {
    return "PrVT u32 1\nEasi { EasC u32 " + std::to_string(type) + " EaPr u32 " + std::to_string(prev) +
           " EaPo u32 " + std::to_string(post) + " EaTO f32 " + std::to_string(offset) + " EaTL f32 " +
           std::to_string(length) + " EaVS f32 " + std::to_string(start) + " EaVE f32 " + std::to_string(end) +
           " EaRS f32 -1 EaRE f32 2 }";
}

// The approximate square root the formulas use, from its definition.
double S(double x) {
    // The bit trick needs a sign bit of 0, so the absolute value comes first.
    float f = float(std::fabs(x));
    int32_t i;
    std::memcpy(&i, &f, 4);
    // Halves the distance of the float's bits from those of 1.0, which roughly halves the
    // exponent. S(0.25) is exactly 0.5, but S(0.75) gives 0.875 where the true root is about
    // 0.866. std::sqrt would miss the 1e-5 tolerance of the formula test.
    i = ((i - 0x3F800000) >> 1) + 0x3F800000;
    std::memcpy(&f, &i, 4);
    return f;
}

// The 23 easing formulas in double precision, written from the table.
double Reference(int type, double a, double b, double c) {
    const double pi = 3.14159265358979323846, h = c / 2;
    auto in = [&](int p) { return b + c * std::pow(a, p); };
    auto out = [&](int p) { return b + c * (1 - std::pow(1 - a, p)); };
    // The first half is an ease-in over half the change, the second an ease-out over the rest.
    // With b = 2, c = 3 and p = 2, a = 0.25 gives 2 + 1.5 * 0.25 = 2.375 and a = 0.75 gives 3.5 +
    // 1.5 * 0.75 = 4.625.
    auto inOut = [&](int p) {
        if (a <= 0.5) return b + h * std::pow(2 * a, p);
        const double e = 1 - 2 * (a - 0.5);
        return b + h + h * (1 - std::pow(e, p));
    };
    switch (type) {
        case 0: return b + c * a;
        case 1: return in(2);
        case 2: return out(2);
        case 3: return inOut(2);
        case 4: return in(3);
        case 5: return out(3);
        case 6: return inOut(3);
        case 7: return in(4);
        case 8: return out(4);
        case 9: return inOut(4);
        case 10: return in(5);
        case 11: return out(5);
        case 12: return inOut(5);
        case 13: return b + c - c * std::cos(a * pi / 2);
        case 14: return b + c * std::sin(a * pi / 2);
        case 15: return a <= 0.5 ? b + h - h * std::cos(a * pi) : b + h + h * std::sin((a - 0.5) * pi);
        // At a = 0 this is b + c / 1024, not b, because 2 to the power -10 is left over. Types 17
        // and 18 miss their end value by the same kind of remainder.
        case 16: return b + c * std::pow(2.0, 10 * a - 10);
        case 17: return b + c * (1 - std::pow(2.0, -10 * a));
        case 18: return a <= 0.5 ? b + h * std::pow(2.0, 20 * a - 10) : b + h + h * (1 - std::pow(2.0, -20 * (a - 0.5)));
        case 19: return b + c * (1 - S(1 - a * a));
        case 20: return b + c * S(1 - (a - 1) * (a - 1));
        case 21: {
            if (a <= 0.5) return b + h * (1 - S(1 - 4 * a * a));
            // e runs from -1 to 0 over the second half, so the root grows from 0 to 1 and the
            // curve ends at b + c.
            const double e = 2 * (a - 0.5) - 1;
            return b + h + h * S(1 - e * e);
        }
        case 22: return b + h + h * std::sin(2 * pi * a);
    }
    return 0;
}

}  // namespace

TEST(LoopValueParameter, WrapsIntoTheRangeAtTotalFrames) {
    const auto p = LoadRecord<ValueParameter>(Loop(0, 1, 0.25f, 0.5f));
    ASSERT_TRUE(p.loadPassOk);
    struct Case {
        float total, expected;
    };
    // -2.5 gives v = -1, a whole range below the start: the range end.
    const Case cases[] = {{1, 0.75f}, {2, 0.25f}, {-1, 0.75f}, {-0.5f, 0.0f}, {-2.5f, 1.0f}, {0, 0.25f}, {7, 0.75f}};
    RandomGenerator g;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        EXPECT_FLOAT_EQ(p->GetValue(At(123.0f, c.total), 0.0f, g), c.expected);  // frame is not read
    }
    EXPECT_FALSE(p->IsFixedValue());
}

TEST(LoopValueParameter, ANarrowRangeOrASlowSpeedStaysAtTheRangeStart) {
    struct Case {
        const char* what;
        float lo, hi, base, speed;
    };
    const Case cases[] = {
        {"range below 0.00001", 2.0f, 2.000001f, 5.0f, 1.0f},
        {"speed at most 0.00001", 2.0f, 3.0f, 2.5f, 0.00001f},
    };
    RandomGenerator g;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto p = LoadRecord<ValueParameter>(Loop(c.lo, c.hi, c.base, c.speed, 0.25f, 0.75f));
        // A random offset of 0.5 is passed in, yet the result must be exactly the range start:
        // these loops leave out the offset as well as the movement.
        for (float t : {0.0f, 10.0f, -4.0f}) EXPECT_EQ(p->GetValue(AtTotal(t), 0.5f, g), c.lo);
    }
    const auto collapsed = LoadRecord<ValueParameter>(Loop(2.0f, 2.000001f, 5.0f, 1.0f, 0.25f, 0.75f));
    EXPECT_TRUE(collapsed->IsFixedValue());  // the collapse clears the random bounds too
    RandomGenerator before, after;
    // With equal bounds the drawn offset is 0, but the draw still takes place, so the generator
    // must match one that was stepped once.
    EXPECT_EQ(collapsed->InitRandom(after), 0.0f);
    before.Next();
    EXPECT_TRUE(SameState(before, after));
}

TEST(ConstantValueParameter, RandomTypeZeroDrawsOncePerObjectTypeOneAtEveryEvaluation) {
    // The base is 5 and the offset lies from -1 up to but not including 2, so values lie from 4 up
    // to but not including 7.
    const auto fixedOffset = LoadRecord<ValueParameter>(Constant(5, -1, 2, 0));
    RandomGenerator g;
    const float r1 = fixedOffset->InitRandom(g);
    const float r2 = fixedOffset->InitRandom(g);
    EXPECT_NE(r1, r2);  // two objects differ
    for (float r : {r1, r2}) {
        EXPECT_GE(r, -1.0f);
        EXPECT_LT(r, 2.0f);
        const RandomGenerator before = g;
        for (float t : {0.0f, 10.0f, 99.0f}) EXPECT_FLOAT_EQ(fixedOffset->GetValue(AtTotal(t), r, g), 5.0f + r);
        EXPECT_TRUE(SameState(before, g));  // evaluation draws nothing
    }

    const auto always = LoadRecord<ValueParameter>(Constant(5, -1, 2, 1));
    float last = always->GetValue(AtTotal(0), 0.0f, g);
    for (int i = 0; i < 4; ++i) {
        // The copy foretells the next draw without advancing g.
        RandomGenerator expected = g;
        const float d = 3.0f;
        // The comparison is exact, so the operations must keep this order; another grouping could
        // round differently. d is the width of the range, 2 - (-1). A draw of 1.5 gives 4 + (4.5 -
        // 3) = 5.5.
        const float want = (-1.0f + 5.0f) + (d * expected.NextOneToTwo() - d);
        const float v = always->GetValue(AtTotal(0), 0.0f, g);
        EXPECT_EQ(v, want);
        EXPECT_TRUE(SameState(expected, g));  // exactly one step
        EXPECT_NE(v, last);
        EXPECT_GE(v, 4.0f);
        EXPECT_LT(v, 7.0f);
        last = v;
    }
    // Type 2 uses neither the bounds nor the offset of 1.5 passed in, so the plain constant comes
    // back.
    const auto none = LoadRecord<ValueParameter>(Constant(5, -1, 2, 2));
    EXPECT_EQ(none->GetValue(AtTotal(3), 1.5f, g), 5.0f);
}

TEST(ValueParameter, InitRandomStepsTheGeneratorExactlyOnceForEveryConstantLoopAndEasing) {
    // The list includes random types that ignore the drawn offset, and bounds that are equal.
    // These must step the generator too, otherwise the numbers for whatever draws next would
    // depend on the settings of this parameter.
    const std::string descriptions[] = {
        Constant(1, -1, 2, 0), Constant(1, -1, 2, 1), Constant(1, -1, 2, 2), Constant(1, -1, 2, -3),
        Constant(1, 0, 0, 1),  Loop(0, 1, 0.5f, 1, 0.1f, 0.2f),  Easing(0, 0, 0, 0, 10, 1, 2),
    };
    for (const std::string& d : descriptions) {
        SCOPED_TRACE(d);
        const auto p = LoadRecord<ValueParameter>(d);
        RandomGenerator g, expected;
        expected.Next();
        p->InitRandom(g);
        EXPECT_TRUE(SameState(expected, g));
    }
}

TEST(ValueParameter, GetValueWithoutRandomUsesZeroAndKeepsTheConstantExact) {
    const auto p = LoadRecord<ValueParameter>(Constant(0.1f, -1, 2, 0));
    // The comparison is exact on purpose: 0.1 has no exact float form, so adding the low bound and
    // taking it off again could change its last bits.
    EXPECT_EQ(p->GetValue(AtTotal(50)), 0.1f);
}

TEST(ValueParameter, TheDefaultGeneratorIsOnePerThreadFromThePublishedState) {
    const auto p = LoadRecord<ValueParameter>(Constant(0, 0, 1, 1));
    RandomGenerator fresh;
    // With base 0 and bounds 0 and 1, a type 1 constant returns its draw minus 1, so the first
    // value of a fresh generator can be computed here.
    const float first = fresh.NextOneToTwo() - 1.0f;
    // Advance this thread's generator, then a new thread still starts fresh.
    for (int i = 0; i < 5; ++i) p->GetValue(AtTotal(0));
    float seen[2] = {-1, -1};
    std::thread a([&] { seen[0] = p->GetValue(AtTotal(0)); });
    // Joining before the second thread starts keeps the order fixed. With one shared generator the
    // second thread would then be sure to get a later draw, not the first.
    a.join();
    std::thread b([&] { seen[1] = p->GetValue(AtTotal(0)); });
    b.join();
    EXPECT_EQ(seen[0], first);
    EXPECT_EQ(seen[1], first);
}

TEST(ValueParameter, FixedFlagsAreSetAtTheEndOfLoading) {
    struct Case {
        std::string description;
        bool zero, one, fixed;
    };
    // Fixed means that the value can't change, whatever it is. Constant 1 with both bounds at 0.5
    // is fixed but not one, since the offset makes it 1.5. The loop with speed 0 collapses to its
    // range start, 0. The easings written out by hand have no random bounds, so equal start and
    // end are enough to make them fixed.
    const Case cases[] = {
        {Constant(0, 0, 0, 0), true, false, true},
        {Constant(1, 0, 0, 0), false, true, true},
        {Constant(1, 0.5f, 0.5f, 0), false, false, true},
        {Constant(1, -1, 1, 0), false, false, false},
        {Easing(3, 0, 0, 0, 10, 1, 1), false, false, false},  // its random bounds differ
        {"PrVT u32 1\nEasi { EaVS f32 1 EaVE f32 1 }", false, true, true},
        {"PrVT u32 1\nEasi { EaVS f32 0 EaVE f32 1 }", false, false, false},
        {Loop(0, 1, 0, 0), true, false, true},
        {Loop(0, 1, 0.5f, 1), false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        const auto p = LoadRecord<ValueParameter>(c.description);
        EXPECT_EQ(p->IsFixedValueZero(), c.zero);
        EXPECT_EQ(p->IsFixedValueOne(), c.one);
        EXPECT_EQ(p->IsFixedValue(), c.fixed);
    }
}

TEST(ValueParameter, WithoutAKindRecordOrWithABadKindEvaluatesZero) {
    struct Case {
        const char* description;
        bool fixedAsZero;  // a missing record counts as the constant 0
    };
    // An unknown kind evaluates to 0 like a missing record, but only the missing record also
    // reports itself as fixed.
    const Case cases[] = {
        {"", true},
        {"Cons { CoVl f32 4 }", true},  // no "PrVT" made a record to fill
        {"PrVT u32 4\nCons { CoVl f32 4 }", false},
        {"PrVT u32 255\nLoop { VMin f32 1 VMax f32 2 }", false},
        {"PrVT u32 7", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        const auto p = LoadRecord<ValueParameter>(c.description);
        EXPECT_TRUE(p.loadPassOk);
        RandomGenerator g, before;
        EXPECT_EQ(p->GetValue(AtTotal(3), 0.5f, g), 0.0f);
        EXPECT_EQ(p->GetValue(AtTotal(3)), 0.0f);
        EXPECT_EQ(p->InitRandom(g), 0.0f);
        // No draw is made here, unlike for constants, loops and easings, where InitRandom steps
        // the generator once.
        EXPECT_TRUE(SameState(before, g));
        EXPECT_EQ(p->IsFixedValueZero(), c.fixedAsZero);
        EXPECT_EQ(p->IsFixedValue(), c.fixedAsZero);
        EXPECT_FALSE(p->IsFixedValueOne());
    }
}

TEST(ValueParameter, AKindChunkOfAnotherKindIsSkipped) {
    // A curve list under a constant record would be loaded into the wrong
    // record type.
    const auto p = LoadRecord<ValueParameter>(
        "PrVT u32 0\nFCuV { Key fkey 1 0 5 0 0  1 10 6 0 0  1 20 7 0 0 }\nEasi { EaVS f32 9 }\nCons { CoVl f32 3 }");
    ASSERT_TRUE(p.loadPassOk);
    // The two passes must agree on the size. If only one of them skipped the foreign chunks, the
    // load would take more or less than was counted.
    EXPECT_EQ(p.counted, p.taken);
    RandomGenerator g;
    EXPECT_EQ(p->GetValue(AtTotal(15), 0.0f, g), 3.0f);
    // Only the low byte of the kind word counts: 258 is a function curve.
    const auto curve = LoadRecord<ValueParameter>("PrVT u32 258\nFCuV { Key fkey 1 0 5 0 0  1 10 6 0 0 }");
    // 258 is 256 + 2, so the low byte is 2.
    EXPECT_EQ(curve->GetType(), ValueParameter::FCurve);
    EXPECT_FLOAT_EQ(curve->GetValue(AtTotal(5), 0.0f, g), 5.5f);
}

TEST(ValueParameter, AMalformedKindListFailsTheLoad) {
    // The chunk claims 40 bytes but holds a single four-byte float. The size pass must already
    // refuse it, and the load pass must fail as well.
    const auto p = LoadRecord<ValueParameter>("PrVT u32 0\nCons { CoVl size 40 f32 3 }");
    EXPECT_FALSE(p.sizePassOk);
    EXPECT_FALSE(p.loadPassOk);
}

TEST(EasingValueParameterComputer, EveryFormulaMatchesAnIndependentComputation) {
    const float start = 2.0f, delta = 3.0f;
    // The loop takes its limit from the enum. A type added there without a case in Reference()
    // would be compared with 0 and fail.
    for (int type = 0; type < EasingCurveTypeCount; ++type) {
        // 0.25 and 0.75 reach both halves of the in-out formulas, and 0.5 lies on the border,
        // which belongs to the first half.
        for (float a : {0.25f, 0.5f, 0.75f}) {
            SCOPED_TRACE(std::to_string(type) + " at " + std::to_string(a));
            const double want = Reference(type, a, start, delta);
            EXPECT_NEAR(EasingValueParameterComputer::GetValue(a, uint32_t(type), start, delta), want, 1e-5);
        }
    }
}

TEST(EasingValueParameterComputer, SinPeaksAtAQuarterAndExponentialInKeepsItsRemainder) {
    // The sine swings around the middle of the range: 2 + 1.5 + 1.5 * 1 = 5 at a quarter, and 3.5
    // wherever the sine is 0.
    EXPECT_FLOAT_EQ(EasingValueParameterComputer::GetValue(0.25f, Sin, 2.0f, 3.0f), 5.0f);
    for (float a : {0.0f, 0.5f, 1.0f}) EXPECT_NEAR(EasingValueParameterComputer::GetValue(a, Sin, 2.0f, 3.0f), 3.5f, 1e-6);
    EXPECT_FLOAT_EQ(EasingValueParameterComputer::GetValue(0.0f, ExponentialIn, 2.0f, 3.0f), 2.0f + 3.0f / 1024.0f);
}

TEST(EasingValueParameter, BeforeAndAfterTheEasingFollowThePrevAndPostTypes) {
    // Offset 10, length 20, linear from 1 to 3: E(a) = 1 + 2a.
    struct Case {
        int prev, post;
        float frame, expected;
    };
    // The progress is (frame - 10) / 20, so frame 5 gives -0.25, frame 40 gives 1.5 and frame 70
    // gives 3. Prev decides below 0 and post above 1. Loop keeps the fraction, TimeAdd carries the
    // line on, and ValueAdd adds the change of 2 once for each whole length passed.
    const Case cases[] = {
        {0, 0, 5, 1.0f},           // Const: the start
        {0, 0, 40, 3.0f},          // Const: the end
        {0, 1, 40, 2.0f},          // Loop: E(0.5)
        {1, 0, 5, 2.5f},           // Loop: E(-0.25 + 1) = 2.5
        {2, 0, 5, 0.5f},           // TimeAdd: E(-0.25)
        {0, 2, 40, 4.0f},          // TimeAdd: E(1.5)
        {3, 0, 5, 0.5f},           // ValueAdd: E(0.75) + 1 * (1 - 3)
        {0, 3, 40, 4.0f},          // ValueAdd: E(0.5) + 1 * (3 - 1)
        {0, 3, 70, 7.0f},          // ValueAdd: u = 3, n = 3: E(0) + 3 * 2
        {0, 0, 20, 2.0f},          // inside
        {5, 7, 5, 1.0f},           // types past the table: Const
        {6, 4, 40, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.prev) + "/" + std::to_string(c.post) + " at " + std::to_string(c.frame));
        const auto p = LoadRecord<ValueParameter>(Easing(0, c.prev, c.post, 10, 20, 1, 3));
        RandomGenerator g;
        // The random offset of 0.25 is added on top in each case, outside the easing as well as
        // inside it.
        EXPECT_FLOAT_EQ(p->GetValue(At(c.frame, 0.0f), 0.25f, g), c.expected + 0.25f);
    }
}

TEST(EasingValueParameter, ACurveTypePastTheTableEasesLinearly) {
    // 23 is the first type past the table. Frame 2.5 of 10 gives a progress of 0.25, and the line
    // from 1 to 3 gives 1.5 there.
    for (int type : {23, 200, 255}) {
        SCOPED_TRACE(type);
        const auto p = LoadRecord<ValueParameter>(Easing(type, 0, 0, 0, 10, 1, 3));
        RandomGenerator g;
        EXPECT_FLOAT_EQ(p->GetValue(At(2.5f, 0.0f), 0.0f, g), 1.5f);
    }
    // Type 22 is the last one in the table and must not fall back: at a quarter the sine gives 5,
    // where a straight line from 2 to 5 would give 2.75.
    const auto sin = LoadRecord<ValueParameter>(Easing(22, 0, 0, 0, 1, 2, 5));
    RandomGenerator g;
    EXPECT_FLOAT_EQ(sin->GetValue(At(0.25f, 0.0f), 0.0f, g), 5.0f);
}
