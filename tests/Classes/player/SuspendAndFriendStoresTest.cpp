// The suspended battle's names in the key-value store and the friend list's counts.
#include <gtest/gtest.h>

#include <string>

#include "GameWorld.h"
#include "HostStorageDir.h"
#include "base/AutoreleasePool.h"
#include "platform/UserDefault.h"
#include "player/FriendInfo.h"
#include "player/SuspendManager.h"
#include "player/UserArenaBattleInfo.h"
#include "player/UserMissionInfo.h"
#include "common/SaveUtils.h"

namespace {

class SuspendStore : public tv2test::GameTestFixture {
protected:
    // The base fixture comes first, then the storage directory, then the reset, so the test starts
    // without values kept from an earlier one. If the directory cannot be opened, the macro
    // returns from SetUp before the reset.
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(_storage.open("tv2suspend"));
        engine::UserDefault::resetForTests();
    }
    // Undoes SetUp in reverse: the key-value store is reset while its directory is still open, and
    // the base fixture goes last.
    void TearDown() override {
        engine::UserDefault::resetForTests();
        _storage.close();
        tv2test::GameTestFixture::TearDown();
    }
    static SuspendManager* suspend() { return SuspendManager::shared(); }
    tv2test::HostStorageDir _storage;
};

TEST_F(SuspendStore, AStoredTextExistsUnlessEmptyOrNone) {
    // Absence is the empty text or exactly "none" in lower case. The comparison minds case, so
    // "None" counts as a stored battle.
    const std::pair<const char*, bool> cases[] = {{"", false}, {"none", false}, {"None", true}, {"x", true}};
    UserMissionInfo::shared()->setMissionResultKind(1);  // the server says the mission still runs
    for (const auto& [text, exists] : cases) {
        SaveUtils::saveUserDefaults(SuspendManager::kMissionReady, text);
        EXPECT_EQ(suspend()->existSpd(SuspendManager::kMissionReady), exists) << '"' << text << '"';
        EXPECT_EQ(suspend()->isRestartMission(), exists) << '"' << text << '"';
    }
    EXPECT_FALSE(suspend()->existSpd("SuspendNeverWritten"));
    // A mission the server counts as ended is not resumed, whatever is stored.
    for (int state : {0, 2, 3}) {
        UserMissionInfo::shared()->setMissionResultKind(state);
        EXPECT_FALSE(suspend()->isRestartMission()) << state;
    }
}

TEST_F(SuspendStore, TheMissionNeedsAllThreeTextsAndDeleteAllLeavesTheArenaName) {
    SaveUtils::saveUserDefaults(SuspendManager::kMission, "a");
    SaveUtils::saveUserDefaults(SuspendManager::kMissionReady, "b");
    // Two of the three texts are not enough.
    EXPECT_FALSE(suspend()->existMissionSpd());
    SaveUtils::saveUserDefaults(SuspendManager::kMissionMonster, "c");
    EXPECT_TRUE(suspend()->existMissionSpd());
    SaveUtils::saveUserDefaults(SuspendManager::kArena, "d");
    suspend()->deleteAll();
    for (const char* name : {SuspendManager::kMission, SuspendManager::kMissionReady, SuspendManager::kMissionMonster})
        EXPECT_FALSE(suspend()->existSpd(name)) << name;
    EXPECT_FALSE(suspend()->isRestartMission());
    EXPECT_TRUE(suspend()->existSpd(SuspendManager::kArena));
    // The arena battle has its own delete call, because deleteAll clears the three mission names
    // and leaves this one standing.
    suspend()->deleteArenaBattleData();
    EXPECT_FALSE(suspend()->existSpd(SuspendManager::kArena));
}

class FriendStores : public tv2test::GameTestFixture {};
class ArenaStores : public tv2test::GameTestFixture {};

TEST_F(FriendStores, CountsGoByTypeAndRecordsWithoutAUserIdAreDropped) {
    FriendInfoList* list = FriendInfoList::shared();
    list->removeAllObjects();
    // Six rows, of which the one with an empty id is dropped on adding, leaving 5. Type 1 is the
    // friend count ("u1", "u5") and type 2 the follow count ("u2", "u3"). "u4" with type 0 is in
    // the total but in neither count, so the two don't add up to getCount().
    const std::pair<const char*, int> rows[] = {{"u1", 1}, {"u2", 2}, {"", 1}, {"u3", 2}, {"u4", 0}, {"u5", 1}};
    for (const auto& [id, type] : rows) {
        auto* record = new FriendInfo();
        record->setUserID(id);
        record->setFriendType(type);
        list->addObject(record);
    }
    // Drops the pool's references, so the reads below rely on the list keeping its records alive.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(list->getCount(), 5);
    EXPECT_EQ(list->getCountFriend(), 2);
    EXPECT_EQ(list->getCountFollow(), 2);
    ASSERT_NE(list->getObject(4), nullptr);
    // The dropped row leaves no gap: "u5" was the sixth row and sits at index 4, the last valid
    // one. An index past either end gives null.
    EXPECT_EQ(list->getObject(4)->getUserID(), "u5");
    EXPECT_EQ(list->getObject(5), nullptr);
    EXPECT_EQ(list->getObject(-1), nullptr);
    list->removeAllObjects();
    EXPECT_EQ(list->getCountFriend(), 0);
}

TEST_F(ArenaStores, TheUnsettledRunIsAListOfBattles) {
    UserArenaBattleInfoList* list = UserArenaBattleInfoList::shared();
    // The list is shared, so it is emptied before the check that it starts empty.
    list->clear();
    EXPECT_TRUE(list->getList().empty());
    UserArenaBattleInfo battle;
    battle.opponentID = "u9";
    battle.battleCnt = 2;
    list->pushback(battle);
    ASSERT_EQ(list->getList().size(), 1u);
    EXPECT_EQ(list->getList()[0].opponentID, "u9");
    list->clear();
    EXPECT_TRUE(list->getList().empty());
}

}  // namespace
