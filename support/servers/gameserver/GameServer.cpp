/*
 * Answers the game's POSTs from replies or handlers registered by request id, and records every
 * request for a test to look at. serve runs each one on the HTTP server's side: inspect, pick an
 * answer, record, wait out any delay, send. reply, replySequence, replyWithFixture and
 * replyFromDirectory all end in handle, which stores one handler per id. _mutex guards the keys,
 * handlers, unanswered callback and records; it is not recursive, so handlers are called without
 * it and may call back into the server. The stopping flag cuts delays short.
 */
#include "gameserver/GameServer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "Codec/TextCodec.h"
#include "base/JsonParse.h"
#include "base/Settings.h"

namespace {

// A host run shows what the player sees when a request fails: the request
// ids named in TV2_SERVER_FAIL (comma separated) answer an error status.
bool failsOnPurpose(const std::string& requestId) {
    const char* names = std::getenv("TV2_SERVER_FAIL");
    if (!names || requestId.empty()) return false;
    // Commas around both the list and the id make only whole names match: "aaaa1111,bbbb2222" is
    // searched as ",aaaa1111,bbbb2222,", where "aaaa" alone is not found. Blanks are not trimmed,
    // so a space after a comma prevents a match.
    const std::string list = std::string(",") + names + ",";
    return list.find("," + requestId + ",") != std::string::npos;
}

}  // namespace

namespace gameserver {

namespace {

// No slash at the end: the route adds it, and urlStem then starts with it. It must stay an array,
// since serve takes its length with sizeof.
const char kGamePrefix[] = "/tv2/app/php/gme";

}  // namespace

Reply Reply::text(std::string body, int status) {
    Reply r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

Reply Reply::error(int status, std::string body) {
    return text(std::move(body), status);
}

// The file is read when the Reply is made, not per request. One that cannot be read gives an empty
// body with the status unchanged.
Reply Reply::fixture(const std::string& name, int status) {
    return text(readFile(fixturePath(name)), status);
}

Reply Reply::drop() {
    Reply r;
    r.dropConnection = true;
    return r;
}

int GameServer::replyFromDirectory(const std::string& directory, std::string* error) {
    auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return -1;
    };
    namespace fs = std::filesystem;
    // With an error code the iterator's constructor reports a missing directory here instead of
    // throwing.
    std::error_code ec;
    std::vector<std::pair<std::string, std::string>> found;  // request id, reply text
    fs::directory_iterator it(directory, ec);
    if (ec) return fail("cannot read " + directory + ": " + ec.message());
    std::vector<fs::path> sources;
    for (const auto& entry : it) {
        const std::string name = entry.path().filename().string();
        const std::string suffix = ".src.json";
        if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            sources.push_back(entry.path());
    }
    // Directory order is unspecified; sorting fixes which reply comes first when several sources
    // name one id.
    std::sort(sources.begin(), sources.end());
    for (const auto& source : sources) {
        picojson::value parsed;
        std::string why = engine::parseJson(parsed, readFile(source.string()));
        if (!why.empty() || !parsed.is<picojson::object>() || !parsed.contains("request") ||
            !parsed.get("request").is<std::string>())
            return fail(source.string() + ": no \"request\" member naming the request id");
        std::string replyPath = source.string();
        // 9 is the length of ".src.json", so "login.src.json" leads to "login.reply".
        replyPath.replace(replyPath.size() - 9, 9, ".reply");
        // Opened here only to see that it exists, because readFile returns "" for a missing file
        // too. An empty reply file is accepted.
        std::ifstream in(replyPath, std::ios::binary);
        if (!in) return fail(source.string() + ": its reply file " + replyPath + " is missing");
        found.emplace_back(parsed.get("request").get<std::string>(), readFile(replyPath));
    }
    // Sources naming one request id answer it in turn, in name order, the
    // last one repeating: a run of battles asks the same thing each time.
    std::vector<std::string> ids;
    // Registration starts only after every source has been read, so a failure above leaves the
    // existing handlers as they were.
    std::map<std::string, std::vector<Reply>> replies;
    for (auto& [id, text] : found) {
        if (!replies.count(id)) ids.push_back(id);
        replies[id].push_back(Reply::text(std::move(text)));
    }
    for (const std::string& id : ids) {
        if (replies[id].size() == 1) reply(id, std::move(replies[id].front()));
        else replySequence(id, std::move(replies[id]));
    }
    // Counts sources, not request ids: three files naming two ids give 3, and a directory without
    // sources gives 0.
    return static_cast<int>(found.size());
}

GameServer::GameServer(Scheme scheme) : _http(scheme) {
    _http.Post(std::string(kGamePrefix) + "/.*",
               [this](const httplib::Request& req, httplib::Response& res) { serve(req, res); });
}

// _http is declared first and so destroyed last; without this stop a request could still reach the
// mutex and maps after they are gone.
GameServer::~GameServer() {
    stop();
}

bool GameServer::start() {
    // Cleared so that delays work again when a stopped server is started once more.
    _stopping.store(false);
    return _http.start();
}

void GameServer::stop() {
    // Set before the HTTP server is stopped, so that a reply waiting out its delay gives up at its
    // next check.
    _stopping.store(true);
    _http.stop();
}

std::string GameServer::baseUrl() const {
    return _http.baseUrl() + "/tv2/app/";
}

void GameServer::setKey(const std::string& requestId, const std::string& key) {
    std::lock_guard<std::mutex> lock(_mutex);
    _keys[requestId] = key;
}

std::string GameServer::keyFor(const std::string& requestId) const {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        auto it = _keys.find(requestId);
        // A key set by a test wins even when it is empty, and an empty one makes the body count as
        // undecoded.
        if (it != _keys.end()) return it->second;
    }
    return requestKey(requestId);
}

void GameServer::handle(const std::string& requestId, Handler handler) {
    std::lock_guard<std::mutex> lock(_mutex);
    _handlers[requestId] = std::move(handler);
}

void GameServer::onUnanswered(std::function<void(const ReceivedRequest&)> report) {
    std::lock_guard<std::mutex> lock(_mutex);
    _unanswered = std::move(report);
}

void GameServer::reply(const std::string& requestId, Reply r) {
    // The reply is captured by value, so every request gets its own copy of the same answer.
    handle(requestId, [r](const ReceivedRequest&) { return r; });
}

void GameServer::replySequence(const std::string& requestId, std::vector<Reply> replies) {
    // serve copies the handler for each request. The shared pointers make all copies advance one
    // position, and the separate mutex guards it because handlers run without _mutex.
    auto queue = std::make_shared<std::vector<Reply>>(std::move(replies));
    auto next = std::make_shared<size_t>(0);
    auto queueMutex = std::make_shared<std::mutex>();
    handle(requestId, [queue, next, queueMutex](const ReceivedRequest&) {
        std::lock_guard<std::mutex> lock(*queueMutex);
        if (queue->empty()) return Reply::error(500, "no reply");
        // Two replies A and B answer A, B, B and so on: the position stops at 2, and from then on
        // the last entry is used.
        size_t i = *next < queue->size() ? (*next)++ : queue->size() - 1;
        return (*queue)[i];
    });
}

void GameServer::replyWithFixture(const std::string& requestId, const std::string& fixtureName, int status) {
    reply(requestId, Reply::fixture(fixtureName, status));
}

std::vector<ReceivedRequest> GameServer::received() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _received;
}

size_t GameServer::receivedCount() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _received.size();
}

bool GameServer::waitForRequests(size_t n, double timeoutSeconds) const {
    std::unique_lock<std::mutex> lock(_mutex);
    // Counts everything since the last clearReceived, so it returns at once if n are already
    // there; false means the time ran out.
    return _receivedCv.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                                [&] { return _received.size() >= n; });
}

ReceivedRequest GameServer::inspect(const std::string& rawBody) const {
    return inspectRequest(rawBody, [this](const std::string& requestId) { return keyFor(requestId); });
}

void GameServer::clearReceived() {
    std::lock_guard<std::mutex> lock(_mutex);
    _received.clear();
}

bool GameServer::sleepUnlessStopping(int ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    // Sleeps in 5 ms steps so that stop is noticed soon even during a long delay.
    while (std::chrono::steady_clock::now() < end) {
        if (_stopping.load()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

GameServer::Handler GameServer::handlerOf(const std::string& requestId) const {
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _handlers.find(requestId);
    // The result is a copy that later registrations do not change, though a copied sequence still
    // shares its position with the registered one.
    return it == _handlers.end() ? Handler() : it->second;
}

void GameServer::serve(const httplib::Request& req, httplib::Response& res) {
    ++_inFlight;
    ReceivedRequest r = inspect(req.body);
    r.path = req.path;
    // sizeof counts the terminator, hence the minus one. The route only matches paths that start
    // with the prefix, so substr stays in range.
    r.urlStem = req.path.substr(sizeof(kGamePrefix) - 1);
    r.contentType = req.get_header_value("Content-Type");
    r.cookie = req.get_header_value("Cookie");

    Handler handler;
    std::function<void(const ReceivedRequest&)> unanswered;
    {
        // Handler and callback are copied out under the lock and called after it is released;
        // calling them inside would deadlock as soon as one used setKey or received.
        std::lock_guard<std::mutex> lock(_mutex);
        auto it = _handlers.find(r.requestId);
        if (it != _handlers.end()) handler = it->second;
        unanswered = _unanswered;
    }
    Reply answer;
    if (!r.envelopeValid) {
        answer = Reply::error(400, "bad envelope: " + r.envelopeError);
    } else if (!r.bodyDecoded) {
        answer = Reply::error(400, "body does not decode");
    } else if (failsOnPurpose(r.requestId)) {
        answer = Reply::error(503, "failing on purpose: " + r.requestId);
    } else if (!handler) {
        if (unanswered) unanswered(r);
        answer = Reply::error(404, "no handler for request " + r.requestId);
    } else {
        answer = handler(r);
    }
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Rejected requests are recorded too. This happens after the handler and before the delay,
        // so a test woken by waitForRequests knows the handler has finished, while the reply may
        // still be pending.
        _received.push_back(r);
    }
    _receivedCv.notify_all();

    // A delay cut short replaces the whole answer, including its cookies and any planned drop.
    if (answer.delayMs > 0 && !sleepUnlessStopping(answer.delayMs)) answer = Reply::error(503, "stopping");
    // set_header adds a header rather than replacing one, so several cookies go out side by side.
    for (const auto& cookie : answer.setCookies) res.set_header("Set-Cookie", cookie);
    res.status = answer.status;
    if (answer.dropConnection) {
        // The status line and headers go out, then the connection closes in
        // the middle of the body.
        res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink&) { return false; });
    } else {
        res.set_content(answer.body, "text/plain");
    }
    --_inFlight;
}

}  // namespace gameserver
