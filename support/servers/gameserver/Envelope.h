#pragma once
#include <picojson.h>

#include <functional>
#include <string>
#include <vector>

// What the test game server reads and writes, without the server: its request
// parser and the reply writers. Kept apart from GameServer so the fuzz targets
// and the seed writer link it without an HTTP server or GoogleTest.
namespace gameserver {

// One request as the game server received it, with what it made of it.
struct ReceivedRequest {
    std::string path;          // e.g. "/tv2/app/php/gme/actionSymbol/1TU6SdK4.php"
    std::string urlStem;       // the part after "php/gme", e.g. "/actionSymbol/1TU6SdK4.php"
    std::string rawBody;       // the POST body exactly as it came
    std::string contentType;
    std::string cookie;        // the Cookie header, "" when none

    // Envelope: {"F4q6i9xe":{"aV6cLn3v":serial,"Hhgi79M1":id[,"21RdgrEQ":flag]},
    //            "a3vSYuq2":{"Kn51uR4Y":encoded}} exactly, in this order.
    bool envelopeValid = false;
    std::string envelopeError;  // why not, when not
    std::string serial;
    std::string requestId;
    int headerMemberCount = 0;
    bool hasVersionCheckFlag = false;
    std::string versionCheckFlag;
    std::string encodedBody;

    // The body decoded with the key of requestId.
    bool bodyDecoded = false;
    std::string plainBody;
    picojson::value body;  // plainBody parsed; null when it does not parse

    // Records of one body group ("" members read as absent); empty when the
    // group is not there.
    std::vector<picojson::object> group(const std::string& tag) const;
    bool hasGroup(const std::string& tag) const;
};

// Checks an envelope and decodes its body with keyFor(request id): the
// server's parser of every request it receives.
ReceivedRequest inspectRequest(const std::string& rawBody,
                               const std::function<std::string(const std::string& requestId)>& keyFor);

// Key of the built-in setting "game.request_key.<id>" (as overridden); "" when none.
std::string requestKey(const std::string& requestId);

// A record's member as a whole number: numbers and decimal text both count;
// false when it is absent, empty or not wholly a number.
bool wholeMember(const picojson::object& record, const std::string& key, long long* out);

// Path of a file under tests/fixtures/ (the suites run with
// TV2_TEST_SOURCE_DIR set to the tests directory).
std::string fixturePath(const std::string& name);
// The whole file; "" when it cannot be read.
std::string readFile(const std::string& path);

// A reply text: header and message objects in the clear, the body encoded
// with the key. A null message leaves the message member out.
std::string makeReplyText(const picojson::value& header, const std::string& plainBody, const std::string& key,
                          const picojson::value& message = picojson::value());
// The same reply as an object, for callers that add members of their own.
picojson::object makeReplyObject(const picojson::value& header, const std::string& plainBody, const std::string& key,
                                 const picojson::value& message = picojson::value());

// Decodes a sealed reply text's body with the key, lets edit change it and
// seals it again in place. False, the text untouched, when the text is no
// sealed reply with an object body or edit declines (returns false).
bool editReplyBody(std::string& replyText, const std::string& key,
                   const std::function<bool(picojson::object& body)>& edit);

}  // namespace gameserver
