#pragma once
#include <string>

#include "base/Ref.h"
#include "master/GenericCCVector.h"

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

// The current pick in the order of picking.
// Least form: the list now, not yet its look-ups and removals.
class UserMaterialInfoList : public GenericCCVector<UserMaterialInfo> {
public:
    static UserMaterialInfoList* shared() {
        static UserMaterialInfoList* instance = new UserMaterialInfoList();
        return instance;
    }
};
