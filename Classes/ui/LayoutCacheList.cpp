/*
 * Parses layout lines into controls and files their rectangles and ids by name, without keeping
 * the controls themselves.
 */
#include "ui/LayoutCacheList.h"

#include <vector>

#include "common/Coord.h"
#include "common/TextLists.h"
#include "common/TextNumbers.h"

LayoutControl* LayoutControl::createFromScript(const std::string& line, float offsetX, float offsetY, bool toUI) {
    const std::vector<std::string> fields = text_lists::splitKeepEmpty(line, ",");
    // Checked before the allocation, so a short line leaves nothing to release.
    if (fields.size() < FIELD_COUNT) return nullptr;

    auto* control = new LayoutControl();
    using text_numbers::readFloat;
    engine::Vec2 corner(readFloat(fields[0]) + offsetX, readFloat(fields[1]) + offsetY);
    // The offset is already in, so it counts in engine space, before the mirroring; width and
    // height stay as read.
    if (toUI) corner = Coord::CCStoUI(corner);
    control->rect = engine::Rect(corner.x, corner.y, readFloat(fields[2]), readFloat(fields[3]));
    control->id = text_numbers::readInt(fields[4]);
    control->name = fields[5];
    return control;
}

void LayoutCacheList::addLayout(const LayoutControl* control) {
    // Null, as createFromScript gives for a short line, adds nothing.
    if (control) addLayout(control->name, control->rect, control->id);
}

void LayoutCacheList::addLayout(const std::string& name, const engine::Rect& rect, int id) {
    _entries.insert(name, engine::adoptRef(new LayoutCache(rect, id)).get());  // the map holds it now
}
