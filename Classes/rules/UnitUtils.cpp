/*
 * Answers rule questions about units from the master tables and the player's records: exp still
 * needed, fusion gains, sale values and obstacles, evolution lines and combo membership. It looks
 * things up in the shared lists on demand and keeps no results between calls. A needed exp of -1
 * means that no further level exists, and restOf, percentOf and textOf carry that on as -1, 100
 * percent and dashes. The QB functions that take a unit go through trackOf to find the skill that
 * now receives exp. For fusion, getMixInfo picks rows with getMixInfoMst, turns them into amounts
 * with getExpFomMixInfoMstList and adds these to the caller's counters.
 */
#include "rules/UnitUtils.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "master/ArmsMst.h"
#include "master/ItemMst.h"
#include "master/MixInfoMst.h"
#include "master/PassiveSkillMst.h"
#include "master/PointExchangeMst.h"
#include "master/SkillMst.h"
#include "master/UnitGrowthMst.h"
#include "master/UnitMst.h"
#include "master/XQBMst.h"
#include "player/UserMaterialInfo.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "player/UserUnitInfoList.h"
#include "rules/GameUtils.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "ui/TextManager.h"

namespace {

constexpr int kSkillMaxLv = 10;  // the end of each QB track, whatever the level table says
// Bounds the walk along the class-up table, which would not end if its rows formed a circle.
constexpr int kMaxEvoSteps = 10;
constexpr int kDictionarySwitchGroup = 50;
constexpr const char* kNoRest = "-----";

const UnitMst* unitOf(int unitId) { return UnitMstList::shared()->getObject(unitId); }

// The master text read as a decimal number; 0 when it does not start with one.
int expPatternOf(const UnitMst* mst) { return text_numbers::readInt(mst->getExpPatternID()); }

// A negative need is the "no further level" mark and is passed on as -1 instead of being reckoned
// with; a need of 100 with 30 gathered leaves 70.
int restOf(int need, int exp) { return need < 0 ? -1 : need - exp; }
// A need of 0 or below counts as full, which also keeps zero from becoming the whole in
// getPercent.
float percentOf(int need, int exp) {
    return need <= 0 ? 100.0f : CommonUtils::getPercent(static_cast<float>(need), static_cast<float>(exp));
}
// Any negative rest reads as dashes, not just -1.
std::string textOf(int rest) { return rest < 0 ? std::string(kNoRest) : std::to_string(rest); }

// Where a unit's QB exp goes now.
struct SkillTrack {
    bool hasQb = false;     // the unit has a QB skill at all
    bool complete = false;  // every level of both skills reached
    // Skill id and level stay 0 unless active() is true, so callers test that or the two flags
    // before using them.
    int skillId = 0;
    int level = 0;
    bool active() const { return hasQb && !complete; }
};

// Exp goes to the QB skill until level 10 and then to the SQB skill. QB 7 gives the QB skill at
// level 7; QB 10 with SQB 3 gives the SQB skill at level 3; QB 10 without an SQB skill is
// complete. The id is looked up among the units first and then among the arms.
SkillTrack trackOf(const UserUnitInfo* unit) {
    SkillTrack t;
    if (!unit) return t;
    int qb = 0;
    int sqb = 0;
    if (const UnitMst* mst = unitOf(unit->getUnitID())) {
        qb = mst->getQbSkillID();
        sqb = mst->getSqbSkillID();
    } else if (const ArmsMst* arms = ArmsMstList::shared()->getObject(unit->getUnitID())) {
        qb = arms->getQbSkillID();
        sqb = arms->getSqbSkillID();
    }
    // Without a QB skill there is no track at all, even if an SQB id is set.
    if (qb < 1) return t;
    t.hasQb = true;
    if (unit->getQbSkillLv() < kSkillMaxLv) {
        t.skillId = qb;
        t.level = unit->getQbSkillLv();
    } else if (sqb >= 1 && unit->getSqbSkillLv() <= kSkillMaxLv - 1) {
        t.skillId = sqb;
        t.level = unit->getSqbSkillLv();
    } else {
        t.complete = true;
    }
    return t;
}

// A null unit or one without a master row counts 0, so a sum over a list can run on past it.
int sellValueOf(const UserUnitInfo* unit, int pointType) {
    const UnitMst* mst = unit ? unitOf(unit->getUnitID()) : nullptr;
    return mst ? PointExchangeMstList::shared()->getSellValue(pointType, mst) : 0;
}

// The condition priority of a fusion row for the material, 0 when it does not hold.
int mixPriority(const MixInfoMst* row, int materialId, int rarity, bool sameCategory, bool gettingType2) {
    // The more specific the condition, the higher the number: the exact material id 5, same
    // category with type 2 4, same category 3, type 2 2, rarity alone 1. getMixInfoMst relies on 0
    // meaning "does not hold" and on these values being distinct per condition kind.
    const int v = row->getConditionValue();
    switch (row->getConditionKind()) {
        case 1: return rarity >= 1 && v == rarity ? 1 : 0;
        case 2: return v == materialId ? 5 : 0;
        case 3: return sameCategory && v == rarity ? 3 : 0;
        case 4: return gettingType2 && rarity >= 1 && v == rarity ? 2 : 0;
        case 5: return gettingType2 && sameCategory && v == rarity ? 4 : 0;
        default: return 0;
    }
}

// exp := truncate(float(exp) + round(amount)), halves away from zero.
int addRounded(int total, float amount) {
    // The amount is rounded by itself before it is added: 10 and 2.5 give 13, and two rows of 2.5
    // add 6, not 5.
    return static_cast<int>(static_cast<float>(total) + std::round(amount));
}

}  // namespace

int UnitUtils::getUnitBaseHp(const UnitMst* mst, int level) { return UnitGrowMstList::getBaseHp(mst, level); }
int UnitUtils::getUnitBaseAtk(const UnitMst* mst, int level) { return UnitGrowMstList::getBaseAtk(mst, level); }
int UnitUtils::getUnitBaseDef(const UnitMst* mst, int level) { return UnitGrowMstList::getBaseDef(mst, level); }
int UnitUtils::getUnitBaseMdef(const UnitMst* mst, int level) { return UnitGrowMstList::getBaseMdef(mst, level); }

int UnitUtils::getMaxLv(int unitId) {
    const UnitMst* mst = unitOf(unitId);
    return mst ? mst->getMaxLv() : 0;
}
int UnitUtils::getMaxLv(const UserUnitInfo* unit) { return unit ? getMaxLv(unit->getUnitID()) : 0; }

// ---- unit exp

int UnitUtils::getLvUpNeedUnitExp(int unitId, int level) {
    // There are three kinds of answer: -1 at the maximum level, 0 when the unit or the exp row is
    // unknown, otherwise the need. The row of a level holds the exp for reaching it, so with a
    // maximum of 40, level 39 reads row 40 and level 40 gives -1.
    const UnitMst* mst = unitOf(unitId);
    if (!mst) return 0;
    if (level + 1 > mst->getMaxLv()) return -1;
    const UnitExpMst* row = UnitExpMstList::shared()->getObject(expPatternOf(mst), level + 1);
    return row ? row->getNeedExp() : 0;
}
int UnitUtils::getLvUpNeedUnitExp(const UserUnitInfo* unit, int level) {
    return unit ? getLvUpNeedUnitExp(unit->getUnitID(), level) : 0;
}

// The exp given here is what has been gathered since the current level began, not the unit's
// lifetime total.
int UnitUtils::getRestUnitExp(int unitId, int level, int exp) { return restOf(getLvUpNeedUnitExp(unitId, level), exp); }
int UnitUtils::getRestUnitExp(const UserUnitInfo* unit) {
    return unit ? getRestUnitExp(unit->getUnitID(), unit->getUnitLv(), unit->getExp()) : 0;
}

float UnitUtils::getRestUnitExpPer(int unitId, int level, int exp) {
    return percentOf(getLvUpNeedUnitExp(unitId, level), exp);
}
float UnitUtils::getRestUnitExpPer(const UserUnitInfo* unit) {
    // A null unit is 0 percent, whereas a unit at its maximum level is 100 through the -1 need.
    return unit ? getRestUnitExpPer(unit->getUnitID(), unit->getUnitLv(), unit->getExp()) : 0.0f;
}

std::string UnitUtils::getRestUnitExpForString(int unitId, int level, int exp) {
    return textOf(getRestUnitExp(unitId, level, exp));
}
std::string UnitUtils::getRestUnitExpForString(const UserUnitInfo* unit) {
    // A null unit reads "0"; the dashes are kept for a unit that has no further level.
    return unit ? getRestUnitExpForString(unit->getUnitID(), unit->getUnitLv(), unit->getExp()) : textOf(0);
}

int UnitUtils::getRestUnitExpLvMax(const UserUnitInfo* unit) {
    if (!unit) return 0;
    const int max = getMaxLv(unit);
    // Has to come before the sum, because at the maximum level getRestUnitExp returns the mark -1,
    // which is not an amount.
    if (unit->getUnitLv() >= max) return 0;
    int rest = getRestUnitExp(unit);
    // The current level counts only its rest, later ones their full need. From level 37 to 40 that
    // is the rest up to 38 plus the needs at 38 and 39. Stopping below the maximum keeps the -1
    // mark out of the sum.
    for (int lv = unit->getUnitLv() + 1; lv < max; ++lv) rest += getLvUpNeedUnitExp(unit->getUnitID(), lv);
    return rest;
}

// ---- QB exp

int UnitUtils::getLvUpNeedUnitSkillExp(int skillId, int level) {
    // Works like the unit exp lookup, but the limit is the fixed kSkillMaxLv and the exp pattern
    // belongs to the skill. Level 9 reads row 10; level 10 gives -1.
    const SkillMst* skill = SkillMstList::shared()->getObject(skillId);
    if (!skill) return 0;
    if (level + 1 > kSkillMaxLv) return -1;
    const SkillExpMst* row = SkillExpMstList::shared()->getObjectWithLv(skill->getExpPatternID(), level + 1);
    return row ? row->getNeedExp() : 0;
}
int UnitUtils::getLvUpNeedUnitSkillExp(const UserUnitInfo* unit) {
    const SkillTrack t = trackOf(unit);
    // With no track or a finished one the answer is 0, not the -1 that the form with a skill id
    // gives past the last level.
    return t.active() ? getLvUpNeedUnitSkillExp(t.skillId, t.level) : 0;
}

int UnitUtils::getRestUnitSkillExp(int skillId, int level, int exp) {
    return restOf(getLvUpNeedUnitSkillExp(skillId, level), exp);
}
int UnitUtils::getRestUnitSkillExp(const UserUnitInfo* unit) {
    const SkillTrack t = trackOf(unit);
    // One counter, getQbExp(), serves both skills; which of them it counts for follows from the
    // track.
    return t.active() ? getRestUnitSkillExp(t.skillId, t.level, unit->getQbExp()) : 0;
}

float UnitUtils::getRestUnitSkillExpPer(int skillId, int level, int exp) {
    return percentOf(getLvUpNeedUnitSkillExp(skillId, level), exp);
}
float UnitUtils::getRestUnitSkillExpPer(const UserUnitInfo* unit) {
    const SkillTrack t = trackOf(unit);
    // The two inactive cases must be told apart here: no QB skill is an empty bar, a finished
    // track a full one.
    if (!t.hasQb) return 0.0f;
    if (t.complete) return 100.0f;
    return getRestUnitSkillExpPer(t.skillId, t.level, unit->getQbExp());
}

std::string UnitUtils::getRestUnitSkillExpForString(int skillId, int level, int exp) {
    return textOf(getRestUnitSkillExp(skillId, level, exp));
}
std::string UnitUtils::getRestUnitSkillExpForString(const UserUnitInfo* unit) {
    const SkillTrack t = trackOf(unit);
    // Also catches a null unit, since trackOf reports no QB skill for it; the code below can
    // therefore use the pointer.
    if (!t.hasQb) return "0";
    if (t.complete) {
        // A finished QB track without an SQB skill reads 0; a finished SQB
        // track has no further level, as past the last unit level.
        const UnitMst* mst = unitOf(unit->getUnitID());
        // Units first and arms second, as in trackOf, so both take the SQB id from the same row.
        const ArmsMst* arms = mst ? nullptr : ArmsMstList::shared()->getObject(unit->getUnitID());
        const int sqb = mst ? mst->getSqbSkillID() : (arms ? arms->getSqbSkillID() : 0);
        return sqb >= 1 ? std::string(kNoRest) : std::string("0");
    }
    return getRestUnitSkillExpForString(t.skillId, t.level, unit->getQbExp());
}

// Counts to the end of the current track only. With QB at 7 that is the rest up to 8 plus the
// needs at 8 and 9; the levels of an SQB skill that follows are not included.
int UnitUtils::getRestUnitSkillExpLvMax(const UserUnitInfo* unit) {
    const SkillTrack t = trackOf(unit);
    if (!t.active()) return 0;
    int rest = getRestUnitSkillExp(t.skillId, t.level, unit->getQbExp());
    for (int lv = t.level + 1; lv < kSkillMaxLv; ++lv) rest += getLvUpNeedUnitSkillExp(t.skillId, lv);
    return rest;
}

bool UnitUtils::isHaveSQBSkill(const UserUnitInfo* unit) { return unit && unit->isHaveSQBSkill(); }

// Asks the unit's master row whether an SQB skill is defined, while isHaveSQBSkill asks the
// player's own record. Arms without a unit row give false.
bool UnitUtils::isExistSQBSkill(const UserUnitInfo* unit) {
    const UnitMst* mst = unit ? unitOf(unit->getUnitID()) : nullptr;
    return mst && mst->getSqbSkillID() != 0;
}

int UnitUtils::getMaxQBSkillLevel(const UserUnitInfo* unit) {
    // This limit comes from the skill's level table, whereas the exp functions above stop at
    // kSkillMaxLv.
    return unit ? SkillLevelMstList::shared()->getMaxLevel(unit->getQbSkillID()) : 0;
}
int UnitUtils::getMaxSQBSkillLevel(const UserUnitInfo* unit) {
    return unit ? SkillLevelMstList::shared()->getMaxLevel(unit->getSqbSkillID()) : 0;
}

LeaderSkillMst* UnitUtils::getLeaderSkillMst(const UserUnitInfoBase* unit) {
    return unit ? LeaderSkillMstList::GetLeaderSkillMstByUnitID(unit->getUnitID(), unit->isSummoner()) : nullptr;
}

// ---- fusion

std::vector<MixInfoMst*> UnitUtils::getMixInfoMst(int mixKind, int materialType, int materialId, int materialRarity,
                                                  bool sameCategory, bool gettingType2) {
    MixInfoMst* best[2] = {nullptr, nullptr};  // reward kinds 71 and 72
    // Starting at 0 means that a row whose condition does not hold, also priority 0, is never
    // taken.
    int bestPriority[2] = {0, 0};
    for (MixInfoMst* row : *MixInfoMstList::shared()) {
        if (row->getMixKind() != mixKind || row->getMaterialType() != materialType) continue;
        // Each of the two reward kinds has its own contest, so a strong QB exp row cannot push out
        // an exp row. Other kinds are skipped.
        const int slot = row->getRewardKind() == 71 ? 0 : row->getRewardKind() == 72 ? 1 : -1;
        if (slot < 0) continue;
        const int priority = mixPriority(row, materialId, materialRarity, sameCategory, gettingType2);
        // Strictly higher replaces: on equal priority the earlier row stays.
        if (priority > bestPriority[slot]) {
            bestPriority[slot] = priority;
            best[slot] = row;
        }
    }
    std::vector<MixInfoMst*> out;
    // At most two rows come out, kind 71 before kind 72; a kind without a matching row is left
    // out, not returned as null.
    for (MixInfoMst* row : best) {
        if (row) out.push_back(row);
    }
    return out;
}

// Example for one row: base 100, material exp 1000 at rate 50, zod rate 10 with base 5,
// same-element rate 150. The amount is 100 + 500 = 600, the zod 60 + 5 = 65, and with the same
// element the exp becomes 900.
std::vector<int> UnitUtils::getExpFomMixInfoMstList(const std::vector<MixInfoMst*>& rows, int materialExp,
                                                    int materialQbExp, bool sameElement) {
    std::vector<int> totals(6, 0);
    for (const MixInfoMst* row : rows) {
        if (!row) continue;
        const int kind = row->getRewardKind();
        float amount = static_cast<float>(row->getBaseAmount());
        // Held as long long because the product with the rate comes before the division by 100:
        // 30000000 at rate 100 passes through 3000000000, more than an int holds.
        const long long source = kind == 71 ? materialExp : kind == 72 ? materialQbExp : 0;
        amount += static_cast<float>(source * row->getMaterialExpRate() / 100);
        // Zod is charged on the amount before the same-element bonus.
        const int zod = static_cast<int>(amount * static_cast<float>(row->getZodRate()) / 100.0f) + row->getZodBase();
        if (sameElement) amount = amount * static_cast<float>(row->getSameElementRate()) / 100.0f;
        // A row with a rate below 100 goes to the low-rate total at its full amount, not weighted
        // by the chance. Its zod is charged in full all the same.
        const bool certain = row->getRate() >= 100;
        if (kind == 71) {
            int& slot = totals[certain ? MIX_EXP : MIX_LOW_RATE_EXP];
            slot = addRounded(slot, amount);
            totals[MIX_EXP_ZOD] += zod;
        } else if (kind == 72) {
            int& slot = totals[certain ? MIX_QB_EXP : MIX_LOW_RATE_QB_EXP];
            slot = addRounded(slot, amount);
            totals[MIX_QB_EXP_ZOD] += zod;
        }
    }
    return totals;
}

// Adds to the six counters and never clears them, so the caller sets them to 0 before the first
// call. An unknown material or another material type leaves them as they were.
void UnitUtils::getMixInfo(const UserUnitInfo* target, int materialType, int materialId, int materialExp,
                           int materialQbExp, int& exp, int& qbExp, int& expZod, int& qbExpZod, int& lowRateExp,
                           int& lowRateQbExp) {
    std::vector<MixInfoMst*> rows;
    bool sameElement = false;
    if (materialType == 10) {
        const UnitMst* material = unitOf(materialId);
        if (!material) return;
        // With no target, or one without a unit row, both comparisons are false: the material
        // still counts, but without category rows and the element bonus.
        const UnitMst* base = target ? unitOf(target->getUnitID()) : nullptr;
        const bool sameCategory = base && base->getSeriesID() == material->getSeriesID();
        rows = getMixInfoMst(10, 10, materialId, material->getRare(), sameCategory, material->getUnitType() == 2);
        sameElement = base && base->getElement() == material->getElement();
    } else if (materialType == 22) {
        if (!ElementItemMstList::shared()->getObject(materialId)) return;
        // With rarity 0 and both flags false only condition kind 2, the exact material id, can
        // hold for an item. sameElement stays false as well.
        rows = getMixInfoMst(10, 22, materialId, 0, false, false);
    } else {
        return;
    }
    addMixTotals(getExpFomMixInfoMstList(rows, materialExp, materialQbExp, sameElement), exp, qbExp, expZod, qbExpZod,
                 lowRateExp, lowRateQbExp);
}

void UnitUtils::getMixInfo(const UserUnitInfo* target, const std::vector<UserMaterialInfo*>& materials, int& exp,
                           int& qbExp, int& expZod, int& qbExpZod, int& lowRateExp, int& lowRateQbExp) {
    addMaterialListMix(
        materials,
        [target](int type, int id, int materialExp, int materialQbExp, int(&v)[6]) {
            // The places in v are fixed by addMaterialListMix, which reads them in this same
            // order.
            getMixInfo(target, type, id, materialExp, materialQbExp, v[0], v[1], v[2], v[3], v[4], v[5]);
        },
        exp, qbExp, expZod, qbExpZod, lowRateExp, lowRateQbExp);
}

void UnitUtils::addMaterialListMix(const std::vector<UserMaterialInfo*>& materials, const OneMaterialMix& oneMaterial,
                                   int& exp, int& qbExp, int& expZod, int& qbExpZod, int& lowRateExp,
                                   int& lowRateQbExp) {
    for (const UserMaterialInfo* m : materials) {
        if (!m) continue;
        const int type = m->getCommonType();
        int materialExp = 0;
        int materialQbExp = 0;
        if (type == 10) {
            // The material exp comes from the player's own unit, found by its user id. If it is no
            // longer in the list, both values stay 0 and only the rows' base amounts count.
            if (const UserUnitInfo* unit = UserUnitInfoList::shared()->getObjectWithUserUnitID(m->getUserID())) {
                materialExp = unit->getTotalExp();
                materialQbExp = unit->getTotalQbExp();
            }
        }
        // Cleared for every material, because the callback may add to the values instead of
        // setting them, as getMixInfo does.
        int v[6] = {0, 0, 0, 0, 0, 0};
        oneMaterial(type, m->getTargetID(), materialExp, materialQbExp, v);
        // One piece is worked out and then multiplied, so rounding happens per piece: three pieces
        // of 120 exp give 360.
        const int n = m->getPossessionCnt();
        exp += v[0] * n;
        qbExp += v[1] * n;
        expZod += v[2] * n;
        qbExpZod += v[3] * n;
        lowRateExp += v[4] * n;
        lowRateQbExp += v[5] * n;
    }
}

void UnitUtils::addMixTotals(const std::vector<int>& t, int& exp, int& qbExp, int& expZod, int& qbExpZod,
                             int& lowRateExp, int& lowRateQbExp) {
    // Needs the six places that getExpFomMixInfoMstList fills; a shorter vector would be read past
    // its end.
    exp += t[MIX_EXP];
    qbExp += t[MIX_QB_EXP];
    expZod += t[MIX_EXP_ZOD];
    qbExpZod += t[MIX_QB_EXP_ZOD];
    lowRateExp += t[MIX_LOW_RATE_EXP];
    lowRateQbExp += t[MIX_LOW_RATE_QB_EXP];
}

// ---- sale

int UnitUtils::getSellPrice(const UnitMst* mst) { return mst ? PointExchangeMstList::shared()->getSellValue(30, mst) : 0; }
// Uses the same point type as the single form, so a list's price is the sum of its units' prices,
// held to the range of int.
int UnitUtils::getSellPrice(const std::vector<UserUnitInfo*>& units) { return getTotalPointByUnitList(units, 30); }
int UnitUtils::getDedicatePoint(const UnitMst* mst) {
    return mst ? PointExchangeMstList::shared()->getSellValue(33, mst) : 0;
}
int UnitUtils::getDedicatePoint(const std::vector<UserUnitInfo*>& units) { return getTotalPointByUnitList(units, 33); }

int UnitUtils::getTotalPointByUnitList(const std::vector<UserUnitInfo*>& units, int pointType) {
    // Master values times however many units the player picked: summed wide
    // and held to int's range.
    long long total = 0;
    for (const UserUnitInfo* unit : units) total += sellValueOf(unit, pointType);
    return static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX));
}

int UnitUtils::checkPermitUnitSellNum(int count) {
    // Flags a sale that would leave no unit: with 5 units counted, selling 5 gives SELL_MINIMUM
    // and selling 4 gives 0.
    return UserUnitInfoList::shared()->getCountFromHomeTypeWithSummoner(false) <= count ? SELL_MINIMUM : 0;
}

// The reasons are separate bits, so several can be reported at once, and 0 means that none was
// found. A null unit also gives 0.
int UnitUtils::checkPermitUnitSell(const UserUnitInfo* unit, int alreadySelected) {
    if (!unit) return 0;
    int flags = 0;
    if (unit->getFavorite() == 1) flags |= SELL_FAVORITE;
    if (GameUtils::isDeckUnit(unit->getUserUnitID())) flags |= SELL_NORMAL_PARTY;
    if (GameUtils::isDeckUnit(unit->getUserUnitID(), 3, 3, 0)) flags |= SELL_ARENA_PARTY;
    const UnitMst* mst = unitOf(unit->getUnitID());
    if (mst && mst->getCautionFlag() == 2) flags |= SELL_IMPOSSIBLE;
    // The unit itself is added to those already picked: with 5 units and 4 selected the check runs
    // for 5 and sets SELL_MINIMUM.
    return flags | checkPermitUnitSellNum(alreadySelected + 1);
}

std::string UnitUtils::getNotPermitAppendMessage(int flags) {
    // The order of this table is the order of the sentences in the message. It is built once, on
    // the first call.
    static const std::vector<FlagText> kTexts = {
        {SELL_FAVORITE, "UNIT_NOT_PERMIT_APPEND_FAVORITE"},
        {SELL_NORMAL_PARTY, "UNIT_NOT_PERMIT_APPEND_NORMAL_PARTY"},
        {SELL_ARENA_PARTY, "UNIT_NOT_PERMIT_APPEND_ARENA_PARTY"},
        {SELL_MINIMUM, "UNIT_NOT_PERMIT_APPEND_MINIMUM"},
        {SELL_IMPOSSIBLE, "UNIT_NOT_PERMIT_APPEND_IMPOSSIBLE"},
    };
    return appendFlagTexts(flags, kTexts);
}

std::string UnitUtils::appendFlagTexts(int flags, const std::vector<FlagText>& texts) {
    std::string out;
    for (const auto& [bit, key] : texts) {
        // Texts of the set bits are joined without a separator, so any break between them has to
        // be part of the texts. With no known bit set the result is empty.
        if (flags & bit) out += TextManager::shared()->getText(key);
    }
    return out;
}

// ---- evolution and membership

int UnitUtils::getEvoUnit(int unitId) {
    const UnitClassUpMst* row = UnitClassUpMstList::shared()->getObjectAtUnitID(unitId);
    // 0 means that the unit has no next form; checkIsEvoLevel and getEvoUnitList rely on that.
    return row ? row->getClassUpUnitID() : 0;
}

// Both must hold: the level is exactly the maximum, and a next form exists. A fully evolved unit
// at its maximum level therefore gives false.
bool UnitUtils::checkIsEvoLevel(int unitId, int level) { return level == getMaxLv(unitId) && getEvoUnit(unitId) > 0; }
bool UnitUtils::checkIsEvoLevel(const UserUnitInfo* unit) {
    return unit && checkIsEvoLevel(unit->getUnitID(), unit->getUnitLv());
}

// The list begins with the unit itself and runs forward only. If 1 leads to 2 and 2 to 3, unit 1
// gives 1, 2, 3 and unit 2 gives 2, 3. It holds 11 ids at most.
std::vector<int> UnitUtils::getEvoUnitList(int unitId) {
    std::vector<int> line{unitId};
    for (int step = 0; step < kMaxEvoSteps; ++step) {
        const int next = getEvoUnit(line.back());
        if (next == 0) break;
        line.push_back(next);
    }
    return line;
}

namespace {

// Whether some "kind:id" entry of the combo matches.
bool xqbHas(const XQBMst* xqb, int kind, int id) {
    if (!xqb) return false;
    for (const std::string& entry : xqb->getActiveCondUnitID()) {
        const std::vector<std::string> parts = CommonUtils::split(entry, ":");
        // An entry without a colon-separated second part cannot name an id and is passed over.
        if (parts.size() < 2) continue;
        // Both parts must match: "10:1234" fits kind 10 with id 1234. Further parts are ignored.
        if (text_numbers::readInt(parts[0]) == kind && text_numbers::readInt(parts[1]) == id) return true;
    }
    return false;
}

}  // namespace

// Kind 10 marks the entries that hold unit ids; isXqbSkillUnit asks with the same number.
bool UnitUtils::isXqbUnit(const XQBMst* xqb, int unitId) { return xqbHas(xqb, 10, unitId); }

bool UnitUtils::isXqbSkill(int kind, int id) {
    const XQBMstList* list = XQBMstList::shared();
    // Goes through every combo until one matches, so a miss costs a full pass over the table, and
    // isXqbSkillUnit may need one for each form in a line.
    for (int i = 0; i < list->getCount(); ++i) {
        if (xqbHas(list->getObjectAtIndex(i), kind, id)) return true;
    }
    return false;
}

bool UnitUtils::isXqbSkillUnit(const UnitMst* mst, bool wholeLine) {
    if (!mst) return false;
    if (!wholeLine) return isXqbSkill(10, mst->getUnitID());
    // The line starts at this unit, so a combo that names a later form counts, while one that
    // names only an earlier form does not.
    for (int id : getEvoUnitList(mst->getUnitID())) {
        if (isXqbSkill(10, id)) return true;
    }
    return false;
}

bool UnitUtils::isDictionaryEntry(int unitId) {
    const UnitMst* mst = unitOf(unitId);
    if (!mst) return false;
    const UserSwitchInfo* group = UserSwitchInfoList::shared()->getObject(kDictionarySwitchGroup);
    // When the player has no record for the switch group, an empty value is passed on for the test
    // of the unit's dictionary bit.
    return UserSwitchInfoList::IsOnSwitchInfo(mst->getDictionaryBit(), group ? group->getValue() : std::string());
}

bool UnitUtils::isNewUserUnitId(const std::string& userUnitId) {
    // Kept in a local so that begin and end below belong to the same vector.
    const std::vector<std::string> ids = UserState::shared()->getNewUserUnitIdList();
    return std::find(ids.begin(), ids.end(), userUnitId) != ids.end();
}
