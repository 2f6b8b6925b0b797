/*
 * Answers lookups on the story, scenario and guide character tables. The filtering queries scan
 * the whole table through one helper that orders rows by key, so results do not vary with hash
 * order. They return borrowed pointers, which are good only while the table keeps its records.
 */
#include "master/LibraryMst.h"

#include <algorithm>

namespace {

// The rows of a table that pass the test, in ascending key.
template <class List, class Test>
std::vector<typename List::Record*> rowsWhere(const List& list, Test test) {
    std::vector<typename List::Record*> rows = mstRecordsByKey(list);
    // The test is negated because remove_if drops what matches. Kept rows stay in order: keys 2,
    // 5, 9 with 5 failing leave 2, 9.
    rows.erase(std::remove_if(rows.begin(), rows.end(), [&test](const auto* r) { return !test(*r); }), rows.end());
    return rows;
}

}  // namespace

// --- story categories --------------------------------------------------------------

std::vector<StoryMst*> StoryMstList::getMstByCategoryId(int categoryId) const {
    return rowsWhere(*this, [categoryId](const StoryMst& r) { return r.getCategoryId() == categoryId; });
}

// Gives direct children only; deeper levels need a further call per child.
std::vector<StoryMst*> StoryMstList::getLowerCategories(int parentCategoryId) const {
    return rowsWhere(*this, [parentCategoryId](const StoryMst& r) { return r.getParentCategoryId() == parentCategoryId; });
}

std::vector<StoryMst*> StoryMstList::getStoryList() const {
    return rowsWhere(*this, [](const StoryMst& r) { return r.getKind() == kKindStory; });
}

// --- library scenarios --------------------------------------------------------------

std::vector<LibraryScenarioMst*> LibraryScenarioMstList::getMstByCategoryID(int categoryId) const {
    return rowsWhere(*this, [categoryId](const LibraryScenarioMst& r) { return r.getCategoryId() == categoryId; });
}

std::string LibraryScenarioMstList::getScriptFileName(int scenarioId) const {
    const LibraryScenarioMst* row = getObject(scenarioId);
    // An empty result can mean an unknown id or a row without a file name.
    return row ? row->getScriptFileName() : std::string();
}

// --- guide characters -----------------------------------------------------------------

NaviCharaMst* NaviCharaMstList::getMstByScene(int sceneId) const {
    const auto rows = rowsWhere(*this, [sceneId](const NaviCharaMst& r) { return r.getSceneId() == sceneId; });
    // Rows ascend by key, so the front is the lowest: keys 4 and 9 give 4.
    return rows.empty() ? nullptr : rows.front();
}

NaviCharaMst* NaviCharaMstList::getMstBySceneAndParam(int sceneId, const std::string& param) const {
    const auto rows = rowsWhere(
        *this, [sceneId, &param](const NaviCharaMst& r) { return r.getSceneId() == sceneId && r.getSceneParam() == param; });
    return rows.empty() ? nullptr : rows.front();
}
