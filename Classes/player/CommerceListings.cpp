// The recipe, exchange shop, unit shop and summon page lists of what is
// offered now: master tables read with the player's switches and schedules,
// so they are defined on the player's floor (declared in master/RecipeMst.h,
// master/ExchangeShopItemMst.h, master/UnitShopMst.h and master/GachaMst.h).
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "master/ExchangeShopItemMst.h"
#include "master/GachaMst.h"
#include "master/RecipeMst.h"
#include "master/UnitShopMst.h"
#include "player/ScheduleInfo.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"

namespace {

bool isOpen(int scheduleID) { return ScheduleInfoList::shared()->isOpenEnable(scheduleID); }

}  // namespace

// --- recipes ----------------------------------------------------------------------

engine::RefVector<RecipeMst> RecipeMstList::getValidListByTargetType(int targetType) const {
    const UserSwitchInfoList* switches = UserSwitchInfoList::shared();
    const bool met = switches->isOpenHeroMeetHeroine();
    const int summonerNow = UserState::shared()->GetSummonerIDOfNowFunctionType();
    // Keyed by text as the screens group them; a map so the order is the key's.
    std::map<std::string, RecipeMst*> groups;
    for (RecipeMst* r : getListByTargetType(targetType)) {  // ascending id
        if (!switches->isSwitchValid(r->getReleaseSwitchText()) || switches->isHideSwitchValid(r->getHideSwitchText()))
            continue;
        if (r->getSummonerID() != 0 && !met && r->getSummonerID() != summonerNow) continue;
        const std::string key = std::to_string(r->getTargetType()) + "_" + std::to_string(r->getTargetID());
        RecipeMst*& held = groups[key];
        // A summoner's own recipe replaces the common one; equal ids keep the first.
        if (!held || r->getSummonerID() > held->getSummonerID()) held = r;
    }
    engine::RefVector<RecipeMst> out;
    for (const auto& entry : groups) out.pushBack(entry.second);
    return out;
}

// --- exchange shop goods ------------------------------------------------------------

ExchangeShopItemMstList::List ExchangeShopItemMstList::collectEnableList(const List& list) {
    List out;
    std::copy_if(list.begin(), list.end(), std::back_inserter(out),
                 [](const tExchangeShopItemMst& good) { return good.getScheduleID() == 0 || isOpen(good.getScheduleID()); });
    return out;
}

ExchangeShopItemMstList::List ExchangeShopItemMstList::collectCharaEnableList(const List& list, int charaID) {
    return collectEnableList(collectCharaList(list, charaID));
}

// --- unit shop ----------------------------------------------------------------------

UnitShopItemMst* UnitShopItemMstList::getObjectAtShopID(int shopID) const {
    UnitShopItemMst* best = nullptr;
    for (UnitShopItemMst* offer : mstRecordsByKey(*this)) {  // ascending id: equals keep the smaller
        if (offer->getShopID() != shopID || offer->getPriority() < 0 || !isOpen(offer->getScheduleID())) continue;
        if (!best || offer->getPriority() > best->getPriority()) best = offer;
    }
    return best;
}

// --- summon pages -------------------------------------------------------------------

SummonPageView SummonPageMstList::getActivePageView() const {
    SummonPageView view;
    for (SummonPageMst* page : *this) {  // file order: equal priorities keep the first
        if (!isOpen(page->getScheduleID())) continue;
        // The highest priority shows; of equals the first in file order.
        if (!view.page || page->getPriority() > view.page->getPriority()) view.page = page;
    }
    if (!view.page) return view;
    const UnitShopMstList* shops = UnitShopMstList::shared();
    for (SummonPageDetailMst* entry : SummonPageDetailMstList::shared()->getObjectAtSummonPageID(view.page->getSummonPageID())) {
        // Whatever the entry's scene type: a closed shop's entry is not shown.
        const UnitShopMst* shop = shops->getObject(entry->getParamID());
        if (shop && !isOpen(shop->getScheduleID())) continue;
        view.entries.pushBack(entry);
    }
    return view;
}
