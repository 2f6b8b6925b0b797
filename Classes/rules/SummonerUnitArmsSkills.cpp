// The arms skills of SummonerUnitUtils: what an arms offers, what a summoner
// learned, the equipment edits of the local store, and the skill list's
// filter and sort.
#include <algorithm>
#include <climits>
#include <map>

#include "master/ArmsMst.h"
#include "master/MstTable.h"
#include "master/PassiveSkillMst.h"
#include "player/ArmsSortInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserArmsSkillInfo.h"
#include "player/UserSummonerInfo.h"
#include "rules/SkillUtils.h"
#include "rules/SummonerUnitUtils.h"
#include "ui/GraphicUtils.h"

namespace {

// The function type used by the overloads that do not take one.
constexpr int kDefaultFunctionType = 1;
// The state value a skill must have before checkPermitGetArmsSkill lets it be learned.
constexpr int kLearnableState = 2;
// Cost keys 19 to 23 stand for costs 1 to 5; key 24 for 6 and above.
constexpr int kCostKeyCount = 5;
constexpr int kCostKeyTop = 6;
// Effect keys 1 to 16 follow SkillUtils::PassiveCategory; 16 is "other".
constexpr int kEffectKeyCount = 16;

// The master row behind a player's arms. Callers must test for null, which also covers a null
// arms.
const ArmsMst* armsOf(const UserArmsInfo* arms) {
    return arms ? ArmsMstList::shared()->getObject(arms->getArmsId()) : nullptr;
}

// Equipment is stored per function type and per owned arms, so two copies of the same arms have
// separate skill sets.
UserSummonerEquipInfo* equipOf(int functionType, const UserArmsInfo* arms) {
    return arms ? UserSummonerEquipInfoList::shared()->getObjectAtUserArmsID(functionType, arms->getUserArmsId())
                : nullptr;
}

// The ids mapped to their rows in order; ids without a row are passed over.
SummonerUnitUtils::ArmsSkillList skillsOf(const std::vector<int>& ids) {
    SummonerUnitUtils::ArmsSkillList out;
    for (int id : ids) {
        if (ArmsSkillMst* skill = ArmsSkillMstList::shared()->getObject(id)) out.pushBack(skill);
    }
    return out;
}

// A key that is absent counts as off, so an empty filter hides nothing.
bool keyOn(const SortInfoBase::FilterState& filter, int key) {
    auto it = filter.find(key);
    return it != filter.end() && it->second;
}

// Whether a switched-on cost key names the skill's cost.
bool costHides(const SortInfoBase::FilterState& filter, int cost) {
    // A key that is on hides its cost. Cost 3 matches at position 2, which is key 21; costs 6 and
    // 9 both fall to key 24 below. A cost of 0 or less matches no key and is never hidden here.
    for (int pos = 0; pos < kCostKeyCount; ++pos) {
        if (cost == pos + 1 && keyOn(filter, ArmsSkillSortInfo::getBitCost(pos))) return true;
    }
    return cost >= kCostKeyTop && keyOn(filter, ArmsSkillSortInfo::getBitCost(kCostKeyCount));
}

// Hidden when no effect falls into a category still shown; while "other"
// is shown, a skill without effects stays too.
bool effectsHide(const SortInfoBase::FilterState& filter, const ArmsSkillMst* skill) {
    using Category = SkillUtils::PassiveCategory;
    std::vector<PassiveSkillMst::ProcessParam> effects;
    for (int passiveId : skill->getPassiveSkillIDList()) {
        // Passive ids without a row are dropped, so a skill whose ids all lack rows is treated as
        // having no effects.
        if (const PassiveSkillMst* p = PassiveSkillMstList::shared()->getObject(passiveId))
            effects.push_back(p->getExpandProcessParam());
    }
    auto any = [&effects](Category category) {
        return std::any_of(effects.begin(), effects.end(), [category](const PassiveSkillMst::ProcessParam& e) {
            return SkillUtils::isPassive(category, e.processID, e.valueList);
        });
    };
    // One visible category is enough to keep a skill. With effects in categories 2 and 5 it stays
    // while just one of their keys is on, and goes when both are. The cast ties the loop index to
    // the enum's order, so reordering the categories would shift the filter keys.
    for (int i = 0; i < kEffectKeyCount - 1; ++i) {
        if (!keyOn(filter, ArmsSkillSortInfo::getBitEffect(i)) && any(static_cast<Category>(i))) return false;
    }
    // "Other" is handled apart from the loop because it also stands for skills that have no
    // effects.
    if (!keyOn(filter, ArmsSkillSortInfo::getBitEffect(kEffectKeyCount - 1))) {
        if (effects.empty() || any(Category::Other)) return false;
    }
    return true;
}

}  // namespace

// --- what an arms offers --------------------------------------------------------

bool SummonerUnitUtils::isArmsSkillReleased(int armsSkillId) {
    return UserArmsSkillInfoList::shared()->checkContainArmsSkillID(armsSkillId);
}

bool SummonerUnitUtils::checkPermitGetArmsSkill(int needLevel, int armsSkillId, int state, int level) {
    // The level bound is inclusive: need level 10 is met at level 10. A skill that is already
    // released is refused whatever the level.
    return level >= needLevel && state == kLearnableState && !isArmsSkillReleased(armsSkillId);
}

// The arms level at which the skill is offered, or -1 when the arms is null or does not list it.
// The first matching entry decides if an id is listed twice. Callers must test for a negative
// result before comparing levels.
int SummonerUnitUtils::getLvArmsSKillGet(const ArmsMst* arms, int armsSkillId) {
    if (!arms) return -1;
    for (const ArmsMst::ArmsSkillEntry& entry : arms->getArmsSkillEntries()) {
        if (entry.armsSkillID == armsSkillId) return entry.lv;
    }
    return -1;
}
int SummonerUnitUtils::getLvArmsSKillGet(const ArmsMst* arms, const ArmsSkillMst* skill) {
    return skill ? getLvArmsSKillGet(arms, skill->getArmsSkillID()) : -1;
}

bool SummonerUnitUtils::isArmsSkillContains(const ArmsMst* arms, const ArmsSkillMst* skill) {
    if (!skill) return false;
    const std::vector<int> ids = getArmsSKillIdList(arms);
    // A null arms gives an empty id list, so the answer is false.
    return std::find(ids.begin(), ids.end(), skill->getArmsSkillID()) != ids.end();
}

std::vector<int> SummonerUnitUtils::getArmsSKillIdList(const ArmsMst* arms) {
    std::vector<int> ids;
    if (!arms) return ids;
    for (const ArmsMst::ArmsSkillEntry& entry : arms->getArmsSkillEntries()) ids.push_back(entry.armsSkillID);
    return ids;
}

ArmsMst* SummonerUnitUtils::getArmsMstByArmsSkillID(int armsSkillId) {
    ArmsMst* found = nullptr;
    for (ArmsMst* arms : mstRecordsByKey(*ArmsMstList::shared())) {
        // The loop does not stop at a match, so the last arms in the walk that lists the skill
        // wins. If the arms visited third and eighth both list it, the eighth is returned.
        const std::vector<int> ids = getArmsSKillIdList(arms);
        if (std::find(ids.begin(), ids.end(), armsSkillId) != ids.end()) found = arms;
    }
    return found;
}

int SummonerUnitUtils::getSummonerIDByArmsSkillID(int armsSkillId) {
    const ArmsMst* arms = getArmsMstByArmsSkillID(armsSkillId);
    // Falls back to summoner 1 when no arms lists the skill, so the result alone does not show
    // that the skill was found.
    return arms ? arms->getSummonerID() : 1;
}

UserArmsInfo* SummonerUnitUtils::getArmsInfoEnableGetTargetSkill(const ArmsSkillMst* skill) {
    if (!skill) return nullptr;
    for (const ArmsMst* arms : mstRecordsByKey(*ArmsMstList::shared())) {
        const int needLevel = getLvArmsSKillGet(arms, skill);
        // Without this skip, the -1 of an arms that does not offer the skill would pass the level
        // test for practically any owned copy.
        if (needLevel < 0) continue;
        for (UserArmsInfo* own : UserArmsInfoList::shared()->getObjectListAtArmsID(arms->getArmsID())) {
            // Returns the first owned copy that is strong enough, not the strongest. With need
            // level 20 and copies at 15, 30 and 40 in that order, the one at 30 is chosen.
            if (own->getLv() >= needLevel) return own;
        }
    }
    return nullptr;
}

// --- learned and learnable ------------------------------------------------------

SummonerUnitUtils::ArmsSkillList SummonerUnitUtils::getPossessionArmsSkillList(int summonerId) {
    const UserArmsSkillInfo* info = UserArmsSkillInfoList::shared()->getObjectAtSummonerID(summonerId);
    // Keeps the order in which the ids are stored, unlike the learnable list below, which is
    // sorted.
    return info ? skillsOf(info->getArmsSkillIdList()) : ArmsSkillList();
}

SummonerUnitUtils::ArmsSkillList SummonerUnitUtils::getEnableGetArmsSkillList(int summonerId, int onlyId) {
    const UserArmsSkillInfo* info = UserArmsSkillInfoList::shared()->getObjectAtSummonerID(summonerId);
    if (!info) return {};
    std::vector<int> ids;
    for (int id : info->getMasterableArmsSkillIdList()) {
        // An onlyId of 0 means no restriction. Any other value narrows the result to that id, or
        // to an empty list when it is not learnable.
        if (onlyId == 0 || id == onlyId) ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    return skillsOf(ids);
}

// --- equipment ------------------------------------------------------------------

void SummonerUnitUtils::equipArmsSkill(int functionType, const UserArmsInfo* arms, const ArmsSkillMst* skill) {
    if (!arms || !skill) return;
    UserSummonerEquipInfo* equip = equipOf(functionType, arms);
    if (!equip) {
        equip = new UserSummonerEquipInfo();
        equip->setFunctionType(functionType);
        equip->setUserArmsID(arms->getUserArmsId());
        UserSummonerEquipInfoList::shared()->addObject(equip);  // takes over the new reference
    }
    // The record is held by the list at this point, so the pointer stays usable for a new record
    // as well as an existing one.
    equip->addArmsSkillInfo(skill->getArmsSkillID());
}
void SummonerUnitUtils::equipArmsSkill(const UserArmsInfo* arms, const ArmsSkillMst* skill) {
    equipArmsSkill(kDefaultFunctionType, arms, skill);
}

void SummonerUnitUtils::releaseEquipSkill(int functionType, const UserArmsInfo* arms, const ArmsSkillMst* skill) {
    UserSummonerEquipInfo* equip = equipOf(functionType, arms);
    // Releasing never creates a record: without one there is nothing to take off.
    if (equip && skill) equip->removeArmsSkillInfo(skill->getArmsSkillID());
}
void SummonerUnitUtils::releaseEquipSkill(const UserArmsInfo* arms, const ArmsSkillMst* skill) {
    releaseEquipSkill(kDefaultFunctionType, arms, skill);
}

bool SummonerUnitUtils::isEquipedSkill(int functionType, const UserArmsInfo* arms, const ArmsSkillMst* skill) {
    const UserSummonerEquipInfo* equip = equipOf(functionType, arms);
    if (!equip || !skill) return false;
    const std::vector<int> ids = equip->getArmsSkillInfoList();
    return std::find(ids.begin(), ids.end(), skill->getArmsSkillID()) != ids.end();
}
bool SummonerUnitUtils::isEquipedSkill(const UserArmsInfo* arms, const ArmsSkillMst* skill) {
    return isEquipedSkill(kDefaultFunctionType, arms, skill);
}

// Skills come back in the record's stored order, which the slot display depends on. Ids without a
// master row are left out, so the list can be shorter than the record.
SummonerUnitUtils::ArmsSkillList SummonerUnitUtils::getEquipSkillList(int functionType, const UserArmsInfo* arms) {
    const UserSummonerEquipInfo* equip = equipOf(functionType, arms);
    return equip ? skillsOf(equip->getArmsSkillInfoList()) : ArmsSkillList();
}
SummonerUnitUtils::ArmsSkillList SummonerUnitUtils::getEquipArmsSkillList(const UserArmsInfo* arms) {
    return getEquipSkillList(kDefaultFunctionType, arms);
}

int SummonerUnitUtils::getEquipSkillCost(const ArmsSkillList& skills) {
    // Summed in a wider type and clamped at the end, so a total beyond the int range becomes
    // INT_MAX or INT_MIN instead of wrapping.
    long long total = 0;
    for (const ArmsSkillMst* skill : skills) total += skill->getSortValue();
    return static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX));
}
int SummonerUnitUtils::getEquipSkillCost(int functionType, const UserArmsInfo* arms) {
    return getEquipSkillCost(getEquipSkillList(functionType, arms));
}
int SummonerUnitUtils::getEquipSkillCost(const UserArmsInfo* arms) {
    return getEquipSkillCost(kDefaultFunctionType, arms);
}

// Tests the default function type's equipment. The reason is written only when slots or cost are
// the obstacle; on success, and for a null skill or an arms without a row, it keeps the caller's
// value, so set it beforehand.
bool SummonerUnitUtils::isPossibleEquipArmsSkill(const UserArmsInfo* arms, const ArmsSkillMst* skill, int& reason) {
    const ArmsMst* row = armsOf(arms);
    if (!row || !skill) return false;
    const ArmsSkillList equipped = getEquipArmsSkillList(arms);
    // Slots are tested before cost, so a skill that fails both reports EQUIP_NO_SLOT.
    if (static_cast<long long>(equipped.size()) >= row->getSkillSlotNum()) {
        reason = EQUIP_NO_SLOT;
        return false;
    }
    // Reaching the limit exactly is allowed: with a limit of 10 and 7 in use, a skill of cost 3
    // fits and one of cost 4 does not. The wider type keeps the addition from overflowing.
    if (static_cast<long long>(getEquipSkillCost(equipped)) + skill->getSortValue() > row->getCost()) {
        reason = EQUIP_OVER_COST;
        return false;
    }
    return true;
}

std::vector<int> SummonerUnitUtils::getEquipSkillTypeListMaxFrame(int, const UserArmsInfo* arms) {
    const ArmsMst* row = armsOf(arms);
    std::vector<int> types;
    if (!row) return types;
    const ArmsSkillList equipped = getEquipArmsSkillList(arms);
    // One entry per slot of the arms, with 0 for an empty one: four slots holding icons 2 and 5
    // give 2, 5, 0, 0. Skills beyond the slot count are not listed.
    for (int slot = 0; slot < row->getSkillSlotNum(); ++slot) {
        const size_t at = static_cast<size_t>(slot);
        types.push_back(at < equipped.size() ? equipped.at(at)->getIconID() : 0);
    }
    return types;
}

// Arms skills share the sphere icons, so the type passed here is a sphere icon type.
GameSprite* SummonerUnitUtils::getArmsSkillIcon(int skillType) { return GraphicUtils::getSphereIcon(skillType, nullptr); }
GameSprite* SummonerUnitUtils::getArmsSkillIcon(const ArmsSkillMst* skill) {
    return skill ? getArmsSkillIcon(skill->getIconID()) : nullptr;
}

// --- filter and sort ------------------------------------------------------------

SummonerUnitUtils::ArmsSkillList SummonerUnitUtils::filterArmsSkillList(const ArmsSkillList& skills) {
    // Read once, so the whole list is judged by the same filter. Skills that stay keep their
    // relative order.
    const SortInfoBase::FilterState filter = ArmsSkillSortInfo::shared()->getFilterState();
    ArmsSkillList out;
    for (ArmsSkillMst* skill : skills) {
        if (costHides(filter, skill->getSortValue()) || effectsHide(filter, skill)) continue;
        out.pushBack(skill);
    }
    return out;
}

// Equal values are ordered by id, which gives a fixed result although std::sort does not keep the
// order of equal elements.
bool SummonerUnitUtils::ArmsSkillSortStruct::asc(const ArmsSkillSortStruct& a, const ArmsSkillSortStruct& b) {
    if (a.value != b.value) return a.value < b.value;
    return a.armsSkillId < b.armsSkillId;
}

// Only the value is reversed; ties still go by rising id. Value 5 with ids 12 and 7 and value 9
// with id 3 give ids 3, 7, 12 here, and 7, 12, 3 in asc.
bool SummonerUnitUtils::ArmsSkillSortStruct::desc(const ArmsSkillSortStruct& a, const ArmsSkillSortStruct& b) {
    if (a.value != b.value) return a.value > b.value;
    return a.armsSkillId < b.armsSkillId;
}

// State 0 sorts by cost and state 1 by icon. Any other state gives every skill the value 0, which
// leaves the id as the sole sort key.
int SummonerUnitUtils::getSortArmsSkillValue(int sortState, const ArmsSkillMst* skill) {
    if (!skill) return 0;
    switch (sortState) {
        case 0: return skill->getSortValue();
        case 1: return skill->getIconID();
        default: return 0;
    }
}

SummonerUnitUtils::ArmsSkillList SummonerUnitUtils::sortArmsSkillList(const ArmsSkillList& skills, int sortState,
                                                                      int orderFlag) {
    std::vector<ArmsSkillSortStruct> rows;
    for (ArmsSkillMst* skill : skills) {
        // The value is worked out once per skill and stored in the row, so the comparisons need no
        // further lookups.
        rows.push_back({getSortArmsSkillValue(sortState, skill), skill->getArmsSkillID(), skill});
    }
    // An order flag other than 0 or 1 runs neither sort, and the skills come back in the order
    // they were given.
    if (orderFlag == 0) std::sort(rows.begin(), rows.end(), ArmsSkillSortStruct::asc);
    if (orderFlag == 1) std::sort(rows.begin(), rows.end(), ArmsSkillSortStruct::desc);
    ArmsSkillList out;
    for (const ArmsSkillSortStruct& row : rows) out.pushBack(row.skill);
    return out;
}
