/*
 * Answers sphere questions by joining two shared stores: the equipment record gives a unit's worn
 * user sphere ids, and the sphere store turns those into the ids to show. The same records feed
 * the copy of a normal set into a new arena set, which goes straight into the local equipment
 * list. The equipment request is stacked separately, through the shared selection and the connect
 * queue, so making an arena set does not queue anything by itself.
 */
#include "rules/SphereUtils.h"

#include <algorithm>

#include "player/UserSphereInfo.h"
#include "player/UserState.h"
#include "player/UserUnitEquipInfo.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/UnitRequests.h"

namespace {

// Whether an arena set of a unit other than userUnitID holds the sphere.
bool heldInOtherArenaSet(const std::string& userUnitID, const std::string& userSphereID) {
    const UserUnitEquipInfoArray* arena = UserUnitEquipInfoList::shared()->getObject(SphereUtils::FUNCTION_ARENA);
    if (!arena) return false;
    // The list is scanned afresh for each sphere asked about, so sets added earlier in the session
    // count too. No arena sets means that nothing is held.
    for (const auto& entry : *arena) {
        const UserUnitEquipInfo* equip = entry.second;
        if (equip->getUserUnitID() == userUnitID) continue;
        const std::vector<std::string> slots = equip->getSphereIDList();
        if (std::find(slots.begin(), slots.end(), userSphereID) != slots.end()) return true;
    }
    return false;
}

}  // namespace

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

SphereUtils::ArenaEquipInfo SphereUtils::createArenaEquipInfo(const std::string& userUnitID) {
    ArenaEquipInfo result;
    UserUnitEquipInfoList* equips = UserUnitEquipInfoList::shared();
    // Both early returns leave created at 0 and removed empty, so an existing arena set is never
    // overwritten.
    if (equips->getObjectWithUserUnitID(userUnitID, FUNCTION_ARENA)) return result;
    const UserUnitEquipInfo* normal = equips->getObjectWithUserUnitID(userUnitID, FUNCTION_NORMAL);
    if (!normal) return result;

    std::vector<std::string> kept;
    for (const std::string& id : normal->getSphereIDList()) {
        // With normal spheres a, b and c, and b in another unit's arena set, removed becomes {b}
        // and the new set gets a and c.
        if (heldInOtherArenaSet(userUnitID, id)) {
            result.removed.push_back(id);
        } else {
            kept.push_back(id);
        }
    }
    // The server reads an empty set as "0".
    if (kept.empty()) kept.push_back("0");

    auto* arena = new UserUnitEquipInfo();
    arena->setFunctionType(FUNCTION_ARENA);
    arena->setUserUnitID(userUnitID);
    for (const std::string& id : kept) arena->addEquipID(id);
    equips->addObjectInfo(arena);
    result.created = 1;
    return result;
}

void SphereUtils::stackEquipSphereRequest(const std::string& userUnitID, int functionType) {
    UserState* state = UserState::shared();
    // The selection must be updated before the queue is looked at, because a new request copies
    // its units from it. The check keeps a unit from being listed twice.
    if (!state->existSelectUserUnitIDList(userUnitID)) state->addSelectUserUnitIDList(userUnitID);
    ConnectRequestList* queue = ConnectRequestList::shared();
    // The queued request remembers the unit itself: by the time it is sent
    // another screen may have emptied the shared selection.
    if (auto* queued = dynamic_cast<UnitEquipSphereRequest*>(queue->getObjectRequestID(UnitEquipSphereRequest::kRequestID))) {
        queued->addUserUnitID(userUnitID);
        return;
    }
    auto* request = new UnitEquipSphereRequest();
    request->setParam(functionType);
    // The new request takes the whole selection, including units chosen before this call, while
    // the queued branch above adds just the one unit.
    for (const std::string& id : state->getSelectUserUnitList()) request->addUserUnitID(id);
    queue->addObject(request);
}
