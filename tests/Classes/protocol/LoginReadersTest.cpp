/*
 * Feeds login replies to the response readers and checks what the shared player stores hold
 * afterwards. A fixture reply goes through the parser together with a request, while readGroup
 * hands one JSON group straight to a reader, so the test can pick the reader's update mode. The
 * stores are singletons, so many tests fill them first and then check which records the reply
 * replaced, merged or kept. Others cover the tag table that chooses a reader and the number of
 * objects alive once everything is emptied. The clock is fixed during each test, which lets time
 * stamps be compared exactly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "Android/BridgeNames.h"
#include "Android/jni/JniSupport.h"
#include "ProtocolFixture.h"
#include "gameserver/GameServer.h"
#include "fixtures/MstFixtureWriter.h"
#include "master/DataMstManager.h"
#include "master/SystemMst.h"
#include "platform/Clock.h"
#include "player/UserAccountInfo.h"
#include "player/UserActionPointInfo.h"
#include "player/UserActualInfo.h"
#include "player/UserCounterInfo.h"
#include "player/UserDiamondInfo.h"
#include "player/UserDravoAccountInfo.h"
#include "player/UserFavoriteInfoList.h"
#include "player/UserNoticeInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserSwitchInfo.h"
#include "player/UserTeamInfo.h"
#include "protocol/request/AccountRequests.h"
#include "protocol/request/TransferRequests.h"
#include "protocol/response/BalanceResponses.h"
#include "protocol/response/ProgressResponses.h"
#include "protocol/response/UserResponses.h"
#include "protocol/response/VersionResponses.h"

namespace {

// Unix seconds. The clock is set in milliseconds, so SetUp passes 1767000000 * 1000, and a stamp
// kept in seconds reads back as exactly this value.
constexpr long long kNow = 1767000000;

// A loader with nothing but a fixed file name, enough to be registered under a table name. The
// version test registers the addresses of two local objects and unregisters both before they go
// out of scope.
class FixedLoader : public MstDataLoader {
public:
    explicit FixedLoader(std::string file) : _file(std::move(file)) {}
    std::string getMstFileName() const override { return _file; }

private:
    std::string _file;
};

// Replies with the login groups through the parser, and the readers' update
// modes on their own.
class LoginReaders : public ProtocolFixture {
protected:
    // The base fixture is set up first and torn down last, so the fixed clock and the request
    // exist only inside its lifetime.
    void SetUp() override {
        ProtocolFixture::SetUp();
        engine::Clock::setFixedTime(kNow * 1000);
        request = new GetUserInfoRequest();
    }
    // Undoes SetUp in reverse order. The clock reset matters because the fixed time is global and
    // would otherwise carry over into other tests.
    void TearDown() override {
        request->release();
        engine::Clock::resetForTests();
        ProtocolFixture::TearDown();
    }
    // Brings the stores written by these readers back to empty, so that one case of a table does
    // not see the records of the case before. LocalSaveData, UserInfo and the version lists are
    // not emptied here.
    static void emptyStores() {
        UserTeamInfo::shared()->reset();
        NewUserInfo::shared()->clear();
        UserAccountInfo::shared()->clear();
        UserDravoAccountInfo::shared()->clear();
        UserActionPointInfoList::shared()->removeAllObjects();
        UserPointInfoList::shared()->removeAllObjects();
        UserDiamondInfoList::shared()->removeAllObjects();
        // The displayed total is a value of its own beside the lots, so it is zeroed separately
        // from the records.
        UserDiamondInfoList::shared()->setDispDia(0);
        UserActualInfoList::shared()->removeAllObjects();
        UserCounterInfoList::shared()->removeAllObjects();
        UserFavoriteInfoList::shared()->removeAllObjects();
        UserSwitchInfoList::shared()->removeAllObjects();
        UserNoticeInfoList::shared()->removeAllObjects();
        AppVersionInfo::shared()->setAppVersion(0);
        AppVersionInfo::shared()->setMessage("");
        AppVersionInfo::shared()->setUrl("");
        AppVersionInfo::shared()->clear();
        // Comes last: objects still waiting in the pool count as live, and
        // ReadersLeaveNoRecordBehind compares the live count right after this call.
        engine::AutoreleasePool::getInstance()->clear();
    }
    bool parse(const std::string& name) { return parseAs(name, request); }
    // A fixture whose body is encoded with another request kind's key.
    template <class Request>
    static bool parseAs(const std::string& name) {
        auto* other = new Request();
        // Two arguments select the plain overload below, since the template takes only the name,
        // so this does not call itself. The result is held in a local because the request has to
        // be released before returning.
        const bool ok = parseAs(name, other);
        other->release();
        return ok;
    }
    static bool parseAs(const std::string& name, BaseRequest* to) {
        // The name carries neither folder nor extension: "team_info" is read from
        // "protocol/team_info.reply" among the fixtures. A file that reads as empty fails the test
        // with its name, and the parser is still called.
        std::string text = gameserver::readFile(gameserver::fixturePath("protocol/" + name + ".reply"));
        EXPECT_FALSE(text.empty()) << name;
        return GameResponseParser::shared()->parse(text, to);
    }
    // One group straight into a reader, as the parser hands it over.
    static bool readGroup(ResponseData* reader, const std::string& json) {
        picojson::value group;
        // picojson returns its error as text, so an empty string means the JSON was read. This is
        // EXPECT and not ASSERT because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_EQ(picojson::parse(group, json), "") << json;
        const bool ok = reader->parse(group);
        reader->release();
        return ok;
    }

    static void holdCounter(int id, int count) {
        auto* info = new UserCounterInfo();
        info->setCounterID(id);
        info->setCount(count);
        UserCounterInfoList::shared()->addObject(id, info);
    }
    // One favourite in each of the kinds 10, 11 and 21. The favourite tests expect all three to be
    // gone after a reply.
    static void holdFavourites() {
        UserFavoriteInfoList* list = UserFavoriteInfoList::shared();
        list->setFavorite(10, "1", 1);
        list->setFavorite(11, "2", 1);
        list->setFavorite(21, "3", 1);
    }

    // Writes of the account backup so far.
    static int accountSaves() {
        // The count is cumulative, so a test proves that a later reply saved nothing by finding
        // the same number again.
        return jni::JavaSide::shared().callCount(device::kBridgeClass, "saveToAccount", device::sig::kTwoStringsToVoid);
    }

    // Owned by the fixture from SetUp to TearDown; parse lends it to the parser for each reply.
    BaseRequest* request = nullptr;
};

TEST_F(LoginReaders, AHandleNameThatDiffersFromTheLocalOneUpdatesItAndAsksForTheBackupOnce) {
    LocalSaveData* save = LocalSaveData::shared();
    save->setUserID("100200300");
    save->setHandleName("Old");
    save->setModelChangeCnt(2);  // as the reply's count: only the name differs

    EXPECT_TRUE(parse("user_and_signal_key"));
    EXPECT_EQ(save->getHandleName(), "Aria");
    EXPECT_EQ(accountSaves(), 1);
    // The backup is stored under the user id, not under the handle name that caused it.
    EXPECT_EQ(host().accountStore().name(), "100200300");
    EXPECT_TRUE(parse("user_and_signal_key"));  // the same name again: nothing to back up
    EXPECT_EQ(accountSaves(), 1);
}

// An empty local name does not count as a different one. UserInfo takes "Aria" from the reply,
// while the local save keeps its empty name and no backup is requested.
TEST_F(LoginReaders, AnEmptyLocalHandleNameIsLeftAlone) {
    LocalSaveData* save = LocalSaveData::shared();
    save->setUserID("100200300");
    save->setModelChangeCnt(2);
    EXPECT_TRUE(parse("user_and_signal_key"));
    EXPECT_EQ(UserInfo::shared()->getHandleName(), "Aria");
    EXPECT_EQ(save->getHandleName(), "");
    EXPECT_EQ(accountSaves(), 0);
}

TEST_F(LoginReaders, AModelChangeCountOfZeroNeverTouchesTheLocalSave) {
    LocalSaveData* save = LocalSaveData::shared();
    save->setUserID("100200300");
    // The name already equals the one in the group, so the count is the only difference left: 5
    // here against 0 sent. The zero is not taken over, and nothing is saved.
    save->setHandleName("Aria");
    save->setModelChangeCnt(5);
    EXPECT_TRUE(readGroup(new UserInfoResponse(), R"([{"B5JQyV8j":"Aria","nrg19RGe":0}])"));
    EXPECT_EQ(save->getModelChangeCnt(), 5);
    EXPECT_EQ(accountSaves(), 0);
}

TEST_F(LoginReaders, TheTeamGroupSetsTheTeam) {
    UserTeamInfo* team = UserTeamInfo::shared();
    // Values the reply has to overwrite. With 9 and 5 in place, the 0 and the 1 expected below
    // cannot be leftovers.
    team->setFollowerNum(9);
    team->setTitleColorID(5);
    EXPECT_TRUE(parse("team_info"));
    EXPECT_EQ(team->getTitleColorID(), 1);  // sent as 0.000000
    EXPECT_EQ(team->getFollowerNum(), 0);   // an integer sent as true
    EXPECT_EQ(team->getLv(), 25);
    EXPECT_EQ(team->getExp(), 12345);
    EXPECT_EQ(team->getExtUnitCnt(), 10);
    EXPECT_EQ(team->getExtFriendCnt(), 5);
    EXPECT_EQ(team->getExtArmsCnt(), 3);
    EXPECT_EQ(team->getExtItemFrame(), 2);
    EXPECT_EQ(team->getExtSphereCnt(), 4);
    EXPECT_EQ(team->getTeamParam1(), 11);
    EXPECT_EQ(team->getTeamParam2(), 12);
    EXPECT_EQ(team->getTeamParam3(), 13);
    EXPECT_EQ(team->getTeamParam4(), 14);
    EXPECT_EQ(team->getSummonerHair(), 2);
    EXPECT_EQ(team->getSummonerSex(), 1);
    EXPECT_FALSE(team->isUnsetAppearance());
    EXPECT_EQ(team->getTitleInfo(), "3,,12");
    // The empty part between the commas is skipped, not read as a zero: "3,,12" gives two numbers,
    // not three.
    EXPECT_EQ(team->getTitleInfoAtVectorData(), (std::vector<int>{3, 12}));
    EXPECT_EQ(team->getReinInfo(), "1:501,10:777");
    // The text names two slots but the map has six: 1 to 3 and 10 to 12, with "0" for each slot
    // the text leaves out.
    EXPECT_EQ(team->getReinInfoAtMapData(), (std::map<int, std::string>{
                                                {1, "501"}, {2, "0"}, {3, "0"}, {10, "777"}, {11, "0"}, {12, "0"}}));
    EXPECT_EQ(team->getMessage(), "abc");
    EXPECT_EQ(team->getProfileInfo(), "profile text");
}

TEST_F(LoginReaders, TheTeamGroupAndTheTeamLevelTableGiveTheCapacities) {
    // The team level table from its master fixture source, as one group.
    mstfixture::Source source;
    std::string error;
    ASSERT_TRUE(mstfixture::readSource(mstfixture::fixtureDir("full") + "/team_lv_mst.src.jsonl", &source, &error))
        << error;
    std::string group = "[";
    // Joins the lines into one JSON array. The size is above 1 as soon as something follows the
    // bracket, so the comma goes before every line but the first: lines a and b give "[a,b", and
    // the closing bracket is added in the call below.
    for (const std::string& line : source.lines) group += (group.size() > 1 ? "," : "") + line;
    // Leaves only the fixture's rows in the table, so the capacities below cannot come from rows
    // loaded earlier.
    TeamLvMstList::shared()->removeAllObjects();
    ASSERT_TRUE(readGroup(new TeamLvMstResponse(), group + "]"));
    UserTeamInfo* team = UserTeamInfo::shared();
    // The flags are raised before the reply because a flag that was already false could not show
    // whether the reader had reset it.
    team->setLvUpFlg(true);
    team->setProfileChangedFlg(true);
    team->setRankupFlg(true);
    EXPECT_TRUE(parse("team_info"));
    // Level 25: unit box 75, friends 45, arms 125, frames 55, spheres 65.
    EXPECT_EQ(team->getMaxUnitCnt(), 75 + 10);
    EXPECT_EQ(team->getMaxFriendCnt(), 45 + 5);
    EXPECT_EQ(team->getMaxArmsCnt(), 125 + 3);
    EXPECT_EQ(team->getMaxFrame(), 55 + 2);
    EXPECT_EQ(team->getMaxSphereItemCnt(), 65 + 4);
    // The reply leaves the screens' three flags alone.
    EXPECT_TRUE(team->getLvUpFlg());
    EXPECT_TRUE(team->getProfileChangedFlg());
    EXPECT_TRUE(team->getRankupFlg());
    // The level table is shared and emptyStores does not cover it, so it is emptied here instead
    // of changing the capacities seen by later tests.
    TeamLvMstList::shared()->removeAllObjects();
}

TEST_F(LoginReaders, ATitleColourThatReadsAsZeroStoresOne) {
    struct Case {
        const char* value;
        int stored;
    };
    // Plain text, empty text and true all read as 0, and 0 is stored as 1. Other numbers pass
    // through: -2 stays negative and 3.9 is cut to 3, not rounded to 4.
    const Case cases[] = {{"0", 1}, {"\"abc\"", 1}, {"\"\"", 1}, {"true", 1}, {"7", 7}, {"-2", -2}, {"3.9", 3}};
    for (const Case& c : cases) {
        // No case expects 5, so a 5 left in the store would mean the record was not applied.
        UserTeamInfo::shared()->setTitleColorID(5);
        // The group is a bare object here and not an array; the team reader accepts a single
        // record in this form.
        EXPECT_TRUE(readGroup(new UserTeamInfoResponse(), std::string(R"({"vS8Xtm1C":)") + c.value + "}"));
        EXPECT_EQ(UserTeamInfo::shared()->getTitleColorID(), c.stored) << c.value;
    }
}

TEST_F(LoginReaders, TheCommentLosesItsLineBreaksAndIsSentWithBreakTags) {
    EXPECT_EQ(UserTeamInfo::deleteNewLineMessage("a<br>b\nc"), "abc");
    // Taking "<br>" out of "<b<br>r>" joins the outer pieces into a new "<br>". The pass for that
    // pattern is already over, so the new tag stays and only the line breaks after it are still
    // removed.
    EXPECT_EQ(UserTeamInfo::deleteNewLineMessage("<b<br>r>\r\n"), "<br>");  // one pass per pattern, in order
    UserTeamInfo* team = UserTeamInfo::shared();
    team->setMessage("x\ny\rz");
    // A line feed and a carriage return each become one tag. This getter builds the text to be
    // sent.
    EXPECT_EQ(team->getReplatceNewLineMessage(), "x<br>y<br>z");
    team->setMessage("p<br>q");
    // Goes the other way and changes the stored message itself: the tag becomes a line feed.
    team->replatceNewLineMessage();
    EXPECT_EQ(team->getMessage(), "p\nq");
}

// Covers three ways a group meets existing records. Action points and decks are stored under a key
// and replace the record there, points are merged into a matching record, and gems are appended to
// a list that is emptied when the group starts.
TEST_F(LoginReaders, BalancesReachTheirStoresByKeyByMergeAndByAppending) {
    // Type 42 is not in the reply, so this record shows that a key the reply does not mention
    // survives.
    auto* orb = new UserActionPointInfo();
    orb->setCommonType(42);
    orb->setPoint(1);
    UserActionPointInfoList::shared()->addObject(42, orb);
    // A lot and a total that must both disappear. Had the group only been appended, the count
    // below would be 3.
    auto* oldLot = new UserDiamondInfo();
    oldLot->setCount(999);
    UserDiamondInfoList::shared()->addObject(oldLot);
    UserDiamondInfoList::shared()->setDispDia(999);
    // Deck kind 1 is in the reply too. Its number list is filled here to tell a replaced record
    // from a patched one.
    auto* deck = new UserActualInfo();
    deck->setDeckKind(1);
    deck->setActiveDeckNumList("1,2");
    UserActualInfoList::shared()->addObject(1, deck);

    EXPECT_TRUE(parse("balances"));

    UserActionPointInfoList* points = UserActionPointInfoList::shared();
    EXPECT_EQ(points->count(), 3u);  // 40 once, 41, and 42 kept
    EXPECT_EQ(points->getActionPoint(), 12);  // the second record of type 40
    EXPECT_EQ(points->getPointRecoverTimer(40), 2400);
    EXPECT_EQ(points->getPointTimer(40), 300);
    EXPECT_EQ(points->getMaxActionPoint(), 20);
    // The stamp is the clock's time in seconds, set because this record brings a timer. Type 41
    // below has none and stays at 0.
    EXPECT_EQ(points->getObject(40)->getLastUpdateTime(), kNow);
    EXPECT_EQ(points->getArenaTicket(), 3);
    EXPECT_EQ(points->getObject(41)->getLastUpdateTime(), 0);  // no timer sent
    EXPECT_EQ(points->getQuelhunOrbNum(), 1);
    // An unknown type reads as 0, so callers need no check for a missing record.
    EXPECT_EQ(points->getPoint(99), 0);

    UserPointInfoList* balances = UserPointInfoList::shared();
    // One merged zod record and two records of type 32. A type alone does not identify a record:
    // 32 with 7 and 32 with 8 stay apart.
    EXPECT_EQ(balances->count(), 3u);
    EXPECT_EQ(balances->getZod(), 1500);  // merged into the first zod record
    EXPECT_EQ(balances->getValue(32, 7), 50);
    EXPECT_EQ(balances->getValue(32, 8), 60);
    // Passing 0 as the second value finds the first record of the type, whatever its own second
    // value is. If no record has the type, the result is null.
    EXPECT_EQ(balances->getObjectWithCommonType(32, 0), balances->getObjectWithCommonType(32, 7));
    EXPECT_EQ(balances->getObjectWithCommonType(33, 0), nullptr);

    UserDiamondInfoList* gems = UserDiamondInfoList::shared();
    EXPECT_EQ(gems->count(), 2u);  // the old lot is gone
    // The total follows the new lots, 100 free + 50 onerous, and nothing of the earlier 999
    // remains.
    EXPECT_EQ(gems->getDispDia(), 150);
    EXPECT_EQ(gems->getDiaCnt(), 150);
    EXPECT_EQ(gems->getFreeDiaCnt(), 100);
    EXPECT_EQ(gems->getOnerousDiaCnt(), 50);

    UserActualInfoList* decks = UserActualInfoList::shared();
    ASSERT_NE(decks->getObject(1), nullptr);
    EXPECT_EQ(decks->getActiveDeckNum(1), 3);
    EXPECT_EQ(decks->getActiveItemDeckNum(1), 2);
    EXPECT_EQ(decks->getObject(1)->getActualValue(), 9);
    EXPECT_EQ(decks->getObject(1)->getActualText(), "kept");
    EXPECT_EQ(decks->getObject(1)->getActiveDeckNumList(), "");  // went with the replaced record
    EXPECT_EQ(decks->getActiveDeckNum(2), 0);
}

TEST_F(LoginReaders, AnIntegerSentAsTrueStoresZero) {
    // The maximum is sent as the text "20" and still reads as 20, so numbers in quotes are
    // converted. A bare true is not: it gives 0, not 1.
    EXPECT_TRUE(readGroup(new UserActionPointInfoResponse(), R"([{"chi8BwY9":40,"EoAPs12Y":true,"Vw6k2tzN":"20"}])"));
    EXPECT_EQ(UserActionPointInfoList::shared()->getActionPoint(), 0);
    EXPECT_EQ(UserActionPointInfoList::shared()->getMaxActionPoint(), 20);
    // Both records are stored although neither has a usable count: the list holds 2 lots while the
    // total stays 0.
    EXPECT_TRUE(readGroup(new UserDiamondInfoResponse(), R"([{"r1nBXIa3":true},{"r1nBXIa3":false}])"));
    EXPECT_EQ(UserDiamondInfoList::shared()->getDispDia(), 0);
    EXPECT_EQ(UserDiamondInfoList::shared()->count(), 2u);
}

TEST_F(LoginReaders, TheResourceTimerStampKeepsUnixSecondsBeyond32Bits) {
    // 2 to the power of 32, plus 1000. A stamp cut to 32 bits would come back as 1000, so any
    // narrowing on the way shows up.
    constexpr long long kLate = 4294967296LL + 1000;  // past 2106
    engine::Clock::setFixedTime(kLate * 1000);
    EXPECT_TRUE(readGroup(new UserActionPointInfoResponse(1), R"([{"chi8BwY9":40,"h59P0EYu":300,"9bI0jmXA":600}])"));
    const UserActionPointInfo* info = UserActionPointInfoList::shared()->getObject(40);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getLastUpdateTime(), kLate);
    EXPECT_EQ(info->getRestTimer(), 600);
}

TEST_F(LoginReaders, ACounterGroupReplacesTheStoreWithItsRecordsById) {
    holdCounter(99, 40);
    // Id 1 is also in the reply. The 40 must give way to the reply's 5, while id 99 checks that
    // counters not sent are removed.
    holdCounter(1, 40);
    EXPECT_TRUE(parse("counter_groups"));
    UserCounterInfoList* list = UserCounterInfoList::shared();
    EXPECT_EQ(list->count(), 3u);  // 1, 2 and the record without an id
    EXPECT_EQ(list->getObject(99), nullptr);  // not in the reply: gone
    EXPECT_EQ(list->getCnt(1), 5);  // the later record of 1
    EXPECT_EQ(list->getCnt(2), 7);
    EXPECT_EQ(list->getObject(2)->getCounterValue1(), 11);
    EXPECT_EQ(list->getObject(2)->getCounterValue2(), 12);
    EXPECT_EQ(list->getObject(1)->getCounterValue1(), 0);  // a new record, not the first one patched
    // A record without an id is stored under id 0 and can be looked up there.
    EXPECT_EQ(list->getCnt(0), 3);
}

// A group without records still empties the store, so the counter held before is gone. Asking for
// a missing counter gives 0.
TEST_F(LoginReaders, ACounterGroupStartsFromAnEmptyStore) {
    holdCounter(5, 2);
    EXPECT_TRUE(parse("counter_empty"));
    EXPECT_EQ(UserCounterInfoList::shared()->count(), 0u);
    EXPECT_EQ(UserCounterInfoList::shared()->getCnt(5), 0);
}

TEST_F(LoginReaders, AFavouriteGroupFlagsEachIdInItsKindAndDropsTheRest) {
    holdFavourites();
    EXPECT_TRUE(parse("favourite_groups"));
    UserFavoriteInfoList* list = UserFavoriteInfoList::shared();
    EXPECT_EQ(list->getKeys(10), (std::vector<std::string>{"7001", "7002"}));
    // The named checks each read one kind: units 10, arms 11, spheres 21. Ids are text, which is
    // why "s5" works as well as "7001".
    EXPECT_EQ(list->isFavoriteUnit("7001"), 1);
    EXPECT_EQ(list->isFavoriteUnit("7002"), 1);
    EXPECT_EQ(list->isFavoriteUnit("1"), 0);
    EXPECT_EQ(list->getKeys(11), (std::vector<std::string>{"88"}));
    EXPECT_EQ(list->isFavoriteArms("88"), 1);
    EXPECT_EQ(list->getKeys(21), (std::vector<std::string>{"s5"}));
    EXPECT_TRUE(list->isFavoriteSphere("s5"));
    // Kind 20 lies next to the sphere kind 21 and must not pick up its ids.
    EXPECT_TRUE(list->getKeys(20).empty());
}

TEST_F(LoginReaders, AFavouriteGroupWithoutRecordsLeavesNoFavourites) {
    holdFavourites();
    EXPECT_TRUE(parse("favourite_empty"));
    // No records means an empty list and not "no change": every kind filled by holdFavourites ends
    // up without ids.
    for (int kind : {10, 11, 21}) EXPECT_TRUE(UserFavoriteInfoList::shared()->getKeys(kind).empty()) << kind;
}

TEST_F(LoginReaders, AccountGroupsFillTheTransferAndLinkStoresAndTheFoundAccount) {
    UserDravoAccountInfo::shared()->setIdentityID("ID-local");
    LocalSaveData::shared()->setUserID("100200300");
    // Local values that a mix-up would damage: if the found account were taken for the player's
    // own, "Mine" would turn into "Found" and a backup would be requested.
    LocalSaveData::shared()->setHandleName("Mine");
    // The request kind has to match the fixture, because the body is encoded with that kind's key.
    EXPECT_TRUE(parseAs<ModelChangeIDCheckRequest>("accounts"));

    const UserAccountInfo* transfer = UserAccountInfo::shared();
    EXPECT_EQ(transfer->issueState, 3);
    EXPECT_EQ(transfer->transferCode, "TC123");
    EXPECT_EQ(transfer->transferPassword, "9876");
    EXPECT_EQ(transfer->accountText, "acct-text");

    const UserDravoAccountInfo* maker = UserDravoAccountInfo::shared();
    EXPECT_EQ(maker->getAccountID(), "DA-1");
    EXPECT_EQ(maker->getIdentityID(), "ID-local");  // only the Java side sets it
    EXPECT_EQ(maker->getMailAddress(), "a@b.c");
    EXPECT_EQ(maker->getPassword(), "pw-secret");
    EXPECT_EQ(maker->getLinkState(), 1);

    const NewUserInfo* found = NewUserInfo::shared();
    EXPECT_EQ(found->getUserID(), "555");
    EXPECT_EQ(found->getHandleName(), "Found");
    EXPECT_EQ(found->getLv(), 40);
    EXPECT_EQ(found->getModelChangeCnt(), 4);
    EXPECT_EQ(found->getFriendID(), "F-555");
    // The player's own account and its backup are not the found one.
    EXPECT_EQ(UserInfo::shared()->getUserID(), "");
    EXPECT_EQ(UserInfo::shared()->getLv(), 0);
    EXPECT_EQ(LocalSaveData::shared()->getHandleName(), "Mine");
    EXPECT_EQ(accountSaves(), 0);
}

TEST_F(LoginReaders, TheAppVersionGroupSetsTheNewestVersion) {
    EXPECT_TRUE(parseAs<InitializeRequest>("app_version"));
    const AppVersionInfo* app = AppVersionInfo::shared();
    EXPECT_EQ(app->getAppVersion(), 1003);
    EXPECT_EQ(app->getMessage(), "Update now");
    EXPECT_EQ(app->getUrl(), "https://store.invalid/app");
    EXPECT_TRUE(app->isVersionup());
}

TEST_F(LoginReaders, TheResourceVersionNameIsSpecialOnlyWithoutALoaderOfThatName) {
    FixedLoader unit("UnitMstF");
    FixedLoader named("RscMstF");
    DataMstManager::shared()->registerMstDataLoader("TestUnitMst", &unit);
    // With a loader under this name the record is handled like any other table: its version 7 goes
    // into the version list, and the parent resource version stays 0.
    DataMstManager::shared()->registerMstDataLoader("F_RSC_VERSION", &named);
    EXPECT_TRUE(parseAs<InitializeRequest>("version_group"));
    // Both loaders are local objects, so they are unregistered before the first fatal assertion. A
    // failing ASSERT returns at once and would leave the manager with pointers to destroyed
    // objects.
    DataMstManager::shared()->unregisterMstDataLoader("TestUnitMst");
    DataMstManager::shared()->unregisterMstDataLoader("F_RSC_VERSION");
    ASSERT_NE(VersionInfoList::shared()->getObject("F_RSC_VERSION"), nullptr);
    EXPECT_EQ(VersionInfoList::shared()->getObject("F_RSC_VERSION")->getVersion(), 7);
    EXPECT_EQ(VersionInfoList::shared()->getObject("TestUnitMst")->getVersion(), 13);  // the later record
    EXPECT_EQ(ResourceVersionMstList::shared()->getParentResourceVersion(), 0);
}

// Which modes empty a store when a group starts: an empty group of each
// reader in each mode, over a store holding one record.
TEST_F(LoginReaders, UpdateModesDecideWhetherAGroupEmptiesItsStore) {
    // One row of the table: make builds the reader in the given mode, fill puts exactly one record
    // into its store, and count tells whether that record is still there after an empty group.
    struct Case {
        const char* reader;
        std::function<ResponseData*(int)> make;
        std::function<void()> fill;
        std::function<size_t()> count;
        int mode;
        bool empties;
    };
    auto fillPoints = [] {
        UserActionPointInfoList::shared()->addObject(40, new UserActionPointInfo());
    };
    auto countPoints = [] { return UserActionPointInfoList::shared()->count(); };
    auto fillBalances = [] { UserPointInfoList::shared()->addObject(new UserPointInfo()); };
    auto countBalances = [] { return UserPointInfoList::shared()->count(); };
    auto fillGems = [] { UserDiamondInfoList::shared()->addObject(new UserDiamondInfo()); };
    auto countGems = [] { return UserDiamondInfoList::shared()->count(); };
    auto fillSwitches = [] { UserSwitchInfoList::shared()->addObject(1, new UserSwitchInfo()); };
    auto countSwitches = [] { return UserSwitchInfoList::shared()->count(); };
    auto fillNotices = [] {
        // Here the function drops its own reference after adding the notice. The other fills hand
        // the new object straight to their list.
        auto* notice = new UserNoticeInfo();
        UserNoticeInfoList::shared()->addObject(notice);
        notice->release();
    };
    auto countNotices = [] { return UserNoticeInfoList::shared()->count(); };
    auto fillDecks = [] { UserActualInfoList::shared()->addObject(1, new UserActualInfo()); };
    auto countDecks = [] { return UserActualInfoList::shared()->count(); };
    auto fillCounters = [] { holdCounter(1, 1); };
    auto countCounters = [] { return UserCounterInfoList::shared()->count(); };
    auto fillFavourites = [] { UserFavoriteInfoList::shared()->setFavorite(10, "1", 1); };
    auto countFavourites = [] { return UserFavoriteInfoList::shared()->getKeys(10).size(); };
    auto ap = [](int m) -> ResponseData* { return new UserActionPointInfoResponse(m); };
    auto pt = [](int m) -> ResponseData* { return new UserPointInfoResponse(m); };
    auto gem = [](int m) -> ResponseData* { return new UserDiamondInfoResponse(m); };
    auto sw = [](int m) -> ResponseData* { return new UserSwitchInfoResponse(m); };
    auto no = [](int m) -> ResponseData* { return new UserNoticeInfoResponse(m); };
    auto act = [](int m) -> ResponseData* { return new UserActualInfoResponse(m); };
    auto cnt = [](int m) -> ResponseData* { return new UserCounterInfoResponse(m); };
    auto fav = [](int m) -> ResponseData* { return new UserFavoriteInfoResponse(m); };
    // Action points, points and switches empty their store only in mode 3 of the modes listed.
    // Gems empty it even in mode -1, counters and favourites in both 0 and 1, notices in 0 but not
    // in 1, and decks keep their records in 0 and 3. A mode number therefore has no common meaning
    // across readers.
    const Case cases[] = {
        {"action points", ap, fillPoints, countPoints, 0, false},
        {"action points", ap, fillPoints, countPoints, 1, false},
        {"action points", ap, fillPoints, countPoints, 3, true},
        {"points", pt, fillBalances, countBalances, 0, false},
        {"points", pt, fillBalances, countBalances, 1, false},
        {"points", pt, fillBalances, countBalances, 3, true},
        {"gems", gem, fillGems, countGems, 0, true},
        {"gems", gem, fillGems, countGems, 1, true},
        {"gems", gem, fillGems, countGems, -1, true},
        {"switches", sw, fillSwitches, countSwitches, 0, false},
        {"switches", sw, fillSwitches, countSwitches, 1, false},
        {"switches", sw, fillSwitches, countSwitches, 3, true},
        {"notices", no, fillNotices, countNotices, 0, true},
        {"notices", no, fillNotices, countNotices, 1, false},
        {"decks", act, fillDecks, countDecks, 0, false},
        {"decks", act, fillDecks, countDecks, 3, false},
        {"counters", cnt, fillCounters, countCounters, 0, true},
        {"counters", cnt, fillCounters, countCounters, 1, true},
        {"favourites", fav, fillFavourites, countFavourites, 0, true},
        {"favourites", fav, fillFavourites, countFavourites, 1, true},
    };
    for (const Case& c : cases) {
        // Must run before fill: a record left by the previous case would make the count 2 or hide
        // an emptied store.
        emptyStores();
        c.fill();
        // The group has no records, so a change in the count can only come from the start of the
        // group.
        EXPECT_TRUE(readGroup(c.make(c.mode), "[]"));
        EXPECT_EQ(c.count(), c.empties ? 0u : 1u) << c.reader << " in mode " << c.mode;
    }
}

TEST_F(LoginReaders, TheTagTableMakesTheLoginReadersWithTheirModes) {
    struct Case {
        const char* tag;
        std::function<bool(ResponseData*)> isReader;
        int mode;
    };
    // Turns a typed null pointer into a check for that type. The pointer only carries the type and
    // is never followed; the returned function casts the reader and compares the result with null.
    auto is = [](auto* sample) {
        using T = std::remove_pointer_t<decltype(sample)>;
        return [](ResponseData* r) { return dynamic_cast<T*>(r) != nullptr; };
    };
    // Action points, points and gems each appear under two tags that differ only in mode, 0 and 1.
    // Checking the class alone would not notice if such a pair were swapped.
    const Case cases[] = {
        {"uGey4j67", is((AppVersionInfoResponse*)nullptr), 0},
        {"1hgGV4Kn", is((UserAccountInfoResponse*)nullptr), 0},
        {"uzkEq02Q", is((UserDravoAccountInfoResponse*)nullptr), 0},
        {"w8jp3cqh", is((NewUserInfoResponse*)nullptr), 0},
        {"fEi17cnx", is((UserTeamInfoResponse*)nullptr), 0},
        {"CDZ9b8QJ", is((UserActionPointInfoResponse*)nullptr), 0},
        {"bhQ7emH2", is((UserActionPointInfoResponse*)nullptr), 1},
        {"6ZfM8K5Q", is((UserPointInfoResponse*)nullptr), 0},
        {"Bufxk92p", is((UserPointInfoResponse*)nullptr), 1},
        {"x96XjbcN", is((UserDiamondInfoResponse*)nullptr), 0},
        {"V9K2GznE", is((UserDiamondInfoResponse*)nullptr), 1},
        {"dK8Js5P4", is((UserActualInfoResponse*)nullptr), 0},
        {"yXr4Sk35", is((UserCounterInfoResponse*)nullptr), 0},
        {"Sm4VG3aH", is((UserFavoriteInfoResponse*)nullptr), 0},
    };
    for (const Case& c : cases) {
        ResponseData* reader = GameResponseParser::shared()->getResponseObject(c.tag);
        ASSERT_NE(reader, nullptr) << c.tag;
        EXPECT_TRUE(c.isReader(reader)) << c.tag;
        // The mode is read through BaseResponse, so every reader in the table must derive from it
        // as well as have the right class.
        auto* base = dynamic_cast<BaseResponse*>(reader);
        ASSERT_NE(base, nullptr) << c.tag;
        EXPECT_EQ(base->getUpdateMode(), c.mode) << c.tag;
    }
    // The readers from getResponseObject are not released one by one in the loop; the pool is
    // cleared once at the end.
    engine::AutoreleasePool::getInstance()->clear();
}

TEST_F(LoginReaders, ReadersLeaveNoRecordBehind) {
    EXPECT_TRUE(parse("notices_none"));  // the parser's own first-use objects
    // Clears the pool before the first count, as emptyStores does before the second, so that
    // waiting objects distort neither.
    engine::AutoreleasePool::getInstance()->clear();
    const long before = engine::Ref::liveObjectCount();
    EXPECT_TRUE(parse("balances"));
    EXPECT_TRUE(parse("balances"));  // merges and replacements drop what they replace
    EXPECT_TRUE(parse("team_info"));
    EXPECT_TRUE(parseAs<ModelChangeIDCheckRequest>("accounts"));
    // Two identical records in one group, so the second arrives when the first is already in the
    // store.
    EXPECT_TRUE(readGroup(new UserPointInfoResponse(), R"([{"chi8BwY9":30},{"chi8BwY9":30}])"));
    EXPECT_TRUE(parse("counter_groups"));
    EXPECT_TRUE(parse("counter_groups"));  // the store's records go with the next group
    EXPECT_TRUE(parse("favourite_groups"));  // the favourite records are not kept
    // Records still held by the stores are alive for good reason, so the stores are emptied before
    // comparing. What remains above the first count would be a lost reference.
    emptyStores();
    EXPECT_EQ(engine::Ref::liveObjectCount(), before);
}

}  // namespace
