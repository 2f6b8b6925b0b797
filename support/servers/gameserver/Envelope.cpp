/*
 * Takes the game's request envelopes apart, and builds and edits replies that use the same member
 * names. inspectRequest goes from JSON shape through member checks and an exact text comparison to
 * decoding the body. It stops at the first failure and keeps what it has filled in so far, so
 * envelopeValid, bodyDecoded and body tell how far a request got. group and hasGroup then read the
 * parsed body. On the reply side editReplyBody reverses what makeReplyText did and seals the
 * result again, so both need the same key.
 */
#include "gameserver/Envelope.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Codec/TextCodec.h"
#include "base/JsonParse.h"
#include "base/Settings.h"

namespace gameserver {

bool wholeMember(const picojson::object& record, const std::string& key, long long* out) {
    auto it = record.find(key);
    if (it == record.end()) return false;
    std::string text;
    // Numbers are turned into text first so that both forms pass the same check: 12.0 prints as
    // "12" and is accepted, 1.5 stops the parse at the point and is refused.
    if (it->second.is<double>() || it->second.is<int64_t>()) {
        text = it->second.to_str();
    } else if (it->second.is<std::string>()) {
        text = it->second.get<std::string>();
    } else {
        return false;
    }
    // strtoll reads "" as 0 with end already at the terminator, so without this test an empty
    // member would count as zero.
    if (text.empty()) return false;
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    // Anything left over, as in "12a", refuses the whole member. out is written only on success,
    // so a caller's default survives every false.
    if (!end || *end != '\0') return false;
    *out = v;
    return true;
}

namespace {

// A JSON string the way the game writes one: only quote, backslash and
// control characters escaped (picojson would also escape "/").
std::string jsonQuoted(const std::string& text) {
    std::string out = "\"";
    // Unsigned, because a UTF-8 byte of 0x80 or more could be negative as a plain char and would
    // then be escaped as a control character.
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

bool allDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace

std::vector<picojson::object> ReceivedRequest::group(const std::string& tag) const {
    std::vector<picojson::object> records;
    if (!body.is<picojson::object>()) return records;
    const auto& groups = body.get<picojson::object>();
    auto it = groups.find(tag);
    if (it == groups.end() || !it->second.is<picojson::array>()) return records;
    // Elements that are not objects are skipped, so an index in the result need not match the
    // index in the array.
    for (const auto& element : it->second.get<picojson::array>()) {
        if (element.is<picojson::object>()) records.push_back(element.get<picojson::object>());
    }
    return records;
}

// Asks only for the member, whatever its type: a group that is an empty array, or no array, gives
// true here while group returns nothing.
bool ReceivedRequest::hasGroup(const std::string& tag) const {
    return body.is<picojson::object>() && body.get<picojson::object>().count(tag) > 0;
}

ReceivedRequest inspectRequest(const std::string& rawBody,
                               const std::function<std::string(const std::string& requestId)>& keyFor) {
    ReceivedRequest r;
    r.rawBody = rawBody;
    picojson::value envelope;
    std::string err = engine::parseJson(envelope, rawBody);
    if (!err.empty() || !envelope.is<picojson::object>()) {
        r.envelopeError = "not a JSON object";
        return r;
    }
    const auto& top = envelope.get<picojson::object>();
    auto header = top.find("F4q6i9xe");
    auto body = top.find("a3vSYuq2");
    // With exactly two members and both names found, there is no room for an unknown third.
    if (top.size() != 2 || header == top.end() || body == top.end() || !header->second.is<picojson::object>() ||
        !body->second.is<picojson::object>()) {
        r.envelopeError = "members other than header and body";
        return r;
    }
    const auto& h = header->second.get<picojson::object>();
    const auto& b = body->second.get<picojson::object>();
    r.headerMemberCount = static_cast<int>(h.size());
    // A missing serial or request id is not noticed in this loop; it stays "" and fails the check
    // after the body has been looked at.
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
    // The serial may have leading zeros and any length but no sign; the request id is measured in
    // bytes.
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
    // The parsed map has lost order, spacing and repeated members, so the text is rebuilt and
    // compared byte for byte. A space after a colon, or a slash written as \/, parses to the same
    // values but fails here.
    if (canonical != rawBody) {
        r.envelopeError = "members out of order or extra characters";
        return r;
    }
    r.envelopeValid = true;

    // The key is looked up only for a valid envelope, so keyFor gets an eight-byte id.
    std::string key = keyFor(r.requestId);
    // An empty key counts as no key. envelopeValid stays true, which lets the caller tell a bad
    // envelope from a body that does not decode.
    if (key.empty() || !codec::decodeText(r.encodedBody, key, &r.plainBody)) return r;
    r.bodyDecoded = true;
    picojson::value parsed;
    // Decoded text that is not JSON still leaves bodyDecoded true with a null body, so a reader of
    // body has to check its type.
    if (engine::parseJson(parsed, r.plainBody).empty()) r.body = parsed;
    return r;
}

std::string requestKey(const std::string& requestId) {
    std::string name = "game.request_key." + requestId;
    return engine::Settings::shared().has(name) ? engine::Settings::shared().get(name) : "";
}

// Without the variable the path is relative to the working directory.
std::string fixturePath(const std::string& name) {
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    std::string base = root ? root : "tests";
    return base + "/fixtures/" + name;
}

// An empty file and an unreadable one both give "", so a caller that must tell them apart has to
// open the file itself. Binary mode keeps line ends as they are.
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
    if (!message.is<picojson::null>()) reply["b5PH6mZa"] = message;
    return reply;
}

std::string makeReplyText(const picojson::value& header, const std::string& plainBody, const std::string& key,
                          const picojson::value& message) {
    // picojson writes members in key order and escapes "/", so this text does not follow the exact
    // form that inspectRequest demands of requests.
    return picojson::value(makeReplyObject(header, plainBody, key, message)).serialize();
}

bool editReplyBody(std::string& replyText, const std::string& key,
                   const std::function<bool(picojson::object& body)>& edit) {
    picojson::value whole;
    if (!engine::parseJson(whole, replyText).empty() || !whole.is<picojson::object>()) return false;
    // outer, sealed and encoded all point into whole, so the assignment through encoded below is
    // enough to change what gets serialized.
    picojson::object& outer = whole.get<picojson::object>();
    auto envelope = outer.find("a3vSYuq2");
    if (envelope == outer.end() || !envelope->second.is<picojson::object>()) return false;
    picojson::object& sealed = envelope->second.get<picojson::object>();
    auto encoded = sealed.find("Kn51uR4Y");
    std::string plain;
    if (encoded == sealed.end() || !encoded->second.is<std::string>() ||
        !codec::decodeText(encoded->second.get<std::string>(), key, &plain))
        return false;
    picojson::value body;
    if (!engine::parseJson(body, plain).empty() || !body.is<picojson::object>()) return false;
    // edit works on a separate parsed copy, so changes it made before declining are dropped with
    // it.
    if (!edit(body.get<picojson::object>())) return false;
    encoded->second = picojson::value(codec::encodeText(body.serialize(), key));
    // The only write to replyText, after every step that can fail. The whole reply is serialized
    // anew, so its spacing and member order may change even outside the body.
    replyText = whole.serialize();
    return true;
}

}  // namespace gameserver
