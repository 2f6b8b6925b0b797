/*
 * Checks the player's unit list: counting and looking up units, listing those in and out of
 * parties, sorting, the automatic choice, and building units for mission deck frames. The base
 * fixture fills the unit and sphere master data, and each test adds its own units, equipment and
 * decks to the shared lists, which take over the references handed to them. Results are mostly
 * compared as lists of user unit ids, so order matters as well as content. The later tests extend
 * the fixture with the rows of one mission deck and turn its frames into units that do not join
 * the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSwitches.h"
#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "master/DefineMst.h"
#include "master/MissionDeckMst.h"
#include "master/SwitchMst.h"
#include "master/UnitMst.h"
#include "player/UserActualInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserSphereInfo.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "player/UserUnitEquipInfo.h"
#include "player/UserUnitInfoList.h"

namespace {

// Unit rows 100 and 101 (series 7, rarity 3), 102 (series 7, rarity 5) and
// 200 (series 8); spheres s1 and s2.
class UnitList : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        // Only the first element names its type. It fixes the element type of the whole list, and
        // the braces after it are converted to the same tuple.
        for (auto [id, series, rare] : {std::tuple{100, 7, 3}, {101, 7, 3}, {102, 7, 5}, {200, 8, 3}}) {
            auto* row = new UnitMst();
            row->setUnitID(id);
            row->setSeriesID(series);
            row->setRare(rare);
            row->setMaxLv(80);
            row->setHpMin(400);
            row->setExtraSphereCnt(2);
            // Guests built from a deck row take their two skill ids from this text, since the deck
            // row gives them only the level.
            row->setSkillInfo("9001,9002");
            UnitMstList::shared()->addObject(row);
        }
        for (auto [id, sphere] : {std::pair{"s1", 301}, {"s2", 302}}) {
            auto* record = new UserSphereInfo();
            record->setUserSphereId(id);
            record->setSphereId(sphere);
            UserSphereInfoList::shared()->addObject(id, record);
        }
    }

    // The list takes over the new unit's reference, so the returned pointer is borrowed and stays
    // good only while the unit is in the list. Tests use it to set further fields or to compare
    // identity.
    static UserUnitInfo* add(const std::string& id, int unitID, int summonerID = 1, int level = 1) {
        auto* u = new UserUnitInfo();
        u->setUserUnitID(id);
        u->setUnitID(unitID);
        u->setSummonerID(summonerID);
        u->setUnitLv(level);
        UserUnitInfoList::shared()->addObject(u);
        return u;
    }
    // Keeps the order of the units, so a comparison with its result also checks sorting and
    // insertion order.
    static std::vector<std::string> idsOf(const UserUnitInfoList::Units& units) {
        std::vector<std::string> out;
        for (const UserUnitInfo* u : units) out.push_back(u->getUserUnitID());
        return out;
    }
    static std::vector<std::string> ids() { return UserUnitInfoList::shared()->getAllKeys(); }
    static void equip(const std::string& id, int functionType, const std::string& spheres) {
        auto* e = new UserUnitEquipInfo();
        e->setUserUnitID(id);
        e->setFunctionType(functionType);
        e->setEquipInfo(spheres);
        UserUnitEquipInfoList::shared()->addObjectInfo(e);
    }
    // Builds a deck whose members carry nothing but a user unit id, which is enough for the party
    // lists to tell who is in use. The deck takes over its members and the deck list takes over
    // the deck.
    static void addDeck(int kind, int deckNo, std::initializer_list<const char*> members) {
        auto* deck = new UserPartyDeck();
        deck->setFunctionType(kind);
        deck->setDeckNo(deckNo);
        for (const char* m : members) {
            auto* member = new UserPartyInfo();
            member->setUserUnitID(m);
            deck->addObject(member);
        }
        UserPartyDeckList::shared()->addObject(deck, 1);
    }
    static void openHeroMeetsHeroine() {
        // The namespace is needed: an unqualified call would find this member function and recurse
        // without end.
        tv2test::openHeroMeetsHeroine();
        ASSERT_TRUE(UserSwitchInfoList::shared()->isOpenHeroMeetHeroine());
    }
};

TEST_F(UnitList, CountsByUnitIdAndSummoner) {
    add("1", 100, 1);
    add("2", 100, 1);
    add("3", 100, 2);
    add("4", 101, 1);
    UserUnitInfoList* list = UserUnitInfoList::shared();
    struct Case {
        const char* form;
        // For this count, function type 0 means both summoners, 2 means summoner 2, and the
        // unlisted value 5 falls back to summoner 1. Unit 100 is held twice by summoner 1 and once
        // by summoner 2, hence 3, 2, 1 and 2.
        int functionType, count;
    } const withUnitID[] = {{"both summoners", 0, 3}, {"summoner 1", 1, 2}, {"summoner 2", 2, 1}, {"other", 5, 2}};
    for (const Case& c : withUnitID) {
        SCOPED_TRACE(c.form);
        EXPECT_EQ(list->getCountWithUnitID(100, c.functionType), c.count);
    }
    EXPECT_EQ(list->getCountWithUnitID(100), 3);
    // The same argument is read differently here: 0 means summoner 1, so it gives 2 and not 3.
    const Case withFunctionType[] = {{"0 is summoner 1", 0, 2}, {"summoner 1", 1, 2}, {"summoner 2", 2, 1}};
    for (const Case& c : withFunctionType) {
        SCOPED_TRACE(c.form);
        EXPECT_EQ(list->getCountUnitIDWithFunctionType(100, c.functionType), c.count);
    }
    EXPECT_EQ(list->getCountWithUnitID(555, 0), 0);
    // With true the counts of both summoners are added, 3 and 1. With false only the named
    // summoner's units count.
    EXPECT_EQ(list->getCountFromSummonerID(1, true), 4);
    EXPECT_EQ(list->getCountFromSummonerID(2, false), 1);
}

TEST_F(UnitList, HeroMeetsHeroineSharesEveryUnitWithBothSummoners) {
    add("1", 100, 1);
    add("2", 100, 2);
    UserUnitInfoList* list = UserUnitInfoList::shared();
    EXPECT_EQ(idsOf(list->getListFromFunctionType(2)), (std::vector<std::string>{"2"}));
    // Function type 3 lists the units of summoner 1 here.
    EXPECT_EQ(idsOf(list->getListFromFunctionType(3)), (std::vector<std::string>{"1"}));
    // The switch is opened halfway, so the same two units are seen first divided between the
    // summoners and then shared.
    openHeroMeetsHeroine();
    EXPECT_EQ(idsOf(list->getListFromSummonerID(2)), (std::vector<std::string>{"1", "2"}));
    // Each of the two units now counts for both summoners, so the sum is 2 plus 2, while one
    // summoner alone still has 2.
    EXPECT_EQ(list->getCountFromSummonerID(1, true), 4);
    EXPECT_EQ(list->getCountFromSummonerID(1, false), 2);
}

TEST_F(UnitList, LookupsAnswerTheFirstMatchAndSummonersNoListMember) {
    UserUnitInfo* first = add("7", 100);
    // A second record with the same user unit id is accepted, but lookups answer the one added
    // first.
    add("7", 101);
    add("-1", 100);  // a record that should never be in the list, to show it is not answered
    UserUnitInfoList* list = UserUnitInfoList::shared();
    EXPECT_EQ(list->getObjectWithUserUnitID("7"), first);
    EXPECT_EQ(list->getObjectWithUserUnitID("8"), nullptr);
    // No summoner has arms yet: the copy is null, whatever the list holds.
    EXPECT_EQ(list->getObjectWithUserUnitID("-1", 1), nullptr);
    EXPECT_EQ(list->getObjectWithUserUnitID("-2", 1), nullptr);
    // The ids "-1" and "-2" stand for the summoners, so the general queries do not search the list
    // for them. Only getListObjectWithUserUnitID looks at the bare content and finds the record
    // added above.
    EXPECT_FALSE(list->exist("-1"));
    EXPECT_NE(list->getListObjectWithUserUnitID("-1"), nullptr);
    EXPECT_EQ(list->getUserUnitIDEqpFrame("7"), 0);
    EXPECT_FALSE(list->existEqpSphere("7"));
}

TEST_F(UnitList, NewUnitsAndUnitsOfAUnitIdOrItsSeries) {
    add("1", 100)->setNewFlg(1);
    add("2", 101);
    add("3", 102)->setNewFlg(2);
    add("4", 200);
    add("5", 999);  // no unit row
    UserUnitInfoList* list = UserUnitInfoList::shared();
    // Flag values 1 and 2 both count as new; units whose flag was not set are left out.
    EXPECT_EQ(idsOf(list->getObjectWithAllNewFlg()), (std::vector<std::string>{"1", "3"}));
    // The vector starts with unit "4" in it to show that the call clears earlier content before it
    // fills in its matches.
    UserUnitInfoList::Units out{list->getObject(4)};
    list->MakeUserUnitInfoListByUnitID(out, 101, false);
    EXPECT_EQ(idsOf(out), (std::vector<std::string>{"2"}));
    // With true the match widens from the unit id to its series. Unit 101 is of series 7, so 100
    // and 102 match too, whatever their rarity, while 200 of series 8 does not.
    list->MakeUserUnitInfoListByUnitID(out, 101, true);
    EXPECT_EQ(idsOf(out), (std::vector<std::string>{"1", "2", "3"}));
    // Unit "5" does have unit id 999, but without a master row there is no series to compare, so
    // the result is empty.
    list->MakeUserUnitInfoListByUnitID(out, 999, true);  // no row for the unit id
    EXPECT_TRUE(out.empty());
}

TEST_F(UnitList, PartyListsFollowTheDecks) {
    add("11", 100, 1);
    add("12", 100, 1);
    add("13", 100, 1);
    add("21", 100, 2);
    addDeck(1, 0, {"11"});
    addDeck(1, 1, {"12"});
    UserUnitInfoList* list = UserUnitInfoList::shared();
    UserState::shared()->setFunctionType(1);
    // The party is everyone in the decks of the current function type, here one member from each
    // of two decks.
    EXPECT_EQ(idsOf(list->getParty()), (std::vector<std::string>{"11", "12"}));
    EXPECT_EQ(idsOf(list->getNotParty()), (std::vector<std::string>{"13"}));
    // Only deck 1 is in use: 11 is free for the current party.
    auto* actual = new UserActualInfo();
    actual->setDeckKind(1);
    actual->setActiveDeckNum(1);
    UserActualInfoList::shared()->addObject(1, actual);
    // Only the active deck blocks a unit in this list. Deck 1 holds "12", so "11" of deck 0 is
    // offered along with "13".
    EXPECT_EQ(idsOf(list->getNotCurrentParty(1, 1, 0)), (std::vector<std::string>{"11", "13"}));
    // No deck of kind 2 exists, so the party is empty and the units of summoner 2 are all free.
    UserState::shared()->setFunctionType(2);
    EXPECT_TRUE(list->getParty().empty());
    EXPECT_EQ(idsOf(list->getNotParty()), (std::vector<std::string>{"21"}));
    openHeroMeetsHeroine();
    // Both summoners' units are candidates once the switch is open. "11" and "12" drop out because
    // they sit in decks of kind 1, which leaves "13" and "21".
    EXPECT_EQ(idsOf(list->getNotParty(1, 1, 0)), (std::vector<std::string>{"13", "21"}));
}

TEST_F(UnitList, ChangesKeepOrderAndReferences) {
    add("1", 100);
    add("2", 100);
    UserUnitInfoList* list = UserUnitInfoList::shared();

    auto* fresh = new UserUnitInfo();
    fresh->setUserUnitID("9");
    list->replaceObject(fresh);  // not in the list: appended
    EXPECT_EQ(ids(), (std::vector<std::string>{"1", "2", "9"}));

    auto* newer = new UserUnitInfo();
    newer->setUserUnitID("1");
    newer->setUnitID(101);
    list->replaceObject(newer);  // the old "1" goes, the new one is last
    EXPECT_EQ(ids(), (std::vector<std::string>{"2", "9", "1"}));
    EXPECT_EQ(list->getObjectWithUserUnitID("1")->getUnitID(), 101);

    // The very record handed in again, with a reference of the caller.
    UserUnitInfo* two = list->getObjectWithUserUnitID("2");
    // replaceObject takes over a reference, so one is added for it. The list's earlier reference
    // is let go in the exchange, and without this extra one the record could end while it is being
    // put back.
    two->retain();
    list->replaceObject(two);
    // Releases deferred to the pool have to run first, or the count below would still include
    // them. After that one reference is left, the list's own.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(ids(), (std::vector<std::string>{"9", "1", "2"}));
    EXPECT_EQ(two->getReferenceCount(), 1u);

    list->removeObjectWithUserUnitID("9");
    // Removing an unknown id, or a record that was never added, leaves the list as it is.
    list->removeObjectWithUserUnitID("nothing");
    auto* stranger = new UserUnitInfo();
    stranger->autorelease();
    list->removeObject(stranger);
    EXPECT_EQ(ids(), (std::vector<std::string>{"1", "2"}));
    engine::AutoreleasePool::getInstance()->clear();
}

TEST_F(UnitList, SortingByLevel) {
    UserUnitInfoList::Units units{add("a", 100, 1, 5), add("b", 100, 1, 60), add("c", 100, 1, 30)};
    // Sorts the given vector in place: true puts the lowest level first, false the highest.
    UserUnitInfoList::SortUserUnitInfoLevel(units, true);
    EXPECT_EQ(idsOf(units), (std::vector<std::string>{"a", "c", "b"}));
    UserUnitInfoList::SortUserUnitInfoLevel(units, false);
    EXPECT_EQ(idsOf(units), (std::vector<std::string>{"b", "c", "a"}));
}

// One run of the automatic choice: the function type to choose for and the user unit id that has
// to win.
struct AutoCase {
    const char* name;
    int functionType;
    const char* chosen;
};

TEST_F(UnitList, TheAutomaticChoiceTakesLevelRaritySpheresThenTheSmallestIdAsANumber) {
    const AutoCase cases[] = {
        // 100 and 99 tie on level 80, rarity 3 and spheres (none for type 1).
        {"ids compare as numbers", 1, "99"},
        // For function type 2, 100 wears two spheres and 99 none.
        {"spheres of the function type", 2, "100"},
    };
    // The equipment is set once, because emptying the unit list inside the loop does not touch the
    // equipment list. It belongs to type 2 only, so it breaks the tie in the second case and not
    // in the first.
    equip("100", 2, "s1,s2");
    for (const AutoCase& c : cases) {
        SCOPED_TRACE(c.name);
        UserUnitInfoList::shared()->removeAllObjects();
        // Unit "5" has the smallest id but loses at once on level 60. Between the other two, text
        // order would put "100" before "99", so "99" wins the first case only if ids are compared
        // as numbers.
        UserUnitInfoList::Units units{add("5", 100, 1, 60), add("100", 100, 1, 80), add("99", 101, 1, 80)};
        // Neither case passes 7, so a function type left behind by the choice would show in the
        // check at the end of the loop.
        UserMissionInfo::shared()->setFunctionType(7);
        UserUnitInfo* chosen = UserUnitInfoList::SelectUserUnitInfoForAutoPartyEdit(units, c.functionType);
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->getUserUnitID(), c.chosen);
        EXPECT_EQ(UserMissionInfo::shared()->getFunctionType(), 7);  // put back
    }
    // Rarity comes before spheres and ids.
    UserUnitInfoList::Units rare{add("1", 100, 1, 80), add("50", 102, 1, 80)};
    EXPECT_EQ(UserUnitInfoList::SelectUserUnitInfoForAutoPartyEdit(rare, 1)->getUserUnitID(), "50");
    // With no candidates the choice is null, and the mission's function type is still left at 7.
    UserUnitInfoList::Units none;
    EXPECT_EQ(UserUnitInfoList::SelectUserUnitInfoForAutoPartyEdit(none, 2), nullptr);
    EXPECT_EQ(UserMissionInfo::shared()->getFunctionType(), 7);
}

// --- units of mission deck frames ---------------------------------------------------

class DeckSlotUnits : public UnitList {
protected:
    // Deck 40: frame 0 a guest of unit 100 (condition 1), frame 1 an own
    // unit of unit 101 (condition 4), frame 2 closed (9), frame 3 the
    // summoner (3), frame 4 a guest-or-own frame (6) and frame 5 a condition-4
    // frame naming a unit without a row.
    void SetUp() override {
        UnitList::SetUp();
        row(0, 1, 100);
        row(1, 4, 101);
        row(2, 9, 0);
        row(3, 3, 1);
        row(4, 6, 100);
        row(5, 4, 555)->setRole(1);
        // The only unit in the list. Its level 33 differs from the rows' level 12.
        add("11", 101, 1, 33);
    }
    // Adds one row of deck 40, and the list takes over its reference. Position 0 gets role 0, the
    // leader's. The other values are the same for every row, so a test can recognise them in a
    // unit built from any of them.
    static MissionDeckMst* row(int position, int condition, int unitID) {
        auto* r = new MissionDeckMst();
        r->setDeckID(40);
        r->setPositionNo(position);
        r->setRole(position == 0 ? 0 : 1);
        r->setConditionType(condition);
        r->setUnitID(unitID);
        r->setUnitLv(12);
        r->setSkillLv(13);
        r->setSphereInfo("301,302");
        r->setPassiveSkillInfo("7,8");
        MissionDeckMstList::shared()->addObject(r);
        return r;
    }
    static UserPartyInfo* slot(int position, const char* userUnitID, const char* guestID, unsigned flags,
                               int deckID = 40) {
        auto* s = new UserPartyInfo();
        // The slot belongs to the pool, so callers pass it straight on without a release and must
        // not use it after the pool is cleared.
        s->autorelease();
        s->setDispOrder(position);
        s->setUserUnitID(userUnitID);
        s->setGuestID(guestID);
        s->setFrameFlags(flags);
        s->SetConditionedMissionDeckID(deckID);
        return s;
    }
};

// One frame and the unit expected from it. The fields unitID and deckFlags are compared only when
// the result is "built"; the other cases leave them at 0.
struct SlotCase {
    const char* name;
    int position;
    const char* userUnitID;
    const char* guestID;
    unsigned flags;
    int deckID;
    // "null", "own" (the list's unit 11), or a built unit: its unit id and
    // deck flags.
    const char* result;
    int unitID;
    int deckFlags;
};

TEST_F(DeckSlotUnits, EachFrameKindGivesItsUnitOrNull) {
    const unsigned closed = UserPartyInfo::kFrameClosed;
    const unsigned summoner = UserPartyInfo::kFrameSummoner;
    const unsigned setUp = UserPartyInfo::kFrameGuestOrOwnSetUp;
    // The deck id decides whether a row is consulted: 0 means an unconditioned slot, 40 has the
    // rows of SetUp, and 41 has none. An own-unit frame left empty is built from its row but
    // carries no flags, unlike a guest, which is marked as given by the row.
    const SlotCase cases[] = {
        {"unconditioned: the own unit", 1, "11", "", 0, 0, "own", 0, 0},
        {"unconditioned, unknown id", 1, "12", "", 0, 0, "null", 0, 0},
        {"closed frame: an empty placeholder", 2, "", "", closed, 40, "built", 0, UserUnitInfo::kDeckEmptySlot},
        {"guest matching its row", 0, "", "100", 0, 40, "built", 100, UserUnitInfo::kDeckGivenByRow},
        {"guest not matching its row", 0, "", "101", 0, 40, "null", 0, 0},
        {"guest-or-own frame with an own unit", 4, "11", "", setUp, 40, "own", 0, 0},
        {"summoner frame: no arms yet", 3, "-1", "", summoner, 40, "null", 0, 0},
        {"own-unit frame holding a unit", 1, "11", "", 0, 40, "own", 0, 0},
        {"own-unit frame left empty: the row's unit", 1, "", "", 0, 40, "built", 101, 0},
        {"own-unit frame whose unit has no row", 5, "", "", 0, 40, "null", 0, 0},
        {"a frame the deck lacks", 4, "", "", 0, 41, "null", 0, 0},
        {"a guest-only row without the guest", 0, "", "", 0, 40, "null", 0, 0},
    };
    UserUnitInfoList* list = UserUnitInfoList::shared();
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.name);
        UserUnitInfo* unit = list->CreateUnitInfoFromUserPartyInfo(slot(c.position, c.userUnitID, c.guestID, c.flags, c.deckID), 0, 1);
        // Made a string so that the comparisons below look at the text and not at pointers.
        const std::string result = c.result;
        if (result == "null") {
            EXPECT_EQ(unit, nullptr);
        } else if (result == "own") {
            // Compares pointers: an own unit is the list's very record, not a copy of it.
            EXPECT_EQ(unit, list->getObjectWithUserUnitID("11"));
        } else {
            ASSERT_NE(unit, nullptr);
            EXPECT_EQ(list->getListObjectWithUserUnitID(unit->getUserUnitID()), nullptr);  // no list member
            EXPECT_EQ(unit->getUnitID(), c.unitID);
            EXPECT_EQ(unit->getDeckFlags(), c.deckFlags);
        }
    }
    EXPECT_EQ(list->CreateUnitInfoFromUserPartyInfo(nullptr, 0, 1), nullptr);
    // None of the built units was added, so "11" is still the only member.
    EXPECT_EQ(list->getCount(), 1);
}

TEST_F(DeckSlotUnits, AGuestTakesTheRowsLevelSkillsSpheresAndPassives) {
    UserUnitInfo* guest = UserUnitInfoList::shared()->CreateUnitInfoFromUserPartyInfo(slot(0, "", "100", 0), 0, 1);
    ASSERT_NE(guest, nullptr);
    // A guest has no user unit id, which keeps it apart from the player's own units.
    EXPECT_EQ(guest->getUserUnitID(), "");
    EXPECT_EQ(guest->getUnitLv(), 12);
    // The row's skill level 13 is split at ten: 10 for the first skill and 3 for the second.
    EXPECT_EQ(guest->getQbSkillLv(), 10);
    EXPECT_EQ(guest->getSqbSkillLv(), 3);
    EXPECT_EQ(guest->getQbSkillID(), 9001);  // from the unit row
    EXPECT_EQ(guest->getSqbSkillID(), 9002);
    // The sphere ids come from the row's own text "301,302"; no equipment record exists for the
    // guest.
    EXPECT_EQ(guest->getEquipItemIDArray(1), (std::vector<int>{301, 302}));
    EXPECT_EQ(guest->getPassiveSkillArray(), (std::vector<int>{7, 8}));
    EXPECT_EQ(guest->getGuestUnitID(), 100);
    EXPECT_TRUE(guest->IsLeaderOfGuestUnit());  // frame 0 is the leader's
}

TEST_F(DeckSlotUnits, SettingUpFromARowByItsCondition) {
    struct Case {
        const char* name;
        int condition, unitID;
        const char* userUnitID;
        int unitLv;
        int deckFlags;
    } const cases[] = {
        {"row unit", 1, 100, "", 12, UserUnitInfo::kDeckGivenByRow},
        {"guest or own", 6, 100, "", 12, UserUnitInfo::kDeckGivenByRow},
        {"row unit without a unit row: nothing", 1, 555, "5", 3, 0},
        {"own unit frame: the id only", 4, 100, "", 3, 0},
        {"series frame: the id only", 5, 100, "", 3, 0},
        {"closed", 9, 0, "5", 3, UserUnitInfo::kDeckEmptySlot},
        {"summoner frame: nothing", 3, 1, "5", 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* unit = new UserUnitInfo();
        unit->autorelease();
        // Each unit starts with id "5" and level 3, so a case that expects these values back shows
        // the field was not touched. Own-unit and series frames clear the id and keep the level,
        // while a row unit also takes level 12 from the row.
        unit->setUserUnitID("5");
        unit->setUnitLv(3);
        // The row is not put into the deck list, since the method works only from the row it is
        // given.
        auto* r = new MissionDeckMst();
        r->autorelease();
        r->setConditionType(c.condition);
        r->setUnitID(c.unitID);
        r->setUnitLv(12);
        UserUnitInfoList::SetupUnitInfoFromMissionDeckMst(unit, r);
        EXPECT_EQ(unit->getUserUnitID(), c.userUnitID);
        EXPECT_EQ(unit->getUnitLv(), c.unitLv);
        EXPECT_EQ(unit->getDeckFlags(), c.deckFlags);
    }
    // Null for both arguments must be accepted and do nothing.
    UserUnitInfoList::SetupUnitInfoFromMissionDeckMst(nullptr, nullptr);
}

}  // namespace
