#pragma once
#include <string>

#include "base/Ref.h"
#include "master/GenericCCVector.h"

class UserArmsInfo;
class UserItemInfoByFrame;
class UserUnitInfo;

// One thing picked for a fusion, an evolution or a sale.
class UserMaterialInfo : public engine::Ref {
public:
    // Unit, arms or item id.
    virtual int getTargetID() const { return _targetID; }
    virtual void setTargetID(int v) { _targetID = v; }
    // The user unit or user arms id, or a frame number for items.
    virtual const std::string& getUserID() const { return _userID; }
    virtual void setUserID(const std::string& v) { _userID = v; }
    // 10, 11 or an item kind.
    virtual int getCommonType() const { return _commonType; }
    virtual void setCommonType(int v) { _commonType = v; }
    virtual int getPossessionCnt() const { return _possessionCnt; }
    virtual void setPossessionCnt(int v) { _possessionCnt = v; }

private:
    int _targetID = 0;
    std::string _userID;
    int _commonType = 0;
    int _possessionCnt = 0;
};

// The current pick in the order of picking; the fusion, evolution and sale
// screens fill it, entries leave by removeObject (inherited: pointer
// identity) or a clear.
class UserMaterialInfoList : public GenericCCVector<UserMaterialInfo> {
public:
    static UserMaterialInfoList* shared();

    // The first entry with the three keys; null when none.
    UserMaterialInfo* getObj(int type, int targetID, const std::string& userID) const;
    UserMaterialInfo* getObj(const UserUnitInfo* unit) const;
    UserMaterialInfo* getObj(const UserArmsInfo* arms) const;
    // The entry with the three keys, left as it is, or a new one appended.
    UserMaterialInfo* addObj(int type, int targetID, const std::string& userID, int count);
    // A unit or an arms picked once; null for null.
    UserMaterialInfo* setObj(const UserUnitInfo* unit);
    UserMaterialInfo* setObj(const UserArmsInfo* arms);
    // One item frame, always a new entry: its kind, item id, frame number
    // as text, and how many of that frame are sold.
    UserMaterialInfo* setObj(const UserItemInfoByFrame* frame, int count);

private:
    UserMaterialInfoList() = default;
};
