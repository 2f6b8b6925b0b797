#pragma once
// The core's drawing front end: camera matrices of the current view, one
// layer's render commands in a fixed buffer, and two alternating sets of
// dynamic vertex and index buffers that particle kinds fill (the geometry
// cache), with the rule that merges consecutive draws into one batch.
#include <cstddef>
#include <cstdint>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Graphics/GraphicsDevice.h"
#include "Core/Engine/Interface/IRecords.h"
#include "Core/Engine/Math/Math.h"
#include "Core/Engine/Renderer/LightParameter.h"
#include "Core/Engine/Renderer/TextureState.h"

namespace MIRNCore {

struct ShaderCreationParameter;

// Bits 7-10 of a RenderState: what kind of geometry the batch draws.
enum eGeometryKind : uint32_t {
    eGeometryKind_None = 0,
    eGeometryKind_Line = 1,
    eGeometryKind_Simple = 2,
    eGeometryKind_Shape = 3,
    eGeometryKind_Model = 4,
    eGeometryKind_Projection = 5,
};
constexpr RenderState MakeRenderState(bool depthTest, bool depthWrite, eDrawFaceType cull, eDrawModeType mode,
                                      eGeometryKind kind) {
    return (depthTest ? 1u : 0u) | (depthWrite ? 2u : 0u) | ((uint32_t(cull) & 3u) << 2) |
           ((uint32_t(mode) & 7u) << 4) | ((uint32_t(kind) & 15u) << 7);
}
inline eGeometryKind GeometryKindOf(RenderState s) { return eGeometryKind((s >> 7) & 15u); }

enum eDrawViewType : uint32_t {};
enum eRenderingCoordinateType : uint32_t {
    eRenderingCoordinateType_World = 0,
    eRenderingCoordinateType_Camera = 1,
    eRenderingCoordinateType_Screen = 2,
};


struct EngineDrawParameter {
    ITexture* m_pDepthTexture;
    uint32_t m_ViewMask;
    uint32_t m_ViewportWidth, m_ViewportHeight;
    uint32_t m_ScreenWidth, m_ScreenHeight;
    const Matrix4x4* m_pViewMatrix;
    const Matrix4x4* m_pProjectionMatrix;
    const Frustum* m_pFrustum;  // null: derived from view and projection
    const Vector4* m_pTexcoordScaleOffset;
    float m_SceneAmbientColor[3];
    float m_SceneLightDirection[3];
    float m_SceneLightColor[3];
    // Each colour above is sent as a whole register: the last one reads here.
    float m_Reserved;
};

struct RenderCommandHeader;

class Renderer {
public:
    enum eCommandType : uint32_t {
        eCommandType_Line = 0,
        eCommandType_Shape = 1,
        eCommandType_Simple = 2,
        eCommandType_Model = 3,
        eCommandType_WireModel = 4,
        eCommandType_Projection = 5,
        eCommandType_Count = 6,
    };

    struct RenderCommand {
        // The prefix every record starts with.
        struct Base {
            uint32_t m_Type;
            uint32_t m_TextureCheckFlags;
            RenderState m_RenderState;
            const TextureStateBlock* m_pTextureStateBlock;
            IShader* m_pShader;
            Base* m_pNext;
        };
        struct Line : Base {
            IVertexBuffer* m_pVertexBuffer;
            IIndexBuffer* m_pIndexBuffer;  // not used
            uint32_t m_VertexStride, m_VertexOffset, m_VertexCount;
        };
        struct Shape : Base {
            IVertexBuffer* m_pVertexBuffer;
            IIndexBuffer* m_pIndexBuffer;
            uint32_t m_VertexStride, m_VertexOffset, m_VertexCount, m_FirstIndex, m_IndexCount;
        };
        struct Simple : Base {
            IVertexBuffer* m_pVertexBuffer;
            IIndexBuffer* m_pIndexBuffer;
            uint32_t m_VertexOffset, m_VertexCount, m_FirstIndex, m_IndexCount, m_Reserved;
            const Matrix3x4* m_pBillboardMatrix;
        };
        struct PrimitiveModel : Base {
            static constexpr uint32_t kType = eCommandType_Model;
            IVertexBuffer* m_pVertexBuffer0;
            IVertexBuffer* m_pVertexBuffer1;
            uint32_t m_VertexCount;
            IIndexBuffer* m_pIndexBuffer;
            uint32_t m_IndexCount;
            uint32_t m_UvTransformCount;
            const Matrix3x4* m_pWorldMatrix;
            const Vector4* m_pStretchParameter;  // may be null
            const Vector4* m_pBaseColor;
            const Vector4* m_pVertexParameter;
            const Vector4* m_pPixelParameter;  // two registers
            const Vector4* m_pUvTransform;
            const Vector4* m_pFalloffParameter;  // four registers; may be null
            const Vector4* m_pSpecularParameter;
            const Vector4* m_pEyePosition;
            uint8_t m_ScreenPosition;
        };
        struct WireModel : Base {
            IVertexBuffer* m_pVertexBuffer;
            uint32_t m_VertexCount;
            IIndexBuffer* m_pIndexBuffer;
            uint32_t m_IndexCount;
            Matrix3x4 m_WorldMatrix;
            const Vector4* m_pColor;
        };
        struct PrimitiveProjection : Base {
            static constexpr uint32_t kType = eCommandType_Projection;
            IVertexBuffer* m_pVertexBuffer;
            IIndexBuffer* m_pIndexBuffer;
            uint32_t m_UvTransformCount;
            const Matrix3x4* m_pWorldMatrix;
            const Vector4* m_pBaseColor;
            const Vector4* m_pVertexParameter;
            const Vector4* m_pPixelParameter;
            const Vector4* m_pUvTransform;
        };
    };

    // The geometry cache: buffers of one kind, filled in order within a frame.
    struct CacheData {
        template <typename B>
        struct Entry {
            B* m_pBuffer;
            uint32_t m_UsedBytes;     // drawn from the start of the buffer
            uint32_t m_PendingBytes;  // written into the open batch, not yet drawn
            bool m_IsLocked;
        };
        template <typename B>
        struct Data {
            uint32_t m_FirstIndex;    // first buffer touched in the current layer
            uint32_t m_CurrentIndex;  // buffer being filled
            uint32_t m_Count;
            uint32_t m_BufferSize;
            Entry<B>* m_pEntries;
            Entry<B>& Current() { return m_pEntries[m_CurrentIndex]; }
        };
    };
    struct GeometryCacheSet {
        CacheData::Data<IVertexBuffer> m_VertexCache;
        CacheData::Data<IIndexBuffer> m_IndexCache;
    };

    struct WorkData {
        const TextureStateBlock* m_pTextureStateBlock;
        IShader* m_pShader;
        RenderState m_RenderState;
        EngineDrawParameter m_DrawParameter;
        eDrawViewType m_DrawViewType;
        eDrawLayerType m_DrawLayerType;
        uint32_t m_DrawPassSerial;  // raised at every draw pass
        uint32_t m_TextureCheckFlags;
        GeometryCacheSet m_GeometryCache[2];
        uint32_t m_CacheSetIndex;
        IGraphicsDevice* m_pDevice;
        bool m_IsCacheFull;
        bool m_IsScreenCopyRefreshed;
        bool m_RefreshScreenCopyPerPackage;
        bool m_IsDepthTestDisabled;
        bool m_IsSimpleBillboard;
        uint32_t m_CommandHeaderCount;
        IVertexBuffer* m_pProjectionVertexBuffer;
        IIndexBuffer* m_pProjectionIndexBuffer;
        RenderCommandHeader* m_pCurrentHeader;
        RenderCommand::Base* m_pLastCommand;
        uint8_t* m_pCommandBuffer;
        uint32_t m_CommandBufferBottom;
        uint32_t m_CommandBufferTop;
        uint32_t m_CommandBufferSize;
        uint8_t* m_pVertexWrite;
        uint8_t* m_pIndexWrite;
        uint32_t m_VertexStride;
        eRenderingCoordinateType m_CoordinateType;
        const Vector3* m_pCameraPosition;
        Matrix3x4 m_BillboardMatrix[3];
        Matrix4x4 m_InverseCameraMatrix;
        Matrix4x4 m_InverseProjectionMatrix;
        Matrix4x4 m_ViewMatrix;
        Matrix4x4 m_ScreenMatrix;
        Matrix4x4 m_ProjectionMatrix;
        Matrix4x4 m_ViewProjectionMatrix;
        Matrix4x4 m_InverseViewProjectionMatrix;
        Vector4 m_ScreenParameter;
        uint32_t m_VertexCacheSize;
        uint32_t m_VertexBufferSize;
        uint32_t m_IndexCacheSize;
        uint32_t m_IndexBufferSize;
        bool m_IsInternalResourcesInitialized;
        bool m_ReverseDepthTest;  // the engine's depth-comparison flag
    };

    static bool Initialize(const EngineInitializeParameter& p);
    static bool InitializeInternalResources();
    static void Uninitialize();

    static void SetMainCameraMatrix(const Matrix4x4& camera);
    static void SetDrawCameraMatrix(const Matrix4x4& view, const Matrix4x4& projection);
    static const Matrix3x4& ParticleBillboardMatrix(eRenderingCoordinateType type);
    static const Matrix4x4& InverseViewProjectionMatrix(Matrix4x4& out, eRenderingCoordinateType type);
    static float GetDepth(const Vector3& p);
    static const float* GetSceneLightDirection();
    static const Vector4* GetScreenTexcoordScaleOffset();

    static void ResetDrawStatus();
    static void SetupDrawByView(eDrawViewType view, const EngineDrawParameter& parameter);
    static void SetupDrawByLayer(eDrawLayerType layer);
    static void FlushDrawByLayer();
    static void ResetRenderState();
    static void RestoreRenderState();
    static void DrawBeginByPackage(const Vector4& rootColor, float softParticleFadeDistance,
                                   eRenderingCoordinateType coordinate, bool useSceneAmbient,
                                   const DirectionalLightParameter* light, const Matrix3x4* alphaLightMatrix,
                                   const AlphaLightParameter* alphaLight, const FogParameter* fog);
    static void DrawEndByPackage() { FlushGeometryCache(); }

    static RenderCommandHeader* CreateRenderCommandHeader();
    // n rounded up to the largest fundamental alignment, from the high end.
    static void* AllocateCommandBuffer(uint32_t n);
    template <typename T>
    static T* CreateRenderCommandPrimitive() {
        T* command = static_cast<T*>(LinkCommand(uint32_t(sizeof(T))));
        if (command != nullptr) command->m_Type = T::kType;
        return command;
    }
    static void DrawWireModel(IShader* shader, const Interface::RenderModel& model, const Matrix3x4& world,
                              const Vector4* color);

    static IShader* GetShader(const ShaderCreationParameter& key);
    static ITexture* CreateTexture(void* nativeHandle);
    static ITexture* CreateTexture(unsigned char* data, uint32_t size);
    static IVertexBuffer* CreateVertexBuffer(uint32_t size, const void* data);
    static IIndexBuffer* CreateIndexBuffer(uint32_t size, const void* data);
    static void OnDeviceLostEvent();
    static void OnDeviceRestoreEvent();

    // The geometry cache and batching.
    struct GeometryReservation {
        uint8_t* m_pVertex;     // vertexBytes to write here
        uint8_t* m_pIndex;      // indexBytes of 16-bit indices to write here
        uint32_t m_BaseVertex;  // number of the first vertex within the batch
    };
    // The protocol every kind follows before writing geometry: room checks,
    // batch break, buffer change and the 16-bit index limit. False: skip the
    // draw (cache full, or no buffer can take it).
    static bool ReserveGeometry(IShader* shader, RenderState state, const TextureStateBlock& block, uint32_t flags,
                                uint32_t stride, uint32_t vertexBytes, uint32_t indexBytes, uint32_t vertexCount,
                                GeometryReservation& out);
    // The same on the vertex side alone (no index room, no 16-bit limit, no
    // texture stages in the batch key).
    static bool ReserveVertexGeometry(IShader* shader, RenderState state, const TextureStateBlock& block,
                                      uint32_t stride, uint32_t vertexBytes, GeometryReservation& out);
    static void CheckGeometrySwitch(IShader* shader, RenderState state, const TextureStateBlock& block,
                                   uint32_t flags);
    static void FlushGeometryCache();
    static bool NextVertexBufferCache();
    static bool NextIndexBufferCache();
    static void SetupSimpleParticleRotationTypeBillboard(bool enable);
    static GeometryCacheSet& CurrentCacheSet() { return m_pWorkData->m_GeometryCache[m_pWorkData->m_CacheSetIndex]; }

    // Executors, one per command type.
    using ExecuteProc = void (*)(const RenderCommand::Base& command);
    static const ExecuteProc kExecuteTable[eCommandType_Count];

    static WorkData* m_pWorkData;

private:
    // Reserves size bytes and links them as the current header's last command.
    static void* LinkCommand(uint32_t size);
};

struct RenderCommandHeader {
    const Matrix4x4* m_pViewProjectionMatrix;
    const DirectionalLightParameter* m_pDirectionalLight;
    const Matrix3x4* m_pAlphaLightMatrix;
    const AlphaLightParameter* m_pAlphaLight;
    const FogParameter* m_pFog;
    Vector4 m_RootColor;
    Vector4 m_ScreenParameter;
    bool m_UseSceneAmbient;
    Renderer::RenderCommand::Base* m_pFirstCommand;
};

}  // namespace MIRNCore
