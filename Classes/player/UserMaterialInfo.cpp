/*
 * Keeps the current pick as entries keyed by common type, target id and user id text. Units and
 * arms go through addObj, which looks the keys up first, so picking one twice leaves a single
 * entry. Item frames skip that lookup and append directly, with the frame number standing in for
 * the user id.
 */
#include "player/UserMaterialInfo.h"

#include "player/UserArmsInfo.h"
#include "player/UserItemInfo.h"
#include "player/UserUnitInfo.h"

namespace {

constexpr int kUnitType = 10;
constexpr int kArmsType = 11;

}  // namespace

UserMaterialInfoList* UserMaterialInfoList::shared() {
    static UserMaterialInfoList* instance = new UserMaterialInfoList();
    return instance;
}

UserMaterialInfo* UserMaterialInfoList::getObj(int type, int targetID, const std::string& userID) const {
    for (UserMaterialInfo* entry : *this) {
        if (entry->getCommonType() == type && entry->getTargetID() == targetID && entry->getUserID() == userID)
            return entry;
    }
    return nullptr;
}

UserMaterialInfo* UserMaterialInfoList::getObj(const UserUnitInfo* unit) const {
    return unit ? getObj(kUnitType, unit->getUnitID(), unit->getUserUnitID()) : nullptr;
}

UserMaterialInfo* UserMaterialInfoList::getObj(const UserArmsInfo* arms) const {
    return arms ? getObj(kArmsType, arms->getArmsId(), arms->getUserArmsId()) : nullptr;
}

UserMaterialInfo* UserMaterialInfoList::addObj(int type, int targetID, const std::string& userID, int count) {
    // The count passed in is ignored when the entry is already held: adding the same keys with 1
    // and then 5 leaves 1. The pointer returned belongs to the list in both cases.
    if (UserMaterialInfo* held = getObj(type, targetID, userID)) return held;
    auto* entry = new UserMaterialInfo();
    entry->setCommonType(type);
    entry->setTargetID(targetID);
    entry->setUserID(userID);
    entry->setPossessionCnt(count);
    addObject(entry);  // the list takes over the reference
    return entry;
}

UserMaterialInfo* UserMaterialInfoList::setObj(const UserUnitInfo* unit) {
    return unit ? addObj(kUnitType, unit->getUnitID(), unit->getUserUnitID(), 1) : nullptr;
}

UserMaterialInfo* UserMaterialInfoList::setObj(const UserArmsInfo* arms) {
    return arms ? addObj(kArmsType, arms->getArmsId(), arms->getUserArmsId(), 1) : nullptr;
}

UserMaterialInfo* UserMaterialInfoList::setObj(const UserItemInfoByFrame* frame, int count) {
    if (!frame) return nullptr;
    // Two calls for the same frame give two entries, and getObj then finds only the earlier one.
    auto* entry = new UserMaterialInfo();
    entry->setCommonType(frame->getItemKind());
    entry->setTargetID(frame->getItemId());
    // Frame 3 is stored as "3", so getObj needs that same text as its user id.
    entry->setUserID(std::to_string(frame->getFrameNo()));
    entry->setPossessionCnt(count);
    addObject(entry);
    return entry;
}
