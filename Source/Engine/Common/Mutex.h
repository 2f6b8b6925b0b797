#pragma once
#include <pthread.h>
#include <semaphore.h>

namespace MIRNEngine {

// Recursive, so a thread that holds it may lock it again.
class Mutex {
public:
    Mutex();
    ~Mutex();
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    void Lock() const;
    void Unlock() const;

private:
    mutable pthread_mutex_t mutex_;
};

class ScopedLock {
public:
    explicit ScopedLock(const Mutex& m) : mutex_(m) { mutex_.Lock(); }
    ~ScopedLock() { mutex_.Unlock(); }
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;

private:
    const Mutex& mutex_;
};

// Unnamed counting semaphore starting at 0.
class Semaphore {
public:
    Semaphore();
    ~Semaphore();
    Semaphore(const Semaphore&) = delete;
    Semaphore& operator=(const Semaphore&) = delete;

    void Wait();
    void Notify();

private:
    sem_t semaphore_;
};

}  // namespace MIRNEngine
