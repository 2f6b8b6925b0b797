#pragma once
#include <cstddef>
#include <vector>

#include "base/Ref.h"

// An ordered table of records (for a master table: the order of its file's
// lines) that owns one reference to each entry. addObject takes over the
// caller's reference as GenericCCMap does; duplicates are kept.
template <class T>
class GenericCCVector : public engine::Ref {
public:
    using Vector = std::vector<T*>;

    GenericCCVector() = default;
    ~GenericCCVector() override { removeAllObjects(); }

    void addObject(T* record) {
        if (!record) return;
        record->autorelease();
        record->retain();
        _items.push_back(record);
    }

    // Null outside 0 .. count - 1.
    T* getObject(int index) const {
        if (index < 0 || static_cast<size_t>(index) >= _items.size()) return nullptr;
        return _items[static_cast<size_t>(index)];
    }

    // Takes out the first entry that is the record itself and releases it;
    // false when the record is not held.
    bool removeObject(T* record) {
        for (auto it = _items.begin(); it != _items.end(); ++it) {
            if (*it != record) continue;
            _items.erase(it);
            record->release();
            return true;
        }
        return false;
    }

    void removeAllObjects() {
        Vector old;
        old.swap(_items);
        for (T* record : old) record->release();
    }

    size_t count() const { return _items.size(); }
    int getCount() const { return static_cast<int>(_items.size()); }

    typename Vector::const_iterator begin() const { return _items.begin(); }
    typename Vector::const_iterator end() const { return _items.end(); }

private:
    GenericCCVector(const GenericCCVector&) = delete;
    GenericCCVector& operator=(const GenericCCVector&) = delete;

    Vector _items;
};
