/*
 * Holds the spheres worn by each owned unit, in a two-level map: function type first, then user
 * unit id. A record turns the server's text into slots and edits them in place, while the store
 * files records and creates the inner map when a type gets its first one. Slots have no gaps, so a
 * removal shifts the later ones.
 */
#include "player/UserUnitEquipInfo.h"

#include "common/CommonUtils.h"

// --- one unit's equipment ---------------------------------------------------

void UserUnitEquipInfo::setEquipInfo(const std::string& text) {
    _sphereInfo = text;
    _sphereIDList.clear();
    for (std::string& piece : CommonUtils::split(text, ",")) {
        if (!piece.empty()) _sphereIDList.push_back(std::move(piece));
    }
}

std::string UserUnitEquipInfo::getEquipID(int index) const {
    return hasSlot(index) ? _sphereIDList[static_cast<size_t>(index)] : std::string();
}

void UserUnitEquipInfo::addEquipID(const std::string& userSphereID) { _sphereIDList.push_back(userSphereID); }

// With slots "501" and "503", putting "777" at index 5 appends it as slot 2, and putting "0" at
// index 0 erases "501" and moves "503" to slot 0.
void UserUnitEquipInfo::changeEquipID(const std::string& userSphereID, int index) {
    if (!hasSlot(index) && !userSphereID.empty()) {
        // The server counts "0" as a slot too: the equipment request sends it.
        addEquipID(userSphereID);
    } else if (!userSphereID.empty() && userSphereID != "0") {
        _sphereIDList[static_cast<size_t>(index)] = userSphereID;
    } else {
        // Also reached with an empty id for a slot that does not exist, where the removal does
        // nothing.
        removeEquipID(index);
    }
}

void UserUnitEquipInfo::removeEquipID(int index) {
    if (hasSlot(index)) _sphereIDList.erase(_sphereIDList.begin() + index);
}

// --- the store --------------------------------------------------------------

UserUnitEquipInfoList* UserUnitEquipInfoList::shared() {
    static UserUnitEquipInfoList* instance = new UserUnitEquipInfoList();
    return instance;
}

// Function type and user unit id are the keys, so both must be set on the record before this call;
// changing them later does not refile it.
void UserUnitEquipInfoList::addObjectInfo(UserUnitEquipInfo* record) {
    if (!record) return;
    const int type = record->getFunctionType();
    UserUnitEquipInfoArray* array = getObject(type);
    if (!array) {
        array = new UserUnitEquipInfoArray();
        addObject(type, array);
    }
    array->addObject(record->getUserUnitID(), record);
}

UserUnitEquipInfo* UserUnitEquipInfoList::getObjectWithUserUnitID(const std::string& userUnitID,
                                                                  int functionType) const {
    const UserUnitEquipInfoArray* array = getObject(functionType);
    return array ? array->getObject(userUnitID) : nullptr;
}

int UserUnitEquipInfoList::getCount(int functionType) const {
    const UserUnitEquipInfoArray* array = getObject(functionType);
    return array ? array->getCount() : 0;
}

engine::RefMap<std::string, UserUnitEquipInfo> UserUnitEquipInfoList::getListFuncType(int functionType) const {
    engine::RefMap<std::string, UserUnitEquipInfo> copy;
    if (const UserUnitEquipInfoArray* array = getObject(functionType)) {
        for (const auto& entry : *array) copy.insert(entry.first, entry.second);
    }
    return copy;
}
