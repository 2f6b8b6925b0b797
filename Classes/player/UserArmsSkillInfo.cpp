/*
 * Parses each summoner's skill texts into id lists and answers whether a skill is mastered or can
 * be mastered. Text and ids are replaced together here, and the membership tests read only the
 * ids, so a text stored through the plain setters does not change their answers.
 */
#include "player/UserArmsSkillInfo.h"

#include <algorithm>

#include "common/CommonUtils.h"

namespace {

std::vector<int> idsOf(const std::string& text) {
    // The empty text is handled apart so that it yields no entry at all; "12,30" yields 12 and 30.
    return text.empty() ? std::vector<int>() : CommonUtils::splitInt(text, ",");
}

// Whole numbers are compared, so 2 is not found in a list holding only 12.
bool holds(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

void UserArmsSkillInfo::setArmsSkillInfo(const std::string& text) {
    _armsSkillStr = text;
    _armsSkillIdList = idsOf(text);
}

void UserArmsSkillInfo::setMasterableArmsSkillInfo(const std::string& text) {
    _masterableArmsSkillStr = text;
    _masterableArmsSkillIdList = idsOf(text);
}

bool UserArmsSkillInfo::isMaster(int skillId) const { return holds(_armsSkillIdList, skillId); }

bool UserArmsSkillInfo::isMasterable(int skillId) const { return holds(_masterableArmsSkillIdList, skillId); }

UserArmsSkillInfoList* UserArmsSkillInfoList::shared() {
    // Lives for the process; its one reference is never given up.
    static UserArmsSkillInfoList* instance = new UserArmsSkillInfoList();
    return instance;
}

UserArmsSkillInfo* UserArmsSkillInfoList::getObjectAtSummonerID(int summonerId) const {
    for (UserArmsSkillInfo* record : *this) {
        if (record->getSummonerId() == summonerId) return record;
    }
    return nullptr;
}

bool UserArmsSkillInfoList::checkContainArmsSkillID(int skillId) const {
    // Skills that are merely masterable do not count, and an empty list gives false.
    return std::any_of(begin(), end(), [&](const UserArmsSkillInfo* r) { return r->isMaster(skillId); });
}
