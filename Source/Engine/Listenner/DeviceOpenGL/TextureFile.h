#pragma once
// Readers of the texture files effect packages name: DDS (uncompressed 8, 16
// and 32-bit layouts and DXT1/3/5, 2D or cube map, with levels) and KTX 1.1
// holding compressed data, plus the software S3TC decoder for GPUs without
// S3TC. These read outside data: every declared level and face is checked
// against the file length before anything is read, and sizes are computed in
// 64 bits, so a short or lying file is refused instead of over-read.
#include <cstdint>

namespace MIRNEngine {
namespace OpenGL {

enum eDdsFormat : uint32_t {
    eDdsFormat_Unsupported,
    eDdsFormat_DXT1,
    eDdsFormat_DXT3,
    eDdsFormat_DXT5,
    eDdsFormat_Alpha8,
    eDdsFormat_Luminance8,
    eDdsFormat_RGBA4444,
    eDdsFormat_RGBA5551,
    eDdsFormat_RGBA8888,
};

struct DdsInfo {
    static constexpr uint32_t kHeaderSize = 128;
    uint32_t Width, Height;
    uint32_t LevelCount;  // at least 1
    uint32_t FaceCount;   // 1, or 6 for a cube map (+X, -X, +Y, -Y, +Z, -Z)
    uint32_t FourCC;
    uint32_t BitCount;
    uint32_t RedMask, GreenMask, BlueMask, AlphaMask;
    eDdsFormat Format;
    uint32_t DataSize;  // bytes of every face and level together
};

// The four-character code as the file stores it ("DXT1" reads 0x31545844).
constexpr uint32_t FourCC(char a, char b, char c, char d) {
    return uint32_t(uint8_t(a)) | uint32_t(uint8_t(b)) << 8 | uint32_t(uint8_t(c)) << 16 | uint32_t(uint8_t(d)) << 24;
}

bool IsDds(const uint8_t* data, uint32_t size);
bool IsS3TC(uint32_t fourCC);
// False when the header is short, the sizes are absurd, the levels do not fit
// in the file or the layout has no upload format.
bool ParseDds(const uint8_t* data, uint32_t size, DdsInfo& info);
// Bytes of one level of one face.
uint32_t GetDdsLevelSize(const DdsInfo& info, uint32_t level);
// Bytes a software decode of an S3TC file needs (header and 32-bit texels);
// 0 when it would not fit in 32 bits.
uint32_t GetDecodedS3TCSize(const DdsInfo& info);
// Writes a copy of the header, recoded as 32-bit RGBA (red in the low
// byte), then every face and level decoded. `out` holds GetDecodedS3TCSize bytes.
void DecodeS3TC(const uint8_t* data, const DdsInfo& info, uint8_t* out);
// One 4x4 block into 16 RGBA texels, row by row.
void DecodeS3TCBlock(uint32_t fourCC, const uint8_t* block, uint8_t (&texels)[16][4]);

struct KtxInfo {
    uint32_t InternalFormat;
    uint32_t Width, Height;
    uint32_t LevelCount;  // at least 1
    uint32_t FaceCount;   // 1 or 6
    uint32_t DataOffset;  // first level's imageSize word
    uint64_t ImageBytes;  // every image's imageSize summed (six per level for a cube map)
};

// False unless the identifier matches, glType is 0 (compressed data only)
// and every level with its faces lies within the file.
bool ParseKtx(const uint8_t* data, uint32_t size, KtxInfo& info);
// Walks the levels of a parsed file: the image size and first image of each.
struct KtxLevel {
    uint32_t ImageSize;
    uint32_t ImageOffset;  // first face's image
    uint32_t FaceStride;   // imageSize padded to 4 bytes
};
KtxLevel GetKtxLevel(const uint8_t* data, const KtxInfo& info, uint32_t level);

}  // namespace OpenGL
}  // namespace MIRNEngine
