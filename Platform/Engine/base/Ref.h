#pragma once
#include <cstdint>

namespace engine {

// Intrusive reference count. A new object starts with one reference held by
// its creator; autorelease() hands that reference to the current frame's pool.
class Ref {
public:
    virtual ~Ref();

    void retain();
    void release();
    Ref* autorelease();
    unsigned int getReferenceCount() const { return _referenceCount; }

    // Serial number given at construction from one process-wide counter.
    uint32_t getObjectSerial() const { return _serial; }
    // The value the next constructed object will receive.
    static uint32_t peekNextSerial();
    // Number of Ref objects alive right now (tests use it to find leaks).
    static long liveObjectCount();

protected:
    Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

private:
    unsigned int _referenceCount = 1;
    uint32_t _serial;
};

// Retains in the constructor/assignment and releases in the destructor. An
// object fresh from new already carries the reference its owner keeps: take it
// over with adoptRef instead of retaining a second one.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    // Takes over a reference the caller holds, without retaining.
    static RefPtr adopt(T* p) {
        RefPtr r;
        r._p = p;
        return r;
    }
    RefPtr(T* p) : _p(p) { if (_p) _p->retain(); }
    RefPtr(const RefPtr& o) : RefPtr(o._p) {}
    RefPtr(RefPtr&& o) noexcept : _p(o._p) { o._p = nullptr; }
    ~RefPtr() { if (_p) _p->release(); }
    RefPtr& operator=(const RefPtr& o) { reset(o._p); return *this; }
    RefPtr& operator=(RefPtr&& o) noexcept { if (this != &o) { if (_p) _p->release(); _p = o._p; o._p = nullptr; } return *this; }
    RefPtr& operator=(T* p) { reset(p); return *this; }
    void reset(T* p = nullptr) { if (p) p->retain(); if (_p) _p->release(); _p = p; }
    // Gives up the held reference without releasing it, for a callee that
    // takes over the caller's reference (a store's addObject(new ...) style).
    T* detach() {
        T* p = _p;
        _p = nullptr;
        return p;
    }
    T* get() const { return _p; }
    T* operator->() const { return _p; }
    T& operator*() const { return *_p; }
    explicit operator bool() const { return _p != nullptr; }
    bool operator==(const T* p) const { return _p == p; }
    bool operator!=(const T* p) const { return _p != p; }
private:
    T* _p = nullptr;
};

// adoptRef(new T(...)): the creator's reference becomes the RefPtr's.
template <class T>
RefPtr<T> adoptRef(T* p) {
    return RefPtr<T>::adopt(p);
}

// Creates an object whose creator reference is handed to the pool, the usual
// way of making engine objects: T::create() style.
template <class T, class... Args>
T* makeAutoreleased(Args&&... args) {
    T* obj = new T(static_cast<Args&&>(args)...);
    obj->autorelease();
    return obj;
}

}  // namespace engine
