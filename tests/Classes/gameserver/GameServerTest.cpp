/*
 * Runs the loopback game server and talks to it over real HTTP. A test installs a handler or a
 * prepared reply for a request id, posts an envelope whose body is encoded with that id's key, and
 * checks both the answer and the record the server kept of the request. The key is set before the
 * server starts, and the client is made afterwards because it needs the port; replies can be
 * installed while the server runs. Broken envelopes, slow or dropped replies, cookies and shutdown
 * go through the same path.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "Codec/TextCodec.h"
#include "base/Settings.h"
#include "gameserver/GameServer.h"

namespace {

using gameserver::GameServer;
using gameserver::ReceivedRequest;
using gameserver::Reply;

const char kId[] = "Ab3dEf7h";
const char kKey[] = "K3yForTestsOnly1";
// The server reports the last two parts of this path as the URL stem,
// "/actionSymbol/Xy12Zw34.php".
const char kPath[] = "/tv2/app/php/gme/actionSymbol/Xy12Zw34.php";

// Builds the envelope by hand because the server insists on exact member order and no white space.
// A null flag leaves the member out, so the header has 2 members instead of 3. The id and key are
// inserted without any check, which lets a test pair an id with the wrong key.
std::string envelope(const std::string& plainBody, const std::string& key = kKey, const std::string& id = kId,
                     const char* flag = "1") {
    std::string out = "{\"F4q6i9xe\":{\"aV6cLn3v\":\"4711\",\"Hhgi79M1\":\"" + id + "\"";
    if (flag) out += std::string(",\"21RdgrEQ\":\"") + flag + "\"";
    out += "},\"a3vSYuq2\":{\"Kn51uR4Y\":\"" + codec::encodeText(plainBody, key) + "\"}}";
    return out;
}

class GameServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.setKey(kId, kKey);
        ASSERT_TRUE(server.start());
        client = std::make_unique<httplib::Client>("127.0.0.1", server.port());
        // Five seconds is above the 300 ms delay tested below, yet keeps a reply that does not
        // come from hanging the run.
        client->set_read_timeout(5, 0);
    }

    httplib::Result post(const std::string& body, const char* type = "application/x-www-form-urlencoded") {
        return client->Post(kPath, body, type);
    }

    GameServer server;
    // Declared after the server, so the client is destroyed first, while the server still exists.
    std::unique_ptr<httplib::Client> client;
};

TEST_F(GameServerTest, DecodesTheBodyWithTheKeyOfTheNamedRequestAndAnswersFromItsHandler) {
    // The handler receives the body already decoded and answers with a value out of it, so "42"
    // coming back shows the key matched the id.
    server.handle(kId, [](const ReceivedRequest& r) {
        auto records = r.group("IKqx1Cn9");
        return Reply::text(records.size() == 1 ? records[0]["h7eY3sAK"].to_str() : "missing");
    });
    auto res = post(envelope(R"({"IKqx1Cn9":[{"h7eY3sAK":"42"}],"6FrKacq7":[{}]})"));
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->body, "42");

    auto got = server.received();
    ASSERT_EQ(got.size(), 1u);
    const ReceivedRequest& r = got[0];
    EXPECT_TRUE(r.envelopeValid) << r.envelopeError;
    EXPECT_EQ(r.urlStem, "/actionSymbol/Xy12Zw34.php");
    EXPECT_EQ(r.serial, "4711");
    EXPECT_EQ(r.requestId, kId);
    EXPECT_EQ(r.headerMemberCount, 3);
    EXPECT_EQ(r.versionCheckFlag, "1");
    EXPECT_EQ(r.plainBody, R"({"IKqx1Cn9":[{"h7eY3sAK":"42"}],"6FrKacq7":[{}]})");
    EXPECT_TRUE(r.hasGroup("6FrKacq7"));
    EXPECT_FALSE(r.hasGroup("KeC10fuL"));
}

TEST_F(GameServerTest, ReadsTheRawBodyWhateverTheContentType) {
    server.reply(kId, Reply::text("ok"));
    for (const char* type : {"application/x-www-form-urlencoded", "text/plain", "application/json",
                             "application/octet-stream"}) {
        // Without the flag the header has 2 members, which is valid as well; the record notes that
        // the flag was absent.
        auto res = post(envelope("{}", kKey, kId, nullptr), type);
        ASSERT_TRUE(res) << type;
        EXPECT_EQ(res->status, 200) << type << ": " << res->body;
    }
    auto got = server.received();
    // One record per content type, in the order they were posted, so index 1 is "text/plain".
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[1].contentType, "text/plain");
    EXPECT_EQ(got[0].headerMemberCount, 2);
    EXPECT_FALSE(got[0].hasVersionCheckFlag);
    EXPECT_EQ(got[0].plainBody, "{}");
}

struct BrokenEnvelope {
    const char* name;
    std::string body;
};

// {"a":{"a":...1...}} n levels deep.
std::string deepObjects(size_t n) {
    std::string text;
    for (size_t i = 0; i < n; ++i) text += "{\"a\":";
    return text + "1" + std::string(n, '}');
}

// Each case breaks one rule of the envelope, and the name is printed on failure. The wrong key has
// to stay the last case, because the checks after the loop read the last record for it.
TEST_F(GameServerTest, RejectsEveryBrokenEnvelopeWith400) {
    // A properly encoded body, so the cases that use it fail for their envelope and not for their
    // body.
    std::string enc = codec::encodeText("{}", kKey);
    const BrokenEnvelope cases[] = {
        {"not json", "hello"},
        {"array", "[1,2]"},
        {"members swapped",
         "{\"a3vSYuq2\":{\"Kn51uR4Y\":\"" + enc + "\"},\"F4q6i9xe\":{\"aV6cLn3v\":\"1\",\"Hhgi79M1\":\"" + kId + "\"}}"},
        {"header order", "{\"F4q6i9xe\":{\"Hhgi79M1\":\"" + std::string(kId) + "\",\"aV6cLn3v\":\"1\"},\"a3vSYuq2\":{\"Kn51uR4Y\":\"" + enc + "\"}}"},
        {"white space", "{\"F4q6i9xe\": {\"aV6cLn3v\":\"1\",\"Hhgi79M1\":\"" + std::string(kId) + "\"},\"a3vSYuq2\":{\"Kn51uR4Y\":\"" + enc + "\"}}"},
        {"extra top member", "{\"F4q6i9xe\":{\"aV6cLn3v\":\"1\",\"Hhgi79M1\":\"" + std::string(kId) + "\"},\"a3vSYuq2\":{\"Kn51uR4Y\":\"" + enc + "\"},\"b5PH6mZa\":{}}"},
        {"extra header member", "{\"F4q6i9xe\":{\"aV6cLn3v\":\"1\",\"Hhgi79M1\":\"" + std::string(kId) + "\",\"zzzzzzzz\":\"1\"},\"a3vSYuq2\":{\"Kn51uR4Y\":\"" + enc + "\"}}"},
        {"number serial", "{\"F4q6i9xe\":{\"aV6cLn3v\":1,\"Hhgi79M1\":\"" + std::string(kId) + "\"},\"a3vSYuq2\":{\"Kn51uR4Y\":\"" + enc + "\"}}"},
        {"flag not 0 or 1", envelope("{}", kKey, kId, "2")},
        {"number beyond double", "{\"F4q6i9xe\":1e400}"},  // picojson throws for it
        {"wrong key", envelope("{}", "AnotherKey123456")},
    };
    for (const auto& c : cases) {
        auto res = post(c.body);
        ASSERT_TRUE(res) << c.name;
        EXPECT_EQ(res->status, 400) << c.name << ": " << res->body;
    }
    auto got = server.received();
    // Rejected requests are recorded too, so there are as many records as cases.
    ASSERT_EQ(got.size(), std::size(cases));
    EXPECT_TRUE(got.back().envelopeValid);  // the wrong key is a body fault
    EXPECT_FALSE(got.back().bodyDecoded);
    // Objects nested thousands deep overflowed the stack (sent as a raw body:
    // a form body is capped at 8 KiB by the HTTP library).
    auto deep = post(deepObjects(5000), "application/octet-stream");
    ASSERT_TRUE(deep);
    EXPECT_EQ(deep->status, 400);
}

TEST_F(GameServerTest, AnswersRequestsNobodyHandlesWith404) {
    auto res = post(envelope("{}"));
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 404);
}

TEST_F(GameServerTest, AnswersFromAFixtureFile) {
    server.replyWithFixture(kId, "protocol/header_only.reply");
    auto res = post(envelope("{}"));
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    // The file is sent as it stands, byte for byte, without being encoded again.
    EXPECT_EQ(res->body, gameserver::readFile(gameserver::fixturePath("protocol/header_only.reply")));
    EXPECT_NE(res->body.find("F4q6i9xe"), std::string::npos);
}

TEST_F(GameServerTest, SourcesOfOneRequestIdInADirectoryAnswerInTurnTheLastRepeating) {
    // mkdtemp replaces the six X in place, so the path must sit in a writable string; dir then
    // holds the real name.
    std::string dir = ::testing::TempDir() + "replies_XXXXXX";
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    // Named so that the name order is not the order the files are written in.
    const struct {
        const char* name;
        const char* request;
        const char* reply;
    } files[] = {{"run_2", kId, "second"}, {"other", "Zz98Yx76", "other"}, {"run_1", kId, "first"}};
    for (const auto& f : files) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before the server reads the directory.
        std::ofstream(dir + "/" + f.name + ".src.json") << "{\"request\": \"" << f.request << "\"}";
        std::ofstream(dir + "/" + f.name + ".reply") << f.reply;
    }
    std::string why;
    // Counts the sources of both ids: two for kId and one for the other.
    EXPECT_EQ(server.replyFromDirectory(dir, &why), 3) << why;
    std::vector<std::string> bodies;
    // Three posts against two replies: "first", "second", then "second" again because the last one
    // repeats.
    for (int i = 0; i < 3; ++i) {
        auto res = post(envelope("{}"));
        ASSERT_TRUE(res);
        bodies.push_back(res->body);
    }
    EXPECT_EQ(bodies, (std::vector<std::string>{"first", "second", "second"}));
    std::filesystem::remove_all(dir);
}

TEST_F(GameServerTest, HttpErrorsKeepTheirStatusAndText) {
    server.replySequence(kId, {Reply::error(503, "busy"), Reply::error(404, "gone"), Reply::text("fine")});
    std::vector<std::pair<int, std::string>> seen;
    // One post more than there are replies, so the fourth answer shows the last reply repeating:
    // 503, 404, 200, 200.
    for (int i = 0; i < 4; ++i) {
        auto res = post(envelope("{}"));
        ASSERT_TRUE(res);
        seen.emplace_back(res->status, res->body);
    }
    std::vector<std::pair<int, std::string>> expected = {{503, "busy"}, {404, "gone"}, {200, "fine"}, {200, "fine"}};
    EXPECT_EQ(seen, expected);
}

TEST_F(GameServerTest, AnswersSlowlyWhenAsked) {
    server.reply(kId, Reply::text("late").withDelay(300));
    auto begin = std::chrono::steady_clock::now();
    auto res = post(envelope("{}"));
    auto elapsed = std::chrono::steady_clock::now() - begin;
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, "late");
    // Only a lower bound is checked, as a busy machine may add any amount of time.
    EXPECT_GE(elapsed, std::chrono::milliseconds(300));
}

TEST_F(GameServerTest, DropsTheConnectionInTheMiddleOfTheReply) {
    server.reply(kId, Reply::drop());
    auto res = post(envelope("{}"));
    // The client sees a broken transfer, never a complete reply.
    EXPECT_TRUE(!res || res->body.empty());
    // The request was read and recorded before the connection was dropped.
    EXPECT_EQ(server.receivedCount(), 1u);
}

TEST_F(GameServerTest, SetsCookiesAndRecordsTheOnesSentBack) {
    // withCookie adds to the reply, so two calls give two Set-Cookie headers in the same order.
    server.reply(kId, Reply::text("ok").withCookie("sid=abc123; Path=/").withCookie("lang=en; Path=/"));
    auto first = post(envelope("{}"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->get_header_value_count("Set-Cookie"), 2u);
    EXPECT_EQ(first->get_header_value("Set-Cookie", 0), "sid=abc123; Path=/");
    // The cookie is sent back by hand, which keeps the test about what the server records.
    httplib::Headers headers = {{"Cookie", "sid=abc123"}};
    auto second = client->Post(kPath, headers, envelope("{}"), "text/plain");
    ASSERT_TRUE(second);
    auto got = server.received();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].cookie, "");
    EXPECT_EQ(got[1].cookie, "sid=abc123");
}

TEST_F(GameServerTest, KeysFollowTheSettingsUnlessATestSetsOne) {
    engine::ScopedSetting key("game.request_key.cTZ3W2JG", "SettingKey123456");
    EXPECT_EQ(server.keyFor("cTZ3W2JG"), "SettingKey123456");
    // A key set on the server wins over the setting, although the setting is still in place.
    server.setKey("cTZ3W2JG", "OwnKeyOwnKey1234");
    EXPECT_EQ(server.keyFor("cTZ3W2JG"), "OwnKeyOwnKey1234");
    EXPECT_EQ(server.keyFor("Unknown1"), "");
}

// The delay is 30 seconds and the client gives up after 5, so finishing within 3 can only come
// from stop ending the wait.
TEST_F(GameServerTest, StopsPromptlyWhileASlowReplyIsWaiting) {
    server.reply(kId, Reply::text("never").withDelay(30000));
    std::thread caller([this] { post(envelope("{}")); });
    // The request has to have arrived before stop is called, or there would be no waiting reply to
    // interrupt.
    ASSERT_TRUE(server.waitForRequests(1, 5.0));
    auto begin = std::chrono::steady_clock::now();
    server.stop();
    // Joined inside the measured time, so the bound covers the client being let go as well as stop
    // returning.
    caller.join();
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(3));
}

}  // namespace
