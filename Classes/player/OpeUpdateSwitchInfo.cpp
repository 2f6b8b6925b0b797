#include "player/OpeUpdateSwitchInfo.h"

#include <cstdlib>

OpeUpdateSwitchInfo* OpeUpdateSwitchInfo::shared() {
    static OpeUpdateSwitchInfo* instance = new OpeUpdateSwitchInfo();
    return instance;
}

void OpeUpdateSwitchInfo::addOpenSwitchInfo(const std::string& text) {
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        _ids.push_back(std::atoi(piece.c_str()));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

bool OpeUpdateSwitchInfo::findOpenSwitchID(const std::string& idText) const {
    for (int id : _ids) {
        if (std::to_string(id) == idText) return true;
    }
    return false;
}

std::string OpeUpdateSwitchInfo::joined() const {
    std::string out;
    for (size_t i = 0; i < _ids.size(); ++i) {
        if (i) out += ",";
        out += std::to_string(_ids[i]);
    }
    return out;
}
