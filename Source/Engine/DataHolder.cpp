/*
 * Keeps the process-wide list of reference-counted effect packages and takes each one from a load
 * request to a core object. Start registers the name under the mutex and queues a request; the
 * loader's callback runs through OnRequest and OnFileLoad to Finish, which stores the object,
 * publishes the state and gives back the load's reference. A holder whose count reaches zero joins
 * a release list, from which Update frees it. Initialize has to come first, since Create returns
 * null without the shared WorkData.
 */
#include "Engine/DataHolder.h"

#include <cstring>
#include <new>

#include "Core/Engine/Engine.h"
#include "Engine/Allocator.h"
#include "Engine/Common/Mutex.h"
#include "Engine/MIRNEngine.h"
#include "Engine/ObjectListenner.h"
#include "Engine/ResourceLoader.h"
#include "Engine/Common/Threading.h"

namespace MIRNEngine {
namespace {

// One recursive mutex guards the holder set, the names and the release list.
struct WorkData {
    Mutex mutex;
    DataHolder* first = nullptr;
    // Linked through m_pNextRelease. A released holder stays in the set above as well until
    // Destroy unlinks it from both.
    DataHolder* releaseFirst = nullptr;
    DataHolder* releaseLast = nullptr;
};
WorkData* g_pWork = nullptr;

}  // namespace

bool DataHolder::Initialize() {
    if (g_pWork != nullptr) return true;
    g_pWork = MIRN_NEW(WorkData, "DataHolder.WorkData");
    return g_pWork != nullptr;
}

void DataHolder::Uninitialize() {
    if (g_pWork == nullptr) return;
    {
        // The guard's scope ends before Delete because the mutex is a member of WorkData;
        // unlocking later would touch freed memory.
        ScopedLock lock(g_pWork->mutex);
        while (g_pWork->first != nullptr) Destroy(g_pWork->first);
        g_pWork->releaseFirst = g_pWork->releaseLast = nullptr;
    }
    Delete(g_pWork);
    g_pWork = nullptr;
}

void DataHolder::Update() {
    if (g_pWork == nullptr) return;
    ScopedLock lock(g_pWork->mutex);
    while (g_pWork->releaseFirst != nullptr && g_pWork->releaseFirst->m_State.load() != kLoading) {
        DataHolder* h = g_pWork->releaseFirst;
        // Advanced before Destroy frees h, whose next pointer could not be read afterwards.
        g_pWork->releaseFirst = h->m_pNextRelease;
        if (g_pWork->releaseFirst == nullptr) g_pWork->releaseLast = nullptr;
        Destroy(h);
    }
}

// The returned reference belongs to the caller. The holder counts in the set at once, but Find
// skips it until Begin has registered a name.
DataHolder* DataHolder::Create(const char* sourceFile, int line, const char* function) {
    if (g_pWork == nullptr) return nullptr;
    void* p = Allocator::AllocateBytes(sizeof(DataHolder), MIRNCore::eMemoryAllocationType_Normal,
                                       sourceFile != nullptr ? sourceFile : __FILE__, uint32_t(line),
                                       function != nullptr ? function : "DataHolder");
    if (p == nullptr) return nullptr;
    DataHolder* h = ::new (p) DataHolder();
    ScopedLock lock(g_pWork->mutex);
    h->m_pNext = g_pWork->first;
    g_pWork->first = h;
    return h;
}

DataHolder::DataHolder()
    : m_ReferenceCount(1), m_State(kNone), m_Object{0, 0}, m_Name("empty"), m_Registered(false), m_pNext(nullptr),
      m_pNextRelease(nullptr), m_Released(false) {}

DataHolder::~DataHolder() { MIRNCore::DeleteDataObject(m_Object); }

// The caller holds the mutex. Both searches walk with a pointer to the link rather than to the
// holder, so removing the head and removing an inner holder are the same assignment.
void DataHolder::Destroy(DataHolder* h) {
    for (DataHolder** link = &g_pWork->first; *link != nullptr; link = &(*link)->m_pNext) {
        if (*link == h) {
            *link = h->m_pNext;
            break;
        }
    }
    for (DataHolder** link = &g_pWork->releaseFirst; *link != nullptr; link = &(*link)->m_pNextRelease) {
        if (*link == h) {
            *link = h->m_pNextRelease;
            break;
        }
    }
    // The holder may have been the tail, so the tail is found again from the head: with A and B
    // queued and B destroyed, the walk ends on A; an empty list leaves null.
    g_pWork->releaseLast = nullptr;
    for (DataHolder* r = g_pWork->releaseFirst; r != nullptr; r = r->m_pNextRelease) g_pWork->releaseLast = r;
    Delete(h);
}

DataHolder* DataHolder::Find(const char* name) {
    if (name == nullptr || g_pWork == nullptr) return nullptr;
    ScopedLock lock(g_pWork->mutex);
    for (DataHolder* h = g_pWork->first; h != nullptr; h = h->m_pNext) {
        if (h->m_Registered && std::strcmp(h->m_Name, name) == 0) {
            // Taken under the mutex. Release lowers the count and clears m_Registered under the
            // same mutex, so a match cannot lose its last reference before this line.
            h->AddReference();
            return h;
        }
    }
    return nullptr;
}

uint32_t DataHolder::GetCount() {
    if (g_pWork == nullptr) return 0;
    ScopedLock lock(g_pWork->mutex);
    uint32_t n = 0;
    for (DataHolder* h = g_pWork->first; h != nullptr; h = h->m_pNext) ++n;
    return n;
}

int32_t DataHolder::AddReference() { return ++m_ReferenceCount; }

int32_t DataHolder::Release() {
    ScopedLock lock(g_pWork->mutex);
    const int32_t n = --m_ReferenceCount;
    // m_Released lets a holder be queued once; linking it a second time would corrupt the release
    // list.
    if (n > 0 || m_Released) return n;
    m_Registered = false;
    m_Released = true;
    m_pNextRelease = nullptr;
    if (g_pWork->releaseLast != nullptr) g_pWork->releaseLast->m_pNextRelease = this;
    else g_pWork->releaseFirst = this;
    g_pWork->releaseLast = this;
    return n;
}

// Registers the name (a name already registered keeps its holder) and takes
// the pending load's reference.
bool DataHolder::Begin(const char* name) {
    // The terminator needs a place too, so 255 characters is the longest name accepted. A refusal
    // sets kError, which IsReady also reports as ready, so nobody waits for it.
    if (name == nullptr || std::strlen(name) >= kNameLength) {
        m_State = kError;
        return false;
    }
    bool taken = false;
    for (DataHolder* h = g_pWork->first; h != nullptr && !taken; h = h->m_pNext)
        taken = h->m_Registered && std::strcmp(h->m_Name, name) == 0;
    std::strcpy(m_Name, name);
    // A holder with a taken name still loads its own copy, but Find keeps returning the one
    // registered earlier.
    m_Registered = !taken;
    // Counted before the request is queued, so the host may release its own reference while the
    // load is still pending.
    AddReference();
    m_State = kLoading;
    return true;
}

bool DataHolder::Start(const char* name, void* image, uint32_t size, bool copy, void* user) {
    ResourceLoader::Callback callback;
    {
        ScopedLock lock(g_pWork->mutex);
        if (!Begin(name)) return false;
        callback = ResourceLoader::Callback::Create(this, &DataHolder::OnRequest);
    }
    // The registration alone is under the mutex: a loader thread ends each
    // load by releasing its holder, which takes the mutex, so holding it
    // while waiting would stop the loads queued before this one.
    if (!callback.IsValid() || !ResourceLoader::Request(m_Name, image, size, copy, user, callback)) {
        // After an accepted request Finish returns the reference Begin took; on this path it is
        // returned here. The state is set first because the holder may be freed once Release has
        // run.
        m_State = kError;
        Release();
        return false;
    }
    return true;
}

// Polls the atomic state. Without a loader thread nobody else would empty the queue, so this
// thread runs it step by step. A failed load ends the wait too, as kError is above kReady.
void DataHolder::WaitReady() const {
    while (!IsReady()) {
        if (!ResourceLoader::IsThreadActive()) ResourceLoader::ExecuteOneStep();
        Threading::Sleep(1);
    }
}

void DataHolder::LoadSync(const char* path, void* user) {
    // Nothing to wait for after a refusal: Start has already set kError.
    if (Start(path, nullptr, 0, false, user)) WaitReady();
}

void DataHolder::LoadAsync(const char* path, void* user) { Start(path, nullptr, 0, false, user); }

void DataHolder::LoadSyncFromMemory(const char* name, void* image, uint32_t size, bool copy,
                                    MIRNEngine_NativeTexturePointerAccessor* accessor) {
    // The accessor travels as the request's user pointer, and OnRequest casts it back.
    if (Start(name, image, size, copy, accessor)) WaitReady();
}

void DataHolder::LoadAsyncFromMemory(const char* name, void* image, uint32_t size, bool copy,
                                     MIRNEngine_NativeTexturePointerAccessor* accessor) {
    Start(name, image, size, copy, accessor);
}

// An image pointer with size 0 counts as a file load, the same test OnFileLoad makes.
void DataHolder::OnRequest(const char* name, void* image, uint32_t size, void* user) {
    // The host's callbacks get the accessor as their user pointer, as
    // before; only the texture search calls it.
    const bool fromMemory = image != nullptr && size != 0;
    OnFileLoad(name, image, size, user,
               fromMemory ? static_cast<MIRNEngine_NativeTexturePointerAccessor*>(user) : nullptr);
}

void DataHolder::Finish(uint32_t state, MIRNCore::Object object) {
    // Stored before the state, so a thread that sees IsReady reads the finished object.
    m_Object = object;
    // A package the core refused is an error, not a ready holder without an object.
    m_State = state == kReady && object.m_Serial == 0 ? kError : state;
    Release();
}

// Each way out calls Finish once, because that is where the load's reference is returned, and
// drops the listener's creation reference first.
void DataHolder::OnFileLoad(const char* name, void* image, uint32_t size, void* user,
                            MIRNEngine_NativeTexturePointerAccessor* accessor) {
    ObjectListenner* listener = ObjectListenner::Create(__FILE__, __LINE__, "NoName");
    if (listener == nullptr) return Finish(kError, {0, 0});
    listener->SetUserParameter(user);
    listener->SetTextureAccessor(accessor);
    if (image != nullptr && size != 0) {
        const MIRNCore::Object o = MIRNCore::CreateDataObject(image, size, listener);
        listener->Release();
        return Finish(kReady, o);
    }
    char directory[ObjectListenner::kPathLength];
    ObjectListenner::DeriveTextureDirectory(name, directory);
    listener->SetTextureDirectory(directory);
    // Referenced packages lie beside the one that names them.
    ObjectListenner::DeriveReferenceVfxDirectory(name, directory);
    listener->SetReferenceVfxDirectory(directory);
    void* buffer = nullptr;
    uint32_t bytes = 0;
    MIRNCore::Object o = {0, 0};
    if (MIRNEngine_OnLoadBinaryCallback load = GetOnLoadBinaryCallbackProc()) {
        if (!load(name, &buffer, &bytes)) {
            listener->Release();
            return Finish(kError, o);
        }
        o = MIRNCore::CreateDataObject(buffer, bytes, listener);
        // The host sees one callback twice: first with a null buffer to fill, then with that
        // buffer again once the core has built its object. The second result is ignored.
        load(name, &buffer, &bytes);
    } else {
        if (!ReadWholeFile(name, "FileBuffer", buffer, bytes)) {
            listener->Release();
            return Finish(kError, o);
        }
        o = MIRNCore::CreateDataObject(buffer, bytes, listener);
        Allocator::Deallocate(buffer);
    }
    listener->Release();
    Finish(kReady, o);
}

}  // namespace MIRNEngine
