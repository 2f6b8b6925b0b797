/*
 * Keeps the set of switches opened during a test and answers game requests with it. The answer
 * methods install handlers on the server; some open switches first, and each then replies with the
 * whole set so far. The handlers may run on server threads, so a mutex guards the set. They hold
 * this object's address, so it must outlive their use.
 */
#include "gameserver/SwitchKeeper.h"

#include <cstdlib>
#include <sstream>

#include "gameserver/FixtureWriter.h"

namespace gameserver {

namespace {

// The switch ids of a report: decimal numbers joined by ",".
std::set<int> reported(const ReceivedRequest& request) {
    std::set<int> ids;
    for (const picojson::object& record : request.group("F34ALofd")) {
        auto it = record.find("W2unS5Yt");
        // Records without a text list are skipped, not treated as errors.
        if (it == record.end() || !it->second.is<std::string>()) continue;
        std::stringstream list(it->second.get<std::string>());
        std::string id;
        // Empty items are ignored and repeats merge in the set: "3,,12,3" gives 3 and 12.
        while (std::getline(list, id, ','))
            if (!id.empty()) ids.insert(std::atoi(id.c_str()));
    }
    return ids;
}

}  // namespace

void SwitchKeeper::answerSwitchReports() {
    _server.handle("udmD4IZ9", [this](const ReceivedRequest& request) {
        // The switches are opened before the reply is built, so the answer already includes them.
        for (int id : reported(request)) open(id);
        return Reply::text(replyText(request.requestId));
    });
}

void SwitchKeeper::answerTurningOn(const std::string& requestId, int switchId) {
    _server.handle(requestId, [this, switchId](const ReceivedRequest& request) {
        // Opening a switch again changes nothing, so the request may be repeated.
        open(switchId);
        return Reply::text(replyText(request.requestId));
    });
}

void SwitchKeeper::answerWithSwitches(const std::string& requestId) {
    _server.handle(requestId, [this](const ReceivedRequest& request) { return Reply::text(replyText(request.requestId)); });
}

std::set<int> SwitchKeeper::opened() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _opened;
}

void SwitchKeeper::open(int switchId) {
    std::lock_guard<std::mutex> lock(_mutex);
    _opened.insert(switchId);
}

std::string SwitchKeeper::replyText(const std::string& requestId) const {
    picojson::array groups;
    // opened() returns a copy taken under the lock, so nothing is locked while the reply is built.
    // Ids come in ascending order: after reports of 5 and then 3, the reply lists 3 and 5.
    for (int id : opened()) {
        picojson::object record;
        record["1Fx6ugCn"] = picojson::value(std::to_string(id));
        record["03LxzfkX"] = picojson::value(std::string("8"));  // bit 0 on
        groups.emplace_back(record);
    }
    picojson::object body;
    body["BGd1mj2h"] = picojson::value(groups);
    picojson::object header;
    header["e2LPRjc8"] = picojson::value(std::string("t"));
    picojson::object source;
    source["request"] = picojson::value(requestId);
    source["header"] = picojson::value(header);
    source["body"] = picojson::value(body);
    // The key the server answers the request with, which a test may have set.
    source["bodyKey"] = picojson::value(_server.keyFor(requestId));
    std::string reply, error;
    // A failure, such as an empty key, gives an empty reply text, and the reason is dropped.
    if (!writeReplyText(picojson::value(source), &reply, &error)) return std::string();
    return reply;
}

}  // namespace gameserver
