/*
 * Turns untrusted DDS and KTX bytes into checked descriptions, and expands S3TC blocks into RGBA
 * texels. A parser must return true before its info goes to the size, level or decode functions,
 * because those trust the counts and offsets and check no file length themselves. For a software
 * decode, the path is ParseDds, then GetDecodedS3TCSize for the buffer, then DecodeS3TC. DDS data
 * runs face by face with all levels inside a face, while KTX runs level by level with all faces
 * inside a level. Nothing is shared between calls.
 */
#include "Engine/Listenner/DeviceOpenGL/TextureFile.h"

#include <algorithm>
#include <cstring>

namespace MIRNEngine {
namespace OpenGL {
namespace {

constexpr uint32_t kMaxLevels = 32;  // shifts by the level stay defined
constexpr uint32_t kCubeFlag = 0x200;
const uint8_t kKtxIdentifier[12] = {0xAB, 0x4B, 0x54, 0x58, 0x20, 0x31, 0x31, 0xBB, 0x0D, 0x0A, 0x1A, 0x0A};

// Built byte by byte, so the address needs no alignment and the host's byte order does not matter.
// The casts come before the shifts because a byte promoted to int could overflow at 24 bits.
uint32_t Read32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
void Write32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}
// Halves per level but stops at 1, so a 16x2 image has an 8x1 and then a 4x1 level. The level must
// be below 32, or the shift is undefined.
uint32_t Dim(uint32_t size, uint32_t level) {
    const uint32_t d = size >> level;
    return d != 0 ? d : 1;
}
// Rounds up to whole 4-texel blocks and never gives 0: a side of 5 takes 2 blocks at level 0, and
// 1 block at levels 1, 2 and 3.
uint32_t Blocks(uint32_t size, uint32_t level) {
    // In 64 bits: a width near 2^32 rounded up must not wrap to one block.
    const uint32_t b = uint32_t((uint64_t(size >> level) + 3) / 4);
    return b != 0 ? b : 1;
}

// The three S3TC codes win over the bit count; with any other code BitCount and the masks decide.
eDdsFormat ChooseFormat(const DdsInfo& info) {
    if (info.FourCC == FourCC('D', 'X', 'T', '1')) return eDdsFormat_DXT1;
    if (info.FourCC == FourCC('D', 'X', 'T', '3')) return eDdsFormat_DXT3;
    if (info.FourCC == FourCC('D', 'X', 'T', '5')) return eDdsFormat_DXT5;
    switch (info.BitCount) {
    case 8: return info.AlphaMask == 0xFF ? eDdsFormat_Alpha8 : eDdsFormat_Luminance8;
    case 16:
        // 0x0F00 and 0x7C00 are the alpha-on-top layouts the device rotates in place.
        if (info.RedMask == 0xF000 || info.RedMask == 0x0F00) return eDdsFormat_RGBA4444;
        if (info.RedMask == 0xF800 || info.RedMask == 0x7C00) return eDdsFormat_RGBA5551;
        return eDdsFormat_Unsupported;
    case 32: return eDdsFormat_RGBA8888;
    }
    return eDdsFormat_Unsupported;
}

// More than any file holds. A level's bytes are capped there, so the sum over
// 32 levels and 6 faces stays exact in 64 bits (two 32-bit sides times the
// bytes of a texel or block would not).
constexpr uint64_t kTooLarge = uint64_t(1) << 40;

uint64_t LevelBytes(const DdsInfo& info, uint32_t level) {
    uint64_t units = 0, unitBytes = 0;
    switch (info.Format) {
    case eDdsFormat_DXT1: units = uint64_t(Blocks(info.Width, level)) * Blocks(info.Height, level), unitBytes = 8; break;
    case eDdsFormat_DXT3:
    case eDdsFormat_DXT5: units = uint64_t(Blocks(info.Width, level)) * Blocks(info.Height, level), unitBytes = 16; break;
    default: units = uint64_t(Dim(info.Width, level)) * Dim(info.Height, level), unitBytes = info.BitCount / 8; break;
    }
    // The count is tested before multiplying: 2^30 by 2^30 blocks of 16 bytes would be 2^64 and
    // wrap to 0.
    return units > kTooLarge ? kTooLarge : std::min(units * unitBytes, kTooLarge);
}

// Copies each channel's top bits into its empty low bits, so full intensity reaches 255: red 31
// gives 248 | 7, and red 16 gives 128 | 4 = 132.
void Color565(uint16_t c, uint8_t* out) {
    const uint32_t r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
    out[0] = uint8_t((r << 3) | (r >> 2));
    out[1] = uint8_t((g << 2) | (g >> 4));
    out[2] = uint8_t((b << 3) | (b >> 2));
    out[3] = 255;
}

// The colour half of a block; DXT3 and DXT5 always use four colours.
void DecodeColors(const uint8_t* block, bool dxt1, uint8_t (&texels)[16][4]) {
    const uint16_t c0 = uint16_t(block[0] | block[1] << 8), c1 = uint16_t(block[2] | block[3] << 8);
    uint8_t palette[4][4];
    Color565(c0, palette[0]);
    Color565(c1, palette[1]);
    // The order of the raw 16-bit endpoints is the DXT1 mode switch, so it must be compared before
    // any expansion. With endpoint channels 255 and 0, four-colour mode adds 170 and 85; the other
    // mode adds 127 and a transparent entry.
    if (!dxt1 || c0 > c1) {
        for (int i = 0; i < 3; ++i) {
            palette[2][i] = uint8_t((2 * palette[0][i] + palette[1][i]) / 3);
            palette[3][i] = uint8_t((palette[0][i] + 2 * palette[1][i]) / 3);
        }
        palette[2][3] = palette[3][3] = 255;
    } else {
        for (int i = 0; i < 3; ++i) palette[2][i] = uint8_t((palette[0][i] + palette[1][i]) / 2);
        palette[2][3] = 255;
        palette[3][0] = palette[3][1] = palette[3][2] = palette[3][3] = 0;  // transparent black
    }
    const uint32_t indices = Read32(block + 4);
    // Two bits per texel, the lowest pair belonging to the top left one.
    for (uint32_t t = 0; t < 16; ++t) std::memcpy(texels[t], palette[(indices >> (2 * t)) & 3], 4);
}

}  // namespace

bool IsDds(const uint8_t* data, uint32_t size) {
    return data != nullptr && size >= 4 && std::memcmp(data, "DDS ", 4) == 0;
}

bool IsS3TC(uint32_t fourCC) {
    return fourCC == FourCC('D', 'X', 'T', '1') || fourCC == FourCC('D', 'X', 'T', '3') ||
           fourCC == FourCC('D', 'X', 'T', '5');
}

// The info is cleared first and may be partly filled on failure, so use it only after true. Bytes
// beyond the declared levels are accepted.
bool ParseDds(const uint8_t* data, uint32_t size, DdsInfo& info) {
    std::memset(&info, 0, sizeof info);
    if (!IsDds(data, size) || size < DdsInfo::kHeaderSize) return false;
    info.Height = Read32(data + 12);
    info.Width = Read32(data + 16);
    info.LevelCount = Read32(data + 28);
    if (info.LevelCount == 0) info.LevelCount = 1;
    info.FourCC = Read32(data + 84);
    info.BitCount = Read32(data + 88);
    info.RedMask = Read32(data + 92);
    info.GreenMask = Read32(data + 96);
    info.BlueMask = Read32(data + 100);
    info.AlphaMask = Read32(data + 104);
    info.FaceCount = (Read32(data + 112) & kCubeFlag) != 0 ? 6 : 1;
    // Must come before the size loop, which shifts by the level.
    if (info.Width == 0 || info.Height == 0 || info.LevelCount > kMaxLevels) return false;
    info.Format = ChooseFormat(info);
    if (info.Format == eDdsFormat_Unsupported) return false;
    uint64_t total = 0;
    for (uint32_t level = 0; level < info.LevelCount; ++level) total += LevelBytes(info, level);
    total *= info.FaceCount;
    // The subtraction cannot wrap because size was checked against the header above. Passing also
    // proves that total fits the 32-bit DataSize.
    if (total > size - DdsInfo::kHeaderSize) return false;
    info.DataSize = uint32_t(total);
    return true;
}

uint32_t GetDdsLevelSize(const DdsInfo& info, uint32_t level) { return uint32_t(LevelBytes(info, level)); }

// The header is included, so a real size is at least 128 and 0 can only mean failure. One 8x8
// level needs 64 * 4 + 128 = 384 bytes.
uint32_t GetDecodedS3TCSize(const DdsInfo& info) {
    uint64_t total = 0;
    for (uint32_t level = 0; level < info.LevelCount; ++level)
        total += std::min(uint64_t(Dim(info.Width, level)) * Dim(info.Height, level), kTooLarge) * 4;
    total = total * info.FaceCount + DdsInfo::kHeaderSize;
    return total > 0xFFFFFFFFull ? 0 : uint32_t(total);
}

void DecodeS3TCBlock(uint32_t fourCC, const uint8_t* block, uint8_t (&texels)[16][4]) {
    if (fourCC == FourCC('D', 'X', 'T', '1')) {
        DecodeColors(block, true, texels);
        return;
    }
    // Colours sit in the second 8 bytes. This runs first because it sets every alpha to 255, which
    // the code below replaces.
    DecodeColors(block + 8, false, texels);
    if (fourCC == FourCC('D', 'X', 'T', '3')) {
        // Two texels share a byte, the even one in the low half. Times 17 spreads 0 to 15 over 0
        // to 255, so 8 becomes 136.
        for (uint32_t t = 0; t < 16; ++t) texels[t][3] = uint8_t(((block[t / 2] >> (4 * (t % 2))) & 15) * 17);
        return;
    }
    uint8_t alpha[8];
    alpha[0] = block[0];
    alpha[1] = block[1];
    // A larger first endpoint gives six steps between the two: 255 and 0 yield 218 first.
    // Otherwise there are four steps plus fixed 0 and 255: endpoints 0 and 255 yield 51, 102, 153
    // and 204.
    if (alpha[0] > alpha[1]) {
        for (int i = 1; i < 7; ++i) alpha[i + 1] = uint8_t(((7 - i) * alpha[0] + i * alpha[1]) / 7);
    } else {
        for (int i = 1; i < 5; ++i) alpha[i + 1] = uint8_t(((5 - i) * alpha[0] + i * alpha[1]) / 5);
        alpha[6] = 0;
        alpha[7] = 255;
    }
    // The 16 three-bit indices cross byte borders, so all 48 bits are gathered into one word.
    uint64_t bits = 0;
    for (int i = 0; i < 6; ++i) bits |= uint64_t(block[2 + i]) << (8 * i);
    for (uint32_t t = 0; t < 16; ++t) texels[t][3] = alpha[(bits >> (3 * t)) & 7];
}

// The buffers must not overlap. The info still describes the compressed source afterwards.
void DecodeS3TC(const uint8_t* data, const DdsInfo& info, uint8_t* out) {
    std::memcpy(out, data, DdsInfo::kHeaderSize);
    // With no code and 32 bits, ChooseFormat reads the result as RGBA8888.
    Write32(out + 84, 0);
    Write32(out + 88, 32);
    Write32(out + 92, 0x000000FF);
    Write32(out + 96, 0x0000FF00);
    Write32(out + 100, 0x00FF0000);
    Write32(out + 104, 0x000000FF);
    const uint32_t blockBytes = info.Format == eDdsFormat_DXT1 ? 8 : 16;
    const uint8_t* source = data + DdsInfo::kHeaderSize;
    uint8_t* target = out + DdsInfo::kHeaderSize;
    for (uint32_t face = 0; face < info.FaceCount; ++face) {
        for (uint32_t level = 0; level < info.LevelCount; ++level) {
            const uint32_t width = Dim(info.Width, level), height = Dim(info.Height, level);
            const uint32_t bw = Blocks(info.Width, level), bh = Blocks(info.Height, level);
            for (uint32_t by = 0; by < bh; ++by) {
                for (uint32_t bx = 0; bx < bw; ++bx) {
                    uint8_t texels[16][4];
                    DecodeS3TCBlock(info.FourCC, source, texels);
                    source += blockBytes;
                    for (uint32_t t = 0; t < 16; ++t) {
                        const uint32_t x = bx * 4 + t % 4, y = by * 4 + t / 4;
                        // Blocks reach past the edge of levels whose sides are not multiples of 4.
                        // A 2x2 level keeps texels 0, 1, 4 and 5 of its block; the rest would
                        // spill into later rows or past the level.
                        if (x < width && y < height) std::memcpy(target + (size_t(y) * width + x) * 4, texels[t], 4);
                    }
                }
            }
            target += size_t(width) * height * 4;
        }
    }
}

bool ParseKtx(const uint8_t* data, uint32_t size, KtxInfo& info) {
    std::memset(&info, 0, sizeof info);
    if (data == nullptr || size < 64 || std::memcmp(data, kKtxIdentifier, sizeof kKtxIdentifier) != 0) return false;
    if (Read32(data + 16) != 0) return false;  // glType: only compressed data
    info.InternalFormat = Read32(data + 28);
    info.Width = Read32(data + 36);
    info.Height = Read32(data + 40);
    info.FaceCount = Read32(data + 52);
    info.LevelCount = Read32(data + 56);
    if (info.LevelCount == 0) info.LevelCount = 1;
    const uint64_t keyValueBytes = Read32(data + 60);
    if (info.Width == 0 || info.Height == 0 || info.LevelCount > kMaxLevels) return false;
    if (info.FaceCount != 1 && info.FaceCount != 6) return false;
    // Summed in 64 bits, so a huge key-value length cannot wrap to a small offset.
    uint64_t offset = 64 + keyValueBytes;
    if (offset > size) return false;
    info.DataOffset = uint32_t(offset);
    for (uint32_t level = 0; level < info.LevelCount; ++level) {
        if (offset + 4 > size) return false;
        const uint64_t imageSize = Read32(data + offset);
        // Each face is padded to 4 bytes. A cube level with imageSize 10 has stride 12, needs 5 *
        // 12 + 10 = 70 bytes and advances by 72.
        const uint64_t stride = (imageSize + 3) & ~uint64_t(3);
        offset += 4;
        // The last face needs its bytes, not its padding.
        const uint64_t need = stride * (info.FaceCount - 1) + imageSize;
        if (need > size - offset) return false;
        offset += stride * info.FaceCount;
        info.ImageBytes += imageSize * info.FaceCount;
        // Reached when the file ends without its last padding; a further level then fails the
        // check for its size word.
        if (offset > size) offset = size;
    }
    return true;
}

// Level sizes are stored only in the file, so each call walks from level 0. A level past the end
// gives the last one's values.
KtxLevel GetKtxLevel(const uint8_t* data, const KtxInfo& info, uint32_t level) {
    uint64_t offset = info.DataOffset;
    KtxLevel result = {0, 0, 0};
    for (uint32_t l = 0; l <= level && l < info.LevelCount; ++l) {
        result.ImageSize = Read32(data + offset);
        result.FaceStride = uint32_t((uint64_t(result.ImageSize) + 3) & ~uint64_t(3));
        result.ImageOffset = uint32_t(offset + 4);
        offset = result.ImageOffset + uint64_t(result.FaceStride) * info.FaceCount;
    }
    return result;
}

}  // namespace OpenGL
}  // namespace MIRNEngine
