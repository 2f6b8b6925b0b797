/*
 * Tracks notice ids in two independent lists that share the same add-once and joining helpers, so
 * the read and the seen marks follow equal rules.
 */
#include "player/InformationParameter.h"

#include <algorithm>

namespace {

// A linear search guards the append, so a repeated id keeps its first position.
void addOnce(std::vector<int>& ids, int id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

}  // namespace

InformationParameter* InformationParameter::shared() {
    static InformationParameter* instance = new InformationParameter();
    return instance;
}

void InformationParameter::addReadNoticeIdList(int noticeId) { addOnce(_readIds, noticeId); }

bool InformationParameter::findNoticeIdFromList(int noticeId) const {
    return std::find(_readIds.begin(), _readIds.end(), noticeId) != _readIds.end();
}

void InformationParameter::addUnNewNoticeIdList(int noticeId) { addOnce(_seenIds, noticeId); }

bool InformationParameter::findUnNewNoticeIdFromList(int noticeId) const {
    return std::find(_seenIds.begin(), _seenIds.end(), noticeId) != _seenIds.end();
}

std::string InformationParameter::joinIds(const std::vector<int>& ids) {
    std::string text;
    for (int id : ids) {
        // The comma goes before each id but the first: 3 and 12 give "3,12", and an empty list
        // gives an empty text.
        if (!text.empty()) text += ",";
        text += std::to_string(id);
    }
    return text;
}

void InformationParameter::reset() {
    _mode = 0;
    _readIds.clear();
    _seenIds.clear();
}
