#pragma once
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "base/Ref.h"
#include "base/RefMap.h"

// A keyed table of records that owns one reference to each record.
// addObject takes over the caller's reference: the record is handed to the
// frame's release pool and retained by the map, so a reader that makes a
// record with new passes it here and never releases it itself. A record that
// is already autoreleased must be retained once more before it is added.
// Iteration follows the hash map, not the key or the insertion order.
template <class K, class T>
class GenericCCMap : public engine::Ref {
public:
    using Map = std::unordered_map<K, T*>;

    GenericCCMap() = default;
    ~GenericCCMap() override { removeAllObjects(); }

    // The last record added under a key wins; re-adding the stored record
    // keeps it (the new reference is taken before the old one goes).
    void addObject(const K& key, T* record) {
        if (!record) return;
        record->autorelease();
        _map.insert(key, record);
    }

    // Null when absent; never inserts.
    T* getObject(const K& key) const { return _map.at(key); }
    bool containsKey(const K& key) const { return _map.contains(key); }

    void removeObject(const K& key) { _map.erase(key); }

    // The map is empty before the records go: a record's destructor may look at it.
    void removeAllObjects() { _map.clear(); }

    size_t count() const { return _map.size(); }
    int getCount() const { return static_cast<int>(_map.size()); }

    // The keys in iteration order; index access goes through this list.
    std::vector<K> getAllKeys() const { return _map.keys(); }

    typename Map::const_iterator begin() const { return _map.begin(); }
    typename Map::const_iterator end() const { return _map.end(); }

private:
    GenericCCMap(const GenericCCMap&) = delete;
    GenericCCMap& operator=(const GenericCCMap&) = delete;

    engine::RefMap<K, T> _map;
};
