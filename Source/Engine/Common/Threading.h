#pragma once
// One POSIX thread running a delegate.
#include <pthread.h>

#include <atomic>
#include <cstdint>

#include "Engine/Common/Delegate.h"

namespace MIRNEngine {

class Threading {
public:
    Threading();
    // Joins a thread that was started and not yet waited for.
    ~Threading();
    Threading(const Threading&) = delete;
    Threading& operator=(const Threading&) = delete;

    // Starts a thread that calls the delegate and returns only once the
    // thread has begun to run. Returns the pthread_create result; on failure
    // the object stays not running. A thread started earlier by this object
    // is joined first. The number and name are not applied.
    int Create(const Delegate00& delegate, uint32_t number, const char* name);
    void Wait();
    bool IsRunning() const { return running_.load(std::memory_order_acquire) != 0; }
    int GetCreateResult() const { return createResult_; }

    // 0 to 999 ms is the range the engine uses; longer waits are honoured too.
    static void Sleep(uint32_t ms);
    static pthread_t GetThreadID() { return pthread_self(); }

private:
    static void* ThreadProc(void* self);

    pthread_t thread_;
    int createResult_;
    Delegate00 delegate_;
    std::atomic<uint8_t> running_;
    bool joinable_;
};

}  // namespace MIRNEngine
