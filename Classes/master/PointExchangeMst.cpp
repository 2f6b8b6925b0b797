/*
 * Groups exchange rows by target type as they are added, then answers two sorts of question by
 * walking one group. The getSellValue overloads for a unit or an item record work out the target
 * type and pass on to the five-argument one, which ranks the applying rows. The two counter
 * look-ups do no ranking and return the first match, so the order in which rows were added matters
 * to them.
 */
#include "master/PointExchangeMst.h"

#include "master/ArmsMst.h"
#include "master/ItemMst.h"
#include "master/UnitMst.h"

void PointExchangeMstList::addObject(PointExchangeMst* row) {
    if (!row) return;
    PointExchangeMstArray* rows = getObject(row->getTargetType());
    if (!rows) {
        rows = new PointExchangeMstArray();
        // The qualified name is needed: this class's own addObject takes a single row and hides
        // the map's two-argument one.
        GenericCCMap::addObject(row->getTargetType(), rows);
    }
    rows->addObject(row);
}

int PointExchangeMstList::getSellValue(int targetType, int pointType, int id, int rarity, int unitKind) const {
    const PointExchangeMstArray* rows = getArray(targetType);
    if (!rows) return 0;
    // 0 means nothing has matched yet; otherwise the smaller number wins. With a rarity row worth
    // 100 (priority 3) and an id row worth 500 (priority 1), the result is 500 whichever comes
    // first.
    int bestPriority = 0;
    int value = 0;
    for (const PointExchangeMst* row : *rows) {
        if (row->getPointType() != pointType) continue;
        int priority = 0;
        if (row->getConditionType() == 2 && row->getConditionValue() == id) {
            priority = 1;
        } else if (row->getConditionType() == 4 && unitKind == 2 && row->getConditionValue() == rarity) {
            // A unit of kind 2 can match both this and a type 1 row of its rarity, and 2 beats 3.
            // Type 1 rows still serve it as a fallback here, unlike in admitsUnitKind.
            priority = 2;
        } else if (row->getConditionType() == 1 && row->getConditionValue() == rarity) {
            priority = 3;
        }
        // Equal priorities keep the first row in file order.
        if (priority != 0 && (bestPriority == 0 || priority < bestPriority)) {
            bestPriority = priority;
            value = row->getValue();
        }
    }
    return value;
}

int PointExchangeMstList::getSellValue(int pointType, const UnitMst* unit) const {
    if (!unit) return 0;
    return getSellValue(10, pointType, unit->getUnitID(), unit->getRare(), unit->getUnitType());
}

int PointExchangeMstList::getSellValue(int pointType, const ItemBaseMst* record) const {
    int targetType = 0;
    // A null record fails each cast and leaves through the last branch, so the dereference at the
    // end is never reached with null.
    if (dynamic_cast<const ItemMst*>(record)) {
        targetType = 20;
    } else if (dynamic_cast<const ElementItemMst*>(record)) {
        targetType = 22;
    } else if (dynamic_cast<const SphereItemMst*>(record)) {
        targetType = 21;
    } else if (dynamic_cast<const ArmsMst*>(record)) {
        targetType = 11;
    } else {
        return 0;
    }
    // Unit kind 0 keeps condition type 4 rows from applying to items.
    return getSellValue(targetType, pointType, record->getItemID(), record->getRare(), 0);
}

PointExchangeMst* PointExchangeMstList::getObjectWithCounterId(int counterID, int targetType,
                                                               int conditionValue) const {
    const PointExchangeMstArray* rows = getArray(targetType);
    if (!rows) return nullptr;
    for (PointExchangeMst* row : *rows) {
        if (row->getCounterID() == counterID && row->getConditionValue() == conditionValue) return row;
    }
    return nullptr;
}

namespace {

// Types 1 and 4 split the units between them, so a counter can hold two rows with the same
// condition value: kind 2 gets the type 4 row, other kinds the type 1 row.
bool admitsUnitKind(int conditionType, int unitKind) {
    switch (conditionType) {
        case 0:
        case 2:
            return true;
        case 1:
            return unitKind != 2;
        case 4:
            return unitKind == 2;
        default:
            return false;
    }
}

}  // namespace

PointExchangeMst* PointExchangeMstList::getObjectWithTargetGroup(int counterID, int targetType, int conditionValue,
                                                                 int unitKind) const {
    const PointExchangeMstArray* rows = getArray(targetType);
    if (!rows) return nullptr;
    for (PointExchangeMst* row : *rows) {
        if (row->getCounterID() == counterID && admitsUnitKind(row->getConditionType(), unitKind) &&
            row->getConditionValue() == conditionValue)
            return row;
    }
    return nullptr;
}
