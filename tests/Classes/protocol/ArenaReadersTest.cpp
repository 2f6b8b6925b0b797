/*
 * Checks how arena replies fill the shared master tables and player stores. Each test parses a
 * reply fixture through the shared response parser and then reads the lists and single records it
 * filled. Most first call holdOld, which plants an entry in four of the lists, so that a reply
 * which only added to them would be noticed. The tests depend on the contents of the fixtures, and
 * changing a fixture means changing the expected values here.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ProtocolFixture.h"
#include "gameserver/GameServer.h"
#include "master/ArenaMst.h"
#include "player/ArenaInfo.h"
#include "player/ArenaOppositionInfo.h"
#include "player/UserArenaBattleInfo.h"
#include "player/UserArenaBattleUnitInfo.h"
#include "protocol/request/AccountRequests.h"

namespace {

// Replies with the arena's table and store groups, read through the reply table.
class ArenaReaders : public ProtocolFixture {
protected:
    static bool parse(const std::string& name) {
        // The parser gets a request along with the text, so any request type will do for these
        // groups; the local reference keeps it alive until parsing is done.
        engine::RefPtr<BaseRequest> request = engine::adoptRef<BaseRequest>(new GetUserInfoRequest());
        const std::string text = gameserver::readFile(gameserver::fixturePath("protocol/" + name + ".reply"));
        // This check does not stop the helper; it names the fixture that could not be read before
        // the parse result is reported.
        EXPECT_FALSE(text.empty()) << name;
        return GameResponseParser::shared()->parse(text, request.get());
    }
    // What the stores held before the reply.
    static void holdOld() {
        ArenaExtraRuleMst rule;
        rule.setRuleID(99);
        ArenaExtraRuleMstList::shared()->add(rule);
        // List objects are created with new and handed over, whereas the rule and the battle are
        // plain local values passed to their lists.
        auto* opponent = new ArenaOppositionInfo();
        opponent->userID = "old";
        ArenaOppositionInfoList::shared()->addObject(opponent);
        UserArenaBattleInfo battle;
        battle.opponentID = "old";
        UserArenaBattleInfoList::shared()->pushback(battle);
        auto* unit = new UserArenaBattleUnitInfo();
        unit->userUnitID = "old";
        UserArenaBattleUnitInfoList::shared()->addObject(unit);
    }
};

// Five tables are filled by one reply: rules, ranks, rewards, storm decks and storm units. Size
// checks use ASSERT so that a short list ends the test before an element past its end is read.
TEST_F(ArenaReaders, TheTableGroupsFillTheFiveTables) {
    holdOld();
    ASSERT_TRUE(parse("arena_tables"));
    const ArenaExtraRuleMstList* rules = ArenaExtraRuleMstList::shared();
    ASSERT_EQ(rules->getList().size(), 2u) << "the old rule is gone";
    const ArenaExtraRuleMst* rule = rules->findInfo(7);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->getRuleKind(), 5);
    EXPECT_EQ(rule->getImg(), "arena_rule_7.png");
    EXPECT_EQ(rule->getParamText(), "1,3,0,0,0,0,50,20,10,100");
    ASSERT_NE(rules->findInfo(9), nullptr) << "JSON numbers read as integers";
    EXPECT_EQ(rules->findInfo(9)->getRuleKind(), 3);

    ASSERT_EQ(ArenaRankMstList::shared()->getList().size(), 1u);
    EXPECT_EQ(ArenaRankMstList::shared()->getList()[0].getExtraText1(), "Silver");
    const ArenaRewardMst* reward = ArenaRewardMstList::shared()->find(2);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->getRewardList().size(), 2u);

    const ArenaStormDeckMstList* decks = ArenaStormDeckMstList::shared();
    ASSERT_EQ(decks->getMap().size(), 2u);
    const ArenaStormDeckMst* deck = decks->find(5);
    ASSERT_NE(deck, nullptr);
    // Deck numbers are unique in the map, and a later record with the same number does not
    // overwrite the first, unlike the single-record stores, where the last record wins.
    EXPECT_EQ(deck->getName(), "Rival Storm") << "the first deck of a number stays";
    EXPECT_EQ(deck->getLeaderUnitID(), 1001);
    EXPECT_EQ(deck->getExtraText1(), "A");
    EXPECT_EQ(deck->getDispInfo().teamLvText, "45");
    EXPECT_EQ(deck->getDispInfo().titleText, "Storm Captain");
    EXPECT_EQ(deck->getScript(), "storm_5.csv");
    // A deck without a title answers an empty text; deck 5's title must not carry over to it.
    EXPECT_EQ(decks->find(6)->getDispInfo().titleText, "");

    const std::vector<ArenaStormUnitMst> units = ArenaStormUnitMstList::shared()->findStormUnitList(5);
    ASSERT_EQ(units.size(), 2u);
    const ArenaStormUnitMst& first = units[0];
    EXPECT_EQ(first.getUnitID(), 3001);
    // The two levels match a single skill level split at ten: 14 would give 10 and 4, and 7 gives
    // 7 and 0, as for the second unit.
    EXPECT_EQ(first.getQbLv(), 10);
    EXPECT_EQ(first.getSqbLv(), 4);
    // Base value and added points are compared as one pair, because both come from the same
    // status: either both are filled or, as for ATK and DEF here, both stay 0.
    EXPECT_EQ(std::make_pair(first.getBaseHp(), first.getAddHpStP()), std::make_pair(3, 7));
    EXPECT_EQ(std::make_pair(first.getBaseAtk(), first.getAddAtkStP()), std::make_pair(0, 0));
    EXPECT_EQ(std::make_pair(first.getBaseDef(), first.getAddDefStP()), std::make_pair(0, 0));
    EXPECT_EQ(std::make_pair(first.getBaseMDef(), first.getAddMDefStP()), std::make_pair(120, 30));
    EXPECT_EQ(units[1].getQbLv(), 7);
    EXPECT_EQ(units[1].getSqbLv(), 0);
    EXPECT_EQ(units[1].getLv(), 0) << "the second unit sends no level";
    // Units are grouped by deck number, so deck 6's unit is not among the two of deck 5.
    EXPECT_EQ(ArenaStormUnitMstList::shared()->findStormUnitList(6).size(), 1u);
}

// A group that is present but has no rules still clears the table; the old rule 99 must not
// survive.
TEST_F(ArenaReaders, ARuleGroupWithoutRulesEmptiesTheRuleTable) {
    holdOld();
    ASSERT_TRUE(parse("arena_rules_none"));
    EXPECT_TRUE(ArenaExtraRuleMstList::shared()->getList().empty());
}

// Each record starts from a cleared object. Values sent only by the first record must therefore
// read 0 or empty, while those sent by both show the second's.
TEST_F(ArenaReaders, ASingletonGroupOfTwoRecordsLeavesTheSecondRecordsValuesOnly) {
    ASSERT_TRUE(parse("arena_stores"));
    const ArenaInfo* season = ArenaInfo::shared();
    const UserArenaInfo* standing = UserArenaInfo::shared();
    const ArenaBattleResult* result = ArenaBattleResult::shared();
    struct Case {
        const char* what;
        std::string got;
        std::string second;
    } cases[] = {
        {"season", std::to_string(season->seasonValue), "2"},
        {"start", season->startDate, "2024-05-01 10:00:00"},
        {"end", season->endDate, "2024-05-31 23:59:59"},
        {"season flag (first record only)", std::to_string(season->seasonFlag), "0"},
        {"season text (first record only)", season->seasonText, ""},
        {"arena points", std::to_string(standing->arenaPoint), "1200"},
        {"battles", std::to_string(standing->battleCnt), "21"},
        {"wins", std::to_string(standing->winCnt), "16"},
        {"ranking", std::to_string(standing->ranking), "65"},
        {"rank (first record only)", std::to_string(standing->arenaRank), "0"},
        {"winning run (first record only)", std::to_string(standing->consecutiveWinCnt), "0"},
        {"result", std::to_string(result->result), "1"},
        {"result text (first record only)", result->resultText, ""},
    };
    // All values are compared as text, which lets numbers and strings share one table; the loop
    // goes on after a mismatch and names the value.
    for (const Case& c : cases) EXPECT_EQ(c.got, c.second) << c.what;
}

// The sort must be stable. u100 and u300 both have battle number 1 and keep their reply order,
// with u200 (2) and the deck battle (3) after them.
TEST_F(ArenaReaders, TheBattlesAreSortedByNumberKeepingTheReplyOrderOfEqualNumbers) {
    holdOld();
    ASSERT_TRUE(parse("arena_stores"));
    const std::vector<UserArenaBattleInfo>& battles = UserArenaBattleInfoList::shared()->getList();
    std::vector<std::pair<int, std::string>> order;
    for (const UserArenaBattleInfo& b : battles) order.emplace_back(b.battleCnt, b.opponentID);
    // The planted battle "old" is missing from the expected order, so this also checks that the
    // list was replaced.
    EXPECT_EQ(order, (std::vector<std::pair<int, std::string>>{{1, "u100"}, {1, "u300"}, {2, "u200"}, {3, "5"}}));

    // Index 3 is the battle numbered 3, the last after sorting; its place in the list does not
    // follow from its number, since two battles share number 1.
    const UserArenaBattleInfo& deckBattle = battles[3];
    EXPECT_EQ(deckBattle.opponentKind, 2);
    EXPECT_EQ(deckBattle.arenaText2, "deck");
    // Drop values count as valid when all four are there: "1:2:3:4" is accepted and its last value
    // is 4. The text is kept in either case, also for the three values of the first battle.
    EXPECT_TRUE(deckBattle.dropInfo.valid);
    EXPECT_EQ(deckBattle.dropInfo.values[3], 4);
    EXPECT_EQ(deckBattle.dropInfoText, "1:2:3:4");
    EXPECT_EQ(deckBattle.arenaValue2, 7);
    EXPECT_EQ(deckBattle.battleState, 1);
    EXPECT_EQ(deckBattle.battleResult, 1);
    EXPECT_EQ(deckBattle.arenaPoint, 30);
    EXPECT_EQ(deckBattle.arenaValue4, 4);
    EXPECT_EQ(deckBattle.pointDetailText, "1:10,2:20");
    EXPECT_EQ(deckBattle.arenaText4, "s");
    // "1:10,2:20" is cut at the commas and then at the colons, giving two entries with 10 and 20
    // points.
    ASSERT_EQ(deckBattle.pointList.size(), 2u);
    EXPECT_EQ(deckBattle.pointList[1].point, 20);
    ASSERT_EQ(deckBattle.itemList.size(), 2u);
    EXPECT_EQ(deckBattle.itemList[0].id, 101);
    EXPECT_FALSE(deckBattle.arenaFlag1) << "\"true\" reads as the integer 0";
    EXPECT_FALSE(deckBattle.arenaFlag2);

    const UserArenaBattleInfo& playerBattle = battles[0];
    EXPECT_FALSE(playerBattle.dropInfo.valid) << "three values";
    EXPECT_EQ(playerBattle.dropInfoText, "1:2:3");
    EXPECT_TRUE(playerBattle.arenaFlag1) << "a battle without the flags keeps them true";
    EXPECT_TRUE(playerBattle.pointList.empty()) << "lists do not carry over from the record before";
    EXPECT_TRUE(battles[2].arenaFlag1);
    // The lookup goes by battle number and not by index; number 2 stands at index 2 here only
    // because number 1 occurs twice.
    EXPECT_EQ(UserArenaBattleInfoList::shared()->getInfoWithBattleCnt(2)->opponentID, "u200");
}

TEST_F(ArenaReaders, OpponentsAndDeckUnitsReplaceTheirLists) {
    holdOld();
    ASSERT_TRUE(parse("arena_stores"));
    const ArenaOppositionInfoList* opponents = ArenaOppositionInfoList::shared();
    ASSERT_EQ(opponents->getCount(), 2);
    // Looking for the planted opponent gives null, so the two entries counted above both come from
    // the reply.
    EXPECT_EQ(opponents->findByUserID("old"), nullptr);
    const ArenaOppositionInfo* aster = opponents->findByUserID("u100");
    ASSERT_NE(aster, nullptr);
    EXPECT_EQ(aster->handleName, "Aster");
    EXPECT_EQ(aster->titleInfo, "The Bold");
    EXPECT_EQ(aster->teamLv, 88);
    EXPECT_EQ(aster->ranking, 12);
    EXPECT_EQ(aster->arenaPoint, 1500);
    EXPECT_EQ(aster->battleCnt, 40);
    EXPECT_EQ(aster->winCnt, 30);
    EXPECT_EQ(aster->friendID, "F100");
    // A missing title is empty and not the previous opponent's "The Bold".
    EXPECT_EQ(opponents->findByUserID("u200")->titleInfo, "");

    const UserArenaBattleUnitInfoList* units = UserArenaBattleUnitInfoList::shared();
    ASSERT_EQ(units->getCount(), 3);
    // Units are filed under a battle number; 0 holds two of the three units and 1 holds the
    // remaining one.
    const std::vector<UserArenaBattleUnitInfo*> own = units->findByBattleCnt(0);
    ASSERT_EQ(own.size(), 2u);
    const UserArenaBattleUnitInfo& u = *own[0];
    EXPECT_EQ(u.position, 1);
    EXPECT_EQ(u.role, 1);
    EXPECT_EQ(u.userUnitID, "9001");
    EXPECT_EQ(u.unitID, 3001);
    EXPECT_EQ(u.lv, 50);
    EXPECT_EQ(u.qbLv, 10);
    EXPECT_EQ(u.sqbLv, 2);
    // A status is taken only if it has exactly two values, base and added points. Any other number
    // of values leaves the pair at 0, 0 and does not fill it in part.
    EXPECT_EQ(u.hpStatus, std::make_pair(120, 30));
    EXPECT_EQ(u.atkStatus, std::make_pair(0, 0)) << "one value";
    EXPECT_EQ(u.defStatus, std::make_pair(0, 0)) << "three values";
    EXPECT_EQ(u.mdefStatus, std::make_pair(5, 6));
    EXPECT_EQ(u.equipText, "801");
    EXPECT_EQ(u.passiveSkillInfo, "p");
    EXPECT_EQ(u.unitText, "t");
    ASSERT_NE(units->findLeaderUnitByBattleCnt(0), nullptr);
    // The leader is found by role and not by place: 9001 comes first in the list with role 1, yet
    // 9002 is the answer.
    EXPECT_EQ(units->findLeaderUnitByBattleCnt(0)->userUnitID, "9002");
    EXPECT_EQ(units->findLeaderUnitByBattleCnt(1)->userUnitID, "9101");
}

}  // namespace
