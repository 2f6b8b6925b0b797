#pragma once
#include <cassert>
#include <cstdint>

namespace engine {

class WeakLink;

// Intrusive reference count. A new object starts with one reference held by
// its creator; autorelease() hands that reference to the current frame's pool.
class Ref {
public:
    virtual ~Ref();

    // Inline: every RefPtr copy and every pooled object pays for these.
    void retain() {
        assert(_referenceCount > 0 && "retain on a dead object");
        ++_referenceCount;
    }
    void release() {
        assert(_referenceCount > 0 && "release on a dead object");
        if (--_referenceCount == 0) delete this;
    }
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
    friend class WeakLink;
    unsigned int _referenceCount = 1;
    uint32_t _serial;
    WeakLink* _weakLink = nullptr;  // made by the first WeakRef, cut by the destructor
};

// The shared cell between an object and its weak references: it outlives
// the object while a weak reference still points at it. Main thread only,
// like the nodes that use it.
class WeakLink {
public:
    static WeakLink* of(Ref* object);
    bool isAlive() const { return _alive; }
    void hold() { ++_holders; }
    void drop();

private:
    friend class Ref;
    WeakLink() = default;
    void cut();
    bool _alive = true;
    unsigned int _holders = 0;
};

// Points at an object without keeping it: get() is null once the object
// has been destroyed, for holders that must never write through a pointer
// whose object left by another road.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* p) : _p(p), _link(p ? WeakLink::of(p) : nullptr) { if (_link) _link->hold(); }
    WeakRef(const WeakRef& o) : _p(o._p), _link(o._link) { if (_link) _link->hold(); }
    WeakRef& operator=(const WeakRef& o) {
        if (o._link) o._link->hold();
        if (_link) _link->drop();
        _p = o._p;
        _link = o._link;
        return *this;
    }
    ~WeakRef() { if (_link) _link->drop(); }
    T* get() const { return _link && _link->isAlive() ? _p : nullptr; }
    // True for a reference once made to an object that is gone since.
    bool expired() const { return _link && !_link->isAlive(); }

private:
    T* _p = nullptr;
    WeakLink* _link = nullptr;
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
