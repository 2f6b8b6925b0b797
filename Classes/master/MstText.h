#pragma once
#include <picojson.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "common/TextLists.h"

class ResponseData;

// The record text of master files and of master reply groups: one record a
// line, lines split at line feed only (a carriage return stays part of its
// line and reaches the decoder), empty lines skipped.
namespace mst_text {

// Parses one JSON value. True when the whole value was read; otherwise out
// holds what was read before the break: complete members and elements, and
// any object or array that was open at the break with its complete content.
// A value that never got going leaves out null.
bool parseJson(const std::string& text, picojson::value* out);

// Calls visit(line, offset) for each non-empty line, offset being the line's
// byte position in text; stops at the first visit that returns false and
// then returns false itself.
template <class Visit>
bool forEachLine(const std::string& text, Visit visit) {
    return text_lists::forEachPiece(text, "\n", [&](std::string_view line) {
        return line.empty() || visit(std::string(line), static_cast<size_t>(line.data() - text.data()));
    });
}

// The encoded text a table file's load hands the bridge in one call: whole
// lines of about this many bytes, so the call's copies and checks and the
// parse of its lines work in the cache (a whole file is tens of megabytes).
constexpr size_t kDecodeChunkBytes = 128 * 1024;

// Where the chunk that starts at begin ends: after chunkBytes, or after the
// line break that ends the line it stops in (end when there is none).
const char* chunkEnd(const char* begin, const char* end, size_t chunkBytes);

// Feeds a record text to a reader: onReadStarted, then per non-empty line
// (decoded with the key unless the key is empty) its object, or each object
// of its array, through parseObject, then onReadFinished. A line that does
// not decode, or a record the reader refuses, ends the reading with false and
// without onReadFinished. The record index of a line counts the non-empty
// lines before it; an array's elements take their position instead. Lines
// that hold no JSON object or array are passed over. With a key, chunks of
// whole lines (chunkEnd) are decoded one bridge call each; the records read
// the same whatever the chunk size.
bool feedRecords(ResponseData& reader, const std::string& text, const std::string& key,
                 size_t chunkBytes = kDecodeChunkBytes);

// The same feeding with the text handed in pieces cut anywhere, as a file is
// read: a whole chunk goes on as soon as its lines are complete, so a file
// need not be held whole. The first add or finish starts the reading.
class RecordFeed {
public:
    RecordFeed(ResponseData& reader, const std::string& key, size_t chunkBytes = kDecodeChunkBytes);
    RecordFeed(const RecordFeed&) = delete;
    RecordFeed& operator=(const RecordFeed&) = delete;
    // The next piece; false once the reading ended (then every call is false).
    bool add(const char* data, size_t size);
    // The rest (a last line may lack its line break); true when the whole
    // text was read, after onReadFinished.
    bool finish();
    // Whether add or finish was called.
    bool started() const { return _started; }

private:
    void start();
    bool end_();
    bool chunk(const char* begin, const char* end);
    bool lineByLine(const char* begin, const char* end);
    bool record(const char* begin, const char* end);

    ResponseData& _reader;
    const std::string _key;
    const size_t _chunkBytes;
    int _recordIndex = 0;
    bool _started = false;
    bool _ended = false;
    std::string _pending;  // text after the last whole chunk fed
    std::string _decoded;
    picojson::value _value;  // the last line read, kept for the next one
};

}  // namespace mst_text
