/*
 * Checks what the recipe, exchange, unit shop, gacha and summon page tables offer: which records
 * come back, at which prices and in which order. Helpers add records to the shared lists, tv2test
 * sets switches and schedules, and the queries combine both, so a record can be in its list and
 * still not be offered. Other tests load fixture sources and look up the rows read from them.
 * Tests that refill a list case by case clear it first, since ids are used again.
 */
#include <string>
#include <vector>

#include "GameSchedules.h"
#include "GameSwitches.h"
#include "MasterFixture.h"
#include "master/ArmsMst.h"
#include "master/ExchangeShopItemMst.h"
#include "master/FriendPointMst.h"
#include "master/GachaMst.h"
#include "master/ItemMst.h"
#include "master/PointExchangeMst.h"
#include "master/RecipeMst.h"
#include "master/UnitMst.h"
#include "master/UnitShopMst.h"
#include "player/UserState.h"

namespace {

// The recipe, exchange, unit shop, gacha and summon page tables.
class MasterCommerceTables : public MasterFixture {
protected:
    template <class R, class Id>
    static std::vector<int> idsOf(const engine::RefVector<R>& rows, Id id) {
        std::vector<int> ids;
        for (const R* r : rows) ids.push_back((r->*id)());
        return ids;
    }
    // Exchange goods are held by value and not as pointers, so they need an overload of their own,
    // with the getter fixed to the shop item id.
    static std::vector<int> idsOf(const ExchangeShopItemMstList::List& goods) {
        std::vector<int> ids;
        for (const tExchangeShopItemMst& g : goods) ids.push_back(g.getShopItemID());
        return ids;
    }
    // hide names a switch: the recipe is left out of the valid list while that switch is on. The
    // default, an empty text, hides nothing.
    static void recipe(int id, int summoner, int type, int target, const std::string& hide = "") {
        auto* r = new RecipeMst();
        r->setRecipeID(id);
        r->setSummonerID(summoner);
        r->setTargetType(type);
        r->setTargetID(target);
        r->setHideSwitchText(hide);
        RecipeMstList::shared()->addObject(id, r);
    }
    // The offers of one shop compete by priority. Schedule 0 stands for always open; the others
    // used here are open or closed as addSchedule() sets them.
    static void offer(int id, int shop, int priority, int schedule) {
        auto* o = new UnitShopItemMst();
        o->setShopItemID(id);
        o->setShopID(shop);
        o->setPriority(priority);
        o->setScheduleID(schedule);
        UnitShopItemMstList::shared()->addObject(id, o);
    }
    static void unitShop(int id, int type, int schedule) {
        auto* s = new UnitShopMst();
        s->setShopID(id);
        s->setShopType(type);
        s->setScheduleID(schedule);
        UnitShopMstList::shared()->addObject(id, s);
    }
    // Added without a key. The order of the calls matters to the tests, because it decides between
    // pages of equal priority.
    static void page(int id, int priority, int schedule) {
        auto* p = new SummonPageMst();
        p->setSummonPageID(id);
        p->setPriority(priority);
        p->setScheduleID(schedule);
        SummonPageMstList::shared()->addObject(p);
    }
    // getObjectAtShopID() reads param as a unit shop id for scene type 1 and passes over scene
    // type 2. The page view is broader and drops an entry of either type that names a closed unit
    // shop.
    static SummonPageDetailMst* entry(int pageID, int sceneType, const std::string& param) {
        auto* e = new SummonPageDetailMst();
        e->setSummonPageID(pageID);
        e->setSceneType(sceneType);
        e->setParam(param);
        SummonPageDetailMstList::shared()->addObject(e);
        return e;
    }
};

// Recipes are grouped by target type and id, and a group gives one recipe at most. With switch 31
// on, summoners 0, 2 and 1 compete for 20_1001 and the largest wins, recipe 8; with it off,
// function type 1 picks recipe 9. In 20_999 both belong to summoner 0, and the smaller id, 6,
// wins.
TEST_F(MasterCommerceTables, OfferedRecipesFollowTheSummonerRuleOnePerThingMade) {
    struct Case {
        const char* what;
        bool met;
        int functionType;  // 1 gives summoner 1, 2 summoner 2
        std::vector<int> expected;
    };
    // 20_1001: 5 (every summoner), 8 (summoner 2), 9 (summoner 1); 20_999: 7
    // (summoner 0), 6 (summoner 0, the smaller id); 11_501 hidden.
    const Case cases[] = {
        {"met: the larger summoner id wins", true, 1, {8, 6}},
        {"not met, summoner 1: its own", false, 1, {9, 6}},
        {"not met, summoner 2: its own", false, 2, {8, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecipeMstList::shared()->removeAllObjects();
        tv2test::openHeroMeetsHeroine();
        // Comes after the helper, so that the value of this case is the one that stands.
        tv2test::defineSwitch(31, c.met);  // the same switch, on or off for this case
        tv2test::defineSwitch(40, true);
        UserState::shared()->setFunctionType(c.functionType);
        // Ids are added from large to small, so taking 6 over 7 cannot be a matter of which came
        // first. Recipes 4 and 3 carry the hide text "40", a switch that is on, which leaves type
        // 11 with nothing to offer.
        recipe(9, 1, 20, 1001);
        recipe(8, 2, 20, 1001);
        recipe(7, 0, 20, 999);
        recipe(6, 0, 20, 999);
        recipe(5, 0, 20, 1001);
        recipe(4, 0, 11, 501, "40");
        recipe(3, 0, 11, 501, "40");
        // "20_1001" comes before "20_999" as text.
        EXPECT_EQ(idsOf(RecipeMstList::shared()->getValidListByTargetType(20), &RecipeMst::getRecipeID), c.expected);
        EXPECT_TRUE(RecipeMstList::shared()->getValidListByTargetType(11).empty());
    }
}

TEST_F(MasterCommerceTables, OnlyTheSummonersOwnRecipeIsOfferedOnceHeroAndHeroineHaveMet) {
    // Before the meeting recipe 2 is out, as its summoner is not the current one, and recipe 1 of
    // summoner 0 fills the group. Afterwards the larger summoner id wins whatever the function
    // type, which is still 1, so recipe 2 takes the place.
    recipe(1, 0, 20, 1001);
    recipe(2, 3, 20, 1001);
    UserState::shared()->setFunctionType(1);
    EXPECT_EQ(idsOf(RecipeMstList::shared()->getValidListByTargetType(20), &RecipeMst::getRecipeID),
              std::vector<int>{1});  // summoner 3 is not the current one
    tv2test::openHeroMeetsHeroine();
    EXPECT_EQ(idsOf(RecipeMstList::shared()->getValidListByTargetType(20), &RecipeMst::getRecipeID),
              std::vector<int>{2});
}

TEST_F(MasterCommerceTables, RecipeLookupsReadTheLoadedFile) {
    ASSERT_EQ(loadFromSource(RecipeMstList::shared(), "recipe_mst.src.jsonl"), 0);
    const RecipeMstList* list = RecipeMstList::shared();
    EXPECT_EQ(idsOf(list->getListByTargetType(20), &RecipeMst::getRecipeID), (std::vector<int>{1, 3}));
    ASSERT_NE(list->getRecipeByItem(20, 1001), nullptr);
    EXPECT_EQ(list->getRecipeByItem(20, 1001)->getRecipeID(), 1);
    ASSERT_NE(list->getRecipeByItemWithSummonerID(20, 1001, 1), nullptr);
    EXPECT_EQ(list->getRecipeByItemWithSummonerID(20, 1001, 1)->getExplain(), "The hero's own brew.");
    // There is no falling back: item 1001 has recipes, but none for summoner 2, and the answer is
    // null.
    EXPECT_EQ(list->getRecipeByItemWithSummonerID(20, 1001, 2), nullptr);
    EXPECT_EQ(list->getRecipeByItem(20, 1002), nullptr);
    const RecipeMst* sphere = list->getObject(2);
    ASSERT_NE(sphere, nullptr);
    EXPECT_EQ(sphere->getMaterials(), "20:1001:2,22:7001:1");
    EXPECT_EQ(sphere->getCosts(), "30:1200");
    EXPECT_EQ(sphere->getOpenSwitchText(), "120");
}

TEST_F(MasterCommerceTables, SellValuesTakeTheRowOfBestConditionAndCounterLookupsTheFirstMatch) {
    ASSERT_EQ(loadFromSource(PointExchangeMstList::shared(), "point_exchange_mst.src.jsonl"), 0);
    const PointExchangeMstList* list = PointExchangeMstList::shared();
    struct Sell {
        int targetType, pointType, id, rarity, unitKind, expected;
    };
    // Item 1001 fetches 500 by its own id, while 1002 of the same rarity gets the rarity price,
    // 100. Unit 10011 of rarity 3 gives 60 for kind 2, which has a row of its own, and 30 for kind
    // 1, where the plain rarity row has to do. Without a fitting row the value is 0.
    const Sell sells[] = {
        {20, 30, 1001, 1, 0, 500},  // by id before by rarity
        {20, 30, 1002, 1, 0, 100},
        {20, 33, 1001, 1, 0, 0},    // no row brings that point type
        {11, 30, 501, 1, 0, 0},     // no rows of the type
        {10, 33, 10011, 3, 2, 60},  // rarity for kind 2 before rarity
        {10, 33, 10011, 3, 1, 30},
        {10, 30, 10011, 3, 2, 900},
    };
    for (const Sell& s : sells) {
        EXPECT_EQ(list->getSellValue(s.targetType, s.pointType, s.id, s.rarity, s.unitKind), s.expected)
            << s.targetType << " " << s.pointType << " " << s.id;
    }
    struct Lookup {
        int counterID, targetType, conditionValue, unitKind;
        int byCounter, byGroup;  // exchange ids, 0 for none
    };
    // The two lookups part for counter 202, value 3 and kind 2: the one that is not given the kind
    // stops at row 4, the other goes on to row 5. For kind 1 both give row 4.
    const Lookup lookups[] = {
        {202, 10, 3, 2, 4, 5},  // a rarity row is not for kind 2; the kind 2 row is
        {202, 10, 3, 1, 4, 4},
        {203, 21, 2, 0, 6, 6},
        {202, 20, 3, 0, 0, 0},
        {0, 20, 1001, 0, 2, 2},
    };
    const auto idOf = [](const PointExchangeMst* row) { return row ? row->getExchangeID() : 0; };
    for (const Lookup& l : lookups) {
        SCOPED_TRACE(std::to_string(l.counterID) + " " + std::to_string(l.targetType));
        EXPECT_EQ(idOf(list->getObjectWithCounterId(l.counterID, l.targetType, l.conditionValue)), l.byCounter);
        EXPECT_EQ(idOf(list->getObjectWithTargetGroup(l.counterID, l.targetType, l.conditionValue, l.unitKind)),
                  l.byGroup);
    }
    // The record forms: an item, and arms without rows.
    ItemMst item;
    // With a record the target type follows from its class, and id and rarity from its fields, so
    // this item gives the 500 of the first row above. Arms of the same id 1001 give 0, because an
    // id counts only together with its type.
    item.setItemID(1001);
    item.setRare(1);
    EXPECT_EQ(list->getSellValue(30, &item), 500);
    ArmsMst arms;
    arms.setArmsID(1001);
    EXPECT_EQ(list->getSellValue(30, &arms), 0);
}

TEST_F(MasterCommerceTables, ExchangeGoodsReadAsClearedValuesAndFilterAndSortStably) {
    ASSERT_EQ(loadFromSource(ExchangeShopItemMstList::shared(), "exchange_shop_item_mst.src.jsonl"), 0);
    const ExchangeShopItemMstList* shop = ExchangeShopItemMstList::shared();
    const ExchangeShopItemMstList::List gems = shop->getList(90);
    EXPECT_EQ(idsOf(gems), (std::vector<int>{1, 2, 4}));
    // The fourth line lacks its name and icon: cleared, not the third line's.
    EXPECT_EQ(gems[2].getName(), "");
    EXPECT_EQ(gems[2].getIconID(), 0);
    EXPECT_EQ(gems[2].getInfo().type, 22);
    EXPECT_EQ(gems[2].getInfo().count, 2);
    const tExchangeShopItemMst ether = shop->GetExchangeShopItemMstByCommonTypeAndID(20, 1002);
    EXPECT_EQ(ether.getShopItemID(), 3);
    EXPECT_EQ(ether.getInfo().count, 0);  // "20:1002" has no count
    // Goods come back by value, so a miss is a record of zeros and empty texts and not null; a
    // caller can tell it by shop item id 0.
    const tExchangeShopItemMst none = shop->GetExchangeShopItemMstByCommonTypeAndID(20, 999);
    EXPECT_EQ(none.getPriceType(), 0);
    EXPECT_EQ(none.getShopItemID(), 0);
    EXPECT_EQ(none.getName(), "");
    EXPECT_EQ(none.getInfo().type, 0);

    EXPECT_EQ(idsOf(ExchangeShopItemMstList::collectCharaList(gems, 1)), (std::vector<int>{1, 4}));
    // The result is keyed by category, and within a category the goods keep the order of the list
    // passed in.
    const auto categories = ExchangeShopItemMstList::collectCategoryDict(gems);
    ASSERT_EQ(categories.size(), 2u);
    EXPECT_EQ(idsOf(categories.at(1)), (std::vector<int>{1, 4}));
    EXPECT_EQ(idsOf(categories.at(2)), (std::vector<int>{2}));
    // Schedule 7 is unknown, then closed, then open; schedule 0 always sells.
    const ExchangeShopItemMstList::List zod = shop->getList(30);
    EXPECT_TRUE(ExchangeShopItemMstList::collectEnableList(zod).empty());
    // Goods under an unknown schedule are held back just like those under a closed one. The later
    // call with true replaces this entry of the same id.
    tv2test::addSchedule(7, false);
    EXPECT_TRUE(ExchangeShopItemMstList::collectCharaEnableList(zod, 1).empty());
    tv2test::addSchedule(7, true);
    EXPECT_EQ(idsOf(ExchangeShopItemMstList::collectCharaEnableList(zod, 1)), std::vector<int>{3});
    EXPECT_TRUE(ExchangeShopItemMstList::collectCharaEnableList(zod, 2).empty());
    EXPECT_EQ(idsOf(ExchangeShopItemMstList::collectEnableList(gems)), (std::vector<int>{1, 2, 4}));

    // Display orders 2, 1, 2: equal orders keep their order.
    ExchangeShopItemMstList::List sorted = gems;
    // Sorts in place, hence the copy made just above.
    ExchangeShopItemMstList::AscSortList(sorted);
    EXPECT_EQ(idsOf(sorted), (std::vector<int>{2, 1, 4}));
    ExchangeShopItemMstList::List many;
    for (int id = 1; id <= 40; ++id) {
        tExchangeShopItemMst g;
        g.setShopItemID(id);
        // Even ids get order 0 and odd ids order 1, so the result is 2, 4 ... 40 and then 1, 3 ...
        // 39. Forty goods are used because an unstable sort can leave a short list in order by
        // luck.
        g.setDispOrder(id % 2);
        many.push_back(g);
    }
    ExchangeShopItemMstList::AscSortList(many);
    std::vector<int> expected;
    for (int id = 2; id <= 40; id += 2) expected.push_back(id);
    for (int id = 1; id <= 40; id += 2) expected.push_back(id);
    EXPECT_EQ(idsOf(many), expected);
}

TEST_F(MasterCommerceTables, TheCurrentOfferIsTheOpenOneOfGreatestPriorityTheSmallerIdAmongEquals) {
    struct Offer {
        int id, shop, priority, schedule;
    };
    struct Case {
        const char* what;
        std::vector<Offer> offers;
        int expected;  // 0 for none
    };
    // Schedule 1 is open, 2 closed, 0 always open.
    const Case cases[] = {
        {"two open", {{1, 7, 5, 0}, {2, 7, 9, 1}}, 2},
        {"the greater closed", {{1, 7, 5, 0}, {2, 7, 9, 2}}, 1},
        {"none open", {{1, 7, 5, 2}, {2, 7, 9, 2}}, 0},
        {"another shop's", {{1, 8, 9, 0}, {2, 7, 3, 0}}, 2},
        {"equal priorities", {{40, 7, 6, 0}, {30, 7, 6, 1}, {20, 7, 6, 0}, {50, 7, 6, 0}, {60, 7, 2, 0}}, 20},
        {"negative priorities never win", {{1, 7, -1, 0}, {2, 7, -5, 0}}, 0},
        {"zero wins over negative", {{1, 7, -1, 0}, {2, 7, 0, 0}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Shop 7 is asked in each case, so offers left from the case before would take part.
        UnitShopItemMstList::shared()->removeAllObjects();
        tv2test::addSchedule(1, true);
        tv2test::addSchedule(2, false);
        for (const Offer& o : c.offers) offer(o.id, o.shop, o.priority, o.schedule);
        // Closed offers and those of other shops do not compete. Of 40, 30, 20 and 50, all at
        // priority 6, the smallest id wins, while 60 at priority 2 is out. A priority below 0 is
        // not picked even without a rival, whereas 0 is, so null does not mean that the shop has
        // no offers.
        const UnitShopItemMst* current = UnitShopItemMstList::shared()->getObjectAtShopID(7);
        EXPECT_EQ(current ? current->getShopItemID() : 0, c.expected);
    }
}

TEST_F(MasterCommerceTables, TheShopOfEveryUnitIsTheTypeThreeShopOfSmallestId) {
    EXPECT_EQ(UnitShopMstList::shared()->getObjectUnitAll(), nullptr);
    // Shop 1 has the smallest id but another type, so it must be chosen neither now nor after the
    // loop.
    unitShop(1, 1, 0);
    EXPECT_EQ(UnitShopMstList::shared()->getObjectUnitAll(), nullptr);
    for (int id : {11, 90, 30, 70, 50}) unitShop(id, UnitShopMst::SHOP_TYPE_UNIT_ALL, 0);
    ASSERT_NE(UnitShopMstList::shared()->getObjectUnitAll(), nullptr);
    EXPECT_EQ(UnitShopMstList::shared()->getObjectUnitAll()->getShopID(), 11);
}

TEST_F(MasterCommerceTables, GroupMembersComeByDisplayOrderAndUnitsCostThePriceOfTheirRarity) {
    ASSERT_EQ(loadFromSource(UnitShopUnitGroupDetailMstList::shared(), "unit_shop_unit_group_detail_mst.src.jsonl"), 0);
    ASSERT_EQ(loadFromSource(UnitShopPriceGroupDetailMstList::shared(), "unit_shop_price_group_detail_mst.src.jsonl"),
              0);
    // Display orders 3, 1, 2 in the file.
    EXPECT_EQ(idsOf(UnitShopUnitGroupDetailMstList::shared()->getObjectAtGroupID(100),
                    &UnitShopUnitGroupDetailMst::getDispOrder),
              (std::vector<int>{1, 2, 3}));
    // The same rows, now by unit. The file has orders 3, 1, 2 and thus units 10012, 10011, 10030;
    // sorting gives 10011, 10030, 10012.
    EXPECT_EQ(idsOf(UnitShopUnitGroupDetailMstList::shared()->getObjectAtGroupID(100),
                    &UnitShopUnitGroupDetailMst::getUnitID),
              (std::vector<int>{10011, 10030, 10012}));
    EXPECT_TRUE(UnitShopUnitGroupDetailMstList::shared()->getObjectAtGroupID(999).empty());

    const UnitShopPriceGroupDetailMstList* prices = UnitShopPriceGroupDetailMstList::shared();
    ASSERT_NE(prices->getObject(200, 4), nullptr);
    EXPECT_EQ(prices->getObject(200, 4)->getPrice(), 50);
    EXPECT_EQ(prices->getObject(200, 5), nullptr);
    EXPECT_EQ(prices->getObject(201, 4), nullptr);
    struct Case {
        std::vector<int> rarities;
        int priceGroup, expected;
    };
    // Rarity 4 costs 50, so two such units cost 100. The 80 for rarities 3, 4 and 5 is 30 + 50: a
    // unit without a price row adds nothing and does not spoil the sum.
    const Case cases[] = {
        {{4, 4}, 200, 100},
        {{4, 5}, 200, 50},  // rarity 5 has no row
        {{3, 4, 5}, 200, 80},
        {{}, 200, 0},
        {{4, 4}, 201, 0},
    };
    for (const Case& c : cases) {
        // held owns the units, while units passes plain pointers to getGemPrice(), so held has to
        // live until that call is done. adoptRef() takes over the reference that new created
        // without adding one.
        std::vector<engine::RefPtr<UnitMst>> held;
        std::vector<const UnitMst*> units;
        for (int rare : c.rarities) {
            held.push_back(engine::adoptRef(new UnitMst()));
            held.back()->setRare(rare);
            units.push_back(held.back().get());
        }
        EXPECT_EQ(prices->getGemPrice(c.priceGroup, units), c.expected) << c.rarities.size() << " units";
    }
    // Prices from the file do not overflow the sum.
    auto* dear = new UnitShopPriceGroupDetailMst();
    dear->setPriceGroupID(300);
    dear->setRare(1);
    dear->setPrice(2147483647);
    UnitShopPriceGroupDetailMstList::shared()->addObject(dear);
    const engine::RefPtr<UnitMst> one = engine::adoptRef(new UnitMst());
    one->setRare(1);
    // The true sum is 4294967294, more than a 32-bit int can hold, so the result stays at the
    // largest int. The same unit given twice is charged twice.
    EXPECT_EQ(prices->getGemPrice(300, {one.get(), one.get()}), 2147483647);
}

TEST_F(MasterCommerceTables, CostTextsAndPositionTextsFillTheirFields) {
    struct Cost {
        const char* text;
        int type, amount, drawsFor23;
    };
    // getDrawCount(23) tells how many whole draws 23 pays for: 23 / 5 gives 4 and 23 / 9 gives 2.
    // An amount of 0 or below gives 0 draws, so "7" and "" lead to no division by zero.
    const Cost costs[] = {
        {"2:5", 2, 5, 4}, {"7", 7, 0, 0}, {"", 0, 0, 0}, {":9", 0, 9, 2}, {"3:-4", 3, -4, 0}, {"x:y", 0, 0, 0},
    };
    for (const Cost& c : costs) {
        GachaMst gacha;
        gacha.setCostInfo(c.text);
        EXPECT_EQ(gacha.getCostType(), c.type) << '"' << c.text << '"';
        EXPECT_EQ(gacha.getCostAmount(), c.amount) << '"' << c.text << '"';
        EXPECT_EQ(gacha.getDrawCount(23), c.drawsFor23) << '"' << c.text << '"';
    }
    struct Pos {
        const char* text;
        int x, y;
        const char* info;
    };
    // The part before "#" is the point and the part after it the info, and they are read apart:
    // "120#abc" lacks a second number and sets no point, yet its info is "abc". Further pieces are
    // ignored, as in "5,6,7#x#y".
    const Pos positions[] = {
        {"120,300#abc", 120, 300, "abc"},
        {"120", 0, 0, ""},
        {"120#abc", 0, 0, "abc"},
        {"5,6,7#x#y", 5, 6, "x"},
        {"", 0, 0, ""},
        {"a,b", 0, 0, ""},
    };
    for (const Pos& p : positions) {
        // A new record for each text, since one without a point would keep the point of the text
        // before.
        SummonPageDetailMst e;
        e.setPos(p.text);
        EXPECT_EQ(e.getPosX(), p.x) << '"' << p.text << '"';
        EXPECT_EQ(e.getPosY(), p.y) << '"' << p.text << '"';
        EXPECT_EQ(e.getPosInfo(), p.info) << '"' << p.text << '"';
    }
    SummonPageDetailMst kept;  // a text without a position leaves the last one
    kept.setPos("10,20#a");
    // Without a "#" the info is left alone too.
    kept.setPos("30");
    EXPECT_EQ(kept.getPosX(), 10);
    EXPECT_EQ(kept.getPosInfo(), "a");
}

TEST_F(MasterCommerceTables, TheActivePageIsTheOpenOneOfHighestPriorityWithTheEntriesOfOpenShops) {
    // With no pages both calls report null, the view through its page member, so callers have to
    // check before use.
    EXPECT_EQ(SummonPageMstList::shared()->getActivePageView().page, nullptr);
    EXPECT_EQ(SummonPageMstList::shared()->getObjectOfNewest(), nullptr);
    tv2test::addSchedule(1, true);
    tv2test::addSchedule(2, false);
    // Page 12 has the highest priority but is closed. 11 and 13 tie at 3, and the earlier one
    // wins.
    page(10, 1, 1);
    page(11, 3, 0);
    page(12, 9, 2);  // closed
    page(13, 3, 1);  // equal to 11, later in the file
    page(14, 0, 1);
    unitShop(5, 1, 2);  // closed
    unitShop(6, 1, 1);
    // Of the five entries of page 11 the two with param "5" go, because unit shop 5 is closed.
    // "5001" stays as no unit shop has that id, "6" as its shop is open, and "" as it names none.
    // What is left keeps the order of adding.
    entry(11, 1, "5");
    entry(11, 2, "5");       // not a shop entry: left out all the same
    entry(11, 2, "5001");    // names no unit shop
    entry(11, 1, "6");
    entry(11, 3, "");
    entry(10, 2, "5001");
    const SummonPageView view = SummonPageMstList::shared()->getActivePageView();
    ASSERT_NE(view.page, nullptr);
    EXPECT_EQ(view.page->getSummonPageID(), 11);
    std::vector<std::string> params;
    for (const SummonPageDetailMst* e : view.entries) params.push_back(e->getParam());
    EXPECT_EQ(params, (std::vector<std::string>{"5001", "6", ""}));
    ASSERT_NE(SummonPageMstList::shared()->getObjectOfNewest(), nullptr);
    EXPECT_EQ(SummonPageMstList::shared()->getObjectOfNewest()->getSummonPageID(), 14);  // schedules aside

    // The entry lookups.
    const SummonPageDetailMstList* entries = SummonPageDetailMstList::shared();
    // These lookups ignore schedules: both entries of the closed shop 5 count among the five, and
    // one of them is the first of scene type 2.
    EXPECT_EQ(entries->getObjectAtSummonPageID(11).size(), 5u);
    ASSERT_NE(entries->getObjectAtShopID(6), nullptr);
    EXPECT_EQ(entries->getObjectAtShopID(6)->getParam(), "6");
    EXPECT_EQ(entries->getObjectAtShopID(5001), nullptr);  // scene type 2
    ASSERT_NE(entries->getObjectAtSummonPageIDAndSceneType(11, 2), nullptr);
    EXPECT_EQ(entries->getObjectAtSummonPageIDAndSceneType(11, 2)->getParam(), "5");
    EXPECT_EQ(entries->getObjectAtSummonPageIDAndSceneType(10, 1), nullptr);
}

TEST_F(MasterCommerceTables, TheTablesLoadThroughTheRegistryFromTheFixtureSet) {
    ASSERT_NO_FATAL_FAILURE(loadFullSet());
    EXPECT_EQ(RecipeMstList::shared()->getCount(), 4);
    EXPECT_EQ(PointExchangeMstList::shared()->getSellValue(20, 30, 1001, 1, 0), 500);
    EXPECT_EQ(ExchangeShopItemMstList::shared()->getList(90).size(), 3u);
    EXPECT_EQ(UnitShopMstList::shared()->getCount(), 3);
    EXPECT_EQ(UnitShopItemMstList::shared()->getCount(), 3);
    EXPECT_EQ(UnitShopUnitGroupMstList::shared()->getCount(), 2);
    EXPECT_EQ(UnitShopUnitGroupDetailMstList::shared()->getCount(), 4);
    EXPECT_EQ(UnitShopPriceGroupMstList::shared()->getCount(), 1);
    EXPECT_EQ(UnitShopPriceGroupDetailMstList::shared()->getCount(), 2);
    const UnitShopItemMst* pick = UnitShopItemMstList::shared()->getObjectAtShopID(1);
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->getShopItemID(), 11);  // priority 9 over 5
    EXPECT_TRUE(pick->isSetShop());
    ASSERT_NE(UnitShopMstList::shared()->getObjectUnitAll(), nullptr);
    EXPECT_EQ(UnitShopMstList::shared()->getObjectUnitAll()->getShopID(), 2);

    ASSERT_NE(GachaMstList::shared()->getObject(5001), nullptr);
    EXPECT_EQ(GachaMstList::shared()->getObject(5001)->getCostAmount(), 5);
    EXPECT_EQ(GachaMstList::shared()->getObject(5002)->getCostType(), 3);
    const GachaDetailMstList* details = GachaDetailMstList::shared();
    // getShownObject() picks one of the rows that getObjectList() gives, here detail 2 of 1 and 2.
    // It answers null when there is none to show, as for 5002.
    EXPECT_EQ(idsOf(details->getObjectList(5001), &GachaDetailMst::getGachaDetailID), (std::vector<int>{1, 2}));
    ASSERT_NE(details->getShownObject(5001), nullptr);
    EXPECT_EQ(details->getShownObject(5001)->getGachaDetailID(), 2);
    EXPECT_EQ(details->getShownObject(5002), nullptr);  // no detail row to show
    ASSERT_NE(details->getObject(5001, 1), nullptr);
    EXPECT_EQ(details->getObject(5001, 1)->getDetailImg(), "gacha_detail_1.png");
    EXPECT_EQ(details->getObject(5002, 1), nullptr);
    EXPECT_FALSE(details->getVersionupFlg());
    EXPECT_EQ(GachaGroupMstList::shared()->getCount(), 2);
    EXPECT_EQ(GachaGroupDetailMstList::shared()->getCount(), 1);
    EXPECT_EQ(GachaEffectBlockMstList::shared()->getCount(), 1);
    ASSERT_NE(GachaEffectMstList::shared()->getObject(1), nullptr);
    EXPECT_FLOAT_EQ(GachaEffectMstList::shared()->getObject(1)->getPercent(), 12.5f);

    // Page 2 (priority 3 over 1) with its entries but the closed shop 3's.
    const SummonPageView view = SummonPageMstList::shared()->getActivePageView();
    ASSERT_NE(view.page, nullptr);
    EXPECT_EQ(view.page->getSummonPageID(), 2);
    ASSERT_EQ(view.entries.size(), 2u);
    EXPECT_EQ(view.entries.at(0)->getPosX(), 120);
    EXPECT_EQ(view.entries.at(0)->getPosY(), 300);
    EXPECT_EQ(view.entries.at(0)->getPosInfo(), "abc");
    EXPECT_EQ(view.entries.at(1)->getParam(), "1");
}

TEST_F(MasterCommerceTables, TheShopTableHasNoFileAndNoReader) {
    ShopMstList* shops = ShopMstList::shared();
    EXPECT_EQ(shops->getMstName(), "");
    EXPECT_EQ(shops->getMstFileName(), "");
    EXPECT_EQ(shops->getMstFileKey(), "");
    // A list without a reader answers null here, so code that goes over lists has to check before
    // it calls parse().
    EXPECT_EQ(shops->createParser(), nullptr);
    DataMstManager::shared()->entryMstDataLoader();
    // The list's name is empty, so a lookup by its own name would prove little. Instead the
    // registered names are resolved one by one and compared with its address.
    for (const std::string& name : DataMstManager::shared()->getRegisteredNames())
        EXPECT_NE(DataMstManager::shared()->findMstDataLoader(name), shops) << name;
}

}  // namespace

namespace {

// Reads one group (a JSON array of objects) with a fresh reader of the name.
template <class Reader>
void readGroup(const std::string& json) {
    // picojson::parse() returns its error text, which is empty on success.
    picojson::value group;
    ASSERT_EQ(picojson::parse(group, json), "") << json;
    // The reader class is named by the test and not taken from a list, which shows that the class
    // itself knows which shared list to fill. The RefPtr releases it at the end of the function.
    engine::RefPtr<Reader> reader = engine::adoptRef(new Reader());
    EXPECT_TRUE(reader->parse(group));
}

}  // namespace

TEST_F(MasterCommerceTables, TheGachaPageAndFriendPointReadersGoByTheirResponseNames) {
    readGroup<GachaDetailMstResponse>(R"([{"7Ffmi96v":"5","8Z9CYQDq":"1"},{"7Ffmi96v":"5","8Z9CYQDq":"2"}])");
    EXPECT_EQ(GachaDetailMstList::shared()->getObjectList(5).size(), 2u);
    readGroup<SummonPageMstResponse>(R"([{"MFV1A4vj":"3"}])");
    ASSERT_EQ(SummonPageMstList::shared()->getCount(), 1);
    readGroup<SummonPageDetailMstResponse>(R"([{"MFV1A4vj":"3","aSJp1i9m":"1"},{"MFV1A4vj":"3","aSJp1i9m":"2"}])");
    EXPECT_EQ(SummonPageDetailMstList::shared()->getObjectAtSummonPageID(3).size(), 2u);
    readGroup<FriendPointMstResponse>(R"([{"EyS6u9kp":"0"},{"EyS6u9kp":"7"}])");
    ASSERT_EQ(FriendPointMstList::shared()->getCount(), 1) << "a rule of id 0 is not held";
    // The 7 is an id and not a position, as the list holds a single rule.
    EXPECT_NE(FriendPointMstList::shared()->getObjectAtIndex(7), nullptr);
}
