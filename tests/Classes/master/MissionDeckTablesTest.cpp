/*
 * Checks the mission deck tables from three sides: which frames a deck lookup returns, how a
 * frame's columns turn into numbers and lists, and which deck each party of a mission gets. Each
 * test works on shared tables that SetUp has just filled, so rows added or removed in a test are
 * what its later calls see. The party map is built from both the mission terms and the deck terms,
 * so those two tables must be loaded before it is asked for. Two small helpers turn frame lists
 * into plain numbers that can be compared with an expected list.
 */
#include <map>
#include <string>
#include <vector>

#include "MasterFixture.h"
#include "master/MissionDeckMst.h"
#include "master/MissionMst.h"

namespace {

// The mission deck and deck terms tables, and where a mission's decks come
// from. In the fixture: deck 10 has frames at 1, 2 and 5 (the one at 5 a
// leader); deck 20 one frame, deck 21 two. Mission 3002's party terms fix
// deck 10 and a deck terms row names deck 21; mission 3003 has deck terms
// rows for parties 2 (deck 21) and 1 (deck 20) and no fixed deck.
class MasterMissionDeckTables : public MasterFixture {
protected:
    // The base fixture is set up before the loads. A failed assertion here is fatal, so the test
    // body does not run on half-filled tables.
    void SetUp() override {
        MasterFixture::SetUp();
        ASSERT_EQ(loadFromSource(MissionDeckMstList::shared(), "mission_deck_mst.src.jsonl"), 0);
        ASSERT_EQ(loadFromSource(MissionTermsMstList::shared(), "mission_terms_mst.src.jsonl"), 0);
        ASSERT_EQ(loadFromSource(MissionDeckTermsMstList::shared(), "mission_deck_terms_mst.src.jsonl"), 0);
    }
    // Packs deck and position into one number, deck times 100 plus position: deck 10 at position 5
    // becomes 1005. This stays unambiguous while positions are below 100.
    static std::vector<int> positionsOf(const engine::RefVector<MissionDeckMst>& frames) {
        std::vector<int> out;
        for (const MissionDeckMst* f : frames) out.push_back(f->getDeckID() * 100 + f->getPositionNo());
        return out;
    }
    // Flattens the party map of one mission. No expected map in these tests has a key 9, so every
    // comparison also proves that the call clears what the map held.
    static std::map<int, std::vector<int>> partiesOf(int missionID) {
        MissionDeckPartyMap map;
        map[9].pushBack(MissionDeckMstList::shared()->getObject(0));  // a stale entry must go
        MissionDeckMstList::shared()->MakeMissionDeckMstMapKeyPartyIndexByMissionID(map, missionID);
        std::map<int, std::vector<int>> out;
        for (const auto& [party, frames] : map) out[party] = positionsOf(frames);
        return out;
    }
};

TEST_F(MasterMissionDeckTables, TheFriendLeaderFrameIsLeftOutOfADecksFrames) {
    const MissionDeckMstList* decks = MissionDeckMstList::shared();
    engine::RefVector<MissionDeckMst> frames;
    frames.pushBack(decks->getObject(3));  // emptied first
    decks->MakeMissionDeckMstListByDeckID(frames, 10);
    EXPECT_EQ(positionsOf(frames), (std::vector<int>{1001, 1002}));
    // This lookup keeps the leader frame, so the two lists differ by exactly that frame and serve
    // below as the cases with and without it.
    const engine::RefVector<MissionDeckMst> all = decks->getObjectWithID(10);
    EXPECT_EQ(positionsOf(all), (std::vector<int>{1001, 1002, 1005}));

    // The index is an output and counts places in the list passed in, not position numbers: the
    // frame at position 5 is third, so it gives 2. When there is no such frame it is set to -1,
    // not left at the earlier 2.
    int index = 0;
    EXPECT_TRUE(decks->IsAddConditionFriendFrame(all, index));
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(decks->IsAddConditionFriendFrame(frames, index));
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(decks->IsGuestEntryMission(frames));
    EXPECT_FALSE(decks->IsGuestEntryMission(decks->getObjectWithID(21)));
    EXPECT_TRUE(decks->IsDesignateLeaderFrame(frames));
    EXPECT_FALSE(decks->IsDesignateLeaderFrame(decks->getObjectWithID(21)));

    EXPECT_EQ(decks->getObject(10, "5001"), decks->getObject(0));
    // The optional third argument narrows the match. Deck and text still fit with 2, yet no row is
    // returned.
    EXPECT_EQ(decks->getObject(10, "5001", 1), decks->getObject(0));
    EXPECT_EQ(decks->getObject(10, "5001", 2), nullptr);
    EXPECT_EQ(decks->getObject(21, "7002")->getPositionNo(), 2);
    // Deck 21 has a row for this text, but the deck has to match as well.
    EXPECT_EQ(decks->getObject(20, "7002"), nullptr);
}

TEST_F(MasterMissionDeckTables, FrameColumnsReadThroughTheirRules) {
    // With a single number getObject takes a place in the table, not a deck ID.
    const MissionDeckMst* guest = MissionDeckMstList::shared()->getObject(0);
    // A level above 10 is split in two: 13 gives 10 here and the remaining 3 through getSqbLv. The
    // second row's 7 stays whole and leaves 0.
    EXPECT_EQ(guest->getQbLv(), 10);  // 13
    EXPECT_EQ(guest->getSqbLv(), 3);
    EXPECT_EQ(guest->getAddHpStP(), 120);   // "120,5"
    EXPECT_EQ(guest->getAddAtkStP(), 40);
    EXPECT_EQ(guest->getAddDefStP(), 0);    // "" sets nothing
    EXPECT_EQ(guest->getAddMDefStP(), 7);   // ",7": the first non-empty piece
    EXPECT_EQ(guest->getSphereIDs(), (std::vector<int>{3, 0, 4}));
    EXPECT_EQ(guest->getAltSkillArray(), (std::vector<int>{40, 41}));
    EXPECT_EQ(guest->getSkillID(5), 0);
    const MissionDeckMst* second = MissionDeckMstList::shared()->getObject(1);
    EXPECT_EQ(second->getQbLv(), 7);
    EXPECT_EQ(second->getSqbLv(), 0);
    // A negative level comes out as it is and is not raised to zero.
    EXPECT_EQ(MissionDeckMstList::shared()->getObject(4)->getQbLv(), -3);
}

TEST_F(MasterMissionDeckTables, AFixedDeckWinsOverTheDeckTermsUnderPartyOne) {
    // Deck 21 from the deck terms row is absent altogether: the fixed deck replaces those rows, it
    // is not merged with them. The leader frame 1005 is left out on this path too.
    EXPECT_EQ(partiesOf(3002), (std::map<int, std::vector<int>>{{1, {1001, 1002}}}));
    EXPECT_EQ(partiesOf(3003), (std::map<int, std::vector<int>>{{1, {2001}}, {2, {2101, 2102}}}));
    EXPECT_EQ(partiesOf(3001), (std::map<int, std::vector<int>>{}));  // terms with no deck, no deck terms

    const MissionDeckMstList* decks = MissionDeckMstList::shared();
    EXPECT_TRUE(decks->IsExistConditionDeckByMissionID(3002));
    EXPECT_TRUE(decks->IsExistConditionDeckByMissionID(3003));
    EXPECT_FALSE(decks->IsExistConditionDeckByMissionID(3001));
    // One list goes through all three calls on purpose. Unlike the lookup by deck ID, this one
    // does not touch the list when it finds no deck, so a caller that reuses a list still holds
    // the earlier party's frames.
    engine::RefVector<MissionDeckMst> frames;
    decks->MakeMissionDeckMstListByMissionID(frames, 3003, 2);
    EXPECT_EQ(positionsOf(frames), (std::vector<int>{2101, 2102}));
    decks->MakeMissionDeckMstListByMissionID(frames, 3003, 3);  // no such party: left as it was
    EXPECT_EQ(positionsOf(frames), (std::vector<int>{2101, 2102}));
    decks->MakeMissionDeckMstListByMissionID(frames, 3001, 1);
    EXPECT_EQ(positionsOf(frames), (std::vector<int>{2101, 2102}));
}

TEST_F(MasterMissionDeckTables, DeckTermsComeOutByPartyAndAskForTheTwoPartyEditor) {
    const MissionDeckTermsMstList* terms = MissionDeckTermsMstList::shared();
    engine::RefVector<MissionDeckTermsMst> rows;
    // The source has party 2 before party 1, so the order checked here comes from the party number
    // and not from the file.
    terms->MakeListDataKeyDeckNoByMissionID(rows, 3003);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.at(0)->getDeckNo(), 1);
    EXPECT_EQ(rows.at(1)->getDeckNo(), 2);
    EXPECT_TRUE(terms->IsNeedDualPartyEditMission(3003));
    EXPECT_FALSE(terms->IsNeedDualPartyEditMission(3002));
    EXPECT_EQ(terms->getObject(3003)->getDeckNo(), 1);  // the last row of the mission
    // A null row is ignored. The count is one per mission, not per row: 3002 has one row and 3003
    // has two, which makes 2.
    MissionDeckTermsMstList::shared()->addMissionDeckTermsMst(nullptr);
    EXPECT_EQ(terms->getCount(), 2);
}

// A load empties both indexes: a row the new file leaves out is gone from
// each, so no party of an earlier file stays behind.
TEST_F(MasterMissionDeckTables, AReloadLeavesNoRowOfTheEarlierFileInEitherIndex) {
    // The new file has one row, giving party 2 of mission 3003 deck 20.
    ASSERT_EQ(loadLines(MissionDeckTermsMstList::shared(),
                        R"({"j28VNcUW":"3003","zsiAn9P1":"2","epbDni51":"20"})"
                        "\n"),
              0);
    const MissionDeckTermsMstList* terms = MissionDeckTermsMstList::shared();
    engine::RefVector<MissionDeckTermsMst> rows;
    terms->MakeListDataKeyDeckNoByMissionID(rows, 3003);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.at(0)->getDeckID(), 20);
    // A row for party 2 alone does not ask for the two-party editor; mission 3003 did so while it
    // had both parties.
    EXPECT_FALSE(terms->IsNeedDualPartyEditMission(3003));
    EXPECT_EQ(terms->getObject(3002), nullptr);
    // The list still holds the row found for 3003, so an empty result shows that the call clears
    // it even for a mission with no rows.
    terms->MakeListDataKeyDeckNoByMissionID(rows, 3002);
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(partiesOf(3003), (std::map<int, std::vector<int>>{{2, {2001}}}));
    MissionDeckTermsMstList::shared()->removeAllRecords();
    EXPECT_EQ(partiesOf(3003), (std::map<int, std::vector<int>>{}));
}

}  // namespace
