/*
 * Turns a list's sort order, sort key and filter switches into one text and back. Saving builds
 * the text and hands it to the virtual saveSortFilterFlg; loading gets it from loadSortFilterFlg
 * and feeds its pairs to readPair. StoredSortInfo supplies both ends through LocalSaveData, and
 * the two must pick the same prefix, scene and tab number or a saved choice is not found again.
 */
#include "player/SortInfoBase.h"

#include <algorithm>
#include <cctype>

#include "constants/SaveKeys.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"

namespace {

// The unsigned char parameter matters, as isdigit is undefined for a negative char. The empty test
// is needed because all_of is true for an empty range.
bool allDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

}  // namespace

bool SortInfoBase::isFilterUse() const {
    return std::any_of(_filterState.begin(), _filterState.end(), [](const auto& entry) { return entry.second; });
}

bool SortInfoBase::getFilterState(int id) const {
    auto it = _filterState.find(id);
    return it != _filterState.end() && it->second;
}

std::string SortInfoBase::createSaveDataString() const {
    std::string text = createConfigParam(SAVE_PAIR_SORT_ORDER, std::to_string(_orderFlg)) +
                       createConfigParam(SAVE_PAIR_SORT_STATE, std::to_string(_sortState));
    for (const auto& [id, on] : _filterState) text += createConfigParam(std::to_string(id), on ? "1" : "0");
    return text;
}

void SortInfoBase::setFlgWithSceneID(int sceneId) { saveSortFilterFlg(createSaveDataString(), sceneId); }

void SortInfoBase::readPair(const std::string& key, const std::string& value) {
    if (key == SAVE_PAIR_SORT_ORDER) {
        _orderFlg = text_numbers::readInt(value);
    } else if (key == SAVE_PAIR_SORT_STATE) {
        _sortState = text_numbers::readInt(value);
    } else if (allDigits(key)) {
        // emplace leaves an id already in the map alone; operator[] would let the last entry win.
        _filterState.emplace(text_numbers::readInt(key), text_numbers::readInt(value) != 0);
    }
}

void SortInfoBase::getFlgWithSceneID(int sceneId) {
    const std::string text = loadSortFilterFlg(sceneId);
    // Reset first, because the text may lack some pairs and the previous screen's values would
    // otherwise stay.
    _orderFlg = 0;
    _sortState = 0;
    _filterState.clear();
    parseSaveDataString(text, [this](const std::string& key, const std::string& value) { readPair(key, value); });
}

void SortInfoBase::selectAllFilter(int sceneId) {
    for (auto& entry : _filterState) entry.second = false;
    setFlgWithSceneID(sceneId);
}

void SortInfoBase::setDefaultSortFilter(int sceneId, int sortState) {
    // Set before selectAllFilter, which already writes the text to the store.
    _sortState = sortState;
    selectAllFilter(sceneId);
}

void StoredSortInfo::saveSortFilterFlg(const std::string& text, int sceneId) {
    if (_tab == Tab::Numbered) {
        LocalSaveData::shared()->saveSortFilter(_prefix, text, sceneId, _tabNo);
    } else {
        LocalSaveData::shared()->saveSortFilter(_prefix, text, sceneId);
    }
}

std::string StoredSortInfo::loadSortFilterFlg(int sceneId) {
    if (_tab == Tab::Numbered) return LocalSaveData::shared()->loadSortFilter(_prefix, sceneId, _tabNo);
    return LocalSaveData::shared()->loadSortFilter(_prefix, sceneId);
}
