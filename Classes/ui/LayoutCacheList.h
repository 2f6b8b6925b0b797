#pragma once
#include <string>

#include "base/Ref.h"
#include "base/RefMap.h"
#include "base/Types.h"

// One named rectangle of a layout file, in UI units (origin top left, y
// down), with the id a screen uses as a tag.
class LayoutControl : public engine::Ref {
public:
    static constexpr int FIELD_COUNT = 6;

    // One line "x,y,width,height,id,name": fields split at ",", never
    // trimmed; fewer than six fields give null, fields after the sixth are
    // ignored. Numbers are read from the start of their field (none: 0); an
    // id beyond 32 bits is clamped. The offset is added to x and y; toUI
    // then mirrors (x, y) from engine to UI space. The caller owns the one
    // reference of the result.
    static LayoutControl* createFromScript(const std::string& line, float offsetX, float offsetY, bool toUI);

    std::string name;
    engine::Rect rect;
    int id = 0;
};

// One control of a layout file without its name.
class LayoutCache : public engine::Ref {
public:
    LayoutCache(const engine::Rect& rect, int id) : rect(rect), id(id) {}
    engine::Rect rect;
    int id = 0;
};

// The controls of the layout files one screen loaded, by control name; it
// holds one reference on each entry.
class LayoutCacheList : public engine::Ref {
public:
    LayoutCacheList() = default;

    // Replaces (and releases) any entry of that name.
    void addLayout(const LayoutControl* control);
    void addLayout(const std::string& name, const engine::Rect& rect, int id);
    // The entry, or null.
    LayoutCache* getObject(const std::string& name) const { return _entries.at(name); }
    // A dummy entry (0, 0, 10, 10), id 10, under name.
    void dummyCreate(const std::string& name) { addLayout(name, engine::Rect(0, 0, 10, 10), 10); }
    bool remove(const std::string& name) { return _entries.erase(name); }
    void clear() { _entries.clear(); }
    size_t size() const { return _entries.size(); }

private:
    engine::RefMap<std::string, LayoutCache> _entries;
};
