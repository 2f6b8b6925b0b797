// The arena stores: the battles of the run with their drops, the deck units,
// the opponents, and the extra rule in force with its own copy of the rule.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "GameWorld.h"
#include "master/ArenaMst.h"
#include "player/ArenaInfo.h"
#include "player/ArenaOppositionInfo.h"
#include "player/UserArenaBattleInfo.h"
#include "player/UserArenaBattleUnitInfo.h"
#include "player/UserArenaRuleInfo.h"

namespace {

class ArenaStoresTest : public tv2test::GameTestFixture {
protected:
    // Sets just the two fields the sort and look-up tests read; the others keep what the
    // constructor gives them.
    static UserArenaBattleInfo battle(int battleCnt, const std::string& opponentID) {
        UserArenaBattleInfo info;
        info.battleCnt = battleCnt;
        info.opponentID = opponentID;
        return info;
    }
    // Replaces the whole battle list, so a test may call it once per table row. The opponent id
    // records the insertion position: {3, 1} gives number 3 with "u0" and number 1 with "u1",
    // which lets a test tell records with equal numbers apart.
    static void fillBattles(const std::vector<int>& numbers) {
        UserArenaBattleInfoList* list = UserArenaBattleInfoList::shared();
        list->clear();
        for (size_t i = 0; i < numbers.size(); ++i) list->pushback(battle(numbers[i], "u" + std::to_string(i)));
    }
    // Turns a null result into text, so that a table row can expect "no record" and a failed
    // look-up prints a mismatch instead of dereferencing null.
    static std::string idOf(const UserArenaBattleInfo* info) { return info ? info->opponentID : "<none>"; }

    static ArenaExtraRuleMst rule(int id, int kind, const std::string& params, const std::string& img) {
        ArenaExtraRuleMst r;
        r.setRuleID(id);
        r.setRuleKind(kind);
        r.setParamText(params);
        r.setImg(img);
        return r;
    }
    // Clears the table before adding, so rules from an earlier call cannot be found by a later
    // setRule.
    static void holdRules(const std::vector<ArenaExtraRuleMst>& rules) {
        ArenaExtraRuleMstList::shared()->clear();
        for (const ArenaExtraRuleMst& r : rules) ArenaExtraRuleMstList::shared()->add(r);
    }
};

TEST_F(ArenaStoresTest, TheSortOrdersByBattleNumberAndKeepsTheOrderOfEqualNumbers) {
    // Number 1 is held by "u1" and "u3". After sorting they must still stand in that order, behind
    // "0u4".
    fillBattles({3, 1, 2, 1, 0});
    UserArenaBattleInfoList::shared()->ascSort();
    std::vector<std::string> order;
    for (const UserArenaBattleInfo& b : UserArenaBattleInfoList::shared()->getList())
        order.push_back(std::to_string(b.battleCnt) + b.opponentID);
    EXPECT_EQ(order, (std::vector<std::string>{"0u4", "1u1", "1u3", "2u2", "3u0"}));

    // A run long enough that an unstable sort would not keep equal numbers in order.
    std::vector<int> numbers;
    // The numbers run 0, 3, 2, 1 and repeat, so each value occurs 15 times and its records start
    // out spread over the whole list.
    for (int i = 0; i < 60; ++i) numbers.push_back((i * 7) % 4);
    fillBattles(numbers);
    UserArenaBattleInfoList::shared()->ascSort();
    const std::vector<UserArenaBattleInfo>& sorted = UserArenaBattleInfoList::shared()->getList();
    ASSERT_EQ(sorted.size(), numbers.size());
    for (size_t i = 1; i < sorted.size(); ++i) {
        const UserArenaBattleInfo& a = sorted[i - 1];
        const UserArenaBattleInfo& b = sorted[i];
        ASSERT_LE(a.battleCnt, b.battleCnt) << i;
        if (a.battleCnt == b.battleCnt) {
            // The "u" is cut off and the rest compared as a number, because as text "u10" would
            // sort before "u9".
            EXPECT_LT(std::stoi(a.opponentID.substr(1)), std::stoi(b.opponentID.substr(1))) << "at " << i;
        }
    }
}

// findBack goes by number, not by position: it wants the battle whose number equals the size of
// the list. {1, 2, 3} has size 3 and finds "u2"; {5, 6} has no number 2 and gives the first
// record, not the last.
TEST_F(ArenaStoresTest, LookUpsByNumberFallBackToTheFirstRecordAndAnEmptyListHasNone) {
    struct Case {
        std::vector<int> numbers;
        int asked;
        const char* withNumber;
        const char* back;
    } cases[] = {
        {{1, 2, 3}, 2, "u1", "u2"},
        {{1, 2, 3}, 9, "u0", "u2"},   // none has 9: the first record
        {{5, 6}, 0, "u0", "u0"},      // none is number 2: the first record again
        {{0, 2}, 0, "u0", "u1"},
        {{}, 1, "<none>", "<none>"},  // empty: no first record to offer
    };
    for (const Case& c : cases) {
        fillBattles(c.numbers);
        const UserArenaBattleInfoList* list = UserArenaBattleInfoList::shared();
        EXPECT_EQ(idOf(list->getInfoWithBattleCnt(c.asked)), c.withNumber) << c.asked;
        EXPECT_EQ(idOf(list->findBack()), c.back) << c.numbers.size();
    }
}

// findInfo takes a position and has no fallback, unlike getInfoWithBattleCnt. With numbers {1, 2},
// index 1 gives the battle numbered 2, while index 2 gives null although a battle 2 exists.
TEST_F(ArenaStoresTest, FindInfoAnswersNoneOutsideTheList) {
    fillBattles({1, 2});
    const UserArenaBattleInfoList* list = UserArenaBattleInfoList::shared();
    const std::pair<int, const char*> cases[] = {{0, "u0"}, {1, "u1"}, {2, "<none>"}, {-1, "<none>"}};
    for (const auto& [index, id] : cases) EXPECT_EQ(idOf(list->findInfo(index)), id) << index;
}

TEST_F(ArenaStoresTest, TheDropInfoIsValidOnlyFromFourValues) {
    struct Case {
        const char* text;
        bool valid;
        std::array<int, 4> values;
    } cases[] = {
        {"1:2:3:4", true, {1, 2, 3, 4}},
        {"5:6:7", false, {1, 2, 3, 4}},  // the numbers stay
        {"1:2:3:4:5", false, {1, 2, 3, 4}},
        {"", false, {1, 2, 3, 4}},
        {"9:x:-1:0", true, {9, 0, -1, 0}},
    };
    for (const Case& c : cases) {
        UserArenaBattleInfo::DropInfo info;
        // Filling the record first shows what a bad text leaves behind. With "5:6:7" the old 1, 2,
        // 3, 4 remain and only valid turns false, so a reader has to test valid before using the
        // values. A piece that is no number, as in "9:x:-1:0", becomes 0 and keeps the drop valid.
        info.convert("1:2:3:4");
        info.convert(c.text);
        EXPECT_EQ(info.valid, c.valid) << c.text;
        EXPECT_EQ(info.values, c.values) << c.text;
    }
}

// Both converters get the same text and each picks entries by their number of parts: two make a
// point, three make an item, and other lengths are skipped. From "1:10,3:1:5" the point list takes
// 1:10 and the item list takes 3:1:5.
TEST_F(ArenaStoresTest, PointAndItemListsTakeTheEntriesOfTheirLength) {
    struct Case {
        const char* text;
        std::vector<std::vector<int>> points;
        std::vector<std::vector<int>> items;
    } cases[] = {
        {"1:10,2:20", {{1, 10}, {2, 20}}, {}},
        {"3:1:5,4:2:6", {}, {{3, 1, 5}, {4, 2, 6}}},
        {"1:10,3:1:5", {{1, 10}}, {{3, 1, 5}}},
        {"", {}, {}},
        {"7", {}, {}},
    };
    for (const Case& c : cases) {
        UserArenaBattleInfo info;
        info.convertPointList(c.text);
        info.convertItemList(c.text);
        std::vector<std::vector<int>> points, items;
        // Flattening the records also pins which part lands in which field: "3:1:5" is type 3, id
        // 1, num 5.
        for (const auto& p : info.pointList) points.push_back({p.kind, p.point});
        for (const auto& i : info.itemList) items.push_back({i.type, i.id, i.num});
        EXPECT_EQ(points, c.points) << c.text;
        EXPECT_EQ(items, c.items) << c.text;
    }
    UserArenaBattleInfo info;
    info.convertPointList("1:10");
    info.convertPointList("2:20");
    EXPECT_EQ(info.pointList.size(), 2u) << "appended, not replaced";
}

TEST_F(ArenaStoresTest, ABattleRecordClearsToZeroEmptyAndBothFlagsTrue) {
    UserArenaBattleInfo info = battle(4, "deck9");
    info.opponentKind = 2;
    // Set to false because clear() must bring the flag back to true; zeroing the whole record
    // would not be enough.
    info.arenaFlag1 = false;
    info.convertItemList("1:2:3");
    info.dropInfo.convert("1:2:3:4");
    UserArenaBattleInfo copy = info;
    info.clear();
    EXPECT_EQ(info.battleCnt, 0);
    EXPECT_EQ(info.opponentKind, 0);
    EXPECT_EQ(info.opponentID, "");
    EXPECT_TRUE(info.itemList.empty());
    EXPECT_FALSE(info.dropInfo.valid);
    EXPECT_TRUE(info.arenaFlag1);
    EXPECT_TRUE(info.arenaFlag2);
    EXPECT_EQ(copy.itemList.size(), 1u) << "a copy carries its lists";
    EXPECT_EQ(copy.opponentID, "deck9");
    // The opponent fields form a base part of the battle record. Calling clear() through this
    // reference has to run the base version alone; if it were virtual and overridden, the battle's
    // own clear() would run and battleCnt would drop from 4 to 0.
    UserArenaBattleInfo::Opposition& opponent = copy;
    opponent.clear();
    EXPECT_EQ(copy.opponentKind, 0);
    EXPECT_EQ(copy.battleCnt, 4) << "clearing the opponent leaves the battle";
}

TEST_F(ArenaStoresTest, DeckUnitsByBattleAndLeader) {
    // Role 0 marks the leader. Battle 1 has two such units, "c" and "e", and the first in list
    // order wins; "b" comes earlier but has role 2. Battle 0 shows that a leader need not be its
    // battle's first unit.
    struct Row {
        int battleCnt;
        int role;
        const char* id;
    } rows[] = {{0, 1, "a"}, {1, 2, "b"}, {1, 0, "c"}, {0, 0, "d"}, {1, 0, "e"}, {2, 1, "f"}};
    UserArenaBattleUnitInfoList* list = UserArenaBattleUnitInfoList::shared();
    for (const Row& r : rows) {
        auto* unit = new UserArenaBattleUnitInfo();
        unit->battleCnt = r.battleCnt;
        unit->role = r.role;
        unit->userUnitID = r.id;
        list->addObject(unit);
    }
    std::string ids;
    for (const UserArenaBattleUnitInfo* u : list->findByBattleCnt(1)) ids += u->userUnitID;
    EXPECT_EQ(ids, "bce");
    EXPECT_TRUE(list->findByBattleCnt(3).empty());
    ASSERT_NE(list->findLeaderUnitByBattleCnt(1), nullptr);
    EXPECT_EQ(list->findLeaderUnitByBattleCnt(1)->userUnitID, "c");
    EXPECT_EQ(list->findLeaderUnitByBattleCnt(0)->userUnitID, "d");
    EXPECT_EQ(list->findLeaderUnitByBattleCnt(2), nullptr) << "no unit of battle 2 leads";
}

TEST_F(ArenaStoresTest, OpponentsByUserID) {
    ArenaOppositionInfoList* list = ArenaOppositionInfoList::shared();
    for (const char* id : {"u1", "u2", "u1"}) {
        auto* opponent = new ArenaOppositionInfo();
        opponent->userID = id;
        // Read before the record is added, so the levels become 10, 11 and 12 and the two records
        // with id "u1" can be told apart.
        opponent->teamLv = list->getCount() + 10;
        list->addObject(opponent);
    }
    ASSERT_NE(list->findByUserID("u1"), nullptr);
    EXPECT_EQ(list->findByUserID("u1")->teamLv, 10) << "the first with the id";
    EXPECT_EQ(list->findByUserID("u2")->teamLv, 11);
    EXPECT_EQ(list->findByUserID("u3"), nullptr);
    // The look-up hands out the stored record itself, so clearing it changes the list's entry. The
    // entry keeps its place at index 1 but has lost its id.
    list->findByUserID("u2")->clear();
    EXPECT_EQ(list->getObject(1)->teamLv, 0);
    EXPECT_EQ(list->getObject(1)->userID, "");
}

TEST_F(ArenaStoresTest, TheStandingCountsLossesAndEachSingletonClears) {
    UserArenaInfo* standing = UserArenaInfo::shared();
    standing->battleCnt = 9;
    standing->winCnt = 6;
    // Losses follow from the other two counts: 9 battles less 6 wins is 3.
    EXPECT_EQ(standing->getLoseCnt(), 3);
    standing->clear();
    EXPECT_EQ(standing->battleCnt, 0);
    ArenaInfo::shared()->startDate = "2024-05-01 10:00:00";
    ArenaInfo::shared()->clear();
    EXPECT_EQ(ArenaInfo::shared()->startDate, "");
    ArenaBattleResult::shared()->result = 1;
    ArenaBattleResult::shared()->clear();
    EXPECT_EQ(ArenaBattleResult::shared()->result, 0);
}

// The steps build on one another, since the rule info is shared and keeps its state between calls.
// Parameters are the comma-separated pieces counted from 0, and an index outside them, negative
// ones included, answers "0".
TEST_F(ArenaStoresTest, ARuleIsSetByIdAndAnswersItsParametersAndImage) {
    holdRules({rule(7, 5, "1,2,3,4,5,6", "rule7.png")});
    UserArenaRuleInfo* info = UserArenaRuleInfo::shared();
    EXPECT_FALSE(info->isEnable());
    EXPECT_EQ(info->getParam(0), "0") << "no rule: every parameter is 0";
    EXPECT_EQ(info->getImg(), "");

    info->setRule(7);
    ASSERT_TRUE(info->isEnable());
    EXPECT_EQ(info->getRuleID(), 7);
    const std::pair<int, const char*> params[] = {{0, "1"}, {5, "6"}, {6, "0"}, {9, "0"}, {-1, "0"}};
    for (const auto& [i, text] : params) EXPECT_EQ(info->getParam(i), text) << i;
    EXPECT_EQ(info->getImg(), "rule7.png");

    // Passing 0 is no way to drop a rule; clear() does that.
    info->setRule(0);
    EXPECT_EQ(info->getRuleID(), 7) << "0 changes nothing";
    EXPECT_TRUE(info->isEnable());

    // The unknown id is still remembered while the former rule is dropped. A nonzero getRuleID
    // therefore does not prove that a rule is in force; isEnable does.
    info->setRule(8);
    EXPECT_EQ(info->getRuleID(), 8);
    EXPECT_FALSE(info->isEnable()) << "an id the table lacks: no rule";
    EXPECT_EQ(info->getParam(0), "0");

    info->setRule(7);
    info->clear();
    EXPECT_EQ(info->getRuleID(), 0);
    EXPECT_FALSE(info->isEnable());
    EXPECT_EQ(info->getImg(), "");
}

TEST_F(ArenaStoresTest, TheRuleInForceOutlivesANewRuleGroup) {
    holdRules({rule(7, 5, "1,2,3,4,5,6", "rule7.png")});
    UserArenaRuleInfo* info = UserArenaRuleInfo::shared();
    info->setRule(7);
    // The next group refills the table without rule 7; its first rule takes
    // the place rule 7 had.
    holdRules({rule(8, 3, "9", "rule8.png")});
    // Makes sure the table has really lost rule 7, so the answers below can come only from what
    // the rule info itself holds. A pointer into the table could now show rule 8, with kind 3.
    ASSERT_EQ(ArenaExtraRuleMstList::shared()->findInfo(7), nullptr);
    ASSERT_NE(info->getRule(), nullptr);
    EXPECT_EQ(info->getRule()->getRuleKind(), 5);
    EXPECT_EQ(info->getRule()->getRuleID(), 7);
    EXPECT_EQ(info->getParam(5), "6");
    EXPECT_EQ(info->getImg(), "rule7.png");
}

// namesUnit first needs the asked kind to equal the rule's kind, then looks for the element (kind
// 5) or the sex (kind 6) among the parameters. In the row asking kind 5 of a kind 6 rule, element
// and sex are both 2, so only the differing kind can make the answer false.
TEST_F(ArenaStoresTest, TheRuleNamesUnitsByElementForKind5AndBySexForKind6) {
    struct Case {
        int kind;
        const char* params;
        int askedKind;
        int element;
        int sex;
        bool named;
    } cases[] = {
        {5, "1,2,3,4,5,6", 5, 6, 0, true},
        {5, "1,3", 5, 3, 0, true},
        {5, "1,3", 5, 2, 0, false},
        {5, "1,2,3,4,5,6,7", 5, 7, 0, false},  // only parameters 0 to 5 name elements
        {6, "2", 6, 0, 2, true},
        {6, "1,1,1,2", 6, 0, 2, false},  // only parameters 0 to 2 name sexes
        {6, "2", 5, 2, 2, false},       // asked for another kind
        {3, "1", 3, 1, 1, false},       // kind 3 names no units
    };
    for (const Case& c : cases) {
        holdRules({rule(1, c.kind, c.params, "")});
        // Needed after each refill, because the rule info keeps its own copy and would go on
        // answering from the previous row. The id is 1 every time, so setRule must read the table
        // again even when the id has not changed.
        UserArenaRuleInfo::shared()->setRule(1);
        EXPECT_EQ(UserArenaRuleInfo::shared()->namesUnit(c.askedKind, c.element, c.sex), c.named)
            << c.kind << " " << c.params << " element " << c.element << " sex " << c.sex;
    }
}

}  // namespace
