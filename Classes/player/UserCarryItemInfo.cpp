/*
 * Edits one deck's (slot, item) entries and finds decks in the shared list by function type and
 * deck number. A deck's lookups scan its entries from the front and stop at the first match, so
 * entry order decides when a slot or item appears twice. The list's own getItemMst, exist and
 * reset first find the deck through getObjectAtDeckNo and then ask or clear it. setItemInfo and
 * getItemInfo turn the entries from and to text, and addMissingDecks fills gaps in the shared
 * list.
 */
#include "player/UserCarryItemInfo.h"

#include <algorithm>

#include "common/TextLists.h"
#include "common/TextNumbers.h"
#include "master/ItemMst.h"
#include "master/MstFixedTexts.h"

// --- one deck -----------------------------------------------------------------

int UserCarryItemInfo::getItemID(int dispOrder) const {
    for (const auto& [slot, itemId] : _itemList) {
        if (slot == dispOrder) return itemId;
    }
    return 0;
}

int UserCarryItemInfo::getDispOrder(int itemId) const {
    for (const auto& [slot, id] : _itemList) {
        if (id == itemId) return slot;
    }
    return 0;
}

bool UserCarryItemInfo::exist(int itemId) const {
    return std::any_of(_itemList.begin(), _itemList.end(), [itemId](const auto& e) { return e.second == itemId; });
}

bool UserCarryItemInfo::existByDisporder(int dispOrder) const {
    return std::any_of(_itemList.begin(), _itemList.end(), [dispOrder](const auto& e) { return e.first == dispOrder; });
}

// Overwrites the slot's first entry in place, so a changed slot keeps its position in the list and
// in getItemInfo's text; a new slot goes to the end.
void UserCarryItemInfo::setCarryItem(int dispOrder, int itemId) {
    for (auto& entry : _itemList) {
        if (entry.first == dispOrder) {
            entry.second = itemId;
            return;
        }
    }
    _itemList.emplace_back(dispOrder, itemId);
}

void UserCarryItemInfo::removeCarryItem(int dispOrder) {
    _itemList.erase(std::remove_if(_itemList.begin(), _itemList.end(),
                                   [dispOrder](const auto& e) { return e.first == dispOrder; }),
                    _itemList.end());
}

// The sort is stable: entries that share a slot keep their order, so getItemID gives the same
// answer before and after it.
void UserCarryItemInfo::sortBySlot() {
    std::stable_sort(_itemList.begin(), _itemList.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

int UserCarryItemInfo::getBlankDispOrder() {
    sortBySlot();
    // Sorted, distinct slots equal their positions up to the first gap: slots 0, 1, 3 stop at n =
    // 2, and 0 to 4 run on to 5. Unsorted, 1 before 0 would stop at 0 although that slot is used.
    int n = 0;
    while (n < kSlotCount && static_cast<size_t>(n) < _itemList.size() && _itemList[static_cast<size_t>(n)].first == n) ++n;
    return n;
}

int UserCarryItemInfo::getExistDispOrder() {
    sortBySlot();
    return _itemList.empty() ? -1 : _itemList.front().first;
}

std::string UserCarryItemInfo::getItemInfo() const {
    std::string text;
    for (const auto& [slot, itemId] : _itemList) {
        if (!text.empty()) text += ',';
        text += std::to_string(slot) + ':' + std::to_string(itemId);
    }
    return text;
}

// To replace a deck, call reset first. A pair for a slot already held is added behind the older
// entry, and getItemID goes on answering with the older one. "0:101,2:205" on an empty deck gives
// (0, 101) and (2, 205).
void UserCarryItemInfo::setItemInfo(const std::string& text) {
    text_lists::forEachPiece(text, ",", [this](std::string_view pair) {
        const std::vector<std::string> fields = text_lists::splitKeepEmpty(pair, ":");
        if (fields.size() < 2) return;
        _itemList.emplace_back(text_numbers::readInt(fields[0]), text_numbers::readInt(fields[1]));
    });
}

// --- the decks ------------------------------------------------------------------

UserCarryItemInfoList* UserCarryItemInfoList::shared() {
    // Lives for the process; its one reference is never given up.
    static UserCarryItemInfoList* instance = new UserCarryItemInfoList();
    return instance;
}

UserCarryItemInfo* UserCarryItemInfoList::getObjectAtDeckNo(int functionType, int deckNo) const {
    for (UserCarryItemInfo* deck : *this) {
        if (deck->getFunctionType() == functionType && deck->getDeckNo() == deckNo) return deck;
    }
    return nullptr;
}

ItemMst* UserCarryItemInfoList::getItemMst(int functionType, int deckNo, int dispOrder) const {
    const UserCarryItemInfo* deck = getObjectAtDeckNo(functionType, deckNo);
    return deck ? ItemMstList::shared()->getObject(deck->getItemID(dispOrder)) : nullptr;
}

bool UserCarryItemInfoList::exist(int functionType, int deckNo, int itemId) const {
    const UserCarryItemInfo* deck = getObjectAtDeckNo(functionType, deckNo);
    return deck && deck->exist(itemId);
}

void UserCarryItemInfoList::reset(int functionType, int deckNo) {
    if (UserCarryItemInfo* deck = getObjectAtDeckNo(functionType, deckNo)) deck->reset();
}

bool UserCarryItemInfoList::addMissingDecks() {
    UserCarryItemInfoList* list = shared();
    bool added = false;
    for (int number = 1; number <= kDeckCount; ++number) {
        for (int functionType : {1, 2}) {
            // Decks already present keep their items and name, so a second run adds nothing and
            // returns false. On an empty list the loops add ten decks; number 1 becomes deck 0
            // with a name ending in "1".
            if (list->getObjectAtDeckNo(functionType, number - 1)) continue;
            auto* deck = new UserCarryItemInfo();
            deck->setFunctionType(functionType);
            deck->setDeckNo(number - 1);
            deck->setDeckName(MstFixedTexts::get("DECK_NORMAL_ITEM_NAME") + std::to_string(number));
            list->addObject(deck);
            added = true;
        }
    }
    return added;
}
