#pragma once
#include "base/Ref.h"
#include "master/GenericCCMap.h"
#include "master/GenericCCVector.h"
#include "master/MstRecord.h"

class ItemBaseMst;
class UnitMst;

// One sale or dedication row: what giving up a thing of a type brings.
// Target types: 10 unit, 11 arms, 20 item, 21 sphere, 22 element item.
// Condition types: 1 the rarity matches, 2 the id matches, 4 the rarity
// matches for units of kind 2 (0: found by the group look-up only). Point
// types: 30 zod on sale, 33 dedication points of the town's counter.
#define TV2_POINT_EXCHANGE_FIELDS(X)            \
    X(VAL, int, ExchangeID, "uy32chnm")         \
    X(VAL, int, TargetType, "29MgiJIQ")         \
    X(VAL, int, ConditionType, "h5EcR3oV")      \
    X(VAL, int, ConditionValue, "TdDHf59J")     \
    X(VAL, int, ExtraInt1, "wJsB35iH")          \
    X(VAL, int, PointType, "8yh9tcHX")          \
    X(VAL, int, Value, "bP95htUd")              \
    X(VAL, int, ScheduleID, "UYJk1GR4")         \
    X(VAL, int, CounterID, "No17E6pS")

class PointExchangeMst : public engine::Ref {
    TV2_MST_FIELDS(PointExchangeMst, TV2_POINT_EXCHANGE_FIELDS)
};

// The rows of one target type, file order.
class PointExchangeMstArray : public GenericCCVector<PointExchangeMst> {};

// "F_POINT_EXCHANGE_MST": rows by target type.
class PointExchangeMstList
    : public MstTableBase<PointExchangeMstList, PointExchangeMst, GenericCCMap<int, PointExchangeMstArray>> {
    TV2_MST_TABLE(PointExchangeMstList, "F_POINT_EXCHANGE_MST", "sUEpM4R8")
    // Into its target type's rows; takes over the caller's reference.
    void addObject(PointExchangeMst* row);
    void storeRecord(PointExchangeMst* row) { addObject(row); }

    // The rows of the target type; null for a type without rows.
    const PointExchangeMstArray* getArray(int targetType) const { return getObject(targetType); }

    // The value of the best applying row: by id first, then by rarity for
    // units of kind 2, then by rarity; equal priorities keep the first row in
    // file order; 0 when none applies.
    int getSellValue(int targetType, int pointType, int id, int rarity, int unitKind) const;
    // Target type 10 with the unit's id, rarity and kind.
    int getSellValue(int pointType, const UnitMst* unit) const;
    // Target type of the record's class (items 20, element items 22,
    // spheres 21, arms 11); 0 for another class or no record.
    int getSellValue(int pointType, const ItemBaseMst* record) const;

    // The first row of the type with that counter and condition value.
    PointExchangeMst* getObjectWithCounterId(int counterID, int targetType, int conditionValue) const;
    // The first row with that counter and condition value whose condition
    // type admits the unit kind (0 and 2 always, 1 but for kind 2, 4 only
    // for kind 2).
    PointExchangeMst* getObjectWithTargetGroup(int counterID, int targetType, int conditionValue, int unitKind) const;
};

using PointExchangeMstResponse = PointExchangeMstList::Reader;
