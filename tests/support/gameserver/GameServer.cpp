/*
 * Runs an HTTP server that plays the game's backend for tests. Each POST under the game prefix is
 * checked and decoded by inspect(), passed to the handler registered for its request id, recorded,
 * and answered after an optional delay. Tests register handlers and keys, then read back or wait
 * for the recorded requests. One mutex guards the keys, handlers and records, and it is not held
 * while a handler runs. The free functions at the end look up keys and fixtures and build the
 * reply envelope.
 */
#include "gameserver/GameServer.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "Codec/TextCodec.h"
#include "base/Settings.h"

namespace gameserver {

namespace {

// Serves both as the route and as the length cut from a path to get its stem, so the two stay in
// step.
const char kGamePrefix[] = "/tv2/app/php/gme";

// A JSON string the way the game writes one: only quote, backslash and
// control characters escaped (picojson would also escape "/").
std::string jsonQuoted(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// Empty text counts as false, which is how inspect() rejects a header that has no serial.
bool allDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace

// A body that is not an object, a missing tag or a value that is not an array gives an empty list,
// and elements that are not objects are dropped. Use hasGroup() to tell an empty group from an
// absent one.
std::vector<picojson::object> ReceivedRequest::group(const std::string& tag) const {
    std::vector<picojson::object> records;
    if (!body.is<picojson::object>()) return records;
    const auto& groups = body.get<picojson::object>();
    auto it = groups.find(tag);
    if (it == groups.end() || !it->second.is<picojson::array>()) return records;
    for (const auto& element : it->second.get<picojson::array>()) {
        if (element.is<picojson::object>()) records.push_back(element.get<picojson::object>());
    }
    return records;
}

bool ReceivedRequest::hasGroup(const std::string& tag) const {
    return body.is<picojson::object>() && body.get<picojson::object>().count(tag) > 0;
}

Reply Reply::text(std::string body, int status) {
    Reply r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

Reply Reply::error(int status, std::string body) {
    return text(std::move(body), status);
}

// The file is read here, once, not on every request; a missing file gives an empty body.
Reply Reply::fixture(const std::string& name, int status) {
    return text(readFile(fixturePath(name)), status);
}

Reply Reply::drop() {
    Reply r;
    r.dropConnection = true;
    return r;
}

GameServer::GameServer(Scheme scheme) : _http(scheme) {
    _http.Post(std::string(kGamePrefix) + "/.*",
               [this](const httplib::Request& req, httplib::Response& res) { serve(req, res); });
}

// The route's lambda holds this object's address, so serving has to end before the members go.
GameServer::~GameServer() {
    stop();
}

bool GameServer::start() {
    // Cleared before serving begins; after an earlier stop(), delayed replies would otherwise be
    // cut short with a 503.
    _stopping.store(false);
    return _http.start();
}

void GameServer::stop() {
    // Raised before the HTTP server is stopped, so replies still waiting out their delay notice it
    // and give up early.
    _stopping.store(true);
    _http.stop();
}

std::string GameServer::baseUrl() const {
    return _http.baseUrl() + "/tv2/app/";
}

// Overrides the configured key for this server alone, both for decoding requests and for handlers
// that ask keyFor().
void GameServer::setKey(const std::string& requestId, const std::string& key) {
    std::lock_guard<std::mutex> lock(_mutex);
    _keys[requestId] = key;
}

std::string GameServer::keyFor(const std::string& requestId) const {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        auto it = _keys.find(requestId);
        if (it != _keys.end()) return it->second;
    }
    return requestKey(requestId);
}

// A second call for the same id replaces the handler; a request already being served keeps the
// copy it took.
void GameServer::handle(const std::string& requestId, Handler handler) {
    std::lock_guard<std::mutex> lock(_mutex);
    _handlers[requestId] = std::move(handler);
}

void GameServer::reply(const std::string& requestId, Reply r) {
    handle(requestId, [r](const ReceivedRequest&) { return r; });
}

void GameServer::replySequence(const std::string& requestId, std::vector<Reply> replies) {
    // serve() copies the handler for each request, so the list, the position and their lock sit
    // behind shared pointers: all copies then advance one sequence. It has its own lock because
    // handlers run without the server's.
    auto queue = std::make_shared<std::vector<Reply>>(std::move(replies));
    auto next = std::make_shared<size_t>(0);
    auto queueMutex = std::make_shared<std::mutex>();
    handle(requestId, [queue, next, queueMutex](const ReceivedRequest&) {
        std::lock_guard<std::mutex> lock(*queueMutex);
        if (queue->empty()) return Reply::error(500, "no reply");
        // The last reply repeats once the list is used up: with two replies, the calls get index
        // 0, 1, 1 and so on.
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

// Counts records since the last clearReceived(), so n is a total and not a number of further
// requests. The predicate is checked first, so enough earlier requests return true at once; false
// means the time ran out.
bool GameServer::waitForRequests(size_t n, double timeoutSeconds) const {
    std::unique_lock<std::mutex> lock(_mutex);
    return _receivedCv.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                                [&] { return _received.size() >= n; });
}

void GameServer::clearReceived() {
    std::lock_guard<std::mutex> lock(_mutex);
    _received.clear();
}

// Checks the envelope in stages and stops at the first failure, leaving the reason in
// envelopeError and the fields read so far filled in. A valid envelope whose body does not decode
// is a separate outcome: envelopeValid is true and bodyDecoded false.
ReceivedRequest GameServer::inspect(const std::string& rawBody) const {
    ReceivedRequest r;
    r.rawBody = rawBody;
    picojson::value envelope;
    std::string err = picojson::parse(envelope, rawBody);
    if (!err.empty() || !envelope.is<picojson::object>()) {
        r.envelopeError = "not a JSON object";
        return r;
    }
    const auto& top = envelope.get<picojson::object>();
    auto header = top.find("F4q6i9xe");
    auto body = top.find("a3vSYuq2");
    if (top.size() != 2 || header == top.end() || body == top.end() || !header->second.is<picojson::object>() ||
        !body->second.is<picojson::object>()) {
        r.envelopeError = "members other than header and body";
        return r;
    }
    const auto& h = header->second.get<picojson::object>();
    const auto& b = body->second.get<picojson::object>();
    r.headerMemberCount = static_cast<int>(h.size());
    for (const auto& member : h) {
        if (!member.second.is<std::string>()) {
            r.envelopeError = "header value not a string";
            return r;
        }
        const std::string& v = member.second.get<std::string>();
        if (member.first == "aV6cLn3v") {
            r.serial = v;
        } else if (member.first == "Hhgi79M1") {
            r.requestId = v;
        } else if (member.first == "21RdgrEQ") {
            r.hasVersionCheckFlag = true;
            r.versionCheckFlag = v;
        } else {
            r.envelopeError = "unknown header member";
            return r;
        }
    }
    auto encoded = b.find("Kn51uR4Y");
    if (b.size() != 1 || encoded == b.end() || !encoded->second.is<std::string>()) {
        r.envelopeError = "body must hold only the encoded text";
        return r;
    }
    r.encodedBody = encoded->second.get<std::string>();
    if (!allDigits(r.serial) || r.requestId.size() != 8) {
        r.envelopeError = "bad serial or request id";
        return r;
    }
    if (r.hasVersionCheckFlag && r.versionCheckFlag != "0" && r.versionCheckFlag != "1") {
        r.envelopeError = "bad version-check flag";
        return r;
    }
    // Exactly this text: members in order, no white space.
    std::string canonical = "{\"F4q6i9xe\":{\"aV6cLn3v\":" + jsonQuoted(r.serial) + ",\"Hhgi79M1\":" + jsonQuoted(r.requestId);
    if (r.hasVersionCheckFlag) canonical += ",\"21RdgrEQ\":" + jsonQuoted(r.versionCheckFlag);
    canonical += "},\"a3vSYuq2\":{\"Kn51uR4Y\":" + jsonQuoted(r.encodedBody) + "}}";
    // The parsed object keeps neither member order nor white space, so rebuilding the text and
    // comparing it with the raw body is what catches either kind of difference.
    if (canonical != rawBody) {
        r.envelopeError = "members out of order or extra characters";
        return r;
    }
    r.envelopeValid = true;

    std::string key = keyFor(r.requestId);
    if (key.empty() || !codec::decodeText(r.encodedBody, key, &r.plainBody)) return r;
    r.bodyDecoded = true;
    picojson::value parsed;
    // Text that decodes but is not JSON leaves body unset while bodyDecoded stays true, so
    // handlers are still called and can read plainBody.
    if (picojson::parse(parsed, r.plainBody).empty()) r.body = parsed;
    return r;
}

// Sleeps in 5 ms slices so that stop() is noticed soon; returns false if it was cut short.
bool GameServer::sleepUnlessStopping(int ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        if (_stopping.load()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void GameServer::serve(const httplib::Request& req, httplib::Response& res) {
    ++_inFlight;
    ReceivedRequest r = inspect(req.body);
    r.path = req.path;
    // For "/tv2/app/php/gme/abc" the stem is "/abc": the slash stays. The route guarantees the
    // prefix is there.
    r.urlStem = req.path.substr(sizeof(kGamePrefix) - 1);
    r.contentType = req.get_header_value("Content-Type");
    r.cookie = req.get_header_value("Cookie");

    Handler handler;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        auto it = _handlers.find(r.requestId);
        if (it != _handlers.end()) handler = it->second;
    }
    Reply answer;
    // The order matters: the request id and body are worth using only once the earlier checks have
    // passed.
    if (!r.envelopeValid) {
        answer = Reply::error(400, "bad envelope: " + r.envelopeError);
    } else if (!r.bodyDecoded) {
        answer = Reply::error(400, "body does not decode");
    } else if (!handler) {
        answer = Reply::error(404, "no handler for request " + r.requestId);
    } else {
        answer = handler(r);
    }
    {
        // Rejected requests are recorded as well. This happens after the handler has run but
        // before any delay, so a waiting test can see a request whose reply is still pending, and
        // a handler does not find its own request in received().
        std::lock_guard<std::mutex> lock(_mutex);
        _received.push_back(r);
    }
    _receivedCv.notify_all();

    if (answer.delayMs > 0 && !sleepUnlessStopping(answer.delayMs)) answer = Reply::error(503, "stopping");
    // httplib keeps repeated headers side by side, so each cookie gets its own line.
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

// An empty result means no key is configured; callers test for that instead of catching an error.
std::string requestKey(const std::string& requestId) {
    std::string name = "game.request_key." + requestId;
    return engine::Settings::shared().has(name) ? engine::Settings::shared().get(name) : "";
}

std::string fixturePath(const std::string& name) {
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    // Without the variable the path is relative, so the working directory must be the one that
    // holds "tests".
    std::string base = root ? root : "tests";
    return base + "/fixtures/" + name;
}

// Binary mode keeps the bytes as they are. An unreadable file and an empty one both give "".
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "";
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

picojson::object makeReplyObject(const picojson::value& header, const std::string& plainBody, const std::string& key,
                                 const picojson::value& message) {
    picojson::object reply;
    reply["F4q6i9xe"] = header;
    picojson::object body;
    body["Kn51uR4Y"] = picojson::value(codec::encodeText(plainBody, key));
    reply["a3vSYuq2"] = picojson::value(body);
    // A null message means none, and the member is left out altogether.
    if (!message.is<picojson::null>()) reply["b5PH6mZa"] = message;
    return reply;
}

std::string makeReplyText(const picojson::value& header, const std::string& plainBody, const std::string& key,
                          const picojson::value& message) {
    return picojson::value(makeReplyObject(header, plainBody, key, message)).serialize();
}

}  // namespace gameserver
