/*
 * Sets up the state around a running mission and checks what comes back: texts for rewards, drops,
 * decks and boost items are parsed into shared objects, and create() gathers deck, reinforcement,
 * campaign and boost item texts for the start request. The objects are reached through shared(),
 * so a value set in one step is still there in the next, and later steps of a test often build on
 * earlier ones. Order matters in two places: item master rows go in before the boost item list is
 * first used, and the choices for a mission are made before create() reads them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "master/ItemMst.h"
#include "player/MissionDropInfo.h"
#include "player/MissionRewardInfo.h"
#include "player/ReinforcementInfo.h"
#include "player/UserActualInfo.h"
#include "player/UserItemInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"

namespace {

// Empty stores and tables; the boost item list is built again on first use.
class MissionRunState : public tv2test::GameTestFixture {
protected:
    void TearDown() override {
        engine::AutoreleasePool::getInstance()->clear();
        tv2test::GameTestFixture::TearDown();
    }

    // A boost item of the item master.
    static void boostItem(int id, int dispOrder, const std::string& boostParam) {
        auto* item = new ItemMst();
        item->setItemID(id);
        item->setItemKind(ItemMst::KIND_BOOST);
        item->setDispOrder(dispOrder);
        item->setBoostParam(boostParam);
        // The master list is keyed by item id, and the new row is handed over to it without a
        // delete here.
        ItemMstList::shared()->addObject(id, item);
    }
    // Items 5 and 9 raise experience (type 1), 7 zod (type 2).
    static MissionBoostItemInfo* boostItems() {
        // The rows go in neither by id nor by display order, so a list that comes out as 5, 9, 7
        // was really sorted. In the parameter the first number before the comma is the type and
        // the first after it the value: "1:0,50:0" is type 1, value 50, and "2,30:1" is type 2,
        // value 30.
        boostItem(9, 2, "1:0,50:0");
        boostItem(5, 1, "1:0,20:0");
        boostItem(7, 3, "2,30:1");
        return MissionBoostItemInfo::shared();
    }
    // The flags come in list order, thus for items 5, 9 and 7.
    static std::vector<bool> flags(const MissionBoostItemInfo* info) {
        std::vector<bool> out;
        for (const BoostItemUseInfo* item : info->getList()) out.push_back(item->getUseFlg());
        return out;
    }
};

// --- rewards --------------------------------------------------------------------

TEST_F(MissionRunState, TheRewardListSetsItsKindsAndSkipsShortOrUnknownEntries) {
    MissionRewardInfo* reward = MissionRewardInfo::shared();
    reward->setIncExp(77);
    // Each entry is kind:value. Kind 30 sets the zod and 71 the unit experience; 99 is no known
    // kind, and it does not stop the entries after it from being read.
    reward->readRewardList("30:500,99:1,71:20,70");
    EXPECT_EQ(reward->getZod(), 500);
    EXPECT_EQ(reward->getUnitExp(), 20);
    EXPECT_EQ(reward->getIncExp(), 77);  // the lone 70 is skipped
    reward->readRewardList("32:4,70:9,30:1,30:2");
    EXPECT_EQ(reward->getSP(), 4);
    // Kind 70 now has its value, so 9 replaces the 77 that the lone 70 had left alone.
    EXPECT_EQ(reward->getIncExp(), 9);
    EXPECT_EQ(reward->getZod(), 2);  // a later entry wins
}

TEST_F(MissionRunState, InitKeepsOnlyTheStatusPointTextAndTheDia) {
    MissionRewardInfo* reward = MissionRewardInfo::shared();
    reward->setUnitsStatusPoint("1,2");
    reward->setDia(30);
    reward->setZod(5);
    reward->setClearBonus(1);
    reward->setPartyDeckNo("1:3");
    reward->setReinFriendIDs({"a"});
    MissionRewardInfo::UnitMap units;
    // The temporary reference ends with this statement, so the unit lives on only through the
    // reference the map holds.
    units.insert(1, engine::adoptRef(new UserUnitInfo()).get());
    reward->setBeforeUnits(units);
    reward->init();
    EXPECT_EQ(reward->getUnitsStatusPoint(), "1,2");
    EXPECT_EQ(reward->getDia(), 30);
    EXPECT_EQ(reward->getZod(), 0);
    EXPECT_FALSE(reward->getClearBonus());
    EXPECT_TRUE(reward->getPartyDeckNo().empty());
    EXPECT_TRUE(reward->getReinFriendIDs().empty());
    EXPECT_TRUE(reward->getBeforeUnits().empty());
}

TEST_F(MissionRunState, TheResultTestsReadTheLevelsFriendTypesAndSummoners) {
    MissionRewardInfo* reward = MissionRewardInfo::shared();
    UserTeamInfo::shared()->setLv(12);
    struct LevelCase {
        int before;
        bool up;
    };
    // The team is at level 12. A level before of 0 means none was noted and gives no level-up;
    // otherwise the earlier level must be lower, so 11 counts while 12 and 13 do not.
    for (const LevelCase& c : {LevelCase{0, false}, LevelCase{11, true}, LevelCase{12, false}, LevelCase{13, false}}) {
        reward->setBeforeLv(c.before);
        EXPECT_EQ(reward->getLvupFlg(), c.up) << c.before;
    }
    struct FriendCase {
        std::vector<int> types;
        bool request;
    };
    // A request is possible as soon as one type is something other than 1, 2 or -1: in {1, 0} the
    // 0 is enough. With no reinforcements there is nobody to ask.
    for (const FriendCase& c : {FriendCase{{}, false}, FriendCase{{1, 2, -1}, false}, FriendCase{{1, 0}, true},
                                FriendCase{{3}, true}}) {
        reward->setReinFriendTypes(c.types);
        EXPECT_EQ(reward->enableReinFriendRequest(), c.request) << c.types.size();
    }
    EXPECT_FALSE(reward->isSummonerInPt());
    auto summoner = engine::adoptRef(new UserUnitInfo());
    // The summoner is known by the user unit id "-2"; the slot, 4 here, plays no part.
    summoner->setUserUnitID("-2");
    MissionRewardInfo::UnitMap rein;
    rein.insert(4, summoner.get());
    reward->setMyUnitReinInfo(rein);
    EXPECT_TRUE(reward->isSummonerInPt());
    EXPECT_TRUE(reward->getClearBonus() == false);
    // The bonus is set as a number, but only 1 reads as true, so 2 is not a bonus even though it
    // is nonzero.
    reward->setClearBonus(2);
    EXPECT_FALSE(reward->getClearBonus());
    reward->setClearBonus(1);
    EXPECT_TRUE(reward->getClearBonus());
}

TEST_F(MissionRunState, ThePartyMapsStopAtTheFirstShortEntry) {
    MissionRewardInfo* reward = MissionRewardInfo::shared();
    // This first value shows that the next call replaces the map: deck 9 of party 9 must be gone
    // afterwards.
    reward->setPartyDeckNo("9:9");
    // The lone 2 ends the reading, so the well-formed 3:4 behind it is lost too. The reward list
    // differs: it passes over a short entry and goes on.
    reward->setPartyDeckNo("1:3,2,3:4");
    EXPECT_EQ(reward->getPartyDeckNo(), (std::map<int, int>{{1, 3}}));
    reward->setPartyFuncType("1:2,2:1");
    EXPECT_EQ(reward->getPartyFuncType(), (std::map<int, int>{{1, 2}, {2, 1}}));
    reward->setPartyFuncType("");
    EXPECT_TRUE(reward->getPartyFuncType().empty());
}

TEST_F(MissionRunState, TheUnitsQbExpTextGivesANamedUnitItsAmountAndAnyOtherNothing) {
    struct Case {
        const char* text;
        const char* unit;
        int exp;
    };
    // Amounts for the same unit are not added up: "u1:30,u1:50" gives 30. An amount that is no
    // number gives 0, and an empty unit id matches an entry with nothing before its colon.
    const Case cases[] = {
        {"u1:30,u2:40", "u2", 40}, {"u1:30,u2:40", "u1", 30}, {"u1:30,u2:40", "u3", 0},
        {"u1:30,u1:50", "u1", 30},  // the first entry naming it
        {"u1,u2:40", "u2", 40},     // a short entry is passed over
        {"u1:x", "u1", 0},          {"", "u1", 0},            {":7", "", 7},
    };
    for (const Case& c : cases) EXPECT_EQ(MissionRewardInfo::readUnitQBExp(c.text, c.unit), c.exp) << c.text << " " << c.unit;
    MissionRewardInfo::shared()->setUnitsQBExp("u1:30,u2:40");
    EXPECT_EQ(MissionRewardInfo::shared()->getUnitQBExpOf("u2"), 40);
}

TEST_F(MissionRunState, ATimeScoreIsMinutesAndSeconds) {
    struct Case {
        const char* text;
        float seconds;
    };
    // The part before the colon is multiplied by 60 and the rest added: 1:05.5 is 60 + 5.5 = 65.5.
    // Minutes may have a fraction, so 2.5:0 is 150, and a text without a colon is taken as
    // seconds.
    for (const Case& c : {Case{"1:05.5", 65.5f}, Case{"0:30", 30.0f}, Case{"2.5:0", 150.0f}, Case{"42", 42.0f},
                          Case{"", 0.0f}}) {
        EXPECT_FLOAT_EQ(MissionScoreResult::timeSeconds(c.text), c.seconds) << c.text;
    }
}

TEST_F(MissionRunState, ABreakNeedsAStateAndItsInfoAnAt) {
    MissionBreakInfo* info = MissionBreakInfo::shared();
    EXPECT_FALSE(info->isMissionBreak());
    info->setState(2);
    EXPECT_TRUE(info->isMissionBreak());
    info->setBreakInfo("1,2,3");
    // The state is still 2 here, so this answer depends on the text alone.
    EXPECT_FALSE(info->isEnableBreakInfo());
    info->setBreakInfo("1,2@3");
    EXPECT_TRUE(info->isEnableBreakInfo());
}

// --- drops ----------------------------------------------------------------------

TEST_F(MissionRunState, TheDropTextGivesEachBattleItsUnitAndBoxes) {
    MissionDropInfoList* list = MissionDropInfoList::shared();
    // An @ separates battles, and bars divide a battle into number, units and boxes. The unit
    // 0:1001:5:1 is place 0, id 1001, level 5, type 1. Boxes are split by dashes into
    // place/kind/content. Content type 1 is zod with its count third (300), while type 4 is an
    // item with id third (5001) and count fourth (2).
    list->parse("1|0:1001:5:1| @2| |0/1/1:0:300-1/1/4:0:5001:2");
    ASSERT_EQ(list->getCount(), 2);
    // Battles are looked up by the number in the text, not by position, so 1 is the first battle
    // here.
    const MissionDropInfo* first = list->getObject(1);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->isDropUnit(0));
    const MissionUnitDropInfo* unit = first->getDropUnit(0);
    EXPECT_EQ(unit->getUnitID(), "1001");
    EXPECT_EQ(unit->getUnitLv(), 5);
    EXPECT_EQ(unit->getUnitType(), 1);
    EXPECT_EQ(unit->getExtraSkill(), "");
    EXPECT_FALSE(first->isDropUnit(1));
    EXPECT_FALSE(first->isDropTreasureBox(0));

    const MissionDropInfo* second = list->getObject(2);
    ASSERT_NE(second, nullptr);
    // A field holding just a blank means no units, not one unit without an id.
    EXPECT_TRUE(second->getUnitDrops().empty());
    ASSERT_EQ(second->getTreasureBoxDrops().size(), 2u);
    const MissionTreasureBoxDropInfo* zod = second->getDropTreasureBox(0);
    EXPECT_FALSE(zod->isMimic());
    EXPECT_TRUE(zod->isDropZod());
    EXPECT_EQ(zod->getTargetCount(), 300);
    const MissionTreasureBoxDropInfo* item = second->getDropTreasureBox(1);
    EXPECT_TRUE(item->isDropItem());
    EXPECT_EQ(item->getTargetID(), "5001");
    EXPECT_EQ(item->getTargetCount(), 2);
    EXPECT_EQ(list->getObject(3), nullptr);

    list->parse("");
    // Parsing replaces the list, so an empty text also removes the two battles read before.
    EXPECT_EQ(list->getCount(), 0);
}

TEST_F(MissionRunState, AMimicKeepsItsWholeContentAndNoTarget) {
    // Box kind 2 is a mimic, whose content stays one unsplit text. In the ordinary boxes, content
    // type 2 is karma and type 3 a battle crystal.
    MissionDropInfoList::shared()->parse("4| |2/2/9:1:abc-3/1/2:0:7-5/1/3:0:1");
    const MissionDropInfo* battle = MissionDropInfoList::shared()->getObject(4);
    ASSERT_NE(battle, nullptr);
    const MissionTreasureBoxDropInfo* mimic = battle->getDropTreasureBox(2);
    ASSERT_NE(mimic, nullptr);
    EXPECT_TRUE(mimic->isMimic());
    EXPECT_EQ(mimic->getMimicParam(), "9:1:abc");
    EXPECT_EQ(mimic->getTargetType(), 0);
    // Boxes too are found by their own place number: the places are 2, 3 and 5, with nothing at 0
    // or 1.
    EXPECT_TRUE(battle->getDropTreasureBox(3)->isDropKarma());
    EXPECT_EQ(battle->getDropTreasureBox(3)->getTargetCount(), 7);
    EXPECT_TRUE(battle->getDropTreasureBox(5)->isDropBattleCrystal());
}

// Server text: what is there is read, the rest is 0 or empty, and a battle or
// box too short to read is passed over rather than read past its end.
TEST_F(MissionRunState, AShortOrMalformedDropTextIsReadAsFarAsItGoes) {
    struct Case {
        const char* text;
        int battles;
        int units;  // of battle 1
        int boxes;  // of battle 1
    };
    // A box needs a third part: 0/1 is dropped, 0/1/4 is kept, and so is one whose third part is
    // empty, as in -/1/. A unit needs less: ":::" still counts as one, with empty fields. Empty or
    // blank pieces between @ signs make no battle.
    const Case cases[] = {
        {"1", 1, 0, 0},
        {"1|0:77", 1, 1, 0},
        {"1| |0/1", 1, 0, 0},
        {"1| |0/1/4-2", 1, 0, 1},
        {"@@|@ @1|0:5:1:1:sk", 1, 1, 0},
        {"1| |//-/", 1, 0, 0},
        {"1|:::|-/-/1/", 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MissionDropInfoList::shared()->parse(c.text);
        EXPECT_EQ(MissionDropInfoList::shared()->getCount(), c.battles);
        const MissionDropInfo* battle = MissionDropInfoList::shared()->getObject(1);
        ASSERT_NE(battle, nullptr);
        EXPECT_EQ(static_cast<int>(battle->getUnitDrops().size()), c.units);
        EXPECT_EQ(static_cast<int>(battle->getTreasureBoxDrops().size()), c.boxes);
    }
    MissionDropInfoList::shared()->parse("1|0:77");
    // The unit is fetched again after parse(), since a pointer taken before belongs to the list
    // that was replaced.
    const MissionUnitDropInfo* unit = MissionDropInfoList::shared()->getObject(1)->getDropUnit(0);
    EXPECT_EQ(unit->getUnitID(), "77");
    EXPECT_EQ(unit->getUnitLv(), 0);
    MissionDropInfoList::shared()->parse("1| |0/1/4-2");
    const MissionTreasureBoxDropInfo* box = MissionDropInfoList::shared()->getObject(1)->getDropTreasureBox(0);
    // Type 4 alone makes the box an item; the missing id reads as empty and the missing count as
    // 0.
    EXPECT_TRUE(box->isDropItem());
    EXPECT_EQ(box->getTargetID(), "");
    EXPECT_EQ(box->getTargetCount(), 0);
}

// --- boost items ----------------------------------------------------------------

TEST_F(MissionRunState, BoostItemsComeByDisplayOrderWithTypeAndValueFromTheirParameter) {
    MissionBoostItemInfo* info = boostItems();
    std::vector<std::vector<int>> rows;
    for (const BoostItemUseInfo* item : info->getList())
        rows.push_back({item->getItemID(), item->getBoostType(), item->getBoostValue(), item->getUseFlg()});
    EXPECT_EQ(rows, (std::vector<std::vector<int>>{{5, 1, 20, 0}, {9, 1, 50, 0}, {7, 2, 30, 0}}));
    // No item is in use yet and both ids still come back, so the choice goes by type and not by
    // the use flag.
    EXPECT_EQ(info->getUseBoostItemWithType(1), (std::vector<int>{5, 9}));
    EXPECT_TRUE(info->getUseBoostItemWithType(3).empty());
    // An id that is not in the list gives a null pointer here, which a caller has to check, while
    // the flag lookup simply answers false.
    EXPECT_EQ(info->getBoostItemUseInfoWithItemID(4), nullptr);
    EXPECT_FALSE(info->getBoostItemUseFlg(4));
}

TEST_F(MissionRunState, OneBoostItemOfATypeIsInUse) {
    MissionBoostItemInfo* info = boostItems();
    // With the id alone the call flips the flag; with a second argument it sets it. Items 5 and 7
    // differ in type, so both can be on together.
    info->changeUseFlg(5);
    info->changeUseFlg(7);
    EXPECT_EQ(flags(info), (std::vector<bool>{true, false, true}));
    info->changeUseFlg(9);  // unused: on, and 5 of its type off
    EXPECT_EQ(flags(info), (std::vector<bool>{false, true, true}));
    // The text names the items in use in list order, not in the order they were chosen: 7 went on
    // before 9.
    EXPECT_EQ(info->getBoostItemUseList(), "9,7");
    info->changeUseFlg(9);  // used: off
    EXPECT_EQ(flags(info), (std::vector<bool>{false, false, true}));
    info->changeUseFlg(4, true);  // not in the list
    EXPECT_EQ(flags(info), (std::vector<bool>{false, false, true}));
    info->changeUseFlg(5, true);
    // Setting a flag outright also turns the others of its type off, so 5, set just before, makes
    // way for 9.
    info->changeUseFlg(9, true);
    EXPECT_EQ(info->getBoostItemUseList(), "9,7");
    info->init();
    EXPECT_EQ(info->getBoostItemUseList(), "");
}

TEST_F(MissionRunState, BoostItemsTheSummonerDoesNotHoldGoOff) {
    MissionBoostItemInfo* info = boostItems();
    info->changeUseFlg(5, true);
    info->changeUseFlg(7, true);
    auto* held = new UserItemInfo();
    held->setItemKind(20);
    held->setItemId(7);
    held->setSummonerId(2);
    held->setPossessionCnt(1);
    UserItemInfoList::shared()->addObject(held);
    // The only holding is item 7 of summoner 2, so for summoner 1 both flags go off, 7 included.
    info->removeNothingUseFlg(1);  // summoner 1 holds nothing
    EXPECT_EQ(info->getBoostItemUseList(), "");
    // The call above cleared both flags, so they are set again before the second summoner is
    // tried.
    info->changeUseFlg(5, true);
    info->changeUseFlg(7, true);
    info->removeNothingUseFlg(2);
    // Item 5 is held by nobody and goes off; 7 stays, as summoner 2 has one.
    EXPECT_EQ(info->getBoostItemUseList(), "7");
}

// --- the running mission ------------------------------------------------------------

TEST_F(MissionRunState, TheBoostItemTextAndItsIdsAndCounts) {
    UserMissionInfo* info = UserMissionInfo::shared();
    // The setter takes bare ids and stores each with a count of 1; the id and count lists are the
    // two halves of that stored text.
    info->setBoostItemCvs("12,34");
    EXPECT_EQ(info->getBoostItemCvs(), "12:1,34:1");
    EXPECT_EQ(info->getBoostItemCvsID(), (std::vector<int>{12, 34}));
    EXPECT_EQ(info->getBoostItemCvsNum(), (std::vector<int>{1, 1}));
    info->setBoostItemCvs("");
    EXPECT_EQ(info->getBoostItemCvs(), "");
    // An empty text gives an empty id list, not a list with a single 0.
    EXPECT_TRUE(info->getBoostItemCvsID().empty());
}

TEST_F(MissionRunState, DeckNumbersAndReinforcementsPerParty) {
    UserMissionInfo* info = UserMissionInfo::shared();
    // Decks are given by position and parties count from 1, so "3,7" means deck 3 for party 1 and
    // deck 7 for party 2.
    info->ParseDeckNo("3,7");
    EXPECT_EQ(info->getDeckNo(1), 3);
    EXPECT_EQ(info->getDeckNo(2), 7);
    EXPECT_TRUE(info->IsMultiParty());
    // This takes a position in the party list, from 0, and returns the party number there, not its
    // deck: position 1 holds party 2. A position past the end gives 0.
    EXPECT_EQ(info->getDeckNoAtIndex(1), 2);
    EXPECT_EQ(info->getDeckNoAtIndex(5), 0);
    EXPECT_EQ(info->getDeckNo(4), 0);  // a missing party joins with deck 0
    // Ask this before getDeckNo() if the answer matters, since that getter adds the party it is
    // asked for.
    EXPECT_TRUE(info->IsExistPartyIndex(4));
    info->ClearPartyIndexList();
    EXPECT_FALSE(info->IsExistPartyIndex(1));
    info->ParseDeckNo("");
    EXPECT_TRUE(info->getPartyIndexList().empty());

    info->setReinUserID("u1");
    info->setReinUserUnitID("7");
    EXPECT_EQ(info->getReinUserID(), "u1");
    EXPECT_EQ(info->getReinUserID(2), "");
    // Asking for party 2's reinforcement above gave an empty id and did not turn this into a
    // mission of several parties.
    EXPECT_FALSE(info->IsMultiParty());
    info->setReinUserUnitID("9", 3);
    std::vector<std::string> ids;
    info->MakeReinUserUnitIDList(ids);
    // The list has no gap for party 2, so a position in it is not a party number: "9" stands
    // second but belongs to party 3.
    EXPECT_EQ(ids, (std::vector<std::string>{"7", "9"}));
    info->ClearReinUserInfo();
    EXPECT_EQ(info->getReinUserUnitID(3), "");
}

TEST_F(MissionRunState, TheCampaignTextWritesTheRateInTheStreamsDefaultForm) {
    struct Case {
        int id;
        float rate;
        const char* text;
    };
    // A rate of 2.0 is written as 2, without a decimal part. Campaign id 0 means no campaign and
    // gives an empty text whatever the rate.
    for (const Case& c : {Case{5, 1.5f, "5:1.5"}, Case{5, 2.0f, "5:2"}, Case{0, 1.5f, ""}, Case{12, 1.25f, "12:1.25"}}) {
        EXPECT_EQ(UserMissionInfo::campaignText(c.id, c.rate), c.text) << c.id << " " << c.rate;
    }
}

TEST_F(MissionRunState, CreateFillsWhatTheStartRequestSends) {
    UserState::shared()->setLastMissionID(101);
    UserState::shared()->setFixRandomSeed(4242);
    UserActualInfoList::shared()->setActiveDeckNum(6, 1);
    auto* rein = new ReinforcementInfo();
    rein->setUserID("u1");
    rein->setUserUnitID("77");
    // create() finds this entry by the user id and user unit id set further down; both must match
    // for its text to be used.
    ReinforcementInfoList::shared()->addObject(rein);
    boostItems()->changeUseFlg(9, true);

    UserMissionInfo* info = UserMissionInfo::shared();
    info->setCampaignBonusID(5);
    info->setCampaignRate(1.5f);
    info->setReinUserID("u1");
    info->setReinUserUnitID("77");
    // All inputs are in place by now: mission id, seed and deck come from the user stores, the
    // boost item from the flag set on item 9.
    info->create(1, 1, 0);
    EXPECT_EQ(info->getMissionID(), 101);
    EXPECT_EQ(info->getFunctionType(), 1);
    EXPECT_EQ(info->getDeckNo(1), 6);
    EXPECT_EQ(info->getCampaignText(), "5:1.5");
    EXPECT_EQ(info->getReinforcementText(), rein->getCsv());
    // Without this check two empty texts would pass the comparison above.
    EXPECT_FALSE(info->getReinforcementText().empty());
    EXPECT_EQ(info->getBoostItemCvs(), "9:1");
    EXPECT_EQ(info->getRandomSeed(), 4242);
}

// Each party keeps the deck the preparation screens gave it; the active deck
// is a single party's.
TEST_F(MissionRunState, CreateLeavesTheDecksOfAMultiPartyMission) {
    UserActualInfoList::shared()->setActiveDeckNum(6, 1);
    UserMissionInfo* info = UserMissionInfo::shared();
    // The active deck is 6, so if create() copied it as it does for one party, party 1 would lose
    // its 4.
    info->setDeckNo(4, 1);
    info->setDeckNo(9, 2);
    // No entry for u2 is put into the reinforcement list, so nothing is written on either side of
    // the bar.
    info->setReinUserID("u2", 2);
    info->create(1, 1, 0);
    EXPECT_EQ(info->getDeckNo(1), 4);
    EXPECT_EQ(info->getDeckNo(2), 9);
    EXPECT_EQ(info->getReinforcementText(), "|");  // two parties, neither reinforcement known
}

TEST_F(MissionRunState, ASerialIdKeepsItsDigitsBeyondTheIntRange) {
    struct Case {
        const char* text;
        const char* stored;
    };
    // The text passes through a number and back, which drops leading zeros and a plus sign and
    // turns an empty text into 0. 12345678901 is beyond 32 bits, and the longest case is the
    // largest signed 64-bit value.
    for (const Case& c : {Case{"12345678901", "12345678901"}, Case{"0042", "42"}, Case{"+7", "7"},
                          Case{"9223372036854775807", "9223372036854775807"}, Case{"", "0"}}) {
        MissionInfo::shared()->setMissionSerialID(c.text);
        EXPECT_EQ(MissionInfo::shared()->getMissionSerialID(), c.stored) << c.text;
    }
    MissionInfo::shared()->incUnitDeadCnt(2);
    MissionInfo::shared()->incUnitDeadCnt(3);
    // The argument is added to the running count: 2 + 3 = 5.
    EXPECT_EQ(MissionInfo::shared()->getIncUnitDeadCnt(), 5);
}

TEST_F(MissionRunState, AMissionIsClearedOnlyWithItsClearText) {
    auto add = [](int id, const char* challenges, const char* clearText) {
        auto* r = new UserClearMissionInfo();
        r->setMissionID(id);
        r->setClearChallengeIds(challenges);
        r->setClearText(clearText);
        UserClearMissionInfoList::shared()->addObject(id, r);
    };
    add(1, "1,3", "");
    add(2, "2", "ok");
    const UserClearMissionInfoList* list = UserClearMissionInfoList::shared();
    // Mission 1 has a record and finished challenges but an empty clear text, so it exists without
    // being cleared.
    EXPECT_FALSE(list->IsClearMission(1));
    EXPECT_TRUE(list->isExist(1));
    EXPECT_TRUE(list->IsClearMission(2));
    EXPECT_FALSE(list->IsClearMission(3));
    // Challenges are looked up without regard to the clear text, so 3 counts although mission 1 is
    // not cleared.
    EXPECT_TRUE(list->isClearChallenge(1, 3));
    // Challenge 2 is noted under mission 2 and does not count for mission 1; a mission without a
    // record answers false as well.
    EXPECT_FALSE(list->isClearChallenge(1, 2));
    EXPECT_FALSE(list->isClearChallenge(3, 1));
}

}  // namespace
