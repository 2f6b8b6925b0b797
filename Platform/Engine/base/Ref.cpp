#include "base/Ref.h"
#include "base/AutoreleasePool.h"
#include <algorithm>
#include <atomic>
#include <cassert>

namespace engine {

namespace {
std::atomic<uint32_t> g_nextSerial{0};
std::atomic<long> g_live{0};
}  // namespace

Ref::Ref() : _serial(g_nextSerial.fetch_add(1, std::memory_order_relaxed)) {
    g_live.fetch_add(1, std::memory_order_relaxed);
}

Ref::~Ref() {
    if (_weakLink) _weakLink->cut();
    g_live.fetch_sub(1, std::memory_order_relaxed);
}

WeakLink* WeakLink::of(Ref* object) {
    if (!object->_weakLink) object->_weakLink = new WeakLink();
    return object->_weakLink;
}

void WeakLink::drop() {
    assert(_holders > 0 && "drop of a weak link nobody holds");
    if (--_holders == 0 && !_alive) delete this;
}

// The object is going: its weak references read null from now on; the cell
// goes with the object when no reference holds it.
void WeakLink::cut() {
    _alive = false;
    if (_holders == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

uint32_t Ref::peekNextSerial() { return g_nextSerial.load(std::memory_order_relaxed); }
long Ref::liveObjectCount() { return g_live.load(std::memory_order_relaxed); }

AutoreleasePool* AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return &pool;
}

void AutoreleasePool::addObject(Ref* object) { _objects.push_back(object); }

void AutoreleasePool::clear() {
    // Most frames hand over nothing at all.
    if (_objects.empty()) return;
    _clearing = true;
    // The list drained hands its room to the next frame's objects, so the
    // list they go into does not grow again from nothing every frame.
    static thread_local std::vector<Ref*> spare;
    std::vector<Ref*> draining;
    draining.swap(spare);
    draining.swap(_objects);
    for (Ref* obj : draining) obj->release();
    draining.clear();
    if (draining.capacity() > spare.capacity()) spare.swap(draining);
    _clearing = false;
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

}  // namespace engine
