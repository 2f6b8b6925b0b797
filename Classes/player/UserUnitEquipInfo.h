#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefMap.h"
#include "master/GenericCCMap.h"

// The spheres one owned unit wears on one summoner's side: user sphere ids
// by slot (slot 0 first), and the equipment text as the server sent it.
class UserUnitEquipInfo : public engine::Ref {
public:
    virtual int getFunctionType() const { return _functionType; }
    virtual void setFunctionType(int v) { _functionType = v; }
    virtual const std::string& getUserUnitID() const { return _userUnitID; }
    virtual void setUserUnitID(const std::string& v) { _userUnitID = v; }
    virtual const std::string& getSphereInfo() const { return _sphereInfo; }
    // A copy: the unit screens change the record while they walk the list.
    virtual std::vector<std::string> getSphereIDList() const { return _sphereIDList; }

    // Stores the text and makes the slots from its ","-pieces; empty pieces
    // take no slot ("501,,503" is two slots).
    void setEquipInfo(const std::string& text);
    // "" when the slot does not exist.
    std::string getEquipID(int index) const;
    void addEquipID(const std::string& userSphereID);
    // Past the last slot a non-empty id is appended (even "0"); inside the
    // list a real id overwrites the slot and "" or "0" takes it off.
    void changeEquipID(const std::string& userSphereID, int index);
    // Later slots move up; nothing for a slot that does not exist.
    void removeEquipID(int index);
    // The slots only: the reported text keeps its last value.
    void removeEquipAll() { _sphereIDList.clear(); }
    int getEquipCount() const { return static_cast<int>(_sphereIDList.size()); }

private:
    bool hasSlot(int index) const { return index >= 0 && static_cast<size_t>(index) < _sphereIDList.size(); }

    int _functionType = 0;
    std::string _userUnitID;
    std::string _sphereInfo;
    std::vector<std::string> _sphereIDList;
};

// The equipment of one function type, by user unit id.
class UserUnitEquipInfoArray : public GenericCCMap<std::string, UserUnitEquipInfo> {};

// Every owned unit's equipment, by function type (each summoner's side keeps
// its own). Replaced by each non-empty equipment group; the unit screens
// change it through the unit record before they send the equipment request.
class UserUnitEquipInfoList : public GenericCCMap<int, UserUnitEquipInfoArray> {
public:
    static UserUnitEquipInfoList* shared();

    // Takes over the caller's reference; a record held for the same unit
    // and function type is released.
    void addObjectInfo(UserUnitEquipInfo* record);
    UserUnitEquipInfo* getObjectWithUserUnitID(const std::string& userUnitID, int functionType = 1) const;
    bool existUserUnitID(const std::string& userUnitID, int functionType = 1) const {
        return getObjectWithUserUnitID(userUnitID, functionType) != nullptr;
    }
    bool existList(int functionType = 1) const { return containsKey(functionType); }
    // 0 for a function type without equipment.
    int getCount(int functionType) const;
    // A copy of the type's map holding its own reference to each record;
    // empty for a type without equipment.
    engine::RefMap<std::string, UserUnitEquipInfo> getListFuncType(int functionType = 1) const;

private:
    UserUnitEquipInfoList() = default;
};
