/*
 * Turns the delimited texts of an arena battle into typed drops and points, and looks battles up
 * in the shared list of the run. The converters go through one reader that demands an exact number
 * of values, so a malformed entry is dropped as a whole rather than half filled. The lookups hand
 * out pointers into the list's own vector, which stay good only until it is added to, sorted or
 * cleared.
 */
#include "player/UserArenaBattleInfo.h"

#include <algorithm>

#include "common/CommonUtils.h"
#include "common/TextNumbers.h"

namespace {

// The values of a ":" entry by the integer rule, when there are exactly N.
template <size_t N>
bool readValues(const std::string& entry, std::array<int, N>* out) {
    const std::vector<std::string> values = CommonUtils::split(entry, ":");
    // The count is checked before the first write, so a text such as "1:2:3" read for four values
    // leaves the output untouched.
    if (values.size() != N) return false;
    for (size_t i = 0; i < N; ++i) (*out)[i] = text_numbers::readInt(values[i]);
    return true;
}

}  // namespace

void UserArenaBattleInfo::DropInfo::convert(const std::string& text) {
    valid = readValues(text, &values);
}

bool UserArenaBattleInfo::DropPoint::convert(const std::string& entry) {
    // Read into a local array first, so the fields are set together or not at all.
    std::array<int, 2> v{};
    if (!readValues(entry, &v)) return false;
    kind = v[0];
    point = v[1];
    return true;
}

bool UserArenaBattleInfo::DropItem::convert(const std::string& entry) {
    std::array<int, 3> v{};
    if (!readValues(entry, &v)) return false;
    type = v[0];
    id = v[1];
    num = v[2];
    return true;
}

void UserArenaBattleInfo::convertPointList(const std::string& text) {
    if (text.empty()) return;
    for (const std::string& entry : CommonUtils::split(text, ",")) {
        DropPoint point;
        if (point.convert(entry)) pointList.push_back(point);
    }
}

void UserArenaBattleInfo::convertItemList(const std::string& text) {
    if (text.empty()) return;
    for (const std::string& entry : CommonUtils::split(text, ",")) {
        DropItem item;
        if (item.convert(entry)) itemList.push_back(item);
    }
}

UserArenaBattleInfoList* UserArenaBattleInfoList::shared() {
    static UserArenaBattleInfoList list;
    return &list;
}

const UserArenaBattleInfo* UserArenaBattleInfoList::findInfo(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _list.size()) return nullptr;
    return &_list[static_cast<size_t>(index)];
}

const UserArenaBattleInfo* UserArenaBattleInfoList::getInfoWithBattleCnt(int n) const {
    for (const UserArenaBattleInfo& info : _list) {
        // With equal numbers the earliest record in the list wins.
        if (info.battleCnt == n) return &info;
    }
    // The first record stands in; an empty list has none to offer.
    return findInfo(0);
}

const UserArenaBattleInfo* UserArenaBattleInfoList::findBack() const {
    // Relies on battles numbered from 1: three records numbered 1, 2 and 3 ask for battle 3.
    // Numbered 0, 1 and 2, none matches 3 and the first record comes back.
    return getInfoWithBattleCnt(static_cast<int>(_list.size()));
}

void UserArenaBattleInfoList::ascSort() {
    std::stable_sort(_list.begin(), _list.end(),
                     [](const UserArenaBattleInfo& a, const UserArenaBattleInfo& b) { return a.battleCnt < b.battleCnt; });
}
