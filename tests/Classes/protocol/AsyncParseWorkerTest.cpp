/*
 * Drives the shared GameResponseParser through its asynchronous path. Each test builds encoded
 * reply text, queues it with addParseResponseAsync, lets a background worker take it up and then
 * steps frames so that the registered readers see the values. The readers log into a vector owned
 * by the fixture, reached through a global pointer that is set before anything is queued and
 * cleared only after the worker is shut down. A test either waits for the worker with no frame
 * running, which pins down the frame a reply is applied in, or pumps frames until the log reaches
 * a given size.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ProtocolFixture.h"
#include "gameserver/GameServer.h"

namespace {

const char kKey[] = "AsyncKey";

class AsyncRequest : public BaseRequest {
public:
    std::string getRequestID() const override { return "Gx8ALsT2"; }
    std::string getEncodeKey() const override { return kKey; }
    bool isAsync() const override { return true; }

protected:
    void createBody() override {}
};

// What the test readers saw, in order, with the frame and thread of each.
struct Applied {
    std::string entry;
    uint64_t frame;
    std::thread::id thread;
};
// The parser creates the readers through factories, so they have no link to the fixture and log
// through this pointer instead. It is set only between SetUp and TearDown, and readParam uses it
// without a null check.
std::vector<Applied>* gApplied = nullptr;

class LoggingReader : public ResponseData {
public:
    explicit LoggingReader(std::string tag) : _tag(std::move(tag)) {}
    int readParam(int, int, const std::string& key, const std::string& value, bool) override {
        // Frame and thread are taken at the moment of the read, so the log shows where a value was
        // applied and not where its reply was queued.
        gApplied->push_back({_tag + ":" + key + "=" + value,
                             engine::Director::getInstance()->getTotalFrames(), std::this_thread::get_id()});
        return 1;
    }

private:
    std::string _tag;
};

class AsyncParseWorker : public ProtocolFixture {
protected:
    void SetUp() override {
        ProtocolFixture::SetUp();
        gApplied = &applied;
        for (const char* tag : {"aaaaaaaa", "bbbbbbbb"}) {
            std::string t = tag;
            // The factory runs later, when a reply holds this tag, so it captures its own copy of
            // the string and not the loop variable.
            parser()->registerResponse(t, [t] { return new LoggingReader(t); });
        }
        request = new AsyncRequest();
    }
    void TearDown() override {
        // The worker is stopped first, while the readers, the request and the log still exist for
        // any reply it has in hand.
        parser()->shutdownAsyncWorker();
        parser()->unregisterResponse("aaaaaaaa");
        parser()->unregisterResponse("bbbbbbbb");
        request->release();
        gApplied = nullptr;
        ProtocolFixture::TearDown();
    }

    static GameResponseParser* parser() { return GameResponseParser::shared(); }

    // Encoding with a key other than the request's own gives a reply that cannot be decoded for
    // that request. Without a message, msg stays a picojson null.
    static std::string reply(const std::string& plainBody, const std::string& key = kKey,
                             const char* message = nullptr) {
        picojson::object header;
        header["e2LPRjc8"] = picojson::value("async-header");
        picojson::value msg;
        if (message) picojson::parse(msg, message);
        return gameserver::makeReplyText(picojson::value(header), plainBody, key, msg);
    }

    // A failed ASSERT leaves only this helper, not the calling test, so the test runs on with the
    // failure recorded.
    void queue(const std::string& text) { ASSERT_EQ(parser()->addParseResponseAsync(text, request), 0); }

    // Lets the worker finish everything queued, without stepping a frame.
    static void waitForWorker() {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The wait is bounded at five seconds, so a stuck worker ends in the failed assertion
        // below and not in a hanging run.
        while (!parser()->isAsyncWorkerIdle() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(parser()->isAsyncWorkerIdle());
    }

    std::vector<std::string> entries() const {
        std::vector<std::string> out;
        for (const auto& a : applied) out.push_back(a.entry);
        return out;
    }

    std::vector<Applied> applied;
    BaseRequest* request = nullptr;
};

TEST_F(AsyncParseWorker, RepliesAreAppliedOnTheMainThreadInArrivalOrder) {
    // The body names bbbbbbbb before aaaaaaaa, yet the expected log starts with aaaaaaaa. Groups
    // within a reply come in key order, while whole replies keep their order of arrival, so 2a
    // stays last.
    queue(reply(R"({"bbbbbbbb":[{"v":"1b"}],"aaaaaaaa":[{"v":"1a"},{"v":"1a2"}]})"));
    queue(reply(R"({"aaaaaaaa":{"v":"2a"}})"));
    waitForWorker();
    EXPECT_TRUE(applied.empty());  // nothing before a frame runs
    stepFrames(1);
    EXPECT_TRUE(applied.empty());  // nor in the frame the replies arrived in
    stepFrames(1);
    std::vector<std::string> expected = {"aaaaaaaa:v=1a", "aaaaaaaa:v=1a2", "bbbbbbbb:v=1b", "aaaaaaaa:v=2a"};
    EXPECT_EQ(entries(), expected);
    for (const auto& a : applied) EXPECT_EQ(a.thread, std::this_thread::get_id());
    // The header of an asynchronous reply is never applied.
    EXPECT_EQ(GameState::shared()->getServerBaseData(), "");
}

TEST_F(AsyncParseWorker, AllGroupsOfOneReplyAreAppliedInTheSameFrame) {
    for (int i = 0; i < 20; ++i) {
        // Reply i carries its own number in both groups, which lets the loop below match entries
        // to replies.
        queue(reply(R"({"aaaaaaaa":[{"v":")" + std::to_string(i) + R"("}],"bbbbbbbb":[{"v":")" + std::to_string(i) +
                    R"("}]})"));
        stepFrames(1);  // frames run while the worker works
    }
    // 20 replies with two groups each make 40 entries.
    ASSERT_TRUE(pumpUntil([&] { return applied.size() == 40; }));
    // Entries 2k and 2k+1 belong to reply k: i = 6 checks that entries 6 and 7 both hold the value
    // 3 and share a frame.
    for (size_t i = 0; i < applied.size(); i += 2) {
        EXPECT_EQ(applied[i].entry, "aaaaaaaa:v=" + std::to_string(i / 2));
        EXPECT_EQ(applied[i + 1].entry, "bbbbbbbb:v=" + std::to_string(i / 2));
        EXPECT_EQ(applied[i].frame, applied[i + 1].frame) << "reply " << i / 2 << " split across frames";
    }
}

TEST_F(AsyncParseWorker, MessagesHeadersAndEmptyBodiesChangeNothing) {
    UserInfo::shared()->setSignalKey("kept");
    queue(reply("[]", kKey, R"({"iPD12YCr":4,"ZC0msu2L":"go to title","Kn51uR4Y":"new-key"})"));
    // This reply doubles as a marker. Replies are applied in order, so once its key has arrived
    // the one before it has been dealt with too, and the checks below are not made too early.
    queue(reply(R"({"6FrKacq7":[{"Kn51uR4Y":"from-body"}]})"));
    ASSERT_TRUE(pumpUntil([] { return UserInfo::shared()->getSignalKey() == "from-body"; }));
    EXPECT_FALSE(MessageState::shared()->exist());
    EXPECT_EQ(GameState::shared()->getServerBaseData(), "");
}

TEST_F(AsyncParseWorker, BrokenRepliesGiveNothingAndLaterOnesStillApply) {
    // Four ways to lose data, one per stage: text that is not JSON, a body encoded with another
    // key, a body that decodes but does not parse, and a group no reader is registered for. The
    // last costs only that group, as its neighbour is still read.
    queue("not json");
    queue(reply(R"({"aaaaaaaa":[{"v":"x"}]})", "WrongKey"));
    queue(reply("{broken"));
    queue(reply(R"({"zzzzzzzz":[{"v":"dropped"}],"aaaaaaaa":[{"v":"ok"}]})"));
    ASSERT_TRUE(pumpUntil([&] { return !applied.empty(); }));
    // Two more frames give any entry that should not exist the time to show up before the exact
    // comparison.
    stepFrames(2);
    std::vector<std::string> expected = {"aaaaaaaa:v=ok"};
    EXPECT_EQ(entries(), expected);
}

TEST_F(AsyncParseWorker, ThePendingCountDropsByOnePerDrain) {
    queue(reply(R"({"aaaaaaaa":[{"v":"1"}]})"));
    queue(reply(R"({"aaaaaaaa":[{"v":"2"}]})"));
    EXPECT_EQ(parser()->getAsyncPendingCount(), 2);
    EXPECT_TRUE(parser()->isAsyncCallbackScheduled());
    // Both replies must be finished before a frame runs, or they could be drained separately and
    // the count would end at 0 instead of 1.
    waitForWorker();
    stepFrames(2);
    EXPECT_EQ(applied.size(), 2u);
    // Two replies drained together count as one: the callback stays on.
    EXPECT_EQ(parser()->getAsyncPendingCount(), 1);
    EXPECT_TRUE(parser()->isAsyncCallbackScheduled());

    // Shutting down also clears the leftover count: had the 1 survived, one more reply queued and
    // drained would give 1 + 1 - 1 = 1, not the 0 expected below.
    parser()->shutdownAsyncWorker();
    queue(reply(R"({"aaaaaaaa":[{"v":"3"}]})"));
    ASSERT_TRUE(pumpUntil([&] { return applied.size() == 3; }));
    EXPECT_EQ(parser()->getAsyncPendingCount(), 0);
    EXPECT_FALSE(parser()->isAsyncCallbackScheduled());
}

TEST_F(AsyncParseWorker, AFailedWaitEndsTheWorkerAndTheNextReplyStartsANewOne) {
    queue(reply(R"({"aaaaaaaa":[{"v":"before"}]})"));
    ASSERT_TRUE(pumpUntil([&] { return applied.size() == 1; }));
    // Armed only after the first reply has been applied, so that the failure hits the wait for the
    // next one.
    parser()->failNextAsyncWaitForTests();
    queue(reply(R"({"aaaaaaaa":[{"v":"lost"}]})"));
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (parser()->isAsyncWorkerRunning() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(parser()->isAsyncWorkerRunning());
    EXPECT_EQ(ErrorInfo::shared()->getResponseErrorCnt(), 1);

    // Queueing alone brings the worker back, with no explicit start. The error count of 1 is back
    // at 0 by the time this reply has been applied.
    queue(reply(R"({"aaaaaaaa":[{"v":"after"}]})"));
    EXPECT_TRUE(parser()->isAsyncWorkerRunning());
    ASSERT_TRUE(pumpUntil([&] { return applied.size() == 2; }));
    EXPECT_EQ(applied.back().entry, "aaaaaaaa:v=after");
    EXPECT_EQ(ErrorInfo::shared()->getResponseErrorCnt(), 0);
}

}  // namespace
