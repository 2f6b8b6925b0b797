/*
 * Runs the HTTP client against a server on the loopback interface and checks what arrives on both
 * sides. Transfers progress in the background, but a completion callback runs only when the main
 * thread updates the director's scheduler, so a test has to send, wait and then step. makeRequest
 * wires a callback that copies the response into an Outcome, and fetch sends the request and steps
 * until that callback ran. Client, director, writable path and autorelease pool are process-wide,
 * so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ImageFixtures.h"
#include "LoopbackHttpServer.h"
#include "base/AutoreleasePool.h"
#include "base/Settings.h"
#include "core/Director.h"
#include "core/Scheduler.h"
#include "network/HttpClient.h"
#include "platform/FileUtils.h"

using engine::Director;
using engine::ScopedSetting;
using engine::network::HttpClient;
using engine::network::HttpRequest;
using engine::network::HttpResponse;
using tv2test::LoopbackHttpServer;

namespace {

// What a completion saw, copied out of the response.
struct Outcome {
    // The defaults mean that no callback ran yet: code -1 stays distinct from the 0 reported when
    // a transfer fails without an HTTP status.
    int calls = 0;
    bool succeed = false;
    long code = -1;
    std::string error;
    std::string body;
    std::string headers;
    std::string tag;
    std::thread::id thread;
};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old client goes before the director is reset, so each test starts with a new client
        // and a new scheduler.
        HttpClient::destroyInstance();
        Director::resetForTests();
        // The cookie jar is created under the writable path, so this keeps it inside the test's
        // temporary directory.
        engine::FileUtils::getInstance()->setWritablePath(_dir.path());
    }

    void TearDown() override {
        // Destroying the client first aborts open transfers and drops their callbacks, which point
        // at Outcome objects of the finished test. Clearing the pool afterwards lets go of
        // autoreleased requests.
        HttpClient::destroyInstance();
        engine::FileUtils::getInstance()->setWritablePath("");
        engine::AutoreleasePool::getInstance()->clear();
    }

    HttpClient* client() { return HttpClient::getInstance(); }

    HttpRequest* makeRequest(const std::string& url, Outcome* out, HttpRequest::Type type = HttpRequest::Type::GET) {
        HttpRequest* request = HttpRequest::create();
        request->setUrl(url);
        request->setRequestType(type);
        // Holds a bare pointer to the Outcome, which must therefore outlive the completion or the
        // client. The fields are copied because the checks run after the callback has returned.
        request->setResponseCallback([out](HttpClient*, HttpResponse* response) {
            ++out->calls;
            out->succeed = response->isSucceed();
            out->code = response->getResponseCode();
            out->error = response->getErrorBuffer();
            out->body = response->getResponseDataString();
            out->headers.assign(response->getResponseHeader()->begin(), response->getResponseHeader()->end());
            out->tag = response->getHttpRequest()->getTag();
            out->thread = std::this_thread::get_id();
        });
        return request;
    }

    // Waits for the transfers, then runs frames until the condition holds.
    bool runUntil(const std::function<bool()>& done, double seconds = 10) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The condition is tested before the deadline, so one that already holds returns true
        // without waiting or stepping.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // waitForIdle only waits for transfers, here at most 0.05 seconds per turn; the
            // scheduler update after it is what delivers the callbacks. Without that update the
            // loop would run to its deadline.
            client()->waitForIdle(0.05);
            Director::getInstance()->getScheduler()->update(1.0f / 60);
        }
        return true;
    }

    Outcome fetch(HttpRequest* request, Outcome* out) {
        client()->send(request);
        // A timeout is recorded as a test failure but does not stop the test, so the caller may
        // get an Outcome that still holds its defaults.
        EXPECT_TRUE(runUntil([&] { return out->calls > 0; }));
        return *out;
    }

    tv2test::ScopedTempDir _dir;
};

TEST_F(HttpClientTest, GetRoundTripCarriesHeadersAndBody) {
    LoopbackHttpServer server;
    server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_header("X-Reply", "yes");
        res.set_content("hello world", "text/plain");
    });
    ASSERT_TRUE(server.start());

    Outcome out;
    HttpRequest* request = makeRequest(server.url("/hello"), &out);
    request->setHeaders({"X-Token: abc", "Accept: text/plain"});
    request->setTag("greeting");
    fetch(request, &out);

    EXPECT_EQ(out.calls, 1);
    EXPECT_TRUE(out.succeed);
    EXPECT_EQ(out.code, 200);
    EXPECT_EQ(out.error, "");
    EXPECT_EQ(out.body, "hello world");
    EXPECT_NE(out.headers.find("X-Reply: yes"), std::string::npos) << out.headers;
    EXPECT_EQ(out.tag, "greeting");
    // The server's record shows what was really sent, independent of what the client reports.
    auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].header("X-Token"), "abc");
    EXPECT_EQ(seen[0].header("Accept"), "text/plain");
}

TEST_F(HttpClientTest, PostSendsExactBodyBytes) {
    LoopbackHttpServer server;
    server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
        res.status = 201;
        // Replying with the body reversed shows that the answer comes from the bytes the server
        // received and is not the request data handed back.
        res.set_content(std::string(req.body.rbegin(), req.body.rend()), "application/octet-stream");
    });
    ASSERT_TRUE(server.start());

    // Binary body with a zero byte and no terminator; large enough that a
    // client would otherwise ask for 100-continue.
    std::string body("a\0b\r\nc", 6);
    // The first part is built with an explicit length of 6, as its zero byte would otherwise end
    // the string after "a". The total is 3006 bytes.
    body += std::string(3000, 'x');
    Outcome out;
    HttpRequest* request = makeRequest(server.url("/echo"), &out, HttpRequest::Type::POST);
    // The size goes along with the pointer, so the zero byte does not cut the body short.
    request->setRequestData(body.data(), body.size());
    request->setHeaders({"Content-Type: application/x-test"});
    fetch(request, &out);

    EXPECT_TRUE(out.succeed) << out.error;
    EXPECT_EQ(out.code, 201);
    EXPECT_EQ(out.body, std::string(body.rbegin(), body.rend()));
    auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].body, body);
    EXPECT_EQ(seen[0].header("Content-Type"), "application/x-test");
}

TEST_F(HttpClientTest, StatusFromFourHundredIsFailureKeepingCodeAndBody) {
    struct Case {
        int status;
        bool succeed;
    };
    // 399 and 400 sit on either side of the limit between success and failure.
    const Case cases[] = {{200, true}, {399, true}, {400, false}, {404, false}, {500, false}, {503, false}};
    LoopbackHttpServer server;
    server.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        // The number captured from the path becomes both the status and part of the body, so one
        // route serves all cases.
        res.status = std::stoi(req.matches[1]);
        res.set_content("body of " + std::string(req.matches[1]), "text/plain");
    });
    ASSERT_TRUE(server.start());

    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        Outcome out;
        fetch(makeRequest(server.url("/status/" + std::to_string(c.status)), &out), &out);
        EXPECT_EQ(out.succeed, c.succeed);
        EXPECT_EQ(out.code, c.status);
        EXPECT_EQ(out.body, "body of " + std::to_string(c.status));
        // The error text must be empty exactly when the request succeeded: 404 needs a message,
        // 399 must have none.
        EXPECT_EQ(out.error.empty(), c.succeed) << out.error;
    }
}

TEST_F(HttpClientTest, CookiesComeBackAndSurviveANewClient) {
    LoopbackHttpServer server;
    server.Get("/login", [](const httplib::Request&, httplib::Response& res) {
        res.set_header("Set-Cookie", "session=abc123; Path=/; Max-Age=3600");
        res.set_content("ok", "text/plain");
    });
    server.Get("/whoami", [](const httplib::Request& req, httplib::Response& res) {
        // Echoes the Cookie header, so the response body shows which cookies the client sent.
        res.set_content(req.get_header_value("Cookie"), "text/plain");
    });
    ASSERT_TRUE(server.start());

    client()->enableCookies();
    // Called without a name, enableCookies uses cookies.txt in the writable directory.
    EXPECT_EQ(client()->getCookieFilename(), _dir.file("cookies.txt"));
    Outcome login, first;
    fetch(makeRequest(server.url("/login"), &login), &login);
    fetch(makeRequest(server.url("/whoami"), &first), &first);
    EXPECT_EQ(first.body, "session=abc123");
    EXPECT_TRUE(std::filesystem::exists(_dir.file("cookies.txt")));

    // A fresh client without cookies sends none...
    HttpClient::destroyInstance();
    // Nothing has to be created here, as fetch gets the new client through getInstance. Its empty
    // reply also shows that cookies are off until enabled.
    Outcome off;
    fetch(makeRequest(server.url("/whoami"), &off), &off);
    EXPECT_EQ(off.body, "");

    // ...and one with cookies reads the jar the first client wrote.
    HttpClient::destroyInstance();
    // Given a bare file name, the client finds the same jar in the writable directory.
    client()->enableCookies("cookies.txt");
    Outcome again;
    fetch(makeRequest(server.url("/whoami"), &again), &again);
    EXPECT_EQ(again.body, "session=abc123");
}

TEST_F(HttpClientTest, SilentServerTimesOut) {
    // Shortens the limit to one second for this test, and ScopedSetting ends the override with the
    // test's scope.
    ScopedSetting transfer("engine.http_transfer_timeout", "1");
    LoopbackHttpServer server;
    server.Get("/silent", server.stallingHandler());
    ASSERT_TRUE(server.start());

    auto start = std::chrono::steady_clock::now();
    Outcome out;
    fetch(makeRequest(server.url("/silent"), &out), &out);
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    EXPECT_EQ(out.calls, 1);
    EXPECT_FALSE(out.succeed);
    EXPECT_EQ(out.code, 0);
    EXPECT_NE(out.error.find("timed out"), std::string::npos) << out.error;
    // The lower bound shows that the client really waited for the limit instead of failing at
    // once. The upper one leaves room for a slow machine while staying far below the default of 60
    // seconds.
    EXPECT_GE(elapsed, 0.9);
    EXPECT_LT(elapsed, 4.0);
}

TEST_F(HttpClientTest, TransportFailuresAreReported) {
    const std::string refused = "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::unusedPort()) + "/x";
    // Three different failures: a port nobody listens on, an empty URL and a scheme other than
    // HTTP. Each must still reach the callback exactly once, with code 0 and a message.
    const std::string urls[] = {refused, "", "ftp://127.0.0.1/file"};
    for (const auto& url : urls) {
        SCOPED_TRACE(url);
        Outcome out;
        fetch(makeRequest(url, &out), &out);
        EXPECT_EQ(out.calls, 1);
        EXPECT_FALSE(out.succeed);
        EXPECT_EQ(out.code, 0);
        EXPECT_FALSE(out.error.empty());
        // Failures are delivered like successes, on the thread that steps the scheduler.
        EXPECT_EQ(out.thread, std::this_thread::get_id());
    }
}

TEST_F(HttpClientTest, CompletionsRunOnlyWhenTheMainThreadStepsTheScheduler) {
    LoopbackHttpServer server;
    // Atomic because the handler runs on the server's threads while the test reads the count.
    std::atomic<int> served{0};
    server.Get(R"(/n/(\d+))", [&](const httplib::Request& req, httplib::Response& res) {
        ++served;
        res.set_content(req.matches[1], "text/plain");
    });
    ASSERT_TRUE(server.start());

    std::vector<std::string> order;
    std::vector<std::thread::id> threads;
    for (int i = 0; i < 3; ++i) {
        HttpRequest* request = HttpRequest::create();
        request->setUrl(server.url("/n/" + std::to_string(i)));
        request->setResponseCallback([&](HttpClient* c, HttpResponse* response) {
            EXPECT_EQ(c, HttpClient::getInstance());
            order.push_back(response->getResponseDataString());
            threads.push_back(std::this_thread::get_id());
        });
        // The middle request bypasses the queue, leaving 0 and 2 as the pair whose order can be
        // checked.
        if (i == 1) {
            client()->sendImmediate(request);
        } else {
            client()->send(request);
        }
    }
    ASSERT_TRUE(client()->waitForIdle(10));
    EXPECT_EQ(served.load(), 3);
    // Every transfer is over, but nothing ran: the main thread has not stepped.
    EXPECT_TRUE(order.empty());
    // A request stays pending until its callback ran, so finished transfers still count here.
    EXPECT_EQ(client()->getPendingCount(), 3u);

    // A single step has to deliver all three completions, not one per frame.
    Director::getInstance()->getScheduler()->update(1.0f / 60);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(client()->getPendingCount(), 0u);
    // The queued ones keep their order; the immediate one may finish anywhere.
    std::vector<std::string> queued;
    // Dropping "1" removes the one entry with no fixed place: 1,0,2 and 0,2,1 both leave 0,2.
    for (const auto& o : order) {
        if (o != "1") queued.push_back(o);
    }
    EXPECT_EQ(queued, (std::vector<std::string>{"0", "2"}));
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

// Counts its own destruction.
class TrackedRequest : public HttpRequest {
public:
    // The counter is borrowed, so it has to outlive the request; the tests declare it before
    // creating any.
    explicit TrackedRequest(int* destroyed) : _destroyed(destroyed) {}
    ~TrackedRequest() override { ++*_destroyed; }
private:
    int* _destroyed;
};

TEST_F(HttpClientTest, RequestLivesUntilItsCompletionRan) {
    LoopbackHttpServer server;
    server.Get("/x", [](const httplib::Request&, httplib::Response& res) { res.set_content("x", "text/plain"); });
    ASSERT_TRUE(server.start());

    int destroyed = 0;
    int calls = 0;
    auto* request = new TrackedRequest(&destroyed);
    // Hands the creator's reference to the pool, so clearing the pool later drops it and only the
    // client keeps the request alive.
    request->autorelease();
    request->setUrl(server.url("/x"));
    request->setResponseCallback([&](HttpClient*, HttpResponse* response) {
        ++calls;
        // The response must refer to the very object that was sent, still undestroyed while the
        // callback runs.
        EXPECT_EQ(response->getHttpRequest(), request);
        EXPECT_EQ(destroyed, 0);
    });
    client()->send(request);
    engine::AutoreleasePool::getInstance()->clear();  // the caller's reference is gone
    ASSERT_TRUE(client()->waitForIdle(10));
    // The transfer is over but its completion is not, so the client must still hold its reference.
    EXPECT_EQ(destroyed, 0);
    Director::getInstance()->getScheduler()->update(1.0f / 60);
    EXPECT_EQ(calls, 1);
    // The reference is dropped within the same scheduler update that ran the callback.
    EXPECT_EQ(destroyed, 1);
}

TEST_F(HttpClientTest, ShutdownAbortsTransfersAndDropsTheirCallbacks) {
    LoopbackHttpServer server;
    server.Get("/silent", server.stallingHandler());
    ASSERT_TRUE(server.start());

    int destroyed = 0;
    int calls = 0;
    for (int i = 0; i < 3; ++i) {
        auto* request = new TrackedRequest(&destroyed);
        request->setUrl(server.url("/silent"));
        request->setResponseCallback([&](HttpClient*, HttpResponse*) { ++calls; });
        if (i == 0) {
            client()->sendImmediate(request);
        } else {
            client()->send(request);  // one in the transfer, one waiting in the queue
        }
        // Gives up the creator's reference, so the count of 3 below depends on the client
        // releasing every request, including the one that never started.
        request->release();
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Waits until the immediate request and the first queued one have reached the server. The
    // third is still behind the queued one, so shutdown meets both running and waiting requests.
    while (server.stalledCount() < 2 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(server.stalledCount(), 2);

    auto start = std::chrono::steady_clock::now();
    HttpClient::destroyInstance();
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The server never answers, so finishing within a second means that the transfers were aborted
    // and not waited for.
    EXPECT_LT(elapsed, 1.0);
    EXPECT_EQ(destroyed, 3);
    // Steps several frames to show that nothing left in the scheduler calls back after the client
    // is gone.
    for (int i = 0; i < 5; ++i) Director::getInstance()->getScheduler()->update(1.0f / 60);
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, CompletionFollowsTheDirectorToAFreshScheduler) {
    LoopbackHttpServer server;
    server.Get("/x", [](const httplib::Request&, httplib::Response& res) { res.set_content("x", "text/plain"); });
    ASSERT_TRUE(server.start());

    Outcome out;
    client()->send(makeRequest(server.url("/x"), &out));
    // The transfer has to finish before the reset, so that its completion is already waiting on
    // the old scheduler.
    ASSERT_TRUE(client()->waitForIdle(10));
    Director::resetForTests();  // the scheduler holding the completion is gone from the director
    // runUntil asks the director for its scheduler on every turn and so steps the new one, where
    // the completion has to turn up.
    EXPECT_TRUE(runUntil([&] { return out.calls > 0; }));
    EXPECT_EQ(out.body, "x");
}

TEST_F(HttpClientTest, TlsNeedsTheConfiguredCertificate) {
    LoopbackHttpServer server(LoopbackHttpServer::Scheme::Https);
    server.Get("/secure", [](const httplib::Request&, httplib::Response& res) { res.set_content("s", "text/plain"); });
    ASSERT_TRUE(server.start());
    ASSERT_FALSE(server.caFile().empty());

    Outcome untrusted;
    fetch(makeRequest(server.url("/secure"), &untrusted), &untrusted);
    EXPECT_FALSE(untrusted.succeed);
    EXPECT_FALSE(untrusted.error.empty());
    // The connection fails during the TLS handshake, before any HTTP request is sent, so the
    // server has counted none.
    EXPECT_EQ(server.requestCount(), 0u);

    {
        // The client already exists from the fetch above, so this also shows that the setting is
        // read for later requests and not just at creation.
        ScopedSetting ca("engine.http_ca_file", server.caFile());
        Outcome trusted;
        fetch(makeRequest(server.url("/secure"), &trusted), &trusted);
        EXPECT_TRUE(trusted.succeed) << trusted.error;
        EXPECT_EQ(trusted.body, "s");
    }

    // The scoped setting has ended by now, so the next success rests on this call alone.
    client()->setSSLVerification(server.caFile());
    EXPECT_EQ(client()->getSSLVerification(), server.caFile());
    Outcome viaCall;
    fetch(makeRequest(server.url("/secure"), &viaCall), &viaCall);
    EXPECT_TRUE(viaCall.succeed) << viaCall.error;
}

TEST_F(HttpClientTest, TimeoutsFollowSettingsUntilSet) {
    ScopedSetting connect("engine.http_connect_timeout", "7");
    // The connect limit comes from the setting, while the read limit, with nothing set, is the
    // default of 60.
    EXPECT_EQ(client()->getTimeoutForConnect(), 7);
    EXPECT_EQ(client()->getTimeoutForRead(), 60);
    client()->setTimeoutForConnect(3);
    client()->setTimeoutForRead(5);
    EXPECT_EQ(client()->getTimeoutForConnect(), 3);
    EXPECT_EQ(client()->getTimeoutForRead(), 5);
    // Zero withdraws the explicit value of 3, and the setting's 7 applies again.
    client()->setTimeoutForConnect(0);
    EXPECT_EQ(client()->getTimeoutForConnect(), 7);
    ScopedSetting zero("engine.http_transfer_timeout", "0");
    // Here both the explicit value and the setting are zero, which leads back to the default.
    client()->setTimeoutForRead(0);
    EXPECT_EQ(client()->getTimeoutForRead(), 60);  // never unbounded
}

}  // namespace
