// The member choice of a mission deck's slot (12112): when the remove
// button shows, what the list offers (the series' units only, the guest
// last, nobody of another party or lent as a helper), the message of an
// empty series list, what a choice changes and which deck edits it queues.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../quest/MissionDeckRecords.h"
#include "UnitListFixture.h"
#include "base/CreateHelpers.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/MissionRequests.h"
#include "rules/GameUtils.h"
#include "scene/SceneUtils.h"
#include "ui/GameLayer.h"
#include "ui/StringLabelList.h"
#include "unit/MissionCheckPartyEditSelectScene.h"

using namespace engine;
using namespace missiondecktest;

namespace {

// Opens the member choice on hand-made records and checks its list, its buttons and what a choice
// leaves behind. SetUp fills the shared lists with missions, a fixed deck, unit rows and the
// player's units; a test adds its decks and helpers and then calls open(), which builds the scene
// and its list without running it. Taps go straight to touchUnitThum() or touchRemoveButton().
// Their results are read from the shared deck list, the mission info, the request queue and
// nextId(). Decks and helpers must be in place before open(), because the list is built there.
constexpr int kMission = 9003;
// The mission with two parties, 41 and 42, used where members of the other party must be left out.
constexpr int kTwoParty = 9004;
constexpr int kBack = 12000;
constexpr int kSeries = 1001;
using Scene12112 = MissionCheckPartyEditSelectScene;
using Ids = std::vector<std::string>;

// An empty screen to return to; the tests look at nothing but its scene id.
class Back : public GameScene {
public:
    void initialize() override {}
    bool isCheckConnectResult() const override { return false; }
};

class MemberChoiceTest : public unittest::UnitListFixture {
protected:
    void SetUp() override {
        unittest::UnitListFixture::SetUp();
        // Comes before the records, as own members are written under this user id.
        UserInfo::shared()->setUserID(kMe);
        // The lines are key and text; the two empty-list texts differ, so a test can tell which
        // condition chose the message.
        TextManager::shared()->addLines({"MISSION_UNIT_PARTY_EDIT_LIST_EMPTY_UNIT_SERIES_CONDITION,No unit of the series",
                                         "MISSION_UNIT_PARTY_EDIT_LIST_EMPTY_UNIT_ID_CONDITION,No such unit",
                                         "PARTY_EDIT_SELECT_TITLE,Choose a member"});
        // Lets the scene build the screen it goes back to, so that nextId() has something to
        // report after a choice.
        SceneUtils::registerGameScene(kBack, [](int) -> GameScene* { return new Back(); });
        dungeon();
        mission(kMission);
        mission(kTwoParty);
        // 9001 gets no fixed deck and no parties, which makes it the mission for plain deck edits.
        mission(9001);
        fixedDeck(kMission, 30);
        // Deck 30 ties three slots: slot 1 to the series of unit 10011, slot 3 to guest 10020 and
        // slot 4 to unit 10030 itself. The members that tests build for these slots must agree
        // with the rows.
        deckRow(30, 1, 5, 10011);
        deckRow(30, 3, 1, 10020);
        deckRow(30, 4, 4, 10030);
        parties(kTwoParty, {41, 42});
        // 10011 and 10012 share the series 1001; the other two units have series of their own and
        // must not appear in a series slot.
        missiondecktest::unitRow(10011, kSeries);
        missiondecktest::unitRow(10012, kSeries, 4);
        missiondecktest::unitRow(10020, 1002);
        missiondecktest::unitRow(10030, 1003);
        // s1 and s2 are of the series, while o1 to o3 are copies of one unit outside it. h1 is
        // that unit too and differs by its last argument alone, so a list without it has filtered
        // on that.
        missiondecktest::unit("s1", 10011);
        missiondecktest::unit("s2", 10012);
        missiondecktest::unit("o1", 10030);
        missiondecktest::unit("o2", 10030);
        missiondecktest::unit("o3", 10030);
        missiondecktest::unit("h1", 10030, 2);
    }
    // The scene goes before the fixture clears the records it was built on.
    void TearDown() override {
        choice.reset();
        unittest::UnitListFixture::TearDown();
    }
    // The slot's member: an own unit, a guest of the row or a condition frame.
    static UserPartyInfo* member(int order, const std::string& unitId, int type = 1, int conditionDeck = 0,
                                 const std::string& guest = "") {
        // Nobody owns the member yet, so it has to be handed to open() before the pool is cleared.
        UserPartyInfo* m = autoreleasedIf(new UserPartyInfo(), true);
        // A guest belongs to no user and is known by its guest id; an own member carries the
        // player's id.
        m->setUserID(guest.empty() ? kMe : "");
        m->setUserUnitID(unitId);
        m->setDispOrder(order);
        m->setMemberType(type);
        // 0 stands for a slot without a condition; the deck number 30 marks the member as fixed by
        // that deck's row.
        m->SetConditionedMissionDeckID(conditionDeck);
        if (!guest.empty()) {
            m->setGuestID(guest);
            m->addFrameFlag(UserPartyInfo::kFrameGuestOrOwnSetUp);
        }
        return m;
    }
    Scene12112* open(int slot, UserPartyInfo* inSlot, int deckType = 101, int missionId = kMission,
                     const Scene12112::InitParam::Helpers& helpers = {}, int deckNumber = 0, int party = 1) {
        Scene12112::InitParam::Members members;
        // Slots 0 to 4 are deck members. Slot 5 is the helper's, so its record travels in the slot
        // pair alone.
        if (inSlot && slot < 5) members[slot] = inSlot;
        Scene12112::InitParam* param = Scene12112::CreateInitParam(kBack, party, deckNumber, deckType, 1, kDungeon,
                                                                   missionId, {slot, inSlot}, members, helpers);
        // A second call in a test replaces the scene of the first, and pointers taken from the old
        // one must not be used after it.
        choice = Scene12112::create(param);
        EXPECT_NE(choice.get(), nullptr);
        // The scene is never run here, so its list has to be built by hand.
        if (choice) choice->createUnitList();
        return choice.get();
    }
    Ids listed() const { return idsOf(choice->getUnitListEntries()); }
    // 0 means that no change of scene was chosen, which is how a test sees that a tap had no
    // effect.
    int nextId() const {
        GameScene* next = choice->getChangecSceneInstance();
        return next ? next->getMySceneID() : 0;
    }

    RefPtr<Scene12112> choice;
};

TEST_F(MemberChoiceTest, TheRemoveButtonOnlyForAMemberThatIsNotLeaderGuestOrConditionFixed) {
    struct Case {
        const char* name;
        UserPartyInfo* (*make)();
        bool shown;
    } const cases[] = {
        {"an own member", [] { return member(2, "o1"); }, true},
        {"the leader", [] { return member(0, "o1", 0); }, false},
        {"a guest", [] { return member(3, "", 1, 30, "10020"); }, false},
        {"a series frame", [] { return member(1, "s1", 1, 30); }, false},
        {"a unit id frame", [] { return member(4, "o1", 1, 30); }, false},
        {"an empty slot", [] { return static_cast<UserPartyInfo*>(nullptr); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserPartyInfo* m = c.make();
        // An empty slot has no record to ask for its order, so slot 2 is used.
        open(m ? m->getDispOrder() : 2, m);
        EXPECT_EQ(choice->IsDispRemoveBtn(), c.shown);
        // The remove button takes the first place in the list and moves the units back by one.
        // Taps by list position must therefore add addFirstListNum() to the index of the unit.
        EXPECT_EQ(choice->addFirstListNum(), c.shown ? 1 : 0);
        EXPECT_EQ(choice->unitListSize(), static_cast<int>(choice->getUnitListEntries().size()) + (c.shown ? 1 : 0));
    }
}

TEST_F(MemberChoiceTest, ASeriesSlotListsOnlyTheSeriesUnitsAndWithNoneShowsTheMessageCentred) {
    // s1 sits in the deck and so drops out of its own slot's list; of the series only s2 is left.
    deck(101, 0, {{0, "o1", 0}, {1, "s1"}}, 1);
    activeDeck(101, 0);
    const Scene12112::InitParam::Helpers partyOne = {{1, nullptr}};
    open(1, member(1, "s1", 1, 30), 101, kMission, partyOne);
    EXPECT_TRUE(choice->IsOffsetUpLayout());
    EXPECT_FALSE(choice->IsAddGuestUnit());
    EXPECT_EQ(listed(), (Ids{"s2"})) << "s1 plays in the deck already";
    EXPECT_TRUE(choice->getEmptyMessage().empty());
    EXPECT_EQ(choice->getEmptyMessageLabel(), nullptr);

    // A unit id frame lists that unit's copies only.
    open(4, member(4, "o1", 1, 30), 101, kMission, partyOne);
    // Slot 4 asks for unit 10030 and o1 leads the deck already, which leaves o2 and o3. They are
    // sorted because their order is not what is checked.
    Ids copies = listed();
    std::sort(copies.begin(), copies.end());
    EXPECT_EQ(copies, (Ids{"o2", "o3"}));

    // Turns the last free series unit into 10030. With s1 still in the deck the series list
    // becomes empty, and the message must be the one for a series, not for a unit id.
    UserUnitInfoList::shared()->getObjectWithUserUnitID("s2")->setUnitID(10030);
    open(1, member(1, "s1", 1, 30), 101, kMission, partyOne);
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(choice->getEmptyMessage(), "No unit of the series");
    StringLabelList* label = choice->getEmptyMessageLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent(), tv2test::GameWorld::layer(Scene12112::MESSAGE_LAYER));
}

TEST_F(MemberChoiceTest, AGuestSlotOffersTheGuestLast) {
    open(3, member(3, "", 1, 30, "10020"));
    ASSERT_TRUE(choice->IsAddGuestUnit());
    const auto& units = choice->getUnitListEntries();
    // Two entries at least, so that there is an own unit ahead of the guest for the loop below.
    ASSERT_GE(units.size(), 2u);
    UserUnitInfo* last = units.back();
    EXPECT_NE(last->getDeckFlags() & UserUnitInfo::kDeckGivenByRow, 0);
    EXPECT_EQ(last->getUnitID(), 10020);
    // Adding 1 to i leaves out the last entry, the guest, without subtracting from an unsigned
    // size.
    for (size_t i = 0; i + 1 < units.size(); ++i) EXPECT_EQ(units.at(i)->getDeckFlags() & UserUnitInfo::kDeckGivenByRow, 0);
}

TEST_F(MemberChoiceTest, TheSidesUnitsOnlyAndNobodyOfAnotherPartyOrLentAsAHelper) {
    // Two parties: party 2's members are excluded, and the own unit party 1 lends.
    deck(101, 0, {{0, "o1", 0}}, 1);
    deck(101, 10, {{0, "o2", 0}}, 2);
    // Party 1 borrows the player's own o3. The choice is recorded in the mission info and also
    // passed in through the helpers below.
    chosenHelper(1, kMe, "o3");
    Scene12112::InitParam::Helpers helpers;
    helpers[1] = GameUtils::CreateReinforcementInfo(kTwoParty, kMe, "o3", 1);
    helpers[2] = nullptr;
    open(2, nullptr, 101, kTwoParty, helpers);
    const Ids ids = listed();
    EXPECT_EQ(choice->getPartyIndexes(), (std::vector<int>{1, 2}));
    // Each is missing for a reason of its own: o1 leads party 1's deck, o2 plays for party 2, o3
    // is lent as a helper and h1 is of the other kind.
    for (const char* gone : {"o1", "o2", "o3", "h1"})
        EXPECT_EQ(std::count(ids.begin(), ids.end(), gone), 0) << gone << " offered";
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "s1"), 1);
    const auto& excluded = choice->getExclusions();
    EXPECT_NE(std::find(excluded.begin(), excluded.end(), "o2"), excluded.end());
    EXPECT_NE(std::find(excluded.begin(), excluded.end(), "o3"), excluded.end());
}

TEST_F(MemberChoiceTest, AnExcludedUnitsTapDoesNothing) {
    deck(101, 0, {{0, "o1", 0}}, 1);
    deck(101, 10, {{0, "o2", 0}}, 2);
    open(2, nullptr, 101, kTwoParty);
    // Put the excluded unit on the list as a stale list would hold it.
    const_cast<UnitListBaseScene::Units&>(choice->getUnitListEntries()).pushBack(
        UserUnitInfoList::shared()->getObjectWithUserUnitID("o2"));
    // The unit was pushed to the back, so it has the last index.
    const int index = static_cast<int>(choice->getUnitListEntries().size()) - 1;
    choice->touchUnitThum(index + choice->addFirstListNum());
    EXPECT_EQ(nextId(), 0);
    // Slot 2 must still be empty: the tap has to check the exclusions itself and not rely on the
    // list being right.
    EXPECT_EQ(UserPartyDeckList::shared()->getObject(101, 0, 1)->getObjectWithOrder(2), nullptr);
}

TEST_F(MemberChoiceTest, TheHelperSlotChangesOnlyTheRunsHelper) {
    deck(1, 0, {{0, "o1", 0}, {1, "o2"}});
    activeDeck(1, 0);
    // The deck in the form it is sent to the server, kept to show that choosing a helper leaves it
    // as it was.
    const std::string before = UserPartyDeckList::shared()->getObject(1, 0, 1)->MakeMemberTextForSendServer();
    open(5, nullptr, 1);
    const Ids ids = listed();
    const auto at = std::find(ids.begin(), ids.end(), "o3");
    ASSERT_NE(at, ids.end());
    // The tap takes a place in the list, so the unit's index is shifted by the remove button if
    // there is one.
    choice->touchUnitThum(static_cast<int>(at - ids.begin()) + choice->addFirstListNum());
    EXPECT_EQ(UserMissionInfo::shared()->getReinUserID(1), kMe);
    EXPECT_EQ(UserMissionInfo::shared()->getReinUserUnitID(1), "o3");
    EXPECT_EQ(UserPartyDeckList::shared()->getObject(1, 0, 1)->MakeMemberTextForSendServer(), before);
    // The helper is kept in the mission info for this run, so nothing is queued for the server.
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 0);
    EXPECT_EQ(nextId(), kBack);
}

TEST_F(MemberChoiceTest, ATemporaryDeckQueuesNothingAnOrdinaryDeckOneDeckEditForItsNumber) {
    struct Case {
        int deckType;
        int requests;
    } const cases[] = {{101, 0}, {1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deckType);
        // Both passes use the same shared lists; without clearing them the second would count the
        // requests and find the deck of the first.
        ConnectRequestList::shared()->removeAllObjects();
        UserPartyDeckList::shared()->removeAllObjects();
        deck(c.deckType, 2, {{0, "o1", 0}, {1, "o2"}}, 1);
        // The first 2 is the slot and the last one the deck number, which must match the deck made
        // above.
        open(2, nullptr, c.deckType, 9001, {}, 2);
        const Ids ids = listed();
        const auto at = std::find(ids.begin(), ids.end(), "o3");
        ASSERT_NE(at, ids.end());
        choice->touchUnitThum(static_cast<int>(at - ids.begin()) + choice->addFirstListNum());
        UserPartyDeck* d = UserPartyDeckList::shared()->getObject(c.deckType, 2, 1);
        ASSERT_NE(d->getObjectWithOrder(2), nullptr);
        EXPECT_EQ(d->getObjectWithOrder(2)->getUserUnitID(), "o3");
        // Both deck types take o3 into slot 2 in memory; type 101 queues nothing and type 1 queues
        // one edit.
        ASSERT_EQ(ConnectRequestList::shared()->getCount(), c.requests);
        if (c.requests) {
            auto* edit = dynamic_cast<DeckEditRequest*>(ConnectRequestList::shared()->getObject(0));
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->getDeckType(), 1);
            EXPECT_EQ(edit->getValue(), 2);
        }
    }
}

TEST_F(MemberChoiceTest, TheRemoveButtonTakesAMemberOutButNeverTheLeader) {
    deck(1, 0, {{0, "o1", 0}, {2, "o2"}});
    open(2, member(2, "o2"), 1, 9001);
    ASSERT_TRUE(choice->IsDispRemoveBtn());
    // Empties slot 2, queues one deck edit and goes back, in the same way as choosing a unit does.
    choice->touchRemoveButton();
    EXPECT_EQ(UserPartyDeckList::shared()->getObject(1, 0, 1)->getObjectWithOrder(2), nullptr);
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 1);
    EXPECT_EQ(nextId(), kBack);

    open(0, member(0, "o1", 0), 1, 9001);
    EXPECT_FALSE(choice->IsDispRemoveBtn());
    // Called although the button is not shown, so the handler itself has to refuse the leader.
    choice->touchRemoveButton();
    ASSERT_NE(UserPartyDeckList::shared()->getObject(1, 0, 1)->getObjectWithOrder(0), nullptr);

    // In slot 5 the same button acts on the helper instead of the deck: both the user id and the
    // unit id must be cleared.
    chosenHelper(1, kMe, "o3");
    open(5, member(5, "o3"), 1, 9001);
    choice->touchRemoveButton();
    EXPECT_EQ(UserMissionInfo::shared()->getReinUserUnitID(1), "");
    EXPECT_EQ(UserMissionInfo::shared()->getReinUserID(1), "");
}

}  // namespace
