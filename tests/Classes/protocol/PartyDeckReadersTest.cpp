/*
 * Checks how the party deck group of a reply becomes stored decks, and how the deck search then
 * sees them. The tests parse prepared replies and look decks up by kind, number and party. A
 * second reply updates the decks it names in place and leaves the others as they were.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PartyFrames.h"
#include "ProtocolFixture.h"
#include "player/UserPartyDeck.h"
#include "player/UserUnitInfoList.h"
#include "rules/GameUtils.h"

namespace {

using tv2test::Frame;
using tv2test::framesOf;

// Replies with the party deck group.
class PartyDeckReaders : public ReplyFixtureTest {
protected:
    // Gives null for a deck that is not stored, so tests assert the pointer before they use it.
    static UserPartyDeck* deck(int kind, int number, int party = 1) {
        return UserPartyDeckList::shared()->getObject(kind, number, party);
    }
    static std::vector<Frame> members(const UserPartyDeck* d) { return framesOf(*d); }
};

TEST_F(PartyDeckReaders, EachRecordIsADeckWithItsMembersInTextOrder) {
    ASSERT_TRUE(parse("party_decks"));
    const UserPartyDeck* first = deck(1, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getFunctionType(), 1);
    EXPECT_EQ(first->getDeckName(), "\xE3\x83\x91\xE3\x83\xBC\xE3\x83\x86\xE3\x82\xA3" "1");  // パーティ1
    EXPECT_EQ(first->getMemberText(), "0:0:1234,1:1:N_5001,2:2,1:3:N");
    // "2:2" has two parts and "1:3:N" names no guest: both skipped.
    EXPECT_EQ(members(first), (std::vector<Frame>{{0, 0, "1234", ""}, {1, 1, "", "5001"}}));
    ASSERT_NE(deck(1, 1), nullptr);
    EXPECT_EQ(members(deck(1, 1)), (std::vector<Frame>{{0, 0, "77", ""}, {1, 5, "88", ""}}));
    // No user id comes with a member.
    for (const UserPartyInfo* m : *first) EXPECT_EQ(m->getUserID(), "");
}

TEST_F(PartyDeckReaders, ATemporaryDeckLandsUnderThePartyItsNumberTells) {
    ASSERT_TRUE(parse("party_decks"));
    // Deck 13 of kind 101 belongs to party 2, so a lookup under party 1 must find nothing.
    EXPECT_EQ(deck(101, 13, 1), nullptr);
    const UserPartyDeck* temporary = deck(101, 13, 2);
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(temporary->getDeckName(), "T");
    EXPECT_EQ(members(temporary), (std::vector<Frame>{{0, 0, "55", ""}, {1, 2, "", "9"}}));
    EXPECT_EQ(UserPartyDeckList::shared()->getDeckList(101, 2).size(), 1u);
    EXPECT_EQ(UserPartyDeckList::shared()->getDeckList(1, 2).size(), 2u);  // kind 1 is one party
}

TEST_F(PartyDeckReaders, ADeckThatExistsKeepsItsNameAndTextAndTakesTheNewMembers) {
    ASSERT_TRUE(parse("party_decks"));
    // Kept to show that the second reply fills the same object, so pointers to a stored deck still
    // lead to it.
    UserPartyDeck* before = deck(1, 0);
    ASSERT_TRUE(parse("party_decks_again"));
    const UserPartyDeck* after = deck(1, 0);
    EXPECT_EQ(after, before);  // the same deck, not a second one
    EXPECT_EQ(after->getDeckName(), "\xE3\x83\x91\xE3\x83\xBC\xE3\x83\x86\xE3\x82\xA3" "1");
    EXPECT_EQ(after->getMemberText(), "0:0:1234,1:1:N_5001,2:2,1:3:N");
    // Only the members follow the second reply, so the deck's text and its members now differ.
    EXPECT_EQ(members(after), (std::vector<Frame>{{0, 1, "99", ""}, {1, 0, "", "7"}}));
    // Decks 0 and 1 of the first reply and the new deck 2 make three.
    EXPECT_EQ(UserPartyDeckList::shared()->getCount(1, 0, 1), 3);
    ASSERT_NE(deck(1, 2), nullptr);
    EXPECT_EQ(deck(1, 2)->getCount(), 0);
    EXPECT_EQ(deck(1, 2)->getDeckName(), "C");
    // Decks the second reply does not name stay as they were.
    EXPECT_EQ(members(deck(1, 1)).size(), 2u);
}

TEST_F(PartyDeckReaders, TheDeckSearchFindsUnitsAndGuestsOfReadDecks) {
    ASSERT_TRUE(parse("party_decks"));
    // The search covers the decks of this kind only: unit 55 is in a deck of kind 101 and is not
    // found, while 88 is found in deck 1 of kind 1.
    UserState::shared()->setFunctionType(1);
    struct Case {
        const char* id;
        bool inDeck;
    } const cases[] = {{"1234", true}, {"5001", true}, {"88", true}, {"55", false}, {"999", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(GameUtils::isDeckUnit(c.id), c.inDeck);
    }
    // Only the active deck (0, no record of active decks) counts.
    EXPECT_TRUE(GameUtils::isCurrentDeckUnit("1234"));
    // Unit 77 is in deck 1, not in the active deck 0.
    EXPECT_FALSE(GameUtils::isCurrentDeckUnit("77"));
}

}  // namespace
