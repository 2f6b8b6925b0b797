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
constexpr size_t kDecodeChunkBytes = 256 * 1024;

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

}  // namespace mst_text
