#include "rules/SphereUtils.h"

#include "player/UserSphereInfo.h"
#include "player/UserUnitEquipInfo.h"

UserUnitEquipInfo* SphereUtils::getDispEquipInfo(const std::string& userUnitID, int functionType) {
    return UserUnitEquipInfoList::shared()->getObjectWithUserUnitID(userUnitID, functionType);
}

int SphereUtils::getDispSphereID(const std::string& userUnitID, int slot, int functionType) {
    const UserUnitEquipInfo* equip = getDispEquipInfo(userUnitID, functionType);
    return equip ? UserSphereInfoList::shared()->getSphereIDFromUserSphereID(equip->getEquipID(slot)) : 0;
}

std::vector<int> SphereUtils::getDispSphereIDList(const std::string& userUnitID, int functionType) {
    const UserUnitEquipInfo* equip = getDispEquipInfo(userUnitID, functionType);
    if (!equip) return {};
    return UserSphereInfoList::shared()->getSphereIDListFromUserSphereIDList(equip->getSphereIDList());
}
