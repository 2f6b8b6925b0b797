/*
 * Loads and evaluates a number that is constant, eased, driven by a curve or looping over a range.
 * A ValueParameter reads the kind from a "PrVT" chunk, allocates the record for it and lets the
 * matching kind chunk fill that record. The load ends by setting m_Proc, which then selects the
 * procedure for evaluating, drawing and checking. The sizing pass has to request the same blocks
 * in the same order as the load. InitRandom returns an offset that the caller keeps and passes
 * back to GetValue, so evaluating leaves the parameter unchanged.
 */
#include "Core/Engine/Runtime/Parameter/ValueParameter.h"

#include <cmath>

#include "Core/Engine/Math/FloatToInteger.h"
#include "Core/Engine/Math/Random.h"
#include "Core/Engine/Runtime/Chunk.h"
#include "Core/Engine/Runtime/DataAllocator.h"
#include "Core/Engine/Runtime/Parameter/EasingValueParameterComputer.h"
#include "Core/Engine/Runtime/Parameter/FCurveValueParameter.h"

namespace MIRNCore {
namespace Runtime {
namespace Parameter {
namespace {

// A kind record's chunk list holds only scalars: the walk checks its shape.
bool WellFormed(const unsigned char* data, uint32_t size) {
    ChunkWalker walk(data, size);
    Chunk c;
    while (walk.Next(c)) {
    }
    // The loop ends in the same way for a finished list and for a broken one, so Malformed has to
    // tell them apart.
    return !walk.Malformed();
}

}  // namespace

// --- constant -----------------------------------------------------------------

bool ConstantValueParameter::CalculateNeedMemorySize(const unsigned char* data, uint32_t size) {
    // Adds nothing to the memory count, because the load below fills plain members. The record
    // itself is counted by AllocateKind.
    return WellFormed(data, size);
}

// Chunks may come in any order, unknown tags are passed over, and a member without a chunk keeps
// its initial value. If a tag occurs twice, the last one stays. Values read before a malformed
// chunk remain set even though the result is false.
bool ConstantValueParameter::LoadBinary(unsigned char* data, uint32_t size, IObjectListenner*) {
    ChunkWalker walk(data, size);
    Chunk c;
    while (walk.Next(c)) {
        if (c.tag == Tag("CoVl"))
            m_Value = c.Float();
        else if (c.tag == Tag("CoRS"))
            m_RandomMin = c.Float();
        else if (c.tag == Tag("CoRG"))
            m_RandomMax = c.Float();
        else if (c.tag == Tag("CoRT"))
            m_RandomType = int8_t(uint8_t(c.Word() & 0xFF));
    }
    return !walk.Malformed();
}

// The order is the meaning of the stored random type: 0 uses the kept offset, 1 draws at each
// call, and index 2 takes the rest.
const ConstantValueParameter::Proc ConstantValueParameter::m_pGetValueProc[3] = {
    &ConstantValueParameter::GetValue_RandomFirst,
    &ConstantValueParameter::GetValue_RandomAlways,
    &ConstantValueParameter::GetValue_NoRandom,
};

float ConstantValueParameter::GetValue(const TimeParameter&, float random, const RandomGenerator& generator) const {
    // Read as unsigned so that a negative type cannot index before the table: -1 becomes 255 and
    // ends at entry 2.
    const uint8_t type = uint8_t(m_RandomType);
    return (this->*m_pGetValueProc[type < 2 ? type : 2])(random, generator);
}

// The offset is the one InitRandom drew, so the value stays the same for as long as the caller
// passes the same offset.
float ConstantValueParameter::GetValue_RandomFirst(float random, const RandomGenerator&) const {
    return m_Value + random;
}

// Leaves out the kept offset and advances the generator, so two calls for the same frame can
// differ. With value 10, minimum 1, maximum 3 and a draw of 1.25, d is 2 and the result is 11 +
// (2.5 - 2) = 11.5. Subtracting d takes away the 1 at which the draw starts.
float ConstantValueParameter::GetValue_RandomAlways(float, const RandomGenerator& generator) const {
    const float d = m_RandomMax - m_RandomMin;
    return (m_RandomMin + m_Value) + (d * generator.NextOneToTwo() - d);
}

float ConstantValueParameter::GetValue_NoRandom(float, const RandomGenerator&) const { return m_Value; }

// One step whatever the random type, so the draws of the parameters after
// this one do not depend on it.
float ConstantValueParameter::InitRandom(const RandomGenerator& generator) const {
    return generator.GetFloat(m_RandomMin, m_RandomMax);
}

// --- loop ---------------------------------------------------------------------

bool LoopValueParameter::CalculateNeedMemorySize(const unsigned char* data, uint32_t size) {
    return WellFormed(data, size);
}

bool LoopValueParameter::LoadBinary(unsigned char* data, uint32_t size, IObjectListenner*) {
    ChunkWalker walk(data, size);
    Chunk c;
    while (walk.Next(c)) {
        if (c.tag == Tag("LpVB"))
            m_BaseValue = c.Float();
        else if (c.tag == Tag("LpVV"))
            m_Speed = c.Float();
        else if (c.tag == Tag("VMin"))
            m_MinValue = c.Float();
        else if (c.tag == Tag("VMax"))
            m_MaxValue = c.Float();
        else if (c.tag == Tag("LpRS"))
            m_RandomMin = c.Float();
        else if (c.tag == Tag("LpRE"))
            m_RandomMax = c.Float();
    }
    // Has to wait until all chunks are read, since the limits may come in any order. A range that
    // is empty, tiny or reversed becomes the single value m_MinValue: limits 2 and 1 give 2 and 2.
    // This also keeps GetValue_Moving from dividing by a zero range.
    if (m_MaxValue - m_MinValue < 0.00001f) {
        m_MaxValue = m_MinValue;
        m_Speed = 0.0f;
        m_RandomMin = m_RandomMax = 0.0f;
        m_BaseValue = m_MinValue;
        m_IsMoving = 0;
    } else {
        // Stored as 0 or 1 because GetValue uses it as the index into a table of two. The absolute
        // value lets a loop run backwards.
        m_IsMoving = std::fabs(m_Speed) > 0.00001f ? 1 : 0;
    }
    return !walk.Malformed();
}

const LoopValueParameter::Proc LoopValueParameter::m_pGetValueProc[2] = {
    &LoopValueParameter::GetValue_Fixed,
    &LoopValueParameter::GetValue_Moving,
};

float LoopValueParameter::GetValue(const TimeParameter& time, float random, const RandomGenerator&) const {
    // Uses totalFrame, whereas the easing kind uses frame.
    return (this->*m_pGetValueProc[m_IsMoving])(time.totalFrame, random);
}

// The range start, not the base value.
float LoopValueParameter::GetValue_Fixed(float, float) const { return m_MinValue; }

// Takes whole ranges off until the value lies between the limits. For limits 0 and 10, base 8,
// speed 1 and frame 5, v is 13, n is 1 and the result is 3.
float LoopValueParameter::GetValue_Moving(float totalFrame, float random) const {
    const float v = m_BaseValue + m_Speed * totalFrame + random;
    const float r = m_MaxValue - m_MinValue;
    int64_t n = FloatToInteger<int32_t>((v - m_MinValue) / r);
    // The count is cut toward zero, so a value below the minimum needs one more range. With limits
    // 0 and 10 and v = -3, the count is 0, becomes -1 and the result is 7. The 64-bit n keeps this
    // step from overflowing at the lowest 32-bit count.
    if (m_MinValue > v) n -= 1;
    return v - float(n) * r;
}

float LoopValueParameter::InitRandom(const RandomGenerator& generator) const {
    return generator.GetFloat(m_RandomMin, m_RandomMax);
}

// --- easing -------------------------------------------------------------------

bool EasingValueParameter::CalculateNeedMemorySize(const unsigned char* data, uint32_t size) {
    return WellFormed(data, size);
}

bool EasingValueParameter::LoadBinary(unsigned char* data, uint32_t size, IObjectListenner*) {
    ChunkWalker walk(data, size);
    Chunk c;
    while (walk.Next(c)) {
        const uint32_t w = c.Word();
        if (c.tag == Tag("EasC")) {
            const uint8_t type = uint8_t(w & 0xFF);
            // The type indexes GetValueTable without a further check, so it must be put in range
            // here.
            m_CurveType = type < EasingCurveTypeCount ? type : uint8_t(Linear);  // past the formula table
        } else if (c.tag == Tag("EaPr")) {
            m_PrevType = (w & 7) < 4 ? (w & 7) : 0;  // past the four procedures: Const
        } else if (c.tag == Tag("EaPo")) {
            m_PostType = (w & 7) < 4 ? (w & 7) : 0;
        } else if (c.tag == Tag("EaTO")) {
            m_TimeOffset = c.Float();
        } else if (c.tag == Tag("EaTL")) {
            m_TimeLength = c.Float();
        } else if (c.tag == Tag("EaVS")) {
            m_StartValue = c.Float();
        } else if (c.tag == Tag("EaVE")) {
            m_EndValue = c.Float();
        } else if (c.tag == Tag("EaRS")) {
            m_RandomMin = c.Float();
        } else if (c.tag == Tag("EaRE")) {
            m_RandomMax = c.Float();
        }
    }
    return !walk.Malformed();
}

// The position in both tables is the stored code: 0 holds the end value, 1 repeats, 2 runs the
// formula on, 3 repeats while adding up the change. The load keeps codes below 4.
const EasingValueParameter::Proc EasingValueParameter::m_pPrevProc[4] = {
    &EasingValueParameter::Prev_Const,
    &EasingValueParameter::Prev_Loop,
    &EasingValueParameter::Prev_TimeAdd,
    &EasingValueParameter::Prev_ValueAdd,
};
const EasingValueParameter::Proc EasingValueParameter::m_pPostProc[4] = {
    &EasingValueParameter::Post_Const,
    &EasingValueParameter::Post_Loop,
    &EasingValueParameter::Post_TimeAdd,
    &EasingValueParameter::Post_ValueAdd,
};

float EasingValueParameter::GetValue(const TimeParameter& time, float random, const RandomGenerator&) const {
    // The offset is added after easing, so it moves the whole curve up or down and does not shift
    // it in time.
    return Select(time.frame - m_TimeOffset) + random;
}

float EasingValueParameter::Select(float d) const {
    // Before the start is tested first (a negative length is both).
    if (d < 0.0f) return (this->*m_pPrevProc[m_PrevType])(d);
    // Both edges, d = 0 and d = m_TimeLength, go to Between; the outer procedures start strictly
    // beyond them.
    if (d > m_TimeLength) return (this->*m_pPostProc[m_PostType])(d);
    return Between(d);
}

float EasingValueParameter::Ease(float a) const {
    // The formulas take the start and the change, not the end: from 2 to 5 they get 2 and 3. The
    // fraction a may lie outside 0 to 1 when a TimeAdd procedure calls this.
    return EasingValueParameterComputer::GetValueTable[m_CurveType](a, m_StartValue, m_EndValue - m_StartValue);
}

float EasingValueParameter::Between(float d) const { return Ease(d / m_TimeLength); }

float EasingValueParameter::Prev_Const(float) const { return m_StartValue; }
// Here u is negative, and cutting it toward zero leaves a part between -1 and 0; adding 1 brings
// it into the curve. With length 10 and d = -3, u is -0.3 and the curve is read at 0.7.
float EasingValueParameter::Prev_Loop(float d) const {
    const float u = d / m_TimeLength;
    return Ease(u + 1.0f - float(FloatToInteger<int32_t>(u)));
}
// Not wrapped: the formula gets a negative fraction and carries on to the left in its own shape.
float EasingValueParameter::Prev_TimeAdd(float d) const { return Ease(d / m_TimeLength); }
float EasingValueParameter::Prev_ValueAdd(float d) const {
    const float u = d / m_TimeLength;
    const int32_t n = FloatToInteger<int32_t>(u);
    // Lowers the repeated curve by one full change for each period before the start, so it joins
    // up. For a linear curve from 0 to 10, length 10 and d = -3, Ease(0.7) is 7 and one change of
    // -10 gives -3. The 64-bit sum keeps n + 1 from overflowing.
    return Ease(u + 1.0f - float(n)) + float(int64_t(n) + 1) * (m_StartValue - m_EndValue);
}
float EasingValueParameter::Post_Const(float) const { return m_EndValue; }
// With length 10 and d = 23, u is 2.3 and the curve is read at 0.3. At d = 20 the fraction is 0,
// so a new period begins at the start value.
float EasingValueParameter::Post_Loop(float d) const {
    const float u = d / m_TimeLength;
    return Ease(u - float(FloatToInteger<int32_t>(u)));
}
float EasingValueParameter::Post_TimeAdd(float d) const { return Ease(d / m_TimeLength); }
float EasingValueParameter::Post_ValueAdd(float d) const {
    const float u = d / m_TimeLength;
    const int32_t n = FloatToInteger<int32_t>(u);
    // Counterpart of Prev_ValueAdd with n whole periods already passed: for a linear curve from 0
    // to 10, length 10 and d = 23, this is 3 + 2 * 10 = 23.
    return Ease(u - float(n)) + float(n) * (m_EndValue - m_StartValue);
}

float EasingValueParameter::InitRandom(const RandomGenerator& generator) const {
    return generator.GetFloat(m_RandomMin, m_RandomMax);
}

// --- the container ------------------------------------------------------------

namespace {

constexpr uint32_t kKindTag = Tag("PrVT");

// The blocks a "PrVT" chunk of this kind takes, in allocation order.
bool AllocateKind(uint32_t kind, void** value, FCurveValueParameter** randomCurve) {
    *value = nullptr;
    *randomCurve = nullptr;
    // Both passes call this, so the sizes and the order of the blocks agree by construction. A new
    // kind needs a case here, a branch in both passes and an entry in the four procedure tables.
    switch (kind) {
        case ValueParameter::Constant: *value = NewRecord<ConstantValueParameter>(); break;
        case ValueParameter::Easing: *value = NewRecord<EasingValueParameter>(); break;
        case ValueParameter::FCurve:
            *value = NewRecord<FCurveValueParameter>();
            *randomCurve = NewRecord<FCurveValueParameter>();
            // The value curve is of no use without its random curve. Dropping the pointer lets a
            // test of *value cover both blocks, and GetValue_FCurve relies on that when it
            // dereferences m_pRandomCurve.
            if (*randomCurve == nullptr) *value = nullptr;
            break;
        case ValueParameter::Loop: *value = NewRecord<LoopValueParameter>(); break;
        // An unknown kind is not a failure: it takes no memory, and the parameter later evaluates
        // to 0.
        default: return true;
    }
    // While sizing, a null record is no error, as the call is made for its effect on the count.
    return DataAllocator::IsCalculating() || *value != nullptr;
}

}  // namespace

bool ValueParameter::CalculateNeedMemorySize(const unsigned char* data, uint32_t size) {
    ChunkWalker walk(data, size);
    Chunk c;
    int kind = -1;  // no kind record yet: kind chunks are skipped, as the load pass skips them
    while (walk.Next(c)) {
        if (c.tag == kKindTag) {
            void* value;
            FCurveValueParameter* randomCurve;
            kind = int(c.Word() & 0xFF);
            // The pointers and the result are dropped on purpose; what matters is the memory that
            // gets counted.
            AllocateKind(uint32_t(kind), &value, &randomCurve);
            // The load has no record for such a kind and skips its kind chunks, so they must not
            // be counted here either.
            if (kind > Loop) kind = -1;
            continue;
        }
        bool ok = true;
        // The kind has to match as well as the tag. An "Easi" chunk after a constant "PrVT" is
        // passed over in both passes; counting it in one of them would make the two disagree.
        if (c.tag == Tag("Cons") && kind == Constant)
            ok = ConstantValueParameter::CalculateNeedMemorySize(c.payload, c.size);
        else if (c.tag == Tag("Easi") && kind == Easing)
            ok = EasingValueParameter::CalculateNeedMemorySize(c.payload, c.size);
        else if (c.tag == Tag("Loop") && kind == Loop)
            ok = LoopValueParameter::CalculateNeedMemorySize(c.payload, c.size);
        else if ((c.tag == Tag("FCuV") || c.tag == Tag("FCuR")) && kind == FCurve)
            ok = FCurveValueParameter::CalculateNeedMemorySize(c.payload, c.size);
        if (!ok) return false;
    }
    return !walk.Malformed();
}

bool ValueParameter::LoadBinary(unsigned char* data, uint32_t size, IObjectListenner* listener) {
    // With type 0 and no record, an empty list ends as ProcMissing and not as a constant, because
    // the choice of m_Proc below looks at the pointer too.
    m_Type = 0;
    m_pValue = nullptr;
    m_pRandomCurve = nullptr;
    ChunkWalker walk(data, size);
    Chunk c;
    bool ok = true;
    // Stops at the first failure, yet the lines after the loop still run, so m_Proc is valid even
    // when the result is false.
    while (ok && walk.Next(c)) {
        if (c.tag == kKindTag) {
            m_Type = uint8_t(c.Word() & 0xFF);
            ok = AllocateKind(m_Type, &m_pValue, &m_pRandomCurve);
            continue;
        }
        // A kind chunk fills the record only when "PrVT" made one of its kind.
        if (m_pValue == nullptr) continue;
        if (c.tag == Tag("Cons") && m_Type == Constant)
            ok = static_cast<ConstantValueParameter*>(m_pValue)->LoadBinary(c.payload, c.size, listener);
        else if (c.tag == Tag("Easi") && m_Type == Easing)
            ok = static_cast<EasingValueParameter*>(m_pValue)->LoadBinary(c.payload, c.size, listener);
        else if (c.tag == Tag("Loop") && m_Type == Loop)
            ok = static_cast<LoopValueParameter*>(m_pValue)->LoadBinary(c.payload, c.size, listener);
        else if (c.tag == Tag("FCuV") && m_Type == FCurve)
            ok = static_cast<FCurveValueParameter*>(m_pValue)->LoadBinary(c.payload, c.size, listener);
        else if (c.tag == Tag("FCuR") && m_Type == FCurve)
            ok = m_pRandomCurve->LoadBinary(c.payload, c.size, listener);
    }
    // Type 7 becomes ProcInvalid, type 1 without a record becomes ProcMissing, and a usable type
    // is its own index. The procedures for the four kinds cast and dereference m_pValue with no
    // test, so a null record must never be given their index.
    m_Proc = m_Type > Loop ? uint8_t(ProcInvalid) : m_pValue == nullptr ? uint8_t(ProcMissing) : m_Type;
    // These checks go through m_Proc and must therefore follow it. The answers are kept as bits,
    // so asking for them later needs no further look at the record.
    m_FixedFlags = 0;
    if (CheckFixedValue(0.0f)) m_FixedFlags |= FixedZero;
    if (CheckFixedValue(1.0f)) m_FixedFlags |= FixedOne;
    if (CheckFixedValue()) m_FixedFlags |= Fixed;
    return ok && !walk.Malformed();
}

// All four tables are indexed by m_Proc in the order constant, easing, curve, loop, missing,
// invalid. Changing the order in one table would cast m_pValue to the wrong record type.
const ValueParameter::GetValueProc ValueParameter::m_pGetValueProc[ProcCount] = {
    &ValueParameter::GetValue_Constant, &ValueParameter::GetValue_Easing, &ValueParameter::GetValue_FCurve,
    &ValueParameter::GetValue_Loop,     &ValueParameter::GetValue_None,   &ValueParameter::GetValue_None,
};
const ValueParameter::InitRandomProc ValueParameter::m_pInitRandomProc[ProcCount] = {
    &ValueParameter::InitRandom_Constant, &ValueParameter::InitRandom_Easing, &ValueParameter::InitRandom_FCurve,
    &ValueParameter::InitRandom_Loop,     &ValueParameter::InitRandom_None,   &ValueParameter::InitRandom_None,
};
// Missing and invalid share GetValue_None above, but here they have separate procedures and can
// give different answers.
const ValueParameter::CheckValueProc ValueParameter::m_pCheckValueProc[ProcCount] = {
    &ValueParameter::CheckFixedValue_Constant, &ValueParameter::CheckFixedValue_Easing,
    &ValueParameter::CheckFixedValue_FCurve,   &ValueParameter::CheckFixedValue_Loop,
    &ValueParameter::CheckFixedValue_Missing,  &ValueParameter::CheckFixedValue_Invalid,
};
const ValueParameter::CheckFixedProc ValueParameter::m_pCheckFixedProc[ProcCount] = {
    &ValueParameter::CheckFixed_Constant, &ValueParameter::CheckFixed_Easing, &ValueParameter::CheckFixed_FCurve,
    &ValueParameter::CheckFixed_Loop,     &ValueParameter::CheckFixed_Missing, &ValueParameter::CheckFixed_Invalid,
};

const RandomGenerator& ValueParameter::DefaultGenerator() {
    // Worker threads evaluate at once; a shared state would be advanced
    // without a lock.
    static thread_local RandomGenerator generator;
    return generator;
}

// Evaluates without a kept offset. The generator matters for a parameter that draws at each call,
// such as a constant of random type 1, and its results then depend on what this thread drew
// before.
float ValueParameter::GetValue(const TimeParameter& time) const { return GetValue(time, 0.0f, DefaultGenerator()); }

float ValueParameter::GetValue(const TimeParameter& time, float random, const RandomGenerator& generator) const {
    return (this->*m_pGetValueProc[m_Proc])(time, random, generator);
}

float ValueParameter::InitRandom(const RandomGenerator& generator) const {
    // A missing or invalid parameter returns 0 without drawing, so it does not advance the
    // generator as a constant does.
    return (this->*m_pInitRandomProc[m_Proc])(generator);
}

bool ValueParameter::CheckFixedValue(float x) const { return (this->*m_pCheckValueProc[m_Proc])(x); }
bool ValueParameter::CheckFixedValue() const { return (this->*m_pCheckFixedProc[m_Proc])(); }

float ValueParameter::GetValue_Constant(const TimeParameter& time, float random,
                                        const RandomGenerator& generator) const {
    return static_cast<const ConstantValueParameter*>(m_pValue)->GetValue(time, random, generator);
}
float ValueParameter::GetValue_Easing(const TimeParameter& time, float random, const RandomGenerator& generator) const {
    return static_cast<const EasingValueParameter*>(m_pValue)->GetValue(time, random, generator);
}
// Passes the random curve along with the offset, because the curve kind keeps its random part in a
// second record.
float ValueParameter::GetValue_FCurve(const TimeParameter& time, float random, const RandomGenerator& generator) const {
    return static_cast<const FCurveValueParameter*>(m_pValue)->GetValue(time, random, generator, *m_pRandomCurve);
}
float ValueParameter::GetValue_Loop(const TimeParameter& time, float random, const RandomGenerator& generator) const {
    return static_cast<const LoopValueParameter*>(m_pValue)->GetValue(time, random, generator);
}
float ValueParameter::GetValue_None(const TimeParameter&, float, const RandomGenerator&) const { return 0.0f; }

float ValueParameter::InitRandom_Constant(const RandomGenerator& generator) const {
    return static_cast<const ConstantValueParameter*>(m_pValue)->InitRandom(generator);
}
float ValueParameter::InitRandom_Easing(const RandomGenerator& generator) const {
    return static_cast<const EasingValueParameter*>(m_pValue)->InitRandom(generator);
}
// The draw comes from the random curve; the value curve has no part in it.
float ValueParameter::InitRandom_FCurve(const RandomGenerator& generator) const {
    return m_pRandomCurve->InitRandom(generator);
}
float ValueParameter::InitRandom_Loop(const RandomGenerator& generator) const {
    return static_cast<const LoopValueParameter*>(m_pValue)->InitRandom(generator);
}
float ValueParameter::InitRandom_None(const RandomGenerator&) const { return 0.0f; }

bool ValueParameter::CheckFixedValue_Constant(float x) const {
    return static_cast<const ConstantValueParameter*>(m_pValue)->CheckFixedValue(x);
}
bool ValueParameter::CheckFixedValue_Easing(float x) const {
    return static_cast<const EasingValueParameter*>(m_pValue)->CheckFixedValue(x);
}
// A steady value curve is not enough: a random curve that is not zero throughout would still move
// the result away from x. Hence x is asked of the first curve and 0 of the second.
bool ValueParameter::CheckFixedValue_FCurve(float x) const {
    return static_cast<const FCurveValueParameter*>(m_pValue)->CheckFixedValue(x) && m_pRandomCurve->CheckFixedValue(0.0f);
}
bool ValueParameter::CheckFixedValue_Loop(float x) const {
    return static_cast<const LoopValueParameter*>(m_pValue)->CheckFixedValue(x);
}
bool ValueParameter::CheckFixed_Constant() const {
    return static_cast<const ConstantValueParameter*>(m_pValue)->CheckFixedValue();
}
bool ValueParameter::CheckFixed_Easing() const {
    return static_cast<const EasingValueParameter*>(m_pValue)->CheckFixedValue();
}
// Asks whether the value is fixed at some number, whichever it is, but still wants the random
// curve to be zero for the same reason as above.
bool ValueParameter::CheckFixed_FCurve() const {
    return static_cast<const FCurveValueParameter*>(m_pValue)->CheckFixedValue() && m_pRandomCurve->CheckFixedValue(0.0f);
}
bool ValueParameter::CheckFixed_Loop() const {
    return static_cast<const LoopValueParameter*>(m_pValue)->CheckFixedValue();
}

}  // namespace Parameter
}  // namespace Runtime
}  // namespace MIRNCore
