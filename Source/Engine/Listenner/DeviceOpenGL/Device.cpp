/*
 * Implements the device on OpenGL: it detects what the driver supports, creates default textures,
 * samplers and buffers, and collects the state for coming draws. The constructor takes first
 * guesses from the API version; InitializeInternalResources then refines them from the driver
 * strings and needs a current context. The setters for shader, streams, textures, constants and
 * draw state only record values in members, without a GL call. Buffers are written between a lock
 * and an unlock, by mapping or through a shadow copy. Code that changes a buffer binding also
 * updates the GLHelper state cache, and the reset and restore pair brackets rendering so that the
 * host's GL state is saved once and put back once.
 */
#include "Engine/Listenner/DeviceOpenGL/Device.h"

#include <cstring>

#include "Engine/Allocator.h"
#include "Engine/Listenner/DeviceOpenGL/GLHelper.h"
#include "Engine/Listenner/DeviceOpenGL/OpenGLProc.h"

namespace MIRNEngine {
namespace OpenGL {

// Shared by every Device object, not held per device. Constructing a device sets the three to 0,
// and destroying one that created its internal resources deletes the texture and clears them.
GLuint Device::m_ScreenCopySurface = 0;
GLint Device::m_ScreenCopySurfaceWidth = 0;
GLint Device::m_ScreenCopySurfaceHeight = 0;

namespace {

// What a register kept by pointer reads before anyone set it: ones, enough
// for the largest row of the register table (twelve vectors).
const float kOnes[48] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                         1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
// Counted in vectors of four floats: 12 * 4 = 48, the length of kOnes. The two must change
// together, since this count is stored beside the pointer.
const uint32_t kOnesVectors = 12;

// Elements 0, 5, 10 and 15 are the diagonal of a 4x4 matrix stored as 16 floats.
void SetIdentity(float (&m)[16]) {
    std::memset(m, 0, sizeof m);
    m[0] = m[5] = m[10] = m[15] = 1.0f;
}

// A plain substring test, so a name also matches inside a longer one. Null text, which glGetString
// can return on failure, counts as not containing the name.
bool Contains(const char* text, const char* name) { return text != nullptr && std::strstr(text, name) != nullptr; }

const GLenum kWraps[3] = {GL_CLAMP_TO_EDGE, GL_REPEAT, GL_MIRRORED_REPEAT};
// First index: 0 without mipmaps, 1 with them. Second index: the filter type, in the same order as
// kMagFilters. Without mipmaps the minifying filter must not be a MIPMAP one, or a texture with
// only its base level would be incomplete and could not be sampled.
const GLenum kMinFilters[2][4] = {
    {GL_NEAREST, GL_LINEAR, GL_LINEAR, GL_LINEAR},
    {GL_NEAREST_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR_MIPMAP_LINEAR}};
const GLenum kMagFilters[4] = {GL_NEAREST, GL_LINEAR, GL_LINEAR, GL_LINEAR};

}  // namespace

Device::Device(const MIRN_DeviceParameter_OpenGL* parameter, bool disableMipmap,
               ScreenCopyCallback screenCopyCallback)
    : m_ApiKind(0),
      m_pScreenCopyCallback(screenCopyCallback),
      m_ScreenCopyTexture(this),
      m_DepthTexture(this),
      m_DefaultTexture(0),
      m_DefaultCubeTexture(0),
      m_pShader(nullptr),
      m_pIndexBuffer(nullptr),
      m_DepthDrawBits(0),
      m_CullBlendBits(0),
      m_SingleChannelFormat(GL_LUMINANCE),
      m_IsSupported_VertexArrayObject(false),
      m_IsSupported_MapBufferRange(false),
      m_IsSupported_MapBufferOES(false),
      m_IsSupported_SamplerObject(false),
      m_IsSupported_TimerQuery(false),
      m_IsSupported_ETC1(false),
      m_IsSupported_ETC2(false),
      m_IsSupported_PVRTC(false),
      m_IsSupported_S3TC(false),
      m_IsSupported_Anisotropic(false),
      m_DisableMipmap(disableMipmap),
      m_pExtensionsOverride(nullptr),
      m_pRendererOverride(nullptr),
      m_ShadingLanguageFlavour(2) {
    // Zeroed samplers also mark that none were generated yet, which the destructor checks.
    std::memset(m_Samplers, 0, sizeof m_Samplers);
    std::memset(m_Streams, 0, sizeof m_Streams);
    std::memset(m_Textures, 0, sizeof m_Textures);
    // Versions above 3 are supersets of ES 3.0 and get its features.
    const uint32_t version = parameter != nullptr ? parameter->MajorVersion : 2;
    m_ApiKind = 2;
    // A null parameter counts as version 2. Up to that version only ETC1 is assumed; from 3 on,
    // buffer range mapping, sampler objects and ETC2 are taken as present without looking at the
    // extension string.
    if (version <= 2) {
        m_IsSupported_ETC1 = true;
    } else {
        m_IsSupported_MapBufferRange = true;
        m_IsSupported_SamplerObject = true;
        m_IsSupported_ETC2 = true;
    }
    for (auto& m : m_VertexMatrices) SetIdentity(m);
    for (auto& m : m_PixelMatrices) SetIdentity(m);
    // Every pointer register starts on the constant ones, so a draw before the first set still
    // reads valid memory.
    for (auto& r : m_VertexRegisters) r = PointerRegister{kOnes, kOnesVectors};
    for (auto& r : m_PixelRegisters) r = PointerRegister{kOnes, kOnesVectors};
    m_ScreenCopySurface = 0;
    m_ScreenCopySurfaceWidth = m_ScreenCopySurfaceHeight = 0;
}

Device::~Device() {
    // Shaders are released before the queue is drained, so anything their release puts in the
    // queue is still handled here.
    DeleteAllResource();
    DrainResourceReleaseQueue();
    // The GL names below exist only if InitializeInternalResources ran; a device that never
    // reached it has nothing to delete.
    if (m_IsCreatedInternalResources) {
        GLHelper::Uninitialize();
        if (m_IsSupported_SamplerObject && m_Samplers[0] != 0) OpenGL::glDeleteSamplers(kSamplerCount, m_Samplers);
        if (m_ScreenCopySurface != 0) glDeleteTextures(1, &m_ScreenCopySurface);
        m_ScreenCopySurface = 0;
        m_ScreenCopySurfaceWidth = m_ScreenCopySurfaceHeight = 0;
        if (m_DefaultTexture != 0) glDeleteTextures(1, &m_DefaultTexture);
        if (m_DefaultCubeTexture != 0) glDeleteTextures(1, &m_DefaultCubeTexture);
    }
}

void Device::DeleteAllResource() { m_ShaderContainer.Release(); }

void Device::InitializeInternalResources() {
    // Later calls do nothing. The flag is set before the work starts, so the body runs at most
    // once per device.
    if (m_IsCreatedInternalResources) return;
    m_IsCreatedInternalResources = true;

    if (m_ApiKind != 1) {
        const char* extensions = m_pExtensionsOverride != nullptr
                                     ? m_pExtensionsOverride
                                     : reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        struct Probe {
            const char* Name;
            bool* Flag;
        };
        const Probe probes[] = {
            {"GL_OES_mapbuffer", &m_IsSupported_MapBufferOES},
            {"GL_EXT_map_buffer_range", &m_IsSupported_MapBufferRange},
            {"GL_OES_compressed_ETC1_RGB8_texture", &m_IsSupported_ETC1},
            {"GL_OES_compressed_ETC2_RGBA8_texture", &m_IsSupported_ETC2},
            {"GL_IMG_texture_compression_pvrtc", &m_IsSupported_PVRTC},
            {"GL_EXT_texture_compression_s3tc", &m_IsSupported_S3TC},
            {"GL_ARB_sampler_objects", &m_IsSupported_SamplerObject},
            {"GL_ARB_ES3_compatibility", &m_IsSupported_ETC2},
            {"GL_ARB_timer_query", &m_IsSupported_TimerQuery},
        };
        // Probes only raise flags. What the constructor assumed from the version stays on even
        // when the string lacks the name, and either of the two ETC2 names is enough.
        for (const Probe& p : probes)
            if (!*p.Flag && Contains(extensions, p.Name)) *p.Flag = true;
    }
    const char* renderer =
        m_pRendererOverride != nullptr ? m_pRendererOverride : reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // This driver reports both formats but cannot sample them.
    if (renderer != nullptr && std::strcmp(renderer, "PowerVR Rogue Hood") == 0) {
        // Has to follow the probes, which could otherwise raise these flags again.
        m_IsSupported_ETC2 = false;
        m_IsSupported_PVRTC = false;
    }
    m_IsSupported_Anisotropic = false;
    // Called after detection so that it receives the final sampler flag.
    GLHelper::Initialize(m_IsSupported_VertexArrayObject, m_IsSupported_SamplerObject);

    // The host's texture bindings on the active unit are read first and put back after the default
    // textures are made.
    GLint bound2D = 0, boundCube = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound2D);
    glGetIntegerv(GL_TEXTURE_BINDING_CUBE_MAP, &boundCube);
    // Four opaque white RGBA pixels, 16 bytes, used for the 2D texture and again for each cube
    // face.
    uint8_t white[2 * 2 * 4];
    std::memset(white, 0xFF, sizeof white);
    glGenTextures(1, &m_DefaultTexture);
    glBindTexture(GL_TEXTURE_2D, m_DefaultTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenTextures(1, &m_DefaultCubeTexture);
    glBindTexture(GL_TEXTURE_CUBE_MAP, m_DefaultCubeTexture);
    // The six face targets have consecutive enum values, so counting from the first to the last
    // visits each face once.
    for (GLenum face = GL_TEXTURE_CUBE_MAP_POSITIVE_X; face <= GL_TEXTURE_CUBE_MAP_NEGATIVE_Z; ++face)
        glTexImage2D(face, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, bound2D);
    glBindTexture(GL_TEXTURE_CUBE_MAP, boundCube);

    if (m_IsSupported_SamplerObject) {
        OpenGL::glGenSamplers(kSamplerCount, m_Samplers);
        for (uint32_t filter = 0; filter < 4; ++filter)
            for (uint32_t s = 0; s < 3; ++s)
                for (uint32_t t = 0; t < 3; ++t)
                    for (uint32_t mip = 0; mip < 2; ++mip) {
                        // One sampler for each combination: 4 filters * 3 wraps * 3 wraps * 2
                        // mipmap choices gives indices 0 to 71. For example, filter 2, s 1, t 0,
                        // mip 1 is 36 + 6 + 0 + 1 = 43: repeat in S, clamp in T, linear between
                        // mipmaps. Code that picks a sampler must use the same formula.
                        const GLuint sampler = m_Samplers[filter * 18 + s * 6 + t * 2 + mip];
                        OpenGL::glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, kWraps[s]);
                        OpenGL::glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, kWraps[t]);
                        OpenGL::glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, kMinFilters[mip][filter]);
                        OpenGL::glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, kMagFilters[filter]);
                    }
    }
}

// ---- buffers

template <typename B>
B* Device::CreateBuffer(uint32_t size, const void* data, const char* label) {
    // The current binding is remembered so that creating a buffer leaves the host's binding as it
    // was.
    GLint bound = 0;
    glGetIntegerv(B::kTarget == GL_ARRAY_BUFFER ? GL_ARRAY_BUFFER_BINDING : GL_ELEMENT_ARRAY_BUFFER_BINDING, &bound);
    B* buffer = MIRN_NEW(B, label, this, m_IsSupported_MapBufferRange, m_IsSupported_MapBufferOES);
    if (buffer == nullptr) return nullptr;
    // A buffer created without data is meant to be filled later. If neither mapping method is
    // available, it needs a system memory copy for Lock to hand out. A buffer created with data
    // gets no copy, so without mapping it cannot be locked.
    if (data == nullptr && !buffer->m_UseMapBufferRange && !buffer->m_UseMapBufferOES) {
        buffer->m_pShadow = static_cast<uint8_t*>(MIRN_ALLOC(size, "Buffer.Data"));
        if (buffer->m_pShadow == nullptr) {
            // No GL name has been generated yet, so only the object has to go.
            Delete(buffer);
            return nullptr;
        }
    }
    glGenBuffers(1, &buffer->m_Name);
    glBindBuffer(B::kTarget, buffer->m_Name);
    // With null data this only reserves the storage. Initial data also selects the static usage
    // hint, its absence the dynamic one.
    glBufferData(B::kTarget, size, data, data != nullptr ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW);
    glBindBuffer(B::kTarget, 0);
    buffer->m_Size = size;
    if (B::kTarget == GL_ARRAY_BUFFER)
        AddVertexMemory(size);
    else
        AddIndexMemory(size);
    glBindBuffer(B::kTarget, bound);
    // The cache no longer knows this target's binding.
    if (B::kTarget == GL_ARRAY_BUFFER)
        GLHelper::m_StateCache.ArrayBuffer = bound;
    else
        GLHelper::m_StateCache.ElementArrayBuffer = bound;
    return buffer;
}

MIRNCore::IVertexBuffer* Device::CreateVertexBuffer(uint32_t size, bool, const void* data) {
    return CreateBuffer<VertexBuffer>(size, data, "VertexBuffer");
}

MIRNCore::IIndexBuffer* Device::CreateIndexBuffer(uint32_t size, bool, const void* data) {
    return CreateBuffer<IndexBuffer>(size, data, "IndexBuffer");
}

template <typename B>
void* Device::Lock(B* buffer, uint32_t offset, uint32_t size) {
    if (buffer == nullptr) return nullptr;
    // Range mapping is preferred, then whole-buffer mapping, then the shadow copy. Unlock tests in
    // the same order, so both ends of a lock take the same path.
    if (buffer->m_UseMapBufferRange) {
        glBindBuffer(B::kTarget, buffer->m_Name);
        // A lock at offset 0 discards the old contents of the whole buffer, so the driver need not
        // wait for draws still using them. A lock further in keeps the contents and does not
        // synchronize, so the caller must write only bytes that no pending draw reads.
        const GLbitfield access = offset == 0 ? GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT
                                              : GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT;
        void* p = OpenGL::glMapBufferRange(B::kTarget, offset, size, access);
        // A mapping belongs to the buffer object, not to the binding, so the pointer stays valid
        // after unbinding.
        glBindBuffer(B::kTarget, 0);
        return p;
    }
    if (buffer->m_UseMapBufferOES) {
        glBindBuffer(B::kTarget, buffer->m_Name);
        // This call has no range and maps from the start of the buffer, so the offset is added to
        // the result.
        uint8_t* p = static_cast<uint8_t*>(OpenGL::glMapBufferOES(B::kTarget, GL_WRITE_ONLY_OES));
        glBindBuffer(B::kTarget, 0);
        return p != nullptr ? p + offset : nullptr;
    }
    // Written as a subtraction so that offset + size cannot wrap around. The first test ensures
    // that offset does not exceed the buffer size, which keeps the subtraction from going below
    // zero.
    if (buffer->m_pShadow == nullptr || offset > buffer->m_Size || size > buffer->m_Size - offset) return nullptr;
    // Unlock gets only the end, so the start of the upload is kept here. A second lock before the
    // unlock replaces it.
    buffer->m_LockOffset = offset;
    return buffer->m_pShadow + offset;
}

// The end is a byte position from the start of the buffer, not a length. On the shadow path, a
// lock at 256 and an unlock at 1024 upload 768 bytes starting at 256. An end at or before the lock
// offset uploads nothing, and one past the buffer is cut to its size. The mapped paths ignore it.
template <typename B>
void Device::Unlock(B* buffer, uint32_t end) {
    if (buffer == nullptr) return;
    glBindBuffer(B::kTarget, buffer->m_Name);
    if (buffer->m_UseMapBufferRange) {
        OpenGL::glUnmapBuffer(B::kTarget);
    } else if (buffer->m_UseMapBufferOES) {
        OpenGL::glUnmapBufferOES(B::kTarget);
    } else if (buffer->m_pShadow != nullptr && buffer->m_LockOffset < end) {
        if (end > buffer->m_Size) end = buffer->m_Size;
        glBufferSubData(B::kTarget, buffer->m_LockOffset, end - buffer->m_LockOffset,
                        buffer->m_pShadow + buffer->m_LockOffset);
        Trace("glBufferSubData", B::kTarget, buffer->m_LockOffset, end - buffer->m_LockOffset);
    }
    glBindBuffer(B::kTarget, 0);
}

void* Device::LockBuffer(MIRNCore::IVertexBuffer* buffer, uint32_t offset, uint32_t size) {
    void* p = Lock(static_cast<VertexBuffer*>(buffer), offset, size);
    GLHelper::m_StateCache.ArrayBuffer = 0;
    return p;
}

void Device::UnlockBuffer(MIRNCore::IVertexBuffer* buffer, uint32_t end) {
    Unlock(static_cast<VertexBuffer*>(buffer), end);
    GLHelper::m_StateCache.ArrayBuffer = 0;
}

void* Device::LockBuffer(MIRNCore::IIndexBuffer* buffer, uint32_t offset, uint32_t size) {
    void* p = Lock(static_cast<IndexBuffer*>(buffer), offset, size);
    GLHelper::m_StateCache.ElementArrayBuffer = 0;
    return p;
}

void Device::UnlockBuffer(MIRNCore::IIndexBuffer* buffer, uint32_t end) {
    Unlock(static_cast<IndexBuffer*>(buffer), end);
    GLHelper::m_StateCache.ElementArrayBuffer = 0;
}

// ---- textures handed over by the host

MIRNCore::ITexture* Device::CreateTextureDirect(void* handle, uint32_t surfaceCount) {
    // The handle is a GL texture name carried in a pointer-sized value; it is never dereferenced.
    const GLuint name = static_cast<GLuint>(reinterpret_cast<uintptr_t>(handle));
    return MIRN_NEW(Texture, "Texture", this, name, surfaceCount, true, true, 0u);
}

MIRNCore::ITexture* Device::GetApplicationTexture(MIRNCore::eApplicationTextureType type) {
    // Returns a member of this device, so the pointer is valid only as long as the device.
    return type == MIRNCore::eApplicationTextureType_ScreenCopy ? &m_ScreenCopyTexture : nullptr;
}

MIRNCore::ITexture* Device::GetDepthTextureInterface(void* handle) {
    // There is one depth texture object per device. A new call changes the name behind pointers
    // returned earlier.
    m_DepthTexture.m_Name = static_cast<GLuint>(reinterpret_cast<uintptr_t>(handle));
    return &m_DepthTexture;
}

// ---- pending state

void Device::SetFaceCullState(MIRNCore::eDrawFaceType face) {
    // The low four bits hold the face type, the high four the draw mode. Each setter keeps the
    // other's half: face 1 with mode 3 gives 0x31.
    m_CullBlendBits = uint8_t((m_CullBlendBits & 0xF0) | (face & 0x0F));
}

void Device::SetDrawState(MIRNCore::eDrawModeType mode, bool flag) {
    m_CullBlendBits = uint8_t((m_CullBlendBits & 0x0F) | ((mode & 0x0F) << 4));
    m_DepthDrawBits = uint16_t((m_DepthDrawBits & 0xFFF0) | (flag ? 1 : 0));
}

void Device::SetDepthState(bool test, bool write, bool reversed) {
    // Four bits per field: the draw flag from bit 0, depth test from 4, depth write from 8,
    // reversed depth from 12. Test and write without reversal give 0x0110, or 0x0111 with the draw
    // flag, which is kept.
    m_DepthDrawBits = uint16_t((m_DepthDrawBits & 0x000F) | ((test ? 1 : 0) << 4) | ((write ? 1 : 0) << 8) |
                               ((reversed ? 1 : 0) << 12));
}

void Device::SetTexture(MIRNCore::eTextureVarietyType slot, const MIRNCore::ITexture* texture,
                        MIRNCore::eTextureFilterType filter, MIRNCore::eTextureBorderType u,
                        MIRNCore::eTextureBorderType v, bool mipmap) {
    if (slot >= MIRNCore::eTextureVarietyType_Count) return;
    // Palette and depth textures are never sampled with mipmaps, whatever the caller asks.
    const bool slotMipmap = slot != MIRNCore::eTextureVarietyType_Palette && slot != MIRNCore::eTextureVarietyType_Depth;
    m_Textures[slot] = TextureSlot{texture, filter, u, v, uint8_t(mipmap && !m_DisableMipmap && slotMipmap)};
}

// The cast is unchecked: the shader must be of this backend's type. Only the pointer is kept.
void Device::SetShader(const MIRNCore::IShader* shader) { m_pShader = static_cast<const Shader*>(shader); }

void Device::SetVertexBuffer(uint32_t stream, MIRNCore::IVertexBuffer* buffer, uint32_t offset, uint32_t stride) {
    // There are two vertex streams; a higher index is ignored.
    if (stream >= 2) return;
    m_Streams[stream] = Stream{offset, stride, buffer};
}

void Device::SetIndexBuffer(MIRNCore::IIndexBuffer* buffer) { m_pIndexBuffer = buffer; }

// Two registers are matrices and are copied; the rest are recorded by pointer, so their data must
// stay alive and unchanged until it is read. With a first matrix register of 4, register 4 is
// matrix 0 and register 8 is matrix 1. Null data leaves a matrix as it was but puts a pointer
// register back to ones.
void Device::SetConstant(float (*matrices)[16], uint32_t firstMatrixRegister, PointerRegister* pointers,
                         uint32_t pointerCount, uint32_t register_, const void* data, uint32_t count,
                         uint32_t elementSize) {
    const uint32_t matrix = register_ == firstMatrixRegister ? 0 : register_ == firstMatrixRegister + 4 ? 1 : 2;
    if (matrix < 2) {
        // Rows by value; a row shorter than 16 bytes keeps the rest as it was.
        if (data == nullptr) return;
        // Both limits keep the copy inside the 16 floats of one matrix. Three rows of 12 bytes,
        // for example, write elements 0-2, 4-6 and 8-10.
        if (count > 4) count = 4;
        if (elementSize > 16) elementSize = 16;
        for (uint32_t row = 0; row < count; ++row)
            std::memcpy(&matrices[matrix][row * 4], static_cast<const uint8_t*>(data) + row * elementSize, elementSize);
        return;
    }
    // Registers outside the table are ignored.
    if (register_ >= pointerCount) return;
    pointers[register_] = data != nullptr ? PointerRegister{static_cast<const float*>(data), count}
                                          : PointerRegister{kOnes, kOnesVectors};
}

void Device::SetVertexShaderConstantF(uint32_t register_, const void* data, uint32_t count, uint32_t elementSize) {
    // Vertex matrices sit at registers 0 and 4, pixel matrices at 4 and 8.
    SetConstant(m_VertexMatrices, 0, m_VertexRegisters, kVertexRegisterCount, register_, data, count, elementSize);
}

void Device::SetPixelShaderConstantF(uint32_t register_, const void* data, uint32_t count, uint32_t elementSize) {
    SetConstant(m_PixelMatrices, 4, m_PixelRegisters, kPixelRegisterCount, register_, data, count, elementSize);
}

// Pending state is cleared on every call, nested ones included, but matrices and constant
// registers keep their values. Only the outermost call saves the GL state: two resets followed by
// two restores make one backup, at depth 0, and one restore, when the depth returns to 0.
void Device::OnResetRenderState() {
    m_pShader = nullptr;
    std::memset(m_Streams, 0, sizeof m_Streams);
    m_pIndexBuffer = nullptr;
    std::memset(m_Textures, 0, sizeof m_Textures);
    m_DepthDrawBits = 0;
    m_CullBlendBits = 0;
    if (m_RenderStateDepth++ == 0) OnBackupState();
}

void Device::OnRestoreRenderState() {
    if (m_RenderStateDepth <= 0) return;  // unbalanced: nothing was saved
    if (m_RenderStateDepth-- == 1) OnRestoreState();
}

void Device::OnBackupState() { GLHelper::Backup(); }
void Device::OnRestoreState() { GLHelper::Restore(); }

}  // namespace OpenGL
}  // namespace MIRNEngine
