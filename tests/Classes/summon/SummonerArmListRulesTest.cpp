// The summoner's arms list without drawing: the arms shown and their order
// (worn first), the grid's cells and the remove-filter cell, the screenful
// test, the header count, and the equip requests a visit leaves queued.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ArmsRecords.h"
#include "GameWorld.h"
#include "core/Action.h"
#include "core/Node.h"
#include "master/ArmsMst.h"
#include "player/UnitSortInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserState.h"
#include "player/UserSummonerInfo.h"
#include "player/UserTeamInfo.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/ArmsItemRequests.h"
#include "protocol/request/UnitRequests.h"
#include "summon/SummonerArmListRules.h"

using namespace engine;

namespace {

constexpr int kHero = 1;
constexpr int kHeroine = 2;
constexpr int kAttack = 5;  // the sort state of attack
constexpr int kDescending = 1;

// Fixture for the list rules, which read the filter, the sort and the equipped arms from shared
// player data. Each test starts with nothing filtered and attack sorted in descending order.
class SummonerArmListRulesTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        UserState::shared()->setFunctionType(1);
        UnitStatusSortInfo::shared()->setFilterState(std::map<int, bool>{});
        UnitStatusSortInfo::shared()->setSortState(kAttack);
        UnitStatusSortInfo::shared()->setOrderFlg(kDescending);
    }
    void TearDown() override {
        // The sort settings and the request queue are shared objects that outlast the test, so
        // they go back to neutral here before the base fixture cleans up.
        UnitStatusSortInfo::shared()->setFilterState(std::map<int, bool>{});
        UnitStatusSortInfo::shared()->setSortState(0);
        UnitStatusSortInfo::shared()->setOrderFlg(0);
        ConnectRequestList::shared()->removeAllObjects();
        tv2test::GameTestFixture::TearDown();
    }
    // One arms row per arms, its attack the same at every level.
    static void addArms(const std::string& userArmsId, int armsId, int summonerId, int attack, int element = 1) {
        // Lower and upper attack are equal, so growth has no effect and the sort order depends on
        // the given number alone. Each call needs a new arms id, as it adds a master row besides
        // the player's arms.
        ArmsMst* row = tv2test::addArmsRow({armsId, summonerId, 10, 2, {100, 100}, {attack, attack}, {}, {}});
        row->setElement(element);
        tv2test::addUserArms(userArmsId, armsId, 1);
    }
    // Reduces the list to ids, so a failed comparison prints readable names instead of pointers.
    static std::vector<std::string> ids(const RefVector<UserArmsInfo>& list) {
        std::vector<std::string> out;
        for (const UserArmsInfo* arms : list) out.push_back(arms->getUserArmsId());
        return out;
    }
};

TEST_F(SummonerArmListRulesTest, TheWornArmsComesFirstAndTheRestFollowTheSort) {
    // The hero's 14 arms, attack 10 to 140 in store order; the hero wears
    // the fourth; the heroine's arms and one without a record are not listed.
    std::vector<std::string> byAttack;
    // The store order rises in attack while the sort falls, so an unsorted list cannot pass by
    // chance. h4 alone gets element 3, which lets the filter below remove just the worn arms.
    for (int n = 1; n <= 14; ++n) addArms("h" + std::to_string(n), 100 + n, kHero, 10 * n, n == 4 ? 3 : 1);
    for (int n = 14; n >= 1; --n)
        if (n != 4) byAttack.push_back("h" + std::to_string(n));
    addArms("s1", 200, kHeroine, 999);
    tv2test::addUserArms("x1", 999, 1);  // no arms row
    tv2test::addSummonerEntry(1, kHero, "h4");
    tv2test::addSummonerEntry(1, kHeroine, "s1");

    std::vector<std::string> expected = {"h4"};
    expected.insert(expected.end(), byAttack.begin(), byAttack.end());
    EXPECT_EQ(ids(SummonerArmListRules::createArmList(kHero, 1)), expected);
    EXPECT_EQ(ids(SummonerArmListRules::createArmList(kHeroine, 1)), (std::vector<std::string>{"s1"}));

    // Element 3 hidden: the worn arms is filtered out and nothing is moved.
    UnitStatusSortInfo::shared()->setFilterState(3, true);
    EXPECT_EQ(ids(SummonerArmListRules::createArmList(kHero, 1)), byAttack);

    // Worn in the other home only: the sort alone.
    UnitStatusSortInfo::shared()->setFilterState(std::map<int, bool>{});
    std::vector<std::string> all = byAttack;
    // h4 has attack 40. The ten arms from 140 down to 50 are stronger, so its sorted place is
    // index 10.
    all.insert(all.begin() + 10, "h4");
    EXPECT_EQ(ids(SummonerArmListRules::createArmList(kHero, 2)), all);
}

TEST_F(SummonerArmListRulesTest, ASummonerWithoutArmsHasAnEmptyListAndOnlyTheRemoveFilterCell) {
    addArms("h1", 101, kHero, 10);
    EXPECT_TRUE(SummonerArmListRules::createArmList(kHeroine, 1).empty());
    // With a filter active the count is the arms plus one, so a list that the filter has emptied
    // still offers the way to remove it.
    EXPECT_EQ(SummonerArmListRules::getCellCount(0, true), 1) << "cell 0 holds the remove-filter button";
    EXPECT_EQ(SummonerArmListRules::getCellCount(0, false), 0);
}

TEST_F(SummonerArmListRulesTest, TheGridStepsBy119FromItsCornerUnderTheClipArea) {
    const float top = 300;
    struct Case {
        int index;
        Vec2 at;
    };
    // Five cells make a row. Index 19 is column 4 of row 3, so x is 25 + 4 * 119 = 501 and y is
    // 300 + 24 + 3 * 119 = 681. A negative index falls back to the first cell.
    const Case cases[] = {{0, {25, 324}},       {1, {144, 324}},      {4, {501, 324}},
                          {5, {25, 443}},       {9, {501, 443}},      {19, {501, 681}},
                          {20, {25, 800}},      {-3, {25, 324}}};
    for (const Case& c : cases) EXPECT_EQ(SummonerArmListRules::getCellPosition(c.index, top), c.at) << c.index;
    // Ten arms and a filter: the remove-filter cell starts the third row.
    const int cells = SummonerArmListRules::getCellCount(10, true);
    EXPECT_EQ(cells, 11);
    // Ten arms fill two rows, so the extra cell has index 10: column 0 of row 2, at y 562.
    EXPECT_EQ(SummonerArmListRules::getCellPosition(cells - 1, top), Vec2(25, top + 24 + 2 * 119));
}

TEST_F(SummonerArmListRulesTest, AScreenfulIsTwentyFromTheFirstVisible) {
    EXPECT_TRUE(SummonerArmListRules::getArmVisibleFlg(5, 5));
    // The range is half open: from 5 it covers 5 to 24, and 25 is the first one outside.
    EXPECT_TRUE(SummonerArmListRules::getArmVisibleFlg(5, 24));
    EXPECT_FALSE(SummonerArmListRules::getArmVisibleFlg(5, 25));
    EXPECT_FALSE(SummonerArmListRules::getArmVisibleFlg(5, 4));
    EXPECT_EQ(SummonerArmListRules::getArmDispIndex(0, 119), 0);
    EXPECT_EQ(SummonerArmListRules::getArmDispIndex(119, 119), 0);
    // 407 scrolled is 3 whole rows of 119, and the answer is 10, the first index of row 2. The
    // list thus starts one row early, and the first two cases show that it does not go below 0.
    EXPECT_EQ(SummonerArmListRules::getArmDispIndex(3 * 119 + 50, 119), 10);
    EXPECT_EQ(SummonerArmListRules::getArmDispIndex(500, 0), -1) << "no row height: not computed";
}

TEST_F(SummonerArmListRulesTest, TheCursorStandsOverTheBoxAndBobsForEver) {
    // Half of the 102 wide box is 51, so the cursor stands at (191, 409).
    EXPECT_EQ(SummonerArmListRules::getCursorPosition(Rect(144, 443, 102, 102)), Vec2(144 + 51 - 4, 443 - 34));
    RefPtr<Node> cursor(Node::create());
    cursor->setPosition(Vec2(100, 500));
    RefPtr<Action> bob(SummonerArmListRules::createCursorBob());
    bob->startWithTarget(cursor.get());
    struct Step {
        float dt;
        float y;
    };
    // Up over 0.2 s, down over 0.2 s, still for 0.5 s, then up again.
    const Step steps[] = {{0.0f, 500}, {0.2f, 502}, {0.2f, 500}, {0.25f, 500}, {0.25f, 500}, {0.2f, 502}};
    float t = 0;
    for (const Step& step : steps) {
        bob->step(step.dt);
        t += step.dt;
        EXPECT_NEAR(cursor->getPosition().y, step.y, 0.05f) << "at " << t << " s";
        EXPECT_FLOAT_EQ(cursor->getPosition().x, 100);
    }
    // More than one full round has passed, so an action that ran just once would be done by now.
    EXPECT_FALSE(bob->isDone());
}

TEST_F(SummonerArmListRulesTest, TheCountIsTheSummonersArmsAgainstTheLimit) {
    for (int n = 1; n <= 3; ++n) addArms("h" + std::to_string(n), 100 + n, kHero, 10);
    addArms("s1", 200, kHeroine, 10);
    UserTeamInfo::shared()->setExtArmsCnt(50);
    // The limit is read back after the extension is set, so the test does not depend on how the
    // two are combined.
    const int limit = UserTeamInfo::shared()->getMaxArmsCnt();
    // Four arms are owned in all, but the number on the left counts those of the given summoner
    // only.
    EXPECT_EQ(SummonerArmListRules::getArmsCountText(kHero), "3/" + std::to_string(limit));
    EXPECT_EQ(SummonerArmListRules::getArmsCountText(kHeroine), "1/" + std::to_string(limit));
    EXPECT_NE(SummonerArmListRules::getArmsCountText(kHero), "10/50");
}

TEST_F(SummonerArmListRulesTest, EquipRequestsReplaceOnlyTheirOwnKindOnePerSummonerInIdOrder) {
    ConnectRequestList* queue = ConnectRequestList::shared();
    auto* favourite = new UpdateFavoriteRequest();
    queue->addObject(favourite);
    // An equip request left from an earlier visit. It has to go when the new ones are queued, or
    // the old arms would be sent as well.
    auto* stale = new ArmsEquipRequest();
    stale->addParam(1, "old", kHero);
    queue->addObject(stale, false);

    // The heroine is named first on purpose; the requests must still come out in the order of the
    // summoner ids.
    SummonerArmListRules::queueArmsEquipRequests({{kHeroine, "s2"}, {kHero, "h3"}}, 1);
    ASSERT_EQ(queue->getCount(), 3);
    EXPECT_EQ(queue->getObject(0), favourite) << "a queued favourite survives";
    std::vector<std::pair<int, std::string>> sent;
    // Starts at 1 because index 0 is the favourite request checked above.
    for (int i = 1; i < queue->getCount(); ++i) {
        auto* request = dynamic_cast<ArmsEquipRequest*>(queue->getObject(i));
        ASSERT_NE(request, nullptr);
        ASSERT_EQ(request->getEntries().size(), 1u);
        EXPECT_EQ(request->getEntries().front().functionType, 1);
        sent.emplace_back(request->getEntries().front().summonerID, request->getEntries().front().userArmsID);
    }
    EXPECT_EQ(sent, (std::vector<std::pair<int, std::string>>{{kHero, "h3"}, {kHeroine, "s2"}}));

    // Queued again after a second change: still one each.
    SummonerArmListRules::queueArmsEquipRequests({{kHero, "h5"}}, 1);
    ASSERT_EQ(queue->getCount(), 2);
    EXPECT_EQ(queue->getObject(0), favourite);
    EXPECT_EQ(dynamic_cast<ArmsEquipRequest*>(queue->getObject(1))->getEntries().front().userArmsID, "h5");
}

}  // namespace
