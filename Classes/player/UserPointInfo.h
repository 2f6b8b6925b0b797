#pragma once
#include "base/Ref.h"
#include "master/GenericCCVector.h"

// One balance: zod (30), friend points (31), SP of one summoner (32),
// achievement points (33) and so on.
class UserPointInfo : public engine::Ref {
public:
    int getCommonType() const { return _commonType; }
    void setCommonType(int v) { _commonType = v; }
    // The summoner id for SP, else 0.
    int getTargetID() const { return _targetID; }
    void setTargetID(int v) { _targetID = v; }
    int getValue() const { return _value; }
    void setValue(int v) { _value = v; }

private:
    int _commonType = 0;
    int _targetID = 0;
    int _value = 0;
};

// The balances in reply order; a reply's record with a (type, target) already
// held only changes that record's value.
//
// Least form: finds and reads balances; the changes screens make (inc, dec
// with the caps of the named constants) and the named forms beyond zod and
// friend points come with the balance stores.
class UserPointInfoList : public GenericCCVector<UserPointInfo> {
public:
    static constexpr int ZOD = 30;
    static constexpr int FRIEND_POINT = 31;

    static UserPointInfoList* shared();

    // The first record of the type whose target is targetID; a targetID of 0
    // or less matches any record of the type. Null when none.
    UserPointInfo* getObjectWithCommonType(int type, int targetID) const;
    // 0 when there is no such record.
    int getValue(int type, int targetID) const;
    int getZod() const { return getValue(ZOD, 0); }
    int getFriendPoint() const { return getValue(FRIEND_POINT, 0); }
    int getSP(int summonerID) const { return getValue(32, summonerID); }
    int getAchievePoint() const { return getValue(33, 0); }
    // The cap of a balance type from the define constants (70: the int
    // maximum); 0 for a type without a cap. 64-bit: a constant above the
    // int range is kept whole.
    long long getMaxPoint(int type) const;

private:
    UserPointInfoList() = default;
};
