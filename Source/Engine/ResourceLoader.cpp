/*
 * Runs load callbacks either directly inside Request or, when a thread was started, one after
 * another from a queue on that thread. threadState selects between the two and also tells the
 * thread to stop. Request copies what it needs into a FileInfo, and a step takes the front entry,
 * calls its callback, frees an owned image and only then removes the entry. Initialize must come
 * first, and Uninitialize must not overlap with other calls, because all of them share g_pWork.
 */
#include "Engine/ResourceLoader.h"

#include <sched.h>

#include <atomic>
#include <cstring>
#include <deque>

#include "Engine/Allocator.h"
#include "Engine/Common/Mutex.h"
#include "Engine/Common/Threading.h"

namespace MIRNEngine {
namespace {

enum ThreadState : uint32_t { kOnCaller = 0, kOnThread = 1 };

struct WorkData {
    std::atomic<uint32_t> threadState{kOnCaller};
    std::deque<ResourceLoader::FileInfo> queue;
    Threading thread;
    Mutex mutex;
    std::atomic<uint8_t> threadActive{0};
    bool threadStarted = false;
};
WorkData* g_pWork = nullptr;

void FreeImage(ResourceLoader::FileInfo& info) {
    if (info.ownsImage && info.image != nullptr) Allocator::Deallocate(info.image);
    info.image = nullptr;
    info.ownsImage = false;
}

}  // namespace

bool ResourceLoader::Initialize(bool startThread) {
    if (g_pWork != nullptr) return true;
    g_pWork = MIRN_NEW(WorkData, "ResourceLoader.WorkData");
    if (g_pWork == nullptr) return false;
    if (!startThread) return true;
    g_pWork->threadState = kOnThread;
    // Marked before the thread runs, so that no caller takes a step while
    // the thread is starting: one thread runs the steps at a time.
    g_pWork->threadActive = 1;
    // A result other than 0 means there is no thread. The loader then falls back to running on the
    // caller and still reports success.
    if (g_pWork->thread.Create(Delegate00::Create(&ResourceLoader::ThreadProc), 0, "ResourceLoader") != 0) {
        g_pWork->threadActive = 0;
        g_pWork->threadState = kOnCaller;
        return true;
    }
    g_pWork->threadStarted = true;
    return true;
}

void ResourceLoader::Uninitialize() {
    if (g_pWork == nullptr) return;
    g_pWork->threadState = kOnCaller;
    // Waiting must come before the queue is cleared. A running step frees its image while the
    // queued entry still points to it, so clearing in between would free it twice. Requests left
    // over are dropped without their callback being called.
    if (g_pWork->threadStarted) g_pWork->thread.Wait();
    {
        ScopedLock lock(g_pWork->mutex);
        for (FileInfo& info : g_pWork->queue) FreeImage(info);
        g_pWork->queue.clear();
    }
    Delete(g_pWork);
    g_pWork = nullptr;
}

bool ResourceLoader::IsInitialized() { return g_pWork != nullptr; }

bool ResourceLoader::Request(const char* name, void* image, uint32_t size, bool copy, void* user,
                             const Callback& callback) {
    if (g_pWork == nullptr) return false;
    const uint32_t state = g_pWork->threadState.load();
    if (state == kOnCaller) {
        // Runs before Request returns and on the caller's own image; copy has no effect here.
        callback.Call(name, image, size, user);
        return true;
    }
    if (state != kOnThread) return false;
    FileInfo info;
    info.callback = callback;
    info.name = name != nullptr ? name : "";
    info.user = user;
    if (size != 0) {
        info.size = size;
        if (copy) {
            void* owned = Allocator::AllocateBytes(size, MIRNCore::eMemoryAllocationType_Temporary, __FILE__,
                                                   __LINE__, info.name.c_str());
            // Nothing has been queued at this point, so after false the callback will not come.
            if (owned == nullptr) return false;
            if (image != nullptr) std::memcpy(owned, image, size);
            info.image = owned;
            info.ownsImage = true;
        } else {
            info.image = image;
        }
    }
    Push(info);
    return true;
}

void ResourceLoader::Push(const FileInfo& info) {
    ScopedLock lock(g_pWork->mutex);
    g_pWork->queue.push_back(info);
}

bool ResourceLoader::Get(FileInfo& info) {
    if (g_pWork == nullptr) return false;
    ScopedLock lock(g_pWork->mutex);
    if (g_pWork->queue.empty()) return false;
    // Copies the entry and leaves it in the queue. A second consumer would get the same request
    // again, hence the rule of one thread at a time.
    info = g_pWork->queue.front();
    return true;
}

void ResourceLoader::Pop() {
    if (g_pWork == nullptr) return;
    ScopedLock lock(g_pWork->mutex);
    if (!g_pWork->queue.empty()) g_pWork->queue.pop_front();
}

uint32_t ResourceLoader::GetQueueCount() {
    if (g_pWork == nullptr) return 0;
    ScopedLock lock(g_pWork->mutex);
    return static_cast<uint32_t>(g_pWork->queue.size());
}

bool ResourceLoader::IsEmpty() { return GetQueueCount() == 0; }

bool ResourceLoader::IsThreadActive() { return g_pWork != nullptr && g_pWork->threadActive.load() != 0; }

bool ResourceLoader::ExecuteOneStep() {
    FileInfo info;
    if (!Get(info)) return false;
    sched_yield();
    // The callback runs without the queue's mutex: the next request may be
    // queued meanwhile.
    const std::string name = info.name;
    info.callback.Call(name.c_str(), info.image, info.size, info.user);
    FreeImage(info);
    // Removed only now, so GetQueueCount and IsEmpty still count a request whose callback is
    // running.
    Pop();
    return true;
}

bool ResourceLoader::Execute() {
    // Refused while the thread is in charge, which keeps a host's call from becoming a second
    // consumer.
    if (g_pWork == nullptr || g_pWork->threadState.load() != kOnCaller) return false;
    return ExecuteOneStep();
}

void ResourceLoader::ThreadProc() {
    g_pWork->threadActive = 1;
    while (g_pWork->threadState.load() == kOnThread) {
        // Goes straight on after a finished request and pauses only when the queue was empty.
        Threading::Sleep(ExecuteOneStep() ? 0 : 10);
    }
    g_pWork->threadActive = 0;
}

}  // namespace MIRNEngine
