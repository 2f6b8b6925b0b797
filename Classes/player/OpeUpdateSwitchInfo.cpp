/*
 * Collects switch ids in one process-wide list, in order of arrival, from comma-separated text,
 * and writes them back in the same form.
 */
#include "player/OpeUpdateSwitchInfo.h"

#include "common/TextLists.h"
#include "common/TextNumbers.h"

OpeUpdateSwitchInfo* OpeUpdateSwitchInfo::shared() {
    static OpeUpdateSwitchInfo* instance = new OpeUpdateSwitchInfo();
    return instance;
}

void OpeUpdateSwitchInfo::addOpenSwitchInfo(const std::string& text) {
    text_lists::forEachPiece(text, ",",
                             [this](std::string_view piece) { _ids.push_back(text_numbers::readInt(piece)); });
}

// Compares text, not numbers: the id 7 is found by "7" but not by "07".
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
