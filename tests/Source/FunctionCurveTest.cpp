// Keyed curves: the scalar function curve with its ends and random kinds, the
// colour key curve and the unit animation track; keys written by the
// fixture writer from their values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Core/Engine/Math/Random.h"
#include "Core/Engine/Runtime/Parameter/AnimationParameter.h"
#include "Core/Engine/Runtime/Parameter/FCurveValueParameter.h"
#include "Core/Engine/Runtime/Parameter/RgbaFunctionCurve.h"
#include "Core/Engine/Runtime/Parameter/ValueParameter.h"
#include "ParameterLoader.h"

using namespace MIRNCore;
using namespace MIRNCore::Runtime::Parameter;
using effects_test::LoadRecord;
using effects_test::VfxbAnimationKey;
using effects_test::VfxbBuilder;
using effects_test::VfxbCurveKey;
using effects_test::VfxbKeys;
using effects_test::VfxbRgbaKey;

namespace {

// The first member is the loop frame and the second the total frame. The loop frame stays 0, so a
// curve reading the wrong one would give its value at time 0.
TimeParameter AtTotal(float totalFrame) { return {0.0f, totalFrame, 1.0f}; }

// Compares the generator's four words. The tests advance a copy by the expected number of draws
// and compare, which catches a missing draw as well as an extra one.
bool SameState(const RandomGenerator& a, const RandomGenerator& b) {
    return a.X() == b.X() && a.Y() == b.Y() && a.Z() == b.Z() && a.W() == b.W();
}

// A value parameter of the curve kind: value curve keys, and a random curve.
std::string CurveParameter(const std::string& valueCurve, const std::string& randomCurve = "") {
    return "PrVT u32 2\nFCuV { " + valueCurve + " }\nFCuR { " + randomCurve + " }";
}

// The animation track loaded the way the unit record's loader will.
struct Track {
    // Loads in two passes, as the allocator requires: the first only adds up the bytes needed, the
    // second loads into a block of exactly that size. Both must consume the same amount, or the
    // load would run past the block or leave part of it unused.
    explicit Track(const std::vector<VfxbAnimationKey>& keys, bool loop = false, float length = 0,
                   bool negate = false) {
        using Runtime::DataAllocator;
        const std::string bytes = VfxbKeys(keys);
        image.reset(new unsigned char[bytes.size() + 1]);
        std::memcpy(image.get(), bytes.data(), bytes.size());
        // The allocator's mode, block and offset are shared static state, so the lock is held over
        // both passes.
        DataAllocator::Lock();
        DataAllocator::EnableCalculateNeedMemorySize();
        AnimationParameter::CalculateNeedMemorySize(image.get(), uint32_t(bytes.size()));
        // Read before the counting mode is switched off, while the offset still holds the sum of
        // the first pass.
        const uint32_t counted = DataAllocator::GetMemoryDataUseOffset();
        DataAllocator::DisableCalculateNeedMemorySize();
        block.reset(new unsigned char[counted]);
        DataAllocator::Initialize(block.get(), counted);
        ok = curve.LoadBinary(image.get(), uint32_t(bytes.size()), loop, length, negate);
        EXPECT_EQ(DataAllocator::GetMemoryDataUseOffset(), counted);
        // Detaches the block, which belongs to this Track, before another loader can take the
        // lock.
        DataAllocator::Initialize(nullptr, 0);
        DataAllocator::Unlock();
    }
    // Declared before the curve so that they are destroyed after it: the curve's loaded data lies
    // in the block.
    std::unique_ptr<unsigned char[]> image, block;
    AnimationParameter curve;
    bool ok = false;
};

}  // namespace

TEST(VfxbWriter, KeysAreWrittenFromTheirValuesAtTheFileWidths) {
    const std::string text = effects_test::VfxbFromText(
        "Key fkey 1 2.5 3 0.5 -0.5  2 4 5 0 0\nKey ckey 10 1 0.5 0.25 1\nKey akey 250 -2");
    VfxbBuilder b;
    b.Keys("Key", std::vector<VfxbCurveKey>{{1, 2.5f, 3, 0.5f, -0.5f}, {2, 4, 5, 0, 0}});
    b.Keys("Key", std::vector<VfxbRgbaKey>{{10, 1, 0.5f, 0.25f, 1}});
    b.Keys("Key", std::vector<VfxbAnimationKey>{{250, -2}});
    EXPECT_EQ(text, b.Bytes());
    // Each Key entry has 8 bytes in front of its data. A curve key takes 20 bytes, a colour key 20
    // and an animation key 8.
    ASSERT_EQ(text.size(), 8u + 40 + 8 + 20 + 8 + 8);
    EXPECT_EQ(uint8_t(text[8]), 1);  // the interpolation word
    float time;
    // The time follows the 4-byte interpolation word of the first key. memcpy reads it without
    // needing the text to be aligned for floats.
    std::memcpy(&time, &text[12], 4);
    EXPECT_EQ(time, 2.5f);
    // An animation key takes two numbers, so a third one leaves a key incomplete.
    EXPECT_THROW(effects_test::VfxbFromText("Key akey 1 2 3"), std::runtime_error);
}

TEST(FCurveValueParameter, LinearKeysWithTheirPrevAndPostTypes) {
    struct Case {
        int prev, post;
        float frame, expected;
    };
    // The keys form the line value = frame over 0..10. Type 0 holds the end, 1 repeats and 2
    // repeats with the rise added on: frame 12 gives 10, then 2, then 2 + 10 = 12. Before the
    // start, -3 wraps to 7, and with type 2 the rise is taken off again, 7 - 10 = -3.
    const Case cases[] = {
        {0, 0, 5, 5.0f},  {0, 0, 12, 10.0f}, {0, 1, 12, 2.0f},  {0, 2, 12, 12.0f}, {1, 0, -3, 7.0f},
        {2, 0, -3, -3.0f}, {0, 0, -3, 0.0f}, {1, 1, 35, 5.0f},  {2, 2, 35, 35.0f}, {2, 2, -25, -25.0f},
        {3, 3, 12, 10.0f},  // BPre/BPos other than 1 and 2: Const
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.prev) + "/" + std::to_string(c.post) + " at " + std::to_string(c.frame));
        const auto p = LoadRecord<ValueParameter>(CurveParameter(
            "Key fkey 1 0 0 0 0  1 10 10 0 0 BPre u32 " + std::to_string(c.prev) + " BPos u32 " + std::to_string(c.post)));
        RandomGenerator g;
        EXPECT_NEAR(p->GetValue(AtTotal(c.frame), 0.0f, g), c.expected, 1e-5);
    }
}

TEST(FCurveValueParameter, KeyTimesAreHundredthsTruncatedAndSaturated) {
    // 2.499 * 100 = 249.9 shows truncation, since rounding would give 250. The huge times must end
    // at the limits instead of overflowing the integer.
    const auto p = LoadRecord<FCurveValueParameter>("Key fkey 1 2.5 0 0 0  1 2.499 0 0 0  1 -1e30 0 0 0  1 1e30 0 0 0");
    ASSERT_EQ(p->GetKeyCount(), 4u);
    EXPECT_EQ(p->GetKeys()[0].m_Time, 250);
    EXPECT_EQ(p->GetKeys()[1].m_Time, 249);
    EXPECT_EQ(p->GetKeys()[2].m_Time, FCurveValueParameter::kMinKeyTime);
    EXPECT_EQ(p->GetKeys()[3].m_Time, FCurveValueParameter::kMaxKeyTime);
}

TEST(FCurveValueParameter, StepSplineAndTheLoopTime) {
    RandomGenerator g;
    const auto step = LoadRecord<FCurveValueParameter>("Key fkey 2 0 1 0 0  2 10 4 0 0");
    // A step holds the earlier key's value right up to the next key's time, and the new value
    // applies from that time on.
    EXPECT_EQ(step->GetCurveValue(AtTotal(9.99f)), 1.0f);
    EXPECT_EQ(step->GetCurveValue(AtTotal(10)), 4.0f);
    const auto spline = LoadRecord<FCurveValueParameter>("Key fkey 0 0 1 0 0  0 10 4 0 0  0 20 0 0 0");
    // Three tenths into the first segment. With flat slopes the blend is 3 * 0.09 - 2 * 0.027 =
    // 0.216, so the value is 1 + 3 * 0.216 = 1.648; a line would give 1.9.
    const float s = 0.3f;
    EXPECT_NEAR(spline->GetCurveValue(AtTotal(3)), 1 + 3 * (3 * s * s - 2 * s * s * s), 1e-5);
    // bELP: the loop frame instead of the total frame.
    const auto loopTime = LoadRecord<FCurveValueParameter>("Key fkey 1 0 0 0 0  1 10 10 0 0\nbELP u32 1");
    // Loop frame 4 and total frame 8 on a curve whose value is its time, so the result tells which
    // of the two was read.
    EXPECT_FLOAT_EQ(loopTime->GetCurveValue({4.0f, 8.0f, 1.0f}), 4.0f);
    const auto totalTime = LoadRecord<FCurveValueParameter>("Key fkey 1 0 0 0 0  1 10 10 0 0");
    EXPECT_FLOAT_EQ(totalTime->GetCurveValue({4.0f, 8.0f, 1.0f}), 8.0f);
}

TEST(FCurveValueParameter, AnInterpolationPastTheThreeFunctionsIsASpline) {
    for (int interpolation : {3, 4, 7, 15}) {
        SCOPED_TRACE(interpolation);
        // The unknown number stands on the second key while the first is linear. The spline result
        // 1.648 therefore also shows that a segment is shaped by the key at its end.
        const auto p = LoadRecord<FCurveValueParameter>("Key fkey 1 0 1 0 0  " + std::to_string(interpolation) +
                                                        " 10 4 0 0");
        EXPECT_NEAR(p->GetCurveValue(AtTotal(3)), 1 + 3 * (3 * 0.09 - 2 * 0.027), 1e-5);
    }
}

TEST(FCurveValueParameter, EqualFirstAndLastTimesNeverRepeat) {
    // The repeat span would be 0 and could not be divided by, so loading resets both end types to
    // 0 although the data asks for 1 and 2. The ends are then held.
    const auto p = LoadRecord<FCurveValueParameter>("Key fkey 1 5 1 0 0  1 5 3 0 0\nBPre u32 1\nBPos u32 2");
    EXPECT_EQ(p->GetPrevType(), 0u);
    EXPECT_EQ(p->GetPostType(), 0u);
    EXPECT_EQ(p->GetCurveValue(AtTotal(0)), 1.0f);
    EXPECT_EQ(p->GetCurveValue(AtTotal(9)), 3.0f);
}

TEST(FCurveValueParameter, ThreeKeysUseTheSecondSegmentPastTheMiddleKey) {
    const auto p = LoadRecord<FCurveValueParameter>("Key fkey 1 0 0 0 0  1 5 10 0 0  1 10 0 0 0");
    // One tenth into the segment 5..10, falling from 10: 10 - 1 = 9. Carrying the first segment on
    // would give 11.
    EXPECT_FLOAT_EQ(p->GetCurveValue(AtTotal(5.5f)), 9.0f);
    EXPECT_FLOAT_EQ(p->GetCurveValue(AtTotal(2.5f)), 5.0f);
}

TEST(FCurveValueParameter, RandomKindOneScalesTheObjectsValueByTheRandomCurve) {
    const auto p = LoadRecord<ValueParameter>(CurveParameter("Key fkey 1 0 0 0 0  1 10 10 0 0",
                                                             "Key fkey 1 0 2 0 0\nRTyp u32 1"));
    RandomGenerator g;
    // This kind draws once, at creation. The caller keeps the number and hands it back to each
    // evaluation, so one object keeps its offset over its whole life.
    const float r = p->InitRandom(g);
    EXPECT_GE(r, 0.0f);
    EXPECT_LT(r, 1.0f);
    const RandomGenerator before = g;
    for (float t : {0.0f, 3.0f, 10.0f}) EXPECT_FLOAT_EQ(p->GetValue(AtTotal(t), r, g), t + 2 * r);
    // None of the three evaluations may touch the generator, or objects would change each other's
    // random sequence.
    EXPECT_TRUE(SameState(before, g));
    EXPECT_FALSE(p->IsFixedValue());
}

TEST(FCurveValueParameter, AlwaysKindsDrawAtEveryEvaluationAndNotAtCreation) {
    struct Case {
        int kind;
        float (*offset)(float c, float f, float value);
    };
    // c is the random curve's value, f a draw in [1, 2) and value the value curve's result. With c
    // = 2 and value = 3 the offsets lie in [-2, 2) for kind 3, [0, 2) for 4, [-2, 0) for 5 and [0,
    // 6) for 7, the last one scaling the value.
    const Case cases[] = {
        {3, [](float c, float f, float) { return (2.0f * (f - 1.0f)) * c - c; }},
        {4, [](float c, float f, float) { return c * f - c; }},
        {5, [](float c, float f, float) { return (c * f - c) - c; }},
        {7, [](float c, float f, float v) { return (c * f - c) * v; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto p = LoadRecord<ValueParameter>(
            CurveParameter("Key fkey 1 0 3 0 0", "Key fkey 1 0 2 0 0\nRTyp u32 " + std::to_string(c.kind)));
        RandomGenerator g;
        const RandomGenerator start = g;
        // These kinds store nothing per object: creation returns 0 and leaves the generator alone.
        EXPECT_EQ(p->InitRandom(g), 0.0f);
        EXPECT_TRUE(SameState(start, g));
        for (int i = 0; i < 3; ++i) {
            // A copy takes the draw first, which predicts both the number used and the state after
            // exactly one draw.
            RandomGenerator expected = g;
            const float f = expected.NextOneToTwo();
            EXPECT_FLOAT_EQ(p->GetValue(AtTotal(float(i)), 0.0f, g), 3.0f + c.offset(2.0f, f, 3.0f));
            EXPECT_TRUE(SameState(expected, g));
        }
    }
}

TEST(FCurveValueParameter, FirstKindsDrawOnceAtCreationInTheirRanges) {
    struct Case {
        int kind;
        float lo, hi;
    };
    // Kind 0 covers both signs, 1 and 6 the positive side and 2 the negative one. The upper end is
    // never reached, hence EXPECT_LT.
    const Case cases[] = {{0, -1, 1}, {1, 0, 1}, {2, -1, 0}, {6, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto p = LoadRecord<FCurveValueParameter>("Key fkey 1 0 2 0 0\nRTyp u32 " + std::to_string(c.kind));
        RandomGenerator g;
        for (int i = 0; i < 50; ++i) {
            RandomGenerator expected = g;
            expected.Next();
            const float r = p->InitRandom(g);
            EXPECT_GE(r, c.lo);
            EXPECT_LT(r, c.hi);
            EXPECT_TRUE(SameState(expected, g));
        }
    }
    // Kind 6 multiplies: value + value * (c * r).
    const auto m = LoadRecord<ValueParameter>(CurveParameter("Key fkey 1 0 3 0 0", "Key fkey 1 0 2 0 0\nRTyp u32 6"));
    // 3 + 3 * (2 * 0.25) = 4.5, whereas plain adding would give 3.5.
    RandomGenerator g;
    EXPECT_FLOAT_EQ(m->GetValue(AtTotal(0), 0.25f, g), 3.0f + 3.0f * (2.0f * 0.25f));
}

TEST(FCurveValueParameter, ARandomKindPastTheTableAddsNothingAndDrawsNothing) {
    // Kinds 0 to 7 are the known ones. The negative numbers check that the test for the table's
    // end does not let them through as small indices.
    for (int kind : {8, 9, 14, -1, -9}) {
        SCOPED_TRACE(kind);
        const auto p = LoadRecord<ValueParameter>(
            CurveParameter("Key fkey 1 0 3 0 0", "Key fkey 1 0 2 0 0\nRTyp u32 " + std::to_string(kind)));
        RandomGenerator g;
        const RandomGenerator start = g;
        EXPECT_EQ(p->InitRandom(g), 0.0f);
        // The object's number 0.5 is passed in but must have no effect on the value 3.
        EXPECT_EQ(p->GetValue(AtTotal(1), 0.5f, g), 3.0f);
        EXPECT_TRUE(SameState(start, g));
    }
}

TEST(FCurveValueParameter, FixedTestsAndTheTwelveBitKeyCount) {
    // A curve without keys counts as the constant 0.
    EXPECT_TRUE(LoadRecord<FCurveValueParameter>("")->CheckFixedValue(0.0f));
    EXPECT_TRUE(LoadRecord<FCurveValueParameter>("Key fkey 1 3 7 0 0")->CheckFixedValue(7.0f));
    // Two keys count as not fixed even with equal values: the test goes by the number of keys and
    // does not compare them.
    EXPECT_FALSE(LoadRecord<FCurveValueParameter>("Key fkey 1 3 7 0 0  1 4 7 0 0")->CheckFixedValue(7.0f));
    const auto one = LoadRecord<ValueParameter>(CurveParameter("Key fkey 1 3 1 0 0"));
    EXPECT_TRUE(one->IsFixedValueOne());
    EXPECT_TRUE(one->IsFixedValue());
    // 4097 keys keep the low 12 bits of the count: one key. Both passes agree.
    std::vector<VfxbCurveKey> keys(4097, VfxbCurveKey{1, 0, 6, 0, 0});
    // Rising times make this a proper curve, so only the cut-off count can turn it into a single
    // key.
    for (size_t i = 0; i < keys.size(); ++i) keys[i].time = float(i);
    const effects_test::LoadedRecord<FCurveValueParameter> many(VfxbBuilder().Keys("Key", keys).Bytes());
    EXPECT_EQ(many->GetKeyCount(), 1u);
    EXPECT_EQ(many->GetCurveValue(AtTotal(100)), 6.0f);
}

TEST(FCurveValueParameter, UnsortedKeysStayInsideTheArray) {
    // First 10, last 1: repeating after the last key lands past every key,
    // and the segment would start at the last one.
    for (const char* ends : {"BPos u32 1", "BPos u32 2", "BPre u32 1", "BPre u32 2"}) {
        SCOPED_TRACE(ends);
        const auto p = LoadRecord<FCurveValueParameter>(std::string("Key fkey 1 10 1 0 0  1 0 2 0 0  1 1 3 0 0\n") + ends);
        // A step of 0.5 is exact in binary, so the loop hits the key times themselves as well as
        // points between, before and after them.
        for (float t = -40; t <= 40; t += 0.5f) {
            // Unsorted keys have no particular right value; only a finite-looking result and
            // staying within the keys are asked for.
            const float v = p->GetCurveValue(AtTotal(t));
            EXPECT_FALSE(std::isinf(v)) << t;
        }
    }
}

TEST(RgbaFunctionCurve, WithoutKeysIsWhiteAndOneKeyIsThatColour) {
    float out[4];
    const auto none = LoadRecord<RgbaFunctionCurve>("");
    // White leaves a colour unchanged when multiplied, so a missing curve has no effect.
    none->GetValue(AtTotal(3), out);
    EXPECT_EQ(std::vector<float>(out, out + 4), (std::vector<float>{1, 1, 1, 1}));
    EXPECT_TRUE(none->CheckFixedValueOne());
    const auto one = LoadRecord<RgbaFunctionCurve>("Key ckey 4 1 0.5 0.25 1");
    // Far from the key's time of 4: a single key holds its colour everywhere.
    one->GetValue(AtTotal(30), out);
    EXPECT_EQ(std::vector<float>(out, out + 4), (std::vector<float>{1, 0.5f, 0.25f, 1}));
    EXPECT_FALSE(one->CheckFixedValueOne());
    EXPECT_TRUE(LoadRecord<RgbaFunctionCurve>("Key ckey 4 1 1 1 1")->CheckFixedValueOne());
}

TEST(RgbaFunctionCurve, InterpolatesPerChannelAndRepeats) {
    // Colour key times are whole frames, unlike the hundredths of the scalar curve and the
    // animation track.
    const auto p = LoadRecord<RgbaFunctionCurve>(
        "Key ckey 0 0 0 0 1  5 1 1 1 1  10 0 0 1 0\nBPre u32 1\nBPos u32 1");
    struct Case {
        float frame;
        float rgba[4];
    };
    // At 5.5 the segment 5..10 is one tenth through, so red falls from 1 to 0.9 while blue, 1 at
    // both keys, stays.
    const Case cases[] = {
        {5.5f, {0.9f, 0.9f, 1.0f, 0.9f}},  // the segment 5..10
        {2.5f, {0.5f, 0.5f, 0.5f, 1.0f}},
        {12.5f, {0.5f, 0.5f, 0.5f, 1.0f}},  // repeated: 2.5
        {-2.5f, {0.5f, 0.5f, 1.0f, 0.5f}},  // repeated: 7.5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        float out[4];
        p->GetValue(AtTotal(c.frame), out);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(out[i], c.rgba[i], 1e-6) << i;
    }
    // BPos 2 is no colour end type: Const.
    const auto held = LoadRecord<RgbaFunctionCurve>("Key ckey 0 0 0 0 1  10 1 1 1 1\nBPos u32 2");
    float out[4];
    held->GetValue(AtTotal(15), out);
    // Repeating would wrap 15 to 5 and give 0.5.
    EXPECT_EQ(out[0], 1.0f);
}

TEST(RgbaFunctionCurve, UnsortedKeysStayInsideTheArray) {
    // The first time is greater than the last, so the span for repeating is 1 - 10 = -9.
    const auto p = LoadRecord<RgbaFunctionCurve>("Key ckey 10 1 1 1 1  0 0 0 0 0  1 1 0 1 0\nBPre u32 1\nBPos u32 1");
    for (float t = -40; t <= 40; t += 0.5f) {
        float out[4];
        p->GetValue(AtTotal(t), out);
        EXPECT_FALSE(std::isinf(out[0])) << t;
    }
}

TEST(AnimationParameter, LinearBetweenKeysHeldAtTheEndsAndWrappedByItsLength) {
    // Key times are in hundredths, so the keys lie at frames 0, 5 and 10. The length of 30 is
    // longer than the keys: from 10 to 30 the last value is held, and only then does the track
    // start again.
    const Track track({{0, 0}, {500, 10}, {1000, 0}}, true, 30);
    ASSERT_TRUE(track.ok);
    EXPECT_FLOAT_EQ(track.curve.GetValue(5.5f), 9.0f);
    EXPECT_FLOAT_EQ(track.curve.GetValue(2.5f), 5.0f);
    EXPECT_FLOAT_EQ(track.curve.GetValue(25), 0.0f);
    EXPECT_FLOAT_EQ(track.curve.GetValue(45), track.curve.GetValue(15));
    // This is the case that proves the wrap: 32.5 - 30 = 2.5, halfway up the first segment. At 45
    // and 15 the last key is held either way.
    EXPECT_FLOAT_EQ(track.curve.GetValue(32.5f), 5.0f);
    EXPECT_EQ(track.curve.GetLength(), 30.0f);
    const Track negated({{0, 1}, {100, 3}}, false, 0, true);
    // Halfway between 1 and 3 is 2, and the negate flag turns its sign.
    EXPECT_FLOAT_EQ(negated.curve.GetValue(0.5f), -2.0f);
    const Track single({{300, 4}});
    EXPECT_EQ(single.curve.GetValue(-7), 4.0f);
}

TEST(AnimationParameter, AKeylessTrackIsZeroAndALengthOfZeroDoesNotWrap) {
    const Track keyless({}, true, 30);
    EXPECT_EQ(keyless.curve.GetKeyCount(), 0u);
    EXPECT_EQ(keyless.curve.GetValue(12), 0.0f);
    // Looping is asked for, but none of these lengths can be a period: a remainder by 0 is NaN,
    // and NaN fails any greater-than test. The track then runs as if it did not loop.
    for (float length : {0.0f, -5.0f, std::nanf("")}) {
        SCOPED_TRACE(length);
        const Track t({{0, 0}, {1000, 10}}, true, length);
        EXPECT_FLOAT_EQ(t.curve.GetValue(5), 5.0f);
    }
}

TEST(AnimationParameter, UnsortedKeysStayInsideTheArray) {
    // The ends are in order and only the middle is not, so the search for a segment meets 900
    // before 100 and 200.
    const Track t({{0, 0}, {900, 9}, {100, 1}, {200, 2}, {1000, 10}});
    for (float f = -5; f <= 15; f += 0.25f) EXPECT_FALSE(std::isinf(t.curve.GetValue(f))) << f;
}

TEST(FCurveValueParameter, FarBeyondTheEndsTheRepeatCountSaturates) {
    // (t - last) / span saturates at the largest count; one more span must
    // not overflow it.
    for (const char* ends : {"BPos u32 1", "BPos u32 2", "BPre u32 1", "BPre u32 2"}) {
        SCOPED_TRACE(ends);
        // 0.01 is one hundredth, the smallest span two different key times can have, so the repeat
        // count grows as fast as possible.
        const auto p = LoadRecord<FCurveValueParameter>(std::string("Key fkey 1 0 0 0 0  1 0.01 1 0 0\n") + ends);
        // 3e7 frames are 3e9 spans, already past 2^31. The results are ignored; the calls only
        // have to finish without overflow.
        for (float t : {1e30f, -1e30f, 3e7f, -3e7f}) p->GetCurveValue(AtTotal(t));
    }
}

TEST(RgbaFunctionCurve, KeyTimesThatMeetAsFloatsHoldTheEnds) {
    // 16777216 and 16777217 are one float: a repeat span of 0.
    const auto p = LoadRecord<RgbaFunctionCurve>("Key ckey 16777216 0 0 0 0  16777217 1 1 1 1\nBPre u32 1\nBPos u32 1");
    // As integers the key times differ by 1, so comparing them does not reveal the zero span; it
    // appears only after conversion to float, which cannot hold odd numbers above 2^24.
    float out[4];
    p->GetValue(AtTotal(3e7f), out);
    EXPECT_EQ(std::vector<float>(out, out + 4), (std::vector<float>{1, 1, 1, 1}));
    p->GetValue(AtTotal(-5), out);
    EXPECT_EQ(std::vector<float>(out, out + 4), (std::vector<float>{0, 0, 0, 0}));
}
