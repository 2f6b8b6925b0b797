/*
 * Fills a status panel record from a unit, an arms entry or a summoner. Each overload starts from
 * an empty record, so null input still gives a usable object. Arms have no totals of their own
 * here: a temporary unit record is made from them and its totals are copied. A summoner is
 * resolved to its arms entry first.
 */
#include "rules/ViewUnitStatusInfo.h"

#include "base/AutoreleasePool.h"
#include "master/ArmsMst.h"
#include "master/UnitMst.h"
#include "player/UserArmsInfo.h"
#include "player/UserSummonerInfo.h"
#include "player/UserUnitInfo.h"
#include "rules/SummonerUnitUtils.h"
#include "rules/UnitUtils.h"

namespace {
// Arms totals are those of the summoner record they make, function type 1.
constexpr int kArmsFunctionType = 1;

void takeTotals(ViewUnitStatusInfo* info, UserUnitInfo* unit) {
    info->setHp(unit->getTotalHp());
    info->setAtk(unit->getTotalAtk());
    info->setDef(unit->getTotalDef());
    info->setMdef(unit->getTotalMDef());
}
}  // namespace

// The caller doesn't own the result and must retain it to keep it beyond the current pool.
ViewUnitStatusInfo* ViewUnitStatusInfo::create() {
    auto* info = new ViewUnitStatusInfo();
    info->autorelease();
    return info;
}

ViewUnitStatusInfo* ViewUnitStatusInfo::create(UserUnitInfo* unit) {
    ViewUnitStatusInfo* info = create();
    if (!unit) return info;
    if (const UnitMst* row = UnitMstList::shared()->getObject(unit->getUnitID())) {
        info->setName(row->getUnitName());
        info->setElement(row->getElement());
        info->setMaxLv(row->getMaxLv());
    }
    info->setLv(unit->getUnitLv());
    takeTotals(info, unit);
    info->setNowExp(unit->getExp());
    // The exp is asked for the level after the current one, even at maximum level.
    info->setNextExp(UnitUtils::getLvUpNeedUnitExp(unit, unit->getUnitLv() + 1));
    return info;
}

ViewUnitStatusInfo* ViewUnitStatusInfo::create(UserArmsInfo* arms) {
    ViewUnitStatusInfo* info = create();
    if (!arms) return info;
    if (const ArmsMst* row = ArmsMstList::shared()->getObject(arms->getArmsId())) {
        info->setName(row->getName());
        info->setElement(row->getElement());
        info->setMaxLv(row->getMaxLv());
    }
    info->setLv(arms->getLv());
    // Without a copy the four totals stay 0, while level and exp are still filled.
    if (UserUnitInfo* copy = UserUnitInfo::createFromUserArms(arms)) {
        // Must run before takeTotals, which reads the totals calculated here.
        copy->updateUnitStatusInfo(true, kArmsFunctionType);
        takeTotals(info, copy);
    }
    info->setNowExp(arms->getExp());
    info->setNextExp(SummonerUnitUtils::getLvUpNeedArmsExp(arms, arms->getLv() + 1));
    return info;
}

ViewUnitStatusInfo* ViewUnitStatusInfo::create(const UserSummonerInfo* summoner) {
    if (!summoner) return create();
    UserArmsInfo* arms = UserArmsInfoList::shared()->getObjectAtUserArmsID(summoner->getUserArmsID());
    return arms ? create(arms) : create();
}
