// Replies of asynchronous requests as the game receives them: the loopback
// game server answers the request with the input, the HTTP client brings it
// back, HttpConnector hands it over to GameResponseParser's worker thread,
// which decodes and splits it while frames run, and the per-frame callback
// applies the groups on the main thread. The worker, the connector, the
// stores and the HTTP client live for the whole run, as in the game; only
// the server's own record of requests is dropped. Checked: every reply ends
// the request (finished or failed) and what the worker split off is applied
// within a few seconds.
#include <chrono>
#include <thread>

#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "base/Settings.h"
#include "common/CommonUtils.h"
#include "core/Director.h"
#include "gameserver/GameServer.h"
#include "protocol/GameResponseParser.h"
#include "protocol/HttpConnector.h"
#include "protocol/request/AccountRequests.h"

namespace {

// The login's user-data request, sent without holding up the screen.
class AsyncGetUserInfoRequest : public GetUserInfoRequest {
public:
    bool isAsync() const override { return true; }
};

bool pumpUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        engine::Director::getInstance()->mainLoop(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static gameserver::GameServer* server = [] {
        tv2fuzz::setUpGame();
        auto* s = new gameserver::GameServer();
        if (!s->start()) std::abort();
        engine::Settings::shared().set("game.server_url", s->baseUrl());
        return s;
    }();
    BaseRequest* request = new AsyncGetUserInfoRequest();
    const std::string url = request->getUrl();
    server->reply(request->getRequestID(), gameserver::Reply::text(tv2fuzz::text(data, size)));
    HttpConnector* connector = HttpConnector::shared();
    connector->start(CommonUtils::getPhpUrl(), url, request, GameResponseParser::shared());
    tv2fuzz::require(pumpUntil([&] { return connector->isFinished() || connector->isError(); }));
    GameResponseParser* parser = GameResponseParser::shared();
    // The pending count drops by one a drain, not a reply: applied is the
    // worker idle with nothing left for the callback.
    tv2fuzz::require(pumpUntil([&] { return parser->isAsyncWorkerIdle() && parser->getAsyncResultCount() == 0; }));
    server->clearReceived();
    tv2fuzz::drainPool();
    return 0;
}

TV2_FUZZ_NESTING_MUTATOR
