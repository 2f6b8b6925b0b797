#pragma once
// cpp-httplib is built with OpenSSL support on Debian; the declarations must
// agree with the library's.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tv2test {

class ScopedTempDir;

// An HTTP or HTTPS server on 127.0.0.1 for tests: it takes a free port, serves
// from a background thread and records every request it answered.
//
//   LoopbackHttpServer server;
//   server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
//       res.set_content("hi", "text/plain");
//   });
//   ASSERT_TRUE(server.start());
//   ... server.url("/hello") ...
//
// Register handlers before start(). The HTTPS flavour serves a self-signed
// certificate for 127.0.0.1 and localhost made on the spot; clients trust it
// through caFile(). Requests are recorded through the pre- and post-routing
// handlers: do not replace those. stop() (also the destructor) releases stalled handlers
// and joins the server thread.
class LoopbackHttpServer {
public:
    enum class Scheme { Http, Https };
    using Handler = httplib::Server::Handler;

    struct RecordedRequest {
        std::string method;
        std::string path;
        std::string body;
        httplib::Headers headers;
        int status = 0;       // as answered; 0 while the handler runs
        uint64_t sequence = 0;  // arrival order, from 1
        std::string header(const std::string& name) const;
    };

    explicit LoopbackHttpServer(Scheme scheme = Scheme::Http);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    LoopbackHttpServer& Get(const std::string& pattern, Handler handler);
    LoopbackHttpServer& Post(const std::string& pattern, Handler handler);
    // The underlying server, for anything else (before start()).
    httplib::Server& server() { return *_server; }

    // Binds a free port on 127.0.0.1 and serves; false when it cannot.
    bool start();
    void stop();
    bool isRunning() const;

    int port() const { return _port; }
    // "http://127.0.0.1:PORT" or "https://127.0.0.1:PORT".
    std::string baseUrl() const;
    std::string url(const std::string& path) const { return baseUrl() + path; }
    // PEM of the certificate to trust (HTTPS only; "" for HTTP).
    const std::string& caFile() const { return _caFile; }

    // A handler that answers nothing until releaseStalled() or stop(), then
    // answers 503: a server that accepts and goes silent.
    Handler stallingHandler();
    void releaseStalled();
    // Requests stalled right now.
    int stalledCount() const;

    std::vector<RecordedRequest> requests() const;
    size_t requestCount() const;
    void clearRequests();

    // A port on 127.0.0.1 with nobody listening (bound once, then closed).
    static int unusedPort();

private:
    Scheme _scheme;
    std::unique_ptr<ScopedTempDir> _dir;  // holds the certificate (HTTPS only)
    std::string _caFile;
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = -1;

    mutable std::mutex _mutex;
    std::condition_variable _stallCv;
    bool _released = false;
    int _stalled = 0;
    std::vector<RecordedRequest> _requests;
    uint64_t _sequence = 0;
};

}  // namespace tv2test
