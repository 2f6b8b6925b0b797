/*
 * Checks small player stores through their shared instances: pets looked up by summoner, the
 * notice count and id, and the replay scenario list. The fixture's helpers turn a store's answer
 * into a plain value, so that a test can compare it directly. The stores outlive a single test, so
 * the tests count on starting from empty ones, and the last test checks that GameWorld::reset()
 * brings that state back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArmsRecords.h"
#include "GameWorld.h"
#include "player/NoticeCounterInfo.h"
#include "player/ReplayScenarioInfo.h"
#include "player/UserPetInfoList.h"

namespace {

// The pet store, the notice counter and notice id, and the replay list.
class PetAndNoticeStores : public tv2test::GameTestFixture {
protected:
    static UserPetInfo* addPet(int petId, int summonerID, const std::string& nickname = "") {
        return tv2test::addUserPet(petId, summonerID, 1, nickname);
    }
    // Turns a failed lookup into 0, so 0 in these tests means that the summoner has no pet; the
    // pet ids used here are all above 0.
    static int petOf(int summonerID) {
        const UserPetInfo* p = UserPetInfoList::shared()->getObjectWithSummonerID(summonerID);
        return p ? p->getPetID() : 0;
    }
    static std::vector<int> replayIDs() {
        std::vector<int> ids;
        const ReplayScenarioInfo* info = ReplayScenarioInfo::shared();
        for (int i = 0; i < info->getScenarioIDListSize(); ++i) ids.push_back(info->getScenarioID(i));
        return ids;
    }
};

TEST_F(PetAndNoticeStores, EachSummonersPetAndThePartnersNickname) {
    EXPECT_EQ(petOf(1), 0);
    EXPECT_EQ(UserPetInfoList::shared()->getNickname(), "");
    addPet(20, 2, "Kiri");
    EXPECT_EQ(UserPetInfoList::shared()->getNickname(), "") << "only summoner 1's pet names the partner";
    EXPECT_EQ(petOf(2), 20);
    addPet(10, 1, "Lumo");
    EXPECT_EQ(petOf(1), 10);
    EXPECT_EQ(UserPetInfoList::shared()->getNickname(), "Lumo");
    EXPECT_EQ(petOf(3), 0);
}

// Should the store ever hold two pets of one summoner, the answer is the
// same on every run, whatever order the map keeps.
TEST_F(PetAndNoticeStores, TwoPetsOfOneSummonerAnswerTheLowerIdInAnyOrder) {
    // Pet 10 is added second, first or last, so neither the first nor the last pet added could
    // pass for the lowest id.
    for (const std::vector<int>& order : {std::vector<int>{11, 10, 12}, std::vector<int>{12, 10, 11},
                                          std::vector<int>{10, 11, 12}, std::vector<int>{11, 12, 10}}) {
        UserPetInfoList::shared()->removeAllObjects();
        for (int id : order) addPet(id, 1, "pet " + std::to_string(id));
        EXPECT_EQ(petOf(1), 10) << ::testing::PrintToString(order);
        EXPECT_EQ(UserPetInfoList::shared()->getNickname(), "pet 10");
    }
}

TEST_F(PetAndNoticeStores, TheReplayListTakesTheNonEmptyPiecesInOrder) {
    struct Case {
        const char* text;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {"3,,5,", {3, 5}},
        {"", {}},
        {",", {}},
        {"7", {7}},
        {"9,2,9", {9, 2, 9}},
        {"x,4", {0, 4}},  // the integer rule: no number is 0
        {" 6,-1", {6, -1}},
    };
    for (const Case& c : cases) {
        // Eight ids are loaded first, so a parse that appended or left an old tail behind would
        // show, above all for the empty text.
        ReplayScenarioInfo::shared()->parseScenarioIDList("1,2,3,4,5,6,7,8");  // emptied first
        ReplayScenarioInfo::shared()->parseScenarioIDList(c.text);
        EXPECT_EQ(replayIDs(), c.ids) << '"' << c.text << '"';
    }
    // Two ids fill indexes 0 and 1, so 2 lies one past the end and -1 before the start. Both
    // answer 0, the same value that an unreadable piece such as "x" leaves in the list.
    ReplayScenarioInfo::shared()->parseScenarioIDList("3,5");
    EXPECT_EQ(ReplayScenarioInfo::shared()->getScenarioID(2), 0);
    EXPECT_EQ(ReplayScenarioInfo::shared()->getScenarioID(-1), 0);
}

TEST_F(PetAndNoticeStores, NoticeCountAndIdStartAtZeroAndTheResetEmptiesEveryStore) {
    EXPECT_EQ(NoticeCounterInfo::shared()->getCounterNew(), 0);
    EXPECT_EQ(NoticeInfo::shared()->getNoticeId(), 0);
    NoticeCounterInfo::shared()->setCounterNew(4);
    NoticeInfo::shared()->setNoticeId(77);
    ReplayScenarioInfo::shared()->parseScenarioIDList("1");
    addPet(10, 1);
    // Reading the values back first proves that the zeros after the reset come from the reset.
    EXPECT_EQ(NoticeCounterInfo::shared()->getCounterNew(), 4);
    EXPECT_EQ(NoticeInfo::shared()->getNoticeId(), 77);
    tv2test::GameWorld::reset();
    EXPECT_EQ(NoticeCounterInfo::shared()->getCounterNew(), 0);
    EXPECT_EQ(NoticeInfo::shared()->getNoticeId(), 0);
    EXPECT_EQ(ReplayScenarioInfo::shared()->getScenarioIDListSize(), 0);
    EXPECT_EQ(UserPetInfoList::shared()->getCount(), 0);
}

}  // namespace
