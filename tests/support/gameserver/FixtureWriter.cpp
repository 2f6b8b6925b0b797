/*
 * Turns readable fixture sources into server reply files and checks existing reply files against
 * their sources. Writing parses the source, works out the plain body and its key, and has the
 * envelope helper encode them. Checking goes the other way: it decodes the reply's body with the
 * same key and compares it with the same plain text. Both directions share one routine for the
 * body and key, so their defaults cannot drift apart. Failures come back as false with a reason in
 * the caller's string.
 */
#include "gameserver/FixtureWriter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "Codec/TextCodec.h"
#include "gameserver/Envelope.h"

namespace gameserver {

namespace {

// As an array its sizeof counts the closing NUL, hence the "- 1" wherever the suffix length (9) is
// needed.
const char kSourceSuffix[] = ".src.json";

const picojson::value* member(const picojson::object& o, const std::string& name) {
    auto it = o.find(name);
    return it == o.end() ? nullptr : &it->second;
}

// readFile gives an empty string for a file it cannot open, so an empty source is reported as
// unreadable too. On success the value is certain to be an object, which callers rely on when they
// take it as one.
bool readSource(const std::string& path, picojson::value* out, std::string* error) {
    std::string text = readFile(path);
    if (text.empty()) {
        *error = "cannot read " + path;
        return false;
    }
    std::string err = picojson::parse(*out, text);
    if (!err.empty() || !out->is<picojson::object>()) {
        *error = path + ": not a JSON object";
        return false;
    }
    return true;
}

// The plain body text of a source, and the key it is encoded with.
bool plainBodyOf(const picojson::object& src, std::string* plain, std::string* key, std::string* error) {
    const picojson::value* request = member(src, "request");
    if (!request || !request->is<std::string>()) {
        *error = "\"request\" missing";
        return false;
    }
    *key = requestKey(request->get<std::string>());
    // The override comes before the empty check, so a request with no configured key still works
    // when the source brings its own.
    if (const picojson::value* bodyKey = member(src, "bodyKey")) *key = bodyKey->to_str();
    if (key->empty()) {
        *error = "no key for request " + request->get<std::string>();
        return false;
    }
    // "bodyText" wins when both forms are present. It is used as it stands, while "body" is
    // serialized again, so its white space is not kept.
    if (const picojson::value* bodyText = member(src, "bodyText")) {
        *plain = bodyText->to_str();
    } else if (const picojson::value* body = member(src, "body")) {
        *plain = body->serialize();
    } else {
        *plain = "{}";
    }
    return true;
}

}  // namespace

// Serves file writing and replies built in memory alike; *reply is set only on success.
bool writeReplyText(const picojson::value& source, std::string* reply, std::string* error) {
    if (!source.is<picojson::object>()) {
        *error = "source is not an object";
        return false;
    }
    const auto& src = source.get<picojson::object>();
    // Raw text skips the envelope entirely, so such a source needs neither a request nor a key.
    if (const picojson::value* raw = member(src, "raw")) {
        *reply = raw->to_str();
        return true;
    }
    std::string plain;
    std::string key;
    if (!plainBodyOf(src, &plain, &key, error)) return false;

    const picojson::value* header = member(src, "header");
    const picojson::value* message = member(src, "message");
    // A null message makes the helper leave the message member out, rather than write a null one.
    picojson::object out = makeReplyObject(header ? *header : picojson::value(picojson::object()), plain, key,
                                           message ? *message : picojson::value());
    if (const picojson::value* extra = member(src, "extra")) {
        if (!extra->is<picojson::object>()) {
            *error = "\"extra\" must be an object";
            return false;
        }
        // Applied last, so an extra member with the name of a standard one replaces it.
        for (const auto& m : extra->get<picojson::object>()) out[m.first] = m.second;
    }
    *reply = picojson::value(out).serialize();
    return true;
}

// The reply text is complete before the output file is opened, so a malformed source leaves an
// existing reply file untouched.
bool writeFixtureFile(const std::string& sourcePath, const std::string& replyPath, std::string* error) {
    picojson::value source;
    if (!readSource(sourcePath, &source, error)) return false;
    std::string reply;
    if (!writeReplyText(source, &reply, error)) return false;
    std::ofstream out(replyPath, std::ios::binary | std::ios::trunc);
    out << reply;
    // Closing flushes the buffer, so a write that fails only at that point still shows in the
    // stream state tested next.
    out.close();
    if (!out) {
        *error = "cannot write " + replyPath;
        return false;
    }
    return true;
}

// Works by elimination: each member that agrees with the source is erased from a copy of the
// reply, and anything left at the end is a mismatch. A message in the reply that the source lacks
// is caught that way.
bool fixtureMatchesSource(const std::string& sourcePath, const std::string& replyPath, std::string* why) {
    picojson::value source;
    if (!readSource(sourcePath, &source, why)) return false;
    const auto& src = source.get<picojson::object>();
    std::string replyText = readFile(replyPath);
    if (const picojson::value* raw = member(src, "raw")) {
        if (replyText != raw->to_str()) {
            *why = replyPath + " differs from its raw text";
            return false;
        }
        return true;
    }
    picojson::value reply;
    if (!picojson::parse(reply, replyText).empty() || !reply.is<picojson::object>()) {
        *why = replyPath + " is not a JSON object";
        return false;
    }
    picojson::object rest = reply.get<picojson::object>();

    const picojson::value* header = member(src, "header");
    picojson::value expectedHeader = header ? *header : picojson::value(picojson::object());
    // operator[] adds a null for a missing member, so a reply without a header compares unequal to
    // the expected object instead of failing the lookup.
    if (!(rest["F4q6i9xe"] == expectedHeader)) {
        *why = replyPath + ": header differs";
        return false;
    }
    rest.erase("F4q6i9xe");

    std::string plain;
    std::string key;
    if (!plainBodyOf(src, &plain, &key, why)) return false;
    const picojson::value& body = rest["a3vSYuq2"];
    std::string decoded;
    // The decoded text is compared, not the encoded one, since two encodings of one body differ.
    if (!body.is<picojson::object>() || !body.contains("Kn51uR4Y") ||
        !codec::decodeText(body.get("Kn51uR4Y").to_str(), key, &decoded) || decoded != plain) {
        *why = replyPath + ": body does not decode to the source's body";
        return false;
    }
    rest.erase("a3vSYuq2");

    if (const picojson::value* message = member(src, "message")) {
        if (!(rest["b5PH6mZa"] == *message)) {
            *why = replyPath + ": message differs";
            return false;
        }
        rest.erase("b5PH6mZa");
    }
    if (const picojson::value* extra = member(src, "extra")) {
        for (const auto& m : extra->get<picojson::object>()) {
            if (!(rest[m.first] == m.second)) {
                *why = replyPath + ": member " + m.first + " differs";
                return false;
            }
            rest.erase(m.first);
        }
    }
    if (!rest.empty()) {
        *why = replyPath + ": members the source does not have";
        return false;
    }
    return true;
}

// Looks at the directory itself, not below it. With the error code overload, a directory that
// cannot be opened gives an empty list instead of an exception.
std::vector<std::string> listFixtureSources(const std::string& directory) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(directory, ec)) {
        std::string name = entry.path().filename().string();
        // The name must be longer than the suffix: "a.src.json" (10 characters) is compared from
        // position 1, while a file called just ".src.json" is passed over.
        if (name.size() > sizeof(kSourceSuffix) - 1 &&
            name.compare(name.size() - (sizeof(kSourceSuffix) - 1), std::string::npos, kSourceSuffix) == 0) {
            out.push_back(entry.path().string());
        }
    }
    // Directory iteration has no specified order, so sorting keeps runs repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

// The path must end in the source suffix, because its last 9 characters are cut without a look:
// the 17 characters of "dir/name.src.json" shrink to the 8 of "dir/name".
std::string replyPathFor(const std::string& sourcePath) {
    return sourcePath.substr(0, sourcePath.size() - (sizeof(kSourceSuffix) - 1)) + ".reply";
}

}  // namespace gameserver
