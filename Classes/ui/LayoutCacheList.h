#pragma once
#include <string>

#include "base/Ref.h"
#include "base/RefMap.h"
#include "base/Types.h"

// One control of a layout file: its rectangle (UI space, origin top-left,
// y down) and its id.
class LayoutCache : public engine::Ref {
public:
    LayoutCache(const engine::Rect& rect, int id) : rect(rect), id(id) {}
    engine::Rect rect;
    int id = 0;
};

// The controls of the layout files one screen loaded, by control name.
// Least form: a name map with add, lookup, placeholder and clear; reading the
// layout files comes with the layout loader.
class LayoutCacheList : public engine::Ref {
public:
    LayoutCacheList() = default;

    // Replaces (and releases) any entry of that name.
    void addLayout(const std::string& name, const engine::Rect& rect, int id);
    // The entry, or null.
    LayoutCache* getObject(const std::string& name) const { return _entries.at(name); }
    // The placeholder (0, 0, 10, 10), id 10, under name.
    void dummyCreate(const std::string& name) { addLayout(name, engine::Rect(0, 0, 10, 10), 10); }
    bool remove(const std::string& name) { return _entries.erase(name); }
    void clear() { _entries.clear(); }
    size_t size() const { return _entries.size(); }

private:
    engine::RefMap<std::string, LayoutCache> _entries;
};
