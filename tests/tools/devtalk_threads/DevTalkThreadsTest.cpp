// The remote developer console's threads without the game: the transport
// over loopback and the listener's dispatch to a topic of the test's own,
// small enough to build and run under ThreadSanitizer (the tsan preset).
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "devtools/DevTalk.h"

namespace {

using resp = anet::etalk::resp;

// The predicate is tested before the clock, so a condition that already holds returns true at
// once, even with ms = 0.
bool waitFor(const std::function<bool()>& done, int ms = 10000) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Takes the port in host order and returns a connected loopback socket that the caller must close,
// or -1 when the connection fails.
int connectTo(unsigned short port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(port);
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Gathers until want bytes are in, the other end closes or ms runs out, so a short result means
// one of the last two. Chunks are appended whole, so the result can also be longer than want.
std::string readBytes(int fd, size_t want, int ms = 10000) {
    std::string got;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    char chunk[65536];
    while (got.size() < want && std::chrono::steady_clock::now() < until) {
        // Without MSG_DONTWAIT a silent sender would block the call and the deadline would not be
        // looked at again.
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, MSG_DONTWAIT);
        if (n == 0) break;
        if (n > 0) got.append(chunk, static_cast<size_t>(n));
        else std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return got;
}

// Answers with the payload's text and stays current.
struct EchoOnTopic : anet::talker::topic {
    _drv::rptr<topic> on_recv(anet::talker::phone* channel, const resp& payload) override {
        channel->reply(resp::make_string("got " + payload.text));
        return this;
    }
};
const bool registered =
    anet::talker::register_topic("threads", new anet::talker::topic_factory_t<EchoOnTopic>());

TEST(DevTalkThreads, SendsFromOtherThreadsKeepEachOnesOrder) {
    auto server = anet::server::create_tcp_server(0);
    const int peer = connectTo(server->port());
    // The connect above succeeds before this accept on the same thread, because the kernel queues
    // the connection on the listening socket.
    auto c = std::make_shared<anet::client>(anet::sockwrap(::accept(server->socket().get(), nullptr, nullptr)));
    std::atomic<int> closes{0};
    c->set_close_handler([&](anet::client&) { ++closes; });
    c->start_worker();
    // Two threads queue numbered lines while the worker sends.
    auto sender = [&](char tag) {
        for (int i = 0; i < 2000; ++i) {
            const std::string line = std::string(1, tag) + std::to_string(i) + "\n";
            c->send(line.data(), static_cast<unsigned>(line.size()));
        }
    };
    std::thread a(sender, 'a'), b(sender, 'b');
    a.join();
    b.join();
    size_t total = 0;
    // A line is tag, digits and newline: 3 bytes for number 0, 6 for 1999. One sender makes 10890
    // bytes, both together 21780.
    for (int i = 0; i < 2000; ++i) total += 2 * (2 + std::to_string(i).size());
    const std::string got = readBytes(peer, total);
    ASSERT_EQ(got.size(), total);
    int next[2] = {0, 0};
    size_t at = 0;
    while (at < got.size()) {
        const size_t end = got.find('\n', at);
        const int who = got[at] == 'a' ? 0 : 1;
        // The senders may interleave, but only by whole lines, and each one's numbers must count
        // up from 0 without a gap.
        EXPECT_EQ(std::stoi(got.substr(at + 1, end - at - 1)), next[who]++);
        at = end + 1;
    }
    ::close(peer);
    // Closing the peer is what ends the connection; the handler's count is awaited before the join
    // and read again after it, so a second call would show.
    ASSERT_TRUE(waitFor([&] { return closes.load() == 1; }));
    c->join_worker();
    EXPECT_EQ(closes.load(), 1);
}

TEST(DevTalkThreads, TheLockIsHeldByOneThreadAtATime) {
    _drv::safe_spinlock lock;
    int counter = 0;
    auto work = [&] {
        for (int i = 0; i < 20000; ++i) {
            // The holder locks again, so a lock that cannot nest would hang here; the inner unlock
            // must not yet let the other thread in.
            lock.lock();
            lock.lock();
            ++counter;
            lock.unlock();
            lock.unlock();
        }
    };
    std::thread a(work), b(work);
    a.join();
    b.join();
    EXPECT_EQ(counter, 40000);
}

TEST(DevTalkThreads, TheListenerDispatchesAndReplacesConnections) {
    ASSERT_TRUE(registered);
    DevTalk console;
    ASSERT_TRUE(console.start_listener(0, "127.0.0.1"));
    for (int round = 0; round < 3; ++round) {
        const int fd = connectTo(console.port());
        ASSERT_NE(fd, -1);
        // Three messages go out in one send, so the listener has to find their borders itself. The
        // replies must come back in the same order.
        const std::string ask = "*2\r\n+REQ THREADS 7\r\n+one\r\n*2\r\n+RES THREADS 7\r\n+two\r\n+REQ END 1\r\n";
        ASSERT_EQ(::send(fd, ask.data(), ask.size(), 0), static_cast<ssize_t>(ask.size()));
        const std::string want = "*2\r\n+RES THREADS 7\r\n+got one\r\n*2\r\n+RES THREADS 7\r\n+got two\r\n"
                                 "*3\r\n+RES END 1\r\n+THREADS\r\n+7\r\n";
        EXPECT_EQ(readBytes(fd, want.size()), want) << "round " << round;
        ::close(fd);
    }
    console.stop();
}

}  // namespace
