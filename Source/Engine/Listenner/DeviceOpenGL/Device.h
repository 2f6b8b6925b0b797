/*
 * Declares the device through which the core creates textures, buffers and programs, sets what to
 * draw with, and draws. The setters share one set of pending fields, so shader, streams, textures
 * and constants have to be set before Draw or DrawIndexed. A program is looked up by its key with
 * GetShader and built with CreateShader on a miss. The screen copy surface is static and so common
 * to all devices, while the samplers and default textures belong to one device.
 */
#pragma once
// The effects engine's OpenGL ES device. State changes asked by the core are
// kept pending and sent at each draw through the GL state cache; the host's
// GL state is saved around the engine's drawing. Capabilities come from the
// context's version and GL_EXTENSIONS; both strings can be injected before
// InitializeInternalResources (tests, drivers that misreport).
#include <GLES3/gl3.h>
#include <cstdint>

#include "Core/Engine/ShaderFactory/FixedText.h"
#include "Engine/Graphics/GraphicsDeviceBase.h"
#include "Engine/Listenner/DeviceOpenGL/DeviceObjects.h"
#include "Engine/Listenner/DeviceOpenGL/DeviceParameter.h"

namespace MIRNEngine {
namespace OpenGL {

class Device : public GraphicsDeviceBase {
public:
    using ScreenCopyCallback = void* (*)(bool);
    // Four filters, three borders for U, three for V, and mip off or on: 4 * 3 * 3 * 2 = 72. The
    // largest index is 3 * 18 + 2 * 6 + 2 * 2 + 1 = 71; a border above 2 would land on another
    // sampler's entry, and a filter above 3 past the end.
    static constexpr uint32_t kSamplerCount = 72;
    // Sampler k = filter * 18 + wrap U * 6 + wrap V * 2 + mip; this one is the
    // linear filter, both borders clamped, no mip levels.
    static constexpr uint32_t kClampedLinearSampler = 1 * 18;
    // Lengths of m_VertexRegisters and m_PixelRegisters, so a pointer register's index must stay
    // below 24 for vertex and below 44 for pixel constants.
    static constexpr uint32_t kVertexRegisterCount = 24;
    static constexpr uint32_t kPixelRegisterCount = 44;

    Device(const MIRN_DeviceParameter_OpenGL* parameter, bool disableMipmap, ScreenCopyCallback screenCopyCallback);
    ~Device() override;

    // Used instead of what GL reports (null: ask GL). Call before
    // InitializeInternalResources.
    void SetExtensionsString(const char* extensions) { m_pExtensionsOverride = extensions; }
    // Like the extensions, only the pointer is kept, so the string must outlive its use by the
    // device.
    void SetRendererString(const char* renderer) { m_pRendererOverride = renderer; }
    // Dialect of the generated programs: 0 GLSL 1.20, 1 GLSL 1.40, 2 GLSL ES (the default).
    void SetShadingLanguageFlavour(uint32_t flavour) { m_ShadingLanguageFlavour = flavour; }

    void InitializeInternalResources() override;
    bool GetShader(const MIRNCore::ShaderCreationParameter& key, MIRNCore::IShader*& out) override;
    bool CreateShader(const MIRNCore::ShaderCreationParameter& key, MIRNCore::IShader*& out,
                      MIRNCore::IHostShaderGetter* getter) override;
    MIRNCore::IVertexBuffer* CreateVertexBuffer(uint32_t size, bool dynamic, const void* data) override;
    MIRNCore::IIndexBuffer* CreateIndexBuffer(uint32_t size, bool dynamic, const void* data) override;
    MIRNCore::ITexture* CreateTextureDirect(void* handle, uint32_t surfaceCount) override;
    MIRNCore::ITexture* CreateTexture(unsigned char* data, uint32_t size) override;
    MIRNCore::ITexture* CreateTextureFromKTX(unsigned char* data, uint32_t size);
    MIRNCore::ITexture* GetApplicationTexture(MIRNCore::eApplicationTextureType type) override;
    void SetFaceCullState(MIRNCore::eDrawFaceType face) override;
    void SetDrawState(MIRNCore::eDrawModeType mode, bool flag) override;
    void SetDepthState(bool test, bool write, bool reversed) override;
    void SetTexture(MIRNCore::eTextureVarietyType slot, const MIRNCore::ITexture* texture,
                    MIRNCore::eTextureFilterType filter, MIRNCore::eTextureBorderType u,
                    MIRNCore::eTextureBorderType v, bool mipmap) override;
    void SetShader(const MIRNCore::IShader* shader) override;
    // Left empty, so the call leaves the constant registers as they were.
    void ResetShaderConstant(uint32_t) override {}
    void SetVertexShaderConstantF(uint32_t register_, const void* data, uint32_t count,
                                  uint32_t elementSize) override;
    void SetPixelShaderConstantF(uint32_t register_, const void* data, uint32_t count,
                                 uint32_t elementSize) override;
    void SetVertexBuffer(uint32_t stream, MIRNCore::IVertexBuffer* buffer, uint32_t offset, uint32_t stride) override;
    void SetIndexBuffer(MIRNCore::IIndexBuffer* buffer) override;
    void Draw(MIRNCore::eDrawPrimitiveType type, uint32_t vertexCount) override;
    void DrawIndexed(MIRNCore::eDrawPrimitiveType type, uint32_t firstIndex, uint32_t indexCount,
                     uint32_t vertexCount) override;
    // Lock is paired with Unlock, which is given the end but no start. The buffer has a single
    // m_LockOffset, so there is room for one open lock at a time.
    void* LockBuffer(MIRNCore::IVertexBuffer* buffer, uint32_t offset, uint32_t size) override;
    void UnlockBuffer(MIRNCore::IVertexBuffer* buffer, uint32_t end) override;
    void* LockBuffer(MIRNCore::IIndexBuffer* buffer, uint32_t offset, uint32_t size) override;
    void UnlockBuffer(MIRNCore::IIndexBuffer* buffer, uint32_t end) override;
    void OnResetRenderState() override;
    void OnRestoreRenderState() override;

    MIRNCore::ITexture* GetDepthTextureInterface(void* handle) override;
    void DrawQuad(int, int, int, int, uint32_t, uint32_t, uint32_t, uint32_t) override {}
    void DrawAscii(int, int, uint32_t, const char*) override {}
    void FlushDrawBuffer() override {}
    void ConvertTextureData(unsigned char* data, uint32_t size) override;
    void OnBackupState() override;
    void OnRestoreState() override;

    // The linked program, or all bits set on any failure.
    GLuint CompileShader(const char* vertexText, uint32_t vertexLength, const char* pixelText, uint32_t pixelLength);
    // Needs a program that is already linked, since the locations are asked from it by name. The
    // records are filled in place and the shader pointer is not changed.
    void CreateVertexLayout(const MIRNCore::ShaderCreationParameter& key, Shader*& shader);
    // Releases every cached program.
    void DeleteAllResource();

    // Capabilities, for the host and tests.
    bool HasMapBufferRange() const { return m_IsSupported_MapBufferRange; }
    bool HasMapBufferOES() const { return m_IsSupported_MapBufferOES; }
    bool HasSamplerObject() const { return m_IsSupported_SamplerObject; }
    bool HasTimerQuery() const { return m_IsSupported_TimerQuery; }
    bool HasETC1() const { return m_IsSupported_ETC1; }
    bool HasETC2() const { return m_IsSupported_ETC2; }
    bool HasPVRTC() const { return m_IsSupported_PVRTC; }
    bool HasS3TC() const { return m_IsSupported_S3TC; }
    uint32_t GetApiKind() const { return m_ApiKind; }
    // An index out of range gives 0, which GL takes as no sampler object: the texture's own
    // parameters then apply on that unit.
    GLuint GetSamplerName(uint32_t index) const { return index < kSamplerCount ? m_Samplers[index] : 0; }
    GLuint GetDefaultTexture() const { return m_DefaultTexture; }
    GLuint GetDefaultCubeTexture() const { return m_DefaultCubeTexture; }
    int32_t GetRenderStateDepth() const { return m_RenderStateDepth; }

    // Name, width and height describe one surface and must change together.
    static GLuint m_ScreenCopySurface;
    static GLint m_ScreenCopySurfaceWidth;
    static GLint m_ScreenCopySurfaceHeight;

private:
    // One slot's request from SetTexture, with the factors of the sampler index. Filter 1, U 2, V
    // 1 with mipmaps gives 18 + 12 + 2 + 1 = 33.
    struct TextureSlot {
        const MIRNCore::ITexture* Texture;
        uint32_t Filter, U, V;
        uint8_t Mipmap;
    };
    struct Stream {
        uint32_t Offset, Stride;
        MIRNCore::IVertexBuffer* Buffer;
    };
    // Keeps an address and not the values, so the memory behind Data must stay valid and unchanged
    // until the draw that reads it.
    struct PointerRegister {
        const float* Data;
        uint32_t Count;
    };

    // B is the vertex or the index buffer class; its kTarget settles the GL binding point at
    // compile time.
    template <typename B>
    B* CreateBuffer(uint32_t size, const void* data, const char* label);
    template <typename B>
    void* Lock(B* buffer, uint32_t offset, uint32_t size);
    template <typename B>
    void Unlock(B* buffer, uint32_t end);
    void SetConstant(float (*matrices)[16], uint32_t firstMatrixRegister, PointerRegister* pointers,
                     uint32_t pointerCount, uint32_t register_, const void* data, uint32_t count,
                     uint32_t elementSize);

    void ApplyRenderState();
    void RefreshScreenCopy();
    void ApplyTextures(const Shader* shader);
    void BindClampedSampling(uint32_t unit, Texture* texture);
    void ApplyUniforms(const Shader* shader);
    void ApplyVertexAttributes(const Shader* shader);
    void DrawWithCulling(GLenum mode, uint32_t count, bool indexed, uint32_t firstIndex);

    uint32_t m_ApiKind;
    ScreenCopyCallback m_pScreenCopyCallback;
    // Both live inside the device and their Release destroys nothing, so a pointer to either is
    // valid only as long as the device. As members they are destroyed before the base class, which
    // ~Texture still calls to adjust the memory count.
    ScreenCopyTexture m_ScreenCopyTexture;
    DepthTexture m_DepthTexture;
    GLuint m_Samplers[kSamplerCount];
    GLuint m_DefaultTexture;
    GLuint m_DefaultCubeTexture;

    // Pending draw state.
    const Shader* m_pShader;
    // Indexed by the Stream of a vertex attribute: 0 for the particle's vertices, 1 for the morph
    // target.
    Stream m_Streams[2];
    MIRNCore::IIndexBuffer* m_pIndexBuffer;
    TextureSlot m_Textures[MIRNCore::eTextureVarietyType_Count];
    // With flags stored as 0 or 1, draw flag on, test on, write off and reversed on pack to
    // 0x1011.
    uint16_t m_DepthDrawBits;  // 0-3 draw flag, 4-7 depth test, 8-11 depth write, 12-15 reversed
    // Cull type 2 with draw mode 1 packs to 0x12. Neither value may exceed 15, or it would spill
    // out of its four bits.
    uint8_t m_CullBlendBits;   // 0-3 cull type, 4-7 draw mode
    // Two 4x4 matrices for each stage, held by value, unlike the pointer registers below.
    float m_VertexMatrices[2][16];
    float m_PixelMatrices[2][16];
    PointerRegister m_VertexRegisters[kVertexRegisterCount];
    PointerRegister m_PixelRegisters[kPixelRegisterCount];

    GLenum m_SingleChannelFormat;
    bool m_IsSupported_VertexArrayObject;
    bool m_IsSupported_MapBufferRange;
    bool m_IsSupported_MapBufferOES;
    bool m_IsSupported_SamplerObject;
    bool m_IsSupported_TimerQuery;
    bool m_IsSupported_ETC1;
    bool m_IsSupported_ETC2;
    bool m_IsSupported_PVRTC;
    bool m_IsSupported_S3TC;
    bool m_IsSupported_Anisotropic;
    bool m_DisableMipmap;

    const char* m_pExtensionsOverride;
    const char* m_pRendererOverride;
    // CreateShader reads this at each call and takes any value other than 0 and 1 as GLSL ES.
    // Programs are cached by key alone, so those already built keep their dialect when it changes.
    uint32_t m_ShadingLanguageFlavour;
    // Scratch text that CreateShader overwrites each time, so two threads must not create shaders
    // on one device at once.
    MIRNShaderFactory::FixedText m_VertexText;
    MIRNShaderFactory::FixedText m_PixelText;
};

}  // namespace OpenGL
}  // namespace MIRNEngine
