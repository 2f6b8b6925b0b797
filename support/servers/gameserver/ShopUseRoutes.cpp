/*
 * Builds request handlers out of other handlers: two choose one by a number in the request, one
 * copies a request member into a finished reply, and one plays back a list of replies. The
 * returned closures own the handlers and replies they were given. Where a needed handler is empty,
 * the answer is a 404.
 */
#include "gameserver/ShopUseRoutes.h"

#include <cstdlib>
#include <memory>
#include <mutex>


namespace gameserver {

namespace {

// The first record's member of a group as a whole number: numbers and
// decimal text both count.
bool firstWholeOf(const ReceivedRequest& request, const char* group, const char* member, long long* out) {
    const std::vector<picojson::object> records = request.group(group);
    return !records.empty() && wholeMember(records[0], member, out);
}

GameServer::Handler routeBy(const char* group, const char* member, std::map<long long, GameServer::Handler> routes,
                            GameServer::Handler others) {
    // The two names are captured as bare pointers, so they must outlive the handler; both callers
    // pass string literals.
    return [group, member, routes = std::move(routes), others = std::move(others)](const ReceivedRequest& request) -> Reply {
        long long key = 0;
        if (firstWholeOf(request, group, member, &key)) {
            auto it = routes.find(key);
            // An entry with an empty handler counts as no entry and falls through to the last
            // handler, since calling an empty std::function throws.
            if (it != routes.end() && it->second) return it->second(request);
        }
        return others ? others(request) : Reply::error(404);
    };
}

}  // namespace

GameServer::Handler routeByUseType(std::map<long long, GameServer::Handler> routes, GameServer::Handler others) {
    return routeBy("32ibWjFG", "60IsqxDt", std::move(routes), std::move(others));
}

GameServer::Handler routeByExchangeGood(std::map<long long, GameServer::Handler> routes, GameServer::Handler others) {
    return routeBy("ecLN6Hd4", "2Sx1IpVz", std::move(routes), std::move(others));
}

GameServer::Handler echoingMember(GameServer::Handler fixed, std::string key, std::string group, std::string member) {
    return [fixed = std::move(fixed), key = std::move(key), group = std::move(group),
            member = std::move(member)](const ReceivedRequest& request) -> Reply {
        Reply reply = fixed ? fixed(request) : Reply::error(404);
        const std::vector<picojson::object> sent = request.group(group);
        if (sent.empty() || !sent[0].count(member) || reply.status != 200) return reply;
        editReplyBody(reply.body, key, [&](picojson::object& body) {
            // The member is written only into a record the reply already has; neither the group
            // nor its first record is created. The type checks come before each get, which must
            // not be called for another type.
            auto records = body.find(group);
            if (records == body.end() || !records->second.is<picojson::array>() ||
                records->second.get<picojson::array>().empty() ||
                !records->second.get<picojson::array>()[0].is<picojson::object>())
                return false;
            records->second.get<picojson::array>()[0].get<picojson::object>()[member] = sent[0].at(member);
            return true;
        });
        return reply;
    };
}

GameServer::Handler inTurn(std::vector<Reply> replies) {
    struct Queue {
        std::mutex mutex;
        std::vector<Reply> replies;
        size_t next = 0;
    };
    // Copies of a std::function copy its closure, so the shared pointer makes all copies of the
    // handler advance one position.
    auto queue = std::make_shared<Queue>();
    queue->replies = std::move(replies);
    return [queue](const ReceivedRequest&) -> Reply {
        std::lock_guard<std::mutex> lock(queue->mutex);
        if (queue->replies.empty()) return Reply::error(404);
        const Reply& reply = queue->replies[queue->next];
        // With three replies the index goes 0, 1, 2 and then stays at 2.
        if (queue->next + 1 < queue->replies.size()) ++queue->next;
        return reply;
    };
}

}  // namespace gameserver
