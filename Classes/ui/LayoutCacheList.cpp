#include "ui/LayoutCacheList.h"

void LayoutCacheList::addLayout(const std::string& name, const engine::Rect& rect, int id) {
    auto* entry = new LayoutCache(rect, id);
    _entries.insert(name, entry);
    entry->release();  // the map holds it now
}
