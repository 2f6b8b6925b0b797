/*
 * Wraps a vector of raw pointers and keeps one reference per slot, so an object stored twice is
 * retained twice. Elements must not be null. Moves hand the references over with the counts
 * unchanged, while copies retain again.
 */
#pragma once
#include <algorithm>
#include <vector>
#include "base/Ref.h"

namespace engine {

// A vector that holds one reference to each element it contains.
template <class T>
class RefVector {
public:
    RefVector() = default;
    RefVector(const RefVector& o) : _data(o._data) { for (T* p : _data) p->retain(); }
    RefVector(RefVector&& o) noexcept : _data(std::move(o._data)) { o._data.clear(); }
    ~RefVector() { clear(); }
    RefVector& operator=(const RefVector& o) {
        if (this != &o) { for (T* p : o._data) p->retain(); clear(); _data = o._data; }
        return *this;
    }
    // This vector's own elements are released first; then o's pointers come over and o is emptied,
    // so that its destructor does not release them a second time.
    RefVector& operator=(RefVector&& o) noexcept {
        if (this != &o) { clear(); _data = std::move(o._data); o._data.clear(); }
        return *this;
    }

    size_t size() const { return _data.size(); }
    bool empty() const { return _data.empty(); }
    // Throws std::out_of_range on a bad index, whereas front() and back() require a non-empty
    // vector.
    T* at(size_t i) const { return _data.at(i); }
    T* front() const { return _data.front(); }
    T* back() const { return _data.back(); }
    bool contains(const T* p) const { return std::find(_data.begin(), _data.end(), p) != _data.end(); }
    long indexOf(const T* p) const {
        auto it = std::find(_data.begin(), _data.end(), p);
        return it == _data.end() ? -1 : static_cast<long>(it - _data.begin());
    }

    void pushBack(T* p) { p->retain(); _data.push_back(p); }
    // i may equal size(), which appends.
    void insert(size_t i, T* p) { p->retain(); _data.insert(_data.begin() + static_cast<long>(i), p); }
    // Retain comes before release so that replacing an element with itself cannot destroy it.
    void replace(size_t i, T* p) { p->retain(); _data.at(i)->release(); _data[i] = p; }
    void popBack() { T* p = _data.back(); _data.pop_back(); p->release(); }
    // The slot is gone before the release, so a destructor that looks here no longer finds the
    // object.
    void erase(size_t i) { T* p = _data.at(i); _data.erase(_data.begin() + static_cast<long>(i)); p->release(); }
    // Removes the first occurrence; returns whether it was there.
    bool eraseObject(const T* p) {
        long i = indexOf(p);
        if (i < 0) return false;
        erase(static_cast<size_t>(i));
        return true;
    }
    // The swap leaves the vector empty before any destructor runs. It also gives up the reserved
    // room, so a later reserve() starts from nothing.
    void clear() {
        std::vector<T*> old;
        old.swap(_data);
        for (T* p : old) p->release();
    }
    // Only positions change, so no counts are touched.
    void swap(size_t a, size_t b) { std::swap(_data.at(a), _data.at(b)); }
    void reserve(size_t n) { _data.reserve(n); }

    // Iteration and algorithms see raw pointers; do not insert or erase through them.
    typename std::vector<T*>::iterator begin() { return _data.begin(); }
    typename std::vector<T*>::iterator end() { return _data.end(); }
    typename std::vector<T*>::const_iterator begin() const { return _data.begin(); }
    typename std::vector<T*>::const_iterator end() const { return _data.end(); }
    const std::vector<T*>& data() const { return _data; }

private:
    std::vector<T*> _data;
};

}  // namespace engine
