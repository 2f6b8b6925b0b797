// MissionMst::CheckCostToDepartQuest: whether the player can pay a
// mission's departure costs. It reads the player's balances and items and
// the text table, so it lives on the rules floor (declared in
// master/MissionMst.h).
#include <string>

#include "common/LogUtils.h"
#include "common/ParamList.h"
#include "master/DefineMst.h"
#include "master/ExchangeShopItemMst.h"
#include "master/ItemMst.h"
#include "master/MissionMst.h"
#include "player/UserActionPointInfo.h"
#include "player/UserDiamondInfo.h"
#include "player/UserItemInfo.h"
#include "player/UserSwitchInfo.h"
#include "ui/TextManager.h"

namespace {

constexpr int kItemCost = 20;
constexpr int kActionPointCost = 40;
constexpr int kOrbCost = 42;
constexpr int kPremiumPrice = 90;

void fill(MissionMst::LackCostInfo& lack, int kind, const char* titleKey, const char* messageKey) {
    TextManager* texts = TextManager::shared();
    lack.kind = kind;
    lack.title = titleKey ? texts->getText(titleKey) : std::string();
    lack.message = texts->getText(messageKey);
}

// A refill for premium currency: kind 3 with "dia" set to its price when the
// player holds less, kind 4 otherwise.
void refill(MissionMst::LackCostInfo& lack, int price, const char* const shortKeys[2], const char* const refillKeys[2]) {
    if (UserDiamondInfoList::shared()->getDiaCnt() < price) {
        ParamList::shared()->setValue("dia", price);
        fill(lack, 3, shortKeys[0], shortKeys[1]);
    } else {
        fill(lack, 4, refillKeys[0], refillKeys[1]);
    }
}

// The action points: true when the check stops at this cost.
bool checkActionPoints(const MissionMst::CostInfo& cost, MissionMst::LackCostInfo& lack) {
    const UserActionPointInfoList* points = UserActionPointInfoList::shared();
    const int held = points->getActionPoint();
    if (cost.amount > points->getMaxActionPoint()) {
        // Never payable, however much is held.
        if (held > cost.amount) fill(lack, 1, nullptr, "OVER_CHALLENGE_QUEST");
        else fill(lack, 2, nullptr, "NOT_CHALLENGE_QUEST");
        return true;
    }
    if (held >= cost.amount) return false;
    static const char* const kShort[2] = {"MISSION_SELECT_SHORTAGE_DIA_TITLE", "MISSION_SELECT_SHORTAGE_DIA_TEXT"};
    static const char* const kRefill[2] = {"MISSION_SELECT_SHORTAGE_STAMINA_TITLE",
                                           "MISSION_SELECT_SHORTAGE_STAMINA_TEXT"};
    refill(lack, DefineMstList::shared()->getRecoverActionPointDiaCnt(), kShort, kRefill);
    return true;
}

// An item: the shop's text where the exchange shop sells it for premium
// currency; otherwise a plain refusal, since a mission whose key is missing
// must not start.
bool checkItem(const MissionMst::CostInfo& cost, MissionMst::LackCostInfo& lack) {
    if (UserItemInfoList::shared()->getPossessionCount(kItemCost, cost.id) >= cost.amount) return false;
    const tExchangeShopItemMst good =
        ExchangeShopItemMstList::shared()->GetExchangeShopItemMstByCommonTypeAndID(kItemCost, cost.id);
    const ItemMst* item = ItemMstList::shared()->getObject(cost.id);
    ParamList* params = ParamList::shared();
    params->setValue("item_name", item ? item->getName() : std::string());
    if (good.getPriceType() != kPremiumPrice) {
        fill(lack, 6, "MISSION_SELECT_SHORTAGE_ITEM_TITLE", "MISSION_SELECT_SHORTAGE_ITEM_TEXT_NOT_SOLD");
        return true;
    }
    params->setValue("shop_type", TextManager::shared()->getText("MISSION_SELECT_SHORTAGE_ITEM_TEXT_SHOP_TYPE_DIA"));
    const bool townOpen = UserSwitchInfoList::shared()->isOpenDuriviz();
    fill(lack, 5, "MISSION_SELECT_SHORTAGE_ITEM_TITLE",
         townOpen ? "MISSION_SELECT_SHORTAGE_ITEM_TEXT" : "MISSION_SELECT_SHORTAGE_ITEM_TEXT_CLOSE_DURIVIZ");
    return true;
}

// The ranking-event orbs.
bool checkOrbs(const MissionMst::CostInfo& cost, MissionMst::LackCostInfo& lack) {
    if (UserActionPointInfoList::shared()->getQuelhunOrbNum() >= cost.amount) return false;
    static const char* const kShort[2] = {"QUELHUN_MISSION_SELECT_SHORTAGE_DIA_TITLE",
                                          "QUELHUN_MISSION_SELECT_SHORTAGE_DIA_TEXT"};
    static const char* const kRefill[2] = {"QUELHUN_MISSION_SELECT_SHORTAGE_ORB_TITLE",
                                           "QUELHUN_MISSION_SELECT_SHORTAGE_ORB_TEXT"};
    refill(lack, DefineMstList::shared()->getRecoverQuelhunOrbDiaCnt(), kShort, kRefill);
    return true;
}

}  // namespace

void MissionMst::CheckCostToDepartQuest(LackCostInfo& lack) const {
    for (const CostInfo& cost : _costs) {
        if (cost.amount <= 0) continue;
        bool stop = false;
        if (EqualCostType(cost, kActionPointCost)) stop = checkActionPoints(cost, lack);
        else if (EqualCostType(cost, kItemCost)) stop = checkItem(cost, lack);
        else if (EqualCostType(cost, kOrbCost)) stop = checkOrbs(cost, lack);
        else
            LogUtils::errDebugDialogListAdd("this cost type consumption processing is not implemented yet(CostType " +
                                            std::to_string(cost.type) + " )");
        if (stop) return;
    }
}
