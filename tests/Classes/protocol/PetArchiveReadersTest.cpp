/*
 * Checks how replies fill the pet store, the lifetime statistics, the archive and challenge
 * counters, the scenario lists and the notice count. Each test parses prepared replies by name and
 * reads the shared stores afterwards. Whole groups replace what a store held, while update groups
 * change or add single values, so the order of the parse calls decides the result. The scenario to
 * play takes a further step through an installed sink, which the teardown removes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ArmsRecords.h"
#include "ProtocolFixture.h"
#include "app/LaunchHooks.h"
#include "master/MstFixedTexts.h"
#include "player/NoticeCounterInfo.h"
#include "player/ReplayScenarioInfo.h"
#include "player/UserArchiveInfo.h"
#include "player/UserBookInfo.h"
#include "player/UserPetInfoList.h"
#include "protocol/response/ScenarioResponses.h"
#include "script/PlayScenarioInfo.h"

namespace {

// Replies with the pet group, the archive, challenge and statistics groups,
// the scenario groups and the notice count.
class PetArchiveReaders : public UserInfoReplyFixture {
protected:
    void TearDown() override {
        // The sink and the text source are static, so without this they would carry over into the
        // next test.
        PlayScenarioSink::install(nullptr);
        MstFixedTexts::setSource(nullptr);
        UserInfoReplyFixture::TearDown();
    }
    static std::vector<int> petIds() {
        std::vector<int> ids = UserPetInfoList::shared()->getAllKeys();
        // Sorted so that the tests do not depend on the order in which the store gives its keys.
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    static long long archive(int id) {
        const UserArchiveInfo* a = UserArchiveInfoList::shared()->getObject(id);
        EXPECT_NE(a, nullptr) << id;
        // The check above does not end the helper, so a missing record must not be dereferenced.
        // The -1 then makes the caller's comparison fail as well.
        return a ? a->getArchiveValue() : -1;
    }
    // Equality lets whole lists be compared at once, and the stream operator makes a failure
    // readable: {1, 99, 1} prints as 1:99:1, for counter, value and state.
    struct Challenge {
        int counter;
        long long value;
        int state;
        bool operator==(const Challenge& o) const {
            return counter == o.counter && value == o.value && state == o.state;
        }
        friend std::ostream& operator<<(std::ostream& out, const Challenge& c) {
            return out << c.counter << ":" << c.value << ":" << c.state;
        }
    };
    static std::vector<Challenge> challenges() {
        std::vector<Challenge> out;
        for (const UserBookChallengeInfo* c : *UserBookChallengeInfoList::shared())
            out.push_back({c->getArchiveCounter(), c->getChallengeValue(), c->getChallengeState()});
        return out;
    }
};

TEST_F(PetArchiveReaders, APetGroupReplacesTheStoreSoAClassUpLeavesOnePetPerSummoner) {
    // Summoner 1 holds pet 10 before the reply and pet 11 after it. If the reply were merged into
    // the store, that summoner would have two pets.
    tv2test::addUserPet(10, 1);  // before the class-up
    tv2test::addUserPet(30, 2);
    ASSERT_TRUE(parse("pet_group"));
    EXPECT_EQ(petIds(), (std::vector<int>{11, 20}));  // 10 and 30 were left out
    const UserPetInfo* hero = UserPetInfoList::shared()->getObjectWithSummonerID(1);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getPetID(), 11);
    EXPECT_EQ(hero->getNickname(), "Grand Lumo");
    EXPECT_EQ(hero->getPetLv(), 12);
    EXPECT_EQ(hero->getPetValue(), 3);
    EXPECT_EQ(hero->getAffinity(), 250);
    // Asked without a pet, the list gives the name of summoner 1's pet here, and an empty text
    // once the store is empty.
    EXPECT_EQ(UserPetInfoList::shared()->getNickname(), "Grand Lumo");
    // Pet 20 twice: the later record holds.
    EXPECT_EQ(UserPetInfoList::shared()->getObjectWithSummonerID(2)->getPetLv(), 5);

    // A group without records still counts as a whole group and empties the store.
    ASSERT_TRUE(parse("pet_group_empty"));
    EXPECT_TRUE(petIds().empty());
    EXPECT_EQ(UserPetInfoList::shared()->getNickname(), "");
}

TEST_F(PetArchiveReaders, TheLifetimeStatisticsFillEveryFieldAndKeepSixtyFourBitValuesWhole) {
    ASSERT_TRUE(parse("archive_groups"));
    const UserTeamArchive* a = UserTeamArchive::shared();
    EXPECT_EQ(a->getUserID(), "u-100");
    // Above 4294967295, so a 32-bit field would cut it off.
    EXPECT_EQ(a->getZodGet(), 5000000000LL);             // a JSON number
    // This is 2 to the power of 53, plus 1, the first whole number a double can't hold; on the way
    // through one it would become 9007199254740992.
    EXPECT_EQ(a->getZodUse(), 9007199254740993LL);       // a string: no digit lost to a double
    // The expected values all differ, so two fields read into each other's place show up, and the
    // name tells which line failed.
    struct Field {
        const char* name;
        long long value;
        long long expected;
    } const fields[] = {
        {"LoginCnt", a->getLoginCnt(), 101},
        {"SerialLoginDay", a->getSerialLoginDay(), 102},
        {"Exp", a->getExp(), 103},
        {"ZodSale", a->getZodSale(), 106},
        {"ZodUnitSale", a->getZodUnitSale(), 107},
        {"ZodItemSale", a->getZodItemSale(), 108},
        {"KarmaGet", a->getKarmaGet(), 109},
        {"KarmaUse", a->getKarmaUse(), 110},
        {"FriendPGet", a->getFriendPGet(), 111},
        {"FriendPUse", a->getFriendPUse(), 112},
        {"UnitMixCnt", a->getUnitMixCnt(), 113},
        {"UnitMixElemCnt", a->getUnitMixElemCnt(), 114},
        {"UnitEvoCnt", a->getUnitEvoCnt(), 115},
        {"UnitSumCnt", a->getUnitSumCnt(), 116},
        {"ItemMixCnt", a->getItemMixCnt(), 117},
        {"ItemMixElemCnt", a->getItemMixElemCnt(), 118},
        {"SphereMixCnt", a->getSphereMixCnt(), 119},
        {"FightCnt", a->getFightCnt(), 120},
        {"WinCnt", a->getWinCnt(), 121},
        {"TownHarvestCnt", a->getTownHarvestCnt(), 122},
        {"QuestChallengeCnt", a->getQuestChallengeCnt(), 123},
        {"QuestClearCnt", a->getQuestClearCnt(), 124},
        {"QuestWinCnt", a->getQuestWinCnt(), 125},
        {"QuestMimicCnt", a->getQuestMimicCnt(), 126},
        {"TurnMaxUnitDamage", a->getTurnMaxUnitDamage(), 127},
        {"BattleTurnMaxDamage", a->getBattleTurnMaxDamage(), 128},
        {"BattleTurnMaxSpark", a->getBattleTurnMaxSpark(), 129},
        {"BattleSparkCnt", a->getBattleSparkCnt(), 130},
        {"BattleSkillCnt", a->getBattleSkillCnt(), 131},
        {"BCrystalMax", a->getBCrystalMax(), 132},
        {"HCrystalMax", a->getHCrystalMax(), 133},
        {"BCrystal", a->getBCrystal(), 134},
        {"HCrystal", a->getHCrystal(), 135},
        {"GiftPresentCnt", a->getGiftPresentCnt(), 136},
        {"GiftReceiveCnt", a->getGiftReceiveCnt(), 137},
        {"ArenaDefeatUnitCnt", a->getArenaDefeatUnitCnt(), 138},
    };
    for (const Field& f : fields) EXPECT_EQ(f.value, f.expected) << f.name;
}

TEST_F(PetArchiveReaders, ArchiveCountersAreReplacedThenUpdatedValueByValue) {
    // Archive 40 is not in the reply. If it stayed, the count below would be 4 instead of 3.
    auto* stale = new UserArchiveInfo();
    stale->setArchiveId(40);
    UserArchiveInfoList::shared()->addObject(40, stale);
    ASSERT_TRUE(parse("archive_groups"));
    EXPECT_EQ(UserArchiveInfoList::shared()->getCount(), 3);  // the whole group replaced archive 40
    EXPECT_EQ(archive(1), 5000000000LL);
    EXPECT_EQ(archive(2), 9007199254740993LL);
    EXPECT_EQ(archive(3), 7);

    // Held across the update to show that a known archive is changed in place, so pointers to it
    // stay good.
    UserArchiveInfo* held = UserArchiveInfoList::shared()->getObject(2);
    ASSERT_TRUE(parse("archive_update"));
    EXPECT_EQ(UserArchiveInfoList::shared()->getObject(2), held) << "the stored record stays, its value changes";
    EXPECT_EQ(archive(2), 11);
    EXPECT_EQ(archive(9), 12);
    EXPECT_EQ(archive(1), 5000000000LL);  // not in the update
    // The three archives of the whole group and the new archive 9.
    EXPECT_EQ(UserArchiveInfoList::shared()->getCount(), 4);
}

TEST_F(PetArchiveReaders, ChallengeLinesOfAStoredCounterChangeOnlyItsValue) {
    ASSERT_TRUE(parse("archive_groups"));
    // Counter 1's second line changed the first record's value, not its state.
    EXPECT_EQ(challenges(), (std::vector<Challenge>{{1, 99, 1}, {5, 6000000000LL, 0}}));
    ASSERT_TRUE(parse("archive_update"));
    // The update changes counter 5 from 6000000000 to 7 and appends counter 8, while counter 1
    // keeps its value and its place.
    EXPECT_EQ(challenges(), (std::vector<Challenge>{{1, 99, 1}, {5, 7, 0}, {8, 1, 0}}));
    ASSERT_TRUE(parse("archive_groups"));  // the whole group starts again
    // Counter 8 is gone and counter 5 has its first value again, so nothing of the update survives
    // a whole group.
    EXPECT_EQ(challenges(), (std::vector<Challenge>{{1, 99, 1}, {5, 6000000000LL, 0}}));
}

TEST_F(PetArchiveReaders, EmptyWholeGroupsEmptyTheirStoresAnEmptyUpdateChangesNothing) {
    ASSERT_TRUE(parse("archive_groups"));
    ASSERT_TRUE(parse("archive_update"));
    // Both stores are filled at this point, with four archives and three challenges, so the zero
    // counts come from the empty groups.
    ASSERT_TRUE(parse("archive_groups_empty"));
    EXPECT_EQ(UserArchiveInfoList::shared()->getCount(), 0);
    EXPECT_EQ(UserBookChallengeInfoList::shared()->getCount(), 0);
}

TEST_F(PetArchiveReaders, TheScenarioGroupsAndTheNoticeCount) {
    // Must come before the parse: the scenario to play reaches PlayScenarioInfo through the sink
    // installed here, and without one it is dropped, as the next test shows.
    registerLaunchHooks();
    // Three ids are stored first, so a size of 2 after the reply shows that the list was replaced;
    // appending would give 5.
    ReplayScenarioInfo::shared()->parseScenarioIDList("8,9,10");
    ASSERT_TRUE(parse("archive_groups"));
    EXPECT_EQ(ReplayScenarioInfo::shared()->getScenarioIDListSize(), 2);
    EXPECT_EQ(ReplayScenarioInfo::shared()->getScenarioID(0), 3);
    EXPECT_EQ(ReplayScenarioInfo::shared()->getScenarioID(1), 5);
    EXPECT_EQ(PlayScenarioInfo::shared()->getScenarioID(), 3001);
    EXPECT_EQ(NoticeCounterInfo::shared()->getCounterNew(), 4);
    ASSERT_TRUE(parse("archive_update"));
    EXPECT_EQ(NoticeCounterInfo::shared()->getCounterNew(), 0);
    EXPECT_EQ(ReplayScenarioInfo::shared()->getScenarioIDListSize(), 2);  // a reply without the list keeps it
}

TEST_F(PetArchiveReaders, WithoutTheLaunchsSinkTheScenarioToPlayIsDropped) {
    // Removed explicitly, so the result does not depend on whether a sink was installed earlier.
    PlayScenarioSink::install(nullptr);
    ASSERT_TRUE(parse("archive_groups"));
    // 0 means that no scenario was set; with the sink in place the same reply gives 3001.
    EXPECT_EQ(PlayScenarioInfo::shared()->getScenarioID(), 0);
    EXPECT_EQ(ReplayScenarioInfo::shared()->getScenarioIDListSize(), 2);  // the other groups still read
}

}  // namespace
