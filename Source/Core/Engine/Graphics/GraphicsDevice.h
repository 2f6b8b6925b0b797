/*
 * Declares the calls through which drawing code creates GPU resources, sets state and issues
 * draws, without naming a graphics API. The device hands out textures, buffers and shaders as
 * interface pointers, and the same pointers go back into its Set calls before a draw. These
 * interfaces, the device included, count references through AddReference and Release. A device
 * must supply the pure virtual calls, while those with a body here have a default it may keep.
 */
#pragma once
// The only way the core reaches the GPU: an abstract device and its resource
// interfaces. The virtual slots keep this order; the host layer supplies the
// one implementation (MIRNEngine::OpenGL::Device).
#include <cstdint>

namespace MIRNCore {

// A forward declaration is enough because the key is only passed by reference here; code that
// builds a key needs the header that defines it.
struct ShaderCreationParameter;

enum eDrawPrimitiveType : uint32_t {
    eDrawPrimitiveType_LineList = 0,
    eDrawPrimitiveType_TriangleList = 1,
};

enum eDrawFaceType : uint32_t {
    eDrawFaceType_CullBack = 0,
    eDrawFaceType_CullFront = 1,
    eDrawFaceType_None = 2,
    eDrawFaceType_BothSides = 3,  // two passes: front faces culled first, then back faces
};

enum eDrawModeType : uint32_t {
    eDrawModeType_Opaque = 0,
    eDrawModeType_AlphaBlend = 1,
    eDrawModeType_Add = 2,
    eDrawModeType_Subtract = 3,
    eDrawModeType_Multiply = 4,
    eDrawModeType_Screen = 5,
};

enum eTextureFilterType : uint32_t {
    eTextureFilterType_Point = 0,
    eTextureFilterType_Linear = 1,
    eTextureFilterType_LinearMip = 2,
    eTextureFilterType_Anisotropic = 3,
};

enum eTextureBorderType : uint32_t {
    eTextureBorderType_Clamp = 0,
    eTextureBorderType_Repeat = 1,
    eTextureBorderType_Mirror = 2,
};

// The value selects the slot in SetTexture. Count has to stay one above the last slot when a slot
// is added.
enum eTextureVarietyType : uint32_t {
    eTextureVarietyType_Color1 = 0,
    eTextureVarietyType_Color2 = 1,
    eTextureVarietyType_Color3 = 2,
    eTextureVarietyType_Distortion1 = 3,
    eTextureVarietyType_Distortion2 = 4,
    eTextureVarietyType_Palette = 5,
    eTextureVarietyType_Normal = 6,
    eTextureVarietyType_Reflection = 7,  // a cube map
    eTextureVarietyType_Depth = 8,       // the host's depth texture
    eTextureVarietyType_Count = 9,
};

enum eApplicationTextureType : uint32_t {
    eApplicationTextureType_ScreenCopy = 0,
};

// There are no enumerators: with the fixed uint32_t base the type can hold any layer number,
// static_cast<eDrawLayerType>(5) for example, yet a plain integer does not convert to it
// implicitly.
enum eDrawLayerType : uint32_t {};

class ITexture {
public:
    // Virtual, so that a delete through the interface pointer runs the implementing class's
    // destructor.
    virtual ~ITexture() = default;
    virtual int32_t Release() = 0;
    virtual int32_t AddReference() = 0;
    virtual bool RefreshScreenCopy() const { return false; }
    virtual uint32_t GetSurfaceCount() const { return 1; }
};

class IVertexBuffer {
public:
    virtual ~IVertexBuffer() = default;
    virtual int32_t Release() = 0;
    virtual int32_t AddReference() = 0;
};

class IIndexBuffer {
public:
    virtual ~IIndexBuffer() = default;
    virtual int32_t Release() = 0;
    virtual int32_t AddReference() = 0;
};

class IShader {
public:
    virtual ~IShader() = default;
    virtual int32_t Release() = 0;
    virtual int32_t AddReference() = 0;
};

// A host that supplies its own programs; the OpenGL device does not use it.
class IHostShaderGetter;

class IGraphicsDevice {
public:
    virtual ~IGraphicsDevice() = default;
    virtual int32_t Release() = 0;
    virtual int32_t AddReference() = 0;
    virtual void InitializeInternalResources() {}
    // The program comes back through out, which leaves the return value free for a bool; the
    // caller passes in an IShader* variable of its own.
    virtual bool GetShader(const ShaderCreationParameter& key, IShader*& out) = 0;
    virtual bool CreateShader(const ShaderCreationParameter& key, IShader*& out, IHostShaderGetter* getter) = 0;
    virtual IVertexBuffer* CreateVertexBuffer(uint32_t size, bool dynamic, const void* data) = 0;
    virtual IIndexBuffer* CreateIndexBuffer(uint32_t size, bool dynamic, const void* data) = 0;
    // A device that does not override this gives null, so callers have to be ready for it.
    virtual ITexture* CreateTextureDirect(void* /*handle*/, uint32_t /*surfaceCount*/) { return nullptr; }
    virtual ITexture* CreateTexture(unsigned char* data, uint32_t size) = 0;
    virtual ITexture* GetApplicationTexture(eApplicationTextureType type) = 0;
    virtual void SetFaceCullState(eDrawFaceType face) = 0;
    virtual void SetDrawState(eDrawModeType mode, bool flag) = 0;
    virtual void SetDepthState(bool test, bool write, bool reversed) = 0;
    // Filter and borders travel with the binding, not with the texture, and u and v are separate,
    // so a strip can repeat along u and clamp along v.
    virtual void SetTexture(eTextureVarietyType slot, const ITexture* texture, eTextureFilterType filter,
                            eTextureBorderType u, eTextureBorderType v, bool mipmap) = 0;
    virtual void SetShader(const IShader* shader) = 0;
    // The trailing underscore is needed because register is a reserved word in C++.
    virtual void ResetShaderConstant(uint32_t register_) = 0;
    virtual void SetVertexShaderConstantF(uint32_t register_, const void* data, uint32_t count,
                                          uint32_t elementSize) = 0;
    virtual void SetPixelShaderConstantF(uint32_t register_, const void* data, uint32_t count,
                                         uint32_t elementSize) = 0;
    virtual void SetVertexBuffer(uint32_t stream, IVertexBuffer* buffer, uint32_t offset, uint32_t stride) = 0;
    virtual void SetIndexBuffer(IIndexBuffer* buffer) = 0;
    virtual void Draw(eDrawPrimitiveType type, uint32_t vertexCount) = 0;
    virtual void DrawIndexed(eDrawPrimitiveType type, uint32_t firstIndex, uint32_t indexCount,
                             uint32_t vertexCount) = 0;
    // Vertex and index buffers share the name and differ by pointer type alone, so a literal
    // nullptr as buffer is ambiguous and does not compile.
    virtual void* LockBuffer(IVertexBuffer* buffer, uint32_t offset, uint32_t size) = 0;
    virtual void UnlockBuffer(IVertexBuffer* buffer, uint32_t end) = 0;
    virtual void* LockBuffer(IIndexBuffer* buffer, uint32_t offset, uint32_t size) = 0;
    virtual void UnlockBuffer(IIndexBuffer* buffer, uint32_t end) = 0;
    virtual void SetupAllRendering() = 0;
    virtual void OnResetRenderState() = 0;
    virtual void OnRestoreRenderState() = 0;
    virtual void BeginDrawByLayer(eDrawLayerType layer) = 0;
    virtual void EndDrawByLayer(eDrawLayerType layer) = 0;
    virtual void OnLostDeviceCallback() {}
    virtual void OnResetDeviceCallback() {}
    // The defaults of the memory queries are the largest uint32_t, not 0. A caller has to test for
    // it before adding figures up, since two of them wrap to 0xFFFFFFFE.
    virtual uint32_t GetAllocatedTextureMemory() const { return 0xFFFFFFFFu; }
    virtual uint32_t GetAllocatedVertexMemory() const { return 0xFFFFFFFFu; }
    virtual uint32_t GetAllocatedIndexMemory() const { return 0xFFFFFFFFu; }
    virtual uint32_t GetAllocatedMemory() const { return 0xFFFFFFFFu; }
    virtual uint32_t GetAllocatedVideoMemory() const { return 0xFFFFFFFFu; }
};

}  // namespace MIRNCore
