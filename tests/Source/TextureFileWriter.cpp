/*
 * Builds DDS and KTX images in memory as byte vectors, placing header fields at fixed offsets
 * through one little-endian helper. Both writers start from a zero-filled header, so a field they
 * do not set reads as 0, and then append the pixel data. They take the caller's fields as given,
 * so sizes, masks and data may disagree.
 */
#include "TextureFileWriter.h"

#include <cstring>

namespace effects_test {
namespace {

// Stores the least significant byte first whatever the host: 0x1000 becomes 00 10 00 00. The four
// bytes must already exist, as the indexing does not grow the vector.
void Put32(std::vector<uint8_t>& out, size_t offset, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[offset + i] = uint8_t(v >> (8 * i));
}

}  // namespace

std::vector<uint8_t> WriteDds(const DdsFields& f, const std::vector<uint8_t>& texels) {
    std::vector<uint8_t> out(128, 0);
    std::memcpy(out.data(), "DDS ", 4);
    Put32(out, 4, 124);
    Put32(out, 12, f.Height);
    Put32(out, 16, f.Width);
    Put32(out, 28, f.MipCount);
    Put32(out, 76, 32);
    if (f.FourCC != nullptr) {
        Put32(out, 80, 0x4);
        // Four characters are copied without the terminator, so the string must hold at least
        // four.
        std::memcpy(out.data() + 84, f.FourCC, 4);
    } else {
        Put32(out, 80, f.AlphaMask != 0 ? 0x41 : 0x40);
    }
    Put32(out, 88, f.BitCount);
    Put32(out, 92, f.RedMask);
    Put32(out, 96, f.GreenMask);
    Put32(out, 100, f.BlueMask);
    Put32(out, 104, f.AlphaMask);
    Put32(out, 108, 0x1000);
    Put32(out, 112, f.Cube ? 0xFE00 : 0);
    out.insert(out.end(), texels.begin(), texels.end());
    return out;
}

std::vector<uint8_t> WriteKtx(uint32_t glType, uint32_t internalFormat, uint32_t width, uint32_t height,
                              uint32_t faces, const std::vector<std::vector<uint8_t>>& levels,
                              uint32_t keyValueBytes) {
    static const uint8_t kIdentifier[12] = {0xAB, 0x4B, 0x54, 0x58, 0x20, 0x31, 0x31, 0xBB, 0x0D, 0x0A, 0x1A, 0x0A};
    std::vector<uint8_t> out(64 + keyValueBytes, 0);
    std::memcpy(out.data(), kIdentifier, 12);
    Put32(out, 12, 0x04030201);
    Put32(out, 16, glType);
    Put32(out, 20, 1);
    Put32(out, 28, internalFormat);
    Put32(out, 36, width);
    Put32(out, 40, height);
    Put32(out, 52, faces);
    Put32(out, 56, uint32_t(levels.size()));
    Put32(out, 60, keyValueBytes);
    for (const std::vector<uint8_t>& image : levels) {
        const size_t at = out.size();
        out.resize(at + 4);
        // The size is that of one face before padding: a 10-byte image records 10, while the loop
        // below writes 12 bytes per face when the data starts on a 4-byte boundary.
        Put32(out, at, uint32_t(image.size()));
        for (uint32_t face = 0; face < faces; ++face) {
            out.insert(out.end(), image.begin(), image.end());
            while (out.size() % 4 != 0) out.push_back(0);
        }
    }
    return out;
}

}  // namespace effects_test
