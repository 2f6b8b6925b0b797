/*
 * Brings the effect core up and down and owns the memory it runs on. Initialize stores the
 * application's callbacks, checks the parameters, sets up the two fixed memory areas and the
 * renderer, then has Engine::Initialize build the work data with its object, instance, layer and
 * sort tables. Those tables come from the application's allocator, while InstanceAllocator and
 * CacheAllocator hand out pieces of areas the application supplied. A failed set-up may leave part
 * of this in place, and Uninitialize takes down whatever exists, instances first and the memory
 * areas last.
 */
#include "Core/Engine/Engine.h"

#include <cmath>
#include <cstring>

#include "Core/Engine/Renderer/Renderer.h"

namespace MIRNCore {
namespace {
const char kSourceFile[] = "../../../Source/Core/Engine/Engine";

// The count is widened before the multiplication, so with a 64-bit size_t a huge table shows its
// true size and Allocate refuses it instead of receiving a wrapped, small one. The storage is not
// cleared.
template <typename T>
T* AllocateArray(uint32_t count, const char* label) {
    return static_cast<T*>(GlobalWork::Allocate(size_t(count) * sizeof(T), label));
}

// Reports only the first failed row, so the order of the table decides which message the
// application sees. The job processor is not in it; Engine::Initialize tests that one.
bool CheckParameter(const EngineInitializeParameter& p) {
    struct Check {
        bool failed;
        const char* text;
    };
    const Check checks[] = {
        {p.pAllocator_Alloc == nullptr, "EngineInitializeParameter::pAllocator_Alloc is null.\n"},
        {p.pAllocator_Free == nullptr, "EngineInitializeParameter::pAllocator_Free is null.\n"},
        {p.pLightListenner == nullptr, "InitializeParameter::pLightListenner is null.\n"},
        {p.ObjectMaxCount == 0, "InitializeParameter::ObjectMaxCount is 0.\n"},
        {p.InstanceMaxCount == 0, "InitializeParameter::InstanceMaxCount is 0.\n"},
        {p.CacheBufferMemory == nullptr, "InitializeParameter::CacheBufferMemory is null.\n"},
        {p.CacheBufferMemorySize < 1024, "InitializeParameter::CacheBufferMemory is less than 1024 bytes.\n"},
        {p.UnitInstanceMemory == nullptr, "InitializeParameter::UnitInstanceMemory is null.\n"},
        {p.UnitInstanceMemorySize < 262144,
         "InitializeParameter::UnitInstanceMemory is less than 256 * 1024 bytes.\n"},
        {p.RenderCommandBufferMemory == nullptr, "InitializeParameter::RenderCommandBufferMemory is null.\n"},
        {p.RenderCommandBufferMemorySize < 1024,
         "InitializeParameter::RenderCommandBufferMemory is less than 1024 bytes.\n"},
        {p.pDevice == nullptr, "InitializeParameter::pDevice is null.\n"},
    };
    for (const Check& c : checks) {
        if (c.failed) {
            GlobalWork::Message(c.text);
            return false;
        }
    }
    return true;
}

// Chains every entry to the next; the slot index is the position.
template <typename H>
void ChainTable(H* table, uint32_t count) {
    // Clearing comes first, since it would wipe the links. Three entries end up as 0 to 1 to 2 to
    // null, and the head of the table then serves as the head of the free list.
    std::memset(static_cast<void*>(table), 0, size_t(count) * sizeof(H));
    for (uint32_t i = 0; i < count; ++i) {
        table[i].m_SlotIndex = i;
        table[i].m_pNext = i + 1 < count ? &table[i + 1] : nullptr;
    }
}

// Recursive, so a thread that already holds the lock can take it again without blocking itself.
// The attribute object is needed only while the mutex is made.
void InitRecursiveMutex(pthread_mutex_t& m) {
    pthread_mutexattr_t attr;
    pthread_mutexattr_init(&attr);
    pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(&m, &attr);
    pthread_mutexattr_destroy(&attr);
}

// Frees every table of the work data that exists; tables not yet made are null.
void ReleaseTables(Engine::WorkData& w) {
    // Relies on the work data having been zeroed before the first table was made, which is what
    // lets it run after a set-up that stopped halfway. Each pointer is cleared once its table is
    // freed.
    for (Engine::LayerList& list : w.layerLists) {
        GlobalWork::Free(list.items);
        list.items = nullptr;
    }
    GlobalWork::Free(w.projectionItems);
    w.projectionItems = nullptr;
    GlobalWork::Free(w.sortObjects);
    w.sortObjects = nullptr;
    GlobalWork::Free(w.instanceTable);
    w.instanceTable = nullptr;
    GlobalWork::Free(w.objectTable);
    w.objectTable = nullptr;
    for (float*& table : w.circlePointTables) {
        GlobalWork::Free(table);
        table = nullptr;
    }
}

}  // namespace

AllocateProc GlobalWork::m_AllocateProc = nullptr;
DeallocateProc GlobalWork::m_DeallocateProc = nullptr;
CheckMemoryProc GlobalWork::m_CheckProc = nullptr;
ErrorMessageProc GlobalWork::m_ErrorMessage = nullptr;

// The application's callback takes a 32-bit size, so a larger request gives null rather than a
// truncated block. File and line are the same for every caller; the label tells requests apart.
void* GlobalWork::Allocate(size_t size, const char* label) {
    if (m_AllocateProc == nullptr || size > 0xFFFFFFFFu) return nullptr;
    return m_AllocateProc(uint32_t(size), eMemoryAllocationType_Normal, kSourceFile, __LINE__, label);
}

void GlobalWork::Free(void* p) {
    if (p != nullptr && m_DeallocateProc != nullptr) m_DeallocateProc(p);
}

void GlobalWork::Message(const char* text) {
    if (m_ErrorMessage != nullptr) m_ErrorMessage(text);
}

uint8_t* InstanceAllocator::m_pBlockBuffer = nullptr;
uint32_t InstanceAllocator::m_BlockCount = 0;
// 0xFFFFFFFF ends the free list. It is never below the block count, so one comparison in Allocate
// covers both an empty list and an area that was not set up.
uint32_t InstanceAllocator::m_FreeBlockNo = 0xFFFFFFFFu;
uint32_t InstanceAllocator::m_UseBlockCount = 0;

void InstanceAllocator::Initialize(void* area, uint32_t size) {
    m_pBlockBuffer = static_cast<uint8_t*>(area);
    m_BlockCount = area != nullptr ? size / kInstanceBlockSize : 0;
    m_FreeBlockNo = m_BlockCount > 0 ? 0 : 0xFFFFFFFFu;
    m_UseBlockCount = 0;
    // The free list lives inside the free blocks: the first four bytes of each hold the number of
    // the next. With three blocks they hold 1, 2 and 0xFFFFFFFF. Bytes left over after the last
    // whole block stay unused.
    for (uint32_t i = 0; i < m_BlockCount; ++i) {
        const uint32_t next = i + 1 < m_BlockCount ? i + 1 : 0xFFFFFFFFu;
        std::memcpy(m_pBlockBuffer + size_t(i) * kInstanceBlockSize, &next, sizeof next);
    }
}

// The requested size is ignored and every caller gets one whole block, so nothing larger than
// kInstanceBlockSize may be placed in it.
void* InstanceAllocator::Allocate(uint32_t) {
    if (m_FreeBlockNo >= m_BlockCount) return nullptr;
    uint8_t* block = m_pBlockBuffer + size_t(m_FreeBlockNo) * kInstanceBlockSize;
    // The link has to be read now, before the caller writes over it.
    std::memcpy(&m_FreeBlockNo, block, sizeof m_FreeBlockNo);
    ++m_UseBlockCount;
    return block;
}

// Takes only blocks that Allocate handed out. The block becomes the new head, so the next Allocate
// returns it again.
void InstanceAllocator::Deallocate(void* block) {
    if (block == nullptr) return;
    const uint32_t b = uint32_t((static_cast<uint8_t*>(block) - m_pBlockBuffer) / kInstanceBlockSize);
    // This overwrites the first bytes of the block, so its contents must be finished with by now.
    std::memcpy(block, &m_FreeBlockNo, sizeof m_FreeBlockNo);
    m_FreeBlockNo = b;
    --m_UseBlockCount;
}

uint8_t* CacheAllocator::m_pBuffer[2] = {nullptr, nullptr};
std::atomic<uint32_t> CacheAllocator::m_UseBytes[2];
uint32_t CacheAllocator::m_MaxBytes = 0;
uint32_t CacheAllocator::m_Page = 0;

void CacheAllocator::Initialize(void* area, uint32_t size) {
    // Half the area for each page, rounded down to 16 bytes so that the second page starts with
    // the same 16-byte alignment as the first: 1030 bytes give 515, then 512.
    m_MaxBytes = (size / 2) & ~15u;
    m_pBuffer[0] = static_cast<uint8_t*>(area);
    m_pBuffer[1] = area != nullptr ? m_pBuffer[0] + m_MaxBytes : nullptr;
    m_UseBytes[0] = 0;
    m_UseBytes[1] = 0;
    m_Page = 0;
}

// Only the page being switched to is emptied. What was allocated just before the flip stays intact
// until the next one, so a pointer from here lives through one flip but not two.
void CacheAllocator::FlipPage() {
    m_Page = 1 - m_Page;
    m_UseBytes[m_Page] = 0;
}

void* CacheAllocator::Allocate(uint32_t bytes) {
    const uint32_t page = m_Page;
    // The atomic add reserves a separate range for each thread without a lock. A request that does
    // not fit still moves the counter: with 512 bytes and 500 used, asking for 32 fails and leaves
    // 532, so even a request for 8 then fails until the page is emptied.
    const uint64_t offset = m_UseBytes[page].fetch_add(bytes, std::memory_order_seq_cst);
    // The sum is taken in 64 bits, so a large request cannot wrap round and appear to fit.
    if (offset + bytes > m_MaxBytes) return nullptr;
    if (m_pBuffer[page] == nullptr) return nullptr;
    return m_pBuffer[page] + offset;
}

void cloneMatrix3x4(Matrix3x4*& out, const Matrix3x4& source) {
    out = InstanceAllocator::New<Matrix3x4>(source);
}

Mutex::Mutex() { InitRecursiveMutex(m_Mutex); }
Mutex::~Mutex() { pthread_mutex_destroy(&m_Mutex); }

Engine::WorkData* Engine::m_pWorkData = nullptr;

bool Engine::Initialize(const EngineInitializeParameter& p) {
    if (p.pJobProcessor == nullptr) {
        GlobalWork::Message("pJobProcessor is null!!!\n");
        return false;
    }
    void* block = GlobalWork::Allocate(sizeof(WorkData), "Engine.WorkData");
    if (block == nullptr) {
        GlobalWork::Message("Failed to allocate WorkData.\n");
        return false;
    }
    // Zeroing makes every table pointer and list head null, which ReleaseTables and Uninitialize
    // count on.
    std::memset(block, 0, sizeof(WorkData));
    WorkData* w = static_cast<WorkData*>(block);
    // Published before any table exists, so that Uninitialize can find the work data after a later
    // failure. Both mutexes follow at once because Uninitialize destroys them in any case.
    m_pWorkData = w;
    InitRecursiveMutex(w->objectMutex);
    InitRecursiveMutex(w->instanceMutex);
    ::new (&w->random) RandomGenerator();
    ::new (&w->perlin) PerlinNoise();
    for (uint8_t& enable : w->depthSortEnable) enable = 1;

    w->parameter = p;
    // A limit of 0 stands for the default, not for no catching up.
    if (w->parameter.CatchUpFrameLimit == 0) w->parameter.CatchUpFrameLimit = kDefaultCatchUpFrameLimit;
    w->random.SetEngineSeed(p.RandomSeed);
    w->directionalLightInterval = 1;
    w->environmentLightInterval = 1;
    w->perlin.CreateTable(0x0F0F0F0Fu);

    // Every table is checked: a failure leaves what exists for Uninitialize.
    for (uint32_t n = kCircleTableFirst; n <= kCircleTableLast; ++n) {
        // One point more than the circle has segments, two floats each: the last repeats the
        // first, so a strip closes without wrapping its index. For n = 4 that is 10 floats.
        float* table = AllocateArray<float>((n + 1) * 2, "CirclePointTable");
        if (table == nullptr) return false;
        w->circlePointTables[n - kCircleTableFirst] = table;
        const float step = kTwoPi * (1.0f / float(n));
        for (uint32_t i = 0; i <= n; ++i) {
            const float theta = float(i) * step;
            // Sine goes first, then cosine. With n = 4, point 0 is (0, 1) and point 1 is about (1,
            // 0).
            table[i * 2] = std::sin(theta);
            table[i * 2 + 1] = std::cos(theta);
        }
    }
    w->objectTable = AllocateArray<ObjectHolder>(p.ObjectMaxCount, "ObjectMemory");
    if (w->objectTable == nullptr) return false;
    ChainTable(w->objectTable, p.ObjectMaxCount);
    w->objectFreeList = w->objectTable;

    w->instanceTable = AllocateArray<InstanceHolder>(p.InstanceMaxCount, "InstanceMemory");
    if (w->instanceTable == nullptr) return false;
    ChainTable(w->instanceTable, p.InstanceMaxCount);
    w->instanceFreeList = w->instanceTable;

    for (LayerList& list : w->layerLists) {
        // Each list has room for every instance, so a layer cannot overflow even when all of them
        // land in it.
        list.items = AllocateArray<InstanceHolder*>(p.InstanceMaxCount, "DrawLayerParameter");
        if (list.items == nullptr) return false;
    }
    w->projectionItems = AllocateArray<InstanceHolder*>(p.InstanceMaxCount, "DrawLayerParameter");
    if (w->projectionItems == nullptr) return false;
    w->sortObjects = AllocateArray<InstanceSortObject>(p.InstanceMaxCount, "DrawLayerParameter");
    if (w->sortObjects == nullptr) return false;

    for (uint32_t k = 0; k < 2; ++k) w->applicationTextures[k] = p.pDevice->GetApplicationTexture(eApplicationTextureType(k));
    if (!InitializeInternalResources()) return false;

    w->distanceFadeEnable = 1;
    // Kept squared, so a limit of 50 is stored as 2500 and must be compared with squared
    // distances. The application's own parameter is not changed.
    w->parameter.DistanceCullingLimit = p.DistanceCullingLimit * p.DistanceCullingLimit;
    return true;
}

bool Engine::InitializeInternalResources() { return Renderer::InitializeInternalResources(); }
void Engine::OnDeviceLostEvent() { Renderer::OnDeviceLostEvent(); }
void Engine::OnDeviceRestoreEvent() { Renderer::OnDeviceRestoreEvent(); }

const float* Engine::GetCirclePointTable(uint32_t n) {
    // Null for a segment count outside the prepared range, or before the work data exists.
    if (m_pWorkData == nullptr || n < kCircleTableFirst || n > kCircleTableLast) return nullptr;
    return m_pWorkData->circlePointTables[n - kCircleTableFirst];
}

bool Initialize(const EngineInitializeParameter& p) {
    // The callbacks are stored before the check, because the check reports through the message
    // callback.
    GlobalWork::m_AllocateProc = p.pAllocator_Alloc;
    GlobalWork::m_DeallocateProc = p.pAllocator_Free;
    GlobalWork::m_CheckProc = p.pAllocator_Check;
    GlobalWork::m_ErrorMessage = p.pErrorMessage;
    if (!CheckParameter(p)) return false;
    // Both areas are ready before the renderer starts, and the renderer before Engine::Initialize,
    // which calls on it for the internal resources.
    CacheAllocator::Initialize(p.CacheBufferMemory, p.CacheBufferMemorySize);
    InstanceAllocator::Initialize(p.UnitInstanceMemory, p.UnitInstanceMemorySize);
    if (!Renderer::Initialize(p)) return false;
    return Engine::Initialize(p);
}

void Uninitialize() {
    Engine::WorkData* w = Engine::m_pWorkData;
    if (w != nullptr) {
        // Every instance goes, with its tree and its object reference.
        while (w->instanceUsedFirst != nullptr) Engine::DeleteInstance(w->instanceUsedFirst);
        // Objects still loaded go with the core: their packages hold
        // textures and buffers of the device.
        while (w->objectUsedFirst != nullptr) {
            // Whatever references remain, the count is set to 1 so that a single delete drops the
            // last one. The loop ends only because that call takes the object off the used list.
            w->objectUsedFirst->m_ReferenceCount = 1;
            Engine::DeleteDataObject(w->objectUsedFirst);
        }
        // The used lists walked above run through entries of these tables, so the tables can go
        // only after both loops. The mutexes lie inside the work data and are destroyed before its
        // block is freed.
        ReleaseTables(*w);
        pthread_mutex_destroy(&w->instanceMutex);
        pthread_mutex_destroy(&w->objectMutex);
        GlobalWork::Free(w);
        Engine::m_pWorkData = nullptr;
    }
    // Runs even without work data, which covers a set-up that failed before Engine::Initialize. It
    // follows the loops because the packages deleted there still hold device resources.
    Renderer::Uninitialize();
    CacheAllocator::Uninitialize();
    InstanceAllocator::Uninitialize();
}

bool InitializeInternalResources() { return Renderer::InitializeInternalResources(); }
void SetupDraw() { Renderer::ResetDrawStatus(); }
void OnDeviceLostEvent() { Renderer::OnDeviceLostEvent(); }
void OnDeviceRestoreEvent() { Renderer::OnDeviceRestoreEvent(); }

}  // namespace MIRNCore
