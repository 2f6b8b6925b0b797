#pragma once
// A unit's translation, rotation or scale track: linear between keys in
// hundredths of a frame, held at the ends, optionally wrapping at its length.
// The unit record's animation loader hands it one track's key payload.
#include <cstddef>
#include <cstdint>

#include "Core/Engine/Interface/Parameter/IParameter.h"

namespace MIRNCore {
namespace Runtime {
namespace Parameter {

struct BIN_AnimationKey {
    int32_t m_Time;  // hundredths of a frame
    float m_Value;
};
static_assert(sizeof(BIN_AnimationKey) == 8, "animation keys are 8 bytes in the file");
static_assert(offsetof(BIN_AnimationKey, m_Value) == 4, "animation key layout");

class AnimationParameter final : public Interface::Parameter::IAnimationParameter {
public:
    // A track never loaded reads 0, as a keyless one does.
    AnimationParameter() : m_KeyCount(0), m_GetValueType(2), m_IsMultiKey(0), m_IsManyKeys(0), m_IsLoop(0) {}

    // Size pass for one track payload: the block LoadBinary copies it into.
    static void CalculateNeedMemorySize(const unsigned char* keys, uint32_t size);
    // False: the block was not there (the size pass did not count it).
    bool LoadBinary(const unsigned char* keys, uint32_t size, bool loop, float length, bool negate);

    // Without keys 0.0; a length of 0 or less (or NaN) does not wrap.
    float GetValue(float frame) const override;
    float GetLength() const override { return m_Length; }

    uint32_t GetKeyCount() const { return m_KeyCount; }

private:
    float GetValueKey1(float t) const;
    float GetValueKeyMany(float t) const;
    float GetValueKey0(float t) const;
    uint32_t GetKeyNo_Two(float t100) const;
    uint32_t GetKeyNo_Many(float t100) const;
    float FunctionLinear(const BIN_AnimationKey& k0, const BIN_AnimationKey& k1, float t100) const;

    using GetValueProc = float (AnimationParameter::*)(float) const;
    using KeyNoProc = uint32_t (AnimationParameter::*)(float) const;
    // One key, several keys, no key.
    static const GetValueProc m_pGetValueProc[3];
    static const KeyNoProc m_pGetKeyNoProc[2];

    BIN_AnimationKey* m_pKeys = nullptr;
    float m_Length = 0.0f;
    uint32_t m_KeyCount : 24;
    uint32_t m_GetValueType : 2;  // index of m_pGetValueProc
    uint32_t m_IsMultiKey : 1;
    uint32_t m_IsManyKeys : 1;
    uint32_t m_IsLoop : 1;
};

}  // namespace Parameter
}  // namespace Runtime
}  // namespace MIRNCore
