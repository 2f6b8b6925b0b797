#pragma once
// The effects core's start-up, its two memory pools and its one state block.
// Everything the core keeps lives in Engine::m_pWorkData; the pools sit over
// areas the host owns and outlive the core's state.
#include <pthread.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>

#include "Core/Engine/Graphics/GraphicsDevice.h"
#include "Core/Engine/JobProcessor.h"
#include "Core/Engine/LightListenner.h"
#include "Core/Engine/Math/Math.h"
#include "Core/Engine/Math/Noise.h"
#include "Core/Engine/Math/Random.h"
#include "Core/Engine/Memory.h"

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
};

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
using InstancePoolTypeList = InstancePoolTypes<Matrix3x4>;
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

// Least form: holds its table slot and links now, not yet a loaded object.
struct ObjectHolder {
    uint32_t m_SlotIndex;
    uint32_t m_Serial;
    uint32_t m_ReferenceCount;
    ObjectHolder* m_pPrev;
    ObjectHolder* m_pNext;
};

enum eInstanceState : uint32_t {
    eInstanceState_Free = 0,
    eInstanceState_Used = 1,
    eInstanceState_DeleteRequested = 2,
};

// Least form: holds its table slot, state and links now, not yet a playing instance.
struct InstanceHolder {
    uint32_t m_SlotIndex;
    uint32_t m_Serial;
    eInstanceState m_State;
    ObjectHolder* m_pObject;
    InstanceHolder* m_pPrev;
    InstanceHolder* m_pNext;
};

struct InstanceSortObject {
    InstanceHolder* m_pInstance;
    float m_Depth;
    uint32_t m_Priority;
};
static_assert(sizeof(InstanceSortObject) == 16, "one sort entry is 16 bytes");

// Least form: the registration count and pointer of the engine's input
// state now, not yet its event queue.
struct InputState {
    uint32_t m_RegistrationCount;
    uint32_t m_EventCount;
    float m_PointerX, m_PointerY;
    uint8_t m_PointerDown;
};

constexpr uint32_t kDrawLayerCount = 16;
constexpr uint32_t kCircleTableFirst = 3;
constexpr uint32_t kCircleTableLast = 64;
constexpr uint32_t kCircleTableCount = kCircleTableLast - kCircleTableFirst + 1;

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

    static WorkData* m_pWorkData;
};

bool Initialize(const EngineInitializeParameter& p);
void Uninitialize();
bool InitializeInternalResources();
void SetupDraw();
void OnDeviceLostEvent();
void OnDeviceRestoreEvent();

}  // namespace MIRNCore
