#include "master/MstText.h"

#include <cstring>

#include "common/JsonText.h"
#include "common/ProtocolBridge.h"
#include "common/ResponseData.h"

namespace mst_text {

bool parseJson(const std::string& text, picojson::value* out) { return json_text::parse(text, out); }

const char* chunkEnd(const char* begin, const char* end, size_t chunkBytes) {
    if (static_cast<size_t>(end - begin) <= chunkBytes) return end;
    // The chunk runs on to the end of the line it stops in.
    const char* last = begin + (chunkBytes ? chunkBytes : 1) - 1;
    const void* lineEnd = std::memchr(last, '\n', static_cast<size_t>(end - last));
    return lineEnd ? static_cast<const char*>(lineEnd) + 1 : end;
}

namespace {

class Feed {
public:
    Feed(ResponseData& reader, const std::string& key) : _reader(reader), _key(key) {}

    // The whole lines of [begin, end): decoded in one bridge call and each
    // parsed where it lies in the decoded text; a chunk the call refuses is
    // read line by line, as a file always was, so a bad line ends the
    // reading where it lies with the records before it fed.
    bool chunk(const char* begin, const char* end) {
        _encoded.assign(begin, end);
        if (!protocol_bridge::decodeLines(_encoded, _key, &_decoded)) return lineByLine(begin, end);
        const char* at = _decoded.data();
        const char* const stop = at + _decoded.size();
        while (at < stop) {
            const char* lineEnd = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(stop - at)));
            if (!lineEnd) lineEnd = stop;
            if (!record(at, lineEnd)) return false;
            at = lineEnd + 1;
        }
        return true;
    }

    // Each non-empty line decoded on its own (taken as it is without a key).
    bool lineByLine(const char* begin, const char* end) {
        while (begin < end) {
            const char* lineEnd = static_cast<const char*>(std::memchr(begin, '\n', static_cast<size_t>(end - begin)));
            if (!lineEnd) lineEnd = end;
            if (lineEnd > begin) {
                if (_key.empty()) {
                    if (!record(begin, lineEnd)) return false;
                } else {
                    if (!protocol_bridge::decodeText(std::string(begin, lineEnd), _key, &_decoded)) return false;
                    if (!record(_decoded.data(), _decoded.data() + _decoded.size())) return false;
                }
            }
            begin = lineEnd + 1;
        }
        return true;
    }

private:
    bool record(const char* begin, const char* end) {
        picojson::value value;
        json_text::parse(begin, end, &value);
        return _reader.parseValue(_recordIndex++, value);
    }

    ResponseData& _reader;
    const std::string& _key;
    int _recordIndex = 0;
    std::string _encoded;
    std::string _decoded;
};

}  // namespace

bool feedRecords(ResponseData& reader, const std::string& text, const std::string& key, size_t chunkBytes) {
    reader.onReadStarted();
    Feed feed(reader, key);
    const char* at = text.data();
    const char* const end = at + text.size();
    if (key.empty()) {
        if (!feed.lineByLine(at, end)) return false;
    } else {
        while (at < end) {
            const char* stop = chunkEnd(at, end, chunkBytes);
            if (!feed.chunk(at, stop)) return false;
            at = stop;
        }
    }
    reader.onReadFinished();
    return true;
}

}  // namespace mst_text
