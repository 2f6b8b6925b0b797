#pragma once
// What a draw samples per texture slot, and the render state word; kept
// apart from the renderer so the particle records can hold them.
#include <cstdint>

namespace MIRNCore {

class ITexture;

// Bit 0 depth test, 1 depth write, 2-3 cull (eDrawFaceType), 4-6 blend
// (eDrawModeType), 7-10 geometry kind of the batch.
using RenderState = uint32_t;

// Sampler word: bits 0-1 filter, 2-3 U border, 4-5 V border, 6 mipmap flag.
// Compared field by field: the padding after the word is never looked at.
struct TextureState {
    ITexture* m_pTexture;
    uint32_t m_Sampler;
    bool operator==(const TextureState& o) const { return m_pTexture == o.m_pTexture && m_Sampler == o.m_Sampler; }
    bool operator!=(const TextureState& o) const { return !(*this == o); }
};
constexpr uint32_t kTextureSlotCount = 8;
struct TextureStateBlock {
    TextureState m_Entries[kTextureSlotCount];
};

}  // namespace MIRNCore
