#include "master/MstText.h"

#include <cstring>
#include <utility>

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

RecordFeed::RecordFeed(ResponseData& reader, const std::string& key, size_t chunkBytes)
    : _reader(reader), _key(key), _chunkBytes(chunkBytes) {}

void RecordFeed::start() {
    if (_started) return;
    _started = true;
    _reader.onReadStarted();
}

bool RecordFeed::add(const char* data, size_t size) {
    start();
    if (_ended) return false;
    const bool carried = !_pending.empty();
    if (carried) {
        _pending.append(data, size);
        data = _pending.data();
        size = _pending.size();
    }
    const char* at = data;
    const char* const end = data + size;
    // Chunks as long as the text holds a whole one; the rest waits for the
    // next piece, its last line maybe not complete yet.
    while (at < end && static_cast<size_t>(end - at) >= _chunkBytes) {
        const char* stop = chunkEnd(at, end, _chunkBytes);
        if (stop == end && end[-1] != '\n') break;
        if (!chunk(at, stop)) return end_();
        at = stop;
    }
    if (carried) {
        _pending.erase(0, static_cast<size_t>(at - data));
    } else {
        _pending.assign(at, end);
    }
    return true;
}

bool RecordFeed::finish() {
    start();
    if (_ended) return false;
    const char* at = _pending.data();
    const char* const end = at + _pending.size();
    while (at < end) {
        const char* stop = chunkEnd(at, end, _chunkBytes);
        if (!chunk(at, stop)) return end_();
        at = stop;
    }
    _pending.clear();
    _ended = true;
    _reader.onReadFinished();
    return true;
}

bool RecordFeed::end_() {
    _ended = true;
    _pending.clear();
    return false;
}

bool RecordFeed::chunk(const char* begin, const char* end) {
    if (_key.empty()) return lineByLine(begin, end);
    // The whole lines decoded in one bridge call and each parsed where it
    // lies in the decoded text; a chunk the call refuses is read line by
    // line, as a file always was, so a bad line ends the reading where it
    // lies with the records before it fed.
    const std::string_view lines(begin, static_cast<size_t>(end - begin));
    if (!protocol_bridge::decodeLines(lines, _key, &_decoded)) return lineByLine(begin, end);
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

bool RecordFeed::lineByLine(const char* begin, const char* end) {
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

bool RecordFeed::record(const char* begin, const char* end) {
    // Read over the last line's value: the lines of a table share their keys,
    // so its members' room serves this line.
    json_text::parseOver(begin, end, &_value);
    return _reader.parseValue(_recordIndex++, std::move(_value));  // its texts may go into the record
}

bool feedRecords(ResponseData& reader, const std::string& text, const std::string& key, size_t chunkBytes) {
    RecordFeed feed(reader, key, chunkBytes);
    return feed.add(text.data(), text.size()) && feed.finish();
}

}  // namespace mst_text
