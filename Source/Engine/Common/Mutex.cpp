/*
 * Thin wrappers over a recursive pthread mutex and an unnamed POSIX semaphore.
 */
#include "Engine/Common/Mutex.h"

#include <cerrno>

namespace MIRNEngine {

Mutex::Mutex() {
    pthread_mutexattr_t attr;
    pthread_mutexattr_init(&attr);
    pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(&mutex_, &attr);
    // The attributes matter only during initialisation; destroying them leaves the mutex
    // unaffected.
    pthread_mutexattr_destroy(&attr);
}

Mutex::~Mutex() { pthread_mutex_destroy(&mutex_); }

void Mutex::Lock() const { pthread_mutex_lock(&mutex_); }

// A thread that locked twice must unlock twice before another can enter.
void Mutex::Unlock() const { pthread_mutex_unlock(&mutex_); }

// The first 0 keeps the semaphore within this process; the second makes Wait block until a Notify.
Semaphore::Semaphore() { sem_init(&semaphore_, 0, 0); }

Semaphore::~Semaphore() { sem_destroy(&semaphore_); }

void Semaphore::Wait() {
    // A signal may interrupt the wait; only a real post ends it.
    while (sem_wait(&semaphore_) != 0 && errno == EINTR) {
    }
}

void Semaphore::Notify() { sem_post(&semaphore_); }

}  // namespace MIRNEngine
