// The arena run's questions: the battle count, a round's result (a round the
// run does not hold was not won), and the opponent of a round, a prepared
// deck or another player, empty when anything it is read from is missing.
#include <gtest/gtest.h>

#include <string>

#include "RulesFixture.h"
#include "master/ArenaMst.h"
#include "master/SystemMst.h"
#include "player/ArenaOppositionInfo.h"
#include "player/UserArenaBattleInfo.h"
#include "player/UserArenaBattleUnitInfo.h"
#include "rules/ArenaUtils.h"

namespace {

// The rules read shared lists, so each test here starts with the battle, deck, opponent and unit
// lists emptied after the base set-up, and with two known titles. A test then stores its own rows,
// and what it leaves out is truly absent.
class ArenaUtilsTest : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        UserArenaBattleInfoList::shared()->clear();
        ArenaStormDeckMstList::shared()->clear();
        ArenaOppositionInfoList::shared()->removeAllObjects();
        UserArenaBattleUnitInfoList::shared()->removeAllObjects();
        // Ids 3 and 5 get different names so that a result shows which title was looked up and in
        // what order: "5,3" must read "SwiftBrave", never "BraveSwift".
        for (int id : {3, 5}) {
            auto* title = new TitleMst();
            title->setId(id);
            title->setName(id == 3 ? "Brave" : "Swift");
            TitleMstList::shared()->addObject(title);
        }
    }
    // Appends one record to the run. Kind 1 makes the opponent text a player's user id, kind 2
    // makes it the number of a prepared deck written as text.
    static void round(int count, int result, int kind, const std::string& opponent) {
        UserArenaBattleInfo info;
        info.battleCnt = count;
        info.battleResult = result;
        info.opponentKind = kind;
        info.opponentID = opponent;
        UserArenaBattleInfoList::shared()->pushback(info);
    }
};

TEST_F(ArenaUtilsTest, TheCountIsTheRecordsAndOnlyARecordedWonRoundIsWon) {
    EXPECT_EQ(ArenaUtils::getCurrentBattleCount(), 0);
    EXPECT_FALSE(ArenaUtils::isWinWithRound(1)) << "an empty run";
    round(1, 1, 1, "p1");
    round(2, 0, 1, "p2");
    EXPECT_EQ(ArenaUtils::getCurrentBattleCount(), 2);
    // Round 3 lies past the two records and round 0 before the first, so both ends of the range
    // must answer false instead of reading a neighbour.
    const struct {
        int count;
        bool won;
    } cases[] = {{1, true}, {2, false}, {3, false}, {0, false}};
    for (const auto& c : cases) EXPECT_EQ(ArenaUtils::isWinWithRound(c.count), c.won) << c.count;
}

TEST_F(ArenaUtilsTest, APreparedDeckGivesItsLeaderNameTitleAndLevel) {
    ArenaStormDeckMst deck;
    deck.setStormDeckNo(40);
    deck.setName("Storm");
    deck.setLeaderUnitID(10011);
    deck.setImg("storm_face.png");
    deck.setScript("storm_story.csv");
    // The first number comes back as firstNumber, 27, and the second is a title id: 3 gives
    // "Brave".
    deck.setDispInfo("27,3");
    ArenaStormDeckMstList::shared()->add(deck);
    round(1, 0, 2, "40");
    // No deck 41 is stored, so round 2 exists but its opponent cannot be found and every checked
    // field keeps its default.
    round(2, 0, 2, "41");
    const ArenaUtils::EnemyInfo found = ArenaUtils::searchEnemy(1);
    EXPECT_TRUE(found.challenger);
    EXPECT_EQ(found.leaderUnitId, 10011);
    EXPECT_EQ(found.name, "Storm");
    EXPECT_EQ(found.title, "Brave");
    EXPECT_EQ(found.firstNumber, 27);
    EXPECT_EQ(found.challengerText, "storm_story.csv") << "the story script, not the picture";
    EXPECT_EQ(found.rank, 0);
    const ArenaUtils::EnemyInfo absent = ArenaUtils::searchEnemy(2);
    EXPECT_FALSE(absent.challenger);
    EXPECT_EQ(absent.name, "");
    EXPECT_EQ(absent.leaderUnitId, 0);
}

TEST_F(ArenaUtilsTest, OnlyAWholeDecimalNumberNamesADeck) {
    ArenaStormDeckMst deck;
    deck.setStormDeckNo(40);
    deck.setName("Storm");
    deck.setLeaderUnitID(10011);
    deck.setDispInfo("27,3");
    ArenaStormDeckMstList::shared()->add(deck);
    // A lenient parse would turn "40x", " 40" and "40 " into 40, and a base-detecting one would do
    // so with "0x28", which is 40 in hexadecimal. Deck 40 exists, so such a match would show up as
    // "Storm".
    const char* opponents[] = {"40", "40x", " 40", "40 ", "0x28", ""};
    for (int i = 0; i < 6; ++i) round(i + 1, 0, 2, opponents[i]);
    EXPECT_EQ(ArenaUtils::searchEnemy(1).name, "Storm");
    for (int count = 2; count <= 6; ++count) {
        const ArenaUtils::EnemyInfo e = ArenaUtils::searchEnemy(count);
        EXPECT_EQ(e.name, "") << opponents[count - 1];
        EXPECT_EQ(e.leaderUnitId, 0) << opponents[count - 1];
        EXPECT_FALSE(e.challenger) << opponents[count - 1];
    }
}

TEST_F(ArenaUtilsTest, AnotherPlayerNeedsTheOpponentAndTheRoundsLeader) {
    auto* opponent = new ArenaOppositionInfo();
    opponent->userID = "p1";
    opponent->handleName = "Mira";
    // Unlike a deck's pair, both numbers here are title ids and their names are joined;
    // firstNumber comes from teamLv.
    opponent->titleInfo = "5,3";
    opponent->teamLv = 88;
    opponent->ranking = 4;
    opponent->arenaPoint = 1200;
    opponent->winCnt = 9;
    opponent->battleCnt = 12;
    opponent->friendID = "F-77";
    ArenaOppositionInfoList::shared()->addObject(opponent);
    auto* leader = new UserArenaBattleUnitInfo();
    // The leader is found by round and by role 0. This row belongs to round 1, so round 2, against
    // the same player, comes back empty.
    leader->battleCnt = 1;
    leader->role = 0;
    leader->unitID = 20032;
    UserArenaBattleUnitInfoList::shared()->addObject(leader);
    round(1, 1, 1, "p1");
    round(2, 1, 1, "p1");
    round(3, 1, 1, "nobody");
    const ArenaUtils::EnemyInfo found = ArenaUtils::searchEnemy(1);
    EXPECT_FALSE(found.challenger);
    EXPECT_EQ(found.leaderUnitId, 20032);
    EXPECT_EQ(found.name, "Mira");
    EXPECT_EQ(found.title, "SwiftBrave");
    EXPECT_EQ(found.firstNumber, 88);
    EXPECT_EQ(found.rank, 4);
    EXPECT_EQ(found.arenaPoint, 1200);
    EXPECT_EQ(found.winCount, 9);
    EXPECT_EQ(found.battleCount, 12);
    EXPECT_EQ(found.opponentText, "F-77");
    for (int count : {2, 3, 4}) {
        EXPECT_EQ(ArenaUtils::searchEnemy(count).name, "") << "no leader, no opponent or no round: " << count;
        EXPECT_EQ(ArenaUtils::searchEnemy(count).leaderUnitId, 0) << count;
    }
}

}  // namespace
