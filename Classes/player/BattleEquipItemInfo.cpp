/*
 * Keeps the battle's item slots and turns them into text and back. A record owns references to its
 * slot's nodes and takes them out of their layer when one is replaced or the record is destroyed.
 * The list finds records by linear search and writes item, slot and uses left for each; loading
 * builds new records from that text. The use count and the nodes are not in the text, so a loaded
 * record starts with a count of 0 and no pictures.
 */
#include "player/BattleEquipItemInfo.h"

#include <algorithm>
#include <climits>
#include <string_view>
#include <vector>

#include "common/TextLists.h"
#include "common/TextNumbers.h"

namespace {
constexpr size_t kSuspendParts = 3;  // item, slot, uses left
}  // namespace

// --- one slot -------------------------------------------------------------------

BattleEquipItemInfo::~BattleEquipItemInfo() {
    for (engine::RefPtr<engine::Node>* part :
         {&_itemNumLabel, &_thumMask, &_iconSprite, &_nameLabel, &_frameSprite, &_itemFrameSprite}) {
        // Going through replace detaches the node from its layer; dropping the reference alone
        // would not.
        replace(*part, nullptr);
    }
}

// Passing the node already held changes nothing, so it stays in its layer. A different node, or
// null, detaches the old one first, while the reference still keeps it alive.
void BattleEquipItemInfo::replace(engine::RefPtr<engine::Node>& held, engine::Node* node) {
    if (held == node) return;
    if (held && held->getParent()) held->removeFromParent();
    held = node;
}

// The sum is made in long long before it is clamped, so 2147483647 + 1 gives 2147483647 instead of
// overflowing int.
int BattleEquipItemInfo::saturatedSum(int a, long long b) {
    return static_cast<int>(std::clamp<long long>(a + b, INT_MIN, INT_MAX));
}

void BattleEquipItemInfo::setThumMaskVisible(bool visible) {
    if (_thumMask) _thumMask->setVisible(visible);
}

// --- the slots ------------------------------------------------------------------

BattleEquipItemInfoList* BattleEquipItemInfoList::shared() {
    // Lives for the process: its records hold nodes, which must not outlive
    // the engine at exit.
    static BattleEquipItemInfoList* instance = new BattleEquipItemInfoList();
    return instance;
}

BattleEquipItemInfo* BattleEquipItemInfoList::getObjectWithItemID(int itemId) const {
    BattleEquipItemInfo* found = nullptr;
    // The loop has no early exit, so of two records with the same item the one added later wins.
    for (BattleEquipItemInfo* record : *this) {
        if (record->getItemID() == itemId) found = record;
    }
    return found;
}

BattleEquipItemInfo* BattleEquipItemInfoList::getObjectWithDispOrder(int slot) const {
    BattleEquipItemInfo* found = nullptr;
    for (BattleEquipItemInfo* record : *this) {
        if (record->getDispOrder() == slot) found = record;
    }
    return found;
}

// Item 7 in slot 0 with 3 uses and item 9 in slot 2 with -1 give "7:0:3,9:2:0", since getItemNum
// floors the count at 0.
std::string BattleEquipItemInfoList::getCsv() const {
    std::string text;
    for (const BattleEquipItemInfo* record : *this) {
        if (!text.empty()) text += ',';
        text += std::to_string(record->getItemID()) + ':' + std::to_string(record->getDispOrder()) + ':' +
                std::to_string(record->getItemNum());
    }
    return text.empty() ? EMPTY_TEXT : text;
}

void BattleEquipItemInfoList::loadCsv(const std::string& text) {
    removeAllObjects();
    if (text == EMPTY_TEXT) return;
    text_lists::forEachPiece(text, ",", [this](std::string_view entry) {
        const std::vector<std::string> parts = text_lists::splitKeepEmpty(entry, ":");
        // "7:0" is skipped, while in "7:0:3:5" the fourth part is ignored.
        if (parts.size() < kSuspendParts) return;
        auto* record = new BattleEquipItemInfo();
        record->setItemID(text_numbers::readInt(parts[0]));
        record->setDispOrder(text_numbers::readInt(parts[1]));
        record->setItemNum(text_numbers::readInt(parts[2]));
        addObject(record);
    });
}
