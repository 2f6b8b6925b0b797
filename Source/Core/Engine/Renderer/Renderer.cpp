/*
 * Records one layer's drawing as commands in a fixed buffer and replays them on the graphics
 * device when the layer is flushed. Shared state sits in one WorkData block, which Initialize
 * creates and Uninitialize frees. ResetDrawStatus picks a geometry cache set, SetupDrawByView
 * stores the view, and SetupDrawByLayer maps buffers and empties the command buffer. Between
 * DrawBeginByPackage and DrawEndByPackage, reservations hand out write pointers, and
 * FlushGeometryCache turns the pending bytes into a command. FlushDrawByLayer unmaps the buffers
 * and runs the commands, so pointers stored in them must stay valid until then.
 */
#include "Core/Engine/Renderer/Renderer.h"

#include <cstring>

namespace MIRNCore {
namespace {

// Floors that Initialize applies to the requested sizes: a request for vertex buffers of 1000
// bytes becomes 16384. They also keep the buffer size above zero, which CreateCache divides by.
constexpr uint32_t kMinVertexCache = 65536, kMinVertexBuffer = 16384;
constexpr uint32_t kMinIndexCache = 8192, kMinIndexBuffer = 2048;
// Headers are stacked from the low end of the command buffer and read back as an array, while
// commands are taken from the high end in multiples of this alignment.
constexpr uint32_t kCommandAlign = uint32_t(alignof(std::max_align_t));
static_assert(sizeof(RenderCommandHeader) % kCommandAlign == 0, "headers stay aligned end to end");

// A unit cube centred on the origin: eight corners of three floats here, and twelve triangles in
// the 36 indices below.
const float kProjectionBoxVertices[24] = {
    -0.5f, -0.5f, -0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f,
    0.5f,  -0.5f, -0.5f, 0.5f,  0.5f, -0.5f, 0.5f,  0.5f, 0.5f, 0.5f,  -0.5f, 0.5f,
};
const uint16_t kProjectionBoxIndices[36] = {0, 1, 2, 2, 3, 0, 7, 6, 5, 5, 4, 7, 5, 1, 0, 0, 4, 5,
                                            2, 6, 7, 7, 3, 2, 6, 2, 1, 1, 5, 6, 7, 4, 0, 0, 3, 7};
const Vector4 kNoTexcoordScaleOffset = {1.0f, 1.0f, 0.0f, 0.0f};

uint32_t AtLeast(uint32_t v, uint32_t floor) { return v > floor ? v : floor; }

// The world billboard: the transposed rotation of the view, no translation.
void BillboardFromView(Matrix3x4& out, const Matrix4x4& m) {
    // The transpose of a pure rotation is its inverse, so no matrix inversion is needed. Scale in
    // the view matrix would end up in the billboard.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) out.m[r][c] = m.m[c][r];
    out.SetRow(3, Vector3::W);
}

// Builds a cache of equal buffers, rounding their number up: 70000 bytes in buffers of 16384 give
// 5. False means that the entry array could not be allocated. A buffer that create fails to make
// leaves a null m_pBuffer, which LockRest and NextBuffer treat as one that cannot be mapped.
template <typename B, typename CreateFn>
bool CreateCache(Renderer::CacheData::Data<B>& cache, uint32_t bufferSize, uint32_t cacheSize, CreateFn create) {
    cache.m_BufferSize = bufferSize;
    // Summed in 64 bits, because two large 32-bit sizes could wrap before the division.
    const uint32_t count = uint32_t((uint64_t(cacheSize) + bufferSize - 1) / bufferSize);
    cache.m_pEntries = static_cast<Renderer::CacheData::Entry<B>*>(
        GlobalWork::Allocate(size_t(count) * sizeof(Renderer::CacheData::Entry<B>), "Buffer<T>"));
    if (cache.m_pEntries == nullptr) return false;
    std::memset(static_cast<void*>(cache.m_pEntries), 0, size_t(count) * sizeof(Renderer::CacheData::Entry<B>));
    cache.m_Count = count;
    for (uint32_t i = 0; i < count; ++i) cache.m_pEntries[i].m_pBuffer = create(bufferSize);
    return true;
}

// Null entries mean that the cache was not created or is already released, so Uninitialize can
// call this after an InitializeInternalResources that stopped halfway.
template <typename B>
void ReleaseCache(Renderer::CacheData::Data<B>& cache) {
    if (cache.m_pEntries == nullptr) return;
    for (uint32_t i = 0; i < cache.m_Count; ++i) {
        if (cache.m_pEntries[i].m_pBuffer != nullptr) cache.m_pEntries[i].m_pBuffer->Release();
        cache.m_pEntries[i].m_pBuffer = nullptr;
    }
    GlobalWork::Free(cache.m_pEntries);
    cache.m_pEntries = nullptr;
    cache.m_Count = 0;
}

// Maps the rest of the current buffer; the result is the write pointer.
template <typename B>
uint8_t* LockRest(IGraphicsDevice* device, Renderer::CacheData::Data<B>& cache, bool& roomButNoMap) {
    // The layer's range starts at the buffer still being filled; UnlockTouched walks from here to
    // m_CurrentIndex.
    cache.m_FirstIndex = cache.m_CurrentIndex;
    if (cache.m_pEntries == nullptr || cache.m_Count == 0) {
        roomButNoMap = true;
        return nullptr;
    }
    Renderer::CacheData::Entry<B>& e = cache.Current();
    uint8_t* write = nullptr;
    // Mapping starts behind the used bytes, so batches of earlier layers in the same buffer are
    // kept: with 4160 of 16384 bytes used, the remaining 12224 are mapped. A buffer with no room
    // left gives null without raising roomButNoMap.
    if (e.m_UsedBytes < cache.m_BufferSize) {
        if (e.m_pBuffer != nullptr)
            write = static_cast<uint8_t*>(
                device->LockBuffer(e.m_pBuffer, e.m_UsedBytes, cache.m_BufferSize - e.m_UsedBytes));
        if (write == nullptr) roomButNoMap = true;
    }
    e.m_IsLocked = write != nullptr;
    return write;
}

template <typename B>
void UnlockTouched(IGraphicsDevice* device, Renderer::CacheData::Data<B>& cache) {
    if (cache.m_pEntries == nullptr) return;
    // Several buffers can be mapped at this point, because NextBuffer moves on without unmapping
    // the one it leaves. The byte count handed to the device covers flushed batches, not pending
    // bytes.
    for (uint32_t i = cache.m_FirstIndex; i <= cache.m_CurrentIndex && i < cache.m_Count; ++i) {
        Renderer::CacheData::Entry<B>& e = cache.m_pEntries[i];
        if (!e.m_IsLocked) continue;
        device->UnlockBuffer(e.m_pBuffer, e.m_UsedBytes);
        e.m_IsLocked = false;
    }
}

// Moves on to the next buffer and maps it whole. The caller must flush the open batch first, since
// its pending bytes belong to the buffer being left. If no buffer remains or the mapping fails,
// write is null and full is set, which makes later reservations return false.
template <typename B>
bool NextBuffer(IGraphicsDevice* device, Renderer::CacheData::Data<B>& cache, uint8_t*& write, bool& full) {
    write = nullptr;
    if (cache.m_pEntries != nullptr && cache.m_CurrentIndex + 1 < cache.m_Count) {
        ++cache.m_CurrentIndex;
        Renderer::CacheData::Entry<B>& e = cache.Current();
        // Counts from an earlier use of this cache set are dropped on entry, because
        // ResetDrawStatus clears those of entry 0 alone.
        e.m_UsedBytes = 0;
        e.m_PendingBytes = 0;
        if (e.m_pBuffer != nullptr)
            write = static_cast<uint8_t*>(device->LockBuffer(e.m_pBuffer, 0, cache.m_BufferSize));
        e.m_IsLocked = write != nullptr;
    }
    if (write == nullptr) {
        full = true;
        return false;
    }
    return true;
}

// Sends three floats as one 16-byte register, so the float that follows data[2] in memory is read
// too and has to be readable.
void SetRegister3(IGraphicsDevice* device, bool pixel, uint32_t reg, const float* data) {
    if (pixel) device->SetPixelShaderConstantF(reg, data, 1, 16);
    else device->SetVertexShaderConstantF(reg, data, 1, 16);
}

}  // namespace

// Null until Initialize and again after Uninitialize. Apart from InitializeInternalResources,
// Uninitialize and the two device events, the methods use it without a check.
Renderer::WorkData* Renderer::m_pWorkData = nullptr;

bool Renderer::Initialize(const EngineInitializeParameter& p) {
    void* block = GlobalWork::Allocate(sizeof(WorkData), "Renderer.WorkData");
    if (block == nullptr) {
        GlobalWork::Message("Failed to allocate WorkData.\n");
        return false;
    }
    // Zeroing gives null pointers, empty counters and cleared flags, so Uninitialize also works
    // when InitializeInternalResources was not called.
    std::memset(block, 0, sizeof(WorkData));
    WorkData* w = static_cast<WorkData*>(block);
    m_pWorkData = w;
    // The command memory remains the caller's; Uninitialize does not free it. Both its start and
    // its end should be aligned to kCommandAlign, because headers are placed from the start and
    // commands are measured back from the end.
    w->m_pCommandBuffer = static_cast<uint8_t*>(p.RenderCommandBufferMemory);
    w->m_CommandBufferSize = p.RenderCommandBufferMemorySize;
    // The camera and screen entries keep this identity, while the camera setters rewrite the world
    // entry.
    for (Matrix3x4& m : w->m_BillboardMatrix) m = Matrix3x4::IDENTITY;
    w->m_InverseCameraMatrix = Matrix4x4::IDENTITY;
    w->m_pCameraPosition = reinterpret_cast<const Vector3*>(&w->m_InverseCameraMatrix.m[3][0]);
    w->m_pDevice = p.pDevice;
    // Paired with the Release in Uninitialize.
    w->m_pDevice->AddReference();
    w->m_RefreshScreenCopyPerPackage = p.RefreshScreenCopyPerPackage != 0;
    w->m_IsDepthTestDisabled = p.DisableDepthTest != 0;
    w->m_ReverseDepthTest = p.ReverseDepthTest != 0;
    w->m_VertexCacheSize = AtLeast(p.VertexCacheSize, kMinVertexCache);
    w->m_VertexBufferSize = AtLeast(p.VertexBufferSize, kMinVertexBuffer);
    w->m_IndexCacheSize = AtLeast(p.IndexCacheSize, kMinIndexCache);
    w->m_IndexBufferSize = AtLeast(p.IndexBufferSize, kMinIndexBuffer);
    return true;
}

// Creates the cache buffers and the projection box. Calls after the first return true at once, so
// a failure shows only in the first call's result. What was created before a failure stays in
// WorkData until Uninitialize releases it.
bool Renderer::InitializeInternalResources() {
    WorkData* w = m_pWorkData;
    if (w == nullptr) return false;
    if (w->m_IsInternalResourcesInitialized) return true;
    w->m_IsInternalResourcesInitialized = true;  // a failure is not retried
    IGraphicsDevice* device = w->m_pDevice;
    device->InitializeInternalResources();
    for (GeometryCacheSet& set : w->m_GeometryCache) {
        if (!CreateCache(set.m_VertexCache, w->m_VertexBufferSize, w->m_VertexCacheSize,
                         [device](uint32_t size) { return device->CreateVertexBuffer(size, true, nullptr); }))
            return false;
        if (!CreateCache(set.m_IndexCache, w->m_IndexBufferSize, w->m_IndexCacheSize,
                         [device](uint32_t size) { return device->CreateIndexBuffer(size, true, nullptr); }))
            return false;
    }
    w->m_pProjectionVertexBuffer =
        device->CreateVertexBuffer(sizeof kProjectionBoxVertices, false, kProjectionBoxVertices);
    if (w->m_pProjectionVertexBuffer == nullptr) {
        GlobalWork::Message("Failed to create VertexBufferProjection.\n");
        return false;
    }
    w->m_pProjectionIndexBuffer = device->CreateIndexBuffer(sizeof kProjectionBoxIndices, false, kProjectionBoxIndices);
    if (w->m_pProjectionIndexBuffer == nullptr) {
        GlobalWork::Message("Failed to create IndexBufferProjection.\n");
        return false;
    }
    return true;
}

// Releases the buffers before the device reference and frees the block holding their pointers
// last. A second call finds m_pWorkData null and returns.
void Renderer::Uninitialize() {
    WorkData* w = m_pWorkData;
    if (w == nullptr) return;
    w->m_IsInternalResourcesInitialized = false;
    if (w->m_pProjectionVertexBuffer != nullptr) w->m_pProjectionVertexBuffer->Release();
    w->m_pProjectionVertexBuffer = nullptr;
    if (w->m_pProjectionIndexBuffer != nullptr) w->m_pProjectionIndexBuffer->Release();
    w->m_pProjectionIndexBuffer = nullptr;
    for (GeometryCacheSet& set : w->m_GeometryCache) {
        ReleaseCache(set.m_IndexCache);
        ReleaseCache(set.m_VertexCache);
    }
    if (w->m_pDevice != nullptr) w->m_pDevice->Release();
    GlobalWork::Free(w);
    m_pWorkData = nullptr;
}

void Renderer::SetMainCameraMatrix(const Matrix4x4& camera) {
    WorkData* w = m_pWorkData;
    Matrix4x4::Inverse(w->m_InverseCameraMatrix, camera);
    // Points at the translation row of the inverse instead of copying it, so the position follows
    // later updates of that matrix.
    w->m_pCameraPosition = reinterpret_cast<const Vector3*>(&w->m_InverseCameraMatrix.m[3][0]);
    BillboardFromView(w->m_BillboardMatrix[eRenderingCoordinateType_World], camera);
}

// Recomputes the matrices derived from view and projection as a group. Command headers and Simple
// commands keep pointers into these members, so a call between recording and FlushDrawByLayer
// would also change what is already recorded.
void Renderer::SetDrawCameraMatrix(const Matrix4x4& view, const Matrix4x4& projection) {
    WorkData* w = m_pWorkData;
    w->m_ViewMatrix = view;
    w->m_ProjectionMatrix = projection;
    Matrix4x4::Multiply(w->m_ViewProjectionMatrix, view, projection);
    Matrix4x4::Inverse(w->m_InverseViewProjectionMatrix, w->m_ViewProjectionMatrix);
    Matrix4x4::Inverse(w->m_InverseCameraMatrix, view);
    Matrix4x4::Inverse(w->m_InverseProjectionMatrix, projection);
    BillboardFromView(w->m_BillboardMatrix[eRenderingCoordinateType_World], view);
}

// Values of 3 and above fall back to the world matrix. The reference points into WorkData and
// shows later camera changes.
const Matrix3x4& Renderer::ParticleBillboardMatrix(eRenderingCoordinateType type) {
    return m_pWorkData->m_BillboardMatrix[uint32_t(type) < 3 ? uint32_t(type) : 0u];
}

// Use the returned reference, not out: for world coordinates the stored inverse is returned and
// out is left untouched. For camera and screen coordinates the view plays no part, so the
// projection or screen matrix alone is inverted into out.
const Matrix4x4& Renderer::InverseViewProjectionMatrix(Matrix4x4& out, eRenderingCoordinateType type) {
    WorkData* w = m_pWorkData;
    if (type == eRenderingCoordinateType_World) return w->m_InverseViewProjectionMatrix;
    Matrix4x4::Inverse(out, type == eRenderingCoordinateType_Camera ? w->m_ProjectionMatrix : w->m_ScreenMatrix);
    return out;
}

// Negated view-space z without the translation term m[3][2]. The result differs from the full
// depth by a constant per view, so it suits comparing points within one view. With an identity
// view, (0, 0, -5) gives 5.
float Renderer::GetDepth(const Vector3& p) {
    const Matrix4x4& v = m_pWorkData->m_ViewMatrix;
    return -(p.x * v.m[0][2] + p.y * v.m[1][2] + p.z * v.m[2][2]);
}

const float* Renderer::GetSceneLightDirection() { return m_pWorkData->m_DrawParameter.m_SceneLightDirection; }

// Falls back to scale 1 and offset 0, so callers get a usable pointer even if the view supplied
// none.
const Vector4* Renderer::GetScreenTexcoordScaleOffset() {
    const Vector4* p = m_pWorkData->m_DrawParameter.m_pTexcoordScaleOffset;
    return p != nullptr ? p : &kNoTexcoordScaleOffset;
}

// Switches to the other cache set and rewinds it to its first buffer. It has to run before
// SetupDrawByLayer, which maps from the counts cleared here. Layers that follow without another
// call keep filling the same set.
void Renderer::ResetDrawStatus() {
    WorkData* w = m_pWorkData;
    w->m_IsCacheFull = false;
    w->m_CacheSetIndex = 1 - w->m_CacheSetIndex;
    GeometryCacheSet& set = CurrentCacheSet();
    set.m_VertexCache.m_FirstIndex = set.m_VertexCache.m_CurrentIndex = 0;
    set.m_IndexCache.m_FirstIndex = set.m_IndexCache.m_CurrentIndex = 0;
    if (set.m_VertexCache.m_pEntries != nullptr) {
        set.m_VertexCache.m_pEntries[0].m_UsedBytes = 0;
        set.m_VertexCache.m_pEntries[0].m_PendingBytes = 0;
    }
    if (set.m_IndexCache.m_pEntries != nullptr) {
        set.m_IndexCache.m_pEntries[0].m_UsedBytes = 0;
        set.m_IndexCache.m_pEntries[0].m_PendingBytes = 0;
    }
    w->m_pDevice->SetupAllRendering();
}

// The parameter block is copied, but the depth texture and texture coordinate pointers inside it
// are used again in FlushDrawByLayer and must last until then. The view and projection matrices
// are copied, with identity standing in for null. Screen and viewport sizes are divisors and must
// not be zero.
void Renderer::SetupDrawByView(eDrawViewType view, const EngineDrawParameter& parameter) {
    WorkData* w = m_pWorkData;
    w->m_DrawViewType = view;
    w->m_DrawParameter = parameter;
    w->m_ScreenMatrix = Matrix4x4::IDENTITY;
    // Puts the screen origin at the centre: with a width of 1280, x = 640 maps to 1 and x = -640
    // to -1.
    w->m_ScreenMatrix.m[0][0] = 2.0f / float(parameter.m_ScreenWidth);
    w->m_ScreenMatrix.m[1][1] = 2.0f / float(parameter.m_ScreenHeight);
    w->m_ScreenParameter = {1.0f / float(parameter.m_ViewportWidth), 1.0f / float(parameter.m_ViewportHeight), 0.0f,
                            0.0f};
    SetDrawCameraMatrix(parameter.m_pViewMatrix != nullptr ? *parameter.m_pViewMatrix : Matrix4x4::IDENTITY,
                        parameter.m_pProjectionMatrix != nullptr ? *parameter.m_pProjectionMatrix
                                                                 : Matrix4x4::IDENTITY);
}

void Renderer::SetupDrawByLayer(eDrawLayerType layer) {
    WorkData* w = m_pWorkData;
    // State 0 decodes to eGeometryKind_None. Together with the null shader it keeps the first draw
    // of this layer from merging into the previous layer's batch.
    w->m_RenderState = 0;
    w->m_TextureCheckFlags = 0;
    w->m_pShader = nullptr;
    w->m_pTextureStateBlock = nullptr;
    w->m_pCurrentHeader = nullptr;
    w->m_pLastCommand = nullptr;
    w->m_CommandHeaderCount = 0;
    // Both ends of the command buffer are rewound, which discards the previous layer's headers and
    // commands; that layer must have been flushed by now.
    w->m_CommandBufferBottom = 0;
    w->m_CommandBufferTop = 0;
    w->m_DrawLayerType = layer;
    ++w->m_DrawPassSerial;
    GeometryCacheSet& set = CurrentCacheSet();
    bool noMap = false;
    // Continues in the buffer where the previous layer stopped, so layers can share one buffer
    // within a cache set.
    w->m_pVertexWrite = LockRest(w->m_pDevice, set.m_VertexCache, noMap);
    w->m_pIndexWrite = LockRest(w->m_pDevice, set.m_IndexCache, noMap);
    const bool vertexLocked = set.m_VertexCache.m_pEntries != nullptr && set.m_VertexCache.Current().m_IsLocked;
    const bool indexLocked = set.m_IndexCache.m_pEntries != nullptr && set.m_IndexCache.Current().m_IsLocked;
    // A full buffer is left by the next draw's room check; a buffer with
    // room that cannot be mapped has nowhere to write, so the cache is full.
    if (!vertexLocked || !indexLocked) w->m_IsCacheFull = false;
    if (noMap) w->m_IsCacheFull = true;
}

void Renderer::FlushDrawByLayer() {
    WorkData* w = m_pWorkData;
    IGraphicsDevice* device = w->m_pDevice;
    GeometryCacheSet& set = CurrentCacheSet();
    // The geometry has to be unmapped before commands draw from it. The write pointers are cleared
    // because they point into those mappings. Bytes still pending have no command yet, so
    // DrawEndByPackage must come before this call.
    UnlockTouched(device, set.m_VertexCache);
    UnlockTouched(device, set.m_IndexCache);
    w->m_pVertexWrite = nullptr;
    w->m_pIndexWrite = nullptr;
    device->BeginDrawByLayer(w->m_DrawLayerType);
    // A layer without packages still gets its begin and end calls on the device.
    if (w->m_CommandHeaderCount == 0) {
        device->EndDrawByLayer(w->m_DrawLayerType);
        return;
    }
    const EngineDrawParameter& dp = w->m_DrawParameter;
    device->SetTexture(eTextureVarietyType_Depth, dp.m_pDepthTexture, eTextureFilterType(0), eTextureBorderType(0),
                       eTextureBorderType(0), false);
    // Level 0 is reset once per layer, level 1 per package and level 2 per command, in step with
    // the nested loops below.
    device->ResetShaderConstant(0);
    SetRegister3(device, false, 16, dp.m_SceneAmbientColor);
    SetRegister3(device, false, 17, dp.m_SceneLightDirection);
    SetRegister3(device, false, 18, dp.m_SceneLightColor);
    SetRegister3(device, true, 35, dp.m_SceneAmbientColor);
    SetRegister3(device, true, 36, dp.m_SceneLightDirection);
    SetRegister3(device, true, 37, dp.m_SceneLightColor);
    device->SetPixelShaderConstantF(0, w->m_InverseViewProjectionMatrix.Data(), 4, 16);
    device->SetPixelShaderConstantF(42, GetScreenTexcoordScaleOffset(), 1, 16);

    w->m_IsScreenCopyRefreshed = false;
    const RenderCommandHeader* headers = reinterpret_cast<const RenderCommandHeader*>(w->m_pCommandBuffer);
    for (uint32_t i = 0; i < w->m_CommandHeaderCount; ++i) {
        const RenderCommandHeader& h = headers[i];
        // The flag is cleared once per layer, or before each package if the engine was initialized
        // with that option.
        if (w->m_RefreshScreenCopyPerPackage) w->m_IsScreenCopyRefreshed = false;
        device->ResetShaderConstant(1);
        // Read through the pointer chosen by DrawBeginByPackage, so the matrix contents used are
        // those at flush time.
        device->SetVertexShaderConstantF(8, h.m_pViewProjectionMatrix->Data(), 4, 16);
        device->SetVertexShaderConstantF(13, &h.m_RootColor, 1, 16);
        device->SetPixelShaderConstantF(14, &h.m_ScreenParameter, 1, 16);
        if (h.m_pDirectionalLight != nullptr) {
            const DirectionalLightParameter& l = *h.m_pDirectionalLight;
            // A package can take its ambient colour from the scene while its direction and colour
            // still come from its own light.
            const float* ambient = h.m_UseSceneAmbient ? dp.m_SceneAmbientColor : &l.m_Ambient.x;
            SetRegister3(device, false, 19, ambient);
            SetRegister3(device, false, 20, &l.m_Direction.x);
            SetRegister3(device, false, 21, &l.m_Color.x);
            SetRegister3(device, true, 38, ambient);
            SetRegister3(device, true, 39, &l.m_Direction.x);
            SetRegister3(device, true, 40, &l.m_Color.x);
        }
        if (h.m_pAlphaLight != nullptr) {
            device->SetPixelShaderConstantF(8, h.m_pAlphaLightMatrix, 4, 12);
            device->SetPixelShaderConstantF(12, h.m_pAlphaLight, 1, 8);
        }
        if (h.m_pFog != nullptr) device->SetPixelShaderConstantF(41, h.m_pFog, 1, 16);
        // Commands run in the order in which they were linked, which keeps the draw order of the
        // package.
        for (const RenderCommand::Base* c = h.m_pFirstCommand; c != nullptr; c = c->m_pNext) {
            device->ResetShaderConstant(2);
            // The check keeps the index inside kExecuteTable; a record with another type is
            // skipped.
            if (c->m_Type < eCommandType_Count) kExecuteTable[c->m_Type](*c);
        }
    }
    device->EndDrawByLayer(w->m_DrawLayerType);
}

void Renderer::ResetRenderState() { m_pWorkData->m_pDevice->OnResetRenderState(); }
void Renderer::RestoreRenderState() { m_pWorkData->m_pDevice->OnRestoreRenderState(); }

// Appends a header at the low end and makes it the target of LinkCommand. The bottom mark is
// raised before the room check and not lowered on failure, so after an overflow later requests in
// the layer fail too, until SetupDrawByLayer rewinds it.
RenderCommandHeader* Renderer::CreateRenderCommandHeader() {
    WorkData* w = m_pWorkData;
    const uint32_t old = w->m_CommandBufferBottom;
    w->m_CommandBufferBottom += uint32_t(sizeof(RenderCommandHeader));
    if (uint64_t(w->m_CommandBufferBottom) + w->m_CommandBufferTop > w->m_CommandBufferSize) return nullptr;
    // The empty parentheses zero the header, so m_pFirstCommand starts null and LinkCommand can
    // recognise an empty list.
    RenderCommandHeader* h = ::new (w->m_pCommandBuffer + old) RenderCommandHeader();
    w->m_pCurrentHeader = h;
    // Without this the new package's first command would also be chained behind the previous
    // package's last one, and that package would draw it as well.
    w->m_pLastCommand = nullptr;
    ++w->m_CommandHeaderCount;
    return h;
}

// Takes memory from the high end, growing down towards the headers. With an alignment of 16, a
// request for 20 bytes uses 32. Null means that the two ends would meet.
void* Renderer::AllocateCommandBuffer(uint32_t n) {
    WorkData* w = m_pWorkData;
    const uint64_t rounded = (uint64_t(n) + kCommandAlign - 1) & ~uint64_t(kCommandAlign - 1);
    const uint64_t top = uint64_t(w->m_CommandBufferTop) + rounded;
    // Held at the 32-bit maximum instead of wrapping, so an oversized request cannot make the
    // buffer look empty again. As with headers, a failed request leaves the mark raised.
    w->m_CommandBufferTop = top > 0xFFFFFFFFu ? 0xFFFFFFFFu : uint32_t(top);
    if (top + w->m_CommandBufferBottom > w->m_CommandBufferSize) return nullptr;
    return w->m_pCommandBuffer + w->m_CommandBufferSize - w->m_CommandBufferTop;
}

// Returns zeroed memory, so fields that the caller leaves alone are null or 0. Type 0 is
// eCommandType_Line, so other kinds must set m_Type. Null comes back when no package has begun in
// this layer or the buffer is full.
void* Renderer::LinkCommand(uint32_t size) {
    WorkData* w = m_pWorkData;
    if (w->m_pCurrentHeader == nullptr) return nullptr;
    void* p = AllocateCommandBuffer(size);
    if (p == nullptr) return nullptr;
    std::memset(p, 0, size);
    RenderCommand::Base* c = static_cast<RenderCommand::Base*>(p);
    if (w->m_pCurrentHeader->m_pFirstCommand == nullptr) w->m_pCurrentHeader->m_pFirstCommand = c;
    if (w->m_pLastCommand != nullptr) w->m_pLastCommand->m_pNext = c;
    c->m_pNext = nullptr;
    w->m_pLastCommand = c;
    return c;
}

void Renderer::DrawBeginByPackage(const Vector4& rootColor, float fade, eRenderingCoordinateType coordinate,
                                  bool useSceneAmbient, const DirectionalLightParameter* light,
                                  const Matrix3x4* alphaLightMatrix, const AlphaLightParameter* alphaLight,
                                  const FogParameter* fog) {
    WorkData* w = m_pWorkData;
    RenderCommandHeader* h = CreateRenderCommandHeader();
    // With no header the package's settings are dropped and the previous coordinate type stays in
    // force.
    if (h == nullptr) return;
    w->m_CoordinateType = coordinate;
    // Neither this flag nor the coordinate type is part of the batch key, and FlushGeometryCache
    // reads both. The previous package's batch must therefore be closed by DrawEndByPackage before
    // they change.
    w->m_IsSimpleBillboard = true;
    // The light, alpha light and its matrix are kept as pointers and must live until
    // FlushDrawByLayer. The fog is copied into the command buffer below, so the caller's record
    // may go away sooner.
    h->m_pDirectionalLight = light;
    h->m_UseSceneAmbient = useSceneAmbient;
    h->m_RootColor = rootColor;
    h->m_pAlphaLightMatrix = alphaLightMatrix;
    h->m_pAlphaLight = alphaLight;
    h->m_pFog = nullptr;
    if (fog != nullptr) {
        void* copy = AllocateCommandBuffer(sizeof(FogParameter));
        // If there is no room for the copy, m_pFog stays null and no fog constants are sent for
        // the package.
        if (copy != nullptr) h->m_pFog = static_cast<FogParameter*>(std::memcpy(copy, fog, sizeof(FogParameter)));
    }
    // Camera and screen coordinates are already relative to the viewer, so the camera sits at the
    // origin and no view matrix is applied.
    switch (coordinate) {
    case eRenderingCoordinateType_Camera:
        h->m_pViewProjectionMatrix = &w->m_ProjectionMatrix;
        w->m_pCameraPosition = &Vector3::ZERO;
        break;
    case eRenderingCoordinateType_Screen:
        h->m_pViewProjectionMatrix = &w->m_ScreenMatrix;
        w->m_pCameraPosition = &Vector3::ZERO;
        break;
    default:
        h->m_pViewProjectionMatrix = &w->m_ViewProjectionMatrix;
        w->m_pCameraPosition = reinterpret_cast<const Vector3*>(&w->m_InverseCameraMatrix.m[3][0]);
        break;
    }
    // The fourth component flags a negative fade: a fade of -1 gives -1 and 1 in the last two
    // components, a fade of 2 gives 2 and 0.
    h->m_ScreenParameter = {w->m_ScreenParameter.x, w->m_ScreenParameter.y, fade, fade < 0.0f ? 1.0f : 0.0f};
}

// Records the draw directly, without the geometry cache. The world matrix is copied into the
// command, but color is stored as a pointer and must outlive the flush.
void Renderer::DrawWireModel(IShader* shader, const Interface::RenderModel& model, const Matrix3x4& world,
                             const Vector4* color) {
    if (shader == nullptr) return;
    RenderCommand::WireModel* c = static_cast<RenderCommand::WireModel*>(LinkCommand(sizeof(RenderCommand::WireModel)));
    if (c == nullptr) return;
    c->m_Type = eCommandType_WireModel;
    c->m_RenderState = m_pWorkData->m_RenderState;
    c->m_pShader = shader;
    c->m_pVertexBuffer = model.m_pVertexBuffer;
    c->m_VertexCount = model.m_VertexCount;
    c->m_pIndexBuffer = model.m_pIndexBuffer;
    c->m_IndexCount = model.m_IndexCount;
    c->m_WorldMatrix = world;
    c->m_pColor = color;
}

// Asks the device for an existing shader first and creates one if the lookup fails or yields null.
// The result is null if creation fails too.
IShader* Renderer::GetShader(const ShaderCreationParameter& key) {
    IGraphicsDevice* device = m_pWorkData->m_pDevice;
    IShader* shader = nullptr;
    if (device->GetShader(key, shader) && shader != nullptr) return shader;
    shader = nullptr;
    if (!device->CreateShader(key, shader, nullptr)) return nullptr;
    return shader;
}

ITexture* Renderer::CreateTexture(void* nativeHandle) {
    return m_pWorkData->m_pDevice->CreateTextureDirect(nativeHandle, 0);
}
ITexture* Renderer::CreateTexture(unsigned char* data, uint32_t size) {
    return m_pWorkData->m_pDevice->CreateTexture(data, size);
}
IVertexBuffer* Renderer::CreateVertexBuffer(uint32_t size, const void* data) {
    return m_pWorkData->m_pDevice->CreateVertexBuffer(size, false, data);
}
IIndexBuffer* Renderer::CreateIndexBuffer(uint32_t size, const void* data) {
    return m_pWorkData->m_pDevice->CreateIndexBuffer(size, false, data);
}
// The null check lets device events arrive before Initialize or after Uninitialize.
void Renderer::OnDeviceLostEvent() {
    if (m_pWorkData != nullptr) m_pWorkData->m_pDevice->OnLostDeviceCallback();
}
void Renderer::OnDeviceRestoreEvent() {
    if (m_pWorkData != nullptr) m_pWorkData->m_pDevice->OnResetDeviceCallback();
}

// --- geometry cache and batching

void Renderer::CheckGeometrySwitch(IShader* shader, RenderState state, const TextureStateBlock& block,
                                   uint32_t flags) {
    WorkData* w = m_pWorkData;
    // A draw joins the open batch if state, shader and each texture stage named in flags match.
    // Stages outside flags are not compared. With no block stored yet, one set flag is enough to
    // count as a change.
    bool same = state == w->m_RenderState && shader == w->m_pShader;
    for (uint32_t i = 0; same && i < kTextureSlotCount; ++i) {
        if ((flags & (1u << i)) == 0) continue;
        same = w->m_pTextureStateBlock != nullptr && block.m_Entries[i] == w->m_pTextureStateBlock->m_Entries[i];
    }
    if (same) return;
    // The flush must come before the new key is stored, because it writes the old shader, state
    // and textures into the closing batch's command.
    FlushGeometryCache();
    w->m_pShader = shader;
    w->m_TextureCheckFlags = flags;
    // The block is kept by address and passed on to the command, so it must outlive the layer's
    // flush.
    w->m_pTextureStateBlock = &block;
    w->m_RenderState = state;
}

// Closes the open batch: the pending bytes become one command and are then counted as used. The
// write pointers do not move, because they already stand at used plus pending.
void Renderer::FlushGeometryCache() {
    WorkData* w = m_pWorkData;
    if (w->m_IsCacheFull) return;
    GeometryCacheSet& set = CurrentCacheSet();
    if (set.m_VertexCache.m_pEntries == nullptr || set.m_IndexCache.m_pEntries == nullptr) return;
    CacheData::Entry<IVertexBuffer>& e = set.m_VertexCache.Current();
    CacheData::Entry<IIndexBuffer>& f = set.m_IndexCache.Current();
    const eGeometryKind kind = GeometryKindOf(w->m_RenderState);
    if (kind != eGeometryKind_Line && kind != eGeometryKind_Simple && kind != eGeometryKind_Shape) {
        // No batch key: a new pass cleared it, and any pending bytes are an
        // earlier pass's batch that was never drawn. The pass mapped its
        // buffers from the used bytes on, so they are gone; left pending,
        // the next batch's indices would count from their end.
        e.m_PendingBytes = 0;
        f.m_PendingBytes = 0;
        return;
    }
    // Lines are drawn without indices, so their vertex bytes tell whether there is anything to
    // draw; for the other kinds the index bytes decide.
    if ((kind == eGeometryKind_Line ? e.m_PendingBytes : f.m_PendingBytes) == 0) return;
    if (w->m_pShader != nullptr) {
        // A stride of 0 is replaced by 1 to avoid dividing by zero below.
        const uint32_t stride = w->m_VertexStride != 0 ? w->m_VertexStride : 1;
        RenderCommand::Base* c = nullptr;
        if (kind == eGeometryKind_Line) {
            auto* line = static_cast<RenderCommand::Line*>(LinkCommand(sizeof(RenderCommand::Line)));
            if (line != nullptr) {
                line->m_Type = eCommandType_Line;
                line->m_pVertexBuffer = e.m_pBuffer;
                line->m_pIndexBuffer = f.m_pBuffer;
                line->m_VertexStride = stride;
                line->m_VertexOffset = e.m_UsedBytes;
                line->m_VertexCount = e.m_PendingBytes / stride;
            }
            c = line;
        } else if (kind == eGeometryKind_Shape) {
            auto* shape = static_cast<RenderCommand::Shape*>(LinkCommand(sizeof(RenderCommand::Shape)));
            if (shape != nullptr) {
                shape->m_Type = eCommandType_Shape;
                shape->m_pVertexBuffer = e.m_pBuffer;
                shape->m_pIndexBuffer = f.m_pBuffer;
                shape->m_VertexStride = stride;
                // The offset is in bytes and marks the batch's first vertex, which is what the
                // batch's indices count from.
                shape->m_VertexOffset = e.m_UsedBytes;
                shape->m_VertexCount = e.m_PendingBytes / stride;
                // Indices are 16-bit, so bytes are halved: 120 used and 24 pending bytes give
                // first index 60 and count 12.
                shape->m_FirstIndex = f.m_UsedBytes / 2;
                shape->m_IndexCount = f.m_PendingBytes / 2;
            }
            c = shape;
        } else {
            auto* simple = static_cast<RenderCommand::Simple*>(LinkCommand(sizeof(RenderCommand::Simple)));
            if (simple != nullptr) {
                simple->m_Type = eCommandType_Simple;
                simple->m_pVertexBuffer = e.m_pBuffer;
                simple->m_pIndexBuffer = f.m_pBuffer;
                simple->m_VertexOffset = e.m_UsedBytes;
                // This record has no stride field. The count assumes vertices of 52 bytes, so
                // reservations of this kind need that stride; 208 pending bytes are 4 vertices.
                simple->m_VertexCount = e.m_PendingBytes / 52;
                simple->m_FirstIndex = f.m_UsedBytes / 2;
                simple->m_IndexCount = f.m_PendingBytes / 2;
                // Stored by address, so the world billboard must not change before the layer is
                // flushed.
                simple->m_pBillboardMatrix =
                    w->m_IsSimpleBillboard ? &ParticleBillboardMatrix(w->m_CoordinateType) : &Matrix3x4::IDENTITY;
            }
            c = simple;
        }
        if (c != nullptr) {
            c->m_TextureCheckFlags = w->m_TextureCheckFlags;
            c->m_RenderState = w->m_RenderState;
            c->m_pTextureStateBlock = w->m_pTextureStateBlock;
            c->m_pShader = w->m_pShader;
        }
    }
    // The bytes count as used even if no command could be linked or the shader is null. The
    // written data is then skipped, and the next batch still starts where the write pointers
    // stand.
    e.m_UsedBytes += e.m_PendingBytes;
    e.m_PendingBytes = 0;
    f.m_UsedBytes += f.m_PendingBytes;
    f.m_PendingBytes = 0;
}

bool Renderer::ReserveGeometry(IShader* shader, RenderState state, const TextureStateBlock& block, uint32_t flags,
                               uint32_t stride, uint32_t vertexBytes, uint32_t indexBytes, uint32_t vertexCount,
                               GeometryReservation& out) {
    // Order matters here: refuse what can never fit, close a batch whose key differs, change
    // buffers if short of room, and only then hand out pointers. A refused oversized draw thus
    // leaves the open batch untouched.
    WorkData* w = m_pWorkData;
    GeometryCacheSet& set = CurrentCacheSet();
    if (set.m_VertexCache.m_pEntries == nullptr || set.m_IndexCache.m_pEntries == nullptr) return false;
    if (set.m_VertexCache.m_BufferSize < vertexBytes || set.m_IndexCache.m_BufferSize < indexBytes ||
        w->m_IsCacheFull)
        return false;
    CheckGeometrySwitch(shader, state, block, flags);
    {
        const CacheData::Entry<IVertexBuffer>& e = set.m_VertexCache.Current();
        const CacheData::Entry<IIndexBuffer>& f = set.m_IndexCache.Current();
        // In a vertex buffer of 16384 bytes with 15600 used and 520 pending, a draw of 208 bytes
        // ends at 16328 and fits. Another 208 would end at 16536, so the next buffer is taken.
        const bool vertexShort = uint64_t(e.m_UsedBytes) + e.m_PendingBytes + vertexBytes > set.m_VertexCache.m_BufferSize;
        const bool indexShort = uint64_t(f.m_UsedBytes) + f.m_PendingBytes + indexBytes > set.m_IndexCache.m_BufferSize;
        if (vertexShort || indexShort) {
            // A command names one vertex and one index buffer, so the batch has to end before
            // either changes. Only the side that is short moves on.
            FlushGeometryCache();
            if (vertexShort && !NextVertexBufferCache()) return false;
            if (indexShort && !NextIndexBufferCache()) return false;
        }
    }
    // Indices are 16-bit and count from the start of the batch. Flushing here makes the next batch
    // count from vertex 0 again in the same buffer.
    if (set.m_VertexCache.Current().m_PendingBytes / 2 + vertexCount > 65534) FlushGeometryCache();
    if (w->m_pVertexWrite == nullptr || w->m_pIndexWrite == nullptr) return false;
    // Fetched again, because the current entries may have changed above.
    CacheData::Entry<IVertexBuffer>& e = set.m_VertexCache.Current();
    CacheData::Entry<IIndexBuffer>& f = set.m_IndexCache.Current();
    out.m_pVertex = w->m_pVertexWrite;
    out.m_pIndex = w->m_pIndexWrite;
    // The caller adds this to its own indices: with 104 bytes pending and a stride of 52, the new
    // vertices start at number 2.
    out.m_BaseVertex = stride != 0 ? e.m_PendingBytes / stride : 0;
    // Pointers and pending counts advance together by the full reservation, so the caller has to
    // fill all of it; whatever is left unwritten is still drawn.
    w->m_pVertexWrite += vertexBytes;
    w->m_pIndexWrite += indexBytes;
    e.m_PendingBytes += vertexBytes;
    f.m_PendingBytes += indexBytes;
    // Stored after the flushes above, which still need the stride of the batch they close. The
    // stride is not compared by CheckGeometrySwitch, so draws that share shader and state must
    // also share it.
    w->m_VertexStride = stride;
    return true;
}

bool Renderer::ReserveVertexGeometry(IShader* shader, RenderState state, const TextureStateBlock& block,
                                     uint32_t stride, uint32_t vertexBytes, GeometryReservation& out) {
    WorkData* w = m_pWorkData;
    GeometryCacheSet& set = CurrentCacheSet();
    if (set.m_VertexCache.m_pEntries == nullptr) return false;
    if (set.m_VertexCache.m_BufferSize < vertexBytes || w->m_IsCacheFull) return false;
    // With flags 0 the batch depends on shader and state alone; a different texture block does not
    // split it.
    CheckGeometrySwitch(shader, state, block, 0);
    {
        const CacheData::Entry<IVertexBuffer>& e = set.m_VertexCache.Current();
        if (uint64_t(e.m_UsedBytes) + e.m_PendingBytes + vertexBytes > set.m_VertexCache.m_BufferSize) {
            // Flushed first so that the command refers to the buffer holding its vertices, before
            // the current index moves on.
            FlushGeometryCache();
            if (!NextVertexBufferCache()) return false;
        }
    }
    if (w->m_pVertexWrite == nullptr) return false;
    CacheData::Entry<IVertexBuffer>& e = set.m_VertexCache.Current();
    out.m_pVertex = w->m_pVertexWrite;
    // No index room is reserved, so callers must not write through this pointer.
    out.m_pIndex = nullptr;
    out.m_BaseVertex = stride != 0 ? e.m_PendingBytes / stride : 0;
    w->m_pVertexWrite += vertexBytes;
    e.m_PendingBytes += vertexBytes;
    w->m_VertexStride = stride;
    return true;
}

bool Renderer::NextVertexBufferCache() {
    WorkData* w = m_pWorkData;
    return NextBuffer(w->m_pDevice, CurrentCacheSet().m_VertexCache, w->m_pVertexWrite, w->m_IsCacheFull);
}

bool Renderer::NextIndexBufferCache() {
    WorkData* w = m_pWorkData;
    return NextBuffer(w->m_pDevice, CurrentCacheSet().m_IndexCache, w->m_pIndexWrite, w->m_IsCacheFull);
}

// Chooses whether Simple batches use the billboard matrix of the current coordinate type or
// identity. DrawBeginByPackage turns it on again for each package it opens.
void Renderer::SetupSimpleParticleRotationTypeBillboard(bool enable) {
    WorkData* w = m_pWorkData;
    if (w->m_IsSimpleBillboard == enable) return;
    // The pending batch was written under the old setting, and the flush reads the flag, so it has
    // to run before the change.
    FlushGeometryCache();
    w->m_IsSimpleBillboard = enable;
}

}  // namespace MIRNCore
