/*
 * Stands in for a graphics device and writes the calls it receives down as text, one line per call
 * with the arguments separated by spaces. Buffers are plain byte arrays that a lock hands out
 * directly, so a test can read what the engine wrote, and shader constants are kept by register.
 * Buffers, shaders and textures appear in the lines under short names and not as addresses, which
 * keeps the text the same from run to run. Creation and locking can be told to fail, and the call
 * is logged before the failure.
 */
#include "RecordingDevice.h"

#include <cstring>
#include <sstream>

namespace effects_test {
namespace {
std::string Join(std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& p : parts) {
        if (!out.empty()) out += ' ';
        out += p;
    }
    return out;
}
std::string U(uint32_t v) { return std::to_string(v); }
}  // namespace

RecordingDevice::~RecordingDevice() = default;

// Replaces what was kept under the key. The size is cut to whole floats, so 10 bytes keep two of
// them, and null data leaves zeros of the right count.
void RecordingDevice::Keep(const std::string& key, const void* data, uint32_t bytes) {
    std::vector<float>& v = Values[key];
    v.assign(bytes / 4, 0.0f);
    if (data != nullptr && bytes != 0) std::memcpy(v.data(), data, bytes / 4 * 4);
}

// Reports that no ready shader exists and clears the output, which leaves CreateShader as the way
// to get one.
bool RecordingDevice::GetShader(const MIRNCore::ShaderCreationParameter&, MIRNCore::IShader*& out) {
    Log("GetShader");
    out = nullptr;
    return false;
}

bool RecordingDevice::CreateShader(const MIRNCore::ShaderCreationParameter&, MIRNCore::IShader*& out,
                                   MIRNCore::IHostShaderGetter*) {
    Log("CreateShader");
    Shader.AddReference();  // the caller's, as a device's new program is born with it
    // All requests share this one Shader object, so different creation parameters cannot be told
    // apart by the shader they return.
    out = &Shader;
    return true;
}

MIRNCore::IVertexBuffer* RecordingDevice::CreateVertexBuffer(uint32_t size, bool dynamic, const void* data) {
    Log(Join({"CreateVertexBuffer", U(size), dynamic ? "dynamic" : "static"}));
    // The limit is compared with the buffers made so far, and a negative value turns it off. With
    // 1 the first creation works and later ones return null, as a failed one does not raise the
    // count.
    if (FailVertexCreationFrom >= 0 && int(VertexBuffers.size()) >= FailVertexCreationFrom) return nullptr;
    // The buffer's number is its position in the list, the same number that Name prints after
    // "vb".
    auto* b = new RecordedVertexBuffer(uint32_t(VertexBuffers.size()), size, dynamic);
    if (data != nullptr && size != 0) std::memcpy(b->Bytes.data(), data, size);
    VertexBuffers.push_back(b);
    return b;
}

MIRNCore::IIndexBuffer* RecordingDevice::CreateIndexBuffer(uint32_t size, bool dynamic, const void* data) {
    Log(Join({"CreateIndexBuffer", U(size), dynamic ? "dynamic" : "static"}));
    // Index buffers have their own limit and their own numbering, apart from the vertex buffers.
    if (FailIndexCreationFrom >= 0 && int(IndexBuffers.size()) >= FailIndexCreationFrom) return nullptr;
    auto* b = new RecordedIndexBuffer(uint32_t(IndexBuffers.size()), size, dynamic);
    if (data != nullptr && size != 0) std::memcpy(b->Bytes.data(), data, size);
    IndexBuffers.push_back(b);
    return b;
}

// Finds an object by its address. The buffers are cast to their interface type before the
// comparison, because the engine passes interface pointers and a base part need not have the same
// address as the whole object.
std::string RecordingDevice::Name(const void* p) const {
    if (p == nullptr) return "null";
    if (p == &Shader) return "shader";
    for (size_t i = 0; i < VertexBuffers.size(); ++i)
        if (p == static_cast<const MIRNCore::IVertexBuffer*>(VertexBuffers[i])) return "vb" + U(uint32_t(i));
    for (size_t i = 0; i < IndexBuffers.size(); ++i)
        if (p == static_cast<const MIRNCore::IIndexBuffer*>(IndexBuffers[i])) return "ib" + U(uint32_t(i));
    for (int i = 0; i < 4; ++i)
        if (p == TextureNames[i]) return "tex" + U(uint32_t(i));
    return "other";
}

void RecordingDevice::SetFaceCullState(MIRNCore::eDrawFaceType face) { Log(Join({"SetFaceCullState", U(face)})); }
void RecordingDevice::SetDrawState(MIRNCore::eDrawModeType mode, bool flag) {
    Log(Join({"SetDrawState", U(mode), flag ? "1" : "0"}));
}
void RecordingDevice::SetDepthState(bool test, bool write, bool reversed) {
    Log(Join({"SetDepthState", test ? "1" : "0", write ? "1" : "0", reversed ? "1" : "0"}));
}
void RecordingDevice::SetTexture(MIRNCore::eTextureVarietyType slot, const MIRNCore::ITexture* texture,
                                 MIRNCore::eTextureFilterType filter, MIRNCore::eTextureBorderType u,
                                 MIRNCore::eTextureBorderType v, bool mipmap) {
    Log(Join({"SetTexture", U(slot), Name(texture), U(filter), U(u), U(v), mipmap ? "1" : "0"}));
}
void RecordingDevice::SetShader(const MIRNCore::IShader* shader) { Log(Join({"SetShader", Name(shader)})); }
void RecordingDevice::ResetShaderConstant(uint32_t r) { Log(Join({"ResetShaderConstant", U(r)})); }
void RecordingDevice::SetVertexShaderConstantF(uint32_t r, const void* data, uint32_t count, uint32_t size) {
    // The bytes are count times the size of one element. A later call for the same register
    // replaces the values, while the log keeps both calls.
    Keep("VS " + U(r), data, count * size);
    Log(Join({"VS", U(r), data != nullptr ? "data" : "null", U(count), U(size)}));
}
void RecordingDevice::SetPixelShaderConstantF(uint32_t r, const void* data, uint32_t count, uint32_t size) {
    Keep("PS " + U(r), data, count * size);
    Log(Join({"PS", U(r), data != nullptr ? "data" : "null", U(count), U(size)}));
}
void RecordingDevice::SetVertexBuffer(uint32_t stream, MIRNCore::IVertexBuffer* buffer, uint32_t offset,
                                      uint32_t stride) {
    Log(Join({"SetVertexBuffer", U(stream), Name(buffer), U(offset), U(stride)}));
}
void RecordingDevice::SetIndexBuffer(MIRNCore::IIndexBuffer* buffer) { Log(Join({"SetIndexBuffer", Name(buffer)})); }
void RecordingDevice::Draw(MIRNCore::eDrawPrimitiveType type, uint32_t count) { Log(Join({"Draw", U(type), U(count)})); }
void RecordingDevice::DrawIndexed(MIRNCore::eDrawPrimitiveType type, uint32_t first, uint32_t count,
                                  uint32_t vertices) {
    // The tests read this line back with sscanf as type, first, count and vertices, so the order
    // and the spaces are a format that they depend on.
    Log(Join({"DrawIndexed", U(type), U(first), U(count), U(vertices)}));
}
void* RecordingDevice::LockBuffer(MIRNCore::IVertexBuffer* buffer, uint32_t offset, uint32_t size) {
    Log(Join({"Lock", Name(buffer), U(offset), U(size)}));
    if (FailLocks || buffer == nullptr) return nullptr;
    // Points into the buffer's own bytes, so writes are kept at once. The cast relies on the
    // buffer having come from CreateVertexBuffer; the size is only logged.
    return static_cast<RecordedVertexBuffer*>(buffer)->Bytes.data() + offset;
}
void RecordingDevice::UnlockBuffer(MIRNCore::IVertexBuffer* buffer, uint32_t end) {
    // Nothing has to be copied back here, since the lock gave out the storage itself.
    Log(Join({"Unlock", Name(buffer), U(end)}));
}
void* RecordingDevice::LockBuffer(MIRNCore::IIndexBuffer* buffer, uint32_t offset, uint32_t size) {
    Log(Join({"Lock", Name(buffer), U(offset), U(size)}));
    if (FailLocks || buffer == nullptr) return nullptr;
    return static_cast<RecordedIndexBuffer*>(buffer)->Bytes.data() + offset;
}
void RecordingDevice::UnlockBuffer(MIRNCore::IIndexBuffer* buffer, uint32_t end) {
    Log(Join({"Unlock", Name(buffer), U(end)}));
}
void RecordingDevice::BeginDrawByLayer(MIRNCore::eDrawLayerType layer) { Log(Join({"BeginDrawByLayer", U(layer)})); }
void RecordingDevice::EndDrawByLayer(MIRNCore::eDrawLayerType layer) { Log(Join({"EndDrawByLayer", U(layer)})); }

// Returns the matching lines in call order. This is a plain prefix test, so "Draw" also finds the
// DrawIndexed lines; a trailing space in the prefix limits it to one name.
std::vector<std::string> RecordingDevice::Matching(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& c : Calls)
        if (c.compare(0, prefix.size(), prefix) == 0) out.push_back(c);
    return out;
}

}  // namespace effects_test
