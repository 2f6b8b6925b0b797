// The mission check's data controller: what Init refuses, the function
// types and temporary decks of each kind of mission, where each party's
// helper comes from, the boost items kept, the deck checks and automatic
// filling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "MissionDeckRecords.h"
#include "base/AutoreleasePool.h"
#include "base/CreateHelpers.h"
#include "player/UserSwitchInfo.h"
#include "quest/MissionCheckSceneMstDataController.h"
#include "ui/TextManager.h"

using namespace engine;
using namespace missiondecktest;

namespace {

constexpr int kPlain = 9001;      // no deck rows
constexpr int kCondition = 9003;  // fixed deck 30: order 1 a series, order 3 a guest
constexpr int kTwoParty = 9004;   // parties of decks 41 and 42
constexpr int kStory = 9010;      // in a story-condition dungeon
constexpr int kStoryDungeon = 902;
// Shared by units 10011 and 10012, so either belongs to the series that deck 30 asks for at order
// 1.
constexpr int kSeries = 1001;
using Ids = std::vector<std::string>;

class MissionCheckControllerTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        lay();
    }
    // The missions, areas and unit rows every case starts from.
    static void lay() {
        // The player is kMe, which is how a chosen helper of the player's own is told from one
        // lent by another player such as p2.
        UserInfo::shared()->setUserID(kMe);
        UserState::shared()->setFunctionType(1);
        // The text that SimpleCheckDeckCondition hands back when a fixed slot is empty; the table
        // of deck checks compares against it.
        TextManager::shared()->addLines({"MISSION_START_ERROR_DLG_MSG_SIMPLE_DECK_CONDITION_1,Fill the fixed slots"});
        dungeon();
        area(kStoryDungeon, 100, kRoot, 2);
        mission(kPlain);
        mission(kCondition);
        mission(kTwoParty);
        mission(kStory, kStoryDungeon);
        fixedDeck(kCondition, 30);
        // After the deck id come the order and the kind of slot: kind 5 is the series slot at
        // order 1, kind 1 the guest at order 3.
        deckRow(30, 1, 5, 10011);
        deckRow(30, 3, 1, 10020);
        parties(kTwoParty, {41, 42});
        unitRow(10011, kSeries);
        unitRow(10012, kSeries, 4);
        unitRow(10020, 1002);
        unitRow(10030, 1003);
    }
    void TearDown() override {
        // The controller goes first, then the autoreleased objects, and the base fixture last, so
        // nothing made by a case outlives the world it was built on.
        controller.reset();
        AutoreleasePool::getInstance()->clear();
        tv2test::GameTestFixture::TearDown();
    }
    // Replaces the controller of an earlier call, so a pointer returned before is no longer valid
    // unless something else holds it. A wrong Init result is recorded without ending the test, and
    // the controller is returned even when Init was expected to fail.
    MissionCheckSceneMstDataController* init(int missionId, bool expect = true) {
        controller = MissionCheckSceneMstDataController::create();
        EXPECT_EQ(controller->Init({missionId, "", ""}), expect);
        return controller.get();
    }
    // The hero's deck 0 (u1 leads, u2, u3) and deck 1 (u4 leads), deck 0 in use.
    static void heroDecks() {
        unit("u1", 10030);
        unit("u2", 10030);
        unit("u3", 10030);
        unit("u4", 10030);
        // A member is an order, a unit id and a member type. Type 0 marks the leader, and leaving
        // it out makes a plain member.
        deck(1, 0, {{0, "u1", 0}, {1, "u2"}, {2, "u3"}});
        deck(1, 1, {{0, "u4", 0}});
        activeDeck(1, 0);
    }

    RefPtr<MissionCheckSceneMstDataController> controller;
};

TEST_F(MissionCheckControllerTest, AMissingMissionOrAreaMakesInitFalse) {
    // 4242 has no mission row at all, while 4243 below has a row but names the missing area 7777.
    // Both must fail the same way.
    init(4242, false);
    mission(4243, 7777);  // its area is not in the table
    init(4243, false);
    // The row of 4243 exists, yet a failed Init does not keep it, and the function type stays at
    // the 1 set by the fixture. A refused mission therefore leaves the player's state as it was.
    EXPECT_EQ(controller->getMission(), nullptr);
    EXPECT_EQ(UserState::shared()->getFunctionType(), 1);
}

TEST_F(MissionCheckControllerTest, ADeckConditionMissionCopiesThePlayersDecksAsTemporaryDecksFromTheSavedType) {
    // The heroine plays: her decks are the ones copied, her active deck 1 the temporary one.
    unit("h1", 10030, 2);
    unit("h2", 10030, 2);
    deck(2, 0, {{0, "h1", 0}});
    deck(2, 1, {{0, "h2", 0}});
    activeDeck(2, 1);
    heroDecks();
    // Init reads this as the type to save, so it has to be set before the controller is made. The
    // hero's decks are there as well, to show that the copy follows the saved type.
    UserState::shared()->setFunctionType(2);
    // With no temporary decks beforehand, the two counted after Init must come from the copy.
    ASSERT_EQ(UserPartyDeckList::shared()->getCount(101, 0, 1), 0);

    init(kCondition);
    EXPECT_EQ(controller->getDeckFunctionType(), 101);
    EXPECT_EQ(controller->getSavedFunctionType(), 2);
    EXPECT_EQ(controller->getItemFunctionType(), 2);
    // Init changes the shared user state itself, not just the controller's fields. It stays at 101
    // until RestoreUserStateFunctionType puts back the saved 2.
    EXPECT_EQ(UserState::shared()->getFunctionType(), 101);
    // Hero and heroine have two decks each, so the count alone does not tell whose were copied.
    // The active deck 1 and the unit h2 in it do: the hero has deck 0 active and u4 in deck 1.
    EXPECT_EQ(UserPartyDeckList::shared()->getCount(101, 0, 1), 2);
    EXPECT_EQ(UserActualInfoList::shared()->getActiveDeckNum(101), 1);
    EXPECT_EQ(controller->GetActiveDeckNum(), 1);
    ASSERT_EQ(controller->getMembers().count(1), 1u);
    const Ids deckOne = unitIds(controller->GetUserPartyInfoListByDeckNum(1));
    // Looks for h2 instead of comparing the whole list, because the mission's fixed frames are
    // added to the deck too.
    EXPECT_NE(std::find(deckOne.begin(), deckOne.end(), "h2"), deckOne.end());
    // Storing an active deck goes to the temporary kind.
    controller->SetActiveDeckNum(0);
    EXPECT_EQ(UserActualInfoList::shared()->getActiveDeckNum(101), 0);

    controller->RestoreUserStateFunctionType();
    EXPECT_EQ(UserState::shared()->getFunctionType(), 2);
}

TEST_F(MissionCheckControllerTest, TemporaryDecksThatExistAreKeptAndTheirActiveDeckStays) {
    heroDecks();
    deck(101, 0, {{0, "u3", 0}});
    activeDeck(101, 0);
    // Replaces the active deck 0 that heroDecks set. If Init copied again, the count would become
    // 2 and the temporary active deck 1, so both checks below would notice.
    activeDeck(1, 1);
    init(kCondition);
    EXPECT_EQ(UserPartyDeckList::shared()->getCount(101, 0, 1), 1);
    EXPECT_EQ(UserActualInfoList::shared()->getActiveDeckNum(101), 0);
}

TEST_F(MissionCheckControllerTest, AStoryMissionUsesStoryDecksAndStoresNoActiveDeck) {
    heroDecks();
    init(kStory);
    EXPECT_EQ(controller->getDeckFunctionType(), 100);
    // Read after Init and before the store, so the comparison covers SetActiveDeckNum alone.
    const int before = UserActualInfoList::shared()->getActiveDeckNum(100);
    controller->SetActiveDeckNum(7);
    EXPECT_EQ(UserActualInfoList::shared()->getActiveDeckNum(100), before);
    EXPECT_EQ(UserActualInfoList::shared()->getActiveDeckNum(1), 0);
    // Stronger than comparing the number: neither the store nor the reads above left a record for
    // type 100.
    EXPECT_FALSE(UserActualInfoList::shared()->containsKey(100));
}

TEST_F(MissionCheckControllerTest, AMissingDeckKeyGivesAnEmptyList) {
    heroDecks();
    init(kPlain);
    EXPECT_TRUE(controller->GetUserPartyInfoListByDeckNum(77).empty());
    // Asking for deck 77 must not add an entry for it, as indexing a map with operator[] would.
    EXPECT_EQ(controller->getMembers().count(77), 0u);
}

TEST_F(MissionCheckControllerTest, EachPartysHelperComesFromTheFriendFrameTheRowOrTheRun) {
    // Each row lays the world anew and names the helper expected for party 1. An expected unit id
    // of 0 stands for a null helper. The unit ids tell the sources apart: 10020 is the offer of
    // p2, 10030 the player's own unit and 10011 the friend frame's row. In the last case both a
    // row and a chosen helper exist, and the row wins.
    struct Case {
        const char* name;
        bool friendRow;       // the fixed deck has a guest at the friend frame
        const char* runUser;  // the run's helper of party 1
        const char* runUnit;
        std::string expectUnit;  // the helper's user unit id ("" none)
        int expectUnitId;
    } const cases[] = {
        {"the run's helper of another player", false, "p2", "x9", "x9", 10020},
        {"the player's own unit lent", false, "me", "u2", "u2", 10030},
        {"no helper chosen", false, "", "", "", 0},
        {"the friend frame's row gives it", true, "p2", "x9", "", 10011},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left, including the chosen helper, so the fixture's rows
        // have to be laid again before the decks.
        tv2test::GameWorld::resetAll();
        lay();
        heroDecks();
        offer("p2", "x9", 10020);
        // Order 5 is the friend frame, and kind 1 makes the row a guest.
        if (c.friendRow) deckRow(30, 5, 1, 10011);
        chosenHelper(1, c.runUser, c.runUnit);
        init(kCondition);
        const auto& helpers = controller->getHelpersByPartyIndex();
        // The entry for party 1 exists even when no helper was chosen; its pointer is then null.
        ASSERT_EQ(helpers.count(1), 1u);
        ReinforcementInfo* helper = helpers.at(1).get();
        if (c.expectUnitId == 0) {
            EXPECT_EQ(helper, nullptr);
        } else {
            ASSERT_NE(helper, nullptr);
            EXPECT_EQ(helper->getUnitID(), c.expectUnitId);
            // The friend frame's case leaves the expected id empty, so there the unit id alone is
            // compared.
            if (!c.expectUnit.empty()) EXPECT_EQ(helper->getUserUnitID(), c.expectUnit);
        }
        // One party: every deck shows party 1's helper, each deck with an entry.
        EXPECT_EQ(controller->getHelpersByKey().size(), controller->getPartyDecks().size());
        // Compares pointers: the decks share one helper object instead of holding equal copies.
        for (const auto& [number, held] : controller->getHelpersByKey()) EXPECT_EQ(held.get(), helper);
        // Dropped inside the loop, so the controller and its autoreleased objects are gone before
        // the next case resets the world.
        controller.reset();
        AutoreleasePool::getInstance()->clear();
    }
}

TEST_F(MissionCheckControllerTest, TwoPartiesTakeTheirDecksAndHelpersByPartyIndex) {
    heroDecks();
    unit("u5", 10030);
    offer("p2", "x9", 10020);
    chosenHelper(1, "p2", "x9");
    // u5 is the player's own unit and also a member of party 2's deck. The overlap check at the
    // end is called with 0, although the decks here are held under 1 and 2, and still has to find
    // it.
    chosenHelper(2, kMe, "u5");
    // The deck number comes first, then the party: party 2 uses deck 11 and party 1 deck 0. The
    // temporary decks below carry the same pairs.
    UserMissionInfo::shared()->setDeckNo(11, 2);
    UserMissionInfo::shared()->setDeckNo(0, 1);
    deck(101, 0, {{0, "u1", 0}}, 1);
    deck(101, 11, {{0, "u4", 0}, {1, "u5"}}, 2);
    init(kTwoParty);
    EXPECT_TRUE(controller->isMultiParty());
    EXPECT_EQ(controller->getDeckFunctionType(), 101);
    EXPECT_EQ((unitIds(controller->GetUserPartyInfoListByDeckNum(1))), (Ids{"u1"}));
    // The key is the party index here, not the deck number: 2 finds the members of deck 11.
    EXPECT_EQ((unitIds(controller->GetUserPartyInfoListByDeckNum(2))), (Ids{"u4", "u5"}));
    ASSERT_EQ(controller->getHelpersByKey().size(), 2u);
    EXPECT_EQ(controller->getHelpersByKey().at(2)->getUserUnitID(), "u5");
    // A multi-party mission stores no active deck.
    controller->SetActiveDeckNum(5);
    // No record for type 101 may appear, whichever number was passed.
    EXPECT_FALSE(UserActualInfoList::shared()->containsKey(101));
    // Party 2 lends its own member u5 as its helper.
    EXPECT_TRUE(controller->IsOverlapMyUnit(0));
}

TEST_F(MissionCheckControllerTest, BoostItemsAreTheItemTypesSummonersInStoreOrderExceptOnTypeTwoOrTheLaboratory) {
    struct Case {
        const char* name;
        int functionType;
        bool laboratory;
        std::vector<int> expect;
    } const cases[] = {
        {"the hero", 1, false, {302, 301}},
        {"the heroine", 2, false, {}},
        {"a laboratory mission", 1, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tv2test::GameWorld::resetAll();
        lay();
        // Starts from an empty item store, so the list holds just the three items laid below.
        UserItemInfoList::shared()->removeAllObjects();
        // The arguments are the item id, its summoner type and the number held. 303 is of type 2
        // and drops out, which leaves 302 and 301 in the order they were stored, not sorted by id.
        boostItem(302, 1, 2);
        boostItem(303, 2, 1);
        boostItem(301, 1, 5);
        int missionId = kPlain;
        if (c.laboratory) {
            // The mission lies in area 601, and it is the row of 600, named by 601, that makes it
            // a laboratory mission. The function type stays 1, so the empty list is due to the
            // area.
            area(600, 5, 0);
            area(601, 100, 600);
            missionId = 9601;
            mission(missionId, 601);
        }
        UserState::shared()->setFunctionType(c.functionType);
        init(missionId);
        std::vector<int> ids;
        for (int i = 0; i < controller->GetBoostItemNum(); ++i) ids.push_back(controller->GetItemIDByBoostItemListIndex(i));
        EXPECT_EQ(ids, c.expect);
        if (!c.expect.empty()) {
            // Index 1 is item 301, of which five are held; the excluded 303 takes up no index.
            EXPECT_EQ(controller->GetHaveNumBoostItemByListIndex(1), 5);
            EXPECT_EQ(controller->GetItemNameByBoostItemListIndex(0), "Boost 302");
            // An index past the end of the two-item list gives 0 instead of reading outside it.
            EXPECT_EQ(controller->GetItemIDByBoostItemListIndex(9), 0);
        }
        controller.reset();
        AutoreleasePool::getInstance()->clear();
    }
}

// Members written straight into the controller's deck: what the checks see.
struct CheckCase {
    const char* name;
    std::vector<Member> members;
    bool seriesAtOne;  // member at order 1 fixed to the series row
    bool guestAtTwo;   // member at order 2 a guest
    bool simpleOk;
    bool overlap;
};

TEST_F(MissionCheckControllerTest, TheDeckChecksOneTable) {
    // Rows one and two differ only in whether the series slot is filled, which decides the simple
    // check. The others are about overlap: a repeated own unit counts, while repeated empty ids or
    // repeated "0" ids are empty slots and do not.
    const CheckCase cases[] = {
        {"an empty series slot", {{0, "u1", 0}, {1, ""}}, true, false, false, false},
        {"a filled series slot", {{0, "u1", 0}, {1, "u2"}}, true, false, true, false},
        {"one own unit in two slots", {{0, "u1", 0}, {2, "u1"}}, false, false, true, true},
        {"two empty ids", {{0, "u1", 0}, {1, ""}, {2, ""}}, false, false, true, false},
        {"two ids 0", {{0, "u1", 0}, {1, "0"}, {2, "0"}}, false, false, true, false},
        {"a guest's id after own units", {{0, "u1", 0}, {2, "x"}, {3, "x"}}, false, true, true, false},
        {"two guests of one id", {{0, "x", 0}, {2, "x"}}, false, true, true, true},
    };
    heroDecks();
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        init(kPlain);
        // The getter returns a const map. Casting that away lets each row put its exact members in
        // place, without the frames and copies that Init would bring in.
        auto& members = const_cast<MissionCheckSceneMstDataController::PartyInfosMap&>(controller->getMembers());
        MissionCheckSceneMstDataController::PartyInfos list;
        for (const Member& m : c.members) {
            // The autorelease pool holds the new member until the list takes it, so no delete is
            // needed here.
            UserPartyInfo* p = autoreleasedIf(new UserPartyInfo(), true);
            p->setUserUnitID(m.unit);
            p->setDispOrder(m.order);
            p->setMemberType(m.type);
            // Ties the member to deck 30, which makes its slot a fixed one. With an empty unit id
            // that slot fails the simple check; with u2 it passes.
            if (c.seriesAtOne && m.order == 1) p->SetConditionedMissionDeckID(30);
            // Only the member at order 2 is marked as a guest. In the sixth row it is the first of
            // the two x, and the pair does not count as overlap. In the last row it comes after
            // the unmarked x at order 0, and the pair does count. The order of the two therefore
            // matters to the check.
            if (c.guestAtTwo && m.order == 2) p->setGuestID("10020");
            list.pushBack(p);
        }
        // Replaces the whole of deck 0, so nothing that Init put there takes part in the checks.
        members[0] = list;
        std::string message;
        EXPECT_EQ(controller->SimpleCheckDeckCondition(0, message), c.simpleOk);
        // The message stays empty when the check passes, so a caller can show it only on failure.
        EXPECT_EQ(message, c.simpleOk ? "" : "Fill the fixed slots");
        EXPECT_EQ(controller->IsOverlapMyUnit(0), c.overlap);
        // A deck the controller does not hold passes both.
        EXPECT_TRUE(controller->SimpleCheckDeckCondition(99, message));
        EXPECT_FALSE(controller->IsOverlapMyUnit(99));
    }
}

TEST_F(MissionCheckControllerTest, AutomaticFillingTakesTheSavedSidesPartyAndKeepsFixedMembersAndTheHelper) {
    // The heroine plays; the hero's party must never join hers.
    heroDecks();
    unit("h1", 10030, 2);
    unit("h2", 10030, 2);
    unit("h3", 10030, 2);
    unit("h4", 10030, 2);
    // The party to fill from. h1 is free to join, h2 stands at order 1, which the series slot
    // already takes, h3 is in the temporary deck already, and h4 is the chosen helper.
    deck(2, 0, {{0, "h1", 0}, {1, "h2"}, {2, "h3"}, {4, "h4"}});
    activeDeck(2, 0);
    // The temporary deck as the player left it: the series slot and h3.
    deck(101, 0, {{2, "h3", 1}});
    activeDeck(101, 0);
    // Type 2 becomes the saved type in Init. Filling has to go by it, since the user state itself
    // reads 101 by then.
    UserState::shared()->setFunctionType(2);
    chosenHelper(1, kMe, "h4");
    init(kCondition);
    const auto before = unitIds(controller->GetUserPartyInfoListByDeckNum(0));
    // Found by its order, because the series frame comes from the mission and not from the deck
    // laid above. The pointer is used again after the fill to look at the same member.
    UserPartyInfo* fixed = nullptr;
    for (UserPartyInfo* m : controller->GetUserPartyInfoListByDeckNum(0))
        if (m->getDispOrder() == 1) fixed = m;
    ASSERT_NE(fixed, nullptr) << "the series frame is added to the deck";
    ASSERT_TRUE(fixed->IsConditionedOfMissionDeckMst());
    // A copy, so a change made to the member by the fill would show in the later comparison.
    const std::string fixedUnit = fixed->getUserUnitID();

    // True reports that the deck changed; here at least h1 joined.
    EXPECT_TRUE(controller->UpdatePartyInfoListForAutoParty(0));
    Ids after;
    std::vector<int> orders;
    for (const UserPartyInfo* m : controller->GetUserPartyInfoListByDeckNum(0)) {
        after.push_back(m->getUserUnitID());
        orders.push_back(m->getDispOrder());
        // The hero's unit ids begin with u and the heroine's with h. An empty id passes too, since
        // substr(0, 1) of an empty string is empty.
        EXPECT_NE(m->getUserUnitID().substr(0, 1), "u") << "a hero's unit joined at order " << m->getDispOrder();
    }
    EXPECT_EQ(fixed->getUserUnitID(), fixedUnit) << "the series member was replaced";
    EXPECT_EQ(std::count(after.begin(), after.end(), "h3"), 1) << "a unit of the deck was added again";
    EXPECT_EQ(std::count(after.begin(), after.end(), "h4"), 0) << "the own helper joined";
    EXPECT_EQ(std::count(after.begin(), after.end(), "h1"), 1);
    // h2 stands at order 1 in the source party, so this shows that the fill put no second member
    // on the fixed slot.
    EXPECT_EQ(std::count(orders.begin(), orders.end(), 1), 1);
    (void)before;
    // Nothing left to take: a second fill changes nothing.
    EXPECT_FALSE(controller->UpdatePartyInfoListForAutoParty(0));
    // An unknown deck number reports no change.
    EXPECT_FALSE(controller->UpdatePartyInfoListForAutoParty(99));
}

TEST_F(MissionCheckControllerTest, AutomaticFillingUnderAFixedLeaderMakesEveryOtherLeaderAMember) {
    // Takes away deck 30 and its terms, so deck 31, whose guest leads from order 0, is the one
    // fixed deck left for the mission.
    MissionDeckMstList::shared()->removeAllObjects();
    MissionTermsMstList::shared()->removeAllObjects();
    fixedDeck(kCondition, 31);
    deckRow(31, 0, 1, 10020, 0);  // a guest leads
    heroDecks();
    // The hero's party in use is led by u2 from order 1.
    deck(1, 2, {{1, "u2", 0}, {2, "u3"}});
    // Has to follow heroDecks, which makes deck 0 the active one. The fill takes the active party,
    // here the one led by u2.
    activeDeck(1, 2);
    deck(101, 0, {}, 1);
    activeDeck(101, 0);
    init(kCondition);
    EXPECT_TRUE(controller->UpdatePartyInfoListForAutoParty(0));
    int leaders = 0;
    for (const UserPartyInfo* m : controller->GetUserPartyInfoListByDeckNum(0)) {
        if (m->isLeader()) {
            ++leaders;
            // The leader must be the fixed guest. u2 comes from a party where it has type 0, so it
            // would be a second leader if its type were carried over unchanged.
            EXPECT_TRUE(m->IsConditionedOfMissionDeckMst()) << m->getUserUnitID() << " still leads";
        }
    }
    EXPECT_EQ(leaders, 1);
    const Ids ids = unitIds(controller->GetUserPartyInfoListByDeckNum(0));
    // Shows that u2 really joined. Without this, a fill that left the old leader out would pass
    // the count of one leader as well.
    EXPECT_NE(std::find(ids.begin(), ids.end(), "u2"), ids.end());
}

}  // namespace
