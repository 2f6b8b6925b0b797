/*
 * Turns JSON-lines tables and decoded reply bodies into plain records, and builds or rewrites
 * sealed replies from such records. The readers skip what does not fit instead of failing, so a
 * caller sees only JSON objects.
 */
#include "gameserver/LedgerRows.h"

#include <sstream>

#include "base/JsonParse.h"

namespace gameserver {

int forEachMasterRow(const std::string& jsonLines, const std::function<void(const picojson::object&)>& row) {
    std::istringstream lines(jsonLines);
    std::string line;
    int rows = 0;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] != '{') continue;
        picojson::value value;
        // parseJson gives back an error text, so an empty one means the line parsed.
        if (!engine::parseJson(value, line).empty() || !value.is<picojson::object>()) continue;
        row(value.get<picojson::object>());
        ++rows;
    }
    return rows;
}

// The records are copies, and dropping non-objects can shift positions: [1, {...}] gives one
// record at index 0.
std::vector<picojson::object> bodyGroup(const picojson::value& body, const std::string& tag) {
    std::vector<picojson::object> records;
    if (!body.is<picojson::object>() || !body.contains(tag) || !body.get(tag).is<picojson::array>()) return records;
    for (const picojson::value& item : body.get(tag).get<picojson::array>())
        if (item.is<picojson::object>()) records.push_back(item.get<picojson::object>());
    return records;
}

Reply sealedReply(const picojson::object& body, const std::string& key, const std::string& name) {
    picojson::object header;
    header["e2LPRjc8"] = picojson::value(name);
    return Reply::text(makeReplyText(picojson::value(header), picojson::value(body).serialize(), key));
}

GameServer::Handler editingBody(GameServer::Handler fixed, std::string key,
                                std::function<bool(picojson::object& body)> edit) {
    return [fixed = std::move(fixed), key = std::move(key), edit = std::move(edit)](const ReceivedRequest& request) {
        // An unset `fixed` answers 404, and since only a 200 reply is edited, error replies pass
        // through untouched.
        Reply reply = fixed ? fixed(request) : Reply::error(404);
        if (reply.status == 200) editReplyBody(reply.body, key, edit);
        return reply;
    };
}

}  // namespace gameserver
