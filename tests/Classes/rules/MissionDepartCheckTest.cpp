#include <string>
#include <vector>

#include "GameSwitches.h"
#include "RulesFixture.h"
#include "common/ParamList.h"
#include "master/ExchangeShopItemMst.h"
#include "player/UserActionPointInfo.h"
#include "player/UserDiamondInfo.h"

namespace {

constexpr int kItemID = 1001;
constexpr int kAPRefillPrice = 5;
constexpr int kOrbRefillPrice = 3;

// What the player holds when a mission's costs are checked.
struct Holdings {
    int maxAP = 50;
    int ap = 50;
    int orbs = 5;
    int dia = 100;
    int items = 0;       // of kItemID
    int shopPrice = 0;   // the price type the exchange shop sells kItemID for; 0 no good
    bool townOpen = true;
};

struct DepartCase {
    const char* name;
    const char* costs;
    Holdings held;
    int kind;
    const char* titleKey;    // "" no title
    const char* messageKey;  // "" no message
    std::vector<std::pair<const char*, std::string>> params;
};

class MissionDepartCheck : public RulesFixture {
protected:
    // Every text of the table reads "text of KEY", so a lookup shows which key it took.
    static std::string textOf(const std::string& key) { return key.empty() ? "" : "text of " + key; }

    static void prepare(const Holdings& h) {
        tv2test::GameWorld::reset();
        std::vector<std::string> lines;
        for (const char* key :
             {"OVER_CHALLENGE_QUEST", "NOT_CHALLENGE_QUEST", "MISSION_SELECT_SHORTAGE_DIA_TITLE",
              "MISSION_SELECT_SHORTAGE_DIA_TEXT", "MISSION_SELECT_SHORTAGE_STAMINA_TITLE",
              "MISSION_SELECT_SHORTAGE_STAMINA_TEXT", "MISSION_SELECT_SHORTAGE_ITEM_TITLE",
              "MISSION_SELECT_SHORTAGE_ITEM_TEXT", "MISSION_SELECT_SHORTAGE_ITEM_TEXT_CLOSE_DURIVIZ",
              "MISSION_SELECT_SHORTAGE_ITEM_TEXT_SHOP_TYPE_DIA", "MISSION_SELECT_SHORTAGE_ITEM_TEXT_NOT_SOLD", "QUELHUN_MISSION_SELECT_SHORTAGE_DIA_TITLE",
              "QUELHUN_MISSION_SELECT_SHORTAGE_DIA_TEXT", "QUELHUN_MISSION_SELECT_SHORTAGE_ORB_TITLE",
              "QUELHUN_MISSION_SELECT_SHORTAGE_ORB_TEXT"})
            lines.push_back(std::string(key) + "," + textOf(key));
        TextManager::shared()->addLines(lines);
        defineConstant("RECOVER_ACTION_POINT_DIA", std::to_string(kAPRefillPrice));
        defineConstant("RECOVER_QUELHUN_ORB_DIA", std::to_string(kOrbRefillPrice));
        for (auto [type, point, max] : {std::tuple{40, h.ap, h.maxAP}, {42, h.orbs, 10}}) {
            auto* p = new UserActionPointInfo();
            p->setCommonType(type);
            p->setPoint(point);
            p->setMaxPoint(max);
            UserActionPointInfoList::shared()->addObject(type, p);
        }
        auto* dia = new UserDiamondInfo();
        dia->setCount(h.dia);
        UserDiamondInfoList::shared()->addObject(dia);
        auto* item = new ItemMst();
        item->setItemID(kItemID);
        item->setName("Forest key");
        ItemMstList::shared()->addObject(kItemID, item);
        if (h.items > 0) {
            auto* held = new UserItemInfo();
            held->setItemKind(20);
            held->setItemId(kItemID);
            held->setSummonerId(1);
            held->setPossessionCnt(h.items);
            UserItemInfoList::shared()->addObject(held);
        }
        if (h.shopPrice) {
            tExchangeShopItemMst good;
            good.setPriceType(h.shopPrice);
            good.setInfo("20:" + std::to_string(kItemID) + ":1");
            ExchangeShopItemMstList::shared()->addObject(h.shopPrice, good);
        }
        if (h.townOpen) tv2test::openSwitch("SWITCH_ID_OPEN_DURIVIZ", 41);
    }
};

Holdings with(void (*change)(Holdings&)) {
    Holdings h;
    change(h);
    return h;
}

TEST_F(MissionDepartCheck, EachCostKindReportsItsLackWithItsTextsAndParameters) {
    const DepartCase cases[] = {
        {"enough points", "40:0:10", with([](Holdings& h) { h.ap = 10; }), 0, "", "", {}},
        // Above the maximum nothing pays, however much is held.
        {"over the maximum, more held", "40:0:60", with([](Holdings& h) { h.ap = 70; }), 1, "",
         "OVER_CHALLENGE_QUEST", {}},
        {"over the maximum, as much held", "40:0:60", with([](Holdings& h) { h.ap = 60; }), 2, "",
         "NOT_CHALLENGE_QUEST", {}},
        {"points short, gems short", "40:0:10", with([](Holdings& h) { h.ap = 9, h.dia = kAPRefillPrice - 1; }), 3,
         "MISSION_SELECT_SHORTAGE_DIA_TITLE", "MISSION_SELECT_SHORTAGE_DIA_TEXT",
         {{"dia", std::to_string(kAPRefillPrice)}}},
        {"points short, gems for a refill", "40:0:10", with([](Holdings& h) { h.ap = 9, h.dia = kAPRefillPrice; }),
         4, "MISSION_SELECT_SHORTAGE_STAMINA_TITLE", "MISSION_SELECT_SHORTAGE_STAMINA_TEXT", {}},
        {"no amount never lacks", "40:0:0,20:1001:-2,42:0:0", with([](Holdings& h) { h.ap = 0, h.orbs = 0; }), 0, "",
         "", {}},
        {"item short, sold for gems", "20:1001:3", with([](Holdings& h) { h.items = 1, h.shopPrice = 90; }), 5,
         "MISSION_SELECT_SHORTAGE_ITEM_TITLE", "MISSION_SELECT_SHORTAGE_ITEM_TEXT",
         {{"item_name", "Forest key"},
          {"shop_type", "text of MISSION_SELECT_SHORTAGE_ITEM_TEXT_SHOP_TYPE_DIA"}}},
        {"item short, town closed", "20:1001:3",
         with([](Holdings& h) { h.shopPrice = 90, h.townOpen = false; }), 5, "MISSION_SELECT_SHORTAGE_ITEM_TITLE",
         "MISSION_SELECT_SHORTAGE_ITEM_TEXT_CLOSE_DURIVIZ",
         {{"item_name", "Forest key"}, {"shop_type", "text of MISSION_SELECT_SHORTAGE_ITEM_TEXT_SHOP_TYPE_DIA"}}},
        // An item short but not sold for gems is a plain refusal, never a
        // start: the action-point cost after it is not looked at.
        {"item short, sold for points", "20:1001:3,40:0:99", with([](Holdings& h) { h.shopPrice = 30; }), 6,
         "MISSION_SELECT_SHORTAGE_ITEM_TITLE", "MISSION_SELECT_SHORTAGE_ITEM_TEXT_NOT_SOLD",
         {{"item_name", "Forest key"}}},
        {"item short, not sold", "20:1001:3,40:0:99", Holdings(), 6, "MISSION_SELECT_SHORTAGE_ITEM_TITLE",
         "MISSION_SELECT_SHORTAGE_ITEM_TEXT_NOT_SOLD", {{"item_name", "Forest key"}}},
        {"item short, not sold, town closed", "20:1001:1", with([](Holdings& h) { h.townOpen = false; }), 6,
         "MISSION_SELECT_SHORTAGE_ITEM_TITLE", "MISSION_SELECT_SHORTAGE_ITEM_TEXT_NOT_SOLD",
         {{"item_name", "Forest key"}}},
        {"item held, next cost short", "20:1001:3,40:0:10",
         with([](Holdings& h) { h.items = 3, h.shopPrice = 90, h.ap = 0, h.dia = 0; }), 3,
         "MISSION_SELECT_SHORTAGE_DIA_TITLE", "MISSION_SELECT_SHORTAGE_DIA_TEXT",
         {{"dia", std::to_string(kAPRefillPrice)}}},
        {"orbs short, gems short", "42:0:2", with([](Holdings& h) { h.orbs = 1, h.dia = 0; }), 3,
         "QUELHUN_MISSION_SELECT_SHORTAGE_DIA_TITLE", "QUELHUN_MISSION_SELECT_SHORTAGE_DIA_TEXT",
         {{"dia", std::to_string(kOrbRefillPrice)}}},
        {"orbs short, gems for a refill", "42:0:2", with([](Holdings& h) { h.orbs = 1; }), 4,
         "QUELHUN_MISSION_SELECT_SHORTAGE_ORB_TITLE", "QUELHUN_MISSION_SELECT_SHORTAGE_ORB_TEXT", {}},
        {"unknown kind passed over", "7:0:5,40:0:10", with([](Holdings& h) { h.ap = 9; }), 4,
         "MISSION_SELECT_SHORTAGE_STAMINA_TITLE", "MISSION_SELECT_SHORTAGE_STAMINA_TEXT", {}},
        {"costs in list order", "40:0:10,42:0:6", Holdings(), 4, "QUELHUN_MISSION_SELECT_SHORTAGE_ORB_TITLE",
         "QUELHUN_MISSION_SELECT_SHORTAGE_ORB_TEXT", {}},
    };
    for (const DepartCase& c : cases) {
        SCOPED_TRACE(c.name);
        prepare(c.held);
        MissionMst mission;
        mission.setCostInfo(c.costs);
        MissionMst::LackCostInfo lack;
        mission.CheckCostToDepartQuest(lack);
        EXPECT_EQ(lack.kind, c.kind);
        EXPECT_EQ(lack.title, textOf(c.titleKey));
        EXPECT_EQ(lack.message, textOf(c.messageKey));
        std::vector<std::string> keys;
        for (const auto& [key, value] : c.params) {
            keys.push_back(key);
            EXPECT_EQ(ParamList::shared()->getValue(key), value) << key;
        }
        EXPECT_EQ(ParamList::shared()->allKeys().size(), keys.size()) << "no other parameter is set";
    }
}

TEST_F(MissionDepartCheck, OnlyTheThreeCheckedKindsCompareEqual) {
    const struct {
        int costType, type;
        bool equal;
    } cases[] = {{20, 20, true}, {40, 40, true}, {42, 42, true}, {40, 20, false}, {7, 7, false}, {0, 0, false}};
    for (const auto& c : cases) {
        MissionMst::CostInfo cost;
        cost.type = c.costType;
        EXPECT_EQ(MissionMst::EqualCostType(cost, c.type), c.equal) << c.costType << " " << c.type;
    }
}

}  // namespace
