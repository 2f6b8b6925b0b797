/*
 * Checks the mission table together with its challenge, terms and reward tables, then the lookup
 * of exchange shop goods and one log check. Tests of filtering and sorting build their missions in
 * code, so that orders, schedules and switches are visible beside the expected IDs, while the test
 * of the companions loads the fixture sources. The rows live in shared lists, and the order in
 * which they are added matters, because several results are expected in that order. Lists of
 * missions are compared by their IDs.
 */
#include <string>
#include <vector>

#include "GameSwitches.h"
#include "MasterFixture.h"
#include "common/CommonUtils.h"
#include "common/LogUtils.h"
#include "master/ExchangeShopItemMst.h"
#include "master/MissionMst.h"
#include "master/RewardMst.h"
#include "player/ScheduleInfo.h"

namespace {

// The mission table and its companions, the exchange shop goods look-up.
class MasterMissionTables : public MasterFixture {
protected:
    // Adds the row to the shared list and returns the same object, so a caller can set more
    // columns after the row is already in the table, as the schedule and switch cases do.
    static MissionMst* mission(int id, int area, int dispOrder, int storyType = 1) {
        auto* m = new MissionMst();
        m->setMissionID(id);
        m->setAreaID(area);
        m->setDispOrder(dispOrder);
        m->setStoryType(storyType);
        MissionMstList::shared()->addObject(m);
        return m;
    }
    static std::vector<int> idsOf(const engine::RefVector<MissionMst>& list) {
        std::vector<int> ids;
        for (const MissionMst* m : list) ids.push_back(m->getMissionID());
        return ids;
    }
    // A failed assertion ends this helper but not the test that called it.
    void loadAll() {
        ASSERT_EQ(loadFromSource(MissionMstList::shared(), "mission_mst.src.jsonl"), 0);
        ASSERT_EQ(loadFromSource(MissionChallengeMstList::shared(), "mission_challenge_mst.src.jsonl"), 0);
        ASSERT_EQ(loadFromSource(MissionTermsMstList::shared(), "mission_terms_mst.src.jsonl"), 0);
        ASSERT_EQ(loadFromSource(RewardMstList::shared(), "reward_mst.src.jsonl"), 0);
    }
};

// A plain copy of one cost with an equality operator, so that whole lists can be compared at once.
struct Cost {
    int type, id, amount;
    bool operator==(const Cost& o) const { return type == o.type && id == o.id && amount == o.amount; }
};

std::vector<Cost> costsOf(const MissionMst& m) {
    std::vector<Cost> out;
    for (const auto& c : m.getCostList()) out.push_back({c.type, c.id, c.amount});
    return out;
}

// An entry needs three numbers: "7:1" and "bad" are dropped without stopping the entries after
// them, and the fourth piece of "40:0:10:9" is ignored.
TEST_F(MasterMissionTables, CostTextsGiveCostsOfThreeIntegersInTextOrder) {
    const struct {
        const char* text;
        std::vector<Cost> costs;
    } cases[] = {
        {"40:0:10,20:5001:3,7:1", {{40, 0, 10}, {20, 5001, 3}}},
        {"20:1:300,bad,42:0:5", {{20, 1, 300}, {42, 0, 5}}},
        {"40:0:10:9", {{40, 0, 10}}},
        {"", {}},
    };
    // Each case needs a new mission, because setting the text adds to the costs already there.
    for (const auto& c : cases) {
        MissionMst m;
        m.setCostInfo(c.text);
        EXPECT_EQ(costsOf(m), c.costs) << c.text;
    }
    MissionMst twice;  // appended, never emptied first
    twice.setCostInfo("40:0:1");
    twice.setCostInfo("42:0:2");
    EXPECT_EQ(costsOf(twice), (std::vector<Cost>{{40, 0, 1}, {42, 0, 2}}));
}

TEST_F(MasterMissionTables, GetObjectAnswersNullOutsideTheList) {
    mission(1, 10, 1);
    mission(2, 10, 2);
    const MissionMstList* list = MissionMstList::shared();
    // With two rows, 2 is the first index past the end.
    for (int index : {-1, 2, 100}) EXPECT_EQ(list->getObject(index), nullptr) << index;
    EXPECT_EQ(list->getObject(1)->getMissionID(), 2);
    EXPECT_EQ(list->getObjectWithMissionID(2), list->getObject(1));
    EXPECT_EQ(list->getObjectWithMissionID(3), nullptr);
}

TEST_F(MasterMissionTables, OfferedMissionsLeaveOutClosedHiddenAndUnreleasedOnes) {
    // The schedule's end of -10 seconds, with the receive time set to now, makes schedule 8
    // already over, which closes mission 2.
    ScheduleInfoList::shared()->setReceivedAt(CommonUtils::getNowUnixTime());
    auto* closed = new ScheduleInfo();
    closed->setId(8);
    closed->setEndSec(-10);
    ScheduleInfoList::shared()->addObject(8, closed);
    // Switch 501 is defined as off, so mission 3, which names it as its release switch, is not
    // offered.
    tv2test::defineSwitch(501, false);
    mission(1, 10, 1);
    mission(2, 10, 5)->setScheduleID(8);
    mission(3, 10, 4)->setReleaseSwitchText("501");
    mission(4, 20, 1);
    // Story type does not affect the offered list, which includes this mission; it matters for the
    // check of the last main story mission.
    mission(5, 10, 2, 0);  // not main story
    mission(6, 10, 3);
    const MissionMstList* list = MissionMstList::shared();
    EXPECT_EQ(idsOf(list->getMissionListWithAreaID(10)), (std::vector<int>{1, 5, 6}));
    // Closed and unreleased missions are included here. The result is in the order of adding, not
    // by display order, which would give 1, 5, 6, 3, 2.
    EXPECT_EQ(idsOf(list->getMissionListWithAreaIDAll(10)), (std::vector<int>{1, 2, 3, 5, 6}));
    // The hidden and closed ones have larger orders but do not count.
    EXPECT_TRUE(list->IsLastMainStoryMissionOfDungeon(list->getObjectWithMissionID(6)));
    EXPECT_FALSE(list->IsLastMainStoryMissionOfDungeon(list->getObjectWithMissionID(1)));
    EXPECT_FALSE(list->IsLastMainStoryMissionOfDungeon(list->getObjectWithMissionID(5)));
    EXPECT_TRUE(list->IsLastMainStoryMissionOfDungeon(list->getObjectWithMissionID(4)));  // the only one of its area
    // Null is a permitted argument and gives false.
    EXPECT_FALSE(list->IsLastMainStoryMissionOfDungeon(nullptr));
}

TEST_F(MasterMissionTables, SortsByDisplayOrderKeepEqualOrdersInTheirOrder) {
    for (auto [id, order] : {std::pair{1, 2}, {2, 1}, {3, 2}, {4, 1}, {5, 0}}) mission(id, 10, order);
    engine::RefVector<MissionMst> list = MissionMstList::shared()->getMissionListWithAreaIDAll(10);
    MissionMstList::shared()->SortDispOrder(list, true);
    EXPECT_EQ(idsOf(list), (std::vector<int>{5, 2, 4, 1, 3}));
    // Descending order is not the ascending list turned round, which would give 3, 1, 4, 2, 5.
    // Missions with equal orders keep the sequence they had in the list passed in, so 1 stays
    // before 3 and 2 before 4.
    MissionMstList::shared()->SortDispOrder(list, false);
    EXPECT_EQ(idsOf(list), (std::vector<int>{1, 3, 2, 4, 5}));

    // Enough rows for a sort that is not stable to show it: three orders
    // over sixty missions, each order's missions expected in file order.
    MissionMstList::shared()->removeAllObjects();
    std::vector<int> expected;
    // As 7 leaves 1 when divided by 3, the order equals the ID modulo 3: first 3, 6, up to 60,
    // then 1, 4, up to 58, then 2, 5, up to 59, twenty in each group.
    for (int order = 0; order < 3; ++order) {
        for (int id = 1; id <= 60; ++id) {
            if ((id * 7) % 3 == order) expected.push_back(id);
        }
    }
    for (int id = 1; id <= 60; ++id) mission(id, 10, (id * 7) % 3);
    list = MissionMstList::shared()->getMissionListWithAreaIDAll(10);
    MissionMstList::shared()->SortDispOrder(list, true);
    EXPECT_EQ(idsOf(list), expected);
}

TEST_F(MasterMissionTables, RowsReadWithTheirCompanions) {
    loadAll();
    const MissionMstList* list = MissionMstList::shared();
    ASSERT_EQ(list->getCount(), 4);
    const MissionMst* first = list->getObjectWithMissionID(3001);
    // An empty piece keeps its place in the text list, so the pieces after it do not move up.
    EXPECT_EQ(first->getTextList(), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(first->isContinueFlag());
    EXPECT_TRUE(first->IsExistChallengeCompReward());  // reward 2
    EXPECT_FALSE(list->getObjectWithMissionID(3002)->IsExistChallengeCompReward());
    EXPECT_TRUE(list->isClearBonus(3001));
    EXPECT_FALSE(list->isClearBonus(3002));
    // A mission that is not in the table counts as having no clear bonus.
    EXPECT_FALSE(list->isClearBonus(9999));
    EXPECT_EQ(list->getObjectWithMissionID(3003)->getMissionType(), 11);
    EXPECT_EQ(list->getObjectWithMissionID(3003)->getQuestType(), 5);

    const MissionChallengeMstList* challenges = MissionChallengeMstList::shared();
    // The challenge number comes first and the mission ID second.
    EXPECT_EQ(challenges->getObject(2, 3001)->getRewardID(), 3);
    // Mission 3003 does have a challenge, as the next check shows, but none with number 2.
    EXPECT_EQ(challenges->getObject(2, 3003), nullptr);
    EXPECT_TRUE(challenges->isExist(3003));
    EXPECT_FALSE(challenges->isExist(3002));
    EXPECT_EQ(challenges->getObjectList(3001).size(), 2u);

    const MissionTermsMst* terms = MissionTermsMstList::shared()->getObject(3002);
    ASSERT_NE(terms, nullptr);
    EXPECT_TRUE(terms->isBattleType(3));
    EXPECT_EQ(terms->getBattleTypeParam(3), 40);
    // A battle type the terms do not list has the parameter 0, so isBattleType is needed to tell
    // that apart from a listed type whose parameter is 0.
    EXPECT_EQ(terms->getBattleTypeParam(1), 0);
    EXPECT_FALSE(MissionTermsMstList::shared()->getObject(3001)->isBattleType(1));  // one entry only
    EXPECT_EQ(terms->getExtraIntList(), (std::vector<int>{1, 2}));
    // This table is empty here, so the complete reward reported for mission 3001 above does not
    // come from it.
    EXPECT_TRUE(MissionChallengeCompleteRewardMstList::shared()->getCount() == 0);
}

// The icons follow the order of the kinds in the text: 24 comes before 11 in both. In "0,12,99"
// the 0 and the 99 add nothing, not even an empty name, so one icon is left.
TEST_F(MasterMissionTables, DeckLimitIconsSkipNoneAndUnknownKinds) {
    const struct {
        const char* kinds;
        std::vector<std::string> icons;
    } cases[] = {
        {"0,12,99", {"quest_firelimit.png"}},
        {"1,35", {"quest_masthero.png", "quest_mastsummoner.png"}},
        {"36,-1,0", {}},
        {"24,11", {"quest_rarity_seven_lessthan.png", "quest_party_fixation.png"}},
    };
    for (const auto& c : cases) {
        MissionTermsMst terms;
        // The kinds go in through the table's own column rules, as they would in a load. The
        // assertion stops the test if no rule takes the key.
        ASSERT_TRUE(MissionTermsMstList::keyTable().fields.apply(terms, "v5yn07L3", c.kinds));
        // The old entry must be gone afterwards, also for "36,-1,0", where no icon replaces it.
        std::vector<std::string> icons{"stale"};
        terms.MakeTextureNameListOfDeckLimit(icons);
        EXPECT_EQ(icons, c.icons) << c.kinds;
    }
}

TEST_F(MasterMissionTables, ExchangeGoodsAreFoundByWhatTheyName) {
    ExchangeShopItemMstList* shop = ExchangeShopItemMstList::shared();
    // The info text is type, ID and count divided by colons; the lookup compares the first two.
    const auto good = [shop](int priceType, int shopItemID, const char* info) {
        tExchangeShopItemMst g;
        g.setPriceType(priceType);
        g.setShopItemID(shopItemID);
        g.setInfo(info);
        shop->addObject(priceType, g);
    };
    // Added first, but under the higher price type. Both this good and the next name item 1001 of
    // type 20, so the result shows that the order of adding does not decide.
    good(90, 1, "20:1001:1");
    good(30, 2, "20:1001:5");
    good(30, 3, "20:2002");
    EXPECT_EQ(shop->GetExchangeShopItemMstByCommonTypeAndID(20, 1001).getShopItemID(), 2);  // price type 30 first
    // A good without a count is still found by type and ID, and its count reads 0.
    const tExchangeShopItemMst partial = shop->GetExchangeShopItemMstByCommonTypeAndID(20, 2002);
    EXPECT_EQ(partial.getInfo().count, 0);
    // The result is a value, not a pointer, so a miss is an empty good whose numbers are all 0.
    const tExchangeShopItemMst none = shop->GetExchangeShopItemMstByCommonTypeAndID(20, 999);
    EXPECT_EQ(none.getPriceType(), 0);
    EXPECT_EQ(none.getShopItemID(), 0);
    EXPECT_EQ(none.getInfo().type, 0);
    EXPECT_EQ(shop->getList(30).size(), 2u);
    EXPECT_TRUE(shop->getList(91).empty());
}

// The content plays no part in the result: empty text, JSON, bytes that are not valid UTF-8 and a
// plain word all pass.
TEST(LogUtilsChecks, EverySuspendTextPasses) {
    for (const char* text : {"", "{\"a\":1}", "\xff\xfe", "battle"}) EXPECT_TRUE(LogUtils::errSuspendSaveCheck("name", text));
}

}  // namespace
