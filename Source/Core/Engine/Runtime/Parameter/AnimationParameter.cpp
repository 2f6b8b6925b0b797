/*
 * Copies a track's keys into allocator memory and evaluates them by time. LoadBinary sorts the
 * track into no key, one key or several and stores that choice as a table index, so GetValue makes
 * one indirect call instead of testing the count. The size pass must see the same payload sizes
 * first, because LoadBinary draws its block from what that pass counted.
 */
#include "Core/Engine/Runtime/Parameter/AnimationParameter.h"

#include <cmath>
#include <cstring>

#include "Core/Engine/Runtime/DataAllocator.h"
#include "Core/Engine/Runtime/Parameter/CurveSearch.h"

namespace MIRNCore {
namespace Runtime {
namespace Parameter {
namespace {

// Whole keys only: 20 bytes hold 2 keys and the last 4 bytes are not counted. The mask matches the
// 24-bit m_KeyCount field.
uint32_t KeyCount(uint32_t size) { return (size / sizeof(BIN_AnimationKey)) & 0xFFFFFF; }

}  // namespace

void AnimationParameter::CalculateNeedMemorySize(const unsigned char*, uint32_t size) {
    if (KeyCount(size) != 0) DataAllocator::Alloc(size);
}

bool AnimationParameter::LoadBinary(const unsigned char* keys, uint32_t size, bool loop, float length, bool negate) {
    m_IsLoop = loop ? 1 : 0;
    m_Length = length;
    const uint32_t count = KeyCount(size);
    bool ok = true;
    m_pKeys = nullptr;
    if (count != 0) {
        m_pKeys = static_cast<BIN_AnimationKey*>(DataAllocator::Alloc(size));
        ok = m_pKeys != nullptr;
        if (ok) std::memcpy(m_pKeys, keys, size);
    }
    // A failed allocation leaves zero keys, which selects GetValueKey0 below, so the null key
    // pointer is never read.
    m_KeyCount = ok ? count : 0;
    // Flips the copy just made; the caller's payload keeps its signs.
    if (negate)
        for (uint32_t i = 0; i < m_KeyCount; ++i) m_pKeys[i].m_Value = -m_pKeys[i].m_Value;
    m_IsMultiKey = m_KeyCount != 1 ? 1 : 0;
    m_IsManyKeys = m_KeyCount > 2 ? 1 : 0;
    // A keyless track would read key 0 through the several-keys entry.
    m_GetValueType = m_KeyCount == 0 ? 2 : m_IsMultiKey;
    return ok;
}

const AnimationParameter::GetValueProc AnimationParameter::m_pGetValueProc[3] = {
    &AnimationParameter::GetValueKey1,
    &AnimationParameter::GetValueKeyMany,
    &AnimationParameter::GetValueKey0,
};
const AnimationParameter::KeyNoProc AnimationParameter::m_pGetKeyNoProc[2] = {
    &AnimationParameter::GetKeyNo_Two,
    &AnimationParameter::GetKeyNo_Many,
};

float AnimationParameter::GetValue(float frame) const { return (this->*m_pGetValueProc[m_GetValueType])(frame); }

float AnimationParameter::GetValueKey0(float) const { return 0.0f; }
float AnimationParameter::GetValueKey1(float) const { return m_pKeys[0].m_Value; }

float AnimationParameter::GetValueKeyMany(float t) const {
    // fmodf by 0 gives NaN: a zero length holds the time instead.
    if (m_IsLoop != 0 && m_Length > 0.0f) t = std::fmod(t, m_Length);
    const float t100 = t * 100.0f;
    const BIN_AnimationKey& first = m_pKeys[0];
    const BIN_AnimationKey& last = m_pKeys[m_KeyCount - 1];
    if (!(t100 > float(first.m_Time))) return first.m_Value;  // NaN included
    if (t100 >= float(last.m_Time)) return last.m_Value;
    // The time now lies strictly between the first and last key, so there are at least two keys
    // and k + 1 is a valid index.
    const uint32_t k = (this->*m_pGetKeyNoProc[m_IsManyKeys])(t100);
    return FunctionLinear(m_pKeys[k], m_pKeys[k + 1], t100);
}

uint32_t AnimationParameter::GetKeyNo_Two(float) const { return 0; }
uint32_t AnimationParameter::GetKeyNo_Many(float t100) const {
    return FindSegment(m_KeyCount, t100, [this](uint32_t i) { return m_pKeys[i].m_Time; });
}

float AnimationParameter::FunctionLinear(const BIN_AnimationKey& k0, const BIN_AnimationKey& k1, float t100) const {
    const float t0 = float(k0.m_Time);
    // For keys (100, 2.0) and (300, 6.0), frame 1.5 arrives as 150 and gives 2 + 50 / 200 * 4 = 3.
    return k0.m_Value + (t100 - t0) / (float(k1.m_Time) - t0) * (k1.m_Value - k0.m_Value);
}

}  // namespace Parameter
}  // namespace Runtime
}  // namespace MIRNCore
