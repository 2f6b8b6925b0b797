#pragma once
// The OpenGL ES device's objects: textures, vertex and index buffers and
// compiled programs. Each is also a DeviceObject, so its last release queues
// it on the device instead of destroying it on the releasing thread.
#include <GLES3/gl3.h>
#include <cstdint>

#include "Core/Engine/Graphics/GraphicsDevice.h"
#include "Engine/Graphics/GraphicsDeviceBase.h"

namespace MIRNEngine {
namespace OpenGL {

class Texture : public MIRNCore::ITexture, public DeviceObject {
public:
    Texture(GraphicsDeviceBase* device, GLuint name, uint32_t surfaceCount, bool useSamplerState, bool isExternal,
            uint32_t countedBytes);
    ~Texture() override;

    int32_t Release() override { return ReleaseImpl(); }
    int32_t AddReference() override { return AddReferenceImpl(); }
    uint32_t GetSurfaceCount() const override { return m_SurfaceCount; }
    virtual bool IsScreenCopy() const { return false; }
    virtual bool IsRequestedScreenCopy() const { return false; }
    virtual void ResetRequestedScreenCopy() {}

    GLuint m_Name;
    uint32_t m_SurfaceCount;
    bool m_UseSamplerState;  // sampling follows the filter and borders the particle asks for
    bool m_IsExternal;       // the GL name belongs to the host
    // What the texture's own parameters hold; -1 means not yet set.
    GLint m_MinFilter, m_MagFilter, m_WrapS, m_WrapT;
    float m_Anisotropy;
    uint32_t m_CountedBytes;  // added to the device's texture memory
};

// Members of the device: their references are not counted.
class ScreenCopyTexture : public Texture {
public:
    explicit ScreenCopyTexture(GraphicsDeviceBase* device);
    int32_t Release() override { return 1; }
    int32_t AddReference() override { return 1; }
    bool RefreshScreenCopy() const override {
        m_IsRequestedScreenCopy = true;
        return true;
    }
    bool IsScreenCopy() const override { return true; }
    bool IsRequestedScreenCopy() const override { return m_IsRequestedScreenCopy; }
    void ResetRequestedScreenCopy() override { m_IsRequestedScreenCopy = false; }

    mutable bool m_IsRequestedScreenCopy;
};

class DepthTexture : public Texture {
public:
    explicit DepthTexture(GraphicsDeviceBase* device);
    int32_t Release() override { return 1; }
    int32_t AddReference() override { return 1; }
};

template <GLenum Target>
class Buffer : public DeviceObject {
public:
    Buffer(GraphicsDeviceBase* device, bool mapBufferRange, bool mapBufferOES)
        : DeviceObject(device),
          m_UseMapBufferRange(mapBufferRange),
          m_UseMapBufferOES(mapBufferOES),
          m_Name(0),
          m_pShadow(nullptr),
          m_Size(0),
          m_LockOffset(0) {}
    ~Buffer() override;

    static constexpr GLenum kTarget = Target;
    bool m_UseMapBufferRange;
    bool m_UseMapBufferOES;
    GLuint m_Name;
    uint8_t* m_pShadow;  // dynamic buffers without any mapping
    uint32_t m_Size;
    uint32_t m_LockOffset;
};

class VertexBuffer : public MIRNCore::IVertexBuffer, public Buffer<GL_ARRAY_BUFFER> {
public:
    using Buffer::Buffer;
    int32_t Release() override { return ReleaseImpl(); }
    int32_t AddReference() override { return AddReferenceImpl(); }
};

class IndexBuffer : public MIRNCore::IIndexBuffer, public Buffer<GL_ELEMENT_ARRAY_BUFFER> {
public:
    using Buffer::Buffer;
    int32_t Release() override { return ReleaseImpl(); }
    int32_t AddReference() override { return AddReferenceImpl(); }
};

class Shader : public MIRNCore::IShader, public DeviceObject {
public:
    static constexpr uint32_t kMaxVertexLayout = 11;
    static constexpr uint32_t kVertexUniformCount = 13;
    static constexpr uint32_t kPixelUniformCount = 19;
    static constexpr uint32_t kMaxSamplers = 9;

    struct VertexAttribute {
        int32_t Location;  // -1 when the program lacks the attribute
        uint32_t Type;
        uint32_t Count;
        uint32_t Normalized;
        uint32_t Offset;
        uint32_t Stream;  // 0 the particle's vertices, 1 the morph target
        uint32_t Reserved;
    };

    Shader(GraphicsDeviceBase* device, GLuint program);
    ~Shader() override;
    int32_t Release() override { return ReleaseImpl(); }
    int32_t AddReference() override { return AddReferenceImpl(); }

    VertexAttribute VertexLayout[kMaxVertexLayout];
    uint32_t VertexLayoutCount;
    int32_t VertexUniformLocations[kVertexUniformCount];
    uint32_t VertexUniformCount;
    int32_t PixelUniformLocations[kPixelUniformCount];
    uint32_t PixelUniformCount;
    uint32_t SamplerSlots[kMaxSamplers];  // entry k: the texture slot bound to unit k
    uint32_t SamplerCount;
    GLuint Program;
};

static_assert(sizeof(Shader::VertexAttribute) == 28, "an attribute record is seven words");

}  // namespace OpenGL
}  // namespace MIRNEngine
