/*
 * Declares the whole surface a host sees: handles that are pointers to classes only named here,
 * plain structs for settings and statistics, and function pointer types for what the engine asks
 * back. Callbacks for images, the screen copy and fog travel in the initialise parameters, while
 * those for sound, collision and unit positions have register functions of their own. A data
 * handle has to exist before an instance can be created from it, and per frame the update comes
 * before view setup, which comes before drawing. The namespace part at the end adds setter and
 * getter pairs for the callback slots, generated from one macro list.
 */
#pragma once
// The effects engine's public function interface: a host initialises the
// engine once, loads packages into data handles, creates instances from
// them, steers them, and per frame updates, sets up each view and draws.
// Every function taking a handle accepts null and then does nothing.
#include <cstdint>

#include "Engine/MIRNEngine_Memory.h"

namespace MIRNCore {
// Naming these types is enough because the interface passes them only by pointer or reference. A
// host that reads a CollisionRequest or fills a FogParameter must include their definitions
// itself.
class ITexture;
struct CollisionRequest;
struct CollisionResult;
struct FogParameter;
struct Vector3;
struct Matrix4x4;
}
namespace MIRNEngine {
class DataHolder;
class InstanceHolder;
class GraphicsDeviceBase;
}  // namespace MIRNEngine

// The handles are aliases of the engine's own classes, not wrappers or ids:
// ObjectListenner::GetReferenceVfx calls GetObject() straight on a MIRNEngine_Data pointer. A
// stale handle is therefore a dangling pointer, which the null check does not cover.
typedef MIRNEngine::DataHolder MIRNEngine_Data;
typedef MIRNEngine::InstanceHolder MIRNEngine_Instance;
typedef MIRNCore::ITexture MIRNEngine_TextureInterface;
// Defined in ObjectListenner.h; a host that implements it needs that header. The listener keeps
// the bare pointer, so the object must live for as long as textures may still be asked of it.
struct MIRNEngine_NativeTexturePointerAccessor;
// These three are plain uint32_t aliases, so the compiler does not tell a view from a layer or a
// mask: arguments in the wrong order still compile.
typedef uint32_t MIRNEngine_DrawViewType;
typedef uint32_t MIRNEngine_DrawLayerType;
typedef uint32_t MIRNEngine_DebugDrawType;

// Host load callbacks: called once with *buffer null to obtain an image,
// and, when that returned true, once more with the filled buffer to release it.
typedef bool (*MIRNEngine_OnLoadBinaryCallback)(const char* path, void** buffer, uint32_t* size);
// Asked before the load callback. Returning false or leaving *out null passes the request on to
// the next source. On success the engine adds a reference of its own, so the host keeps the one it
// already holds.
typedef bool (*MIRNEngine_OnCreateTextureCallback)(const char* name, void* user, MIRNEngine_TextureInterface** out);
// The buffer must stay valid until the second call, since the texture is made between the two.
// Returning true with a null buffer makes no texture, yet the release call still comes, and the
// engine then tries the file. directory uses forward slashes, has no trailing one unless it is the
// root, and may be empty.
typedef bool (*MIRNEngine_OnLoadTextureCallback)(const char* name, const char* directory, void* user, void** buffer,
                                                 uint32_t* size);
// The engine adds a reference to the core object behind *out and keeps using that object, so the
// host's own handle stays the host's to delete.
typedef bool (*MIRNEngine_OnCreateReferenceVfxCallback)(const char* name, void* user, MIRNEngine_Data** out);
// Differs from the texture callback in one point: once this returns true its result is final. If
// no object can be made from the buffer, the engine does not go on to look for a file.
typedef bool (*MIRNEngine_OnLoadReferenceVfxCallback)(const char* name, const char* directory, void* user,
                                                      void** buffer, uint32_t* size);
typedef void* (*MIRNEngine_ScreenCopyCallback)(bool);
typedef void (*MIRNEngine_FogParameterCallback)(MIRNCore::FogParameter& out, const MIRNCore::Vector3& worldPosition,
                                               const MIRNCore::Vector3& cameraPosition, const MIRNCore::Matrix4x4& view);
// The engine does not look into the returned pointer; the same kind of pointer later reaches the
// unload callback. Without a load callback the core gets null for each sound.
typedef void* (*MIRNEngine_OnLoadSoundCallback)(const char* name, int value);
typedef void (*MIRNEngine_OnUnloadSoundCallback)(void* sound);
typedef void* (*MIRNEngine_OnPlaySoundCallback)(int a, int b, void* sound, const char* name, int value,
                                               const float* position);
typedef void (*MIRNEngine_OnStopSoundCallback)(int a, int b, void* sound, void* play);
// result: where the host puts its (possibly still pending) result record.
typedef void (*MIRNEngine_RequestCollisionCheckCallback)(const MIRNCore::CollisionRequest* request,
                                                         MIRNCore::CollisionResult** result, void** handle);
typedef void (*MIRNEngine_ReleaseCollisionCheckCallback)(void* handle);
typedef void (*MIRNEngine_UnitPositionNotificationProc)(int a, int b, uint64_t id, const float* p,
                                                            const float* q);

// There are no default values, so start from a value-initialised struct: callbacks that are not
// set are then null, and a CatchUpFrameLimit of 0 selects 600.
struct MIRNEngine_InitializeParameters {
    uint32_t UnitInstanceMemorySize;
    uint32_t CacheBufferMemorySize;
    uint32_t RenderCommandBufferMemorySize;
    uint32_t DeviceType;  // 0: the engine creates its OpenGL ES device
    void* pDeviceParameter;
    uint32_t ObjectMaxCount;
    uint32_t InstanceMaxCount;
    uint32_t VertexBufferSize;
    uint32_t IndexBufferSize;
    uint32_t VertexCacheSize;
    uint32_t IndexCacheSize;
    uint8_t DeviceFlag;
    uint8_t UseSingleThread;
    uint8_t DisableLoaderThread;
    uint8_t ReverseDepthTest;
    uint8_t ReverseDepthSort;
    uint8_t RefreshScreenCopyPerPackage;
    uint8_t DisableDepthTest;
    uint8_t DefaultCullingEnable;
    float DefaultCullingRadius;
    uint8_t DistanceCullingEnable;
    float DistanceCullingLimit;
    // The texture and reference callbacks may be left null: ObjectListenner tests each slot and
    // moves on to the next source, ending with a file on disk.
    MIRNEngine_OnLoadBinaryCallback pOnLoadBinary;
    MIRNEngine_OnCreateTextureCallback pOnCreateTexture;
    MIRNEngine_OnLoadTextureCallback pOnLoadTexture;
    MIRNEngine_OnCreateReferenceVfxCallback pOnCreateReferenceVfx;
    MIRNEngine_OnLoadReferenceVfxCallback pOnLoadReferenceVfx;
    MIRNEngine_ScreenCopyCallback pScreenCopyCallback;
    MIRNEngine_FogParameterCallback pFogParameterCallback;
    uint32_t MemoryMode;  // 0 caller's block, 1 callbacks, other: none
    // MemoryMode decides which member is meant. Both share the same bytes, so setting
    // pAllocateCallback overwrites pMemoryBlock; fill in only the pair that belongs to the chosen
    // mode.
    union {
        void* pMemoryBlock;
        MIRNEngine_AllocateCallback pAllocateCallback;
    };
    // The size takes four bytes of a union as wide as a function pointer. Reading pReleaseCallback
    // in mode 0 would yield a pointer built from the size, so the mode has to be checked before
    // either member is used.
    union {
        uint32_t MemoryBlockSize;
        MIRNEngine_ReleaseCallback pReleaseCallback;
    };
    // Most frames an effect skipping ahead runs in one update; 0: 600.
    uint32_t CatchUpFrameLimit;
};

// Only MIRNEngine_InitializeFor2D takes this; the matrices of 2D mode can be read back with
// Get2DProjectionMatrix and Get2DViewMatrix.
struct MIRNEngine_Viewport2D {
    uint8_t FlipX;
    uint8_t FlipY;
    float Width;
    float Height;
    float PixelsPerUnit;
};

// Each function receives a user pointer, so one static set of functions can serve many instances
// and tell them apart by it.
struct MIRNEngine_InstanceCallbackParameters {
    void (*pClipEvent)(int, int, void* user, const char** strings, const int* ints, const float* floats);
    int (*pBinderSenderCount)(void* user);
    int (*pBinderReceiverCount)(void* user);
    uint32_t (*pBinderSenderUnique)(void* user, int index);
    uint32_t (*pBinderReceiverUnique)(void* user, int index);
    bool (*pBinderMatrix)(void* user, void* object, int attachType, const char* attachName, float* out);
};

struct MIRN_TexcoordScaleOffset {
    float ScaleU, ScaleV, OffsetU, OffsetV;
};

struct MIRN_EventData {
    uint32_t Type;
    float X, Y;
};

struct MIRN_AreaProfile {
    uint32_t Used, Total, Peak;
};
// Both arrays have 16 entries, so an index must be checked to lie in 0 to 15 before it is used
// here.
struct MIRN_ProfileInfo {
    uint32_t PolygonCount[16];
    uint32_t DrawCallCount[16];
    uint32_t DataCount, DataMaxCount;
    uint32_t InstanceCount, InstanceMaxCount;
    uint32_t PlayingCount;
    uint32_t CulledCount, ConsideredCount;
    uint32_t UnitCount, UnitMaxCount;
    MIRN_AreaProfile Unit, Cache, Command, Vertex, Index;
};

// Lifetime and frame
bool MIRNEngine_Initialize(const MIRNEngine_InitializeParameters* parameters);
bool MIRNEngine_InitializeFor2D(const MIRNEngine_InitializeParameters* parameters,
                                const MIRNEngine_Viewport2D* viewport);
// The callback slots and the fixed random seed outlive this call. A host that unloads the code
// behind a callback must set that slot to null itself, or the next start would find the old
// pointer.
void MIRNEngine_Uninitialize();
bool MIRNEngine_InitializeInternalResources();
// Time is counted in frames, not seconds, and may be fractional: half a frame is 0.5.
void MIRNEngine_Update(float frames, const float* viewMatrix);
void MIRNEngine_SetupDraw();
// The matrices, vectors and frustum are bare float pointers without a length. The compiler notices
// neither a short array nor a swapped viewMatrix and projectionMatrix.
void MIRNEngine_SetupDrawByView(MIRNEngine_DrawViewType view, uint32_t viewMask, uint32_t width, uint32_t height,
                                const float* viewMatrix, const float* projectionMatrix, const float* cullingFrustum,
                                const float* lightDirection, const float* lightColor, const float* ambientColor,
                                void* depthTexture, const MIRN_TexcoordScaleOffset* texcoordScaleOffset);
void MIRNEngine_DrawLayer(MIRNEngine_DrawLayerType layer, bool resetRenderState);
// Takes a mask where MIRNEngine_DrawLayer takes one layer number, and both are 32-bit integers.
// The number 3 read as a mask has bits 0 and 1 set, whereas bit 3 alone is 1 << 3 = 8.
void MIRNEngine_DrawLayerMultiple(uint32_t layerMask, bool resetRenderState);
// Here the caller names the view and gets a result back. view, layerMask and flags have the same
// underlying type, so their order needs care.
bool MIRNEngine_TryDrawLayerMultiple(MIRNEngine_DrawViewType view, uint32_t layerMask, uint32_t flags);
void MIRNEngine_DrawProjection();
bool MIRNEngine_TryDrawProjection(MIRNEngine_DrawViewType view, uint32_t flags);
void MIRNEngine_DrawSingle(MIRNEngine_Instance* instance, bool resetRenderState);
void MIRNEngine_SetDepthSortEnable(MIRNEngine_DrawLayerType layer, bool enable);
void MIRNEngine_SetLightUpdateIntervalFrame(uint32_t directional, uint32_t environment);
void MIRNEngine_SetInputEventParameter(MIRNEngine_DrawViewType view, float value);
void MIRNEngine_SendEvent(const MIRN_EventData& event);

// Data
MIRNEngine_Data* MIRNEngine_CreateData_FromFile(const char* path, void* user, const char* sourceFile, int line,
                                                const char* function);
// A non-null handle does not yet mean that the package was read: ask MIRNEngine_IsLoadedData and
// MIRNEngine_IsLoadError. user is the host's own pointer, handed on to its callbacks and never
// read as a texture accessor.
MIRNEngine_Data* MIRNEngine_CreateData_FromFile_Async(const char* path, void* user, const char* sourceFile, int line,
                                                      const char* function);
MIRNEngine_Data* MIRNEngine_CreateData_FromMemory(const char* name, void* image, uint32_t size, bool copy,
                                                  MIRNEngine_NativeTexturePointerAccessor* accessor,
                                                  const char* sourceFile, int line, const char* function);
// ResourceLoader::Request shows what copy means for a queued load. With true the bytes are
// duplicated before the call returns and the duplicate is freed after the load; with false the
// caller's pointer itself is queued and never freed by the loader, so the image must stay alive
// until the load is over.
MIRNEngine_Data* MIRNEngine_CreateData_FromMemory_Async(const char* name, void* image, uint32_t size, bool copy,
                                                        MIRNEngine_NativeTexturePointerAccessor* accessor,
                                                        const char* sourceFile, int line, const char* function);
MIRNEngine_Data* MIRNEngine_FindData(const char* name);
void MIRNEngine_DeleteData(MIRNEngine_Data* data);
bool MIRNEngine_IsLoadedData(MIRNEngine_Data* data);
bool MIRNEngine_IsLoadError(MIRNEngine_Data* data);
int MIRNEngine_GetTotalLife(MIRNEngine_Data* data);
int MIRNEngine_GetTriggerLife(MIRNEngine_Data* data, int trigger);
int MIRNEngine_GetTriggerValid(MIRNEngine_Data* data);
int MIRNEngine_GetBinderValid(MIRNEngine_Data* data);
uint32_t MIRNEngine_GetTextureResourceTable(void* image, uint32_t size, const char** names);

// Instances
MIRNEngine_Instance* MIRNEngine_CreateInstance(MIRNEngine_Data* data,
                                               const MIRNEngine_InstanceCallbackParameters* callbacks, void* user,
                                               const char* sourceFile, int line, const char* function);
void MIRNEngine_DeleteInstance(MIRNEngine_Instance* instance);
void MIRNEngine_Play(MIRNEngine_Instance* instance, float speed, bool flag);
void MIRNEngine_Stop(MIRNEngine_Instance* instance);
void MIRNEngine_Pause(MIRNEngine_Instance* instance);
bool MIRNEngine_IsPlaying(MIRNEngine_Instance* instance);
void MIRNEngine_KickTrigger(MIRNEngine_Instance* instance, int trigger);
void MIRNEngine_SetTransform(MIRNEngine_Instance* instance, const float* matrix);
// Writes through matrix, which must be as large as the array given to MIRNEngine_SetTransform. A
// null instance leaves the buffer as it was, so fill it beforehand if it is read regardless.
void MIRNEngine_GetTransform(MIRNEngine_Instance* instance, float* matrix);
void MIRNEngine_SetModulateColor(MIRNEngine_Instance* instance, float r, float g, float b);
void MIRNEngine_SetModulateAlpha(MIRNEngine_Instance* instance, float a);
void MIRNEngine_SetSpeed(MIRNEngine_Instance* instance, float speed);
void MIRNEngine_SetStartFrame(MIRNEngine_Instance* instance, int frame);
void MIRNEngine_SetSoftParticleOffset(MIRNEngine_Instance* instance, float value);
void MIRNEngine_SetDepthBiasOffset(MIRNEngine_Instance* instance, float value);
void MIRNEngine_SetDepthBiasScale(MIRNEngine_Instance* instance, float value);
void MIRNEngine_SetFogInfluence(MIRNEngine_Instance* instance, float value);
void MIRNEngine_SetDrawLayer(MIRNEngine_Instance* instance, MIRNEngine_DrawLayerType layer);
// The priority is eight bits wide: 0 to 255 fit, and an int of 256 passed here arrives as 0.
void MIRNEngine_SetDrawPriority(MIRNEngine_Instance* instance, uint8_t priority);
void MIRNEngine_SetDrawableView(MIRNEngine_Instance* instance, MIRNEngine_DrawViewType view, bool enable);
void MIRNEngine_SetDrawableFlag(MIRNEngine_Instance* instance, uint32_t flags);
void MIRNEngine_SetShow(MIRNEngine_Instance* instance, uint32_t bit, bool show);
void MIRNEngine_SetUpdateStopAtHide(MIRNEngine_Instance* instance, bool enable);
// center binds only to an array of exactly three floats; a float pointer does not compile. With a
// null instance none of the three outputs is written, so initialise them first.
void MIRNEngine_GetViewCullingBoundingSphere(MIRNEngine_Instance* instance, bool& enabled, float (&center)[3],
                                             float& radius);
// Takes no centre, unlike the getter: only the switch and the radius can be changed here.
void MIRNEngine_SetViewCullingBoundingSphere(MIRNEngine_Instance* instance, bool enable, float radius);
void MIRNEngine_SetCallbackData(MIRNEngine_Instance* instance, int a, int b);
void MIRNEngine_SetUserData(MIRNEngine_Instance* instance, void* user);
void* MIRNEngine_GetUserData(MIRNEngine_Instance* instance);
// Once the engine has deleted an instance by itself, the host's handle is stale rather than null,
// so it must not be passed to any function again.
void MIRNEngine_SetAutoDelete(MIRNEngine_Instance* instance, bool enable);
void MIRNEngine_SetLabelTexture(MIRNEngine_Instance* instance, const char* label, MIRNEngine_TextureInterface* texture);
bool MIRNEngine_IsLoadedInstance(MIRNEngine_Instance* instance);
bool MIRNEngine_IsLoadErrorInstance(MIRNEngine_Instance* instance);
int MIRNEngine_GetUsingSystemMemory(MIRNEngine_Instance* instance);
int MIRNEngine_GetUsingVideoMemory(MIRNEngine_Instance* instance);

// Textures, memory and device
MIRNEngine_TextureInterface* MIRNEngine_CreateTextureDirect(void* nativeTexture, uint32_t surfaceCount);
MIRNEngine_TextureInterface* MIRNEngine_CreateTexture(void* image, uint32_t size);
void MIRNEngine_ReleaseTexture(MIRNEngine_TextureInterface* texture);
// Not needed before returning a texture from the create callback, as LoadTexture adds the engine's
// reference itself. Each extra reference taken here needs its own MIRNEngine_ReleaseTexture.
void MIRNEngine_AddReferenceTexture(MIRNEngine_TextureInterface* texture);
// In memory mode 0 the result lies inside the host's own block, so it must go back through
// MIRNEngine_Deallocate and never through free.
void* MIRNEngine_Allocate(uint32_t size, const char* sourceFile, uint32_t line);
void MIRNEngine_Deallocate(void* p);
void* MIRNEngine_MemoryAllocate(uint32_t size, MIRNEngine_MemoryAllocationType type, const char* label,
                                const char* sourceFile, uint32_t line);
void MIRNEngine_MemoryDeallocate(void* p);
uint32_t MIRNEngine_GetAllocatedSize();
MIRNEngine::GraphicsDeviceBase* MIRNEngine_GetGraphicsDevice();
void MIRNEngine_GetGPUResourceMemory(int* out);
void MIRNEngine_OnLostDevice();
void MIRNEngine_OnResetDevice();
void MIRNEngine_BackupState();
void MIRNEngine_RestoreState();
void MIRNEngine_SetReversedCullFace(bool reversed);

// Callbacks, settings, loader, profile and editor link
void MIRNEngine_RegisterSoundCallback(MIRNEngine_OnLoadSoundCallback load, MIRNEngine_OnUnloadSoundCallback unload,
                                      MIRNEngine_OnPlaySoundCallback play, MIRNEngine_OnStopSoundCallback stop);
// The two belong together: the handle that request stores is what release is given. Since a result
// may still be pending when request returns, its record must outlive that call and cannot be a
// local variable of the callback.
void MIRNEngine_RegisterCollisionCallback(MIRNEngine_RequestCollisionCheckCallback request,
                                          MIRNEngine_ReleaseCollisionCheckCallback release);
void MIRNEngine_UnitPositionNotificationCallback(MIRNEngine_UnitPositionNotificationProc callback);
void MIRNEngine_SetLowSpecMode(bool enable);
bool MIRNEngine_GetLowSpecMode();
void MIRNEngine_SetDistanceFadeEnable(bool enable);
bool MIRNEngine_GetDistanceFadeEnable();
const char* MIRNEngine_GetRevisionInformation();
bool MIRNEngine_UpdateResourceLoader();
uint32_t MIRNEngine_GetResourceLoaderQueueCount();
void MIRNEngine_GetProfileInfo(MIRN_ProfileInfo* info);
void MIRNEngine_GetProfileString(char* buffer, uint32_t size);
// The eight trailing integers have neither names nor defaults, so each call must pass all of them.
void MIRNEngine_DrawDebugInfo(MIRNEngine_DebugDrawType type, bool enable, int, int, int, int, int, int, int, int);
void MIRNEngine_StartCommunicator(uint16_t port);
bool MIRNEngine_IsConnectedFromEditor();
const char* MIRNEngine_GetRuntimeConnectedFileName();
void MIRNEngine_FlushCommunicatorCache();

namespace MIRNEngine {

// Callback slots: they start null and keep their values across shutdown.
#define MIRN_CALLBACK_SLOTS(X)                                                \
    X(OnLoadBinaryCallbackProc, MIRNEngine_OnLoadBinaryCallback)              \
    X(OnCreateTextureCallbackProc, MIRNEngine_OnCreateTextureCallback)        \
    X(OnLoadTextureCallbackProc, MIRNEngine_OnLoadTextureCallback)            \
    X(OnCreateReferenceVfxCallbackProc, MIRNEngine_OnCreateReferenceVfxCallback) \
    X(OnLoadReferenceVfxCallbackProc, MIRNEngine_OnLoadReferenceVfxCallback)  \
    X(OnLoadSoundCallbackProc, MIRNEngine_OnLoadSoundCallback)                \
    X(OnUnloadSoundCallbackProc, MIRNEngine_OnUnloadSoundCallback)            \
    X(OnPlaySoundCallbackProc, MIRNEngine_OnPlaySoundCallback)                \
    X(OnStopSoundCallbackProc, MIRNEngine_OnStopSoundCallback)                \
    X(RequestCollisionCheckProc, MIRNEngine_RequestCollisionCheckCallback)    \
    X(ReleaseCollisionCheckProc, MIRNEngine_ReleaseCollisionCheckCallback)    \
    X(UnitPositionNotificationProc, MIRNEngine_UnitPositionNotificationProc)
// For example, the OnLoadSoundCallbackProc row becomes SetOnLoadSoundCallbackProc(proc) and
// GetOnLoadSoundCallbackProc().
#define MIRN_DECLARE_SLOT(name, type) \
    void Set##name(type proc);        \
    type Get##name();
// Only the helper macro is undefined afterwards. The list itself stays available, so another
// source can expand it with a different macro and stay in step when a row is added.
MIRN_CALLBACK_SLOTS(MIRN_DECLARE_SLOT)
#undef MIRN_DECLARE_SLOT

// For tests and the host: whether the engine is in 2D mode, and its 2D matrices.
bool Is2DMode();
const float* Get2DProjectionMatrix();
const float* Get2DViewMatrix();

// For the host: the random seed of the engine's next starts, fixed so that
// its shots repeat, or (fixed false) the clock's second, as the game has it.
// Kept across shutdown, like the callback slots.
void SetFixedRandomSeed(bool fixed, uint32_t seed);
bool GetFixedRandomSeed(uint32_t* seed);  // false: the clock's

}  // namespace MIRNEngine
