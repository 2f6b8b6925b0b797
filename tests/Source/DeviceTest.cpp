// The OpenGL ES device in both contexts: capabilities, internal resources,
// buffers, the run-time entry points and the release queue.
#include "DeviceFixture.h"

#include "Engine/Listenner/DeviceOpenGL/GLHelper.h"

using namespace MIRNEngine::OpenGL;

namespace effects_test {
namespace {

// One device to make and the capabilities it has to report. The strings take the place of the
// driver's own, so a row can claim what the real driver lacks.
struct CapabilityCase {
    int Version;
    const char* Extensions;
    const char* Renderer;
    bool MapRange, MapOES, Sampler, Timer, ETC1, ETC2, PVRTC, S3TC;
};

TEST_P(DeviceTest, InjectedStringsSetExactlyTheirCapabilities) {
    // The two rows for version 2 with a Rogue Hood renderer differ by the trailing " 2" alone: the
    // exact name loses ETC2 and PVRTC despite its extensions, the longer one keeps both, so the
    // name is compared whole and not as a prefix. ETC1 is expected on version 2 even without an
    // extension, but on version 3 just where the extension is listed.
    const CapabilityCase cases[] = {
        {2, "", "llvmpipe", false, false, false, false, true, false, false, false},
        {2, "GL_OES_mapbuffer GL_EXT_texture_compression_s3tc", "x", false, true, false, false, true, false, false, true},
        {2, "GL_EXT_map_buffer_range GL_ARB_sampler_objects GL_ARB_timer_query", "x", true, false, true, true, true,
         false, false, false},
        {2, "GL_IMG_texture_compression_pvrtc GL_ARB_ES3_compatibility", "x", false, false, false, false, true, true,
         true, false},
        {2, "GL_OES_compressed_ETC2_RGBA8_texture GL_IMG_texture_compression_pvrtc", "PowerVR Rogue Hood", false,
         false, false, false, true, false, false, false},
        {2, "GL_OES_compressed_ETC2_RGBA8_texture GL_IMG_texture_compression_pvrtc", "PowerVR Rogue Hood 2", false,
         false, false, false, true, true, true, false},
        {3, "", "x", true, false, true, false, false, true, false, false},
        {3, "GL_OES_compressed_ETC1_RGB8_texture", "PowerVR Rogue Hood", true, false, true, false, true, false, false,
         false},
    };
    for (const CapabilityCase& c : cases) {
        // A version 3 row needs a version 3 context. The version 2 rows run in both, since a
        // device can be told a lower version than its context has.
        if (c.Version > Version()) continue;
        Device* d = MakeDevice(c.Extensions, c.Renderer, c.Version);
        ASSERT_NE(d, nullptr);
        const std::string name = std::string("v") + std::to_string(c.Version) + " \"" + c.Extensions + "\" / " + c.Renderer;
        EXPECT_EQ(d->GetApiKind(), 2u) << name;
        EXPECT_EQ(d->HasMapBufferRange(), c.MapRange) << name;
        EXPECT_EQ(d->HasMapBufferOES(), c.MapOES) << name;
        EXPECT_EQ(d->HasSamplerObject(), c.Sampler) << name;
        EXPECT_EQ(d->HasTimerQuery(), c.Timer) << name;
        EXPECT_EQ(d->HasETC1(), c.ETC1) << name;
        EXPECT_EQ(d->HasETC2(), c.ETC2) << name;
        EXPECT_EQ(d->HasPVRTC(), c.PVRTC) << name;
        EXPECT_EQ(d->HasS3TC(), c.S3TC) << name;
        // The result 0 shows that nothing else holds the device. The fixture's pointer is cleared
        // because it would otherwise dangle until the next MakeDevice.
        EXPECT_EQ(device_->Release(), 0);
        device_ = nullptr;
    }
}

TEST_P(DeviceTest, SamplersCoverEveryFilterWrapAndMipCombination) {
    Device* d = MakeDevice("", "x");
    ASSERT_NE(d, nullptr);
    if (Version() == 2) {
        EXPECT_FALSE(d->HasSamplerObject());
        for (uint32_t i = 0; i < Device::kSamplerCount; ++i) EXPECT_EQ(d->GetSamplerName(i), 0u);
        return;
    }
    const GLenum wraps[3] = {GL_CLAMP_TO_EDGE, GL_REPEAT, GL_MIRRORED_REPEAT};
    // Indexed by mip flag, then by filter. Without mips the minifying filter must not name a
    // mipmap mode, or a texture with a single level would count as incomplete. The last two
    // filters share their values in both rows.
    const GLenum minFilters[2][4] = {
        {GL_NEAREST, GL_LINEAR, GL_LINEAR, GL_LINEAR},
        {GL_NEAREST_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR_MIPMAP_LINEAR}};
    for (uint32_t filter = 0; filter < 4; ++filter)
        for (uint32_t s = 0; s < 3; ++s)
            for (uint32_t t = 0; t < 3; ++t)
                for (uint32_t mip = 0; mip < 2; ++mip) {
                    // The index counts through the mip flag fastest, then wrap T, wrap S and the
                    // filter, which gives 4 * 3 * 3 * 2 = 72 combinations. Filter 2 with S repeat
                    // (1), T mirrored (2) and mips is 36 + 6 + 4 + 1 = 47; the last is 54 + 12 + 4
                    // + 1 = 71.
                    const uint32_t index = filter * 18 + s * 6 + t * 2 + mip;
                    const GLuint sampler = d->GetSamplerName(index);
                    ASSERT_TRUE(glIsSampler(sampler)) << index;
                    GLint v = 0;
                    glGetSamplerParameteriv(sampler, GL_TEXTURE_WRAP_S, &v);
                    EXPECT_EQ(GLenum(v), wraps[s]) << index;
                    glGetSamplerParameteriv(sampler, GL_TEXTURE_WRAP_T, &v);
                    EXPECT_EQ(GLenum(v), wraps[t]) << index;
                    glGetSamplerParameteriv(sampler, GL_TEXTURE_MIN_FILTER, &v);
                    EXPECT_EQ(GLenum(v), minFilters[mip][filter]) << index;
                    glGetSamplerParameteriv(sampler, GL_TEXTURE_MAG_FILTER, &v);
                    EXPECT_EQ(GLenum(v), filter == 0 ? GLenum(GL_NEAREST) : GLenum(GL_LINEAR)) << index;
                }
}

TEST_P(DeviceTest, InternalResourcesKeepTheHostsBindings) {
    GLuint host[2];
    glGenTextures(2, host);
    // Bound before the device is made, so any binding its creation changes has to be put back.
    glBindTexture(GL_TEXTURE_2D, host[0]);
    glBindTexture(GL_TEXTURE_CUBE_MAP, host[1]);
    Device* d = MakeDevice();
    ASSERT_NE(d, nullptr);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(GLuint(bound), host[0]);
    glGetIntegerv(GL_TEXTURE_BINDING_CUBE_MAP, &bound);
    EXPECT_EQ(GLuint(bound), host[1]);
    EXPECT_TRUE(glIsTexture(d->GetDefaultTexture()));
    EXPECT_TRUE(glIsTexture(d->GetDefaultCubeTexture()));
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
    glDeleteTextures(2, host);
}

TEST_P(DeviceTest, FirstLockAtZeroInvalidatesLaterOnesMapUnsynchronised) {
    Device* d = MakeDevice("GL_EXT_map_buffer_range", "x");
    ASSERT_TRUE(d->HasMapBufferRange());
    MIRNCore::IVertexBuffer* buffer = d->CreateVertexBuffer(64, true, nullptr);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(d->GetAllocatedVertexMemory(), 64u);
    TraceLog trace;
    // A lock at offset 0 discards the old contents, so the driver can hand out fresh storage
    // instead of waiting for the GPU. The lock at 32 maps without any waiting, so its caller must
    // not write to bytes that a pending draw still reads.
    void* first = d->LockBuffer(buffer, 0, 32);
    ASSERT_NE(first, nullptr);
    std::memset(first, 0x11, 32);
    d->UnlockBuffer(buffer, 32);
    void* second = d->LockBuffer(buffer, 32, 32);
    ASSERT_NE(second, nullptr);
    d->UnlockBuffer(buffer, 64);
    const std::vector<TraceEntry> maps = trace.Find("glMapBufferRange");
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_EQ(maps[0].D, uint32_t(GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT));
    EXPECT_EQ(maps[1].B, 32u);
    EXPECT_EQ(maps[1].D, uint32_t(GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    buffer->Release();
    d->DrainResourceReleaseQueue();
    EXPECT_EQ(d->GetAllocatedVertexMemory(), 0u);
}

TEST_P(DeviceTest, ShadowCopyUploadsOnlyWhatWasWritten) {
    Device* d = MakeDevice("", "x", 2);
    ASSERT_FALSE(d->HasMapBufferRange());
    ASSERT_FALSE(d->HasMapBufferOES());
    MIRNCore::IIndexBuffer* buffer = d->CreateIndexBuffer(32, true, nullptr);
    ASSERT_NE(buffer, nullptr);
    TraceLog trace;
    uint8_t* p = static_cast<uint8_t*>(d->LockBuffer(buffer, 8, 16));
    ASSERT_NE(p, nullptr);
    d->UnlockBuffer(buffer, 8);  // end at the lock offset: nothing to upload
    EXPECT_EQ(trace.Count("glBufferSubData"), 0u);
    p = static_cast<uint8_t*>(d->LockBuffer(buffer, 8, 16));
    // The second argument is the end of the written bytes counted from the start of the buffer,
    // not a length: locked at 8 and ended at 20, the upload is 12 bytes at offset 8.
    d->UnlockBuffer(buffer, 20);
    const std::vector<TraceEntry> uploads = trace.Find("glBufferSubData");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].B, 8u);
    EXPECT_EQ(uploads[0].C, 12u);
    EXPECT_EQ(d->LockBuffer(buffer, 30, 16), nullptr) << "a lock past the end is refused";
    buffer->Release();
}

TEST_P(DeviceTest, MissingEntryPointIsANoOp) {
    Device* d = MakeDevice("GL_EXT_map_buffer_range", "x");
    MIRNCore::IVertexBuffer* buffer = d->CreateVertexBuffer(16, true, nullptr);
    // Taken away after the buffer exists, so the lock is the first to miss them. It has to return
    // null instead of calling through a null pointer, and the unlock that follows a failed lock
    // has to do nothing.
    OverrideProc(eProc_MapBufferRange, nullptr);
    OverrideProc(eProc_UnmapBuffer, nullptr);
    EXPECT_EQ(d->LockBuffer(buffer, 0, 16), nullptr);
    d->UnlockBuffer(buffer, 16);
    ResetProcs();
    EXPECT_NE(GetProcAddress(eProc_MapBufferRange), nullptr);
    buffer->Release();
}

TEST_P(DeviceTest, ReleasedObjectsWaitInTheQueueUntilDrained) {
    Device* d = MakeDevice();
    const uint8_t data[12] = {};
    MIRNCore::IVertexBuffer* buffer = d->CreateVertexBuffer(sizeof data, false, data);
    const GLuint name = static_cast<VertexBuffer*>(buffer)->m_Name;
    EXPECT_EQ(buffer->AddReference(), 2);
    EXPECT_EQ(buffer->Release(), 1);
    EXPECT_EQ(buffer->Release(), 0);
    // The count is 0 but the GL name lives on until the drain. The name was copied beforehand
    // because buffer must not be touched any more.
    EXPECT_TRUE(glIsBuffer(name)) << "destroyed inside Release";
    d->DrainResourceReleaseQueue();
    EXPECT_FALSE(glIsBuffer(name));

    // The GL name travels inside the pointer value. The device's default texture plays the host's
    // texture here, as it is a live name that can be checked after the drain.
    MIRNCore::ITexture* direct = d->CreateTextureDirect(reinterpret_cast<void*>(uintptr_t(d->GetDefaultTexture())), 1);
    ASSERT_NE(direct, nullptr);
    direct->Release();
    d->DrainResourceReleaseQueue();
    EXPECT_TRUE(glIsTexture(d->GetDefaultTexture())) << "a host texture is not deleted";
    // The reference handed out is given back and one remains, so the device keeps its own.
    EXPECT_EQ(d->GetApplicationTexture(MIRNCore::eApplicationTextureType_ScreenCopy)->Release(), 1);
    EXPECT_EQ(d->GetApplicationTexture(MIRNCore::eApplicationTextureType(1)), nullptr);
}

// The parameter is the major version of the context. It applies to every DeviceTest linked into
// the same program, so the state and texture tests need no instantiation of their own; a second
// one would run them all twice.
INSTANTIATE_TEST_SUITE_P(Contexts, DeviceTest, ::testing::Values(2, 3),
                         [](const ::testing::TestParamInfo<int>& info) { return "ES" + std::to_string(info.param); });

}  // namespace
}  // namespace effects_test
