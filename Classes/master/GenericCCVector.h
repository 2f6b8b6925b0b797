#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"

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
        _items.pushBack(record);
    }

    // Null outside 0 .. count - 1.
    T* getObject(int index) const {
        if (index < 0 || static_cast<size_t>(index) >= _items.size()) return nullptr;
        return _items.at(static_cast<size_t>(index));
    }

    // Takes out the first entry that is the record itself and releases it;
    // false when the record is not held.
    bool removeObject(T* record) { return _items.eraseObject(record); }

    // Empty before the records go. The last made goes first: each record's
    // room then joins room freed just before, and a table of tens of
    // thousands of records is given back markedly faster than front first.
    void removeAllObjects() {
        engine::RefVector<T> old(std::move(_items));
        while (!old.empty()) old.popBack();
    }

    size_t count() const { return _items.size(); }
    int getCount() const { return static_cast<int>(_items.size()); }

    typename Vector::const_iterator begin() const { return _items.begin(); }
    typename Vector::const_iterator end() const { return _items.end(); }

private:
    GenericCCVector(const GenericCCVector&) = delete;
    GenericCCVector& operator=(const GenericCCVector&) = delete;

    engine::RefVector<T> _items;
};
