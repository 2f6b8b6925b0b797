#pragma once
#include <picojson.h>

#include <functional>
#include <string>
#include <vector>

#include "gameserver/GameServer.h"

// What the stand-in server's ledgers share to read their sources and write
// their replies.
namespace gameserver {

// Each row of master lines (one JSON object a line; "#" lines, blank lines
// and lines that do not parse skipped); the rows given.
int forEachMasterRow(const std::string& jsonLines, const std::function<void(const picojson::object&)>& row);
// The object records of a reply body's group; empty when it has none.
std::vector<picojson::object> bodyGroup(const picojson::value& body, const std::string& tag);
// A whole number as a reply member.
inline picojson::value number(long long v) { return picojson::value(static_cast<int64_t>(v)); }
// A reply of the body, sealed with the key, its header named `name`.
Reply sealedReply(const picojson::object& body, const std::string& key, const std::string& name);
// A handler answering as `fixed` does with its body changed by `edit`; a
// reply that does not decode with the key, or that edit declines, goes out
// as `fixed` made it.
GameServer::Handler editingBody(GameServer::Handler fixed, std::string key,
                                std::function<bool(picojson::object& body)> edit);

}  // namespace gameserver
