#include "master/MstText.h"

#include <cstring>

#include "common/JsonText.h"
#include "common/ProtocolBridge.h"
#include "common/ResponseData.h"

namespace mst_text {

bool parseJson(const std::string& text, picojson::value* out) { return json_text::parse(text, out); }

namespace {

// The lines decoded in one bridge call, each parsed where it lies in the
// decoded text: -1 when the call refused the file (nothing read), else
// whether every record was taken.
int feedDecodedFile(ResponseData& reader, const std::string& text, const std::string& key) {
    std::string decoded;
    if (!protocol_bridge::decodeLines(text, key, &decoded)) return -1;
    reader.onReadStarted();
    int recordIndex = 0;
    const char* at = decoded.data();
    const char* const end = at + decoded.size();
    while (at < end) {
        const char* lineEnd = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(end - at)));
        if (!lineEnd) lineEnd = end;
        picojson::value value;
        json_text::parse(at, lineEnd, &value);
        if (!reader.parseValue(recordIndex++, value)) return 0;
        at = lineEnd + 1;
    }
    reader.onReadFinished();
    return 1;
}

}  // namespace

bool feedRecords(ResponseData& reader, const std::string& text, const std::string& key) {
    // A file with a line that does not decode is read line by line, so the
    // records before that line are still fed as they always were.
    if (!key.empty()) {
        const int fed = feedDecodedFile(reader, text, key);
        if (fed >= 0) return fed == 1;
    }
    reader.onReadStarted();
    int recordIndex = 0;
    std::string decoded;
    const bool read = forEachLine(text, [&](std::string line, size_t) {
        if (key.empty()) {
            decoded = std::move(line);
        } else if (!protocol_bridge::decodeText(line, key, &decoded)) {
            return false;
        }
        picojson::value value;
        parseJson(decoded, &value);
        return reader.parseValue(recordIndex++, value);
    });
    if (!read) return false;
    reader.onReadFinished();
    return true;
}

}  // namespace mst_text
