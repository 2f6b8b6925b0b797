#include "Engine/Common/Threading.h"

#include <cerrno>
#include <ctime>

namespace MIRNEngine {

Threading::Threading() : thread_(), createResult_(-1), running_(0), joinable_(false) {}

Threading::~Threading() { Wait(); }

int Threading::Create(const Delegate00& delegate, uint32_t, const char*) {
    // The previous thread reads our delegate, so it must be gone before the
    // delegate is replaced.
    Wait();
    running_.store(0, std::memory_order_release);
    delegate_ = delegate;
    createResult_ = pthread_create(&thread_, nullptr, &Threading::ThreadProc, this);
    if (createResult_ != 0) return createResult_;
    joinable_ = true;
    // Polled in 1 ms steps: starting a pool of threads must stay quick.
    while (!IsRunning()) Sleep(1);
    return createResult_;
}

void Threading::Wait() {
    if (!joinable_) return;
    pthread_join(thread_, nullptr);
    joinable_ = false;
}

void Threading::Sleep(uint32_t ms) {
    timespec ts;
    ts.tv_sec = static_cast<time_t>(ms / 1000u);
    ts.tv_nsec = static_cast<long>(ms % 1000u) * 1000000L;
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

void* Threading::ThreadProc(void* self) {
    Threading* t = static_cast<Threading*>(self);
    t->running_.store(1, std::memory_order_release);
    t->delegate_.Call();
    return nullptr;
}

}  // namespace MIRNEngine
