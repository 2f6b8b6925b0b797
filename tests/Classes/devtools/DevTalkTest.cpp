// The remote developer console without a screen: the transport over
// loopback, the framing and dispatch of a talker fed bytes directly, the
// registry and the topics that need no engine.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "TempWritableDir.h"
#include "base/Log.h"
#include "devtools/DevTalk.h"
#include "devtools/DevTalkTopics.h"

namespace {

using resp = anet::etalk::resp;

// Polls every millisecond and returns false once the time is up. The condition runs on the calling
// thread, so whatever other threads change in it must be atomic or locked.
bool waitFor(const std::function<bool()>& done, int ms = 5000) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    // The condition is tested before the clock, so it is tried at least once even with a limit of
    // 0.
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Returns a connected socket that the caller must close, or -1. The connection is complete as soon
// as the server listens; nobody needs to have called accept yet.
int connectTo(unsigned short port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(port);
    // Port and address go into the structure in network byte order, hence htons and htonl.
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Reads until `want` bytes came or the peer closed.
std::string readBytes(int fd, size_t want, int ms = 5000) {
    std::string got;
    // Running out of time is no failure here: the caller gets what has come so far and must
    // compare its size or content.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    char chunk[65536];
    while (got.size() < want && std::chrono::steady_clock::now() < until) {
        // A blocking recv could sit past the deadline; with MSG_DONTWAIT the loop gets to look at
        // the clock.
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, MSG_DONTWAIT);
        if (n == 0) break;
        // A chunk is not cut to what is still wanted, so the result can be longer than `want`. A
        // negative count, normally just no data yet, leads to a short sleep and another try.
        if (n > 0) got.append(chunk, static_cast<size_t>(n));
        else std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return got;
}

// ---- utilities

TEST(DevTalkStrings, TrimUpperAndStartWith) {
    EXPECT_EQ(_drv::trim("   ", " "), "");
    // Only the ends are trimmed; the space inside stays.
    EXPECT_EQ(_drv::trim("  a b  ", " "), "a b");
    // Only a to z change. The bytes of a multi-byte UTF-8 character pass through untouched.
    EXPECT_EQ(_drv::to_upper("abz\xE3\x81\x82Q"), "ABZ\xE3\x81\x82Q");
    const std::string text = "REQ HELLO";
    auto pos = text.cbegin();
    // start_with moves the position past the prefix when it matches and leaves it alone when it
    // does not, so prefixes can be tried one after another.
    EXPECT_FALSE(_drv::start_with(pos, text.cend(), "RES "));
    EXPECT_EQ(pos, text.cbegin());
    // The range holds just "RE", shorter than the prefix, and counts as no match.
    EXPECT_FALSE(_drv::start_with(pos, text.cbegin() + 2, "REQ "));
    EXPECT_TRUE(_drv::start_with(pos, text.cend(), "REQ "));
    EXPECT_EQ(std::string(pos, text.cend()), "HELLO");
    // These two values do not fit a signed 32-bit integer, so a conversion through int would show.
    EXPECT_EQ(_drv::to_string(uint32_t(4294967295u)), "4294967295");
    EXPECT_EQ(_drv::to_string(int64_t(-9000000000ll)), "-9000000000");
}

TEST(DevTalkLock, AThreadHoldingTheLockTwiceNeedsTwoUnlocks) {
    _drv::safe_spinlock lock;
    lock.lock();
    lock.lock();
    // Set by the second thread once it gets the lock, so it tells whether the lock was free.
    std::atomic<bool> other{false};
    std::thread t([&] {
        lock.lock();
        other = true;
        lock.unlock();
    });
    // The first unlock only lowers the count from two to one; this thread still owns the lock.
    lock.unlock();
    // Gives the other thread time to get in if the lock were free. A thread that starts late
    // cannot make this check fail by mistake.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_FALSE(other.load());
    lock.unlock();
    EXPECT_TRUE(waitFor([&] { return other.load(); }));
    t.join();
}

TEST(DevTalkLock, AnUnlockByAnotherThreadChangesNothing) {
    _drv::safe_spinlock lock;
    lock.lock();
    // Joined at once, so the foreign unlock is over before the second thread tries the lock.
    std::thread([&] { lock.unlock(); }).join();
    std::atomic<bool> other{false};
    std::thread t([&] {
        lock.lock();
        other = true;
        lock.unlock();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_FALSE(other.load());
    // The owner's own unlock still works, so the foreign one did not disturb the ownership either.
    lock.unlock();
    t.join();
    EXPECT_TRUE(other.load());
}

TEST(DevTalkRptr, ResetReportsTheDeletion) {
    // An rptr keeps its count inside the object, so whatever it holds derives from rcounter.
    struct Counted : _drv::rcounter {};
    _drv::rptr<Counted> a(new Counted());
    _drv::rptr<Counted> b = a;
    EXPECT_EQ(a->reference_count(), 2);
    // reset returns true only when it dropped the last reference. Here a still holds the object,
    // so b gets false; then a gets true, and a second reset of the empty a gets false.
    EXPECT_FALSE(b.reset());
    EXPECT_TRUE(a.reset());
    EXPECT_FALSE(a.reset());
}

// ---- transport

struct Pair {
    // The server's side of the connection, under test; peer is the raw socket at the other end.
    std::shared_ptr<anet::client> client;
    // -1 means there is nothing to close. A test that closes the peer itself must set this back to
    // -1, or the destructor would close that number again, perhaps after it went to another
    // socket.
    int peer = -1;
    ~Pair() {
        client.reset();
        if (peer != -1) ::close(peer);
    }
};

// Connects and accepts on one thread. That works because the system completes the connection for a
// listening socket before accept is called; accept then only picks it up.
Pair connectedPair() {
    Pair p;
    // Port 0 lets the system choose a free one, which port() then tells, so tests do not compete
    // for a fixed number. The accepted connection is a socket of its own and outlives this server.
    auto server = anet::server::create_tcp_server(0);
    std::atomic<int> accepted{-1};
    const int peer = connectTo(server->port());
    accepted = ::accept(server->socket().get(), nullptr, nullptr);
    p.client = std::make_shared<anet::client>(anet::sockwrap(accepted.load()));
    p.peer = peer;
    return p;
}

TEST(DevTalkTransport, TheServerListensOnLoopbackOnly) {
    auto server = anet::server::create_tcp_server(0);
    sockaddr_in at{};
    socklen_t size = sizeof at;
    // Asks the system for the address the socket is really bound to.
    ASSERT_EQ(::getsockname(server->socket().get(), reinterpret_cast<sockaddr*>(&at), &size), 0);
    // INADDR_LOOPBACK is in host byte order, so the socket's address is converted before
    // comparing.
    EXPECT_EQ(ntohl(at.sin_addr.s_addr), INADDR_LOOPBACK);
    EXPECT_NE(server->port(), 0);
}

TEST(DevTalkTransport, ABindFailureThrows) {
    // Must stay alive during the second attempt, since it is what keeps the port taken.
    auto first = anet::server::create_tcp_server(0);
    try {
        anet::server::create_tcp_server(first->port());
        FAIL() << "a second bind of one port succeeded";
    } catch (const std::runtime_error& e) {
        // The listener test on a taken port meets the same failure, but there it comes back as
        // false and not as an exception.
        EXPECT_STREQ(e.what(), "bind failure");
    }
}

TEST(DevTalkTransport, BytesQueuedDuringAPartialSendFollowInOrder) {
    Pair p = connectedPair();
    // Asks for small buffers at both ends, so that 512 KiB cannot pass into the system in one go
    // and a rest stays queued in the client.
    int small = 16384;
    ::setsockopt(p.client->socket().get(), SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    ::setsockopt(p.peer, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    // Far more than the socket takes at once: the worker sends it in parts.
    std::string first(512 * 1024, '\0');
    // The pattern repeats every 26 bytes, which does not divide the usual block sizes: 16384
    // leaves a remainder of 4. A lost, doubled or swapped block therefore shifts the letters and
    // is noticed.
    for (size_t i = 0; i < first.size(); ++i) first[i] = static_cast<char>('a' + i % 26);
    // Before start_worker nothing is sent, so the whole first message waits in the queue.
    p.client->send(first.data(), static_cast<unsigned>(first.size()));
    p.client->start_worker();
    // Fewer pending bytes than the message has means that its sending has begun. The peer is not
    // reading yet, which holds the rest back while the second message is queued.
    ASSERT_TRUE(waitFor([&] { return p.client->pending() < first.size(); }));
    const std::string second = "<and then this>";
    p.client->send(second.data(), static_cast<unsigned>(second.size()));
    const std::string got = readBytes(p.peer, first.size() + second.size(), 20000);
    ASSERT_EQ(got.size(), first.size() + second.size());
    // Compared inside EXPECT_TRUE, so that a mismatch does not print two strings of half a
    // megabyte.
    EXPECT_TRUE(got == first + second);
}

TEST(DevTalkTransport, APeerClosingRunsTheCloseHandlerOnce) {
    Pair p = connectedPair();
    std::atomic<int> closes{0};
    std::atomic<unsigned> received{0};
    // Both handlers are set before the worker starts, so it cannot miss one or run while they are
    // being changed.
    p.client->set_close_handler([&](anet::client&) { ++closes; });
    // TCP may deliver the three bytes in pieces, so the counts are added up.
    p.client->set_recv_handler([&](anet::client&, unsigned n) { received += n; });
    p.client->start_worker();
    ASSERT_EQ(::send(p.peer, "abc", 3, 0), 3);
    ASSERT_TRUE(waitFor([&] { return received.load() == 3; }));
    ::close(p.peer);
    // The peer is closed already; this keeps Pair's destructor from closing it again.
    p.peer = -1;
    ASSERT_TRUE(waitFor([&] { return closes.load() > 0; }));
    // Only after the worker has ended is the count final; a second call of the handler would still
    // show up.
    p.client->join_worker();
    EXPECT_EQ(closes.load(), 1);
    EXPECT_FALSE(p.client->socket().valid());
}

TEST(DevTalkTransport, AClientOnNoSocketCallsItsCloseHandlerAndEnds) {
    auto c = std::make_shared<anet::client>(anet::sockwrap(-1));
    std::atomic<int> closes{0}, receives{0};
    c->set_close_handler([&](anet::client&) { ++closes; });
    c->set_recv_handler([&](anet::client&, unsigned) { ++receives; });
    c->start_worker();
    // Returns only if the worker ends by itself, which is part of what is tested.
    c->join_worker();
    EXPECT_EQ(closes.load(), 1);
    EXPECT_EQ(receives.load(), 0);
}

// A case's name from its description: letters and digits only.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    // Turns "a bulk of 64 MiB + 1" into "ABulkOf64MiB1": whatever is not a letter or digit is
    // dropped, and a small letter after it becomes a capital. GoogleTest needs such names to be
    // non-empty and unique within a suite, so descriptions must differ in more than punctuation.
    std::string name;
    // Starts as true, so the first letter becomes a capital as well.
    bool up = true;
    for (const char* p = info.param.what; *p; ++p) {
        const char c = *p;
        const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alnum) {
            up = true;
            continue;
        }
        name.push_back(up && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
        up = false;
    }
    return name;
}

// ---- framing and dispatch, fed straight to a talker

class TalkerTest : public ::testing::Test {
protected:
    // The client has no socket, so replies collect in its queue and a test can compare them byte
    // for byte.
    void SetUp() override {
        connection = std::make_shared<anet::client>(anet::sockwrap(-1));
        talker = _drv::rptr<anet::talker>(new anet::talker(connection));
    }
    // Runs the talker on the test's own thread, which suits only topics that wait for no
    // main-thread job. Taking the output empties the queue, so each call returns just the replies
    // to its own bytes.
    std::string feed(const std::string& bytes) {
        talker->on_recv(bytes.data(), static_cast<unsigned>(bytes.size()));
        return connection->take_output();
    }
    std::shared_ptr<anet::client> connection;
    _drv::rptr<anet::talker> talker;
};

// Spelled as the talker sends it, since replies are compared byte for byte.
const char* const kUnknown = "-Unkown command.\r\n";

struct FrameCase {
    // Serves as the failure message and, through caseName, as the name of the case.
    const char* what;
    std::string in;
    std::string out;
};

class FramingTest : public TalkerTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FramingTest, AnswersAsWritten) { EXPECT_EQ(feed(GetParam().in), GetParam().out) << GetParam().what; }

// Splits the input at each inner position and expects the same total output as for the whole.
// "+REQ HELLO" with its line end has 12 bytes and so gives 11 cuts. This catches a parser that
// loses its place between two reads.
TEST_P(FramingTest, AMessageCutAtEveryByteIsAnsweredAsWhole) {
    const std::string& in = GetParam().in;
    for (size_t cut = 1; cut < in.size(); ++cut) {
        // Brings a fresh talker and connection, so that no state from the previous cut leaks in.
        SetUp();
        // The first part can hold a complete message and be answered already, so the outputs of
        // both parts are joined.
        std::string got = feed(in.substr(0, cut));
        got += feed(in.substr(cut));
        EXPECT_EQ(got, GetParam().out) << GetParam().what << ", cut at " << cut;
    }
}

// A request may come as an array of line and payload or as the bare line, provided it carries an
// id. Malformed input does not end the conversation: after an array element without a type byte,
// the HELLO that follows is still answered. Some broken inputs, such as a stray CR or a count that
// is no number, draw two errors. Topic names match in lower case too and are answered in capitals,
// and NOW is answered under the name END.
INSTANTIATE_TEST_SUITE_P(
    Table, FramingTest,
    ::testing::Values(
        FrameCase{"hello", "*2\r\n+REQ HELLO 1\r\n+x\r\n", "*2\r\n+RES HELLO 1\r\n+hello world\r\n"},
        FrameCase{"no argument", "+REQ HELLO\r\n", kUnknown},
        FrameCase{"end without a topic", "+REQ END 5\r\n", "*2\r\n+RES END 5\r\n$-1\r\n\r\n"},
        FrameCase{"now without a topic", "+REQ NOW 6\r\n", "*2\r\n+RES END 6\r\n$-1\r\n\r\n"},
        FrameCase{"stray CR", "+REQ HE\rLLO 1\r\n", std::string(kUnknown) + kUnknown},
        FrameCase{"lone LF", "+REQ\nX\r\n", std::string(kUnknown) + kUnknown},
        FrameCase{"two in one", "+REQ HELLO 1\r\n+REQ HELLO 2\r\n",
                  "*2\r\n+RES HELLO 1\r\n+hello world\r\n"
                  "*2\r\n+RES HELLO 2\r\n+hello world\r\n"},
        FrameCase{"unknown topic", "*2\r\n+REQ NOPE 1\r\n+x\r\n", kUnknown},
        FrameCase{"no type byte", "hello\r\n", kUnknown},
        FrameCase{"array element without a type byte", "*1\r\nxyz\r\n+REQ HELLO 3\r\n",
                  std::string(kUnknown) + "*2\r\n+RES HELLO 3\r\n+hello world\r\n"},
        FrameCase{"bulk followed by other bytes", "$3\r\nabcXY", kUnknown},
        FrameCase{"bulk count not a number", "$x\r\n", std::string(kUnknown) + kUnknown},
        FrameCase{"null bulk", "$-1\r\n\r\n", kUnknown},
        FrameCase{"integer", ":-12\r\n", kUnknown},
        FrameCase{"integer not a number", ":a\r\n", std::string(kUnknown) + kUnknown},
        FrameCase{"error value", "-oops\r\n", kUnknown},
        FrameCase{"echo a bulk", "*2\r\n+REQ ECHO 9\r\n$3\r\nabc\r\n",
                  "*2\r\n+RES ECHO 9\r\n-\xE4\xB8\x8D\xE6\x98\x8E\xE3\x81\xAA\xE3\x83\x95\xE3\x82\xA9\xE3\x83\xBC\xE3\x83\x9E"
                  "\xE3\x83\x83\xE3\x83\x88\xE3\x81\x8C\xE3\x82\xAD\xE3\x82\xBF\xE3\x82\xA1\xE3\x82\xA1\xEF\xBC\x81\xEF\xBC\x81\r\n"},
        FrameCase{"echo a string", "*2\r\n+REQ echo 9\r\n+abc def\r\n", "*2\r\n+RES ECHO 9\r\n+abc def\r\n"},
        FrameCase{"empty array", "*0\r\n", kUnknown}),
    caseName<FrameCase>);

TEST_F(TalkerTest, ABulkWaitsForAllItsBytes) {
    // Three bytes were announced and two have come, so nothing is answered yet.
    EXPECT_EQ(feed("*2\r\n+REQ ECHO 1\r\n$3\r\nab"), "");
    EXPECT_NE(feed("c\r\n"), "");
}

TEST_F(TalkerTest, TheRegistryCopyIsTakenAtConnection) {
    EXPECT_EQ(talker->topics().size(), anet::talker::global_factory().size());
    // Gives the names in alphabetical order, the same order in which HELP lists them.
    const std::vector<std::string> names = registerDevTalkTopics();
    EXPECT_EQ(names, (std::vector<std::string>{"ECHO", "FILE", "HELLO", "HELP", "HIGH_AND_LOW", "NODE", "SPRITE",
                                               "TEXTURE", "VIRTUAL_FILE"}));
}

TEST_F(TalkerTest, HelpListsTheNineTopics) {
    EXPECT_EQ(feed("*2\r\n+REQ HELP 1\r\n+\r\n"),
              "*2\r\n+RES HELP 1\r\n*9\r\n+ECHO\r\n+FILE\r\n+HELLO\r\n+HELP\r\n+HIGH_AND_LOW\r\n+NODE\r\n+SPRITE\r\n"
              "+TEXTURE\r\n+VIRTUAL_FILE\r\n");
}

// A topic that stays current and counts its payloads.
struct StayTopic : anet::talker::topic {
    // Returning this keeps the topic as the talker's current one, so that later RES messages reach
    // it. Making an rptr from this is sound because the count lives inside the object.
    _drv::rptr<topic> on_recv(anet::talker::phone* channel, const resp& payload) override {
        channel->reply(resp::make_string("got " + payload.text));
        return this;
    }
};

TEST(DevTalkRegistry, ASecondRegistrationOfANameKeepsTheFirst) {
    auto& registry = anet::talker::global_factory();
    const anet::talker::topic_factory* first = registry.at("HELLO").get();
    // Names are compared in capitals, so "hello" collides with the registered HELLO and is
    // refused.
    EXPECT_FALSE(anet::talker::register_topic("hello", new anet::talker::topic_factory_t<StayTopic>()));
    EXPECT_EQ(registry.at("HELLO").get(), first);
    // Holds only if every test that registers a topic of its own also takes it out again, as the
    // next one does.
    EXPECT_EQ(registry.size(), 9u);
}

TEST(DevTalkDispatch, ATopicReturningItselfGetsItsResPayloads) {
    auto& registry = anet::talker::global_factory();
    // Must come before the talker is made, because the talker copies the registry when it is
    // constructed.
    ASSERT_TRUE(anet::talker::register_topic("stay_test", new anet::talker::topic_factory_t<StayTopic>()));
    auto connection = std::make_shared<anet::client>(anet::sockwrap(-1));
    _drv::rptr<anet::talker> t(new anet::talker(connection));
    // Erasing it here also keeps the shared registry at nine topics for the other tests.
    registry.erase("STAY_TEST");  // the talker has its own copy
    auto feed = [&](const std::string& bytes) {
        t->on_recv(bytes.data(), static_cast<unsigned>(bytes.size()));
        return connection->take_output();
    };
    // The steps from here on build on each other: this one makes STAY_TEST with id 7 the current
    // topic.
    EXPECT_EQ(feed("*2\r\n+REQ STAY_TEST 7\r\n+a\r\n"), "*2\r\n+RES STAY_TEST 7\r\n+got a\r\n");
    // A RES that names the current topic and its id delivers a further payload; the name may be in
    // lower case.
    EXPECT_EQ(feed("*2\r\n+RES stay_test 7\r\n+b\r\n"), "*2\r\n+RES STAY_TEST 7\r\n+got b\r\n");
    // While one topic is current, a request for another is refused and the current one stays.
    EXPECT_EQ(feed("*2\r\n+REQ HELLO 1\r\n+x\r\n"), "-Now toking other topics.\r\n");
    EXPECT_EQ(feed("*2\r\n+RES STAY_TEST 8\r\n+c\r\n"), "-Unkown topics id.\r\n");
    // NOW only reports the current topic and its id. END gives the same report but also ends the
    // topic, so a second END finds nothing and answers with a null bulk.
    EXPECT_EQ(feed("+REQ NOW 3\r\n"), "*3\r\n+RES END 3\r\n+STAY_TEST\r\n+7\r\n");
    EXPECT_EQ(feed("+REQ END 4\r\n"), "*3\r\n+RES END 4\r\n+STAY_TEST\r\n+7\r\n");
    EXPECT_EQ(feed("+REQ END 5\r\n"), "*2\r\n+RES END 5\r\n$-1\r\n\r\n");
    // Without a current topic a RES has no receiver, while a new REQ is accepted again right
    // after.
    EXPECT_EQ(feed("*2\r\n+RES STAY_TEST 7\r\n+d\r\n"), kUnknown);
    EXPECT_EQ(feed("*2\r\n+REQ HELLO 1\r\n+x\r\n"), "*2\r\n+RES HELLO 1\r\n+hello world\r\n");
}

// ---- topics without a screen

struct TopicCase {
    // Serves as the failure message and, through caseName, as the name of the case.
    const char* what;
    std::string in;
    std::string out;
};

class TopicTest : public TalkerTest, public ::testing::WithParamInterface<TopicCase> {};

TEST_P(TopicTest, AnswersAsWritten) { EXPECT_EQ(feed(GetParam().in), GetParam().out) << GetParam().what; }

// The payload brings its own type byte and line end, so that bulks, arrays and integers can be
// sent as well as strings.
std::string req(const std::string& topic, const std::string& payload) {
    return "*2\r\n+REQ " + topic + " 1\r\n" + payload;
}
std::string res(const std::string& topic, const std::string& answer) {
    return "*2\r\n+RES " + topic + " 1\r\n" + answer;
}

// A FILE GET that leads out of the writable directory, whether by ".." or by an absolute path,
// gets the same reply as a missing file. Commands sent as a bulk where a string is expected count
// as unknown. For VIRTUAL_FILE ADD the name comes from the command string and the content from the
// second element; a third element is accepted as a bulk but refused as a string.
INSTANTIATE_TEST_SUITE_P(
    Table, TopicTest,
    ::testing::Values(
        TopicCase{"high without a number", req("HIGH_AND_LOW", "+high\r\n"),
                  res("HIGH_AND_LOW", "-HIGH \xE3\x81\xAE\xE5\xBE\x8C\xE3\x82\x8D\xE3\x81\xAB\xE6\x95\xB0\xE5\xAD\x97\xE3\x82\x92"
                                      "\xE6\x9B\xB8\xE3\x81\x84\xE3\x81\xA6\xE3\x81\xAD\xE3\x80\x82\r\n")},
        TopicCase{"no guess", req("HIGH_AND_LOW", "+middle 3\r\n"),
                  res("HIGH_AND_LOW", "-HIGH \xE3\x81\x8B LOW \xE3\x81\x8B DRAW \xE3\x82\x92\xE6\x8C\x87\xE5\xAE\x9A\xE3\x81\x97"
                                      "\xE3\x81\xA6\xE3\x81\xAD\xE3\x80\x82\r\n")},
        TopicCase{"file get of a missing file", req("FILE", "+GET nothing-here.txt\r\n"), res("FILE", "-Can't open file.\r\n")},
        TopicCase{"file get out of the writable directory", req("FILE", "+GET ../../etc/passwd\r\n"),
                  res("FILE", "-Can't open file.\r\n")},
        TopicCase{"file get of an absolute path elsewhere", req("FILE", "+GET /etc/passwd\r\n"),
                  res("FILE", "-Can't open file.\r\n")},
        TopicCase{"file list elsewhere", req("FILE", "+LIST /etc\r\n"), res("FILE", "-/etc: Not such directory.\r\n")},
        TopicCase{"file without a command", req("FILE", "+PUT x\r\n"), res("FILE", "-Unkown file command\r\n")},
        TopicCase{"file with a bulk", req("FILE", "$4\r\nLIST\r\n"), res("FILE", "-Unkown file command\r\n")},
        TopicCase{"virtual file add of one element", req("VIRTUAL_FILE", "*1\r\n+ADD a.txt\r\n"),
                  res("VIRTUAL_FILE", "-Argument error.\r\n")},
        TopicCase{"virtual file add without a name", req("VIRTUAL_FILE", "*2\r\n+ADD\r\n$1\r\nx\r\n"),
                  res("VIRTUAL_FILE", "-Filename is nothing.\r\n")},
        TopicCase{"virtual file add", req("VIRTUAL_FILE", "*2\r\n+ADD a.txt\r\n$3\r\nabc\r\n"), res("VIRTUAL_FILE", "+OK\r\n")},
        TopicCase{"virtual file add, a bulk third", req("VIRTUAL_FILE", "*3\r\n+ADD a.txt\r\n$1\r\nx\r\n$1\r\ny\r\n"),
                  res("VIRTUAL_FILE", "+OK\r\n")},
        TopicCase{"virtual file add, a string third", req("VIRTUAL_FILE", "*3\r\n+ADD a.txt\r\n$1\r\nx\r\n+y\r\n"),
                  res("VIRTUAL_FILE", "-Argument error.\r\n")},
        TopicCase{"virtual file clear", req("VIRTUAL_FILE", "+clear\r\n"), res("VIRTUAL_FILE", "+OK\r\n")},
        TopicCase{"virtual file other", req("VIRTUAL_FILE", ":1\r\n"), res("VIRTUAL_FILE", "-Unkown virtual file command\r\n")}),
    caseName<TopicCase>);

TEST_F(TalkerTest, DrawTenAlwaysLoses) {
    const std::string lost = "\xE3\x81\x82\xE3\x81\xAA\xE3\x81\x9F\xE3\x81\xAE\xE8\xB2\xA0\xE3\x81\x91";
    // Repeated because the topic plays a game of chance: one round that is not lost among the
    // twenty fails the test.
    for (int i = 0; i < 20; ++i) {
        const std::string got = feed(req("HIGH_AND_LOW", "+draw 10\r\n"));
        EXPECT_NE(got.find(lost), std::string::npos) << got;
    }
}

TEST_F(TalkerTest, FileListAndGetInTheWritableDirectory) {
    tv2test::TempWritableDir dir;
    ASSERT_NO_FATAL_FAILURE(dir.open("devtalk"));
    // The temporary stream is destroyed at the end of this statement, which writes the five bytes
    // out before the directory is listed.
    std::ofstream(dir.path() + "/save.dat") << "12345";
    ASSERT_EQ(::mkdir((dir.path() + "/logs").c_str(), 0700), 0);
    // The replies print paths in the form confined_path gives, so the expected root comes from
    // there and not from dir.path().
    const std::string root = topic_utils::confined_path("");
    const std::string listed = feed(req("FILE", "+list\r\n"));
    // The first of the three elements is the directory itself. The two entries are searched for
    // separately, since a directory's order is not fixed.
    EXPECT_EQ(listed.rfind(res("FILE", "*3\r\n+" + root + "\r\n"), 0), 0u) << listed;
    // A file is listed with its size, 5 for "12345"; a directory is listed by name alone.
    EXPECT_NE(listed.find("+save.dat 5\r\n"), std::string::npos);
    EXPECT_NE(listed.find("+logs\r\n"), std::string::npos);
    EXPECT_EQ(feed(req("FILE", "+GET save.dat\r\n")), res("FILE", "$5\r\n12345\r\n"));
    // An empty directory still gives one element, its own path.
    EXPECT_EQ(feed(req("FILE", "+LIST logs\r\n")), res("FILE", "*1\r\n+" + root + "/logs\r\n"));
    dir.close();
}

TEST(DevTalkTokens, QuotesEscapesAndEmptyTokens) {
    using V = std::vector<std::string>;
    // Runs of spaces make no tokens, but a pair of quotes makes an empty one. A quote in the
    // middle of a word is an ordinary character, so x"y stays whole.
    EXPECT_EQ(topic_utils::split_tokens("  SCALE \"my node\"  2 \"\" x\"y"), (V{"SCALE", "my node", "2", "", "x\"y"}));
    // Escapes count inside quotes: the first token is a, tab, b, quote, c and a zero byte, six in
    // all. The length is given because the string would otherwise end at the zero. The closing
    // quote ends the token, so d begins a new one without a space.
    EXPECT_EQ(topic_utils::split_tokens("\"a\\tb\\\"c\\0\"d"), (V{std::string("a\tb\"c\0", 6), "d"}));
    // A quote that is never closed takes the rest of the text.
    EXPECT_EQ(topic_utils::split_tokens("\"open"), (V{"open"}));
    // Unlike split_tokens, split_spaces keeps the empty piece between two spaces.
    EXPECT_EQ(topic_utils::split_spaces("a  b"), (V{"a", "", "b"}));
    EXPECT_EQ(topic_utils::file_name_part(""), ".");
    EXPECT_EQ(topic_utils::file_name_part("/"), "/");
    // A path that ends in a slash has no file name and gives ".", where the POSIX basename would
    // give "b".
    EXPECT_EQ(topic_utils::file_name_part("a/b/"), ".");
    EXPECT_EQ(topic_utils::file_name_part("a/b.png"), "b.png");
    EXPECT_EQ(topic_utils::file_name_part("b.png"), "b.png");
    EXPECT_EQ(topic_utils::to_string(2), "RGBA8888");
    // A number without a known format name gets this text.
    EXPECT_EQ(topic_utils::to_string(21), "Unkown");
    EXPECT_EQ(topic_utils::get_pointer_string(nullptr), "0");
}

TEST(DevTalkIntegers, ReadAsSigned64BitsAndSaturated) {
    // Text is read as far as it is a number, so "7abc" gives 7 and "x" gives 0. A number too big
    // for 64 bits stops at INT64_MAX. An index past the end also gives 0, so a caller cannot tell
    // a missing argument from a zero.
    const std::vector<std::string> a{"12", "-5", "x", "99999999999999999999999", "7abc"};
    EXPECT_EQ(anet::talker::topic::get_integer(a, 0), 12);
    EXPECT_EQ(anet::talker::topic::get_integer(a, 1), -5);
    EXPECT_EQ(anet::talker::topic::get_integer(a, 2), 0);
    EXPECT_EQ(anet::talker::topic::get_integer(a, 3), INT64_MAX);
    EXPECT_EQ(anet::talker::topic::get_integer(a, 4), 7);
    EXPECT_EQ(anet::talker::topic::get_integer(a, 9), 0);
}

// ---- limits: each closes the connection, the process lives on

struct LimitCase {
    const char* what;
    // A function and not a string, so that the long inputs are built only when their case runs.
    std::string (*bytes)();
};

class LimitTest : public TalkerTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(LimitTest, ClosesTheConnection) {
    // A live socket, so closing it can be seen.
    Pair p = connectedPair();
    // Replaces the fixture's client, which has no socket. The talker is bound to its connection
    // when it is made, so it has to be made anew as well.
    connection = p.client;
    talker = _drv::rptr<anet::talker>(new anet::talker(connection));
    const std::string bytes = GetParam().bytes();
    // On a thread of 1 MiB stack, as small as a phone's worker.
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    // A parser that recursed once per level without a limit would overrun this stack on the 100000
    // nested arrays.
    pthread_attr_setstacksize(&attr, 1024 * 1024);
    // Lives on this function's stack and only points to the talker and the bytes, so the thread
    // must be joined before any of them goes away.
    struct Job {
        anet::talker* t;
        const std::string* b;
    } job{talker.get(), &bytes};
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attr,
                             [](void* j) -> void* {
                                 // pthread_create takes a plain function, which a lambda without
                                 // captures can become; everything it needs therefore comes
                                 // through the pointer.
                                 auto* job = static_cast<Job*>(j);
                                 job->t->on_recv(job->b->data(), static_cast<unsigned>(job->b->size()));
                                 return nullptr;
                             },
                             &job),
              0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
    EXPECT_FALSE(connection->socket().valid()) << GetParam().what;
}

// The first three sit one past a limit: 32 levels, 1024 * 1024 elements and 64 * 1024 * 1024
// bytes. No elements or bulk bytes follow the counts, so the announced number alone must close the
// connection. The 20-digit count is larger than a signed 64-bit integer can hold.
INSTANTIATE_TEST_SUITE_P(
    Table, LimitTest,
    ::testing::Values(LimitCase{"33 nested arrays",
                                [] {
                                    std::string s;
                                    for (int i = 0; i < 33; ++i) s += "*1\r\n";
                                    return s + "+x\r\n";
                                }},
                      LimitCase{"a count of 1048577", [] { return std::string("*1048577\r\n"); }},
                      LimitCase{"a bulk of 64 MiB + 1", [] { return std::string("$67108865\r\n"); }},
                      LimitCase{"a 20-digit count", [] { return std::string("*12345678901234567890\r\n"); }},
                      LimitCase{"100000 nested arrays", [] {
                                    std::string s;
                                    for (int i = 0; i < 100000; ++i) s += "*1\r\n";
                                    return s;
                                }}),
    caseName<LimitCase>);

// The deepest nesting that is accepted. It is no request, so it is answered with an error, but it
// is parsed to its end.
TEST_F(TalkerTest, ThirtyTwoNestedArraysAreStillAnswered) {
    std::string s;
    for (int i = 0; i < 32; ++i) s += "*1\r\n";
    EXPECT_EQ(feed(s + "+x\r\n"), kUnknown);
}

// ---- the listener

TEST(DevTalkListener, ANewConnectionReplacesTheOld) {
    DevTalk console;
    // Port 0 again takes a free port; console.port() tells which.
    ASSERT_TRUE(console.start_listener(0, "127.0.0.1"));
    const int first = connectTo(console.port());
    ASSERT_NE(first, -1);
    const std::string hello = "*2\r\n+REQ HELLO 1\r\n+x\r\n";
    ASSERT_EQ(::send(first, hello.data(), hello.size(), 0), static_cast<ssize_t>(hello.size()));
    const std::string hi = "*2\r\n+RES HELLO 1\r\n+hello world\r\n";
    // Reading the reply first makes sure that the first connection is being served before the
    // second one comes.
    EXPECT_EQ(readBytes(first, hi.size()), hi);
    const int second = connectTo(console.port());
    ASSERT_NE(second, -1);
    // The first socket is closed by the server: a read sees its end.
    char c;
    // recv gives 0 only once the peer has closed; while the connection is merely quiet it gives
    // -1.
    EXPECT_TRUE(waitFor([&] { return ::recv(first, &c, 1, MSG_DONTWAIT) == 0; }));
    ASSERT_EQ(::send(second, hello.data(), hello.size(), 0), static_cast<ssize_t>(hello.size()));
    EXPECT_EQ(readBytes(second, hi.size()), hi);
    ::close(first);
    ::close(second);
    console.stop();
}

TEST(DevTalkListener, OnlyALoopbackAddressIsListenedOn) {
    struct Case {
        const char* address;
        bool listens;
    };
    // Any address that starts with 127 will do, not just 127.0.0.1. "localhost" is refused since
    // names are not looked up, and so is an empty address.
    const Case cases[] = {{"127.0.0.1", true}, {"127.1.2.3", true}, {"0.0.0.0", false},
                          {"192.168.1.10", false}, {"localhost", false}, {"", false}};
    for (const Case& c : cases) {
        // Made anew for each row, so a message from an earlier address cannot count for this one.
        engine::LogCapture log;
        DevTalk console;
        EXPECT_EQ(console.start_listener(0, c.address), c.listens) << c.address;
        // A port of 0 means that the console is not listening.
        EXPECT_EQ(console.port() != 0, c.listens) << c.address;
        EXPECT_EQ(log.contains("not a loopback address"), !c.listens) << c.address << ": " << log.joined();
        console.stop();
    }
}

TEST(DevTalkListener, ATakenPortIsSwallowed) {
    DevTalk first, second;
    ASSERT_TRUE(first.start_listener(0, "127.0.0.1"));
    // create_tcp_server throws when the port is taken; start_listener turns that into false, so a
    // failed console does not bring down its caller.
    EXPECT_FALSE(second.start_listener(first.port(), "127.0.0.1"));
    EXPECT_EQ(second.port(), 0);
}

}  // namespace
