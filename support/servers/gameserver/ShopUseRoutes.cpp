#include "gameserver/ShopUseRoutes.h"

#include <cstdlib>
#include <memory>
#include <mutex>

namespace gameserver {

namespace {

bool useTypeOf(const ReceivedRequest& request, long long* type) {
    const std::vector<picojson::object> use = request.group("32ibWjFG");
    if (use.empty()) return false;
    auto it = use[0].find("60IsqxDt");
    if (it == use[0].end()) return false;
    std::string text;
    if (it->second.is<double>() || it->second.is<int64_t>()) {
        text = it->second.to_str();
    } else if (it->second.is<std::string>()) {
        text = it->second.get<std::string>();
    } else {
        return false;
    }
    if (text.empty()) return false;
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (!end || *end != '\0') return false;
    *type = v;
    return true;
}

}  // namespace

GameServer::Handler routeByUseType(std::map<long long, GameServer::Handler> routes, GameServer::Handler others) {
    return [routes = std::move(routes), others = std::move(others)](const ReceivedRequest& request) -> Reply {
        long long type = 0;
        if (useTypeOf(request, &type)) {
            auto it = routes.find(type);
            if (it != routes.end() && it->second) return it->second(request);
        }
        return others ? others(request) : Reply::error(404);
    };
}

GameServer::Handler inTurn(std::vector<Reply> replies) {
    struct Queue {
        std::mutex mutex;
        std::vector<Reply> replies;
        size_t next = 0;
    };
    auto queue = std::make_shared<Queue>();
    queue->replies = std::move(replies);
    return [queue](const ReceivedRequest&) -> Reply {
        std::lock_guard<std::mutex> lock(queue->mutex);
        if (queue->replies.empty()) return Reply::error(404);
        const Reply& reply = queue->replies[queue->next];
        if (queue->next + 1 < queue->replies.size()) ++queue->next;
        return reply;
    };
}

}  // namespace gameserver
