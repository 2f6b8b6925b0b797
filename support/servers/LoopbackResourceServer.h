#pragma once
#include "LoopbackHttpServer.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace tv2test {

// A resource server on 127.0.0.1 for download tests: serves the files it was
// given under their paths (any query is ignored but recorded), and can be
// told to misbehave per path: wrong bytes of the right size, a short body,
// an HTTP error, a connection dropped half-way through the body, or a stall.
// hold() makes every request wait at the door until release(), so tests can
// count how many downloads run at once.
//
//   LoopbackResourceServer server;
//   server.addFile("/mst/a.csv", "1,2\n");
//   server.setFault("/mst/a.csv", LoopbackResourceServer::Fault::WrongBytes, 1);
//   ASSERT_TRUE(server.start());
//   ... server.baseUrl() + "/" ...
class LoopbackResourceServer {
public:
    enum class Fault {
        None,
        WrongBytes,   // same size, last byte changed
        ShortBody,    // the first half only, announced as complete
        Status500,
        Status404,
        Drop,         // announces the whole size, sends half, closes
        Stall,        // waits until release() (or stop), then answers 503
    };

    explicit LoopbackResourceServer(LoopbackHttpServer::Scheme scheme = LoopbackHttpServer::Scheme::Http);
    ~LoopbackResourceServer();

    void addFile(const std::string& path, const std::string& content);
    // Every file under a directory, served at "/" + its relative path; the
    // number added, -1 when the directory cannot be read.
    int addDirectory(const std::string& directory);
    // The fault applies to the next `times` requests of the path (-1: all).
    void setFault(const std::string& path, Fault fault, int times = -1);

    bool start();
    void stop();
    // "http://127.0.0.1:PORT/"
    std::string baseUrl() const { return _http.baseUrl() + "/"; }
    std::string url(const std::string& path) const { return _http.baseUrl() + path; }
    const std::string& caFile() const { return _http.caFile(); }

    // Requests wait (before any fault) until release(); stop() releases too.
    void hold();
    void release();
    int heldCount() const;
    // The most requests that were in their handler at one time.
    int peakConcurrent() const;

    // Requests answered or under way for a path, and their full targets
    // ("/a/b.png?v=12"), in arrival order.
    int requestCount(const std::string& path) const;
    std::vector<std::string> targets() const;

private:
    struct Rule {
        Fault fault = Fault::None;
        int times = 0;
    };
    void serve(const httplib::Request& req, httplib::Response& res);
    Fault takeFault(const std::string& path);

    LoopbackHttpServer _http;
    mutable std::mutex _mutex;
    std::condition_variable _cv;
    std::map<std::string, std::string> _files;
    std::map<std::string, Rule> _rules;
    std::map<std::string, int> _counts;
    std::vector<std::string> _targets;
    bool _holding = false;
    bool _stopping = false;
    int _held = 0;
    int _inHandler = 0;
    int _peak = 0;
    int _stalled = 0;
};

}  // namespace tv2test
