#include "master/PointExchangeMst.h"

#include "master/ArmsMst.h"
#include "master/ItemMst.h"
#include "master/UnitMst.h"

PointExchangeMstList* PointExchangeMstList::shared() {
    static PointExchangeMstList* instance = new PointExchangeMstList();
    return instance;
}

void PointExchangeMstList::addObject(PointExchangeMst* row) {
    if (!row) return;
    const engine::RefPtr<PointExchangeMst> handed = engine::adoptRef(row);  // the caller's reference
    _rows[row->getTargetType()].pushBack(row);
}

int PointExchangeMstList::getSellValue(int targetType, int pointType, int id, int rarity, int unitKind) const {
    auto it = _rows.find(targetType);
    if (it == _rows.end()) return 0;
    int bestPriority = 0;
    int value = 0;
    for (const PointExchangeMst* row : it->second) {
        if (row->getPointType() != pointType) continue;
        int priority = 0;
        if (row->getConditionType() == 2 && row->getConditionValue() == id) {
            priority = 1;
        } else if (row->getConditionType() == 4 && unitKind == 2 && row->getConditionValue() == rarity) {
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
    return getSellValue(targetType, pointType, record->getItemID(), record->getRare(), 0);
}
