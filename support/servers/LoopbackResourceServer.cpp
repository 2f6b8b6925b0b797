/*
 * Answers GETs from an in-memory map of files, bending a reply when a rule for its path says so.
 * Every request goes through serve(), which counts it, waits while the server is on hold, takes
 * one use of the path's fault, then looks up the file. One mutex guards the maps, counters and
 * flags shared by the server's threads and the test; one condition variable wakes both held and
 * stalled requests, which tell their cases apart by predicate.
 */
#include "LoopbackResourceServer.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <memory>

namespace tv2test {

LoopbackResourceServer::LoopbackResourceServer(LoopbackHttpServer::Scheme scheme) : _http(scheme) {
    _http.Get(".*", [this](const httplib::Request& req, httplib::Response& res) { serve(req, res); });
}

// _http is declared first and so destroyed last; stopping here ends the handlers before the mutex
// and maps they use are gone.
LoopbackResourceServer::~LoopbackResourceServer() { stop(); }

void LoopbackResourceServer::addFile(const std::string& path, const std::string& content) {
    std::lock_guard<std::mutex> lock(_mutex);
    _files[path] = content;
}

// With directory "/d", the file "/d/mst/a.csv" is served at "/mst/a.csv". addFile() takes the lock
// for each file, so this method must not hold it.
int LoopbackResourceServer::addDirectory(const std::string& directory) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::recursive_directory_iterator it(directory, ec), end;
    if (ec) return -1;
    int added = 0;
    for (; it != end; it.increment(ec)) {
        if (ec) return -1;
        if (!it->is_regular_file()) continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        addFile("/" + fs::relative(it->path(), directory).generic_string(), content.str());
        ++added;
    }
    return added;
}

// Replaces any earlier rule of the path along with its remaining count; times 0 leaves the path
// without a fault.
void LoopbackResourceServer::setFault(const std::string& path, Fault fault, int times) {
    std::lock_guard<std::mutex> lock(_mutex);
    _rules[path] = Rule{fault, times};
}

bool LoopbackResourceServer::start() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = false;
    }
    return _http.start();
}

void LoopbackResourceServer::stop() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
        // The flags are set and the waiters woken before _http.stop(), which joins the server
        // thread: a handler still waiting would keep that join from finishing.
        _holding = false;
    }
    _cv.notify_all();
    _http.stop();
}

void LoopbackResourceServer::hold() {
    std::lock_guard<std::mutex> lock(_mutex);
    _holding = true;
}

void LoopbackResourceServer::release() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _holding = false;
        // Zero is the signal stalled requests wait for. A request both held and due to stall needs
        // two releases: the first lets it reach the stall, where it raises the count again.
        _stalled = 0;
    }
    _cv.notify_all();
}

int LoopbackResourceServer::heldCount() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _held;
}

int LoopbackResourceServer::peakConcurrent() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _peak;
}

int LoopbackResourceServer::requestCount(const std::string& path) const {
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _counts.find(path);
    return it == _counts.end() ? 0 : it->second;
}

std::vector<std::string> LoopbackResourceServer::targets() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _targets;
}

// Call with _mutex held. A positive count drops by one per request and stays at 0 when spent; a
// negative one is never changed, so that fault does not run out.
LoopbackResourceServer::Fault LoopbackResourceServer::takeFault(const std::string& path) {
    auto it = _rules.find(path);
    if (it == _rules.end() || it->second.times == 0) return Fault::None;
    if (it->second.times > 0) --it->second.times;
    return it->second.fault;
}

void LoopbackResourceServer::serve(const httplib::Request& req, httplib::Response& res) {
    std::unique_lock<std::mutex> lock(_mutex);
    // Counted before any wait, so tests see held requests too. "/a.png?v=1" counts under "/a.png",
    // while the target keeps the query.
    ++_counts[req.path];
    _targets.push_back(req.target);
    ++_inHandler;
    if (_inHandler > _peak) _peak = _inHandler;
    // Declared after the lock, so it is destroyed first and lowers the count with the mutex still
    // held, on every return path.
    struct Leave {
        LoopbackResourceServer* self;
        ~Leave() { --self->_inHandler; }
    } leave{this};
    if (_holding) {
        ++_held;
        _cv.wait(lock, [this] { return !_holding || _stopping; });
        --_held;
    }
    // Taken before the file lookup, so a request for a missing file also uses up one of the rule's
    // times.
    const Fault fault = takeFault(req.path);
    auto file = _files.find(req.path);
    if (file == _files.end() || fault == Fault::Status404) {
        res.status = 404;
        res.set_content("not found", "text/plain");
        return;
    }
    std::string body = file->second;
    switch (fault) {
        case Fault::None:
            break;
        case Fault::WrongBytes:
            // XOR with a non-zero value always changes the byte: 0x41 becomes 0x1b. An empty file
            // has no byte to change and becomes "x".
            if (!body.empty()) body.back() = static_cast<char>(body.back() ^ 0x5a);
            else body = "x";
            break;
        case Fault::ShortBody:
            body.resize(body.size() / 2);
            break;
        case Fault::Status500:
        case Fault::Status404:
            res.status = 500;
            res.set_content("server error", "text/plain");
            return;
        case Fault::Stall:
            ++_stalled;
            // The wait gives up the mutex, so other requests are served meanwhile.
            _cv.wait(lock, [this] { return !_holding && (_stalled == 0 || _stopping); });
            res.status = 503;
            res.set_content("stalled", "text/plain");
            return;
        case Fault::Drop: {
            // The provider runs after serve() has returned, so it shares ownership of the body
            // instead of referring to the local. For 10 bytes it announces 10, writes 5 at offset
            // 0, and returns false when called at offset 5.
            auto whole = std::make_shared<std::string>(body);
            res.set_content_provider(whole->size(), "application/octet-stream",
                                     [whole](size_t offset, size_t, httplib::DataSink& sink) {
                                         const size_t half = whole->size() / 2;
                                         if (offset < half) sink.write(whole->data() + offset, half - offset);
                                         return offset < half;  // false: the connection closes short
                                     });
            return;
        }
    }
    res.set_content(body, "application/octet-stream");
}

}  // namespace tv2test
