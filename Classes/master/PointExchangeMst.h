#pragma once
#include <map>

#include "base/Ref.h"
#include "base/RefVector.h"

class ItemBaseMst;
class UnitMst;

// Filled by code for now: no keys yet.
#define TV2_POINT_EXCHANGE_FIELDS(X)   \
    X(KEEP, int, ExchangeID, "")       \
    X(KEEP, int, TargetType, "")       \
    X(KEEP, int, ConditionType, "")    \
    X(KEEP, int, ConditionValue, "")   \
    X(KEEP, int, PointType, "")        \
    X(KEEP, int, Value, "")            \
    X(KEEP, int, CounterID, "")

// One sale or dedication row: what giving up a thing of a type brings.
// Least form: the record, a list tests fill and the sell value now, not yet
// the loader, the crafting recipes and the town counter look-ups.
class PointExchangeMst : public engine::Ref {
public:
    int getExchangeID() const { return _exchangeID; }
    void setExchangeID(int v) { _exchangeID = v; }
    // 10 unit, 11 arms, 20 item, 21 sphere, 22 element item.
    int getTargetType() const { return _targetType; }
    void setTargetType(int v) { _targetType = v; }
    // 1 the rarity matches, 2 the id matches, 4 the rarity matches for units of kind 2.
    int getConditionType() const { return _conditionType; }
    void setConditionType(int v) { _conditionType = v; }
    int getConditionValue() const { return _conditionValue; }
    void setConditionValue(int v) { _conditionValue = v; }
    // 30 zod on sale, 33 dedication points.
    int getPointType() const { return _pointType; }
    void setPointType(int v) { _pointType = v; }
    int getValue() const { return _value; }
    void setValue(int v) { _value = v; }
    int getCounterID() const { return _counterID; }
    void setCounterID(int v) { _counterID = v; }

private:
    int _exchangeID = 0;
    int _targetType = 0;
    int _conditionType = 0;
    int _conditionValue = 0;
    int _pointType = 0;
    int _value = 0;
    int _counterID = 0;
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
