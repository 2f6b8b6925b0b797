/*
 * Stands in for the graphics device that the renderer drives. Drawing and state calls end up as
 * text in Calls, which tests read whole or by prefix; constant data is kept by register key in
 * Values, and buffers are reference-counted objects whose bytes tests inspect directly. Shaders
 * and textures are plain objects owned by the device or by a test, so their Release merely counts.
 * A test sets the fail switches before the step that is meant to fail.
 */
#pragma once
// A graphics device that records every call as one line of text and keeps
// its buffers in memory, so renderer tests can read the geometry written
// and the exact device call sequence. Creation and mapping can be told to
// fail.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Core/Engine/Graphics/GraphicsDevice.h"

namespace effects_test {

// Buffers own themselves: the count starts at 1 for the creator, and the Release that brings it to
// 0 deletes the object. An instance must therefore come from new, and its Bytes may be read only
// while a reference is still held.
template <typename I>
class RecordedBuffer : public I {
public:
    RecordedBuffer(uint32_t id, uint32_t size, bool dynamic) : Id(id), Bytes(size), Dynamic(dynamic) {}
    int32_t Release() override {
        // The new count goes into a local first, because after delete this the member no longer
        // exists and could not be returned.
        const int32_t n = --References;
        if (n == 0) delete this;
        return n;
    }
    int32_t AddReference() override { return ++References; }
    uint32_t Id;
    std::vector<uint8_t> Bytes;
    bool Dynamic;
    int32_t References = 1;
};
using RecordedVertexBuffer = RecordedBuffer<MIRNCore::IVertexBuffer>;
using RecordedIndexBuffer = RecordedBuffer<MIRNCore::IIndexBuffer>;

// Release counts down without deleting, so the shader can be a plain member of RecordingDevice and
// commands can point at it.
class RecordedShader : public MIRNCore::IShader {
public:
    int32_t Release() override { return --References; }
    int32_t AddReference() override { return ++References; }
    int32_t References = 1;
};

class RecordedTexture : public MIRNCore::ITexture {
public:
    explicit RecordedTexture(bool screenCopy = false) : ScreenCopy(screenCopy) {}
    int32_t Release() override { return --References; }
    int32_t AddReference() override { return ++References; }
    // Counts every call, also when the answer is false, so a test can tell "not asked" from "asked
    // and not a screen copy". The method is const, which is why the counter is mutable.
    bool RefreshScreenCopy() const override {
        ++RefreshCalls;
        return ScreenCopy;
    }
    bool ScreenCopy;
    mutable int RefreshCalls = 0;
    int32_t References = 1;
};

class RecordingDevice : public MIRNCore::IGraphicsDevice {
public:
    ~RecordingDevice() override;
    // Reaching 0 does not destroy the device; whoever declared it keeps ownership.
    int32_t Release() override { return --References; }
    int32_t AddReference() override { return ++References; }
    void InitializeInternalResources() override { Log("InitializeInternalResources"); }
    bool GetShader(const MIRNCore::ShaderCreationParameter&, MIRNCore::IShader*& out) override;
    bool CreateShader(const MIRNCore::ShaderCreationParameter&, MIRNCore::IShader*& out,
                      MIRNCore::IHostShaderGetter*) override;
    MIRNCore::IVertexBuffer* CreateVertexBuffer(uint32_t size, bool dynamic, const void* data) override;
    MIRNCore::IIndexBuffer* CreateIndexBuffer(uint32_t size, bool dynamic, const void* data) override;
    // This call and the next neither log nor create anything. The textures in the tests are
    // RecordedTexture objects bound by address.
    MIRNCore::ITexture* CreateTexture(unsigned char*, uint32_t) override { return nullptr; }
    MIRNCore::ITexture* GetApplicationTexture(MIRNCore::eApplicationTextureType) override { return nullptr; }
    void SetFaceCullState(MIRNCore::eDrawFaceType face) override;
    void SetDrawState(MIRNCore::eDrawModeType mode, bool flag) override;
    void SetDepthState(bool test, bool write, bool reversed) override;
    void SetTexture(MIRNCore::eTextureVarietyType slot, const MIRNCore::ITexture* texture,
                    MIRNCore::eTextureFilterType filter, MIRNCore::eTextureBorderType u, MIRNCore::eTextureBorderType v,
                    bool mipmap) override;
    void SetShader(const MIRNCore::IShader* shader) override;
    void ResetShaderConstant(uint32_t r) override;
    void SetVertexShaderConstantF(uint32_t r, const void* data, uint32_t count, uint32_t size) override;
    void SetPixelShaderConstantF(uint32_t r, const void* data, uint32_t count, uint32_t size) override;
    void SetVertexBuffer(uint32_t stream, MIRNCore::IVertexBuffer* buffer, uint32_t offset, uint32_t stride) override;
    void SetIndexBuffer(MIRNCore::IIndexBuffer* buffer) override;
    void Draw(MIRNCore::eDrawPrimitiveType type, uint32_t count) override;
    void DrawIndexed(MIRNCore::eDrawPrimitiveType type, uint32_t first, uint32_t count, uint32_t vertices) override;
    void* LockBuffer(MIRNCore::IVertexBuffer* buffer, uint32_t offset, uint32_t size) override;
    void UnlockBuffer(MIRNCore::IVertexBuffer* buffer, uint32_t end) override;
    void* LockBuffer(MIRNCore::IIndexBuffer* buffer, uint32_t offset, uint32_t size) override;
    void UnlockBuffer(MIRNCore::IIndexBuffer* buffer, uint32_t end) override;
    void SetupAllRendering() override { Log("SetupAllRendering"); }
    void OnResetRenderState() override { Log("OnResetRenderState"); }
    void OnRestoreRenderState() override { Log("OnRestoreRenderState"); }
    void BeginDrawByLayer(MIRNCore::eDrawLayerType layer) override;
    void EndDrawByLayer(MIRNCore::eDrawLayerType layer) override;

    void Log(const std::string& line) { Calls.push_back(line); }
    void Keep(const std::string& key, const void* data, uint32_t bytes);
    // Lines starting with prefix, in order.
    std::vector<std::string> Matching(const std::string& prefix) const;
    // Counts by prefix, so the text must be long enough to tell lines apart: "Lock vb1" also
    // counts a line for vb10, while "Lock" leaves out the "Unlock" lines.
    size_t CountOf(const std::string& prefix) const { return Matching(prefix).size(); }
    // Names a pointer in the log: "vb3", "ib1", "tex", "shader", "null".
    std::string Name(const void* p) const;

    // Grows until a test clears it. Clearing just before the measured step drops the lines of
    // earlier creation and mapping.
    std::vector<std::string> Calls;
    // The floats of the last constant set at "VS n" / "PS n", read at the call.
    std::map<std::string, std::vector<float>> Values;
    std::vector<RecordedVertexBuffer*> VertexBuffers;  // in creation order
    std::vector<RecordedIndexBuffer*> IndexBuffers;
    RecordedShader Shader;
    int32_t References = 1;
    int FailVertexCreationFrom = -1;  // creation number from which creation fails
    int FailIndexCreationFrom = -1;
    bool FailLocks = false;
    // Filled by the test with the addresses of its own textures; with &tex_[1] in entry 1, binding
    // that texture logs "tex1".
    const void* TextureNames[4] = {};  // named "tex0".. in the log
};

}  // namespace effects_test
