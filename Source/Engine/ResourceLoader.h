#pragma once
// The queue of package load requests. Without a loader thread a request runs
// at once on the caller; with one, requests wait in a queue that the thread
// takes one at a time.
#include <cstdint>
#include <string>

#include "Engine/Common/Delegate.h"

namespace MIRNEngine {

class ResourceLoader {
public:
    // (name, image, size, user pointer): the load a request runs.
    using Callback = Delegate04<const char*, void*, uint32_t, void*>;

    struct FileInfo {
        Callback callback;
        std::string name;
        void* image = nullptr;
        uint32_t size = 0;
        void* user = nullptr;
        bool ownsImage = false;  // copied for the request, freed after it
    };

    // With startThread a loader thread runs the requests; when it cannot be
    // started the requests run on the caller.
    static bool Initialize(bool startThread);
    // Joins the loader thread and drops every queued request uncalled.
    static void Uninitialize();
    static bool IsInitialized();

    // Runs the callback at once (no loader thread) or queues it; the image
    // is copied for the queue when copy is set. False when refused.
    static bool Request(const char* name, void* image, uint32_t size, bool copy, void* user,
                        const Callback& callback);
    static void Push(const FileInfo& info);
    // A copy of the front request; false when none.
    static bool Get(FileInfo& info);
    static void Pop();
    static uint32_t GetQueueCount();
    static bool IsEmpty();
    static bool IsThreadActive();
    // One queued request on the calling thread; false when none ran.
    static bool ExecuteOneStep();
    // One step, only when no loader thread takes the requests.
    static bool Execute();

private:
    static void ThreadProc();
};

}  // namespace MIRNEngine
