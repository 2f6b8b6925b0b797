#include <gtest/gtest.h>

#include <string>

#include "ProtocolFixture.h"
#include "base/Log.h"
#include "gameserver/GameServer.h"
#include "master/DataMstManager.h"
#include "protocol/request/AccountRequests.h"
#include "protocol/response/UserResponses.h"

namespace {

class FixedLoader : public MstDataLoader {
public:
    explicit FixedLoader(std::string file) : _file(std::move(file)) {}
    std::string getMstFileName() const override { return _file; }

private:
    std::string _file;
};

// The switch update request: its parsed reply empties the opened switch list.
class SwitchUpdateLikeRequest : public BaseRequest {
public:
    std::string getRequestID() const override { return "udmD4IZ9"; }
    std::string getEncodeKey() const override { return "SwitchKey"; }

protected:
    void createBody() override {}
};

class ResponseParser : public ProtocolFixture {
protected:
    void SetUp() override {
        ProtocolFixture::SetUp();
        DataMstManager::shared()->registerMstDataLoader("TestUnitMst", &unitLoader);
        DataMstManager::shared()->registerMstDataLoader("TestItemMst", &itemLoader);
        getUserInfo = new GetUserInfoRequest();
        initialize = new InitializeRequest();
    }
    void TearDown() override {
        getUserInfo->release();
        initialize->release();
        DataMstManager::shared()->unregisterMstDataLoader("TestUnitMst");
        DataMstManager::shared()->unregisterMstDataLoader("TestItemMst");
        ProtocolFixture::TearDown();
    }

    static std::string fixture(const std::string& name) {
        std::string text = gameserver::readFile(gameserver::fixturePath("protocol/" + name + ".reply"));
        EXPECT_FALSE(text.empty()) << name;
        return text;
    }
    bool parse(const std::string& name, BaseRequest* request) {
        return GameResponseParser::shared()->parse(fixture(name), request);
    }
    std::string breadcrumbs() const {
        std::string all;
        for (const auto& line : host().breadcrumbs()) all += line + "\n";
        return all;
    }

    FixedLoader unitLoader{"UnitMstF"};
    FixedLoader itemLoader{"ItemMstF"};
    BaseRequest* getUserInfo = nullptr;
    BaseRequest* initialize = nullptr;
};

TEST_F(ResponseParser, AHeaderOnlyReplyIsAcceptedAndTouchesOnlyTheGameState) {
    UserInfo::shared()->setUserID("keep");
    EXPECT_TRUE(parse("header_only", getUserInfo));
    EXPECT_EQ(GameState::shared()->getMaintenanceMessage(), "Maintenance from 03:00");
    EXPECT_EQ(GameState::shared()->getServerBaseData(), "base-7");
    EXPECT_EQ(UserInfo::shared()->getUserID(), "keep");
    EXPECT_FALSE(MessageState::shared()->exist());
}

TEST_F(ResponseParser, UserAndSignalKeyGroupsFillTheAccount) {
    LocalSaveData::shared()->setUserID("100200300");
    LocalSaveData::shared()->setHandleName("OldName");
    EXPECT_TRUE(parse("user_and_signal_key", getUserInfo));
    UserInfo* user = UserInfo::shared();
    EXPECT_EQ(user->getUserID(), "100200300");
    EXPECT_EQ(user->getHandleName(), "Aria");
    EXPECT_EQ(user->getFriendID(), "F-1234");
    EXPECT_EQ(user->getContactID(), "C-77");
    EXPECT_EQ(user->getAppVersion(), 1002);
    EXPECT_EQ(user->getStartYMD(), "2015-04-01");
    EXPECT_EQ(user->getStartDate(), "2015-04-01 10:00:00");
    EXPECT_EQ(user->getModelChangeCnt(), 2);
    EXPECT_EQ(user->getSignalKey(), "signal-key-2");
    EXPECT_FALSE(UserDebugInfo::shared()->isDebugMode());  // sent as 1; never takes effect
    EXPECT_EQ(GameState::shared()->getServerBaseData(), "base-1");
    // The changed name and count reach the local backup, which is written again.
    EXPECT_EQ(LocalSaveData::shared()->getHandleName(), "Aria");
    EXPECT_EQ(LocalSaveData::shared()->getModelChangeCnt(), 2);
    EXPECT_EQ(host().accountStore().name(), "100200300");
    EXPECT_NE(host().accountStore().password().find("keychain_data_handle_name:Aria,"), std::string::npos);
}

TEST_F(ResponseParser, TheVersionGroupRecordsVersionsWhenTheWholeGroupIsRead) {
    EXPECT_TRUE(parse("version_group", initialize));
    VersionInfo* unit = VersionInfoList::shared()->getObject("TestUnitMst");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->getFileName(), "UnitMstF");
    EXPECT_EQ(unit->getVersion(), 13);  // the later of two records ("12abc" read as 12 first)
    EXPECT_EQ(VersionInfoList::shared()->getObject("NoSuchMaster"), nullptr);
    EXPECT_EQ(VersionInfoList::shared()->count(), 1u);
    EXPECT_EQ(VersionInfoList::shared()->getParentMstVersion(), 41);
    EXPECT_EQ(ResourceVersionMstList::shared()->getParentResourceVersion(), 7);
}

TEST_F(ResponseParser, AVersionOfZeroFailsTheReplyAndKeepsTheTable) {
    VersionInfoList::shared()->addObject("TestUnitMst", "UnitMstF", 3);
    EXPECT_FALSE(parse("version_zero", initialize));
    EXPECT_EQ(VersionInfoList::shared()->getObject("TestUnitMst")->getVersion(), 3);
    EXPECT_EQ(VersionInfoList::shared()->getObject("TestItemMst"), nullptr);
    EXPECT_EQ(VersionInfoList::shared()->getParentMstVersion(), 52);  // read before the failing record
}

TEST_F(ResponseParser, AServerMessageWithARetryCommandAndANewSignalKey) {
    UserInfo::shared()->setSignalKey("old");
    EXPECT_TRUE(parse("message_retry", getUserInfo));
    MessageState* message = MessageState::shared();
    EXPECT_TRUE(message->exist());
    EXPECT_EQ(message->getType(), 2);
    EXPECT_EQ(message->getCmd(), 1);
    EXPECT_EQ(message->getMessage(), "Please try again");
    EXPECT_TRUE(MessageState::commandRetries(message->getCmd()));
    EXPECT_EQ(MessageState::noticeIdForCommand(message->getCmd()), 0);
    EXPECT_EQ(UserInfo::shared()->getSignalKey(), "signal-key-3");
}

TEST_F(ResponseParser, AnEmptyBodyIsAcceptedAndAppliesNothing) {
    UserInfo::shared()->setUserID("keep");
    EXPECT_TRUE(parse("empty_body", getUserInfo));
    EXPECT_EQ(UserInfo::shared()->getUserID(), "keep");
    EXPECT_EQ(GameState::shared()->getServerBaseData(), "base-3");
}

TEST_F(ResponseParser, AGroupWithoutAReaderIsSkipped) {
    EXPECT_TRUE(parse("unknown_tag", getUserInfo));
    EXPECT_EQ(UserInfo::shared()->getUserID(), "55");
    EXPECT_EQ(UserInfo::shared()->getHandleName(), "Bo");
}

struct Rejection {
    const char* fixture;     // "" for the empty text
    const char* baseData;    // what the header left in the game state
    const char* userId;      // what the body left in the account
};

TEST_F(ResponseParser, RejectedRepliesKeepWhatWasAppliedBeforeTheFault) {
    const Rejection cases[] = {
        {"", "", ""},
        {"fatal_error", "", ""},
        {"php_notice", "", ""},               // a good reply behind a notice is still refused
        {"unknown_member", "base-5", ""},     // header before it applied, body after it not read
        {"empty_header", "", ""},
        {"undecodable_body", "base-6", ""},
        {"body_syntax_error", "base-8", ""},
    };
    for (const auto& c : cases) {
        resetStores();
        std::string text = *c.fixture ? fixture(c.fixture) : std::string();
        EXPECT_FALSE(GameResponseParser::shared()->parse(text, getUserInfo)) << c.fixture;
        EXPECT_EQ(GameState::shared()->getServerBaseData(), c.baseData) << c.fixture;
        EXPECT_EQ(UserInfo::shared()->getUserID(), c.userId) << c.fixture;
    }
}

TEST_F(ResponseParser, ANumberBeyondDoubleReadsAsTheLargestFiniteOne) {
    // picojson throws for such a number; the reply is read on, the number
    // handed to its reader as the largest finite value.
    EXPECT_TRUE(GameResponseParser::shared()->parse(std::string("{\"F4q6i9xe\":{\"e2LPRjc8\":1e400}}"), getUserInfo));
    EXPECT_EQ(GameState::shared()->getServerBaseData().rfind("179769313486231570", 0), 0u);
    picojson::object header;
    header["e2LPRjc8"] = picojson::value("base-9");
    const std::string reply = gameserver::makeReplyText(picojson::value(header), "{\"IKqx1Cn9\":[{\"h7eY3sAK\":-1e400}]}",
                                                        getUserInfo->getEncodeKey());
    EXPECT_TRUE(GameResponseParser::shared()->parse(reply, getUserInfo));
    EXPECT_EQ(GameState::shared()->getServerBaseData(), "base-9");
    EXPECT_EQ(UserInfo::shared()->getUserID().rfind("-179769313486231570", 0), 0u);
    EXPECT_EQ(breadcrumbs().find("parseError"), std::string::npos) << breadcrumbs();
}

TEST_F(ResponseParser, ParseErrorBreadcrumbsNameTheRequestKindAndPositionOnly) {
    engine::LogCapture log;
    EXPECT_FALSE(GameResponseParser::shared()->parse(std::string("{\"F4q6i9xe\":{\"a\":\"secret-login\"}"),
                                                      getUserInfo));
    EXPECT_FALSE(parse("body_syntax_error", getUserInfo));
    std::string all = breadcrumbs();
    EXPECT_NE(all.find("parseError requestId:cTZ3W2JG error:syntax position:"), std::string::npos) << all;
    EXPECT_NE(all.find("parseError requestId:cTZ3W2JG error:body-syntax position:"), std::string::npos) << all;
    EXPECT_EQ(all.find("secret"), std::string::npos) << all;
    EXPECT_EQ(all.find("hunter2"), std::string::npos) << all;
    EXPECT_EQ(all.find("4WSu1irc"), std::string::npos) << all;
    // Nor does the log hold any decoded text or the key.
    EXPECT_FALSE(log.contains("hunter2"));
    EXPECT_FALSE(log.contains("secret"));
    EXPECT_FALSE(log.contains(getUserInfo->getEncodeKey()));
}

TEST_F(ResponseParser, TheSessionStateIsResetOnceAnyMemberWasRead) {
    auto* request = new SwitchUpdateLikeRequest();
    auto* switches = OpeUpdateSwitchInfo::shared();
    switches->addOpenSwitchInfo("5,9");
    EXPECT_FALSE(GameResponseParser::shared()->parse(fixture("fatal_error"), request));
    EXPECT_EQ(switches->getList().size(), 2u);  // refused before reading: nothing reset
    EXPECT_FALSE(GameResponseParser::shared()->parse(fixture("empty_header"), request));
    EXPECT_TRUE(switches->getList().empty());  // failed while reading: reset all the same
    switches->addOpenSwitchInfo("3");
    EXPECT_TRUE(GameResponseParser::shared()->parse(fixture("header_only"), request));
    EXPECT_TRUE(switches->getList().empty());
    request->release();
}

TEST_F(ResponseParser, ATextWithoutARequestIsReadWithTheKeyGiven) {
    EXPECT_TRUE(GameResponseParser::shared()->parse(fixture("unknown_tag"), getUserInfo->getEncodeKey()));
    EXPECT_EQ(UserInfo::shared()->getUserID(), "55");
    EXPECT_FALSE(GameResponseParser::shared()->parse(fixture("unknown_tag"), std::string("WrongKey")));
}

TEST_F(ResponseParser, ResponseObjectsComeFromTheTagTable) {
    ResponseData* user = GameResponseParser::shared()->getResponseObject("IKqx1Cn9");
    EXPECT_NE(dynamic_cast<UserInfoResponse*>(user), nullptr);
    EXPECT_NE(dynamic_cast<SignalKeyResponse*>(GameResponseParser::shared()->getResponseObject("6FrKacq7")), nullptr);
    EXPECT_EQ(GameResponseParser::shared()->getResponseObject("b5PH6mZa"), nullptr);
    EXPECT_EQ(GameResponseParser::shared()->getResponseObject("ikqx1cn9"), nullptr);  // compared exactly
    engine::AutoreleasePool::getInstance()->clear();
}

}  // namespace
