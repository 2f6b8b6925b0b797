/*
 * Answers which summoner wields which arms by scanning the player's entries in order, and keeps
 * the arms skills equipped on each arms. The summoner lookup joins three lists on every call: the
 * entry gives a user arms id, that id gives the player's arms, and the arms give the master row
 * whose summoner decides. The skill records turn their id list into comma-joined text and back.
 */
#include "player/UserSummonerInfo.h"

#include <algorithm>

#include "common/CommonUtils.h"
#include "master/ArmsMst.h"
#include "player/UserArmsInfo.h"

// --- the summoners' arms -------------------------------------------------------------

UserSummonerInfoList* UserSummonerInfoList::shared() {
    // Lives for the process; its one reference is never given up.
    static UserSummonerInfoList* instance = new UserSummonerInfoList();
    return instance;
}

UserSummonerInfo* UserSummonerInfoList::getObject(int summonerID, int functionType) const {
    for (UserSummonerInfo* entry : *this) {
        // 0 is the wildcard here, while isEquip takes -1 for it and would match 0 as a plain type.
        if (functionType != 0 && entry->getFunctionType() != functionType) continue;
        const UserArmsInfo* arms = UserArmsInfoList::shared()->getObjectAtUserArmsID(entry->getUserArmsID());
        if (!arms) continue;
        const ArmsMst* row = ArmsMstList::shared()->getObject(arms->getArmsId());
        // The summoner comes from the master row; the id stored in the entry itself is not
        // consulted.
        if (row && row->getSummonerID() == summonerID) return entry;
    }
    return nullptr;
}

bool UserSummonerInfoList::isEquip(const UserArmsInfo* arms, int functionType) const {
    if (!arms) return false;
    return std::any_of(begin(), end(), [&](const UserSummonerInfo* entry) {
        return (functionType == -1 || entry->getFunctionType() == functionType) &&
               entry->getUserArmsID() == arms->getUserArmsId();
    });
}

// --- the equipped arms skills ------------------------------------------------------------

std::string UserSummonerEquipInfo::getArmsSkillInfo() const {
    std::string text;
    for (size_t i = 0; i < _armsSkillIDs.size(); ++i) {
        // A comma goes before every id but the first: 5 and 7 give "5,7".
        if (i) text += ",";
        text += std::to_string(_armsSkillIDs[i]);
    }
    return text;
}

void UserSummonerEquipInfo::setArmsSkillInfo(const std::string& text) {
    // The text is the whole equipment: an empty one takes every skill off.
    _armsSkillIDs.clear();
    if (text.empty()) return;
    for (int id : CommonUtils::splitInt(text, ",")) _armsSkillIDs.push_back(id);
}

void UserSummonerEquipInfo::removeArmsSkillInfo(int id) {
    auto at = std::find(_armsSkillIDs.begin(), _armsSkillIDs.end(), id);
    // Erasing end() is undefined, so an absent id must stop here. Removing 4 from 4,7,4 leaves
    // 7,4.
    if (at != _armsSkillIDs.end()) _armsSkillIDs.erase(at);
}

UserSummonerEquipInfoList* UserSummonerEquipInfoList::shared() {
    // Lives for the process; its one reference is never given up.
    static UserSummonerEquipInfoList* instance = new UserSummonerEquipInfoList();
    return instance;
}

UserSummonerEquipInfo* UserSummonerEquipInfoList::getObjectAtUserArmsID(int functionType,
                                                                       const std::string& userArmsID) const {
    for (UserSummonerEquipInfo* record : *this) {
        if (record->getFunctionType() == functionType && record->getUserArmsID() == userArmsID) return record;
    }
    return nullptr;
}
