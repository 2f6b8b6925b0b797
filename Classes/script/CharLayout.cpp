#include "script/CharLayout.h"

void CCharLayout::Add(const std::shared_ptr<CCharPART>& part) {
    if (!part) return;
    if (part->regionName == "origin") {
        _origin = _POS{part->x, part->y};
    } else if (part->regionName == "offset") {
        _offsets[part->partName] = _POS{part->x, part->y};
    } else if (part->regionName == "type") {
        setType(part->partName, part->x, part->y);
    } else if (!GetPart(part->regionName, part->partName)) {
        _regions[part->regionName].push_back(part);  // the first row of a name wins
    }
}

void CCharLayout::setType(const std::string& name, float a, float b) { _types[name] = _TYPE{a, b}; }

std::shared_ptr<CCharLayout::CCharPART> CCharLayout::GetPart(const std::string& region, const std::string& part) const {
    auto it = _regions.find(region);
    if (it == _regions.end()) return nullptr;
    for (const auto& p : it->second)
        if (p->partName == part) return p;
    return nullptr;
}
