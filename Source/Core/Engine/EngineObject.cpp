// The data-object table: the package loader, references between objects and
// their release.
#include <cstring>
#include <new>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Runtime/Chunk.h"
#include "Core/Engine/Runtime/DataAllocator.h"
#include "Core/Engine/Runtime/Package.h"

namespace MIRNCore {
namespace {
using Runtime::Chunk;
using Runtime::ChunkWalker;
using Runtime::DataAllocator;
using Runtime::Tag;

// Both passes skip a "Pack" chunk until a "Guid" chunk starting with this word and a "Ver" chunk
// starting with kVersion have come before it, so those two must precede the package in the file.
constexpr uint32_t kMagic = Tag("MIRN");
constexpr uint32_t kVersion = 0x01010101u;

// Holds the object mutex for one scope. It is taken again while already held, as when
// DeleteDataObject calls GiveBackEntry, so the mutex has to be recursive. m_pWorkData must not be
// null here; the pointer is kept so that the unlock reaches the same mutex.
class ObjectLock {
public:
    ObjectLock() : m_pWork(Engine::m_pWorkData) { pthread_mutex_lock(&m_pWork->objectMutex); }
    ~ObjectLock() { pthread_mutex_unlock(&m_pWork->objectMutex); }

private:
    Engine::WorkData* m_pWork;
};

// The names whose references this thread is resolving, outermost first: a
// reference to one of them is a cycle (or a self-reference) and stays {0, 0}.
struct LoadsInProgress {
    uint32_t depth = 0;
    const char* names[Engine::kReferenceDepthLimit];
};
// Per thread, because a nested load runs inside the listener's GetReferenceVfx on the same thread;
// a load on another thread is no cycle.
thread_local LoadsInProgress t_Loads;

// "TL01".."TL32" -> 0..31, else -1.
int TriggerLifeIndex(uint32_t tag) {
    if ((tag >> 16) != ((uint32_t('T') << 8) | 'L')) return -1;
    const uint32_t a = (tag >> 8) & 0xFF, b = tag & 0xFF;
    if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
    // The first character sits in the tag's top byte. "TL07" gives a = '0', b = '7', n = 7 and
    // index 6; "TL00" gives n = 0 and so -1.
    const int n = int(a - '0') * 10 + int(b - '0');
    return n >= 1 && n <= int(kTriggerCount) ? n - 1 : -1;
}

// Size pass over the top level; 0 when there is no countable "Pack" or the
// image is malformed.
uint32_t CountNeedMemory(void* data, uint32_t size) {
    // CreateDataObject switches the allocator to counting first, so the offset returned at the end
    // is the block size LoadObject needs. What is counted here must match what the load pass
    // allocates, starting with the Package record.
    bool identity = false, version = false, package = false;
    ChunkWalker walk(data, size);
    Chunk c;
    while (walk.Next(c)) {
        if (c.tag == Tag("Guid")) {
            identity = c.size >= 4 && c.Word() == kMagic;
        } else if (c.tag == Tag("Ver")) {
            version = c.size >= 4 && c.Word() == kVersion;
        } else if (c.tag == Tag("Pack") && identity && version) {
            if (package) return 0;  // one package per file: a second would leak the first
            DataAllocator::Alloc(sizeof(Runtime::Package));
            if (!Runtime::Package::CalculateNeedMemorySize(c.payload, c.size)) return 0;
            package = true;
        }
    }
    if (walk.Malformed() || !package || DataAllocator::IsOverrun()) return 0;
    return DataAllocator::GetMemoryDataUseOffset();
}

// Moves the head of the free chain to the tail of the used list, which therefore stays in the
// order of taking. Null means that no entry is free.
ObjectHolder* TakeEntry(Engine::WorkData& w) {
    ObjectLock lock;
    ObjectHolder* e = w.objectFreeList;
    if (e == nullptr) return nullptr;
    w.objectFreeList = e->m_pNext;
    e->m_pNext = nullptr;
    e->m_pPrev = w.objectUsedLast;
    if (w.objectUsedLast != nullptr) w.objectUsedLast->m_pNext = e;
    else w.objectUsedFirst = e;
    w.objectUsedLast = e;
    e->m_ReferenceCount = 1;
    // Serial 0 marks the null handle, so the counter wraps from 0xFFFFFFFF to 1.
    w.objectSerial = w.objectSerial == 0xFFFFFFFFu ? 1 : w.objectSerial + 1;
    e->m_Serial = w.objectSerial;
    ++w.objectCount;
    return e;
}

// Unlinks the entry and returns it to the free chain, all zero but its slot.
void GiveBackEntry(Engine::WorkData& w, ObjectHolder* e) {
    ObjectLock lock;
    if (e->m_pPrev != nullptr) e->m_pPrev->m_pNext = e->m_pNext;
    else w.objectUsedFirst = e->m_pNext;
    if (e->m_pNext != nullptr) e->m_pNext->m_pPrev = e->m_pPrev;
    else w.objectUsedLast = e->m_pPrev;
    const uint32_t slot = e->m_SlotIndex;
    // Clearing the serial makes old handles to this slot fail in GetObjectHolder. The slot index
    // is saved first because handles are built from it and it must go on matching the table
    // position.
    std::memset(static_cast<void*>(e), 0, sizeof *e);
    e->m_SlotIndex = slot;
    e->m_pNext = w.objectFreeList;
    w.objectFreeList = e;
    if (w.objectCount > 0) --w.objectCount;
}

// Load pass; false leaves a package to destroy in *out when one was made.
bool LoadObject(ObjectHolder& e, void* data, uint32_t size, IObjectListenner* listener, Runtime::Package** out) {
    bool identity = false, version = false, textureIndexFlag = false;
    std::memset(e.m_TriggerLife, 0, sizeof e.m_TriggerLife);
    ChunkWalker walk(data, size);
    Chunk c;
    while (walk.Next(c)) {
        const int trigger = TriggerLifeIndex(c.tag);
        if (trigger >= 0) {
            e.m_TriggerLife[trigger] = c.Word();
            continue;
        }
        switch (c.tag) {
            case Tag("Guid"): identity = c.size >= 4 && c.Word() == kMagic; break;
            case Tag("Ver"): version = c.size >= 4 && c.Word() == kVersion; break;
            case Tag("Life"): e.m_TotalLife = c.Word(); break;
            case Tag("Trig"): e.m_TriggerValid = c.Word(); break;
            case Tag("Bind"): e.m_BinderValid = c.Word(); break;
            case Tag("Name"): {
                // n stops at the first zero byte, the chunk's end or kObjectNameLength, so m_Name
                // needs kObjectNameLength + 1 bytes. A size 8 payload of "fire" and four zeros
                // copies 4 bytes.
                uint32_t n = 0;
                while (n < kObjectNameLength && n < c.size && c.payload[n] != 0) ++n;
                std::memcpy(e.m_Name, c.payload, n);
                e.m_Name[n] = '\0';
                break;
            }
            case Tag("TexR"): textureIndexFlag = true; break;
            case Tag("Pack"):
                if (!identity || !version || *out != nullptr) break;
                *out = Runtime::NewRecord<Runtime::Package>();
                if (*out == nullptr) return false;
                if (!(*out)->LoadBinary(c.payload, c.size, listener, textureIndexFlag)) return false;
                break;
            default: break;
        }
    }
    return *out != nullptr && !walk.Malformed() && !DataAllocator::IsOverrun();
}

// Fills the package's reference handles. A live object of that name gains a count and is shared;
// otherwise the listener supplies one, and if it creates it on the spot this runs again one level
// deeper. If A refers to B and B back to A, B's pass sees names {A, B} and leaves its reference to
// A unset.
void ResolveReferences(Engine::WorkData& w, ObjectHolder& e, IObjectListenner* listener) {
    Runtime::Package* package = e.m_pPackage;
    if (t_Loads.depth >= Engine::kReferenceDepthLimit) return;  // too deep: the references stay {0, 0}
    t_Loads.names[t_Loads.depth++] = e.m_Name;
    for (uint32_t i = 0; i < package->GetReferenceCount(); ++i) {
        Runtime::Package::Reference& r = *package->GetReference(i);
        bool inProgress = false;
        for (uint32_t d = 0; d < t_Loads.depth; ++d) inProgress = inProgress || std::strcmp(t_Loads.names[d], r.m_pName) == 0;
        if (inProgress) continue;
        bool found = false;
        {
            // The lock ends with this block, before the listener is called. The count rises while
            // it is held, so another thread's DeleteDataObject cannot free the entry between the
            // match and the increment. With duplicate names the entry taken first wins.
            ObjectLock lock;
            for (ObjectHolder* o = w.objectUsedFirst; o != nullptr; o = o->m_pNext) {
                if (o == &e || o->m_pPackage == nullptr || std::strcmp(o->m_Name, r.m_pName) != 0) continue;
                ++o->m_ReferenceCount;
                r.m_Object = {o->m_SlotIndex, o->m_Serial};
                found = true;
                break;
            }
        }
        if (!found) r.m_Object = listener->GetReferenceVfx(r.m_pName);
    }
    --t_Loads.depth;
}

}  // namespace

// Counts the bytes first, then loads into one block of that size, and announces the object once
// its entry is complete. Every failure returns {0, 0}, a handle GetObjectHolder rejects.
Object Engine::CreateDataObject(void* data, uint32_t size, IObjectListenner* listener) {
    WorkData* w = m_pWorkData;
    if (w == nullptr || data == nullptr || size == 0) return {0, 0};

    DataAllocator::Lock();
    DataAllocator::EnableCalculateNeedMemorySize();
    const uint32_t need = CountNeedMemory(data, size);
    DataAllocator::DisableCalculateNeedMemorySize();
    DataAllocator::Unlock();
    if (need == 0) return {0, 0};

    ObjectHolder* e = TakeEntry(*w);
    if (e == nullptr) return {0, 0};
    e->m_pDataBlock =
        GlobalWork::m_AllocateProc != nullptr
            ? GlobalWork::m_AllocateProc(need, eMemoryAllocationType_Normal, "../../../Source/Core/Engine/Engine.Object", 217,
                                         "Runtime.Data")
            : nullptr;
    if (e->m_pDataBlock == nullptr) {
        GiveBackEntry(*w, e);  // no block: the entry must not stay taken
        return {0, 0};
    }
    e->m_DataBlockSize = need;

    DataAllocator::Lock();
    DataAllocator::Initialize(e->m_pDataBlock, need);
    IGraphicsDevice* device = w->parameter.pDevice;
    const uint32_t videoBefore = device != nullptr ? device->GetAllocatedVideoMemory() : 0;
    Runtime::Package* package = nullptr;
    const bool loaded = LoadObject(*e, data, size, listener, &package);
    const uint32_t videoAfter = device != nullptr ? device->GetAllocatedVideoMemory() : 0;
    // Unlocked before OnCreate and ResolveReferences, where the listener may create further
    // objects that each need the allocator for a block of their own.
    DataAllocator::Unlock();
    if (!loaded) {
        // No partial results: what the package took (textures, references,
        // the sounds its units loaded) goes back.
        if (package != nullptr) {
            package->OnDestroy(listener);
            package->Delete();
        }
        // The package lives inside the block, so it is deleted before the block is freed, and the
        // entry goes last because giving it back wipes m_pDataBlock.
        GlobalWork::Free(e->m_pDataBlock);
        GiveBackEntry(*w, e);
        return {0, 0};
    }
    e->m_VideoMemory = videoAfter - videoBefore;

    if (w->parameter.DefaultCullingEnable != 0 && package->GetFrustumCullingType() == 0)
        package->EnableFrustumCulling(w->parameter.DefaultCullingRadius);
    e->m_pListenner = listener;
    e->m_pPackage = package;
    const Object handle = {e->m_SlotIndex, e->m_Serial};
    // Without a listener the references stay unresolved, even to live objects. AddReference pairs
    // with the Release in DeleteDataObject.
    if (listener != nullptr) {
        listener->AddReference();
        listener->OnCreate(handle);
        ResolveReferences(*w, *e, listener);
    }
    return handle;
}

// If slot 3 with serial 7 is released and taken again with serial 8, the old handle {3, 7} finds
// serial 8 and yields null.
ObjectHolder* Engine::GetObjectHolder(Object o) {
    WorkData* w = m_pWorkData;
    if (w == nullptr || o.m_Serial == 0 || o.m_SlotIndex >= w->parameter.ObjectMaxCount) return nullptr;
    ObjectHolder* e = &w->objectTable[o.m_SlotIndex];
    return e->m_Serial == o.m_Serial ? e : nullptr;
}

// Drops one reference and tears the object down at zero. The lock stays held through the
// listener's calls and any nested releases.
void Engine::DeleteDataObject(ObjectHolder* e) {
    WorkData* w = m_pWorkData;
    ObjectLock lock;
    if (--e->m_ReferenceCount > 0) return;
    const Object handle = {e->m_SlotIndex, e->m_Serial};
    IObjectListenner* listener = e->m_pListenner;
    Runtime::Package* package = e->m_pPackage;
    if (listener != nullptr) {
        // The entry still carries its serial here, so the handle resolves inside OnDelete. Release
        // comes last because OnDestroy still uses the listener.
        listener->OnDelete(handle);
        if (package != nullptr) package->OnDestroy(listener);
        listener->Release();
    }
    if (package != nullptr) package->Delete();  // may release referenced objects in turn
    GlobalWork::Free(e->m_pDataBlock);
    GiveBackEntry(*w, e);
}

void Engine::ReleaseObjectReference(Object o) {
    if (m_pWorkData == nullptr) return;
    ObjectLock lock;
    if (ObjectHolder* e = GetObjectHolder(o)) DeleteDataObject(e);
}

Object CreateDataObject(void* data, uint32_t size, IObjectListenner* listener) {
    return Engine::CreateDataObject(data, size, listener);
}

void DeleteDataObject(Object o) {
    if (ObjectHolder* e = Engine::GetObjectHolder(o)) Engine::DeleteDataObject(e);
}

void AddReferenceCount(Object o) {
    if (ObjectHolder* e = Engine::GetObjectHolder(o)) ++e->m_ReferenceCount;
}

uint32_t GetTotalLife(Object o) {
    const ObjectHolder* e = Engine::GetObjectHolder(o);
    return e != nullptr ? e->m_TotalLife : 0;
}
uint32_t GetTriggerValid(Object o) {
    const ObjectHolder* e = Engine::GetObjectHolder(o);
    return e != nullptr ? e->m_TriggerValid : 0;
}
uint32_t GetBinderValid(Object o) {
    const ObjectHolder* e = Engine::GetObjectHolder(o);
    return e != nullptr ? e->m_BinderValid : 0;
}
uint32_t GetTriggerLife(Object o, int n) {
    const ObjectHolder* e = Engine::GetObjectHolder(o);
    return e != nullptr && n >= 1 && n <= int(kTriggerCount) ? e->m_TriggerLife[n - 1] : 0;
}
// Returns -1 for a dead handle, where the getters above return 0; the size is that of the whole
// data block.
int32_t GetUsingSystemMemory(Object o) {
    const ObjectHolder* e = Engine::GetObjectHolder(o);
    return e != nullptr ? int32_t(e->m_DataBlockSize) : -1;
}
int32_t GetUsingVideoMemory(Object o) {
    const ObjectHolder* e = Engine::GetObjectHolder(o);
    return e != nullptr ? int32_t(e->m_VideoMemory) : -1;
}

// Call with null names to count, then with an array of at least that many entries. The pointers
// lead into data and last only as long as it does.
uint32_t GetTextureResourceTable(const void* data, uint32_t size, const char** names) {
    ChunkWalker walk(data, size);
    Chunk c;
    uint32_t count = 0;
    while (walk.Next(c)) {
        if (c.tag != Tag("TexR")) continue;
        if (!c.HasTerminator()) break;  // a caller would read past the chunk
        if (names != nullptr) names[count] = reinterpret_cast<const char*>(c.payload);
        ++count;
    }
    return count;
}

}  // namespace MIRNCore
