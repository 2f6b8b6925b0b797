// Textures from DDS and KTX files. Files are validated whole before the
// caller's bytes are touched or any GL texture is made.
#include <cstring>

#include "Engine/Allocator.h"
#include "Engine/Listenner/DeviceOpenGL/Device.h"
#include "Engine/Listenner/DeviceOpenGL/GLHelper.h"
#include "Engine/Listenner/DeviceOpenGL/OpenGLProc.h"
#include "Engine/Listenner/DeviceOpenGL/TextureFile.h"

#ifndef GL_COMPRESSED_RGBA_S3TC_DXT1_EXT
// GL headers may lack the extension formats. The guards let a definition from the headers win and
// add the value only where there is none.
#define GL_COMPRESSED_RGBA_S3TC_DXT1_EXT 0x83F1
#endif
#ifndef GL_COMPRESSED_RGBA_S3TC_DXT3_EXT
#define GL_COMPRESSED_RGBA_S3TC_DXT3_EXT 0x83F2
#endif
#ifndef GL_COMPRESSED_RGBA_S3TC_DXT5_EXT
#define GL_COMPRESSED_RGBA_S3TC_DXT5_EXT 0x83F3
#endif
#ifndef GL_ETC1_RGB8_OES
#define GL_ETC1_RGB8_OES 0x8D64
#endif
#ifndef GL_COMPRESSED_RGB_PVRTC_4BPPV1_IMG
// One test serves the four names, which the extension defines together.
#define GL_COMPRESSED_RGB_PVRTC_4BPPV1_IMG 0x8C00
#define GL_COMPRESSED_RGB_PVRTC_2BPPV1_IMG 0x8C01
#define GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG 0x8C02
#define GL_COMPRESSED_RGBA_PVRTC_2BPPV1_IMG 0x8C03
#endif

namespace MIRNEngine {
namespace OpenGL {
namespace {

// Puts the number together byte by byte, lowest first, so neither the alignment of p nor the byte
// order of the processor matters. The bytes 00 0F 00 00 give 0x0F00.
uint32_t Read32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
void Write32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}
// A power of two has one bit set, which v - 1 clears: 8 & 7 is 0, while 6 & 5 is 4. Zero is
// excluded, as it would pass the bit test.
bool IsPowerOfTwo(uint32_t v) { return v != 0 && (v & (v - 1)) == 0; }
// Size of a mip level, never below 1: a width of 5 gives 5, 2, 1 and then 1 again, where the shift
// alone would give 0.
uint32_t Dim(uint32_t size, uint32_t level) {
    const uint32_t d = size >> level;
    return d != 0 ? d : 1;
}

// The four channel masks of a DDS file, at offsets counted from the start of the file with its
// magic number. They have to change together with the texels they describe.
void SetMasks(uint8_t* data, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    Write32(data + 92, r);
    Write32(data + 96, g);
    Write32(data + 100, b);
    Write32(data + 104, a);
}

// The binding a texture target had, put back when the upload is done.
struct BindingKeeper {
    GLenum Target;
    GLint Name;
    explicit BindingKeeper(bool cube) : Target(cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D), Name(0) {
        // Asks for the binding of the active unit, so the active unit must not change while the
        // keeper lives.
        glGetIntegerv(cube ? GL_TEXTURE_BINDING_CUBE_MAP : GL_TEXTURE_BINDING_2D, &Name);
    }
    // The uploads bind directly and not through GLHelper. Putting the old name back keeps the GL
    // state cache true for this unit.
    ~BindingKeeper() { glBindTexture(Target, Name); }
};

}  // namespace

// Reorders the texels of a DDS image in place to the channel order GL takes; the size stays the
// same. The masks are rewritten too, so a second call on the same bytes finds nothing left to
// convert. Other formats pass through unchanged.
void Device::ConvertTextureData(unsigned char* data, uint32_t size) {
    if (!IsDds(data, size) || size < DdsInfo::kHeaderSize) return;
    const uint32_t fourCC = Read32(data + 84);
    // Block-compressed data has no texels to reorder one by one.
    if (IsS3TC(fourCC)) return;
    const uint32_t bitCount = Read32(data + 88);
    const uint32_t redMask = Read32(data + 92);
    uint8_t* texels = data + DdsInfo::kHeaderSize;
    const uint32_t bytes = size - DdsInfo::kHeaderSize;
    if (bitCount == 16 && (redMask == 0x0F00 || redMask == 0x7C00)) {
        // Alpha on top becomes alpha at the bottom, as GL's packed formats want.
        const uint32_t rotate = redMask == 0x0F00 ? 4 : 1;
        if (rotate == 4)
            SetMasks(data, 0xF000, 0x0F00, 0x00F0, 0x000F);
        else
            SetMasks(data, 0xF800, 0x07C0, 0x003E, 0x0001);
        // The bound counts whole texels, so an odd last byte is left alone.
        for (uint32_t i = 0; i + 2 <= bytes; i += 2) {
            uint16_t t = uint16_t(texels[i] | texels[i + 1] << 8);
            // Rotates within 16 bits, so the top bits come back at the bottom. With four bits per
            // channel 0xF123 becomes 0x123F: the alpha F moves from first to last place.
            t = uint16_t((t << rotate) | (t >> (16 - rotate)));
            texels[i] = uint8_t(t);
            texels[i + 1] = uint8_t(t >> 8);
        }
    } else if (bitCount == 32 && redMask == 0x00FF0000) {
        SetMasks(data, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
        // The bytes lie as blue, green, red, alpha; swapping the first and third gives GL's red,
        // green, blue, alpha.
        for (uint32_t i = 0; i + 4 <= bytes; i += 4) {
            const uint8_t t = texels[i];
            texels[i] = texels[i + 2];
            texels[i + 2] = t;
        }
    }
}

// Takes DDS data itself and passes the rest to the KTX path. A DDS image is checked, decoded in
// software if the GPU lacks S3TC, put into GL's channel order and uploaded. Unless it was decoded,
// the reordering happens in the caller's own bytes, so data must be writable. Returns null on
// failure.
MIRNCore::ITexture* Device::CreateTexture(unsigned char* data, uint32_t size) {
    if (data == nullptr) return nullptr;
    if (!IsDds(data, size)) return CreateTextureFromKTX(data, size);

    DdsInfo info;
    if (!ParseDds(data, size, info)) return nullptr;

    uint8_t* decoded = nullptr;
    // The decoder writes a complete DDS image, header included, so the steps below treat both
    // cases alike.
    if (!m_IsSupported_S3TC && IsS3TC(info.FourCC)) {
        const uint32_t decodedSize = GetDecodedS3TCSize(info);
        if (decodedSize == 0) return nullptr;
        decoded = static_cast<uint8_t*>(MIRN_ALLOC(decodedSize, "Texture.Decode"));
        if (decoded == nullptr) return nullptr;
        DecodeS3TC(data, info, decoded);
        // From here on the work is done on the decoded copy. It belongs to this function and has
        // to be released on each way out.
        data = decoded;
        size = decodedSize;
    }
    ConvertTextureData(data, size);
    // Decoding and reordering change the header, so info is read again; the format switch and the
    // level sizes must describe the new contents.
    if (!ParseDds(data, size, info)) {
        Allocator::Deallocate(decoded);
        return nullptr;
    }

    bool compressed = true;
    GLenum format = 0, type = GL_UNSIGNED_BYTE;
    // Rows are packed without gaps, so the alignment must not exceed what a texel guarantees. For
    // a one-byte format 3 wide a row has 3 bytes, and GL's default of 4 would make it skip a byte
    // per row.
    GLint alignment = 1;
    switch (info.Format) {
    case eDdsFormat_DXT1: format = GL_COMPRESSED_RGBA_S3TC_DXT1_EXT; break;
    case eDdsFormat_DXT3: format = GL_COMPRESSED_RGBA_S3TC_DXT3_EXT; break;
    case eDdsFormat_DXT5: format = GL_COMPRESSED_RGBA_S3TC_DXT5_EXT; break;
    case eDdsFormat_Alpha8: compressed = false, format = GL_ALPHA; break;
    case eDdsFormat_Luminance8: compressed = false, format = m_SingleChannelFormat; break;
    case eDdsFormat_RGBA4444: compressed = false, format = GL_RGBA, type = GL_UNSIGNED_SHORT_4_4_4_4, alignment = 2; break;
    case eDdsFormat_RGBA5551: compressed = false, format = GL_RGBA, type = GL_UNSIGNED_SHORT_5_5_5_1, alignment = 2; break;
    case eDdsFormat_RGBA8888: compressed = false, format = GL_RGBA, alignment = 4; break;
    // No GL object exists yet, so the decoded copy is the only thing to release.
    default: Allocator::Deallocate(decoded); return nullptr;
    }

    const bool cube = info.FaceCount == 6;
    GLuint name = 0;
    {
        // The inner block ends the keeper's life right after the upload, which restores the
        // earlier binding.
        BindingKeeper keep(cube);
        GLint savedAlignment = 4;
        if (!compressed) {
            // Unpack alignment is shared by later uploads, the host's included, so the old value
            // is kept and put back. Compressed uploads do not use it.
            glGetIntegerv(GL_UNPACK_ALIGNMENT, &savedAlignment);
            glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
        }
        glGenTextures(1, &name);
        glBindTexture(cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D, name);
        const uint8_t* texels = data + DdsInfo::kHeaderSize;
        // DDS stores a face with its whole mip chain before the next face, so texels simply moves
        // on by the size of each level.
        for (uint32_t face = 0; face < info.FaceCount; ++face) {
            // The six cube face targets are consecutive numbers, starting with positive X.
            const GLenum target = cube ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + face : GL_TEXTURE_2D;
            for (uint32_t level = 0; level < info.LevelCount; ++level) {
                const uint32_t bytes = GetDdsLevelSize(info, level);
                const uint32_t width = Dim(info.Width, level), height = Dim(info.Height, level);
                if (compressed) {
                    glCompressedTexImage2D(target, level, format, width, height, 0, bytes, texels);
                    Trace("glCompressedTexImage2D", target, level, format, width, height, texels, bytes);
                } else {
                    glTexImage2D(target, level, format, width, height, 0, format, type, texels);
                    Trace("glTexImage2D", target, level, format, width, height, texels, bytes);
                }
                texels += bytes;
            }
        }
        if (!compressed) glPixelStorei(GL_UNPACK_ALIGNMENT, savedAlignment);
    }
    // GL has taken its own copy by the time the upload calls return, so the decoded image can go.
    Allocator::Deallocate(decoded);

    // Counts everything behind the header. After decoding this is the larger, uncompressed size.
    const uint32_t counted = size - DdsInfo::kHeaderSize;
    Texture* texture = MIRN_NEW(Texture, "Texture", this, name, info.LevelCount,
                                IsPowerOfTwo(info.Width) && IsPowerOfTwo(info.Height), false, counted);
    if (texture == nullptr) {
        // No Texture object exists to own the name, so it is deleted here and does not leak.
        glDeleteTextures(1, &name);
        return nullptr;
    }
    AddTextureMemory(counted);
    return texture;
}

// Accepts compressed images only. The file's format is matched against what the GPU supports, and
// an unsupported or unknown one leaves format at 0, which ends in null before any GL object is
// made.
MIRNCore::ITexture* Device::CreateTextureFromKTX(unsigned char* data, uint32_t size) {
    KtxInfo info;
    if (!ParseKtx(data, size, info)) return nullptr;

    GLenum format = 0;
    switch (info.InternalFormat) {
    case GL_COMPRESSED_RGBA_S3TC_DXT1_EXT:
    case GL_COMPRESSED_RGBA_S3TC_DXT3_EXT:
    case GL_COMPRESSED_RGBA_S3TC_DXT5_EXT:
        if (m_IsSupported_S3TC) format = info.InternalFormat;
        break;
    case GL_COMPRESSED_RGB_PVRTC_4BPPV1_IMG:
    case GL_COMPRESSED_RGB_PVRTC_2BPPV1_IMG:
    case GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG:
    case GL_COMPRESSED_RGBA_PVRTC_2BPPV1_IMG:
        // PVRTC images must also be square: 256 by 256 is accepted, 256 by 128 refused.
        if (m_IsSupported_PVRTC && info.Width == info.Height) format = info.InternalFormat;
        break;
    case GL_ETC1_RGB8_OES:
        // ETC2's RGB format decodes every ETC1 image.
        if (m_IsSupported_ETC2)
            format = GL_COMPRESSED_RGB8_ETC2;
        else if (m_IsSupported_ETC1)
            format = GL_ETC1_RGB8_OES;
        break;
    case GL_COMPRESSED_RGB8_ETC2:
    case GL_COMPRESSED_RGB8_PUNCHTHROUGH_ALPHA1_ETC2:
    case GL_COMPRESSED_RGBA8_ETC2_EAC:
        if (m_IsSupported_ETC2) format = info.InternalFormat;
        break;
    }
    if (format == 0) return nullptr;

    const bool cube = info.FaceCount == 6;
    GLuint name = 0;
    {
        BindingKeeper keep(cube);
        glGenTextures(1, &name);
        glBindTexture(cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D, name);
        // KTX stores the faces of one level together, the reverse of DDS, so the level loop is the
        // outer one.
        for (uint32_t level = 0; level < info.LevelCount; ++level) {
            const KtxLevel l = GetKtxLevel(data, info, level);
            const uint32_t width = Dim(info.Width, level), height = Dim(info.Height, level);
            for (uint32_t face = 0; face < info.FaceCount; ++face) {
                const GLenum target = cube ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + face : GL_TEXTURE_2D;
                // Faces lie FaceStride bytes apart: with an offset of 100 and a stride of 64, face
                // 2 starts at 228.
                const uint8_t* image = data + l.ImageOffset + size_t(l.FaceStride) * face;
                glCompressedTexImage2D(target, level, format, width, height, 0, l.ImageSize, image);
                Trace("glCompressedTexImage2D", target, level, format, width, height, image, l.ImageSize);
            }
        }
    }

    // The total is kept in 64 bits and limited here, so a sum past 32 bits counts as the maximum
    // and does not wrap to a small number.
    const uint32_t counted = info.ImageBytes > 0xFFFFFFFFull ? 0xFFFFFFFFu : uint32_t(info.ImageBytes);
    Texture* texture = MIRN_NEW(Texture, "Texture", this, name, info.LevelCount,
                                IsPowerOfTwo(info.Width) && IsPowerOfTwo(info.Height), false, counted);
    if (texture == nullptr) {
        glDeleteTextures(1, &name);
        return nullptr;
    }
    AddTextureMemory(counted);
    return texture;
}

}  // namespace OpenGL
}  // namespace MIRNEngine
