#include "rules/SummonerUnitUtils.h"

#include <algorithm>
#include <climits>

#include "base/Ref.h"
#include "common/CommonUtils.h"
#include "master/ArmsMst.h"
#include "master/ItemMst.h"
#include "master/MixInfoMst.h"
#include "master/MstTable.h"
#include "master/PetMst.h"
#include "master/PointExchangeMst.h"
#include "master/RecipeMst.h"
#include "master/UnitMst.h"
#include "player/UnitStatusInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserItemInfo.h"
#include "player/UserPetInfoList.h"
#include "player/UserPointInfo.h"
#include "player/UserState.h"
#include "player/UserSummonerInfo.h"
#include "player/UserSwitchInfo.h"
#include "player/UserTeamInfo.h"
#include "player/UserUnitInfoList.h"
#include "rules/GameUtils.h"
#include "rules/UnitUtils.h"

namespace {

constexpr int kArmsMixKind = 11;
constexpr int kArmsTargetType = 11;  // arms among the things recipes and point exchange name
constexpr int kZodType = 30;
constexpr int kUnitMaterial = 10;
constexpr int kElementItemMaterial = 22;
constexpr int kDictionarySwitchGroup = 51;

const ArmsMst* armsOf(int armsId) { return ArmsMstList::shared()->getObject(armsId); }
const ArmsMst* armsOf(const UserArmsInfo* arms) { return arms ? armsOf(arms->getArmsId()) : nullptr; }

int restOf(int need, int exp) { return need < 0 ? -1 : need - exp; }
float percentOf(int need, int exp) {
    return need <= 0 ? 100.0f : CommonUtils::getPercent(static_cast<float>(need), static_cast<float>(exp));
}

int clampSum(long long total) { return static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX)); }

// How the copies of one material the player holds stand.
struct MaterialCounts {
    int favourite = 0;
    int inParty = 0;
    int free = 0;
    long long total() const { return static_cast<long long>(favourite) + inParty + free; }
};

bool isItemMaterial(int type) { return type >= 20 && type <= 23; }

}  // namespace

// --- base stats ---------------------------------------------------------------

// The formula sits with the growth table, where the arms store reads it too.
int SummonerUnitUtils::getArmsBaseHp(const ArmsMst* armsRow, int level) {
    return ArmsGrowMstList::getBaseHp(armsRow, level);
}
int SummonerUnitUtils::getArmsBaseAtk(const ArmsMst* armsRow, int level) {
    return ArmsGrowMstList::getBaseAtk(armsRow, level);
}
int SummonerUnitUtils::getArmsBaseDef(const ArmsMst* armsRow, int level) {
    return ArmsGrowMstList::getBaseDef(armsRow, level);
}
int SummonerUnitUtils::getArmsBaseMDef(const ArmsMst* armsRow, int level) {
    return ArmsGrowMstList::getBaseMdef(armsRow, level);
}

// --- levels and exp -----------------------------------------------------------

int SummonerUnitUtils::getUserArmsMaxLv(int armsId) {
    int best = 0;
    for (const UserArmsInfo* arms : UserArmsInfoList::shared()->getObjectListAtArmsID(armsId)) {
        best = std::max(best, arms->getLv());
    }
    return best;
}

bool SummonerUnitUtils::checkMaxLv(int armsId, int level) {
    const ArmsMst* row = armsOf(armsId);
    return row && level == row->getMaxLv();
}
bool SummonerUnitUtils::checkMaxLv(const UserArmsInfo* arms) { return arms && checkMaxLv(arms->getArmsId(), arms->getLv()); }

bool SummonerUnitUtils::checkIsEvoLevel(int armsId, int level) {
    return checkMaxLv(armsId, level) && ArmsClassUpMstList::shared()->getObjectList(armsId).size() > 0;
}
bool SummonerUnitUtils::checkIsEvoLevel(const UserArmsInfo* arms) {
    return arms && checkIsEvoLevel(arms->getArmsId(), arms->getLv());
}

int SummonerUnitUtils::getLvUpNeedArmsExp(int armsId, int level) {
    const ArmsMst* row = armsOf(armsId);
    if (!row) return 0;
    if (level >= row->getMaxLv()) return -1;  // level + 1 past the max, without overflowing
    const ArmsExpMst* exp = ArmsExpMstList::shared()->getObject(row->getExpPatternID(), level + 1);
    return exp ? exp->getNeedExp() : 0;
}
int SummonerUnitUtils::getLvUpNeedArmsExp(const UserArmsInfo* arms, int level) {
    return arms ? getLvUpNeedArmsExp(arms->getArmsId(), level) : 0;
}

int SummonerUnitUtils::getRestArmsExp(int armsId, int level, int exp) {
    return restOf(getLvUpNeedArmsExp(armsId, level), exp);
}
int SummonerUnitUtils::getRestArmsExp(const UserArmsInfo* arms) {
    return arms ? getRestArmsExp(arms->getArmsId(), arms->getLv(), arms->getExp()) : 0;
}
int SummonerUnitUtils::getRestArmsExp(const UserArmsInfo* arms, int level, int exp) {
    return arms ? getRestArmsExp(arms->getArmsId(), level, exp) : 0;
}

float SummonerUnitUtils::getRestArmsExpPer(int armsId, int level, int exp) {
    return percentOf(getLvUpNeedArmsExp(armsId, level), exp);
}
float SummonerUnitUtils::getRestArmsExpPer(const UserArmsInfo* arms) {
    return arms ? getRestArmsExpPer(arms->getArmsId(), arms->getLv(), arms->getExp()) : 0.0f;
}
float SummonerUnitUtils::getRestArmsExpPer(const UserArmsInfo* arms, int level, int exp) {
    return arms ? getRestArmsExpPer(arms->getArmsId(), level, exp) : 0.0f;
}

// --- fusion -------------------------------------------------------------------

void SummonerUnitUtils::getMixInfo(const UserArmsInfo* target, int materialType, int materialId, int materialExp,
                                   int materialQbExp, int& exp, int& qbExp, int& expZod, int& qbExpZod,
                                   int& lowRateExp, int& lowRateQbExp) {
    std::vector<MixInfoMst*> rows;
    bool sameElement = false;
    if (materialType == kUnitMaterial) {
        const UnitMst* material = UnitMstList::shared()->getObject(materialId);
        if (!material) return;
        // Arms belong to no unit series: the same-category rows never apply.
        rows = UnitUtils::getMixInfoMst(kArmsMixKind, kUnitMaterial, materialId, material->getRare(), false,
                                        material->getUnitType() == 2);
        const ArmsMst* base = armsOf(target);
        sameElement = base && base->getElement() == material->getElement();
    } else if (materialType == kElementItemMaterial) {
        if (!ElementItemMstList::shared()->getObject(materialId)) return;
        rows = UnitUtils::getMixInfoMst(kArmsMixKind, kElementItemMaterial, materialId, 0, false, false);
    } else {
        return;
    }
    UnitUtils::addMixTotals(UnitUtils::getExpFomMixInfoMstList(rows, materialExp, materialQbExp, sameElement), exp,
                            qbExp, expZod, qbExpZod, lowRateExp, lowRateQbExp);
}

void SummonerUnitUtils::getMixInfo(const UserArmsInfo* target, const std::vector<UserMaterialInfo*>& materials,
                                   int& exp, int& qbExp, int& expZod, int& qbExpZod, int& lowRateExp,
                                   int& lowRateQbExp) {
    UnitUtils::addMaterialListMix(
        materials,
        [target](int type, int id, int materialExp, int materialQbExp, int(&v)[6]) {
            getMixInfo(target, type, id, materialExp, materialQbExp, v[0], v[1], v[2], v[3], v[4], v[5]);
        },
        exp, qbExp, expZod, qbExpZod, lowRateExp, lowRateQbExp);
}

int SummonerUnitUtils::getMixZod(const std::vector<UserUnitInfo*>&) { return 0; }
int SummonerUnitUtils::getMixArmExp(const std::vector<UserUnitInfo*>&) { return 0; }
int SummonerUnitUtils::getMixSp(const std::vector<UserUnitInfo*>&) { return 0; }

// --- sale ---------------------------------------------------------------------

int SummonerUnitUtils::getAmountSell(const std::vector<UserArmsInfo*>& arms) {
    // Master values over however many arms the player picked: summed wide.
    long long total = 0;
    for (const UserArmsInfo* a : arms) total += getAmountSell(a);
    return clampSum(total);
}

int SummonerUnitUtils::getAmountSell(const UserArmsInfo* arms) {
    const ArmsMst* row = armsOf(arms);
    return row ? PointExchangeMstList::shared()->getSellValue(kZodType, row) : 0;
}

int SummonerUnitUtils::checkPermitUnitSell(const UserArmsInfo* arms) {
    if (!arms) return 0;
    int flags = 0;
    if (arms->getFavorite() == 1) flags |= SELL_FAVORITE;
    if (UserSummonerInfoList::shared()->isEquip(arms, -1)) flags |= SELL_EQUIP;
    const ArmsMst* row = armsOf(arms);
    if (row && row->getCautionType() == 2) flags |= SELL_IMPOSSIBLE;
    return flags;
}

std::string SummonerUnitUtils::getNotPermitAppendMessage(int flags) {
    static const std::vector<UnitUtils::FlagText> kTexts = {
        {SELL_FAVORITE, "UNIT_NOT_PERMIT_APPEND_FAVORITE"},
        {SELL_EQUIP, "UNIT_NOT_PERMIT_APPEND_EQUIP_WEAPON"},
        {SELL_IMPOSSIBLE, "UNIT_NOT_PERMIT_APPEND_IMPOSSIBLE_SELL"},
    };
    return UnitUtils::appendFlagTexts(flags, kTexts);
}

// --- evolution ----------------------------------------------------------------

int SummonerUnitUtils::getEvoZod(const UserArmsInfo* arms, const ArmsMst* target) {
    if (!arms || !target) return 0;
    const ArmsClassUpMst* row = ArmsClassUpMstList::shared()->getObject(arms->getArmsId(), target->getArmsID());
    if (!row) return 0;
    const std::vector<int> costs = mst_convert::intList(row->getCostInfo());
    for (size_t i = 0; i + 1 < costs.size(); i += 2) {
        if (costs[i] == kZodType) return costs[i + 1];
    }
    return 0;
}

int SummonerUnitUtils::checkPermitEvoElem(const UserArmsInfo* arms, const ArmsMst* target) {
    if (!arms || !target) return EVO_NO_RECIPE;
    const ArmsClassUpMst* row = ArmsClassUpMstList::shared()->getObject(arms->getArmsId(), target->getArmsID());
    if (!row) return EVO_NO_RECIPE;
    const bool both = UserSwitchInfoList::shared()->isOpenHeroMeetHeroine();
    const int summoner = UserState::shared()->GetSummonerIDOfNowFunctionType();

    std::vector<const UserUnitInfo*> units;
    for (const UserUnitInfo* u : *UserUnitInfoList::shared()) {
        if (both || u->getFunctionType() == summoner) units.push_back(u);
    }
    std::vector<const UserItemInfo*> items;
    const UserItemInfoList* itemStore = UserItemInfoList::shared();
    for (int kind : itemStore->getKindList()) {
        for (const UserItemInfo* item : itemStore->getList(kind)) {
            if (both || item->getSummonerId() == summoner) items.push_back(item);
        }
    }

    int code = EVO_POSSIBLE;
    long long takenUnits = 0;
    bool decided = false;
    for (int i = 0; i < row->getElemListSize(); ++i) {
        const int type = row->getElemType(i);
        const int id = row->getElemID(i);
        const int needed = row->getElemNum(i);
        MaterialCounts counts;
        if (type == kUnitMaterial) {
            for (const UserUnitInfo* u : units) {
                if (u->getUnitID() != id) continue;
                if (u->getFavorite() == 1) {
                    ++counts.favourite;
                } else if (GameUtils::checkEvoContainDeck(u->getUserUnitID())) {
                    ++counts.inParty;
                } else {
                    ++counts.free;
                }
            }
            // Only the copies the evolution takes leave the box, not every free one.
            takenUnits += std::min(counts.free, std::max(needed, 0));
        } else if (isItemMaterial(type)) {
            long long free = 0;
            for (const UserItemInfo* item : items) {
                if (item->getItemId() == id) free += item->getPossessionCnt();
            }
            counts.free = clampSum(free);
        }
        if (decided) continue;  // the units still count towards the box check below
        if (counts.total() < needed) {
            code = EVO_SHORT;
            decided = true;
        } else if (counts.free < needed) {
            code = counts.favourite == 0 ? EVO_SHORT_BUT_PARTY : EVO_SHORT_BUT_FAVORITE;
        }
    }
    if (UnitUtils::checkPermitUnitSellNum(clampSum(takenUnits)) != 0) code = EVO_TOO_FEW_UNITS_LEFT;
    return code;
}

bool SummonerUnitUtils::isPossibleEvo(const UserArmsInfo* arms, const ArmsMst* target, int& code) {
    code = checkPermitEvoElem(arms, target);
    if (code != EVO_POSSIBLE) return false;
    if (!checkMaxLv(arms)) {
        code = EVO_NOT_MAX_LEVEL;
        return false;
    }
    if (UserPointInfoList::shared()->getZod() < getEvoZod(arms, target)) {
        code = EVO_SHORT_ZOD;
        return false;
    }
    return true;
}

bool SummonerUnitUtils::isPossibleEvo(const UserArmsInfo* arms, const ArmsMst* target) {
    int code = 0;
    return isPossibleEvo(arms, target, code);
}

// --- lookups ------------------------------------------------------------------

int SummonerUnitUtils::getSummonerIDByArmsID(int armsId) {
    const ArmsMst* row = armsOf(armsId);
    return row ? row->getSummonerID() : 0;
}

UserArmsInfo* SummonerUnitUtils::getSummonerNowArmsInfo(int summonerId, int functionType) {
    const UserSummonerInfo* entry = UserSummonerInfoList::shared()->getObject(summonerId, functionType);
    return entry ? UserArmsInfoList::shared()->getObjectAtUserArmsID(entry->getUserArmsID()) : nullptr;
}

ArmsImageMst* SummonerUnitUtils::getArmsImageMst(const UserSummonerInfo* summoner, const ArmsMst* arms) {
    if (!arms) return nullptr;
    int sex = 0;
    int hair = 0;
    if (summoner && summoner->getSummonerID() == 1) {
        sex = UserTeamInfo::shared()->getSummonerSex();
        hair = UserTeamInfo::shared()->getSummonerHair();
    }
    return ArmsImageMstList::shared()->getObject(arms->getArmsID(), sex, hair);
}

ArmsImageMst* SummonerUnitUtils::getArmsImageMst(const UserSummonerInfo* summoner, const UserArmsInfo* arms) {
    if (!arms && summoner) arms = UserArmsInfoList::shared()->getObjectAtUserArmsID(summoner->getUserArmsID());
    return getArmsImageMst(summoner, armsOf(arms));
}

std::string SummonerUnitUtils::getUnitName(int summonerId) { return GameUtils::getSummonerUnitName(summonerId); }

int SummonerUnitUtils::getActiveFunctionType() { return UserState::shared()->isHomeTypeHeroine() ? 2 : 1; }

std::vector<UserSummonerInfo*> SummonerUnitUtils::getActiveSummonerInfoList(int functionType) {
    std::vector<UserSummonerInfo*> out;
    for (UserSummonerInfo* entry : *UserSummonerInfoList::shared()) {
        if (entry->getFunctionType() == functionType) out.push_back(entry);
    }
    std::sort(out.begin(), out.end(), [](const UserSummonerInfo* a, const UserSummonerInfo* b) {
        return a->getSummonerID() < b->getSummonerID();
    });
    return out;
}

std::vector<int> SummonerUnitUtils::getActiveSummonerIdList(int functionType) {
    std::vector<int> ids;
    for (const UserSummonerInfo* entry : getActiveSummonerInfoList(functionType)) ids.push_back(entry->getSummonerID());
    return ids;
}

bool SummonerUnitUtils::isNewUserArmsId(const std::string& userArmsId) {
    const std::vector<std::string> ids = UserState::shared()->getNewUserArmsIdList();
    return std::find(ids.begin(), ids.end(), userArmsId) != ids.end();
}

bool SummonerUnitUtils::isArmsDictionaryEntry(int armsId) {
    const ArmsMst* row = armsOf(armsId);
    if (!row) return false;
    const UserSwitchInfo* group = UserSwitchInfoList::shared()->getObject(kDictionarySwitchGroup);
    return UserSwitchInfoList::IsOnSwitchInfo(row->getDictionarySwitchID(), group ? group->getValue() : std::string());
}

bool SummonerUnitUtils::isXqbSkillArms(const ArmsMst* arms) {
    return arms && UnitUtils::isXqbSkill(kArmsMixKind, arms->getArmsID());
}

// --- pet skills ---------------------------------------------------------------

engine::RefVector<PetSkillMst> SummonerUnitUtils::getPetSkillList(int summonerID) {
    const UserPetInfo* pet = UserPetInfoList::shared()->getObjectWithSummonerID(summonerID);
    if (!pet) return {};
    return getPetSkillList(pet->getPetID(), pet->getPetLv());
}

engine::RefVector<PetSkillMst> SummonerUnitUtils::getPetSkillList(int petID, int petLevel) {
    return PetSkillMstList::highestLevelPerSkill(PetSkillMstList::shared()->collectList(petID, petLevel, true));
}

// --- recipe conversions -------------------------------------------------------

SummonerUnitUtils::ArmsList SummonerUnitUtils::recipe2UserArmsList(const RecipeList& recipes) {
    ArmsList out;
    for (const RecipeMst* recipe : recipes) {
        const engine::RefPtr<UserArmsInfo> arms = engine::adoptRef(new UserArmsInfo());
        arms->setArmsId(recipe->getTargetID());
        out.pushBack(arms.get());
    }
    return out;
}

engine::RefVector<UnitStatusInfo> SummonerUnitUtils::recipe2UnitStatusList(const RecipeList& recipes) {
    engine::RefVector<UnitStatusInfo> out;
    for (const RecipeMst* recipe : recipes) {
        // Without its arms row there is nothing to show of the product.
        const ArmsMst* product = armsOf(recipe->getTargetID());
        if (!product) continue;
        const engine::RefPtr<UnitStatusInfo> status = engine::adoptRef(new UnitStatusInfo(product, 1));
        out.pushBack(status.get());
    }
    return out;
}

std::vector<RecipeMst*> SummonerUnitUtils::unitStatus2RecipeList(const engine::RefVector<UnitStatusInfo>& list) {
    std::vector<RecipeMst*> out;
    for (const UnitStatusInfo* status : list) {
        if (RecipeMst* r = RecipeMstList::shared()->getRecipeByItem(kArmsTargetType, status->getUnitID())) out.push_back(r);
    }
    return out;
}

std::vector<RecipeMst*> SummonerUnitUtils::userArms2RecipeList(const ArmsList& list) {
    std::vector<RecipeMst*> out;
    for (const UserArmsInfo* arms : list) {
        if (RecipeMst* r = RecipeMstList::shared()->getRecipeByItem(kArmsTargetType, arms->getArmsId())) out.push_back(r);
    }
    return out;
}
