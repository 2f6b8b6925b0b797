/*
 * Keeps raw pointers in an unordered_map and pairs each stored entry with one retain, given back
 * when the entry is replaced, erased or cleared. Values must not be null, since they are retained
 * without a check. Where a value leaves, the map is changed before release() runs, because that
 * call may destroy the object and its destructor may come back to this map.
 */
#pragma once
#include <unordered_map>
#include <vector>
#include "base/Ref.h"

namespace engine {

// A hash map that holds one reference to each value it contains.
template <class K, class T>
class RefMap {
public:
    RefMap() = default;
    RefMap(const RefMap& o) : _data(o._data) { for (auto& kv : _data) kv.second->retain(); }
    ~RefMap() { clear(); }
    RefMap& operator=(const RefMap& o) {
        // Without the self check, clear() would empty the very map about to be copied.
        if (this != &o) { for (auto& kv : o._data) kv.second->retain(); clear(); _data = o._data; }
        return *this;
    }

    size_t size() const { return _data.size(); }
    bool empty() const { return _data.empty(); }
    T* at(const K& key) const {
        auto it = _data.find(key);
        return it == _data.end() ? nullptr : it->second;
    }
    bool contains(const K& key) const { return _data.count(key) != 0; }
    // Stores value under key, releasing any value it replaces.
    void insert(const K& key, T* value) {
        // Retaining first matters when the same pointer is stored again: a count of 1 goes to 2
        // and back to 1, instead of reaching 0 and deleting the object.
        value->retain();
        auto it = _data.find(key);
        if (it != _data.end()) { T* old = it->second; it->second = value; old->release(); }
        else _data.emplace(key, value);
    }
    bool erase(const K& key) {
        auto it = _data.find(key);
        if (it == _data.end()) return false;
        T* old = it->second;
        _data.erase(it);
        old->release();
        return true;
    }
    void clear() {
        std::unordered_map<K, T*> old;
        old.swap(_data);
        for (auto& kv : old) kv.second->release();
    }
    // The keys are copies, so a caller can erase entries while walking them.
    std::vector<K> keys() const {
        std::vector<K> out;
        out.reserve(_data.size());
        for (auto& kv : _data) out.push_back(kv.first);
        return out;
    }
    typename std::unordered_map<K, T*>::const_iterator begin() const { return _data.begin(); }
    typename std::unordered_map<K, T*>::const_iterator end() const { return _data.end(); }

private:
    std::unordered_map<K, T*> _data;
};

}  // namespace engine
