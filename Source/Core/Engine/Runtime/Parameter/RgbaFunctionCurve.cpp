/*
 * Loads a colour curve from tagged chunks and evaluates it at a given time into four floats.
 * LoadBinary copies the keys into a block from DataAllocator, then derives small index fields from
 * the key count and the end modes. GetValue uses those fields to pick member functions from static
 * tables, so they must agree with the keys. A time outside the keys goes to a Const or Repeat
 * handler, and Repeat shifts it by spans and then shares the interpolation used between keys.
 */
#include "Core/Engine/Runtime/Parameter/RgbaFunctionCurve.h"

#include <cstring>

#include "Core/Engine/Runtime/Chunk.h"
#include "Core/Engine/Runtime/DataAllocator.h"
#include "Core/Engine/Runtime/Parameter/CurveSearch.h"

namespace MIRNCore {
namespace Runtime {
namespace Parameter {
namespace {

constexpr uint32_t kKeyTag = Tag("Key");

// The division drops a partial last key, so 50 bytes give 2 keys. The mask fits the count to the
// 16 bits of m_KeyCount; a payload of 65536 keys wraps to 0 and counts as no keys.
uint32_t KeyCount(uint32_t payloadSize) { return (payloadSize / sizeof(BIN_RgbaFunctionCurveKey)) & 0xFFFF; }

void Copy(const BIN_RgbaFunctionCurveKey& k, float* out) {
    out[0] = k.m_Red;
    out[1] = k.m_Green;
    out[2] = k.m_Blue;
    out[3] = k.m_Alpha;
}

}  // namespace

bool RgbaFunctionCurve::CalculateNeedMemorySize(const unsigned char* data, uint32_t size) {
    ChunkWalker walk(data, size);
    Chunk c;
    // Alloc's result is ignored here. The tag and count test must stay the same as in LoadBinary,
    // so that both passes ask for the same blocks.
    while (walk.Next(c))
        if (c.tag == kKeyTag && KeyCount(c.size) != 0) DataAllocator::Alloc(c.size);
    return !walk.Malformed();
}

bool RgbaFunctionCurve::LoadBinary(unsigned char* data, uint32_t size, IObjectListenner*) {
    // Held back until the loop ends, because the repeat flags also depend on the keys, which may
    // come after the end modes.
    int32_t prev = 0, post = 0;
    bool ok = true;
    ChunkWalker walk(data, size);
    Chunk c;
    while (ok && walk.Next(c)) {
        if (c.tag == kKeyTag) {
            const uint32_t count = KeyCount(c.size);
            if (count == 0) {
                m_KeyCount = 0;
                continue;
            }
            void* block = DataAllocator::Alloc(c.size);
            if (block == nullptr) {
                ok = false;
                break;
            }
            std::memcpy(block, c.payload, c.size);
            m_pKeys = static_cast<const BIN_RgbaFunctionCurveKey*>(block);
            m_KeyCount = uint16_t(count);
        } else if (c.tag == Tag("BPre")) {
            prev = c.Int();
        } else if (c.tag == Tag("BPos")) {
            post = c.Int();
        } else if (c.tag == Tag("bELP")) {
            m_UseLoopTime = c.Word() & 1;
        }
    }
    // A failed allocation leaves a curve without keys, which evaluates to white. Malformed data
    // also returns false below, but keeps the keys read so far.
    if (!ok) {
        m_pKeys = nullptr;
        m_KeyCount = 0;
    }
    const uint32_t count = m_KeyCount;
    m_GetValueType = count <= 1 ? count : 2;
    m_IsManyKeys = count > 2 ? 1 : 0;
    // Compared as the floats the evaluation uses, so a repeat span is never 0.
    if (count >= 2 && float(m_pKeys[0].m_Time) == float(m_pKeys[count - 1].m_Time)) {
        // Times 16777216 and 16777217, for example, are the same float, so both ends fall back to
        // Const.
        m_IsPrevRepeat = m_IsPostRepeat = 0;
    } else {
        m_IsPrevRepeat = prev == 1 ? 1 : 0;
        m_IsPostRepeat = post == 1 ? 1 : 0;
    }
    return ok && !walk.Malformed();
}

bool RgbaFunctionCurve::CheckFixedValueOne() const {
    if (m_KeyCount == 0) return true;
    if (m_KeyCount != 1) return false;
    const BIN_RgbaFunctionCurveKey& k = m_pKeys[0];
    return k.m_Red == 1.0f && k.m_Green == 1.0f && k.m_Blue == 1.0f && k.m_Alpha == 1.0f;
}

// Indexed by m_GetValueType: no key, one key, more.
const RgbaFunctionCurve::GetValueProc RgbaFunctionCurve::m_pGetValueProc[3] = {
    &RgbaFunctionCurve::GetValue_Key0,
    &RgbaFunctionCurve::GetValue_Key1,
    &RgbaFunctionCurve::GetValue_KeyMany,
};
const RgbaFunctionCurve::EndProc RgbaFunctionCurve::m_pGetValuePrevProc[2] = {
    &RgbaFunctionCurve::GetValuePrev_Const,
    &RgbaFunctionCurve::GetValuePrev_Repeat,
};
const RgbaFunctionCurve::EndProc RgbaFunctionCurve::m_pGetValuePostProc[2] = {
    &RgbaFunctionCurve::GetValuePost_Const,
    &RgbaFunctionCurve::GetValuePost_Repeat,
};
const RgbaFunctionCurve::KeyNoProc RgbaFunctionCurve::m_pGetKeyNoProc[2] = {
    &RgbaFunctionCurve::GetKeyNo_Two,
    &RgbaFunctionCurve::GetKeyNo_Many,
};

void RgbaFunctionCurve::GetValue(const TimeParameter& time, float* out) const {
    (this->*m_pGetValueProc[m_GetValueType])(m_UseLoopTime != 0 ? time.frame : time.totalFrame, out);
}

void RgbaFunctionCurve::GetValue_Key0(float, float* out) const { out[0] = out[1] = out[2] = out[3] = 1.0f; }
void RgbaFunctionCurve::GetValue_Key1(float, float* out) const { Copy(m_pKeys[0], out); }

void RgbaFunctionCurve::GetValue_KeyMany(float t, float* out) const {
    const float first = float(m_pKeys[0].m_Time);
    const float last = float(m_pKeys[m_KeyCount - 1].m_Time);
    if (!(t > first)) return (this->*m_pGetValuePrevProc[m_IsPrevRepeat])(t, first, last, out);  // NaN included
    if (t >= last) return (this->*m_pGetValuePostProc[m_IsPostRepeat])(t, first, last, out);
    // Here t lies strictly between the first and last key, so there is a key on both sides of it.
    GetValueBetween(t, out);
}

void RgbaFunctionCurve::GetValuePrev_Const(float, float, float, float* out) const { Copy(m_pKeys[0], out); }
void RgbaFunctionCurve::GetValuePrev_Repeat(float t, float first, float last, float* out) const {
    const float span = last - first;
    // With keys at 10 and 30 the span is 20, so t = 5 moves up one span and is read at 25.
    GetValueBetween(t + RepeatSpans(RepeatCount(first - t, span)) * span, out);
}
void RgbaFunctionCurve::GetValuePost_Const(float, float, float, float* out) const {
    Copy(m_pKeys[m_KeyCount - 1], out);
}
void RgbaFunctionCurve::GetValuePost_Repeat(float t, float first, float last, float* out) const {
    const float span = last - first;
    // The mirror case: with the same keys, t = 35 moves down one span to 15.
    GetValueBetween(t - RepeatSpans(RepeatCount(t - last, span)) * span, out);
}

void RgbaFunctionCurve::GetValueBetween(float t, float* out) const {
    const uint32_t k = (this->*m_pGetKeyNoProc[m_IsManyKeys])(t);
    const BIN_RgbaFunctionCurveKey& k0 = m_pKeys[k];
    const BIN_RgbaFunctionCurveKey& k1 = m_pKeys[k + 1];
    // Two keys on the same frame would make the division below 0 by 0, so the earlier key's colour
    // is taken.
    if (k0.m_Time == k1.m_Time) return Copy(k0, out);
    const float t0 = float(k0.m_Time);
    const float s = (t - t0) / (float(k1.m_Time) - t0);
    // With red 0 at frame 10 and 1 at frame 30, t = 15 gives s = 0.25 and red 0.25.
    out[0] = k0.m_Red + s * (k1.m_Red - k0.m_Red);
    out[1] = k0.m_Green + s * (k1.m_Green - k0.m_Green);
    out[2] = k0.m_Blue + s * (k1.m_Blue - k0.m_Blue);
    out[3] = k0.m_Alpha + s * (k1.m_Alpha - k0.m_Alpha);
}

uint32_t RgbaFunctionCurve::GetKeyNo_Two(float) const { return 0; }
// The result must be at most m_KeyCount - 2, since GetValueBetween also reads the key after it.
uint32_t RgbaFunctionCurve::GetKeyNo_Many(float t) const {
    return FindSegment(m_KeyCount, t, [this](uint32_t i) { return m_pKeys[i].m_Time; });
}

}  // namespace Parameter
}  // namespace Runtime
}  // namespace MIRNCore
