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
// held only changes that record's value. Screens change them before the
// server confirms; a (type, target) without a record reads 0 and changes
// nothing.
class UserPointInfoList : public GenericCCVector<UserPointInfo> {
public:
    static constexpr int ZOD = 30;
    static constexpr int FRIEND_POINT = 31;
    static constexpr int SP = 32;
    static constexpr int ACHIEVE_POINT = 33;

    static UserPointInfoList* shared();

    // The first record of the type whose target is targetID; a targetID of 0
    // or less matches any record of the type. Null when none.
    UserPointInfo* getObjectWithCommonType(int type, int targetID) const;
    // 0 when there is no such record.
    int getValue(int type, int targetID) const;
    void setValue(int type, int value, int targetID);
    // value + n, at most getMaxPoint(type) unless that is below 1 (no cap);
    // added in 64 bits and held to int's range.
    void incValue(int type, int n, int targetID);
    // value - n, never below 0.
    void decValue(int type, int n, int targetID);

    int getZod() const { return getValue(ZOD, 0); }
    void setZod(int v) { setValue(ZOD, v, 0); }
    void incZod(int n) { incValue(ZOD, n, 0); }
    void decZod(int n) { decValue(ZOD, n, 0); }
    int getFriendPoint() const { return getValue(FRIEND_POINT, 0); }
    void setFriendPoint(int v) { setValue(FRIEND_POINT, v, 0); }
    void incFriendPoint(int n) { incValue(FRIEND_POINT, n, 0); }
    void decFriendPoint(int n) { decValue(FRIEND_POINT, n, 0); }
    int getSP(int summonerID) const { return getValue(SP, summonerID); }
    void setSP(int v, int summonerID) { setValue(SP, v, summonerID); }
    void incSP(int n, int summonerID) { incValue(SP, n, summonerID); }
    void decSP(int n, int summonerID) { decValue(SP, n, summonerID); }
    int getAchievePoint() const { return getValue(ACHIEVE_POINT, 0); }
    void setAchievePoint(int v) { setValue(ACHIEVE_POINT, v, 0); }
    void incAchievePoint(int n) { incValue(ACHIEVE_POINT, n, 0); }
    void decAchievePoint(int n) { decValue(ACHIEVE_POINT, n, 0); }
    // The cap of a balance type from the define constants (70: the int
    // maximum); 0 for a type without a cap. 64-bit: a constant above the
    // int range is kept whole.
    long long getMaxPoint(int type) const;

private:
    UserPointInfoList() = default;
};
