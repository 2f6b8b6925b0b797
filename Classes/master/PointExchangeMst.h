#pragma once
#include <map>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "master/MstRecord.h"

class ItemBaseMst;
class UnitMst;

// One sale or dedication row: what giving up a thing of a type brings.
// Least form: the record, a list tests fill and the sell value now, not yet
// the loader, the crafting recipes and the town counter look-ups.
// Target types: 10 unit, 11 arms, 20 item, 21 sphere, 22 element item.
// Condition types: 1 the rarity matches, 2 the id matches, 4 the rarity
// matches for units of kind 2. Point types: 30 zod on sale, 33 dedication
// points. Filled by code for now: no keys yet.
#define TV2_POINT_EXCHANGE_FIELDS(X)   \
    X(KEEP, int, ExchangeID, "")       \
    X(KEEP, int, TargetType, "")       \
    X(KEEP, int, ConditionType, "")    \
    X(KEEP, int, ConditionValue, "")   \
    X(KEEP, int, PointType, "")        \
    X(KEEP, int, Value, "")            \
    X(KEEP, int, CounterID, "")

class PointExchangeMst : public engine::Ref {
    TV2_MST_FIELDS(PointExchangeMst, TV2_POINT_EXCHANGE_FIELDS)
};

// "F_POINT_EXCHANGE_MST": rows by target type, file order within a type.
class PointExchangeMstList : public engine::Ref {
public:
    static PointExchangeMstList* shared();

    // Takes over the caller's reference.
    void addObject(PointExchangeMst* row);
    void removeAllObjects() { _rows.clear(); }

    // The value of the best applying row: by id first, then by rarity for
    // units of kind 2, then by rarity; 0 when none applies.
    int getSellValue(int targetType, int pointType, int id, int rarity, int unitKind) const;
    // Target type 10 with the unit's id, rarity and getting type.
    int getSellValue(int pointType, const UnitMst* unit) const;
    // Target type of the record's class (items 20, element items 22,
    // spheres 21, arms 11); 0 for another class or no record.
    int getSellValue(int pointType, const ItemBaseMst* record) const;

private:
    std::map<int, engine::RefVector<PointExchangeMst>> _rows;
};
