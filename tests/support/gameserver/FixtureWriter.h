#pragma once
#include <picojson.h>

#include <string>
#include <vector>

// Writes the reply fixtures of the game server from readable sources kept
// beside them: "name.src.json" gives "name.reply", the text a server sends.
//
// A source is one JSON object:
//   "request":  the request id whose key encodes the body (required unless "raw");
//   "header":   the header object, in the clear (default {});
//   "body":     the plain body as JSON, or "bodyText": the plain body as text
//               (for "[]" or a body that does not parse);
//   "message":  the server message object (optional);
//   "extra":    further top-level members (optional);
//   "bodyKey":  encode with this key instead of the request's (an undecodable body);
//   "raw":      the whole reply text as given (nothing else is read);
//   "comment":  ignored.
// Encoding draws a fresh nonce, so a rewritten file differs byte for byte
// while meaning the same; fixtureMatchesSource compares meanings.
namespace gameserver {

// The reply text for a source; false with a reason for a malformed source.
bool writeReplyText(const picojson::value& source, std::string* reply, std::string* error);
// Reads a source file and writes its reply file.
bool writeFixtureFile(const std::string& sourcePath, const std::string& replyPath, std::string* error);
// Whether the reply file says what its source says (header, message, extra
// members, and the body decoded with the request's key).
bool fixtureMatchesSource(const std::string& sourcePath, const std::string& replyPath, std::string* why);
// Sources in a directory ("*.src.json"), sorted.
std::vector<std::string> listFixtureSources(const std::string& directory);
// "dir/name.src.json" -> "dir/name.reply".
std::string replyPathFor(const std::string& sourcePath);

}  // namespace gameserver
