#pragma once
// The queue of package load requests.
// Least form: start and stop with an always empty queue now, not yet the
// requests or the loader thread.
#include <cstdint>

namespace MIRNEngine {

class ResourceLoader {
public:
    static bool Initialize(bool startThread);
    static void Uninitialize();
    // One queued request on the calling thread; false when none ran.
    static bool ExecuteOneStep() { return false; }
    static uint32_t GetQueueCount() { return 0; }
    static bool IsThreadActive() { return false; }
    static bool IsInitialized();
};

}  // namespace MIRNEngine
