/*
 * Picks the story scene that plays at a given moment and the script it uses, and searches the
 * scenario categories. Searches that depend on order sort a fresh list of row pointers first, so
 * the lowest id wins. The open switch links the methods: getScenarioID reads it to tell a first
 * play from a replay, and getScriptFileName reads it again to choose the script. Turning the
 * switch on between those two calls changes the answer from the first script to the replay script.
 */
#include "master/ScenarioMstList.h"

#include <algorithm>

#include "master/MstConditions.h"

namespace {

// The records of a table that pass the test, in ascending key (the map's own
// order is not fixed).
template <class R, class Map, class Test>
std::vector<R*> inKeyOrder(const Map& map, Test test) {
    std::vector<R*> rows;
    for (const auto& entry : map) {
        if (test(*entry.second)) rows.push_back(entry.second);
    }
    std::sort(rows.begin(), rows.end(), [](const R* a, const R* b) { return Map::recordKey(*a) < Map::recordKey(*b); });
    return rows;
}

}  // namespace

// --- scenarios -----------------------------------------------------------------

bool ScenarioMst::isOpenSwitchOn() const {
    // The "0" test comes first, so a row that names no switch stays a first play in getScenarioID
    // however often it has run.
    return m_OpenSwitchInfo != "0" && MstSwitchConditions::needHolds(m_OpenSwitchInfo);
}

std::vector<ScenarioMst*> ScenarioMstList::rowsInIdOrder() const {
    return inKeyOrder<ScenarioMst>(*this, [](const ScenarioMst&) { return true; });
}

int ScenarioMstList::getScenarioID(int eventType, const std::string& eventKey, int timing, int eventParam) const {
    for (const ScenarioMst* row : rowsInIdOrder()) {
        if (!row->matches(eventType, eventKey, timing, eventParam)) continue;
        if (!MstSwitchConditions::needHolds(row->getReleaseSwitchText())) continue;
        if (MstSwitchConditions::hideHolds(row->getHideSwitchText())) continue;
        if (!row->isOpenSwitchOn()) return row->getScenarioID();  // first play
        // With matching rows 5 (seen, no replay script) and 8 (unseen), row 5 falls through here
        // and 8 is returned.
        if (!row->getReplayScriptFileName().empty()) return row->getScenarioID();
    }
    return -1;
}

std::string ScenarioMstList::getScriptFileName(int scenarioID) const {
    const ScenarioMst* row = getObject(scenarioID);
    if (!row) return std::string();
    return row->isOpenSwitchOn() ? row->getReplayScriptFileName() : row->getScriptFileName();
}

std::string ScenarioMstList::getScriptFile(int eventType, const std::string& eventKey, int timing, int eventParam,
                                           int) const {
    for (const ScenarioMst* row : rowsInIdOrder()) {
        if (row->matches(eventType, eventKey, timing, eventParam)) return row->getScriptFileName();
    }
    return std::string();
}

std::vector<ScenarioMst*> ScenarioMstList::getMstByCategoryID(int categoryID) const {
    return inKeyOrder<ScenarioMst>(*this, [categoryID](const ScenarioMst& r) { return r.getCategoryID() == categoryID; });
}

bool ScenarioMstList::isScenarioPlayed(const ScenarioMst* row) const {
    if (!row) return false;
    // getScenarioID passes over a hidden row, so it counts as played here even while its open
    // switch is off.
    return MstSwitchConditions::hideHolds(row->getHideSwitchText()) || row->isOpenSwitchOn();
}

// --- categories ------------------------------------------------------------------

std::vector<ScenarioCategoryMst*> ScenarioCategoryMstList::getMstbyUpperCategoryId(int upperID) const {
    return inKeyOrder<ScenarioCategoryMst>(
        *this, [upperID](const ScenarioCategoryMst& r) { return r.getUpperCategoryID() == upperID; });
}

bool ScenarioCategoryMstList::isLowest(int categoryID) const {
    for (const auto& entry : *this) {
        // Only parent ids are compared, so an id that no category has also gives true.
        if (entry.second->getUpperCategoryID() == categoryID) return false;
    }
    return true;
}
