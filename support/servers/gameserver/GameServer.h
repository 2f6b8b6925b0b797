#pragma once
#include <picojson.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "LoopbackHttpServer.h"
#include "gameserver/Envelope.h"

namespace gameserver {

// What the server answers.
struct Reply {
    int status = 200;
    std::string body;
    std::vector<std::string> setCookies;  // one Set-Cookie header each
    int delayMs = 0;                      // wait this long before answering
    bool dropConnection = false;          // send the status line, then hang up

    static Reply text(std::string body, int status = 200);
    static Reply error(int status, std::string body = "");
    static Reply drop();
    // The text of a fixture file (see fixturePath).
    static Reply fixture(const std::string& name, int status = 200);
    Reply& withDelay(int ms) { delayMs = ms; return *this; }
    Reply& withCookie(std::string cookie) { setCookies.push_back(std::move(cookie)); return *this; }
};

// A stand-in of the game server on 127.0.0.1 for tests: it takes the POSTs
// the connector sends under "<base>/php/gme/...", checks the envelope, decodes
// the body with the key of the request id it names, and answers from fixture
// reply files or from handlers a test registers. Requests with a broken
// envelope or an undecodable body get 400; request ids nobody answers get 404.
//
// Keys come from the built-in settings "game.request_key.<id>" (as overridden)
// unless a test sets its own with setKey.
class GameServer {
public:
    using Handler = std::function<Reply(const ReceivedRequest&)>;
    using Scheme = tv2test::LoopbackHttpServer::Scheme;

    explicit GameServer(Scheme scheme = Scheme::Http);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    bool start();
    void stop();
    int port() const { return _http.port(); }
    // "http://127.0.0.1:PORT/tv2/app/", the form of the game-server URL setting.
    std::string baseUrl() const;
    // CA file to trust the HTTPS flavour.
    const std::string& caFile() const { return _http.caFile(); }

    void setKey(const std::string& requestId, const std::string& key);
    std::string keyFor(const std::string& requestId) const;

    // Answers for one request id; the latest registration wins. A queue of
    // replies answers one each and then keeps repeating the last.
    void handle(const std::string& requestId, Handler handler);
    // What answers a request id now; empty when nothing does.
    Handler handlerOf(const std::string& requestId) const;
    // Called (on the server's thread) with each request no handler answers,
    // before it gets its 404.
    void onUnanswered(std::function<void(const ReceivedRequest&)> report);
    void reply(const std::string& requestId, Reply reply);
    void replySequence(const std::string& requestId, std::vector<Reply> replies);
    // The reply text of a fixture file (see fixturePath).
    void replyWithFixture(const std::string& requestId, const std::string& fixtureName, int status = 200);
    // Every "name.src.json" of a directory answers the request id of its
    // "request" member with the text of its "name.reply"; several naming one
    // request id answer it in turn, in name order, the last one repeating.
    // The number of sources read; -1 when the directory cannot be read or a
    // source names no request or has no reply file (nothing is registered then).
    int replyFromDirectory(const std::string& directory, std::string* error = nullptr);

    std::vector<ReceivedRequest> received() const;
    size_t receivedCount() const;
    // Waits until at least n requests have been received.
    bool waitForRequests(size_t n, double timeoutSeconds) const;
    // Requests being answered right now (a slow reply counts until sent).
    int inFlight() const { return _inFlight.load(); }
    void clearReceived();

    // Checks an envelope and decodes its body; what the server does with
    // every request, usable on its own.
    ReceivedRequest inspect(const std::string& rawBody) const;

private:
    void serve(const httplib::Request& req, httplib::Response& res);
    bool sleepUnlessStopping(int ms);

    tv2test::LoopbackHttpServer _http;
    mutable std::mutex _mutex;
    mutable std::condition_variable _receivedCv;
    std::map<std::string, std::string> _keys;
    std::map<std::string, Handler> _handlers;
    std::function<void(const ReceivedRequest&)> _unanswered;
    std::vector<ReceivedRequest> _received;
    std::atomic<bool> _stopping{false};
    std::atomic<int> _inFlight{0};
};

}  // namespace gameserver
