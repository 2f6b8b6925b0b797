#pragma once
// One UV set's evaluated scale, scroll and rotation for the current frame
// (filled by the UV set record), and the four corner UVs of a quad made from
// it.
#include <cstdint>

namespace MIRNCore {

struct TextureUvSetData {
    // Bit 0: the set's calculation type is not 1; bit 1: its scale-rotate
    // order type is 1.
    uint8_t m_GenerateType : 2;
    float m_ScaleU;
    float m_ScaleV;
    float m_ScrollU;
    float m_ScrollV;
    float m_Rotation;  // radians
};

// Corners in the quad's local (x, y): 0 (-1/2, -1/2), 1 (+1/2, -1/2),
// 2 (-1/2, +1/2), 3 (+1/2, +1/2). Types 0 and 2 put every corner on the
// scroll; 1 scales, rotates, then scrolls about the UV centre; 3 scrolls,
// rotates, then scales about it. An angle of exactly 0 computes no sine or
// cosine.
void GenerateUV(const TextureUvSetData& data, float& U0, float& V0, float& U1, float& V1, float& U2, float& V2,
                float& U3, float& V3);

}  // namespace MIRNCore
