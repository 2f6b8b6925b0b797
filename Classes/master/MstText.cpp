#include "master/MstText.h"

#include "common/JsonText.h"
#include "common/ProtocolBridge.h"
#include "common/ResponseData.h"

namespace mst_text {

bool parseJson(const std::string& text, picojson::value* out) { return json_text::parse(text, out); }

bool feedRecords(ResponseData& reader, const std::string& text, const std::string& key) {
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
