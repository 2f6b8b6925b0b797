#include "ui/LayoutCacheList.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include "common/Coord.h"

namespace {

float leadingFloat(const std::string& field) { return std::strtof(field.c_str(), nullptr); }

// atoi's reading without its undefined overflow.
int leadingInt(const std::string& field) {
    const long long value = std::strtoll(field.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

LayoutControl* LayoutControl::createFromScript(const std::string& line, float offsetX, float offsetY, bool toUI) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (fields.size() < FIELD_COUNT) {
        const size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (fields.size() < FIELD_COUNT) return nullptr;

    auto* control = new LayoutControl();
    engine::Vec2 corner(leadingFloat(fields[0]) + offsetX, leadingFloat(fields[1]) + offsetY);
    if (toUI) corner = Coord::CCStoUI(corner);
    control->rect = engine::Rect(corner.x, corner.y, leadingFloat(fields[2]), leadingFloat(fields[3]));
    control->id = leadingInt(fields[4]);
    control->name = fields[5];
    return control;
}

void LayoutCacheList::addLayout(const LayoutControl* control) {
    if (control) addLayout(control->name, control->rect, control->id);
}

void LayoutCacheList::addLayout(const std::string& name, const engine::Rect& rect, int id) {
    _entries.insert(name, engine::adoptRef(new LayoutCache(rect, id)).get());  // the map holds it now
}
