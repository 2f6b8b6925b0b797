#pragma once
// Small writers of DDS and KTX files from readable field lists, for the
// texture tests and the fuzz seeds (no GoogleTest here).
#include <cstdint>
#include <vector>

namespace effects_test {

struct DdsFields {
    uint32_t Width = 0, Height = 0, MipCount = 0;
    const char* FourCC = nullptr;  // "DXT1" ...; null for uncompressed
    uint32_t BitCount = 0;
    uint32_t RedMask = 0, GreenMask = 0, BlueMask = 0, AlphaMask = 0;
    bool Cube = false;
};
std::vector<uint8_t> WriteDds(const DdsFields& fields, const std::vector<uint8_t>& texels);

// One entry per level; each level's image is used for every face.
std::vector<uint8_t> WriteKtx(uint32_t glType, uint32_t internalFormat, uint32_t width, uint32_t height,
                              uint32_t faces, const std::vector<std::vector<uint8_t>>& levels,
                              uint32_t keyValueBytes = 0);

}  // namespace effects_test
