/*
 * Stores the chosen deck numbers by deck kind, adding a kind's record when something is first
 * stored for it. The numbers per party live in that record as comma-joined text: readers parse it
 * into a vector, and a change parses, edits and writes back the whole text. The list setters leave
 * the single active deck number alone.
 */
#include "player/UserActualInfo.h"

#include <algorithm>
#include <climits>

#include "common/TextLists.h"
#include "common/TextNumbers.h"
#include "player/UserPartyDeck.h"

UserActualInfoList* UserActualInfoList::shared() {
    static UserActualInfoList* instance = new UserActualInfoList();
    return instance;
}

UserActualInfo* UserActualInfoList::recordOf(int kind) {
    if (UserActualInfo* info = getObject(kind)) return info;
    auto* info = new UserActualInfo();
    info->setDeckKind(kind);
    addObject(kind, info);  // the map takes over the reference
    return info;
}

int UserActualInfoList::getActiveDeckNum(int kind) const {
    const UserActualInfo* info = getObject(kind);
    return info ? info->getActiveDeckNum() : 0;
}

void UserActualInfoList::setActiveDeckNum(int deckNum, int kind) {
    recordOf(kind)->setActiveDeckNum(deckNum);
    std::vector<int> list;
    MakeActiveDeckNumList(kind, list);
    // Only the first party's entry changes: deck 9 turns "4,5,6" into "9,5,6", and an empty list
    // into "9".
    if (list.empty()) list.push_back(deckNum);
    else list.front() = deckNum;
    setActiveDeckNumList(kind, list);
}

int UserActualInfoList::getActiveItemDeckNum(int kind) const {
    const UserActualInfo* info = getObject(kind);
    return info ? info->getActiveItemDeckNum() : 0;
}

void UserActualInfoList::setActiveItemDeckNum(int itemDeckNum, int kind) {
    // Without a record the getter already answers 0, so storing 0 would change nothing for a
    // reader.
    if (!getObject(kind) && itemDeckNum == 0) return;
    recordOf(kind)->setActiveItemDeckNum(itemDeckNum);
}

void UserActualInfoList::MakeActiveDeckNumList(int kind, std::vector<int>& out) const {
    out.clear();
    const UserActualInfo* info = getObject(kind);
    if (!info || info->getActiveDeckNumList().empty()) return;
    text_lists::forEachPiece(info->getActiveDeckNumList(), ",",
                             [&out](std::string_view number) { out.push_back(text_numbers::readInt(number)); });
}

void UserActualInfoList::setActiveDeckNumList(int kind, const std::vector<int>& list) {
    std::string text;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(list[i]);
    }
    recordOf(kind)->setActiveDeckNumList(text);
}

void UserActualInfoList::ReplaceActiveDeckNumList(int kind, int count, int value) {
    if (count < 1) return;
    std::vector<int> list;
    MakeActiveDeckNumList(kind, list);
    const size_t at = static_cast<size_t>(count);
    // With value 8, {3} and count 3 become {3, 8, 8}, while {3, 4, 5} and count 2 become {3, 8,
    // 5}.
    if (list.size() < at) list.resize(at, value);
    else list[at - 1] = value;
    setActiveDeckNumList(kind, list);
}

int UserActualInfoList::GetActiveDeckNumList(int kind, int first, int index) {
    if (kind == kComputedKind) return first + index - 1;
    if (index < 1) return 0;
    std::vector<int> list;
    MakeActiveDeckNumList(kind, list);
    // This read can write: the default is stored, so a later change of the active deck leaves this
    // party's number as it is. Parsing again afterwards gives a list of at least index entries,
    // which keeps the final access in range.
    if (list.size() < static_cast<size_t>(index)) {
        const int fallback = kind == kTemporaryKind ? UserPartyDeckList::GetDeckNumOfTemporaryType(0, index)
                                                    : getActiveDeckNum(kind, first, index);
        ReplaceActiveDeckNumList(kind, index, fallback);
        MakeActiveDeckNumList(kind, list);
    }
    return list[static_cast<size_t>(index) - 1];
}

int UserActualInfoList::GetFirstPartyDeckNumOfStoreDeckToServerAsStory(int n) {
    // Widened before multiplying so the product cannot overflow: 300000000 gives 3000000000, which
    // is clamped to 2147483647.
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(n) * 10, INT_MIN, INT_MAX));
}
