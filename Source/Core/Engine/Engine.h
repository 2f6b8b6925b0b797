#pragma once
// The effects core's start-up, its two memory pools and its one state block.
// Everything the core keeps lives in Engine::m_pWorkData; the pools sit over
// areas the host owns and outlive the core's state.
#include <pthread.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>

#include "Core/Engine/Effector/EffectorUnit.h"
#include "Core/Engine/Emitter/DelayEmitterUnit.h"
#include "Core/Engine/Emitter/ConeEmitterUnit.h"
#include "Core/Engine/Emitter/DiskEmitterUnit.h"
#include "Core/Engine/Emitter/EmitterUnit.h"
#include "Core/Engine/Emitter/ModelEmitterUnit.h"
#include "Core/Engine/Emitter/PointEmitterUnit.h"
#include "Core/Engine/Graphics/GraphicsDevice.h"
#include "Core/Engine/Instance/BinderInstance.h"
#include "Core/Engine/Instance/ClipInstance.h"
#include "Core/Engine/Instance/PackageInstance.h"
#include "Core/Engine/Instance/TimelineInstance.h"
#include "Core/Engine/Instance/UnitInstanceForParameterLink.h"
#include "Core/Engine/Instance/UnitInstanceImplement.h"
#include "Core/Engine/JobProcessor.h"
#include "Core/Engine/LightListenner.h"
#include "Core/Engine/Math/Math.h"
#include "Core/Engine/Math/Noise.h"
#include "Core/Engine/Math/Random.h"
#include "Core/Engine/Memory.h"
#include "Core/Engine/Particle/QuadParticleUnit.h"
#include "Core/Engine/Particle/SimpleParticleUnit.h"
#include "Core/Engine/Particle/TrailParticleUnit.h"
#include "Core/Engine/Object.h"

namespace MIRNCore {

struct FogParameter {
    uint32_t m_Words[4];
};

using FogParameterCallback = void (*)(FogParameter& out, const Vector3& worldPosition,
                                      const Vector3& cameraPosition, const Matrix4x4& view);
using ErrorMessageProc = void (*)(const char* text);

// The core's start-up record; the host fills it from its own record.
struct EngineInitializeParameter {
    void* UnitInstanceMemory;
    uint32_t UnitInstanceMemorySize;
    void* CacheBufferMemory;
    uint32_t CacheBufferMemorySize;
    void* RenderCommandBufferMemory;
    uint32_t RenderCommandBufferMemorySize;
    IGraphicsDevice* pDevice;
    ILightListenner* pLightListenner;
    IJobProcessor* pJobProcessor;
    uint32_t RandomSeed;  // 0 selects the fixed seed 87654321
    uint32_t ObjectMaxCount;
    uint32_t InstanceMaxCount;
    uint32_t VertexBufferSize;
    uint32_t VertexCacheSize;
    uint32_t IndexBufferSize;
    uint32_t IndexCacheSize;
    uint8_t DefaultCullingEnable;
    float DefaultCullingRadius;
    uint8_t DistanceCullingEnable;
    float DistanceCullingLimit;  // the engine keeps its square
    uint8_t ReverseDepthTest;
    uint8_t ReverseDepthSort;
    uint8_t RefreshScreenCopyPerPackage;
    uint8_t DisableDepthTest;
    AllocateProc pAllocator_Alloc;
    DeallocateProc pAllocator_Free;
    CheckMemoryProc pAllocator_Check;  // stored, never called
    ErrorMessageProc pErrorMessage;    // may be null: failures are then silent
    FogParameterCallback pFogParameterCallback;
    // Frames a skip to a later frame runs in one update, the rest in the
    // next ones; 0 selects kDefaultCatchUpFrameLimit.
    uint32_t CatchUpFrameLimit;
};
constexpr uint32_t kDefaultCatchUpFrameLimit = 600;

// Process-wide copies of the host's procedures; every core allocation goes
// through them.
struct GlobalWork {
    static AllocateProc m_AllocateProc;
    static DeallocateProc m_DeallocateProc;
    static CheckMemoryProc m_CheckProc;
    static ErrorMessageProc m_ErrorMessage;

    // Null when no procedure is installed or the host has no memory.
    static void* Allocate(size_t size, const char* label);
    static void Free(void* p);
    static void Message(const char* text);
};

// The types that take one block of the instance pool each. A type joins by
// being listed here, which raises the block size when it is the largest.
template <typename... T>
struct InstancePoolTypes {
    static constexpr size_t kLargest() {
        size_t largest = 0;
        ((largest = sizeof(T) > largest ? sizeof(T) : largest), ...);
        return largest;
    }
};
using InstancePoolTypeList = InstancePoolTypes<
    Matrix3x4, PackageInstance, PackageInstance::DrawListTable, TimelineInstance, DelayTimelineCreatorInstance,
    KillMassParticleEmissionClipInstance, RandomTriggerKickClipInstance, UnlockLoopPointClipInstance,
    KillAndFadeoutClipInstance, EventCallbackClipInstance, SkipToFrameClipInstance, ExitClipInstance,
    OnePointBinderInstance, TwoPointBinderInstance, TwoPointSplineBinderInstance,
    TwoPointSplineBinderInstance::RandomBlock,
    UnitInstanceImplement<0, 0, 0>, UnitInstanceImplement<0, 0, 1>, UnitInstanceImplement<0, 1, 0>,
    UnitInstanceImplement<0, 1, 1>, UnitInstanceImplement<0, 2, 0>, UnitInstanceImplement<0, 2, 1>,
    UnitInstanceImplement<1, 0, 0>, UnitInstanceImplement<1, 0, 1>, UnitInstanceImplement<1, 1, 0>,
    UnitInstanceImplement<1, 1, 1>, UnitInstanceImplement<1, 2, 0>, UnitInstanceImplement<1, 2, 1>,
    UnitInstanceImplement<2, 0, 0>, UnitInstanceImplement<2, 0, 1>, UnitInstanceImplement<2, 1, 0>,
    UnitInstanceImplement<2, 1, 1>, UnitInstanceImplement<2, 2, 0>, UnitInstanceImplement<2, 2, 1>,
    UnitInstanceImplement<3, 0, 0>, UnitInstanceImplement<3, 0, 1>, UnitInstanceImplement<3, 1, 0>,
    UnitInstanceImplement<3, 1, 1>, UnitInstanceImplement<3, 2, 0>, UnitInstanceImplement<3, 2, 1>,
    UnitInstanceWork, UnitCollisionWork, UnitChildVfxWork, DelayEmitterUnit, EmitterItemBlock, PointEmitterUnit, ConeEmitterUnit, DiskEmitterUnit,
    ModelEmitterUnit, SphereModelEmitterUnit, CylinderModelEmitterUnit, ConeModelEmitterUnit, BoxModelEmitterUnit,
    PlaneModelEmitterUnit, UnitInstanceForParameterLink,
    DirectionalLightEffectorUnit, AlphaLightEffectorUnit, ParticleDrawWork, SimpleParticleUnit,
    QuadParticleUnit<VertexShape<6>>, TrailParticleUnit_Axis1<VertexShape<6>>,
    TrailParticleUnit_Axis1<VertexShape<6>>::DrawParameter, TrailParticleUnit_Axis2<VertexShape<6>>,
    TrailParticleUnit_Axis2<VertexShape<6>>::DrawParameter>;
constexpr uint32_t kInstanceBlockSize = uint32_t((InstancePoolTypeList::kLargest() + 15) & ~size_t(15));

// Fixed-block pool over the host's unit-instance area; last freed, first
// handed out. Engine thread only.
class InstanceAllocator {
public:
    static void Initialize(void* area, uint32_t size);
    static void Uninitialize() {}
    // The size is not looked at: every request gets one whole block.
    static void* Allocate(uint32_t size);
    static void Deallocate(void* block);
    // One block constructed as T; null when the pool is empty.
    template <typename T, typename... Args>
    static T* New(Args&&... args) {
        static_assert(sizeof(T) <= kInstanceBlockSize, "list the type in InstancePoolTypeList");
        static_assert(alignof(T) <= 16, "blocks are 16-byte aligned when the area is");
        void* p = Allocate(uint32_t(sizeof(T)));
        return p != nullptr ? ::new (p) T(static_cast<Args&&>(args)...) : nullptr;
    }
    template <typename T>
    static void Delete(T* p) {
        if (p == nullptr) return;
        p->~T();
        Deallocate(p);
    }
    static uint32_t GetUseBlockCount() { return m_UseBlockCount; }
    static uint32_t GetMaxBlockCount() { return m_BlockCount; }
    static uint32_t GetUseBlockMemory() { return m_UseBlockCount * kInstanceBlockSize; }
    static uint32_t GetMaxBlockMemory() { return m_BlockCount * kInstanceBlockSize; }

    static uint8_t* m_pBlockBuffer;
    static uint32_t m_BlockCount;
    static uint32_t m_FreeBlockNo;  // 0xFFFFFFFF: none
    static uint32_t m_UseBlockCount;
};

// Two-page bump allocator for memory that lives one frame; the page flips
// at the start of each update, so memory stays valid across that frame's
// draws and the whole next frame.
class CacheAllocator {
public:
    static void Initialize(void* area, uint32_t size);
    static void Uninitialize() {}
    static void FlipPage();
    // Safe from worker threads. A request that does not fit fails and keeps
    // the counter advanced, so the rest of the frame fails too.
    static void* Allocate(uint32_t bytes);
    static uint32_t GetUseBytes() { return m_UseBytes[m_Page].load(); }
    static uint32_t GetMaxBytes() { return m_MaxBytes; }

    static uint8_t* m_pBuffer[2];
    static std::atomic<uint32_t> m_UseBytes[2];
    static uint32_t m_MaxBytes;
    static uint32_t m_Page;
};

// Copies the matrix into one instance block; out is null when the pool is empty.
void cloneMatrix3x4(Matrix3x4*& out, const Matrix3x4& source);

class Mutex {
public:
    Mutex();
    ~Mutex();
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;
    void Lock() { pthread_mutex_lock(&m_Mutex); }
    void Unlock() { pthread_mutex_unlock(&m_Mutex); }

private:
    pthread_mutex_t m_Mutex;
};

namespace Runtime {
class Package;
}
namespace Interface {
class IParticle;
}
struct TextureState;
struct MassParticleParameter;
struct MassParticleInitializeItem;
struct ShaderCreationParameter;

constexpr uint32_t kTriggerCount = 32;
constexpr uint32_t kObjectNameLength = 47;

// One entry of the data-object table; all zero but the slot index when free.
struct ObjectHolder {
    uint32_t m_SlotIndex;
    uint32_t m_Serial;
    IObjectListenner* m_pListenner;
    Runtime::Package* m_pPackage;
    uint32_t m_TotalLife;
    uint32_t m_TriggerValid;
    uint32_t m_BinderValid;
    uint32_t m_TriggerLife[kTriggerCount];
    ObjectHolder* m_pPrev;
    ObjectHolder* m_pNext;  // also the free chain
    void* m_pDataBlock;
    uint32_t m_DataBlockSize;
    uint32_t m_VideoMemory;
    int32_t m_ReferenceCount;
    char m_Name[kObjectNameLength + 1];
};

enum eInstanceState : uint8_t {
    eInstanceState_Idle = 0,
    eInstanceState_StopRequested = 1,
    eInstanceState_Paused = 2,
    eInstanceState_Playing = 3,
    eInstanceState_PlayRequested = 4,
    eInstanceState_DeleteRequested = 5,
};

enum eInstanceFlag : uint8_t {
    eInstanceFlag_TransformDirty = 1 << 0,
    eInstanceFlag_ColorDirty = 1 << 1,
    eInstanceFlag_HasProjectionParticle = 1 << 2,
    eInstanceFlag_HasPolygonParticle = 1 << 3,
    eInstanceFlag_Loop = 1 << 4,
    eInstanceFlag_PausePending = 1 << 5,
    eInstanceFlag_DeleteOnStop = 1 << 6,
    eInstanceFlag_CullingEnabled = 1 << 7,
};
constexpr uint8_t kInstanceFlag2_StopUpdateAtHide = 1;
constexpr uint32_t kTriggerQueueSize = 8;

// One entry of the instance table; all zero but the slot index when free.
struct InstanceHolder {
    uint32_t m_SlotIndex;
    uint32_t m_Serial;
    float m_Transform[4][3];
    float m_ModulateColor[4];
    float m_WorldCullingCenter[3];
    float m_WorldCullingRadius;
    IInstanceListenner* m_pListenner;
    PackageInstance* m_pPackageInstance;
    ObjectHolder* m_pObject;
    InstanceHolder* m_pPrev;
    InstanceHolder* m_pNext;  // also the free chain
    float m_CullingRadius;
    float m_CullingCenter[3];
    float m_Life;
    float m_Speed;
    int32_t m_StartFrame;
    float m_SoftParticleOffset;
    float m_DepthBiasOffset;
    float m_DepthBiasScale;
    float m_FogInfluence;
    int32_t m_CallbackData[2];
    int32_t m_SkipToFrame;
    uint32_t m_DrawableFlags;
    eInstanceState m_State;
    uint8_t m_DrawLayer;
    uint8_t m_Flags;
    uint8_t m_Flags2;
    uint16_t m_DrawableViews;
    uint16_t m_Visibility;
    uint8_t m_DrawPriority;
    uint8_t m_TriggerQueue[kTriggerQueueSize];
    uint8_t m_TriggerQueueCount;
};

// Bits 0..15 the slot (layer draw) or draw layer (projection draw), 16..55
// the depth key, 56..63 255 - priority; one compare orders all three.
struct InstanceSortObject {
    InstanceHolder* m_pInstance;
    uint64_t m_Key;
    bool operator<(const InstanceSortObject& o) const { return m_Key < o.m_Key; }
};
static_assert(sizeof(InstanceSortObject) == 16, "one sort entry is 16 bytes");

// One input-enabled unit of this frame and its view depth.
struct InputEventData {
    float m_Depth;
    UnitInstance* m_pUnit;
};
constexpr int kInputRegistrationMax = 128;
constexpr int kInputEventQueueSize = 16;

// The engine's pointer input: this frame's registrations, the events sent
// since the last processing, the pointer, and the hovered and pressed units.
struct InputState {
    struct QueuedEvent {
        int32_t m_Type;
        uint16_t m_Code;
    };
    InputEventData m_Registrations[kInputRegistrationMax];
    QueuedEvent m_Events[kInputEventQueueSize];
    UnitInstance* m_pPressedUnit;
    UnitInstance* m_pHoveredUnit;
    int32_t m_EventCount;
    float m_PointerX, m_PointerY;  // normalised device coordinates
    float m_HitDistance;            // the farthest view depth a unit is hit at
    uint32_t m_InputView;           // the view whose set-up processes input
    uint8_t m_PointerValid;         // a pointer position has been sent
};

constexpr uint32_t kDrawLayerCount = 16;
constexpr uint32_t kCircleTableFirst = 3;
constexpr uint32_t kCircleTableLast = 64;
constexpr uint32_t kCircleTableCount = kCircleTableLast - kCircleTableFirst + 1;

struct EngineUpdateParameter;

class Engine {
public:
    struct LayerList {
        uint32_t count;
        InstanceHolder** items;
    };
    struct WorkData {
        EngineInitializeParameter parameter;
        pthread_mutex_t objectMutex;
        pthread_mutex_t instanceMutex;
        uint32_t objectCount;
        ObjectHolder* objectTable;
        ObjectHolder* objectFreeList;
        ObjectHolder* objectUsedFirst;
        ObjectHolder* objectUsedLast;
        uint32_t instanceCount;
        InstanceHolder* instanceTable;
        InstanceHolder* instanceFreeList;
        InstanceHolder* instanceUsedFirst;
        InstanceHolder* instanceUsedLast;
        uint32_t sortCount;
        InstanceSortObject* sortObjects;
        LayerList layerLists[kDrawLayerCount];
        uint32_t projectionCount;
        InstanceHolder** projectionItems;
        Frustum frustum;
        uint32_t instanceSerial, objectSerial;
        uint32_t directionalLightInterval, environmentLightInterval;
        RandomGenerator random;
        uint8_t lowSpecMode;
        uint8_t distanceFadeEnable;
        uint8_t depthSortEnable[kDrawLayerCount];
        ITexture* applicationTextures[2];
        float* circlePointTables[kCircleTableCount];  // (x, y) pairs
        InputState input;
        PerlinNoise perlin;
    };

    static bool Initialize(const EngineInitializeParameter& p);
    static bool InitializeInternalResources();
    static void OnDeviceLostEvent();
    static void OnDeviceRestoreEvent();

    // N + 1 points (sin, cos) of the unit circle split into N; null outside 3..64.
    static const float* GetCirclePointTable(uint32_t n);

    // A particle's eight texture layers at load: sampler words, the layers on
    // (enabledMask) and those resolved per frame (dynamicMask); the textures
    // of the other layers on come from the package.
    static void CreateTextureState(TextureState* states, uint8_t& dynamicMask, uint8_t& enabledMask,
                                   const Interface::IParticle* particle, const Interface::IPackage* package);
    // The start values of a mass particle's items, drawn from the engine's
    // generator: each group's leader is drawn, its followers copy it.
    static void InitializeMassParameter(MassParticleInitializeItem* items, int count, const Interface::IPackage* package,
                                        const MassParticleParameter& p);
    // The key of a particle's program, in its canonical form.
    static void CreateShaderCreationParameter(ShaderCreationParameter& out, const Interface::IPackage* package,
                                              const Interface::IParticle* particle);

    // The package loader: a complete package's handle, or {0, 0}.
    static Object CreateDataObject(void* data, uint32_t size, IObjectListenner* listener);
    // Drops one reference; at zero the object and its package go.
    static void DeleteDataObject(ObjectHolder* entry);
    // The live entry the handle names, else null.
    static ObjectHolder* GetObjectHolder(Object object);
    // DeleteDataObject under the object mutex for a handle that may be stale.
    static void ReleaseObjectReference(Object object);

    // The instance table: the live entry a handle names (DeleteRequested
    // counts as gone), and the state handlers the frame update runs.
    static InstanceHolder* GetInstanceHolder(Instance instance);
    static Instance CreateInstance(Object object, IInstanceListenner* listener);
    static void Play(InstanceHolder* entry);
    static void Stop(InstanceHolder* entry);
    static void DeleteInstance(InstanceHolder* entry);
    static void ApplyParameters(InstanceHolder* entry);
    // The frame: requests, then the playing steps and their update jobs,
    // then every tree's update-post.
    static void Update(const EngineUpdateParameter& parameter);
    static void DestroyTree(InstanceHolder* entry);

    // Drawing of the listed instances in the current view.
    static void DrawLayer(eDrawLayerType layer);
    static void DrawLayerMultiple(uint32_t layerMask);
    static void DrawProjection();
    // At the input view's set-up: the pointer ray through this frame's
    // units, nearest first, then the hover, press and release events.
    static void ExecuteInputEvent();
    // From a unit's update (any thread): the first 128 a frame are kept.
    static void RegisterInputEvent(UnitInstance* unit);
    static std::atomic<uint32_t> m_InputEventRegisterCount;

    // Nested loads of referenced effects stop at this depth.
    static constexpr uint32_t kReferenceDepthLimit = 8;

    static WorkData* m_pWorkData;
};

// The package loader and the data-object queries; invalid handles give 0
// (-1 for the memory queries) and change nothing.
Object CreateDataObject(void* data, uint32_t size, IObjectListenner* listener);
void DeleteDataObject(Object object);
void AddReferenceCount(Object object);
uint32_t GetTotalLife(Object object);
uint32_t GetTriggerValid(Object object);
uint32_t GetBinderValid(Object object);
// n in 1..32.
uint32_t GetTriggerLife(Object object, int n);
int32_t GetUsingSystemMemory(Object object);
int32_t GetUsingVideoMemory(Object object);
// The "TexR" names of a file image in file order (pointers into the image);
// names null just counts. The walk stops at a chunk that runs past the image
// or a name without its NUL.
uint32_t GetTextureResourceTable(const void* data, uint32_t size, const char** names);

bool Initialize(const EngineInitializeParameter& p);
void Uninitialize();
bool InitializeInternalResources();
void SetupDraw();
void OnDeviceLostEvent();
void OnDeviceRestoreEvent();

}  // namespace MIRNCore
