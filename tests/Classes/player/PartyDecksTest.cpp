/*
 * Checks the player's party decks on a small set of master rows, units and arms: reading and
 * writing the member text, sorting, numbering decks by kind and party, editing frames, and fitting
 * parties to a mission's deck rows. The state lives in shared singletons (master lists, the
 * player's units, decks, the active deck numbers and the current function type), so a test fills
 * them first and then calls the code on them. A frame is tied to a deck row by its deck ID plus
 * its display order. The later tests join the steps: a mission's terms pick a deck, copied members
 * are fitted to its rows, and the result is compared as frames of type, order, unit ID and guest
 * ID.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "ArmsRecords.h"
#include "GameWorld.h"
#include "PartyFrames.h"
#include "base/AutoreleasePool.h"
#include "master/AreaMst.h"
#include "master/MissionDeckMst.h"
#include "master/MissionMst.h"
#include "master/UnitMst.h"
#include "player/UserActualInfo.h"
#include "player/UserInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserPartyInfoList.h"
#include "player/UserState.h"
#include "player/UserUnitInfoList.h"

namespace {

using tv2test::Frame;
using tv2test::framesOf;

// Unit rows 100 and 101 (series 7, rarity 3), 102 (series 7, rarity 5),
// 200 (series 8) and the guest 5001; the player "p1" with summoner 1's
// arms for function type 1 (summoner 2 has none).
class PartyDecks : public tv2test::GameTestFixture {
protected:
    // The base fixture is set up before the shared lists are filled. Function type 1 matters
    // twice: deck lookups that name no kind go by it, and summoner 1's arms are entered for it.
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        UserInfo::shared()->setUserID("p1");
        UserState::shared()->setFunctionType(1);
        for (auto [id, series, rare] : {std::tuple{100, 7, 3}, {101, 7, 3}, {102, 7, 5}, {200, 8, 3}, {5001, 50, 3}}) {
            // The new row is not released here: the list takes over the reference, as the other
            // lists filled by these helpers do.
            auto* row = new UnitMst();
            row->setUnitID(id);
            row->setSeriesID(series);
            row->setRare(rare);
            row->setMaxLv(80);
            UnitMstList::shared()->addObject(row);
        }
        // Arms row 900, the player's copy "a900" and the entry for summoner 1 together make that
        // summoner one the player has. Summoner 2 gets no entry, which the summoner frames rely
        // on.
        tv2test::addArmsRow({900, 1, 0, 0, {}, {}, {}, {}});
        tv2test::addUserArms("a900", 900, 1);
        tv2test::addSummonerEntry(1, 1, "a900");
    }
    // The pool is emptied before the base fixture is torn down, so units a test has autoreleased
    // are let go first.
    void TearDown() override {
        engine::AutoreleasePool::getInstance()->clear();
        tv2test::GameTestFixture::TearDown();
    }

    // Puts the unit into the player's shared list and returns a borrowed pointer. Units differ by
    // ID, unit row and level; the level decides which of two copies counts as the best.
    static UserUnitInfo* own(const std::string& id, int unitID, int level = 1) {
        auto* u = new UserUnitInfo();
        u->setUserUnitID(id);
        u->setUnitID(unitID);
        u->setUnitLv(level);
        UserUnitInfoList::shared()->addObject(u);
        return u;
    }
    // A new member (the caller hands it to a list, which takes it over).
    static UserPartyInfo* member(int type, int order, const std::string& userUnitID, const std::string& guestID = "",
                                 int deckID = 0, unsigned flags = 0) {
        // The member starts with one reference. Adding it to a deck hands that over, adoptRef
        // takes it for a lone frame, and a RefVector keeps a reference of its own, so there the
        // caller must release after pushBack.
        auto* m = new UserPartyInfo();
        m->setMemberType(type);
        m->setDispOrder(order);
        m->setUserUnitID(userUnitID);
        m->setGuestID(guestID);
        m->SetConditionedMissionDeckID(deckID);
        m->setFrameFlags(flags);
        return m;
    }
    // Members go in as listed, without sorting, so list index and display order can differ;
    // several tests depend on that. The party matters only for kinds kept per party.
    static UserPartyDeck* deck(int kind, int number, std::initializer_list<UserPartyInfo*> members, int party = 1,
                               const std::string& name = "") {
        auto* d = new UserPartyDeck();
        d->setFunctionType(kind);
        d->setDeckNo(number);
        d->setDeckName(name);
        for (UserPartyInfo* m : members) d->addObject(m);
        UserPartyDeckList::shared()->addObject(d, party);
        return d;
    }
    // The row applies to the frame whose display order equals the position. A role of 0 makes a
    // leader (member type 0) and 1 an ordinary member. What unitID means depends on the condition:
    // a unit, a guest, a member of a series or a summoner number.
    static MissionDeckMst* row(int deckID, int position, int condition, int unitID, int role = 1) {
        auto* r = new MissionDeckMst();
        r->setDeckID(deckID);
        r->setPositionNo(position);
        r->setRole(role);
        r->setConditionType(condition);
        r->setUnitID(unitID);
        MissionDeckMstList::shared()->addObject(r);
        return r;
    }
    // An area that already has a row keeps its first display type, so missions sharing an area
    // must pass the same one.
    static void mission(int missionID, int areaID, int dispType) {
        auto* m = new MissionMst();
        m->setMissionID(missionID);
        m->setAreaID(areaID);
        MissionMstList::shared()->addObject(m);
        if (dispType < 0 || AreaMstList::shared()->getObject(areaID)) return;  // below 0: no area row
        auto* a = new AreaMst();
        a->setAreaID(areaID);
        a->setDispType(dispType);
        AreaMstList::shared()->addObject(a);
    }
    // The mission's party (deckNo of the terms) fights with the deck's rows.
    static void party(int missionID, int partyIndex, int deckID) {
        // Without such terms a mission has no party for the fitting to work on. Two terms for one
        // mission make it a two-party mission.
        auto* t = new MissionDeckTermsMst();
        t->setMissionID(missionID);
        t->setDeckNo(partyIndex);
        t->setDeckID(deckID);
        MissionDeckTermsMstList::shared()->addMissionDeckTermsMst(t);
    }
    // Keeps the list's order, so a comparison checks the sequence of the decks as well as their
    // numbers.
    static std::vector<int> numbersOf(const UserPartyDeckList::Decks& decks) {
        std::vector<int> out;
        for (const UserPartyDeck* d : decks) out.push_back(d->getDeckNo());
        return out;
    }
    static UserPartyDeckList* decks() { return UserPartyDeckList::shared(); }
};

// --- the member text ------------------------------------------------------------

TEST_F(PartyDecks, TheMemberTextNamesOwnUnitsAndGuestsAndSkipsIncompleteEntries) {
    // An entry is type:order:unit, with commas between entries. The third part is split at "_": a
    // first piece "N" makes the second piece a guest ID, otherwise the first piece is the unit ID.
    // An entry lacking a part or a numeric type and order is skipped alone, and those after it are
    // still read: "1:3:N,0:0:9" gives just unit 9. A negative type such as -1 passes as a number.
    struct Case {
        const char* text;
        std::vector<Frame> frames;
    } const cases[] = {
        {"0:0:1234,1:1:N_5001,2:2", {{0, 0, "1234", ""}, {1, 1, "", "5001"}}},
        {"1:2:N_77", {{1, 2, "", "77"}}},
        {"1:2:u555", {{1, 2, "u555", ""}}},
        {"0:4:12_x", {{0, 4, "12", ""}}},  // not "N": the first part is the unit
        {"1:2", {}},
        {"1:2:N", {}},   // a guest entry naming no guest
        {"1:2:N_", {}},
        {"1:3:N,0:0:9", {{0, 0, "9", ""}}},
        {"", {}},
        // No unit id, or no numbers where the type and order go: no blank leader.
        {"::", {}},
        {":::", {}},
        {"a:b:c", {}},
        {"1:2:", {}},
        {"0:0:,1:1:501", {{1, 1, "501", ""}}},
        {"x:1:501,1:y:502,-1:3:503", {{-1, 3, "503", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::RefVector<UserPartyInfo> members;
        UserPartyInfo::MakePartyInfoListFromMemberText(c.text, members);
        EXPECT_EQ(framesOf(members), c.frames);
        for (const UserPartyInfo* m : members) EXPECT_EQ(m->getReferenceCount(), 1u);  // only the list's
    }
}

TEST_F(PartyDecks, TheSentTextLeavesOutClosedFriendAndEmptyUnitFrames) {
    row(40, 5, 2, 0);    // the friend frame
    row(40, 3, 4, 100);  // a unit frame
    own("a", 100);
    // The output starts as "untouched", so the expected text shows whether a frame wrote anything.
    // A left-out frame must leave the string as it was, without even writing the prefix. The
    // friend frame is left out although it holds unit "7".
    struct Case {
        const char* form;
        UserPartyInfo* frame;
        const char* prefix;
        const char* text;
    } const cases[] = {
        {"own leader", member(0, 0, "1234"), "", "0:0:1234"},
        {"guest after another", member(1, 1, "", "5001"), ",", ",1:1:N_5001"},
        {"summoner", member(1, 2, "-2"), "", "1:2:-2"},
        {"closed", member(1, 2, "", "", 0, UserPartyInfo::kFrameClosed), "", "untouched"},
        {"friend frame", member(1, 5, "7", "", 40), "", "untouched"},
        {"unit frame without its unit", member(1, 3, "", "", 40), "", "untouched"},
        {"unit frame with its unit", member(1, 3, "a", "", 40), "", "1:3:a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        // No deck takes this member over, so the smart pointer adopts the reference it was made
        // with and frees it at the end of the pass.
        const engine::RefPtr<UserPartyInfo> frame = engine::adoptRef(c.frame);
        std::string out = "untouched";
        frame->MakeStringOfPUnitInfoForSendServer(out, c.prefix);
        EXPECT_EQ(out, c.text);
    }
    // The closed frame stands first on purpose: a comma chosen by list index would put one before
    // "0:1:7". The guest's index and display order are both 2, so the "2" in "2_9" fits either.
    UserPartyDeck* d = deck(1, 0, {member(1, 0, "", "", 0, UserPartyInfo::kFrameClosed), member(0, 1, "7"),
                                   member(1, 2, "", "9")});
    EXPECT_EQ(d->MakeMemberTextForSendServer(), "0:1:7,1:2:N_9");  // no comma before the first written
    EXPECT_EQ(d->getObject(2)->getGuestIDOfBattleUnit(), "2_9");
}

// --- sorts ---------------------------------------------------------------------

TEST_F(PartyDecks, EachSortPutsTheLeaderFirstByItsOwnKey) {
    // The keys fit a base plus the display order: 0 for the leader, 10 for an own unit, 100 for a
    // guest and 1000 for guest "-1". So the leader at order 2 gets 2 and still comes before the
    // own unit at order 0, which gets 10.
    UserPartyDeck* campaign = deck(1, 0, {member(1, 3, "", "-1"), member(1, 0, "11"), member(1, 1, "", "7"),
                                          member(0, 2, "10")});
    campaign->campaignSort();  // keys 1003, 10, 101, 2
    EXPECT_EQ(framesOf(*campaign), (std::vector<Frame>{{0, 2, "10", ""}, {1, 0, "11", ""}, {1, 1, "", "7"},
                                                       {1, 3, "", "-1"}}));
    // The plain sort puts the leader first even from display order 4, then the rest by display
    // order: 4, 1, 3.
    UserPartyDeck* plain = deck(1, 1, {member(1, 3, "13"), member(0, 4, "14"), member(1, 1, "11")});
    plain->sort();
    EXPECT_EQ(framesOf(*plain), (std::vector<Frame>{{0, 4, "14", ""}, {1, 1, "11", ""}, {1, 3, "13", ""}}));
    UserPartyDeck* trial = deck(1, 2, {member(1, 4, "14"), member(1, 1, "11"), member(0, 3, "13"), member(1, 2, "12")});
    trial->trialSort();  // the others keep their order whatever their display orders
    EXPECT_EQ(framesOf(*trial), (std::vector<Frame>{{0, 3, "13", ""}, {1, 4, "14", ""}, {1, 1, "11", ""},
                                                    {1, 2, "12", ""}}));
}

TEST_F(PartyDecks, EqualSortKeysKeepTheirOrderOnEveryRun) {
    // A malformed deck: every member at one display order.
    UserPartyDeck* d = deck(1, 0, {});
    // Multiplying by 37, which shares no factor with 64, gives 64 different IDs in a scrambled
    // sequence: 0, 37, 10, 47 and so on. A sort that fell back on the ID would change it. The long
    // list also matters, as an unstable sort can leave a short one in order by chance.
    std::vector<std::string> order;
    for (int i = 0; i < 64; ++i) {
        order.push_back(std::to_string((i * 37) % 64));
        d->addObject(member(1, 2, order.back()));
    }
    // The second sort runs on what the first one left, so both have to keep the insertion order
    // for the last comparison to hold.
    for (void (BasePartyInfoList::*sorting)() : {&BasePartyInfoList::sort, &BasePartyInfoList::campaignSort}) {
        (d->*sorting)();
        std::vector<std::string> ids;
        for (const UserPartyInfo* m : *d) ids.push_back(m->getUserUnitID());
        EXPECT_EQ(ids, order);
    }
}

// --- decks by kind and party ----------------------------------------------------------

TEST_F(PartyDecks, OrdinaryKindsAreOnePartyAndTemporaryDecksAreKeptPerParty) {
    // For kind 1 the party argument is ignored on adding and on reading. Comparing data() shows
    // that both reads see one and the same array, not two equal ones, and party 7 finds the deck
    // as well.
    deck(1, 0, {member(0, 0, "a")});
    deck(1, 1, {}, 2);  // an ordinary kind goes to party 1 whatever is asked
    const UserPartyDeckList::Decks one = decks()->getDeckList(1, 1);
    const UserPartyDeckList::Decks two = decks()->getDeckList(1, 2);
    EXPECT_EQ(one.data(), two.data());
    EXPECT_EQ(numbersOf(one), (std::vector<int>{0, 1}));
    EXPECT_EQ(decks()->getObject(1, 1, 7), one.at(1));

    // The order of these three checks matters: GetPartyArray only looks and gives null for a party
    // without an array, while getDeckList creates the array. Swapping the first two would make the
    // null check fail.
    EXPECT_EQ(decks()->GetPartyArray(101, 2), nullptr);
    EXPECT_TRUE(decks()->getDeckList(101, 2).empty());
    ASSERT_NE(decks()->GetPartyArray(101, 2), nullptr);  // created empty by the read
    // Deck 13 belongs to party 2, so asking for number 13 under party 1 finds nothing. Unit
    // lookups keep the same split for kind 101, whereas kind 1 finds "a" even when asked for party
    // 3.
    deck(101, 13, {member(0, 0, "b")}, 2);
    EXPECT_EQ(numbersOf(decks()->getDeckList(101, 2)), (std::vector<int>{13}));
    EXPECT_TRUE(decks()->getDeckList(101, 1).empty());
    EXPECT_EQ(decks()->getObject(101, 13, 1), nullptr);
    EXPECT_TRUE(decks()->isDeckUnit(101, "b", 2));
    EXPECT_FALSE(decks()->isDeckUnit(101, "b", 1));
    EXPECT_TRUE(decks()->isDeckUnit(1, "a", 3));
}

TEST_F(PartyDecks, TemporaryDeckNumbersGiveTheirPartyBack) {
    // The cases fit number = (party - 1) * 10 + n, ten numbers to a party: n 3 in party 2 gives
    // 13, and 13 / 10 + 1 gives party 2 back. Party 0 leaves n as it is, so 3 would come back as
    // party 1; that case is therefore not reversed.
    struct Case {
        int n, party, number;
    } const cases[] = {{3, 2, 13}, {3, 0, 3}, {0, 1, 0}, {9, 1, 9}, {0, 3, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(UserPartyDeckList::GetDeckNumOfTemporaryType(c.n, c.party), c.number);
        if (c.party > 0) {
            EXPECT_EQ(UserPartyDeckList::GetPartyIndexOfTemporaryTypeByDeckNum(c.number), c.party);
        }
    }
}

TEST_F(PartyDecks, DeckRangesStartWhereEachKindNumbersItsDecks) {
    // Kind 101 gets decks in two parties so that one party's range can be told from the other's.
    // The story decks start at 30, away from zero, to show that their start is not a fixed 0.
    deck(1, 0, {});
    deck(1, 1, {});
    deck(100, 30, {});
    deck(100, 31, {});
    deck(101, 10, {}, 2);
    deck(101, 11, {}, 2);
    deck(101, 0, {}, 1);
    // The end is one past the last deck: decks 0 and 1 give 2, decks 10 and 11 give 12. Ordinary
    // decks ignore the asked number 99. A story range starts at the asked number and ends at 31
    // although deck 31 exists, so it spans deck 30 alone. A kind without decks gives the empty
    // range 0 to 0.
    struct Case {
        const char* form;
        int kind, deckNo, party, start, end;
    } const cases[] = {
        {"ordinary", 1, 99, 2, 0, 2},
        {"story from its number", 100, 30, 1, 30, 31},
        {"temporary of party 2", 101, 0, 2, 10, 12},
        {"temporary of party 1", 101, 0, 1, 0, 1},
        {"a kind without decks", 2, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        // Starting from -1, a value no case expects, shows that both outputs are written even for
        // the empty range.
        int start = -1;
        int end = -1;
        EXPECT_EQ(decks()->MakeStartAndEndDeckNumber(c.kind, c.deckNo, start, end, c.party), c.end);
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(end, c.end);
    }
    UserPartyDeckList::Decks listed;
    decks()->MakePartyDeckList(listed, 101, 2, 0);
    EXPECT_EQ(numbersOf(listed), (std::vector<int>{10, 11}));
    // These lookups name no kind and go by the current function type, still 1 here. An index past
    // the end gives null. After the switch to 100 the same list object answers for the story
    // decks, where number 31 exists.
    EXPECT_EQ(decks()->getObjectAtIndex(1)->getDeckNo(), 1);
    EXPECT_EQ(decks()->getObjectAtIndex(2), nullptr);
    UserState::shared()->setFunctionType(100);
    EXPECT_EQ(decks()->getCount(), 2);
    EXPECT_EQ(decks()->getObject(31)->getDeckNo(), 31);
}

// --- editing -----------------------------------------------------------------------

TEST_F(PartyDecks, TheLeadersUnitCannotBeTakenOut) {
    // A refusal shows in the return value, and an empty ID is refused too, so it cannot take out a
    // guest or blank frame whose unit ID is also empty.
    UserPartyDeck* d = deck(1, 0, {member(0, 0, "10"), member(1, 1, "11")});
    EXPECT_FALSE(d->removeObjectWithUserUnitID("10"));
    EXPECT_EQ(d->getLeaderUserUnitID(), "10");
    EXPECT_FALSE(d->removeObjectWithUserUnitID(""));
    EXPECT_TRUE(d->removeObjectWithUserUnitID("11"));
    EXPECT_EQ(framesOf(*d), (std::vector<Frame>{{0, 0, "10", ""}}));
}

TEST_F(PartyDecks, LookupsAddsAndReplacements) {
    // The leader stands at index 1, so the checks show that lookups go by member type and display
    // order and not by index. An empty ID is not found although the guest member's unit ID is
    // empty.
    UserPartyDeck* d = deck(1, 0, {member(1, 1, "11"), member(0, 0, "-1"), member(1, 2, "", "5001")});
    own("11", 100);
    EXPECT_EQ(d->getObjectWithType(1, 2)->getGuestID(), "5001");
    EXPECT_EQ(d->getObjectWithType(0, 2), nullptr);
    EXPECT_EQ(d->getObjectWithOrder(1)->getUserUnitID(), "11");
    EXPECT_TRUE(d->exist("11"));
    EXPECT_FALSE(d->exist(""));
    EXPECT_EQ(d->getLeaderInfo(), d->getObject(1));
    EXPECT_EQ(d->getLeaderUserUnitInfo(), nullptr);  // a summoner leads
    // With the types exchanged, "11" leads from display order 1. It is a unit in the player's
    // list, so the leader now resolves to unit info, which the summoner "-1" did not.
    d->getObject(1)->setMemberType(1);
    d->getObject(0)->setMemberType(0);
    EXPECT_EQ(d->getLeaderUserUnitInfo()->getUserUnitID(), "11");

    // setObject takes the unit ID, then type and order, and fills in the player's ID by itself.
    // The frames below show that the forced replacement drops the old member and appends the new
    // one: "14" ends up last, not where the guest stood.
    d->setObject("12", 1, 3);
    EXPECT_EQ(d->getObjectWithOrder(3)->getUserID(), "p1");
    d->replaceObject(member(1, 3, "13"));
    d->replaceForceObject(member(0, 2, "14"));  // the guest at 2 goes, whatever its type
    d->removeObject(1, 1);                       // none of that type at 1: nothing
    EXPECT_EQ(framesOf(*d), (std::vector<Frame>{{0, 1, "11", ""}, {1, 0, "-1", ""}, {1, 3, "13", ""},
                                                {0, 2, "14", ""}}));
    // "13" goes from order 3 to 0 and the summoner from 0 to 3, so the two trade places and no
    // frame is lost. The frame at index 1 keeps order 0 but now holds "13".
    d->changeObjectForNewTrial("13", 0);
    EXPECT_EQ(d->getObjectWithOrder(0)->getUserUnitID(), "13");
    EXPECT_EQ(d->getObjectWithOrder(3)->getUserUnitID(), "-1");
    // The copied list holds its own references. Removing order 0 shrinks the deck to 3, while the
    // copy keeps 4 members and "13" stays valid.
    const BasePartyInfoList::Members copy = d->getInfoList();
    d->removeObjectWithOrder(0);
    EXPECT_EQ(d->getCount(), 3);
    EXPECT_EQ(copy.size(), 4u);
    EXPECT_EQ(copy.at(1)->getUserUnitID(), "13");  // still held by the copy
}

TEST_F(PartyDecks, PuttingAUnitIntoAFrame) {
    own("a", 100);
    own("b", 100);
    own("c", 200);
    // A unit built from a deck row stands for guest 5001 and is not in the player's list. The
    // smart pointer must outlive the cases, as rowUnit is a bare pointer to the same object.
    const engine::RefPtr<UserUnitInfo> given = engine::adoptRef(new UserUnitInfo(row(40, 0, 1, 5001)));
    given->setDeckFlags(UserUnitInfo::kDeckGivenByRow);
    const UserUnitInfo* rowUnit = given.get();
    // The member type travels with the unit. In the exchange "b" goes to order 0 as an ordinary
    // member and "a" stays the leader at order 1. Moving onto a guest removes the guest, so two
    // members become one. A unit new to the deck takes the type of the member it replaces, or
    // leads if the deck is empty. A deck row's unit is entered by guest ID.
    struct Case {
        const char* form;
        std::vector<std::tuple<int, int, std::string, std::string>> before;
        const UserUnitInfo* unit;
        int order;
        std::vector<Frame> after;
    } const cases[] = {
        {"into an empty deck: the leader", {}, UserUnitInfoList::shared()->getListObjectWithUserUnitID("a"), 2,
         {{0, 2, "a", ""}}},
        {"moved to an empty frame", {{0, 0, "a", ""}, {1, 1, "b", ""}},
         UserUnitInfoList::shared()->getListObjectWithUserUnitID("b"), 3, {{0, 0, "a", ""}, {1, 3, "b", ""}}},
        {"exchanged", {{0, 0, "a", ""}, {1, 1, "b", ""}}, UserUnitInfoList::shared()->getListObjectWithUserUnitID("b"),
         0, {{1, 0, "b", ""}, {0, 1, "a", ""}}},
        {"over a guest", {{0, 0, "a", ""}, {1, 1, "", "7"}}, UserUnitInfoList::shared()->getListObjectWithUserUnitID("a"),
         1, {{0, 1, "a", ""}}},
        {"a new unit over a member", {{1, 1, "a", ""}}, UserUnitInfoList::shared()->getListObjectWithUserUnitID("c"), 1,
         {{1, 1, "c", ""}}},
        {"a deck row's unit", {{0, 0, "a", ""}}, rowUnit, 1, {{0, 0, "a", ""}, {1, 1, "", "5001"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        engine::RefPtr<UserPartyDeck> d = engine::adoptRef(new UserPartyDeck());
        for (const auto& [type, order, id, guest] : c.before) d->addObject(member(type, order, id, guest));
        d->ChangeObjectWithUserUnitInfo(c.unit, c.order);
        EXPECT_EQ(framesOf(*d), c.after);
        const UserPartyInfo* frame = d->getObjectWithOrder(c.order);
        ASSERT_NE(frame, nullptr);
        // This flag has an effect later: when a guest-or-own row is applied, a frame set by hand
        // keeps its own unit instead of getting the guest.
        EXPECT_TRUE(frame->hasFrameFlag(UserPartyInfo::kFrameSetByHand));
    }
    // changeObject finds the player's unit; an unknown id changes nothing.
    UserPartyDeck* d = deck(1, 0, {member(0, 0, "a")});
    // The deck must still have one member after the unknown ID, so a failed lookup leaves no blank
    // frame behind.
    d->changeObject("zz", 1);
    EXPECT_EQ(d->getCount(), 1);
    d->changeObject("c", 1);
    EXPECT_EQ(framesOf(*d), (std::vector<Frame>{{0, 0, "a", ""}, {1, 1, "c", ""}}));
}

TEST_F(PartyDecks, TheLeaderFramesConditions) {
    row(41, 0, 1, 5001, 0);
    // The lead is settled only if a leader is tied to a deck and holds no unit ID; that one stays
    // and the other leaders become ordinary members, so types 0, 0, 0 turn into 1, 0, 1. Without
    // such a leader nothing changes, even with two leaders. The boolean is false only in the case
    // where the sole leader is tied to a deck and has no unit.
    struct Case {
        const char* form;
        std::vector<std::tuple<int, std::string, int>> before;  // type, user unit id, deck id
        std::vector<int> typesAfter;
        bool leaderOutsideConditions;
    } const cases[] = {
        {"a guest leader keeps the lead", {{0, "a", 0}, {0, "", 41}, {0, "", 0}}, {1, 0, 1}, true},
        {"every leader has a unit", {{0, "a", 0}, {0, "b", 41}}, {0, 0}, true},
        {"only a conditioned leader without a unit", {{0, "", 41}, {1, "a", 0}}, {0, 1}, false},
        {"a conditioned leader with a unit", {{0, "b", 41}}, {0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        engine::RefPtr<UserPartyDeck> d = engine::adoptRef(new UserPartyDeck());
        int order = 0;
        for (const auto& [type, id, deckID] : c.before) d->addObject(member(type, order++, id, "", deckID));
        // The query has to come before the update, which rewrites the member types the query
        // reads.
        EXPECT_EQ(d->IsExistLeaderExcludeLeaderOnDeckCondition(), c.leaderOutsideConditions);
        d->UpdateLeaderConsideringConditions();
        std::vector<int> types;
        for (const UserPartyInfo* m : *d) types.push_back(m->getMemberType());
        EXPECT_EQ(types, c.typesAfter);
    }
}

// --- frames under deck rows -------------------------------------------------------------

TEST_F(PartyDecks, AFrameIsSetUpFromItsRow) {
    // "a" and "b" are the same unit at levels 5 and 9, so "b" is the best of unit 100. With "s"
    // they also make up series 7, where "b" again wins; "c" is of series 8 and fits neither row.
    own("a", 100, 5);
    own("b", 100, 9);
    own("c", 200);
    own("s", 101);
    const unsigned byHand = UserPartyInfo::kFrameSetByHand;
    const unsigned closed = UserPartyInfo::kFrameClosed;
    // A unit that meets the row stays even if a better one exists: "a" is kept over "b". A blank
    // or closed result clears the player's ID, a fresh pick writes "p1", and the series, any-own
    // and by-hand cases that keep the unit leave "old" in place. A closed frame comes out as type
    // 1 even under a role of 0, so it does not lead. Condition 7 is refused and keeps the unit,
    // but the type has already followed the role.
    struct Case {
        const char* form;
        int condition, target, role;
        std::string userUnitID, guestID;
        unsigned flagsBefore;
        bool accepted;
        Frame after;
        unsigned flagsAfter;
        const char* userID;
    } const cases[] = {
        {"summoner the player has", 3, 1, 0, "c", "", 0, true, {0, 4, "-1", ""}, UserPartyInfo::kFrameSummoner, "p1"},
        {"summoner the player lacks", 3, 2, 0, "c", "", 0, true, {1, 4, "", ""}, closed, ""},
        {"closed", 9, 0, 0, "c", "9", 0, true, {1, 4, "", ""}, closed, ""},
        {"guest", 1, 5001, 1, "c", "", 0, true, {1, 4, "", "5001"}, 0, ""},
        {"unit id: the best of the player's", 4, 100, 1, "c", "", 0, true, {1, 4, "b", ""}, 0, "p1"},
        {"unit id: the unit there stays", 4, 100, 1, "a", "", 0, true, {1, 4, "a", ""}, 0, "p1"},
        {"unit id the player lacks", 4, 102, 1, "c", "", 0, true, {1, 4, "", ""}, 0, ""},
        {"series: the unit there stays", 5, 101, 1, "a", "", 0, true, {1, 4, "a", ""}, 0, "old"},
        {"series: the best of the series", 5, 102, 1, "c", "", 0, true, {1, 4, "b", ""}, 0, "p1"},
        {"guest or own, chosen by hand", 6, 5001, 1, "c", "", byHand, true, {1, 4, "c", ""},
         byHand | UserPartyInfo::kFrameGuestOrOwnSetUp, "old"},
        {"guest or own, fresh", 6, 5001, 1, "c", "", 0, true, {1, 4, "", "5001"}, UserPartyInfo::kFrameGuestOrOwnSetUp,
         ""},
        {"any own unit", 2, 0, 1, "c", "", 0, true, {1, 4, "c", ""}, 0, "old"},
        {"a condition of no kind", 7, 0, 0, "c", "", 0, false, {0, 4, "c", ""}, 0, "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        // The deck ID is 40 plus the condition. The row is passed straight to the frame, so cases
        // sharing a deck ID do not disturb each other.
        const MissionDeckMst* r = row(40 + c.condition, 4, c.condition, c.target, c.role);
        const engine::RefPtr<UserPartyInfo> frame = engine::adoptRef(member(1, 2, c.userUnitID, c.guestID, 0, c.flagsBefore));
        frame->setUserID("old");
        // Not at the row's position: the row is not this frame's.
        EXPECT_FALSE(frame->UpdateFromMissionDeckMst(r, 1));
        // Once the order matches, the same row applies. The deck ID is noted on the frame even
        // when the condition is refused: condition 7 still leaves 47.
        frame->setDispOrder(4);
        EXPECT_EQ(frame->UpdateFromMissionDeckMst(r, 1), c.accepted);
        EXPECT_EQ(framesOf(std::vector<UserPartyInfo*>{frame.get()}), std::vector<Frame>{c.after});
        EXPECT_EQ(frame->getFrameFlags(), c.flagsAfter);
        EXPECT_EQ(frame->getUserID(), c.userID);
        EXPECT_EQ(frame->GetConditionedMissionDeckID(), 40 + c.condition);
    }
    const engine::RefPtr<UserPartyInfo> lone = engine::adoptRef(member(1, 0, ""));  // in no list
    EXPECT_FALSE(UserPartyInfo::SetupUserPartyInfoFromMissionDeckMst(lone.get(), nullptr, 1));
}

TEST_F(PartyDecks, WhichUnitsAFrameTakesAndWhenAFrameObeysItsRow) {
    // By position: the condition and its target.
    for (auto [position, condition, target] :
         {std::tuple{0, 1, 5001}, {1, 2, 0}, {2, 3, 1}, {3, 4, 100}, {4, 5, 101}, {6, 6, 5001}, {7, 9, 0}})
        row(40, position, condition, target);
    // "a" (unit 100) and "r" (unit 102) are of series 7, "s" (unit 200) of series 8. Position 4
    // names unit 101, which the player does not own, yet takes "a" and "r", since only the series
    // counts there.
    own("a", 100);
    own("s", 200);
    own("r", 102);
    // These two units stay out of the player's list, so the pool holds them until TearDown. One is
    // marked as given by a row, the other is a summoner by its ID "-1".
    auto* rowUnit = new UserUnitInfo();
    rowUnit->setDeckFlags(UserUnitInfo::kDeckGivenByRow);
    rowUnit->autorelease();
    auto* summoner = new UserUnitInfo();
    summoner->setUserUnitID("-1");
    summoner->autorelease();
    const UserUnitInfo* a = UserUnitInfoList::shared()->getListObjectWithUserUnitID("a");
    const UserUnitInfo* s = UserUnitInfoList::shared()->getListObjectWithUserUnitID("s");
    const UserUnitInfo* r = UserUnitInfoList::shared()->getListObjectWithUserUnitID("r");
    const unsigned closed = UserPartyInfo::kFrameClosed;
    // The guest-or-own frame at 6 takes an own unit if it is empty or holds the row's guest 5001,
    // but not if it holds another guest, 77. The closed row at 7 and the position without a row do
    // not restrict the unit.
    struct Takes {
        int order;
        const char* guestID;
        const UserUnitInfo* unit;
        bool takes;
    } const takes[] = {
        {0, "", rowUnit, true},   {0, "", a, false},        {1, "", a, true},        {1, "", rowUnit, false},
        {1, "", summoner, false}, {2, "", summoner, true},  {2, "", a, false},       {3, "", a, true},
        {3, "", s, false},        {4, "", a, true},         {4, "", r, true},        {4, "", s, false},
        {4, "", summoner, false}, {6, "", a, true},         {6, "5001", s, true},    {6, "77", a, false},
        {7, "", s, true},         {8, "", s, true},  // no row at 8
    };
    for (const Takes& c : takes) {
        SCOPED_TRACE(testing::Message() << "order " << c.order << " guest " << c.guestID << " unit "
                                        << c.unit->getUserUnitID());
        const engine::RefPtr<UserPartyInfo> frame = engine::adoptRef(member(1, c.order, "", c.guestID, 40));
        EXPECT_EQ(frame->IsMeetConditionMissionDeckMst(c.unit), c.takes);
    }
    // Obeying is judged on what the frame holds now. Empty is fine for the unit ID and series
    // frames, not for guest-or-own. An unknown unit "zz" passes at 3 but fails at 4. A summoner
    // frame may be closed, as for a summoner the player lacks, whereas a closed row demands the
    // closed flag: blank alone fails at 7.
    struct Obeys {
        int order;
        const char* userUnitID;
        const char* guestID;
        unsigned flags;
        bool valid;
    } const obeys[] = {
        {0, "", "5001", 0, true}, {0, "a", "", 0, false},   {1, "a", "", 0, true},   {1, "-1", "", 0, false},
        {1, "", "", closed, false}, {2, "-1", "", 0, true}, {2, "", "", closed, true}, {2, "a", "", 0, false},
        {3, "a", "", 0, true},    {3, "s", "", 0, false},   {3, "", "", 0, true},    {3, "zz", "", 0, true},
        {4, "a", "", 0, true},    {4, "s", "", 0, false},   {4, "", "", 0, true},    {4, "zz", "", 0, false},
        {6, "", "5001", 0, true}, {6, "a", "", 0, true},    {6, "", "", 0, false},   {7, "", "", closed, true},
        {7, "", "", 0, false},    {8, "s", "", 0, true},
    };
    for (const Obeys& c : obeys) {
        SCOPED_TRACE(testing::Message() << "order " << c.order << " unit '" << c.userUnitID << "' guest '" << c.guestID
                                        << "' flags " << c.flags);
        const engine::RefPtr<UserPartyInfo> frame = engine::adoptRef(member(1, c.order, c.userUnitID, c.guestID, 40, c.flags));
        EXPECT_EQ(frame->IsValidConditionedFrame(1), c.valid);
    }
    // The row is looked up by the current display order on each query. Moving the frame from 4 to
    // 8, where there is no row, makes the target 0 and the series answer false without touching
    // the deck ID.
    const engine::RefPtr<UserPartyInfo> frame = engine::adoptRef(member(1, 4, "a", "", 40));
    EXPECT_TRUE(frame->IsConditionedTypeUnitSeries());
    EXPECT_TRUE(frame->IsConditionedTypeUnitSeriesOrUnitID());
    EXPECT_FALSE(frame->IsConditionedTypeNPC());
    EXPECT_EQ(frame->GetConditionedUnitID(), 101);
    frame->setDispOrder(8);
    EXPECT_EQ(frame->GetConditionedUnitID(), 0);
    EXPECT_FALSE(frame->IsConditionedTypeUnitSeries());
}

TEST_F(PartyDecks, FittingDropsTheUnconditionedOfTwoMembersHoldingOneUnit) {
    own("a", 100);
    // Deck ID 0 has no rows, so this list is empty and serves as the case where fitting has
    // nothing to go by.
    const engine::RefVector<MissionDeckMst> rows = MissionDeckMstList::shared()->getObjectWithID(0);
    row(50, 0, 2, 0, 0);
    engine::RefVector<MissionDeckMst> fixed;
    MissionDeckMstList::shared()->MakeMissionDeckMstListByDeckID(fixed, 50);
    UserPartyInfoList::PartyInfosMap parties;
    parties[0].pushBack(member(0, 0, "a"));
    parties[0].pushBack(member(1, 1, "a"));
    for (UserPartyInfo* m : parties[0]) m->release();  // the vector's references only
    // The copied map shares its members with the original. That does no harm here, because a call
    // without rows neither changes nor drops a member.
    UserPartyInfoList::PartyInfosMap untouched = parties;
    UserPartyInfoList::UpdatePartyInfosByMissionDeck(untouched, rows, 1);  // no rows: nothing
    EXPECT_EQ(untouched[0].size(), 2u);

    // The row at 0 ties the first member to deck 50; the second has no row and stays
    // unconditioned. As both hold "a", the one without a condition is dropped, leaving one frame.
    UserPartyInfoList::UpdatePartyInfosByMissionDeck(parties, fixed, 1);
    ASSERT_EQ(parties[0].size(), 1u);
    EXPECT_EQ(framesOf(parties[0]), (std::vector<Frame>{{0, 0, "a", ""}}));
    EXPECT_EQ(parties[0].at(0)->GetConditionedMissionDeckID(), 50);
}

TEST_F(PartyDecks, FittingGivesUnitFramesHoldingOneUnitAUnitEach) {
    own("a", 100, 5);
    own("b", 100, 9);
    // Both unit frames ask for unit 100 and both hold "a", which each would be allowed to keep
    // alone. The player owns two copies, so one frame can switch to "b".
    row(51, 1, 4, 100, 0);
    row(51, 2, 4, 100);
    row(51, 3, 9, 0);
    engine::RefVector<MissionDeckMst> fixed;
    MissionDeckMstList::shared()->MakeMissionDeckMstListByDeckID(fixed, 51);
    UserPartyInfoList::PartyInfosMap parties;
    for (UserPartyInfo* m : {member(0, 1, "a"), member(1, 2, "a"), member(1, 4, "", "7")}) {
        parties[3].pushBack(m);
        m->release();
    }
    // The frame at 1 moves to "b" and the one at 2 keeps "a". The closed frame is appended last
    // although its order 3 is below the guest's 4, so fitting leaves the list unsorted.
    UserPartyInfoList::UpdatePartyInfosByMissionDeck(parties, fixed, 1);
    // The leader row keeps the lead at 1, the guest outside the rows stays,
    // the closed frame at 3 is added.
    EXPECT_EQ(framesOf(parties[3]), (std::vector<Frame>{{0, 1, "b", ""}, {1, 2, "a", ""}, {1, 4, "", "7"},
                                                        {1, 3, "", ""}}));
    EXPECT_TRUE(parties[3].at(3)->isClosed());
}

TEST_F(PartyDecks, TheDeckKindOfAMissionsParty) {
    mission(1, 10, 0);  // two parties of deck terms
    party(1, 1, 60);
    party(1, 2, 61);
    mission(2, 10, 0);  // no deck rows, one party
    mission(3, 12, 2);  // story conditions
    mission(4, 13, 7);  // two parties with rows in a display type 7 area
    party(4, 1, 62);
    party(4, 2, 63);
    row(62, 0, 2, 0);
    row(63, 0, 2, 0);
    mission(5, 13, 7);  // one party with rows there
    party(5, 1, 62);
    mission(6, 10, 0);  // one party with rows
    party(6, 1, 62);
    mission(7, 99, -1);  // its area is missing
    // Type 2 differs from the fixture's 1 and from 100 and 101, so a result of 2 can only be the
    // fallback to the current function type.
    UserState::shared()->setFunctionType(2);
    // Display type 2 gives 100 even without terms. Display type 7 needs two parties for 100; with
    // one party the rows give 101. In an ordinary area two parties are enough for 101 even without
    // rows (mission 1), and one party needs rows (mission 6). A missing mission or area falls back
    // to the current type.
    struct Case {
        int missionID;
        bool story;
        int kind;
    } const cases[] = {{1, false, 101}, {2, false, 2}, {3, true, 100}, {4, true, 100},
                       {5, false, 101}, {6, false, 101}, {7, false, 2}, {999, false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missionID);
        EXPECT_EQ(UserPartyDeckList::IsStorePartyDeck4StoryType(c.missionID), c.story);
        EXPECT_EQ(UserState::shared()->GetFunctionTypeOfDeckCondition(c.missionID), c.kind);
    }
}

// --- temporary decks and the active deck --------------------------------------------------

TEST_F(PartyDecks, TemporaryDecksAreCopiesRefreshedInPlaceAndRemovedWithTheirNumbers) {
    UserPartyDeck* zero = deck(1, 0, {member(0, 0, "a"), member(1, 1, "", "9")}, 1, "A");
    // The text is set by hand because adding members does not go through it; it lets the test see
    // that the copy takes over the stored text as well as the members.
    zero->setMemberText("0:0:a,1:1:N_9");
    deck(1, 1, {member(0, 0, "b")}, 1, "B");
    // The source is kind 1 and the target party 2, so decks 0 and 1 become temporary decks 10 and
    // 11. Party 1 gets none.
    decks()->SetupPartyInfoListOfFunctionTypeTemporary(1, 2);
    UserPartyDeckList::Decks copies = decks()->getDeckList(101, 2);
    EXPECT_EQ(numbersOf(copies), (std::vector<int>{10, 11}));
    EXPECT_TRUE(decks()->getDeckList(101, 1).empty());
    UserPartyDeck* copy = copies.at(0);
    EXPECT_EQ(copy->getFunctionType(), 101);
    EXPECT_EQ(copy->getDeckName(), "A");
    EXPECT_EQ(copy->getMemberText(), "0:0:a,1:1:N_9");
    EXPECT_EQ(framesOf(*copy), framesOf(*zero));
    EXPECT_NE(copy->getObject(0), zero->getObject(0));  // clones
    // This change serves two checks: the source keeps "a", so the members are separate objects,
    // and the "x" must survive the next call, where the copies are their own source.
    copy->getObject(0)->setUserUnitID("x");
    EXPECT_EQ(zero->getObject(0)->getUserUnitID(), "a");

    // The copies as their own sources: refreshed, neither renumbered nor emptied.
    decks()->SetupPartyInfoListOfFunctionTypeTemporary(101, 2);
    copies = decks()->getDeckList(101, 2);
    EXPECT_EQ(numbersOf(copies), (std::vector<int>{10, 11}));
    // The deck object is the same as before, so pointers to a temporary deck outlast a refresh.
    // Only removal ends them.
    EXPECT_EQ(copies.at(0), copy);
    EXPECT_EQ(framesOf(*copy), (std::vector<Frame>{{0, 0, "x", ""}, {1, 1, "", "9"}}));
    // From the ordinary decks again: the copy is refreshed from them.
    decks()->SetupPartyInfoListOfFunctionTypeTemporary(1, 2);
    EXPECT_EQ(framesOf(*decks()->getObject(101, 10, 2)), framesOf(*zero));
    EXPECT_EQ(decks()->getDeckList(101, 2).size(), 2u);

    // An active deck number is stored for kind 101 so that its removal can be seen. Both the party
    // arrays and that entry must go, or the active number would point at a deck that no longer
    // exists, while the ordinary decks stay.
    UserActualInfoList::shared()->setActiveDeckNum(11, 101);
    decks()->RemovePartyInfoListOfFunctionTypeTemporary();
    EXPECT_EQ(decks()->GetPartyArray(101, 2), nullptr);
    EXPECT_EQ(UserActualInfoList::shared()->getObject(101), nullptr);
    EXPECT_EQ(decks()->getDeckList(1, 1).size(), 2u);
}

TEST_F(PartyDecks, TheActiveDeckViewFollowsTheActiveDeck) {
    UserPartyDeck* zero = deck(1, 0, {member(0, 0, "a")});
    UserPartyDeck* one = deck(1, 1, {member(0, 0, "b"), member(1, 1, "c")});
    // The first argument is the deck number, the second the kind. The shared party list is not
    // refreshed by the test: it reads the active deck at each call, so a new number shows at once.
    UserActualInfoList::shared()->setActiveDeckNum(1, 1);
    EXPECT_EQ(UserPartyInfoList::getActiveDeck(), one);
    EXPECT_EQ(UserPartyInfoList::shared()->getObject(1), one->getObject(1));  // the deck's own members
    UserActualInfoList::shared()->setActiveDeckNum(5, 1);                     // no deck 5: deck 0
    EXPECT_EQ(UserPartyInfoList::getActiveDeck(), zero);
    EXPECT_EQ(framesOf(*UserPartyInfoList::shared()), framesOf(*zero));
    // Kind 100 has no decks, not even a deck 0 to fall back on. The active deck is then null, and
    // the shared list must answer as an empty party.
    UserState::shared()->setFunctionType(100);
    EXPECT_EQ(UserPartyInfoList::getActiveDeck(), nullptr);
    EXPECT_EQ(UserPartyInfoList::shared()->getCount(), 0);
    EXPECT_FALSE(UserPartyInfoList::shared()->isRaid());
}

TEST_F(PartyDecks, DuplicateUnitsOfTwoPartiesByDisplayOrder) {
    // Member "1" at order 0 and "3" at order 3 are also in the second party, at other orders:
    // units are compared by ID and the orders reported are those of the first party. The frame at
    // 1 has no unit and appears in neither result.
    UserPartyInfoList::PartyInfos a;
    UserPartyInfoList::PartyInfos b;
    for (UserPartyInfo* m : {member(0, 0, "1"), member(1, 1, ""), member(1, 2, "2"), member(1, 3, "3")}) {
        a.pushBack(m);
        m->release();
    }
    for (UserPartyInfo* m : {member(0, 0, "3"), member(1, 1, "1")}) {
        b.pushBack(m);
        m->release();
    }
    std::vector<int> duplicates;
    std::vector<int> others;
    UserPartyInfoList::MakeDispOrderListOfDuplicateUnit(duplicates, others, a, b);
    EXPECT_EQ(duplicates, (std::vector<int>{0, 3}));
    EXPECT_EQ(others, (std::vector<int>{2}));
    // The flag asks for descending order: true puts order 3 first, false puts order 0 first.
    UserPartyInfoList::SortDispOrderPartyInfos(a, true);
    EXPECT_EQ(a.at(0)->getDispOrder(), 3);
    UserPartyInfoList::SortDispOrderPartyInfos(a, false);
    EXPECT_EQ(a.at(0)->getDispOrder(), 0);
}

// A two-party mission (deck terms: party 1 plays deck 81, party 2 deck 82)
// in an ordinary area, over the player's decks 0 and 1 of kind 1.
class TwoPartyMission : public PartyDecks {
protected:
    // Deck 0 is chosen to clash with the rows: "c" is not unit 100, and "gone" is not in the
    // player's list. "d" at level 9 beats "a" at level 5 for the unit 100 frame, and deck 1
    // already has it in the lead.
    void SetUp() override {
        PartyDecks::SetUp();
        own("a", 100, 5);
        own("c", 200, 3);
        own("d", 100, 9);
        mission(70, 700, 0);
        party(70, 1, 81);
        party(70, 2, 82);
        row(81, 0, 4, 100, 0);  // the leader: unit 100
        row(81, 1, 1, 5001);    // a guest
        row(82, 0, 9, 0);       // closed
        row(82, 2, 3, 1);       // summoner 1
        deck(1, 0, {member(0, 0, "c"), member(1, 1, "a"), member(1, 2, "gone")});
        deck(1, 1, {member(0, 0, "d")});
    }
    // Keeps each party's list order, so a comparison also shows which frames were kept and which
    // were appended during fitting.
    static std::map<int, std::vector<Frame>> framesByDeck(const UserPartyInfoList::PartyInfosMap& parties) {
        std::map<int, std::vector<Frame>> out;
        for (const auto& [number, members] : parties) out[number] = framesOf(members);
        return out;
    }
};

TEST_F(TwoPartyMission, EachPartyIsCopiedFromTheDecksAndFittedToItsRows) {
    // For party 1 the keys are the deck numbers 0 and 1. In deck 0, "c" fails the unit 100 row and
    // "gone" is dropped; the frame at 1 becomes the guest, and a new leader frame with "d" is
    // appended behind it. In deck 1 "d" already fits, so only the guest is added.
    UserPartyInfoList::PartyInfosMap first;
    UserPartyInfoList::MakeTemporaryPartyInfosFromMissionID(first, 101, 1, 70, 1);
    EXPECT_EQ(framesByDeck(first), (std::map<int, std::vector<Frame>>{
                                       {0, {{1, 1, "", "5001"}, {0, 0, "d", ""}}},
                                       {1, {{0, 0, "d", ""}, {1, 1, "", "5001"}}},
                                   }));
    // Party 2 gets keys 10 and 11. Its rows close the frame at 0, so the leaders "c" and "d" fall
    // away and no leader is left. "a" at 1 has no row and stays, and the summoner goes in at 2.
    UserPartyInfoList::PartyInfosMap second;
    UserPartyInfoList::MakeTemporaryPartyInfosFromMissionID(second, 101, 1, 70, 2);
    EXPECT_EQ(framesByDeck(second), (std::map<int, std::vector<Frame>>{
                                        {10, {{1, 1, "a", ""}, {1, 0, "", ""}, {1, 2, "-1", ""}}},
                                        {11, {{1, 0, "", ""}, {1, 2, "-1", ""}}},
                                    }));
    // Clones: the decks themselves are as they were.
    EXPECT_EQ(framesOf(*decks()->getObject(1, 0, 1)),
              (std::vector<Frame>{{0, 0, "c", ""}, {1, 1, "a", ""}, {1, 2, "gone", ""}}));

    UserPartyInfoList::PartyInfosByPartyIndex both;
    // The result map must be cleared first, or entry 9 would make the size 3. The keys are the
    // party numbers from the deck terms, 1 and 2.
    both[9];  // a stale entry goes
    UserPartyInfoList::MakeMapTemporaryPartyInfosKeyPartyIndexFromMissionID(both, 101, 1, 70);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(framesByDeck(both[1]), framesByDeck(first));
    EXPECT_EQ(framesByDeck(both[2]), framesByDeck(second));
}

TEST_F(TwoPartyMission, TemporaryDecksOfThePartyAreUsedWhenThereAreAny) {
    // One temporary deck for party 2 is enough to leave the ordinary decks aside: only key 10
    // comes back, with no key 11 from ordinary deck 1. Its "a" stands at 0, which the row closes.
    deck(101, 10, {member(0, 0, "a")}, 2);
    UserPartyInfoList::PartyInfosMap second;
    UserPartyInfoList::MakeTemporaryPartyInfosFromMissionID(second, 101, 1, 70, 2);
    EXPECT_EQ(framesByDeck(second), (std::map<int, std::vector<Frame>>{
                                        {10, {{1, 0, "", ""}, {1, 2, "-1", ""}}},
                                    }));
    UserPartyInfoList::PartyInfosMap none;
    // The entry at 3 shows that an unknown mission still empties the caller's map instead of
    // leaving old parties in it.
    none[3];
    UserPartyInfoList::MakeTemporaryPartyInfosFromMissionID(none, 101, 1, 999, 1);
    EXPECT_TRUE(none.empty());
}

TEST_F(TwoPartyMission, AStoryAreaKeepsItsPartyInAStoryDeck) {
    // Area 71 gives deck number 710, ten times the area ID. The deck created there stays empty:
    // the frames are filled in the result only, from the rows of deck 81.
    mission(71, 71, 2);
    party(71, 1, 81);
    UserPartyInfoList::PartyInfosMap parties;
    UserPartyInfoList::MakeTemporaryPartyInfosFromMissionID(parties, 100, 1, 71, 1);
    // No story deck yet: an empty one is made at the area's first number.
    const UserPartyDeck* made = decks()->getObject(100, 710, 1);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getCount(), 0);
    EXPECT_EQ(framesByDeck(parties), (std::map<int, std::vector<Frame>>{
                                         {710, {{0, 0, "d", ""}, {1, 1, "", "5001"}}},
                                     }));
    // A story deck's conditioned member whose row is gone is dropped.
    deck(100, 720, {member(1, 3, "a", "", 99), member(0, 0, "d", "", 99)});
    mission(72, 72, 2);
    party(72, 1, 81);
    UserPartyInfoList::MakeTemporaryPartyInfosFromMissionID(parties, 100, 1, 72, 1);
    EXPECT_EQ(framesByDeck(parties), (std::map<int, std::vector<Frame>>{
                                         {720, {{0, 0, "d", ""}, {1, 1, "", "5001"}}},
                                     }));
}

}  // namespace
