/*
 * Gathers what a craft costs and consumes in two shared lists. Costs are appended one by one, even
 * when alike, while materials are merged by item id.
 */
#include "player/ItemCreateInfo.h"

#include <algorithm>
#include <climits>

ItemCreateCostInfoList* ItemCreateCostInfoList::shared() {
    static ItemCreateCostInfoList* instance = new ItemCreateCostInfoList();
    return instance;
}

void ItemCreateCostInfoList::add(const std::string& costID, int costType, int costNum) {
    auto* record = new ItemCreateCostInfo();
    record->setCostID(costID);
    record->setCostType(costType);
    record->setCostNum(costNum);
    addObject(record);
}

engine::RefVector<ItemCreateCostInfo> ItemCreateCostInfoList::getListByType(int costType) const {
    engine::RefVector<ItemCreateCostInfo> out;
    for (ItemCreateCostInfo* record : *this) {
        if (record->getCostType() == costType) out.pushBack(record);
    }
    return out;
}

engine::RefVector<ItemCreateCostInfo> ItemCreateCostInfoList::takeAll() {
    engine::RefVector<ItemCreateCostInfo> out;
    // The records are referenced by the new vector before the list lets go of them, so emptying it
    // does not destroy them.
    for (ItemCreateCostInfo* record : *this) out.pushBack(record);
    removeAllObjects();
    return out;
}

ItemCreateResultInfoList* ItemCreateResultInfoList::shared() {
    static ItemCreateResultInfoList* instance = new ItemCreateResultInfoList();
    return instance;
}

void ItemCreateResultInfoList::add(int itemID, int n) {
    auto* record = new ItemCreateResultInfo();
    record->setItemID(itemID);
    // Read before addObject below replaces the stored record; an item not held yet counts as 0.
    const ItemCreateResultInfo* stored = getObject(itemID);
    // Summed wide and held to int's range, so no count wraps.
    const long long sum = static_cast<long long>(n) + (stored ? stored->getItemNum() : 0);
    // With 2147483647 stored and n = 1 the sum is 2147483648, which is held to 2147483647.
    record->setItemNum(static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
    addObject(itemID, record);
}
