// Textures from DDS and KTX files on the device, in both contexts.
#include "DeviceFixture.h"

#include "Engine/Listenner/DeviceOpenGL/GLHelper.h"

#ifndef GL_COMPRESSED_RGBA_S3TC_DXT1_EXT
// The token comes from an extension, so a plain ES header may lack it.
#define GL_COMPRESSED_RGBA_S3TC_DXT1_EXT 0x83F1
#endif

using namespace MIRNEngine::OpenGL;

namespace effects_test {
namespace {

// Written into the KTX files as their format and, on a version 2 device, expected unchanged in the
// upload.
const uint32_t kETC1 = 0x8D64;
const uint32_t kPVRTC4 = 0x8C02;

// Describes 32-bit texels with red in the byte redMask names, green in the second byte and alpha
// in the top one. Blue takes whichever of the first and third bytes red leaves free, so redMask
// has to be 0x00FF0000 or 0x000000FF; another value would make red overlap a second channel or
// leave a gap.
DdsFields Rgba32(uint32_t w, uint32_t h, uint32_t redMask) {
    DdsFields f;
    f.Width = w, f.Height = h, f.BitCount = 32, f.RedMask = redMask;
    f.GreenMask = 0x0000FF00, f.BlueMask = redMask == 0x00FF0000 ? 0x000000FF : 0x00FF0000, f.AlphaMask = 0xFF000000;
    return f;
}

// Puts the plain uploads first and the compressed ones after them, so the order is that of the
// calls just when one kind occurs.
std::vector<TraceEntry> Uploads(const TraceLog& trace) {
    std::vector<TraceEntry> all = trace.Find("glTexImage2D");
    for (const TraceEntry& e : trace.Find("glCompressedTexImage2D")) all.push_back(e);
    return all;
}


TEST_P(DeviceTest, BlueLowDdsIsConvertedInTheCallersBytesAndSamplesRight) {
    Device* d = MakeDevice();
    // Four red texels stored blue, green, red, alpha.
    std::vector<uint8_t> texels;
    for (int i = 0; i < 4; ++i) texels.insert(texels.end(), {0x00, 0x00, 0xFF, 0xFF});
    std::vector<uint8_t> file = WriteDds(Rgba32(2, 2, 0x00FF0000), texels);
    MIRNCore::ITexture* texture = d->CreateTexture(file.data(), uint32_t(file.size()));
    ASSERT_NE(texture, nullptr);
    // The texels start after the 4-byte magic and the 124-byte header, at 128. Blue and red have
    // changed places in the caller's own bytes, 00 00 FF FF to FF 00 00 FF, so the file has to lie
    // in writable memory.
    EXPECT_EQ(std::vector<uint8_t>(file.begin() + 128, file.begin() + 132), (std::vector<uint8_t>{0xFF, 0, 0, 0xFF}));
    // Byte 92 is the lowest byte of the red mask in the header. The mask has to change along with
    // the texels: with the old mask, loading the same bytes again would swap red and blue back.
    EXPECT_EQ(file[92], 0xFF) << "red mask now the low byte";
    EXPECT_EQ(d->GetAllocatedTextureMemory(), 16u);
    EXPECT_EQ(texture->GetSurfaceCount(), 1u) << "mip count 0 is one level";

    MIRNCore::IShader* shader = StripShader(StripKey(true));
    ASSERT_NE(shader, nullptr);
    MIRNCore::IVertexBuffer* triangle = ScreenTriangle();
    ClearFramebuffer(0, 0, 0, 1);
    d->OnResetRenderState();
    PrepareDraw(shader, triangle);
    d->SetTexture(MIRNCore::eTextureVarietyType_Color1, texture, MIRNCore::eTextureFilterType_Point,
                  MIRNCore::eTextureBorderType_Clamp, MIRNCore::eTextureBorderType_Clamp, true);
    d->Draw(MIRNCore::eDrawPrimitiveType_TriangleList, 3);
    d->OnRestoreRenderState();
    EXPECT_EQ(ReadCenter(), (std::vector<uint8_t>{255, 0, 0, 255}));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    texture->Release();
    shader->Release();
    triangle->Release();
    d->DrainResourceReleaseQueue();
    EXPECT_EQ(d->GetAllocatedTextureMemory(), 0u);
}

TEST_P(DeviceTest, AlphaOnTop4444IsRotatedInPlace) {
    Device* d = MakeDevice();
    DdsFields f;
    f.Width = 1, f.Height = 1, f.BitCount = 16, f.RedMask = 0x0F00, f.GreenMask = 0x00F0, f.BlueMask = 0x000F,
    f.AlphaMask = 0xF000;
    // The two bytes are the little-endian word 0xA123 with alpha in the top four bits. GL's
    // 4-4-4-4 layout wants alpha in the lowest four, so the word is rotated left by 4 to 0x123A
    // and stored as 3A 12. The red mask moves the same way, from 0x0F00 to 0xF000.
    std::vector<uint8_t> file = WriteDds(f, {0x23, 0xA1});  // A=A R=1 G=2 B=3
    TraceLog trace;
    MIRNCore::ITexture* texture = d->CreateTexture(file.data(), uint32_t(file.size()));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(file[128], 0x3A);
    EXPECT_EQ(file[129], 0x12);
    EXPECT_EQ(file[93], 0xF0) << "red mask 0xF000";
    const std::vector<TraceEntry> uploads = Uploads(trace);
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].C, uint32_t(GL_RGBA));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    texture->Release();
}

TEST_P(DeviceTest, Dxt1LevelsUploadAsTheirBlocks) {
    Device* d = MakeDevice("GL_EXT_texture_compression_s3tc", "x");
    DdsFields f;
    f.Width = 3, f.Height = 5, f.MipCount = 2, f.FourCC = "DXT1";
    // DXT1 stores 4 x 4 texels in 8 bytes, and a started block counts whole. Level 0 is 3 x 5
    // texels, so 1 x 2 blocks and 16 bytes; level 1 is halved and rounded down to 1 x 2 texels,
    // one block of 8 bytes. Together they make the 24 bytes.
    std::vector<uint8_t> file = WriteDds(f, std::vector<uint8_t>(24, 0));
    TraceLog trace;
    MIRNCore::ITexture* texture = d->CreateTexture(file.data(), uint32_t(file.size()));
    ASSERT_NE(texture, nullptr);
    const std::vector<TraceEntry> uploads = trace.Find("glCompressedTexImage2D");
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads[0].C, uint32_t(GL_COMPRESSED_RGBA_S3TC_DXT1_EXT));
    EXPECT_EQ(uploads[0].D, 3u);
    EXPECT_EQ(uploads[0].E, 5u);
    EXPECT_EQ(uploads[0].Data.size(), 16u);
    EXPECT_EQ(uploads[1].B, 1u);
    EXPECT_EQ(uploads[1].D, 1u);
    EXPECT_EQ(uploads[1].E, 2u);
    EXPECT_EQ(uploads[1].Data.size(), 8u);
    EXPECT_EQ(texture->GetSurfaceCount(), 2u);
    // The device was told it has S3TC, which need not be true of the driver. If the driver lacks
    // it, its refusal of the format is a GL error that says nothing about the device, so errors
    // count just when the real list has the extension.
    const char* real = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (real != nullptr && std::strstr(real, "GL_EXT_texture_compression_s3tc") != nullptr) {
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
    texture->Release();
}

TEST_P(DeviceTest, Dxt1WithoutS3TCIsDecodedInSoftware) {
    Device* d = MakeDevice("", "x");
    ASSERT_FALSE(d->HasS3TC());
    // The end colours are 0xF800, pure red, and 0x001F, pure blue. Each index byte 0xE4 is 11 10
    // 01 00 in bits and is read from the low end, giving 0, 1, 2, 3. As the first colour is the
    // larger number, indices 2 and 3 are thirds between the ends: red 2 * 255 / 3 = 170 with blue
    // 85, then the reverse.
    DdsFields f;
    f.Width = 4, f.Height = 4, f.FourCC = "DXT1";
    // red and blue, indices 0, 1, 2, 3 on every row
    std::vector<uint8_t> file = WriteDds(f, {0x00, 0xF8, 0x1F, 0x00, 0xE4, 0xE4, 0xE4, 0xE4});
    // Unlike the swaps and rotations of uncompressed files, which happen in the caller's bytes,
    // decoding needs room of its own: 8 bytes grow to 4 * 4 * 4 = 64.
    const std::vector<uint8_t> original = file;
    TraceLog trace;
    MIRNCore::ITexture* texture = d->CreateTexture(file.data(), uint32_t(file.size()));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(file, original) << "the caller's compressed bytes stay";
    const std::vector<TraceEntry> uploads = trace.Find("glTexImage2D");
    ASSERT_EQ(uploads.size(), 1u);
    ASSERT_EQ(uploads[0].Data.size(), 64u);
    const std::vector<uint8_t> row = {255, 0, 0, 255, 0, 0, 255, 255, 170, 0, 85, 255, 85, 0, 170, 255};
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ(std::vector<uint8_t>(uploads[0].Data.begin() + 16 * y, uploads[0].Data.begin() + 16 * (y + 1)), row)
            << "row " << y;
    EXPECT_EQ(d->GetAllocatedTextureMemory(), 64u);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    texture->Release();
}

TEST_P(DeviceTest, Etc1OnAVersion3DeviceGoesUpAsEtc2) {
    Device* d = MakeDevice("GL_OES_compressed_ETC1_RGB8_texture", "x");
    std::vector<uint8_t> file = WriteKtx(0, kETC1, 4, 4, 1, {std::vector<uint8_t>(8, 0)});
    TraceLog trace;
    MIRNCore::ITexture* texture = d->CreateTexture(file.data(), uint32_t(file.size()));
    ASSERT_NE(texture, nullptr);
    const std::vector<TraceEntry> uploads = trace.Find("glCompressedTexImage2D");
    ASSERT_EQ(uploads.size(), 1u);
    // An ETC2 decoder reads ETC1 data as it is, and ES 3 has to support ETC2, so the bytes go up
    // unchanged under the ETC2 name. ES 2 need not support ETC1 at all, which is why GL errors are
    // checked on version 3 alone.
    EXPECT_EQ(uploads[0].C, Version() == 3 ? uint32_t(GL_COMPRESSED_RGB8_ETC2) : kETC1);
    if (Version() == 3) {
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
    EXPECT_EQ(d->GetAllocatedTextureMemory(), 8u);
    texture->Release();
}

TEST_P(DeviceTest, RefusedFilesMakeNoTexture) {
    Device* d = MakeDevice("GL_IMG_texture_compression_pvrtc", "x");
    // The control for the cases below: 8 x 8 texels at 4 bits are 32 bytes. As this one is
    // accepted, the refusal of the 8 x 4 image comes from its shape and not from the format.
    std::vector<uint8_t> square = WriteKtx(0, kPVRTC4, 8, 8, 1, {std::vector<uint8_t>(32, 0)});
    {
        TraceLog trace;
        MIRNCore::ITexture* texture = d->CreateTexture(square.data(), uint32_t(square.size()));
        ASSERT_NE(texture, nullptr) << "a square PVRTC image is taken";
        EXPECT_EQ(trace.Count("glCompressedTexImage2D"), 1u);
        texture->Release();
        d->DrainResourceReleaseQueue();
        // The driver may not know PVRTC although the device was told so. Each glGetError call
        // returns and clears one error, so the loop runs until none is left.
        while (glGetError() != GL_NO_ERROR) {
        }
    }
    DdsFields threeLevels = Rgba32(4, 4, 0x000000FF);
    // Three levels of a 4 x 4 image need 64 + 16 + 4 = 84 bytes; the case below supplies 80, so
    // just the last level is missing.
    threeLevels.MipCount = 3;
    struct Case {
        const char* Name;
        std::vector<uint8_t> File;
    };
    std::vector<Case> cases = {
        {"non-square PVRTC", WriteKtx(0, kPVRTC4, 8, 4, 1, {std::vector<uint8_t>(16, 0)})},
        {"DDS shorter than its levels", WriteDds(threeLevels, std::vector<uint8_t>(64 + 16, 0))},
        {"KTX shorter than its image", WriteKtx(0, kETC1, 4, 4, 1, {std::vector<uint8_t>(8, 0)})},
        {"S3TC KTX without S3TC", WriteKtx(0, GL_COMPRESSED_RGBA_S3TC_DXT1_EXT, 4, 4, 1, {std::vector<uint8_t>(8, 0)})},
        {"neither file", std::vector<uint8_t>(200, 0x42)},
    };
    // Cuts the KTX file in the middle of its one 8-byte block. The case is picked by its position,
    // as is the DDS case, so a new entry has to go after these.
    cases[2].File.resize(cases[2].File.size() - 4);
    std::vector<uint8_t> before = cases[1].File;
    for (Case& c : cases) {
        TraceLog trace;
        // A refusal has to come before the first upload. If the levels were checked while
        // uploading, the short DDS file would send two of them before it failed.
        EXPECT_EQ(d->CreateTexture(c.File.data(), uint32_t(c.File.size())), nullptr) << c.Name;
        EXPECT_EQ(Uploads(trace).size(), 0u) << c.Name;
    }
    EXPECT_EQ(cases[1].File, before) << "a refused file is not converted";
    EXPECT_EQ(d->CreateTexture(nullptr, 0), nullptr);
    // Holds because the accepted square texture was drained above; it would otherwise still be
    // counted here.
    EXPECT_EQ(d->GetAllocatedTextureMemory(), 0u);
}

TEST_P(DeviceTest, CubeMapUploadsEveryFaceAndLevel) {
    Device* d = MakeDevice();
    DdsFields f = Rgba32(2, 2, 0x000000FF);
    f.MipCount = 2;
    f.Cube = true;
    // Six faces, each with 2 x 2 texels in 16 bytes and one texel in 4. DDS keeps the levels of a
    // face together, so the uploads run through the levels of one face before the next: entry 1 is
    // level 1 of positive X, and entry 11 is level 1 of negative Z.
    std::vector<uint8_t> file = WriteDds(f, std::vector<uint8_t>(6 * (16 + 4), 0xFF));
    TraceLog trace;
    MIRNCore::ITexture* texture = d->CreateTexture(file.data(), uint32_t(file.size()));
    ASSERT_NE(texture, nullptr);
    const std::vector<TraceEntry> uploads = trace.Find("glTexImage2D");
    ASSERT_EQ(uploads.size(), 12u);
    EXPECT_EQ(uploads[0].A, uint32_t(GL_TEXTURE_CUBE_MAP_POSITIVE_X));
    EXPECT_EQ(uploads[1].B, 1u);
    EXPECT_EQ(uploads[11].A, uint32_t(GL_TEXTURE_CUBE_MAP_NEGATIVE_Z));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    texture->Release();
}

}  // namespace
}  // namespace effects_test

namespace effects_test {
namespace {

// What the bound unit 0 samples with: the sampler object's state on a device
// that has them, the texture's own otherwise.
struct Sampling {
    GLint MinFilter, MagFilter, WrapS, WrapT;
};
// Reads whatever is bound to unit 0 at the moment, so it has to be called between Draw and
// OnRestoreRenderState. target matters just on a device without sampler objects, and unit 0 stays
// active afterwards.
Sampling BoundSampling(Device* d, GLenum target) {
    Sampling s{};
    glActiveTexture(GL_TEXTURE0);
    if (d->HasSamplerObject()) {
        GLint sampler = 0;
        glGetIntegerv(GL_SAMPLER_BINDING, &sampler);
        // Equal parameters are not enough: the bound object has to be the device's one sampler for
        // this purpose.
        EXPECT_EQ(GLuint(sampler), d->GetSamplerName(Device::kClampedLinearSampler));
        glGetSamplerParameteriv(GLuint(sampler), GL_TEXTURE_MIN_FILTER, &s.MinFilter);
        glGetSamplerParameteriv(GLuint(sampler), GL_TEXTURE_MAG_FILTER, &s.MagFilter);
        glGetSamplerParameteriv(GLuint(sampler), GL_TEXTURE_WRAP_S, &s.WrapS);
        glGetSamplerParameteriv(GLuint(sampler), GL_TEXTURE_WRAP_T, &s.WrapT);
    } else {
        glGetTexParameteriv(target, GL_TEXTURE_MIN_FILTER, &s.MinFilter);
        glGetTexParameteriv(target, GL_TEXTURE_MAG_FILTER, &s.MagFilter);
        glGetTexParameteriv(target, GL_TEXTURE_WRAP_S, &s.WrapS);
        glGetTexParameteriv(target, GL_TEXTURE_WRAP_T, &s.WrapT);
    }
    return s;
}

::testing::AssertionResult ClampedLinear(const Sampling& s) {
    // ES 2 takes a texture with a side that is no power of two as incomplete, and samples it
    // black, if it is asked to repeat or to use mipmaps. Clamped and linear without mipmaps stays
    // within what both versions can sample.
    if (s.MinFilter == GL_LINEAR && s.MagFilter == GL_LINEAR && s.WrapS == GL_CLAMP_TO_EDGE &&
        s.WrapT == GL_CLAMP_TO_EDGE)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hex << "min 0x" << s.MinFilter << " mag 0x" << s.MagFilter
                                         << " wrap 0x" << s.WrapS << " 0x" << s.WrapT;
}

// Whatever filter, borders and mip flag the particle asks for, a texture
// whose size is not a power of two samples clamped and linear, on ES 2 and
// ES 3 alike: half way between a black and a white column it reads grey.
TEST_P(DeviceTest, NonPowerOfTwoTextureSamplesClampedAndLinear) {
    Device* d = MakeDevice();
    DdsFields f;
    f.Width = 2, f.Height = 3, f.BitCount = 32, f.RedMask = 0xFF, f.GreenMask = 0xFF00, f.BlueMask = 0xFF0000,
    f.AlphaMask = 0xFF000000;
    std::vector<uint8_t> texels;
    // Each row is a black texel followed by a white one. The coordinate 0.5 lies half way between
    // their centres at 0.25 and 0.75, so linear filtering gives 255 / 2 = 127.5, while point
    // sampling would return 0 or 255. The pixels therefore tell the two apart without asking GL.
    for (int row = 0; row < 3; ++row) texels.insert(texels.end(), {0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    std::vector<uint8_t> file = WriteDds(f, texels);
    MIRNCore::ITexture* texture = d->CreateTexture(file.data(), uint32_t(file.size()));
    ASSERT_NE(texture, nullptr);
    // Decided when the texture is made: with a height of 3 it does not follow the sampling passed
    // to SetTexture, even though its width of 2 is a power of two.
    EXPECT_FALSE(static_cast<Texture*>(texture)->m_UseSamplerState);
    // The vertices' coordinates (0.5, 0.5), not the screen's.
    MIRNCore::ShaderCreationParameter key = StripKey(true);
    key.SetUvSetNotScreen(0, 1);
    key.Canonicalize();
    MIRNCore::IShader* shader = StripShader(key);
    ASSERT_NE(shader, nullptr);
    MIRNCore::IVertexBuffer* triangle = ScreenTriangle();
    using MIRNCore::eTextureBorderType_Clamp;
    using MIRNCore::eTextureBorderType_Mirror;
    using MIRNCore::eTextureBorderType_Repeat;
    struct Case {
        MIRNCore::eTextureFilterType Filter;
        MIRNCore::eTextureBorderType U, V;
        bool Mipmap;
    };
    // No row asks for linear filtering and clamping on both sides at once, so the expected
    // sampling can come from none of the requests.
    const Case cases[] = {
        {MIRNCore::eTextureFilterType_Point, eTextureBorderType_Repeat, eTextureBorderType_Mirror, true},
        {MIRNCore::eTextureFilterType_Point, eTextureBorderType_Clamp, eTextureBorderType_Clamp, false},
        {MIRNCore::eTextureFilterType_Linear, eTextureBorderType_Mirror, eTextureBorderType_Repeat, false},
        {MIRNCore::eTextureFilterType_LinearMip, eTextureBorderType_Repeat, eTextureBorderType_Repeat, true},
        {MIRNCore::eTextureFilterType_Anisotropic, eTextureBorderType_Clamp, eTextureBorderType_Mirror, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "filter " << c.Filter << " borders " << c.U << " " << c.V << " mip "
                                          << c.Mipmap);
        // Opaque red differs from the grey in all three colour channels, so a draw that did not
        // happen is caught.
        ClearFramebuffer(1, 0, 0, 1);
        d->OnResetRenderState();
        PrepareDraw(shader, triangle);
        d->SetTexture(MIRNCore::eTextureVarietyType_Color1, texture, c.Filter, c.U, c.V, c.Mipmap);
        d->Draw(MIRNCore::eDrawPrimitiveType_TriangleList, 3);
        EXPECT_TRUE(ClampedLinear(BoundSampling(d, GL_TEXTURE_2D)));
        d->OnRestoreRenderState();
        const std::vector<uint8_t> p = ReadCenter();
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(p[i], 128, 3) << "channel " << i;
        EXPECT_EQ(p[3], 255);
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    texture->Release();
    shader->Release();
    triangle->Release();
}

// The screen copy (the viewport's size) keeps to the same rule.
TEST_P(DeviceTest, ScreenCopySamplesClampedAndLinearForEveryFilter) {
    Device* d = MakeDevice();
    MIRNCore::ITexture* screen = d->GetApplicationTexture(MIRNCore::eApplicationTextureType_ScreenCopy);
    MIRNCore::IShader* shader = StripShader(StripKey(true));
    MIRNCore::IVertexBuffer* triangle = ScreenTriangle();
    // Both sides are powers of two here, yet the copy has to sample clamped and linear. It follows
    // that rule for being the screen copy and not because of its size at the moment, which changes
    // with the viewport.
    glViewport(0, 0, 32, 32);
    for (MIRNCore::eTextureFilterType filter :
         {MIRNCore::eTextureFilterType_Point, MIRNCore::eTextureFilterType_LinearMip}) {
        SCOPED_TRACE(::testing::Message() << "filter " << filter);
        ClearFramebuffer(0, 1, 0, 1);
        d->OnResetRenderState();
        PrepareDraw(shader, triangle);
        d->SetTexture(MIRNCore::eTextureVarietyType_Color1, screen, filter, MIRNCore::eTextureBorderType_Repeat,
                      MIRNCore::eTextureBorderType_Repeat, true);
        // Asked for after the green clear and before the draw, so the triangle samples the screen
        // as it was before the triangle covered it.
        EXPECT_TRUE(screen->RefreshScreenCopy());
        d->Draw(MIRNCore::eDrawPrimitiveType_TriangleList, 3);
        EXPECT_TRUE(ClampedLinear(BoundSampling(d, GL_TEXTURE_2D)));
        d->OnRestoreRenderState();
        EXPECT_EQ(ReadCenter(), (std::vector<uint8_t>{0, 255, 0, 255})) << "the copy of the green screen";
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    shader->Release();
    triangle->Release();
}

TEST_P(DeviceTest, PowerOfTwoTextureFollowsTheParticlesSampling) {
    Device* d = MakeDevice();
    DdsFields f;
    f.Width = 2, f.Height = 2, f.MipCount = 2, f.BitCount = 32, f.RedMask = 0xFF, f.GreenMask = 0xFF00,
    f.BlueMask = 0xFF0000, f.AlphaMask = 0xFF000000;
    // A 2 x 2 level of 16 bytes and a single texel of 4. The full chain is needed for the mipmap
    // filter asked for below; with a level missing the texture would be incomplete.
    std::vector<uint8_t> file = WriteDds(f, std::vector<uint8_t>(20, 0xFF));
    MIRNCore::ITexture* texture = d->CreateTexture(file.data(), uint32_t(file.size()));
    ASSERT_NE(texture, nullptr);
    MIRNCore::IShader* shader = StripShader(StripKey(true));
    MIRNCore::IVertexBuffer* triangle = ScreenTriangle();
    d->OnResetRenderState();
    PrepareDraw(shader, triangle);
    d->SetTexture(MIRNCore::eTextureVarietyType_Color1, texture, MIRNCore::eTextureFilterType_LinearMip,
                  MIRNCore::eTextureBorderType_Repeat, MIRNCore::eTextureBorderType_Mirror, true);
    d->Draw(MIRNCore::eDrawPrimitiveType_TriangleList, 3);
    GLint v = 0;
    if (d->HasSamplerObject()) {
        glActiveTexture(GL_TEXTURE0);
        glGetIntegerv(GL_SAMPLER_BINDING, &v);
        // Filter 2, repeat 1, mirrored 2 and the mip flag give 36 + 6 + 4 + 1 = 47, the order in
        // which the sampler test counts its index.
        EXPECT_EQ(GLuint(v), d->GetSamplerName(2 * 18 + 1 * 6 + 2 * 2 + 1));
    } else {
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &v);
        EXPECT_EQ(v, GL_REPEAT);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &v);
        EXPECT_EQ(v, GL_MIRRORED_REPEAT);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &v);
        EXPECT_EQ(v, GL_LINEAR_MIPMAP_LINEAR);
    }
    d->OnRestoreRenderState();
    EXPECT_EQ(ReadCenter(), (std::vector<uint8_t>{255, 255, 255, 255}));
    texture->Release();
    shader->Release();
    triangle->Release();
}

TEST_P(DeviceTest, TextureCreationWithoutMemoryFailsCleanly) {
    Device* d = MakeDevice("", "x");  // no S3TC: the file is decoded first
    DdsFields f;
    f.Width = 4, f.Height = 4, f.FourCC = "DXT5";
    std::vector<uint8_t> file = WriteDds(f, std::vector<uint8_t>(16, 0));
    // FailFrom takes the number of the first allocation to fail, and Allocations is the count so
    // far, so the very next request is refused. With one added, that request succeeds and the one
    // after it fails. The count is read anew for the second attempt because the first one may have
    // moved it.
    memory_->FailFrom(memory_->Allocations());  // the decode buffer cannot be had
    TraceLog trace;
    EXPECT_EQ(d->CreateTexture(file.data(), uint32_t(file.size())), nullptr);
    EXPECT_EQ(trace.Count("glTexImage2D"), 0u);
    memory_->FailFrom(memory_->Allocations() + 1);  // decoded, but no texture object
    EXPECT_EQ(d->CreateTexture(file.data(), uint32_t(file.size())), nullptr);
    // Turns the failures off. The last creation then shows that two failed attempts leave the
    // device able to load the same file.
    memory_->FailFrom(-1);
    EXPECT_EQ(d->GetAllocatedTextureMemory(), 0u);
    MIRNCore::ITexture* texture = d->CreateTexture(file.data(), uint32_t(file.size()));
    ASSERT_NE(texture, nullptr);
    texture->Release();
}

TEST_P(DeviceTest, ScreenCopyFollowsTheViewport) {
    Device* d = MakeDevice();
    MIRNCore::ITexture* screen = d->GetApplicationTexture(MIRNCore::eApplicationTextureType_ScreenCopy);
    MIRNCore::IShader* shader = StripShader(StripKey(true));
    MIRNCore::IVertexBuffer* triangle = ScreenTriangle();
    glViewport(0, 0, 32, 32);
    ClearFramebuffer(0, 1, 0, 1);
    // Runs through the whole test, so the copy counts below add up over all the draws and are not
    // per draw.
    TraceLog trace;
    d->OnResetRenderState();
    PrepareDraw(shader, triangle);
    // Before any copy the screen copy samples white.
    d->SetTexture(MIRNCore::eTextureVarietyType_Color1, screen, MIRNCore::eTextureFilterType_Linear,
                  MIRNCore::eTextureBorderType_Clamp, MIRNCore::eTextureBorderType_Clamp, false);
    d->Draw(MIRNCore::eDrawPrimitiveType_TriangleList, 3);
    EXPECT_EQ(ReadCenter(), (std::vector<uint8_t>{255, 255, 255, 255}));
    // The first draw has painted the centre white, so the screen has to be green again before it
    // is copied.
    ClearFramebuffer(0, 1, 0, 1);
    // The first slot still holds the screen copy from before, so two slots now share one texture
    // and one request. The draw has to copy once and clear the request, or each later draw would
    // copy again.
    d->SetTexture(MIRNCore::eTextureVarietyType_Color2, screen, MIRNCore::eTextureFilterType_Linear,
                  MIRNCore::eTextureBorderType_Clamp, MIRNCore::eTextureBorderType_Clamp, false);
    EXPECT_TRUE(screen->RefreshScreenCopy());
    d->Draw(MIRNCore::eDrawPrimitiveType_TriangleList, 3);
    EXPECT_EQ(trace.Count("glCopyTexImage2D"), 1u) << "two slots asking: one copy";
    EXPECT_FALSE(static_cast<Texture*>(screen)->IsRequestedScreenCopy());
    EXPECT_EQ(ReadCenter(), (std::vector<uint8_t>{0, 255, 0, 255})) << "the copy of the green screen";
    screen->RefreshScreenCopy();
    d->Draw(MIRNCore::eDrawPrimitiveType_TriangleList, 3);
    EXPECT_EQ(trace.Count("glCopyTexSubImage2D"), 1u) << "same size: the surface is reused";
    // A partial copy can write into the 32 x 32 surface just while the size stays the same. At 16
    // x 16 a new surface is needed, which is the second full copy of the test.
    glViewport(0, 0, 16, 16);
    screen->RefreshScreenCopy();
    d->Draw(MIRNCore::eDrawPrimitiveType_TriangleList, 3);
    EXPECT_EQ(trace.Count("glCopyTexImage2D"), 2u) << "a new viewport size reallocates";
    d->OnRestoreRenderState();
    glViewport(0, 0, 32, 32);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    shader->Release();
    triangle->Release();
}

}  // namespace
}  // namespace effects_test

namespace effects_test {
namespace {

TEST_P(DeviceTest, UncompressedLayoutsChooseTheirUploadFormat) {
    struct Case {
        const char* Name;
        uint32_t Bits, Red, Alpha;
        GLenum Format;
    };
    // At 8 bits the mask that is set tells alpha from luminance. The third row is the fourth
    // turned by one bit: rotated left by 1, red 0x7C00 becomes 0xF800 and alpha 0x8000 wraps round
    // to 0x0001, which is the 5-5-5-1 layout GL takes.
    const Case cases[] = {
        {"8-bit alpha", 8, 0, 0xFF, GL_ALPHA},
        {"8-bit luminance", 8, 0xFF, 0, GL_LUMINANCE},
        {"1-5-5-5 alpha on top", 16, 0x7C00, 0x8000, GL_RGBA},
        {"5-5-5-1", 16, 0xF800, 0x0001, GL_RGBA},
        {"32-bit", 32, 0xFF, 0xFF000000, GL_RGBA},
    };
    Device* d = MakeDevice();
    for (const Case& c : cases) {
        DdsFields f;
        f.Width = 2, f.Height = 2, f.BitCount = c.Bits, f.RedMask = c.Red, f.AlphaMask = c.Alpha;
        // Four texels of 1, 2 or 4 bytes. In the 8-bit files a row is 2 bytes long, and with GL's
        // default alignment of 4 the second row would be read from byte 4, past the end of the
        // data. The upload has to lower the alignment, hence the check after the loop that it is 4
        // again.
        std::vector<uint8_t> file = WriteDds(f, std::vector<uint8_t>(4 * c.Bits / 8, 0x80));
        TraceLog trace;
        MIRNCore::ITexture* texture = d->CreateTexture(file.data(), uint32_t(file.size()));
        ASSERT_NE(texture, nullptr) << c.Name;
        const std::vector<TraceEntry> uploads = trace.Find("glTexImage2D");
        ASSERT_EQ(uploads.size(), 1u) << c.Name;
        EXPECT_EQ(uploads[0].C, uint32_t(c.Format)) << c.Name;
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << c.Name;
        texture->Release();
    }
    GLint alignment = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    EXPECT_EQ(alignment, 4) << "the unpack alignment is put back";
}

}  // namespace
}  // namespace effects_test
