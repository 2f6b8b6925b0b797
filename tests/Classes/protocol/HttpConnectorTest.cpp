/*
 * Drives the shared HttpConnector against a local GameServer and checks both what reached the
 * server and what the reply left in the stores. The fixture points game.server_url at that server;
 * a test scripts replies by request id, calls send, and pumps frames with settle until the
 * connector reports finished or error. The connector, the HTTP client, the parser and the user
 * stores are singletons, so replies are scripted before the send and the state is put back
 * afterwards. A second fixture repeats one exchange over HTTPS to see which certificates are
 * accepted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <string>
#include <vector>

#include "ProtocolFixture.h"
#include "gameserver/GameServer.h"
#include "common/CommonUtils.h"
#include "protocol/request/AccountRequests.h"
#include "protocol/request/TransferRequests.h"
#include "base/Log.h"
#include "player/UserAccountInfo.h"
#include "player/UserDiamondInfo.h"
#include "player/UserDravoAccountInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserTeamInfo.h"

namespace {

using gameserver::GameServer;
using gameserver::ReceivedRequest;
using gameserver::Reply;

// Requests sent without holding up the screen.
class AsyncUpdateInfoRequest : public UpdateInfoRequest {
public:
    bool isAsync() const override { return true; }
};
class AsyncGetUserInfoRequest : public GetUserInfoRequest {
public:
    bool isAsync() const override { return true; }
};

// Keeps the texts it is handed instead of reading them.
class CapturingParser : public ResponseParser {
public:
    std::vector<std::string> texts;
    bool result = true;
    bool parse(const std::string& text, const std::string&) override { texts.push_back(text); return result; }
    bool parse(const std::string& text, BaseRequest*) override { texts.push_back(text); return result; }
    int addParseResponseAsync(const std::string& text, BaseRequest*) override {
        texts.push_back("async:" + text);
        return 0;
    }
};

class HttpConnectorTest : public ProtocolFixture {
protected:
    // The user id and signal key set here are the known starting values: a test that still finds
    // sig-0 in the store knows that no reply has been applied yet.
    void SetUp() override {
        ProtocolFixture::SetUp();
        ASSERT_TRUE(server.start());
        url = std::make_unique<engine::ScopedSetting>("game.server_url", server.baseUrl());
        UserInfo::shared()->setUserID("100200300");
        UserInfo::shared()->setSignalKey("sig-0");
    }
    // The connector and the client are shut down while the server is still running, and the URL
    // override ends before the base fixture tears down. Without the reset, the next test would
    // find this test's request and retry count in the shared connector.
    void TearDown() override {
        connector()->reset();
        engine::network::HttpClient::destroyInstance();
        server.stop();
        url.reset();
        ProtocolFixture::TearDown();
    }

    static HttpConnector* connector() { return HttpConnector::shared(); }

    // What GameScene::accessPhp does: a fresh message, then the send.
    void send(BaseRequest* request, ResponseParser* parser = GameResponseParser::shared()) {
        MessageState::shared()->clear();
        // Callers hand over a request fresh from new and do not release it. A parser made by a
        // test stays that test's own and is released there.
        connector()->start(CommonUtils::getPhpUrl(), request->getUrl(), request, parser);
    }
    // Ends as soon as either flag is set. Both can be set at once, as after a rejected reply, so
    // true only says that the exchange is over; the caller still has to check how it ended.
    bool settle(double seconds = 5.0) {
        return pumpUntil([] { return connector()->isFinished() || connector()->isError(); }, seconds);
    }

    GameServer server;
    // Held by pointer because the override begins in SetUp, once the server has started, and has
    // to end at a chosen point in TearDown.
    std::unique_ptr<engine::ScopedSetting> url;
};

TEST_F(HttpConnectorTest, ARoundTripFillsTheStores) {
    server.replyWithFixture("cTZ3W2JG", "protocol/user_and_signal_key.reply");
    send(new GetUserInfoRequest());
    EXPECT_EQ(connector()->count(), 1);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(connector()->isFinished());
    EXPECT_FALSE(connector()->isError());
    EXPECT_EQ(connector()->getStatus(), 200);
    EXPECT_EQ(UserInfo::shared()->getHandleName(), "Aria");
    EXPECT_EQ(UserInfo::shared()->getSignalKey(), "signal-key-2");

    auto got = server.received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].envelopeValid) << got[0].envelopeError;
    // Made of the path in the base URL, /tv2/app/, then php/gme, then the request's own URL.
    EXPECT_EQ(got[0].path, "/tv2/app/php/gme/actionSymbol/1TU6SdK4.php");
    EXPECT_EQ(got[0].headerMemberCount, 3);
    ASSERT_EQ(got[0].group("6FrKacq7").size(), 1u);
    // The request was built before the reply came, so it carries the key from SetUp although the
    // store holds signal-key-2 by now.
    EXPECT_EQ(got[0].group("6FrKacq7")[0]["Kn51uR4Y"].to_str(), "sig-0");
    EXPECT_NE(host().breadcrumbs().back().find("PHP req: cTZ3W2JG"), std::string::npos);
}

// Only the first reply sets the cookie, so the second request can have it from nowhere but the
// client. The first request must go out without one, which holds only if no earlier test left a
// cookie behind.
TEST_F(HttpConnectorTest, CookiesAreKeptAcrossRequests) {
    server.replySequence("cTZ3W2JG", {Reply::fixture("protocol/empty_body.reply").withCookie("PHPSESSID=s3ss10n; Path=/"),
                                      Reply::fixture("protocol/empty_body.reply")});
    send(new GetUserInfoRequest());
    ASSERT_TRUE(settle());
    send(new GetUserInfoRequest());
    ASSERT_TRUE(settle());
    auto got = server.received();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].cookie, "");
    EXPECT_NE(got[1].cookie.find("PHPSESSID=s3ss10n"), std::string::npos) << got[1].cookie;
}

// One HTTP status, whether its body is handed to the parser, and the message the connector
// reports.
struct StatusCase {
    int status;
    bool handedOver;
    const char* message;
};

TEST_F(HttpConnectorTest, HttpStatusesDecideWhatReachesTheParser) {
    // The cases sit on the edges: 399 is still handed over and 400 is not, while 499 and 500
    // separate the two messages. A message names the class and not the exact status, so 404 reads
    // "response code 400" and 503 reads "response code 500".
    const StatusCase cases[] = {
        {200, true, ""}, {399, true, ""}, {400, false, "response code 400"}, {404, false, "response code 400"},
        {499, false, "response code 400"}, {500, false, "response code 500"}, {503, false, "response code 500"},
    };
    for (const auto& c : cases) {
        // A new parser for each case, so that the number of texts counts this case alone.
        CapturingParser* parser = new CapturingParser();
        server.reply("cTZ3W2JG", Reply::text("{\"F4q6i9xe\":{\"e2LPRjc8\":\"x\"}}", c.status));
        send(new GetUserInfoRequest(), parser);
        ASSERT_TRUE(settle()) << c.status;
        EXPECT_EQ(connector()->getStatus(), c.status);
        EXPECT_EQ(connector()->isFinished(), c.handedOver) << c.status;
        EXPECT_EQ(connector()->isError(), !c.handedOver) << c.status;
        EXPECT_EQ(connector()->getErrorMessage(), c.message) << c.status;
        EXPECT_EQ(parser->texts.size(), c.handedOver ? 1u : 0u) << c.status;
        connector()->reset();  // drops the connector's reference to the parser
        parser->release();
    }
}

// Carriage returns and line feeds both go, wherever they stand: the five characters sent arrive as
// the two in "{}".
TEST_F(HttpConnectorTest, LineBreaksAreTakenOutBeforeParsing) {
    CapturingParser* parser = new CapturingParser();
    server.reply("cTZ3W2JG", Reply::text("{\r\n}\n"));
    send(new GetUserInfoRequest(), parser);
    ASSERT_TRUE(settle());
    ASSERT_EQ(parser->texts.size(), 1u);
    EXPECT_EQ(parser->texts[0], "{}");
    connector()->reset();
    parser->release();
}

// The transfer itself succeeded, so the connector is finished, and the parser's refusal sets the
// error on top. A bad status or a lost connection differs in leaving isFinished false.
TEST_F(HttpConnectorTest, ARejectedReplyIsFinishedWithAnError) {
    server.replyWithFixture("cTZ3W2JG", "protocol/fatal_error.reply");
    send(new GetUserInfoRequest());
    ASSERT_TRUE(settle());
    EXPECT_TRUE(connector()->isFinished());
    EXPECT_TRUE(connector()->isError());
}

// No HTTP response exists here, so the message comes from the transport. Its wording is left open
// and only its presence is checked.
TEST_F(HttpConnectorTest, ADroppedConnectionIsATransportFailure) {
    server.reply("cTZ3W2JG", Reply::drop());
    send(new GetUserInfoRequest());
    ASSERT_TRUE(settle());
    EXPECT_TRUE(connector()->isError());
    EXPECT_FALSE(connector()->isFinished());
    EXPECT_FALSE(connector()->getErrorMessage().empty());
}

// The timeout is 1 second and the reply is held for 4000 ms, so an end within 3 seconds can only
// come from the timeout. The 6 seconds for settle outlast the late reply, which means a timeout
// that did not work would show in the time check.
TEST_F(HttpConnectorTest, ASilentServerEndsInTheFailurePath) {
    engine::ScopedSetting timeout("engine.http_transfer_timeout", "1");
    server.reply("cTZ3W2JG", Reply::text("late").withDelay(4000));
    auto begin = std::chrono::steady_clock::now();
    send(new GetUserInfoRequest());
    ASSERT_TRUE(settle(6.0));
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(3));
    EXPECT_TRUE(connector()->isError());
    EXPECT_FALSE(connector()->isFinished());
    EXPECT_FALSE(connector()->getErrorMessage().empty());
}

TEST_F(HttpConnectorTest, RetriesResendTheFirstBodyAndAreCounted) {
    // Gives the body an e3hL9IWa group. If a retry built the body anew, a group added twice or a
    // code already used up would show in the fourth request.
    CampaignCodeInfo::shared()->setCampaignCode("SPRING");
    server.replySequence("cTZ3W2JG", {Reply::error(503), Reply::error(500), Reply::error(502),
                                      Reply::fixture("protocol/user_and_signal_key.reply")});
    send(new GetUserInfoRequest());
    ASSERT_TRUE(settle());
    // Each pass starts from the failure of attempt i. The replies 503, 500 and 502 fail the first
    // three attempts, so the third retry is the fourth request and gets the fixture.
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(connector()->isError());
        connector()->retry();
        EXPECT_EQ(connector()->getRetryCnt(), i);
        ASSERT_TRUE(settle());
    }
    EXPECT_TRUE(connector()->isFinished());
    EXPECT_FALSE(connector()->isError());
    EXPECT_EQ(connector()->getRetryCnt(), 3);

    auto got = server.received();
    ASSERT_EQ(got.size(), 4u);
    for (const auto& r : got) {
        EXPECT_EQ(r.rawBody, got[0].rawBody);  // byte for byte
    }
    EXPECT_EQ(got[3].group("IKqx1Cn9").size(), 1u);  // no group twice
    ASSERT_EQ(got[3].group("e3hL9IWa").size(), 1u);  // nothing lost
    EXPECT_EQ(got[3].group("e3hL9IWa")[0]["N6kf1B73"].to_str(), "SPRING");

    // A new start, unlike a retry, sets the counter back to 0. How this last exchange ends does
    // not matter, since settle accepts both outcomes.
    send(new GetUserInfoRequest());
    EXPECT_EQ(connector()->getRetryCnt(), 0);
    ASSERT_TRUE(settle());
}

// Relies on the shared connector holding no request and a count of 0 at the start, which the reset
// in TearDown provides for.
TEST_F(HttpConnectorTest, RetryWithoutARequestOnlyCounts) {
    connector()->retry();
    connector()->retry();
    EXPECT_EQ(connector()->getRetryCnt(), 2);
    EXPECT_EQ(connector()->count(), 0);
    EXPECT_EQ(server.receivedCount(), 0u);
}

TEST_F(HttpConnectorTest, AnAsynchronousReplyIsAppliedOnALaterFrame) {
    server.replyWithFixture("cTZ3W2JG", "protocol/user_and_signal_key.reply");
    auto* request = new AsyncGetUserInfoRequest();
    send(request);
    ASSERT_TRUE(settle());
    // For an asynchronous request, finished means that the text was handed to the parser's worker,
    // not that the stores have changed.
    EXPECT_TRUE(connector()->isAsync());
    EXPECT_TRUE(connector()->isFinished());
    EXPECT_FALSE(connector()->isError());
    // Handed over, but not applied in the frame that delivered it, however
    // quickly the worker is done.
    EXPECT_TRUE(GameResponseParser::shared()->isAsyncCallbackScheduled());
    // Waits without pumping frames, so the worker can finish its part while nothing gets a chance
    // to apply it. The 5 second limit keeps a stuck worker from hanging the test.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!GameResponseParser::shared()->isAsyncWorkerIdle() && std::chrono::steady_clock::now() < end) {
        std::this_thread::yield();
    }
    // The old key is still there although the worker has had its time: the result is applied by a
    // frame, here the single one stepped next.
    EXPECT_EQ(UserInfo::shared()->getSignalKey(), "sig-0");
    stepFrames(1);
    EXPECT_EQ(UserInfo::shared()->getSignalKey(), "signal-key-2");
    ASSERT_TRUE(pumpUntil([] { return UserInfo::shared()->getSignalKey() == "signal-key-2"; }));
    EXPECT_EQ(UserInfo::shared()->getHandleName(), "Aria");
    // The header of an asynchronous reply is not applied.
    EXPECT_EQ(GameState::shared()->getServerBaseData(), "");

    connector()->clear();
    EXPECT_EQ(connector()->count(), 1);  // an asynchronous request stays held
}

TEST_F(HttpConnectorTest, TwoAsynchronousRepliesAreAppliedInArrivalOrder) {
    // Builds a complete reply text for request id RUV94Dqz whose body changes only the signal key,
    // so the store shows which reply was applied last.
    auto replyWithKey = [](const std::string& key) {
        picojson::object header;
        header["e2LPRjc8"] = picojson::value("b");
        return Reply::text(gameserver::makeReplyText(picojson::value(header),
                                                     "{\"6FrKacq7\":[{\"Kn51uR4Y\":\"" + key + "\"}]}",
                                                     gameserver::requestKey("RUV94Dqz")));
    };
    server.replySequence("RUV94Dqz", {replyWithKey("first"), replyWithKey("second")});
    send(new AsyncUpdateInfoRequest());
    send(new AsyncUpdateInfoRequest());  // replaces the first, whose reply still counts
    // Both requests arriving shows that replacing the first did not stop it from being sent.
    ASSERT_TRUE(server.waitForRequests(2, 5.0));
    ASSERT_TRUE(pumpUntil([] { return UserInfo::shared()->getSignalKey() == "second"; }));
    // Gives a late "first" five more frames in which to overwrite "second". Without them the test
    // would pass as soon as the second reply was applied, whatever came after it.
    stepFrames(5);
    EXPECT_EQ(UserInfo::shared()->getSignalKey(), "second");
}

TEST_F(HttpConnectorTest, TheDeferredQueueSendsOneRequestAfterAnother) {
    // The highest number of requests the server had open at once. It is atomic, and the list below
    // is locked, because the handler can run off the test's thread.
    std::atomic<int> maxInFlight{0};
    std::vector<std::string> order;
    std::mutex orderMutex;
    const Reply empty = Reply::fixture("protocol/empty_body.reply");
    // The handler refers to locals of this test, so the requests must have been answered before
    // the test returns.
    auto handler = [&, empty](const ReceivedRequest& r) {
        maxInFlight = std::max(maxInFlight.load(), server.inFlight());
        std::lock_guard<std::mutex> lock(orderMutex);
        order.push_back(r.requestId + ":" + r.group("IKqx1Cn9")[0]["h7eY3sAK"].to_str());
        // Holding each reply for 60 ms gives a request sent too early the time to overlap with the
        // one before it and raise the mark above 1.
        return Reply(empty).withDelay(60);
    };
    server.handle("RUV94Dqz", handler);
    server.handle("cTZ3W2JG", handler);

    ConnectRequestList* list = ConnectRequestList::shared();
    list->addObject(new UpdateInfoRequest());
    list->addObject(new GetUserInfoRequest());
    // The list already holds an UpdateInfoRequest. With false passed, the second one is queued
    // beside it, which gives the count of 3.
    list->addObject(new UpdateInfoRequest(), false);
    ASSERT_EQ(list->getCount(), 3);
    ConnectRequestSender sender(list);
    // A screen changing the store while the queue drains: each request
    // carries the store as it was when that request was sent.
    UserInfo::shared()->setUserID("u0");
    ASSERT_TRUE(pumpUntil([&] {
        bool done = sender.step();
        // Counts the requests started so far: those done plus the one under way. During the first
        // that is 0 + 1, so the second request carries u1; during the second it is 1 + 1, so the
        // third carries u2.
        int started = sender.getSentCount() + (sender.isWaiting() ? 1 : 0);
        UserInfo::shared()->setUserID("u" + std::to_string(started));
        return done;
    }));
    EXPECT_EQ(sender.getSentCount(), 3);
    EXPECT_EQ(maxInFlight.load(), 1);
    std::vector<std::string> expected = {"RUV94Dqz:u0", "cTZ3W2JG:u1", "RUV94Dqz:u2"};
    EXPECT_EQ(order, expected);
    list->removeAllObjects();
}

// The base ends in a slash and the stem begins with one, and neither is doubled in the result.
TEST_F(HttpConnectorTest, TheFullPathIsTheBaseUrlPhpGmeAndTheStem) {
    EXPECT_EQ(HttpConnector::getFullPath("https://h/tv2/app/", "/actionSymbol/qHNx5D4d.php"),
              "https://h/tv2/app/php/gme/actionSymbol/qHNx5D4d.php");
}

// The three stores are emptied first, so the values can only come from this reply, and again at
// the end because they outlive the test.
TEST_F(HttpConnectorTest, AUserInfoReplyWithTeamPointAndGemGroupsFillsThoseStores) {
    UserTeamInfo::shared()->reset();
    UserPointInfoList::shared()->removeAllObjects();
    UserDiamondInfoList::shared()->removeAllObjects();
    server.replyWithFixture("cTZ3W2JG", "protocol/login_user_info.reply");
    send(new GetUserInfoRequest());
    ASSERT_TRUE(settle());
    EXPECT_TRUE(connector()->isFinished());
    EXPECT_EQ(UserInfo::shared()->getHandleName(), "Aria");
    EXPECT_EQ(UserInfo::shared()->getContactID(), "C-77");
    EXPECT_EQ(UserTeamInfo::shared()->getLv(), 31);
    EXPECT_EQ(UserTeamInfo::shared()->getExp(), 4200);
    EXPECT_EQ(UserTeamInfo::shared()->getTitleColorID(), 6);
    EXPECT_EQ(UserTeamInfo::shared()->getTitleInfoCount(), 2);
    EXPECT_EQ(UserTeamInfo::shared()->getFollowerNum(), 8);
    EXPECT_EQ(UserPointInfoList::shared()->getZod(), 777);
    EXPECT_EQ(UserPointInfoList::shared()->getFriendPoint(), 40);
    EXPECT_EQ(UserDiamondInfoList::shared()->count(), 2u);
    EXPECT_EQ(UserDiamondInfoList::shared()->getDispDia(), 30);
    EXPECT_EQ(UserDiamondInfoList::shared()->getOnerousDiaCnt(), 5);
    UserTeamInfo::shared()->reset();
    UserPointInfoList::shared()->removeAllObjects();
    UserDiamondInfoList::shared()->removeAllObjects();
}

// Passwords and transfer codes travel in bodies and replies, and nowhere else:
// not in a log line, not in a crash-report breadcrumb.
TEST_F(HttpConnectorTest, AccountCheckLinkAndTransferRoundTripsLogNoPasswordOrCode) {
    engine::LogCapture log;
    // Kept so that it can be put back at the end; otherwise later tests would log at debug level
    // too.
    const engine::LogLevel minimum = engine::Log::minimumLevel();
    engine::Log::setMinimumLevel(engine::LogLevel::Debug);  // every line, debug ones too
    UserDravoAccountInfo* maker = UserDravoAccountInfo::shared();
    maker->clear();
    maker->setMailAddress("maker@example.invalid");
    maker->setPassword("pw-typed-1");  // what the player typed
    UserAccountInfo::shared()->clear();
    UserAccountInfo::shared()->transferCode = "TCODE42";
    UserAccountInfo::shared()->transferPassword = "4321";
    server.replyWithFixture("2L0qPjSX", "protocol/dravo_check.reply");
    server.replyWithFixture("2I4hkbZy", "protocol/dravo_link.reply");
    server.replyWithFixture("Fn1UzTo3", "protocol/accounts.reply");

    send(new DravoAccountCheckRequest());
    ASSERT_TRUE(settle());
    EXPECT_TRUE(connector()->isFinished());
    EXPECT_EQ(maker->getPassword(), "pw-hunter7");  // as the server knows the account
    EXPECT_EQ(maker->getLinkState(), 0);
    send(new DravoAccountLinkageRequest());
    ASSERT_TRUE(settle());
    EXPECT_TRUE(connector()->isFinished());
    EXPECT_EQ(maker->getLinkState(), 1);
    send(new ModelChangeIDCheckRequest());
    ASSERT_TRUE(settle());
    EXPECT_TRUE(connector()->isFinished());
    EXPECT_EQ(UserAccountInfo::shared()->transferCode, "TC123");
    EXPECT_EQ(NewUserInfo::shared()->getHandleName(), "Found");

    // They did travel.
    auto got = server.received();
    ASSERT_EQ(got.size(), 3u);
    for (const auto& r : got) EXPECT_TRUE(r.bodyDecoded) << r.requestId;
    ASSERT_EQ(got[0].group("uzkEq02Q").size(), 1u);
    EXPECT_EQ(got[0].group("uzkEq02Q")[0]["4WSu1irc"].to_str(), "pw-typed-1");
    // The reply to the check had replaced the typed password in the store before this request was
    // built, so the link sends pw-hunter7.
    EXPECT_EQ(got[1].group("uzkEq02Q")[0]["4WSu1irc"].to_str(), "pw-hunter7");
    // Built while the store still held TCODE42; the reply to this very request then changed it to
    // TC123.
    EXPECT_EQ(got[2].group("1hgGV4Kn")[0]["LZ2PfNm4"].to_str(), "TCODE42");
    EXPECT_EQ(got[2].group("1hgGV4Kn")[0]["4WSu1irc"].to_str(), "4321");

    std::string crumbs;
    for (const auto& line : host().breadcrumbs()) crumbs += line + "\n";
    EXPECT_NE(crumbs.find("PHP req: 2I4hkbZy"), std::string::npos) << crumbs;  // the capture works
    // An empty log would pass the search below without showing anything.
    EXPECT_FALSE(log.joined().empty());
    // Holds values that were sent, such as TCODE42, and values that came back, such as TC123,
    // since a request and a reply can each end up in a line.
    for (const char* secret : {"pw-typed-1", "pw-hunter7", "pw-secret", "TCODE42", "TC123", "4321", "9876"}) {
        EXPECT_FALSE(log.contains(secret)) << secret << " in the log:\n" << log.joined();
        EXPECT_EQ(crumbs.find(secret), std::string::npos) << secret << " in a breadcrumb:\n" << crumbs;
    }
    engine::Log::setMinimumLevel(minimum);
    maker->clear();
    UserAccountInfo::shared()->clear();
    NewUserInfo::shared()->clear();
}

// Separate from HttpConnectorTest so that no plain HTTP server is started; the test sets up and
// stops its own TLS server.
class HttpsConnectorTest : public ProtocolFixture {};

TEST_F(HttpsConnectorTest, CertificatesAreChecked) {
    GameServer tls(GameServer::Scheme::Https);
    ASSERT_TRUE(tls.start());
    engine::ScopedSetting url("game.server_url", tls.baseUrl());
    tls.replyWithFixture("cTZ3W2JG", "protocol/empty_body.reply");

    HttpConnector::shared()->start(CommonUtils::getPhpUrl(), "/actionSymbol/1TU6SdK4.php", new GetUserInfoRequest(),
                                   GameResponseParser::shared());
    ASSERT_TRUE(pumpUntil([] { return HttpConnector::shared()->isError() || HttpConnector::shared()->isFinished(); }));
    EXPECT_TRUE(HttpConnector::shared()->isError());  // a certificate nobody trusts
    EXPECT_FALSE(HttpConnector::shared()->isFinished());
    // The refusal falls into the TLS handshake, before any request data is sent, so the server has
    // nothing to count.
    EXPECT_EQ(tls.receivedCount(), 0u);

    // The only change between the two attempts. The client is not destroyed in between, so the new
    // start has to pick up the setting by itself.
    engine::ScopedSetting ca("engine.http_ca_file", tls.caFile());
    HttpConnector::shared()->start(CommonUtils::getPhpUrl(), "/actionSymbol/1TU6SdK4.php", new GetUserInfoRequest(),
                                   GameResponseParser::shared());
    ASSERT_TRUE(pumpUntil([] { return HttpConnector::shared()->isError() || HttpConnector::shared()->isFinished(); }));
    EXPECT_TRUE(HttpConnector::shared()->isFinished());
    EXPECT_FALSE(HttpConnector::shared()->isError());
    HttpConnector::shared()->reset();
    engine::network::HttpClient::destroyInstance();
    tls.stop();
}

}  // namespace
