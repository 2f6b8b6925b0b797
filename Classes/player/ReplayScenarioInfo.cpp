/*
 * Keeps the replayable scenario ids in one shared list: each parse replaces the contents, and a
 * lookup by index answers 0 instead of reading past the end.
 */
#include "player/ReplayScenarioInfo.h"

#include "common/TextLists.h"
#include "common/TextNumbers.h"

ReplayScenarioInfo* ReplayScenarioInfo::shared() {
    static ReplayScenarioInfo* instance = new ReplayScenarioInfo();
    return instance;
}

void ReplayScenarioInfo::parseScenarioIDList(const std::string& text) {
    _scenarioIDs.clear();
    text_lists::forEachPiece(text, ",", [this](std::string_view piece) {
        if (!piece.empty()) _scenarioIDs.push_back(text_numbers::readInt(piece));
        return true;
    });
}

int ReplayScenarioInfo::getScenarioID(int index) const {
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    return index < 0 || static_cast<size_t>(index) >= _scenarioIDs.size() ? 0 : _scenarioIDs[static_cast<size_t>(index)];
}
