/*
 * Loads a keyed curve and evaluates it through tables of member functions. LoadBinary reduces the
 * key count, end types, interpolations and random kind to small indices, and evaluation uses them
 * unchecked, so they must be in range when loading ends. A time goes first to the function for the
 * key count, then to an end rule if it lies outside the keys, and finally to the key search and
 * one interpolation. Randomness comes from a second curve of this kind, which scales a number
 * drawn either once in advance or anew at each evaluation.
 */
#include "Core/Engine/Runtime/Parameter/FCurveValueParameter.h"

#include <cstring>

#include "Core/Engine/Math/FloatToInteger.h"
#include "Core/Engine/Math/Random.h"
#include "Core/Engine/Runtime/Chunk.h"
#include "Core/Engine/Runtime/DataAllocator.h"
#include "Core/Engine/Runtime/Parameter/CurveSearch.h"

namespace MIRNCore {
namespace Runtime {
namespace Parameter {
namespace {

constexpr uint32_t kKeyTag = Tag("Key");

// Counts whole records only, ignoring trailing bytes, and keeps the low 12 bits: 4095 records stay
// 4095, while 4096 give 0. The sizing pass and the load share it so that their array sizes agree.
uint32_t KeyCount(uint32_t payloadSize) { return (payloadSize / sizeof(BIN_CurveKey)) & 0xFFF; }

// Key times are whole hundredths of a frame, so 1.5 frames become 150. Times beyond the limits are
// clamped and may therefore coincide.
int32_t KeyTime(float frames) {
    const int32_t t = FloatToInteger<int32_t>(frames * 100.0f);
    if (t > FCurveValueParameter::kMaxKeyTime) return FCurveValueParameter::kMaxKeyTime;
    if (t < FCurveValueParameter::kMinKeyTime) return FCurveValueParameter::kMinKeyTime;
    return t;
}

// The result indexes the three-entry end tables: 0 holds the end value, 1 repeats, 2 repeats with
// an offset. Anything else, negatives included, holds.
uint8_t StoredEndType(int32_t stored) { return stored == 1 || stored == 2 ? uint8_t(stored) : 0; }

}  // namespace

bool FCurveValueParameter::CalculateNeedMemorySize(const unsigned char* data, uint32_t size) {
    ChunkWalker walk(data, size);
    Chunk c;
    while (walk.Next(c))
        if (c.tag == kKeyTag) NewArray<CurveKey>(KeyCount(c.size));
    return !walk.Malformed();
}

bool FCurveValueParameter::LoadBinary(unsigned char* data, uint32_t size, IObjectListenner*) {
    // These defaults stand when a chunk is absent. A random type of 0 is a real kind, plus and
    // minus drawn once, not the absence of randomness.
    int32_t prev = 0, post = 0, randomType = 0;
    bool ok = true;
    ChunkWalker walk(data, size);
    Chunk c;
    while (ok && walk.Next(c)) {
        if (c.tag == kKeyTag) {
            const uint32_t count = KeyCount(c.size);
            CurveKey* keys = NewArray<CurveKey>(count);
            if (count != 0 && keys == nullptr) {
                ok = false;
                break;
            }
            for (uint32_t i = 0; i < count; ++i) {
                BIN_CurveKey file;
                // Copied out instead of read through a cast, so the payload needs no particular
                // alignment.
                std::memcpy(&file, c.payload + i * sizeof file, sizeof file);
                // Only the low three bits count: 9 reads as 1, linear, while 5 stays 5 and then
                // falls back to 0, the spline.
                const int32_t interpolation = file.m_Interpolation & 7;
                keys[i].m_Interpolation = interpolation <= 2 ? interpolation : 0;  // past the three functions
                keys[i].m_Time = KeyTime(file.m_Time);
                keys[i].m_Value = file.m_Value;
                keys[i].m_TangentA = file.m_TangentA;
                keys[i].m_TangentB = file.m_TangentB;
            }
            m_pKeys = keys;
            m_KeyCount = count;
        } else if (c.tag == Tag("BPre")) {
            prev = c.Int();
        } else if (c.tag == Tag("BPos")) {
            post = c.Int();
        } else if (c.tag == Tag("RTyp")) {
            randomType = c.Int();
        } else if (c.tag == Tag("bELP")) {
            m_UseLoopTime = c.Word() & 1;
        }
    }
    // Keys from an earlier chunk are dropped too, so a curve whose allocation failed evaluates as
    // one without keys, which is 0.
    if (!ok) {
        m_pKeys = nullptr;
        m_KeyCount = 0;
    }
    const uint32_t count = m_KeyCount;
    // Indexes m_pGetValueProc: 0 for no key, 1 for one, 2 for more. Exactly two keys skip the
    // search through m_IsManyKeys.
    m_GetValueType = count <= 1 ? count : 2;
    m_IsManyKeys = count > 2 ? 1 : 0;
    // A kind past the apply-random table draws nothing and adds nothing.
    m_RandomKind = randomType >= 0 && randomType <= 7 ? uint32_t(randomType) : kRandomKindNone;
    // One higher than the kind, because the apply table starts with its empty entry while the init
    // table ends with it. Kind 6 uses apply entry 7 and init entry 6, both for multiply drawn
    // once. A curve without keys applies nothing whatever its kind.
    m_ApplyRandomType = count != 0 && m_RandomKind != kRandomKindNone ? m_RandomKind + 1 : 0;
    // Compared as the floats the evaluation uses, so a repeat span is never 0.
    if (count >= 2 && float(m_pKeys[0].m_Time) == float(m_pKeys[count - 1].m_Time)) {
        // With no span there is nothing to repeat. If both keys lie at 500, a time up to 500 gives
        // the first value and a later one the last value, and no interpolation runs.
        m_PrevType = m_PostType = Const;
    } else {
        m_PrevType = StoredEndType(prev);
        m_PostType = StoredEndType(post);
    }
    return ok && !walk.Malformed();
}

// Tells whether the curve is known to equal x at every time. Two or more keys always answer false,
// even when their values are all the same.
bool FCurveValueParameter::CheckFixedValue(float x) const {
    if (m_KeyCount == 0) return x == 0.0f;
    if (m_KeyCount == 1) return x == m_pKeys[0].m_Value;
    return false;
}

// --- the curve ----------------------------------------------------------------

const FCurveValueParameter::GetValueProc FCurveValueParameter::m_pGetValueProc[3] = {
    &FCurveValueParameter::GetValueKey0,
    &FCurveValueParameter::GetValueKey1,
    &FCurveValueParameter::GetValueKeyMany,
};
const FCurveValueParameter::EndProc FCurveValueParameter::m_pGetValuePrevProc[3] = {
    &FCurveValueParameter::GetValuePrev_Const,
    &FCurveValueParameter::GetValuePrev_Repeat,
    &FCurveValueParameter::GetValuePrev_Add,
};
const FCurveValueParameter::EndProc FCurveValueParameter::m_pGetValuePostProc[3] = {
    &FCurveValueParameter::GetValuePost_Const,
    &FCurveValueParameter::GetValuePost_Repeat,
    &FCurveValueParameter::GetValuePost_Add,
};
const FCurveValueParameter::KeyNoProc FCurveValueParameter::m_pGetKeyNoProc[2] = {
    &FCurveValueParameter::GetKeyNo_Two,
    &FCurveValueParameter::GetKeyNo_Many,
};
// Indexed by a key's interpolation: 0 spline, 1 linear, 2 step.
const FCurveValueParameter::FunctionProc FCurveValueParameter::m_pFunctionProc[3] = {
    &FCurveValueParameter::FunctionSpline,
    &FCurveValueParameter::FunctionLinear,
    &FCurveValueParameter::FunctionStep,
};

float FCurveValueParameter::GetValueKey0(const TimeParameter&) const { return 0.0f; }
float FCurveValueParameter::GetValueKey1(const TimeParameter&) const { return m_pKeys[0].m_Value; }

float FCurveValueParameter::GetValueKeyMany(const TimeParameter& time) const {
    // Scaled to the unit of the key times. The loop flag chooses which of the two frame counters
    // drives the curve.
    const float t = (m_UseLoopTime != 0 ? time.frame : time.totalFrame) * 100.0f;
    const float first = float(m_pKeys[0].m_Time);
    const float last = float(m_pKeys[m_KeyCount - 1].m_Time);
    // A time exactly on the first key also takes this branch, so what follows sees only times
    // strictly between first and last.
    if (!(t > first)) return (this->*m_pGetValuePrevProc[m_PrevType])(t, first, last);  // NaN included
    if (t >= last) return (this->*m_pGetValuePostProc[m_PostType])(t, first, last);
    return GetValueBetween(t);
}

float FCurveValueParameter::GetValuePrev_Const(float, float, float) const { return m_pKeys[0].m_Value; }
// Moves t forward by whole spans until it lies within the keys. With keys at 100 and 500, t = -50
// gives n = 0 and reads 350, and t = -350 gives n = 1 and reads 450. At t = 100 it reads 500, so
// the first key's own time yields the last value.
float FCurveValueParameter::GetValuePrev_Repeat(float t, float first, float last) const {
    const float span = last - first;
    const int32_t n = RepeatCount(first - t, span);
    return GetValueBetween(t + RepeatSpans(n) * span);
}
// Repeats like the function above, but shifts each earlier span by the curve's total change so
// that the spans join. With values 2 at 100 and 10 at 500, t = 100 reads 10 and adds 2 - 10,
// giving 2.
float FCurveValueParameter::GetValuePrev_Add(float t, float first, float last) const {
    const float span = last - first;
    const int32_t n = RepeatCount(first - t, span);
    return GetValueBetween(t + RepeatSpans(n) * span) +
           RepeatSpans(n) * (m_pKeys[0].m_Value - m_pKeys[m_KeyCount - 1].m_Value);
}
float FCurveValueParameter::GetValuePost_Const(float, float, float) const { return m_pKeys[m_KeyCount - 1].m_Value; }
// The mirror case moves t back: with keys at 100 and 500, t = 500 reads 100, and t = 950 gives n =
// 1 and reads 150.
float FCurveValueParameter::GetValuePost_Repeat(float t, float first, float last) const {
    const float span = last - first;
    const int32_t n = RepeatCount(t - last, span);
    return GetValueBetween(t - RepeatSpans(n) * span);
}
float FCurveValueParameter::GetValuePost_Add(float t, float first, float last) const {
    const float span = last - first;
    const int32_t n = RepeatCount(t - last, span);
    // Each repeat adds the change from first to last key. For values 2 and 10 over 100 to 500, t =
    // 950 is the value at 150 plus 2 * 8.
    return GetValueBetween(t - RepeatSpans(n) * span) +
           RepeatSpans(n) * (m_pKeys[m_KeyCount - 1].m_Value - m_pKeys[0].m_Value);
}

// The key that ends a segment decides how the segment is interpolated. Reading k + 1 is valid
// because both search functions return at most m_KeyCount - 2.
float FCurveValueParameter::GetValueBetween(float t) const {
    const uint32_t k = (this->*m_pGetKeyNoProc[m_IsManyKeys])(t);
    const CurveKey& k0 = m_pKeys[k];
    const CurveKey& k1 = m_pKeys[k + 1];
    return (this->*m_pFunctionProc[k1.m_Interpolation])(k0, k1, t);
}

uint32_t FCurveValueParameter::GetKeyNo_Two(float) const { return 0; }
// A time exactly on a key belongs to the segment ending there. With keys at 100, 200 and 300, t =
// 200 gives segment 0 and t = 200.5 gives segment 1.
uint32_t FCurveValueParameter::GetKeyNo_Many(float t) const {
    return FindSegment(m_KeyCount, t, [this](uint32_t i) { return int32_t(m_pKeys[i].m_Time); });
}

// Cubic Hermite interpolation in which k0 supplies both tangents, A for the start of the segment
// and B for its end. They are not scaled by the segment's length, so they mean change of value per
// whole segment. Halfway, the weights are 0.5, 0.5, 0.125 and -0.125: values 2 and 10 with
// tangents 8 and 0 give 7.
float FCurveValueParameter::FunctionSpline(const CurveKey& k0, const CurveKey& k1, float t) const {
    const float t0 = float(k0.m_Time);
    const float s = (t - t0) / (float(k1.m_Time) - t0);
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h01 = 3.0f * s2 - 2.0f * s3;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h11 = s3 - s2;
    return h00 * k0.m_Value + h01 * k1.m_Value + h10 * k0.m_TangentA + h11 * k0.m_TangentB;
}
float FCurveValueParameter::FunctionLinear(const CurveKey& k0, const CurveKey& k1, float t) const {
    const float t0 = float(k0.m_Time);
    return k0.m_Value + (t - t0) / (float(k1.m_Time) - t0) * (k1.m_Value - k0.m_Value);
}
float FCurveValueParameter::FunctionStep(const CurveKey& k0, const CurveKey& k1, float t) const {
    // The second case is needed because the search returns the earlier segment for a time exactly
    // on k1, where the new value must already hold.
    return float(k1.m_Time) > t ? k0.m_Value : k1.m_Value;
}

// --- random -------------------------------------------------------------------

float FCurveValueParameter::GetValue(const TimeParameter& time, float random, const RandomGenerator& generator,
                                     const IFCurveValueParameter& randomCurve) const {
    float v = GetCurveValue(time);
    // The kind and the strength come from randomCurve, not from this curve, so random has to suit
    // that curve's kind, as its own InitRandom provides.
    randomCurve.ApplyRandom(v, time, random, generator);
    return v;
}

const FCurveValueParameter::ApplyRandomProc FCurveValueParameter::m_pApplyRandomProc[9] = {
    &FCurveValueParameter::ApplyRandom_None,
    &FCurveValueParameter::ApplyRandom_First_Plus_Minus,
    &FCurveValueParameter::ApplyRandom_First_Plus,
    &FCurveValueParameter::ApplyRandom_First_Minus,
    &FCurveValueParameter::ApplyRandom_Always_Plus_Minus,
    &FCurveValueParameter::ApplyRandom_Always_Plus,
    &FCurveValueParameter::ApplyRandom_Always_Minus,
    &FCurveValueParameter::ApplyRandom_First_Multiply,
    &FCurveValueParameter::ApplyRandom_Always_Multiply,
};
// Indexed by the kind itself. Kinds that draw at every evaluation get 0 here, since their apply
// functions ignore the number passed in.
const FCurveValueParameter::InitRandomProc FCurveValueParameter::m_pInitRandomProc[9] = {
    &FCurveValueParameter::InitRandom_PlusMinus,  // 0 first, plus and minus
    &FCurveValueParameter::InitRandom_Plus,       // 1 first, plus
    &FCurveValueParameter::InitRandom_Minus,      // 2 first, minus
    &FCurveValueParameter::InitRandom_None,       // 3..5 always: drawn at every evaluation
    &FCurveValueParameter::InitRandom_None,
    &FCurveValueParameter::InitRandom_None,
    &FCurveValueParameter::InitRandom_Plus,  // 6 first, multiply
    &FCurveValueParameter::InitRandom_None,  // 7 always, multiply
    &FCurveValueParameter::InitRandom_None,  // a kind past the table
};

void FCurveValueParameter::ApplyRandom(float& value, const TimeParameter& time, float random,
                                       const RandomGenerator& generator) const {
    (this->*m_pApplyRandomProc[m_ApplyRandomType])(value, time, random, generator);
}

void FCurveValueParameter::ApplyRandom_None(float&, const TimeParameter&, float, const RandomGenerator&) const {}
// The three additive kinds drawn once share this arithmetic; their sign lies in the range
// InitRandom drew from. A curve value of 4 and a random of -0.5 change the value by -2.
void FCurveValueParameter::ApplyRandom_First_Plus_Minus(float& value, const TimeParameter& time, float random,
                                                        const RandomGenerator&) const {
    value += GetCurveValue(time) * random;
}
void FCurveValueParameter::ApplyRandom_First_Plus(float& value, const TimeParameter& time, float random,
                                                  const RandomGenerator&) const {
    value += GetCurveValue(time) * random;
}
void FCurveValueParameter::ApplyRandom_First_Minus(float& value, const TimeParameter& time, float random,
                                                   const RandomGenerator&) const {
    value += GetCurveValue(time) * random;
}
void FCurveValueParameter::ApplyRandom_First_Multiply(float& value, const TimeParameter& time, float random,
                                                      const RandomGenerator&) const {
    // Relative to the incoming value: 10 with a curve value of 0.5 and a random of 0.4 becomes 10
    // + 10 * 0.2 = 12.
    value += value * (GetCurveValue(time) * random);
}
void FCurveValueParameter::ApplyRandom_Always_Plus_Minus(float& value, const TimeParameter& time, float,
                                                         const RandomGenerator& g) const {
    const float c = GetCurveValue(time);
    const float f = g.NextOneToTwo();
    // Maps a draw between 1 and 2 to a change between -c and c: f = 1.75 and c = 4 add 2. The draw
    // happens in each call, so evaluating twice at one time can give two results.
    value += (2.0f * (f - 1.0f)) * c - c;
}
void FCurveValueParameter::ApplyRandom_Always_Plus(float& value, const TimeParameter& time, float,
                                                   const RandomGenerator& g) const {
    const float c = GetCurveValue(time);
    const float f = g.NextOneToTwo();
    // The change lies between 0 and c: f = 1.75 and c = 4 add 3.
    value += c * f - c;
}
void FCurveValueParameter::ApplyRandom_Always_Minus(float& value, const TimeParameter& time, float,
                                                    const RandomGenerator& g) const {
    const float c = GetCurveValue(time);
    const float f = g.NextOneToTwo();
    // The second subtraction moves the range to between -c and 0: f = 1.75 and c = 4 add -1.
    value += (c * f - c) - c;
}
void FCurveValueParameter::ApplyRandom_Always_Multiply(float& value, const TimeParameter& time, float,
                                                       const RandomGenerator& g) const {
    const float c = GetCurveValue(time);
    const float f = g.NextOneToTwo();
    // Scales the incoming value by the draw: with value 10, c = 0.5 and f = 1.4 it adds 0.2 * 10 =
    // 2.
    value += (c * f - c) * value;
}

// Gives the number that the drawn-once kinds later expect as random. A caller must keep it between
// evaluations, as the curve does not store it.
float FCurveValueParameter::InitRandom(const RandomGenerator& generator) const {
    return (this->*m_pInitRandomProc[m_RandomKind])(generator);
}
// For a draw of 1.75 this gives 0.5, the plus form 0.75 and the minus form -0.25. The ranges are
// thus -1 to 1, 0 to 1 and -1 to 0.
float FCurveValueParameter::InitRandom_PlusMinus(const RandomGenerator& g) const {
    return 2.0f * (g.NextOneToTwo() - 1.0f) - 1.0f;
}
float FCurveValueParameter::InitRandom_Plus(const RandomGenerator& g) const { return g.NextOneToTwo() - 1.0f; }
float FCurveValueParameter::InitRandom_Minus(const RandomGenerator& g) const { return g.NextOneToTwo() - 2.0f; }
float FCurveValueParameter::InitRandom_None(const RandomGenerator&) const { return 0.0f; }

}  // namespace Parameter
}  // namespace Runtime
}  // namespace MIRNCore
